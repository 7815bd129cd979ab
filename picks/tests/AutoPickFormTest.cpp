// The autopick dialog driven offscreen: its parameter files across program runs, the controls
// it shows for each object type, the type change on a profile with a nominal frequency, the
// window edits, its start and its batch start.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <cstring>
#include <memory>

#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "pickfiles/tests/PickProfileFixture.h"
#include "picks/forms/AutoPickForm.h"
#include "picks/forms/PickFormsState.h"
#include "platform/Progress.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/WindowFit.h"
#include "shell/state/ShellState.h"

namespace picks {
namespace {

// Drives one freshly built dialog per test through its widgets and handlers, then checks the
// widgets, the global AutoPickParameters, the picks in PickSets and the files on disk. Answers to
// file dialogs and yes/no questions are queued on prompter_ before the click that asks for them.
// What the dialog needs from the rest of the program comes through the callbacks of
// AutoPickHandOver, which tests replace with counters. Picking runs inside the click, so results
// can be read on the next line.
class AutoPickFormTest : public testsupport::PickProfileTest {
 protected:
  void SetUp() override {
    PickProfileTest::SetUp();
    shell::Globals.ProjectDir = folder_.Path();
    platform::CreateFolder(folder_ / "LINEDATA");
    form_ = std::make_unique<TAutoPickForm>();
    // The optional holds a default-constructed window, so the dialog is told that a window exists
    // although none is drawn.
    AutoPickHandOver.Window1 = [] { return std::optional<AutoPickWindow>(AutoPickWindow{}); };
  }
  void TearDown() override {
    // The form goes first, while the hand-over and the shared state are still in place. Clearing
    // the hand-over then drops callbacks that captured a test's local counters by reference, so
    // that no later test can call them.
    form_.reset();
    AutoPickHandOver = {};
    PickProfileTest::TearDown();
  }

  // A profile of `traces` traces whose strongest sample lies at sample 30 on every trace.
  std::string Reflector(const std::string& name, int32_t traces) {
    return WriteProfile(name, {.traces = traces, .samples = 60},
                        [](int32_t, shell::TTraceRecord&, shell::SampleArray& x) {
                          for (int32_t i = 1; i <= 60; ++i) {
                            // Samples count from 1. The 5, 10, 5 shape gives each trace a single
                            // strongest sample, well above the 0.1 background.
                            x[static_cast<size_t>(i)] = i == 30 ? 10.0F : i == 29 || i == 31 ? 5.0F : 0.1F;
                          }
                        });
  }

  // The dialog set for a continuous reflector over the whole profile.
  void ChooseReflector() {
    form_->AutoPickTypeBox->setCurrentIndex(ContinuousReflector);
    form_->AutoPickTypeBoxChange();
    // Both ends lie far beyond the small test profiles, whose 60 samples end at time 59, so the
    // window covers every trace and sample.
    form_->EndTimeEdit->setText("1000");
    form_->EndDistanceEdit->setText("1000");
    // For this type the two scale fields hold the largest time difference and the search size of
    // the smoothing, as their changed labels say.
    form_->AmpScaleEdit->setText("3");
    form_->AmpDiffScaleEdit->setText("5");
  }

  // The pick file takes the profile's name without its extension: LINE1.00T gives
  // LINEDATA/LINE1.PCK.
  std::string PickFile(const std::string& name) const { return folder_ / ("LINEDATA/" + name + ".PCK"); }

