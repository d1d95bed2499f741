#include "FramePlacement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>


namespace {
bool programsPlaceWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
} // namespace

FramePlacement::FramePlacement(QWidget* window, Rule rule) : QObject(window), window_(window), rule_(std::move(rule))
{
    if (programsPlaceWindows())
        window_->installEventFilter(this);
}

bool FramePlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_) {
        // The native window exists from the widget's show on; its own show comes next.
        if (event->type() == QEvent::Show && window_->windowHandle())
            window_->windowHandle()->installEventFilter(this);
        return false;
    }
    auto* native = static_cast<QWindow*>(watched);
    if (!native->screen())
        return false;
    if (event->type() == QEvent::Show) {
        // Just before the window is mapped: a frame position also tells an X11 window manager that
        // the point is the frame's outer corner, not the client area's. The frame itself comes
        // with the mapping, so its size is not known yet.
        native->setFramePosition(rule_(native->size(), native->screen()->availableGeometry()));
    } else if (event->type() == QEvent::Expose && native->isExposed()) {
        // Mapped: the window manager has put its frame on, whose size is now known.
        const QSize frameSize = native->size().grownBy(native->frameMargins());
        const QPoint corner = rule_(frameSize, native->screen()->availableGeometry());
        if (native->framePosition() != corner)
            native->setFramePosition(corner);
        finish(native);
    }
    return false;
}

void FramePlacement::finish(QWindow* native)
{
    native->removeEventFilter(this);
    window_->removeEventFilter(this);
}
