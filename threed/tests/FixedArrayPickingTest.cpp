// Picking and velocity adaptation in the fixed-array window, driven through its handlers: eight
// lines with a diffraction (apex at trace 10) and a dipping reflector.
#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/AnalysisState.h"
#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "picks/AutoPick.h"
#include "picks/forms/AutoPickForm.h"
#include "picks/forms/PickFormsState.h"
#include "picks/forms/PickSaveForm.h"
#include "platform/qt/RadioGroup.h"
#include "platform/FileSystem.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/QtCanvas.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/WindowFit.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotHeaderServices.h"
#include "plot/PlotState.h"
#include "shell/scans/WholeFileScans.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/state/ShellState.h"
#include "threed/ThreeDState.h"
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/ThreeDFormsState.h"
#include "threed/tests/FixedArrayWindowTest.h"
#include "velocity/AdaptationTable.h"
#include "velocity/CoreData.h"
#include "velocity/CoreLayerEdits.h"
#include "velocity/VelocityState.h"

namespace threed {
namespace {

using testsupport::DiffractionSample;
using testsupport::kHot;
using testsupport::kIncrement;
// Trace 30 is the last one and lies at DistanceOf(30), which is 29 increments.
constexpr int32_t kTraces = 30;
// The dipping reflector: one sample deeper per trace.
int32_t ReflectorSample(int32_t t) { return 40 + t; }
// A Ricker wavelet whose positive lobe ends 3.5 samples from its centre.
float NarrowRicker(double samplesFromCentre);

// Picks, adaptations and cores live in globals and not in the window, so SetUp empties the first
// two and a test that needs cores clears them itself. The tests call the mouse handlers with pixel
// positions computed from distance and time, and read the outcome from those globals and from the
// images.
class FixedArrayPickingTest : public testsupport::FixedArrayWindowTest {
 protected:
  // Clears the picking and adaptation state, writes eight lines at y 0 to 7, opens the window and
  // loads them. Line j thus has the y position j - 1.
  void SetUp() override {
    FixedArrayWindowTest::SetUp();
    // The number of picks and the vector holding them are separate values, so both have to be
    // reset.
    picks::PickSets.ActLineGraphPointCount = 0;
    picks::PickSets.ActLineGraph.LineGraphValues.clear();
    picks::PickSets.SecLineGraphPointCount = 0;
    shell::GlobalSettings.PickUseCode = false;
    shell::GlobalSettings.PickUseLayerShowColors = false;
    velocity::HyperbolaParameters = {};
    velocity::ResetAdaptations();
    for (int32_t j = 1; j <= 8; ++j) {
      lines_.push_back(Line("LINE" + std::to_string(j) + ".DAT", j - 1.0,
                            {.traces = kTraces,
                             .samples = 200,
                             .traceIncrement = kIncrement,
                             .timeIncrement = kIncrement},
                            [](int32_t t, int32_t s) {
                              // The diffraction is tested first and wins where both events meet.
                              // It is three samples thick; the reflector is a positive sample
                              // followed by a negative one.
                              if (std::abs(s - DiffractionSample(t)) <= 1) return kHot;
                              if (s == ReflectorSample(t)) return kHot;
                              if (s == ReflectorSample(t) + 1) return -kHot;
                              return 0.0F;
                            }));
    }
    OpenWindow();
    prompter_.QueueOpenFiles(lines_);
    form_->rohdata1Click(form_->rohdata1);
  }

  // Traces and samples count from 1, so trace 1 lies at distance 0 and sample 1 at time 0.
  static double DistanceOf(double t) { return (t - 1) * kIncrement; }
  static double TimeOf(double s) { return (s - 1) * kIncrement; }
  // Reads the picture on display, cross lines included. ProfileImage1Work is the picture beneath
  // them.
  QRgb ColourAt(platform::ImageControl* image, QPoint p) const { return image->Picture().Image().pixel(p); }

