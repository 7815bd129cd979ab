#include "platform/qt/ProgramPrinter.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <mutex>

#include "platform/qt/QtCanvas.h"
#include "platform/qt/Win1252.h"

namespace platform {
namespace {

// Qt's printers write their pages as PDF, which codes pictures as JPEG through Qt's image
// plugin. The plugin and its coder are made ready once, when the first job begins (which may run
// while the page's picture is drawn), instead of inside the first picture drawn on a page.
void PreparePictureCoder() {
  static std::once_flag prepared;
  std::call_once(prepared, [] {
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QImageWriter(&sink, "jpeg").write(QImage(8, 8, QImage::Format_RGB32));
  });
}

}  // namespace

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
  PreparePictureCoder();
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
