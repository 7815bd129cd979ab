// The actual picks in the 2D data analysis window: a primary load with "autom.load" reads the
// profile's pick file from LINEDATA and draws it where the pick position rule puts it (also
// rotated and flipped); erasing gives the section back.
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>

#include "analysis/tests/DataAnalysisFixture.h"
#include "maps/MapState.h"
#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/EditTyping.h"

namespace analysis {
namespace {

class DataAnalysisPicksTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    shell::GlobalSettings.PicksColor = platform::RgbColor(255, 0, 0);
    platform::CreateFolder(folder_ / "proj/LINEDATA");
    window_.SpeedPick->setChecked(true);
    window_.PickAutoLoad->setChecked(true);
  }

  // LINEDATA/<name>.PCK with one pick at distance d, time t.
  static void WritePickFile(const std::string& name, double distance, double time) {
    picks::TotalLineGraphRecord set;
    set.LineGraphValues.resize(1);
    set.LineGraphValues[0].Distance = distance;
    set.LineGraphValues[0].Time = time;
    set.LineGraphValues[0].TraceNumber = static_cast<int32_t>(std::nearbyint(distance)) + 1;
    int32_t count = 1;
    bool failed = true;
    picks::SavePickFile(count, set, failed, name);
    ASSERT_FALSE(failed);
  }

  // Where a pick of distance d, time t lies in window n: the plot area's origin plus the
  // distance and time from the shown start over the units per pixel, the axes exchanged when
  // rotated and the time counted back from the shown end when flipped.
  static QPoint PickPixel(int32_t n, double d, double t) {
    const plot::PlotOptionGlobals& g = plot::PlotGlobals;
    const auto i = static_cast<size_t>(n);
    const int along = static_cast<int>(std::nearbyint((d - g.ShownXMinValues[i]) / g.XUnitsPerPixel[i]));
    const double fromTop = g.FlipYAxis && !g.Rotate90Degree ? g.ShownYMaxValues[i] - t : t - g.ShownYMinValues[i];
    const int across = static_cast<int>(std::nearbyint(fromTop / g.YUnitsPerPixel[i]));
    if (g.Rotate90Degree) return {g.PlotMarginLeft + across, g.PlotMarginTop + along};
    return {g.PlotMarginLeft + along, g.PlotMarginTop + across};
  }
};