  // Presses and releases at the same pixel, so no drag comes about. A test that needs a drag calls
  // the handlers one by one.
  void Click(platform::ImageControl* image, int32_t slot, double distance, double time,
             Qt::MouseButton button = Qt::LeftButton) {
    const QPoint p = PixelOf(slot, distance, time);
    form_->ProfileImage1MouseDown(image, button, p.x(), p.y());
    form_->ProfileImage1MouseUp(image, button, p.x(), p.y());
  }
  // Slot 10 is the profile image of the line shown; the pick goes to whichever line is selected.
  void PickAtTrace(int32_t trace, int32_t sample) {
    Click(form_->ProfileImage1, 10, DistanceOf(trace), TimeOf(sample));
  }
  static int32_t PickCount() { return picks::PickSets.ActLineGraphPointCount; }
  // The index counts from 0 and is not checked against PickCount, so a test has to assert the
  // count first.
  static const picks::LineGraphValueRecord& PickAt(int32_t i) {
    return picks::PickSets.ActLineGraph.LineGraphValues[static_cast<size_t>(i)];
  }
  // setChecked emits no clicked signal, so the handler has to be called as well.
  void StartPickMode() {
    form_->SpeedPick->setChecked(true);
    form_->SpeedPickClick(form_->SpeedPick);
  }
  // Four lines of 40 traces 1 apart whose diffraction fades within a few traces of its apex: on
  // line j at trace 10 + 2j, sample 80 + 5j. Line 3 is shown in pick mode with the autopick
  // dialog open for single objects at scales that find the apex.
  picks::TAutoPickForm& AutopickDialogOverApexLines() {
    std::vector<std::string> lines;
    for (int32_t j = 1; j <= 4; ++j) {
      lines.push_back(Line("APEX" + std::to_string(j) + ".DAT", j - 1.0,
                           {.traces = 40, .samples = 200, .traceIncrement = 1, .timeIncrement = 1},
                           [j](int32_t t, int32_t s) {
                             // d is the distance from the apex in traces. The amplitude falls to
                             // 0.61 one trace away, to 0.14 after two and to 0.01 after three,
                             // while the arrival gets later by 0.5 d * d samples. The apex is thus
                             // both the strongest and the earliest point of the event.
                             const double d = t - (10 + 2 * j);
                             return 1000 * static_cast<float>(std::exp(-d * d / 2)) *
                                    NarrowRicker(s - (80 + 5 * j + 0.5 * d * d));
                           }));
    }
    // Replaces the eight lines loaded in SetUp.
    prompter_.QueueOpenFiles(lines);
    form_->rohdata1Click(form_->rohdata1);
    EXPECT_EQ(FixedArray.LineCount, 4);
    form_->NumberOfProfiles->setValue(3);
    StartPickMode();
    form_->AutoPick->setChecked(true);
    form_->AutoPickClick();
    // The form exists only once the handler has opened it, so this check comes before the pointer
    // is dereferenced.
    EXPECT_FALSE(picks::PickForms.AutoPickForm.isNull());
    picks::TAutoPickForm& dialog = *picks::PickForms.AutoPickForm;
    dialog.AutoPickTypeBox->setCurrentIndex(0);  // "single objects"
    const std::pair<QLineEdit*, const char*> scales[] = {{dialog.AmpScaleEdit, "1"},
                                                         {dialog.AmpDiffScaleEdit, "3"},
                                                         {dialog.XSizeEdit, "4"},
                                                         {dialog.YsizeEdit, "10"},
                                                         {dialog.XRestrictionEdit, "10"}};
    for (const auto& [edit, text] : scales) edit->setText(QString::fromLatin1(text));
    // The form stays owned elsewhere; the reference is good for as long as the dialog exists.
    return dialog;
  }
  void ExpectApexOfLine3PickedFirst() {
    // A fatal failure leaves this helper but not the test that called it.
    ASSERT_GE(PickCount(), 1);
    const picks::LineGraphValueRecord& apex = PickAt(0);
    EXPECT_EQ(apex.ProfileNumber, 3);
    EXPECT_EQ(apex.TraceNumber, 16);
    // With an increment of 1 the first sample lies at time 0, so the sample number is the time
    // plus 1.
    EXPECT_NEAR(apex.Time + 1, 95, 1) << "sample of the apex";
    EXPECT_EQ(ColourAt(form_->ProfileImage1, PixelOf(10, apex.Distance, apex.Time)), qRgb(255, 0, 0));
  }
  void StartAdaptation() {
    form_->SpeedVelAdaptation->setChecked(true);
    form_->SpeedVelAdaptationClick(form_->SpeedVelAdaptation);
  }
  // The number of pixels in which two pictures differ.
  static int DifferingPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
    return n;
  }

};

// A pick belongs to the line shown when it was made. It appears in the profile of that line alone,
// but with 3D picks also in the time slice that contains its time.
TEST_F(FixedArrayPickingTest, AManualClickPicksTheLineShownDrawnInItsProfileAndInTheSlice) {
  ASSERT_EQ(FixedArray.LineCount, 8);
  // Changing the number shows the line at once; no handler call is needed.
  form_->NumberOfProfiles->setValue(3);
  StartPickMode();
  ASSERT_TRUE(form_->PickPanel->isVisible());
  platform::testsupport::ExpectFrameFitsFreeArea(*form_);
  PickAtTrace(12, ReflectorSample(12));
  ASSERT_EQ(PickCount(), 1);
  EXPECT_EQ(PickAt(0).ProfileNumber, 3);
  EXPECT_EQ(PickAt(0).TraceNumber, 12);
  const QRgb red = qRgb(255, 0, 0);
  const QPoint at = PixelOf(10, PickAt(0).Distance, PickAt(0).Time);
  EXPECT_EQ(ColourAt(form_->ProfileImage1, at), red);
  // The cross lines are drawn over a copy of the work image. A mark missing there would vanish
  // when the cross lines move.
  EXPECT_EQ(form_->ProfileImage1Work.Image().pixel(at), red) << "the mark stays under the cross lines";

  // Line 4 has no pick there.
  form_->NumberOfProfiles->setValue(4);
  EXPECT_NE(ColourAt(form_->ProfileImage1, at), red);

  // With 3D picks the pick shows in the slice holding its time, at its line's y.
  form_->TimeSliceStartTime->setText("0");
  form_->TimeSliceEndTime->setText("100");
  form_->TimeSliceSmoothing->setValue(5);
  // The slices have to exist before a pick can be looked up in one.
  form_->TimeSliceGenerateClick();
  ASSERT_TRUE(FixedArray.TimeSlicesAvailable);
  form_->PickUse3DPicks->setChecked(true);
  form_->PickUse3DPicksClick();
  // Valid because the slices start at time 0. Sample 52 lies 51 increments down and a window
  // covers 5 of them, so this is about 51 / 5 + 1, slice 11.
  const int slice = static_cast<int>(PickAt(0).Time / FixedArray.TimeSliceWindow) + 1;
  form_->TimeSliceTrackBar->setValue(slice);
  EXPECT_EQ(ColourAt(form_->TimeSliceImage, PixelOf(12, PickAt(0).Distance, 2.0)), red);
  // Three windows further down the pick's time is outside the slice.
  form_->TimeSliceTrackBar->setValue(slice + 3);
  EXPECT_NE(ColourAt(form_->TimeSliceImage, PixelOf(12, PickAt(0).Distance, 2.0)), red);

  // Leaving the pick mode drops the picks.
  form_->SpeedPick->setChecked(false);
  form_->SpeedPickClick(form_->SpeedPick);
  EXPECT_EQ(PickCount(), 0);
  EXPECT_FALSE(form_->PickPanel->isVisible());
}

// The limits differ from edge to edge: a click to the right of the last trace or above the first
// sample is refused, one slightly left of the first trace is taken.
TEST_F(FixedArrayPickingTest, ClicksRightOfTheShownRangeAreRefusedAndTheReducedTimeDisplayTakesAnyTime) {
  StartPickMode();
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // Twenty pixels beyond the last trace, converted to distance units so that it holds at any zoom.
  const QPoint right = PixelOf(10, DistanceOf(kTraces) + 20 * g.XUnitsPerPixel[10], TimeOf(50));
  form_->ProfileImage1MouseDown(form_->ProfileImage1, Qt::LeftButton, right.x(), right.y());
  EXPECT_EQ(PickCount(), 0);
  // Less than half a pixel left of the first trace.
  const QPoint left = PixelOf(10, DistanceOf(1) - 0.4 * g.XUnitsPerPixel[10], TimeOf(50));
  form_->ProfileImage1MouseDown(form_->ProfileImage1, Qt::LeftButton, left.x(), left.y());
  EXPECT_EQ(PickCount(), 1) << "the left edge is not refused";
  const QPoint above = PixelOf(10, DistanceOf(5), TimeOf(1) - 5 * g.YUnitsPerPixel[10]);
  // The position has to lie inside the image although it is above the time axis; otherwise the
  // refusal could have another cause.
  ASSERT_GT(above.y(), 0);
  form_->ProfileImage1MouseDown(form_->ProfileImage1, Qt::LeftButton, above.x(), above.y());
  EXPECT_EQ(PickCount(), 1) << "above the time range";
  // With the reduction-velocity display the time range does not limit the clicks.
  plot::PlotGlobals.UseReductionVelocity = true;
  form_->ProfileImage1MouseDown(form_->ProfileImage1, Qt::LeftButton, above.x(), above.y());
  // Switched off straight after the click, before the check, because the option is a global.
  plot::PlotGlobals.UseReductionVelocity = false;
  EXPECT_EQ(PickCount(), 2);
}

// The meaning of a right click depends on the pick mode: it swaps "set" and "change" in continuous
// picking, interpolates in manual picking and stops a running phase follower.
TEST_F(FixedArrayPickingTest, RightClicksSwapSetAndChangeInterpolateAndStopTheFollower) {
  StartPickMode();
  form_->ViewCrossLines->setChecked(false);
  form_->ContinuousPick->setChecked(true);
  form_->ManualPickClick(form_->ContinuousPick);
  Click(form_->ProfileImage1, 10, DistanceOf(5), TimeOf(50), Qt::RightButton);
  EXPECT_TRUE(form_->ChangeButton->isChecked());
  EXPECT_FALSE(form_->SetButton->isChecked());
  // A second right click swaps back.
  Click(form_->ProfileImage1, 10, DistanceOf(5), TimeOf(50), Qt::RightButton);
  EXPECT_TRUE(form_->SetButton->isChecked());

  form_->ManualPick->setChecked(true);
  form_->ManualPickClick(form_->ManualPick);
  PickAtTrace(5, 45);
  PickAtTrace(15, 55);
  ASSERT_EQ(PickCount(), 2);
  // The click itself sets no pick at trace 20: 2 picks plus the 9 traces between 5 and 15 make 11.
  Click(form_->ProfileImage1, 10, DistanceOf(20), TimeOf(50), Qt::RightButton);
  EXPECT_EQ(PickCount(), 11) << "traces 6..14 filled";

  form_->PhaseFollower->setChecked(true);
  form_->ManualPickClick(form_->PhaseFollower);
  form_->PhaseFollowerActive->setEnabled(true);  // as while a follower runs
  form_->PhaseFollowerActive->setChecked(true);
  Click(form_->ProfileImage1, 10, DistanceOf(20), TimeOf(50), Qt::RightButton);
  EXPECT_FALSE(form_->PhaseFollowerActive->isEnabled());
  // Stopping both unchecks and disables the control.
  EXPECT_FALSE(form_->PhaseFollowerActive->isChecked());
}

// One run through the commands, where each part builds on the picks left by the one before;
// changing an early count changes the later ones.
TEST_F(FixedArrayPickingTest, TheEditCommandsUndoAndTheCodeColours) {
  StartPickMode();
  // Two wide gaps, 2 to 8 and 9 to 15, with the neighbours 8 and 9 between them.
  for (const int32_t t : {2, 8, 9, 15}) PickAtTrace(t, 60);
  ASSERT_EQ(PickCount(), 4);
  // "all": the gaps behind the last pick are filled up to the first pair one trace apart.
  form_->AllUpDown->setChecked(true);
  form_->PickInterpolateClick();
  // Working back from the last pick, the gap between 15 and 9 gets five picks, then the neighbours
  // 9 and 8 stop the filling. The gap behind trace 2 stays open: 4 + 5 = 9.
  EXPECT_EQ(PickCount(), 9) << "traces 10..14 only";

  // Moving with "all" and codes moves only the picks of the actual code.
  picks::PickSets.ActLineGraph.LineGraphValues[0].Code = 7;
  form_->PickUseCodeBox->setChecked(true);
  // Called by hand, as setChecked does not emit clicked.
  form_->PickUseCodeBoxClick();
  form_->PickCodeEdit->setValue(7);
  const double before0 = PickAt(0).Time;
  const double before1 = PickAt(1).Time;
  form_->SpeedPickChangeValue->setValue(2);
  // One handler serves both directions and tells them apart by the button it is given. With the
  // down button the pick moves to a later time.
  form_->SpeedPickUpClick(form_->SpeedPickDown);
  // The change value counts samples: 2 means two time increments.
  EXPECT_DOUBLE_EQ(PickAt(0).Time, before0 + 2 * kIncrement);
  // This pick does not have code 7 and stays where it was, even with "all" chosen.
  EXPECT_DOUBLE_EQ(PickAt(1).Time, before1);

  // Undo: the first click after switching it on takes the copy.
  form_->CheckUndoPicks->setChecked(true);
  form_->CheckUndoPicksClick();
  EXPECT_TRUE(form_->UndoPicksButton->isEnabled());
  const int32_t count = PickCount();
  // The copy is taken before this click adds its pick, so undoing returns to the state without it.
  PickAtTrace(25, 80);
  EXPECT_EQ(PickCount(), count + 1);
  form_->UndoPicksButtonClick();
  EXPECT_EQ(PickCount(), count);

  // Code 0 (and below) takes layer-show colour 100.
  form_->PickUseLayerShowColorsBox->setChecked(true);
  form_->PickUseLayerShowColorsBoxClick();
  // A negative code is treated like 0 instead of being used as an index.
  for (const int code : {0, -3}) {
    form_->PickCodeEdit->setValue(code);
    EXPECT_EQ(form_->PickColorPanel->palette().color(QPalette::Button),
              platform::ToQColor(shell::LayerShow.LayerShowColors[100]))
        << code;
  }
  form_->PickCodeEdit->setValue(3);
  EXPECT_EQ(form_->PickColorPanel->palette().color(QPalette::Button),
            platform::ToQColor(shell::LayerShow.LayerShowColors[3]));
}

// Several files chosen together are merged into one set ordered by trace, whatever the order
// within each file.
TEST_F(FixedArrayPickingTest, ThreePickFilesLoadAsOneSortedSetAndSecondaryPicksTakeTheirLayerNumber) {
  StartPickMode();
  platform::CreateFolder(PathOf("LINEDATA"));
  std::vector<std::string> files;
  for (int32_t f = 0; f < 3; ++f) {
    picks::TotalLineGraphRecord set;
    set.LineGraphHeader.LayerNumber = 4 + f;
    // Each file holds its two traces in falling order, and the files overlap: 20, 10, 19, 9, 18, 8
    // has to come out as 8, 9, 10, 18, 19, 20.
    for (int32_t t : {20 - f, 10 - f}) {
      picks::LineGraphValueRecord pick{};
      pick.TraceNumber = t;
      pick.Distance = DistanceOf(t);
      pick.Time = TimeOf(50);
      pick.ProfileNumber = 1;
      set.LineGraphValues.push_back(pick);
    }
    int32_t count = 2;
    bool failed = false;
    picks::SavePickFile(count, set, failed, "SET" + std::to_string(f));
    ASSERT_FALSE(failed);
    // The path is taken from the pick state, because the call is given just the bare name.
    files.push_back(picks::PickSets.LastPickFileName);
  }
  prompter_.QueueOpenFiles(files, 1);
  form_->LoadPickClick();
  ASSERT_EQ(PickCount(), 6);
  for (int32_t i = 1; i < 6; ++i) EXPECT_LE(PickAt(i - 1).TraceNumber, PickAt(i).TraceNumber);
  // The loaded set is drawn in the pick colour of the settings, not in one from the files.
  EXPECT_EQ(static_cast<int32_t>(picks::PickSets.ActLineGraph.LineGraphHeader.PickColor),
            static_cast<int32_t>(shell::GlobalSettings.PicksColor));

  prompter_.QueueOpenFiles({files[1]}, 1);
  form_->LoadSecPicks->setChecked(true);
  form_->LoadSecPicksClick();
  // Secondary picks are a set of their own.
  ASSERT_EQ(picks::PickSets.SecLineGraphPointCount, 2);
  EXPECT_EQ(picks::PickSets.SecLineGraph.LineGraphValues[0].Code, 4);
  // Releasing the button drops the secondary picks.
  form_->LoadSecPicks->setChecked(false);
  form_->LoadSecPicksClick();
  EXPECT_EQ(picks::PickSets.SecLineGraphPointCount, 0);
}

// One file takes the picks of several lines, and each pick gets the y of its own line as its
// receiver position.
TEST_F(FixedArrayPickingTest, SaveWritesThePicksOfEachLineWithTheLinesY) {
  platform::CreateFolder(PathOf("LINEDATA"));
  StartPickMode();
  // The picks are made on two different lines, so that writing one common y for both would be
  // noticed.
  form_->NumberOfProfiles->setValue(3);
  PickAtTrace(12, ReflectorSample(12));
  form_->NumberOfProfiles->setValue(5);
  PickAtTrace(14, ReflectorSample(14));
  ASSERT_EQ(PickCount(), 2);
  // With 3D picks the form keeps each pick's own position (no refresh from the line shown).
  form_->PickUse3DPicks->setChecked(true);
  form_->SavePickClick();
  ASSERT_FALSE(picks::PickForms.PickSave.isNull());
  picks::TPickSave& save = *picks::PickForms.PickSave;
  EXPECT_TRUE(save.isVisible());
  platform::testsupport::ExpectFrameFitsFreeArea(save);
  // The form serves several windows; 10 names this one as its caller.
  EXPECT_EQ(picks::PickSaveShared.PickSaveSource, 10);
  EXPECT_FALSE(save.CheckForShotReceiversPositions->isChecked());
  // Eight lines give nine entries, as the vector is indexed by line number from 1 and entry 0 is
  // not a line.
  ASSERT_EQ(picks::FixedArrayPickSave.LineY.size(), 9U);
  EXPECT_FLOAT_EQ(picks::FixedArrayPickSave.LineY[3], 2.0F);
  // Format 0 writes the .PCK file that is read back below.
  save.FormatGroup->SetItemIndex(0);
  save.FileNameEdit->setText("LINE5");
  save.SaveButtonClick(nullptr);
  const std::string written = PathOf("LINEDATA/LINE5.PCK");
  // Asserted before loading, so that a missing file is not mistaken for an empty one.
  ASSERT_TRUE(platform::FileExists(written));
  int32_t count = 0;
  picks::TotalLineGraphRecord set;
  bool failed = false;
  std::string name = written;
  picks::LoadPickFile(count, set, failed, name);
  ASSERT_FALSE(failed);
  ASSERT_EQ(count, 2);
  EXPECT_DOUBLE_EQ(set.LineGraphValues[0].ReceiverY, 2.0) << "line 3";
  EXPECT_DOUBLE_EQ(set.LineGraphValues[1].ReceiverY, 4.0) << "line 5";
  save.close();
}

// On leaving the pick mode a question offers to save. The answer decides about the file alone; the
// picks are dropped in both cases.
TEST_F(FixedArrayPickingTest, LeavingPickModeOffersTheAutomaticSaveUnderTheLinesName) {
  platform::CreateFolder(PathOf("LINEDATA"));
  // Gets the form before it is ever shown, since its options decide whether the question is asked
  // at all.
  picks::TPickSave& save = picks::EnsurePickSave(form_.get());
  save.AutoSaveCheck->setChecked(true);
  save.AutoSaveSonvexWin->setChecked(true);
  save.AutoSaveAsciiColumns->setChecked(false);
  // Ends with the pick mode off and no picks, so that it can run twice in a row.
  const auto pickAndLeave = [&](bool yes) {
    StartPickMode();
    form_->NumberOfProfiles->setValue(4);
    PickAtTrace(12, ReflectorSample(12));
    ASSERT_EQ(PickCount(), 1);
    // Queued before the mode is left, as the question comes up inside the handler.
    prompter_.QueueYesNo(yes);
    form_->SpeedPick->setChecked(false);
    form_->SpeedPickClick(form_->SpeedPick);
    EXPECT_EQ(prompter_.Questions().back(), "do you wish to save the actual picks using the automatic filename?");
    EXPECT_EQ(PickCount(), 0) << "the picks are dropped either way";
  };
  pickAndLeave(false);
  // Checked between the two runs: the file found after the second one cannot stem from the first.
  EXPECT_FALSE(platform::FileExists(PathOf("LINEDATA/LINE4.PCK")));
  pickAndLeave(true);
  const std::string written = PathOf("LINEDATA/LINE4.PCK");
  ASSERT_TRUE(platform::FileExists(written));
  int32_t count = 0;
  picks::TotalLineGraphRecord set;
  bool failed = false;
  std::string name = written;
  picks::LoadPickFile(count, set, failed, name);
  ASSERT_FALSE(failed);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(set.LineGraphValues[0].TraceNumber, 12);
  EXPECT_DOUBLE_EQ(set.LineGraphValues[0].ReceiverY, 3.0) << "line 4";
}

// A Ricker wavelet whose positive lobe ends 3.5 samples from its centre.
float NarrowRicker(double samplesFromCentre) {
  // Scaled so that 2 * a * a = x * x / 12.25. This reaches 1 at x = 3.5, where the wavelet crosses
  // zero.
  const double a = (1 / (3.5 * std::numbers::sqrt2)) * samplesFromCentre;
  return static_cast<float>((1 - 2 * a * a) * std::exp(-a * a));
}

// The dialog is started from outside, with a search window covering the whole line, and the
// strongest pick has to be the apex.
TEST_F(FixedArrayPickingTest, TheAutopickDialogPicksTheDiffractionApexOfTheLineShown) {
  picks::TAutoPickForm& dialog = AutopickDialogOverApexLines();
  ASSERT_TRUE(dialog.isVisible());
  // The same number by which the save form knows this window.
  EXPECT_EQ(dialog.Caller, 10);
  platform::testsupport::ExpectFrameFitsFreeArea(dialog);
  // The full range of the line: (200 - 1) * 1 in time and (40 - 1) * 1 in distance.
  const std::pair<QLineEdit*, const char*> window[] = {{dialog.FirstTimeEdit, "0"},
                                                       {dialog.EndTimeEdit, "199"},
                                                       {dialog.FirstDistanceEdit, "0"},
                                                       {dialog.EndDistanceEdit, "39"}};
  for (const auto& [edit, text] : window) edit->setText(QString::fromLatin1(text));
  dialog.StartButtonClick();
  ExpectApexOfLine3PickedFirst();
  dialog.close();
  // Closing the dialog also releases the button that opened it.
  EXPECT_FALSE(form_->AutoPick->isChecked());
}

// Whether a pixel of the 3 x 3 around `p` is black.
bool BlackAround(const QImage& image, QPoint p) {
  // Looks one pixel around the position, which absorbs rounding of the outline. The position must
  // not lie on the border of the image, since a neighbour would then be outside it.
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (image.pixel(p + QPoint(dx, dy)) == qRgb(0, 0, 0)) return true;
    }
  }
  return false;
}

