// The fixed-array window of the running program: opened from the main window's "3D-fixed array",
// it loads eight raw-data lines with a diffraction and a hot spot, shows the first line, the
// transverse section and the overview, generates the time slices and steps to slice 10, keeps
// the pick windows on the line shown, and magnifies the line under the cursor in the zoom window.
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/forms/AnalysisFormsState.h"
#include "analysis/forms/DataZoomForm.h"
#include "analysis/forms/WiggleWindowForm.h"
#include "app/forms/ProgramStartup.h"
#include "app/forms/SonvexWin.h"
#include "app/tests/StartedProgramTest.h"
#include "pickfiles/PickEntries.h"
#include "platform/FileSystem.h"
#include "platform/qt/ImageControl.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"
#include "threed/FixedArrayLines.h"
#include "threed/FixedArraySlices.h"
#include "threed/ThreeDState.h"
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/ThreeDFormsState.h"

namespace shell {
namespace {

constexpr float kHot = 30000;

class FixedArrayWindowProgramTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    Start();
    InstallProgramServices(*application_);
    Globals.ProjectDir = project_.Path();
    for (const char* folder : {"ROHDATA", "PROCDATA"}) platform::CreateFolder(project_ / folder);
  }

  // ROHDATA/LINE<n>.DAT at y = n - 1: 30 traces 0.5 apart, 200 samples of 0.5 ns, a diffraction
  // with its apex at trace 10, sample 140, and in lines 3..5 a hot spot at traces 16..20 in the
  // samples 45..50 that slice 10 averages.
  std::string Line(int32_t n) {
    const std::string file = project_ / ("ROHDATA/LINE" + std::to_string(n) + ".DAT");
    FileHeader.PlotMode = "Pointmode";
    EXPECT_TRUE(testprofile::WriteSyntheticProfile(file, {30, 200, 3, 0.5F, 0.5F, 0},
                                                   [n](int32_t t, TTraceRecord&, SampleArray& trace) {
                                                     const int32_t apex = 140 + (t - 10) * (t - 10) / 6;
                                                     for (int32_t s = apex - 1; s <= apex + 1; ++s) trace[s] = kHot;
                                                     if (n >= 3 && n <= 5 && t >= 16 && t <= 20) {
                                                       for (int32_t s = 45; s <= 50; ++s) trace[s] = kHot;
                                                     }
                                                   }));
    FileHeader.YStart = FileHeader.YEnd = n - 1;
    FileHeader.TimeDimension = "ns";
    EXPECT_TRUE(WriteFileHeader(false));
    return file;
  }

  QPoint PixelOf(int32_t slot, double distance, double time) const {
    int32_t x = 0, y = 0;
    threed::FixedArray3D_Form->DataToImagePixel(x, y, slot, distance, time);
    return {x, y};
  }

  platform::testsupport::TempFolder project_;
};

TEST_F(FixedArrayWindowProgramTest, TheMenuItemOpensTheWindowThatShowsTheLinesAndTheirSlices) {
  SonvexWin->N3Dfixedarray1->trigger();
  threed::TFixedArray3D_Form* window = threed::FixedArray3D_Form;
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->isVisible());
  platform::testsupport::ExpectFrameFitsFreeArea(*window);
  platform::testsupport::ExpectPlacedOnScreen(*window);

  std::vector<std::string> lines;
  for (int32_t n = 1; n <= 8; ++n) lines.push_back(Line(n));
  prompter_.QueueOpenFiles(lines);
  window->rohdata1->trigger();
  ASSERT_EQ(threed::FixedArray.LineCount, 8);
  const QPoint apex = PixelOf(10, 4.6, 69.6);
  const QImage& profile = window->ProfileImage1Work.Image();
  EXPECT_NE(profile.pixel(apex), profile.pixel(PixelOf(10, 12.1, 10.1)));
  EXPECT_TRUE(window->TransverseImage->isVisible());
  const QImage& overview = window->ProfileOverview->Picture().Image();
  EXPECT_EQ(overview.pixel(overview.width() / 2, 0), qRgb(255, 0, 0));

  window->TimeSliceSmoothing->setValue(5);
  window->TimeSliceGenerate->click();
  ASSERT_TRUE(threed::FixedArray.TimeSlicesAvailable);
  for (int32_t n = 1; n <= 40; ++n) EXPECT_TRUE(platform::FileExists(threed::FixedArraySliceFileName(n))) << n;
  EXPECT_TRUE(platform::FileExists(threed::FixedArraySliceReportName()));
  window->TimeSliceTrackBar->setValue(10);
  const QImage& slice = window->TimeSliceImageWork.Image();
  EXPECT_NE(slice.pixel(PixelOf(12, 8.1, 3.1)), slice.pixel(PixelOf(12, 2.1, 3.1))) << "the hot spot";

  window->NumberOfProfiles->setValue(3);
  EXPECT_EQ(picks::ProfileNumberOfWindow(10), 3);
  window->NumberOfProfiles->setValue(4);
  EXPECT_EQ(picks::ProfileNumberOfWindow(10), 4);
  window->NumberOfProfiles->setValue(1);

  // The wiggle window opened from this window follows every second move with PlotDelay 2.
  GlobalSettings.PlotDelay = 2;
  window->WiggleWindow1->trigger();
  analysis::TWiggleWindowForm* wiggle = analysis::WiggleWindowForm;
  ASSERT_NE(wiggle, nullptr);
  EXPECT_TRUE(wiggle->isVisible());
  EXPECT_TRUE(wiggle->State.FromFixedArray);
  std::vector<std::string> times;
  for (int i = 1; i <= 4; ++i) {
    const QPoint at = PixelOf(10, 4.6, 10.0 * i);
    window->ProfileImage1MouseMove(window->ProfileImage1, Qt::NoButton, at.x(), at.y());
    times.push_back(wiggle->ListBox1->item(1)->text().toStdString());
  }
  EXPECT_EQ(times[1].substr(0, 3), "t: ");
  EXPECT_NE(times[0].substr(0, 3), "t: ") << "the first move is not followed";
  EXPECT_EQ(times[2], times[1]);
  EXPECT_NE(times[3], times[2]);
  window->WiggleWindow1->trigger();
  EXPECT_FALSE(wiggle->isVisible());

  // The zoom window shown for this window magnifies the line under the cursor.
  window->StatGlassButton->click();
  ASSERT_NE(analysis::DataZoomForm, nullptr);
  EXPECT_TRUE(analysis::DataZoomForm->isVisible());
  window->ProfileImage1MouseMove(window->ProfileImage1, Qt::NoButton, apex.x(), apex.y());
  const QImage& zoomed = analysis::DataZoomForm->Image1->Picture().Image();
  ASSERT_FALSE(zoomed.isNull());
  EXPECT_EQ(zoomed.pixel(zoomed.width() / 2 + 3, zoomed.height() / 2 + 2), profile.pixel(apex));
  window->close();
  EXPECT_FALSE(analysis::DataZoomForm->isVisible());
}

}  // namespace
}  // namespace shell
