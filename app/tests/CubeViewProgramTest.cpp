// The 3D cube window of the running program: the 3D window's "fast data cube display" with
// "load" and "origin." draws the block the 3D window holds, the trace-header table's
// "3D-view of boreholes" draws the shots and receivers of a crosshole profile, and the borehole
// migration's hook draws the borehole path and the migrated points; the window opens inside the
// smallest screen with its title bar.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "app/forms/ProgramStartup.h"
#include "app/forms/SonvexWin.h"
#include "app/tests/StartedProgramTest.h"
#include "app/tests/ThreeDBlockLoad.h"
#include "io/forms/IoFormsState.h"
#include "io/forms/TraceHeaderTabellaForm.h"
#include "picks/forms/PickFormsState.h"
#include "platform/FileSystem.h"
#include "platform/qt/NumericLabel.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Rot3DView.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Cube3DForm.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/Snv3DProcessingForm.h"

namespace shell {
namespace {

// The tests open the cube window by three routes, a menu action, a table button and the
// ShowMigration hook, and judge it by two results: the number in NrOfPointsFound, compared with a
// count worked out from the input, and pure blue pixels in the Rot3D1 picture, which show that
// points were drawn. The window is reached through the global Cube3DForm, and its deletion is
// deferred. As no event loop runs in the test body, posted deletions are sent by hand before the
// effects of a close are checked, and again in TearDown.
int BluePixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    // The mask drops the alpha byte, so an opaque 0xFF0000FF counts as blue; the comparison adds 0
    // or 1.
    for (int x = 0; x < image.width(); ++x) count += (image.pixel(x, y) & 0xFFFFFF) == 0x0000FF;
  }
  return count;
}

class CubeViewProgramTest : public StartedProgramTest {
 protected:
  // The project folder is set after Start, so that the profiles and text files written by the
  // tests lie in the project the running program uses.
  void SetUp() override {
    StartedProgramTest::SetUp();
    Start();
    InstallProgramServices(*application_);
    Globals.ProjectDir = project_.Path();
    platform::CreateFolder(project_ / "ROHDATA");
    platform::CreateFolder(project_ / "ASCII");
  }
  // The cube window is closed and its pending deletion carried out while the program still exists;
  // the base class takes the program down afterwards.
  void TearDown() override {
    threed::CloseCube3DForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    StartedProgramTest::TearDown();
  }
  // This dereferences the global form, so a test must first have asserted that Cube3DForm is not
  // null.
  static double Found() { return threed::Cube3DForm->NrOfPointsFound->Value(); }

  platform::testsupport::TempFolder project_;
};

TEST_F(CubeViewProgramTest, TheFastDataCubeLoadsTheBlockOfThe3DWindowInsideTheSmallestScreen) {
  SonvexWin->N3Ddatainterpretation1Click();
  threed::TSnv3DAnalysis* window = threed::Snv3DAnalysis;
  ASSERT_NE(window, nullptr);
  // 2 lines of 20 traces of 40 samples; sample s holds 50 s.
  const std::string file = project_ / "ROHDATA/BLOCK.DAT";
  ASSERT_TRUE(testprofile::WriteSyntheticProfile(file, {40, 40, 3, 0.1F, 0.5F, 0.0},
                                                 [](int32_t n, TTraceRecord& header, SampleArray& trace) {
                                                   // Integer division numbers the lines: traces 1 to 20
                                                   // give 1 and traces 21 to 40 give 2.
                                                   header.EnsembleNumber = (n - 1) / 20 + 1;
                                                   // Samples are counted from 1. Sample 30 holds
                                                   // exactly 1500 and sample 31 holds 1550, so a limit
                                                   // of 1500 separates them.
                                                   for (int32_t s = 1; s <= 40; ++s) trace[s] = float(50 * s);
                                                 }));
  ASSERT_TRUE(programtest::LoadLinesAlongX(*window, prompter_, file));

  window->N3Dcube1->trigger();
  ASSERT_NE(threed::Cube3DForm, nullptr);
  threed::TCube3DForm& cube = *threed::Cube3DForm;
  platform::testsupport::ExpectFrameFitsFreeArea(cube);
  platform::testsupport::ExpectPlacedOnScreen(cube);
  EXPECT_TRUE(platform::testsupport::CutCaptions(cube).empty());
  // The samples above 1500 (s = 31..40) of every trace, on a grid stretched to 40 x 40 x 40.
  cube.SpinEdit1->setText(QStringLiteral("1500"));
  cube.DataRadioGroup->SetItemIndex(0);
  // The handler runs before "load", so that the load works with the choice just set.
  cube.DataRadioGroupClick();
  cube.LoadData->click();
  // Ten of the 40 samples pass the limit at every one of 40 x 40 grid places, which makes 16000
  // points, though the file has just 2 lines of 20 traces.
  EXPECT_EQ(Found(), 10.0 * 40 * 40);
  EXPECT_GT(BluePixels(cube.Rot3D1->Picture()), 0);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  // A second trigger of the same action closes the window; the pointer becomes null once the
  // deferred deletion has been sent.
  window->N3Dcube1->trigger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(threed::Cube3DForm, nullptr);
}

