#pragma once
// The program's one printer: the printer set-up of the main window chooses it and its page,
// and every print of the program goes to it through the printer device below.
#include <memory>

#include "platform/Printer.h"

class QPrinter;
class QPainter;

namespace platform {

class QtCanvas;

QPrinter& ProgramPrinter();

// The printer device on a QPrinter (a real printer, or a PDF file in tests). Capabilities are
// in the printer's resolution; the page canvas draws from the top-left corner of the printable
// area, as a printer's device context does.
class QtPrinter : public PrinterDevice {
 public:
  explicit QtPrinter(QPrinter& printer);
  ~QtPrinter() override;
  QtPrinter(const QtPrinter&) = delete;
  QtPrinter& operator=(const QtPrinter&) = delete;

  PrinterCapabilities Capabilities() const override;
  void SetTitle(const std::string& title) override;
  void SetLandscape(bool landscape) override;
  bool Landscape() const override;
  bool BeginDoc() override;
  Canvas* PageCanvas() override;
  void NewPage() override;
  void EndDoc() override;
  void Abort() override;
  bool Printing() const override;
  bool ConfirmPrint() override;

 private:
  QPrinter& printer_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<QtCanvas> canvas_;
};

// The device over ProgramPrinter(); the program installs it with SetPrinter.
QtPrinter& ProgramPrinterDevice();

}  // namespace platform
