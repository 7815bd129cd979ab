// The model file: the old layouts of 51, 201 and 501 layers converted, the current layout with
// or without its finite-difference record, both written layouts read back, the clearing with
// its undo copy, and the files that cannot be read or written.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "modelling/ModelFile.h"
#include "modelling/ModellingState.h"
#include "modelling/tests/ModelProjectFixture.h"
#include "platform/testing/FileSizeLimit.h"

namespace modelling {
namespace {

using testing::ModelProjectTest;
using testing::Put;

// The tests take models through LoadModelFile and WriteModelFile in each layout and compare the
// records, companion data, hook calls and messages that result. Old and odd files are built byte
// by byte from zeroed strings, while the round trips write a filled record, clear it and load it
// again. The functions work on shared state: ModelData, UndoModelData, FDParameters, ActLayer and
// the hand-over hooks. A test therefore sets or clears what it depends on before a load, so that a
// value left from earlier cannot pass for a loaded one.
constexpr std::size_t OldLayerSize = 8102;
// An old layer is a head of 102 bytes and 100 points of 80 bytes, 8102 in all. With the 117 bytes
// of the model head and the 292 of the FD record, 51 layers make 117 + 51 * 8102 + 292 = 413611
// bytes.
constexpr std::size_t OldPointSize = 80;

// A point at index j of a layer of `model`.
void SetPoint(TModelRecord& model, int32_t layer, int32_t j, float x, float z) {
  TLayerRecord& record = model.Layers[layer];
  record.Points[j].X = x;
  record.Points[j].Z = z;
  // The parameter follows from x, so a test can tell which point a value came from: x 3 gives
  // 1003.
  record.Points[j].Par[1] = 1000 + x;
  record.Points[j].Grad[3] = 0.5F;
  // The count only grows, so points may be set in any order. Indexes skipped on the way count as
  // points and keep their old contents.
  if (record.NumberOfPoints < j) record.NumberOfPoints = static_cast<int16_t>(j);
}

// Comparing bytes covers the reserved fields too, so one spare byte lost or changed by a
// conversion is enough to fail.
bool SameBytes(const TModelRecord& a, const TModelRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class ModelFileTest : public ModelProjectTest {};

TEST_F(ModelFileTest, OldLayoutsAreConvertedWithTheirFDRecordAndNoMoreThan100PointsALayer) {
  struct Case {
    std::size_t fileSize;
    int32_t layers;
  };
  for (const Case c : {Case{413611, 51}, Case{1628911, 201}, Case{4059511, 501}}) {
    SCOPED_TRACE(c.fileSize);
    // Each round starts from an empty model; otherwise layers of the round before could hide
    // whether those the file lacks stay empty.
    ModelData = std::make_unique<TModelRecord>();
    std::string file(c.fileSize, '\0');
    Put<float>(file, 4, 100.0F);   // XMax
    Put<float>(file, 20, 50.0F);   // ZMax
    Put<int32_t>(file, 24, 10);    // ModelType
    file[30] = 0x55;               // HeadSpare3: not carried over
    for (int32_t l = 0; l < c.layers; ++l) {
      const std::size_t layer = 117 + OldLayerSize * l;
      // Layer 2 claims 300 points although an old layer has room for 100. The load must cut the
      // count to 100, or the points read would run into the next layer.
      Put<int16_t>(file, layer + 100, static_cast<int16_t>(l == 2 ? 300 : 2));  // a count beyond 100
      Put<float>(file, layer + 40, static_cast<float>(l));                       // RandomPar1
      Put<float>(file, layer + 56, 7.0F);                                        // RandomCorrY
      Put<float>(file, layer + 60, 9.0F);                                        // TransitionZoneSize
      // All 100 slots are filled although most layers count only 2 points, because the conversion
      // is expected to carry every slot over, whatever the count: point 100 of the last layer is
      // checked below.
      for (int32_t j = 1; j <= 100; ++j) {
        const std::size_t point = layer + 102 + OldPointSize * (j - 1);
        Put<float>(file, point, static_cast<float>(1000 * l + j));  // X
        Put<float>(file, point + 8, static_cast<float>(l));         // Z
        Put<float>(file, point + 32, 2.5F);                         // Grad 3
        file[point + 40] = 0x7F;                                    // reserved
      }
    }
    const std::size_t fd = c.fileSize - 292;
    Put<float>(file, fd, 42.5F);       // XMin of the FD record
    Put<int32_t>(file, fd + 116, 11);  // its ModelType
    const std::string name = WriteModelFolderFile("OLD.MOD", file);
    // The file holds 0x55 in this byte. Finding 0x77 after the load proves that the byte was left
    // alone, neither copied nor zeroed.
    ModelData->HeadSpare3[0] = 0x77;

    ASSERT_TRUE(LoadModelFile(name, true, *ModelData, true));
    const TModelRecord& m = *ModelData;
    EXPECT_EQ(m.XMax, 100.0F);
    EXPECT_EQ(m.ModelType, 10);
    EXPECT_EQ(m.HeadSpare3[0], 0x77) << "the head's other bytes keep their values";
    EXPECT_EQ(m.Layers[0].NumberOfPoints, 0) << "layer 0 is cleared after a load";
    EXPECT_EQ(m.Layers[0].Points[1].X, 0.0F);
    EXPECT_EQ(m.Layers[2].NumberOfPoints, 100);
    const int32_t last = c.layers - 1;
    EXPECT_EQ(m.Layers[last].NumberOfPoints, 2);
    EXPECT_EQ(m.Layers[last].RandomPar1, static_cast<float>(last));
    EXPECT_EQ(m.Layers[last].Points[2].X, static_cast<float>(1000 * last + 2));
    EXPECT_EQ(m.Layers[last].Points[100].Grad[3], 2.5F);
    EXPECT_EQ(m.Layers[last].RandomCorrY, 0.0F);
    EXPECT_EQ(m.Layers[last].TransitionZoneSize, 0.0F);
    EXPECT_EQ(m.Layers[last].Points[1].PointSpare[0], 0);
    EXPECT_EQ(m.Layers[last].Points[101].X, 0.0F);
    // A file of 501 layers fills the numbers 0 to MaxLayers, so there is no layer behind its last
    // one to look at.
    if (c.layers <= MaxLayers) {
      EXPECT_EQ(m.Layers[c.layers].NumberOfPoints, 0) << "layers the file lacks stay empty";
    }
    EXPECT_EQ(m.Layers[MaxLayers].NumberOfPoints, c.layers == 501 ? 2 : 0);
    EXPECT_EQ(FDParameters.XMin, 42.5F) << "the FD record comes from the last 292 bytes";
    EXPECT_EQ(FDParameters.ModelType, 11);
    EXPECT_TRUE(SameBytes(*UndoModelData, m));
    EXPECT_TRUE(prompter_.MessageTexts().empty());
  }
}

TEST_F(ModelFileTest, TheFDRecordComesFromTheFDRFileUnlessTheModelFileCarriesIt) {
  struct Case {
    std::size_t fileSize;
    bool fdrFile;
    float xMin;  // of the FD record after the load
  };
  int n = 0;
  for (const Case c : {Case{5061219, true, 12.5F}, Case{5061219, false, 0.0F}, Case{5061511, true, 99.0F}}) {
    SCOPED_TRACE(::testing::Message() << c.fileSize << (c.fdrFile ? " with .FDR" : ""));
    // Each round uses a new name, so the .FDR file of the first cannot be found by the second,
    // which is to load without one.
    const std::string model = "CUR" + std::to_string(++n);
    std::string file(c.fileSize, '\0');
    // The current layout ends its layers at byte 5061219, and the FD record of 292 bytes follows,
    // giving 5061511. Its 99 must win over the 12.5 of the .FDR file.
    if (c.fileSize == 5061511) Put<float>(file, 5061219, 99.0F);
    const std::string name = WriteModelFolderFile(model + ".MOD", file);
    if (c.fdrFile) WriteModelFolderFile(model + ".FDR", "   12.5000\r\n");
    ASSERT_TRUE(LoadModelFile(name, true, *ModelData, true));
    EXPECT_EQ(FDRFileName, ModelPath(model + ".FDR"));
    EXPECT_EQ(FDParameters.XMin, c.xMin);
    // The .FDR file holds only its first value. These fields come out the same with and without
    // it, so they are defaults set by the load.
    if (c.fileSize == 5061219) {
      EXPECT_EQ(FDParameters.BoundaryCondition, 1);
      EXPECT_EQ(FDParameters.OutputType, 2);
      EXPECT_EQ(FDParameters.SourceComponents[1], 1);
    }
    EXPECT_TRUE(prompter_.MessageTexts().empty());
  }
}

TEST_F(ModelFileTest, ALoadWithCompanionsBringsTheWindowUpToDateThroughItsHooks) {
  std::vector<std::string> calls;
  ModellingHandOver.RefreshModelTable = [&] { calls.push_back("table"); };
  ModellingHandOver.ShowRayYRange = [&] { calls.push_back("ray y " + std::to_string(RayParameters.YMax)); };
  ModellingHandOver.ShowModelTypeBox = [&] { calls.push_back("type " + std::to_string(ModelData->ModelType)); };
  ModellingHandOver.ShowLoadedModel = [&] { calls.push_back("model"); };
  TTomographyRecord tomography;
  tomography.YMax = 8;
  ModellingControls.FileNameEdit = "CUR";
  ASSERT_TRUE(WriteTomographyParameterFile(tomography, "CUR"));
  SetPoint(*ModelData, 1, 1, 3, 4);
  ModelData->ModelType = 12;
  ModelData->Topography = 1;
  ASSERT_TRUE(WriteModelFile("CUR", false));
  ClearModelLayers(*ModelData, true);
  // A layer number left from before, which the load must set back to 1.
  ActLayer = 7;

  ASSERT_TRUE(LoadModelFile(ModelPath("CUR.MOD"), true, *ModelData, true));
  // The order matters: the ray range already shows the 8 from the tomography file and the type box
  // the loaded 12, so both must be read before their hooks run.
  EXPECT_EQ(calls, (std::vector<std::string>{"table", "ray y 8.000000", "type 12", "model"}));
  EXPECT_EQ(ActLayer, 1);
  EXPECT_TRUE(ModellingControls.TopographyBox);
  EXPECT_EQ(PointDefaults.Par[1], 1003.0F) << "new points take the values of the first point";
  // The hooks hold references to the local list of calls and must be gone before it is.
  ModellingHandOver = {};
}

TEST_F(ModelFileTest, BothLayoutsReadBackWhatTheyWrote) {
  TModelRecord& m = *ModelData;
  m.XMax = 100, m.ZMax = 50, m.ModelType = 10, m.Altitude = 1, m.YCoord = 3, m.AltitudeReference = 400;
  m.HeadSpare4[2] = 9;
  // 120 points fit the current layout but are 20 more than an old layer can hold, so only the
  // second half of the test loses any.
  for (int32_t j = 1; j <= 120; ++j) SetPoint(m, 2, j, static_cast<float>(j) * 0.5F, 10);
  SetPoint(m, 1, 1, 0, 0), SetPoint(m, 1, 2, 100, 0);
  SetPoint(m, 3, 1, 0, 20), SetPoint(m, 3, 2, 100, 25);
  m.Layers[3].RandomLayer = 1, m.Layers[3].RandomPar2 = 0.3F, m.Layers[3].LayerSpare97[1] = 4;
  FDParameters.ModelType = 10, FDParameters.TMax = 20, FDParameters.BoundaryCondition = 1;
  const auto written = std::make_unique<TModelRecord>(m);
  const TFDParameterRecord writtenFD = FDParameters;

  ASSERT_TRUE(WriteModelFile("NEW", false));
  EXPECT_EQ(ReadModelFile("NEW.MOD").size(), 5061511U);
  // Layers and FD record are emptied so that whatever matches afterwards must have come from the
  // file.
  ClearModelLayers(m, true);
  FDParameters = {};
  ASSERT_TRUE(LoadModelFile(ModelPath("NEW.MOD"), true, m, true));
  EXPECT_TRUE(SameBytes(m, *written));
  EXPECT_EQ(std::memcmp(&FDParameters, &writtenFD, sizeof writtenFD), 0) << "the record behind the model wins";
  EXPECT_TRUE(prompter_.MessageTexts().empty());

  ASSERT_TRUE(WriteModelFile("OLD", true));
  EXPECT_EQ(ReadModelFile("OLD.MOD").size(), 4059511U);
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"the old format holds 100 points a layer - the points behind point 100 of 1 "
                                     "layer(s) have not been saved in " + ModelPath("OLD.MOD")});
  ClearModelLayers(m, true);
  ASSERT_TRUE(LoadModelFile(ModelPath("OLD.MOD"), false, m, false));
  auto expected = std::make_unique<TModelRecord>(*written);
  expected->Layers[2].NumberOfPoints = 100;
  // Points 101 to 120 must come back zeroed, not merely lie outside the count, because the
  // comparison covers unused points too.
  for (int32_t j = 101; j <= 120; ++j) expected->Layers[2].Points[j] = {};
  EXPECT_TRUE(SameBytes(m, *expected)) << "the old layout keeps everything but the points behind 100";
}

TEST_F(ModelFileTest, ClearingKeepsTheHeadAndTakesTheUndoCopyWhenAskedOrWhenThereIsNone) {
  TModelRecord& m = *ModelData;
  m.XMin = 5, m.XMax = 6, m.ZMax = 7, m.ModelType = 11, m.Topography = 1, m.YCoord = 2, m.AltitudeReference = 3;
  SetPoint(m, 4, 1, 1, 1);
  // The first clearing can only show that it makes the missing copy if there is none yet.
  ASSERT_FALSE(UndoModelData);
  ClearModelLayers(m, false);
  EXPECT_EQ(m.XMax, 6.0F);
  EXPECT_EQ(m.ModelType, 11);
  EXPECT_EQ(m.Topography, 1);
  // The y coordinate and the altitude reference are the exceptions in the head: clearing sets them
  // to 0 while the extent, type and topography stay.
  EXPECT_EQ(m.YCoord, 0.0F);
  EXPECT_EQ(m.AltitudeReference, 0.0F);
  EXPECT_EQ(m.Layers[4].NumberOfPoints, 0);
  EXPECT_EQ(m.Layers[4].Points[1].X, 0.0F);
  ASSERT_TRUE(UndoModelData) << "the first clearing makes the undo copy";
  EXPECT_TRUE(SameBytes(*UndoModelData, m));

  m.XMin = 8;
  ClearModelLayers(m, false);
  // The copy dates from the first clearing, when XMin was 5. Only the call with the flag replaces
  // it and brings in the 8.
  EXPECT_EQ(UndoModelData->XMin, 5.0F) << "without the flag an existing copy stays";
  ClearModelLayers(m, true);
  EXPECT_EQ(UndoModelData->XMin, 8.0F);
}

TEST_F(ModelFileTest, FilesThatCannotBeReadLeaveTheModelAndOnesOfAnUnknownSizeAreReadAsFarAsTheyGo) {
  SetPoint(*ModelData, 1, 1, 3, 4);
  const auto before = std::make_unique<TModelRecord>(*ModelData);
  EXPECT_FALSE(LoadModelFile(ModelPath("MISSING.MOD"), true, *ModelData, true));
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"error during assigning model datafile " + ModelPath("MISSING.MOD")});
  EXPECT_TRUE(SameBytes(*ModelData, *before));

  prompter_.Clear();
  // 20000 bytes hold the head, all of layer 0 and the first 9781 of the 10102 bytes of layer 1, so
  // the file ends inside that layer but behind its point count.
  std::string file(20000, '\0');
  Put<float>(file, 4, 77.0F);
  Put<int16_t>(file, 117 + 10102 + 100, 30000);  // a point count of layer 1 no layer can hold
  ASSERT_TRUE(LoadModelFile(WriteModelFolderFile("ODD.MOD", file), false, *ModelData, false));
  EXPECT_EQ(ModelData->XMax, 77.0F);
  // The count of 30000 is cut to the 250 points a layer can hold; later loops over the points rely
  // on that bound.
  EXPECT_EQ(ModelData->Layers[1].NumberOfPoints, 250);
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"model datafile " + ModelPath("ODD.MOD") +
                                     " has an unknown size of 20000 bytes - it has been read as far as the model goes"});
}

