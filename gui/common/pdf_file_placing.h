#pragma once
// How the program puts a printout's PDF file in place: as every save of a file the user names
// (replaceFileAtomically: a link written through, a read-only file refused, a full disk told as
// "Disk is full."), and told in the words of every save's error box.
#include "platform/text_printer.h"

namespace haldrix {

PdfFilePlacing pdfFilePlacing();

}  // namespace haldrix
