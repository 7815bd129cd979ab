// The travel-time window's editing driven offscreen through its mouse handlers and buttons on
// three shots: assigning by click, drag and interpolation, moving a range in change mode, the
// velocity line, removing codes and shots, the assign panel's buttons and the point utilities,
// each with Undo.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "modelling/forms/TravelTimePlot.h"
#include "modelling/tests/TravelTimeWindowFixture.h"
#include "pickfiles/PickMarks.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/EditTyping.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "shell/text/NumberFormat.h"

namespace modelling {
namespace {

using Entry = picks::LineGraphValueRecord;

// Only the three colour bytes are compared, as the image may carry an alpha byte. A point outside
// the image counts as not having the colour.
bool IsColour(const QImage& image, QPoint p, platform::Color c) {
  return image.valid(p) && (image.pixel(p) & 0xFFFFFF) == (qRgb(platform::RedOf(c), platform::GreenOf(c), platform::BlueOf(c)) & 0xFFFFFF);
}

// Unlike the colour check this does not test the position, so the point must lie inside the image.
bool IsWhite(const QImage& image, QPoint p) { return (image.pixel(p) & 0xFFFFFF) == 0xFFFFFF; }

// Pixels that differ between two pictures of one size inside the rectangle.
int Differences(const QImage& a, const QImage& b, const QRect& area) {
  // The bottom and right of a QRect are its last row and column, hence the inclusive loops.
  // Positions outside the first image are skipped and add nothing.
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) n += a.valid(x, y) && a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
  }
  return n;
}

// Three shots at 0, 55 and 110 m with receivers 10..100 m: after the sort entries 1..10 are
// shot 1, 11..20 shot 2 and 21..30 shot 3, each by receiver.
class TravelTimeEditingTest : public testsupport::TravelTimeWindowTest {
 protected:
  void OpenWithThreeShots() {
    Open();
    Load({WriteShot("SHOT1", 0), WriteShot("SHOT2", 55), WriteShot("SHOT3", 110)});
    // A fatal check inside a helper leaves only the helper; the calling test runs on.
    ASSERT_EQ(Count(), 30);
  }

  // Entry numbers start at 1 as in the window, so index 0 is not valid here. The reference is to
  // the live entry: writing through it changes the set, and after a new sort the same number can
  // mean another pick.
  Entry& At(int32_t index) { return TravelTimeData.TravelTimes().LineGraphValues[static_cast<std::size_t>(index - 1)]; }

  // The position is worked out from the current view and margins, so a pixel kept from before a
  // change of view or of the pick's time no longer points at the pick.
  QPoint PixelOf(int32_t index) {
    const TravelTimeWindowState& w = TravelTimeWindow;
    const platform::Point p = TravelTimePixel(At(index), w, w.PlotMarginLeft, w.PlotMarginTop);
    return {p.x, p.y};
  }

  void Press(QPoint p) { window_.Image1MouseDown(p.x(), p.y()); }
  void Release(QPoint p) { window_.Image1MouseUp(p.x(), p.y()); }
  void Click(int32_t index) {
    // One pixel off in both directions, so that the window has to find the nearest pick and does
    // not rely on an exact hit.
    const QPoint p = PixelOf(index) + QPoint(1, 1);
    Press(p);
    Release(p);
  }

  std::vector<int32_t> Codes(int32_t first, int32_t last) {
    std::vector<int32_t> codes;
    for (int32_t i = first; i <= last; ++i) codes.push_back(At(i).Code);
    return codes;
  }

  // Half size of the pick crosses.
  int SymbolHalf() {
    // The text height depends on the font, so the symbol font is set first, and it stays set on
    // the canvas. The crosses reach a sixth of the height of an x to each side, rounded down.
    platform::Canvas& canvas = window_.Image1->Picture().GetCanvas();
    canvas.font = shell::Globals.SymbolFont;
    return canvas.TextHeight("x") / 6;
  }

  // The mode button is a toggle. A test that calls this a second time unchecks it first, or the
  // click would leave the mode instead of entering it.
  void StartAssigning(int32_t layer) {
    window_.LayerNumberEdit->setValue(layer);
    window_.SpeedAssign->click();
    ASSERT_TRUE(window_.AssignPanel->isVisibleTo(&window_));
  }
};

