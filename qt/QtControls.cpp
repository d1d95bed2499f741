/*
 * Builds the Qt widgets behind the neutral controls and returns peers through which the controls
 * drive them. Calls run both ways: a control changes its widget through the peer, while clicks,
 * steps and timeouts come back through lambdas that hold the control by reference, so it must
 * outlive the widget's signals. The parent widget owns the widgets; the peers hold them by
 * QPointer and do nothing once they are gone. widgets_ records which widget belongs to which
 * control, and the tab order is built from it.
 */
#include "QtControls.h"

#include "Controls.h"
#include "LinkLabel.h"
#include "MenuBarKeyboard.h"
#include "MessageLine.h"
#include "QtGeometry.h"
#include "QtPixels.h"
#include "Stepper.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace {

// The last case of each choice is the fallback: what is neither Left nor Centre goes right, and
// what is not Top is centred vertically.
Qt::Alignment alignment(Across across, Down down)
{
    const Qt::Alignment horizontal = across == Across::Left     ? Qt::AlignLeft
                                     : across == Across::Centre ? Qt::AlignHCenter
                                                                : Qt::AlignRight;
    return horizontal | (down == Down::Top ? Qt::AlignTop : Qt::AlignVCenter);
}

// Sets both text roles, so the colour shows whichever of them the widget paints with. A colour not
// given stays as the palette has it.
void setButtonColours(QWidget* widget, const std::optional<Rgb>& text, const std::optional<Rgb>& face)
{
    if (!text && !face)
        return;
    QPalette palette = widget->palette();
    if (text) {
        palette.setColor(QPalette::ButtonText, toQt(*text));
        palette.setColor(QPalette::WindowText, toQt(*text));
    }
    if (face)
        palette.setColor(QPalette::Button, toQt(*face));
    widget->setPalette(palette);
}

// Every control's peer, on its widget. Controls that can be pressed are disabled while hidden; a
// label is only hidden.
template <typename Base, bool DisabledWhileHidden> class Peer : public Base
{
public:
    Peer(QWidget* widget, MenuBarKeyboard* keyboard) : widget_(widget), keyboard_(keyboard) {}

    void setShown(bool shown) override
    {
        if (!widget_)
            return;
        // A disabled button also ignores a click() made from code, which hiding alone would not
        // prevent.
        if (DisabledWhileHidden)
            widget_->setEnabled(shown);
        widget_->setVisible(shown);
    }
    void setFocus() override
    {
        if (!widget_)
            return;
        // With a menu bar the move may wait, and a later move then replaces it; without one, as in
        // a dialog, the focus moves at once.
        if (keyboard_)
            keyboard_->setFocusWhenFree(widget_);
        else
            widget_->setFocus();
    }
    bool hasFocus() const override { return widget_ && widget_->hasFocus(); }
    void setAccessibleName(const std::string& name) override
    {
        if (widget_)
            widget_->setAccessibleName(QString::fromStdString(name));
    }
    void setAccessibleDescription(const std::string& description) override
    {
        if (widget_)
            widget_->setAccessibleDescription(QString::fromStdString(description));
    }
    // In the parent widget's coordinates. A widget already deleted gives a default Rect.
    Rect bounds() const override { return widget_ ? fromQt(widget_->geometry()) : Rect{}; }

private:
    // The parent may delete the widget before the peer goes; the pointer then turns null, which
    // the methods above test for.
    QPointer<QWidget> widget_;
    QPointer<MenuBarKeyboard> keyboard_;
};

class LabelWidgetPeer : public Peer<LabelPeer, false>
{
public:
    LabelWidgetPeer(QLabel* label, MenuBarKeyboard* keyboard) : Peer(label, keyboard), label_(label) {}

