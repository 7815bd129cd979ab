/*
 * Handles the two layouts of layer-show records and of the construction-change table that
 * accompanies a layer show. Older data is spread into the current, larger structures, with the
 * added layers left empty.
 */
#include "picks/LayerShowFile.h"

#include <cstring>

#include "platform/BinaryFile.h"

namespace picks {

void ConvertOldLayerShowRecord(const OldLayerShowRecord& oldRecord, LayerShowRecord& record) {
  // The reset comes first, so layers beyond the old range hold no values from an earlier use of
  // the record.
  record = LayerShowRecord{};
  record.Position = oldRecord.Position;
  record.Reserved = oldRecord.Reserved;
  for (std::size_t k = 1; k <= OldLayerShowLayers; ++k) {
    record.Layers[k].Time = oldRecord.Layers[k].Time;
    record.Layers[k].Depth = oldRecord.Layers[k].Depth;
    record.Layers[k].Velocity = oldRecord.Layers[k].Velocity;
    record.Layers[k].Amplitude = oldRecord.Layers[k].Amplitude;
  }
}

std::size_t LayerShowRecordSize(const LayerShowHeader& header) {
  return header.RecordFormat == 0 ? sizeof(OldLayerShowRecord) : sizeof(LayerShowRecord);
}

// The first slot with a text whose range holds the position wins, both ends included. Without a
// match the caller's text stays as it was.
void GetConstructionChangeText(int32_t layer, float position, std::string& text, const ConstructionChangeTable& table) {
  if (layer < 1 || layer > LayerShowLayers) return;
  for (std::size_t s = 1; s <= ConstructionChangeSlots; ++s) {
    const ConstructionChangeEntry& entry = table.Slots[s][static_cast<std::size_t>(layer)];
    if (entry.Text.Length == 0) continue;
    if (entry.From <= position && position <= entry.To) {
      text = entry.Text.Str();
      return;
    }
  }
}

std::string ConstructionChangeFileName(const std::string& layerShowFileName) {
  if (layerShowFileName.size() < 3) return layerShowFileName + "COD";
  // Replaces the last three characters: "LINE1.LAY" gives "LINE1.COD".
  return layerShowFileName.substr(0, layerShowFileName.size() - 3) + "COD";
}

bool ReadConstructionChangeTable(const std::string& fileName, ConstructionChangeTable& table) {
  table = ConstructionChangeTable{};
  platform::BinaryFile file;
  if (!file.Open(fileName, platform::OpenMode::ReadOnly)) return false;
  // The layout is recognised by the file size alone.
  if (file.Size() == static_cast<int64_t>(OldConstructionChangeTableSize)) {
    // Old layout: 10 slots of 10 layers; layers 11..100 stay empty.
    std::vector<ConstructionChangeEntry> old(OldConstructionChangeTableSize / sizeof(ConstructionChangeEntry));
    if (!file.Read(old.data(), OldConstructionChangeTableSize)) return false;
    // The old file stores slot after slot, 0-based: slot 2, layer 3 is element 12.
    for (std::size_t s = 1; s <= ConstructionChangeSlots; ++s)
      for (std::size_t k = 1; k <= OldLayerShowLayers; ++k) table.Slots[s][k] = old[(s - 1) * OldLayerShowLayers + k - 1];
    return true;
  }
  if (!file.Read(&table, sizeof table)) {
    // A failed read may have filled part of the table, so it is emptied again.
    table = ConstructionChangeTable{};
    return false;
  }
  return true;
}

}  // namespace picks
