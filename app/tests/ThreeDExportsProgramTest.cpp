// The copy and single-cut exports of the running program's 3D data interpretation window: the
// clipboard picture of the scroll view, a movie of replots through the recorder, the cut as a
// profile that the 2D window shows, and the TIFF whose world file GDAL reads.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QCheckBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <sstream>
#include <string>

#include "analysis/forms/AnalysisFormsState.h"
#include "analysis/forms/CreateMPEGFile.h"
#include "analysis/forms/DataAnalysis.h"
#include "app/forms/SonvexWin.h"
#include "app/forms/ThreeDMovieRecorderHooks.h"
#include "app/tests/StartedProgramTest.h"
#include "app/tests/ThreeDBlockLoad.h"
#include "platform/FileSystem.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/CommandOutput.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/Snv3DProcessingForm.h"

namespace shell {
namespace {

using platform::testsupport::CommandOutput;
using platform::testsupport::TempFolder;

// Runs each export against one small block loaded afresh into the 3D window. SetUp starts the
// program on a temporary project folder, writes and loads the block and selects cut 2, so the
// tests share that starting state but no files. Each test then drives the window's own controls
// and checks the result from outside: through the clipboard, ffprobe, the 2D window or gdalinfo.
// Dialog answers have to be queued before the click that opens the dialog, because that click does
// not return until the dialog is closed.
class ThreeDExportsProgramTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    Start();
    InstallThreeDMovieRecorderHooks();
    Globals.ProjectDir = project_.Path();
    platform::CreateFolder(project_ / "ROHDATA");
    SonvexWin->N3Ddatainterpretation1Click();
    window_ = threed::Snv3DAnalysis;
    // A failed ASSERT leaves SetUp at once; googletest then skips the test body but still runs
    // TearDown.
    ASSERT_NE(window_, nullptr);
    // 3 lines along x of 64 traces of 128 samples, sample s of trace n holding 100 s + n.
    const std::string file = project_ / "ROHDATA/BLOCK.DAT";
    ASSERT_TRUE(testprofile::WriteSyntheticProfile(file, {3 * 64, 128, 3, 0.1F, 0.5F, 0.0},
                                                   [](int32_t n, TTraceRecord& header, SampleArray& trace) {
                                                     // Integer division numbers the lines from 1: traces
                                                     // 1 to 64 give 1, trace 65 gives 2 and trace 192
                                                     // gives 3.
                                                     header.EnsembleNumber = (n - 1) / 64 + 1;
                                                     for (int32_t s = 1; s <= 128; ++s) trace[s] = float(100 * s + n);
                                                   }));
    ASSERT_TRUE(programtest::LoadLinesAlongX(*window_, prompter_, file));
    // Cut 2 lies at x = 0.0 + 0.1, the position that appears as " 0_10000" in the names of the
    // exported files.
    window_->TrackBar2->setValue(2);
    // Drops what loading left in the prompter, so that a test sees just the messages of its own
    // export.
    prompter_.Clear();
  }
  void TearDown() override {
    // The pointer is still null in tests that never open the recorder. An open one is closed while
    // the program is still running.
    if (analysis::CreateMPEGFile != nullptr) analysis::CreateMPEGFile->close();
    StartedProgramTest::TearDown();
  }
  // Arms the answer and returns before any dialog exists, so the lambda holds its own copy of the
  // text.
  static void AnswerScaleFactor(const QString& answer) {
    platform::testsupport::HandleNextModalDialog([answer](QWidget* widget) {
      auto* dialog = qobject_cast<QInputDialog*>(widget);
      ASSERT_NE(dialog, nullptr);
      dialog->setTextValue(answer);
      dialog->accept();
    });
  }

  TempFolder project_;
  threed::TSnv3DAnalysis* window_ = nullptr;
};

TEST_F(ThreeDExportsProgramTest, ClipBoardPutsThePictureOfTheScrollViewOnTheClipboard) {
  // Both pictures are brought to RGB32 because QImage's comparison also fails on differing
  // formats. With factor 1 they must agree pixel for pixel.
  const QImage shown = window_->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
  AnswerScaleFactor(QStringLiteral("1"));
  window_->CopyToClipboard1->trigger();
  EXPECT_EQ(window_->CopyToClipboard1->text(), "ClipBoard");
  EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), shown);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

