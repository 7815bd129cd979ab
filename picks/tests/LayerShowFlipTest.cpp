// A layer show mirrored along the profile with its code ranges, and exported as a model file
// thinned to at most 250 points a boundary, with the extra bottom boundary.
#include "picks/LayerShowFlip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "pickfiles/LayerShowFile.h"
#include "pickfiles/LayerShowIo.h"
#include "picks/LayerShowModelExport.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/state/ShellState.h"

namespace picks {
namespace {

// Mirrors layer shows and exports them as model files, working on generated files in a temporary
// folder. WriteShow makes a show whose times and depths grow with the record number, so a record
// can be recognised wherever it ends up. ReadShow reads a mirrored show back, and ModelLines does
// the same for one boundary of a model file. Mirroring also needs the show's code file, which the
// test writes beforehand. Error messages go to the scripted prompter, and the tests compare them
// as text.
class LayerShowFlipTest : public platform::testsupport::SharedStateTest {
 protected:
  // A layer show of `count` records 1 apart from 0 on, layer 1 at time i (1-based record i)
  // and depth 2 i, with velocity 0.1, in the new or old layout.
  std::string WriteShow(const std::string& name, int count, bool old = false) {
    // The layer count, step and start position are the same in both layouts; the record format
    // alone tells them apart, 0 for the old one and 1 for the new.
    LayerShowHeader header;
    header.LayerCount = 100;
    header.RecordFormat = old ? 0 : 1;
    header.Increment = 1;
    header.StartPosition = 0;
    const std::string file = folder / name;
    LayerShowWriter writer;
    EXPECT_TRUE(writer.Begin(file, header));
    for (int i = 1; i <= count; ++i) {
      LayerShowRecord record;
      record.Position = static_cast<float>(i - 1);
      record.Layers[1].Time = static_cast<float>(i);
      record.Layers[1].Depth = 2.0F * static_cast<float>(i);
      record.Layers[1].Velocity = 0.1F;
      writer.Append(record);
    }
    EXPECT_TRUE(writer.Commit());
    return file;
  }

  std::vector<LayerShowRecord> ReadShow(const std::string& file) {
    LayerShowReader reader;
    // EXPECT and not ASSERT, because a fatal assertion can stand only in a function that returns
    // void.
    EXPECT_EQ(reader.Open(file), LayerShowOpenResult::Opened);
    std::vector<LayerShowRecord> records;
    LayerShowRecord record;
    while (reader.ReadNextRecord(record)) records.push_back(record);
    return records;
  }

  platform::testsupport::TempFolder folder;
  platform::ScriptedPrompter prompter;
  // Declared after the prompter it refers to, so it is destroyed first.
  platform::ScopedPrompter installed{prompter};
};

TEST_F(LayerShowFlipTest, RecordsAndCodeRangesAreMirrored) {
  for (bool old : {false, true}) {
    SCOPED_TRACE(old);
    const std::string input = WriteShow(old ? "OLD.LAY" : "NEW.LAY", 11, old);
    ConstructionChangeTable table;
    EmptyConstructionChangeTable(table);
    ConstructionChangeEntry* entry = ClaimConstructionChangeSlot(table, 1, "bridge");
    // The entry points into the table, so the range has to be filled in before the table is
    // written below.
    entry->From = 2;
    entry->To = 3;
    const ConstructionChangeLayout layout = old ? ConstructionChangeLayout::Old : ConstructionChangeLayout::Current;
    ASSERT_EQ(WriteConstructionChangeTable(ConstructionChangeFileName(input), table, layout), 0);

    const std::string output = folder / (old ? "OLDFLIP.LAY" : "NEWFLIP.LAY");
    bool failed = false;
    // The 10 is the position about which the show is turned: 11 records from 0 to 10, where x
    // becomes 10 - x.
    XFlipLayerShow(input, output, failed, 10);
    EXPECT_FALSE(failed);
    EXPECT_TRUE(prompter.Messages().empty());
    EXPECT_EQ(std::filesystem::file_size(output), std::filesystem::file_size(input));  // old stays old
    const std::vector<LayerShowRecord> flipped = ReadShow(output);
    ASSERT_EQ(flipped.size(), 11U);
    EXPECT_FLOAT_EQ(flipped[0].Position, 0);
    // The positions still rise from 0, while the contents come in reverse: the first record now
    // carries time 11 of the last one.
    EXPECT_FLOAT_EQ(flipped[0].Layers[1].Time, 11);
    EXPECT_FLOAT_EQ(flipped[10].Position, 10);
    EXPECT_FLOAT_EQ(flipped[10].Layers[1].Time, 1);

    ConstructionChangeTable mirrored;
    // Starts as Current, so in the old case the reader has to change it for the comparison to
    // hold.
    ConstructionChangeLayout read = ConstructionChangeLayout::Current;
    ASSERT_TRUE(ReadConstructionChangeTable(ConstructionChangeFileName(output), mirrored, &read));
    EXPECT_EQ(read, layout);
    EXPECT_EQ(mirrored.Slots[1][1].Text.Str(), "bridge");
    // The range 2 to 3 becomes 10 - 3 = 7 to 10 - 2 = 8. Its ends change places, so From stays
    // below To.
    EXPECT_FLOAT_EQ(mirrored.Slots[1][1].From, 7);
    EXPECT_FLOAT_EQ(mirrored.Slots[1][1].To, 8);
  }
}

TEST_F(LayerShowFlipTest, AFileThatCannotBeUsedIsReportedAndNothingIsWritten) {
  // A readable show without a code file beside it.
  const std::string noCode = WriteShow("NOCODE.LAY", 3);
  struct Case {
    std::string input;
    std::string output;
    std::string message;
  } cases[] = {
      {folder / "MISSING.LAY", folder / "OUT1.LAY", "error during opening layershow-file " + folder / "MISSING.LAY"},
      {noCode, folder / "OUT2.LAY", "error during opening CODE-file " + folder / "NOCODE.COD"},
      {noCode, folder / "NOFOLDER/OUT3.LAY", "error during opening output-file " + folder / "NOFOLDER/OUT3.LAY"},
  };
  // The third case lacks the code file as well, yet the message about the output file is expected,
  // so the output has to be tried before the code file.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    prompter.Clear();
    bool failed = false;
    XFlipLayerShow(c.input, c.output, failed, 10);
    EXPECT_TRUE(failed);
    // Exactly one message: the first failure ends the work.
    EXPECT_EQ(prompter.MessageTexts(), std::vector<std::string>{c.message});
    EXPECT_FALSE(std::filesystem::exists(c.output));
  }
}

// The lines of a model file that start with `boundary` and a blank, split into their items.
std::vector<std::vector<double>> ModelLines(const std::string& file, const std::string& boundary) {
  // A file that cannot be opened gives no lines and thus an empty result.
  std::ifstream in(file);
  std::vector<std::vector<double>> lines;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream items(line);
    std::string first;
    items >> first;
    // The whole first item is compared, so boundary 1 does not also match a line that starts with
    // 10.
    if (first != boundary) continue;
    std::vector<double> values;
    double v = 0;
    while (items >> v) values.push_back(v);
    lines.push_back(values);
  }
  return lines;
}