    void setCaption(const std::string& caption) override
    {
        if (label_)
            label_->setText(QString::fromStdString(caption));
    }
    void setLook(Rgb colour, Rgb fontColour, bool transparent) override
    {
        if (!label_)
            return;
        // setColours takes the text colour first, the reverse of this method's order. A
        // transparent label still records its background colour but does not fill with it, so the
        // parent shows through.
        setColours(label_, fontColour, colour);
        label_->setAutoFillBackground(!transparent);
        label_->update();
    }

private:
    // The same widget as the base class holds, kept by its own type for the calls only QLabel has.
    QPointer<QLabel> label_;
};

class MessageLinePeer : public LabelWidgetPeer
{
public:
    MessageLinePeer(MessageLine* line, MenuBarKeyboard* keyboard) : LabelWidgetPeer(line, keyboard), line_(line) {}

    void announce(const std::string& words) override
    {
        if (line_)
            line_->announce(QString::fromStdString(words));
    }

private:
    QPointer<MessageLine> line_;
};

class ImageWidgetPeer : public Peer<ImagePeer, true>
{
public:
    ImageWidgetPeer(QLabel* image, MenuBarKeyboard* keyboard) : Peer(image, keyboard), image_(image) {}

    void setPicture(const PixelBuffer& picture) override
    {
        if (image_)
            image_->setPixmap(QPixmap::fromImage(toQImage(picture)));
    }

private:
    QPointer<QLabel> image_;
};

class TimerWidgetPeer : public TimerPeer
{
public:
    explicit TimerWidgetPeer(QTimer* timer) : timer_(timer) {}

    void setRunning(bool running, int intervalMs) override
    {
        if (!timer_)
            return;
        // Set before start(), which on a timer already running begins the interval afresh: the
        // next tick is then a full interval away.
        timer_->setInterval(intervalMs);
        if (running)
            timer_->start();
        else
            timer_->stop();
    }

private:
    QPointer<QTimer> timer_;
};

} // namespace

void setColours(QWidget* widget, const std::optional<Rgb>& text, const std::optional<Rgb>& background)
{
    // With neither colour fixed the palette is left alone, so the widget goes on following its
    // parent's.
    if (!text && !background)
        return;
    QPalette palette = widget->palette();
    if (text)
        palette.setColor(QPalette::WindowText, toQt(*text));
    if (background)
        palette.setColor(QPalette::Window, toQt(*background));
    widget->setPalette(palette);
}

// The size is in pixels and must be above zero, since Qt ignores any other. The styles are only
// ever switched on; one the design leaves out keeps the font's default.
QFont toQt(const FontDesign& design)
{
    QFont font(QString::fromLatin1(design.face));
    font.setPixelSize(design.pixelSize);
    if (design.bold)
        font.setBold(true);
    if (design.italic)
        font.setItalic(true);
    if (design.underline)
        font.setUnderline(true);
    return font;
}

std::unique_ptr<LabelPeer> QtControls::createLabel(TLabel& owner, const LabelDesign& design)
{
    QLabel* label = nullptr;
    MessageLine* line = nullptr;
    // The message line is tested first, so a design marked as both message line and link becomes a
    // message line.
    if (design.messageLine) {
        line = new MessageLine(parent_);
        label = line;
    } else if (design.link) {
        TForm& form = owner.owner();
        // A link passes its mouse presses and releases on to the form, while its activation goes
        // to its own control.
        label = new LinkLabel(
            parent_, [&form](QPoint at) { form.mousePressed(fromQt(at)); },
            [&form](QPoint at) { form.mouseReleased(fromQt(at)); }, [&owner] { owner.activate(); });
    } else {
        label = new QLabel(parent_);
    }
    label->setObjectName(QString::fromLatin1(design.name));
    label->setGeometry(toQt(design.bounds));
    if (design.font)
        label->setFont(toQt(*design.font));
    label->setAlignment(alignment(design.across, design.down));
    label->setText(QString::fromUtf8(design.caption));
    label->setWordWrap(design.wordWrap);
    setColours(label, design.fontColour, design.colour);
    label->setAutoFillBackground(!design.transparent);
    // Both fittings measure the text, so font, caption and wrapping must be set before them.
    // autoSize gives the label its text's size from the same top left corner; fitHeight keeps the
    // width and fixes the height: a label 200 wide whose caption wraps to three lines becomes
    // three lines high. This happens once, and setCaption does not fit the label again.
    if (design.autoSize)
        label->adjustSize();
    if (design.fitHeight)
        label->setFixedHeight(label->heightForWidth(label->width()));
    widgets_[&owner] = label;
    // Only this peer passes announcements on to the line.
    if (line)
        return std::make_unique<MessageLinePeer>(line, keyboard_);
    return std::make_unique<LabelWidgetPeer>(label, keyboard_);
}

