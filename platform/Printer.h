#pragma once
// The printer that every print of the program goes to: its device capabilities, its job title
// and orientation, and the print job with the canvas of its current page. The program installs
// the Qt printer; until one is installed the base class stands for "no printer" (every
// capability 0, no job can begin).
#include <cstdint>
#include <string>

#include "platform/Canvas.h"

namespace platform {

// Device capabilities in device pixels: the whole sheet, the printable area, the unprintable
// left and top margins, the resolution in dots per inch, and whether the device draws curves.
struct PrinterCapabilities {
  int32_t PhysicalWidth = 0;
  int32_t PhysicalHeight = 0;
  int32_t HorzRes = 0;
  int32_t VertRes = 0;
  int32_t PhysicalOffsetX = 0;
  int32_t PhysicalOffsetY = 0;
  int32_t LogPixelsX = 0;
  int32_t LogPixelsY = 0;
  bool CurveCaps = false;
};

class PrinterDevice {
 public:
  virtual ~PrinterDevice() = default;

  virtual PrinterCapabilities Capabilities() const { return {}; }

  // Title of the next job (shown by the spooler, the document title of a PDF).
  virtual void SetTitle(const std::string& title) { title_ = title; }
  const std::string& Title() const { return title_; }

  virtual void SetLandscape(bool landscape) { landscape_ = landscape; }
  virtual bool Landscape() const { return landscape_; }

  // Begins a job on the first page; false when no job could begin. Page pixel (0, 0) of the
  // canvas is the top-left corner of the printable area.
  virtual bool BeginDoc() { return false; }
  // The canvas of the current page while a job runs, else nullptr.
  virtual Canvas* PageCanvas() { return nullptr; }
  virtual void NewPage() {}
  // Ends the job and hands it to the device.
  virtual void EndDoc() {}
  // Ends the job and drops what was printed.
  virtual void Abort() {}
  virtual bool Printing() const { return false; }

  // The printer dialog before a print (printer, copies, printing to a file off); true when the
  // user confirmed it.
  virtual bool ConfirmPrint() { return false; }

 private:
  std::string title_;
  bool landscape_ = false;
};

// The printer in use (the base class until one is installed). The object installed is not
// owned and must outlive its installation; nullptr returns to the base class.
PrinterDevice& CurrentPrinter();
void SetPrinter(PrinterDevice* printer);

}  // namespace platform
