// 3D-files from 2D lines in the running program: the 3D window's "&Generate 3D-file from
// 2D-lines" builds a block of three lines and shows its first x-cut, its "2D-lines statistics"
// fills the statistics window with the same lines, and the 2D window's "2D-lines statistics"
// opens that window for its own file choice.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "analysis/forms/DataAnalysis.h"
#include "app/forms/SonvexWin.h"
#include "app/tests/StartedProgramTest.h"
#include "platform/FileSystem.h"
#include "platform/qt/LineChart.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Generate3DPanel.h"
#include "threed/forms/ProjectStatisticsForm.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/Snv3DProcessingForm.h"
#include "threed/forms/ThreeDFormsState.h"

namespace shell {
namespace {

// Builds a 3D block from three small synthetic lines in the started program and checks the
// statistics window on the same lines. Lines() writes the profiles with known positions and
// values, and their paths are queued as the answer to the next file choice. From there the tests
// work through the panel's and windows' own controls, and compare the lists, the block file and
// the drawn cut with what the three lines must give.
class LineBlockProgramTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    Start();
    // The project folder is set after the start and before files are written, as the block is
    // later looked for in its ROHDATA.
    Globals.ProjectDir = project_.Path();
    for (const char* folder : {"ROHDATA", "PROCDATA", "ASCII"}) platform::CreateFolder(project_ / folder);
  }

  // PROCDATA/LINE<n>.00T along x at y = n - 1: 6 traces 1 apart of 32 samples, sample s of
  // trace t being 100 (s + t + n).
  std::vector<std::string> Lines() {
    std::vector<std::string> files;
    for (int32_t n = 1; n <= 3; ++n) {
      const std::string file = project_ / ("PROCDATA/LINE" + std::to_string(n) + ".00T");
      EXPECT_TRUE(testprofile::WriteSyntheticProfile(file, {6, 32, 3, 1, 1, 0},
                                                     [n](int32_t t, TTraceRecord&, SampleArray& trace) {
                                                       // Samples count from 1: sample 4 of trace 3 in LINE2
                                                       // is 100 * (4 + 3 + 2) = 900. Values differ between
                                                       // lines, traces and samples, so a cut has many
                                                       // colours.
                                                       for (int32_t s = 1; s <= 32; ++s) trace[s] = 100.0F * (s + t + n);
                                                     }));
      // The line's y position goes into the global header, which is then written again; without it
      // the lines could not be arranged by their header coordinates.
      FileHeader.YStart = FileHeader.YEnd = n - 1;
      EXPECT_TRUE(WriteFileHeader(false));
      files.push_back(file);
    }
    return files;
  }

  platform::testsupport::TempFolder project_;
};

