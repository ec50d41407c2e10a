#include "drill_registry.h"

#include "app/form1.h"

namespace kivora {

namespace {

void bringToFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

DrillRegistry::DrillRegistry(RandomSource &random, WindowPrinter &printer)
    : m_random(random), m_printer(printer), m_services{random, printer, [this] { showMenu(); }}
{
}

DrillRegistry::~DrillRegistry()
{
    // The windows refer to the states kept here, so none may outlive them, not
    // even one that has closed and still waits for its deferred delete.
    for (auto &window : m_windows)
        delete window.data();
    for (auto &window : m_closing)
        delete window.data();
    delete m_menu.data();
}

// A closed window is deleted only when control is back in the event loop. The
// clicks that queued up while the program was busy (the menu's picture show
// holds it for a second or two) all arrive before that, in one batch: a row
// button pressed after its window's quit button, or a quit button pressed
// after the menu's close box. Handing out the closing window would show a
// window that is deleted a moment later, so it leaves its slot at once and is
// kept here only to be deleted.
template <typename Window> void DrillRegistry::retire(QPointer<Window> &open, Window *window)
{
    if (open == window)
        open.clear();
    std::erase_if(m_closing, [](const QPointer<QWidget> &closing) { return closing.isNull(); });
    m_closing.emplace_back(window);
}

DrillWindow *DrillRegistry::buildDrillWindow(DrillForm form)
{
    switch (form) {
    case DrillForm::Form2:
        return new Form2(m_form2, m_services);
    case DrillForm::Form3:
        return new Form3(m_form3, m_services);
    case DrillForm::Form4:
        return new Form4(m_form4, m_services);
    case DrillForm::Form5:
        return new Form5(m_form5, m_services);
    case DrillForm::Form6:
        return new Form6(m_form6, m_services);
    case DrillForm::Form7:
        return new Form7(m_form7, m_services);
    case DrillForm::Form8:
        return new Form8(m_form8, m_services);
    case DrillForm::Form9:
        return new Form9(m_form9, m_services);
    case DrillForm::Form10:
        return new Form10(m_form10, m_services);
    case DrillForm::Form11:
        return new Form11(m_form11, m_services);
    case DrillForm::Form12:
        return new Form12(m_form12, m_services);
    }
    return nullptr;
}

DrillWindow *DrillRegistry::openDrillWindow(DrillForm form)
{
    QPointer<DrillWindow> &open = m_windows[slot(form)];
    if (!open) {
        DrillWindow *window = buildDrillWindow(form);
        window->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(window, &DrillWindow::closed, window,
                         [this, &open, window] { retire(open, window); });
        open = window;
        window->loadDrillWindow();
    }
    bringToFront(open);
    return open;
}

Form1 *DrillRegistry::showMenu()
{
    if (!m_menu) {
        auto *menu = new Form1(*this, m_printer);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(menu, &Form1::closed, menu, [this, menu] { retire(m_menu, menu); });
        m_menu = menu;
    }
    bringToFront(m_menu);
    return m_menu;
}

DrillWindow *DrillRegistry::openWindow(DrillForm form) const
{
    // Null while that window is closed; unlike openDrillWindow(), this builds nothing.
    return m_windows[slot(form)];
}

Form1 *DrillRegistry::menu() const
{
    return m_menu;
}

} // namespace kivora
