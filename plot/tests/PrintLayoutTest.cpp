// The page layout of the simpler prints: margins from the fonts, the size check against the
// printable area, and the offsets with and without centring.
#include "plot/PrintLayout.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <vector>

#include "platform/Printer.h"
#include "platform/qt/QtCanvas.h"
#include "plot/PlotState.h"
#include "plot/PrinterMetrics.h"
#include "plot/tests/DisplayStateFixture.h"
#include "shell/profile/ProfileState.h"

namespace plot {
namespace {

// A 300 dpi printer on a sheet of 2480 x 3508 pixels (A4) with the given unprintable margins;
// it records whether its job was dropped.
class LayoutPrinter : public platform::PrinterDevice {
 public:
  LayoutPrinter(int left, int top, int right, int bottom) {
    caps = {2480, 3508, 2480 - left - right, 3508 - top - bottom, left, top, 300, 300, true};
  }
  platform::PrinterCapabilities Capabilities() const override { return caps; }
  void Abort() override { ++aborts; }
  platform::PrinterCapabilities caps;
  int aborts = 0;
};

// A canvas whose text is `textHeight` pixels high in every font.
class FixedTextHeightCanvas : public platform::QtCanvas {
 public:
  explicit FixedTextHeightCanvas(QImage& image) : QtCanvas(image) {}
  int TextHeight(const std::string&) override { return textHeight; }
  int textHeight = 59;  // 0.5 cm at 300 dpi (118.11 pixels per cm)
};

class PrintLayoutTest : public testsupport::DisplayStateTest {
 protected:
  void Use(LayoutPrinter& printer) {
    platform::SetPrinter(&printer);
    bool failed = true;
    GetPrinterMetrics(failed);
    ASSERT_FALSE(failed);
  }
  void TearDown() override {
    platform::SetPrinter(nullptr);
    DisplayStateTest::TearDown();
  }
  void Layout(bool doubleHeight = false, bool rightAxis = false) {
    const PrintPageLayout layout = CalculatePrintLayout(canvas_, doubleHeight, rightAxis);
    leftCm = layout.LeftCm;
    rightCm = layout.RightCm;
    topCm = layout.TopCm;
    widthCm = layout.TotalWidthCm;
    heightCm = layout.TotalHeightCm;
    commentCm = layout.CommentCm;
    widthPx = layout.TotalWidthPx;
    heightPx = layout.TotalHeightPx;
    offsetX = layout.OffsetXPx;
    offsetY = layout.OffsetYPx;
    failed = layout.Failed;
  }

