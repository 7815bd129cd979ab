// Layer shows built from pick files: positions, code slots, velocities, depths and refusals.
#include "picks/LayerShowFromPicks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "pickfiles/LayerShowIo.h"
#include "pickfiles/tests/LayerPickFilesFixture.h"
#include "platform/testing/FileSizeLimit.h"

namespace picks {
namespace {

// The tests fill shows_ and request_, call Create and then read the written files back from disk,
// so they check the stored result and not values held in memory.
class LayerShowFromPicksTest : public testsupport::LayerPickFilesTest {
 protected:
  void SetUp() override {
    LayerPickFilesTest::SetUp();
    shell::FileHeader.DistanceDimension = "METER";
    shell::FileHeader.VelocityDimension = "m/ns";
    shows_.LayerShowStart = 0;
    shows_.LayerShowEnd = 10;
    // From 0 to 10 in steps of 0.5 there are 21 positions. Position p is found in Records()[p *
    // 2], so a pick at 3 is in record 6.
    shows_.LayerShowIncrement = 0.5F;
    shows_.LayerShowOutputFileName = PathOf("LINEDATA/SHOW.LAY");
  }

  // This hides the base method of the same name with a shorter parameter list. The offset is left
  // out of the braces and keeps its default.
  void AddPickFile(const std::string& name, int32_t layer, const std::string& code, float layerVelocity,
                   const std::vector<testsupport::LayerPick>& values) {
    LayerPickFilesTest::AddPickFile(name, {layer, code, layerVelocity}, values);
  }

  // The flag starts out false, so a true result means that the creation did not set it.
  bool Create() {
    bool failed = false;
    CreateLayerShowFromPicks(request_, failed);
    return !failed;
  }

  // The records of the written layer show.
  std::vector<LayerShowRecord> Records() {
    // Reading the records also fills header_. A test that checks header_ has to call Records,
    // directly or through Depths, after the latest Create.
    LayerShowReader reader;
    EXPECT_EQ(reader.Open(shows_.LayerShowOutputFileName), LayerShowOpenResult::Opened);
    header_ = reader.Header();
    std::vector<LayerShowRecord> records(static_cast<std::size_t>(reader.RecordCount()));
    for (LayerShowRecord& record : records) EXPECT_TRUE(reader.ReadNextRecord(record));
    return records;
  }

  // The code file lies beside the layer show, with the same name and the extension COD. Its table
  // is indexed by slot first and layer second, both from 1.
  ConstructionChangeTable CodeTable() {
    ConstructionChangeTable table;
    EXPECT_TRUE(ReadConstructionChangeTable(PathOf("LINEDATA/SHOW.COD"), table));
    return table;
  }

  LayerShowRequest request_;
  LayerShowHeader header_{};
};

TEST_F(LayerShowFromPicksTest, PicksLandOnRoundedPositionsAndUnassignedFilesWarnAfterWriting) {
  shows_.LayerShowSRDistance = 1.5F;
  // A position is divided by the increment and rounded. 4.9 / 0.5 = 9.8 gives 10, so the pick
  // lands in records[10]; 10.3 / 0.5 = 20.6 gives 21, one past the last index 20, so that pick is
  // dropped.
  AddPickFile("A", 2, "road", 0.1F, {{0, 20, 7}, {10.25, 40, 8}, {10.3, 60, 9}, {4.9, 30, -1}});
  // Layers 0 and 101 lie outside 1 to 100. Both files are left out, but they lead to a single
  // message and the creation still succeeds.
  AddPickFile("B", 0, "road", 0.1F, {{1, 5}});
  AddPickFile("C", 101, "road", 0.1F, {{1, 5}});
  ASSERT_TRUE(Create());
  const std::vector<LayerShowRecord> records = Records();
  ASSERT_EQ(records.size(), 21U);
  EXPECT_EQ(header_.LayerCount, 100);
  EXPECT_EQ(header_.VelocityType, 0);
  EXPECT_EQ(header_.RecordFormat, 1);
  EXPECT_FLOAT_EQ(header_.Increment, 0.5F);
  EXPECT_FLOAT_EQ(header_.SRDistance, 1.5F);
  EXPECT_EQ(header_.TimeDimension.Str(), "ns");
  EXPECT_EQ(header_.VelocityDimension.Str(), "m/ns");

  const LayerEntry& last = records[20].Layers[2];  // 10.25: Round(20.5) = 20, position 21
  EXPECT_FLOAT_EQ(records[20].Position, 10);
  EXPECT_FLOAT_EQ(last.Time, 40);
  // The time is two-way, hence the half: 40 * 0.1 * 0.5 = 2.
  EXPECT_FLOAT_EQ(last.Depth, 40 * 0.1F * 0.5F);
  EXPECT_FLOAT_EQ(last.Amplitude, 8);
  EXPECT_FLOAT_EQ(records[10].Layers[2].Time, 30);  // 4.9 rounds to position 11
  EXPECT_FLOAT_EQ(records[0].Layers[2].Depth, 1);
  for (const LayerShowRecord& record : records) EXPECT_NE(record.Layers[2].Time, 60) << "10.3 is beyond the end";
  for (const int32_t layer : {1, 3, 100}) EXPECT_EQ(records[1].Layers[static_cast<std::size_t>(layer)].Time, 0);

  const ConstructionChangeTable table = CodeTable();  // the range holds the dropped pick too
  EXPECT_EQ(table.Slots[1][2].Text.Str(), "road");
  EXPECT_FLOAT_EQ(table.Slots[1][2].From, 0);
  EXPECT_FLOAT_EQ(table.Slots[1][2].To, 10.3F);
  // An unused slot keeps a start of 1e10 and not 0, so it can't be taken for a range beginning at
  // position 0.
  EXPECT_EQ(table.Slots[1][1].Used, 0);
  EXPECT_FLOAT_EQ(table.Slots[1][1].From, 1e10F);
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"picks without assignment to any layers found - these picks are not used"});
}

