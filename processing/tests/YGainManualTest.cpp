// The manual gain-curve editor of "manual gain (y)": drawing, the mouse in its three modes, the
// grid that shows the curve at once, and Start with the drawn curve.
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <memory>

#include "platform/qt/ImageControl.h"
#include "platform/testing/WindowFit.h"
#include "processing/forms/YGainManual.h"
#include "processing/tests/TraceWindowFixture.h"
#include "shell/scans/EditPointTable.h"
#include "signal/Gains.h"
#include "signal/TraceDrawingSignals.h"

namespace processing {
namespace {

using testsupport::TraceWindowTest;

class YGainManualTest : public TraceWindowTest {
 protected:
  void SetUp() override {
    TraceWindowTest::SetUp();
    TraceInterpolationProcessing = &window_;
    YGainManual = &editor_;
    OpenInMode(&ProcessingWindowGroupFlags::TraceGroupGain);
    CheckStep("manual gain (y)");
    editor_.show();
    bool error = false;
    window_.UpdateReferenceTrace(error);
  }
  void TearDown() override {
    editor_.hide();
    YGainManual = nullptr;
    TraceInterpolationProcessing = nullptr;
    TraceWindowTest::TearDown();
  }

  void ChooseMode(QRadioButton* mode) {
    mode->click();
    ASSERT_TRUE(mode->isChecked());
  }

  // Pixel of a gain and a time in the editor's plot (-20..100 dB over the width beyond 40
  // pixels, the 120 ns of the profile over the height beyond 40).
  QPoint PixelOf(float gain, float time) const {
    const QImage& image = Curve();
    return {40 + static_cast<int>(std::lround((gain + 20) * (image.width() - 40) / 120.0)),
            40 + static_cast<int>(std::lround(time * (image.height() - 40) / 119.0))};
  }
  void ClickAt(float gain, float time) {
    const QPoint p = PixelOf(gain, time);
    editor_.Image1MouseDown(p.x(), p.y());
  }
  const QImage& Curve() const { return editor_.Image1->Picture().Image(); }

  static const shell::EditPointTable& Points() { return shell::EditValues; }

