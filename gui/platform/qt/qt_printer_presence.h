#pragma once
// Whether the desktop has a printer.

namespace haldrix {

bool anyPrinterInstalled();

}  // namespace haldrix