// When the time unit is not recognised, time and depth stay 0, but the velocity and the amplitude
// of the pick are still stored. The creation does not fail.
TEST_F(LayerShowFromPicksTest, ATimeUnitOutsideTheListLeavesTheEntriesAbsent) {
  shell::FileHeader.TimeDimension = "FOOT";
  AddPickFile("A", 1, "", 0.1F, {{2, 20, 5}});
  ASSERT_TRUE(Create());
  const LayerEntry entry = Records()[4].Layers[1];
  EXPECT_EQ(entry.Time, 0);
  EXPECT_EQ(entry.Depth, 0);
  EXPECT_FLOAT_EQ(entry.Velocity, 0.1F);
  EXPECT_FLOAT_EQ(entry.Amplitude, 5);
}

TEST_F(LayerShowFromPicksTest, CodeTextsShareASlotPerTextAndAnEleventhTextRecordsNoRange) {
  AddPickFile("A", 3, "wall", 0.1F, {{1, 10}, {2, 10}});
  // The second "wall" file shares the slot of the first and widens its range from 1..2 to 1..6.
  AddPickFile("B", 3, "wall", 0.1F, {{6, 10}});
  AddPickFile("C", 3, "gate", 0.1F, {{4, 10}});
  // With "wall" in slot 1 and "gate" in slot 2, t0 to t7 fill slots 3 to 10. t8 and "pier" then
  // find no free slot.
  for (int i = 0; i < 9; ++i) AddPickFile("D" + std::to_string(i), 3, "t" + std::to_string(i), 0.1F, {{5, 12}});
  AddPickFile("E", 3, "pier", 0.1F, {{9, 15}});  // the eleventh text of layer 3
  ASSERT_TRUE(Create());
  const ConstructionChangeTable table = CodeTable();
  EXPECT_EQ(table.Slots[1][3].Text.Str(), "wall");
  EXPECT_FLOAT_EQ(table.Slots[1][3].From, 1);
  EXPECT_FLOAT_EQ(table.Slots[1][3].To, 6);
  EXPECT_EQ(table.Slots[2][3].Text.Str(), "gate");
  EXPECT_FLOAT_EQ(table.Slots[2][3].From, 4);
  EXPECT_EQ(table.Slots[10][3].Text.Str(), "t7");
  for (std::size_t s = 1; s <= 10; ++s) EXPECT_NE(table.Slots[s][3].Text.Str(), "pier");
  // Position 9 is record 18. Running out of slots affects the code table alone; the pick itself is
  // stored.
  EXPECT_FLOAT_EQ(Records()[18].Layers[3].Time, 15) << "the picks are placed all the same";
}

