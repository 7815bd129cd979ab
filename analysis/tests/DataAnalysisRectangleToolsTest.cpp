// The rectangles, points, trace moves and edits taken with the mouse in the 2D window: the rubber
// band and its restore, the automatic picker's slanted search window, the filter window's preview
// trace and background-removal rectangle, the trace-processing window's edit points, f-k
// rectangles and trace moves, trace gains and the range of the spectrum window.
#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "analysis/CursorConversions.h"
#include "analysis/forms/AnalysisFormsState.h"
#include "analysis/forms/HistogramForm.h"
#include "analysis/tests/DataAnalysisFixture.h"
#include "pickfiles/PickState.h"
#include "picks/AutoPick.h"
#include "picks/forms/AutoPickForm.h"
#include "picks/forms/PickFormsState.h"
#include "processing/forms/OneDProcessing.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/scans/EditPointTable.h"
#include "signal/ProcessingState.h"

namespace analysis {
namespace {

class DataAnalysisRectangleToolsTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    Open(window_.procdata1, {Profile("LINE.00T", 20, 40, Ramp)});
  }
  void TearDown() override {
    traceProcessing_.hide();
    filter_.hide();
    processing::OneDProcessing = nullptr;
    window_.CloseAutoPickForm();
    DataAnalysisTest::TearDown();
  }

  QObject* Image1() const { return window_.Images[1]; }
  void Down(QPoint p, Qt::MouseButton button = Qt::LeftButton) { window_.Image1MouseDown(Image1(), button, p.x(), p.y()); }
  void Move(QPoint p, Qt::MouseButtons held = Qt::LeftButton) { window_.Image1MouseMove(Image1(), held, p.x(), p.y()); }
  void Up(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
    window_.Image1MouseUp(Image1(), button, Qt::NoButton, p.x(), p.y());
  }
  void Click(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
    Down(p, button);
    Up(p, button);
  }
  CursorValues ValuesAt(QPoint p) const { return PixelToDataValues(p.x(), p.y(), 1, {}); }

  // The pixels where `now` differs from `before`; every one of them must be the inverse.
  static std::vector<QPoint> InvertedPixels(const QImage& now, const QImage& before) {
    std::vector<QPoint> changed;
    for (int y = 0; y < now.height(); ++y) {
      for (int x = 0; x < now.width(); ++x) {
        if (now.pixel(x, y) == before.pixel(x, y)) continue;
        EXPECT_EQ(now.pixel(x, y) & 0xFFFFFF, ~before.pixel(x, y) & 0xFFFFFF) << x << "," << y;
        changed.emplace_back(x, y);
      }
    }
    return changed;
  }
  // True when p lies within `margin` pixels of the outline of the rectangle between a and b.
  static bool NearOutline(QPoint p, QPoint a, QPoint b, int margin) {
    const int left = std::min(a.x(), b.x()), right = std::max(a.x(), b.x());
    const int top = std::min(a.y(), b.y()), bottom = std::max(a.y(), b.y());
    const bool inX = p.x() >= left - margin && p.x() <= right + margin;
    const bool inY = p.y() >= top - margin && p.y() <= bottom + margin;
    const bool nearSide = std::abs(p.x() - left) <= margin || std::abs(p.x() - right) <= margin;
    const bool nearEdge = std::abs(p.y() - top) <= margin || std::abs(p.y() - bottom) <= margin;
    return inX && inY && (nearSide || nearEdge);
  }
  static bool IsBlack(const QImage& image, QPoint p, int radius) {
    for (int dy = -radius; dy <= radius; ++dy) {
      for (int dx = -radius; dx <= radius; ++dx) {
        const QPoint q = p + QPoint(dx, dy);
        if (image.rect().contains(q) && (image.pixel(q) & 0xFFFFFF) == 0) return true;
      }
    }
    return false;
  }

  void ShowFilterWindow(const char* stepName) {
    processing::OneDProcessing = &filter_;
    processing::ProcessingWindowGroups = {};
    processing::ProcessingWindowGroups.FilterGroup1D = true;
    filter_.show();
    shell::StepGlobals.CurrentStep.StepName = stepName;
  }

  processing::TOneDProcessing filter_;
};

