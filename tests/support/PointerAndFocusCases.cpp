/*
 * Plays the link and focus cases against a table window, leaving the real events to callbacks that
 * a front-end's test supplies. Each play function goes through its list, prepares the window,
 * calls back and compares a click count or a focus name, under a trace that names the failing
 * case.
 */
#include "PointerAndFocusCases.h"

#include "MainForm.h"

#include <gtest/gtest.h>

std::vector<LinkCase> linkCases(const TForm1& table)
{
    const Rect link = table.Label2->bounds();
    const Point on{link.left + link.width / 2, link.top + link.height / 2};
    // Ten pixels above the top edge in the same column, so only the height puts it off the link.
    const Point beside{link.left + link.width / 2, link.top - 10};
    return {
        {"pressed and released on it", on, on, true},
        {"pressed on it, released beside it", on, beside, false},
        {"pressed beside it, released on it", beside, on, false},
        {"pressed and released at its first pixel", link.topLeft(), link.topLeft(), true},
    };
}

const std::vector<LinkActionCase>& linkActionCases()
{
    static const std::vector<LinkActionCase> cases{
        {"shown", true, true},
        {"hidden", false, false},
    };
    return cases;
}

const std::vector<HideCase>& hideCases()
{
    static const std::vector<HideCase> cases{
        {"cmdAnteUp", "cmdAnteUp", "Table"},
        {"cmdAnteUp", "labAnte", "cmdAnteUp"},
        {"cmdStand", "cmdStand", "Table"},
        {"cmdStand", "cmdDouble", "cmdStand"},
    };
    return cases;
}

void playLinkCases(TForm1& table, const std::function<void(Point press, Point release)>& click)
{
    int clicks = 0;
    table.Label2->onClick = [&clicks] { ++clicks; };
    for (const LinkCase& c : linkCases(table)) {
        SCOPED_TRACE(c.what);
        // Starts each case from zero, so one case's click cannot pass for the next one's.
        clicks = 0;
        click(c.press, c.release);
        EXPECT_EQ(clicks, c.clicked ? 1 : 0);
    }
}

void playLinkActionCases(TForm1& table, const std::function<void()>& activate)
{
    int clicks = 0;
    table.Label2->onClick = [&clicks] { ++clicks; };
    for (const LinkActionCase& c : linkActionCases()) {
        SCOPED_TRACE(std::string("the web address ") + c.what);
        clicks = 0;
        table.Label2->setVisible(c.shown);
        activate();
        EXPECT_EQ(clicks, c.clicked ? 1 : 0);
    }
    // The last case hides the address, so it is shown again for whatever the caller does next.
    table.Label2->show();
}

void playHideCases(TForm1& table, const std::function<std::string()>& focusName)
{
    for (const HideCase& c : hideCases()) {
        SCOPED_TRACE(std::string(c.hidden) + " hidden, the focus on " + c.focus);
        // The case before left a control hidden, and a hidden control takes no focus.
        for (const char* name : {"cmdAnteUp", "labAnte", "cmdDouble", "cmdStand"})
            table.find<TControl>(name)->show();
        table.find<TControl>(c.focus)->setFocus();
        // Leaves the function if the focus never got there, since the check after hiding would
        // then prove nothing.
        ASSERT_EQ(focusName(), c.focus);
        table.find<TControl>(c.hidden)->hide();
        EXPECT_EQ(focusName(), c.focusAfter);
    }
}