// Three boundaries at 10, 30 and 50 ns with layer velocities 0.1, 0.12 and 0.15 m/ns and a
// velocity factor F of 2.
class LayerShowDepthTest : public LayerShowFromPicksTest {
 protected:
  // The three picks share position 3, so one record holds the whole stack of boundaries. The
  // fourth value of each pick is its own velocity, deliberately different from the layer velocity
  // of its file, so the result shows which of the two was used.
  void SetUp() override {
    LayerShowFromPicksTest::SetUp();
    request_.VelocityFactor = 2;
    AddPickFile("L1", 1, "", 0.1F, {{3, 10, 0, 0.2F}});
    AddPickFile("L2", 2, "", 0.12F, {{3, 30, 0, 0.3F}});
    AddPickFile("L3", 3, "", 0.15F, {{3, 50, 0, 0.4F}});
  }
  std::vector<float> Depths() {
    const LayerShowRecord record = Records()[6];
    return {record.Layers[1].Depth, record.Layers[2].Depth, record.Layers[3].Depth};
  }
};

TEST_F(LayerShowDepthTest, MeanVelocitiesGiveDepthsDirectlyAndLayerVelocitiesSumLayerByLayer) {
  const struct {
    int32_t choice;
    std::vector<float> depths;
  } cases[] = {
      {MeanSingleVelocity, {2 * 10 * 0.1F * 0.5F, 2 * 30 * 0.12F * 0.5F, 2 * 50 * 0.15F * 0.5F}},
      {MeanPickVelocities, {2 * 10 * 0.2F * 0.5F, 2 * 30 * 0.3F * 0.5F, 2 * 50 * 0.4F * 0.5F}},
      {LayerSingleVelocity, {1, 1 + 2 * 20 * 0.12F * 0.5F, 1 + 2.4F + 2 * 20 * 0.15F * 0.5F}},
  };
  for (const auto& c : cases) {
    request_.VelocityChoice = c.choice;
    ASSERT_TRUE(Create());
    const std::vector<float> depths = Depths();
    for (std::size_t k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(depths[k], c.depths[k]) << c.choice << " layer " << k + 1;
    // header_ belongs to this case because Depths has just read the file again.
    EXPECT_EQ(header_.VelocityType, c.choice);
  }
  // Layer single velocities reach every position, with or without a time.
  EXPECT_FLOAT_EQ(Records()[0].Layers[2].Velocity, 0.12F);
}

TEST_F(LayerShowDepthTest, AVelocityFileGivesInterpolatedVelocitiesOfItsType) {
  request_.VelocityChoice = VelocityFile;
  // The name is given without a folder; the file is looked for in ASCII.
  shows_.VelocityFileName = "V.VLA";
  // At position 3 layer 1 lies between 0.1 and 0.3 (0.16), layer 2 is 0.2 where the next line
  // has none, layer 3 is 0.25 where the previous line has none, layer 4 has 0: the depth axis
  // velocity.
  request_.DepthAxisVelocity = 0.05F;
  // After the title comes the velocity type, then one line per position with the velocities of
  // layers 1, 2, 3 and so on. A 0 or a missing column means that the layer has no velocity there.
  // For layer 1 at position 3 this gives 0.1 + 0.2 * 3 / 10 = 0.16.
  const std::string lines = "title\r\n%s\r\n0 0.1 0.2\r\n10 0.3 0 0.25\r\n";
  for (const std::string type : {"mean velocities", "layer velocities"}) {
    std::string content = lines;
    content.replace(content.find("%s"), 2, type);
    folder_.Write("ASCII/V.VLA", content);
    ASSERT_TRUE(Create());
    const std::vector<float> depths = Depths();
    const LayerShowRecord record = Records()[6];
    EXPECT_FLOAT_EQ(record.Layers[1].Velocity, 0.16F);
    EXPECT_FLOAT_EQ(record.Layers[2].Velocity, 0.2F);
    EXPECT_FLOAT_EQ(record.Layers[3].Velocity, 0.25F);
    EXPECT_FLOAT_EQ(record.Layers[4].Velocity, 0.05F);
    // The type line decides both the header and the formula. Mean velocities give boundary 3 at 2
    // * 50 * 0.25 * 0.5 = 12.5, layer velocities sum to 1.6 + 4 + 5 = 10.6.
    if (type[0] == 'm') {
      EXPECT_EQ(header_.VelocityType, 0);
      EXPECT_FLOAT_EQ(depths[2], 2 * 50 * 0.25F * 0.5F);
    } else {
      EXPECT_EQ(header_.VelocityType, 1);
      EXPECT_FLOAT_EQ(depths[2], 2 * 10 * 0.16F * 0.5F + 2 * 20 * 0.2F * 0.5F + 2 * 20 * 0.25F * 0.5F);
    }
  }
}

// Layer velocities need the time of the boundary above, and at position 2 boundary 1 has no pick.
// Between 10 and 20 it is taken at 15, giving 0.75 + 2.5 = 3.25. Between 10 and 80 it would be 45,
// below boundary 2, so it is limited to 40 and layer 2 gets no thickness: the depth is 2.
TEST_F(LayerShowFromPicksTest, InterpolateLayerTakesAMissingUpperBoundaryFromItsNeighbours) {
  request_.VelocityChoice = LayerSingleVelocity;
  request_.InterpolateLayer = true;
  const struct {
    double rightTime;
    float depth;  // of boundary 2 at position 2 between boundary 1 picks at 1 and 3
  } cases[] = {
      {20, 15 * 0.1F * 0.5F + 25 * 0.2F * 0.5F},  // boundary 1 taken at 15
      {80, 40 * 0.1F * 0.5F},                     // 45, limited to t2 = 40
  };
  for (const auto& c : cases) {
    // AddPickFile appends to the shared list, so the files of the previous case have to go first.
    shows_.LayerShowPickFiles.clear();
    AddPickFile("L1", 1, "", 0.1F, {{1, 10}, {3, c.rightTime}});
    AddPickFile("L2", 2, "", 0.2F, {{2, 40}});
    ASSERT_TRUE(Create());
    const LayerShowRecord record = Records()[4];
    EXPECT_FLOAT_EQ(record.Layers[2].Depth, c.depth) << c.rightTime;
    EXPECT_FLOAT_EQ(record.Layers[2].Velocity, 0.2F);
  }
}

// Each case changes one thing in a setup that otherwise works, and is expected to give exactly one
// message. The two files checked for absence were never written before, so their absence shows
// that the refusal came before any output.
TEST_F(LayerShowFromPicksTest, EveryRefusalShowsItsMessageSetsTheFlagAndWritesNothing) {
  AddPickFile("A", 1, "", 0.1F, {{1, 10}});
  // Its time of 5 lies above the 10 of layer 1 at the same position. The order matters here for
  // the velocity-file case.
  AddPickFile("B", 2, "", 0.1F, {{1, 5}});  // above boundary 1: wrong order for a velocity file
  const struct {
    const char* what;
    std::function<void()> set;
    std::string message;
  } cases[] = {
      {"increment", [&] { shows_.LayerShowIncrement = 0; }, "increment <= 0 - please change increment"},
      {"range", [&] { shows_.LayerShowStart = 20; }, "error for defining start- and end-positions"},
      {"files", [&] { shows_.LayerShowPickFiles.clear(); }, "no pick files choosen"},
      {"positions", [&] { shows_.LayerShowEnd = 1048576; shows_.LayerShowIncrement = 1; },
       "number of picks too big - please change increment or start-, end-positions"},
      {"velocity file",
       [&] {
         request_.VelocityChoice = VelocityFile;
         shows_.VelocityFileName = "NONE.VLA";
       },
       "error during opening velocity file " + PathOf("ASCII/NONE.VLA")},
      {"layer order",
       [&] {
         request_.VelocityChoice = VelocityFile;
         shows_.VelocityFileName = "V.VLA";
         folder_.Write("ASCII/V.VLA", "t\r\nlayer velocities\r\n0 0.1 0.1\r\n");
       },
       "layer order wrong for layer 2 - layer depths must increase with ascending layer number"},
  };
  const LayerShowGlobals kept = shows_;
  for (const auto& c : cases) {
    // The settings are restored before each case, because the lambdas change the shared state
    // itself and a leftover would trigger the wrong message in the next case.
    shows_ = kept;
    request_ = {};
    prompter_.Clear();
    c.set();
    EXPECT_FALSE(Create()) << c.what;
    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{c.message}) << c.what;
    EXPECT_FALSE(platform::FileExists(shows_.LayerShowOutputFileName)) << c.what;
    EXPECT_FALSE(platform::FileExists(PathOf("LINEDATA/SHOW.COD"))) << c.what;
  }
  shows_ = kept;
  request_ = {};
  // 21 * 2808 = 58968 bytes is exactly the size of the records, so they take 100 % of this memory.
  // That is also less than one Mbyte, which is why the question speaks of 0 Mbyte.
  request_.PhysicalMemory = 21 * 2808;  // the 21 records need more than 80 %
  prompter_.Clear();
  // Answering no counts as a failure and leaves no file behind.
  prompter_.QueueYesNo(false);
  EXPECT_FALSE(Create());
  EXPECT_EQ(prompter_.Questions(),
            std::vector<std::string>{
                "needed memory of 0 Mbyte exceeds 80 % of physical memory - do you want to proceed nevertheless?"});
  EXPECT_FALSE(platform::FileExists(shows_.LayerShowOutputFileName));
}