TEST_F(CubeViewProgramTest, TheTraceHeaderTablesBoreholeViewDrawsTheShotsAndReceivers) {
  const std::string profile = project_ / "ROHDATA/CROSS.DAT";
  ASSERT_TRUE(testprofile::WriteSyntheticProfile(profile, {6, 16, 3, 1, 1, 0},
                                                 [](int32_t t, TTraceRecord& header, SampleArray&) {
                                                   // Shots go down from -1 to -6 at x = 0 and receivers
                                                   // from -2 to -12 at x = 10, so the six traces give 6
                                                   // + 6 = 12 separate points.
                                                   header.ShotZ = -t;
                                                   header.RecX = 10;
                                                   header.RecZ = -2 * t;
                                                 }));
  FileHeader.DataFileNames[1] = profile;
  io::TTraceHeaderTabellaForm table;
  // The global is pointed at the table on the stack, because the test makes its own table and does
  // not open one through the program.
  io::TraceHeaderTabellaForm = &table;
  table.Borehole_3DView->click();
  ASSERT_NE(threed::Cube3DForm, nullptr);
  EXPECT_EQ(threed::CubeViewMode, 4);
  EXPECT_EQ(Found(), 12);
  EXPECT_GT(BluePixels(threed::Cube3DForm->Rot3D1->Picture()), 0);
  platform::testsupport::ExpectFrameFitsFreeArea(*threed::Cube3DForm);
  // Closing the cube releases the button.
  threed::Cube3DForm->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(table.Borehole_3DView->isChecked());
  // The table is destroyed at the end of the test, so the global must not keep its address.
  io::TraceHeaderTabellaForm = nullptr;
}

TEST_F(CubeViewProgramTest, TheBoreholeMigrationShowsThePathAndTheMigratedPoints) {
  const std::string borehole = project_ / "ASCII/emrbohr.txt";
  const std::string migrated = project_ / "ASCII/MIG.GVZ";
  std::ofstream(borehole) << "1 0 0 0 0 0\n2 0 0 0 0 10\n";
  std::ofstream(migrated) << "100 0 0 5 2 0 4\n100 0 0 5 3 0 6\n100 0 0 6 4 0 8\n";
  // The hook is checked first, as calling an empty one would end the test without a clear message.
  ASSERT_TRUE(picks::PickSaveCube.ShowMigration);
  picks::PickSaveCube.ShowMigration(SonvexWin, borehole, migrated);
  ASSERT_NE(threed::Cube3DForm, nullptr);
  EXPECT_EQ(threed::CubeViewMode, 5);
  // Two rows of the borehole path and three migrated rows make five points.
  EXPECT_EQ(Found(), 5);
  const QImage picture = threed::Cube3DForm->Rot3D1->Picture();
  EXPECT_GT(BluePixels(picture), 0);
  platform::testsupport::ExpectFrameFitsFreeArea(*threed::Cube3DForm);
}

}  // namespace
}  // namespace shell
