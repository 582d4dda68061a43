#include "platform/qt/qt_printer_presence.h"

#include <QPrinterInfo>

namespace haldrix {

bool anyPrinterInstalled()
{
    return !QPrinterInfo::availablePrinters().isEmpty();
}

}  // namespace haldrix
