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

// The frame's top-left at `wanted`, moved just enough for the whole frame to lie in `available`;
// a frame larger than the area keeps its top-left corner, and with it the title bar, inside.
QPoint frameCornerOnScreen(QPoint wanted, QSize frameSize, QRect available);

// The frame's top-left that centres it in `available`.
QPoint centredFrameCorner(QSize frameSize, QRect available);