  TYGainManual editor_;
};

bool IsBlack(QRgb pixel) { return (pixel & 0xFFFFFF) == 0; }

TEST_F(YGainManualTest, AnEmptyCurveDrawsTheAxesAndTheTraceUnchanged) {
  platform::testsupport::ExpectFitsWithWholeCaptions(editor_);
  const QImage& curve = Curve();
  EXPECT_TRUE(IsBlack(curve.pixel(40, curve.height() / 2)));  // time axis
  EXPECT_TRUE(IsBlack(curve.pixel(curve.width() / 2, 40)));   // gain axis
  EXPECT_FALSE(IsBlack(curve.pixel(curve.width() / 2, curve.height() / 2)));
  // An empty curve is the factor 1: both traces look alike.
  const QImage& before = editor_.Image2->Picture().Image();
  EXPECT_EQ(before, editor_.Image3->Picture().Image());
  EXPECT_EQ(before.pixel(1, 1) & 0xFFFFFF, 0x00FFFFU);
  int curvePixels = 0;
  for (int y = 0; y < before.height(); ++y) curvePixels += IsBlack(before.pixel(before.width() / 2, y)) ? 1 : 0;
  EXPECT_GT(curvePixels, 0);
}

TEST_F(YGainManualTest, InsertedAndDraggedPointsShowInTheGridAtOnceAndAsPolyline) {
  ChooseMode(window_.InsertMarker);
  ClickAt(0, 20);
  ClickAt(40, 80);
  ASSERT_EQ(Points().Count, 2);
  EXPECT_NEAR(Points().Values[1], 0, 0.5);
  EXPECT_NEAR(Points().Values2[2], 80, 0.5);
  EXPECT_EQ(Points().TraceNumbers[2], static_cast<int32_t>(std::lround(Points().Values2[2])));
  QTableWidget& grid = *window_.StringGrid1;
  EXPECT_FLOAT_EQ(grid.item(2, 1)->text().toFloat(), Points().Values2[2]);
  // The polyline runs through the middle between the two stars.
  const QPoint a = PixelOf(0, 20);
  const QPoint b = PixelOf(40, 80);
  const QPoint middle = (a + b) / 2;
  bool lineFound = false;
  for (int dx = -1; dx <= 1; ++dx) lineFound = lineFound || IsBlack(Curve().pixel(middle.x() + dx, middle.y()));
  EXPECT_TRUE(lineFound);

  // Dragging the second point moves it and the grid follows.
  ChooseMode(window_.ChangeMarker);
  ClickAt(41, 79);
  const QPoint target = PixelOf(60, 100);
  editor_.Image1MouseMove(target.x(), target.y());
  editor_.Image1MouseUp();
  EXPECT_NEAR(Points().Values[2], 60, 0.5);
  EXPECT_NEAR(Points().Values2[2], 100, 0.5);
  EXPECT_NEAR(grid.item(2, 2)->text().toDouble(), 60, 0.5);
  EXPECT_TRUE(editor_.ShowCoordinates1->item(0)->text().endsWith(QStringLiteral("[db]")));
  EXPECT_TRUE(editor_.ShowCoordinates1->item(1)->text().endsWith(QStringLiteral("[ns]")));
  // After the mouse is up, moving drags nothing.
  editor_.Image1MouseMove(target.x() - 30, target.y());
  EXPECT_NEAR(Points().Values[2], 60, 0.5);
}

TEST_F(YGainManualTest, RemoveTakesTheNearestPointAndTheEarlierOnATie) {
  ChooseMode(window_.RemoveMarker);
  ClickAt(10, 10);
  EXPECT_EQ(Points().Count, 0);  // nothing to remove
  shell::EditPointTable& list = shell::EditValues;
  list.Count = 3;
  const float points[][2] = {{0, 20}, {30, 20}, {20, 100}};  // gain, time
  for (int i = 1; i <= 3; ++i) {
    list.Values[static_cast<size_t>(i)] = points[i - 1][0];
    list.Values2[static_cast<size_t>(i)] = points[i - 1][1];
    list.TraceNumbers[static_cast<size_t>(i)] = static_cast<int32_t>(points[i - 1][1]);
  }
  // As far from the first two points: the first goes.
  const QPoint a = PixelOf(0, 20);
  const QPoint b = PixelOf(30, 20);
  ASSERT_EQ((a.x() + b.x()) % 2, 0);
  editor_.Image1MouseDown((a.x() + b.x()) / 2, a.y());
  ASSERT_EQ(Points().Count, 2);
  EXPECT_EQ(Points().Values[1], 30.0F);
  EXPECT_EQ(Points().Values[2], 20.0F);
  EXPECT_EQ(Points().Values[3], 0.0F);
  // Far from every point the nearest still goes.
  ClickAt(100, 119);
  ASSERT_EQ(Points().Count, 1);
  EXPECT_EQ(Points().Values[1], 30.0F);
}

TEST_F(YGainManualTest, APointAboveTheFirstSampleKeepsItsPlaceInTheList) {
  ChooseMode(window_.InsertMarker);
  ClickAt(10, 60);
  editor_.Image1MouseDown(100, 5);  // above the plot: before the first sample
  ASSERT_EQ(Points().Count, 2);
  EXPECT_LE(Points().TraceNumbers[2], 0);
  EXPECT_NEAR(Points().Values2[1], 60, 0.5);
}

TEST_F(YGainManualTest, AFullListTakesNoFurtherPointAndSaysSo) {
  ChooseMode(window_.InsertMarker);
  shell::EditValues.Count = shell::EditPointCapacity;
  ClickAt(10, 60);
  EXPECT_EQ(Points().Count, shell::EditPointCapacity);
  EXPECT_EQ(prompter_.LastMessageText(), "too many edit points - only the first 32000 are kept (1 dropped)");
}

TEST_F(YGainManualTest, AnUndrawnEditorIgnoresClicksAndOneSampleLeavesItWhite) {
  TYGainManual undrawn;
  ChooseMode(window_.InsertMarker);
  undrawn.Image1MouseDown(100, 100);
  undrawn.Image1MouseMove(100, 100);
  EXPECT_EQ(Points().Count, 0);
  EXPECT_EQ(undrawn.ShowCoordinates1->item(0)->text(), QStringLiteral("x:"));

  shell::FileHeader.NumberOfSamples = 1;
  undrawn.ShowImage1(nullptr, true);
  const QImage& image = undrawn.Image1->Picture().Image();
  for (int y = 0; y < image.height(); y += 7) {
    for (int x = 0; x < image.width(); x += 7) ASSERT_EQ(image.pixel(x, y) & 0xFFFFFF, 0xFFFFFFU) << x << "," << y;
  }
  undrawn.Image1MouseDown(100, 100);
  EXPECT_EQ(Points().Count, 0);
}

TEST_F(YGainManualTest, StartRunsTheStepWithTheDrawnCurve) {
  ChooseMode(window_.InsertMarker);
  ClickAt(0, 10);
  ClickAt(30, 90);
  window_.StartClick();
  const std::string output = PathOf("PROCDATA/LINE.00T");
  ASSERT_EQ(shell::FileHeader.DataFileNames[2], output) << prompter_.LastMessageText();
  auto curve = std::make_unique<FilterArray>();
  InterpolateGainCurve(*curve, shell::EditValues.TraceNumbers, shell::EditValues.Values, true);
  bool error = false;
  ReadTraceOfListedFile(error, 2, 7);
  ASSERT_FALSE(error);
  for (const int32_t s : {1, 30, 61, 100, 120}) {
    const float expected = testsupport::QuietThenLoud(7, s) * (*curve)[static_cast<size_t>(s)];
    EXPECT_NEAR(shell::Traces.TraceBuffer[static_cast<size_t>(s)], expected, std::fabs(expected) * 1e-5F + 1e-3F) << s;
  }
  EXPECT_GT((*curve)[100], 10.0F);  // the curve did gain
}

}  // namespace
}  // namespace processing
