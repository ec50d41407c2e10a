#pragma once

#include <QString>

#include <optional>

namespace kivora::hundredcell {

// The right answer of a cell, or none where the sheet's numbers give it no
// answer at all (a division by a row number that rounds to 0).
using CellResult = std::optional<float>;

struct CellJudgement {
    bool right = false;
    // What a wrong or empty cell shows instead of the pupil's text.
    QString correction;
};

// Judges the text of one cell of a hundred-cell sheet. The typed number counts
// when, narrowed to single precision, it is the result exactly; an empty cell
// reads as 0 but never counts. A cell without an answer counts for no text
// and is corrected to an empty cell: no number would be true there.
CellJudgement judgeCell(const QString &typed, CellResult result);

} // namespace kivora::hundredcell
