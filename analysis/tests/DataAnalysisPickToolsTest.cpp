// The pick panel's tools on the whole actual pick set: loads and refresh, the secondary picks,
// codes and colours, the interpolation, the arrows, difference picking, code ranges, the cursor
// menu, the 3D-pick question, the automatic save, the one-step undo and what is drawn.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "analysis/tests/DataAnalysisFixture.h"
#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "picks/forms/PickFormsState.h"
#include "picks/forms/PickSaveForm.h"
#include "platform/testing/WindowFit.h"
#include "shell/forms/CustomCursor.h"
#include "signal/ProcessingState.h"

namespace analysis {
namespace {

// Works the pick panel through its buttons, boxes and menu items and checks the outcome in the
// global pick sets, in the saved pick files and in the pixels of the drawn profile. Where a test
// needs picks, it either writes a pick file and loads it through a queued file choice, or puts
// them straight into the global actual set, which draws nothing until a redraw. Answers to yes/no
// questions are queued before the click that asks them. The picks, settings and file header are
// shared globals, so the order of steps within a test matters.
struct PickAt {
  int32_t trace;
  double time;
  int32_t code = 0;
};

// Adds an open primary profile of 30 traces to the base fixture; picks belong on traces 1 to 30.
class DataAnalysisPickToolsTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    shell::GlobalSettings.PicksColor = platform::RgbColor(255, 0, 0);
    for (const char* sub : {"proj/LINEDATA", "proj/ASCII"}) platform::CreateFolder(folder_ / sub);
    window_.SpeedPick->setChecked(true);
    // Zero amplitudes keep the section free of wiggle deflections, so the pixel tests see little
    // besides the picks.
    file_ = Profile("LINE1.00T", 30, 40, [](int32_t, int32_t) { return 0.0F; }, "Wigglemode");
    Open(window_.procdata1, {file_});
  }

  // LINEDATA/<name>.PCK with the picks (distance = trace - 1) and the header's layer number.
  std::string WritePicks(const std::string& name, std::initializer_list<PickAt> list, int32_t layer = 0) {
    picks::TotalLineGraphRecord set;
    set.LineGraphHeader.LayerNumber = layer;
    for (const PickAt& a : list) {
      picks::LineGraphValueRecord v{};
      v.TraceNumber = a.trace;
      // Traces count from 1 and distances from 0: trace 5 lies at distance 4, which fits a trace
      // increment of 1.
      v.Distance = a.trace - 1;
      v.Time = a.time;
      v.Code = a.code;
      set.LineGraphValues.push_back(v);
    }
    int32_t count = static_cast<int32_t>(set.LineGraphValues.size());
    // Starts as true, so the check after the save passes only if the call itself clears it.
    bool failed = true;
    picks::SavePickFile(count, set, failed, name);
    EXPECT_FALSE(failed);
    return folder_ / ("proj/LINEDATA/" + name + ".PCK");
  }

  // Replaces the actual picks in memory only. No file is read, nothing is redrawn and no undo copy
  // is taken, which the undo test relies on.
  void SetActualPicks(std::initializer_list<PickAt> list) {
    picks::PickSetGlobals& p = picks::PickSets;
    p.ActLineGraph.LineGraphValues.clear();
    for (const PickAt& a : list) {
      picks::LineGraphValueRecord v{};
      v.TraceNumber = a.trace;
      v.Distance = a.trace - 1;
      v.Time = a.time;
      v.Code = a.code;
      p.ActLineGraph.LineGraphValues.push_back(v);
    }
    // The count is kept apart from the vector and has to be set with it; Traces() and the tests go
    // by the count.
    p.ActLineGraphPointCount = static_cast<int32_t>(p.ActLineGraph.LineGraphValues.size());
  }

  // Reads as many entries as the count says, not the whole vector, so entries beyond the count do
  // not appear in the result.
  static std::vector<int32_t> Traces() {
    std::vector<int32_t> traces;
    const picks::PickSetGlobals& p = picks::PickSets;
    for (int32_t i = 0; i < p.ActLineGraphPointCount; ++i) traces.push_back(p.ActLineGraph.LineGraphValues[i].TraceNumber);
    return traces;
  }

