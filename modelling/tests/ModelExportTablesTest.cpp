// The model's vertical-incidence picks read from its parameter and layer rasters, and the model
// as a comma-separated table of depths and parameters.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "modelling/LayerSearch.h"
#include "modelling/ModelCsvTable.h"
#include "modelling/ModelPickFile.h"
#include "modelling/tests/RasterConversionFixture.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"
#include "shell/text/NumberFormat.h"

namespace modelling {
namespace {

// The tests check two exports of the model: picks that CollectModelPicks derives from a pair of
// raster files, and the comma-separated file that WriteModelCsvTable writes. The first fixture
// turns columns of nodes into both rasters and a request that fits them; a test then changes the
// request and looks at the collected values or the last message. The second fixture fills layers
// of the global ModelData, writes the table, reads it back and splits it into lines. Expected rows
// go through the same number formatting as the table, so a comparison covers width and decimals as
// well as values.
class ModelPicksTest : public testing::RasterConversionTest {
 protected:
  // Rasters of `columns` (parameter and layer number of every node, top to bottom) as M.FDP and
  // M.FDI, and the request on their grid: columns at 0.5 from x 2, nodes 0.1 apart.
  ModelPickRequest WriteRasters(const std::vector<std::vector<std::pair<float, float>>>& columns,
                                int32_t modelType = 0) {
    // The nodes are split because the two rasters are written differently: the parameters by
    // WriteRaster, the layer numbers as integer text.
    std::vector<std::vector<float>> values, layers;
    for (const auto& column : columns) {
      values.emplace_back();
      layers.emplace_back();
      for (const auto& [value, layer] : column) {
        values.back().push_back(value);
        layers.back().push_back(layer);
      }
    }
    ModelPickRequest request;
    request.ParameterRaster = WriteRaster("M.FDP", values);
    std::string text;
    for (const std::vector<float>& column : layers) AppendRasterColumnIntegers(text, column);
    request.LayerRaster = WriteModelFolderFile("M.FDI", text);
    request.Raster.XMin = 2;
    request.Raster.DeltaX = 0.5F;
    request.Raster.DeltaZ = 0.1F;
    // NX and NZ hold one less than the number of columns and nodes: three columns of 21 nodes give
    // NX 2 and NZ 20. NZ comes from the first column, so there must be at least one column and all
    // must be equally long.
    request.Raster.NX = static_cast<int32_t>(columns.size()) - 1;
    request.Raster.NZ = static_cast<int32_t>(columns.front().size()) - 1;
    request.Raster.ModelType = modelType;
    return request;
  }