TEST_F(TravelTimeEditingTest, AssignsAClickedPickAndADraggedRunAndUndoGivesTheCodesBack) {
  OpenWithThreeShots();
  StartAssigning(2);
  EXPECT_EQ(window_.HelpContext, 50200);
  EXPECT_TRUE(window_.Assign1->isChecked());
  const int s = SymbolHalf();
  // With a half size of 0 all the points checked below would fall on the pick's centre and prove
  // nothing about the symbol's shape.
  ASSERT_GE(s, 1);
  // Entry 12 is the second receiver of shot 2.
  const QPoint pick = PixelOf(12);
  const platform::Color layer2 = shell::LayerShow.LayerShowColors[static_cast<std::size_t>(picks::LayerShowColorIndexOfCode(2))];
  EXPECT_FALSE(IsColour(Picture(), pick + QPoint(0, -s), layer2));

  // The pick is assigned at the press, before any release; only the rest of the run waits for the
  // release.
  Press(pick + QPoint(2, 1));
  EXPECT_EQ(At(12).Code, 2);
  EXPECT_EQ(TravelTimeWindow.LastAssignedShot, 2);
  const QImage assigned = Picture();
  EXPECT_TRUE(IsColour(assigned, pick + QPoint(-s, -s), layer2)) << "the cross in the layer's colour";
  EXPECT_TRUE(IsColour(assigned, pick + QPoint(0, -s), layer2)) << "the plus over it";
  EXPECT_TRUE(IsColour(assigned, pick + QPoint(-s, 0), layer2));

  // Dragged along the shot to its sixth pick: the run between is assigned at the release.
  window_.Image1MouseMove(PixelOf(14).x(), PixelOf(14).y());
  // The run goes from the pressed entry 12 to the released entry 16, both included. Entries 11 and
  // 17 keep code 0, and so does shot 1, although its receivers lie at the same distances.
  Release(PixelOf(16));
  EXPECT_EQ(Codes(11, 17), (std::vector<int32_t>{0, 2, 2, 2, 2, 2, 0}));
  EXPECT_EQ(Codes(1, 10), std::vector<int32_t>(10, 0));
  EXPECT_FALSE(TravelTimeWindow.MouseDragging);

  window_.Undo1Click();
  EXPECT_EQ(Codes(1, 30), std::vector<int32_t>(30, 0)) << "the snapshot of the last press";
}

TEST_F(TravelTimeEditingTest, TheAssignDragMarksTheCandidateOfTheSameShotWithAnO) {
  OpenWithThreeShots();
  StartAssigning(1);
  Press(PixelOf(12));
  // Taken after the press, so that the newly coloured symbol of entry 12 does not count as a
  // difference.
  const QImage clean = Picture();
  // Halfway between a pick of shot 1 and one of shot 2 the mark goes to shot 2's pick.
  window_.Image1MouseMove(PixelOf(5).x(), PixelOf(15).y());
  const QImage marked = Picture();
  const QPoint candidate = PixelOf(15);
  const QRect around(candidate - QPoint(8, 8), candidate + QPoint(8, 8));
  EXPECT_GT(Differences(clean, marked, around), 4) << "the O around the candidate";
  // As many pixels differ in the whole picture as in the small square around the candidate, so the
  // mark is the only thing that was drawn.
  EXPECT_EQ(Differences(clean, marked, clean.rect()), Differences(clean, marked, around)) << "nothing else drawn";
  // The next move takes the last mark away before it marks again.
  window_.Image1MouseMove(PixelOf(18).x(), PixelOf(18).y());
  // Not one pixel may remain changed: the mark has to be removed by restoring what was beneath it,
  // including the pick's own symbol.
  EXPECT_EQ(Differences(clean, Picture(), around), 0);
}

