// The program's own start-up, as in app/main.cpp, up to the menu's first frame.
#include "app/drill_registry.h"
#include "app/form1.h"
#include "first_frame.h"
#include "frame/random_source.h"
#include "platform/fonts.h"
#include "platform/printer.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    kivora::initialisePlatform();

    kivora::RandomGenerator random;
    kivora::DefaultPrinter printer;
    kivora::DrillRegistry registry(random, printer);
    kivora::bench::reportFirstFrame(registry.showMenu());
    return app.exec();
}
