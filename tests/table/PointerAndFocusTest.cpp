// The table window's rules for the mouse and the focus, on the test front-end; the front-ends' own
// tests play the same cases with their systems' events.
#include "PointerAndFocusCases.h"
#include "TableFixture.h"

namespace {

class PointerAndFocus : public TableFixture
{
protected:
    PointerAndFocus() { form->show(); }
};

TEST_F(PointerAndFocus, TheWebAddressIsClickedByAPressAndAReleaseOnIt)
{
    playLinkCases(*form, [this](Point press, Point release) {
        form->mousePressed(press);
        form->mouseReleased(release);
    });
}

TEST_F(PointerAndFocus, TheWebAddressIsClickedByAReadersDefaultActionWhileItShows)
{
    playLinkActionCases(*form, [this] { form->Label2->activate(); });
}

TEST_F(PointerAndFocus, AControlHiddenWithTheFocusHandsItToTheTable)
{
    playHideCases(*form, [this] { return window().focus; });
}

} // namespace
