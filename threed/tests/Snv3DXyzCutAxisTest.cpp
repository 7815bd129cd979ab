// The vertical axis of an x-cut of xyz data: its labels count from the z of the first sample
// downward, so that each label and tick stands where the same label of the plain axis over
// the same range stands mirrored top to bottom.
#include <QImage>
#include <QSlider>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "plot/PlotState.h"
#include "shell/state/ShellState.h"
#include "threed/ThreeDState.h"
#include "threed/tests/CutPictureProbe.h"
#include "threed/tests/Snv3DWindowFixture.h"

namespace threed {
namespace {

using testsupport::IndexAt;
using testsupport::ScrollPlotRect;

// One run of rows of the left margin that hold ink, and its pixels, row by row.
struct MarginInkBlock {
  int32_t FirstRow = 0;  // from the top of the plot
  int32_t LastRow = 0;
  std::vector<std::vector<bool>> Ink;
};

class Snv3DXyzCutAxisTest : public Snv3DWindowTest {
 protected:
  TSnv3DAnalysis& LoadedXCut() {
    const std::string file = ThreeDFile(std::vector<int32_t>(3, 64), 128,
                                        [](int32_t s, int32_t, int32_t) { return float(100 * s); }, "X", "Y",
                                        "ROHDATA/BLOCK.DAT");
    plot::PlotGlobals.View3DSettings.ShowAxis = true;
    plot::PlotGlobals.ShowAxis = true;
    TSnv3DAnalysis& window = Window();
    window.resize(1200, 720);
    window.show();
    prompter_.QueueOpenFiles({file});
    AnswerProcessingDialog(0);
    window.LoadDataClick(window.rohdata1);
    window.TrackBar2->setValue(2);
    return window;
  }
  // The ink blocks of the labels and ticks left of the vertical axis line, from the plot's top
  // to its bottom.
  static std::vector<MarginInkBlock> LabelBlocks(TSnv3DAnalysis& window) {
    const CutWindowRect r = ScrollPlotRect(window);
    const int32_t right = r.Left - plot::PlotGlobals.AxisGap - 1;  // left of the axis line
    const uint8_t background = IndexAt(window, 3, r.Top - 3);
    std::vector<MarginInkBlock> blocks;
    bool open = false;
    const int32_t last = std::min(r.Bottom + 12, window.Image1->height() - 1);
    for (int32_t y = std::max(r.Top - 12, 0); y <= last; ++y) {
      std::vector<bool> row;
      bool any = false;
      for (int32_t x = 2; x < right; ++x) {  // right of the frame
        row.push_back(IndexAt(window, x, y) != background);
        any = any || row.back();
      }
      if (!any) {
        open = false;
        continue;
      }
      if (!open) blocks.push_back({y - r.Top, y - r.Top, {}});
      open = true;
      blocks.back().LastRow = y - r.Top;
      blocks.back().Ink.push_back(row);
    }
    return blocks;
  }
};

TEST_F(Snv3DXyzCutAxisTest, AnXCutOfXyzDataLabelsItsVerticalAxisFromTheFirstZDownward) {
  TSnv3DAnalysis& window = LoadedXCut();
  ASSERT_TRUE(Analysis3D.XCutsMode);
  shell::FileHeader.YAxisText = "";  // no rotated title between the labels
  window.PlotButtonClick(window.PlotButton);
  const std::vector<MarginInkBlock> plain = LabelBlocks(window);
  // The same cut as xyz data whose first z is ys + ye: its axis runs from ye at the top down to
  // ys, the plain axis mirrored.
  const CutViewState& v = CutView;
  const double ys = v.WindowYMin[1];
  const double ye = v.WindowYMax[1];
  Analysis3D.Data3DFormats[1] = XyzGridFormat;
  Reader3D.ZStart3D[1] = static_cast<float>(ys + ye);
  window.PlotButtonClick(window.PlotButton);
  ASSERT_DOUBLE_EQ(v.WindowYMin[1], ys);
  ASSERT_DOUBLE_EQ(v.WindowYMax[1], ye);
  const std::vector<MarginInkBlock> xyz = LabelBlocks(window);
  const CutWindowRect r = ScrollPlotRect(window);
  const int32_t height = r.Bottom - r.Top;
  // Every label and tick inside the plot's height (the lowest may be cut by the image's edge)
  // has its twin, the same pixels, in the plain axis at the mirrored row.
  int matched = 0;
  for (const MarginInkBlock& b : xyz) {
    if (b.FirstRow < 2 || b.LastRow > height - 10) continue;
    const int32_t mirroredFirst = height - b.LastRow;
    bool found = false;
    for (const MarginInkBlock& p : plain) {
      found = found || (std::abs(p.FirstRow - mirroredFirst) <= 1 && p.Ink == b.Ink);
    }
    EXPECT_TRUE(found) << "the ink of rows " << b.FirstRow << " to " << b.LastRow;
    matched += found && b.Ink.size() > 3 ? 1 : 0;
  }
  EXPECT_GE(matched, 4) << "the labels of the axis";
  Analysis3D.Data3DFormats[1] = 0;
  Reader3D.ZStart3D[1] = 0;
}

}  // namespace
}  // namespace threed
