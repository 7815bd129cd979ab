// The Processing menu of the 2D data analysis window: which window each item shows with which
// group and caption, the plot options the trace-processing items switch off or refuse, the
// sequence item, the 3D scan edition and the start of the wave-modelling program.
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "analysis/tests/DataAnalysisFixture.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotOptions.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/SequenceProcessing.h"
#include "shell/profile/ProfileState.h"
#include "signal/ProcessingState.h"

namespace analysis {
namespace {

using Groups = processing::ProcessingWindowGroupFlags;

// The menu's handlers reach the processing windows and the plot options through global pointers.
// This fixture points them at its own members for the length of a test, while the trace-processing
// window comes from the base fixture.
class DataAnalysisProcessingMenuTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    processing::OneDProcessing = &filter_;
    processing::SequenceProcessing = &sequence_;
    plot::PlotOptions = &options_;
    // The trace-processing window's "SequenceProc." box.
    sequenceBox_ = new QCheckBox(QStringLiteral("SequenceProc."), &traceProcessing_);
    // The box is a child of the trace-processing window, which owns and deletes it, and can be
    // found there by this name.
    sequenceBox_->setObjectName(QStringLiteral("SequenceProcessingCheck"));
    // Qt emits clicked for a click, also one made by click(), but not for setChecked. The counter
    // therefore tells a pressed box from one that was merely set.
    QObject::connect(sequenceBox_, &QCheckBox::clicked, [this] { ++sequenceBoxClicks_; });
  }
  void TearDown() override {
    // The windows are hidden while the pointers are still set. The pointers are cleared next
    // because the members they refer to end with the fixture object.
    for (QWidget* w : std::initializer_list<QWidget*>{&filter_, &traceProcessing_, &sequence_}) w->hide();
    processing::OneDProcessing = nullptr;
    processing::SequenceProcessing = nullptr;
    plot::PlotOptions = nullptr;
    DataAnalysisTest::TearDown();
  }

  // Every window of the menu hidden and no message recorded.
  void Fresh() {
    // Group flags, plot options and the current step are left alone, and later checks depend on
    // that: what has changed after Fresh was changed by the triggered item.
    for (QWidget* w : std::initializer_list<QWidget*>{&filter_, &traceProcessing_, &sequence_}) w->hide();
    prompter_.Clear();
  }

  processing::TOneDProcessing filter_;
  processing::TSequenceProcessing sequence_;
  plot::TPlotOptions options_;
  QCheckBox* sequenceBox_ = nullptr;
  int sequenceBoxClicks_ = 0;
};