TEST_F(TravelTimeEditingTest, ChangeModeMovesTheMarkedRangeAndRedrawsOnEveryPlotDelayedMove) {
  OpenWithThreeShots();
  window_.SpeedChange->click();
  // The two modes share this group, and its first choice changes its caption with the mode.
  EXPECT_EQ(window_.SetRemoveGroup->ItemText(0), QStringLiteral("move"));
  EXPECT_TRUE(window_.MovePanel->isVisibleTo(&window_));
  EXPECT_EQ(window_.HelpContext, 50100);
  std::vector<double> times;
  for (int32_t i = 1; i <= 30; ++i) times.push_back(At(i).Time);

  // The first click only marks where the range starts. The press on entry 15 below then fixes its
  // end and begins the move.
  Click(13);
  EXPECT_TRUE(TravelTimeWindow.ChangeRangeMarked);
  EXPECT_TRUE(IsColour(Picture(), PixelOf(13) + QPoint(0, -SymbolHalf()), platform::clRed)) << "the range start red";

  shell::GlobalSettings.PlotDelay = 2;
  // The counter runs on over earlier moves, so it is cleared to make the even steps of the loop
  // the ones that redraw.
  TravelTimeWindow.MouseMoveCount = 0;
  const QPoint end = PixelOf(15);
  Press(end);
  // Read before the release, so the expected shift uses the scale at which the drag was made.
  const float timePerPixel = TravelTimeWindow.TimePerPixel;
  for (int step = 1; step <= 10; ++step) {
    const QImage before = Picture();
    window_.Image1MouseMove(end.x(), end.y() + step);
    EXPECT_EQ(Picture() != before, step % 2 == 0) << "move " << step;
  }
  Release(end + QPoint(0, 10));
  for (int32_t i = 1; i <= 30; ++i) {
    // Ten pixels down add ten times the time per pixel to entries 13, 14 and 15. All others, in
    // the same shot too, must stay as they were.
    const double moved = i >= 13 && i <= 15 ? 10.0 * timePerPixel : 0.0;
    EXPECT_NEAR(At(i).Time, times[static_cast<std::size_t>(i - 1)] + moved, 1e-4) << i;
  }
  EXPECT_FALSE(TravelTimeWindow.ChangeRangeMarked);
  // The mark is used up by one move, so the next click starts a new range.
  EXPECT_EQ(TravelTimeWindow.ChangeRangeFirst, 0);

  window_.Undo1Click();
  EXPECT_NEAR(At(14).Time, times[13], 1e-9);
}

TEST_F(TravelTimeEditingTest, RemoveWholeShotClearsItsCodesInAssignModeAndDeletesItInChangeMode) {
  OpenWithThreeShots();
  StartAssigning(3);
  // All picks are still unassigned, so the whole set gets code 3, and the later checks can tell
  // cleared codes from kept ones.
  window_.AssignAllTheRest->click();
  window_.SetRemoveGroup->SetItemIndex(1);
  window_.RemoveCompleteShot->setChecked(true);
  // In assign mode the click on one pick clears the codes of its whole shot, but the ten picks
  // themselves remain.
  Click(14);
  EXPECT_EQ(Codes(11, 20), std::vector<int32_t>(10, 0));
  EXPECT_EQ(Codes(1, 10), std::vector<int32_t>(10, 3));
  EXPECT_EQ(Codes(21, 30), std::vector<int32_t>(10, 3));

  window_.SpeedChange->click();
  EXPECT_FALSE(window_.SpeedAssign->isChecked()) << "one mode at a time";
  EXPECT_FALSE(window_.AssignPanel->isVisibleTo(&window_));
  // The remove choice and the whole-shot box were not touched when the mode changed, so they still
  // apply. The same click now deletes the ten picks of shot 3, leaving 20.
  Click(25);
  ASSERT_EQ(Count(), 20);
  for (int32_t i = 1; i <= 20; ++i) EXPECT_NE(static_cast<int32_t>(At(i).ProfileNumber), 3) << i;
  window_.RemoveCompleteShot->setChecked(false);
  Click(1);
  EXPECT_EQ(Count(), 19) << "one pick alone";
}

TEST_F(TravelTimeEditingTest, InterpolateRightAfterEnteringAssignModeStartsAtTheFirstEntry) {
  OpenWithThreeShots();
  StartAssigning(2);
  Click(5);
  // Only one pick has been clicked since the mode was entered, so there is no earlier one to start
  // from and the run is taken from entry 1 to entry 5.
  window_.AssignInterpolate->click();
  EXPECT_EQ(Codes(1, 6), (std::vector<int32_t>{2, 2, 2, 2, 2, 0}));
}

