// The build of a 3D data set from parallel scans, run from the 3D window's "enter Scan3D": the
// scan window opens modally, "start" turns crossing x- and y-scans into the final 3D-file and
// its envelope file, and the 3D window shows the envelope slice after the scan window closed.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "processing/steps/StepRoutineInstall.h"
#include "shell/WindowUtilities.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/testing/SyntheticProfile.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Snv3DScanForm.h"
#include "threed/forms/ThreeDFormsState.h"
#include "threed/tests/PicturePeak.h"
#include "threed/tests/ScanFileFixtures.h"
#include "threed/tests/Snv3DWindowFixture.h"

namespace threed {
namespace {

constexpr int32_t kScans = 4;     // x-scans and y-scans, 4 traces each, 0.1 apart
constexpr int32_t kSamples = 32;  // the reflection's peak at sample 16

class Scan3DBuildWindowTest : public Snv3DWindowTest {
 protected:
  void SetUp() override {
    Snv3DWindowTest::SetUp();
    shell::GlobalState& g = shell::Globals;
    g.ProgramDir = g.ParameterDir = folder_.Path();
    platform::CreateFolder(PathOf("PROCDATA"));
    processing::InstallStepRoutines();
  }

  // x-scan 2 and y-scan 3 cross at x 0.2, y 0.1: trace 3 of the one and trace 2 of the other
  // hold a point reflector's wavelet.
  std::vector<std::string> ScanFiles() {
    std::vector<std::string> files;
    for (const char* direction : {"X", "Y"}) {
      for (int32_t k = 1; k <= kScans; ++k) {
        const bool x = direction[0] == 'X';
        const int32_t hit = x ? (k == 2 ? 3 : 0) : (k == 3 ? 2 : 0);
        const std::string name = direction + std::to_string(k);
        scantest::WriteDt1Line(folder_.Path(), name, kScans, kSamples, [hit](int32_t t, int32_t s) {
          const double d = s - 16;
          return t == hit ? static_cast<float>(1000 * std::exp(-0.2 * d * d) * std::cos(0.8 * d)) : 0.0F;
        });
        files.push_back(PathOf(name + ".DT1"));
      }
    }
    return files;
  }

