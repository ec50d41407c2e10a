#pragma once

#include "drills/elevator/elevator_multiplication_rules.h"
#include "drills/elevator/elevator_sheet.h"

#include "designs/form12_design.h"

namespace kivora {

// The elevator of multiplication beside a ladder of short divisions.
class Form12 : public ElevatorSheet<Form12Design, elevator::MultiplicationProblemSet> {
    Q_OBJECT
public:
    Form12(State &state, const DrillServices &services, QWidget *parent = nullptr);

protected:
    void poseRound() override;
    std::optional<Marks<answerCount>> markAnswers(const Answers &answers) override;
};

} // namespace kivora