// While the dialog is open a drag in the profile defines the search window and does not pick. The
// window ends up in the global parameters, in the edits of the dialog and as an outline in the
// image, and the three have to agree.
TEST_F(FixedArrayPickingTest, ASearchWindowDraggedInTheImageIsWhereTheAutopickDialogPicks) {
  picks::TAutoPickForm& dialog = AutopickDialogOverApexLines();
  // A reference to the global record, so the checks below see what the drag has written.
  const picks::AutoPickParameterRecord& window = picks::AutoPickParameters;
  platform::ImageControl* image = form_->ProfileImage1;
  // A drag from (8, 60) to (30, 150): a rubber band while the button is held, then the window.
  const QPoint start = PixelOf(10, 8, 60);
  const QPoint end = PixelOf(10, 30, 150);
  // The middle of the upper edge, away from the corners and the trace of the cursor.
  const QPoint topEdge((start.x() + end.x()) / 2, start.y());
  form_->ProfileImage1MouseDown(image, Qt::LeftButton, start.x(), start.y());
  EXPECT_EQ(dialog.SlopeEdit->text(), QStringLiteral("0"));
  form_->ProfileImage1MouseMove(image, Qt::LeftButton, end.x(), end.y());
  // The rubber band is drawn on the visible picture and not into the work image, so the two differ
  // here while the button is held.
  EXPECT_NE(ColourAt(image, topEdge), form_->ProfileImage1Work.Image().pixel(topEdge)) << "the rubber band";
  // The last argument lists the buttons still held. With none left, the drag ends.
  form_->ProfileImage1MouseUp(image, Qt::LeftButton, end.x(), end.y(), Qt::NoButton);
  EXPECT_FALSE(form_->DragActive);
  EXPECT_EQ(PickCount(), 0) << "the drag picks nothing";
  // The size of a pixel in axis units. A corner set with the mouse cannot be more exact than that.
  const double distancePixel = plot::PlotGlobals.XUnitsPerPixel[10];
  const double timePixel = plot::PlotGlobals.YUnitsPerPixel[10];
  EXPECT_NEAR(window.FirstDistance, 8, distancePixel);
  EXPECT_NEAR(window.EndDistance, 30, distancePixel);
  EXPECT_NEAR(window.FirstTime, 60, timePixel);
  EXPECT_NEAR(window.EndTime, 150, timePixel);
  EXPECT_NEAR(dialog.EndDistanceEdit->text().toDouble(), window.EndDistance, 1e-4) << "the dialog shows the window";
  EXPECT_TRUE(BlackAround(image->Picture().Image(), topEdge)) << "the window's outline";
  dialog.StartButtonClick();
  ExpectApexOfLine3PickedFirst();

  // Without the cross lines a right click during the drag turns the window about its left side:
  // its lower right corner goes to the click.
  form_->ViewCrossLines->setChecked(false);
  form_->ProfileImage1MouseDown(image, Qt::LeftButton, start.x(), start.y());
  const QPoint halfway = PixelOf(10, 20, 100);
  form_->ProfileImage1MouseMove(image, Qt::LeftButton, halfway.x(), halfway.y());
  // Two moves to different places: the second has to replace the band drawn by the first.
  form_->ProfileImage1MouseMove(image, Qt::LeftButton, end.x(), end.y());
  // At the same distance as the right side but at time 170, about 20 below the lower edge.
  const QPoint lower = PixelOf(10, 30, 170);
  form_->ProfileImage1MouseDown(image, Qt::RightButton, lower.x(), lower.y());
  // The right button is released while the left one is still held, so the drag has to go on.
  form_->ProfileImage1MouseUp(image, Qt::RightButton, lower.x(), lower.y(), Qt::LeftButton);
  EXPECT_TRUE(form_->DragActive) << "the left button still holds the window";
  form_->ProfileImage1MouseUp(image, Qt::LeftButton, end.x(), end.y(), Qt::NoButton);
  // The angle is taken in axis units: about 20 ns over a width of 22 gives atan(20 / 22), or
  // roughly 42 degrees.
  const double slope = std::atan((170 - window.EndTime) / (window.EndDistance - window.FirstDistance)) * 180 /
                       std::numbers::pi;
  EXPECT_NEAR(window.Slope, slope, 0.5);
  // Keeps the comparison above from being met by two angles close to zero.
  EXPECT_GT(window.Slope, 30);
  EXPECT_NEAR(dialog.SlopeEdit->text().toDouble(), window.Slope, 1e-3);
  double distance = 0;
  double time = 0;
  // Corner 3 is the lower right one, the corner that was moved to the click.
  picks::GetAutoPickWindowCorner(3, window, distance, time);
  EXPECT_NEAR(time, 170, timePixel);
  EXPECT_TRUE(BlackAround(image->Picture().Image(), lower)) << "the slanted outline reaches the click";
}

