#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class QRect;
class QSize;
class QWidget;
class QWindow;

// Puts a top-level window's outer frame where a rule says when the window is first shown, the rule
// taking the frame's size and the screen's available area. The window system is asked for that
// frame position just before the window is mapped; once it is mapped and the frame's true size is
// known, the frame is moved once more if it stands elsewhere. Where programs cannot place their
// windows (Wayland), it does nothing.
class FramePlacement : public QObject
{
public:
    using Rule = std::function<QPoint(const QSize& frameSize, const QRect& available)>;

    // Lives as a child of the window.
    FramePlacement(QWidget* window, Rule rule);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finish(QWindow* native);

    QWidget* window_;
    Rule rule_;
};