TEST_F(TravelTimeEditingTest, EverySecondClickInterpolatesWithAutomaticInterpolationUnderItsConditions) {
  // The clicks go to entries 12 and 15. Either condition alone is enough to fill 13 and 14 between
  // them; without both, just the two clicked picks get the code.
  struct Case {
    const char* name;
    bool keepAssigned;
    int highlighted;
    std::vector<int32_t> codes;  // of entries 11..17
  } cases[] = {
      {"keep assigned picks", true, 0, {0, 2, 2, 2, 2, 0, 0}},
      {"a highlighted shot", false, 2, {0, 2, 2, 2, 2, 0, 0}},
      {"neither", false, 0, {0, 2, 0, 0, 2, 0, 0}},
  };
  OpenWithThreeShots();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs unassigned picks and a fresh start of the assign mode. Unchecking the button
    // here lets the click in StartAssigning switch the mode on again.
    window_.SpeedAssign->setChecked(false);
    window_.AssignResetAll->setChecked(true);
    // The reset asks for confirmation, so the Yes has to be waiting before the button is clicked.
    prompter_.QueueYesNo(true);
    window_.AssignReset->click();
    StartAssigning(2);
    window_.KeepAssignedPickBox->setChecked(c.keepAssigned);
    window_.ViewShotNumberInBold->setValue(c.highlighted);
    window_.AutoInterpolation->click();
    Click(12);
    Click(15);
    EXPECT_EQ(Codes(11, 17), c.codes);
    // A second click switches the automatic interpolation off again; otherwise the next case would
    // begin by turning it off.
    window_.AutoInterpolation->click();
  }
}

TEST_F(TravelTimeEditingTest, ShotNumberShowsTheShotOfTheNearestPickUnderTheCursor) {
  OpenWithThreeShots();
  window_.shotnumber1->setChecked(true);
  // Entry 24 belongs to shot 3. The cursor is slightly beside it and no button is pressed, so
  // moving alone is enough to update the display.
  window_.Image1MouseMove(PixelOf(24).x() + 2, PixelOf(24).y() - 1);
  EXPECT_EQ(window_.ShowCoordinates->item(2)->text(), QStringLiteral("no. 3"));
  window_.Image1MouseMove(PixelOf(15).x(), PixelOf(15).y());
  EXPECT_EQ(window_.ShowCoordinates->item(2)->text(), QStringLiteral("no. 2"));
}

TEST_F(TravelTimeEditingTest, AClickWithoutASelectablePickChangesNothingButStartsTheDrag) {
  OpenWithThreeShots();
  StartAssigning(2);
  // A highlighted shot limits which picks can be selected. With a number that does not exist no
  // pick is left, however close the cursor is.
  window_.ViewShotNumberInBold->setValue(7);  // no such shot
  Press(PixelOf(3));
  EXPECT_EQ(Codes(1, 30), std::vector<int32_t>(30, 0));
  // The drag starts whether or not a pick was found, so code that handles the following moves and
  // the release has to cope with pick number 0.
  EXPECT_TRUE(TravelTimeWindow.MouseDragging);
  EXPECT_EQ(TravelTimeWindow.LastAssignedPick, 0);
}

TEST_F(TravelTimeEditingTest, ChangeLayerNumberAndResetAskFirst) {
  OpenWithThreeShots();
  StartAssigning(4);
  window_.AssignAllTheRest->click();

  // Text that is no integer gives a message, a cancelled prompt changes nothing, and an empty
  // answer is a valid one that means layer 0. The last two must not be treated alike.
  prompter_.QueueText("x7");
  window_.AssignChangeLayerNumber->click();
  EXPECT_EQ(prompter_.LastMessageText(), "'x7' is not a valid integer value");
  EXPECT_EQ(Codes(1, 30), std::vector<int32_t>(30, 4));

  prompter_.QueueText(std::nullopt);
  window_.AssignChangeLayerNumber->click();
  EXPECT_EQ(Codes(1, 30), std::vector<int32_t>(30, 4)) << "cancelled";

  prompter_.QueueText("");
  window_.AssignChangeLayerNumber->click();
  EXPECT_EQ(Codes(1, 30), std::vector<int32_t>(30, 0)) << "an empty answer is layer 0";
  // The prompt's answer is applied to the picks only; the layer chosen for further assigning stays
  // 4.
  EXPECT_EQ(window_.LayerNumberEdit->value(), 4);
  window_.Undo1Click();
  EXPECT_EQ(Codes(1, 30), std::vector<int32_t>(30, 4));

  prompter_.QueueYesNo(false);
  window_.AssignReset->click();
  EXPECT_EQ(prompter_.Questions().back(), "do you want to reset all assigned picks?");
  EXPECT_EQ(Codes(1, 30), std::vector<int32_t>(30, 4)) << "No changes nothing";
  prompter_.QueueYesNo(true);
  window_.AssignReset->click();
  EXPECT_EQ(Codes(1, 30), std::vector<int32_t>(30, 0));
}

