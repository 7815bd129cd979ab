// Crossing points of the loaded profiles: the grid search finds exactly the pairs that comparing
// every pair finds, and the profiles' receiver positions decide which traces cross.
#include "analysis/CrossingPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "plot/PlotHeaderServices.h"
#include "plot/PlotState.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"

namespace analysis {
namespace {

std::vector<std::pair<int32_t, int32_t>> AllPairs(const std::vector<ReceiverPoint>& points, double maxDistance) {
  std::vector<std::pair<int32_t, int32_t>> pairs;
  for (size_t p = 0; p < points.size(); ++p) {
    for (size_t q = p + 1; q < points.size(); ++q) {
      if (points[p].Window == points[q].Window) continue;
      const double dx = points[p].X - points[q].X;
      const double dy = points[p].Y - points[q].Y;
      if (std::sqrt(dx * dx + dy * dy) <= maxDistance) pairs.emplace_back(p, q);
    }
  }
  return pairs;
}

TEST(CrossingPairs, FindsThePairsOfComparingEveryPairInTheSameOrder) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> position(-50.0, 50.0);
  for (const double maxDistance : {0.0, 0.5, 3.0, 40.0}) {
    SCOPED_TRACE(maxDistance);
    std::vector<ReceiverPoint> points;
    for (int32_t i = 0; i < 600; ++i) {
      // Some points on a coarse raster, so that equal positions and distances on the cell
      // edges occur.
      const bool raster = i % 3 == 0;
      const double x = raster ? std::round(position(random)) : position(random);
      const double y = raster ? std::round(position(random) / 10) * 10 : position(random);
      points.push_back({x, y, 1 + i % 3, i});
    }
    EXPECT_EQ(FindCrossingPairs(points, maxDistance), AllPairs(points, maxDistance));
  }
  EXPECT_TRUE(FindCrossingPairs({{0, 0, 1, 1}, {0, 0, 2, 1}}, -1).empty());
}

class CrossingPointsTest : public shell::scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    plot::InstallPlotHeaderServices();
    plot::PlotGlobals.ShowSecondLine = true;
  }
  // A straight line of `traces` receivers from (x0, y0) in steps (dx, dy), trace increment 1.
  std::string Line(const std::string& name, int32_t traces, double x0, double y0, double dx, double dy) {
    return WriteProfile(name, {.traces = traces, .samples = 4}, [=](int32_t t, shell::TTraceRecord& h, shell::SampleArray&) {
      h.RecX = x0 + (t - 1) * dx;
      h.RecY = y0 + (t - 1) * dy;
    });
  }
};

TEST_F(CrossingPointsTest, TwoCrossingLinesMeetInOnePairOfTraces) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.DataFileNames[1] = Line("EAST.DAT", 21, 0, 10, 1, 0);   // y = 10, x = 0..20
  h.DataFileNames[2] = Line("NORTH.DAT", 21, 5, 0, 0, 1);  // x = 5, y = 0..20
  CalcCrossingPoints();
  const AnalysisWindowState& w = AnalysisWindow;
  ASSERT_EQ(w.CrossingPointsCount, 2);
  EXPECT_EQ(w.CrossingPoints[1].WindowNumberCross, 1);
  EXPECT_EQ(w.CrossingPoints[1].TraceNumberCross, 6);
  EXPECT_EQ(w.CrossingPoints[2].WindowNumberCross, 2);
  EXPECT_EQ(w.CrossingPoints[2].TraceNumberCross, 11);
  EXPECT_EQ(w.CrossingPoints[2].XCoordCross, 5);
  EXPECT_EQ(w.CrossingPoints[2].YCoordCross, 10);
  EXPECT_EQ(h.HeaderFileName, shell::HeaderFileNameFor(h.DataFileNames[1]));  // slot 1 current again
}

TEST_F(CrossingPointsTest, TheSameFileTwiceOrReceiversAtZeroOrAnEmptySlotGiveNone) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::string east = Line("EAST.DAT", 21, 0, 10, 1, 0);
  const std::string zero = Line("ZERO.DAT", 21, 0, 0, 0, 0);
  const std::string north = Line("NORTH.DAT", 21, 5, 0, 0, 1);
  struct Case {
    const char* name;
    std::string second;
  };
  for (const Case& c : {Case{"same file", east}, Case{"receivers at 0", zero}, Case{"empty slot", ""}}) {
    SCOPED_TRACE(c.name);
    h.DataFileNames[1] = east;
    h.DataFileNames[2] = c.second;
    CalcCrossingPoints();
    EXPECT_EQ(AnalysisWindow.CrossingPointsCount, 0);
  }
  h.DataFileNames[2] = north;
  plot::PlotGlobals.ShowSecondLine = false;  // only while the second line is shown
  CalcCrossingPoints();
  EXPECT_EQ(AnalysisWindow.CrossingPointsCount, 0);
}

}  // namespace
}  // namespace analysis
