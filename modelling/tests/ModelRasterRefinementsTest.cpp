/*
 * Checks what rasterizing adds to plain layers: random fluctuations, transition zones, exploding
 * reflector strengths and the slices of a 3D model. Some tests run the whole Rasterize over
 * ModelData and fd_ and read the written raster files back. Others call the column functions
 * directly with a hand-made setup, which gives exact input for the arithmetic. There the setup is
 * filled first, and PrepareRasterColumn has to run before the column is written or read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "modelling/ExplodingReflector.h"
#include "modelling/RasterColumn.h"
#include "modelling/tests/ModelRasterizationFixture.h"

namespace modelling {
namespace {

using testing::ModelRasterizationTest;

// Returns the layer it was given, so a call can wrap AddLayer and set a further field at once.
// RandomPar2 and RandomPar3 are left as they are.
TLayerRecord& MakeRandomLayer(TLayerRecord& layer, float variance) {
  layer.RandomLayer = 1;
  layer.RandomCorrX = layer.RandomCorrZ = layer.RandomCorrY = 2;
  layer.RandomPar1 = variance;
  layer.RandomDensity = 100;
  return layer;
}

// Nodes 2 and 5 lie in layers 1 and 2, which are not random themselves. Once layer 3 is random
// their values are still held to 1 .. 81: 90 becomes 81 and 0.5 becomes 1.
TEST_F(ModelRasterizationTest, AnyRandomLayerLimitsThePermittivitiesOfEveryLayer) {
  SetModelType(0);
  AddLayer(1, 0, 90, 1, 0);
  AddLayer(2, 4, 0.5F, 1, 0);
  AddLayer(3, 8, 4, 1, 0);
  fd_.NX = 2;
  ASSERT_TRUE(Rasterize());
  EXPECT_EQ(Node(RasterValues(".FDP"), 1, 2), 90);
  EXPECT_EQ(Node(RasterValues(".FDP"), 1, 5), 0.5F);

  MakeRandomLayer(ModelData->Layers[3], 1);
  ASSERT_TRUE(Rasterize());
  const std::vector<float> eps = RasterValues(".FDP");
  EXPECT_EQ(Node(eps, 1, 2), 81);
  // The file size below follows from rounding each direction up to a power of two, 3 to 4 and 11
  // to 16, at 4 bytes a value.
  EXPECT_EQ(Node(eps, 1, 5), 1);
  // The field covers every node: 4 x 16 for 3 x 11 nodes.
  EXPECT_EQ(project_.Read("DUMMY1.STA").size(), std::size_t{4} * 16 * 4);
}

// A layer has one fluctuation record, and parameters 2 and 3 get it scaled by their variance over
// that of parameter 1. The variance of 0 in layer 2 must not be divided by, so its ratio is 0 in
// spite of RandomPar2 = 3.
TEST_F(ModelRasterizationTest, FluctuationsFollowTheVarianceRatiosOfTheirLayer) {
  AddLayer(1, 0, 1000, 500, 1);
  TLayerRecord& random = AddLayer(2, 5, 2000, 1000, 2);
  MakeRandomLayer(random, 0);
  random.RandomPar2 = 3;
  MakeRandomLayer(AddLayer(3, 8, 3000, 1500, 2.5F), 2).RandomPar3 = 1;
  const std::vector<RandomLayerEntry> layers = RandomLayersOf(*ModelData);
  ASSERT_EQ(layers.size(), 2U);
  EXPECT_EQ(layers[0].Ratio2, 0);  // variance 0: parameter 1 only
  EXPECT_EQ(layers[1].Ratio3, 0.5);

  RasterColumnSetup setup;
  setup.Model = ModelData.get();
  setup.XMax = 10;
  setup.DeltaX = setup.DeltaZ = 1;
  setup.NZ = 10;
  setup.ModelType = 10;
  setup.RandomLayers = layers;
  // One record per random layer, in the order of RandomLayersOf, with NZ + 1 = 11 values each.
  const std::vector<float> first(11, 7.0F), second(11, -4.0F);
  const float* records[] = {first.data(), second.data()};
  RasterColumn column;
  PrepareRasterColumn(setup, column);
  RasterizeColumn(setup, 3, records, column);
  // Node 2 is in the plain layer 1 and keeps 1000. Node 6 gets 2000 + 7, and node 9 gets 3000 - 4
  // and, for parameter 3, 2.5 - 4 * 0.5 = 0.5.
  EXPECT_EQ(column.V1[2], 1000);
  EXPECT_EQ(column.V1[6], 2007);
  EXPECT_EQ(column.V2[6], 1000);
  EXPECT_EQ(column.V3[6], 2);
  EXPECT_EQ(column.V1[9], 2996);
  EXPECT_EQ(column.V3[9], 0.5F);
  EXPECT_EQ(column.V2[9], 1500);
}

// The ramp is centred on node 50, the first of layer 2, and reaches h nodes to each side. Size 6
// would give h = 3, but layer 2 has just the nodes 50 to 52, so h is cut to 2.
TEST_F(ModelRasterizationTest, TransitionZonesRampAcrossTheUpperBoundary) {
  struct Case {
    const char* name;
    float size;           // in DeltaZ
    int32_t thirdLayer;   // first node of the layer below the zone's layer
    int32_t first, last;  // nodes of the ramp
  };
  for (const Case& c : {Case{"h 2", 4, 100, 48, 52}, Case{"below 1.5", 1.4F, 100, 49, 50},
                        Case{"2.5 rounds to 2", 2.5F, 100, 49, 51}, Case{"cut to the layer", 6, 53, 48, 52}}) {
    SCOPED_TRACE(c.name);
    AddLayer(2, 0, 1, 1, 1).TransitionZone = 1;
    ModelData->Layers[2].TransitionZoneSize = c.size * 0.5F;
    RasterColumnSetup setup;
    setup.Model = ModelData.get();
    setup.DeltaZ = 0.5;
    setup.NZ = 100;
    RasterColumn column;
    PrepareRasterColumn(setup, column);
    // The column is filled by hand, so the boundaries lie at exact nodes whatever the depth in the
    // layer record.
    for (int32_t iz = 0; iz <= 100; ++iz) {
      const auto node = static_cast<std::size_t>(iz);
      const int32_t layer = iz < 50 ? 1 : iz < c.thirdLayer ? 2 : 3;
      column.VI[node] = static_cast<float>(layer);
      column.V1[node] = layer == 1 ? 1000.0F : layer == 2 ? 2000.0F : 3000.0F;
      column.V3[node] = layer == 1 ? 1.0F : 2.0F;
    }
    SmoothTransitionZones(setup, column);
    // For size 1.4 the integer division gives h = 0. No node lies between 49 and 50, so the
    // quotient below is never evaluated with a zero divisor and the step stays sharp.
    const int32_t h = (c.last - c.first) / 2;
    for (int32_t iz = 45; iz <= 52; ++iz) {
      const double expected = iz <= c.first ? 1000 : iz >= c.last ? 2000 : 1000 + 1000.0 * (iz - c.first) / (2 * h);
      EXPECT_FLOAT_EQ(column.V1[static_cast<std::size_t>(iz)], static_cast<float>(expected)) << iz;
    }
    EXPECT_FLOAT_EQ(column.V3[50], h > 0 ? 1.5F : 2.0F);
  }
}

// The strength is the contrast of velocity times density: (7500 - 4000) / (7500 + 4000) = 0.30435.
// It stands at node 4, the last one above the boundary, as the fifth field of 12 characters.
TEST_F(ModelRasterizationTest, SeismicExplodingReflectorStrengths) {
  AddLayer(1, 0, 2000, 1000, 2);
  AddLayer(2, 5, 3000, 1500, 2.5F);
  fd_.SourceType = 2;
  fd_.NX = 1;
  ASSERT_TRUE(Rasterize());
  const std::string q = ReadModelFile("M.FDQ");
  EXPECT_EQ(q.substr(0, 60), "     0.00000     0.00000     0.00000     0.00000     0.30435");
  const std::vector<float> strengths = RasterValues(".FDQ");
  EXPECT_EQ(strengths.size(), 22U);
  EXPECT_EQ(Node(strengths, 1, 4), Node(strengths, 0, 4));
  EXPECT_FALSE(platform::FileExists(ModelPath("M.FDI")));
}

TEST_F(ModelRasterizationTest, ElectromagneticStrengthsAndPhases) {
  struct Case {
    float upper, lower;
    double strength, phase;
  };
  // With equal permeability and no conductivity the roots of the permittivities decide: (3 - 2) /
  // (3 + 2) = 0.2. The strength has no sign; a higher permittivity below shows as phase pi
  // instead.
  for (const Case& c : {Case{4, 9, 0.2, std::numbers::pi}, Case{9, 4, 0.2, 0}}) {
    const std::vector<float> eps{c.upper, c.lower}, mue{1, 1}, sigma{0, 0};
    std::vector<float> q(2), phase(2);
    ExplodingReflectorColumn(0, 100, eps, mue, sigma, q, phase);
    EXPECT_NEAR(q[0], c.strength, 1e-6);
    EXPECT_NEAR(phase[0], c.phase, 1e-6);
    // The last node has nothing below it to reflect from.
    EXPECT_EQ(q[1], 0);
  }
  // A conductivity above 5 S/m reflects as 100 S/m.
  std::vector<float> q6(2), q100(2), phase(2);
  ExplodingReflectorColumn(0, 100, std::vector<float>{4, 4}, std::vector<float>{1, 1}, std::vector<float>{0, 6}, q6, phase);
  ExplodingReflectorColumn(0, 100, std::vector<float>{4, 4}, std::vector<float>{1, 1}, std::vector<float>{0, 100}, q100,
                           phase);
  EXPECT_GT(q6[0], 0.5F);
  EXPECT_EQ(q6[0], q100[0]);

  SetModelType(0);
  AddLayer(1, 0, 4, 1, 0);
  AddLayer(2, 5, 4, 1, 6);
  fd_.SourceType = 2;
  fd_.NX = 0;
  RasterizeRequest request;
  request.Frequency = 100;
  ASSERT_TRUE(Rasterize(request));
  // The raster keeps the conductivity 6 as entered; the replacement by 100 affects the strength
  // alone.
  EXPECT_EQ(ReadModelFile("M.FDD").substr(5 * 12, 12), "  6.00000000");
  EXPECT_NEAR(RasterValues(".FDQ")[4], q6[0], 1e-5);
  EXPECT_EQ(RasterValues(".FDI").size(), 11U);
}

// FirstCall and LastCall frame the run, and both slices end up in one raster of 2 * 4 * 4 = 32
// values. Four nodes are already a power of two, so field and raster share the same layout here.
TEST_F(ModelRasterizationTest, ThreeDimensionalSlicesReadTheirPartOfTheFluctuationField) {
  ModellingControls.FD3DCheckBox = true;
  MakeRandomLayer(AddLayer(1, 0, 2000, 1000, 2), 50);
  fd_.NX = 3;
  fd_.NZ = 3;
  fd_.NY = 1;
  for (int32_t slice = 0; slice <= 1; ++slice) {
    RasterizeRequest request;
    request.FirstCall = slice == 0;
    request.LastCall = slice == 1;
    request.Slice = slice;
    ASSERT_TRUE(Rasterize(request)) << slice;
  }
  std::string field;
  ASSERT_EQ(platform::ReadWholeFile(project_ / "DUMMY1.STA", field), 0);
  constexpr int32_t px = 4, pz = 4;
  ASSERT_EQ(field.size(), std::size_t{px} * pz * 2 * 4);
  const std::vector<float> vp = RasterValues(".FDP");
  ASSERT_EQ(vp.size(), 32U);
  for (int32_t slice = 0; slice <= 1; ++slice)
    for (int32_t ix = 0; ix <= 3; ++ix) {
      float f = 0;
      // Slice 1, column 2, node 2 is value (1 * 4 + 2) * 4 + 2 = 26 of the field, at byte 104. A
      // slice that read from the start of the field again would not match.
      std::memcpy(&f, field.data() + 4 * ((slice * px + ix) * pz + 2), 4);
      EXPECT_NEAR(vp[static_cast<std::size_t>((slice * 4 + ix) * 4 + 2)], std::max(1.0F, 2000 + f), 2e-3) << slice << ix;
    }
}

}  // namespace
}  // namespace modelling