TEST_F(ModelFileTest, SavingRefusesMissingAndForeignNamesAndKeepsTheOldFileWhenTheWriteFails) {
  EXPECT_FALSE(WriteModelFile("", false));
  EXPECT_FALSE(WriteModelFile("../OUTSIDE", false));
  EXPECT_FALSE(WriteModelFile("A/B", false));
  EXPECT_EQ(prompter_.MessageTexts(),
            (std::vector<std::string>{"no filename given",
                                      "invalid model name ../OUTSIDE - a model name must not hold a folder",
                                      "invalid model name A/B - a model name must not hold a folder"}));
  // The project folder still holds nothing but the model folder, so the refused name with the
  // parent path left no file there.
  EXPECT_EQ(project_.Entries(), std::vector<std::string>{"MODEL"});

  prompter_.Clear();
  WriteModelFolderFile("KEEP.MOD", "previous");
  {
    // The limit of 1000000 bytes lies well below the 5061511 a model needs, so the write fails on
    // the way. The limit object goes out of scope before the old file is checked.
    platform::testsupport::FileSizeLimit limit(1000000);
    EXPECT_FALSE(WriteModelFile("KEEP", false));
  }
  EXPECT_EQ(ReadModelFile("KEEP.MOD"), "previous");
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"error during saving model " + ModelPath("KEEP.MOD")});
  EXPECT_EQ(platform::FindEntries(project_ / "MODEL", "*").size(), 1U) << "no temporary file is left";
}

}  // namespace
}  // namespace modelling