  // Walks over the size of the first image, so the second must be at least as large. Any
  // difference in a pixel's value counts as one, however small.
  static int DifferentPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
    return n;
  }

  std::string file_;
};

TEST_F(DataAnalysisPickToolsTest, TwoFilesLoadedAtOnceAndRefreshRereadsOnlyTheFirst) {
  const std::string a = WritePicks("A", {{5, 10}});
  const std::string b = WritePicks("B", {{8, 12}, {9, 12}});
  prompter_.QueueOpenFiles({a, b}, 1);
  window_.LoadPick->click();
  picks::PickSetGlobals& p = picks::PickSets;
  // One pick from A and two from B end up in the same set, while the remembered file name is that
  // of A alone.
  ASSERT_EQ(p.ActLineGraphPointCount, 3);
  EXPECT_EQ(AnalysisWindow.ActPickFileName, a);
  EXPECT_EQ(p.ActLineGraph.LineGraphHeader.PickColor, static_cast<int32_t>(window_.PickPanelColor()));
  window_.RefreshPick->click();
  // Traces 8 and 9 came from B and are gone after the refresh.
  EXPECT_EQ(Traces(), std::vector<int32_t>{5});
}

TEST_F(DataAnalysisPickToolsTest, LayerShowColoursFollowTheFirstCodeOfALoad) {
  // The red part equals the index, so every entry differs and a match of colours proves which
  // entry was taken.
  for (size_t i = 1; i <= 100; ++i) shell::LayerShow.LayerShowColors[i] = platform::RgbColor(static_cast<int>(i), 7, 9);
  window_.PickUseCodeBox->click();
  window_.PickUseLayerShowColorsBox->click();
  struct Case {
    int32_t code;
    size_t colour;
  };
  // The expected entry is the code modulo 100, with entry 100 standing in where that gives no
  // positive index: 203 gives 3, 300 gives 0 and so 100, and -5 gives 100 as well.
  for (const Case c : {Case{203, 3}, Case{300, 100}, Case{-5, 100}}) {
    SCOPED_TRACE(c.code);
    // The same file is overwritten in each round, so only the code of its single pick changes
    // between loads.
    prompter_.QueueOpenFiles({WritePicks("C", {{4, 10, c.code}})}, 1);
    window_.LoadPick->click();
    EXPECT_EQ(window_.PickPanelColor(), shell::LayerShow.LayerShowColors[c.colour]);
    EXPECT_EQ(window_.PickCodeEdit->value(), c.code);
    EXPECT_EQ(picks::PickSets.ActPickCode, c.code);
  }
}

TEST_F(DataAnalysisPickToolsTest, TheCodeSpinMovesTheCodeBy25) {
  // The value runs 0, 25, 50, back to 25 and up to 50 again. The first three steps call the
  // handlers directly; the last goes through the spin box and must use the same step.
  window_.PickCodeEditGVUpClick();
  window_.PickCodeEditGVUpClick();
  EXPECT_EQ(window_.PickCodeEdit->value(), 50);
  window_.PickCodeEditGVDownClick();
  EXPECT_EQ(picks::PickSets.ActPickCode, 25);
  window_.PickCodeEdit->stepUp();  // the edit's own arrows
  EXPECT_EQ(window_.PickCodeEdit->value(), 50);
}

TEST_F(DataAnalysisPickToolsTest, InterpolateFillsTheLastGapOrWithAllTheTrailingRunOfGaps) {
  SetActualPicks({{10, 5}, {20, 15}});
  // Every second trace of the gap from 10 to 20 is filled, which adds 12, 14, 16 and 18.
  window_.NthPickEdit->setText(QStringLiteral("2"));
  window_.PickInterpolate->click();
  std::vector<int32_t> traces = Traces();
  // A multiset leaves the order of the added picks open but still shows a pick that was put in
  // twice.
  EXPECT_EQ(std::multiset<int32_t>(traces.begin(), traces.end()), (std::multiset<int32_t>{10, 12, 14, 16, 18, 20}));

  window_.AllUpDown->setChecked(true);
  // Walking back from the end, 10/20 and 3/10 are gaps, and 2/3 are neighbours that end the run.
  // The step edit was set to 2 above and is not set again here, yet each trace from 1 to 20 is
  // expected exactly once.
  SetActualPicks({{1, 5}, {2, 5}, {3, 5}, {10, 12}, {20, 22}});
  window_.PickInterpolate->click();
  traces = Traces();
  std::multiset<int32_t> expected;
  for (int32_t t = 1; t <= 20; ++t) expected.insert(t);
  // 10..20 and 3..10 filled at every trace; nothing before the pair 2/3.
  EXPECT_EQ(std::multiset<int32_t>(traces.begin(), traces.end()), expected);
}