TEST_F(ThreeDExportsProgramTest, TheRecorderOpensBesideTheWindowAndRecordsTheReplotsAsAMovie) {
  window_->createMPEGfile1->trigger();
  analysis::TCreateMPEGFile* recorder = analysis::CreateMPEGFile;
  ASSERT_NE(recorder, nullptr);
  ASSERT_TRUE(recorder->isVisible());
  platform::testsupport::ExpectPlacedOnScreen(*recorder);
  platform::testsupport::ExpectFrameFitsFreeArea(*recorder);
  recorder->MPEGFileNameEdit->setText(QStringLiteral("cuts"));
  recorder->MPEGFrequency->SetItemIndex(0);  // "24 Hz": one picture per slide
  recorder->MJPEGOnly->setChecked(false);
  recorder->MPEGRecord->click();
  window_->TrackBar2->setValue(3);
  window_->TrackBar2->setValue(4);
  // Recording has to end before ffprobe reads the movie below.
  recorder->MPEGStop->click();
  const std::string movie = project_ / "cuts.mpg";
  std::string types;
  // Keeps just the picture type letters, dropping the line breaks and separators ffprobe prints
  // between them.
  for (const char c : CommandOutput("ffprobe -v error -show_entries frame=pict_type -of csv=p=0 '" + movie + "'")) {
    if (c == 'I' || c == 'P' || c == 'B') types += c;
  }
  // One intra picture followed by two predicted ones: three pictures, with the slider moved twice
  // during the recording.
  EXPECT_EQ(types, "IPP");
  const QSize shown = window_->Image1->size();
  const std::string size = CommandOutput("ffprobe -v error -show_entries stream=width,height -of csv=p=0 '" + movie + "'");
  // MPEG codes blocks of 16 x 16 pixels, so each side is rounded up to a multiple of 16: 500 gives
  // 515 / 16 = 32, hence 512, while 512 stays 512.
  EXPECT_EQ(size, std::to_string((shown.width() + 15) / 16 * 16) + "," + std::to_string((shown.height() + 15) / 16 * 16) + "\n");
  EXPECT_FALSE(window_->createMPEGfile1->isChecked());
}

TEST_F(ThreeDExportsProgramTest, TheProfileExportIsACutThatTheTwoDWindowShows) {
  window_->ExportItems->SetItemIndex(1);
  window_->ExportManual->click();
  const std::string profile = project_ / "ROHDATA/BLOCK_x_ 0_10000.DAT";
  ASSERT_TRUE(platform::FileExists(profile)) << threed::CutView.CutLabel1 << " " << prompter_.LastMessageText();
  SonvexWin->N2Ddataanalysis1->trigger();
  analysis::TDataAnalysis* twoD = analysis::DataAnalysis;
  ASSERT_NE(twoD, nullptr);
  // The file choice is queued first, since loading asks for it.
  prompter_.QueueOpenFiles({profile});
  twoD->LoadDataClick(twoD->rohdata1);
  EXPECT_EQ(FileHeader.DataFileNames[1], profile);
  // The cut crosses the lines and takes one trace from each, so 3 traces remain of the block's
  // 192, at full sample count.
  EXPECT_EQ(FileHeader.NumberOfTraces, 3);
  EXPECT_EQ(FileHeader.NumberOfSamples, 128);
  // The samples rise down the section, which shows them in many colours.
  const QImage& picture = twoD->Images[1]->Picture().Image();
  std::set<QRgb> colours;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) colours.insert(picture.pixel(x, y));
  }
  EXPECT_GT(colours.size(), 10U);
}

TEST_F(ThreeDExportsProgramTest, GeoTiffWritesThePictureWhoseCornersAreTheCutsOuterEdges) {
  window_->ExportItems->SetItemIndex(2);
  window_->ExportManual->click();
  // The name contains a space, which is why the command below puts it in quotes.
  const std::string tif = project_ / "ASCII/BLOCK_x_ 0_10000.tif";
  ASSERT_TRUE(platform::FileExists(project_ / "ASCII/BLOCK_x_ 0_10000.tfw")) << prompter_.LastMessageText();
  const std::string info = CommandOutput("gdalinfo '" + tif + "'");
  // The two numbers in brackets after `label` in the corner list.
  const auto corner = [&info](const std::string& label) {
    // NaN stays in place when the label or its bracket is not found, and EXPECT_NEAR fails on NaN,
    // so absent corners cannot pass.
    std::array<double, 2> xy{std::nan(""), std::nan("")};
    const size_t open = info.find('(', info.find(label));
    if (info.find(label) == std::string::npos || open == std::string::npos) return xy;
    std::istringstream in(info.substr(open + 1));
    char comma = 0;
    in >> xy[0] >> comma >> xy[1];
    return xy;
  };
  const std::array<double, 2> upperLeft = corner("Upper Left");
  const std::array<double, 2> lowerRight = corner("Lower Right");
  const threed::CutViewState& v = threed::CutView;
  // The origin is the centre of the first point, while GDAL reports the outer edges of the pixels,
  // half an increment further out. With 3 points 1 apart from 0, the edges are -0.5 and (3 - 0.5)
  // * 1 = 2.5, a width of 3 pixels.
  EXPECT_NEAR(upperLeft[0], v.WindowXOrigin[1] - v.CutIncrementX / 2, 1e-6) << info;
  // y grows upwards, so the upper corner belongs to the last point in y and the lower one to the
  // first.
  EXPECT_NEAR(upperLeft[1], v.WindowYOrigin[1] + (v.CutPointsY - 0.5) * v.CutIncrementY, 1e-6);
  EXPECT_NEAR(lowerRight[0], v.WindowXOrigin[1] + (v.CutPointsX - 0.5) * v.CutIncrementX, 1e-6);
  EXPECT_NEAR(lowerRight[1], v.WindowYOrigin[1] - v.CutIncrementY / 2, 1e-6);
}

}  // namespace
}  // namespace shell
