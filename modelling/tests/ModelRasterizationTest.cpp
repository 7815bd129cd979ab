/*
 * Rasterizes small layered models and compares the written files, messages and pictures with
 * values worked out by hand or by a second computation. The usual path is that AddLayer fills the
 * shared ModelData, fd_ sets the raster, Rasterize writes files named M, and RasterValues or
 * ReadModelFile reads them back. NX and NZ count steps, so a raster has NX + 1 columns of NZ + 1
 * nodes, and with NX 0 the index into the values is the node number. Model, parameters and
 * recorded messages stay as they are between the cases of a loop, so each case has to set what it
 * depends on. A few tests call the boundary, column or table-rule functions directly.
 */
#include <gtest/gtest.h>

#include <random>

#include "modelling/LayerParameters.h"
#include "modelling/FDParameters.h"
#include "platform/ExternalProgram.h"
#include "modelling/RasterBoundaries.h"
#include "modelling/RasterColumn.h"
#include "modelling/RasterFileText.h"
#include "modelling/tests/ModelRasterizationFixture.h"
#include "modelling/tests/RasterBoundarySortOracle.h"
#include <QImage>

#include "platform/qt/QtCanvas.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/GlobalSettings.h"

namespace modelling {
namespace {

using testing::ModelRasterizationTest;

// The limit and default texts are compared whole with what the prompter recorded, so a change of
// wording in the rasterisation has to be made here too.
const char* const ZLimitMessage =
    "max. number of 32000 points in z-direction reached - please increase rasterincrement or reduce model size";
const char* const XLimitMessage =
    "max. number of 32000 points in x-direction reached - please increase rasterincrement or reduce model size";
const char* const DefaultsWarning =
    "the physical parameters of some layer boundary(ies) have not been defined - default values have been assumed";

// The limits differ by direction: NZ 31998 is the largest accepted depth count and 31999 is
// refused, whereas NX 32000 still passes and 32001 is refused. The other direction is kept at 0 so
// that one limit is tried at a time.
TEST_F(ModelRasterizationTest, RasterLimitsAcceptTheLargestSizesAndRefuseOneMore) {
  AddLayer(1, 0, 2000, 1000, 2);
  struct Case {
    int32_t nx, nz;
    const char* message;
  };
  for (const Case& c : {Case{0, 31998, nullptr}, Case{0, 31999, ZLimitMessage}, Case{32000, 0, nullptr},
                        Case{32001, 0, XLimitMessage}}) {
    SCOPED_TRACE(std::to_string(c.nx) + " x " + std::to_string(c.nz));
    fd_.NX = c.nx;
    fd_.NZ = c.nz;
    // At this spacing the largest raster spans 32000 * 0.0001 = 3.2, well inside the boundary that
    // ends at x 10.
    fd_.DeltaX = 0.0001F;
    // Messages add up over the cases, so a refusal is recognised by exactly one message more than
    // before the run.
    const long before = prompter_.Messages().size();
    EXPECT_EQ(Rasterize(), c.message == nullptr);
    if (c.message) {
      ASSERT_EQ(static_cast<long>(prompter_.Messages().size()), before + 1);
      EXPECT_EQ(prompter_.LastMessageText(), c.message);
    } else {
      // The count shows that no column or node got lost at the limit: NZ 31998 with one column
      // gives 31999 values, NX 32000 with one node per column gives 32001.
      EXPECT_EQ(RasterValues(".FDP").size(), static_cast<std::size_t>((c.nx + 1) * (c.nz + 1)));
    }
  }
}

// NZ 9 gives 10 values and thus one full line, NZ 10 gives 11 values on lines of 10 and 1, and NZ
// 0 gives a single value. A column that fills its last line exactly must not be followed by an
// empty one.
TEST_F(ModelRasterizationTest, ColumnsAreTenValuesALineWithTheRestOnALastLine) {
  AddLayer(1, 0, 2000, 1000, 2);
  // Two columns are needed to see that the second starts on a new line instead of filling up the
  // last line of the first.
  fd_.NX = 1;
  struct Case {
    int32_t nz;
    std::vector<std::size_t> lineValues;  // values on the lines of one column
  };
  for (const Case& c : {Case{9, {10}}, Case{10, {10, 1}}, Case{0, {1}}}) {
    SCOPED_TRACE(c.nz);
    fd_.NZ = c.nz;
    ASSERT_TRUE(Rasterize());
    const std::string text = ReadModelFile("M.FDP");
    std::vector<std::size_t> lengths;
    // Walks the text line by line. A line without CR LF stops the test, because npos would
    // otherwise go into the length and the next start.
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = text.find("\r\n", at);
      ASSERT_NE(end, std::string::npos);
      // A value takes 12 characters without a separator, so the length divided by 12 is the number
      // of values, and a remainder means a field of another width.
      lengths.push_back((end - at) / 12);
      EXPECT_EQ((end - at) % 12, 0U);
      at = end + 2;
    }
    std::vector<std::size_t> expected = c.lineValues;
    expected.insert(expected.end(), c.lineValues.begin(), c.lineValues.end());  // two columns
    EXPECT_EQ(lengths, expected);
  }
  EXPECT_EQ(ReadModelFile("M.FDP").substr(0, 12), "   2000.0000");
}

// Type 10 fills the files of the three parameters, type 11 leaves parameter 2 out and type 12
// leaves parameter 1 out. The cases share the name M, so a file filled by an earlier case must not
// keep its content when the next type does not write it.
TEST_F(ModelRasterizationTest, ModelTypesWriteTheirParameterFiles) {
  AddLayer(1, 0, 2000, 1000, 2.5F);
  // A raster of one node makes a whole file one line, which can be compared as text together with
  // its number format.
  fd_.NX = 0;
  fd_.NZ = 0;
  struct Case {
    int32_t modelType;
    std::string fdp, fds, fdd;
  };
  // Parameters 1 and 2 have four decimals and parameter 3 has eight, each right-aligned in 12
  // characters.
  for (const Case& c : {Case{10, "   2000.0000\r\n", "   1000.0000\r\n", "  2.50000000\r\n"},
                        Case{11, "   2000.0000\r\n", "", "  2.50000000\r\n"},
                        Case{12, "", "   1000.0000\r\n", "  2.50000000\r\n"}}) {
    SCOPED_TRACE(c.modelType);
    SetModelType(c.modelType);
    ASSERT_TRUE(Rasterize());
    EXPECT_EQ(ReadModelFile("M.FDP"), c.fdp);
    EXPECT_EQ(ReadModelFile("M.FDS"), c.fds);
    EXPECT_EQ(ReadModelFile("M.FDD"), c.fdd);
    EXPECT_FALSE(platform::FileExists(ModelPath("M.FDQ")));
  }
  // The fixture sets DeltaX alone; the rasterisation copies it to DeltaZ in the caller's record.
  EXPECT_EQ(fd_.DeltaZ, fd_.DeltaX);
  EXPECT_NE(project_.Read("FDEM.DAT").find(ModelPath("M.FDP")), std::string::npos);
}

// Source type -1 asks for one parameter raster plus the raster of layer numbers. The second layer
// is record 7 on purpose: the raster must hold the record number, not the position 2 among the
// boundaries.
TEST_F(ModelRasterizationTest, SingleParameterRastersWriteLayerNumbersNamedAfterTheShownModel) {
  AddLayer(1, 0, 2000, 1000, 2);
  AddLayer(7, 5, 3000, 1500, 2);
  fd_.SourceType = -1;
  fd_.NX = 0;
  ASSERT_TRUE(Rasterize());
  EXPECT_EQ(ReadModelFile("M.FDI").substr(0, 24), "           1           1");
  // One column of 11 nodes spaced 1, so index 5 is the node exactly on the boundary at depth 5,
  // which already belongs to the lower layer.
  EXPECT_EQ(RasterValues(".FDI")[5], 7);
  EXPECT_FALSE(platform::FileExists(ModelPath("M.FDS")));

  // With the tomography button down the layer numbers are written under the name in
  // FinalModelEdit, although the request still says M.
  ModellingControls.TomographyButtonDown = true;
  ModellingControls.FinalModelEdit = "FINAL";
  ASSERT_TRUE(Rasterize());
  EXPECT_EQ(RasterValuesOf("FINAL.FDI")[5], 7);

  // An SH model has no parameter 1: its single-parameter raster holds 0.
  SetModelType(12);
  // The tomography setting is still on here, yet the parameter rasters are read under the
  // request's name M.
  ASSERT_TRUE(Rasterize());
  EXPECT_EQ(RasterValues(".FDP"), std::vector<float>(11, 0.0F));
  EXPECT_EQ(RasterValues(".FDS")[5], 1500);
}

// A column on a point takes that point's depth. Very near a point, or between points very close
// together, the depth moves by a fixed 0.0001 of the depth difference: from 2 towards 4 this gives
// 2.0002, and from 2 towards 6 it gives 2.0004 instead of the 4 halfway. Outside the boundary's x
// range the depth is the marker UnreachedBoundaryDepth.
TEST_F(ModelRasterizationTest, BoundaryDepthsAtAColumn) {
  struct Case {
    const char* name;
    std::vector<std::pair<float, float>> points;
    double x;
    float depth;
  };
  const std::vector<Case> cases{
      {"at a point", {{0, 2}, {1, 3}, {4, 7}}, 1.0, 3.0F},
      {"just right of a point", {{0, 2}, {1, 4}}, 0.00001, 2.0F + 0.0001F * 2.0F},
      {"between close points", {{0, 2}, {0.0008F, 6}}, 0.0004, 2.0F + 0.0001F * 4.0F},
      {"left of the boundary", {{1, 2}, {2, 2}}, 0.5, UnreachedBoundaryDepth},
      {"right of the boundary", {{1, 2}, {2, 2}}, 2.5, UnreachedBoundaryDepth},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AddLayer(1, c.points, 1, 1, 1);
    BoundaryList list;
    ComputeBoundaryDepthsAtX(*ModelData, c.x, list);
    EXPECT_FLOAT_EQ(list.Depth[0], c.depth);
    if (c.depth != UnreachedBoundaryDepth) {
      // Layer 1 is the one boundary defined, so it has to head the list when it is reached. For an
      // unreached boundary the record number is left open.
      EXPECT_EQ(list.Record[0], 1);
    }
  }
}

// The sort must give the same list as the exchange passes, including the order in which they leave
// boundaries of equal depth, since that order decides which layer comes first.
TEST_F(ModelRasterizationTest, FastBoundarySortEqualsTheExchangePassesWithTies) {
  // The fixed seed gives the same 200 lists in each run, so a failing round can be repeated.
  std::mt19937 random(140);
  for (int round = 0; round < 200; ++round) {
    BoundaryList list;
    // Reached depths are drawn from 1 to 6 whole numbers, which makes ties frequent; in round 0
    // the reached boundaries are all at depth 0.
    const int distinct = 1 + round % 6;
    for (int32_t r = 0; r < BoundaryRecordCount; ++r) {
      const auto i = static_cast<std::size_t>(r);
      // The chance that a boundary reaches the column runs from 5 to 64 percent, so nearly empty
      // and well filled lists both occur.
      const bool reaches = static_cast<int>(random() % 100) < 5 + round % 60;
      list.Depth[i] = reaches ? static_cast<float>(random() % static_cast<unsigned>(distinct)) : UnreachedBoundaryDepth;
      // Record numbers are unique, so swapped ties show in Record even where the sorted depths
      // look the same.
      list.Record[i] = static_cast<int16_t>(r);
    }
    BoundaryList expected = list;
    testsupport::ExchangeSortBoundaryDepths(expected);
    SortBoundaryDepths(list);
    ASSERT_EQ(list.Record, expected.Record) << "round " << round;
    ASSERT_EQ(list.Depth, expected.Depth);
  }
}

// A node lying exactly on a boundary counts as below it, and values grow from the boundary's own
// depth with the gradient, not from the node above.
TEST_F(ModelRasterizationTest, NodesTakeTheLayerBelowEachBoundaryTheyReach) {
  // Boundary 2 at node 3 exactly, boundaries 3 and 4 both between nodes 6 and 7, gradient 100
  // below boundary 2.
  AddLayer(1, 0, 1000, 500, 1);
  TLayerRecord& second = AddLayer(2, 3, 2000, 1000, 2);
  // The gradient is set at both ends of the boundary so that it is the same wherever the column
  // cuts it.
  for (int p = 1; p <= 2; ++p) second.Points[p].Grad[1] = 100;
  AddLayer(3, 6.2F, 3000, 1500, 2);
  AddLayer(4, 6.6F, 4000, 2000, 2);
  fd_.NX = 0;
  fd_.SourceType = -1;
  ASSERT_TRUE(Rasterize());
  const std::vector<float> vp = RasterValues(".FDP");
  const std::vector<float> layer = RasterValues(".FDI");
  EXPECT_EQ(vp[2], 1000);
  EXPECT_EQ(vp[3], 2000);  // at the boundary: its own value
  // One unit below the boundary at 3 the value is 2000 + 100 * (4 - 3).
  EXPECT_EQ(vp[4], 2100);
  EXPECT_EQ(layer[7], 3);  // the first node below two boundaries passes the upper one
  EXPECT_EQ(layer[8], 4);
  // The parameter follows the layer number: node 7 is deeper than 6.2 and 6.6 but still takes 3000
  // from layer 3, and layer 4 begins at node 8.
  EXPECT_FLOAT_EQ(vp[7], 3000);
}

// The boundary at 2.6 leaves nodes 0 to 2 as air. Type 0 writes 0, 1, 0 there and type 10 writes
// 1, 0.5, 1, while network velocities or AirWithoutParameters turn the three values of type 10
// into 0.
TEST_F(ModelRasterizationTest, NodesAboveTheTopBoundaryAreAir) {
  struct Case {
    int32_t modelType;
    bool network, airWithout;
    std::vector<float> air;  // parameters 1..3
  };
  for (const Case& c : {Case{0, false, false, {0, 1, 0}}, Case{10, false, false, {1, 0.5F, 1}},
                        Case{10, true, false, {0, 0, 0}}, Case{10, false, true, {0, 0, 0}}}) {
    SCOPED_TRACE(std::to_string(c.modelType) + (c.network ? " network" : "") + (c.airWithout ? " air 0" : ""));
    SetModelType(c.modelType);
    // Types below 10 get electromagnetic values (permittivity 4, permeability 1, a small
    // conductivity), the others seismic ones, so that no default replaces them.
    AddLayer(1, 2.6F, c.modelType < 10 ? 4 : 2000, c.modelType < 10 ? 1 : 1000, c.modelType < 10 ? 0.01F : 2);
    fd_.NX = 0;
    RasterizeRequest request;
    request.NetworkVelocities = c.network;
    request.AirWithoutParameters = c.airWithout;
    ASSERT_TRUE(Rasterize(request));
    const std::vector<float> p1 = RasterValues(".FDP"), p2 = RasterValues(".FDS"), p3 = RasterValues(".FDD");
    for (int iz = 0; iz < 3; ++iz) {
      EXPECT_FLOAT_EQ(p1[static_cast<std::size_t>(iz)], c.air[0]) << iz;
      EXPECT_FLOAT_EQ(p2[static_cast<std::size_t>(iz)], c.air[1]) << iz;
      EXPECT_FLOAT_EQ(p3[static_cast<std::size_t>(iz)], c.air[2]) << iz;
    }
    // Node 3 lies 0.4 above the boundary and is not air.
    EXPECT_FLOAT_EQ(p1[3], c.modelType < 10 ? (c.network ? 100 : 4) : 2000);
  }
}

// An undefined permittivity or permeability of 0 becomes 1, and a sigma of 150 is cut to 99.9999.
// The limit belongs to the electromagnetic types; the same 150 passes unchanged as parameter 3 of
// type 10.
TEST_F(ModelRasterizationTest, UndefinedParametersAndConductivityAreReplacedAndReportedOnce) {
  SetModelType(0);
  AddLayer(1, 0, 0, 0, 150);  // permittivity and permeability undefined, sigma too high
  fd_.NX = 2;
  fd_.NZ = 2;
  ASSERT_TRUE(Rasterize());
  EXPECT_EQ(RasterValues(".FDP"), std::vector<float>(9, 1.0F));
  EXPECT_EQ(RasterValues(".FDS"), std::vector<float>(9, 1.0F));
  EXPECT_EQ(RasterValues(".FDD"), std::vector<float>(9, 99.9999F));
  // The whole list is compared: nine nodes were replaced, but each of the two messages may come
  // once, and in this order.
  EXPECT_EQ(prompter_.MessageTexts(),
            (std::vector<std::string>{DefaultsWarning,
                                      "the max. value of sigma for the FD-calculation is restricted to 99.9999 - "
                                      "higher values are automatically set to 99.9999"}));

  // Without clearing, the two messages of the first run would hide whether the second one is
  // silent.
  prompter_.Clear();
  SetModelType(10);
  AddLayer(1, 0, 2000, 1000, 150);
  ASSERT_TRUE(Rasterize());
  // 150 with eight decimals fills the 12 characters completely, so this value has no leading
  // blank.
  EXPECT_EQ(ReadModelFile("M.FDD").substr(0, 12), "150.00000000");
  EXPECT_TRUE(prompter_.Messages().empty());
}

// A permittivity of 9 becomes the velocity 300 / sqrt(9) = 100. Network rasters use fields of 8
// characters with two decimals instead of the usual 12 with four.
TEST_F(ModelRasterizationTest, NetworkVelocitiesOfPermittivities) {
  SetModelType(0);
  AddLayer(1, 2.6F, 9, 1, 0);
  fd_.SourceType = -1;
  fd_.NX = 0;
  fd_.NZ = 3;
  RasterizeRequest request;
  request.NetworkVelocities = true;
  ASSERT_TRUE(Rasterize(request));
  // Air (permittivity 0) is written 0, not a division by it.
  EXPECT_EQ(ReadModelFile("M.FDP"), "    0.00    0.00    0.00  100.00\r\n");
}

// The layer ends at x 5. Column 5 still meets its last point, whereas columns 6 to 10 meet no
// boundary and take the air values 1 and 0.5 of a type 10 model from top to bottom.
TEST_F(ModelRasterizationTest, ColumnsNoBoundaryReachesHoldTheAirValues) {
  AddLayer(1, {{0, 0}, {5, 0}}, 2000, 1000, 2);
  fd_.NZ = 1;
  ASSERT_TRUE(Rasterize());
  const std::vector<float> vp = RasterValues(".FDP"), vs = RasterValues(".FDS");
  EXPECT_EQ(Node(vp, 5, 1), 2000);
  EXPECT_EQ(Node(vp, 6, 1), 1);
  EXPECT_EQ(Node(vs, 10, 0), 0.5F);
}

// Nodes 0 to 2 are air with value 0, nodes 3 to 5 hold 2000 and the deeper ones 3000. The scale is
// therefore 4096 / (3000 - 2000) and the zero level (2000 + 3000) / 2 = 2500; counting the air
// would stretch the range down to 0 and change both.
TEST_F(ModelRasterizationTest, DataFileOfASeismicModelScalesOverTheNonZeroSamples) {
  AddLayer(1, 2.6F, 2000, 1000, 2);
  AddLayer(2, 6, 3000, 1500, 2);
  fd_.NX = 3;
  fd_.DeltaZ = 1;
  RasterizeRequest request;
  request.Output = RasterOutput::DataFile;
  // The data file takes a full path as its name, and the parameter file next to it has the same
  // name with the extension PAR.
  request.Name = project_ / "RASTER.DAT";
  ASSERT_TRUE(Rasterize(request));
  shell::FileHeaderGlobals& h = shell::FileHeader;
  EXPECT_FLOAT_EQ(h.PlotScale, 4096.0F / 1000);
  EXPECT_FLOAT_EQ(h.AmplitudeZeroLevel, 2500);
  EXPECT_TRUE(platform::FileExists(project_ / "RASTER.PAR"));
  EXPECT_EQ(h.NumberOfTraces, 4);
  EXPECT_EQ(h.NumberOfSamples, 11);
  EXPECT_EQ(std::string(h.ValueDimension.View()), "vp (m/s)");
  std::string data;
  ASSERT_EQ(platform::ReadWholeFile(project_ / "RASTER.DAT", data), 0);
  ASSERT_EQ(data.size(), 4U * static_cast<std::size_t>(shell::TraceRecordLength()));
  float first = -1, fourth = -1;
  // The samples start 158 bytes into a trace record and take 4 bytes each, so node 3 is 12 bytes
  // further. The bytes are copied because that offset need not be aligned for a float.
  std::memcpy(&first, data.data() + 158, 4);
  std::memcpy(&fourth, data.data() + 158 + 12, 4);
  EXPECT_EQ(first, 0);  // air
  EXPECT_EQ(fourth, 2000);
}

// Depth 5 answers with node 4, which is 3.5 below the boundary at 0.5: 3000 + 10 * 3.5 = 3035.
// Depth 0 stays at node 0 in layer 1. Depth 11, one step below the raster, still answers with node
// 9 (3000 + 10 * 8.5), and depth 12 finds nothing.
TEST_F(ModelRasterizationTest, PointQueriesReturnTheNodeAboveTheNearestOne) {
  AddLayer(1, 0, 2000, 1000, 2);
  TLayerRecord& layer = AddLayer(2, 0.5F, 3000, 1000, 2);
  for (int p = 1; p <= 2; ++p) layer.Points[p].Grad[1] = 10;
  // The query is for the single position x 4, so the raster's range shrinks to it.
  fd_.XMin = fd_.XMax = 4;
  fd_.DeltaZ = 1;
  struct Case {
    double depth;
    bool found;
    float value;
  };
  for (const Case& c : {Case{5, true, 3000 + 10 * 3.5F}, Case{0, true, 2000}, Case{11, true, 3000 + 10 * 8.5F},
                        Case{12, false, 0}}) {
    SCOPED_TRACE(c.depth);
    RasterizeRequest request;
    request.Output = RasterOutput::PointQuery;
    request.QueryDepth = c.depth;
    RasterPointValue point;
    // Starts as true so that the check below proves that the call resets it.
    bool error = true;
    // Called directly because the fixture's Rasterize has no way to pass the record for the
    // point's value.
    RasterizeModel(request, fd_, error, &point);
    EXPECT_FALSE(error);
    EXPECT_EQ(point.Found, c.found);
    EXPECT_FLOAT_EQ(point.Value, c.value);
    if (c.found) {
      EXPECT_EQ(point.Layer, c.depth == 0 ? 1 : 2);
    }
  }
  EXPECT_EQ(progress_.Captions().size(), 0U);
}

// Parameter 1 rises from 1000 at x 0 to 3000 at x 200, so column i holds 1000 + 10 * i and a value
// tells which column it came from. One node per column makes the file one value per column.
TEST_F(ModelRasterizationTest, CancelKeepsTheColumnsBeforeTheCheckAndTheLastColumn) {
  TLayerRecord& layer = AddLayer(1, 0, 1000, 500, 1);
  layer.Points[2].X = 200;
  layer.Points[2].Par[1] = 3000;
  fd_.XMax = 200;
  fd_.NX = 200;
  fd_.NZ = 0;
  // The cancel is requested at position 37 but takes effect later, before column 40, so columns 0
  // to 39 are kept.
  progress_.CancelAtPosition(37);
  EXPECT_FALSE(Rasterize());
  const std::vector<float> vp = RasterValues(".FDP");
  // 40 columns and the last one, column 200, which follows directly behind column 39.
  ASSERT_EQ(vp.size(), 41U);
  EXPECT_FLOAT_EQ(vp[39], 1000 + 39 * 10);
  EXPECT_FLOAT_EQ(vp[40], 3000);
  // The flag is global; left set, it would cancel the next long operation at once.
  EXPECT_FALSE(platform::CancelProcessing);
  EXPECT_EQ(progress_.FinishCount(), 1);
}

// The file must equal, character for character, the text built from columns computed singly, which
// shows that neither batching nor the order of finishing changes a value or its place.
TEST_F(ModelRasterizationTest, ColumnsComputedTogetherEqualColumnsOneAtATime) {
  // Sloping boundaries with gradients and a transition zone on a raster of many batches.
  AddLayer(1, {{0, 0}, {4, 1}, {10, 0.5F}}, 1500, 700, 1.8F);
  TLayerRecord& second = AddLayer(2, {{0, 3}, {3, 5.5F}, {7, 2}, {10, 4}}, 2500, 1200, 2.1F);
  second.Points[2].Grad[1] = 40;
  second.TransitionZone = 1;
  second.TransitionZoneSize = 0.5F;
  AddLayer(3, {{0, 7}, {10, 8}}, 3500, 1900, 2.4F);
  fd_.DeltaX = 0.05F;
  fd_.NX = 200;
  fd_.NZ = 200;
  ASSERT_TRUE(Rasterize());
  // The setup has to repeat what the run used: DeltaZ equal to DeltaX, and transition zones
  // switched on because layer 2 has one.
  RasterColumnSetup setup;
  setup.Model = ModelData.get();
  setup.XMax = 10;
  setup.DeltaX = setup.DeltaZ = fd_.DeltaX;
  setup.NZ = fd_.NZ;
  setup.ModelType = 10;
  setup.TransitionZones = true;
  RasterColumn column;
  PrepareRasterColumn(setup, column);
  std::string expected;
  for (int32_t ix = 0; ix <= fd_.NX; ++ix) {
    RasterizeColumn(setup, ix, {}, column);
    // Only the first NZ + 1 = 201 entries are this column's nodes; width 12 with four decimals is
    // the format of the FDP file.
    AppendRasterColumnText(expected, std::span<const float>(column.V1.data(), 201), 12, 4);
  }
  EXPECT_EQ(ReadModelFile("M.FDP"), expected);
}

// Node iz of column ix is painted at pixel (5 + ix, 2 + iz). Air nodes are not painted and keep
// the white background.
TEST_F(ModelRasterizationTest, LayerPictureColoursEveryNodeBelowTheAir) {
  shell::LayerShow.LayerShowColors[3] = platform::clRed;   // layer 1: ((1 + 1) mod 10) + 1
  shell::LayerShow.LayerShowColors[4] = platform::clBlue;  // layer 2
  AddLayer(1, 2.6F, 2000, 1000, 2);
  AddLayer(2, 6, 3000, 1500, 2);
  fd_.NX = 1;
  QImage image(20, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  platform::QtCanvas canvas(image);
  LayerPicture picture;
  picture.Canvas = &canvas;
  picture.XScale = picture.ZScale = 1;
  picture.XOffset = 5;
  picture.ZOffset = 2;
  RasterizeRequest request;
  request.Picture = &picture;
  ASSERT_TRUE(Rasterize(request));
  const auto pixel = [&](int x, int y) {
    const QRgb rgb = image.pixel(x, y);
    return platform::RgbColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
  };
  EXPECT_EQ(pixel(5, 2 + 2), platform::clWhite);  // air
  EXPECT_EQ(pixel(5, 2 + 3), platform::clRed);
  EXPECT_EQ(pixel(6, 2 + 5), platform::clRed);
  // Node 6 lies exactly on the second boundary and already has the colour of layer 2.
  EXPECT_EQ(pixel(6, 2 + 6), platform::clBlue);
  // NX 1 gives columns at pixels 5 and 6, so pixel 7 must stay untouched.
  EXPECT_EQ(pixel(7, 2 + 6), platform::clWhite);
}

// Rasterizing first takes the table's values back once and then applies the table rules to the
// layers. A flag counts as set when it is 1: RandomLayer 2 and TransitionZone 3 become 0, and
// ActLayer is the same afterwards.
TEST_F(ModelRasterizationTest, TableRulesApplyToEveryLayerAndKeepTheActualLayer) {
  TLayerRecord& a = AddLayer(1, 0, 2000, 1000, 2);
  a.RandomLayer = 2;  // not a random layer for the table
  a.TransitionZone = 1;
  a.TransitionZoneSize = 0.1F;
  TLayerRecord& b = AddLayer(2, 5, 3000, 1500, 2);
  b.TransitionZone = 3;
  ActLayer = 2;
  int takeBacks = 0;
  ModellingHandOver.TakeBackModelTable = [&] { ++takeBacks; };
  ASSERT_TRUE(Rasterize());
  // The hook is global and refers to the local counter, so it must not outlive this test.
  ModellingHandOver.TakeBackModelTable = nullptr;
  EXPECT_EQ(takeBacks, 1);
  EXPECT_EQ(ActLayer, 2);
  EXPECT_EQ(a.RandomLayer, 0);
  EXPECT_EQ(a.TransitionZone, 1);
  EXPECT_EQ(b.TransitionZone, 0);

  struct Case {
    float density, limited;
  };
  // A density of 0 or below, or above 100, becomes 100, while 37.25 stays. The start value 5
  // becomes 1 in each case.
  for (const Case& c : {Case{0, 100}, Case{-3, 100}, Case{100.5F, 100}, Case{37.25F, 37.25F}}) {
    TLayerRecord layer{};
    layer.RandomLayer = 1;
    layer.RandomStart = 5;
    layer.RandomDensity = c.density;
    ApplyLayerTableRules(layer);
    EXPECT_EQ(layer.RandomDensity, c.limited);
    EXPECT_EQ(layer.RandomStart, 1);
  }
}

// Source type 2 also needs the FDQ raster, whose place is taken by a folder. The failure must come
// before M.FDP is replaced, so that no mix of old and new rasters is left.
TEST_F(ModelRasterizationTest, RasterFilesThatCannotBeCreatedLeaveTheOldOnes) {
  AddLayer(1, 0, 2000, 1000, 2);
  fd_.SourceType = 2;
  WriteModelFolderFile("M.FDP", "old");
  platform::CreateFolder(ModelPath("M.FDQ"));  // a folder in the raster's place
  EXPECT_FALSE(Rasterize());
  EXPECT_EQ(prompter_.LastMessageText(), "error during assigning rasterfile");
  EXPECT_EQ(ReadModelFile("M.FDP"), "old");
}

// Writes the parameter file and the rasters, then runs the external program on them. It shows that
// the formats can be read, but it does not compare the computed output.
TEST_F(ModelRasterizationTest, TheFiniteDifferenceProgramRunsOnTheRastersWrittenHere) {
  SetModelType(0);
  AddLayer(1, 0, 4, 1, 0.001F);
  AddLayer(2, 0.8F, 9, 1, 0.01F);
  // Has to come before the assignments below, which replace the initial values it sets.
  InitFDParameters(fd_);
  // Range, spacing and counts must agree: 20 * 0.05 = 1 in x and 32 * 0.05 = 1.6 in z.
  fd_.XMax = 1, fd_.ZMax = 1.6F, fd_.DeltaX = 0.05F, fd_.NX = 20, fd_.NZ = 32;
  fd_.SourceX = 0.5F, fd_.SourceZ = 0.2F, fd_.RecXEnd = 1, fd_.RecZStart = 0.1F, fd_.RecZEnd = 0.1F;
  fd_.TMax = 20, fd_.DeltaT = 0.1F, fd_.Period = 10, fd_.XZScale = 2, fd_.TimeScale = 10;
  fd_.SignalType = 2, fd_.BoundaryCondition = 0, fd_.OutputType = 3;
  // The program's output is looked for in this folder, so it is made before the run.
  platform::CreateFolder(project_ / "ROHDATA");
  ASSERT_TRUE(WriteFDRFile(fd_, "M"));
  FDParameters = fd_;  // the file list names the outputs of the window's record
  ASSERT_TRUE(Rasterize());
  const platform::ProgramResult run =
      platform::RunProgramAndWaitForExit({.program = GRIDPULSE_BINARY, .arguments = {}, .workingFolder = project_.Path()});
  EXPECT_TRUE(run.Succeeded()) << "exit code " << run.exitCode;
  EXPECT_FALSE(project_.Read("ROHDATA/MEY.DAT").empty());
}

}  // namespace
}  // namespace modelling