TEST_F(DataAnalysisPickToolsTest, TheArrowsMoveNothingWithoutPicksAndOnlyTheLastOneWithoutAll) {
  // With an empty set there is no last pick to move, and the click must leave the count at 0.
  window_.SpeedPickRight->click();
  EXPECT_EQ(picks::PickSets.ActLineGraphPointCount, 0);
  // The last pick is the last in the list, not the one with the highest trace: here it is trace 3,
  // which the right arrow takes to trace 5.
  SetActualPicks({{5, 10}, {3, 10}});
  window_.SpeedPickChangeValue->setValue(2);
  window_.SpeedPickRight->click();
  window_.SpeedPickUp->click();
  // Refers to the global vector itself, so the checks after the next click see the moved values.
  const auto& v = picks::PickSets.ActLineGraph.LineGraphValues;
  EXPECT_EQ(v[0].TraceNumber, 5);
  EXPECT_DOUBLE_EQ(v[0].Time, 10);
  EXPECT_EQ(v[1].TraceNumber, 5);
  // Trace 3 started at distance 2; the move adds two trace increments, so trace number and
  // distance change together.
  EXPECT_DOUBLE_EQ(v[1].Distance, 2 + 2 * shell::FileHeader.TraceIncrement);
  EXPECT_DOUBLE_EQ(v[1].Time, 10 - 2 * shell::FileHeader.TimeIncrement);
  window_.AllUpDown->setChecked(true);
  window_.SpeedPickDown->click();
  // The first pick was not moved by the earlier clicks, so its time still counts from 10.
  EXPECT_DOUBLE_EQ(v[0].Time, 10 + 2 * shell::FileHeader.TimeIncrement);
}

TEST_F(DataAnalysisPickToolsTest, DifferencePickingAnsweredNoKeepsThePicksAndYesClearsThemWithoutASecondQuestion) {
  SetActualPicks({{5, 10}});
  prompter_.QueueYesNo(false);
  window_.DifferencePick->click();
  EXPECT_EQ(picks::PickSets.ActLineGraphPointCount, 1);
  // Refusing puts the manual mode back, so the buttons agree with the unchanged flag.
  EXPECT_TRUE(window_.ManualPick->isChecked());
  EXPECT_FALSE(picks::PickSets.DifferencePick);
  prompter_.QueueYesNo(true);
  window_.DifferencePick->click();
  EXPECT_EQ(picks::PickSets.ActLineGraphPointCount, 0);
  // One question for each of the two clicks: the clearing after "yes" must not ask for its own
  // confirmation.
  EXPECT_EQ(prompter_.Questions().size(), 2U);
  EXPECT_TRUE(picks::PickSets.DifferencePick);
  EXPECT_FALSE(window_.RemoveButton->isEnabled());
  EXPECT_FALSE(window_.RemoveDoublePicksButton->isEnabled());
  window_.ManualPick->click();
  EXPECT_TRUE(window_.RemoveButton->isEnabled());
  EXPECT_FALSE(picks::PickSets.DifferencePick);
}