  // A column of `nodes` nodes: permittivity 9 in layer 1 down to node `boundary` - 1, 4 in layer
  // 2 from there.
  static std::vector<std::pair<float, float>> TwoLayerColumn(int32_t nodes, int32_t boundary) {
    std::vector<std::pair<float, float>> column;
    // Nodes count from 1, so a boundary of 11 gives ten nodes of permittivity 9 and makes node 11
    // the first of layer 2.
    for (int32_t j = 1; j <= nodes; ++j) column.emplace_back(j < boundary ? 9.0F : 4.0F, j < boundary ? 1.0F : 2.0F);
    return column;
  }
};

TEST_F(ModelPicksTest, EveryColumnButTheLastIsPickedAtItsLayerChangeWithTheTwoWayTimeOrTheDepth) {
  // 21 nodes a column (NZ 20: the last node alone on its line), the boundary at node 11 and 6.
  ModelPickRequest request = WriteRasters({TwoLayerColumn(21, 11), TwoLayerColumn(21, 6), TwoLayerColumn(21, 2)});
  picks::TotalLineGraphRecord set;
  ASSERT_TRUE(CollectModelPicks(request, set)) << prompter_.LastMessageText();
  ASSERT_EQ(set.LineGraphValues.size(), 2U) << "the last column is not picked";
  const picks::LineGraphValueRecord& first = set.LineGraphValues[0];
  // Permittivity 9 means a velocity of 0.1 and 4 means 0.15. Ten nodes of 0.1 there and back take
  // 20 ns, and the boundary node itself adds 0.2 / 0.15 = 1.333, so the pick lies at 21.333 ns.
  EXPECT_NEAR(first.Time, 10 * 2 * 0.1 / 0.1 + 2 * 0.1 / 0.15, 1e-4);
  EXPECT_FLOAT_EQ(first.Amplitude, 0.15F);
  EXPECT_EQ(first.Code, 2);
  EXPECT_EQ(first.TraceNumber, 1);
  EXPECT_DOUBLE_EQ(first.SourceX, 2);
  EXPECT_DOUBLE_EQ(first.ReceiverX, 2);
  EXPECT_DOUBLE_EQ(first.Distance, 2);
  EXPECT_EQ(first.ProfileNumber, 0);
  const picks::LineGraphValueRecord& second = set.LineGraphValues[1];
  EXPECT_NEAR(second.Time, 5 * 2 + 2 * 0.1 / 0.15, 1e-4) << "the second column starts with its own first node";
  EXPECT_EQ(second.TraceNumber, 2);
  EXPECT_DOUBLE_EQ(second.Distance, 2.5);
  EXPECT_EQ(set.LineGraphHeader.TimeDimension, "ns");
  EXPECT_EQ(set.LineGraphHeader.DistanceDimension, "METER");

  // The same record is passed again, so the picks must be replaced, not appended. Depths count the
  // boundary node too: 11 nodes of 0.1 give 1.1 and 6 give 0.6. The amplitude is then no longer
  // the velocity 0.15.
  request.Depths = true;
  ASSERT_TRUE(CollectModelPicks(request, set));
  ASSERT_EQ(set.LineGraphValues.size(), 2U);
  EXPECT_NEAR(set.LineGraphValues[0].Time, 1.1, 1e-5) << "the depth of the boundary node's bottom";
  EXPECT_NEAR(set.LineGraphValues[1].Time, 0.6, 1e-5);
  EXPECT_FLOAT_EQ(set.LineGraphValues[0].Amplitude, 2);
}

TEST_F(ModelPicksTest, AColumnInLayerOneIsPickedAtItsTopOnlyWithTopographyAndNotInTheAir) {
  struct Case {
    const char* what;
    int32_t modelType;
    bool topography;
    std::vector<std::pair<float, float>> column;
    int32_t picks;
    double depth;
  };
  const std::vector<std::pair<float, float>> layerOne(11, {9.0F, 1.0F});
  std::vector<std::pair<float, float>> airAbove(11, {1500.0F, 1.0F});
  // Only the first three nodes get the value 1. With model type 10 they count as air and the pick
  // moves to the bottom of the fourth node, 0.4; with model type 0 the top node is picked at 0.1.
  for (int j = 0; j < 3; ++j) airAbove[static_cast<std::size_t>(j)].first = 1;
  const std::vector<Case> cases = {
      {"no topography", 0, false, layerOne, 0, 0},
      {"topography", 0, true, layerOne, 1, 0.1},
      {"seismic air above the topography", 10, true, airAbove, 1, 0.4},
      {"permittivity 1 is no air", 0, true, airAbove, 1, 0.1},
  };
  // This has to be set before the picks are collected, because the distance unit in their header
  // follows it.
  shell::GlobalSettingsControls.ModDefDistDim.ItemIndex = 1;  // "FOOT"
  for (const Case& c : cases) {
    // The column is given twice because the last one is never picked; the expected number of picks
    // is thus that of a single column.
    ModelPickRequest request = WriteRasters({c.column, c.column}, c.modelType);
    request.Topography = c.topography;
    request.Depths = true;
    picks::TotalLineGraphRecord set;
    ASSERT_TRUE(CollectModelPicks(request, set)) << c.what;
    ASSERT_EQ(set.LineGraphValues.size(), static_cast<std::size_t>(c.picks)) << c.what;
    if (c.picks == 0) continue;
    EXPECT_NEAR(set.LineGraphValues[0].Time, c.depth, 1e-5) << c.what;
    EXPECT_EQ(set.LineGraphValues[0].Code, 1) << c.what;
    EXPECT_EQ(set.LineGraphHeader.TimeDimension, c.modelType >= 10 ? "ms" : "ns") << c.what;
    EXPECT_EQ(set.LineGraphHeader.DistanceDimension, "FOOT") << c.what;
  }
}

TEST_F(ModelPicksTest, MissingOrShortRastersAreReported) {
  ModelPickRequest request = WriteRasters({TwoLayerColumn(11, 5), TwoLayerColumn(11, 5)});
  picks::TotalLineGraphRecord set;
  // Only the copy gets the wrong layer file, so the request itself stays usable for the second
  // failure, where the files exist but are too short.
  ModelPickRequest missing = request;
  missing.LayerRaster = ModelPath("N.FDI");
  EXPECT_FALSE(CollectModelPicks(missing, set));
  EXPECT_EQ(prompter_.LastMessageText(), "error during assigning raster files");

  request.Raster.NX = 2;  // a third column the rasters do not hold
  EXPECT_FALSE(CollectModelPicks(request, set));
  EXPECT_EQ(prompter_.LastMessageText(), "error during reading rasterfile " + request.ParameterRaster);
}

TEST_F(ModelPicksTest, ThePickRasterHasSquareCellsOverTheShownRange) {
  // The range of 10 by 5 is covered by 100 by 50 cells of 0.1. NX and NZ again hold one less than
  // these counts, 99 and 49.
  const TFDParameterRecord fd = ModelPickRaster(0, 10, 0, 5, 99, 0);
  EXPECT_FLOAT_EQ(fd.DeltaX, 0.1F);
  EXPECT_FLOAT_EQ(fd.DeltaZ, 0.1F);
  EXPECT_EQ(fd.NX, 99);
  EXPECT_EQ(fd.NZ, 49);
  EXPECT_EQ(fd.SourceType, -1);
}

class ModelCsvTableTest : public testing::ModelProjectTest {
 protected:
  // Layer `layer` through the points (x, z, parameter).
  static void SetLayer(int32_t layer, const std::vector<std::array<float, 3>>& points) {
    TLayerRecord& l = ModelData->Layers[layer];
    l.NumberOfPoints = static_cast<int16_t>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      // Layer points are stored from index 1, so the first point given goes to index 1. Points
      // behind the new count keep what they held.
      TLayerPoint& p = l.Points[static_cast<int32_t>(i) + 1];
      p.X = points[i][0];
      p.Z = points[i][1];
      p.Par[1] = points[i][2];
    }
  }
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A line is taken only when its CR LF is found. Text behind the last line end leaves the start
    // short of the text's size, which the check after the loop reports; an empty text gives no
    // lines and passes.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
      lines.push_back(text.substr(start, end - start));
    }
    EXPECT_EQ(start, text.size()) << "every line ends CR LF";
    return lines;
  }
  // The table of layers 1..`layers` as written.
  std::string Table(float increment, int32_t layers) const {
    // An EXPECT is used because an ASSERT cannot stand in a function that returns a value. After a
    // failed write the test goes on to read the file.
    EXPECT_TRUE(WriteModelCsvTable(*ModelData, increment, layers, ModelPath("T.CSV")));
    return ReadModelFile("T.CSV");
  }
  static std::string Row(const std::vector<double>& values) {
    std::string row;
    for (std::size_t i = 0; i < values.size(); ++i) row += (i ? "," : "") + shell::FixedField(values[i], 14, 6);
    return row;
  }
};

