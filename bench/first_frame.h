#pragma once

#include <QObject>

class QWidget;

namespace kivora::bench {

// Reports once, on standard output, when a window has painted its first frame:
// "first-frame <monotonic ns> <peak RSS KiB>", then quits the application.
void reportFirstFrame(QWidget *window);

// Monotonic clock in nanoseconds, the same clock in every process.
long long monotonicNanoseconds();

// The process's peak resident set so far, in KiB.
long long peakRssKiB();

} // namespace kivora::bench
