// What a ray-tracing run reads before it solves: slowness from rasters, velocity files and
// tables with the unit rules of the model types, the nodes of source and receivers, and the
// interface nodes of the model's rasters.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "modelling/InterfaceNodes.h"
#include "modelling/ModellingState.h"
#include "modelling/SlownessGrid.h"
#include "modelling/SourceReceiverPlacement.h"
#include "modelling/tests/RayRunFixture.h"
#include "shell/profile/ProfileState.h"

namespace modelling {
namespace {

using testing::RayRunTest;

// Checks the steps that prepare a ray-tracing run. Model values from a raster, a velocity file or
// a table become slowness on a grid whose nodes count from 1 and are ringed by guard nodes. The
// source and receivers become grid nodes, which may be moved below an interface or the topography
// by column tables read from the model's rasters. Loaders and placement return false on refusal
// and show a message, which the tests read back from the prompter.
TEST(SlownessOfModelValueTest, FollowsTheUnitRulesOfTheModelTypes) {
  struct Case {
    double Value;
    int32_t ModelType;
    double Slowness;
  };
  // A permittivity e gives the velocity 0.3 / sqrt(e): 9 gives 0.1 and 4 gives 0.15. Values of
  // zero or below get the fixed slowness 100000, for radar and seismic types alike.
  const Case cases[] = {
      {1500, 10, 1 / 1.5},     // m/s into ms per metre
      {9, 0, 10},              // permittivity 9: 0.1 m/ns
      {0.1, 5, 10},            // radar velocity below 1 is a velocity
      {4, 5, 1 / 0.15},        // radar value 4 is a permittivity
      {0, 10, 100000},         // air
      {-2, 0, 100000},
      {0, 5, 100000},
  };
  for (const Case& c : cases) {
    // The tolerance is relative because the expected values run from below 1 to 100000.
    EXPECT_NEAR(SlownessOfModelValue(c.Value, c.ModelType, 0.3), c.Slowness, 1e-4 * c.Slowness)
        << c.Value << " type " << c.ModelType;
  }
}

class SlownessLoadingTest : public RayRunTest {
 protected:
  // The record counts intervals and the grid nodes, hence the + 1.
  static TravelTimeGrid Grid(const TRayTracingRecord& r) { return MakeTravelTimeGrid(r.NX + 1, r.NZ + 1, r.DeltaX); }
};

// A raster line holds ten values, so 10 nodes fit on one line and 11 need a second; the reader
// must start each column on a new line in both cases.
TEST_F(SlownessLoadingTest, RasterColumnsOfOneAndTwoLinesFillNodesAndGuards) {
  for (const int32_t nzn : {10, 11}) {
    const TRayTracingRecord r = Record(2, nzn - 1, 1);
    // The value differs from node to node, so a swapped x and z would show: node (2, 3) holds 2030
    // and node (3, 2) holds 3020.
    const std::string path = WriteVelocityRaster(r, [](int32_t x, int32_t z) { return 1000.0F * x + 10.0F * z; });
    const std::vector<std::string> lines = LinesOf(ReadModelFile("VEL.FDP"));
    ASSERT_EQ(lines.size(), nzn == 10 ? 3U : 6U) << "one or two lines a column";
    TravelTimeGrid grid = Grid(r);
    ASSERT_TRUE(LoadSlownessRaster(grid, path, 10));
    // Model type 10 is in m/s; the factor 0.001 makes it metres per ms. Node (2, 10) holds 2100, a
    // slowness of 1 / 2.1.
    const auto s = [&](int32_t x, int32_t z) { return 1.0 / ((1000.0 * x + 10.0 * z) * 0.001); };
    EXPECT_NEAR(grid.S[2][nzn], s(2, nzn), 1e-6);
    EXPECT_NEAR(grid.S[3][1], s(3, 1), 1e-6);
    // Guards copy their inner neighbours, corners included.
    EXPECT_FLOAT_EQ(grid.S[0][0], grid.S[1][1]);
    // Three columns of nodes put the guards at x = 0 and x = 4, and at z = 0 and z = nzn + 1.
    EXPECT_FLOAT_EQ(grid.S[4][nzn + 1], grid.S[3][nzn]);
    EXPECT_FLOAT_EQ(grid.S[0][nzn + 1], grid.S[1][nzn]);
    EXPECT_FLOAT_EQ(grid.S[4][0], grid.S[3][1]);
    EXPECT_FLOAT_EQ(grid.S[2][0], grid.S[2][1]);
    EXPECT_FLOAT_EQ(grid.S[4][5], grid.S[3][5]);
  }
}

TEST_F(SlownessLoadingTest, NarrowRastersAreReadInFieldsOfEightCharacters) {
  const TRayTracingRecord r = Record(0, 2, 1);
  // Eight-character fields with no blank between them.
  const std::string path = WriteModelFolderFile("VEL.FDP", "  1000.02000.0004000.000\r\n");
  // The width is shared state that the loader reads, so it must be set before the call. Splitting
  // at blanks would not separate these three numbers.
  RasterValueWidth = 8;
  TravelTimeGrid grid = Grid(r);
  ASSERT_TRUE(LoadSlownessRaster(grid, path, 10));
  EXPECT_FLOAT_EQ(grid.S[1][1], 1.0F);
  EXPECT_FLOAT_EQ(grid.S[1][2], 0.5F);
  EXPECT_FLOAT_EQ(grid.S[1][3], 0.25F);
}

TEST_F(SlownessLoadingTest, BrokenRastersAreRefusedNamingFileAndLine) {
  const TRayTracingRecord r = Record(1, 10, 1);  // two lines a column, four in all
  TravelTimeGrid grid = Grid(r);
  EXPECT_FALSE(LoadSlownessRaster(grid, ModelPath("NONE.FDP"), 10));
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening rasterfile " + ModelPath("NONE.FDP"));

  std::string text;
  AppendRasterColumnText(text, std::vector<float>(11, 1500.0F), 12, 4);
  const std::string shortFile = WriteModelFolderFile("SHORT.FDP", text);
  EXPECT_FALSE(LoadSlownessRaster(grid, shortFile, 10));
  EXPECT_EQ(prompter_.LastMessageText(), "error during reading rasterfile " + shortFile + " - line 3 is missing");

  std::string bad = text + text;
  bad.replace(bad.find("1500.0000", text.size() + 30), 9, "    abc  ");
  const std::string badFile = WriteModelFolderFile("BAD.FDP", bad);
  EXPECT_FALSE(LoadSlownessRaster(grid, badFile, 10));
  EXPECT_EQ(prompter_.LastMessageText(), "error during reading rasterfile " + badFile + " in line 3");
}

TEST_F(SlownessLoadingTest, VelocityFileIsReadTraceByTrace) {
  const TRayTracingRecord r = Record(2, 3, 1);
  const std::string data =
      WriteProfile("VELOC0001.DAT", 3, 5, [](int32_t t, int32_t s) { return 1000.0F * t + 100.0F * s; });
  shell::FileHeader.HeaderFileName = project_ / "LINE1.00R";  // the profile being worked on
  TravelTimeGrid grid = Grid(r);
  ASSERT_TRUE(LoadSlownessFromVelocityFile(grid, data, 12));
  // Trace 2, sample 3 holds 2300 m/s, which is 1 / 2.3. The grid needs four samples a trace; the
  // fifth in the file is left over.
  EXPECT_NEAR(grid.S[2][3], 1.0 / 2.3, 1e-6);
  EXPECT_NEAR(grid.S[3][4], 1.0 / 3.4, 1e-6);
  EXPECT_NEAR(grid.S[4][5], 1.0 / 3.4, 1e-6) << "guard";
  // The loader notes the header file of the velocity profile in this slot of the shared header.
  EXPECT_EQ(shell::FileHeader.HeaderFileName4, shell::HeaderFileNameFor(data));

  const TRayTracingRecord wide = Record(3, 3, 1);  // a fourth trace that the file lacks
  TravelTimeGrid wideGrid = Grid(wide);
  EXPECT_FALSE(LoadSlownessFromVelocityFile(wideGrid, data, 12));
  EXPECT_EQ(prompter_.LastMessageText(), "error during reading velocity file " + data + " at trace 4");
  // The parameter file beside the data file is looked for first, so the message names NONE.PAR.
  EXPECT_FALSE(LoadSlownessFromVelocityFile(grid, project_ / "NONE.DAT", 12));
  EXPECT_EQ(prompter_.LastMessageText(), "error during reading parameterfile " + project_ / "NONE.PAR");
  // Unlike extra samples, missing ones are refused: five intervals need six.
  const TRayTracingRecord deep = Record(2, 5, 1);  // six samples needed, five held
  TravelTimeGrid deepGrid = Grid(deep);
  EXPECT_FALSE(LoadSlownessFromVelocityFile(deepGrid, data, 12));
  EXPECT_EQ(prompter_.LastMessageText(),
            "velocity file " + data + " holds 5 samples a trace - the ray grid needs 6");
}

TEST(SlownessTableTest, TableIsCopiedWithoutConversion) {
  TravelTimeGrid grid = MakeTravelTimeGrid(2, 2, 1);
  // Starting from grid.T gives the table the size of the grid, guards included.
  GridTable table = grid.T;
  table[1][1] = 3;
  table[2][2] = 7;
  CopySlownessFromTable(grid, table);
  EXPECT_FLOAT_EQ(grid.S[1][1], 3);
  // Node (3, 3) is a guard of this 2 by 2 grid, so the copy has to refill the guards from the
  // table's values too.
  EXPECT_FLOAT_EQ(grid.S[3][3], 7);
}

class PlacementTest : public RayRunTest {
 protected:
  bool Place(const TRayTracingRecord& r, bool withSource = true, const PickReceivers* pickReceivers = nullptr,
             const PlacementColumns& columns = {}) {
    return PlaceSourceAndReceivers(r, r.NX + 1, r.NZ + 1, columns, withSource, false, pickReceivers, nodes_);
  }
  // Refilled by each Place call: the source comes first, the receivers from index 1.
  std::vector<GridNode> nodes_;
};

TEST_F(PlacementTest, ReceiverLineHalvesRoundToEven) {
  TRayTracingRecord r = Record(20, 10, 1);
  r.RecXStart = 2;
  // The line is divided into nint(length) steps with halves going to the even number. 2.5 gives 2
  // steps, so 3 receivers and the source make 4 nodes; 3.5 gives 4 steps and 6 nodes.
  for (const auto& [length, n] : {std::pair{2.5, 4}, std::pair{3.5, 6}}) {
    r.RecXEnd = 2 + length;
    ASSERT_TRUE(Place(r));
    ASSERT_EQ(nodes_.size(), static_cast<std::size_t>(n)) << length;
    EXPECT_EQ(nodes_[1].X, 3);
    EXPECT_EQ(nodes_[static_cast<std::size_t>(n - 1)].X, 3 + n - 2);
  }
}

TEST_F(PlacementTest, DescendingReceiverLineIsUsedWithItsEndsSwapped) {
  TRayTracingRecord r = Record(20, 10, 1);
  r.RecXStart = 10;
  r.RecXEnd = 0;
  r.RecZStart = 4;
  r.RecZEnd = 2;
  ASSERT_TRUE(Place(r));
  ASSERT_EQ(nodes_.size(), 12U);
  EXPECT_EQ(nodes_[1].X, 1);
  // x and z change ends together: the point (0, 2) becomes node (1, 3). Swapping x alone would put
  // depth 4 there and mirror the line.
  EXPECT_EQ(nodes_[1].Z, 3);
  EXPECT_EQ(nodes_[11].X, 11);
  EXPECT_EQ(nodes_[11].Z, 5) << "the receivers lie on the entered line";
  EXPECT_EQ(r.RecXStart, 10) << "the record keeps what was entered";
}

TEST_F(PlacementTest, SourceOnInterfaceThenBelowTopography) {
  TRayTracingRecord r = Record(10, 10, 1);
  r.Interfaces = true;
  r.SourceX = 3;
  r.SourceZ = 1;  // node 2
  // The columns are indexed by x node from 1, so entry 4 belongs to x = 3; a 0 means nothing to
  // move to in that column.
  std::vector<int32_t> topography(12, 0), rows(12, 0);
  rows[4] = 6;
  topography[4] = 3;
  topography[5] = 3;
  const PlacementColumns columns{topography, rows, rows};
  ASSERT_TRUE(Place(r, true, nullptr, columns));
  EXPECT_EQ(nodes_[0].X, 4);
  // The interface row 6 wins over both the entered node 2 and the topography 3.
  EXPECT_EQ(nodes_[0].Z, 7) << "one node below the interface row";
  r.SourceX = 4;  // column 5: interface row 0 keeps the entered depth, the topography lowers it
  ASSERT_TRUE(Place(r, true, nullptr, columns));
  EXPECT_EQ(nodes_[0].Z, 4);
  r.SourceZ = 8;
  ASSERT_TRUE(Place(r, true, nullptr, columns));
  // Node 9 already lies below the topography, which moves a source down but not up.
  EXPECT_EQ(nodes_[0].Z, 9);
}

TEST_F(PlacementTest, RefusalsShowTheirMessages) {
  TRayTracingRecord r = Record(10, 10, 1);
  r.SourceX = -0.5;  // nint(-0.5) = 0: node 1
  ASSERT_TRUE(Place(r));
  EXPECT_EQ(nodes_[0].X, 1);
  r.SourceX = -1.5;  // nint(-1.5) = -2
  EXPECT_FALSE(Place(r));
  EXPECT_EQ(prompter_.LastMessageText(), "source outside model - please check");

  // The source must be valid again, or its refusal would hide that of the receivers.
  r.SourceX = 0;
  r.RecXEnd = 11;
  EXPECT_FALSE(Place(r));
  EXPECT_EQ(prompter_.LastMessageText(), "receiver outside model - please check");
  // With DeltaX alone changed, the line now takes 11 / 0.0001 = 110000 steps. It ends outside the
  // model as well, but the count is what gets reported.
  r.DeltaX = 1e-4;
  EXPECT_FALSE(Place(r));
  EXPECT_EQ(prompter_.LastMessageText(),
            "max. number of 50000 receivers reached - please decrease increment or receiver line");
}

TEST_F(PlacementTest, PickReceiversTakeTheirDepthField) {
  TRayTracingRecord r = Record(10, 10, 1);
  picks::TotalLineGraphRecord set;
  set.LineGraphValues.resize(3);
  set.LineGraphValues[1].ReceiverX = 4;
  set.LineGraphValues[1].ReceiverY = 2;
  set.LineGraphValues[1].ReceiverZ = 6;
  set.LineGraphValues[2].ReceiverX = 5;
  // Picks are numbered from 1, so 2 to 3 means entries 1 and 2 of LineGraphValues. The last value,
  // PickDepthField, is 1 for a depth from ReceiverZ and 0 for one from ReceiverY.
  PickReceivers receivers{&set, 2, 3, 1};
  ASSERT_TRUE(Place(r, true, &receivers));
  ASSERT_EQ(nodes_.size(), 3U);
  // With XMin 0 and spacing 1, a coordinate c is node c + 1: x = 4 gives 5 and depth 6 gives 7.
  EXPECT_EQ(nodes_[1].X, 5);
  EXPECT_EQ(nodes_[1].Z, 7);
  receivers.PickDepthField = 0;
  ASSERT_TRUE(Place(r, true, &receivers));
  EXPECT_EQ(nodes_[1].Z, 3);

  set.LineGraphValues[2].ReceiverX = 12;
  EXPECT_FALSE(Place(r, true, &receivers));
  EXPECT_EQ(prompter_.LastMessageText(), "xz-location of a data traveltime(s) outside model range");
  // The set holds three picks, so the count has to be refused before the entries are read.
  PickReceivers many{&set, 1, 50000, 0};  // n = 50001
  EXPECT_FALSE(Place(r, true, &many));
  EXPECT_EQ(prompter_.LastMessageText(),
            "max. number of 50000 receivers reached - please decrease number of picks per shot");
}

TEST_F(RayRunTest, InterfaceNodesFromTopographyAndLayerRasters) {
  TRayTracingRecord r = Record(2, 5, 2);
  r.ZMin = 10;
  r.Interfaces = true;
  // Column 1: two air nodes, layer 2 from node k = 3; column 2: no air, layer 2 from k = 1;
  // column 3: one air node, no layer 2.
  const std::vector<std::vector<float>> velocities{{0, 0, 1000, 1000, 1500, 1500},
                                                   {1000, 1500, 1500, 1500, 1500, 1500},
                                                   {-1, 1000, 1000, 1000, 1000, 1000}};
  const std::vector<std::vector<float>> layers{{1, 1, 1, 2, 2, 3}, {1, 2, 2, 2, 2, 2}, {1, 1, 1, 1, 1, 1}};
  WriteRaster("VEL.FDP", velocities);
  std::string indices;
  for (const auto& column : layers) AppendRasterColumnIntegers(indices, column);
  WriteModelFolderFile("VEL.FDI", indices);

  InterfaceNodes nodes;
  ReadInterfaceNodes(nodes, r, "2.layer", "topog.", false);
  // The number of leading nodes with a value of zero or below; the -1 in column 3 counts as air
  // like a 0.
  EXPECT_EQ((std::vector<int32_t>{nodes.TopographyNodes[1], nodes.TopographyNodes[2], nodes.TopographyNodes[3]}),
            (std::vector<int32_t>{2, 0, 1}));
  // The number of nodes above the first one of layer 2, which is 0 both for a column without that
  // layer and for one that starts with it.
  EXPECT_EQ((std::vector<int32_t>{nodes.SourceNodes[1], nodes.SourceNodes[2], nodes.SourceNodes[3]}),
            (std::vector<int32_t>{3, 1, 0}));
  EXPECT_EQ((std::vector<int32_t>{nodes.ReceiverNodes[1], nodes.ReceiverNodes[2], nodes.ReceiverNodes[3]}),
            (std::vector<int32_t>{2, 0, 1}));

  // Node k stands for ZMin + k * DeltaX: a source entered at the top of column 1 lands on the
  // first node of layer 2, at depth 10 + 3 * 2.
  r.SourceX = 0;
  r.SourceZ = 10;
  std::vector<GridNode> placed;
  ASSERT_TRUE(PlaceSourceAndReceivers(r, 3, 6, nodes.Columns(), true, true, nullptr, placed));
  // SourceNodes[1] is 3, so the source goes to node 4 and the depth is 10 + (4 - 1) * 2 = 16.
  EXPECT_DOUBLE_EQ(r.ZMin + (placed[0].Z - 1) * r.DeltaX, 16.0);

  // The tables still hold the values of the first read, so a 0 here shows that they were cleared.
  ReadInterfaceNodes(nodes, r, "2.layer", "topog.", true);
  EXPECT_EQ(nodes.SourceNodes[1], 0) << "SkipFiles only clears";
}

}  // namespace
}  // namespace modelling
