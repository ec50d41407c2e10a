#pragma once

#include "cell_judgement.h"
#include "problem_set.h"

#include "frame/drill_rules.h"
#include "frame/random_rules.h"

#include <QString>

#include <cstdint>

namespace kivora::hundredcell {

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

} // namespace kivora::hundredcell
