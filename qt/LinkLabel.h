#pragma once

#include <QLabel>

#include <functional>

// A web-address label: it reports the left button's presses and releases on it to its window's form,
// at their places in the client area; the form decides what makes a click.
class LinkLabel : public QLabel
{
public:
    using Report = std::function<void(QPoint inClientArea)>;
    LinkLabel(QWidget* clientArea, Report pressed, Report released);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Report pressed_;
    Report released_;
};