// A single click starts the follower, which runs along the reflector to the end of the line, also
// through the part that is not visible at first.
TEST_F(FixedArrayPickingTest, ThePhaseFollowerPicksEveryNthTraceAndScrollsOn) {
  form_->XZoomPlusClick();
  // Zooming has to leave part of the line outside the image; otherwise there would be nothing to
  // scroll.
  ASSERT_GT(form_->HorScrollBar1->maximum(), 0);
  StartPickMode();
  form_->PhaseFollower->setChecked(true);
  form_->ManualPickClick(form_->PhaseFollower);
  // Picks every second trace. Starting from trace 2 these are the even ones up to 30, 15 at most.
  form_->NthPickEdit->setText("2");
  PickAtTrace(2, ReflectorSample(2));
  ASSERT_GE(PickCount(), 10);
  for (int32_t i = 0; i < PickCount(); ++i) {
    const picks::LineGraphValueRecord& pick = PickAt(i);
    EXPECT_EQ(pick.TraceNumber % 2, 0) << i;
    // The follower may sit one sample beside the reflector; the extra 0.01 is for rounding.
    EXPECT_NEAR(pick.Time, TimeOf(ReflectorSample(pick.TraceNumber)), 1.01 * kIncrement) << i;
  }
  EXPECT_EQ(PickAt(PickCount() - 1).TraceNumber, kTraces) << "it went on to the last trace";
  EXPECT_GT(form_->HorScrollBar1->value(), 0) << "scrolled to the right";
  // The stop control is disabled again once the follower has finished.
  EXPECT_FALSE(form_->PhaseFollowerActive->isEnabled());
}