TEST_F(ModelCsvTableTest, PositionsRunFromTheModelStartAtTheIncrementUpToTheEnd) {
  ModelData->XMin = 0;
  ModelData->XMax = 100;
  SetLayer(1, {{0, 0, 1000}, {100, 0, 1000}});
  // Both ends count when the increment meets them: 100 gives rows at 0 and 100. An increment of 30
  // stops at 90, as 120 lies outside, and 150 leaves only the start. The header adds one line to
  // each count.
  for (const auto& [increment, rows, last] : std::vector<std::tuple<float, std::size_t, double>>{
           {10, 11, 100}, {30, 4, 90}, {100, 2, 100}, {150, 1, 0}}) {
    const std::vector<std::string> lines = Lines(Table(increment, 1));
    ASSERT_EQ(lines.size(), rows + 1) << increment;
    EXPECT_EQ(lines.back().substr(0, 14), shell::FixedField(last, 14, 6)) << increment;
  }
}

TEST_F(ModelCsvTableTest, BoundariesAreTakenOnTheirPointsAndBlendedBetweenThem) {
  ModelData->XMin = 0;
  ModelData->XMax = 40;
  SetLayer(1, {{0, 0, 1000}, {20, 2, 1200}});  // ends at 20
  SetLayer(2, {{10, 5, 2000}, {30, 7, 3000}, {40, 6, 2500}});
  SetLayer(3, {{0, 9, 4000}, {40, 9, 4000}});
  ModelData->Layers[5].NumberOfPoints = 0;
  SetActLayerToLastLayer(*ModelData);
  ASSERT_EQ(ActLayer, 3);
  // With a decimal comma set, numbers in the table must still use a point, or they would break up
  // its columns. The separator is set back before Row formats the expected values, since both go
  // through the shared setting.
  shell::SetDecimalSeparator(',');
  const std::vector<std::string> lines = Lines(Table(10, ActLayer));
  shell::SetDecimalSeparator('.');
  ASSERT_EQ(lines.size(), 6U);
  EXPECT_EQ(lines[0],
            "position ,depth surface,velocity layer 1,depth layer 1,velocity layer 2,depth layer 2,velocity layer 3");
  EXPECT_EQ(lines[1], Row({0, 0, 1000, 0, 0, 9, 4000})) << "layer 2 does not reach x 0";
  // At x 10 layer 1 lies halfway between its points: depth (0 + 2) / 2 = 1 and velocity 1100. The
  // depth given for a layer is the top of the next one, so depth layer 1 is the 5 of layer 2's
  // first point.
  EXPECT_EQ(lines[2], Row({10, 1, 1100, 5, 2000, 9, 4000})) << "halfway and on a point";
  EXPECT_EQ(lines[3], Row({20, 2, 1200, 6, 2500, 9, 4000}));
  EXPECT_EQ(lines[4], Row({30, 0, 0, 7, 3000, 9, 4000})) << "layer 1 ends before 30";
  EXPECT_EQ(lines[5], Row({40, 0, 0, 6, 2500, 9, 4000})) << "the last point, with no point to its right";
}

