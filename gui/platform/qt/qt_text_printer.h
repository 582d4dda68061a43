#pragma once
// Printing report text with the desktop's printer, or into a PDF file when none is installed.
#include "platform/text_printer.h"

#include <functional>
#include <optional>
#include <string>

class QPrinter;

namespace haldrix {

class QtTextPrinter : public TextPrinter {
public:
    // Whether a printer is installed.
    using PrinterCheck = std::function<bool()>;
    // The PDF file to write when none is: no value when the user cancels.
    using FileChooser = std::function<std::optional<std::string>(const std::string& documentName)>;

    // The desktop's printers, the print dialog, and a file dialog for the PDF file.
    QtTextPrinter();
    QtTextPrinter(PrinterCheck printerInstalled, FileChooser choosePdfFile);

    PrintOutcome printText(const std::string& text, const std::string& documentName, double pointSize) override;

private:
    PrinterCheck printerInstalled_;
    FileChooser choosePdfFile_;
};

// Prints `text` on `printer` (set up by the caller) in a fixed-pitch font: a form-feed line
// starts a new page, and a line too long for the page width is cut at its edge. The page turns
// to landscape when 132 columns do not fit across it. Empty when printed, else why not.
std::string renderText(QPrinter& printer, const std::string& text, double pointSize);

}  // namespace haldrix