TEST_F(LayerShowFlipTest, TheModelFileThinsBoundariesAndEndsAtTheImageBottom) {
  std::filesystem::create_directory(folder / "ASCII");
  // The export finds its ASCII folder below the project folder, so both are set up before the
  // first case.
  shell::Globals.ProjectDir = folder.Path();
  struct Case {
    int positions;
    bool defaultVelocity;
    size_t points;
  } cases[] = {{1000, false, 200}, {248, false, 248}, {1000, true, 200}};
  // 1000 positions exceed the limit of 250 and come out as 200 points, one for five positions; 248
  // stay below it and are kept in full.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.positions << " positions, default velocity " << c.defaultVelocity);
    ModelExportRequest request;
    request.LayerShowFile = WriteShow("SHOW" + std::to_string(c.positions) + ".LAY", c.positions);
    request.DefaultVelocity = c.defaultVelocity;
    request.BottomDepth = 5000;
    request.DepthAxisVelocity = 0.3F;
    // Goes in as a bare name and comes back as the full path, so it is set afresh for each case.
    std::string model = "MODEL";
    ASSERT_TRUE(ExportLayerShowAsModelFile(request, model));
    EXPECT_EQ(model, folder / "ASCII/MODEL.mod");
    // Boundary 1 is the surface, 2 is layer 1 of the show and 3 is the added bottom.
    const auto surface = ModelLines(model, "1");
    const auto boundary = ModelLines(model, "2");
    const auto bottom = ModelLines(model, "3");
    EXPECT_EQ(surface.size(), c.points);
    ASSERT_EQ(boundary.size(), c.points);
    // Surface: x, depth 0, the first layer's velocity.
    EXPECT_DOUBLE_EQ(surface[0][1], 0);
    EXPECT_NEAR(surface[0][2], 0.1, 1e-6);
    // The last point kept of the boundary, with the velocity of the layer below: the bottom
    // boundary's (the boundary's own) or, without it, the depth-axis velocity.
    const std::vector<double>& last = boundary.back();
    // The last position has to survive the thinning: 1000 records from 0 on end at 999, 248 end at
    // 247.
    const double lastX = c.positions == 248 ? 247 : 999;
    EXPECT_DOUBLE_EQ(last[0], lastX);
    // Record i has depth 2 i and lies at i - 1, so x = 999 has depth 2000 and x = 247 has 496.
    EXPECT_NEAR(last[1], 2 * (lastX + 1), 1e-3);
    EXPECT_NEAR(last[2], c.defaultVelocity ? 0.3 : 0.1, 1e-6);
    // With the default velocity the model ends at the layer itself; otherwise the bottom follows
    // with as many points, at the requested depth and with the depth-axis velocity.
    if (c.defaultVelocity) {
      EXPECT_TRUE(bottom.empty());
    } else {
      ASSERT_EQ(bottom.size(), c.points);
      EXPECT_DOUBLE_EQ(bottom.back()[0], lastX);
      EXPECT_DOUBLE_EQ(bottom.back()[1], 5000);
      EXPECT_NEAR(bottom.back()[2], 0.3, 1e-6);
    }
  }
}

TEST_F(LayerShowFlipTest, AModelFileIsNotCreatedWhenTheLayerShowCannotBeRead) {
  // The target folder exists, so the missing layer show is the one reason left for the failure.
  std::filesystem::create_directory(folder / "ASCII");
  shell::Globals.ProjectDir = folder.Path();
  ModelExportRequest request;
  request.LayerShowFile = folder / "MISSING.LAY";
  std::string model = "MODEL";
  EXPECT_FALSE(ExportLayerShowAsModelFile(request, model));
  EXPECT_EQ(prompter.MessageTexts(), std::vector<std::string>{"error during opening layershow-file " + folder / "MISSING.LAY"});
  EXPECT_FALSE(std::filesystem::exists(model));
}

}  // namespace
}  // namespace picks
