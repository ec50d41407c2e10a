/*
 * Keeps the cell boxes in one flat array in the order of the rules, so that texts and marks pass
 * between sheet and rules by index alone.
 */
#include "hundred_cell_grid.h"

#include "frame/drill_window.h"

namespace kivora {

HundredCellGrid::HundredCellGrid(const HundredCellGridControls &controls) : m_controls(controls)
{
    for (std::size_t r = 0; r < 10; ++r) {
        for (std::size_t c = 0; c < 10; ++c)
            m_cells[hundredcell::cellIndex(r, c)] = m_controls.row(static_cast<int>(r))[c];
    }
}

void HundredCellGrid::clearGrid()
{
    for (MultiLineTextBox *cell : m_cells) {
        cell->setText(QString());
        cell->setTextColor(entryNavy);
    }
}

hundredcell::CellTexts HundredCellGrid::typedTexts() const
{
    return typedAnswers(m_cells);
}

void HundredCellGrid::showMarks(const Marks<hundredcell::cellCount> &marks)
{
    showCorrections(m_cells, marks);
    for (std::size_t i = 0; i < hundredcell::cellCount; ++i) {
        // A correction that is set but empty, as for a cell without an answer, also takes the red
        // colour.
        if (marks.corrections[i])
            m_cells[i]->setTextColor(correctionRed);
    }
}

} // namespace kivora