// The manual zoom's band follows the cursor, inverting the picture along its outline only; a
// second drawing at the same place gives the picture back (here the background-removal drag,
// whose end erases the band).
TEST_F(DataAnalysisRectangleToolsTest, TheRubberBandFollowsTheCursorAndItsSecondDrawingRestoresThePicture) {
  const QImage before = Picture(1).copy();
  const QPoint start = PixelOf(1, 4, 6), first = PixelOf(1, 10, 20), second = PixelOf(1, 15, 30);
  window_.ManualZoom1Click(window_.ManualZoom1);
  Down(start);
  Move(first);
  std::vector<QPoint> band = InvertedPixels(Picture(1), before);
  ASSERT_GT(band.size(), static_cast<size_t>(2 * ((first.x() - start.x()) + (first.y() - start.y()))));
  for (const QPoint& p : band) EXPECT_TRUE(NearOutline(p, start, first, 2)) << p.x() << "," << p.y();

  Move(second);
  band = InvertedPixels(Picture(1), before);
  ASSERT_FALSE(band.empty());
  for (const QPoint& p : band) EXPECT_TRUE(NearOutline(p, start, second, 2)) << p.x() << "," << p.y();
  Mouse = {};

  ShowFilterWindow("background removal");
  const QImage shown = Picture(1).copy();
  Down(start);
  Move(first);
  Move(second);
  EXPECT_NE(Picture(1), shown);
  Up(second);
  EXPECT_EQ(Picture(1), shown);
}

// The autopick window is a parallelogram from the drag; the right button turns it about its
// left side, and the slope is kept in degrees, so that the picker searches where it is drawn.
TEST_F(DataAnalysisRectangleToolsTest, TheAutopickWindowIsDrawnAndSearchedWhereTheMouseTurnedIt) {
  window_.SpeedPick->setChecked(true);
  window_.AutoPick->setChecked(true);
  window_.AutoPickClick();
  picks::TAutoPickForm* form = picks::PickForms.AutoPickForm;
  ASSERT_NE(form, nullptr);
  const QPoint start = PixelOf(1, 4, 8), end = PixelOf(1, 14, 16), turned = PixelOf(1, 14, 26);
  Down(start);
  Move(end);
  const picks::AutoPickParameterRecord& p = picks::AutoPickParameters;
  EXPECT_FLOAT_EQ(p.FirstDistance, static_cast<float>(ValuesAt(start).D));
  EXPECT_FLOAT_EQ(p.FirstTime, static_cast<float>(ValuesAt(start).T));
  EXPECT_FLOAT_EQ(p.EndDistance, static_cast<float>(ValuesAt(end).D));
  EXPECT_FLOAT_EQ(p.EndTime, static_cast<float>(ValuesAt(end).T));
  EXPECT_EQ(p.Slope, 0);
  for (const QPoint corner : {start, QPoint(end.x(), start.y()), end, QPoint(start.x(), end.y())}) {
    EXPECT_TRUE(IsBlack(Picture(1), corner, 1)) << corner.x() << "," << corner.y();
  }

  // The right button during the drag: the lower right corner goes to the click's time.
  window_.Image1MouseDown(Image1(), Qt::RightButton, turned.x(), turned.y());
  const double width = p.EndDistance - p.FirstDistance;
  const double expectedSlope = std::atan((ValuesAt(turned).T - p.EndTime) / width) * 180 / std::numbers::pi;
  EXPECT_NEAR(p.Slope, expectedSlope, 1e-4);
  EXPECT_GT(p.Slope, 0);
  EXPECT_LT(p.Slope, 90);
  window_.Image1MouseMove(Image1(), Qt::LeftButton | Qt::RightButton, turned.x(), turned.y());
  Up(turned);
  EXPECT_FALSE(Mouse.MouseDragActive);
  EXPECT_NEAR(form->SlopeEdit->text().toDouble(), p.Slope, 1e-3);
  const QImage& drawn = Picture(1);
  const int rise = turned.y() - end.y();
  EXPECT_TRUE(IsBlack(drawn, turned, 1));
  EXPECT_TRUE(IsBlack(drawn, QPoint(end.x(), start.y() + rise), 1));
  EXPECT_TRUE(IsBlack(drawn, QPoint((start.x() + end.x()) / 2, start.y() + rise / 2), 1));  // the slanted top
  EXPECT_FALSE(IsBlack(drawn, QPoint(end.x() - 3, start.y()), 1));  // no longer the flat top

  // The search window at the right end lies where the polygon's right side is drawn (the
  // picker counts samples from time 0 on).
  shell::ReadListedFileHeader(1);
  const picks::SampleWindow samples = picks::GetAutoPickSampleWindow(p.EndDistance, p);
  EXPECT_NEAR(samples.First, ValuesAt(QPoint(end.x(), start.y() + rise)).T, 1.0);
  EXPECT_NEAR(samples.Last, ValuesAt(turned).T, 1.0);

  // A right click without a drag only brings the dialog to the front.
  const float slope = p.Slope;
  window_.Image1MouseDown(Image1(), Qt::RightButton, start.x(), start.y());
  EXPECT_EQ(p.Slope, slope);
  EXPECT_FALSE(Mouse.MouseDragActive);
}

