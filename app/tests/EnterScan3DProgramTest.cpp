// "enter Scan3D" of the running program's 3D window, offscreen: the scan window opens modally,
// "start" turns four crossing x- and y-scans into the final 3D-file and its envelope file, and
// the 3D window shows the envelope slice with the point reflector at its grid place.
#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/forms/EditionStartup.h"
#include "app/tests/StartedProgramTest.h"
#include "platform/FileSystem.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "shell/state/ShellState.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/Snv3DScanForm.h"
#include "threed/forms/ThreeDFormsState.h"
#include "threed/tests/PicturePeak.h"
#include "threed/tests/ScanFileFixtures.h"

namespace shell {
namespace {

constexpr int32_t kScanCount = 4;     // x-scans and y-scans, 4 traces each, 0.1 apart
constexpr int32_t kScanSamples = 32;  // the reflection's peak at sample 16

class EnterScan3DProgramTest : public StartedProgramTest {
 protected:
  // The started program works in the test's project folder.
  void UseProjectFolder() {
    Globals.ProjectDir = Globals.ProgramDir = Globals.ParameterDir = project_.Path();
    for (const char* folder : {"ROHDATA", "ASCII", "PROCDATA"}) platform::CreateFolder(project_ / folder);
  }

  // x-scan 2 and y-scan 3 cross at x 0.2, y 0.1: trace 3 of the one and trace 2 of the other
  // hold a point reflector's wavelet.
  std::vector<std::string> CrossingScanFiles() {
    std::vector<std::string> files;
    for (const char direction : {'X', 'Y'}) {
      for (int32_t k = 1; k <= kScanCount; ++k) {
        const int32_t hit = direction == 'X' ? (k == 2 ? 3 : 0) : (k == 3 ? 2 : 0);
        const std::string name = direction + std::to_string(k);
        threed::scantest::WriteDt1Line(project_.Path(), name, kScanCount, kScanSamples, [hit](int32_t t, int32_t s) {
          const double d = s - 16;
          return t == hit ? static_cast<float>(1000 * std::exp(-0.2 * d * d) * std::cos(0.8 * d)) : 0.0F;
        });
        files.push_back(project_ / (name + ".DT1"));
      }
    }
    return files;
  }

  // Crossing scans (DT1, type 2) without processing, combined with the envelope file.
  static void SetUpCrossingScans(threed::TSnv3DScanForm& w) {
    w.DataFormatRadioGroup->SetItemIndex(2);
    w.DataFormatRadioGroupClick();
    w.DataAcquisitionType->SetItemIndex(2);
    w.DataAcquisitionTypeClick();
    for (QCheckBox* box : {w.CompressInTimeDirection, w.CompressInScanDirection, w.SubtractDCShift, w.StaticCorrection,
                           w.Dewow, w.TimeCut, w.BackgroundRemoval, w.Bandpassbutterworth, w.SubAverage, w.Migration,
                           w.Gain, w.FlipEverySecondScan, w.DifferentLineIncrement, w.AddXYScansByXOR,
                           w.MalaReadBaseline, w.FlipSortingXScans, w.FlipSortingYScans}) {
      box->setChecked(false);
    }
    w.ProcessXYScansIndependently->setChecked(true);
    w.AddXYScansByEnvelope->setChecked(true);
    w.DataAcquisitionTypeClick();
    for (QSpinBox* edit : {w.TracesXScanEdit, w.NumberXScanEdit, w.TracesYScanEdit, w.NumberYScanEdit}) {
      edit->setValue(kScanCount);
    }
    w.LineIncrementEdit->setText(QStringLiteral("0.1"));
    w.FileNameEdit->clear();
  }

