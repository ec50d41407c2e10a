#pragma once

#include <array>

namespace kivora::hundredcell {

// results(r, c): the right answer of the cell in row r, column c.
using ResultTable = std::array<std::array<float, 10>, 10>;

// The problems of one round of a hundred-cell game: the numbers in the green
// heads above the columns and the yellow heads beside the rows, and the right
// answers of the cells, which every grading works out anew.
struct ProblemSet {
    std::array<float, 10> colNumbers{};
    std::array<float, 10> rowNumbers{};
    ResultTable results{};
};

} // namespace kivora::hundredcell
