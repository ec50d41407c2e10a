#include "form5_design.h"

namespace kivora {

void Form5Design::setupUi(QWidget *window)
{
    frame = setupFrame(window, DrillForm::Form5);
}

} // namespace kivora
