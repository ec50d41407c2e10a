/*
 * Draws the heads of a hundred-cell round, works out the cells' results and marks the typed texts
 * against them. Drawing takes its rules from the block of game, operation and level. A grading
 * recomputes each result from the heads, stores it and marks the cell, so it needs the heads but
 * not the results of the start. Its operation may differ from the one the heads were drawn for, so
 * division has to cope with decimals and with row numbers that round to 0.
 */
#include "hundred_cell_rules.h"

#include "frame/number_rules.h"

#include <cstdint>

namespace kivora::hundredcell {

namespace {

// The rows of wholeNumberDraws must follow the numeric order of Operation: add, subtract,
// multiply, divide.
std::size_t indexOf(Operation operation)
{
    return static_cast<std::size_t>(operation);
}

// Levels count from 1, so level 1 gives index 0; the index is used on the tables without a range
// check.
std::size_t indexOf(Level level)
{
    return static_cast<std::size_t>(level) - 1;
}

// [operation][level - 1]: column (or quotient) rule, row rule.
// clang-format off
constexpr BlockDraws wholeNumberDraws[4][3] = {
    {{{199, 1}, {99, 1}}, {{399, 101}, {399, 101}}, {{899, 101}, {899, 101}}},          // Add
    {{{299, 101}, {99, 1}}, {{299, 301}, {249, 1}}, {{499, 501}, {499, 1}}},            // Subtract
    {{{99, 1}, {9, 1}}, {{99, 1}, {99, 1}}, {{399, 1}, {249, 1}}},                      // Multiply
    {{{9, 11}, {8, 2}, true}, {{19, 20}, {18, 2}, true}, {{49, 50}, {49, 1}, true}},    // Divide
};

// The decimal game draws its own numbers for adding and subtracting and for
// dividing at levels 2 and 3; elsewhere it draws as the whole-number game.
constexpr BlockDraws decimalAddDraws[3] = {
    {{9, 1, 10}, {9, 1, 10}}, {{99, 1, 100}, {99, 1, 100}}, {{999, 1, 100}, {999, 1, 100}}};
constexpr BlockDraws decimalSubtractDraws[3] = {
    {{9, 11, 10}, {9, 1, 10}}, {{99, 100, 100}, {99, 1, 100}}, {{499, 501, 100}, {499, 1, 100}}};
// Holds levels 2 and 3 only, so level 2 is entry 0.
constexpr BlockDraws decimalDivideDraws[2] = {{{9, 32}, {28, 2}, true}, {{19, 52}, {48, 2}, true}};
// clang-format on

// The whole-number quotient of two numbers, each first rounded to a whole
// number with halves to even.
CellResult wholeQuotient(double dividend, double divisor)
{
    // Rounding comes before the zero test: a row number of 0.4 becomes 0 and would otherwise reach
    // the integer division.
    const auto wholeDivisor = static_cast<std::int64_t>(roundHalfEven(divisor));
    if (wholeDivisor == 0)
        return std::nullopt;
    const auto wholeDividend = static_cast<std::int64_t>(roundHalfEven(dividend));
    // Integer division drops the remainder: 17 by 5 gives 3, and 12.5 by 2.5 is worked as 12 by 2,
    // giving 6.
    return static_cast<float>(wholeDividend / wholeDivisor);
}

} // namespace

void markCell(Marks<cellCount> &marks, std::size_t index, const QString &typed, CellResult result)
{
    if (!result) {
        // An empty correction is still a set one, so showMarks treats the cell as corrected;
        // leaving it unset would keep the cell's colour as for a right answer.
        marks.corrections[index] = QString();
        return;
    }
    if (holdsResult(typed, *result, EmptyBox::NeverRight)) {
        marks.right[index] = true;
        marks.award(1);
        return;
    }
    marks.corrections[index] = numberText(*result);
}

void clearResults(ProblemSet &problems)
{
    for (auto &row : problems.results)
        row.fill(0.0f);
}

BlockDraws blockDraws(Game game, Operation operation, Level level)
{
    if (game == Game::Decimals) {
        switch (operation) {
        case Operation::Add:
            return decimalAddDraws[indexOf(level)];
        case Operation::Subtract:
            return decimalSubtractDraws[indexOf(level)];
        case Operation::Divide:
            // Level 1 has no entry in this table: its index would wrap below 0, so it falls
            // through to the whole-number rules.
            if (level != Level::One)
                return decimalDivideDraws[indexOf(level) - 1];
            break;
        case Operation::Multiply:
            break;
        }
    }
    // Serves the whole-number game and, in the decimal game, multiplying and level 1 of dividing.
    return wholeNumberDraws[indexOf(operation)][indexOf(level)];
}

void drawRound(ProblemSet &problems, RandomSource &random, Game game, Operation operation, Level level)
{
    const BlockDraws draws = blockDraws(game, operation, level);
    if (draws.divisionSheet) {
        for (std::size_t i = 0; i < 10; ++i) {
            // Separate statements fix the order of the two draws; swapping them would give other
            // heads for the same random sequence.
            const float quotient = drawNumber(random, draws.column);
            const float divisor = drawNumber(random, draws.row);
            problems.rowNumbers[i] = divisor;
            // A quotient of 12 and a row number of 5 give the column number 60; other rows may not
            // divide it exactly, and their remainder is dropped.
            problems.colNumbers[i] = static_cast<float>(static_cast<double>(quotient) * divisor);
        }
        return;
    }
    for (float &number : problems.colNumbers)
        number = drawNumber(random, draws.column);
    for (float &number : problems.rowNumbers)
        number = drawNumber(random, draws.row);
}

QString cornerSign(Operation operation)
{
    switch (operation) {
    case Operation::Add:
        return QStringLiteral("＋");
    case Operation::Subtract:
        return QStringLiteral("－");
    case Operation::Multiply:
        return QStringLiteral("×");
    case Operation::Divide:
        break;
    }
    return QStringLiteral("÷");
}

QString instruction(Game game, Operation operation, Level level)
{
    switch (operation) {
    case Operation::Add:
        return QStringLiteral("みどり色のカズと き色のカズを たしてください。");
    case Operation::Subtract:
        return QStringLiteral("みどりのカズからき色のカズを ひいてください。");
    case Operation::Multiply:
        return QStringLiteral("みどり色のカズと き色のカズを かけてください。");
    case Operation::Divide:
        break;
    }
    // The first level's text ends in an ideographic blank that the others lack.
    if (game == Game::Decimals) {
        return level == Level::One
                   ? QStringLiteral(
                         "みどり色のカズを き色のカズでわってください。答えだけ　あまりはいらない。　")
                   : QStringLiteral(
                         "みどり色のカズを き色のカズでわってください。答えだけ　あまりはいらない。");
    }
    return level == Level::One ? QStringLiteral("わりざん、 答えだけ　あまりはいらない。　")
                               : QStringLiteral("わりざん、 答えだけ　あまりはいらない。");
}

CellResult cellResult(Game game, Operation operation, float colNumber, float rowNumber)
{
    const bool decimals = game == Game::Decimals;
    const double col = colNumber;
    const double row = rowNumber;
    switch (operation) {
    case Operation::Add: {
        const auto sum = static_cast<float>(col + row);
        return decimals ? roundHundredths(sum) : sum;
    }
    case Operation::Subtract: {
        const auto difference = static_cast<float>(col - row);
        return decimals ? roundHundredths(difference) : difference;
    }
    case Operation::Multiply:
        return static_cast<float>(col * row);
    case Operation::Divide:
        break;
    }
    return wholeQuotient(col, row);
}

Marks<cellCount> gradeGame(ProblemSet &problems, Game game, Operation operation, const CellTexts &typed)
{
    Marks<cellCount> marks;
    for (std::size_t r = 0; r < 10; ++r) {
        for (std::size_t c = 0; c < 10; ++c) {
            const CellResult result =
                cellResult(game, operation, problems.colNumbers[c], problems.rowNumbers[r]);
            // The table holds 0 both for a true 0 and for no answer, so the marking below takes
            // the optional result instead.
            problems.results[r][c] = result.value_or(0.0f);
            const std::size_t index = cellIndex(r, c);
            markCell(marks, index, typed[index], result);
        }
    }
    return marks;
}

} // namespace kivora::hundredcell