TEST_F(LineBlockProgramTest, TheGeneratePanelBuildsAndShowsTheBlockAndListsItsLinesForTheStatistics) {
  SonvexWin->N3Ddatainterpretation1Click();
  threed::TSnv3DAnalysis* window = threed::Snv3DAnalysis;
  ASSERT_NE(window, nullptr);
  window->Load2->trigger();
  ASSERT_NE(window->GenerateGroupBox, nullptr);
  threed::TGenerate3DPanel& panel = *window->GenerateGroupBox;
  EXPECT_TRUE(panel.isVisible());
  platform::testsupport::ExpectFrameFitsFreeArea(*window);
  platform::testsupport::ExpectPlacedOnScreen(*window);

  // Lines() writes the files before their paths are queued; the button then takes all three in one
  // choice.
  prompter_.QueueOpenFiles(Lines());
  panel.LoadDataButton->click();
  ASSERT_EQ(panel.ListBox1->count(), 3);
  panel.Construction3DType->setCurrentIndex(1);
  // Setting a combo box by code does not emit its activated signal, so the change handler is
  // called directly.
  panel.Construction3DTypeChange();
  panel.CreateXYCoordinates->click();
  // Six traces 1 apart from 0 end at x = 5, and the third line lies at y = 3 - 1 = 2.
  EXPECT_EQ(panel.GenerateXEndEdit->text().toStdString(), "5");
  EXPECT_EQ(panel.GenerateYEndEdit->text().toStdString(), "2");
  // A raster of 1 matches the spacing of traces and lines, so each grid point falls on a trace.
  // The time end 31 is the last of 32 samples counted from 0 in steps of one.
  for (const auto& [edit, text] : std::vector<std::pair<QLineEdit*, const char*>>{
           {panel.XRasterEdit, "1"}, {panel.YRasterEdit, "1"}, {panel.XInterpolEdit, "0"},
           {panel.YInterpolEdit, "0"}, {panel.TimeEndEdit, "31"}}) {
    edit->setText(QString::fromLatin1(text));
  }
  // Lines are placed by the coordinates in their headers, which is where Lines() stored y.
  panel.SortingBox->setCurrentIndex(threed::FileHeaderCoordinates);
  panel.FileName3DEdit->setText(QStringLiteral("BLOCK"));

  // Opened before the block is generated: the statistics window takes over the panel's file list
  // without a file choice of its own.
  panel.ProjectStatistics->click();
  threed::TProjectStatisticsForm* statistics = threed::ProjectStatisticsForm;
  ASSERT_NE(statistics, nullptr);
  ASSERT_EQ(statistics->ListBox1->count(), 3);
  // An entry is the line's number, counted from 1, and its file name without the folder.
  EXPECT_EQ(statistics->ListBox1->item(0)->text().toStdString(), "   1 LINE1.00T");
  EXPECT_EQ(statistics->ListBox1->item(2)->text().toStdString(), "   3 LINE3.00T");
  EXPECT_EQ(statistics->FilesLoaded->text().toStdString(), "files: 3");

  // Generating opens the processing window modally; the handler must be waiting beforehand to
  // close it, or the click would not return.
  platform::testsupport::HandleNextModalDialog([](QWidget*) { threed::Snv3DProcessingForm->CloseButtonClick(); });
  panel.StartGenerate->click();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_TRUE(platform::FileExists(project_ / "ROHDATA/BLOCK.DAT"));
  EXPECT_EQ(threed::LineCount3D, 3);
  EXPECT_EQ(threed::TracesPerLine3D, 6);
  // The first x-cut: three columns (the lines) whose colours change down the samples.
  const QImage cut = window->Image1->grab().toImage();
  // Every second pixel in both directions is enough to count colours. An empty or evenly filled
  // picture would give very few, while three columns of 32 rising samples must give more than 8.
  std::set<QRgb> colours;
  for (int y = 0; y < cut.height(); y += 2) {
    for (int x = 0; x < cut.width(); x += 2) colours.insert(cut.pixel(x, y));
  }
  EXPECT_GT(colours.size(), 8U);
}

TEST_F(LineBlockProgramTest, TheTwoDWindowsItemOpensTheStatisticsForItsOwnFileChoice) {
  SonvexWin->N2Ddataanalysis1->trigger();
  analysis::TDataAnalysis* window = analysis::DataAnalysis;
  ASSERT_NE(window, nullptr);
  window->N2Dlinesstatistics1->trigger();
  threed::TProjectStatisticsForm* statistics = threed::ProjectStatisticsForm;
  ASSERT_NE(statistics, nullptr);
  ASSERT_TRUE(statistics->isVisible());
  platform::testsupport::ExpectFrameFitsFreeArea(*statistics);
  platform::testsupport::ExpectPlacedOnScreen(*statistics);
  // This time the window gets no list from a panel, so its own load button asks and receives the
  // queued files.
  prompter_.QueueOpenFiles(Lines());
  statistics->LoadDataButton->click();
  ASSERT_EQ(statistics->ListBox1->count(), 3);
  EXPECT_EQ(statistics->ListBox1->item(1)->text().toStdString(), "   2 LINE2.00T");
  // Files stand at 1, 2 and 3 on the axis, which ends half a step after the last: 3 + 0.5.
  EXPECT_EQ(statistics->MaxHistogram->XHigh(), 3.5);
  // The statistics are indexed by line number, so 3 is the last line.
  EXPECT_GT(statistics->Statistics.MaxValues[3], 0);
  window->close();
}

}  // namespace
}  // namespace shell
