// The print option start values and the printer metrics read from a PDF printer and from
// printers of other resolutions and margins.
#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <vector>

#include "platform/Printer.h"
#include "platform/qt/ProgramPrinter.h"
#include "plot/PlotState.h"
#include "plot/PrinterMetrics.h"
#include "plot/tests/PlotStateFixture.h"
#include "shell/state/ShellState.h"

namespace plot {
namespace {

// A printer that reports fixed capabilities.
class FixedCapsPrinter : public platform::PrinterDevice {
 public:
  // Each test fills this in before installing the printer; the defaults test leaves it as
  // constructed, since it checks only settings and the job title.
  platform::PrinterCapabilities caps;
  platform::PrinterCapabilities Capabilities() const override { return caps; }
};

class PrinterMetricsTest : public testsupport::PlotStateTest {
 protected:
  void TearDown() override {
    // The tests install printers that live on their own stack, so the global pointer has to be
    // cleared once a test body has ended, or it would dangle into the next test.
    platform::SetPrinter(nullptr);
    PlotStateTest::TearDown();
  }
};

TEST_F(PrinterMetricsTest, DefaultsKeepTheGeneralCommentSwitchAndTitleTheJob) {
  FixedCapsPrinter printer;
  platform::SetPrinter(&printer);
  // The settings preset here, apart from this switch, hold values other than those expected below,
  // so their checks pass only if the call really writes them. This switch must come through
  // unchanged.
  PrintSettings.PrintWithGeneralComment = true;
  PrintSettings.PrintWithFileName = false;
  PrintSettings.PrintConfirmed = true;
  PrintSettings.PrintXLength = 3;
  PrintSettings.TotalPrintWidth = 12;
  shell::GlobalSettings.PrinterBitmapSize = 1000000;

  InitPrintOptionDefaults();

  EXPECT_TRUE(PrintSettings.PrintWithGeneralComment);
  EXPECT_TRUE(PrintSettings.PrintWithFileName);
  EXPECT_TRUE(PrintSettings.AutoCenterPrint);
  EXPECT_FALSE(PrintSettings.PrintConfirmed);
  EXPECT_FLOAT_EQ(PrintSettings.PrintXLength, 10);
  EXPECT_FLOAT_EQ(PrintSettings.PrintYLength, 8);
  EXPECT_FLOAT_EQ(PrintSettings.PrintLeftBorder, 1.5F);
  EXPECT_FLOAT_EQ(PrintSettings.TotalPrintWidth, 0);
  EXPECT_EQ(PrintSettings.MaxScansPerPartition, 32000);
  EXPECT_EQ(shell::GlobalSettings.PrinterBitmapSize, 4000000);
  // The title reaches the installed printer, which is why SetPrinter comes before the call.
  EXPECT_EQ(printer.Title(), "sonvexw output");
}

struct MetricsCase {
  int dpi;
  bool curves;
  int offsetX, offsetY;
  // The resolution divided by 2.54, for example 600 / 2.54 = 236.2205.
  float pixelsPerCm;
  // The resolution over 300, rounded to a whole number and at least 1: 1200 dpi gives 4.
  int penFactor;
  // Expected true when the device reports no curves and at least one offset is 0. The 600 dpi row
  // has both offsets 0 but reports curves, so it stays false.
  bool withoutOffsets;
};

TEST_F(PrinterMetricsTest, ResolutionGivesPixelsPerCmPenFactorAndEdgeFlag) {
  const std::vector<MetricsCase> cases = {
      {600, true, 0, 0, 236.2205F, 2, false},  // curves: never a banner printer
      {300, false, 50, 40, 118.1102F, 1, false},
      {150, false, 0, 40, 59.05512F, 1, true},  // Round(0.5) = 0, raised to 1
      {450, false, 30, 0, 177.1654F, 2, true},  // Round(1.5) = 2
      {1200, true, 10, 10, 472.4409F, 4, false},
  };
  for (const MetricsCase& c : cases) {
    SCOPED_TRACE(c.dpi);
    FixedCapsPrinter printer;
    printer.caps = {2000, 3000, 1900, 2850, c.offsetX, c.offsetY, c.dpi, c.dpi, c.curves};
    platform::SetPrinter(&printer);
    // Starts as true so that the check below proves the call cleared it.
    bool failed = true;
    GetPrinterMetrics(failed);
    EXPECT_FALSE(failed);
    EXPECT_NEAR(PrinterMetrics.PrinterPixelsPerCmX, c.pixelsPerCm, 1e-3);
    EXPECT_NEAR(PrinterMetrics.PrinterPixelsPerCmY, c.pixelsPerCm, 1e-3);
    EXPECT_EQ(PrinterMetrics.PrinterPenFactor, c.penFactor);
    EXPECT_EQ(AxisPrintFlags.PrinterWithoutOffsets, c.withoutOffsets);
    // What the sheet leaves after the printable width and the left offset: with an offset of 50,
    // 2000 - 1900 - 50 = 50 pixels.
    EXPECT_EQ(PrinterMetrics.PrinterRightMargin, 2000 - 1900 - c.offsetX);
    EXPECT_EQ(PrinterMetrics.PrinterBottomMargin, 3000 - 2850 - c.offsetY);
    EXPECT_NEAR(PrinterMetrics.PrintableWidthCm, 1900 / c.pixelsPerCm, 1e-3);
  }
}

TEST_F(PrinterMetricsTest, NoPrinterOrNoPrintableAreaFails) {
  bool failed = false;
  GetPrinterMetrics(failed);  // no printer installed
  EXPECT_TRUE(failed);
  // Even after a failure the pen factor is 1, not 0.
  EXPECT_EQ(PrinterMetrics.PrinterPenFactor, 1);

  FixedCapsPrinter printer;
  // Only the printable height is 0; the sheet, width and resolution are plausible.
  printer.caps = {2000, 3000, 1900, 0, 10, 10, 600, 600, true};
  platform::SetPrinter(&printer);
  GetPrinterMetrics(failed);
  EXPECT_TRUE(failed);
}

TEST_F(PrinterMetricsTest, PdfPrinterReportsItsA4PageAndMargins) {
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setResolution(600);
  // Margins run left, top, right, bottom, so the offsets expected below are 1.0 cm across and 2.0
  // cm down.
  pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 20, 10, 20),
                                QPageLayout::Millimeter));
  platform::QtPrinter printer(pdf);
  platform::SetPrinter(&printer);
  bool failed = true;
  GetPrinterMetrics(failed);
  ASSERT_FALSE(failed);
  // A4 is 21.0 x 29.7 cm; the PDF writer keeps sizes in whole points (8.3 pixels at 600 dpi).
  constexpr double point = 600 / 72.0;
  EXPECT_NEAR(PrinterMetrics.PrinterPhysicalWidth, 21.0 * 600 / 2.54, point);
  EXPECT_NEAR(PrinterMetrics.PrinterPhysicalHeight, 29.7 * 600 / 2.54, point);
  EXPECT_NEAR(PrinterMetrics.PrinterOffsetX, 1.0 * 600 / 2.54, point);
  EXPECT_NEAR(PrinterMetrics.PrinterOffsetY, 2.0 * 600 / 2.54, point);
  // 21.0 less two margins of 1.0 cm. The tolerance is two points in cm, about 0.07, twice the
  // one-point allowance of the checks above.
  EXPECT_NEAR(PrinterMetrics.PrintableWidthCm, 19.0, 2 * 2.54 / 72);
  EXPECT_NEAR(PrinterMetrics.PrintableHeightCm, 25.7, 2 * 2.54 / 72);
  EXPECT_EQ(PrinterMetrics.PrinterPenFactor, 2);
  EXPECT_FALSE(AxisPrintFlags.PrinterWithoutOffsets);
}

}  // namespace
}  // namespace plot
