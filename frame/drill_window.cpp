/*
 * Runs the round of a drill sheet around two steps that a subclass supplies. A start clears the
 * score, has the problems drawn and sets the clock going; each timer tick adds to the seconds; a
 * grading stops the clock and shows the points. Score and seconds live in the caller's FrameState,
 * which must outlive the window. The constructor prepares only the timer, so attachFrame has to
 * run before the steps that write to the frame's labels.
 */
#include "drill_window.h"

#include "frame/number_rules.h"

#include <QCloseEvent>

#include <limits>

namespace kivora {

DrillWindow::DrillWindow(DrillForm form, FrameState &state, const DrillServices &services, QWidget *parent)
    : QWidget(parent), m_facts(frameFacts(form)), m_state(state), m_services(services)
{
    m_timer.setObjectName(QStringLiteral("Timer1"));
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &DrillWindow::stopwatchTick);
}

DrillWindow::~DrillWindow() = default;

void DrillWindow::attachFrame(const FrameControls &frame)
{
    m_frame = frame;
    connect(m_frame.Command1, &QPushButton::clicked, this, &DrillWindow::startRound);
    connect(m_frame.Command3, &QPushButton::clicked, this, &DrillWindow::gradeRound);
    connect(m_frame.Command2, &QPushButton::clicked, this, &DrillWindow::quitDrillWindow);
    // Elsewhere the print button does nothing.
    if (m_facts.prints)
        connect(m_frame.Command5, &QPushButton::clicked, this, &DrillWindow::printWindow);
}

void DrillWindow::loadDrillWindow()
{
    m_timer.stop();
    switch (m_facts.loadPrompt) {
    case LoadPrompt::Long:
        m_frame.instructionLabel->setText(longLoadPrompt());
        break;
    case LoadPrompt::Short:
        m_frame.instructionLabel->setText(shortLoadPrompt());
        break;
    case LoadPrompt::None:
        break;
    }
    m_services.random.reseedFromClock();
}

void DrillWindow::startRound()
{
    // Only the stored score is cleared here; the label may go on showing the old one.
    m_state.score = 0;
    // Some sheets keep the last score in view until the next grading.
    if (!m_facts.keepsScoreAtStart)
        m_frame.scoreLabel->setText(QString());
    startProblems();
    m_frame.Label4->setText(QString());
    m_state.elapsedSeconds = 0;
    // Starting a timer that still runs restarts its interval, so a new round begins with a full
    // second.
    m_timer.start();
}

void DrillWindow::gradeRound()
{
    m_timer.stop();
    // Cleared again so that grading the same sheet twice does not add its points twice.
    m_state.score = 0;
    const std::int16_t points = gradeProblems();
    m_state.score = static_cast<std::int16_t>(m_state.score + points);
    m_frame.scoreLabel->setText(numberText(m_state.score) + m_facts.scoreSuffix);
}

void DrillWindow::stopwatchTick()
{
    m_state.timerInterval = static_cast<std::int16_t>(m_timer.interval());
    m_state.tickSeconds = static_cast<std::int16_t>(roundHalfEven(m_state.timerInterval / 1000.0));
    // After nine hours the count stays at its largest value instead of wrapping
    // round to a negative number of seconds.
    const int next = m_state.elapsedSeconds + m_state.tickSeconds;
    // The sum is an int, so 32767 + 1 gives 32768 and is cut back to 32767 before the cast.
    m_state.elapsedSeconds =
        static_cast<std::int16_t>(std::min<int>(next, std::numeric_limits<std::int16_t>::max()));
    m_frame.Label4->setText(numberText(m_state.elapsedSeconds));
}

void DrillWindow::quitDrillWindow()
{
    m_services.showMenu();
    close();
}

void DrillWindow::printWindow()
{
    m_services.printer.printWindow(*this);
}

Level DrillWindow::selectedLevel() const
{
    // A window without these option buttons has null pointers here and falls through to level 1.
    if (m_frame.Option7 && m_frame.Option7->isChecked())
        return Level::Three;
    if (m_frame.Option6 && m_frame.Option6->isChecked())
        return Level::Two;
    return Level::One;
}

Operation DrillWindow::selectedOperation() const
{
    if (m_frame.Option2 && m_frame.Option2->isChecked())
        return Operation::Subtract;
    if (m_frame.Option3 && m_frame.Option3->isChecked())
        return Operation::Multiply;
    if (m_frame.Option4 && m_frame.Option4->isChecked())
        return Operation::Divide;
    return Operation::Add;
}

void DrillWindow::closeEvent(QCloseEvent *event)
{
    // A closed sheet counts no more seconds.
    m_timer.stop();
    QWidget::closeEvent(event);
    // If the close was refused, the window stays open without the signal, but its clock has
    // already stopped.
    if (event->isAccepted())
        emit closed();
}

} // namespace kivora
