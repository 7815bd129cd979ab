// The 3D window's cut-shift panel and filter panel driven through their handlers: a typed shift
// entry moves the lines of the shown cut, the table goes to shift3DCuts.fil and back, and the
// filters change the replotted picture.
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QGroupBox>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/EditTyping.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "shell/state/ShellState.h"
#include "threed/CutTableFiles.h"
#include "threed/ThreeDState.h"
#include "threed/tests/CutPictureProbe.h"
#include "threed/tests/Snv3DWindowFixture.h"

namespace threed {
namespace {

using testsupport::IndexAt;
using testsupport::ScrollPlotRect;
using testsupport::SurfaceIndexOf;

constexpr int32_t kTraces = 64;
// The traces come in blocks of equal values, so that the picture, which interpolates between
// traces, shows a block's value exactly in its middle.
constexpr int32_t kBlockTraces = 8;

class Snv3DAnalysisCutPanelsTest : public Snv3DWindowTest {
 protected:
  void SetUp() override {
    Snv3DWindowTest::SetUp();
    plot::PlotGlobals.View3DSettings.PaletteIndex = 3;
  }
  // Three lines along x of kTraces traces in which block b of kBlockTraces traces holds 800 b in
  // every sample, loaded into the shown window, which shows y-cut (line) 2.
  TSnv3DAnalysis& LoadedWindow() {
    const std::string file = ThreeDFile(std::vector<int32_t>(3, kTraces), 32,
                                        [](int32_t, int32_t t, int32_t) { return float(800 * ((t - 1) / kBlockTraces + 1)); }, "X", "Y",
                                        "ROHDATA/LINES.DAT");
    TSnv3DAnalysis& window = Window();
    window.resize(1200, 720);
    window.show();
    prompter_.QueueOpenFiles({file});
    AnswerProcessingDialog(0);
    window.LoadDataClick(window.rohdata1);
    window.SpeedButton2Click(window.SpeedButton2);
    window.TrackBar2->setValue(2);
    return window;
  }
  // The palette index in the middle of block b, halfway down the picture.
  static int32_t IndexOfBlock(TSnv3DAnalysis& window, int32_t b) {
    const CutWindowRect r = ScrollPlotRect(window);
    const int32_t x = r.Left + (b * kBlockTraces - kBlockTraces / 2) * (r.Right - r.Left) / kTraces;
    return IndexAt(window, x, (r.Top + r.Bottom) / 2);
  }
};

TEST_F(Snv3DAnalysisCutPanelsTest, ATypedShiftEntryMovesTheLinesOfTheShownCut) {
  TSnv3DAnalysis& window = LoadedWindow();
  ASSERT_TRUE(Analysis3D.Primary3DFileLoaded);
  ASSERT_EQ(IndexOfBlock(window, 2), SurfaceIndexOf(1600));
  window.Shift3DCutActive->setChecked(true);
  window.Shift3DCutActiveClick();
  EXPECT_TRUE(window.Shift3DCutBox1->isVisible());
  EXPECT_EQ(window.Shift3DCutStartCutLabel->text().toStdString(), "start y-cut") << "lines along x";
  window.Shift3DCutStartCut->setValue(1);
  window.Shift3DCutEndCut->setValue(3);
  // Every second line from 1: line 2 stays.
  platform::testsupport::TypeKeyByKey(*window.Shift3DCutShiftRange, "2");
  EXPECT_DOUBLE_EQ(CutShifts.CutShiftTable[1].Shift, 0) << "nothing taken while typing";
  platform::testsupport::LeaveEdit(*window.Shift3DCutShiftRange);
  EXPECT_DOUBLE_EQ(CutShifts.CutShiftTable[1].Shift, 2);
  EXPECT_EQ(IndexOfBlock(window, 2), SurfaceIndexOf(1600));
  // Every line: a shift of 2 at the trace increment 0.25 moves line 2 by 8 traces.
  window.Shift3DCutShiftMode->SetItemIndex(1);
  window.Shift3DCutShiftModeClick();
  EXPECT_EQ(IndexOfBlock(window, 2), SurfaceIndexOf(800));
  EXPECT_EQ(IndexOfBlock(window, 1), SurfaceIndexOf(0)) << "moved in from outside";
  platform::testsupport::ExpectFrameFitsFreeArea(window);
  EXPECT_TRUE(platform::testsupport::CutCaptions(window).empty());

  // A text that is no number is refused and the shown value stays the one used.
  prompter_.Clear();
  platform::testsupport::TypeKeyByKey(*window.Shift3DCutShiftRange, "abc");
  platform::testsupport::LeaveEdit(*window.Shift3DCutShiftRange);
  EXPECT_EQ(prompter_.LastMessageText(), "'abc' is not a valid floating point value");
  EXPECT_DOUBLE_EQ(CutShifts.CutShiftTable[1].Shift, 2);
  EXPECT_EQ(window.Shift3DCutShiftRange->text().toStdString(), "2");

  // Unchecked, the cut is shown as measured.
  window.Shift3DCutActive->setChecked(false);
  window.Shift3DCutActiveClick();
  EXPECT_EQ(IndexOfBlock(window, 2), SurfaceIndexOf(1600));
}

TEST_F(Snv3DAnalysisCutPanelsTest, TheShiftTableGoesToItsFileAndComesBackIntoThePanel) {
  TSnv3DAnalysis& window = LoadedWindow();
  CutShifts.CutShiftTable[1] = {2, 2, 0.5, 1};
  CutShifts.CutShiftTable[7] = {5, 9, -0.75, 0};
  window.SaveShift3DCutsClick();
  const std::string path = shell::Globals.ProjectDir + "/" + CutShiftFileName;
  ASSERT_TRUE(platform::FileExists(path));
  CutShifts = {};
  window.Shift3DCutNumber->setValue(7);
  window.LoadShift3DCutsClick();
  EXPECT_EQ(window.Shift3DCutNumber->value(), 1);
  EXPECT_EQ(window.Shift3DCutStartCut->value(), 2);
  EXPECT_EQ(window.Shift3DCutShiftRange->text().toStdString(), "0.5");
  window.Shift3DCutNumber->setValue(7);
  EXPECT_EQ(window.Shift3DCutEndCut->value(), 9);
  EXPECT_EQ(window.Shift3DCutShiftRange->text().toStdString(), "-0.75");
  EXPECT_EQ(window.Shift3DCutShiftMode->ItemIndex(), 0);
  EXPECT_EQ(CutShifts.CutShiftTable[7].FirstEnsemble, 5) << "showing an entry changes nothing";

  prompter_.Clear();
  shell::Globals.ProjectDir += "/missing";
  window.SaveShift3DCutsClick();
  EXPECT_NE(prompter_.LastMessageText().find("error during writing"), std::string::npos);
}

TEST_F(Snv3DAnalysisCutPanelsTest, TheFilterPanelChangesTheReplottedCut) {
  TSnv3DAnalysis& window = LoadedWindow();
  // The panel lies at the end of the options, which scroll to it.
  auto* options = window.ScrollGroupBox->findChild<QScrollArea*>();
  ASSERT_NE(options, nullptr);
  options->ensureWidgetVisible(window.Panel6);
  EXPECT_TRUE(window.Panel6->isVisible());
  platform::testsupport::ExpectFrameFitsFreeArea(window);
  EXPECT_TRUE(platform::testsupport::CutCaptions(window).empty());
  // Squaring by the largest value: block 4 (3200) shows 3200 * 3200 / 6400 = 1600.
  window.SquareAmplitudes->setChecked(true);
  window.PlotButtonClick(window.SquareAmplitudes);
  EXPECT_EQ(IndexOfBlock(window, 4), SurfaceIndexOf(1600));
  EXPECT_EQ(IndexOfBlock(window, 8), SurfaceIndexOf(6400));
  window.SquareAmplitudes->setChecked(false);
  // Sharpening keeps only the steps between the blocks: their insides have no gradient.
  window.SharpenEdges->setChecked(true);
  window.PlotButtonClick(window.SharpenEdges);
  EXPECT_EQ(IndexOfBlock(window, 4), SurfaceIndexOf(0));
  window.SharpenEdges->setChecked(false);
  window.PlotButtonClick(window.SharpenEdges);
  EXPECT_EQ(IndexOfBlock(window, 4), SurfaceIndexOf(3200));
}

}  // namespace
}  // namespace threed