TEST_F(DataAnalysisPickToolsTest, SecondaryFilesWithoutCodesTakeTheirLayerNumberLessOne) {
  // Both files hold code 77, which must not survive the load: layer 3 gives code 2 and layer 5
  // gives code 4.
  prompter_.QueueOpenFiles({WritePicks("S3", {{4, 10, 77}}, 3), WritePicks("S5", {{6, 10, 77}}, 5)}, 1);
  window_.LoadSecPicks->click();
  const picks::PickSetGlobals& p = picks::PickSets;
  ASSERT_EQ(p.SecLineGraphPointCount, 2);
  EXPECT_EQ(p.SecLineGraph.LineGraphValues[0].Code, 2);
  EXPECT_EQ(p.SecLineGraph.LineGraphValues[1].Code, 4);
  EXPECT_EQ(p.ActLineGraphPointCount, 0);  // the actual picks are untouched
  window_.LoadSecPicks->click();           // released: emptied
  EXPECT_EQ(p.SecLineGraphPointCount, 0);
}

TEST_F(DataAnalysisPickToolsTest, CodeToRangeCodesTheTracesOfTheDistanceRange) {
  SetActualPicks({{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}});
  window_.PickCodeEdit->setValue(9);
  window_.MinRangeEdit->setText(QStringLiteral("1.2"));
  window_.MaxRangeEdit->setText(QStringLiteral("2.0"));
  // With a zero increment a distance cannot be turned into a trace number, so the click must leave
  // the codes alone.
  shell::FileHeader.TraceIncrement = 0;
  window_.PickCodeApplyOnRange->click();
  EXPECT_EQ(picks::PickSets.ActLineGraph.LineGraphValues[2].Code, 0);
  shell::FileHeader.ProfileStart = 0;
  // At 0.5 per trace, 1.2 is 2.4 increments, which leads to trace 3, and 2.0 is 4 increments,
  // which leads to trace 5. The picks' own distances play no part: by those, only trace 3 at
  // distance 2 would lie in the range.
  shell::FileHeader.TraceIncrement = 0.5F;
  window_.PickCodeApplyOnRange->click();
  std::vector<int32_t> codes;
  for (const auto& v : picks::PickSets.ActLineGraph.LineGraphValues) codes.push_back(v.Code);
  EXPECT_EQ(codes, (std::vector<int32_t>{0, 0, 9, 9, 9, 0}));
}

TEST_F(DataAnalysisPickToolsTest, TheCursorItemsTickTheirGroupAndSetTheChosenCursor) {
  shell::LoadCustomCursor();  // as the program's start does: "Black arrow" is screen cursor 1
  struct Case {
    QAction* item;
    bool arrow, cross, large;
    Qt::CursorShape shape;
  };
  // The large cross ticks the plain cross item too, while the black arrow leaves all three of the
  // compared items unticked and shows as a bitmap cursor.
  for (const Case c : {Case{window_.LargeCross1, false, true, true, Qt::CrossCursor},
                       Case{window_.Cross1, false, true, false, Qt::CrossCursor},
                       Case{window_.Arrow1, true, false, false, Qt::ArrowCursor},
                       Case{window_.Blackarrow1, false, false, false, Qt::BitmapCursor}}) {
    c.item->trigger();
    SCOPED_TRACE(c.item->text().toStdString());
    EXPECT_EQ(window_.Arrow1->isChecked(), c.arrow);
    EXPECT_EQ(window_.Cross1->isChecked(), c.cross);
    EXPECT_EQ(window_.LargeCross1->isChecked(), c.large);
    // The remembered cursor and the one the window really shows are checked separately, as one
    // could change without the other.
    EXPECT_EQ(window_.ChosenCursor.shape(), c.shape);
    EXPECT_EQ(window_.cursor().shape(), c.shape);
  }
  EXPECT_TRUE(window_.Blackarrow1->isChecked());
}

TEST_F(DataAnalysisPickToolsTest, ThreeDPicksAskToPlaceZeroReceiversAndNoUnticks) {
  prompter_.QueueYesNo(false);
  window_.PickUse3DPicks->click();
  ASSERT_FALSE(prompter_.Questions().empty());
  // The text is compared letter by letter, so a change to the question in the window needs the
  // same change here.
  EXPECT_EQ(prompter_.Questions().back(),
            "traceheader receiver geometries are all 0 - automatic acutalizing based on the fileheader coordinates?");
  EXPECT_FALSE(window_.PickUse3DPicks->isChecked());
  EXPECT_FALSE(window_.PickPanel3D->isVisible());
  prompter_.QueueYesNo(true);
  window_.PickUse3DPicks->click();
  // In Qt a widget counts as visible only when its parents are shown too, so this needs the window
  // itself on screen.
  EXPECT_TRUE(window_.PickPanel3D->isVisible());
  // Accepting also switches on codes, layer colours and the changing of pick positions, and the
  // code setting follows its box.
  EXPECT_TRUE(window_.PickUseCodeBox->isChecked());
  EXPECT_TRUE(window_.PickUseLayerShowColorsBox->isChecked());
  EXPECT_TRUE(window_.ChangePickPosition->isChecked());
  EXPECT_TRUE(shell::GlobalSettings.PickUseCode);
}

