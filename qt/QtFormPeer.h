#pragma once

#include "FrontEnd.h"
#include "MenuBarKeyboard.h"
#include "QtControls.h"

#include <QPointer>
#include <QWidget>

#include <memory>

// The peer of a neutral window on a Qt top-level widget, which it owns: the table window's
// MainWindow or a DialogBox. The controls lie on `client`, the widget of the client area. Where
// the window has a menu bar, `keyboard` tells whether it holds the keyboard.
class QtFormPeer : public FormPeer
{
public:
    QtFormPeer(QWidget* window, QWidget* client, MenuBarKeyboard* keyboard = nullptr);
    ~QtFormPeer() override;

    QWidget* window() const { return window_.data(); }
    QWidget* client() const { return client_.data(); }
    QWidget* widgetOf(const TControl* control) const { return controls_.widgetOf(control); }
    std::unique_ptr<LabelPeer> createLabel(TLabel& label, const LabelDesign& design) override;
    std::unique_ptr<ControlPeer> createButton(TButton& button, const ButtonDesign& design) override;
    std::unique_ptr<ControlPeer> createUpDown(TUpDown& upDown, const UpDownDesign& design) override;
    std::unique_ptr<ImagePeer> createImage(TImage& image, const ImageDesign& design) override;
    std::unique_ptr<TimerPeer> createTimer(TTimer& timer) override;
    void createMenu(const TMainMenu& menu) override;
    void setTabOrder(const std::vector<TControl*>& controls) override;

    double devicePixelRatio() const override;
    void canvasChanged(Rect logical) override;
    void setFocus() override;
    void setAccessibleName(const std::string& name) override;
    void setAccessibleDescription(const std::string& description) override;

    Rect frameGeometry() const override;
    Size windowSize() const override;
    Size clientSize() const override;
    void moveFrame(Point corner) override;
    bool isVisible() const override;
    void show() override;
    void showModal() override;
    void close() override;

private:
    // A dialog is its owner's child and goes with it, should that go first.
    QPointer<QWidget> window_;
    QPointer<QWidget> client_;
    QPointer<MenuBarKeyboard> keyboard_;
    QtControls controls_;
};

// The peers of the two kinds of window.
std::unique_ptr<QtFormPeer> makeMainWindowPeer(TForm& form, const FormDesign& design);
std::unique_ptr<QtFormPeer> makeDialogPeer(TForm& form, const FormDesign& design, QWidget* owner);

// The Qt widget that shows a neutral window.
QWidget* widgetOf(const TForm& form);
