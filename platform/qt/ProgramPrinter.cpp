#include "platform/qt/ProgramPrinter.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/qt/QtCanvas.h"
#include "platform/qt/Win1252.h"

namespace platform {

QPrinter& ProgramPrinter() {
  static QPrinter printer(QPrinter::HighResolution);
  return printer;
}

QtPrinter& ProgramPrinterDevice() {
  static QtPrinter device(ProgramPrinter());
  return device;
}

QtPrinter::QtPrinter(QPrinter& printer) : printer_(printer) {}

QtPrinter::~QtPrinter() { Abort(); }

PrinterCapabilities QtPrinter::Capabilities() const {
  const int dpi = printer_.resolution();
  const QPageLayout layout = printer_.pageLayout();
  const QRect sheet = layout.fullRectPixels(dpi);
  const QRect printable = layout.paintRectPixels(dpi);
  PrinterCapabilities caps;
  caps.PhysicalWidth = sheet.width();
  caps.PhysicalHeight = sheet.height();
  caps.HorzRes = printable.width();
  caps.VertRes = printable.height();
  caps.PhysicalOffsetX = printable.left();
  caps.PhysicalOffsetY = printable.top();
  caps.LogPixelsX = dpi;
  caps.LogPixelsY = dpi;
  // Every Qt print engine draws curves.
  caps.CurveCaps = true;
  return caps;
}

void QtPrinter::SetTitle(const std::string& title) {
  PrinterDevice::SetTitle(title);
  printer_.setDocName(FromWin1252(title));
}

void QtPrinter::SetLandscape(bool landscape) {
  printer_.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool QtPrinter::Landscape() const { return printer_.pageLayout().orientation() == QPageLayout::Landscape; }

bool QtPrinter::BeginDoc() {
  if (painter_) return false;
  auto painter = std::make_unique<QPainter>();
  if (!painter->begin(&printer_)) return false;
  painter_ = std::move(painter);
  canvas_ = std::make_unique<QtCanvas>(*painter_);
  return true;
}

Canvas* QtPrinter::PageCanvas() { return canvas_.get(); }

void QtPrinter::NewPage() {
  if (painter_) printer_.newPage();
}

void QtPrinter::EndDoc() {
  canvas_.reset();
  if (painter_) painter_->end();
  painter_.reset();
}

void QtPrinter::Abort() {
  if (!painter_) return;
  printer_.abort();
  EndDoc();
}

bool QtPrinter::Printing() const { return painter_ != nullptr; }

}  // namespace platform

namespace platform {

bool QtPrinter::ConfirmPrint() {
  QPrintDialog dialog(&printer_);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  printer_.setOutputFileName(QString());
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace platform