TEST_F(DataAnalysisProcessingMenuTest, EachItemShowsItsWindowWithItsGroupAndCaptionAndClosesTheOther) {
  struct Case {
    QAction* item;
    // The item's caption, which the filter window's activation replaces for three of its groups.
    const char* caption;
    bool filterWindow;
    // A pointer to member lets each row name the flag its item must set, so one loop can check
    // them all.
    bool Groups::*group;
  };
  // The order of the rows matters. No window is hidden between them, so wherever the next row uses
  // the other window, as from 1D-Filter to Gain, the item itself has to close the one left open.
  const Case cases[] = {
      {window_.N1DFilter1, "1D-Filter", true, &Groups::FilterGroup1D},
      {window_.Gain1, "Gain", false, &Groups::TraceGroupGain},
      {window_.StaticCorrectionmuting1, "StaticCorrection/muting", false, &Groups::TraceGroupStatic},
      {window_.DeclippingArithmetic, "Declipping/arithmetic functions", true, &Groups::FilterGroupDeclip},
      {window_.Deconvolution1, "Sonvexw - deconvolution/shaping", true, &Groups::FilterGroupDecon},
      {window_.HilbertSpectralAnalysis, "Complex traceanalysis/spectral analysis", true, &Groups::FilterGroupHilbert},
      {window_.traceinterpolation1, "Trace Interpolation/Resorting", false, &Groups::TraceGroupInterpolation},
      {window_.EditTraces, "Edit traces/traceranges", false, &Groups::TraceGroupEdit},
      {window_.N2DFilter1, "Sonvexw - 2D filter processing", true, &Groups::FilterGroup2D},
      {window_.Migration1, "Sonvexw - migration", true, &Groups::FilterGroupMigration},
      {window_.FKfilter1, "FK-analysis/data-fusion", false, &Groups::TraceGroupFK},
  };
  // The table has 11 rows, so two of the menu's actions are not covered by it.
  ASSERT_EQ(window_.Processing1->actions().size(), 13);
  EXPECT_EQ(window_.Processing1->title(), QStringLiteral("&Processing"));
  bool filterOpen = false;
  for (const Case& c : cases) {
    // A leftover name is put in before each item, so an empty name afterwards proves that the item
    // cleared it.
    shell::StepGlobals.CurrentStep.StepName = "meanfilter";
    c.item->trigger();
    QWidget& shown = c.filterWindow ? static_cast<QWidget&>(filter_) : traceProcessing_;
    QWidget& other = c.filterWindow ? static_cast<QWidget&>(traceProcessing_) : filter_;
    EXPECT_TRUE(shown.isVisible()) << c.caption;
    // The other window counts as closed by the item only if the previous row had opened it; the
    // added text says so in a failure.
    EXPECT_FALSE(other.isVisible()) << c.caption << (filterOpen != c.filterWindow ? " closed by the item" : "");
    EXPECT_EQ(shown.windowTitle().toStdString(), c.caption);
    EXPECT_TRUE(processing::ProcessingWindowGroups.*c.group) << c.caption;
    // The FK item alone names a step at once; the others leave the name empty.
    EXPECT_EQ(shell::StepGlobals.CurrentStep.StepName, c.item == window_.FKfilter1 ? "fk filter" : "") << c.caption;
    filterOpen = c.filterWindow;
  }
  EXPECT_TRUE(prompter_.Messages().empty());

  // Gain clears the other trace groups; Edit traces leaves gain set, as it comes first.
  window_.Gain1->trigger();
  window_.EditTraces->trigger();
  const Groups& g = processing::ProcessingWindowGroups;
  EXPECT_TRUE(g.TraceGroupEdit && g.TraceGroupGain && !g.TraceGroupInterpolation && !g.TraceGroupStatic && !g.TraceGroupFK);
  window_.N2DFilter1->trigger();
  // A filter item clears all other filter flags, including those the loop above has left set.
  EXPECT_TRUE(g.FilterGroup2D && !g.FilterGroup1D && !g.FilterGroupDeclip && !g.FilterGroupHilbert &&
              !g.FilterGroupMigration && !g.FilterGroupDecon);
}

// Visibility alone is checked: opening the gain window must not hide a sequence window that is
// already up.
TEST_F(DataAnalysisProcessingMenuTest, TheSequenceWindowStaysInFrontOfTheWindowJustOpened) {
  sequence_.show();
  window_.Gain1->trigger();
  EXPECT_TRUE(sequence_.isVisible());
  EXPECT_TRUE(traceProcessing_.isVisible());
}

TEST_F(DataAnalysisProcessingMenuTest, ARotatedDisplayIsRefusedByTheEditingItemsAlone) {
  plot::PlotGlobals.Rotate90Degree = true;
  // This option would bring a message of its own from both items. It is on as well to show that
  // the rotation is tested first and ends the command.
  plot::PlotGlobals.TraceHeaderDistances = true;
  processing::ProcessingWindowGroups.TraceGroupGain = true;
  for (QAction* item : {window_.traceinterpolation1, window_.EditTraces}) {
    Fresh();
    item->trigger();
    // Comparing the whole list also proves that no second message followed.
    EXPECT_EQ(prompter_.MessageTexts(),
              std::vector<std::string>{"edit possibilities at present not supported with Rotate90Degree display"});
    EXPECT_FALSE(traceProcessing_.isVisible());
    EXPECT_TRUE(plot::PlotGlobals.TraceHeaderDistances) << "nothing else happens";
    EXPECT_FALSE(processing::ProcessingWindowGroups.TraceGroupEdit || processing::ProcessingWindowGroups.TraceGroupInterpolation);
  }
  Fresh();
  // The rotation is still on here, yet the gain window opens.
  window_.Gain1->trigger();
  EXPECT_TRUE(prompter_.Messages().empty()) << "the gain item checks nothing";
  EXPECT_TRUE(traceProcessing_.isVisible());
}

