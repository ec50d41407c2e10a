/*
 * Builds the frame first, because setupGrid takes it as input.
 */
#include "form3_design.h"

namespace kivora {

void Form3Design::setupUi(QWidget *window)
{
    frame = setupFrame(window, DrillForm::Form3);
    setupGrid(window, frame, DrillForm::Form3);
}

} // namespace kivora