  std::unique_ptr<TAutoPickForm> form_;
};

TEST_F(AutoPickFormTest, AParameterFileSavedInOneRunRestoresAllBytesInTheNext) {
  form_->AutoPickTypeBox->setCurrentIndex(FirstArrivals);
  form_->FirstTimeEdit->setText("12.5");
  form_->SlopeEdit->setText("-3");
  form_->XRestrictionEdit->setText("7");
  // Item 1 of the radio group is stored as polarity -1, not as its index.
  form_->PolarityRadioGroup->SetItemIndex(1);
  form_->CorrectBox->SetItemIndex(3);
  form_->ControlPreviousPick->setChecked(true);  // shown for no type, kept all the same
  // The name is given without an extension; the dialog adds ".api" on saving.
  prompter_.QueueSaveFile(PathOf("set"));
  form_->SaveButtonClick();
  std::array<char, 200> saved{};
  std::memcpy(saved.data(), &AutoPickParameters, saved.size());
  // The file is the 200 bytes of the record and nothing else, so the layout of the record is the
  // file format. Moving or resizing a field would break saved files.
  EXPECT_EQ(Contents(PathOf("set.api")), std::string(saved.data(), saved.size()));
  EXPECT_EQ(AutoPickParameters.ControlPreviousPick, 1);
  EXPECT_EQ(AutoPickParameters.Polarity, -1);

  // The next run starts afresh.
  form_.reset();
  // The old form must be gone before the reset and the new one built after it, otherwise a dialog
  // would span both runs and values could survive outside the file.
  platform::ResetSharedState();
  form_ = std::make_unique<TAutoPickForm>();
  EXPECT_EQ(AutoPickParameters.ObjectType, 0);
  prompter_.QueueOpenFiles({PathOf("set.api")});
  form_->loadbuttonClick();
  EXPECT_EQ(std::memcmp(saved.data(), &AutoPickParameters, saved.size()), 0);
  EXPECT_TRUE(form_->ControlPreviousPick->isChecked());
  EXPECT_EQ(form_->FirstTimeEdit->text(), "12.5");
  EXPECT_EQ(form_->CorrectBox->ItemIndex(), 3);

  // A file that cannot be opened is reported and changes nothing; nor does a cancelled dialog.
  prompter_.QueueOpenFiles({PathOf("none.api")});
  form_->loadbuttonClick();
  EXPECT_EQ(prompter_.MessageTexts().back(), "error during assigning autopick parameterfile " + PathOf("none.api"));
  prompter_.QueueOpenFiles({});
  form_->loadbuttonClick();
  // Compared after both attempts, so this one check covers the missing file and the cancelled
  // dialog.
  EXPECT_EQ(std::memcmp(saved.data(), &AutoPickParameters, saved.size()), 0);

  // A correction mode of -1 in a file becomes 0 as soon as the dialog shows it.
  AutoPickParameterRecord unchosen;
  unchosen.CorrectionMode = -1;
  ASSERT_TRUE(SaveAutoPickParameterFile(PathOf("unchosen.api"), unchosen));
  prompter_.QueueOpenFiles({PathOf("unchosen.api")});
  form_->loadbuttonClick();
  EXPECT_EQ(AutoPickParameters.CorrectionMode, 0);
  EXPECT_EQ(form_->CorrectBox->ItemIndex(), 0);
}

TEST_F(AutoPickFormTest, TheControlsFollowTheObjectType) {
  struct Case {
    int32_t type;
    bool panel2, xRestriction, tendency, overallMax, controlPhase;
    const char* ampLabel;
    const char* diffLabel;
    const char* xLabel;
  };
  // Each row holds the type, the five expected visibilities in the order of the fields above, and
  // the three captions.
  for (const Case& c : {Case{SingleObjects, true, true, false, false, false, "amp.scale: ", "contrast scale",
                             "xsize: "},
                        Case{FirstArrivals, true, false, true, true, false, "amp.scale: ", "frequency scale",
                             "max. timediff"},
                        Case{ContinuousReflector, true, false, true, false, true, "max. timediff", "search size",
                             "start search"},
                        Case{PhaseFollowerObjects, false, true, false, false, false, "amp.scale: ", "contrast scale",
                             "xsize: "}}) {
    SCOPED_TRACE(c.type);
    form_->AutoPickTypeBox->setCurrentIndex(c.type);
    form_->AutoPickTypeBoxChange();
    // isHidden reports whether the widget itself was hidden. isVisible would also be false
    // whenever the dialog is not on screen.
    EXPECT_EQ(!form_->AutoPickPanel2->isHidden(), c.panel2);
    EXPECT_EQ(!form_->XRestrictionEdit->isHidden(), c.xRestriction);
    EXPECT_EQ(!form_->CheckForUpDownTendency->isHidden(), c.tendency);
    EXPECT_EQ(!form_->UseOveralMaxValue->isHidden(), c.overallMax);
    EXPECT_EQ(!form_->ControlPhase->isHidden(), c.controlPhase);
    EXPECT_TRUE(form_->ControlPreviousPick->isHidden());
    EXPECT_FALSE(form_->CorrectBox->isHidden());
    EXPECT_EQ(form_->AmpScaleLabel->text(), c.ampLabel);
    EXPECT_EQ(form_->AmpDiffScaleLabel->text(), c.diffLabel);
    EXPECT_EQ(form_->XSizeLabel->text(), c.xLabel);
    // Captions differ in length between types, so the fit is checked again for each one.
    platform::testsupport::ExpectFitsWithWholeCaptions(*form_);
  }
  // The continuous reflector shows its start of search and its phase window with their options.
  form_->AutoPickTypeBox->setCurrentIndex(ContinuousReflector);
  form_->AutoPickTypeBoxChange();
  EXPECT_TRUE(form_->XSizeEdit->isHidden());
  EXPECT_TRUE(form_->YsizeEdit->isHidden());
  // The click ticks the option, which brings up the phase window's edit that was hidden two lines
  // earlier.
  form_->ControlPhase->click();
  EXPECT_FALSE(form_->YsizeEdit->isHidden());
  form_->TotalDistanceCheckBox->click();
  EXPECT_FALSE(form_->FirstDistanceEdit->isEnabled());
  EXPECT_FALSE(form_->EndDistanceLabel->isEnabled());
}

TEST_F(AutoPickFormTest, TheReflectorTypeTakesOnePeriodOfTheNominalFrequencyAsItsWindow) {
  shell::FileHeader.TimeDimension = "ns";
  shell::FileHeader.NominalFrequency = 250;
  form_->AutoPickTypeBox->setCurrentIndex(ContinuousReflector);
  form_->AutoPickTypeBoxChange();
  // One period is 1000 / 250 = 4 ns.
  EXPECT_EQ(AutoPickParameters.YSize, 4.0F);
  EXPECT_EQ(form_->YsizeEdit->text(), "4");
  // "control phase" fills an empty window the same way.
  AutoPickParameters.YSize = 0;
  // The window counts as empty at 0, so the click computes the 4 ns again.
  form_->ControlPhase->click();
  EXPECT_EQ(AutoPickParameters.YSize, 4.0F);

  form_->DefaultValues->click();  // no defaults for this type
  EXPECT_EQ(form_->AmpScaleEdit->text(), "0");
  form_->AutoPickTypeBox->setCurrentIndex(FirstArrivals);
  // The defaults follow the type now chosen in the box, although the test does not call the change
  // handler here.
  form_->DefaultValues->click();
  EXPECT_EQ(AutoPickParameters.AmpScale, 0.2F);
  EXPECT_EQ(form_->AmpDiffScaleEdit->text(), "1");
}

TEST_F(AutoPickFormTest, WindowEditsMoveTheSearchWindowAndStartPicksTheProfileOfTheWindow) {
  int32_t shown = 0;
  AutoPickHandOver.ShowSearchWindow = [&] { ++shown; };
  form_->SlopeEdit->setText("30");
  form_->WindowEditChange(form_->SlopeEdit);
  form_->EndTimeEdit->setText("-");  // half typed: kept
  form_->WindowEditChange(form_->EndTimeEdit);
  form_->EndTimeEdit->setText("x");  // no number: no new window
  form_->WindowEditChange(form_->EndTimeEdit);
  EXPECT_EQ(AutoPickParameters.Slope, 30.0F);
  EXPECT_EQ(AutoPickParameters.EndTime, 0.0F);
  // Of the three edits, "30" and "-" each show the window and "x" does not.
  EXPECT_EQ(shown, 2);

  shell::FileHeader.DataFileNames[1] = Reflector("LINE1.00T", 12);
  ChooseReflector();
  // Takes back the slope of 30 degrees set above, which would shift the search window with
  // distance.
  form_->SlopeEdit->setText("0");
  int32_t repaints = 0;
  AutoPickHandOver.RepaintWindow1 = [&] { ++repaints; };
  form_->StartButton->click();
  EXPECT_FALSE(form_->StartButton->isChecked());
  EXPECT_EQ(repaints, 1);
  ASSERT_EQ(PickSets.ActLineGraphPointCount, 12);
  // Sample 30 counted from 1 lies at time 29, since sample 1 is at time 0.
  EXPECT_EQ(PickSets.ActLineGraph.LineGraphValues[5].Time, 29);

  // A text that is not a number stops the start at once.
  form_->XSizeEdit->setText("abc");
  // The x size edit is hidden for a continuous reflector, yet its text is still checked. The 12
  // picks of the previous start stay.
  form_->StartButton->click();
  EXPECT_EQ(prompter_.MessageTexts().back(), "'abc' is not a valid floating point value");
  EXPECT_EQ(PickSets.ActLineGraphPointCount, 12);
  EXPECT_FALSE(form_->StartButton->isChecked());
}

TEST_F(AutoPickFormTest, ADraggedWindowWritesOnlyTheFiveWindowEdits) {
  ChooseReflector();
  AutoPickParameters.FirstTime = 12.5F;
  AutoPickParameters.EndTime = 40;
  AutoPickParameters.FirstDistance = 2;
  AutoPickParameters.EndDistance = 9;
  AutoPickParameters.Slope = -15;
  AutoPickParameters.AmpScale = 7;  // not shown by a drag
  // Changed in the record alone, so that the type box shows whether the call below copies more
  // than the window.
  AutoPickParameters.ObjectType = SingleObjects;
  // With 1 the record's window goes to the five edits; with 0, further down, the whole record is
  // shown, so the amplitude scale goes from 3 to 7 and the type box changes too.
  form_->AutoPickEnableOrDisableOptions(1);
  EXPECT_EQ(form_->FirstTimeEdit->text().toDouble(), 12.5);
  EXPECT_EQ(form_->EndTimeEdit->text().toDouble(), 40);
  EXPECT_EQ(form_->FirstDistanceEdit->text().toDouble(), 2);
  EXPECT_EQ(form_->EndDistanceEdit->text().toDouble(), 9);
  EXPECT_EQ(form_->SlopeEdit->text().toDouble(), -15);
  EXPECT_EQ(form_->AmpScaleEdit->text().toDouble(), 3) << "the other fields keep what the user typed";
  EXPECT_EQ(form_->AutoPickTypeBox->currentIndex(), ContinuousReflector);

  form_->AutoPickEnableOrDisableOptions(0);
  EXPECT_EQ(form_->AmpScaleEdit->text().toDouble(), 7);
  EXPECT_EQ(form_->AutoPickTypeBox->currentIndex(), SingleObjects);
}

// Cancels at its `at`-th chance to let events through.
class CancelAtEvents : public platform::Progress {
 public:
  explicit CancelAtEvents(int at) : at_(at) {}
  void Start(const std::string&, int) override {}
  void SetText(const std::string&) override {}
  void SetPosition(int) override {}
  void Finish() override {}
  void ProcessPendingEvents() override {
    // The count runs on across profiles because Start does not reset it. The flag is set once, at
    // the exact call, and the picking code has to notice it.
    if (++calls_ == at_) platform::CancelProcessing = true;
  }

