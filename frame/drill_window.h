#pragma once

#include "designs/frame_design.h"
#include "frame/drill_rules.h"
#include "frame/random_rules.h"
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

    DrillForm form() const { return m_facts.form; }
    const QTimer &stopwatchTimer() const { return m_timer; }

signals:
    // The window has accepted a close: it leaves the screen now, though it may be deleted only later.
    void closed();

protected:
    // The drill's own middle of a start: empty its boxes, draw and show the problems.
    virtual void startProblems() = 0;
    // The drill's own middle of a grading: read the answers, show the right
    // results in red and return the points, which the frame adds to the score.
    virtual std::int16_t gradeProblems() = 0;

    Level selectedLevel() const;
    Operation selectedOperation() const;
    RandomSource &random() { return m_services.random; }
    const FrameControls &frame() const { return m_frame; }

    void closeEvent(QCloseEvent *event) override;

private:
    template <typename Design> friend class DesignedDrillWindow;

    DrillWindow(DrillForm form, FrameState &state, const DrillServices &services, QWidget *parent);
    // Wires the frame steps to the frame's buttons once the design is built.
    void attachFrame(const FrameControls &frame);

    const FrameFacts &m_facts;
    FrameState &m_state;
    DrillServices m_services;
    FrameControls m_frame;
    QTimer m_timer;
};

// What the pupil typed into each answer box, in the order of the boxes.
template <typename Box, std::size_t N> std::array<QString, N> typedAnswers(const std::array<Box *, N> &boxes)
{
    std::array<QString, N> texts;
    for (std::size_t i = 0; i < N; ++i)
        texts[i] = boxes[i]->text();
    return texts;
}

// Writes each correction that the marks hold into the control of the same
// index, in the colour the design gives it; a control without a correction
// keeps what it shows.
template <typename Control, std::size_t N>
void showCorrections(const std::array<Control *, N> &controls, const Marks<N> &marks)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (marks.corrections[i])
            controls[i]->setText(*marks.corrections[i]);
    }
}

// A drill window built from its design: when the window's own constructor
// runs, the design's controls stand and the frame is wired to them.
template <typename Design> class DesignedDrillWindow : public DrillWindow {
public:
    const Design &design() const { return m_ui; }

protected:
    DesignedDrillWindow(DrillForm form, FrameState &state, const DrillServices &services, QWidget *parent)
        : DrillWindow(form, state, services, parent)
    {
        m_ui.setupUi(this);
        attachFrame(m_ui.frame);
    }

    Design m_ui;
};

} // namespace kivora
