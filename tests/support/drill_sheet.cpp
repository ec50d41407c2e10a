/*
 * Turns a pupil's steps on a drill window into clicks on controls found by their design names.
 * Each call looks its control up afresh in the present window, so it also works after the sheet
 * was reopened. A name that is not found stops the test.
 */
#include "drill_sheet.h"

#include "platform/builder.h"
#include "platform/units.h"

namespace kivora::test {

QRect pixelRect(int x, int y, int width, int height)
{
    return {twipsToPixels(x), twipsToPixels(y), twipsToPixels(width), twipsToPixels(height)};
}

QString named(const char *name, int index)
{
    return arrayName(QLatin1String(name), index);
}

Label *DrillSheetBase::label(const char *name) const
{
    return get<Label>(QLatin1String(name));
}

Label *DrillSheetBase::label(const char *name, int index) const
{
    return get<Label>(named(name, index));
}

OptionButton *DrillSheetBase::levelButton(int level) const
{
    // Levels count from 1 and their buttons from Option5: level 1 is Option5 and level 3 is
    // Option7.
    return get<OptionButton>(QStringLiteral("Option%1").arg(4 + level));
}

void DrillSheetBase::chooseLevel(int level)
{
    click(levelButton(level));
}

OptionButton *DrillSheetBase::operationButton(Operation operation) const
{
    // Option1 to Option4 in the order of the operations: add, subtract, multiply, divide.
    return get<OptionButton>(QStringLiteral("Option%1").arg(1 + static_cast<int>(operation)));
}

void DrillSheetBase::chooseOperation(Operation operation)
{
    click(operationButton(operation));
}

void DrillSheetBase::start()
{
    click(get<CommandButton>(QStringLiteral("Command1")));
}

void DrillSheetBase::start(int level)
{
    // The level is clicked first, so that it is already chosen when the start button is pressed.
    chooseLevel(level);
    start();
}

void DrillSheetBase::grade()
{
    click(get<CommandButton>(QStringLiteral("Command3")));
}

} // namespace kivora::test
