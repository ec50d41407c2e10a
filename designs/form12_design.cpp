#include "form12_design.h"

namespace kivora {

void Form12Design::setupUi(QWidget *window)
{
    frame = setupFrame(window, DrillForm::Form12);
}

} // namespace kivora