std::unique_ptr<ControlPeer> QtControls::createButton(TButton& owner, const ButtonDesign& design)
{
    auto* button = new QPushButton(QString::fromUtf8(design.caption), parent_);
    button->setObjectName(QString::fromLatin1(design.name));
    button->setGeometry(toQt(design.bounds));
    if (design.font)
        button->setFont(toQt(*design.font));
    // In a dialog a push button is autoDefault unless told otherwise, and would take over the
    // Enter key while it has the focus. Switching that off leaves Enter to the button the design
    // names.
    if (design.isDefault)
        button->setDefault(true);
    else
        button->setAutoDefault(false);
    setButtonColours(button, design.fontColour, design.colour);
    if (!design.shown)
        button->hide();
    // The button is also the connection's context, so the connection ends with it.
    QObject::connect(button, &QPushButton::clicked, button, [&owner] { owner.click(); });
    widgets_[&owner] = button;
    return std::make_unique<Peer<ControlPeer, true>>(button, keyboard_);
}

std::unique_ptr<ControlPeer> QtControls::createUpDown(TUpDown& owner, const UpDownDesign& design)
{
    auto* stepper = new Stepper(QString::fromUtf8(design.upAccessibleName),
                                QString::fromUtf8(design.downAccessibleName), parent_);
    stepper->setObjectName(QString::fromLatin1(design.name));
    stepper->setGeometry(toQt(design.bounds));
    setButtonColours(stepper, design.fontColour, design.colour);
    QObject::connect(stepper, &Stepper::stepped, stepper, [&owner](int direction) { owner.userStep(direction); });
    widgets_[&owner] = stepper;
    return std::make_unique<Peer<ControlPeer, true>>(stepper, keyboard_);
}

// The image starts empty. setPicture fills it later, from the top left corner and unscaled.
std::unique_ptr<ImagePeer> QtControls::createImage(TImage& owner, const ImageDesign& design)
{
    auto* image = new QLabel(parent_);
    image->setObjectName(QString::fromLatin1(design.name));
    image->setGeometry(toQt(design.bounds));
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    widgets_[&owner] = image;
    return std::make_unique<ImageWidgetPeer>(image, keyboard_);
}

// The timer is made stopped, with its interval only; setRunning starts it. It is no widget, so it
// is not entered in widgets_ and has no place in the tab order.
std::unique_ptr<TimerPeer> QtControls::createTimer(TTimer& owner)
{
    auto* timer = new QTimer(parent_);
    timer->setObjectName(QString::fromStdString(owner.name()));
    timer->setInterval(owner.interval());
    QObject::connect(timer, &QTimer::timeout, timer, [&owner] { owner.tick(); });
    return std::make_unique<TimerWidgetPeer>(timer);
}

// Qt links the tab order in pairs, so the list is chained: for A, B, C it links A to B, then B to
// C. Lists of none or one link nothing. The controls must have been created here first, or
// widgetOf has no widget for them.
void QtControls::setTabOrder(const std::vector<TControl*>& controls)
{
    for (std::size_t i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(widgetOf(controls[i - 1]), widgetOf(controls[i]));
}

// Null for a control that has no widget here, and for one whose widget was deleted: its entry
// stays in the map with an emptied pointer.
QWidget* QtControls::widgetOf(const TControl* control) const
{
    const auto found = widgets_.find(control);
    return found == widgets_.end() ? nullptr : found->second.data();
}
