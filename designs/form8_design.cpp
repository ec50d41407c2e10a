#include "form8_design.h"

namespace kivora {

void Form8Design::setupUi(QWidget *window)
{
    frame = setupFrame(window, DrillForm::Form8);
}

} // namespace kivora