  QImage image_{10, 10, QImage::Format_RGB32};
  FixedTextHeightCanvas canvas_{image_};
  float leftCm = 0, rightCm = 0, topCm = 0, widthCm = 0, heightCm = 0, commentCm = 0;
  int32_t widthPx = 0, heightPx = 0, offsetX = 0, offsetY = 0;
  bool failed = true;
};

TEST_F(PrintLayoutTest, MarginsFollowTheFontsAndTheSwitches) {
  LayoutPrinter printer(50, 50, 50, 50);
  Use(printer);
  PrintSettings.AutoCenterPrint = false;
  const float h = 59 / PrinterMetrics.PrinterPixelsPerCmX;  // one text height in cm
  Layout();
  ASSERT_FALSE(failed);
  EXPECT_NEAR(leftCm, 5 * h, 1e-5);
  EXPECT_NEAR(topCm, 4 * h, 1e-5);
  EXPECT_FLOAT_EQ(rightCm, 0);
  EXPECT_NEAR(widthCm, 10 + 5 * h, 1e-5);
  EXPECT_NEAR(heightCm, 8 + 4 * h, 1e-5);
  EXPECT_EQ(widthPx, static_cast<int32_t>(std::nearbyint(widthCm * PrinterMetrics.PrinterPixelsPerCmX)));

  // Two pictures stacked, a right axis, a one-line file comment and a frame.
  PrintSettings.PrintFileComment = true;
  PrintSettings.PrintWithFrame = true;
  Layout(true, true);
  const float comment = 59 * 3.2F / PrinterMetrics.PrinterPixelsPerCmY;
  EXPECT_NEAR(commentCm, comment, 1e-5);
  EXPECT_NEAR(rightCm, 5 * h + 0.1F, 1e-5);
  EXPECT_NEAR(widthCm, 10 + 10 * h + 0.4F, 1e-5);
  EXPECT_NEAR(heightCm, 2 * (8 + 4 * h) + comment + 0.2F, 1e-5);

  // A second comment line: 1.5 times the space, in whole centimetres.
  shell::FileHeader.CommentText[2] = "second line";
  Layout();
  EXPECT_FLOAT_EQ(commentCm, std::nearbyint(comment * 1.5F));
}

TEST_F(PrintLayoutTest, APictureLargerThanThePageEndsTheJob) {
  LayoutPrinter printer(50, 50, 50, 50);
  Use(printer);
  struct Case {
    float x, y;
    const char* message;
  };
  for (const Case& c : {Case{30, 8, "print size in x-direction too big - abort"},
                        Case{10, 40, "print size in y-direction too big - abort"},
                        Case{30, 40, "print size in y-direction too big - abort"}}) {
    PrintSettings.PrintXLength = c.x;
    PrintSettings.PrintYLength = c.y;
    prompter_.Clear();
    Layout();
    EXPECT_TRUE(failed);
    ASSERT_EQ(prompter_.Messages().size(), 1U);
    EXPECT_EQ(prompter_.Messages()[0].text, c.message);
  }
  EXPECT_EQ(printer.aborts, 3);
}

TEST_F(PrintLayoutTest, OffsetsWithoutCentringStayOnThePrintableArea) {
  LayoutPrinter printer(100, 150, 100, 100);
  Use(printer);
  PrintSettings.AutoCenterPrint = false;
  struct Case {
    float leftCm, upperCm;
    int32_t offsetX, offsetY;
  };
  // 2 cm = 236 pixels, 0.5 cm = 59 pixels; a border inside the unprintable margin gives 0.
  for (const Case& c : {Case{2, 2, 136, 86}, Case{0.5F, 2, 0, 86}, Case{2, 0.5F, 136, 0}}) {
    PrintSettings.PrintLeftBorder = c.leftCm;
    PrintSettings.PrintUpperBorder = c.upperCm;
    Layout();
    ASSERT_FALSE(failed);
    EXPECT_EQ(offsetX, c.offsetX);
    EXPECT_EQ(offsetY, c.offsetY);
    EXPECT_FLOAT_EQ(PrintSettings.PrintLeftBorder, c.leftCm);
  }
}

TEST_F(PrintLayoutTest, CentringPutsThePictureInTheMiddleOfTheSheet) {
  LayoutPrinter printer(100, 100, 100, 100);
  Use(printer);
  Layout();
  ASSERT_FALSE(failed);
  const float ppcm = PrinterMetrics.PrinterPixelsPerCmX;
  EXPECT_EQ(offsetX, static_cast<int32_t>(std::nearbyint((2480 - widthPx) / ppcm * 0.5F * ppcm)) - 100);
  EXPECT_EQ(offsetY, static_cast<int32_t>(std::nearbyint((3508 - heightPx) / ppcm * 0.5F * ppcm)) - 100);
  EXPECT_NEAR(PrintSettings.PrintLeftBorder, (100 + offsetX) / ppcm, 1e-4);
  EXPECT_NEAR(PrintSettings.PrintUpperBorder, (100 + offsetY) / ppcm, 1e-4);

  // A right margin that exceeds the left one by more than the centred offset drops it to 0.
  canvas_.textHeight = 20;
  LayoutPrinter lopsided(10, 100, 1000, 100);
  Use(lopsided);
  Layout();
  ASSERT_FALSE(failed);
  EXPECT_EQ(offsetX, 0);
  EXPECT_NEAR(PrintSettings.PrintLeftBorder, 10 / ppcm, 1e-4);
}

}  // namespace
}  // namespace plot