// The view set so that a pixel is 0.5 m across and 0.25 ms down from (0 m, 0 ms) at the margins.
class VelocityLineTest : public TravelTimeEditingTest {
 protected:
  void SetExactView() {
    TravelTimeWindowState& w = TravelTimeWindow;
    w.PlotDistanceStart = 0;
    // The ends follow from the plot's size in pixels, which makes the scale the same whatever size
    // the window opens with. Both steps are exact in binary, so distances and times used in the
    // tests fall on whole pixels.
    w.PlotDistanceEnd = 0.5F * static_cast<float>(w.PlotWidthPixels);
    w.PlotTimeStart = 0;
    w.PlotTimeEnd = 0.25F * static_cast<float>(w.PlotHeightPixels);
    window_.ReplotTravelTimes();
  }
  // This hides the entry lookup of the same name from the base class, so tests of this fixture use
  // At for positions in the plot. For example At(100, 50) is 200 pixels right of the left margin
  // and 200 below the top one.
  QPoint At(float distance, float time) const {
    const TravelTimeWindowState& w = TravelTimeWindow;
    return {w.PlotMarginLeft + static_cast<int>(distance / 0.5F), w.PlotMarginTop + static_cast<int>(time / 0.25F)};
  }
};

TEST_F(VelocityLineTest, ShowsTheApparentVelocityAndWritesItAtTheMiddleOfTheFinalLine) {
  OpenWithThreeShots();
  SetExactView();
  window_.Line2PointsAdaptation->click();
  EXPECT_TRUE(window_.Velocityadaptation1->isChecked());
  const QImage clean = Picture();
  const QPoint start = At(0, 0);
  const QPoint end = At(100, 50);
  const QPoint between = At(60, 10);
  Press(start);
  window_.Image1MouseMove(between.x(), between.y());
  // The middle of the first rubber line, 60 pixels right and 20 down from the start. The second
  // line falls one pixel per pixel and passes well below it, so this point must return to its old
  // colour.
  const QPoint onRubber = (start + between) / 2;
  EXPECT_FALSE(IsWhite(Picture(), onRubber)) << "the rubber line";
  window_.Image1MouseMove(end.x(), end.y());
  // 100 m in 50 ms is 2 m per ms, shown as 2000 m/s.
  EXPECT_EQ(window_.ShowCoordinates->item(2)->text(), QStringLiteral("v: 2000.0"));
  EXPECT_EQ(Picture().pixel(onRubber), clean.pixel(onRubber)) << "the earlier rubber line erased";
  Release(end);
  EXPECT_FLOAT_EQ(shell::Globals.AdaptedVelocity, 2000.0F);
  const QImage final = Picture();
  // The line is checked at its first quarter, because at the middle the text would also count as a
  // difference.
  const QPoint quarter = start + (end - start) / 4;
  EXPECT_GT(Differences(clean, final, QRect(quarter - QPoint(2, 2), quarter + QPoint(2, 2))), 0) << "the final line";
  // The text's top-left corner lies at the middle of the line.
  const QPoint middle = start + (end - start) / 2;
  EXPECT_GT(Differences(clean, final, QRect(middle + QPoint(0, 0), middle + QPoint(30, 12))), 10);
  EXPECT_FALSE(TravelTimeWindow.MouseDragging);
}