// Continuous picking needs both profiles to have the same trace increment and start; with a
// different start the click is refused with a message and sets nothing.
TEST_F(FixedArrayPickingTest, ContinuousPickingInTheSecondImageNeedsTheSameLayout) {
  // A line that starts later than the others as the second line.
  shell::FileHeader.YStart = shell::FileHeader.YEnd = 1;
  lines_[1] = Line("LINE2.DAT", 1.0,
                   {.traces = kTraces, .samples = 200, .traceIncrement = kIncrement, .timeIncrement = kIncrement,
                    .profileStart = 1.0});
  // The changed line takes effect through loading all eight again.
  prompter_.QueueOpenFiles(lines_);
  form_->rohdata1Click(form_->rohdata1);
  form_->ShowSecondProfile->setChecked(true);
  // Shows the second profile, so that slot 11 has a scale for the click below.
  form_->ShowSecondProfileClick();
  StartPickMode();
  form_->ContinuousPick->setChecked(true);
  form_->ManualPickClick(form_->ContinuousPick);
  // The second image is slot 11, and the pixel has to be computed with its scale.
  Click(form_->ProfileImage2, 11, 5.0, TimeOf(50));
  EXPECT_EQ(PickCount(), 0);
  ASSERT_FALSE(prompter_.Messages().empty());
  EXPECT_EQ(prompter_.Messages().back().text,
            "continuous picking within secondary file only allowed if traceincrement and profilestart equal the "
            "parameters of the primary file");
}

// --- Velocity adaptation ------------------------------------------------------------------------

