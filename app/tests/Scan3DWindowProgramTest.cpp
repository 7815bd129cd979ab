// The 3D scan window in the running programs, offscreen: opened by the main window's "Scan 3D"
// with the settings of Snv3DScan.fil, and in Sonvex3DScan analysing x-scans of four PulseEkko
// lines, whose converted file the image window shows with the scan starts marked.
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "analysis/forms/ShowImageForm.h"
#include "app/forms/EditionStartup.h"
#include "app/forms/ProgramStartup.h"
#include "app/forms/SonvexWin.h"
#include "platform/ScriptedPrompter.h"
#include "platform/qt/Application.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/ScopedEnvironment.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "shell/state/ShellState.h"
#include "signal/ProcessingState.h"
#include "threed/ScanSettingsFile.h"
#include "threed/forms/Snv3DScanForm.h"
#include "threed/tests/ScanFileFixtures.h"

namespace shell {
namespace {

// Members are built in the order of declaration and destroyed in reverse. The lock folder must
// therefore precede the environment variable that holds its path, and the prompter must precede
// its guard. The application starts empty because each test chooses which program to run.
class Scan3DWindowProgramTest : public platform::testsupport::SharedStateTest {
 protected:
  void TearDown() override {
    // The application is destroyed before the base class tears down, while the folders and the
    // prompter still exist.
    application_.reset();
    SharedStateTest::TearDown();
  }
  // Snv3DScan.fil in the test's parameter folder, with `tracesPerXScan` in line 3.
  void WriteSettings(int32_t tracesPerXScan) {
    Globals.ParameterDir = folder_.Path();
    threed::ScanSettingsValues values;
    values.TracesXScan = tracesPerXScan;
    values.WorkingDirectory = folder_.Path();
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_TRUE(threed::WriteScanSettingsLines(folder_ / "Snv3DScan.fil", values));
  }

  platform::testsupport::TempFolder folder_;
  platform::testsupport::TempFolder locks_;
  platform::testsupport::ScopedEnvironment lockFolder_{"SV_INSTANCE_LOCK_DIR", locks_.Path().c_str()};
  platform::ScriptedPrompter prompter_;
  platform::ScopedPrompter prompterGuard_{prompter_};
  std::unique_ptr<platform::Application> application_;
};

TEST_F(Scan3DWindowProgramTest, Scan3DOfTheMainWindowOpensTheWindowWithItsSettingsFile) {
  application_ = std::make_unique<platform::Application>();
  ASSERT_TRUE(StartProgram(*application_));
  WriteSettings(77);
  SonvexWin->Scan3D1->trigger();
  ASSERT_NE(threed::Snv3DScanForm, nullptr);
  threed::TSnv3DScanForm& w = *threed::Snv3DScanForm;
  EXPECT_TRUE(w.isVisible());
  // The value 77 comes from the file written above, so it shows that opening the window has read
  // that file.
  EXPECT_EQ(w.TracesXScanEdit->value(), 77);
  // In the main program the working directory is the project's.
  EXPECT_FALSE(w.WorkingDirectory->isVisibleTo(&w));
  EXPECT_FALSE(w.Load3DFile->isVisibleTo(&w));
  platform::testsupport::ExpectFrameFitsFreeArea(w);
  platform::testsupport::ExpectPlacedOnScreen(w);
}

// The columns of `changed` that differ from `plain`, grouped into runs of neighbouring columns.
int32_t ChangedColumnRuns(const QImage& changed, const QImage& plain) {
  // The set removes repeated columns and sorts them, which the run count below needs. Columns 4, 5
  // and 9 give two runs: 4 starts one, 5 continues it, and 9 is greater than 5 + 1 and starts
  // another.
  std::set<int> columns;
  for (int y = 0; y < std::min(changed.height(), plain.height()); ++y) {
    for (int x = 0; x < std::min(changed.width(), plain.width()); ++x) {
      if (changed.pixel(x, y) != plain.pixel(x, y)) columns.insert(x);
    }
  }
  int32_t runs = 0;
  // Any start below -1 works, so that a change in column 0 still opens a run.
  int previous = -10;
  for (const int x : columns) {
    if (x > previous + 1) ++runs;
    previous = x;
  }
  return runs;
}

TEST_F(Scan3DWindowProgramTest, AnalyseXScansShowsTheScanStartsOfTheOriginal3DFileAndProposesFourScans) {
  application_ = std::make_unique<platform::Application>();
  ASSERT_TRUE(StartScan3DProgram(*application_));
  // The file says 35 traces per scan while the lines written below have 10, so the 10 expected at
  // the end must come from the analysis.
  WriteSettings(35);
  threed::TSnv3DScanForm& w = *threed::Snv3DScanForm;
  ASSERT_EQ(application_->MainForm(), &w);
  w.show();
  platform::testsupport::ExpectFrameFitsFreeArea(w);
  std::vector<std::string> chosen;
  for (int32_t f = 1; f <= 4; ++f) {
    const std::string name = "LINE" + std::to_string(f);
    threed::scantest::WriteDt1Line(folder_.Path(), name, 10, 16,
                                   [f](int32_t t, int32_t s) { return float(1000 * f + s + t % 2); });
    chosen.push_back(folder_ / (name + ".DT1"));
  }
  w.DataFormatRadioGroup->SetItemIndex(2);
  w.AnalyseXCuts3DFile->setChecked(true);
  // The answers and the modal handler are prepared first, because the click runs the whole
  // analysis before it returns.
  prompter_.QueueOpenFiles(chosen);
  prompter_.QueueYesNo(true);
  QImage marked;
  QString caption;
  platform::testsupport::HandleNextModalDialog([&](QWidget* window) {
    caption = window->windowTitle();
    // The picture is copied while the window is open, since the same image control is drawn again
    // later for the comparison.
    marked = analysis::ShowImageForm->Image1->Picture().Image().copy();
    window->close();
  });
  w.AnalyseXScans->click();

  EXPECT_EQ(caption.toStdString(), "3D-datafile");
  EXPECT_FALSE(plot::PlotHost.ShowTraceJumpMarkers) << "the marks are drawn only for this window";
  // ASSERT stops the test here, because calling back() on an empty list is undefined.
  ASSERT_FALSE(prompter_.Questions().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(prompter_.Questions().back(),
            "nr.of 2D-files: 4- average nr.of traces per file: 10 - do you want to take over these values?");
  EXPECT_EQ(w.NumberXScanEdit->value(), 4);
  EXPECT_EQ(w.TracesXScanEdit->value(), 10);
  // The same file without the marks differs from the marked picture at the three scan starts.
  ASSERT_FALSE(marked.isNull());
  // The picture is saved only when the environment variable names a folder.
  if (const char* shots = std::getenv("SV_SHOTS_DIR")) marked.save(QString::fromLocal8Bit(shots) + "/scan3d-original.png");
  // The marker flag is off again by now, so this draws the section without marks.
  processing::ImageWindowHandOver.ShowSection("3D-datafile", true);
  const QImage plain = analysis::ShowImageForm->Image1->Picture().Image().copy();
  analysis::ShowImageForm->close();
  // Four scans in one file meet at three places, and each mark counts as one run of changed
  // columns, however wide it is.
  EXPECT_EQ(ChangedColumnRuns(marked, plain), 3);
}

}  // namespace
}  // namespace shell
