#include "form1.h"

#include "app/drill_registry.h"
#include "platform/printer.h"

#include "app/menu_show.h"

#include <QApplication>
#include <QCloseEvent>

namespace kivora {

namespace {

// The show played on the menu itself. The show asks for no repaint; each
// change is drawn at once all the same, as the window system of old did, so
// that the pupil sees the pictures fly and the points appear one by one.
class MenuStage final : public ShowStage {
public:
    MenuStage(QWidget &window, const Form1Design &ui, DrawingSurface &drawing)
        : m_window(window), m_pictures{ui.Image2, ui.Image3, ui.Image4, ui.Image5}, m_drawing(drawing)
    {
    }

    void movePicture(int picture, float x, float y) override
    {
        Picture *moved = m_pictures[static_cast<std::size_t>(picture)];
        const QRect before = moved->geometry();
        moved->move(menuScaleToPixels(x, y).toPoint());
        if (moved->geometry() != before)
            m_window.repaint(before.united(moved->geometry()));
    }
    void clearDrawing() override
    {
        m_drawing.clear();
        m_window.repaint();
    }
    void plot(float x, float y, int colour) override
    {
        const QPointF place = menuScaleToPixels(x, y);
        m_drawing.plot(place, standardColour(colour));
        m_window.repaint(QRect(place.toPoint(), QSize(1, 1)));
    }
    void print(float x, float y, const QString &text) override
    {
        m_drawing.print(menuScaleToPixels(x, y), text);
        m_window.repaint();
    }

private:
    QWidget &m_window;
    std::array<Picture *, 4> m_pictures;
    DrawingSurface &m_drawing;
};

} // namespace

Form1::Form1(DrillRegistry &registry, WindowPrinter &printer, QWidget *parent)
    : QWidget(parent), m_registry(registry), m_printer(printer)
{
    m_ui.setupUi(this);
    // Run-time drawing lies over the background picture, under the labels and buttons.
    m_drawing = new DrawingSurface(this);
    m_drawing->stackUnder(m_ui.Label1);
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

void Form1::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

void Form1::menuShow()
{
    MenuStage stage(*this, m_ui, *m_drawing);
    MenuShow::play(stage);
}

} // namespace kivora
