// The velocity adaptation and the line tools of the 2D window: the hyperbola and CMP panels'
// values, the tool switches and what the mouse handlers draw and store.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

#include "analysis/tests/DataAnalysisFixture.h"
#include "pickfiles/PickState.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotOptions.h"
#include "velocity/AdaptationTable.h"
#include "velocity/VelocityState.h"

namespace analysis {
namespace {

// Drives the 2D window as a user would, by clicks, typed texts and mouse events, and then compares
// the results in the shared velocity, plot, shell and mouse state and in the pixels of the
// pictures. SetUp leaves one flat profile of 20 traces and 40 samples in window 1. Tests switch
// the tool on with AdaptationOn, send Down, Move and Up at pixels from PixelOf, and read the
// stored entries through Count and Entry. The drawn curves are found by their red colour. The
// state is global, so loops within a test reset what the pass before left.
class DataAnalysisVelocityAdaptationTest : public testsupport::DataAnalysisTest {
 protected:
  // The base set-up runs first, and the symbol colour is set before the profile is opened.
  // RedPixels and RedNear depend on this red to tell the tool's curves from the flat profile.
  void SetUp() override {
    DataAnalysisTest::SetUp();
    shell::GlobalSettings.PlotDelay = 1;
    shell::Globals.SymbolFont.color = platform::RgbColor(255, 0, 0);
    Open(window_.procdata1, {Profile("LINE1.00T", 20, 40, Flat)});
  }
  static velocity::HyperbolaParameterState& Hyperbola() { return velocity::HyperbolaParameters; }
  static int32_t Count() { return velocity::Adaptations.AdaptationCount; }
  // Entries count from 1 up to Count(). The reference points into the live table, so a later click
  // can change or replace what it shows; check Count() before reading.
  static const velocity::AdaptationPointRecord& Entry(int32_t i) {
    return velocity::Adaptations.AdaptationTable.Points[static_cast<size_t>(i)];
  }
  void AdaptationOn(QToolButton* kind = nullptr) {
    // A click toggles the button, so it is sent only while the tool is off; otherwise this helper
    // would switch the tool off. With the tool already on, the switch-on work such as emptying the
    // table is not repeated.
    if (!window_.SpeedVelAdaptation->isChecked()) window_.SpeedVelAdaptation->click();
    // The kind comes after the switch-on, because switching on selects the diffraction and would
    // replace a kind chosen earlier.
    if (kind != nullptr) kind->click();
  }
  void Move(int32_t window, QPoint p) {
    // No button is passed, even between Down and Up. A drag under test therefore continues from
    // the state Down stored, not from the button argument.
    window_.Image1MouseMove(window_.Images[static_cast<size_t>(window)], Qt::NoButton, p.x(), p.y());
  }
  void Down(int32_t window, QPoint p) {
    window_.Image1MouseDown(window_.Images[static_cast<size_t>(window)], Qt::LeftButton, p.x(), p.y());
  }
  void Up(int32_t window, QPoint p) {
    window_.Image1MouseUp(window_.Images[static_cast<size_t>(window)], Qt::LeftButton, Qt::NoButton, p.x(), p.y());
  }
  // A profile as LINE1.00T in the time unit `time` whose shot stands at 3 m with an offset of 7 m,
  // of data type `type`.
  std::string ShotProfile(int32_t type, const char* time = "ns") {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    // The header is global and serves here as the template for the file: defaults first, then the
    // values this profile needs, then the write.
    shell::SetFileHeaderDefaults();
    h.PlotMode = "Pointmode";
    h.TimeDimension = time;
    h.DistanceDimension = "METER";
    h.PlotScale = 1;
    h.ShotPosition = 3;
    h.ShotOffset = 7;
    h.DataType = type;
    // Type and time unit are part of the file name, so type 0 in "ns" and in "ms" gives two files,
    // and the second case does not read the first one's header.
    const std::string path = WriteProfile("proj/PROCDATA/SHOT" + std::to_string(type) + time + ".00T",
                                          {.traces = 20, .samples = 40},
                                          [](int32_t t, shell::TTraceRecord& record, shell::SampleArray& s) {
                                            record.TraceNumber = t;
                                            // Samples count from 1. A constant value keeps the
                                            // picture even, so that changes in it come from the
                                            // tools.
                                            for (int32_t i = 1; i <= 40; ++i) s[static_cast<size_t>(i)] = 100;
                                          });
    // The defaults come back after the write, so the shot position 3 and offset 7 can reach a test
    // only by opening the file.
    shell::SetFileHeaderDefaults();
    return path;
  }
  // The excluded point lies far outside the picture and the radius is 0, so nothing is left out
  // and the whole picture is counted.
  int RedPixels(int32_t window) const { return PickPixelsAwayFrom(Picture(window), {-1000, -1000}, 0); }
  // Total minus the pixels farther away than the radius gives those within it: 40 red pixels with
  // 37 of them away leave 3, so the curve passes near p.
  bool RedNear(int32_t window, QPoint p, int radius) const {
    return RedPixels(window) - PickPixelsAwayFrom(Picture(window), p, radius) > 0;
  }
};

TEST_F(DataAnalysisVelocityAdaptationTest, TheHyperbolaPanelReadsEachFieldAloneAndTheClampsHold) {
  velocity::HyperbolaParameterState& h = Hyperbola();
  h.HyperbolaRadius = 0.5F;
  // The fields get a mixture of good and bad texts before one conversion, so a bad one that
  // stopped the reading would leave the later fields at their old values.
  window_.HypEdit2->setText("12.6");
  window_.HypEdit3->setText("abc");
  window_.HypEdit4->setText("30");
  window_.HypEdit6->setText("5");
  window_.HypEdit7->setText("2");
  for (const char* text : {"-", ".", ",", ""}) {
    // Set anew for each text, so that one text changing the velocity cannot hide behind another.
    // These are texts a number may pass through while it is typed.
    h.HyperbolaVelocity = 0.12F;
    window_.HypEdit1->setText(text);
    window_.HypConvertTextToInput();
    EXPECT_FLOAT_EQ(h.HyperbolaVelocity, 0.12F) << text;
  }
  // 12.6 is rounded to the nearest whole number; cutting it off would give 12.
  EXPECT_EQ(h.HyperbolaWidth, 13);
  EXPECT_FLOAT_EQ(h.HyperbolaRadius, 0.5F);
  EXPECT_FLOAT_EQ(h.HyperbolaAngle, 30);
  EXPECT_FLOAT_EQ(h.HyperbolaChangePercent, 5);
  EXPECT_FLOAT_EQ(h.HyperbolaXWeight, 2);
  // The order matters: "4.5" sets the value, and the two texts after it must leave it at 4.5.
  for (const char* text : {"4.5", ",", "abc"}) {
    window_.ThreeCompAnalysisLength->setText(text);
    window_.ThreeCompConvertTextToInput();
    EXPECT_FLOAT_EQ(plot::PlotHost.ThreeCompAnalysisWindow, 4.5F) << text;
  }
  EXPECT_TRUE(prompter_.Messages().empty());

  struct Clamp {
    float velocity, radius, angle;
    int32_t width;
    bool line;
    float velocityAfter, radiusAfter, angleAfter;
    int32_t widthAfter;
  };
  // Without the line tool, negative velocity, radius and width become 0 and the angle 100 becomes
  // 90. With it, the velocity -1 stays, since a line may slope either way, while the angle -5
  // still becomes 0.
  for (const Clamp c : {Clamp{-1, -1, 100, -3, false, 0, 0, 90, 0}, Clamp{-1, 2, -5, 4, true, -1, 2, 0, 4}}) {
    window_.LineAdaptation->setChecked(c.line);
    h.HyperbolaVelocity = c.velocity;
    h.HyperbolaRadius = c.radius;
    h.HyperbolaAngle = c.angle;
    h.HyperbolaWidth = c.width;
    window_.CheckAdaptationParameters();
    EXPECT_FLOAT_EQ(h.HyperbolaVelocity, c.velocityAfter);
    EXPECT_FLOAT_EQ(h.HyperbolaRadius, c.radiusAfter);
    EXPECT_FLOAT_EQ(h.HyperbolaAngle, c.angleAfter);
    EXPECT_EQ(h.HyperbolaWidth, c.widthAfter);
  }
}

TEST_F(DataAnalysisVelocityAdaptationTest, TheCMPPanelRaisesTheEnsembleRangeAndStopsAtAWrongNumber) {
  // The limits of the ensembles are 5 and 50. The typed 2 is below and the typed 99 above them, so
  // both ends are moved to the nearest limit, in the edits too.
  CMPPanel.FirstEnsembleNumber = 5;
  CMPPanel.LastEnsembleNumber = 50;
  window_.CMPEnableOrDisableOptions(nullptr);
  window_.MinEnsembleEdit->setText("2");
  window_.MaxEnsembleEdit->setText("99");
  EXPECT_TRUE(window_.CMPConvertTextToInput());
  EXPECT_EQ(CMPPanel.MinEnsemble, 5);
  EXPECT_EQ(window_.MinEnsembleEdit->text(), "5");
  EXPECT_EQ(window_.MaxEnsembleEdit->text(), "50");
  // Unlike the hyperbola panel, this one stops at the first bad text: it reports it, returns false
  // and leaves the slant velocity typed below at its old 0.05.
  window_.DeltaEnsembleEdit->setText("x");
  window_.SlantMinVelEdit->setText("0.3");
  EXPECT_FALSE(window_.CMPConvertTextToInput());
  EXPECT_EQ(prompter_.LastMessageText(), "'x' is not a valid floating point value");
  EXPECT_FLOAT_EQ(CMPPanel.SlantMinVelocity, 0.05F) << "the fields after it are not read";
}

TEST_F(DataAnalysisVelocityAdaptationTest, SwitchingAToolOnSwitchesTheToolsOffThatCannotWorkBesideIt) {
  window_.SpeedPick->click();
  AdaptationOn();
  EXPECT_TRUE(window_.SpeedPick->isChecked()) << "picking first, then the adaptation: both on";
  EXPECT_FALSE(window_.HyperbelPanel->isHidden());
  // The set button is shared by two panels and is moved to the one in use, so its parent tells
  // which tool owns it.
  EXPECT_EQ(window_.SetButton->parentWidget(), window_.HyperbelPanel);
  EXPECT_TRUE(plot::PlotHost.SpeedVelAdaptationDown);
  // The first click switches picking off, the second on again. It is the switching on that ends
  // the adaptation, so the order of the two tools decides whether both stay on.
  window_.SpeedPick->click();
  window_.SpeedPick->click();
  EXPECT_FALSE(window_.SpeedVelAdaptation->isChecked()) << "picking switched on ends the adaptation";
  EXPECT_TRUE(window_.HyperbelPanel->isHidden());
  EXPECT_EQ(window_.SetButton->parentWidget(), window_.PickPanel);

  window_.SpeedLayerShow->click();
  EXPECT_TRUE(window_.SpeedLayerShow->isChecked());
  EXPECT_FALSE(window_.SpeedPick->isChecked());
  EXPECT_TRUE(window_.PickPanel->isHidden());
  EXPECT_TRUE(plot::PlotGlobals.VerticalSplit);
  AdaptationOn();
  EXPECT_FALSE(window_.SpeedLayerShow->isChecked()) << "the adaptation closes the layer show";
  EXPECT_TRUE(window_.LayerShowPanel->isHidden());

  struct Unit {
    const char* time;
    float before, after;
  };
  // At 5 the velocity is replaced by 0.1 when the time is in ns but kept when it is in ms; 0.5 in
  // ns is kept as well.
  for (const Unit u : {Unit{"ns", 5, 0.1F}, Unit{"ms", 5, 5}, Unit{"ns", 0.5F, 0.5F}}) {
    // The tool has to be off while unit, velocity and count are changed, because the replacement
    // and the emptying of the table happen on switching on.
    window_.SpeedVelAdaptation->click();  // off
    shell::FileHeader.TimeDimension = u.time;
    Hyperbola().HyperbolaVelocity = u.before;
    velocity::Adaptations.AdaptationCount = 3;
    window_.SpeedVelAdaptation->click();
    EXPECT_FLOAT_EQ(Hyperbola().HyperbolaVelocity, u.after) << u.time << " " << u.before;
    EXPECT_EQ(Count(), 0) << "the table starts empty";
    EXPECT_TRUE(window_.DiffractionAdaptation->isChecked());
  }
  window_.HypEdit1->setText("0.25");
  // The loop leaves the tool on, so this trigger switches it off.
  window_.Velocityadaptation1->trigger();
  EXPECT_FALSE(window_.SpeedVelAdaptation->isChecked()) << "the menu item toggles the button";
  EXPECT_TRUE(window_.HyperbelPanel->isHidden());
}

TEST_F(DataAnalysisVelocityAdaptationTest, TheLayerShowAndTheCMPToolRefuseDisplaysTheyCannotWorkWith) {
  struct Case {
    const char* message;
    bool plot::PlotOptionGlobals::*option;
  };
  for (const Case c : {Case{"layer show not supported with Rotate90Degree display", &plot::PlotOptionGlobals::Rotate90Degree},
                       Case{"layer show not supported with FlipYAxis display", &plot::PlotOptionGlobals::FlipYAxis},
                       Case{"layer show not supported with reduction velocity display",
                            &plot::PlotOptionGlobals::UseReductionVelocity}}) {
    // Fresh options for each case leave one unsupported option set, so the message can come from
    // that option alone.
    plot::PlotGlobals = plot::PlotOptionGlobals{};
    // The member access binds tighter than the pointer-to-member operator, so c.option is taken
    // first and then applied to PlotGlobals.
    plot::PlotGlobals.*c.option = true;
    // A count of 3 differs from the expected 2, which shows that the refusal sets the count back.
    plot::PlotGlobals.DataSlotCount = 3;
    window_.SpeedLayerShow->click();
    EXPECT_EQ(prompter_.LastMessageText(), c.message);
    EXPECT_FALSE(window_.SpeedLayerShow->isChecked());
    EXPECT_TRUE(window_.LayerShowPanel->isHidden());
    EXPECT_EQ(plot::PlotGlobals.DataSlotCount, 2) << "two windows in use";
  }
  plot::PlotGlobals.Rotate90Degree = true;
  window_.SpeedCMPProcessing->click();
  EXPECT_EQ(prompter_.LastMessageText(), "CMP-processing not supported with Rotate90Degree display");
  EXPECT_FALSE(window_.SpeedCMPProcessing->isChecked());
  EXPECT_TRUE(window_.CMPProcessingPanel->isHidden());

  plot::PlotGlobals = plot::PlotOptionGlobals{};
  // Set before the tool goes on, so the test can see it cleared during the CMP display and brought
  // back by the second click, which also releases the geometry arrays.
  plot::PlotGlobals.TraceHeaderDistances = true;
  window_.SpeedCMPProcessing->click();
  EXPECT_FALSE(window_.CMPProcessingPanel->isHidden());
  EXPECT_FALSE(plot::PlotGlobals.TraceHeaderDistances) << "the CMP display uses equidistant traces";
  EXPECT_TRUE(velocity::CMPGeometryArrays.CMPGeometryAllocated);
  EXPECT_EQ(CMPPanel.CMPDataFileName, shell::FileHeader.DataFileNames[1]);
  window_.SpeedCMPProcessing->click();
  EXPECT_TRUE(plot::PlotGlobals.TraceHeaderDistances);
  EXPECT_FALSE(velocity::CMPGeometryArrays.CMPGeometryAllocated);
}

TEST_F(DataAnalysisVelocityAdaptationTest, TheFollowerDrawsItsCurveAtTheCursorAndLeavesNoneBehind) {
  plot::PlotGlobals.ShowSecondLine = true;
  plot::PlotGlobals.VerticalSplit = true;
  Open(window_.procdata2, {Profile("LINE2.00T", 20, 40, Flat)});
  AdaptationOn();
  window_.HypEdit1->setText("0.1");
  window_.HypEdit2->setText("4");
  // The picture holds no red before the first move, so later red pixels belong to the follower.
  const int before = RedPixels(1);
  EXPECT_EQ(before, 0);
  const QPoint apex = PixelOf(1, 10, 20);
  Move(1, apex);
  EXPECT_TRUE(RedNear(1, apex, 2));
  // The cursor goes five traces and ten samples away, so the new curve's apex leaves the old place
  // and red left there would be the old curve.
  Move(1, PixelOf(1, 5, 30));
  EXPECT_FALSE(RedNear(1, apex, 2)) << "the previous curve is gone";
  Move(2, PixelOf(2, 10, 20));
  EXPECT_EQ(RedPixels(1), 0) << "moving to window 2 wipes window 1";
  EXPECT_TRUE(RedNear(2, PixelOf(2, 10, 20), 2));
}

TEST_F(DataAnalysisVelocityAdaptationTest, ThePicksStayWhileTheFollowerRestoresTheWindow) {
  window_.SetPickPanelColor(platform::RgbColor(0, 255, 0));  // the picks are drawn in the panel's colour
  window_.SpeedPick->click();
  Down(1, PixelOf(1, 5, 10));
  ASSERT_EQ(picks::PickSets.ActLineGraphPointCount, 1);
  AdaptationOn();
  const auto green = [this] {
    int count = 0;
    const QImage& image = Picture(1);
    // The mask drops the alpha byte, and the colour must match exactly; blended edge pixels are
    // not counted.
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) count += (image.pixel(x, y) & 0xFFFFFF) == 0x00FF00 ? 1 : 0;
    return count;
  };
  const int picked = green();
  // Without visible pick pixels the comparison at the end would hold as 0 equals 0 and prove
  // nothing.
  ASSERT_GT(picked, 0);
  // The cursor keeps ten traces and twenty samples away from the pick, so its apex does not cover
  // the pick.
  Move(1, PixelOf(1, 15, 30));
  EXPECT_EQ(green(), picked);
}

TEST_F(DataAnalysisVelocityAdaptationTest, ClicksSetRemoveAndChangeEntriesAndShowThemOnTheSecondLine) {
  plot::PlotGlobals.ShowSecondLine = true;
  plot::PlotGlobals.VerticalSplit = true;
  Open(window_.procdata2, {Profile("LINE2.00T", 20, 40, Flat)});
  AdaptationOn();
  window_.HypEdit1->setText("0.1");
  window_.HypEdit2->setText("3");
  window_.SetButton->setChecked(true);
  Down(1, PixelOf(1, 5, 10));
  Down(2, PixelOf(2, 15, 30));
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(Entry(1).Window, 1);
  EXPECT_EQ(Entry(2).Window, 2) << "window 2 is the target window";
  // Traces and samples count from 1 while distance and time start at 0: trace 5 stands at 4 and
  // sample 10 at 9. The tolerance takes up the rounding to whole pixels.
  EXPECT_NEAR(Entry(1).Position, 4, 0.05);
  EXPECT_NEAR(Entry(1).Time, 9, 0.1);
  EXPECT_FALSE(RedNear(2, PixelOf(2, 5, 10), 2)) << "without \"view on 2. line\" window 2 shows its own only";

  window_.ShowAdaptationOnSecondLine->setChecked(true);
  window_.ChangeButton->setChecked(true);
  window_.HypEdit1->setText("0.2");
  // One trace and one sample beside the entry is near enough to catch it. The entry takes the
  // typed velocity and the clicked position, and the count stays 2.
  Down(1, PixelOf(1, 6, 11));
  ASSERT_EQ(Count(), 2);
  EXPECT_FLOAT_EQ(Entry(1).Velocity, 0.2F);
  EXPECT_NEAR(Entry(1).Position, 5, 0.05);
  EXPECT_TRUE(RedNear(2, PixelOf(2, 6, 11), 2)) << "the entry of window 1 shows on the second line too";
  // It works the other way round too: the entry set in window 2 shows in window 1.
  EXPECT_TRUE(RedNear(1, PixelOf(1, 15, 30), 2));

  window_.RemoveButton->setChecked(true);
  Down(1, PixelOf(1, 6, 12));
  ASSERT_EQ(Count(), 1);
  // The entry of window 2 has moved up into the freed first place, so an index kept from before a
  // removal no longer fits.
  EXPECT_EQ(Entry(1).Window, 2);
}

TEST_F(DataAnalysisVelocityAdaptationTest, InterceptAndVspLinesStartAtTheShotAndTheDistanceToolMeasuresAlongTheProfile) {
  struct Case {
    const char* name;
    QToolButton* kind;
    int32_t dataType;
    double startDistance;
  };
  // The start is the shot position 3, except for the VSP line on data type 6, which starts at the
  // offset 7. The intercept line on the same data type keeps 3.
  for (const Case c : {Case{"intercept", window_.InterceptAdaptation, 6, 3}, Case{"VSP", window_.VSPAdaptation, 1, 3},
                       Case{"VSP data", window_.VSPAdaptation, 6, 7}}) {
    SCOPED_TRACE(c.name);
    Open(window_.procdata1, {ShotProfile(c.dataType)});
    // From the second pass on the tool is already on and AdaptationOn does not empty the table, so
    // it is emptied here for the count of 1.
    velocity::ResetAdaptations();
    AdaptationOn(c.kind);
    Down(1, PixelOf(1, 12, 25));
    EXPECT_TRUE(Mouse.MouseDragActive);
    EXPECT_DOUBLE_EQ(Mouse.DragStartDistance, c.startDistance);
    EXPECT_DOUBLE_EQ(Mouse.DragStartTime, 0);
    // The line starts at the shot and time 0, not at the cursor: distance 3 is trace 4 and
    // distance 7 is trace 8, both at sample 1.
    EXPECT_EQ(QPoint(Mouse.DragStartPixelX, Mouse.DragStartPixelY), PixelOf(1, static_cast<int32_t>(c.startDistance) + 1, 1));
    Up(1, PixelOf(1, 12, 25));
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Entry(1).Kind, velocity::SegmentKind);
  }

