/*
 * Runs the program under a QApplication that outlives it, windows included.
 */
#include "app/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    kivora::Program program;
    program.start();
    return app.exec();
}