TEST_F(VelocityLineTest, ThePlotsReductionIsTakenBackInTheLinesTime) {
  OpenWithThreeShots();
  // The reduction has to be set before the view, since SetExactView replots and the lines are then
  // drawn on the reduced picture.
  plot::PlotGlobals.UseReductionVelocity = true;
  plot::PlotGlobals.DepthAxisVelocity = 2000;  // m/s: 2 m per ms
  SetExactView();
  window_.Line2PointsAdaptation->click();
  struct Case {
    float t1, t2;
    // In the first case the plotted 50 ms and the 50 ms taken back by the reduction make 100 ms
    // over 100 m, or 1000 m/s. The falling line is expected to give the same amount with a
    // negative sign.
    float velocity;
  } cases[] = {{0, 50, 1000}, {50, 0, -1000}};  // 50 ms +- 100 m / 2 m/ms
  for (const Case& c : cases) {
    Press(At(0, c.t1));
    window_.Image1MouseMove(At(100, c.t2).x(), At(100, c.t2).y());
    Release(At(100, c.t2));
    EXPECT_FLOAT_EQ(shell::Globals.AdaptedVelocity, c.velocity) << c.t1;
    EXPECT_EQ(window_.ShowCoordinates->item(2)->text().toStdString(), "v: " + shell::FloatToTextShort(c.velocity));
  }
}

TEST_F(TravelTimeEditingTest, CmpSortTakesTheBinAndRefusesANonNumber) {
  OpenWithThreeShots();
  prompter_.QueueText("2,5x");
  window_.CMPsort1->trigger();
  EXPECT_EQ(prompter_.LastMessageText(), "'2,5x' is not a valid floating point value");
  EXPECT_EQ(static_cast<double>(At(1).SourceX), 0) << "nothing changed";

  prompter_.QueueText("20");
  window_.CMPsort1->trigger();
  ASSERT_EQ(Count(), 30);
  // Midpoints of 0..110 m shots and 10..100 m receivers to the nearest 20 m: the CMPs are the
  // new shots, numbered from 1 in the order of their positions.
  int32_t shot = 0;
  // No midpoint is negative, so -1 makes the first position count as a new one, even though it is
  // 0.
  double position = -1;
  for (int32_t i = 1; i <= 30; ++i) {
    const double x = At(i).SourceX;
    EXPECT_EQ(std::fmod(x, 20.0), 0) << i;
    // The expected number grows whenever the position changes. A position that came up again
    // later, or a gap in the numbering, would make the next check fail. The first pick, for
    // example, has its midpoint at 5 m and goes to position 0 as shot 1.
    if (x != position) ++shot, position = x;
    EXPECT_EQ(static_cast<int32_t>(At(i).ProfileNumber), shot) << i;
  }
  window_.Undo1Click();
  // Entry 11 is again the first pick of the second shot, so both the old positions and the old
  // order are back.
  EXPECT_EQ(static_cast<double>(At(11).SourceX), 55);
}

TEST_F(TravelTimeEditingTest, TravelTimeDifferencesWriteFourLinesOverThePicture) {
  OpenWithThreeShots();
  // The second set is a copy, so each pick has a partner at the same position. Its count is kept
  // apart from the records and has to be set as well.
  TravelTimeData.SecondTravelTimes() = TravelTimeData.TravelTimes();
  TravelTimeData.SecondTravelTimeCount() = 30;
  const QImage clean = Picture();
  prompter_.QueueText("0.001");
  window_.calculatetraveltimedifferences1->trigger();
  EXPECT_EQ(prompter_.TextPrompts().back(), "enter position-bin");
  const QImage written = Picture();
  platform::Canvas& canvas = window_.Image1->Picture().GetCanvas();
  // Text line k covers the strip from k to k + 1 times this height, so the four lines are checked
  // one by one.
  const int h = canvas.TextHeight("H");
  for (int k = 1; k <= 4; ++k) {
    EXPECT_GT(Differences(clean, written, QRect(0, k * h, 150, h)), 10) << "line " << k;
  }
  EXPECT_EQ(Differences(clean, written, QRect(0, 5 * h + 2, 400, h)), 0) << "four lines only";
}

