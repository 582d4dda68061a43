#pragma once
// Printing a picture of the sketch or of its 3-D view on one page: on the printer the user picks
// in the print dialog, or, when no printer is installed, into a PDF file the user chooses.
#include "platform/text_printer.h"

#include <QImage>

#include <functional>
#include <string>

class QWidget;

namespace haldrix {

class FileChooser;
class Messages;

// Whether a printer is installed.
using PrinterCheck = std::function<bool()>;

// The picture scaled to fill a landscape page, centred; the outcome says where it went.
PrintOutcome printPicture(const QImage& picture, const std::string& documentName, FileChooser& files,
                          const PrinterCheck& printerInstalled, QWidget* parent);

// Tells the user what became of a print: the PDF file written, a cancelled or a failed print.
void tellPrintOutcome(Messages& messages, const PrintOutcome& outcome);

}  // namespace haldrix
