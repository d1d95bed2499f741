#pragma once

#include <QObject>

class QWidget;

// Watches a widget for its first paint. Once that paint and the flush to the screen that follows
// it are done, prints the monotonic time in nanoseconds and the process's peak resident memory in
// kilobytes, "painted <ns> <kB>", and ends the process at once, so nothing after start-up counts.
class FirstPaintReporter : public QObject
{
public:
    explicit FirstPaintReporter(QWidget* watched);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool seen_ = false;
};
