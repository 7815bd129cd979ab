/*
 * Translates layer-show records and construction-change tables between a 10-layer and a 100-layer
 * layout, and looks up, fills, reads and writes the tables. In memory the work is done on the
 * 100-layer table; the old layout appears just at the file boundary. Filling a table starts from
 * an emptied one, claims a slot for a layer and code text, then widens that slot's range pick by
 * pick. The tables go to disk as raw bytes, so their struct layout must not change.
 */
#include "pickfiles/LayerShowFile.h"

#include "platform/AtomicFileWriter.h"
#include "platform/BinaryFile.h"

namespace picks {

namespace {

// Position, reserved value and the four values of layers 1..10 from one layout into the other;
// everything else of the target is zero.
template <typename Source, typename Target>
void CopyFirstTenLayers(const Source& source, Target& target) {
  target = Target{};
  target.Position = source.Position;
  target.Reserved = source.Reserved;
  // Copied field by field because a layer entry takes 28 bytes in one layout and 16 in the other.
  for (std::size_t k = 1; k <= OldLayerShowLayers; ++k) {
    target.Layers[k].Time = source.Layers[k].Time;
    target.Layers[k].Depth = source.Layers[k].Depth;
    target.Layers[k].Velocity = source.Layers[k].Velocity;
    target.Layers[k].Amplitude = source.Layers[k].Amplitude;
  }
}

}  // namespace

void ConvertOldLayerShowRecord(const OldLayerShowRecord& oldRecord, LayerShowRecord& record) {
  CopyFirstTenLayers(oldRecord, record);
}

void ConvertToOldLayerShowRecord(const LayerShowRecord& record, OldLayerShowRecord& oldRecord) {
  CopyFirstTenLayers(record, oldRecord);
}

// The comparison is exact and case-sensitive. The micro sign is the single byte B5, so a UTF-8
// encoded one does not match.
bool IsLayerTimeUnit(const std::string& unit) {
  for (const char* known : {"NSEK", "MSEK", "ns", "NSEC", "MSEC", "ms", "\xB5s", "ps"})
    if (unit == known) return true;
  return false;
}

std::size_t LayerShowRecordSize(const LayerShowHeader& header) {
  return header.RecordFormat == 0 ? sizeof(OldLayerShowRecord) : sizeof(LayerShowRecord);
}

void GetConstructionChangeText(int32_t layer, float position, std::string& text, const ConstructionChangeTable& table) {
  if (layer < 1 || layer > LayerShowLayers) return;
  for (std::size_t s = 1; s <= ConstructionChangeSlots; ++s) {
    const ConstructionChangeEntry& entry = table.Slots[s][static_cast<std::size_t>(layer)];
    if (entry.Text.Length == 0) continue;
    // Both ends count, so where ranges 0..10 and 10..20 meet, position 10 takes the text of the
    // lower slot.
    if (entry.From <= position && position <= entry.To) {
      text = entry.Text.Str();
      return;
    }
  }
}

// The dot comes from the given name: "LINE.LAY" becomes "LINE.COD". A name too short to have three
// characters replaced gets them appended.
std::string ConstructionChangeFileName(const std::string& layerShowFileName) {
  if (layerShowFileName.size() < 3) return layerShowFileName + "COD";
  return layerShowFileName.substr(0, layerShowFileName.size() - 3) + "COD";
}

void EmptyConstructionChangeTable(ConstructionChangeTable& table) {
  for (std::size_t s = 1; s <= ConstructionChangeSlots; ++s)
    for (std::size_t k = 1; k <= LayerShowLayers; ++k) table.Slots[s][k] = ConstructionChangeEntry{};
}

ConstructionChangeEntry* ClaimConstructionChangeSlot(ConstructionChangeTable& table, int32_t layer,
                                                     const std::string& code) {
  if (layer < 1 || layer > LayerShowLayers) return nullptr;
  // Cut before the comparison, so codes that differ only after 40 characters share a slot.
  const std::string text = code.substr(0, sizeof(CodeText40::Chars));
  for (std::size_t s = 1; s <= ConstructionChangeSlots; ++s) {
    ConstructionChangeEntry& entry = table.Slots[s][static_cast<std::size_t>(layer)];
    if (entry.Used == 1 && entry.Text.Str() == text) return &entry;
    // An empty code can claim a slot too; its used flag then keeps other texts from taking it. The
    // range is not reset here, so it has to be in its empty state already.
    if (entry.Text.Length == 0 && entry.Used == 0) {
      entry.Text = CodeText40{};
      entry.Text.Length = static_cast<uint8_t>(text.size());
      // No terminator is written; the length byte marks the end, which lets a text fill all 40
      // characters.
      text.copy(entry.Text.Chars, text.size());
      entry.Used = 1;
      return &entry;
    }
  }
  return nullptr;
}

void WidenConstructionChangeRange(ConstructionChangeEntry& entry, double distance) {
  const auto x = static_cast<float>(distance);
  if (x < entry.From) entry.From = x;
  if (x > entry.To) entry.To = x;
}

void ConvertOldConstructionChangeTable(const OldConstructionChangeTable& oldTable, ConstructionChangeTable& table) {
  EmptyConstructionChangeTable(table);
  // The layers lie inside the slots, so a slot has a different size in each layout and a block
  // copy would misplace every slot after the first.
  for (std::size_t s = 1; s <= ConstructionChangeSlots; ++s)
    for (std::size_t k = 1; k <= OldLayerShowLayers; ++k) table.Slots[s][k] = oldTable.Slots[s][k];
}

// Entries of layers 11..100 are dropped.
void ConvertToOldConstructionChangeTable(const ConstructionChangeTable& table, OldConstructionChangeTable& oldTable) {
  for (std::size_t s = 1; s <= ConstructionChangeSlots; ++s)
    for (std::size_t k = 1; k <= OldLayerShowLayers; ++k) oldTable.Slots[s][k] = table.Slots[s][k];
}

bool ReadConstructionChangeTable(const std::string& fileName, ConstructionChangeTable& table,
                                 ConstructionChangeLayout* layout) {
  EmptyConstructionChangeTable(table);
  if (layout != nullptr) *layout = ConstructionChangeLayout::Current;
  platform::BinaryFile file;
  if (!file.Open(fileName, platform::OpenMode::ReadOnly)) return false;
  // The file size is what tells the layouts apart.
  if (file.Size() == static_cast<int64_t>(OldConstructionChangeTableSize)) {
    OldConstructionChangeTable old;
    if (!file.Read(&old, sizeof old)) return false;
    ConvertOldConstructionChangeTable(old, table);
    if (layout != nullptr) *layout = ConstructionChangeLayout::Old;
    return true;
  }
  if (!file.Read(&table, sizeof table)) {
    // A failed read may have filled part of the table, so it is emptied again.
    EmptyConstructionChangeTable(table);
    return false;
  }
  return true;
}

int WriteConstructionChangeTable(const std::string& fileName, const ConstructionChangeTable& table,
                                 ConstructionChangeLayout layout) {
  // The explicit length keeps the zero bytes inside the table from ending the string early.
  if (layout == ConstructionChangeLayout::Current)
    return platform::WriteFileAtomically(fileName, std::string(reinterpret_cast<const char*>(&table), sizeof table));
  OldConstructionChangeTable old;
  ConvertToOldConstructionChangeTable(table, old);
  return platform::WriteFileAtomically(fileName, std::string(reinterpret_cast<const char*>(&old), sizeof old));
}

}  // namespace picks