  for (const bool rotated : {false, true}) {
    SCOPED_TRACE(rotated ? "rotated" : "normal");
    plot::PlotGlobals.Rotate90Degree = rotated;
    // The profile is plotted again after the option changed, so that picture and pixel positions
    // belong to the same orientation.
    window_.LoadDataClick(window_.Plot1);
    window_.SpeedDistance->click();
    EXPECT_FALSE(window_.SpeedVelAdaptation->isChecked());
    // Pixels of traces 4 and 9 at sample 10 (exchanged axes when rotated).
    const auto at = [&](int32_t t) {
      const QPoint p = PixelOf(1, t, 10);
      return rotated ? QPoint(p.y(), p.x()) : p;
    };
    Down(1, at(4));
    Move(1, at(9));
    // Traces 4 and 9 are five steps of 1 m apart. The pixel rounding may put the value just below
    // 5, hence the two accepted beginnings of the text.
    EXPECT_NEAR(Hyperbola().HyperbolaVelocity, 5, 0.05) << "|Δx| in the velocity edit";
    EXPECT_TRUE(window_.HypEdit1->text().startsWith("5.0") || window_.HypEdit1->text().startsWith("4.9"));
    Up(1, at(9));
    // Switched off so that the click in the next pass switches it on again.
    window_.SpeedDistance->click();  // off
  }
}

