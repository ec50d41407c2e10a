#pragma once

#include "designs/frame_design.h"
#include "frame/choices.h"
#include "frame/random_source.h"
#include "platform/printer.h"

#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace kivora {

// The values of a drill window that outlive the window itself: closing it
// destroys its controls, never these.
struct FrameState {
    std::int16_t score = 0;
    std::int16_t elapsedSeconds = 0;
    std::int16_t timerInterval = 0;
    std::int16_t tickSeconds = 0;
};

// What a drill window is handed by the program that opens it.
struct DrillServices {
    RandomSource &random;
    WindowPrinter &printer;
    // Brings the menu to the front, opening a fresh one if it was closed.
    std::function<void()> showMenu;
};

// The frame of every drill window: it runs the steps with which every start
// and every grading open and close, around the drill's own middle, and owns the
// seconds count.
class DrillWindow : public QWidget {
    Q_OBJECT
public:
    ~DrillWindow() override;

    // The handlers, each bound to its event.
    void loadDrillWindow();
    void startRound();
    void gradeRound();
    void quitDrillWindow();
    void printWindow();
    void stopwatchTick();

    DrillForm form() const { return m_form; }
    const QTimer &stopwatchTimer() const { return m_timer; }
    // The text that follows the score number in the score label.
    static QString scoreSuffix(DrillForm form);

protected:
    DrillWindow(DrillForm form, FrameState &state, const DrillServices &services, QWidget *parent = nullptr);

    // Called by the window's constructor once its design is built.
    void attachFrame(const FrameControls &frame);

    // The drill's own middle of a start: empty its boxes, draw and show the problems.
    virtual void startProblems() = 0;
    // The drill's own middle of a grading: read the answers, add the points to
    // score(), show the right results in red.
    virtual void gradeProblems() = 0;

    Level selectedLevel() const;
    Operation selectedOperation() const;
    std::int16_t &score() { return m_state.score; }
    RandomSource &random() { return m_services.random; }
    const FrameControls &frame() const { return m_frame; }

    void closeEvent(QCloseEvent *event) override;

private:
    DrillForm m_form;
    FrameState &m_state;
    DrillServices m_services;
    FrameControls m_frame;
    QTimer m_timer;
};

} // namespace kivora
