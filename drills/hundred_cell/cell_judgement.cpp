/*
 * Judges one cell's text against its result and, when the text does not count, supplies the
 * correction to show.
 */
#include "cell_judgement.h"

#include "frame/number_rules.h"

namespace kivora::hundredcell {

CellJudgement judgeCell(const QString &typed, CellResult result)
{
    if (!result)
        return {};
    if (!typed.isEmpty() && readSingleAnswer(typed) == *result)
        return {.right = true};
    return {.right = false, .correction = numberText(*result)};
}

} // namespace kivora::hundredcell
