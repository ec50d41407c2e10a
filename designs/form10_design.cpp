/*
 * Builds the shared frame and then the hundred-cell grid for Form10.
 */
#include "form10_design.h"

namespace kivora {

void Form10Design::setupUi(QWidget *window)
{
    frame = setupFrame(window, DrillForm::Form10);
    grid = setupHundredCellGrid(window, DrillForm::Form10);
}

} // namespace kivora
