#include "platform/Printer.h"

#include "platform/ServiceLocator.h"

namespace platform {

namespace {
constinit ServiceLocator<PrinterDevice> installedPrinterDevice;
}  // namespace

PrinterDevice& CurrentPrinter() { return installedPrinterDevice.Current(); }

void SetPrinter(PrinterDevice* printer) { installedPrinterDevice.Install(printer); }

}  // namespace platform
