// The edit points of the trace-processing window drawn over window 1 of the 2D window when its
// grid is read: the curve, polygon or trace marks of the chosen step, taken away again by the
// next reading, and the traces "move" shows at their new times.
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/tests/DataAnalysisFixture.h"
#include "platform/qt/RadioGroup.h"
#include "shell/scans/EditPointTable.h"
#include "signal/ProcessingState.h"

namespace analysis {
namespace {

using Rows = std::vector<std::pair<const char*, const char*>>;

class TraceProcessingEditOverlayTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    Open(window_.procdata1, {Profile("LINE.00T", 20, 40, Flat)});
  }
  void TearDown() override {
    traceProcessing_.hide();
    DataAnalysisTest::TearDown();
  }

  // The grid holds exactly `rows` (columns 1 and 2) and is read back.
  void ReadRows(const Rows& rows, QObject* sender = nullptr) {
    QTableWidget& grid = *traceProcessing_.StringGrid1;
    grid.setRowCount(std::max(grid.rowCount(), static_cast<int>(rows.size()) + 1));
    for (int r = 1; r < grid.rowCount(); ++r) {
      const bool filled = r <= static_cast<int>(rows.size());
      grid.setItem(r, 1, new QTableWidgetItem(filled ? QString(rows[static_cast<size_t>(r - 1)].first) : QString()));
      grid.setItem(r, 2, new QTableWidgetItem(filled ? QString(rows[static_cast<size_t>(r - 1)].second) : QString()));
    }
    traceProcessing_.ReadEditGrid(sender);
  }
  const QImage& Clean() const { return window_.WorkImages[1]->Image(); }
  // Pixels of window 1 in the box (trace, sample) a..b that differ from its clean section.
  int ChangedIn(QPoint a, QPoint b) const {
    int changed = 0;
    for (int y = std::max(a.y(), 0); y <= std::min(b.y(), Clean().height() - 1); ++y) {
      for (int x = std::max(a.x(), 0); x <= std::min(b.x(), Clean().width() - 1); ++x) {
        changed += Picture(1).pixel(x, y) != Clean().pixel(x, y) ? 1 : 0;
      }
    }
    return changed;
  }
  int ChangedIn(int t1, int s1, int t2, int s2) const { return ChangedIn(PixelOf(1, t1, s1), PixelOf(1, t2, s2)); }
  QRgb At(QPoint p) const { return Picture(1).pixel(p) & 0xFFFFFF; }
};

