#pragma once

#include "frame/drill_window.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <tuple>

namespace kivora {

// An elevator window: chains of numbers in Label1 worked step by step, each
// step with an answer box in Text1 and the red box beside it in Label9. The
// two elevator windows differ only in how a round is drawn and shown and in
// the rules that grade it.
template <typename Design, typename ProblemSet> class ElevatorSheet : public DesignedDrillWindow<Design> {
public:
    struct State {
        FrameState frame;
        ProblemSet problems;
    };

    static constexpr std::size_t answerCount = std::tuple_size_v<decltype(Design::Text1)>;
    using Answers = std::array<QString, answerCount>;

protected:
    ElevatorSheet(DrillForm form, State &state, const DrillServices &services, QWidget *parent)
        : DesignedDrillWindow<Design>(form, state.frame, services, parent), m_state(state)
    {
    }

    // Draws a round with the pupil's choices and shows its numbers.
    virtual void poseRound() = 0;
    // The sheet's rules on what the boxes hold; none where the pupil's
    // choices leave nothing to grade, and then the sheet scores nothing.
    virtual std::optional<Marks<answerCount>> markAnswers(const Answers &answers) = 0;

    // The numbers of the last round, kept for the window's next opening.
    ProblemSet &problems() { return m_state.problems; }

private:
    // The signs stay as they are: only the numbers, the boxes and the red
    // corrections belong to a round.
    void startProblems() final
    {
        for (Label *number : this->m_ui.Label1)
            number->setText(QString());
        for (std::size_t i = 0; i < answerCount; ++i) {
            this->m_ui.Text1[i]->setText(QString());
            this->m_ui.Label9[i]->setText(QString());
        }
        poseRound();
    }

    std::int16_t gradeProblems() final
    {
        const std::optional<Marks<answerCount>> marks = markAnswers(typedAnswers(this->m_ui.Text1));
        if (!marks)
            return 0;
        showCorrections(this->m_ui.Label9, *marks);
        return marks->points;
    }

    State &m_state;
};

} // namespace kivora