TEST_F(DataAnalysisRectangleToolsTest, RightClicksRaiseATraceGainByTenPercentEachLeftClicksLowerIt) {
  std::vector<float>& gains = plot::DisplayProcessing.TraceGainTable;
  gains.assign(20, 1.0F);
  window_.adjusttracegain1->setChecked(true);
  for (int i = 0; i < 10; ++i) Click(PixelOf(1, 5, 10), Qt::RightButton);
  EXPECT_NEAR(gains[4], std::pow(1.1, 10), 1e-4);
  Click(PixelOf(1, 6, 10));
  EXPECT_NEAR(gains[5], 0.9, 1e-6);
  // Left of the first trace nothing changes.
  const std::vector<float> kept = gains;
  Click(QPoint(-40, 10), Qt::RightButton);
  EXPECT_EQ(gains, kept);
}

// The range of the spectrum window: the first trace at or right of the start, the last at or
// left of the end, with the geometry set so that the pixels fall on traces exactly.
TEST_F(DataAnalysisRectangleToolsTest, AHistogramRangeStartsAndEndsOnTheTracesItTouches) {
  Mouse.HistogramRangeSelect = true;
  plot::SectionWindowState& w = AnalysisWindow.Win[1];
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  w.ShownXMin = 0;
  w.ShownYMin = 0;
  plot::PlotGlobals.XUnitsPerPixel[1] = 0.25F;  // 4 pixels per trace
  plot::PlotGlobals.YUnitsPerPixel[1] = 0.5F;   // 2 pixels per sample
  const auto at = [&g](int x, int y) { return QPoint(g.PlotMarginLeft + x, g.PlotMarginTop + y); };
  struct Case {
    int startX, endX;
    int32_t first, last;
  };
  for (const Case& c : {Case{12, 28, 4, 8}, Case{13, 28, 5, 8}, Case{12, 27, 4, 7}, Case{14, 26, 5, 7}}) {
    SCOPED_TRACE(c.startX);
    Down(at(c.startX, 10));
    Up(at(c.endX, 40));
    EXPECT_EQ(w.FirstTrace, c.first);
    EXPECT_EQ(w.LastTrace, c.last);
    EXPECT_EQ(w.FirstSample, 6);
    EXPECT_EQ(w.LastSample, 21);
    EXPECT_FALSE(Mouse.MouseDragActive);
  }
  // Without a trace increment nothing is stored.
  Down(at(4, 4));
  shell::FileHeader.TraceIncrement = 0;
  Up(at(40, 60));
  EXPECT_EQ(w.FirstTrace, 5);
  EXPECT_EQ(w.LastTrace, 7);
  EXPECT_EQ(w.FirstSample, 6);
}

// The filter window's preview trace is the clicked one and follows the cursor while the button
// is held; a right click only shows the window.
TEST_F(DataAnalysisRectangleToolsTest, TheFilterPreviewTraceFollowsTheCursorWhileTheButtonIsHeld) {
  ShowFilterWindow("");
  Down(PixelOf(1, 5, 10));
  EXPECT_EQ(processing::FilterWindow.ReferenceTraceNumber, 5);
  EXPECT_EQ(filter_.TraceNumberSpinEdit->text(), QStringLiteral("5"));
  Move(PixelOf(1, 12, 10));
  EXPECT_EQ(processing::FilterWindow.ReferenceTraceNumber, 12);
  EXPECT_EQ(filter_.TraceNumberSpinEdit->text(), QStringLiteral("12"));
  Up(PixelOf(1, 12, 10));
  Move(PixelOf(1, 16, 10), Qt::NoButton);
  EXPECT_EQ(processing::FilterWindow.ReferenceTraceNumber, 12);
  Click(PixelOf(1, 3, 10), Qt::RightButton);
  EXPECT_EQ(processing::FilterWindow.ReferenceTraceNumber, 12);
  EXPECT_TRUE(filter_.isVisible());
}

