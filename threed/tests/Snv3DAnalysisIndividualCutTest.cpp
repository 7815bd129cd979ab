// The 3D window's individual cut driven through its handlers: "indiv. cut" with the points of
// the project's PARM.TSL, the cube of the plane's samples, the read-out, the sketch with and
// without "automatic", the point edits while they are set by code, and the profile export.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/Win1252.h"
#include "platform/testing/WindowFit.h"
#include "shell/testing/SyntheticProfile.h"
#include "threed/ThreeDState.h"
#include "threed/TimeSliceParameterFile.h"
#include "threed/forms/IndividualCutPanel.h"
#include "threed/tests/CutPictureProbe.h"
#include "threed/tests/Snv3DWindowFixture.h"

namespace threed {
namespace {

using testsupport::IndexAt;

constexpr int32_t kIndCutLines = 8, kIndCutTraces = 10;
constexpr uint16_t kIndCutSamples = 12;

class Snv3DAnalysisIndividualCutTest : public Snv3DWindowTest {
 protected:
  // The palette is chosen before LoadedWindow makes the window, so the first plot already uses it.
  void SetUp() override {
    Snv3DWindowTest::SetUp();
    plot::PlotGlobals.View3DSettings.PaletteIndex = 3;
  }
  // The file name is queued before LoadDataClick because the click asks for it. The name CUBE.DAT
  // matters too: the export test expects its profile under a name that starts with CUBE.
  TSnv3DAnalysis& LoadedWindow() {
    const std::string file = ThreeDFile(std::vector<int32_t>(kIndCutLines, kIndCutTraces), kIndCutSamples,
                                        [](int32_t s, int32_t t, int32_t l) { return float(100 * l + 10 * t + s); },
                                        "X", "Y", "ROHDATA/CUBE.DAT");
    TSnv3DAnalysis& window = Window();
    window.resize(1200, 720);
    window.show();
    prompter_.QueueOpenFiles({file});
    AnswerProcessingDialog(0);
    window.LoadDataClick(window.rohdata1);
    for (QSpinBox* scale : {window.Cube3DScaleXEdit, window.Cube3DScaleYEdit, window.Cube3DScaleZEdit}) {
      scale->setValue(12);
    }
    window.Cube3DMagn->setValue(200);
    return window;
  }
  // The points and fill scale of the project's PARM.TSL.
  void WriteProjectPoints(std::array<int32_t, 3> p1, std::array<int32_t, 3> p2, std::array<int32_t, 3> p3) {
    // The points pass through the global state into the file, and the global is emptied
    // afterwards. Values a test later finds in the panel therefore come from PARM.TSL and not from
    // what was left in memory. Each array holds trace, line and sample, and the kept arrays count
    // the points from 1, hence k + 1. The helper must return void because ASSERT_TRUE leaves it
    // with a plain return.
    IndividualCutPointsState& kept = IndividualCutPoints;
    for (size_t k = 0; k < 3; ++k) {
      const std::array<int32_t, 3>& p = k == 0 ? p1 : k == 1 ? p2 : p3;
      kept.IndCutX[k + 1] = p[0];
      kept.IndCutY[k + 1] = p[1];
      kept.IndCutZ[k + 1] = p[2];
    }
    kept.IndCutTolerance = 100;
    ASSERT_TRUE(WriteTimeSliceParameterLines(PathOf("PARM.TSL"), nullptr));
    kept = {};
  }
  // The pixels of window 1 in data colours (palette entries 10 and above).
  static int DataPixels(TSnv3DAnalysis& window) {
    int n = 0;
    for (int y = 0; y < window.Image1->height(); ++y) {
      for (int x = 0; x < window.Image1->width(); ++x) n += IndexAt(window, x, y) >= 10 ? 1 : 0;
    }
    return n;
  }
  // The whole 32-bit value is compared, so a pixel blended with its neighbour does not count. qRgb
  // gives opaque colours, which is what the callers pass.
  static int SketchPixels(TSnv3DAnalysis& window, QRgb colour) {
    const QImage& sketch = window.IndCutGroupBox->IndCutImage->Picture().Image();
    int n = 0;
    for (int y = 0; y < sketch.height(); ++y) {
      for (int x = 0; x < sketch.width(); ++x) n += sketch.pixel(x, y) == colour ? 1 : 0;
    }
    return n;
  }
  // In Windows-1252 the degree sign is the single byte B0, which lets the expected texts be
  // written as plain literals.
  static std::string TextOf(const QLabel* label) { return platform::ToWin1252(label->text()); }
};

TEST_F(Snv3DAnalysisIndividualCutTest, WithoutA3DFileTheButtonPopsUp) {
  TSnv3DAnalysis& window = Window();
  // setChecked emits no clicked signal, so the state a user's click would leave is set first and
  // the handler is then called by hand.
  window.SpeedButton24->setChecked(true);
  window.SpeedButton24Click();
  EXPECT_FALSE(window.SpeedButton24->isChecked());
  EXPECT_TRUE(window.IndCutGroupBox->isHidden());
}

TEST_F(Snv3DAnalysisIndividualCutTest, TheModeShowsTheCubeOfThePlanesSamplesWithItsReadOut) {
  TSnv3DAnalysis& window = LoadedWindow();
  window.Cube3DFullPlanes->setChecked(true);
  // The full-planes cube is counted before the cut mode is entered, as the measure for the plane's
  // share of pixels below.
  window.SpeedButton19Click(window.SpeedButton19);
  const int wholeCube = DataPixels(window);
  WriteProjectPoints({1, 1, 6}, {10, 1, 6}, {1, 8, 6});
  window.SpeedButton24->click();
  const TIndividualCutPanel& panel = *window.IndCutGroupBox;
  EXPECT_EQ(panel.IndCutX2->value(), 10);
  EXPECT_EQ(panel.IndCutY3->value(), 8);
  EXPECT_EQ(panel.IndCutZ1->value(), 6);
  EXPECT_TRUE(window.SpeedButton24->isChecked());
  EXPECT_TRUE(window.Cube3DFullPlanes->isChecked());
  EXPECT_TRUE(Analysis3D.CubeMode);
  EXPECT_FALSE(panel.isHidden());
  EXPECT_EQ(TextOf(panel.IndCutDip), "dip: 0.000 \xB0");
  EXPECT_EQ(TextOf(panel.IndCutAzimuth), "azimuth: 90.000 \xB0") << "a horizontal plane has B = 0";
  // Sample 6 of trace 10 lies 5 time increments below the block's first time.
  EXPECT_EQ(TextOf(panel.IndCutPoint2), "2.250\\0.000\\2.500");
  const int planeOnly = DataPixels(window);
  EXPECT_GT(planeOnly, 0);
  // A single plane must cover clearly less than the full cube; a cube still drawn whole would fail
  // here.
  EXPECT_LT(planeOnly, wholeCube / 2);
  // The group lies inside the window, on the smallest screen too.
  EXPECT_LE(panel.geometry().right(), window.centralWidget()->width());
  platform::testsupport::ExpectFitsSmallestScreen(window);
  // Another cut direction ends the mode.
  window.SpeedButton1Click(window.SpeedButton1);
  EXPECT_FALSE(window.SpeedButton24->isChecked());
  EXPECT_TRUE(panel.isHidden());
}

TEST_F(Snv3DAnalysisIndividualCutTest, PointsSetWhileTheLockIsHeldRegenerateNothing) {
  TSnv3DAnalysis& window = LoadedWindow();
  WriteProjectPoints({1, 1, 1}, {10, 1, 1}, {1, 1, 12});
  window.SpeedButton24->click();
  TIndividualCutPanel& panel = *window.IndCutGroupBox;
  const IndividualCutPlane before = IndividualCut.Plane;
  const std::string dip = TextOf(panel.IndCutDip);
  // setValue sends its change signal before it returns, so the lock has to be held just around
  // that one call.
  IndividualCut.IndividualCutUpdateLock = true;
  panel.IndCutZ2->setValue(7);
  IndividualCut.IndividualCutUpdateLock = false;
  EXPECT_EQ(IndividualCut.Plane.A, before.A);
  EXPECT_EQ(IndividualCut.Plane.D, before.D);
  EXPECT_EQ(TextOf(panel.IndCutDip), dip);
  EXPECT_EQ(dip, "dip: 90.000 \xB0");
}

TEST_F(Snv3DAnalysisIndividualCutTest, WithoutAutomaticTheSketchLosesTheCutUntilGenerate) {
  TSnv3DAnalysis& window = LoadedWindow();
  WriteProjectPoints({1, 1, 6}, {10, 1, 6}, {1, 8, 6});
  window.SpeedButton24->click();
  TIndividualCutPanel& panel = *window.IndCutGroupBox;
  // The cut is drawn red in the sketch, the frame black and the points green, so each part can be
  // counted by its colour.
  const QRgb red = qRgb(255, 0, 0);
  EXPECT_GT(SketchPixels(window, red), 0);
  panel.AutoGenerateIndCut->setChecked(false);
  // Moving point 3 from sample 6 to 7 tilts the plane. With "automatic" off the old cut must
  // vanish instead of staying behind as a stale line, while frame and points are still drawn.
  panel.IndCutZ3->setValue(7);
  EXPECT_EQ(SketchPixels(window, red), 0);
  EXPECT_GT(SketchPixels(window, qRgb(0, 0, 0)), 100) << "the frame";
  EXPECT_GT(SketchPixels(window, qRgb(0, 255, 0)), 10) << "the points";
  panel.GenerateIndCut->click();
  EXPECT_GT(SketchPixels(window, red), 0);
}

TEST_F(Snv3DAnalysisIndividualCutTest, CloseKeepsThePointsInTheProjectsParameterFile) {
  TSnv3DAnalysis& window = LoadedWindow();
  WriteProjectPoints({1, 1, 6}, {10, 1, 6}, {1, 8, 6});
  window.SpeedButton24->click();
  // X3 goes from 1 to 4 in the panel alone. The global is then emptied, so the 4 read back below
  // must have been written by the close button. Point 2 and the tolerance show that untouched
  // values survive as well.
  window.IndCutGroupBox->IndCutX3->setValue(4);
  window.IndCutGroupBox->CloseIndCut->click();
  EXPECT_TRUE(window.IndCutGroupBox->isHidden());
  IndividualCutPoints = {};
  ASSERT_TRUE(ReadTimeSliceParameterLines(PathOf("PARM.TSL"), nullptr));
  EXPECT_EQ(IndividualCutPoints.IndCutX[3], 4);
  EXPECT_EQ(IndividualCutPoints.IndCutX[2], 10);
  EXPECT_EQ(IndividualCutPoints.IndCutTolerance, 100);
}

TEST_F(Snv3DAnalysisIndividualCutTest, AVerticalCutIsExportedAsAProfileNamedByItsDipAndAzimuth) {
  TSnv3DAnalysis& window = LoadedWindow();
  WriteProjectPoints({10, 3, 1}, {1, 3, 1}, {10, 3, 12});
  window.SpeedButton24->click();
  window.IndCutGroupBox->ExportToSonvexIndCut->click();
  const std::string file = PathOf("ROHDATA/CUBE_ 90_000__ 0_000.DAT");
  ASSERT_TRUE(platform::FileExists(file)) << platform::ToWin1252(window.IndCutGroupBox->IndCutAzimuth->text());
  // Point 1 lies at the larger x: the traces run from it, reversed after the writing.
  const std::vector<float> samples = shell::testprofile::ReadProfileSamples(file);
  ASSERT_EQ(samples.size(), size_t{kIndCutTraces * kIndCutSamples});
  // The first exported trace is trace 10: 300 + 100 + 1 = 401. The last one starts at index 12 * 9
  // = 108 and is trace 1: 300 + 10 + 1 = 311. These small whole numbers are exact in float, so
  // plain equality holds.
  EXPECT_EQ(samples[0], 100 * 3 + 10 * kIndCutTraces + 1);
  EXPECT_EQ(samples[kIndCutSamples * (kIndCutTraces - 1)], 100 * 3 + 10 + 1);
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(Snv3DAnalysisIndividualCutTest, ACutThatIsNotVerticalIsNotExported) {
  TSnv3DAnalysis& window = LoadedWindow();
  // The samples 2, 3 and 1 differ by little over many traces and lines, so the plane is slightly
  // tilted and far from vertical.
  WriteProjectPoints({1, 1, 2}, {10, 1, 3}, {1, 8, 1});
  window.SpeedButton24->click();
  window.IndCutGroupBox->ExportToSonvexIndCut->click();
  ASSERT_EQ(prompter_.Messages().size(), size_t{1});
  EXPECT_EQ(prompter_.Messages()[0].text,
            "at present export to Sonvex2D-file only for a vertical cut available (dip: 90\xB0)");
  // The one file found is the loaded CUBE.DAT; a refused export must not leave a second one
  // behind.
  EXPECT_EQ(platform::FindEntries(PathOf("ROHDATA"), "*.DAT", platform::EntryKind::Files).size(), size_t{1});
}

}  // namespace
}  // namespace threed
