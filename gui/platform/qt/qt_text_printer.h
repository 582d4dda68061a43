#pragma once
// Printing report text with the desktop's printer, or into a PDF file when none is installed.
#include "platform/text_printer.h"

#include <functional>
#include <optional>
#include <string>

class QPrinter;
class QWidget;

namespace haldrix {

class FileChooser;

class QtTextPrinter : public TextPrinter {
public:
    // Whether a printer is installed.
    using PrinterCheck = std::function<bool()>;

    // The print dialog when `printerInstalled` says there is a printer (the desktop's printers by
    // default); otherwise the PDF file is asked of `files`.
    explicit QtTextPrinter(FileChooser& files, PrinterCheck printerInstalled = {});

    PrintOutcome printText(const std::string& text, const PrintDocument& document, double pointSize) override;

private:
    FileChooser& files_;
    PrinterCheck printerInstalled_;
};

// Sets `printer` up for one print: the print dialog when `printerInstalled`, else a PDF file
// asked of `files` (its chooser titled for the `what` printed: "page", "drawing"; starting in the
// document's folder with its file name). No value when the user cancelled; else the outcome so
// far, its detail the PDF file when there is one.
std::optional<PrintOutcome> choosePrintTarget(QPrinter& printer, FileChooser& files, bool printerInstalled,
                                              const PrintDocument& document, const std::string& what,
                                              QWidget* parent);

// Prints `text` on `printer` (set up by the caller) in a fixed-pitch font: a form-feed line
// starts a new page, and a line too long for the page width is cut at its edge. The page turns
// to landscape when 132 columns do not fit across it. Empty when printed, else why not.
std::string renderText(QPrinter& printer, const std::string& text, double pointSize);

}  // namespace haldrix
