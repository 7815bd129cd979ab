// A layer show drawn into a section window: boundary times over the section and depths in the
// depth image at their pixels, broken at gaps, one record per pixel column, the depth scale of
// the depth-axis velocity, the legend, the plain fill and the messages of unusable files.
#include "plot/LayerShowPlot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "pickfiles/LayerShowIo.h"
#include "pickfiles/PickState.h"
#include "platform/ScriptedPrompter.h"
#include "platform/qt/QtPicture.h"
#include "platform/testing/TempFolder.h"
#include "plot/PlotState.h"
#include "plot/tests/PlotStateFixture.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace plot {
namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 250;

// Layers of one record: time and depth per layer number.
struct LayerValue {
  int layer;
  float time;
  float depth;
};

class LayerShowPlotTest : public testsupport::PlotStateTest {
 protected:
  void SetUp() override {
    PlotStateTest::SetUp();
    // Plot areas of 200 x 200 pixels at (50, 40); the section shows 0 .. 200 m and 0 .. 200 ns,
    // one unit a pixel.
    PlotGlobals.PlotMarginLeft = 50;
    PlotGlobals.PlotMarginRight = 50;
    PlotGlobals.PlotMarginTop = 40;
    PlotGlobals.PlotMarginBottom = 10;
    PlotGlobals.ShowAxis = false;
    PlotGlobals.XMinValues[1] = 0;
    PlotGlobals.XMaxValues[1] = 200;
    PlotGlobals.YMinValues[1] = 0;
    PlotGlobals.YMaxValues[1] = 200;
    PlotGlobals.XUnitsPerPixel[1] = 1;
    PlotGlobals.YUnitsPerPixel[1] = 1;
    PlotGlobals.DepthAxisVelocity = 0.1F;
    shell::FileHeader.TimeDimension = "ns";
    shell::FileHeader.DistanceDimension = "METER";
    shell::LayerShow.LayerShowColors[1] = platform::clRed;
    shell::LayerShow.LayerShowColors[2] = platform::clBlue;
    shell::LayerShow.LayerShowColors[3] = platform::clFuchsia;
    shell::LayerShow.LayerShowColors[5] = platform::clLime;
    request.Source = &source;
    request.SourceWork = &sourceWork;
    request.Target = &target;
    request.TargetWork = &targetWork;
    request.LegendMargin = false;
    request.Style.ThickLineWidth = 1;
    request.Style.LegendName.clear();
    request.SourceXMax = 200;
    request.SourceYMax = 200;
  }

  // A layer show of `count` records `increment` apart from `start` on, each with the layers
  // `layersOf` gives it, and its construction-change file; returns its path.
  std::string WriteShow(const std::string& name, int count, float start, float increment,
                        const std::function<std::vector<LayerValue>(int)>& layersOf,
                        const picks::ConstructionChangeTable* table = nullptr) {
    picks::LayerShowHeader header;
    header.LayerCount = 100;
    header.RecordFormat = 1;
    header.Increment = increment;
    header.StartPosition = start;
    const std::string file = folder / name;
    picks::LayerShowWriter writer;
    EXPECT_TRUE(writer.Begin(file, header));
    for (int i = 0; i < count; ++i) {
      picks::LayerShowRecord record;
      record.Position = static_cast<float>(i) * increment;
      for (const LayerValue& v : layersOf(i)) {
        record.Layers[static_cast<std::size_t>(v.layer)].Time = v.time;
        record.Layers[static_cast<std::size_t>(v.layer)].Depth = v.depth;
      }
      writer.Append(record);
    }
    EXPECT_TRUE(writer.Commit());
    picks::ConstructionChangeTable empty;
    picks::EmptyConstructionChangeTable(empty);
    picks::WriteConstructionChangeTable(picks::ConstructionChangeFileName(file), table != nullptr ? *table : empty);
    return file;
  }

  platform::Color SourceAt(int x, int y) { return source.GetCanvas().Pixel(x, y); }
  platform::Color TargetAt(int x, int y) { return target.GetCanvas().Pixel(x, y); }
  // Rows of column x of the target that hold `color`.
  bool ColumnHolds(platform::QtPicture& picture, int x, int y0, int y1, platform::Color color) {
    for (int y = y0; y <= y1; ++y)
      if (picture.GetCanvas().Pixel(x, y) == color) return true;
    return false;
  }

  platform::testsupport::TempFolder folder;
  platform::ScriptedPrompter prompter;
  platform::ScopedPrompter installed{prompter};
  platform::QtPicture source{kWidth, kHeight}, sourceWork{1, 1}, target{kWidth, kHeight}, targetWork{1, 1};
  LayerShowPlotRequest request;
  LayerShowPlotResult result;
};

