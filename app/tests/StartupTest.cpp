/*
 * Starts the program inside the test process and checks which windows appear, in which order, and
 * how many instances may run side by side. One table of form variables drives the comparison with
 * the windows the application really created. The instance tests point the lock folder at a
 * temporary directory and hold lock files there through RunningInstanceLock, so that StartProgram
 * and ClaimInstanceSlot meet the same conflicts as with other running programs. The locks and the
 * environment setting must be in place before a start is tried, and they last until the end of
 * their scope.
 */
#include <QApplication>
#include <QStyle>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/DataZoomForm.h"
#include "analysis/forms/ShowImageForm.h"
#include "analysis/forms/VideoSynchroForm.h"
#include "analysis/forms/WiggleWindowForm.h"
#include "app/InstanceSlots.h"
#include "app/forms/GlobalSettingsForm.h"
#include "app/forms/ProcessingStatus.h"
#include "app/forms/ProgramStartup.h"
#include "app/forms/SonvexWin.h"
#include "io/forms/DataImport.h"
#include "io/forms/SingleChartForm.h"
#include "io/forms/TraceHeaderForm.h"
#include "io/forms/ViewArrayGeometry.h"
#include "maps/forms/GPSMapForm.h"
#include "modelling/forms/ModellingForm.h"
#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "platform/ScriptedPrompter.h"
#include "platform/qt/Application.h"
#include "platform/testing/ScopedEnvironment.h"
#include "platform/testing/TempFolder.h"
#include "plot/forms/PlotOptions.h"
#include "plot/forms/SonvexPrint.h"
#include "processing/control/StepRoutines.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/SequenceProcessing.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "processing/forms/YGainManual.h"
#include "shell/state/GlobalState.h"
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/ProjectStatisticsForm.h"
#include "threed/forms/Snv3dEffectsForm.h"

