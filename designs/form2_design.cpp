/*
 * Builds the frame first, because setupGrid takes it as input.
 */
#include "form2_design.h"

namespace kivora {

void Form2Design::setupUi(QWidget *window)
{
    frame = setupFrame(window, DrillForm::Form2);
    setupGrid(window, frame, DrillForm::Form2);
}

} // namespace kivora