  platform::testsupport::TempFolder project_;
};

TEST_F(EnterScan3DProgramTest, StartInTheModalScanWindowLoadsTheResultIntoThe3DWindow) {
  Start();
  UseProjectFolder();
  SonvexWin->N3Ddatainterpretation1Click();
  ASSERT_NE(threed::Snv3DAnalysis, nullptr);
  threed::TSnv3DAnalysis& window = *threed::Snv3DAnalysis;
  window.show();
  prompter_.QueueOpenFiles(CrossingScanFiles());
  prompter_.QueueText(std::string("0.1"));  // the lines' step size, which the import does not read
  bool started = false;
  bool modal = false;
  platform::testsupport::HandleNextModalDialog([&](QWidget* shown) {
    auto* w = qobject_cast<threed::TSnv3DScanForm*>(shown);
    ASSERT_NE(w, nullptr);
    modal = w->isModal();
    platform::testsupport::ExpectFitsSmallestScreen(*w);
    platform::testsupport::ExpectPlacedOnScreen(*w);
    SetUpCrossingScans(*w);
    started = true;
    w->Start3DScan->click();
    if (w->isVisible()) w->close();  // a failed run leaves the window open
  });
  window.EnterScan3D->trigger();
  ASSERT_TRUE(started);
  EXPECT_TRUE(modal);
  EXPECT_EQ(threed::Snv3DScanForm, nullptr) << "the scan window is freed";
  const std::string final = project_ / "ROHDATA/SCAN3DFILE.DAT";
  const std::string envelope = project_ / "ROHDATA/SCAN3DFILESec.dat";
  ASSERT_TRUE(platform::FileExists(final)) << prompter_.LastMessageText();
  ASSERT_TRUE(platform::FileExists(envelope));
  const threed::Analysis3DState& a = threed::Analysis3D;
  ASSERT_TRUE(a.Primary3DFileLoaded);
  EXPECT_EQ(a.Data3DFileNames[1], final);
  EXPECT_EQ(a.Data3DFileNames[2], envelope);

  // The c-scan at the reflection: brightest in the grid cell of the crossing (x 0.2, y 0.1 of a
  // 4 x 4 grid drawn from the top), drawn without axes so that the picture is the grid.
  plot::PlotGlobals.ShowAxis = false;
  window.SpeedButton3->click();
  window.TrackBar2->setValue(16);
  const QImage shown = window.Image1->grab().toImage();
  if (const char* shots = std::getenv("SV_SHOTS_DIR")) shown.save(QString::fromLocal8Bit(shots) + "/enter-scan3d-slice.png");
  const auto [picture, peak] = threed::testsupport::FindPicturePeak(shown);
  ASSERT_FALSE(picture.isEmpty());
  EXPECT_EQ((peak.x() - picture.left()) * kScanCount / picture.width(), 2);
  EXPECT_EQ((peak.y() - picture.top()) * kScanCount / picture.height(), 1);
}

TEST_F(EnterScan3DProgramTest, TheScanEditionShowsThe3DWindowWithTheResult) {
  application_ = std::make_unique<platform::Application>();
  ASSERT_TRUE(StartScan3DProgram(*application_));
  UseProjectFolder();
  ASSERT_NE(threed::Snv3DScanForm, nullptr);
  ASSERT_NE(threed::Snv3DAnalysis, nullptr);
  threed::TSnv3DScanForm& scan = *threed::Snv3DScanForm;
  scan.show();
  SetUpCrossingScans(scan);
  EXPECT_FALSE(threed::Snv3DAnalysis->isVisible());
  prompter_.QueueOpenFiles(CrossingScanFiles());
  prompter_.QueueText(std::string("0.1"));  // the lines' step size, which the import does not read
  scan.Start3DScan->click();
  EXPECT_TRUE(threed::Snv3DAnalysis->isVisible());
  EXPECT_TRUE(scan.isVisible()) << "the edition's main window stays";
  EXPECT_TRUE(threed::Analysis3D.Primary3DFileLoaded) << prompter_.LastMessageText();
  EXPECT_EQ(threed::Analysis3D.Data3DFileNames[1], project_ / "SCAN3DFILE.DAT") << "the project folder holds the result";
}

}  // namespace
}  // namespace shell
