#include "program.h"

#include "platform/fonts.h"

#include <QApplication>
#include <QIcon>

namespace kivora {

namespace {

// The program's icon, compiled in, at the sizes window managers show beside a
// window. Every new window hands each size to the window system, which is why
// the larger sizes drawn for the desktop's menu stay in the icon theme only:
// with them a window took about 2 ms more to open.
QIcon programIcon()
{
    QIcon icon;
    for (int size : {48, 64})
        icon.addFile(QStringLiteral(":/icons/app_icon_%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

Form1 *Program::start()
{
    // Before the first window opens: the desktop matches the windows to the menu
    // entry by these names, and every window shows the program's icon.
    QCoreApplication::setApplicationName(QStringLiteral("Kivora"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kivora.Kivora"));
    QApplication::setWindowIcon(programIcon());
    initialisePlatform();
    return m_registry.showMenu();
}

} // namespace kivora