TEST_F(FixedArrayPickingTest, TheMarkedParameterStepsByTheChangePercentAndStaysInRange) {
  // The marked edit decides which parameter a key or the track bar changes. A step multiplies the
  // value by 1 plus or minus the given share, and the result is then held in its permitted range.
  StartAdaptation();
  ASSERT_TRUE(form_->HyperbelPanel->isVisible());
  platform::testsupport::ExpectFrameFitsFreeArea(*form_);
  velocity::HyperbolaParameterState& h = velocity::HyperbolaParameters;
  // Enters a value, reads it into the parameters and marks the edit as the active one. Without the
  // last step a change would go to the parameter marked before.
  const auto start = [&](QLineEdit* edit, const char* text) {
    edit->setText(QString::fromLatin1(text));
    ASSERT_TRUE(form_->AdaptationControlsToSettings());
    form_->HypEdit1Enter(edit);
  };
  // Sent to the edit as a real key press, so that it passes the handling which turns "<" and ">"
  // into steps.
  const auto key = [&](QLineEdit* edit, const char* text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(text));
    QCoreApplication::sendEvent(edit, &press);
  };
  start(form_->HypEdit1, "0.1");
  key(form_->HypEdit1, ">");
  // One step up of 10 percent: 0.1 * 1.1 = 0.11.
  EXPECT_NEAR(h.HyperbolaVelocity, 0.11, 1e-6);
  EXPECT_EQ(form_->HypEdit1->text(), QStringLiteral("0.11")) << "the key is not typed into the edit";
  start(form_->HypEdit1, "0.1");
  key(form_->HypEdit1, "<");
  EXPECT_NEAR(h.HyperbolaVelocity, 0.09, 1e-6);
  start(form_->HypEdit1, "0.1");
  // Moves the bar by 7. Just the direction counts, so the result is the same as for one key press.
  form_->VelocityAdaptationTrackBar->setValue(form_->VelocityAdaptationTrackBar->value() + 7);
  EXPECT_NEAR(h.HyperbolaVelocity, 0.11, 1e-6) << "one step, whatever the move";

  start(form_->HypEdit2, "50");
  form_->ChangeActiveAdaptationParameter(0.1F);
  // 50 * 1.1 = 55.
  EXPECT_EQ(h.HyperbolaWidth, 55);
  start(form_->HypEdit2, "1");
  form_->ChangeActiveAdaptationParameter(-0.1F);
  // 1 * 0.9 would be 0.9; the width does not fall below 1.
  EXPECT_EQ(h.HyperbolaWidth, 1);
  start(form_->HypEdit4, "88");
  form_->ChangeActiveAdaptationParameter(0.1F);
  // 88 * 1.1 = 96.8 is held at 90 degrees.
  EXPECT_FLOAT_EQ(h.HyperbolaAngle, 90);

  // "change(%)" marked yellow changes nothing.
  start(form_->HypEdit6, "10");
  // Copied after the edit was marked, because marking also reads the controls.
  const velocity::HyperbolaParameterState before = h;
  form_->ChangeActiveAdaptationParameter(0.1F);
  EXPECT_FLOAT_EQ(h.HyperbolaAngle, before.HyperbolaAngle);
  EXPECT_FLOAT_EQ(h.HyperbolaVelocity, before.HyperbolaVelocity);

  // A typed text that is no number is refused and the value in use shown again.
  form_->HypEdit3->setText("abc");
  EXPECT_FALSE(form_->AdaptationControlsToSettings());
  EXPECT_FALSE(prompter_.Messages().empty());
  EXPECT_EQ(form_->HypEdit3->text(), QStringLiteral("0"));
}

// Follows an adaptation from the click through the table to the saved files and the velocity file,
// each step using what the one before left.
TEST_F(FixedArrayPickingTest, ADiffractionClickDrawsTheCurveAddsAPointAndTheTableIsSavedAndTurnedIntoAVelocityFile) {
  // Stands for entries left from an earlier use, which switching on has to remove.
  velocity::Adaptations.AdaptationCount = 3;
  StartAdaptation();
  EXPECT_EQ(velocity::Adaptations.AdaptationCount, 0) << "switching on empties the table";
  form_->HypEdit1->setText("0.1");
  ASSERT_TRUE(form_->AdaptationControlsToSettings());
  // A deep copy, so that drawing into the picture afterwards cannot change it.
  const QImage before = form_->ProfileImage1->Picture().Image().copy();
  Click(form_->ProfileImage1, 10, DistanceOf(10), TimeOf(140));
  ASSERT_EQ(velocity::Adaptations.AdaptationCount, 1);
  // The points of the table count from 1.
  EXPECT_NEAR(velocity::Adaptations.AdaptationTable.Points[1].Velocity, 0.1, 1e-6);
  // The threshold asks for more than the single changed pixels a mark would leave.
  EXPECT_GT(DifferingPixels(before, form_->ProfileImage1->Picture().Image()), 30) << "the curve is drawn";
  // The curve passes through the apex in the pen colour.
  const QPoint apex = PixelOf(10, DistanceOf(10), TimeOf(140));
  EXPECT_NE(form_->ProfileImage1->Picture().Image().pixel(apex), before.pixel(apex));

  // "ASCII-Colums" with the name x.hyp writes the columns to x.hyp; x.txt becomes x.ASC.
  const std::string hyp = PathOf("ROHDATA/x.hyp");
  prompter_.QueueSaveFile(hyp, 2);
  form_->SaveAdaptationClick();
  ASSERT_TRUE(platform::FileExists(hyp));
  std::string text;
  platform::ReadWholeFile(hyp, text);
  EXPECT_NE(text.find('\n'), std::string::npos) << "ASCII lines";
  prompter_.QueueSaveFile(PathOf("ROHDATA/x.txt"), 2);
  form_->SaveAdaptationClick();
  EXPECT_TRUE(platform::FileExists(PathOf("ROHDATA/x.ASC")));
  // The extension is replaced and not added to, so no file of the typed name appears.
  EXPECT_FALSE(platform::FileExists(PathOf("ROHDATA/x.txt")));

  // "2D": the velocity file of the line shown carries the adapted velocity.
  form_->SpeedButton7Click();
  const std::string velocityFile = PathOf("ROHDATA/VELOC0001.DAT");
  ASSERT_TRUE(platform::FileExists(velocityFile));
  // With one adapted point the whole file has one velocity, so the middle sample stands for all of
  // it.
  const std::vector<float> samples = Samples(velocityFile);
  ASSERT_FALSE(samples.empty());
  EXPECT_NEAR(samples[samples.size() / 2], 0.1, 1e-4);
  // After the run the button is up again and the window, which could have been blocked meanwhile,
  // accepts input.
  EXPECT_FALSE(form_->VelocityFile2DButton->isChecked());
  EXPECT_TRUE(form_->isEnabled());
}

