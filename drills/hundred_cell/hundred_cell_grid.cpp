#include "hundred_cell_grid.h"

namespace kivora {

void HundredCellGrid::clearGrid(hundredcell::ResultTable &results)
{
    for (int c = 0; c < 10; ++c) {
        for (int r = 0; r < 10; ++r)
            m_controls.cell(r, c)->setText(QString());
        for (int r = 0; r < 10; ++r)
            m_controls.cell(r, c)->setTextColor(entryNavy);
    }
    for (auto &row : results)
        row.fill(0.0f);
}

std::int16_t HundredCellGrid::gradeGrid(const ResultSource &resultOf)
{
    std::int16_t points = 0;
    for (int c = 0; c < 10; ++c) {
        for (int r = 0; r < 10; ++r) {
            MultiLineTextBox *cell = m_controls.cell(r, c);
            const hundredcell::CellJudgement judgement = hundredcell::judgeCell(cell->text(), resultOf(r, c));
            if (judgement.right) {
                ++points;
            } else {
                cell->setText(judgement.correction);
                cell->setTextColor(correctionRed);
            }
        }
    }
    return points;
}

} // namespace kivora
