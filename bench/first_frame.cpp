/*
 * Reports a window's first frame through an event filter: the first paint event queues a zero
 * timer, which prints the clock and the peak memory and then ends the event loop.
 */
#include "first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace kivora::bench {

namespace {

class FirstPaintWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            // Set before the timer fires, so that a second paint in between queues no second
            // report.
            m_seen = true;
            // The paint is done and flushed once control is back in the event loop.
            QTimer::singleShot(0, [] {
                std::printf("first-frame %lld %lld\n", monotonicNanoseconds(), peakRssKiB());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

} // namespace

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

long long peakRssKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB already, so nothing is converted.
    return usage.ru_maxrss;
}

void reportFirstFrame(QWidget *window)
{
    // The window is the watcher's parent and deletes it.
    window->installEventFilter(new FirstPaintWatcher(window));
}

} // namespace kivora::bench