TEST_F(LayerShowPlotTest, BoundariesLieAtTheirTimesAndDepthsAndBreakAtGaps) {
  // Layer 1 at 100 ns and 4 m every 10 m, missing at 70, 80 and 100: 90 stands alone.
  request.FileName = WriteShow("GAPS.LAY", 21, 0, 10, [](int i) {
    if (i == 7 || i == 8 || i == 10) return std::vector<LayerValue>{};
    return std::vector<LayerValue>{{1, 100, 4}};
  });
  PlotLayerShow(request, result);
  EXPECT_TRUE(prompter.Messages().empty());
  EXPECT_FALSE(result.Failed);
  // The time 100 lies on row 40 + 100 of the section, the depth 4 m (0.05 m a pixel) on row
  // 40 + 80 of the depth image.
  EXPECT_EQ(SourceAt(80, 140), platform::clRed);
  EXPECT_EQ(TargetAt(80, 120), platform::clRed);
  EXPECT_NE(TargetAt(80, 140), platform::clRed);
  EXPECT_EQ(SourceAt(200, 140), platform::clRed);
  EXPECT_EQ(TargetAt(200, 120), platform::clRed);
  // No line across the gap and none from or to the lone position at 90 (column 140).
  for (int x : {115, 125, 135, 140, 145, 155}) {
    SCOPED_TRACE(x);
    EXPECT_NE(SourceAt(x, 140), platform::clRed);
    EXPECT_NE(TargetAt(x, 120), platform::clRed);
  }
  // The work copies hold the drawing.
  EXPECT_EQ(sourceWork.GetCanvas().Pixel(80, 140), platform::clRed);
  EXPECT_EQ(targetWork.GetCanvas().Pixel(80, 120), platform::clRed);
  EXPECT_TRUE(picks::LayerShows.LayerPresentFlags[1]);
  EXPECT_FALSE(picks::LayerShows.LayerPresentFlags[2]);
}

TEST_F(LayerShowPlotTest, OnlyTheFirstRecordOfAPixelColumnIsDrawn) {
  // Four records a pixel (4 m a pixel, records 1 m apart from 0.5 m on): the columns change at
  // the records 3, 7, 11, ... (counted from 1), which lie at 100 ns; all others lie at 180 ns.
  PlotGlobals.XMaxValues[1] = 800;
  PlotGlobals.XUnitsPerPixel[1] = 4;
  request.SourceXMax = 800;
  request.FileName = WriteShow("DENSE.LAY", 800, 0.5F, 1, [](int j) {
    return std::vector<LayerValue>{{1, (j == 0 || j % 4 == 2) ? 100.0F : 180.0F, 4}};
  });
  PlotLayerShow(request, result);
  EXPECT_TRUE(prompter.Messages().empty());
  EXPECT_EQ(SourceAt(150, 140), platform::clRed);
  for (int x = 50; x <= 250; ++x) ASSERT_FALSE(ColumnHolds(source, x, 141, 239, platform::clRed)) << x;
}

TEST_F(LayerShowPlotTest, TheDepthAxisVelocityScalesTheTimeRangeToDepths) {
  // 0.1 m/ns: 0 .. 200 ns are 0 .. 10 m, so 10 m lies at the bottom of the depth image.
  request.FileName = WriteShow("DEEP.LAY", 21, 0, 10, [](int) { return std::vector<LayerValue>{{1, 190, 9.5F}}; });
  PlotLayerShow(request, result);
  EXPECT_DOUBLE_EQ(result.TargetYMin, 0);
  EXPECT_NEAR(result.TargetYMax, 10, 1e-5);
  EXPECT_FLOAT_EQ(PlotGlobals.YMaxValues[2], 10);
  EXPECT_EQ(TargetAt(150, 40 + 190), platform::clRed);
  // A velocity typed into the host's edit takes its place: 0.05 m/ns shows 0 .. 5 m.
  request.VelocityText = "0.05";
  PlotLayerShow(request, result);
  EXPECT_NEAR(result.TargetYMax, 5, 1e-5);
  EXPECT_FALSE(ColumnHolds(target, 150, 40, 239, platform::clRed));  // 9.5 m lies below
}

