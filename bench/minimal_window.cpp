// The yardstick: the smallest Qt Widgets program that shows one empty window.
#include "first_frame.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(574, 462);
    kivora::bench::reportFirstFrame(&window);
    window.show();
    return app.exec();
}