// The file under window 1 is changed behind the window's back: only a reload shows the spike.
TEST_F(DataAnalysisProcessingMenuTest, TraceHeaderDistancesAreSwitchedOffWithTheirMessageAndEveryWindowReloaded) {
  struct Case {
    QAction* item;
    std::string message;
  };
  const Case cases[] = {
      {window_.StaticCorrectionmuting1,
       "static correction filters only available with plotoption TraceHeaderDistancies deactivated"},
      {window_.traceinterpolation1,
       "traceinterpolation filters only available with plotoption TraceHeaderDistancies deactivated"},
      {window_.EditTraces, "edit traces filters only available with plotoption TraceHeaderDistancies deactivated"},
      {window_.FKfilter1, "fk filter only available with plotoption TraceHeaderDistancies deactivated"},
  };
  for (const Case& c : cases) {
    Fresh();
    // Each case writes the ramp again and opens it, since the case before has left the spike in
    // the file of the same name.
    const std::string profile = Profile("LINE.00T", 20, 40, Ramp);
    Open(window_.procdata1, {profile});
    const QRgb before = Picture(1).pixel(PixelOf(1, 10, 20));
    // Overwrites the file without telling the window. Trace 10, sample 20 is where the spike lies,
    // so the pixel read above changes only if the file is read again.
    Profile("LINE.00T", 20, 40, Spike);
    plot::PlotGlobals.TraceHeaderDistances = true;
    // The option lives both in the global state and in the options window's check box, and the
    // item has to clear both.
    options_.TraceHeaderDist->setChecked(true);
    c.item->trigger();
    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{c.message});
    EXPECT_FALSE(plot::PlotGlobals.TraceHeaderDistances);
    EXPECT_FALSE(options_.TraceHeaderDist->isChecked());
    EXPECT_NE(Picture(1).pixel(PixelOf(1, 10, 20)), before) << c.message << ": window 1 reloaded";
    EXPECT_TRUE(traceProcessing_.isVisible()) << c.message;
  }
}

TEST_F(DataAnalysisProcessingMenuTest, TheFkItemSwitchesOffOneOptionAtATime) {
  Open(window_.procdata1, {Profile("LINE.00T", 20, 40, Flat)});
  plot::PlotGlobals.Rotate90Degree = true;
  plot::PlotGlobals.TraceHeaderDistances = true;
  window_.FKfilter1->trigger();
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"fk filter only available with plotoption TraceHeaderDistancies deactivated"});
  // Trace-header distances are handled first and end the checks, so the rotation stays on and is
  // not mentioned, although the window opens.
  EXPECT_TRUE(plot::PlotGlobals.Rotate90Degree);
  EXPECT_TRUE(traceProcessing_.isVisible());

  Fresh();
  // The first trigger has already switched trace-header distances off, so this one gets as far as
  // the rotation.
  options_.Rotate90Degree->setChecked(true);
  plot::PlotGlobals.Rotate90Degree = true;
  window_.FKfilter1->trigger();
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"fk filter only available with plotoption Rotate90Degree deactivated"});
  EXPECT_FALSE(plot::PlotGlobals.Rotate90Degree);
  EXPECT_FALSE(options_.Rotate90Degree->isChecked());
  // The rotation is held in three places: the global option, the options window's box and this
  // control state. If one kept the old value, they would disagree about the display.
  EXPECT_FALSE(plot::PlotOptionControls.Rotate90Degree.Checked);
}

