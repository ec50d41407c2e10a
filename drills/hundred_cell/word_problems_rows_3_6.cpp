/*
 * Supplies four catalogue rows of ten entries whose shared rule ignores its arguments and returns
 * a default-constructed problem.
 */
#include "word_problem_catalogue.h"

namespace kivora::wordproblems {

namespace {

WordProblem notYetWritten(RandomSource &, DrawnValues)
{
    return {};
}

constexpr CatalogueRow blankRow{notYetWritten, notYetWritten, notYetWritten, notYetWritten, notYetWritten,
                                notYetWritten, notYetWritten, notYetWritten, notYetWritten, notYetWritten};

} // namespace

const std::array<CatalogueRow, 4> &catalogueRows3To6()
{
    // Static, so the returned reference outlives the call.
    static const std::array<CatalogueRow, 4> rows{blankRow, blankRow, blankRow, blankRow};
    return rows;
}

} // namespace kivora::wordproblems
