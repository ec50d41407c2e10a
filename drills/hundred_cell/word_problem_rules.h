#pragma once

#include "hundred_cell_rules.h"

#include "frame/drill_rules.h"
#include "frame/random_rules.h"

#include <QString>

#include <array>

namespace kivora::wordproblems {

// A posed word problem: the text shown to the pupil and the right answer that
// is stored for its cell.
struct WordProblem {
    QString text;
    float answer = 0;
};

// The two values drawn for a problem of one column, A and B. A problem that
// names no B leaves it as it was; one that sets a constant draws nothing for it.
struct DrawnValues {
    float &first;  // A
    float &second; // B
};

// Draws the values of one cell's problem, in the catalogue's order, and builds
// its text and answer.
using ProblemMaker = WordProblem (*)(RandomSource &random, DrawnValues values);
using CatalogueRow = std::array<ProblemMaker, 10>;

// The hundred problems, a row of the grid at a time; each part lives in a file
// of its own.
const std::array<CatalogueRow, 3> &catalogueRows0To2();
const std::array<CatalogueRow, 4> &catalogueRows3To6();
const std::array<CatalogueRow, 3> &catalogueRows7To9();

// Poses the problem of cell (row, column), both 0 to 9.
WordProblem poseProblem(RandomSource &random, int row, int column, DrawnValues values);

// The word-problem page keeps its problems in a hundred-cell problem set. A
// start numbers the columns and the rows 0 to 9 and forgets every answer, so
// that a cell whose problem is not posed has the result 0.
void numberPage(hundredcell::ProblemSet &problems);

// Poses the problem of cell (row, column) on the page: its two values are
// drawn into the column's numbers (A into colNumbers[column], B into
// rowNumbers[column]) and its answer becomes the cell's result.
WordProblem poseOnPage(hundredcell::ProblemSet &problems, RandomSource &random, int row, int column);

// Marks the typed texts against the results that the page holds.
Marks<hundredcell::cellCount> gradePage(const hundredcell::ProblemSet &problems,
                                        const hundredcell::CellTexts &typed);

// What the makers build their problems with.

// A drawn whole number from `first` to first + count − 1, or that number times
// a factor in double precision, kept in single precision; randomDecimal
// divides it.
float drawWhole(RandomSource &random, int count, int first);
float drawTimes(RandomSource &random, int count, int first, double factor);

// The text of a value worked out in double precision, as a single.
QString shown(double value);
// The text of the one count written from its double-precision value.
QString shownDouble(double value);

// The stored answer of a problem whose values are whole numbers or halves:
// worked in double precision, rounded once to single.
float answer(double value);
// The stored answer of a problem drawn in tenths, twentieths or hundredths:
// the double-precision result rounded to hundredths, its exact value.
float decimalAnswer(double value);

// The whole quotient of x by y, each first rounded to a whole number with
// halves to even, truncated toward zero; and the remainder of that division
// with the sign of x. A divisor that rounds to 0 gives 0.
double wholeQuotient(double x, double y);
double wholeRemainder(double x, double y);

} // namespace kivora::wordproblems