TEST_F(DataAnalysisProcessingMenuTest, SequenceProcessingBesideAnOpenWindowOnlyChecksItsBox) {
  window_.Gain1->trigger();
  shell::StepGlobals.CurrentStep.StepName = "AGC-Gain";
  // A filter flag that does not belong to the open gain window. It must survive here and be
  // cleared further down, where no processing window is open.
  processing::ProcessingWindowGroups.FilterGroup2D = true;
  // The first trigger clicks the box on. The second finds it checked, and another click would
  // switch it off again.
  for (int twice = 0; twice < 2; ++twice) window_.SequenceProcessing1->trigger();
  EXPECT_TRUE(traceProcessing_.isVisible());
  EXPECT_TRUE(sequence_.isVisible());
  EXPECT_TRUE(sequenceBox_->isChecked());
  EXPECT_EQ(sequenceBoxClicks_, 1) << "a checked box is not clicked again";
  EXPECT_EQ(shell::StepGlobals.CurrentStep.StepName, "AGC-Gain");
  EXPECT_TRUE(processing::ProcessingWindowGroups.FilterGroup2D);
  EXPECT_TRUE(processing::ProcessingWindowGroups.TraceGroupGain);

  // With neither processing window open: both closed, the filter groups and the step cleared.
  Fresh();
  // Fresh has hidden the windows but kept the flags and the step name AGC-Gain, so the clearing
  // checked below is the work of this item.
  window_.SequenceProcessing1->trigger();
  EXPECT_TRUE(sequence_.isVisible());
  EXPECT_FALSE(filter_.isVisible() || traceProcessing_.isVisible());
  EXPECT_FALSE(processing::ProcessingWindowGroups.FilterGroup2D);
  EXPECT_TRUE(processing::ProcessingWindowGroups.TraceGroupGain) << "trace groups stay";
  EXPECT_EQ(shell::StepGlobals.CurrentStep.StepName, "");
}

TEST_F(DataAnalysisProcessingMenuTest, TheItemsRefuseInThe3DScanEdition) {
  const std::string refusal = "processing is not available in the 3D scan edition";
  plot::PlotHost.MainFormName = "Snv3DScanForm";
  // Runs over the menu's own action list instead of a fixed table, so an item added later must
  // refuse as well.
  for (QAction* item : window_.Processing1->actions()) {
    Fresh();
    item->trigger();
    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{refusal}) << item->text().toStdString();
    EXPECT_FALSE(filter_.isVisible() || traceProcessing_.isVisible() || sequence_.isVisible());
  }
  // That edition creates none of the processing windows.
  plot::PlotHost.MainFormName.clear();
  // With the form name empty again, the null pointer alone has to cause the refusal. Gain opens
  // the trace-processing window, not this one, yet it must refuse too: the pointer serves as the
  // sign for the whole set of windows.
  processing::OneDProcessing = nullptr;
  Fresh();
  window_.Gain1->trigger();
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{refusal});
  EXPECT_FALSE(traceProcessing_.isVisible());
}

TEST_F(DataAnalysisProcessingMenuTest, RunNetStartsTheModellingProgramOfTheProgramFolderOrSaysItIsMissing) {
  const std::string bin = folder_ / "bin";
  const std::string work = folder_ / "work";
  platform::CreateFolder(bin);
  platform::CreateFolder(work);
  // The two folders are kept apart to show which is used for what: the program is looked up in the
  // first and runs in the second.
  shell::Globals.ExecutableDir = bin;
  shell::Globals.ProgramDir = work;
  window_.RunNet->trigger();
  // No program exists yet, so the message must name the full path that was tried.
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"error during starting program " + bin + "/gridpulse"});

  Fresh();
  {
    // The inner scope closes the stream, so the script is completely written and no longer open
    // for writing when it is started.
    std::ofstream script(bin + "/gridpulse");
    // The output name is relative, so the file appears in whatever folder the program was started
    // in.
    script << "#!/bin/sh\necho started > started.txt\n";
  }
  // A file created through a stream has no execute permission, and without it the start would
  // fail.
  std::filesystem::permissions(bin + "/gridpulse", std::filesystem::perms::owner_all);
  window_.RunNet->trigger();
  EXPECT_TRUE(prompter_.Messages().empty());
  const std::string started = work + "/started.txt";
  // The script runs as a separate process, so its file may appear some time after the trigger. The
  // loop looks every 25 ms, at most 200 times, and so gives up after about 5 seconds.
  for (int wait = 0; wait < 200 && !platform::FileExists(started); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  EXPECT_TRUE(platform::FileExists(started)) << "run in the program folder";
}

}  // namespace
}  // namespace analysis