TEST_F(DataAnalysisPickToolsTest, SwitchingThePickToolOffSavesBothFormatsBeforeClearing) {
  SetActualPicks({{5, 10}, {6, 11}});
  // The automatic save takes its formats from this form, so the boxes have to be ticked before the
  // tool is switched off.
  picks::TPickSave& form = picks::EnsurePickSave(&window_);
  form.AutoSaveCheck->setChecked(true);
  form.AutoSaveSonvexWin->setChecked(true);
  form.AutoSaveAsciiColumns->setChecked(true);
  prompter_.QueueYesNo(true);
  window_.SpeedPick->setChecked(false);
  EXPECT_EQ(prompter_.Questions().back(), "do you wish to save the actual picks using the automatic filename?");
  int32_t count = 0;
  picks::TotalLineGraphRecord back;
  bool failed = false;
  // The name comes from the profile LINE1.00T; both formats use it, each in its own folder.
  std::string binary = folder_ / "proj/LINEDATA/LINE1.PCK";
  picks::LoadPickFile(count, back, failed, binary);
  EXPECT_FALSE(failed);
  // Two picks in the file and none left in memory show that the save ran before the set was
  // emptied.
  EXPECT_EQ(count, 2);
  std::string ascii = folder_ / "proj/ASCII/LINE1.PCK";
  picks::LoadPickFile(count, back, failed, ascii, {.Format = 6});
  EXPECT_FALSE(failed);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(picks::PickSets.ActLineGraphPointCount, 0);
}

TEST_F(DataAnalysisPickToolsTest, UndoWithoutACopyOrAfterAnotherPrimaryProfileChangesNothing) {
  SetActualPicks({{5, 10}, {6, 10}});
  window_.CheckUndoPicks->setChecked(true);
  window_.UndoPicksButton->click();  // no copy taken yet
  EXPECT_EQ(picks::PickSets.ActLineGraphPointCount, 2);
  window_.CopyPicksToUndo();
  // Changes the set without touching the copy, so the undo has something to bring back.
  SetActualPicks({{7, 10}});
  window_.UndoPicksButton->click();
  EXPECT_EQ(Traces(), (std::vector<int32_t>{5, 6}));
  window_.UndoPicksButton->click();  // the same copy again
  EXPECT_EQ(Traces(), (std::vector<int32_t>{5, 6}));
  // Another profile becomes primary: its picks are not replaced by those of the first.
  Open(window_.procdata1, {Profile("LINE2.00T", 30, 40, Flat)});
  SetActualPicks({{9, 10}});
  window_.UndoPicksButton->click();
  EXPECT_EQ(Traces(), (std::vector<int32_t>{9}));
}

