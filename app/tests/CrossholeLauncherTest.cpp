// The main window's crosshole launcher: the 2D window runs modally in crosshole mode with its
// crosshole panel, and the new 2D window that replaces it gets the images' left edge back that
// the 2D window had before.
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "app/forms/SonvexWin.h"
#include "app/tests/StartedProgramTest.h"
#include "io/import/tests/Seg2TestFiles.h"
#include "platform/FileSystem.h"
#include "platform/qt/ImageControl.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace shell {
namespace {

using CrossholeLauncherTest = StartedProgramTest;

// Both tests drive a window that runs modally inside seismiccrossholetesting1Click, which returns
// only after that window closes. A zero-interval timer therefore does the work: its ticks run in
// the modal event loop, find the TDataAnalysis through activeModalWidget, operate it and close it.
// Results go into locals captured by reference, and the flags among them prove after the call that
// the timer body met the window. The first test follows FrameMarginLeft through the run, the
// second takes three field files to depth files and a drawn plot.
TEST_F(CrossholeLauncherTest, TheCrossholeRunKeepsThe2DWindowsSidePanelWidthForTheNextWindow) {
  Start();
  TSonvexWin& w = *SonvexWin;
  // The value differs from the 286 and 26 expected during the run, so finding 3 at the end proves
  // a restore and not a leftover of the panel.
  analysis::AnalysisWindow.FrameMarginLeft = 3;  // the 2D window's images start there
  bool crossholeShown = false;
  bool panelShown = false;
  QTimer watcher;
  watcher.setInterval(0);
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    auto* window = qobject_cast<analysis::TDataAnalysis*>(modal);
    // The cast gives null both when no modal window is up and when another kind is, so the tick
    // does nothing and the next one looks again.
    if (window == nullptr) return;
    crossholeShown = Globals.CrossholeMode;
    panelShown = window->Crosshole_filehandling->isVisible();
    EXPECT_EQ(analysis::AnalysisWindow.FrameMarginLeft, 286);  // right of the full panel
    // The panel in full and small moves the images right of it.
    window->Crosshole_smallSize->setChecked(false);
    // setChecked does not emit clicked, so the handler is called directly.
    window->Crosshole_smallSizeClick();
    EXPECT_EQ(analysis::AnalysisWindow.FrameMarginLeft, 26);
    // Closing ends the modal run; without it the launcher call below would not return.
    window->close();
  });
  watcher.start();
  w.seismiccrossholetesting1Click();
  watcher.stop();

  EXPECT_TRUE(crossholeShown);
  EXPECT_TRUE(panelShown);
  EXPECT_FALSE(Globals.CrossholeMode);
  ASSERT_NE(analysis::DataAnalysis, nullptr);
  EXPECT_EQ(analysis::AnalysisWindow.FrameMarginLeft, 3);
  EXPECT_TRUE(analysis::DataAnalysis->Crosshole_filehandling->isHidden());
}

TEST_F(CrossholeLauncherTest, TheCrossholeWindowGeneratesTheDepthFilesOfThreeFieldFiles) {
  platform::testsupport::TempFolder folder;
  Start();
  Globals.ProjectDir = folder.Path();
  for (const char* sub : {"ROHDATA", "PROCDATA", "ASCII"}) platform::CreateFolder(folder / sub);
  std::vector<std::string> fieldFiles;
  for (int shot = 1; shot <= 3; ++shot) {
    std::vector<io::importtest::Seg2TestTrace> traces;
    for (int channel = 1; channel <= 4; ++channel) {
      io::importtest::Seg2TestTrace trace{{"SAMPLE_INTERVAL 0.001"}, {}};
      // The factor runs from -4 to 3. Sample 1 of channel 1 in shot 1 is (1 - 4) * 100 + 1 = -299,
      // and the extremes of channel 4 stay within about -1600 to 1203, inside int16_t.
      for (int i = 1; i <= 32; ++i) trace.samples.push_back(static_cast<int16_t>((i % 8 - 4) * 100 * channel + shot));
      traces.push_back(trace);
    }
    fieldFiles.push_back(folder / ("ASCII/S" + std::to_string(shot) + ".SG2"));
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the window reads it.
    std::ofstream(fieldFiles.back(), std::ios::binary) << io::importtest::Seg2File(4, traces, {}, true);
  }
  bool ran = false;
  std::string loaded;
  int drawn = 0;
  size_t loadDialogs = 0;  // pixels of window 1 off its background
  QTimer watcher;
  watcher.setInterval(0);
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    auto* window = qobject_cast<analysis::TDataAnalysis*>(QApplication::activeModalWidget());
    if (window == nullptr || ran) return;
    ran = true;
    prompter_.QueueOpenFiles(fieldFiles, 1);
    window->Crosshole_LoadOriginalFilesClick();
    window->Crosshole_ShotIncrement_edit->setText("2");
    window->CrossHole_GenerateDepthsClick();
    window->CrossHole_SonvexFilenanme_Edit->setText("HOLE");
    window->CrossHole_GenerateSonvexwFilesClick();
    // "load depth files" shows channel 1 in window 1.
    prompter_.QueueOpenFiles({folder / "ROHDATA/HOLE_plus_C01.DAT"});
    // The count is taken here so that the dialog that picked the field files is left out of the
    // difference.
    const size_t dialogsBefore = prompter_.FileDialogs().size();
    window->CrossHole_LoadSonvexwFiles->click();
    loadDialogs = prompter_.FileDialogs().size() - dialogsBefore;
    loaded = shell::FileHeader.DataFileNames[1];
    const QImage& shown = window->Images[1]->Picture().Image();
    const QColor background = shown.pixelColor(shown.width() - 1, shown.height() - 1);
    // Every second pixel in both directions is compared with the bottom right corner, which serves
    // as the background colour.
    for (int y = 0; y < shown.height(); y += 2) {
      for (int x = 0; x < shown.width(); x += 2) drawn += shown.pixelColor(x, y) != background ? 1 : 0;
    }
    window->close();
  });
  watcher.start();
  SonvexWin->seismiccrossholetesting1Click();
  watcher.stop();

  ASSERT_TRUE(ran);
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{});
  EXPECT_EQ(loadDialogs, 1u);
  EXPECT_EQ(prompter_.Unscripted(), std::vector<std::string>{});
  EXPECT_EQ(loaded, folder / "ROHDATA/HOLE_plus_C01.DAT");
  EXPECT_GT(drawn, 20);
  for (int channel = 1; channel <= 4; ++channel) {
    const std::string depthFile = folder / ("ROHDATA/HOLE_plus_C0" + std::to_string(channel) + ".DAT");
    EXPECT_TRUE(std::filesystem::exists(depthFile)) << depthFile;
    // This is 3 * (158 + 128) = 858 bytes per channel file, one equal share for each of the three
    // field files.
    EXPECT_EQ(std::filesystem::file_size(depthFile), 3u * (158 + 4 * 32));
  }
}

}  // namespace
}  // namespace shell