TEST_F(TravelTimeEditingTest, LateralOffsetMoveAndExchangeCanEachBeUndone) {
  OpenWithThreeShots();
  At(3).ReceiverY = 5.0;
  // The receiver is put beside its source, 5 m off in y and 0 in x, so the whole distance lies in
  // y. The correction has to turn it into a receiver x of 5 with y 0.
  At(3).ReceiverX = static_cast<double>(At(3).SourceX);
  window_.correctlateraloffset1->trigger();
  // The pick is searched by its new position, because a changed receiver x can move it to another
  // number in the sorted set.
  const auto offsetPick = std::find_if(TravelTimeData.TravelTimes().LineGraphValues.begin(),
                                       TravelTimeData.TravelTimes().LineGraphValues.end(),
                                       [](const Entry& e) { return static_cast<double>(e.ReceiverX) == 5; });
  ASSERT_NE(offsetPick, TravelTimeData.TravelTimes().LineGraphValues.end());
  EXPECT_EQ(static_cast<double>(offsetPick->ReceiverY), 0);
  window_.Undo1Click();
  EXPECT_EQ(std::count_if(TravelTimeData.TravelTimes().LineGraphValues.begin(),
                          TravelTimeData.TravelTimes().LineGraphValues.end(),
                          [](const Entry& e) { return static_cast<double>(e.ReceiverY) == 5; }),
            1)
      << "Undo gives the offset back";

  // "move all traveltimes" on shots 2 to 3 only.
  window_.SpeedChange->click();
  window_.MoveStartShot->setValue(2);
  window_.MoveEndShot->setValue(3);
  platform::testsupport::TypeKeyByKey(*window_.MoveEdit, "2.5x");
  // The text is checked when the edit is left, not while typing. A refused entry is replaced by 0,
  // so a later move cannot use it.
  platform::testsupport::LeaveEdit(*window_.MoveEdit);
  EXPECT_EQ(prompter_.LastMessageText(), "'2.5x' is not a valid floating point value");
  EXPECT_EQ(window_.MoveEdit->text(), QStringLiteral("0"));
  platform::testsupport::TypeKeyByKey(*window_.MoveEdit, "2.5");
  platform::testsupport::LeaveEdit(*window_.MoveEdit);
  std::vector<double> before;
  for (int32_t i = 1; i <= 30; ++i) before.push_back(At(i).Time);
  window_.MoveShots->click();
  for (int32_t i = 1; i <= 30; ++i) {
    // Shots 2 and 3 are entries 11 to 30; the ten picks of shot 1 must keep their times.
    EXPECT_DOUBLE_EQ(At(i).Time, before[static_cast<std::size_t>(i - 1)] + (i > 10 ? 2.5 : 0)) << i;
  }
  window_.Undo1Click();
  EXPECT_DOUBLE_EQ(At(30).Time, before[29]);

  // Different depths at the two ends make the exchange visible in z too; with equal ones a
  // forgotten z would pass.
  At(1).SourceZ = 3.0;
  At(1).ReceiverZ = 1.0;
  // A copy, not a reference, since the exchange overwrites the entry it is compared with.
  const Entry first = At(1);
  window_.exchangesourcereceiver1->trigger();
  EXPECT_EQ(static_cast<double>(At(1).SourceX), first.ReceiverX);
  EXPECT_EQ(static_cast<double>(At(1).ReceiverX), first.SourceX);
  EXPECT_EQ(static_cast<double>(At(1).SourceY), first.ReceiverY);
  EXPECT_EQ(static_cast<double>(At(1).SourceZ), 1.0);
  EXPECT_EQ(static_cast<double>(At(1).ReceiverZ), 3.0);
  window_.Undo1Click();
  EXPECT_EQ(static_cast<double>(At(1).SourceX), 0) << "Undo takes the exchange back";
}

TEST_F(TravelTimeEditingTest, FitsTheScreenWithWholeCaptionsInEveryMode) {
  // The screen size is set before the window opens, so it is already laid out for the small
  // screen.
  shell::Display.DisplayWidth = platform::testsupport::SmallestScreenWidth;
  shell::Display.DisplayHeight = platform::testsupport::SmallestScreenHeight;
  OpenWithThreeShots();
  for (QToolButton* mode : {window_.SpeedAssign, window_.SpeedChange, window_.Line2PointsAdaptation}) {
    SCOPED_TRACE(mode->text().toStdString());
    mode->click();
    // Showing another panel only schedules a new layout; the pending events must run before sizes
    // and captions are measured.
    QApplication::processEvents();
    platform::testsupport::ExpectFitsWithWholeCaptions(window_);
    platform::testsupport::ExpectFrameFitsFreeArea(window_);
    if (const char* folder = std::getenv("SV_SHOT_FOLDER")) {
      window_.grab().save(QString::fromLocal8Bit(folder) + "/traveltime-" + mode->objectName() + ".png");
    }
  }
}

}  // namespace
}  // namespace modelling
