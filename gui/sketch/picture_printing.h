#pragma once
// Printing a picture of the sketch or of its 3-D view on one page: on the printer the user picks
// in the print dialog, or, when no printer is installed, into a PDF file the user chooses.
#include "platform/text_printer.h"

#include <QImage>

#include <functional>
#include <string>

class QWidget;

namespace haldrix {

class AppContext;
class FileChooser;

// Whether a printer is installed.
using PrinterCheck = std::function<bool()>;

// The picture scaled to fill a landscape page, centred; the outcome says where it went. A PDF file
// is put in place as every save puts its file (pdfFilePlacing).
PrintOutcome printPicture(const QImage& picture, const PrintDocument& document, FileChooser& files,
                          const PrinterCheck& printerInstalled, QWidget* parent);

// The print of the sketch editor and the 3-D view (`what`: "Building Sketch", "3D View"):
// printPicture, its PDF file offered beside the project, then the session remembers a PDF file
// written for want of a printer, and the user is told what became of the print (the PDF file
// written, a cancelled or a failed print).
void printPictureAndTell(AppContext& context, const QImage& picture, const std::string& what,
                         const PrinterCheck& printerInstalled, QWidget* parent);

}  // namespace haldrix