TEST_F(LayerShowPlotTest, TheLegendListsTheLayersWithConstructionTexts) {
  picks::ConstructionChangeTable table;
  picks::EmptyConstructionChangeTable(table);
  for (const auto& [layer, text] : {std::pair{2, "wall"}, std::pair{5, "floor"}}) {
    picks::ConstructionChangeEntry* entry = picks::ClaimConstructionChangeSlot(table, layer, text);
    ASSERT_NE(entry, nullptr);
    entry->From = 0;
    entry->To = 200;
  }
  request.FileName = WriteShow("LEGEND.LAY", 21, 0, 10, [](int) {
    return std::vector<LayerValue>{{2, 60, 3}, {3, 120, 6}, {5, 180, 9}};
  }, &table);
  request.Style.LegendName = "layer ";
  request.Style.LegendRows = 3;
  request.LegendPosition = 1;  // upper left: from (60, 42) down
  PlotLayerShow(request, result);
  EXPECT_TRUE(prompter.Messages().empty());
  // Two entries: "layer 2" in blue on the first row, "layer 5" in green on the second, each
  // with its text in black; layer 3 has no text and no entry.
  platform::Canvas& canvas = target.GetCanvas();
  canvas.font = shell::Globals.NumberFont;
  const int h = canvas.TextHeight("X");
  // Text is smoothed: a pixel counts when each channel lies within 90 of the colour's.
  const auto rowHolds = [&](int row, platform::Color color, int x0, int x1) {
    for (int y = 42 + row * h; y < 42 + (row + 1) * h; ++y)
      for (int x = x0; x < x1; ++x) {
        const platform::Color p = TargetAt(x, y);
        if (std::abs(platform::RedOf(p) - platform::RedOf(color)) < 90 &&
            std::abs(platform::GreenOf(p) - platform::GreenOf(color)) < 90 &&
            std::abs(platform::BlueOf(p) - platform::BlueOf(color)) < 90)
          return true;
      }
    return false;
  };
  const int nameEnd = 60 + canvas.TextWidth("layer 5");
  EXPECT_TRUE(rowHolds(0, platform::clBlue, 60, nameEnd));
  EXPECT_TRUE(rowHolds(1, platform::clLime, 60, nameEnd));
  EXPECT_FALSE(rowHolds(0, platform::clLime, 60, nameEnd));
  EXPECT_FALSE(rowHolds(2, platform::clLime, 60, 250) || rowHolds(2, platform::clBlue, 60, 250));
  EXPECT_FALSE(rowHolds(0, platform::clFuchsia, 60, 250) || rowHolds(1, platform::clFuchsia, 60, nameEnd));
  EXPECT_TRUE(rowHolds(0, platform::clBlack, nameEnd + 10, 250));
  EXPECT_TRUE(rowHolds(1, platform::clBlack, nameEnd + 10, 250));
  EXPECT_FALSE(rowHolds(0, platform::clBlack, nameEnd, nameEnd + 9));
}

TEST_F(LayerShowPlotTest, ThePlainFillPaintsEachLayerInTheColourOfTheBoundaryBelow) {
  request.FileName = WriteShow("FILL.LAY", 21, 0, 10, [](int) {
    return std::vector<LayerValue>{{1, 40, 2}, {2, 120, 6}};  // rows 80 and 160
  });
  request.Style.Fill = true;
  PlotLayerShow(request, result);
  EXPECT_TRUE(prompter.Messages().empty());
  const int x = 150;
  EXPECT_EQ(TargetAt(x, 40), platform::clRed);
  EXPECT_EQ(TargetAt(x, 79), platform::clRed);
  EXPECT_EQ(TargetAt(x, 80), platform::clBlack);
  EXPECT_EQ(TargetAt(x, 81), platform::clBlue);
  EXPECT_EQ(TargetAt(x, 159), platform::clBlue);
  EXPECT_EQ(TargetAt(x, 160), platform::clBlack);
  EXPECT_EQ(TargetAt(x, 161), platform::clWhite);
  EXPECT_EQ(TargetAt(x, 239), platform::clWhite);
  EXPECT_EQ(TargetAt(x, 30), platform::clWhite);  // the margin is not filled
}

TEST_F(LayerShowPlotTest, UnusableFilesAndVelocitiesAreReported) {
  const std::string good = WriteShow("GOOD.LAY", 21, 0, 10, [](int) { return std::vector<LayerValue>{{1, 100, 5}}; });
  const std::string noCode = WriteShow("NOCODE.LAY", 21, 0, 10, [](int) { return std::vector<LayerValue>{}; });
  std::filesystem::remove(picks::ConstructionChangeFileName(noCode));
  const std::string flat = WriteShow("FLAT.LAY", 21, 0, 0, [](int) { return std::vector<LayerValue>{}; });
  picks::WriteConstructionChangeTable(folder / "MISSING.COD", picks::ConstructionChangeTable{});
  struct Case {
    std::string file;
    std::string velocity;
    float xMin;
    std::string message;
    bool cleared;
  } cases[] = {
      {good, "0", 0,
       "velocity <= 0 - please enter a correct value for the calculation of the total depth range of the layershow",
       false},
      {noCode, "", 0, "error during opening CODE-file " + folder / "NOCODE.COD", true},
      {folder / "MISSING.LAY", "", 0, "error during opening layershow-file " + folder / "MISSING.LAY", true},
      {flat, "", 0, "traceincrement <= 0 - please change increment of layer-show", true},
      {good, "", 1000, "error during reading from file " + good, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    prompter.Clear();
    target.GetCanvas().brush = {platform::clYellow, platform::BrushStyle::Solid};
    target.GetCanvas().FillRect({0, 0, kWidth, kHeight});
    PlotGlobals.DepthAxisVelocity = 0.1F;
    PlotGlobals.XMinValues[1] = c.xMin;
    request.FileName = c.file;
    request.VelocityText = c.velocity;
    result = {};
    PlotLayerShow(request, result);
    ASSERT_EQ(prompter.Messages().size(), 1U);
    EXPECT_EQ(prompter.Messages()[0].kind, platform::MessageKind::Error);
    EXPECT_EQ(prompter.Messages()[0].text, c.message);
    EXPECT_EQ(result.Failed, c.cleared);
    for (int y : {5, 120, 245}) EXPECT_EQ(TargetAt(150, y), c.cleared ? platform::clWhite : platform::clYellow);
  }
}

}  // namespace
}  // namespace plot