// The failure flag reflects the last pick file read and not the sum of all. The same missing file
// is therefore harmless at the front of the list and makes the creation fail at its end.
TEST_F(LayerShowFromPicksTest, OnlyTheLastPickFileDecidesTheFlagAndWriteErrorsKeepTheOldFiles) {
  AddPickFile("A", 1, "", 0.1F, {{1, 10}});
  shows_.LayerShowPickFiles.insert(shows_.LayerShowPickFiles.begin(), PathOf("LINEDATA/NONE.PCK"));
  EXPECT_TRUE(Create()) << "a file that failed before the last one leaves the flag clear";
  EXPECT_FLOAT_EQ(Records()[2].Layers[1].Time, 10);
  shows_.LayerShowPickFiles.push_back(PathOf("LINEDATA/NONE.PCK"));
  EXPECT_FALSE(Create());
  EXPECT_TRUE(platform::FileExists(PathOf("LINEDATA/SHOW.COD")));

  // A CODE file that cannot be written leaves the layer show that stood there.
  const std::string before = Contents(shows_.LayerShowOutputFileName);
  platform::DeleteFile(PathOf("LINEDATA/SHOW.COD"));
  // A folder with the name of the code file makes writing that file impossible while the layer
  // show beside it could still be written.
  platform::CreateFolder(PathOf("LINEDATA/SHOW.COD"));
  // The missing pick file is taken out again, so the failure expected below can come from writing
  // alone.
  shows_.LayerShowPickFiles.pop_back();
  // The shorter range would give a smaller layer show, so identical contents afterwards prove that
  // the old file was not replaced.
  shows_.LayerShowEnd = 4;
  prompter_.Clear();
  EXPECT_FALSE(Create());
  EXPECT_EQ(prompter_.LastMessageText(), "error during writing file " + PathOf("LINEDATA/SHOW.COD"));
  EXPECT_EQ(Contents(shows_.LayerShowOutputFileName), before);

  shows_.LayerShowOutputFileName = PathOf("NOFOLDER/SHOW.LAY");
  EXPECT_FALSE(Create());
  EXPECT_EQ(prompter_.LastMessageText(), "error during writing file " + PathOf("NOFOLDER/SHOW.LAY"));
  EXPECT_FALSE(platform::FileExists(PathOf("NOFOLDER/SHOW.COD")));
}

