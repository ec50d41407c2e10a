#pragma once

class QPrinter;
class QWidget;

namespace kivora {

// Prints the image of a window's client area, as currently shown, as one page.
class WindowPrinter {
public:
    virtual ~WindowPrinter() = default;
    virtual void printWindow(QWidget &window) = 0;
};

// The default printer, without a dialog. Without a default printer nothing
// happens: a printer object with no device would quietly write a PDF instead.
class DefaultPrinter final : public WindowPrinter {
public:
    void printWindow(QWidget &window) override;
};

// Renders the window as one page on `printer`, at the printer's resolution:
// the window's 96-DPI pixels keep their size on paper, shrunk only if the page
// is smaller.
void printWindowPage(QPrinter &printer, QWidget &window);

} // namespace kivora
