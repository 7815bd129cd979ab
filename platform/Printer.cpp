#include "platform/Printer.h"

#include "platform/ServiceLocator.h"

namespace platform {

namespace {
// File-local: reached only through SetPrinter; its installer removes it, so no reset may clear it.
constinit ServiceLocator<PrinterDevice> installedPrinterDevice;
}  // namespace

PrinterDevice& CurrentPrinter() { return installedPrinterDevice.Current(); }

void SetPrinter(PrinterDevice* printer) { installedPrinterDevice.Install(printer); }

}  // namespace platform
