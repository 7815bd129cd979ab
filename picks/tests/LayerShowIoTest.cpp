// Layer-show, construction-change and colour files: the fixtures of tests/data (written byte by
// byte by make_layer_show_fixtures.py) read and written back unchanged, old layouts read as new
// ones, partial records, refused headers, refused colour files and failed writes.
#include "pickfiles/LayerShowIo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "pickfiles/LayerShowFile.h"
#include "picks/LayerShowColorFile.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/TempFolder.h"
#include "shell/state/LayerShowSettings.h"
#include "shell/state/ShellState.h"

namespace picks {
namespace {

std::string FixturePath(const std::string& name) { return std::string(SV_TEST_DATA_DIR) + "/" + name; }

// Binary mode keeps line ends and control bytes as they are, which the byte-for-byte comparisons
// need. A file that can't be opened gives an empty string, not an error.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// This reads on from where the reader stands, so it expects a reader that has just been opened;
// otherwise the last reads run past the end and fail.
std::vector<LayerShowRecord> ReadAll(LayerShowReader& reader) {
  std::vector<LayerShowRecord> records(static_cast<std::size_t>(reader.RecordCount()));
  for (LayerShowRecord& record : records) EXPECT_TRUE(reader.ReadNextRecord(record));
  return records;
}

// The colour tables are global. They are reset before and after each test, so neither an earlier
// test nor the order of the tests can influence a result.
class LayerShowIoTest : public ::testing::Test {
 protected:
  void SetUp() override { shell::InitLayerShowColors(); }
  void TearDown() override { shell::InitLayerShowColors(); }

