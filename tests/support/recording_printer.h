#pragma once

#include "platform/printer.h"

#include <QImage>
#include <vector>

namespace kivora::test {

// Keeps the image of every page it is asked to print.
class RecordingPrinter final : public WindowPrinter {
public:
    void printWindow(QWidget &window) override;
    std::vector<QImage> pages;
};

} // namespace kivora::test
