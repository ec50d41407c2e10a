#pragma once

#include "drills/elevator/elevator_addition_rules.h"
#include "drills/elevator/elevator_sheet.h"

#include "designs/form8_design.h"

namespace kivora {

// The elevator of repeated addition and subtraction: two columns worked from
// the top down, each step adding or taking away the same number once more.
class Form8 : public ElevatorSheet<Form8Design, elevator::AdditionProblemSet> {
    Q_OBJECT
public:
    Form8(State &state, const DrillServices &services, QWidget *parent = nullptr);

protected:
    void poseRound() override;
    std::optional<Marks<answerCount>> markAnswers(const Answers &answers) override;
};

} // namespace kivora