// A core at distance 5: layer 1 from 0 to 1 m at 0.1 m/ns (two-way time 0..20 ns), layer 2 to
// 3 m at 0.2 m/ns (20..40 ns).
TEST_F(FixedArrayPickingTest, CoreDataDrawsBarsAndTheCoreAdaptationChangesTheClickedLayer) {
  // The core data are global, so cores from an earlier test are removed first.
  velocity::ClearCoreData();
  velocity::TwoDModelNames.clear();
  velocity::CoreOptions = {.SaveCoreFile = true, .SaveVLAFile = false, .SaveVel2DMFiles = true};
  platform::CreateFolder(PathOf("ASCII"));
  // Each layer takes 20 ns: 2 * 1.0 / 0.1 and 2 * 2.0 / 0.2.
  const std::string coreFile = folder_.Write("ASCII/A.cor", "CORE A\r\n5\r\n1 1.0 1 0 0.1\r\n2 2.0 1 0 0.2\r\n");
  // isEnabledTo asks for the control's own state within the panel. isEnabled would also be false
  // if just the panel were disabled.
  ASSERT_FALSE(form_->CoreAdaptation->isEnabledTo(form_->HyperbelPanel));
  // An empty list answers the dialog as if it had been cancelled.
  prompter_.QueueOpenFiles({});
  form_->Coredata1->trigger();
  EXPECT_FALSE(form_->Coredata1->isChecked()) << "a cancelled dialog unchecks the item";
  EXPECT_FALSE(form_->CoreAdaptation->isEnabledTo(form_->HyperbelPanel));

  // The picture without bars, the reference for the checks below.
  const QImage bare = form_->ProfileImage1->Picture().Image().copy();
  prompter_.QueueOpenFiles({coreFile});
  form_->Coredata1->trigger();
  ASSERT_TRUE(form_->Coredata1->isChecked());
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "core-files(*.cor)|*.cor");
  EXPECT_TRUE(form_->CoreAdaptation->isEnabledTo(form_->HyperbelPanel));
  const QPoint inLayer1 = PixelOf(10, 5.0, 10.0);
  const QPoint inLayer2 = PixelOf(10, 5.0, 30.0);
  const QRgb layer1Colour = ColourAt(form_->ProfileImage1, inLayer1);
  EXPECT_NE(layer1Colour, bare.pixel(inLayer1)) << "the bar is drawn";
  EXPECT_EQ(form_->ProfileImage1Work.Image().pixel(inLayer1), layer1Colour) << "the cross lines keep the bars";
  // Away from the core at distance 5 the picture stays as it was.
  EXPECT_EQ(ColourAt(form_->ProfileImage1, PixelOf(10, 12.0, 10.0)), bare.pixel(PixelOf(10, 12.0, 10.0)));
  // Another line shows the cores too.
  form_->NumberOfProfiles->setValue(2);
  EXPECT_NE(ColourAt(form_->ProfileImage1, inLayer1), bare.pixel(inLayer1));

  StartAdaptation();
  form_->CoreAdaptation->click();
  EXPECT_TRUE(form_->CoreAdaptationChangeAll->isEnabled());
  EXPECT_FALSE(form_->UseSRDistance->isEnabled());
  // Unlike both layer velocities, so the velocity shown tells whether a click took over a layer.
  form_->HypEdit1->setText("0.3");
  ASSERT_TRUE(form_->AdaptationControlsToSettings());
  velocity::HyperbolaParameterState& h = velocity::HyperbolaParameters;
  const velocity::CoreTableState& cores = velocity::CoreTable;
  const auto clickAt = [&](QPoint p) {
    form_->ProfileImage1MouseDown(form_->ProfileImage1, Qt::LeftButton, p.x(), p.y());
    form_->ProfileImage1MouseUp(form_->ProfileImage1, Qt::LeftButton, p.x(), p.y());
  };
  // Distance 12 is well beside the core.
  clickAt(PixelOf(10, 12.0, 10.0));
  EXPECT_FLOAT_EQ(h.HyperbolaVelocity, 0.3F) << "a click on no core leaves the velocity";
  // Cores and layers count from 1; 0 means that none is chosen.
  EXPECT_EQ(cores.SelectedCore, 0);
  clickAt(inLayer2);
  EXPECT_EQ(cores.SelectedCore, 1);
  EXPECT_EQ(cores.SelectedCoreLayer, 2);
  EXPECT_FLOAT_EQ(h.HyperbolaVelocity, 0.2F);
  EXPECT_EQ(form_->HypEdit1->text(), QStringLiteral("0.2"));
  EXPECT_EQ(velocity::Adaptations.AdaptationCount, 2) << "one table entry per core layer";

  // ">" on the marked velocity changes the chosen layer only, "change all" every layer.
  form_->HypEdit1Enter(form_->HypEdit1);
  // Changes layer 2, the one just clicked: 0.2 * 1.1 = 0.22.
  form_->ChangeActiveAdaptationParameter(0.1F);
  EXPECT_NEAR(cores.Cores[1].Velocity[2], 0.22, 1e-6);
  EXPECT_FLOAT_EQ(cores.Cores[1].Velocity[1], 0.1F);
  form_->CoreAdaptationChangeAll->setChecked(true);
  form_->ChangeActiveAdaptationParameter(0.1F);
  // "Change all" gives every layer the new velocity of the chosen one, 0.22 * 1.1 = 0.242. Layer 1
  // jumps there from 0.1 and is not raised by 10 percent to 0.11.
  EXPECT_NEAR(cores.Cores[1].Velocity[1], 0.242, 1e-6);
  EXPECT_NEAR(cores.Cores[1].Velocity[2], 0.242, 1e-6);
  // Layer 1 now ends at 2 * 1 m / 0.242 m/ns = 8.3 ns: 10 ns lies in layer 2.
  EXPECT_NE(ColourAt(form_->ProfileImage1, inLayer1), layer1Colour) << "the bars are drawn again";

  // "2D" needs the saved core model; saving writes the core file back and builds the model.
  form_->SpeedButton7Click();
  EXPECT_EQ(prompter_.LastMessageText(), "the core adaptation must be saved first before creating a 2D-file");
  // The refusal leaves no velocity file behind.
  EXPECT_FALSE(platform::FileExists(PathOf("ROHDATA/VELOC0001.DAT")));
  prompter_.QueueSaveFile(PathOf("ROHDATA/cores.hyp"), 1);
  form_->SaveAdaptationClick();
  EXPECT_TRUE(platform::FileExists(PathOf("ROHDATA/cores.hyp")));
  std::string written;
  platform::ReadWholeFile(coreFile, written);
  // The changed velocity has reached the core file it was loaded from, not just the adaptation
  // file.
  EXPECT_NE(written.find("0.242"), std::string::npos) << written;
  EXPECT_TRUE(velocity::CoreModelSaved());
}