TEST_F(DataAnalysisRectangleToolsTest, TheBackgroundRemovalRectangleFillsTheFourParameters) {
  ShowFilterWindow("background removal");
  const QPoint start = PixelOf(1, 3, 5), end = PixelOf(1, 12, 30);
  Down(start);
  Move(end);
  Up(end);
  const std::array<float, 5>& params = shell::StepGlobals.CurrentStep.FloatParams;
  EXPECT_FLOAT_EQ(params[1], static_cast<float>(ValuesAt(start).T));
  EXPECT_FLOAT_EQ(params[2], static_cast<float>(ValuesAt(end).V));
  EXPECT_FLOAT_EQ(params[3], static_cast<float>(ValuesAt(start).D));
  EXPECT_FLOAT_EQ(params[4], static_cast<float>(ValuesAt(end).H));
  EXPECT_EQ(Mouse.SelectedTraceFirst, 3);
  EXPECT_EQ(Mouse.SelectedTraceLast, 12);
  EXPECT_FALSE(Mouse.MouseDragActive);
  EXPECT_FALSE(Mouse.ProcessingRectangleActive);
}

// With "static correction" a click adds a grid row with the clicked distance and time, which
// the table reads as the clicked trace; a right click only shows the window; "Remove" takes the
// nearest trace's row away.
TEST_F(DataAnalysisRectangleToolsTest, AStaticCorrectionClickAddsAGridRowWithTheClickedTraceAndTime) {
  ShowTraceProcessingStep(&processing::ProcessingWindowGroupFlags::TraceGroupStatic,
                          &processing::TTraceInterpolationProcessing::StaticCorrectionClick);
  ASSERT_TRUE(traceProcessing_.IsChecked("static correction"));
  const shell::EditPointTable& table = shell::EditValues;
  const QPoint first = PixelOf(1, 7, 13), second = PixelOf(1, 15, 21);
  Click(first);
  ASSERT_EQ(table.Count, 1);
  EXPECT_EQ(table.TraceNumbers[1], 7);
  EXPECT_FLOAT_EQ(table.Values[1], static_cast<float>(ValuesAt(first).T));
  EXPECT_FLOAT_EQ(table.Values2[1], static_cast<float>(ValuesAt(first).D));
  const QTableWidget& grid = *traceProcessing_.StringGrid1;
  EXPECT_FLOAT_EQ(grid.item(1, 1)->text().toFloat(), static_cast<float>(ValuesAt(first).D));

  Click(second, Qt::RightButton);
  EXPECT_EQ(table.Count, 1);
  EXPECT_TRUE(traceProcessing_.isVisible());
  Click(second);
  ASSERT_EQ(table.Count, 2);
  EXPECT_EQ(table.TraceNumbers[2], 15);

  traceProcessing_.RemoveMarker->click();
  Click(PixelOf(1, 8, 30));
  ASSERT_EQ(table.Count, 1);
  EXPECT_EQ(table.TraceNumbers[1], 15);
}

// An f-k rectangle gives the analysed traces and samples; a right click shows the window
// without starting one.
TEST_F(DataAnalysisRectangleToolsTest, AnFkRectangleGivesItsTracesAndSamples) {
  ShowTraceProcessingStep(&processing::ProcessingWindowGroupFlags::TraceGroupFK,
                          &processing::TTraceInterpolationProcessing::FKFilterClick);
  ASSERT_TRUE(traceProcessing_.IsChecked("fk filter"));
  std::array<float, 5>& params = shell::StepGlobals.CurrentStep.FloatParams;
  const std::array<float, 5> chosen = params;
  Click(PixelOf(1, 4, 6), Qt::RightButton);
  EXPECT_FALSE(Mouse.MouseDragActive);
  EXPECT_FALSE(Mouse.ProcessingRectangleActive);
  EXPECT_EQ(params, chosen);

  const QImage before = Picture(1).copy();
  Down(PixelOf(1, 3, 5));
  Move(PixelOf(1, 12, 30));
  Up(PixelOf(1, 12, 30));
  EXPECT_EQ(params[1], 3);
  EXPECT_EQ(params[2], 12);
  EXPECT_EQ(params[3], 5);
  EXPECT_EQ(params[4], 30);
  EXPECT_EQ(traceProcessing_.FilterEdits[2]->text(), QStringLiteral("12"));
  EXPECT_EQ(Picture(1), before);  // the band is gone
  EXPECT_FALSE(Mouse.ProcessingRectangleActive);
}

