#include "order_of_operations_rules.h"

#include "frame/number_rules.h"

namespace kivora::orderofoperations {

namespace {

// A draw of any whole number from first to last alike.
constexpr DrawRule range(std::int32_t first, std::int32_t last)
{
    return {last - first + 1, first, 1};
}

using RowRanges = std::array<DrawRule, 3>;

// [level - 1][row]: the ranges of the row's three draws, in draw order.
// clang-format off
constexpr RowRanges drawRanges[3][rowCount] = {
    {   // level 1
        {{range(11, 19), range(1, 9), range(1, 9)}},  // a, b, c
        {{range(11, 19), range(1, 9), range(1, 9)}},  // a, b, c
        {{range(1, 9), range(1, 9), range(1, 9)}},    // c, k, a
        {{range(15, 23), range(1, 9), range(1, 9)}},  // a, b, c
        {{range(1, 9), range(6, 14), range(1, 5)}},   // c, k, b
        {{range(1, 9), range(1, 9), range(1, 9)}},    // t, b, c
        {{range(1, 9), range(1, 5), range(1, 9)}},    // a, k, c
        {{range(15, 33), range(1, 9), range(1, 9)}},  // b, c, k
        {{range(1, 9), range(1, 9), range(1, 9)}},    // c, k1, k2
        {{range(1, 9), range(1, 9), range(1, 9)}},    // b, k, c
    },
    {   // level 2
        {{range(21, 39), range(1, 19), range(1, 19)}},
        {{range(21, 39), range(1, 19), range(1, 19)}},
        {{range(1, 9), range(1, 19), range(1, 9)}},
        {{range(21, 49), range(1, 19), range(1, 19)}},
        {{range(1, 9), range(21, 39), range(1, 19)}},
        {{range(1, 19), range(1, 9), range(1, 9)}},
        {{range(1, 19), range(1, 9), range(1, 9)}},
        {{range(23, 61), range(1, 19), range(1, 9)}},
        {{range(1, 19), range(1, 19), range(1, 19)}},
        {{range(1, 19), range(1, 9), range(1, 39)}},
    },
    {   // level 3
        {{range(21, 59), range(1, 29), range(1, 19)}},
        {{range(21, 59), range(1, 29), range(1, 19)}},
        {{range(1, 9), range(1, 29), range(1, 29)}},
        {{range(21, 69), range(1, 19), range(1, 19)}},
        {{range(1, 9), range(41, 89), range(1, 39)}},
        {{range(1, 19), range(1, 19), range(1, 19)}},
        {{range(1, 49), range(1, 9), range(1, 9)}},
        {{range(43, 101), range(1, 39), range(1, 9)}},
        {{range(1, 39), range(1, 29), range(11, 59)}},
        {{range(1, 49), range(1, 9), range(1, 49)}},
    },
};
// clang-format on

// Values made from the draws are worked out in double precision and kept in
// single; all of them are whole numbers well inside the exact range of a float.
float single(double value)
{
    return static_cast<float>(value);
}

double wide(float value)
{
    return value;
}

// Draws one row. The draws that are not operands (a factor k, a wanted result
// t) make the operands that the row's operators need: a divisor that divides,
// a difference that stays at least 1.
void drawRow(ProblemSet &p, std::size_t row, RandomSource &random, const RowRanges &ranges)
{
    std::size_t next = 0;
    auto draw = [&] { return drawNumber(random, ranges[next++]); };
    float &a = p.firstOperands[row];
    float &b = p.secondOperands[row];
    float &c = p.thirdOperands[row];
    float &result = p.results[row];

    switch (row) {
    case 0: // a ＋ b － c
        a = draw();
        b = draw();
        c = draw();
        result = single(wide(a) + wide(b) - wide(c));
        break;
    case 1: // a ＋ b × c
        a = draw();
        b = draw();
        c = draw();
        result = single(wide(a) + wide(b) * wide(c));
        break;
    case 2: { // a × b ÷ c, b a multiple of c
        c = draw();
        const float k = draw();
        b = single(wide(c) * wide(k));
        a = draw();
        result = single(wide(a) * wide(b) / wide(c));
        break;
    }
    case 3: // a － b ＋ c
        a = draw();
        b = draw();
        c = draw();
        result = single(wide(a) - wide(b) + wide(c));
        break;
    case 4: { // （a ＋ b）÷ c, the bracket sum a multiple of c
        c = draw();
        const float k = draw();
        const float sum = single(wide(c) * wide(k));
        b = draw();
        a = single(wide(sum) - wide(b));
        result = single((wide(a) + wide(b)) / wide(c));
        break;
    }
    case 5: { // a ÷ b － c, from the wanted result t
        const float t = draw();
        b = draw();
        c = draw();
        a = single((wide(t) + wide(c)) * wide(b));
        result = t;
        break;
    }
    case 6: { // a ×（b － c）, the bracket difference k
        a = draw();
        const float k = draw();
        result = single(wide(a) * wide(k));
        c = draw();
        b = single(wide(result) / wide(a) + wide(c));
        break;
    }
    case 7: { // a ÷（b － c）, a a multiple of the bracket difference
        b = draw();
        c = draw();
        const float k = draw();
        a = single((wide(b) - wide(c)) * wide(k));
        result = single(wide(a) / (wide(b) - wide(c)));
        break;
    }
    case 8: { // a － b ÷ c, b a multiple of c and a beyond the quotient
        c = draw();
        const float k1 = draw();
        b = single(wide(c) * wide(k1));
        const float k2 = draw();
        a = single(wide(b) / wide(c) + wide(k2));
        result = single(wide(a) - wide(b) / wide(c));
        break;
    }
    default: { // a ÷ b ＋ c, a a multiple of b
        b = draw();
        const float k = draw();
        a = single(wide(b) * wide(k));
        c = draw();
        result = single(wide(a) / wide(b) + wide(c));
        break;
    }
    }
}

} // namespace

void drawRound(ProblemSet &problems, RandomSource &random, Level level)
{
    problems = ProblemSet{};
    const auto &ranges = drawRanges[static_cast<std::size_t>(level) - 1];
    for (std::size_t row = 0; row < rowCount; ++row)
        drawRow(problems, row, random, ranges[row]);
}

Grading gradeAnswers(const ProblemSet &problems, const std::array<QString, rowCount> &entries)
{
    Grading g;
    for (std::size_t i = 0; i < rowCount; ++i) {
        // An empty box is never right, not even against the zeros of a sheet
        // that has not been started in this run.
        g.right[i] = holdsResult(entries[i], problems.results[i], EmptyBox::NeverRight);
        if (g.right[i])
            g.award(pointsPerRow);
        g.corrections[i] = numberText(problems.results[i]);
    }
    return g;
}

QString startInstruction()
{
    return QStringLiteral(" 計算の　順に　注意して計算してください。");
}

} // namespace kivora::orderofoperations
