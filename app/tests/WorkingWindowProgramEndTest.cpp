// In the quick-2D edition the 2D window is the program's working window, shown modally by the
// main window: closing it writes the settings file with the 2D window's size and ends every
// message loop, so that the program ends. While it is shown the main window keeps its position.
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include "analysis/forms/DataAnalysis.h"
#include "platform/FileSystem.h"
#include "platform/testing/TempFolder.h"
#include "shell/state/ShellState.h"
#include "app/forms/WorkingWindowProgramEnd.h"
#include "app/tests/StartedProgramTest.h"

namespace shell {
namespace {

using WorkingWindowProgramEndTest = StartedProgramTest;

TEST_F(WorkingWindowProgramEndTest, ClosingTheQuick2DWindowWritesTheSettingsAndEndsTheProgram) {
  Start("Sonvex2DQuick");
  InstallWorkingWindowProgramEnd();
  platform::testsupport::TempFolder program;
  Globals.ProgramDir = program.Path();
  analysis::TDataAnalysis& window = *analysis::DataAnalysis;
  QPoint mainWindowWhileShown;
  // Once the 2D window is up (modally): move it, let it paint, close it.
  QTimer closer;
  closer.setInterval(0);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (QApplication::activeModalWidget() != &window) return;
    closer.stop();
    window.resize(810, 600);
    window.move(120, 90);
    QApplication::processEvents();  // the window system takes the new place
    window.repaint();
    mainWindowWhileShown = SonvexWin->pos();
    window.close();
  });
  closer.start();
  // A loop that only the end of the program leaves with 0; a hang leaves it with 1.
  QTimer::singleShot(0, [] { SonvexWin->FormActivate(); });
  // The guard goes with the test: left pending, it would end a later test's dialog loop.
  QTimer hang;
  hang.setSingleShot(true);
  QObject::connect(&hang, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  hang.start(20000);
  EXPECT_EQ(QCoreApplication::exec(), 0);
  hang.stop();

  EXPECT_EQ(mainWindowWhileShown, QPoint(120, 90));
  ASSERT_TRUE(platform::FileExists(program / "Sonvexw.Ini"));
  const std::string settings = program.Read("Sonvexw.Ini");
  const size_t section = settings.find("[data-analysis window]");
  ASSERT_NE(section, std::string::npos);
  EXPECT_NE(settings.find("width=810", section), std::string::npos) << settings.substr(section, 80);
  EXPECT_NE(settings.find("height=600", section), std::string::npos);
}

}  // namespace
}  // namespace shell
