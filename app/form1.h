#pragma once

#include "designs/form1_design.h"
#include "platform/drawing_surface.h"

#include <QWidget>

namespace kivora {

class DrillRegistry;
class WindowPrinter;

// The menu window: a row per drill, each row's button opening that drill.
class Form1 : public QWidget {
    Q_OBJECT
public:
    Form1(DrillRegistry &registry, WindowPrinter &printer, QWidget *parent = nullptr);

    // The handlers.
    void openDrillWindow(int row);
    void printWindow();
    void quitProgram();
    void menuShow();

    const Form1Design &design() const { return m_ui; }
    const DrawingSurface &drawing() const { return *m_drawing; }

signals:
    // The menu has accepted a close: it leaves the screen now, though it may be deleted only later.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    DrillRegistry &m_registry;
    WindowPrinter &m_printer;
    Form1Design m_ui;
    DrawingSurface *m_drawing = nullptr;
};

} // namespace kivora