  platform::testsupport::TempFolder folder_;
  platform::ScriptedPrompter prompter_;
  // Declared after prompter_, so it is destroyed first and the installed prompter outlives its
  // installation.
  platform::ScopedPrompter scopedPrompter_{prompter_};
};

TEST_F(LayerShowIoTest, LayerShowFilesOfBothFormatsReadAndWriteBackByteForByte) {
  for (const char* name : {"OLD.LAY", "NEW.LAY"}) {
    LayerShowReader reader;
    ASSERT_EQ(reader.Open(FixturePath(name)), LayerShowOpenResult::Opened) << name;
    const std::vector<LayerShowRecord> records = ReadAll(reader);
    LayerShowWriter writer;
    // The header read from the file is handed on unchanged. It carries the record format, so
    // OLD.LAY is written in its old layout again although its records were held in memory as the
    // new type.
    ASSERT_TRUE(writer.Begin(folder_ / name, reader.Header()));
    for (const LayerShowRecord& record : records) ASSERT_TRUE(writer.Append(record));
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(folder_.Read(name), FileBytes(FixturePath(name))) << name;
  }

  // The old file reads as a new one whose layers 11..100 are empty.
  LayerShowReader old;
  ASSERT_EQ(old.Open(FixturePath("OLD.LAY")), LayerShowOpenResult::Opened);
  EXPECT_EQ(old.RecordCount(), 3);
  EXPECT_EQ(static_cast<float>(old.Header().StartPosition), 10.0F);
  LayerShowRecord record;
  // Record numbers start at 1. Any record can be read directly, also backwards, and the numbers
  // just outside 1 to 3 are refused.
  ASSERT_TRUE(old.ReadRecord(3, record));
  EXPECT_EQ(static_cast<float>(record.Position), 1.0F);
  EXPECT_EQ(static_cast<float>(record.Layers[10].Time), 103.0F);
  EXPECT_EQ(static_cast<float>(record.Layers[10].Amplitude), -10.0F);
  for (std::size_t k = 11; k <= LayerShowLayers; ++k) EXPECT_EQ(static_cast<float>(record.Layers[k].Time), 0.0F);
  ASSERT_TRUE(old.ReadRecord(1, record));  // back to the start
  EXPECT_EQ(static_cast<float>(record.Layers[1].Time), 11.0F);
  EXPECT_FALSE(old.ReadRecord(0, record));
  EXPECT_FALSE(old.ReadRecord(4, record));

  LayerShowReader current;
  ASSERT_EQ(current.Open(FixturePath("NEW.LAY")), LayerShowOpenResult::Opened);
  ASSERT_TRUE(current.ReadRecord(2, record));
  EXPECT_EQ(static_cast<float>(record.Layers[100].Time), 102.0F);
  EXPECT_EQ(static_cast<float>(record.Layers[100].Depth), 25.0F);
}

TEST_F(LayerShowIoTest, PartialRecordIsIgnoredAndIncrementNotAboveZeroIsRefused) {
  const std::string bytes = FileBytes(FixturePath("NEW.LAY"));
  LayerShowReader reader;
  // A record of the new format takes 2808 bytes, so 2807 extra bytes are one short of a third
  // record. The file still opens, with its two whole records.
  ASSERT_EQ(reader.Open(folder_.Write("PART.LAY", bytes + std::string(2807, 'x'))), LayerShowOpenResult::Opened);
  EXPECT_EQ(reader.RecordCount(), 2);
  LayerShowRecord record;
  EXPECT_TRUE(reader.ReadRecord(2, record));
  // Reading on continues behind the record that was read directly, so after record 2 it meets the
  // partial one and fails.
  EXPECT_FALSE(reader.ReadNextRecord(record));

  for (const char* name : {"OLD.LAY", "NEW.LAY"}) {
    for (float increment : {0.0F, -0.5F}) {
      std::string bad = FileBytes(FixturePath(name));
      LayerShowHeader header;
      // The header is copied out, changed and copied back, which works for both formats because
      // each file begins with the same header structure. Increments of 0 and -0.5 are both
      // refused.
      std::memcpy(&header, bad.data(), sizeof header);
      header.Increment = increment;
      std::memcpy(bad.data(), &header, sizeof header);
      EXPECT_EQ(reader.Open(folder_.Write("BAD.LAY", bad)), LayerShowOpenResult::BadIncrement) << name << increment;
      // The reader had two records open before. A refused file must not leave that count behind.
      EXPECT_EQ(reader.RecordCount(), 0);
    }
  }
  EXPECT_EQ(reader.Open(folder_ / "MISSING.LAY"), LayerShowOpenResult::Unreadable);
  // 100 zero bytes would also mean an increment of 0, but a file this short is reported as
  // unreadable and not as having a bad increment.
  EXPECT_EQ(reader.Open(folder_.Write("SHORT.LAY", std::string(100, '\0'))), LayerShowOpenResult::Unreadable);
}

TEST_F(LayerShowIoTest, UnfinishedOrFailedWriteLeavesTheFileThatStoodThere) {
  const std::string target = folder_.Write("KEEP.LAY", "previous");
  LayerShowHeader header;
  header.RecordFormat = 1;
  header.Increment = 1;
  {
    // The block ends the writer's life without a Commit. Its destructor has to drop what was
    // written, which the single folder entry checked below confirms.
    LayerShowWriter writer;
    ASSERT_TRUE(writer.Begin(target, header));
    ASSERT_TRUE(writer.Append(LayerShowRecord{}));
  }  // never committed
  EXPECT_EQ(folder_.Read("KEEP.LAY"), "previous");
  EXPECT_EQ(folder_.EntryCount(), 1);

  LayerShowWriter writer;
  // Once Begin has failed, the writer stays unusable: Append and Commit report failure too, so a
  // caller that checks just the last step still notices.
  EXPECT_FALSE(writer.Begin(folder_ / "NO/SUCH.LAY", header));
  EXPECT_NE(writer.IoResult(), 0);
  EXPECT_FALSE(writer.Append(LayerShowRecord{}));
  EXPECT_FALSE(writer.Commit());
  const ConstructionChangeTable table;
  EXPECT_NE(WriteConstructionChangeTable(folder_ / "NO/SUCH.COD", table), 0);
}

TEST_F(LayerShowIoTest, ConstructionChangeFilesKeepTheirLayoutAndEmptyEntriesTheirBounds) {
  const struct {
    const char* name;
    ConstructionChangeLayout layout;
  } cases[] = {{"OLD.COD", ConstructionChangeLayout::Old}, {"NEW.COD", ConstructionChangeLayout::Current}};
  for (const auto& c : cases) {
    ConstructionChangeTable table;
    // It starts as Current, so for OLD.COD the value must really be set by the read. The same
    // layout is passed on to the write, which is what brings back the original bytes.
    ConstructionChangeLayout layout = ConstructionChangeLayout::Current;
    ASSERT_TRUE(ReadConstructionChangeTable(FixturePath(c.name), table, &layout)) << c.name;
    EXPECT_EQ(layout, c.layout);
    EXPECT_EQ(table.Slots[3][4].Text.Str(), "clay3");  // 3 + 4 = 7: a used entry in both
    EXPECT_EQ(static_cast<float>(table.Slots[3][4].To), 7.0F);
    // An empty entry has its start above its end, 1e10 against -1e10. It therefore contains no
    // position, and these bounds have to survive reading and writing.
    for (std::size_t k : {std::size_t{1}, std::size_t{19}}) {  // empty in both files
      EXPECT_EQ(table.Slots[1][k].Used, 0);
      EXPECT_EQ(static_cast<float>(table.Slots[1][k].From), 1e10F) << c.name << k;
      EXPECT_EQ(static_cast<float>(table.Slots[1][k].To), -1e10F);
    }
    ASSERT_EQ(WriteConstructionChangeTable(folder_ / c.name, table, layout), 0);
    EXPECT_EQ(folder_.Read(c.name), FileBytes(FixturePath(c.name))) << c.name;
  }
  ConstructionChangeTable table;
  // A failed read still leaves the table in its empty state up to the last slot and layer.
  EXPECT_FALSE(ReadConstructionChangeTable(folder_ / "MISSING.COD", table));
  EXPECT_EQ(static_cast<float>(table.Slots[10][100].From), 1e10F);
  EXPECT_EQ(static_cast<float>(table.Slots[10][100].To), -1e10F);
}

TEST_F(LayerShowIoTest, ColourFilesLoadAndSaveTheLayerTables) {
  // Loading fills the global tables and saving writes from them, so the identical bytes checked
  // below cover both directions.
  ASSERT_TRUE(LoadLayerShowColors(FixturePath("NEW.lco")));
  EXPECT_EQ(shell::LayerShow.LayerShowColors[2], 0x020406U);
  EXPECT_EQ(shell::LayerShow.LayerThickFlags[3], 1);
  EXPECT_EQ(shell::LayerShow.LayerDashFlags[3], 1);
  EXPECT_EQ(shell::LayerShow.LayerDashFlags[4], 0);
  ASSERT_TRUE(SaveLayerShowColors(folder_ / "SAVED.lco"));
  EXPECT_EQ(folder_.Read("SAVED.lco"), FileBytes(FixturePath("NEW.lco")));

  // A 500-byte file keeps the dash flags.
  shell::InitLayerShowColors();
  // This flag is set by hand after the reset. The old file holds no dash flags, so layer 4 must
  // keep its 1 and layer 3 the 0 from the reset, not the 1 that NEW.lco had loaded.
  shell::LayerShow.LayerDashFlags[4] = 1;
  ASSERT_TRUE(LoadLayerShowColors(FixturePath("OLD.lco")));
  EXPECT_EQ(shell::LayerShow.LayerShowColors[100], 100U * 0x010203U);
  EXPECT_EQ(shell::LayerShow.LayerThickFlags[99], 1);
  EXPECT_EQ(shell::LayerShow.LayerDashFlags[4], 1);
  EXPECT_EQ(shell::LayerShow.LayerDashFlags[3], 0);
  EXPECT_TRUE(prompter_.Messages().empty());

  // A copy of all tables, so that a refused file can be shown to have changed none of them, not
  // even in part.
  const shell::LayerShowTables before = shell::LayerShow;
  const struct {
    std::string file;
    // A single extra byte is enough for a refusal, although the bytes before it form a valid file.
    const char* message;
  } refused[] = {{folder_.Write("LONG.lco", FileBytes(FixturePath("NEW.lco")) + "x"), "wrong fileformat"},
                 {folder_ / "MISSING.lco", "error during reading file"}};
  for (const auto& c : refused) {
    prompter_.Clear();
    EXPECT_FALSE(LoadLayerShowColors(c.file));
    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(shell::LayerShow.LayerShowColors, before.LayerShowColors);
    EXPECT_EQ(shell::LayerShow.LayerThickFlags, before.LayerThickFlags);
    EXPECT_EQ(shell::LayerShow.LayerDashFlags, before.LayerDashFlags);
  }

  prompter_.Clear();
  // The folder does not exist, so saving fails with its own message and returns false.
  EXPECT_FALSE(SaveLayerShowColors(folder_ / "NO/SUCH.lco"));
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"error during writing file"});
}

}  // namespace
}  // namespace picks