 private:
  int at_;
  int calls_ = 0;
};

TEST_F(AutoPickFormTest, BatchStartWritesAPickFileForEachProfileUnlessCancelled) {
  ChooseReflector();
  // 60 traces give each profile exactly one chance to let events through, at trace 50, which the
  // cancel at the end of this test relies on.
  const std::vector<std::string> files{Reflector("LINE1.00T", 60), Reflector("LINE2.00T", 60),
                                       Reflector("LINE3.00T", 60)};
  int32_t loads = 0;
  AutoPickHandOver.LoadPrimaryProfile = [&] { ++loads; };
  // A single file starts no batch: no question, no loading. This case comes first because it
  // expects that no question has been asked yet.
  prompter_.QueueOpenFiles({files[0]});
  form_->StartSeveralLinesButton->click();
  EXPECT_TRUE(prompter_.Questions().empty());
  EXPECT_EQ(loads, 0);

  prompter_.QueueOpenFiles(files);
  prompter_.QueueYesNo(true);
  form_->StartSeveralLinesButton->click();
  EXPECT_FALSE(form_->StartSeveralLinesButton->isChecked());
  EXPECT_EQ(prompter_.Questions().back(), "all already picksfiles with the profile filename will be deleted - okay?");
  // One load per profile; the callback merely counts, so the batch must not depend on what it
  // loads.
  EXPECT_EQ(loads, 3);
  for (const char* name : {"LINE1", "LINE2", "LINE3"}) {
    TotalLineGraphRecord read;
    int32_t count = 0;
    bool failed = false;
    std::string path = PickFile(name);
    LoadPickFile(count, read, failed, path);
    ASSERT_FALSE(failed) << name;
    // One pick per trace. The header names the profile with its extension but without its folder.
    EXPECT_EQ(count, 60);
    EXPECT_EQ(read.LineGraphHeader.CorrDataFileName, std::string(name) + ".00T");
  }

  // Cancelled in the second profile: the first keeps its new file, the others get none.
  for (const char* name : {"LINE1", "LINE2", "LINE3"}) platform::DeleteFile(PickFile(name));
  // The files of the first batch are deleted above, so any file found below was written by the
  // cancelled one. Call 1 falls in LINE1 and call 2 in LINE2.
  CancelAtEvents progress(2);  // the second profile lets events through first at trace 50
  platform::SetProgress(&progress);
  prompter_.QueueOpenFiles(files);
  prompter_.QueueYesNo(true);
  form_->StartSeveralLinesButton->click();
  // The progress object is a local, so it is unregistered before it goes out of scope.
  platform::SetProgress(nullptr);
  EXPECT_TRUE(platform::FileExists(PickFile("LINE1")));
  // LINE2 had been picked up to about trace 50 when the cancel came, but a partly picked profile
  // is not written.
  EXPECT_FALSE(platform::FileExists(PickFile("LINE2")));
  EXPECT_FALSE(platform::FileExists(PickFile("LINE3")));
}

}  // namespace
}  // namespace picks