// Each step draws its own overlay over the clean section; reading a grid with no rows left
// gives the clean section back. Distances are trace - 1 and times sample - 1.
TEST_F(TraceProcessingEditOverlayTest, EachStepDrawsItsOverlayAndTheNextReadingTakesItAway) {
  struct Case {
    const char* name;
    bool processing::ProcessingWindowGroupFlags::*group;
    void (processing::TTraceInterpolationProcessing::*choose)(QObject*);
    std::function<void(processing::TTraceInterpolationProcessing&)> options;
    Rows rows;
    std::function<void()> check;
  };
  using W = processing::TTraceInterpolationProcessing;
  using G = processing::ProcessingWindowGroupFlags;
  const std::vector<Case> cases{
      {"muting above a flat curve at sample 21", &G::TraceGroupStatic, &W::mutingClick,
       [](W& w) { w.MuteAbove->click(); }, {{"4", "20"}, {"14", "20"}},
       [this] {
         EXPECT_GT(ChangedIn(2, 3, 18, 16), 20) << "hatched above";
         EXPECT_EQ(ChangedIn(2, 26, 18, 38), 0) << "nothing below";
         EXPECT_GT(ChangedIn(1, 21, 3, 21), 0) << "the curve reaches the left edge";
       }},
      {"static correction from (5, 11) to (15, 31)", &G::TraceGroupStatic, &W::StaticCorrectionClick, {},
       {{"14", "30"}, {"4", "10"}},
       [this] {
         EXPECT_GT(ChangedIn(PixelOf(1, 10, 21) - QPoint(2, 2), PixelOf(1, 10, 21) + QPoint(2, 2)), 0)
             << "the line between the points";
         EXPECT_EQ(ChangedIn(1, 2, 20, 6), 0) << "no hatching";
         EXPECT_EQ(ChangedIn(17, 1, 20, 40), 0) << "nothing beyond the last point";
         EXPECT_EQ(shell::EditValues.TraceNumbers[1], 5) << "sorted by trace";
       }},
      {"f-k polygon", &G::TraceGroupFK, &W::FKFilterClick, [](W& w) { w.FKSpectrumFilterRange->SetItemIndex(0); },
       {{"1", "4"}, {"17", "4"}, {"9", "34"}},
       [this] {
         EXPECT_GT(ChangedIn(8, 12, 12, 18), 10) << "hatched inside";
         EXPECT_EQ(ChangedIn(1, 25, 5, 38), 0) << "nothing outside";
         EXPECT_EQ(shell::EditValues.TraceNumbers[3], 10) << "the vertices in the order given";
       }},
      {"remove: trace range 6..12 marked above the section", &G::TraceGroupEdit, &W::RemoveTracesClick,
       [](W&) { plot::PlotGlobals.PlotMarginTop = 20; }, {{"6", "12"}},
       [this] {
         const int y = plot::PlotGlobals.PlotMarginTop - 5;
         EXPECT_EQ(At({PixelOf(1, 6, 1).x(), y}), 0x00FFFFu) << "first trace";
         EXPECT_EQ(At({PixelOf(1, 12, 1).x(), y}), 0xFF0000u) << "last trace";
         EXPECT_EQ(ChangedIn({0, plot::PlotGlobals.PlotMarginTop + 1}, {899, 699}), 0) << "only the marks";
       }},
      {"insert zero traces: a box at trace 8", &G::TraceGroupEdit, &W::InsertZeroTracesClick, {}, {{"8", "2"}},
       [this] {
         const int top = plot::PlotGlobals.PlotMarginTop;
         EXPECT_EQ(At({PixelOf(1, 8, 1).x(), top + 10}), 0x00FFFFu);
         EXPECT_EQ(ChangedIn({0, top + 16}, {899, 699}), 0) << "only the box";
         EXPECT_EQ(ChangedIn(10, 1, 20, 40), 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShowTraceProcessingStep(c.group, c.choose);
    if (c.options) c.options(traceProcessing_);
    ReadRows(c.rows);
    ASSERT_EQ(shell::EditValues.Count, static_cast<int32_t>(c.rows.size()));
    ASSERT_NE(Picture(1), Clean());
    c.check();
    ReadRows({});
    EXPECT_EQ(Picture(1), Clean()) << "the earlier overlay is gone";
    plot::PlotGlobals.PlotMarginTop = 0;
  }
}

// A reading with fewer rows keeps only the marks of the rows left; "manual gain (y)" marks
// nothing.
TEST_F(TraceProcessingEditOverlayTest, FewerRowsLeaveOnlyTheirMarksAndTheYGainCurveMarksNothing) {
  ShowTraceProcessingStep(&processing::ProcessingWindowGroupFlags::TraceGroupEdit,
           &processing::TTraceInterpolationProcessing::InsertZeroTracesClick);
  const int y = plot::PlotGlobals.PlotMarginTop + 10;
  ReadRows({{"5", "1"}, {"15", "1"}});
  EXPECT_EQ(At({PixelOf(1, 15, 1).x(), y}), 0x00FFFFu);
  ReadRows({{"5", "1"}});
  EXPECT_EQ(At({PixelOf(1, 5, 1).x(), y}), 0x00FFFFu);
  EXPECT_EQ(ChangedIn(12, 1, 20, 40), 0) << "the box of trace 15 is gone";

  ShowTraceProcessingStep(&processing::ProcessingWindowGroupFlags::TraceGroupGain,
           &processing::TTraceInterpolationProcessing::XGainInputClick);
  traceProcessing_.StepButton("manual gain (y)")->setChecked(true);
  ASSERT_TRUE(traceProcessing_.IsChecked("manual gain (y)"));
  ReadRows({{"4", "6"}});
  EXPECT_EQ(Picture(1), Clean());
}

// "actualize profile" of "move" plots the section anew and draws each listed trace at its new
// time: the picture shows the moved trace while the clean copy stays the plain section.
TEST_F(TraceProcessingEditOverlayTest, ActualizeProfileOfMoveDrawsEachTraceAtItsNewTime) {
  ShowTraceProcessingStep(&processing::ProcessingWindowGroupFlags::TraceGroupEdit,
           &processing::TTraceInterpolationProcessing::MoveTracesClick);
  ASSERT_TRUE(traceProcessing_.IsChecked("move"));
  const QImage section = Picture(1).copy();
  ReadRows({{"6", "8"}, {"14", "3"}}, traceProcessing_.ActualizeProfile);
  EXPECT_EQ(processing::ProcessingWindowPoint.ReferenceTraceNumber, 14);
  EXPECT_FLOAT_EQ(processing::ProcessingWindowPoint.ClickedTime, 3);
  EXPECT_EQ(Clean(), section);
  // Below the edit curve's points, so only the moved traces count.
  const QPoint half(window_.Images[1]->width() / 40, 0);
  EXPECT_GT(ChangedIn(PixelOf(1, 6, 20) - half, PixelOf(1, 6, 40) + half), 0);
  EXPECT_GT(ChangedIn(PixelOf(1, 14, 20) - half, PixelOf(1, 14, 40) + half), 0);
  EXPECT_EQ(ChangedIn(PixelOf(1, 9, 20), PixelOf(1, 11, 40)), 0) << "traces not listed stay as they are";
}

}  // namespace
}  // namespace analysis
