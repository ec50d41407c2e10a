/*
 * Builds the frame and two elevator columns through one set of arrays, each column taking its own
 * range of indices.
 */
#include "form8_design.h"

#include "designs/elevator_chain_design.h"

namespace kivora {

void Form8Design::setupUi(QWidget *window)
{
    frame = setupFrame(window, DrillForm::Form8);

    DesignBuilder b(window);
    // These are views of this object's own members. Three have the same type, so a swapped order
    // would still compile.
    const ElevatorArrays arrays{Label1, Label2, Text1, Label9, Line2};
    const QString plus = QStringLiteral("＋");
    buildElevatorChain(b, arrays,
                       {.startNumber = 0, .topSign = 0, .signStep = 1, .topAnswer = 0, .topRule = 0}, 0,
                       gothic(12), plus);
    // The right column numbers its signs from the foot up.
    buildElevatorChain(b, arrays,
                       {.startNumber = 7, .topSign = 11, .signStep = -1, .topAnswer = 6, .topRule = 6}, 3240,
                       gothic(12), plus);
}

} // namespace kivora