// A layer show and its code file replace the old ones together: a layer show that cannot be
// written whole (here beyond the file-size limit, which the code file keeps within) leaves both
// old files as they were.
TEST_F(LayerShowFromPicksTest, ALayerShowThatCannotBeWrittenWholeKeepsBothOldFiles) {
  AddPickFile("A", 1, "road", 0.1F, {{1, 10}});
  ASSERT_TRUE(Create());
  const std::string layerShow = Contents(shows_.LayerShowOutputFileName);
  const std::string codes = Contents(PathOf("LINEDATA/SHOW.COD"));
  // This keeps the test meaningful: the layer show must be larger than the limit set below, while
  // the code table fits within it with 4096 bytes to spare.
  ASSERT_GT(layerShow.size(), sizeof(ConstructionChangeTable) + 4096);

  shows_.LayerShowPickFiles.clear();
  // Another layer and another text make both new files differ from the old ones, so a replacement
  // of either would be noticed.
  AddPickFile("B", 2, "wall", 0.1F, {{2, 20}});
  prompter_.Clear();
  {
    // The limit holds until the end of this block, so the checks and any output after it run
    // without it.
    const platform::testsupport::FileSizeLimit disk(sizeof(ConstructionChangeTable) + 4096);
    EXPECT_FALSE(Create());
  }
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"error during writing file " + shows_.LayerShowOutputFileName});
  EXPECT_EQ(Contents(shows_.LayerShowOutputFileName), layerShow);
  EXPECT_EQ(Contents(PathOf("LINEDATA/SHOW.COD")), codes);
  for (const auto& entry : std::filesystem::directory_iterator(PathOf("LINEDATA"))) {
    // The marker ".~" stands in the names of the scratch files. A failed creation has to remove
    // those of both outputs.
    EXPECT_EQ(entry.path().filename().string().find(".~"), std::string::npos) << "a scratch file is left";
  }
}

}  // namespace
}  // namespace picks
