/*
 * Carries a form over to the page: the constructor makes the page's window, the create methods put
 * elements into it and register with the front-end what their events should reach, and other
 * methods forward calls by the window's number. Painting is gathered: changed_ and exposed_ say
 * what is due, and present sends it and clears both. Keys that the form maps to a standard action
 * move the focus, press a button or close the box, using the buttons and tab order kept here.
 */
#include "WebForm.h"

#include "Controls.h"
#include "PageCalls.h"
#include "WebControls.h"
#include "WebFrontEnd.h"

#include <algorithm>

namespace {

void intoArray(Rect rect, int* into)
{
    into[0] = rect.left;
    into[1] = rect.top;
    into[2] = rect.width;
    into[3] = rect.height;
}

// The page's number for the timer ties both sides together: ticks for id_ are routed to the TTimer
// while this peer lives. The destructor stops the page's timer first, then replaces the route with
// null, so that number no longer leads to the TTimer. The front-end must outlive the peer.
class WebTimer : public TimerPeer
{
public:
    WebTimer(WebFrontEnd& frontEnd, TTimer& timer) : frontEnd_(frontEnd), id_(pageCreateTimer())
    {
        frontEnd_.onTick(id_, &timer);
    }
    ~WebTimer() override
    {
        pageSetTimer(id_, false, 0);
        frontEnd_.onTick(id_, nullptr);
    }
    void setRunning(bool running, int intervalMs) override { pageSetTimer(id_, running, intervalMs); }

private:
    WebFrontEnd& frontEnd_;
    int id_;
};

} // namespace

// The LoopingFormPeer base is built first, so isDialog() already answers when id_ is made; a form
// that is not a dialog becomes the page's main window.
WebForm::WebForm(WebFrontEnd& frontEnd, TForm& form, const FormDesign& design)
    : LoopingFormPeer(form, design.kind == FormDesign::Kind::Dialog), frontEnd_(frontEnd), form_(form),
      design_(design),
      id_(pageCreateForm(!isDialog(), design.caption, design.clientSize.width, design.clientSize.height,
                         colourNumber(design.colour), colourNumber(design.fontColour),
                         design.background == FormDesign::Background::ButtonFace))
{
}

std::unique_ptr<LabelPeer> WebForm::createLabel(TLabel& label, const LabelDesign& design)
{
    // A label without a font takes the form's, and with neither the page gets null and uses the
    // window's own. `css` is a named local because `page` keeps a pointer into it until the page
    // call is done.
    const FontDesign* font = design.font ? design.font : design_.font;
    const std::string css = font ? cssFont(*font) : std::string();
    PageLabelDesign page{.left = design.bounds.left,
                         .top = design.bounds.top,
                         .width = design.bounds.width,
                         .height = design.bounds.height,
                         .caption = design.caption,
                         .font = font ? css.c_str() : nullptr,
                         .colour = colourNumber(design.colour ? design.colour : design_.colour),
                         .fontColour = colourNumber(design.fontColour ? design.fontColour : design_.fontColour),
                         .across = int(design.across),
                         .down = int(design.down),
                         .underline = font && font->underline,
                         .transparent = design.transparent,
                         .wordWrap = design.wordWrap,
                         .autoSize = design.autoSize,
                         .fitHeight = design.fitHeight,
                         .link = design.link,
                         .messageLine = design.messageLine};
    // pageCreateLabel writes a measured size back into `page`, so the peer's bounds below come
    // from `page` and not from the design.
    const int element = pageCreateLabel(id_, &page);
    pageSetName(element, design.name);
    if (design.link)
        frontEnd_.onActivate(element, &label);
    return std::make_unique<WebLabel>(id_, element, Rect{page.left, page.top, page.width, page.height});
}

std::unique_ptr<ControlPeer> WebForm::createButton(TButton& button, const ButtonDesign& design)
{
    const FontDesign* font = design.font ? design.font : design_.font;
    const std::string css = font ? cssFont(*font) : std::string();
    // Unlike a label, a button does not fall back to the form's colours: an unset one becomes -1.
    const PageButtonDesign page{.left = design.bounds.left,
                                .top = design.bounds.top,
                                .width = design.bounds.width,
                                .height = design.bounds.height,
                                .caption = design.caption,
                                .font = font ? css.c_str() : nullptr,
                                .colour = colourNumber(design.colour),
                                .fontColour = colourNumber(design.fontColour),
                                .shown = design.shown,
                                .isDefault = design.isDefault};
    const int element = pageCreateButton(id_, &page);
    pageSetName(element, design.name);
    // The handler keeps a reference to the button and buttons_ a pointer to it, so the button has
    // to outlive its use by both.
    frontEnd_.onClick(element, [&button] { button.click(); });
    buttons_.push_back(&button);
    if (design.isDefault)
        defaultButton_ = &button;
    return std::make_unique<WebControl>(id_, element, design.bounds, true);
}

std::unique_ptr<ControlPeer> WebForm::createUpDown(TUpDown& upDown, const UpDownDesign& design)
{
    int bounds[4];
    intoArray(design.bounds, bounds);
    const int element = pageCreateStepper(id_, bounds, design.upAccessibleName, design.downAccessibleName,
                                          colourNumber(design.colour), colourNumber(design.fontColour));
    pageSetName(element, design.name);
    frontEnd_.onStep(element, &upDown);
    return std::make_unique<WebControl>(id_, element, design.bounds, true);
}

std::unique_ptr<ImagePeer> WebForm::createImage(TImage&, const ImageDesign& design)
{
    int bounds[4];
    intoArray(design.bounds, bounds);
    return std::make_unique<WebImage>(id_, pageCreateImage(id_, bounds), design.bounds);
}

