#include "FirstPaintReporter.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

namespace {
[[noreturn]] void reportAndExit()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("painted %lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                usage.ru_maxrss);
    std::fflush(stdout);
    // Tearing Qt down is not part of start-up.
    _exit(0);
}
} // namespace

FirstPaintReporter::FirstPaintReporter(QWidget* watched) : QObject(watched)
{
    watched->installEventFilter(this);
}

bool FirstPaintReporter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint && !seen_) {
        seen_ = true;
        // Queued, so it runs after this paint, the other widgets' paints and the flush to the window.
        QMetaObject::invokeMethod(this, [] { reportAndExit(); }, Qt::QueuedConnection);
    }
    return false;
}
