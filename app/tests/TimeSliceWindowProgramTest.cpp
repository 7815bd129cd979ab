// The time-slice window of the running program: opened from the 3D window's menu, it takes three
// radar lines of a project with a diffraction in them, creates three slices, shows the
// diffraction's apex in the last one, and keeps its parameters for the next opening.
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "app/forms/SonvexWin.h"
#include "app/tests/StartedProgramTest.h"
#include "platform/FileSystem.h"
#include "platform/qt/ImageControl.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"
#include "threed/ThreeDState.h"
#include "threed/forms/GenerateTimeslices.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/ThreeDFormsState.h"

namespace shell {
namespace {

using platform::testsupport::TempFolder;

class TimeSliceWindowProgramTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    Start();
    Globals.ProjectDir = project_.Path();
    for (const char* folder : {"ROHDATA", "PROCDATA", "ASCII"}) platform::CreateFolder(project_ / folder);
    SonvexWin->N3Ddatainterpretation1Click();
    ASSERT_NE(threed::Snv3DAnalysis, nullptr);
  }

  // ROHDATA/LINE<n>.DAT along x at y = n - 1: 11 traces 1 apart, 100 samples of 1 ns, with the
  // arrivals of a diffraction at (5, 1, 40 ns) seen at 0.1 m/ns.
  std::string DiffractionLine(int32_t n) {
    const std::string file = project_ / ("ROHDATA/LINE" + std::to_string(n) + ".DAT");
    const double y = n - 1;
    EXPECT_TRUE(testprofile::WriteSyntheticProfile(file, {11, 100, 3, 1, 1, 0},
                                                   [y](int32_t t, TTraceRecord&, SampleArray& trace) {
                                                     const double r = std::hypot(t - 1 - 5.0, y - 1);
                                                     const double time = std::sqrt(40.0 * 40 + std::pow(2 * r / 0.1, 2));
                                                     const auto s = static_cast<size_t>(std::lround(time)) + 1;
                                                     if (s <= 100) trace[s] = 20000;
                                                   }));
    FileHeader.YStart = FileHeader.YEnd = y;
    FileHeader.TimeDimension = "ns";
    EXPECT_TRUE(WriteFileHeader(false));
    return file;
  }

  // Opens the window from the 3D window's menu; `drive` runs while it is shown.
  void OpenTimeSliceWindow(const std::function<void(threed::TGenerateTimeslices&)>& drive) {
    bool driven = false;
    platform::testsupport::HandleNextModalDialog([&](QWidget*) {
      ASSERT_NE(threed::GenerateTimeslices, nullptr);
      drive(*threed::GenerateTimeslices);
      driven = true;
      threed::GenerateTimeslices->CloseButtonClick();
    });
    threed::Snv3DAnalysis->GenerateTimeslicesfrom2Dlines1->trigger();
    EXPECT_TRUE(driven);
    EXPECT_EQ(threed::GenerateTimeslices, nullptr) << "freed after closing";
  }

  TempFolder project_;
};

TEST_F(TimeSliceWindowProgramTest, TheMenuItemOpensTheWindowThatSlicesTheLinesAndKeepsItsParameters) {
  EXPECT_EQ(threed::Snv3DAnalysis->GenerateTimeslicesfrom2Dlines1->text().toStdString(), "Generate single &Timeslices");
  const std::vector<std::string> lines{DiffractionLine(1), DiffractionLine(2), DiffractionLine(3)};
  OpenTimeSliceWindow([&](threed::TGenerateTimeslices& w) {
    platform::testsupport::ExpectFrameFitsFreeArea(w);
    platform::testsupport::ExpectPlacedOnScreen(w);
    w.Filepath->setCurrentText(QStringLiteral("rawdata"));
    prompter_.QueueOpenFiles(lines);
    w.LoadDataButton->click();
    // Raster 0..10 x 0..2 of 1 m; three slices of 4 ns from 30 ns, each cell on its own.
    for (const auto& [edit, text] : std::vector<std::pair<QLineEdit*, const char*>>{
             {w.XStartEdit, "0"}, {w.XEndEdit, "10"}, {w.YStartEdit, "0"}, {w.YEndEdit, "2"},
             {w.XRasterEdit, "1"}, {w.YRasterEdit, "1"}, {w.XInterpolEdit, "0"}, {w.YInterpolEdit, "0"},
             {w.TimeBeginEdit, "30"}, {w.TimeEndEdit, "42"}, {w.SliceNumberEdit, "3"}}) {
      edit->setText(QString::fromLatin1(text));
    }
    w.SortingBox->setCurrentIndex(threed::FileHeaderCoordinates);
    w.FileNameSpecBox->setCurrentText(QStringLiteral("automatic name"));
    w.CreateTimeSlices->click();
    EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
    EXPECT_EQ(platform::FindEntries(project_ / "PROCDATA", "*.00T").size(), 3U);
    EXPECT_EQ(platform::FindEntries(project_ / "PROCDATA", "*.00R").size(), 3U);
    std::string report;
    EXPECT_EQ(platform::ReadWholeFile(project_ / "TIMESLIC.REP", report), 0);
    EXPECT_NE(report.find("3. timeslice: "), std::string::npos) << report;
    EXPECT_NE(report.find("time range: 38 - 42 [ns]"), std::string::npos) << report;

    // The last slice (38-42 ns) holds the apex at x 5, y 1: column 6 of 11, row 2 of 3 (under the
    // plot's empty row beyond the last, on top once y grows upward).
    const QImage slice = w.Image2->Picture().Image();
    const int width = slice.width();
    const int height = slice.height();
    const QRgb apex = slice.pixel(width / 2, height * 5 / 8);
    EXPECT_NE(apex, slice.pixel(width / 2, height * 3 / 8)) << "the cell beside the apex is empty";
    EXPECT_NE(apex, slice.pixel(width * 3 / 22, height * 5 / 8));
    EXPECT_EQ(slice.pixel(width * 3 / 22, height * 5 / 8), slice.pixel(width / 2, height * 7 / 8));
    w.XStartEdit->setText(QStringLiteral("0.5"));
  });
  EXPECT_TRUE(platform::FileExists(project_ / "PARM.TSL"));

  threed::TimeSliceParameters = {};
  OpenTimeSliceWindow([](threed::TGenerateTimeslices& w) {
    EXPECT_EQ(w.XStartEdit->text().toStdString(), "0.5");
    EXPECT_EQ(w.SliceNumberEdit->text().toStdString(), "3");
    EXPECT_EQ(w.TimeBeginEdit->text().toStdString(), "30");
  });
}

}  // namespace
}  // namespace shell