TEST_F(DataAnalysisPicksTest, LoadingAProfileDrawsItsPickFileAtThePickPositionAlsoRotatedAndFlipped) {
  struct Case {
    const char* name;
    bool rotated, flipped;
  };
  const std::string file = Profile("LINE1.00T", 20, 40, Flat);
  WritePickFile("LINE1", 9.5, 19);
  for (const Case c : {Case{"plain", false, false}, Case{"rotated", true, false}, Case{"flipped", false, true}}) {
    SCOPED_TRACE(c.name);
    plot::PlotGlobals.Rotate90Degree = c.rotated;
    plot::PlotGlobals.FlipYAxis = c.flipped;
    Open(window_.procdata1, {file});
    ASSERT_EQ(picks::PickSets.ActLineGraphPointCount, 1);
    const QPoint p = PickPixel(1, 9.5, 19);
    EXPECT_EQ(Picture(1).pixel(p) & 0xFFFFFF, kPickRgb & 0xFFFFFF) << p.x() << ", " << p.y();
    EXPECT_EQ(PickPixelsAwayFrom(Picture(1), p, 8), 0);
    // The work copy keeps the section without the picks.
    EXPECT_NE(window_.WorkImages[1]->Image().pixel(p) & 0xFFFFFF, kPickRgb & 0xFFFFFF);
  }
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

TEST_F(DataAnalysisPicksTest, ErasingThePicksRestoresTheBackgroundPixels) {
  // Wiggles of zero amplitude leave the background white between the traces.
  const std::string file = Profile("LINE1.00T", 20, 40, [](int32_t, int32_t) { return 0.0F; }, "Wigglemode");
  WritePickFile("LINE1", 9.5, 19);
  Open(window_.procdata1, {file});
  const QImage& work = window_.WorkImages[1]->Image();
  ASSERT_NE(Picture(1), work);
  picks::PickSetGlobals& p = picks::PickSets;
  window_.PlotPicksInWindow(1, p.ActLineGraphPointCount, p.ActLineGraph, 1, p.ActLineGraphPointCount, false, true,
                            false);
  EXPECT_EQ(Picture(1), work);
}

// Sorted by components, window 1 shows the first component of every ensemble of three: only
// the picks of traces 1, 4, 7, ... are drawn there; the secondary picks stay as they were.
TEST_F(DataAnalysisPicksTest, SortedByComponentsWindowOneDrawsOnlyThePicksOfTheFirstComponent) {
  const std::string file = Profile("LINE1.00T", 20, 40, Flat);
  Open(window_.procdata1, {file});
  picks::PickSetGlobals& p = picks::PickSets;
  p.ActLineGraph.LineGraphValues.assign(2, {});
  for (int32_t i : {0, 1}) {
    picks::LineGraphValueRecord& pick = p.ActLineGraph.LineGraphValues[static_cast<size_t>(i)];
    pick.Distance = i == 0 ? 3 : 10;
    pick.Time = 19;
    pick.TraceNumber = i == 0 ? 4 : 5;  // the first and the second component of an ensemble
  }
  p.ActLineGraphPointCount = 2;
  p.SecLineGraphPointCount = 0;
  {
    const QSignalBlocker speed(window_.Speed3Comp);
    const QSignalBlocker sort(window_.ThreeCompSortBox);
    window_.Speed3Comp->setChecked(true);
    window_.ThreeCompSortBox->SetItemIndex(1);
  }
  window_.SpeedButton6Click(window_.SpeedButton6);  // the replot draws the picks after the section
  EXPECT_EQ(Picture(1).pixel(PickPixel(1, 3, 19)) & 0xFFFFFF, kPickRgb & 0xFFFFFF);
  EXPECT_NE(Picture(1).pixel(PickPixel(1, 10, 19)) & 0xFFFFFF, kPickRgb & 0xFFFFFF);
  EXPECT_EQ(p.SecLineGraphPointCount, 0);
  EXPECT_EQ(p.ActLineGraphPointCount, 2);
}

TEST_F(DataAnalysisPicksTest, TheAutomaticLoadTakesTheNameEndingAndLoadsNothingWithoutAFileOrUnticked) {
  const std::string file = Profile("LINE1.00T", 20, 40, Flat);
  WritePickFile("LINE1_B", 5, 10);
  window_.PickAutoLoadPostPosition->setText(QStringLiteral("_B"));
  Open(window_.procdata1, {file});
  ASSERT_EQ(picks::PickSets.ActLineGraphPointCount, 1);
  EXPECT_EQ(picks::PickSets.ActLineGraph.LineGraphValues[0].Distance, 5);

  window_.PickAutoLoadPostPosition->clear();  // LINE1.PCK does not exist: no picks, no message
  Open(window_.procdata1, {file});
  EXPECT_EQ(picks::PickSets.ActLineGraphPointCount, 0);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();

  // Without "autom.load" the profile's pick file stays where it is.
  window_.PickAutoLoad->setChecked(false);
  window_.PickAutoLoadPostPosition->setText(QStringLiteral("_B"));
  Open(window_.procdata1, {file});
  EXPECT_EQ(picks::PickSets.ActLineGraphPointCount, 0);
}

// With "use code" and "use layershow-col." the picks of the actual code are drawn in the pick
// panel's colour, the layer colour of that code, not in the pick colour of the settings.
TEST_F(DataAnalysisPicksTest, PicksOfTheActualCodeTakeTheColourOfThePickPanel) {
  constexpr QRgb kLayerRgb = qRgb(0, 160, 0);
  shell::LayerShow.LayerShowColors[100] = platform::RgbColor(0, 160, 0);  // code 0's colour
  const std::string file = Profile("LINE1.00T", 20, 40, Flat);
  WritePickFile("LINE1", 9.5, 19);  // a pick of code 0, the actual code
  window_.PickUseCodeBox->click();
  window_.PickUseLayerShowColorsBox->click();
  ASSERT_TRUE(shell::GlobalSettings.PickUseCode && shell::GlobalSettings.PickUseLayerShowColors);
  ASSERT_EQ(window_.PickPanelColor(), platform::RgbColor(0, 160, 0));
  Open(window_.procdata1, {file});
  ASSERT_EQ(picks::PickSets.ActLineGraphPointCount, 1);
  EXPECT_EQ(Picture(1).pixel(PickPixel(1, 9.5, 19)) & 0xFFFFFF, kLayerRgb & 0xFFFFFF);
}

// With "3D-picks" two parallel lines in views 1 and 2 share one set: each view draws the picks
// near its own line, "approximate" at their distance along it, "exact" at the nearest trace's.
TEST_F(DataAnalysisPicksTest, ThreeDPicksGoToTheViewOfTheirLine) {
  // Receivers every metre along x, line 1 at y = 0 from distance 0, line 2 at y = 10 from 100.
  const auto line = [this](const char* name, double y, double start) {
    return Profile(name, 20, 40, Flat, "Pointmode", start,
                   [y](int32_t t, shell::TTraceRecord& record) {
                     record.RecX = t - 1;
                     record.RecY = y;
                   });
  };
  const std::string first = line("LINE1.00T", 0, 0);
  const std::string second = line("LINE2.00T", 10, 100);
  window_.PickAutoLoad->setChecked(false);
  window_.PickUse3DPicks->setChecked(true);
  Open(window_.procdata1, {first});
  Open(window_.procdata2, {second});
  ASSERT_TRUE(plot::PlotGlobals.ShowSecondLine);
  // The plot kept each view's line ends and first distance.
  const maps::LineEndTable& ends = maps::LineEndCoordinates;
  EXPECT_EQ(ends.StartY[maps::LineEndCount - 1], 10);
  EXPECT_EQ(ends.EndX[maps::LineEndCount - 1], 19);
  EXPECT_EQ(ends.SlotStartDistance[2], 100);

  picks::PickSetGlobals& p = picks::PickSets;
  const auto setPicks = [&p] {
    // Near line 1, near line 2, between the lines.
    const double at[3][3] = {{5, 0.3, 10}, {7, 9.8, 20}, {12, 5, 30}};
    p.ActLineGraph.LineGraphValues.assign(3, {});
    for (size_t i = 0; i < 3; ++i) {
      picks::LineGraphValueRecord& pick = p.ActLineGraph.LineGraphValues[i];
      pick.ReceiverX = at[i][0];
      pick.ReceiverY = at[i][1];
      pick.Time = at[i][2];
      pick.Distance = 55;
    }
    p.ActLineGraphPointCount = 3;
  };
  const auto profileNumbers = [&p] {
    std::vector<int32_t> numbers;
    for (const picks::LineGraphValueRecord& pick : p.ActLineGraph.LineGraphValues) numbers.push_back(pick.ProfileNumber);
    return numbers;
  };
  const auto expectOnlyPick = [this](int32_t window, double distance, double time) {
    const QPoint at = PickPixel(window, distance, time);
    EXPECT_EQ(Picture(window).pixel(at) & 0xFFFFFF, kPickRgb & 0xFFFFFF) << "window " << window;
    EXPECT_EQ(PickPixelsAwayFrom(Picture(window), at, 8), 0) << "window " << window;
  };

  setPicks();
  window_.RedrawActualPicks();
  expectOnlyPick(1, std::hypot(5, 0.3), 10);
  expectOnlyPick(2, 100 + std::hypot(7, 0.2), 20);
  EXPECT_EQ(profileNumbers(), (std::vector<int32_t>{1, 2, 0}));
  EXPECT_EQ(p.ActLineGraph.LineGraphValues[0].Distance, 55);

  // "exact" with a bin of 2 half trace increments: the nearest trace within one metre.
  window_.PickUse3DBinCalculation->SetItemIndex(1);
  window_.PickUse3DBinCalculationClick();
  setPicks();
  platform::testsupport::TypeKeyByKey(*window_.PickUse3DPicksBinExact, "2");
  platform::testsupport::LeaveEdit(*window_.PickUse3DPicksBinExact);
  expectOnlyPick(1, 5, 10);
  expectOnlyPick(2, 107, 20);
  EXPECT_EQ(profileNumbers(), (std::vector<int32_t>{1, 2, 0}));
  EXPECT_EQ(p.ActLineGraph.LineGraphValues[0].Distance, 5);
  EXPECT_EQ(p.ActLineGraph.LineGraphValues[1].Distance, 107);
  EXPECT_EQ(p.ActLineGraphPointCount, 3) << "picks of no line stay in the set";
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], first);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();

  // A bin that is no number is refused, and the edit shows the bin in use.
  platform::testsupport::TypeKeyByKey(*window_.PickUse3DPicksBinExact, "x");
  platform::testsupport::LeaveEdit(*window_.PickUse3DPicksBinExact);
  EXPECT_EQ(prompter_.Messages().size(), 1U);
  EXPECT_EQ(window_.PickUse3DPicksBinExact->text(), QStringLiteral("2"));
  EXPECT_EQ(window_.ThreeDPickBinExact, 2);
}

}  // namespace
}  // namespace analysis
