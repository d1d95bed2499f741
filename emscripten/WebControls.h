#pragma once

#include "CssFont.h"
#include "FrontEnd.h"
#include "PageCalls.h"
#include "PageFocus.h"

#include <string>

// The controls' peers in the page: elements that the page's script made (page/Controls.js), named by their
// numbers there. Labels and buttons are elements over the table's canvas, at the layout's places.

// A colour as the page calls take it: 0xRRGGBB, or -1 for the page's own.
int colourNumber(const std::optional<Rgb>& colour);

// Any control's peer on its element; a control that can be pressed is disabled while hidden.
template <typename Base> class WebPeer : public Base
{
public:
    WebPeer(int form, int element, Rect bounds, bool disabledWhileHidden)
        : form_(form), element_(element), bounds_(bounds), disabledWhileHidden_(disabledWhileHidden)
    {
    }

    int element() const { return element_; }
    void setShown(bool shown) override { pageSetShown(element_, shown, disabledWhileHidden_); }
    void setFocus() override { pageFocus(form_, element_); }
    bool hasFocus() const override { return PageFocus::has(element_); }
    void setAccessibleName(const std::string& name) override { pageSetAccessibleName(element_, name.c_str()); }
    void setAccessibleDescription(const std::string& description) override
    {
        pageSetAccessibleDescription(element_, description.c_str());
    }
    Rect bounds() const override { return bounds_; }

private:
    int form_;
    int element_;
    Rect bounds_;
    bool disabledWhileHidden_;
};

// Buttons and the stepper.
using WebControl = WebPeer<ControlPeer>;

class WebLabel : public WebPeer<LabelPeer>
{
public:
    WebLabel(int form, int element, Rect bounds) : WebPeer(form, element, bounds, false) {}

    void setCaption(const std::string& caption) override;
    void setLook(Rgb colour, Rgb fontColour, bool transparent) override;
    void announce(const std::string& words) override;
};

class WebImage : public WebPeer<ImagePeer>
{
public:
    WebImage(int form, int element, Rect bounds) : WebPeer(form, element, bounds, false) {}

    void setPicture(const PixelBuffer& picture) override;
};
