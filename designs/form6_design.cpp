#include "form6_design.h"

namespace kivora {

void Form6Design::setupUi(QWidget *window)
{
    frame = setupFrame(window, DrillForm::Form6);
}

} // namespace kivora
