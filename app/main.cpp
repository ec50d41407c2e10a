#include "app/drill_registry.h"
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
    registry.showMenu();
    return app.exec();
}