TEST_F(DataAnalysisPickToolsTest, LoadedPicksAreDrawnInTheirCodeColourAndResetGivesTheBackgroundBack) {
  for (size_t i = 1; i <= 100; ++i) shell::LayerShow.LayerShowColors[i] = platform::RgbColor(0, 0, 200);
  // Set after the loop, which would otherwise paint entry 3 blue as well.
  shell::LayerShow.LayerShowColors[3] = platform::RgbColor(0, 160, 0);
  window_.PickUseCodeBox->click();
  window_.PickUseLayerShowColorsBox->click();
  prompter_.QueueOpenFiles({WritePicks("D", {{10, 20, 0}, {20, 20, 3}})}, 1);
  window_.LoadPick->click();
  const QImage& work = window_.WorkImages[1]->Image();
  // Counts the pixels of one colour in the 7 by 7 square around a point; the masks leave the alpha
  // part out of the comparison.
  const auto colourNear = [&](QPoint p, QRgb rgb) {
    int n = 0;
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx) n += (Picture(1).pixel(p + QPoint(dx, dy)) & 0xFFFFFF) == (rgb & 0xFFFFFF);
    return n;
  };
  // Code 0 is the actual code, drawn in the pick panel's colour (its layer colour, blue); code 3
  // is drawn in its own layer colour; neither in the pick colour of the settings.
  EXPECT_EQ(window_.PickPanelColor(), platform::RgbColor(0, 0, 200));
  // Time 20 is the 21st sample, as samples count from 1 and the first lies at time 0.
  EXPECT_GT(colourNear(PixelOf(1, 10, 21), qRgb(0, 0, 200)), 0);
  EXPECT_EQ(colourNear(PixelOf(1, 10, 21), kPickRgb), 0);
  EXPECT_GT(colourNear(PixelOf(1, 20, 21), qRgb(0, 160, 0)), 0);
  EXPECT_EQ(colourNear(PixelOf(1, 20, 21), kPickRgb), 0);
  prompter_.QueueYesNo(true);
  window_.ResetPick->click();
  EXPECT_EQ(prompter_.Questions().back(), "you want to reset all picks ?");
  EXPECT_EQ(picks::PickSets.ActLineGraphPointCount, 0);
  // The work image holds the section without picks, so equality over the whole picture means that
  // no trace of a pick is left.
  EXPECT_EQ(Picture(1), work);
}

TEST_F(DataAnalysisPickToolsTest, ShowCodeAndPickDifferencesDrawLabelsBesideThePicks) {
  // Two picks on the same trace, 10 apart in time, give the difference labels a pair to work on.
  SetActualPicks({{10, 20, 7}, {10, 30, 7}});
  window_.RedrawActualPicks();
  // A deep copy, so the redraws that follow cannot alter the picture used for comparison.
  const QImage plain = Picture(1).copy();
  window_.ShowPickCode->setChecked(true);
  window_.RedrawActualPicks();
  const QImage coded = Picture(1).copy();
  EXPECT_GT(DifferentPixels(plain, coded), 10);

  window_.ShowPickCode->setChecked(false);
  // Set directly, because the button would ask its question and clear the picks this test needs.
  picks::PickSets.DifferencePick = true;
  picks::PickSets.ShowPickDifferences = false;
  window_.RedrawActualPicks();
  // Taken with difference picking already on, so the only change before the next comparison is the
  // label switch.
  const QImage bare = Picture(1).copy();
  picks::PickSets.ShowPickDifferences = true;
  window_.RedrawActualPicks();
  EXPECT_GT(DifferentPixels(bare, Picture(1)), 10);
}

TEST_F(DataAnalysisPickToolsTest, SecondaryPicksAreDrawnInTheirColourUnlessOnlyOnSecondaryLines) {
  shell::GlobalSettings.SecPicksColor = platform::RgbColor(0, 0, 255);
  const QImage before = Picture(1).copy();
  prompter_.QueueOpenFiles({WritePicks("S", {{15, 20}})}, 1);
  window_.LoadSecPicks->click();
  // Takes the window number, as the same pick is looked for in both views.
  const auto blueNear = [this](int32_t window) {
    const QPoint at = PixelOf(window, 15, 21);
    int blue = 0;
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx) blue += (Picture(window).pixel(at + QPoint(dx, dy)) & 0xFFFFFF) == 0x0000FF;
    return blue;
  };
  EXPECT_GT(blueNear(1), 0);
  window_.SecPicksPlotOnlyOnSecondaryLines->setChecked(true);
  // The replot applies the box: window 1 must then match the picture taken before the secondary
  // picks were loaded.
  window_.SpeedButton6Click(window_.SpeedButton6);
  EXPECT_EQ(DifferentPixels(before, Picture(1)), 0);
  // A second line: its window shows the secondary picks, "only sec. lines" or not.
  Open(window_.procdata2, {Profile("LINE2.00T", 30, 40, [](int32_t, int32_t) { return 0.0F; })});
  // Stops here if the second view is hidden, since the pixel checks below rely on it being laid
  // out.
  ASSERT_FALSE(window_.Images[2]->isHidden());
  EXPECT_GT(blueNear(2), 0);
  EXPECT_EQ(blueNear(1), 0);
  window_.SecPicksPlotOnlyOnSecondaryLines->setChecked(false);
  window_.SpeedButton6Click(window_.SpeedButton6);
  EXPECT_GT(blueNear(2), 0);
  EXPECT_GT(blueNear(1), 0);
}