TEST_F(DataAnalysisVelocityAdaptationTest, ATwoPointLineStoresItsApparentVelocityAndItsRubberBandLeavesNothing) {
  struct Case {
    const char* time;
    float velocity;
  };
  // 10 m in 20 ns is 0.5 m/ns. 10 m in 20 ms is 0.5 m/ms, which is given as 500 m/s.
  for (const Case c : {Case{"ns", 0.5F}, Case{"ms", 500}}) {
    SCOPED_TRACE(c.time);
    Open(window_.procdata1, {ShotProfile(0, c.time)});
    velocity::ResetAdaptations();
    AdaptationOn(window_.Line2PointsAdaptation);
    window_.SetButton->setChecked(true);
    // A deep copy, since the picture itself is drawn on from here.
    const QImage clean = Picture(1).copy();
    Down(1, PixelOf(1, 3, 5));
    Move(1, PixelOf(1, 8, 25));
    EXPECT_NE(Picture(1), clean);
    // Back at its start the band has no length, so the picture equals the clean one when the band
    // drawn before is fully removed.
    Move(1, PixelOf(1, 3, 5));
    EXPECT_EQ(Picture(1), clean) << "a rubber band drawn twice leaves the picture as it was";
    Move(1, PixelOf(1, 13, 25));
    Up(1, PixelOf(1, 13, 25));
    EXPECT_NE(Picture(1), clean) << "the final line stays";
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Entry(1).Kind, velocity::TwoPointLineKind);
    // 10 m in 20 time units.
    EXPECT_NEAR(Entry(1).Velocity, c.velocity, c.velocity * 0.01);
    // For this kind the radius holds the start distance and the angle the start time: trace 3
    // gives 2 and sample 5 gives 4.
    EXPECT_NEAR(Entry(1).Radius, 2, 0.05);
    EXPECT_NEAR(Entry(1).Angle, 4, 0.1);
    window_.SpeedVelAdaptation->click();  // off
  }
}

TEST_F(DataAnalysisVelocityAdaptationTest, PlotOptionsWithANewDepthVelocityShowItInTheHyperbolaPanel) {
  plot::TPlotOptions options;
  plot::PlotOptions = &options;
  window_.Options1Click();
  options.VelocityEdit->setText("0.08");
  options.ApplyPlotOptions(&options);
  EXPECT_FLOAT_EQ(Hyperbola().HyperbolaVelocity, 0.08F);
  EXPECT_EQ(window_.HypEdit1->text(), "0.08");
  // The dialog is a local object, so the global pointer is cleared before it is destroyed.
  plot::PlotOptions = nullptr;
}

}  // namespace
}  // namespace analysis