// A trace listed with a shift goes on from it: the new shift is the old one plus the drag, and
// its row is replaced, not added. The moved trace stays drawn: it goes into the work copy, over
// which the edit curve is drawn.
TEST_F(DataAnalysisRectangleToolsTest, AMovedTraceContinuesFromItsShift) {
  ShowTraceProcessingStep(&processing::ProcessingWindowGroupFlags::TraceGroupEdit,
                          &processing::TTraceInterpolationProcessing::MoveTracesClick);
  ASSERT_TRUE(traceProcessing_.IsChecked("move"));
  QTableWidget& grid = *traceProcessing_.StringGrid1;
  grid.setItem(1, 1, new QTableWidgetItem(QStringLiteral("10")));
  grid.setItem(1, 2, new QTableWidgetItem(QStringLiteral("5")));
  traceProcessing_.ReadEditGrid(nullptr);
  ASSERT_EQ(shell::EditValues.Count, 1);
  const QImage section = window_.WorkImages[1]->Image().copy();

  const QPoint from = PixelOf(1, 10, 12), to = PixelOf(1, 10, 15);
  Down(from);
  EXPECT_TRUE(Mouse.TraceMoveActive);
  EXPECT_FLOAT_EQ(Mouse.ClickedShift, 5);
  Move(to);
  Up(to);
  const float expected = static_cast<float>(ValuesAt(to).V - (ValuesAt(from).T - 5));
  EXPECT_FLOAT_EQ(Mouse.ClickedShift, expected);
  ASSERT_EQ(shell::EditValues.Count, 1);
  EXPECT_EQ(shell::EditValues.TraceNumbers[1], 10);
  EXPECT_NEAR(shell::EditValues.Values[1], expected, 1e-5);
  EXPECT_FALSE(Mouse.TraceMoveActive);
  EXPECT_NE(window_.WorkImages[1]->Image(), section);
}

// With "enable manual zoom" down in the spectrum window, a range dragged in window 1 becomes its
// range and the window computes it.
TEST_F(DataAnalysisRectangleToolsTest, ARangeDraggedInWindowOneIsTheRangeTheSpectrumWindowComputes) {
  window_.ProfileInformation->trigger();
  ASSERT_NE(HistogramForm, nullptr);
  HistogramForm->SelectRange->click();
  ASSERT_TRUE(Mouse.HistogramRangeSelect);
  // Ending a pixel right of trace 12 (its own pixel may lie a little left of it).
  const QPoint end = PixelOf(1, 12, 30) + QPoint(1, 0);
  Down(PixelOf(1, 4, 6));
  Move(end);
  Up(end);
  const QTableWidget& range = *HistogramForm->StringGrid1;
  EXPECT_EQ(range.item(1, 1)->text(), QStringLiteral("4"));
  EXPECT_EQ(range.item(1, 2)->text(), QStringLiteral("12"));
  EXPECT_EQ(range.item(2, 1)->text(), QStringLiteral("6"));
  EXPECT_EQ(range.item(2, 2)->text(), QStringLiteral("30"));
  HistogramForm->close();
}

// A click with the marker editor on sets a comment marker at the clicked trace; with the large
// cross hair its mark goes into the work copy, which the cross hair restores from.
TEST_F(DataAnalysisRectangleToolsTest, AMarkerPointGoesToTheClickedTraceAndIntoTheWorkCopy) {
  window_.editcommentmarker1->trigger();
  ASSERT_TRUE(window_.editcommentmarker1->isChecked());
  window_.SetButton->setChecked(true);
  window_.LargeCross1->setChecked(true);
  Click(PixelOf(1, 9, 20));
  ASSERT_EQ(shell::EditValues.Count, 1);
  EXPECT_EQ(shell::EditValues.TraceNumbers[1], 9);
  EXPECT_EQ(Picture(1), window_.WorkImages[1]->Image());
}

}  // namespace
}  // namespace analysis