std::unique_ptr<TimerPeer> WebForm::createTimer(TTimer& timer)
{
    return std::make_unique<WebTimer>(frontEnd_, timer);
}

void WebForm::createMenu(const TMainMenu& menu)
{
    for (const TMenuItem* title : menu.items()) {
        const int pageMenu = pageAddMenu(id_, title->caption().c_str());
        for (TMenuItem* entry : title->items()) {
            if (entry->isSeparator())
                pageAddMenuSeparator(id_, pageMenu);
            else
                pageAddMenuEntry(id_, pageMenu, frontEnd_.menuEntryId(entry), entry->caption().c_str(),
                                 entry->shortCut().key, entry->shortCut().ctrl);
        }
    }
}

double WebForm::devicePixelRatio() const
{
    return pageRatio();
}

void WebForm::setFocus()
{
    pageSetFormFocus(id_);
}

void WebForm::setAccessibleName(const std::string& name)
{
    pageSetFormAccessible(id_, name.c_str(), nullptr);
}

void WebForm::setAccessibleDescription(const std::string& description)
{
    pageSetFormAccessible(id_, nullptr, description.c_str());
}

Rect WebForm::frameGeometry() const
{
    int rect[4];
    pageFrame(id_, rect);
    return {rect[0], rect[1], rect[2], rect[3]};
}

Size WebForm::windowSize() const
{
    // Only the height is asked of the page; the width is the client area's as designed.
    return {design_.clientSize.width, pageWindowHeight(id_)};
}

void WebForm::moveFrame(Point corner)
{
    pageMoveFrame(id_, corner.x, corner.y);
}

bool WebForm::isVisible() const
{
    return pageIsShown(id_);
}

void WebForm::show()
{
    // Marks the whole client area for the next present, whatever changed_ holds.
    exposed_ = true;
    pageShow(id_);
}

void WebForm::showModal()
{
    if (!isDialog()) {
        show();
        return;
    }
    // Cleared before the loop starts, or a flag left true by an earlier showing could end this one
    // at once. The box is hidden only after runModalLoop has returned.
    modalDone_ = false;
    pageShowModal(id_);
    frontEnd_.runModalLoop(modalDone_);
    pageHide(id_);
}

void WebForm::tableClosed()
{
    pageHide(id_);
}

void WebForm::exposed()
{
    form_.exposed();
    exposed_ = true;
}

void WebForm::present()
{
    // Dialogs are not painted through this path. A hidden table keeps its pending changes, since
    // neither changed_ nor exposed_ is cleared on this return.
    if (isDialog() || !isVisible())
        return;
    const Region region = exposed_ ? Region(Rect{{}, {}, design_.clientSize.width, design_.clientSize.height}) : changed_;
    if (region.isEmpty())
        return;
    const PixelBuffer& canvas = form_.paintRequested(region);
    std::vector<int> rects;
    for (const Rect& logical : region.rects()) {
        // Edges are converted rather than widths, so rectangles that share a logical edge share
        // the device edge too. Right and bottom are capped at the canvas, which rounding could
        // otherwise pass.
        const int left = devicePixels(logical.left, canvas.ratio());
        const int top = devicePixels(logical.top, canvas.ratio());
        const int right = std::min(devicePixels(logical.right(), canvas.ratio()), canvas.width());
        const int bottom = std::min(devicePixels(logical.bottom(), canvas.ratio()), canvas.height());
        rects.insert(rects.end(), {left, top, right - left, bottom - top});
    }
    pagePresent(id_, canvas.bits(), canvas.width(), canvas.height(), canvas.ratio(), rects.data(),
                int(rects.size() / 4));
    changed_ = Region();
    exposed_ = false;
}

std::vector<TControl*> WebForm::focusStops() const
{
    std::vector<TControl*> stops;
    // Without a set tab order the buttons serve, in the order they were made; hidden controls are
    // left out.
    for (TControl* control : tabOrder_.empty() ? std::vector<TControl*>(buttons_.begin(), buttons_.end()) : tabOrder_)
        if (control->isVisible())
            stops.push_back(control);
    return stops;
}

void WebForm::moveFocus(int step)
{
    const std::vector<TControl*> stops = focusStops();
    if (stops.empty())
        return;
    const auto focused = std::find_if(stops.begin(), stops.end(), [](const TControl* c) { return c->hasFocus(); });
    // With no stop focused, a forward step starts at the first and a backward one at the last.
    if (focused == stops.end()) {
        (step > 0 ? stops.front() : stops.back())->setFocus();
        return;
    }
    const int count = int(stops.size());
    // Adding count keeps the sum from going negative, for which % would give a negative remainder:
    // with 3 stops, stepping -1 from index 0 gives (0 - 1 + 3) % 3 = 2, the last.
    stops[std::size_t(((focused - stops.begin()) + step + count) % count)]->setFocus();
}

void WebForm::systemKey(int key, KeyModifiers held)
{
    // The form decides what the key means; this switch only carries out the answer.
    switch (form_.standardKey(key, held)) {
    case TForm::StandardKey::FocusNext:
        moveFocus(+1);
        break;
    case TForm::StandardKey::FocusPrevious:
        moveFocus(-1);
        break;
    case TForm::StandardKey::PressFocused:
        for (TButton* button : buttons_)
            if (button->hasFocus())
                button->click();
        break;
    case TForm::StandardKey::PressDefault:
        if (defaultButton_)
            defaultButton_->click();
        break;
    case TForm::StandardKey::CloseBox:
        closeRequested();
        break;
    case TForm::StandardKey::None:
        break;
    }
}
