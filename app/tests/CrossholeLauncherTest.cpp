// The main window's crosshole launcher: the 2D window runs modally in crosshole mode with its
// crosshole panel, and the new 2D window that replaces it gets the images' left edge back that
// the 2D window had before.
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QTimer>
#include <gtest/gtest.h>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "app/forms/SonvexWin.h"
#include "app/tests/StartedProgramTest.h"
#include "shell/state/ShellState.h"

namespace shell {
namespace {

using CrossholeLauncherTest = StartedProgramTest;

TEST_F(CrossholeLauncherTest, TheCrossholeRunKeepsThe2DWindowsSidePanelWidthForTheNextWindow) {
  Start();
  TSonvexWin& w = *SonvexWin;
  analysis::AnalysisWindow.FrameMarginLeft = 3;  // the 2D window's images start there
  bool crossholeShown = false;
  bool panelShown = false;
  QTimer watcher;
  watcher.setInterval(0);
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    auto* window = qobject_cast<analysis::TDataAnalysis*>(modal);
    if (window == nullptr) return;
    crossholeShown = Globals.CrossholeMode;
    panelShown = window->Crosshole_filehandling->isVisible();
    EXPECT_EQ(analysis::AnalysisWindow.FrameMarginLeft, 286);  // right of the full panel
    // The panel in full and small moves the images right of it.
    window->Crosshole_smallSize->setChecked(false);
    window->Crosshole_smallSizeClick();
    EXPECT_EQ(analysis::AnalysisWindow.FrameMarginLeft, 26);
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

}  // namespace
}  // namespace shell
