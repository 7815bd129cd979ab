// Layer-show records of the old layout in the new one, and the construction-change table: its
// lookup and both file layouts.
#include "pickfiles/LayerShowFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/testing/TempFolder.h"

namespace picks {
namespace {

// Layers are indexed from 1 in both records. Conversion has to fill layers 1 to 10 and also clear
// everything the old layout lacks, since the target may hold values of an earlier record.
TEST(LayerShowFileTest, OldRecordKeepsItsTenLayersAndLeavesTheRestEmpty) {
  OldLayerShowRecord old;
  old.Position = 12.5F;
  old.Reserved = 7;
  // The factors 1, 10, 100 and -1 give each field its own scale, so a mixed-up field or layer
  // shows: layer 3 must have velocity 300, layer 4 amplitude -4.
  for (std::size_t k = 1; k <= OldLayerShowLayers; ++k) {
    old.Layers[k].Time = static_cast<float>(k);
    old.Layers[k].Depth = static_cast<float>(10 * k);
    old.Layers[k].Velocity = static_cast<float>(100 * k);
    old.Layers[k].Amplitude = static_cast<float>(-1.0 * k);
  }
  LayerShowRecord record;
  record.Layers[11].Time = 99;  // stale values of an earlier record must go
  ConvertOldLayerShowRecord(old, record);
  EXPECT_EQ(static_cast<float>(record.Position), 12.5F);
  EXPECT_EQ(static_cast<int32_t>(record.Reserved), 7);
  EXPECT_EQ(static_cast<float>(record.Layers[10].Depth), 100.0F);
  EXPECT_EQ(static_cast<float>(record.Layers[3].Velocity), 300.0F);
  EXPECT_EQ(static_cast<float>(record.Layers[4].Amplitude), -4.0F);
  EXPECT_EQ(static_cast<float>(record.Layers[1].Reserved[2]), 0.0F);
  for (std::size_t k = 11; k <= LayerShowLayers; ++k) EXPECT_EQ(static_cast<float>(record.Layers[k].Time), 0.0F);

  LayerShowHeader header;
  EXPECT_EQ(LayerShowRecordSize(header), 168U);
  // The header's format field alone switches the record size, from 168 to 2808 bytes.
  header.RecordFormat = 1;
  EXPECT_EQ(LayerShowRecordSize(header), 2808U);
}

// Fills an entry in place. The text must fit into Chars, as nothing here checks it, and its length
// is kept in a single byte. Characters behind the new text stay as they were.
void SetEntry(ConstructionChangeEntry& entry, const std::string& text, float from, float to) {
  entry.Text.Length = static_cast<uint8_t>(text.size());
  std::memcpy(entry.Text.Chars, text.data(), text.size());
  entry.Used = 1;
  entry.From = from;
  entry.To = to;
}

// Slots are indexed by slot and then layer, and searched in ascending order. Position 17 lies in
// both 10 to 20 and 15 to 30, so slot 2 wins with asphalt, while 25 is left to slot 3. Both range
// ends belong to the range.
TEST(LayerShowFileTest, ConstructionChangeTextTakesTheFirstSlotWhoseRangeHoldsThePosition) {
  ConstructionChangeTable table;
  SetEntry(table.Slots[2][5], "asphalt", 10, 20);
  SetEntry(table.Slots[3][5], "gravel", 15, 30);
  SetEntry(table.Slots[1][5], "", 0, 100);  // no text: never matches
  struct Case {
    float position;
    const char* expected;
  } cases[] = {{10, "asphalt"}, {20, "asphalt"}, {17, "asphalt"}, {25, "gravel"}, {30, "gravel"}, {31, "kept"}, {9.9F, "kept"}};
  for (const Case& c : cases) {
    // Preset afresh for every case, because a lookup without a match leaves the text untouched.
    std::string text = "kept";
    GetConstructionChangeText(5, c.position, text, table);
    EXPECT_EQ(text, c.expected) << c.position;
  }
  std::string text = "kept";
  GetConstructionChangeText(6, 15, text, table);
  EXPECT_EQ(text, "kept");
  EXPECT_EQ(ConstructionChangeFileName("/p/LINEDATA/L1.LAY"), "/p/LINEDATA/L1.COD");
}

TEST(LayerShowFileTest, ConstructionChangeFileOfEitherLayoutIsRead) {
  platform::testsupport::TempFolder folder;
  // Old layout: entry (slot 2, layer 3) at (2 - 1) * 500 + (3 - 1) * 50.
  std::string old(OldConstructionChangeTableSize, '\0');
  ConstructionChangeEntry entry{};
  SetEntry(entry, "clay", 1, 2);
  // Offset 600 is slot 2, layer 3 in the old layout, with 500 bytes per slot. Under the new one,
  // with 5000 per slot, the same offset would be slot 1, layer 13, so the layouts must not be
  // confused.
  std::memcpy(old.data() + 500 + 100, &entry, sizeof entry);
  ConstructionChangeTable table;
  ASSERT_TRUE(ReadConstructionChangeTable(folder.Write("OLD.COD", old), table));
  EXPECT_EQ(table.Slots[2][3].Text.Str(), "clay");
  EXPECT_EQ(table.Slots[2][13].Text.Length, 0);

  std::string full(ConstructionChangeTableSize, '\0');
  // Slot 2 starts at 5000 and layer 13 lies twelve entries of 50 bytes further on, a layer the old
  // layout has no room for.
  std::memcpy(full.data() + 5000 + 50 * 12, &entry, sizeof entry);
  ASSERT_TRUE(ReadConstructionChangeTable(folder.Write("NEW.COD", full), table));
  EXPECT_EQ(table.Slots[2][13].Text.Str(), "clay");

  EXPECT_FALSE(ReadConstructionChangeTable(folder.Write("SHORT.COD", std::string(100, 'x')), table));
  // Had the refused bytes reached the table, this length would be the code of the letter x instead
  // of 0.
  EXPECT_EQ(table.Slots[1][1].Text.Length, 0);
  EXPECT_FALSE(ReadConstructionChangeTable(folder / "MISSING.COD", table));
}

}  // namespace
}  // namespace picks
