#include "form7_design.h"

namespace kivora {

void Form7Design::setupUi(QWidget *window)
{
    frame = setupFrame(window, DrillForm::Form7);
}

} // namespace kivora
