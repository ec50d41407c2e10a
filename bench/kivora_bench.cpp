// Measures what a pupil waits for: the program's start to the menu's first
// frame beside a minimal Qt window, the opening of every drill window, and a
// start and a grading on each. Medians over several runs, with the targets.
#include "app/drill_registry.h"
#include "first_frame.h"
#include "frame/random_rules.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/printer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kivora;

namespace {

// Sorts its own copy, so the caller's order stays. The list must not be empty: 11 values give the
// one at index 5, 4 values the mean of those at indexes 1 and 2.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Nanoseconds in, so 2,500,000 between the two readings gives 2.5.
double milliseconds(long long from, long long to)
{
    return static_cast<double>(to - from) / 1e6;
}

struct StartUp {
    double firstFrameMs = 0;
    double peakRssMiB = 0;
};

// Starts a program and waits for its first-frame report.
bool runOnce(const QString &program, StartUp &result)
{
    QProcess process;
    // Error output passes straight through to this program's own, which leaves only the report to
    // be read from standard output.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Read before the child exists. The child reads the same system-wide clock, so the difference
    // also covers creating the process and loading its libraries.
    const long long started = bench::monotonicNanoseconds();
    process.start(program, {});
    // The child quits by itself after its first frame; one that has not finished within 30 seconds
    // counts as failed.
    if (!process.waitForFinished(30000))
        return false;
    // A report such as "first-frame 5000000 81920" splits into three words. The last one still
    // carries the line break, which trimmed() removes below, and 81920 KiB becomes 80 MiB.
    const QStringList words = QString::fromLatin1(process.readAllStandardOutput()).split(QLatin1Char(' '));
    if (words.size() < 3 || words[0] != QLatin1String("first-frame"))
        return false;
    result.firstFrameMs = milliseconds(started, words[1].toLongLong());
    result.peakRssMiB = words[2].trimmed().toDouble() / 1024.0;
    return true;
}

void waitForFirstPaint(QWidget *window)
{
    struct Watcher : QObject {
        bool painted = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                painted = true;
            // False lets the event go on to the window, which still has to paint.
            return false;
        }
    } watcher;
    window->installEventFilter(&watcher);
    // Each turn handles events for up to about 5 ms, and the limit of 1000 turns ends the wait
    // even if no paint ever comes.
    for (int i = 0; i < 1000 && !watcher.painted; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    window->removeEventFilter(&watcher);
}

const char *verdict(bool met)
{
    return met ? "met" : "MISSED";
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt chooses its platform when the QApplication is built, so this must come first. The
    // programs started by runOnce() inherit the setting.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initialisePlatform();
    const QString here = QCoreApplication::applicationDirPath();
    // At least 3 runs: an argument of 1 is raised to 3, and so is a word, which atoi reads as 0.
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 11;
    QTextStream out(stdout);

    // Start-up, the two programs taking turns so that a busy machine weighs on both alike.
    std::vector<double> minimalMs, menuMs, minimalRss, menuRss;
    for (int i = 0; i < runs; ++i) {
        StartUp minimal, menu;
        if (!runOnce(here + QStringLiteral("/bench_minimal_window"), minimal) ||
            !runOnce(here + QStringLiteral("/bench_menu_start"), menu)) {
            out << "start-up run failed\n";
            return 1;
        }
        minimalMs.push_back(minimal.firstFrameMs);
        menuMs.push_back(menu.firstFrameMs);
        minimalRss.push_back(minimal.peakRssMiB);
        menuRss.push_back(menu.peakRssMiB);
    }
    const double minimal = median(minimalMs), menu = median(menuMs);
    const double rssMinimal = median(minimalRss), rssMenu = median(menuRss);
    out << Qt::fixed;
    out.setRealNumberPrecision(1);
    out << "Medians of " << runs << " runs on platform " << QGuiApplication::platformName() << "\n\n";
    // The verdict uses the unrounded medians: 130.4 ms against 100 ms prints as 1.30 and is still
    // MISSED.
    out << "start to first frame  minimal window " << minimal << " ms   menu " << menu << " ms   ratio "
        << qSetRealNumberPrecision(2) << menu / minimal << qSetRealNumberPrecision(1)
        << " (target <= 1.30: " << verdict(menu <= 1.3 * minimal) << ")\n";
    out << "peak RSS              minimal window " << rssMinimal << " MiB  menu " << rssMenu
        << " MiB  difference " << rssMenu - rssMinimal
        << " MiB (target <= 20: " << verdict(rssMenu - rssMinimal <= 20) << ")\n\n";

    // Declared before the registry, which keeps references to both and is therefore destroyed
    // first.
    RandomGenerator random;
    DefaultPrinter printer;
    DrillRegistry registry(random, printer);

    out << "window   open ms   start ms   grading ms   (targets: open < 30; start, grading < 5 on a "
           "hundred-cell "
           "sheet)\n";
    // Relies on the forms being numbered without gaps from 2 to 12; the number is also printed as
    // the window's name.
    for (int f = static_cast<int>(DrillForm::Form2); f <= static_cast<int>(DrillForm::Form12); ++f) {
        const auto form = static_cast<DrillForm>(f);
        std::vector<double> openMs, startMs, gradeMs;
        for (int i = 0; i < runs; ++i) {
            // The opening time runs from the request to the first paint, so it covers building,
            // loading and showing the window.
            const long long t0 = bench::monotonicNanoseconds();
            DrillWindow *window = registry.openDrillWindow(form);
            waitForFirstPaint(window);
            const long long t1 = bench::monotonicNanoseconds();
            openMs.push_back(milliseconds(t0, t1));

            // Only the call itself is timed; painting left to the event loop is not counted, here
            // or in the grading.
            const long long s0 = bench::monotonicNanoseconds();
            window->startRound();
            const long long s1 = bench::monotonicNanoseconds();
            startMs.push_back(milliseconds(s0, s1));
            // A full sheet: every answer box holds an answer.
            for (auto *box : window->findChildren<MultiLineTextBox *>())
                box->setText(QStringLiteral("12"));
            // Read after the boxes are filled, so that filling them does not count as grading.
            const long long g0 = bench::monotonicNanoseconds();
            window->gradeRound();
            const long long g1 = bench::monotonicNanoseconds();
            gradeMs.push_back(milliseconds(g0, g1));

            window->close();
            // Closing only schedules the deletion, and no event loop runs here to carry it out.
            // Without this line the registry would still hold the window, and the next pass would
            // time bringing it to the front instead of building it.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const double open = median(openMs);
        // The extra blank for one-digit numbers lines the columns up: "Form9" and four blanks are
        // as long as "Form10" and three. The field width goes back to 0 after each number, or it
        // would pad the text between them too.
        out << "Form" << f << (f < 10 ? "    " : "   ") << qSetFieldWidth(7) << open << qSetFieldWidth(0)
            << "    " << qSetFieldWidth(7) << qSetRealNumberPrecision(2) << median(startMs)
            << qSetFieldWidth(0) << "    " << qSetFieldWidth(7) << median(gradeMs) << qSetFieldWidth(0)
            << qSetRealNumberPrecision(1) << "      open " << verdict(open < 30) << "\n";
    }
    // A missed target still ends with 0; only a failed start-up run returns 1.
    return 0;
}
