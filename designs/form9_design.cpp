/*
 * Builds the shared frame and then the hundred-cell grid for Form9.
 */
#include "form9_design.h"

namespace kivora {

void Form9Design::setupUi(QWidget *window)
{
    frame = setupFrame(window, DrillForm::Form9);
    grid = setupHundredCellGrid(window, DrillForm::Form9);
}

} // namespace kivora
