#include "form1.h"

#include "app/drill_registry.h"
#include "platform/printer.h"

#include <QApplication>

namespace kivora {

Form1::Form1(DrillRegistry &registry, WindowPrinter &printer, QWidget *parent)
    : QWidget(parent), m_registry(registry), m_printer(printer)
{
    m_ui.setupUi(this);
    for (int k = 0; k < menuRows; ++k)
        connect(m_ui.Command1[static_cast<std::size_t>(k)], &QPushButton::clicked, this,
                [this, k] { openDrillWindow(k); });
    connect(m_ui.Command2, &QPushButton::clicked, this, &Form1::printWindow);
    connect(m_ui.Command3, &QPushButton::clicked, this, &Form1::quitProgram);
    connect(m_ui.Image1, &Picture::clicked, this, &Form1::menuShow);
}

void Form1::openDrillWindow(int row)
{
    m_registry.openDrillWindow(static_cast<DrillForm>(row + 2));
}

void Form1::printWindow()
{
    m_printer.printWindow(*this);
}

void Form1::quitProgram()
{
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void Form1::menuShow()
{
    // The picture show comes with its own change.
}

} // namespace kivora
