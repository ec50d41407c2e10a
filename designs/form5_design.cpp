/*
 * Builds the frame, then the problem columns with a minus sign.
 */
#include "form5_design.h"

namespace kivora {

void Form5Design::setupUi(QWidget *window)
{
    frame = setupFrame(window, DrillForm::Form5);
    setupColumns(window, frame, QStringLiteral("－"));
}

} // namespace kivora