namespace shell {
namespace {

using platform::testsupport::TempFolder;
using platform::testsupport::ScopedEnvironment;

// Holds a slot's lock as a running instance would (its own open file and flock).
class RunningInstanceLock {
 public:
  // The lock file is the lock name plus ".lock", so "Sonvexw_" is held through "Sonvexw_.lock" in
  // the folder. O_CREAT makes the file when no start has used that slot yet.
  RunningInstanceLock(const std::string& folder, const std::string& lockName)
      : fd_(::open((folder + "/" + lockName + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    // A flock belongs to the open file, not to the process, so this lock also conflicts with one
    // tried later through another open in the same test. LOCK_NB makes a taken lock fail at once
    // instead of hanging the test.
    locked_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
  }
  ~RunningInstanceLock() {
    // Closing the descriptor gives the lock back; the file itself stays in the folder. A negative
    // value means the open failed and there is nothing to close.
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same descriptor twice and drop the lock while the other object still
  // counts on it.
  RunningInstanceLock(const RunningInstanceLock&) = delete;
  RunningInstanceLock& operator=(const RunningInstanceLock&) = delete;
  bool Locked() const { return locked_; }

 private:
  int fd_;
  bool locked_ = false;
};

// The main window's row expects this text as its caption, since that window takes its caption from
// the application title.
constexpr const char* kStartupTitle = "Sonvexw__ 10.0";

// One row of the expected creation order; its position in the table is the position in the
// application's list of forms.
struct ExpectedForm {
  // A function rather than a pointer, because the variable changes during the test: it is set when
  // the forms are created and null again once the application is gone.
  std::function<QWidget*()> variable;  // reads the form variable
  // Class and caption; nullptr where the tests of the window's own subsystem check them.
  const char* className = nullptr;
  // Compared only when className is set, so a row gives both or neither.
  const char* caption = nullptr;
};

// The creation table: order, form variable, class and caption.
std::vector<ExpectedForm> StartupFormTable() {
  // The lambda keeps a reference to the global variable itself, so each call reads its present
  // value. It also turns the various form types into a common QWidget pointer.
  auto var = [](auto*& variable) { return std::function<QWidget*()>([&variable] { return variable; }); };
  return {
      {var(SonvexWin), "shell::TSonvexWin", kStartupTitle},
      {var(analysis::DataAnalysis)},
      {var(processing::SequenceProcessing), "processing::TSequenceProcessing", "SequenceProcessing"},
      {var(plot::PlotOptions), "plot::TPlotOptions", "Sonvexw  - Plot-Options"},
      {var(io::DataImport), "io::TDataImport", "Sonvexw dataimport"},
      {var(plot::SonvexPrint), "plot::TSonvexPrint", "Sonvexw - WinPrint"},
      {var(processing::TraceInterpolationProcessing), "processing::TTraceInterpolationProcessing",
       "TraceInterpolationProcessing"},
      {var(processing::OneDProcessing), "processing::TOneDProcessing", "OneDProcessing"},
      {var(ProcessingStatus), "shell::TProcessingStatus", "ProcessingStatus"},
      {var(analysis::DataZoomForm)},
      {var(processing::YGainManual), "processing::TYGainManual", "YGainManual"},
      {var(analysis::ShowImageForm)},
      {var(GlobalSettingsForm), "shell::TGlobalSettingsForm", "GlobalSettingsForm"},
      {var(analysis::WiggleWindowForm)},
      {var(io::TraceHeaderForm), "io::TTraceHeaderForm", "trace header"},
      {var(io::SingleChartForm), "io::TSingleChartForm", "SingleChartForm"},
      {var(threed::Snv3dEffectsForm), "threed::TSnv3dEffectsForm", "Image Effects"},
      {var(maps::GPSMapForm)},
      {var(threed::FixedArray3D_Form), "threed::TFixedArray3D_Form", "FixedArray3D_Form"},
      {var(threed::ProjectStatisticsForm), "threed::TProjectStatisticsForm", "ProjectStatisticsForm"},
      {var(io::ViewArrayGeometry), "io::TViewArrayGeometry", "ViewArrayGeometry"},
      {var(analysis::VideoSynchroForm)},
  };
}

// Checks the windows while the application lives, and after the inner block that its end has
// cleared every form variable.
TEST(ProgramStartup, CreatesTheTwentyTwoWindowsInTableOrderWithTheMainWindowFirst) {
  const std::vector<ExpectedForm> table = StartupFormTable();
  {
    platform::Application application;
    // The title has to be set before the forms are created, or the main window would not get the
    // expected caption.
    application.SetTitle(kStartupTitle);
    AddStartupForms(application);
    application.CreateForms();

    const std::vector<QWidget*> forms = application.Forms();
    // Both sizes are asserted before the loop, which uses one index for the two lists.
    ASSERT_EQ(forms.size(), 22u);
    ASSERT_EQ(table.size(), 22u);
    for (size_t i = 0; i < forms.size(); ++i) {
      ASSERT_NE(forms[i], nullptr) << "form " << i + 1;
      SCOPED_TRACE(forms[i]->metaObject()->className());
      EXPECT_EQ(table[i].variable(), forms[i]);
      if (table[i].className != nullptr) {
        EXPECT_STREQ(forms[i]->metaObject()->className(), table[i].className);
        EXPECT_EQ(forms[i]->windowTitle().toStdString(), table[i].caption);
      }
      EXPECT_TRUE(forms[i]->isWindow());
      // Creating the forms must not show them, not even the main window.
      EXPECT_FALSE(forms[i]->isVisible());
    }
    EXPECT_EQ(application.MainForm(), SonvexWin);
    // The main window's creation ran the start-up defaults and gave the application its help file.
    EXPECT_EQ(Globals.ProgramDir, ProgramDirOf(platform::ExecutablePath()));
    EXPECT_EQ(application.HelpFile(), Globals.ExecutableDir + "/SonvexW.CHM");
  }
  for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].variable(), nullptr) << "form " << i + 1;
}

TEST(ProgramStartup, FirstStartTakesTheFirstSlotCreatesTheWindowsAndSetsHintTimings) {
  TempFolder locks;
  // An empty lock folder of its own keeps the test independent of a program already running on the
  // machine.
  ScopedEnvironment lockFolder("SV_INSTANCE_LOCK_DIR", locks.Path().c_str());
  platform::ScriptedPrompter prompter;
  platform::ScopedPrompter installed(prompter);
  platform::Application application;

  ASSERT_TRUE(StartProgram(application));
  EXPECT_EQ(application.Title(), "Sonvexw");
  EXPECT_EQ(application.Forms().size(), 22u);
  EXPECT_EQ(application.MainForm(), SonvexWin);
  EXPECT_EQ(SonvexWin->windowTitle().toStdString(), "Sonvexw");
  EXPECT_EQ(application.HintHidePause(), 5000);
  EXPECT_EQ(application.HintPause(), 500);
  EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
  // The cast to the base class is needed for the comparison, because the Progress part of the
  // window may lie at another address than the window itself.
  EXPECT_EQ(&platform::CurrentProgress(), static_cast<platform::Progress*>(ProcessingStatus))
      << "long loops report in the progress window";
  EXPECT_NE(processing::FindStepRoutine("median xy-filter"), nullptr) << "the step routines are in the runners' rows";
  // The flag must be clear beforehand; otherwise finding it set later would not prove that the
  // activation did it.
  ASSERT_FALSE(analysis::AnalysisActivation.ResetOnNextActivation);
  modelling::TModellingForm modellingWindow;
  modelling::ModellingForm = &modellingWindow;
  modellingWindow.FormActivate();
  EXPECT_TRUE(analysis::AnalysisActivation.ResetOnNextActivation) << "the modelling window's activation resets the 2D window";
  EXPECT_TRUE(prompter.Messages().empty());
  // The slot stays held: a later start in the same folder moves on to the second slot.
  EXPECT_EQ(ClaimInstanceSlot().title, "Sonvexw_ 10.0");
}

// With every slot taken the start must fail before any window is created, leaving the message as
// the only thing the user sees.
TEST(ProgramStartup, FifthStartShowsTheLimitMessageAndCreatesNoWindow) {
  TempFolder locks;
  ScopedEnvironment lockFolder("SV_INSTANCE_LOCK_DIR", locks.Path().c_str());
  std::vector<std::unique_ptr<RunningInstanceLock>> running;
  for (const InstanceSlot& slot : InstanceSlots) {
    running.push_back(std::make_unique<RunningInstanceLock>(locks.Path(), slot.lockName));
    // A slot that is not really held would let the start succeed and make the test fail for the
    // wrong reason.
    ASSERT_TRUE(running.back()->Locked());
  }
  platform::ScriptedPrompter prompter;
  platform::ScopedPrompter installed(prompter);
  platform::Application application;

  EXPECT_FALSE(StartProgram(application));
  const std::vector<platform::ShownMessage> expected = {
      {platform::MessageKind::Plain, "sorry - it is only allowed to start the program four times"}};
  EXPECT_EQ(prompter.Messages(), expected);
  EXPECT_TRUE(application.Forms().empty());
  EXPECT_EQ(application.MainForm(), nullptr);
  EXPECT_EQ(SonvexWin, nullptr);
  // The title is that of the last slot tried, although the claim failed.
  EXPECT_EQ(application.Title(), "Sonvexw___ 10.0");
}

// The cases fix the search order: "Sonvexw", then one, two and three underscores. With "Sonvexw"
// and "Sonvexw__" held, the gap at "Sonvexw_" is taken, so the search goes by the first free slot
// and not by the number of running instances.
TEST(InstanceSlots, StartTakesTheFirstSlotNoRunningInstanceHolds) {
  struct Case {
    // Lock names, which lack the " 10.0" that the later titles carry.
    std::set<std::string> held;
    bool claimed;
    const char* title;
  };
  const Case cases[] = {
      {{}, true, "Sonvexw"},
      {{"Sonvexw"}, true, "Sonvexw_ 10.0"},
      {{"Sonvexw", "Sonvexw__"}, true, "Sonvexw_ 10.0"},
      {{"Sonvexw_", "Sonvexw__"}, true, "Sonvexw"},
      {{"Sonvexw", "Sonvexw_", "Sonvexw__"}, true, "Sonvexw___ 10.0"},
      {{"Sonvexw", "Sonvexw_", "Sonvexw__", "Sonvexw___"}, false, "Sonvexw___ 10.0"},
  };
  for (const Case& c : cases) {
    // Each case needs a new folder, since a slot claimed by an earlier case stays held in this
    // process and would count as taken.
    TempFolder locks;
    ScopedEnvironment lockFolder("SV_INSTANCE_LOCK_DIR", locks.Path().c_str());
    std::vector<std::unique_ptr<RunningInstanceLock>> running;
    for (const std::string& name : c.held) {
      running.push_back(std::make_unique<RunningInstanceLock>(locks.Path(), name));
    }
    const InstanceSlotClaim claim = ClaimInstanceSlot();
    EXPECT_EQ(claim.claimed, c.claimed) << c.title;
    EXPECT_EQ(claim.title, c.title);
  }
}

// The lock folder is the path of a plain file, so no lock file can be opened below it. The claim
// still succeeds with the first title: failing to lock is not treated as a running instance.
TEST(InstanceSlots, UnusableLockFolderDoesNotStopTheStart) {
  TempFolder temp;
  const std::string notAFolder = temp.Write("file", "x");
  ScopedEnvironment lockFolder("SV_INSTANCE_LOCK_DIR", notAFolder.c_str());
  const InstanceSlotClaim claim = ClaimInstanceSlot();
  EXPECT_TRUE(claim.claimed);
  EXPECT_EQ(claim.title, "Sonvexw");
}

}  // namespace
}  // namespace shell
