// The program's own start-up, as in app/main.cpp, up to the menu's first frame.
#include "app/form1.h"
#include "app/program.h"
#include "first_frame.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    kivora::Program program;
    kivora::bench::reportFirstFrame(program.start());
    return app.exec();
}