// The colour and the velocity are settings for coming picks; a correction works on existing picks,
// but on those of the line shown alone.
TEST_F(FixedArrayPickingTest, ThePickColourVelocityAndCorrectionApplyToTheLineShown) {
  StartPickMode();
  // "color": the chosen colour becomes the pick colour of new picks; cancel keeps it.
  platform::testsupport::HandleNextModalDialog([](QWidget* dialog) {
    auto* colours = qobject_cast<QColorDialog*>(dialog);
    ASSERT_NE(colours, nullptr);
    colours->setCurrentColor(QColor(0, 0, 255));
    colours->accept();
  });
  // The dialog handler has to be armed before the click, as the click returns only after the
  // dialog is closed.
  form_->PickColorPanel->click();
  EXPECT_EQ(shell::GlobalSettings.PicksColor, platform::clBlue);
  // Cancels the second dialog, after which the colour chosen in the first has to be kept.
  platform::testsupport::HandleNextModalDialog([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
  form_->PickColorPanelClick();
  EXPECT_EQ(shell::GlobalSettings.PicksColor, platform::clBlue);
  form_->NumberOfProfiles->setValue(4);
  PickAtTrace(14, ReflectorSample(14));
  EXPECT_EQ(ColourAt(form_->ProfileImage1, PixelOf(10, PickAt(0).Distance, PickAt(0).Time)), qRgb(0, 0, 255));

  // The pick velocity: a text that is no number is refused and leaves the value.
  form_->PickVelEdit->setText("0.25");
  ASSERT_TRUE(form_->PickVelEditChange());
  form_->PickVelEdit->setText("fast");
  EXPECT_FALSE(form_->PickVelEditChange());
  EXPECT_FALSE(prompter_.Messages().empty());
  // The refused text changes neither the value in use nor, once restored, the edit.
  EXPECT_FLOAT_EQ(picks::PickSets.ActPickVelocity, 0.25F);
  EXPECT_EQ(form_->PickVelEdit->text(), QStringLiteral("0.25"));

  // "set pick velocities" on line 3 leaves the pick of line 4 alone.
  form_->NumberOfProfiles->setValue(3);
  PickAtTrace(12, ReflectorSample(12));
  ASSERT_EQ(PickCount(), 2);
  // Both velocities are zeroed, so that a velocity found afterwards was written by the correction
  // and not by the picking.
  for (int32_t i = 0; i < 2; ++i) picks::PickSets.ActLineGraph.LineGraphValues[static_cast<size_t>(i)].Velocity = 0;
  // Entry 5 of the list is "set pick velocities".
  form_->CorrectPicks->setCurrentIndex(5);
  form_->PickCorrectButton->click();
  for (int32_t i = 0; i < 2; ++i) {
    EXPECT_FLOAT_EQ(PickAt(i).Velocity, PickAt(i).ProfileNumber == 3 ? 0.25F : 0.0F) << "line " << PickAt(i).ProfileNumber;
  }
}


// --- Pick options --------------------------------------------------------------------------------

TEST_F(FixedArrayPickingTest, StartingThePickModeOffersReceiverPositionsForTheShotLineShownWithoutThem) {
  // The profiles written below take their data type and y from the header globals, so these are
  // set before each is written.
  shell::FileHeader.DataType = 1;  // single shot
  std::vector<std::string> lines;
  for (int32_t j = 1; j <= 2; ++j) {
    shell::FileHeader.YStart = shell::FileHeader.YEnd = j;
    lines.push_back(WriteProfile("ROHDATA/SHOT" + std::to_string(j) + ".DAT", {20, 40, 3, 1, 1, 0},
                                 [](int32_t t, shell::TTraceRecord& header, shell::SampleArray&) {
                                   // Trace number and distance are filled in and the receiver
                                   // position is left at 0, which is the condition for the
                                   // question.
                                   header.TraceNumber = t;
                                   header.Distance = t - 1;
                                 }));
  }
  prompter_.QueueOpenFiles(lines);
  form_->rohdata1Click(form_->rohdata1);
  ASSERT_EQ(FixedArray.LineCount, 2);
  // Slot 10 holds the file of the line shown. The test asks for it instead of assuming which of
  // the two lines that is.
  const std::string shown = shell::FileHeader.DataFileNames[10];
  ASSERT_TRUE(shell::ReceiverCoordinatesAllZero(shown));
  // The question comes up on entering the pick mode, so the mode is left first and the answer
  // queued before it is entered again.
  const auto pickModeAnswering = [&](bool yes) {
    form_->SpeedPick->setChecked(false);
    form_->SpeedPickClick(form_->SpeedPick);
    prompter_.QueueYesNo(yes);
    StartPickMode();
  };
  pickModeAnswering(false);
  ASSERT_EQ(prompter_.Questions().size(), 1U);
  EXPECT_EQ(prompter_.Questions().back(),
            "traceheader receiver geometries are all 0 - automatic acutalizing based on the fileheader coordinates??");
  EXPECT_TRUE(shell::ReceiverCoordinatesAllZero(shown)) << "No leaves the line";
  pickModeAnswering(true);
  EXPECT_EQ(prompter_.Questions().size(), 2U);
  EXPECT_FALSE(shell::ReceiverCoordinatesAllZero(shown)) << "the receivers from the file header";
  // The other line still has no receivers: the question would come up again for it.
  EXPECT_TRUE(shell::ReceiverCoordinatesAllZero(lines[0] == shown ? lines[1] : lines[0])) << "only the line shown";
  form_->SpeedPick->setChecked(false);
  form_->SpeedPickClick(form_->SpeedPick);
  StartPickMode();
  // No answer is queued for this last start, and the number of questions must not grow.
  EXPECT_EQ(prompter_.Questions().size(), 2U) << "asked no more once the line has receivers";
}

// The display of codes and the handling of changes are checked on one pick. The background is
// recoloured, because the box of the label can then be counted by its colour.
TEST_F(FixedArrayPickingTest, CodesAreLabelledOnRequestAndAChangeMovesThePickToTheTraceWhenAsked) {
  StartPickMode();
  form_->NumberOfProfiles->setValue(3);
  form_->PickCodeEdit->setValue(7);
  PickAtTrace(12, ReflectorSample(12));
  ASSERT_EQ(PickCount(), 1);
  const QImage plain = form_->ProfileImage1->Picture().Image().copy();
  // "show pick code" labels the pick on a box of the background colour, "code transparent" drops
  // the box.
  const platform::Color background = plot::PlotGlobals.BackgroundColor;
  // A pure green that does not occur in the picture, which the count of 0 before the label
  // confirms.
  plot::PlotGlobals.BackgroundColor = platform::RgbColor(0, 255, 0);
  const auto boxPixels = [&] {
    const QImage image = form_->ProfileImage1->Picture().Image();
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == qRgb(0, 255, 0) ? 1 : 0;
    }
    return n;
  };
  EXPECT_EQ(boxPixels(), 0);
  form_->ShowPickCode->click();
  EXPECT_GT(boxPixels(), 10);
  form_->PickCodeTransparent->click();
  EXPECT_EQ(boxPixels(), 0);
  // Compared with the picture without a label: the digit has to stay when its box is gone.
  EXPECT_GT(DifferingPixels(plain, form_->ProfileImage1->Picture().Image()), 10) << "the code's digit";
  // The colour is a global and is put back for whatever is drawn next.
  plot::PlotGlobals.BackgroundColor = background;

  // "change" takes the pick to the clicked time; with "ChangePickPos." also to the clicked trace.
  form_->ChangeButton->setChecked(true);
  // The click is two traces beside the pick. Without "ChangePickPos." just the time is taken over,
  // and the pick stays on trace 12.
  PickAtTrace(14, ReflectorSample(13));
  ASSERT_EQ(PickCount(), 1);
  EXPECT_EQ(PickAt(0).TraceNumber, 12);
  EXPECT_NEAR(PickAt(0).Time, TimeOf(ReflectorSample(13)), kIncrement);
  form_->ChangePickPosition->click();
  PickAtTrace(14, ReflectorSample(14));
  // The pick was moved and not joined by a second one.
  ASSERT_EQ(PickCount(), 1);
  EXPECT_EQ(PickAt(0).TraceNumber, 14);
  EXPECT_NEAR(PickAt(0).Distance, DistanceOf(14), 1e-6);
  EXPECT_EQ(ColourAt(form_->ProfileImage1, PixelOf(10, PickAt(0).Distance, PickAt(0).Time)), qRgb(255, 0, 0));
}

}  // namespace
}  // namespace threed
