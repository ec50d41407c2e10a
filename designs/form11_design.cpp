/*
 * Builds the shared frame and then the hundred-cell grid for Form11.
 */
#include "form11_design.h"

namespace kivora {

void Form11Design::setupUi(QWidget *window)
{
    frame = setupFrame(window, DrillForm::Form11);
    grid = setupHundredCellGrid(window, DrillForm::Form11);
}

} // namespace kivora
