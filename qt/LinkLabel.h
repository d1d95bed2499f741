#pragma once

#include <QLabel>

#include <functional>

// A web-address label: it reports the left button's presses and releases on it to its window's form,
// at their places in the client area; the form decides what makes a click. Assistive technology
// sees a link, whose default action ("press") reports an activation, which the form's label
// decides on as well.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    using Report = std::function<void(QPoint inClientArea)>;
    using Activation = std::function<void()>;
    LinkLabel(QWidget* clientArea, Report pressed, Report released, Activation activated);

    // A reader's default action; nothing while a modal window other than the label's holds the input.
    void activate();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Report pressed_;
    Report released_;
    Activation activated_;
};
