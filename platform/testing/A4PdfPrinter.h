#pragma once
// A QPrinter that prints into a PDF file of A4 portrait pages with 10 mm margins at `dpi`, as
// the print tests and benchmarks use it in place of a real printer.
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <string>

namespace platform::testsupport {

inline void SetUpA4PdfPrinter(QPrinter& pdf, const std::string& file, int dpi) {
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(QString::fromStdString(file));
  pdf.setResolution(dpi);
  pdf.setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
}

}  // namespace platform::testsupport
