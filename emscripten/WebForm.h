#pragma once

#include "FrontEnd.h"
#include "KeyCodes.h"
#include "LoopingFormPeer.h"
#include "Region.h"

#include <vector>

class TButton;
class TControl;
class TForm;
class WebFrontEnd;

// The peer of a neutral window in the page: the table window (a menu bar over its client area,
// whose surface is a canvas in device pixels) or a dialog box (a modal dialog element with a
// title bar). The controls are elements over the client area, at the layout's places.
class WebForm : public LoopingFormPeer
{
public:
    WebForm(WebFrontEnd& frontEnd, TForm& form, const FormDesign& design);

    int id() const { return id_; }
    TForm& form() const { return form_; }
    bool isDialog() const { return design_.kind == FormDesign::Kind::Dialog; }

    std::unique_ptr<LabelPeer> createLabel(TLabel& label, const LabelDesign& design) override;
    std::unique_ptr<ControlPeer> createButton(TButton& button, const ButtonDesign& design) override;
    std::unique_ptr<ControlPeer> createUpDown(TUpDown& upDown, const UpDownDesign& design) override;
    std::unique_ptr<ImagePeer> createImage(TImage& image, const ImageDesign& design) override;
    std::unique_ptr<TimerPeer> createTimer(TTimer& timer) override;
    void createMenu(const TMainMenu& menu) override;
    void setTabOrder(const std::vector<TControl*>& controls) override { tabOrder_ = controls; }

    double devicePixelRatio() const override;
    void canvasChanged(Rect logical) override { changed_.add(logical); }
    void setFocus() override;
    void setAccessibleName(const std::string& name) override;
    void setAccessibleDescription(const std::string& description) override;

    // In the page's CSS pixels.
    Rect frameGeometry() const override;
    Size windowSize() const override;
    Size clientSize() const override { return design_.clientSize; }
    void moveFrame(Point corner) override;
    bool isVisible() const override;
    void show() override;
    void showModal() override;
    // Shown afresh or uncovered: the whole client area is painted at the next present.
    void exposed();
    // Puts what changed on the canvas: what the program drew, or all of it once exposed.
    void present();
    // A key the form left to the system, which the page is here: it carries out the form's
    // standard keys (TForm::standardKey), moving the focus among the controls of the tab order that
    // are shown (never onto the stepper), and no other key.
    void systemKey(int key, KeyModifiers held);

private:
    void tableClosed() override;
    void moveFocus(int step);
    std::vector<TControl*> focusStops() const;

    WebFrontEnd& frontEnd_;
    TForm& form_;
    const FormDesign design_;
    int id_;
    std::vector<TControl*> tabOrder_;
    std::vector<TButton*> buttons_;
    TButton* defaultButton_ = nullptr;
    Region changed_;
    bool exposed_ = true;
};
