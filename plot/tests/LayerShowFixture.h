#pragma once
// Layer-show files for the print tests: records of one layer at a constant distance step, in the
// new or the old record layout, and the construction-change file beside them.
#include <string>
#include <vector>

#include "pickfiles/LayerShowFile.h"
#include "platform/testing/TempFolder.h"

namespace plot::testsupport {

// Layer 1 of each record: its time in the profile and its depth (0: none).
struct LayerShowPoint {
  float time = 0;
  float depth = 0;
};

// A layer show of one record per point, `increment` apart from `start` on; returns its path.
inline std::string WriteLayerShow(const platform::testsupport::TempFolder& folder, const std::string& name,
                                  const std::vector<LayerShowPoint>& points, float start, float increment,
                                  bool old = false) {
  picks::LayerShowHeader header;
  header.LayerCount = 100;
  header.RecordFormat = old ? 0 : 1;
  header.Increment = increment;
  header.StartPosition = start;
  std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const float position = start + increment * static_cast<float>(i);
    if (old) {
      picks::OldLayerShowRecord r;
      r.Position = position;
      r.Layers[1].Time = points[i].time;
      r.Layers[1].Depth = points[i].depth;
      bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
    } else {
      picks::LayerShowRecord r;
      r.Position = position;
      r.Layers[1].Time = points[i].time;
      r.Layers[1].Depth = points[i].depth;
      bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
  }
  return folder.Write(name, bytes);
}

// The construction-change file of `layerShowFile`: `text` names layer 1 over from..to.
inline void WriteLayerName(const platform::testsupport::TempFolder& folder, const std::string& layerShowFile,
                           const std::string& text, float from, float to) {
  picks::ConstructionChangeTable table{};
  picks::ConstructionChangeEntry& entry = table.Slots[1][1];
  entry.Text.Length = static_cast<uint8_t>(text.size());
  text.copy(entry.Text.Chars, text.size());
  entry.Used = 1;
  entry.From = from;
  entry.To = to;
  const std::string codFile = picks::ConstructionChangeFileName(layerShowFile);
  folder.Write(codFile.substr(codFile.find_last_of('/') + 1),
               std::string(reinterpret_cast<const char*>(&table), sizeof table));
}

}  // namespace plot::testsupport
