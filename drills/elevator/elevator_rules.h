#pragma once

#include "frame/drill_rules.h"
#include "frame/number_rules.h"

#include <QString>

#include <array>
#include <cstddef>
#include <optional>

namespace kivora::elevator {

// Every value of an elevator sheet is a whole number, exact in single
// precision. An entry counts only when it is that whole number itself, so the
// expected value is widened to a double rather than the entry narrowed: a
// typed 12.0 or 1.2E1 counts for 12, a typed 12.5 or 12.0000001 never does.
inline bool holdsExpected(double entry, float expected)
{
    return entry == static_cast<double>(expected);
}

// One answer box of an elevator sheet as its grading sees it: the value of
// its step, the points it is worth and, for a box whose value an empty box
// already reads as, the box that must be right with it before it earns any.
struct AnswerBox {
    float value = 0;
    int points = 0;
    std::optional<std::size_t> countsWith;
};

// Reads what each answer box holds into entries; a sheet keeps them whether
// or not the pupil's choices leave anything to grade.
template <std::size_t N, std::size_t Slots>
void readEntries(const std::array<QString, N> &answers, std::array<double, Slots> &entries)
{
    static_assert(N <= Slots);
    for (std::size_t i = 0; i < N; ++i)
        entries[i] = readAnswer(answers[i]);
}

// Marks every box against the value of its step: it is right when its entry
// is that value, it earns its points when the box it counts with is right
// too, and its value stands beside it in red whatever the pupil wrote.
template <std::size_t N, std::size_t Slots>
Marks<N> markEntries(const std::array<double, Slots> &entries, const std::array<AnswerBox, N> &boxes)
{
    static_assert(N <= Slots);
    Marks<N> marks;
    for (std::size_t i = 0; i < N; ++i)
        marks.right[i] = holdsExpected(entries[i], boxes[i].value);
    for (std::size_t i = 0; i < N; ++i) {
        const AnswerBox &box = boxes[i];
        if (marks.right[i] && (!box.countsWith || marks.right[*box.countsWith]))
            marks.award(box.points);
        marks.corrections[i] = numberText(box.value);
    }
    return marks;
}

} // namespace kivora::elevator