  // The scan window, as "enter Scan3D" shows it, set for crossing scans without processing.
  static void SetUpCrossingScans(TSnv3DScanForm& w) {
    w.DataFormatRadioGroup->SetItemIndex(2);
    w.DataFormatRadioGroupClick();
    w.DataAcquisitionType->SetItemIndex(2);
    w.DataAcquisitionTypeClick();
    for (QCheckBox* box : {w.CompressInTimeDirection, w.CompressInScanDirection, w.SubtractDCShift, w.StaticCorrection,
                           w.Dewow, w.TimeCut, w.BackgroundRemoval, w.Bandpassbutterworth, w.SubAverage, w.Migration,
                           w.Gain, w.FlipEverySecondScan, w.DifferentLineIncrement, w.AddXYScansByXOR, w.MalaReadBaseline, w.FlipSortingXScans, w.FlipSortingYScans}) {
      box->setChecked(false);
    }
    // The envelope file comes with the x- and y-scans processed one by one.
    w.ProcessXYScansIndependently->setChecked(true);
    w.AddXYScansByEnvelope->setChecked(true);
    w.DataAcquisitionTypeClick();
    for (QSpinBox* edit : {w.TracesXScanEdit, w.NumberXScanEdit, w.TracesYScanEdit, w.NumberYScanEdit}) {
      edit->setValue(kScans);
    }
    w.LineIncrementEdit->setText(QStringLiteral("0.1"));
    w.FileNameEdit->clear();
  }
};

TEST_F(Scan3DBuildWindowTest, EnterScan3DBuildsTheCrossingScansAndTheWindowShowsTheEnvelopeSlice) {
  TSnv3DAnalysis& window = Window();
  window.show();
  prompter_.QueueOpenFiles(ScanFiles());
  prompter_.QueueText(std::string("0.1"));  // the lines' step size, which the import does not read
  bool started = false;
  platform::testsupport::HandleNextModalDialog([&started](QWidget* shown) {
    auto* w = qobject_cast<TSnv3DScanForm*>(shown);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Sonvex 3D-GPR_Scan"));
    platform::testsupport::ExpectFitsSmallestScreen(*w);
    SetUpCrossingScans(*w);
    started = true;
    w->Start3DScan->click();
    if (w->isVisible()) w->close();  // a failed run leaves the window open
  });
  window.EnterScan3D->trigger();
  ASSERT_TRUE(started);
  EXPECT_EQ(Snv3DScanForm, nullptr) << "the scan window is freed";
  const std::string final = PathOf("ROHDATA/SCAN3DFILE.DAT");
  const std::string envelope = PathOf("ROHDATA/SCAN3DFILESec.dat");
  ASSERT_TRUE(platform::FileExists(final)) << prompter_.LastMessageText();
  ASSERT_TRUE(platform::FileExists(envelope));
  EXPECT_EQ(shell::testprofile::ReadProfileSamples(final).size(), size_t{kScans * kScans * kSamples});
  const Analysis3DState& a = Analysis3D;
  EXPECT_TRUE(a.Primary3DFileLoaded);
  EXPECT_EQ(a.Data3DFileNames[1], final);
  EXPECT_EQ(a.Data3DFileNames[2], envelope);
  EXPECT_TRUE(a.SlicesFromSecondArray);

  // The slice at the reflection: brightest in the grid cell of the crossing (x 0.2, y 0.1 of a
  // 4 x 4 grid drawn from the top), dark at the far corner.
  window.SpeedButton3->click();
  window.TrackBar2->setValue(16);
  const QImage shown = window.Image1->grab().toImage();
  const auto [picture, peak] = testsupport::FindPicturePeak(shown);
  ASSERT_FALSE(picture.isEmpty());
  EXPECT_EQ((peak.x() - picture.left()) * kScans / picture.width(), 2);
  EXPECT_EQ((peak.y() - picture.top()) * kScans / picture.height(), 1);
  const QPoint corner(picture.left() + picture.width() / 8, picture.bottom() - picture.height() / 8);
  EXPECT_LT(shown.pixelColor(corner).lightness() + 40, shown.pixelColor(peak).lightness());
}

TEST_F(Scan3DBuildWindowTest, TheScanEditionShowsThe3DWindowWithTheResult) {
  shell::Globals.Scan3DEditionMode = true;
  plot::PlotHost.MainFormName = "Snv3DScanForm";
  TSnv3DAnalysis& window = Window();
  Snv3DAnalysis = &window;
  TSnv3DScanForm scan;
  scan.show();
  SetUpCrossingScans(scan);
  prompter_.QueueOpenFiles(ScanFiles());
  prompter_.QueueText(std::string("0.1"));  // the lines' step size, which the import does not read
  // Without axes the cut plot leaves the margins as the edition set them from the fonts.
  plot::PlotGlobals.View3DSettings.ShowAxis = false;
  scan.Start3DScan->click();
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(Analysis3D.Primary3DFileLoaded);
  QImage scratch(1, 1, QImage::Format_ARGB32);
  platform::QtCanvas canvas(scratch);
  int32_t left = 0, top = 0;
  shell::UpdatePlotMarginsFromFonts(canvas, left, top);
  EXPECT_EQ(plot::PlotGlobals.DefaultMarginLeft, left);
  EXPECT_EQ(plot::PlotGlobals.DefaultMarginTop, top);
  EXPECT_EQ(Analysis3D.Data3DFileNames[1], PathOf("SCAN3DFILE.DAT")) << "the project folder holds the result";
  EXPECT_TRUE(scan.isVisible()) << "the edition's main window stays";
  // "enter Scan3D" brings the edition's main window forward and keeps it.
  Snv3DScanForm = &scan;
  window.EnterScan3D->trigger();
  EXPECT_EQ(Snv3DScanForm, &scan);
  EXPECT_TRUE(scan.isVisible());
  Snv3DScanForm = nullptr;
  Snv3DAnalysis = nullptr;
}

TEST_F(Scan3DBuildWindowTest, AScanIncrementOfZeroBecomesTheTraceIncrementWithAMessageUnlessTheScansCross) {
  shell::Globals.Scan3DEditionMode = true;
  plot::PlotHost.MainFormName = "Snv3DScanForm";
  const std::vector<std::string> files = ScanFiles();
  for (const int32_t type : {0, 2}) {
    TSnv3DScanForm scan;
    scan.show();
    SetUpCrossingScans(scan);
    scan.DataAcquisitionType->SetItemIndex(type);
    scan.DataAcquisitionTypeClick();
    if (type == 0) scan.NumberXScanEdit->setValue(2 * kScans);
    scan.LineIncrementEdit->setText(QStringLiteral("0"));
    prompter_.QueueOpenFiles(files);
    // The trace increment the import proposes (it does not read the lines' step size) is kept.
    prompter_.QueueText(std::string("1"));
    const size_t shown = prompter_.MessageTexts().size();
    scan.Start3DScan->click();
    const bool told = prompter_.MessageTexts().size() > shown &&
                      prompter_.LastMessageText() == "scan increment was 0 - has been set to traceincrement";
    EXPECT_EQ(told, type == 0) << type;
    EXPECT_FLOAT_EQ(shell::FileHeader.LineIncrement, shell::FileHeader.TraceIncrement) << type;
    EXPECT_TRUE(platform::FileExists(PathOf("SCAN3DFILE.DAT")));
  }
}

TEST_F(Scan3DBuildWindowTest, ScansWhoseHeadersGiveNoTraceIncrementAskForItAndTheBuildTakesTheTypedOne) {
  shell::Globals.Scan3DEditionMode = true;
  plot::PlotHost.MainFormName = "Snv3DScanForm";
  // The lines' step size is not read ("read traceincrement" is off): the import finds none.
  const std::vector<std::string> files = ScanFiles();
  TSnv3DScanForm scan;
  scan.show();
  SetUpCrossingScans(scan);
  prompter_.QueueOpenFiles(files);
  prompter_.QueueText(std::string("0.25"));
  scan.Start3DScan->click();
  ASSERT_EQ(prompter_.TextPrompts().size(), 1U);
  EXPECT_EQ(prompter_.TextPrompts().front(), "enter traceincrement");
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.HeaderFileName = shell::HeaderFileNameFor(PathOf("SCAN3DFILE.DAT"));
  shell::ReadFileHeader(1, shell::HeaderModeNoRefresh, 0);
  EXPECT_FLOAT_EQ(h.TraceIncrement, 0.25F);
}

TEST_F(Scan3DBuildWindowTest, TheImportTakesTheStartTimeOnlyWhenTheStaticCorrectionReadsIt) {
  const std::vector<std::string> files = ScanFiles();
  struct Case {
    bool staticCorrection;
    int32_t method;  // 0 "read starttime", 1 "automatic"
    double startTime;
  };
  for (const Case& c : {Case{true, 0, -1.0}, Case{true, 1, 0.0}, Case{false, 0, 0.0}}) {
    io::ImportSettings.ReadStartTime = false;
    TSnv3DScanForm scan;
    SetUpCrossingScans(scan);
    scan.StaticCorrection->setChecked(c.staticCorrection);
    scan.StaticCorrectionGroup->SetItemIndex(c.method);
    prompter_.QueueOpenFiles(files);
    bool cancel = false;
    scan.ImportScanFiles(nullptr, cancel);
    ASSERT_FALSE(cancel);
    EXPECT_DOUBLE_EQ(shell::FileHeader.StartTime, c.startTime) << c.staticCorrection << c.method;
    // The import dialog's own choice is given back.
    EXPECT_FALSE(io::ImportSettings.ReadStartTime);
  }
}

}  // namespace
}  // namespace threed
