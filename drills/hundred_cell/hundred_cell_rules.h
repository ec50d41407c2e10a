#pragma once

#include "frame/drill_rules.h"
#include "frame/random_rules.h"

#include <QString>

#include <array>
#include <cstddef>
#include <optional>

namespace kivora::hundredcell {

// results[r][c]: the right answer of the cell in row r, column c.
using ResultTable = std::array<std::array<float, 10>, 10>;

// The problems of one round of a hundred-cell sheet: the numbers in the green
// heads above the columns and the yellow heads beside the rows, and the right
// answers of the cells. A game works the answers out anew at every grading;
// the word-problem page stores each one when its problem is posed.
struct ProblemSet {
    std::array<float, 10> colNumbers{};
    std::array<float, 10> rowNumbers{};
    ResultTable results{};
};

// The right answer of a cell, or none where the sheet's numbers give it no
// answer at all (a division by a row number that rounds to 0).
using CellResult = std::optional<float>;

// A grading reads and marks the hundred cells of a sheet in one line: row by
// row from the top, each row from left to right, so that the cell in row r,
// column c is number 10 r + c of the typed texts and of the marks.
inline constexpr std::size_t cellCount = 100;

constexpr std::size_t cellIndex(std::size_t row, std::size_t column)
{
    return 10 * row + column;
}

// What the pupil wrote in the hundred cells, in the order of the cells.
using CellTexts = std::array<QString, cellCount>;

// Marks the text of cell `index`. The typed number counts when, narrowed to
// single precision, it is the result exactly; an empty cell reads as 0 but
// never counts. A right cell earns a point and keeps what the pupil wrote; a
// wrong or empty one is corrected to its result. A cell without an answer
// counts for no text and is corrected to an empty cell: no number would be
// true there.
void markCell(Marks<cellCount> &marks, std::size_t index, const QString &typed, CellResult result);

// A start forgets the answers of the round before: every result is 0 again.
void clearResults(ProblemSet &problems);

// The two hundred-cell games: whole numbers for all four operations, or
// decimals for adding and subtracting and whole numbers for multiplying and
// dividing.
enum class Game { WholeNumbers, Decimals };

// How a start draws the heads of one block (a game, an operation and a
// level). A division sheet draws a quotient and a row number for each column
// and makes the column number their product, so that the cell where column i
// meets row i divides exactly.
struct BlockDraws {
    DrawRule column; // on a division sheet: the quotient
    DrawRule row;
    bool divisionSheet = false;
};

BlockDraws blockDraws(Game game, Operation operation, Level level);

// Draws the twenty head numbers of a start, in the order the pupil's sheet
// has always been drawn in: the ten column numbers, then the ten row numbers;
// on a division sheet, column by column, the quotient and then the row number.
// Leaves the results alone.
void drawRound(ProblemSet &problems, RandomSource &random, Game game, Operation operation, Level level);

// The sign written into the corner of the sheet.
QString cornerSign(Operation operation);
// What the instruction label tells the pupil at a start.
QString instruction(Game game, Operation operation, Level level);

// The right answer of the cell under the column number and beside the row
// number, column number first. Sums and differences of the decimal game are
// rounded to hundredths so that they equal what a correctly typed decimal
// reads as; products are not. A division takes the whole-number quotient of
// the two numbers rounded to whole numbers (halves to even) and truncates it;
// a row number that rounds to 0 leaves the cell without an answer.
CellResult cellResult(Game game, Operation operation, float colNumber, float rowNumber);

// A grading of a game: works every cell's result out from the heads by the
// operation chosen now, whatever the start was, keeps it in the results (0
// for a cell without an answer, as a start leaves every result) and marks the
// typed texts against it.
Marks<cellCount> gradeGame(ProblemSet &problems, Game game, Operation operation, const CellTexts &typed);

} // namespace kivora::hundredcell
