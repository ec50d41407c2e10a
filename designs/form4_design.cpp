/*
 * Builds the frame, then the problem columns with a plus sign.
 */
#include "form4_design.h"

namespace kivora {

void Form4Design::setupUi(QWidget *window)
{
    frame = setupFrame(window, DrillForm::Form4);
    setupColumns(window, frame, QStringLiteral("＋"));
}

} // namespace kivora
