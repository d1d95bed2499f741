#pragma once

#include "FrontEnd.h"
#include "MenuBarKeyboard.h"

#include <QPointer>

#include <map>
#include <memory>

class QWidget;

// Qt's widgets as the peers of the neutral controls, on a parent widget: a label is a QLabel (a
// LinkLabel where it is a link, a MessageLine where it is the message line), a button a
// QPushButton, the up-down stepper a Stepper, an
// image a QLabel with the picture, the timer a QTimer. Each widget's object name is its control's
// name. The program's moves of the focus wait while the window's menu bar holds the keyboard.
class QtControls
{
public:
    QtControls(QWidget* parent, MenuBarKeyboard* keyboard) : parent_(parent), keyboard_(keyboard) {}

    std::unique_ptr<LabelPeer> createLabel(TLabel& label, const LabelDesign& design);
    std::unique_ptr<ControlPeer> createButton(TButton& button, const ButtonDesign& design);
    std::unique_ptr<ControlPeer> createUpDown(TUpDown& upDown, const UpDownDesign& design);
    std::unique_ptr<ImagePeer> createImage(TImage& image, const ImageDesign& design);
    std::unique_ptr<TimerPeer> createTimer(TTimer& timer);
    void setTabOrder(const std::vector<TControl*>& controls);

    // The widget made for a control.
    QWidget* widgetOf(const TControl* control) const;

private:
    QWidget* parent_;
    QPointer<MenuBarKeyboard> keyboard_;
    std::map<const TControl*, QPointer<QWidget>> widgets_;
};

class QFont;
QFont toQt(const FontDesign& design);

// The colours a design fixes, as the widget's text and background; the others it takes from its
// window.
void setColours(QWidget* widget, const std::optional<Rgb>& text, const std::optional<Rgb>& background);