TEST_F(ModelCsvTableTest, WithTheAltitudeAxisDepthsLieBelowTheSurfaceAndAltitudesFollowThem) {
  ModelData->XMin = 0;
  ModelData->XMax = 20;
  ModelData->Altitude = 1;
  ModelData->AltitudeReference = 100;
  SetLayer(1, {{0, 2, 300}, {20, 4, 300}});
  SetLayer(2, {{0, 6, 500}, {10, 8, 500}});
  const std::vector<std::string> lines = Lines(Table(10, 2));
  ASSERT_EQ(lines.size(), 4U);
  EXPECT_EQ(lines[0],
            "position ,depth surface,altitude surface,velocity layer 1,depth layer 1,altitude layer 1,velocity layer 2");
  // The surface lies at z 2, so its depth is 0 and its altitude 100 - 2 = 98. Layer 2 at z 6 is 4
  // below the surface, while its altitude comes from the full z: 100 - 6 = 94.
  EXPECT_EQ(lines[1], Row({0, 0, 98, 300, 4, 94, 500}));
  EXPECT_EQ(lines[2], Row({10, 0, 97, 300, 5, 92, 500}));
  // Where layer 2 is absent, its altitude is 0 as well, not the reference of 100, and its depth is
  // not 0 - 4.
  EXPECT_EQ(lines[3], Row({20, 0, 96, 300, 0, 0, 0})) << "layer 2 ends at 10: 0 below the surface";
}

}  // namespace
}  // namespace modelling
