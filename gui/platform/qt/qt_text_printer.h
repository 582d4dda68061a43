#pragma once
// Printing report text with the desktop's printer, or into a PDF file when none is installed.
#include "platform/text_printer.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>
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
    // default); otherwise the PDF file is asked of `files`. A PDF file is put in place by `placing`.
    QtTextPrinter(FileChooser& files, PdfFilePlacing placing, PrinterCheck printerInstalled = {});

    PrintOutcome printText(const std::string& text, const PrintDocument& document, double pointSize) override;

private:
    FileChooser& files_;
    PdfFilePlacing placing_;
    PrinterCheck printerInstalled_;
};

// Where one print goes: the printer the user picks in the print dialog when `printerInstalled`,
// else a PDF file asked of `files` (its chooser titled for the `what` printed: "page", "drawing";
// starting in the document's folder with its file name). The PDF file is written first under a
// name of the program's in a temporary folder of the system, then put in place under the path the
// user chose, as the file system names it (a folder or name in any encoding), once the print is
// finished.
class PrintTarget {
public:
    // Sets `printer` up; no value when the user cancelled.
    static std::optional<PrintTarget> choose(QPrinter& printer, FileChooser& files, bool printerInstalled,
                                             const PrintDocument& document, const std::string& what,
                                             QWidget* parent);
    // The target of `printer` as the print dialog set it up: the printer the user picked, or the
    // PDF file the user chose to print to, written as the PDF file of a print without a printer
    // is, and told as a printer's print (the outcome names no file).
    static PrintTarget afterPrintDialog(QPrinter& printer);
    // Whether a painter may begin on the printer (a PDF file has its place to be written first).
    bool ready() const;
    // Why a painter could not begin on the printer: the printer, or the PDF file, named.
    std::string openFailure() const;
    // After the painter has ended: the PDF file put in place by `placing`, once it is whole (a file
    // cut short, on a full disk, leaves the file there as it was, and is told as `placing` tells a
    // full disk). Printed (its detail the PDF file, as a text, when no printer was there), or
    // failed and why.
    PrintOutcome finish(const PdfFilePlacing& placing);

private:
    // The PDF file at `path` written first in the staging folder.
    void stageFile(QPrinter& printer, const std::string& path);

    std::string pdfPath_;                   // the user's PDF file; empty for a printer
    bool pdfNamed_ = false;                 // the outcome names the PDF file (no printer was there)
    std::unique_ptr<QTemporaryDir> staging_;  // where the PDF file is written first
    std::string stagedFile_;
};

// Prints `text` on `printer` (set up by `target`) in a fixed-pitch font: a form-feed line starts a
// new page, and a line too long for the page width is cut at its edge. The page turns to
// landscape when 132 columns do not fit across it. Empty when printed, else why not.
std::string renderText(QPrinter& printer, const PrintTarget& target, const std::string& text, double pointSize);

}  // namespace haldrix