TEST_F(DataAnalysisPickToolsTest, MarkerInterpolationPutsTheSecondaryPicksDown) {
  // The hook has to be set before it is called; calling an unset one would break off the test.
  ASSERT_TRUE(processing::AnalysisWindowHandOver.ShowSecondaryPicks);
  processing::AnalysisWindowHandOver.ShowSecondaryPicks();
  EXPECT_TRUE(window_.LoadSecPicks->isChecked());
}

TEST_F(DataAnalysisPickToolsTest, VelocityInterpolationStaysDownOnlyForTheManuallyScaledStrip) {
  struct Case {
    bool shown, overlay, manual, down;
  };
  // Only the first row meets all three conditions: the strip is shown, it is not an overlay and
  // its scaling is manual. Each other row breaks exactly one of them.
  for (const Case c : {Case{true, false, true, true}, Case{false, false, true, false}, Case{true, true, true, false},
                       Case{true, false, false, false}}) {
    window_.add2columdata1->setChecked(c.shown);
    TwoColumnData.Overlay = c.overlay;
    TwoColumnData.ManualScaling = c.manual;
    // Set beforehand so that the check below proves that pressing the button resets it.
    TwoColumnData.FirstClickSet = true;
    window_.InterpolatePickVelocities->click();
    EXPECT_EQ(window_.InterpolatePickVelocities->isChecked(), c.down);
    if (c.down) {
      EXPECT_FALSE(TwoColumnData.FirstClickSet);
    }
    // Each row has to begin with the button up, as a click on a pressed button would release it.
    window_.InterpolatePickVelocities->setChecked(false);
  }
}

TEST_F(DataAnalysisPickToolsTest, ThePickPanelIsWholeInsideTheWindowAfterEveryAdaptation) {
  // The frame adds 4 pixels to the width: 1362 fills a screen of 1366.
  for (const int width : {1362, 900}) {
    window_.resize(width, 700);
    window_.move(0, 0);
    const auto whole = [&](const char* what) {
      SCOPED_TRACE(std::string(what) + " at " + std::to_string(width));
      // Lets pending layout and resize events run first; the geometry read below could otherwise
      // be that of the previous state.
      QApplication::processEvents();
      EXPECT_TRUE(window_.centralWidget()->rect().contains(window_.PickPanel->geometry()));
      for (const QWidget* control : window_.PickPanel->findChildren<const QWidget*>()) {
        // Options that are folded away are skipped, as their geometry need not fit the panel.
        if (!control->isVisibleTo(window_.PickPanel)) continue;
        // Controls may sit inside group boxes, so their position is converted to panel coordinates
        // before the comparison.
        const QRect inPanel(control->mapTo(window_.PickPanel, QPoint(0, 0)), control->size());
        EXPECT_TRUE(window_.PickPanel->rect().contains(inPanel)) << control->objectName().toStdString();
      }
      for (const std::string& cut : platform::testsupport::CutCaptions(*window_.PickPanel)) ADD_FAILURE() << cut;
      platform::testsupport::ExpectPlacedOnScreen(window_);
      // A growing panel must not squeeze the profile view down to nothing.
      EXPECT_GT(window_.Images[1]->height(), 100);
    };
    whole("plain");
    window_.PickOptions->click();
    whole("add. options");
    prompter_.QueueYesNo(true);
    window_.PickUse3DPicks->click();
    whole("3D picks");
    // Both boxes are switched back, so the next width starts again from the plain panel.
    window_.PickOptions->click();
    window_.PickUse3DPicks->click();
  }
}

}  // namespace
}  // namespace analysis
