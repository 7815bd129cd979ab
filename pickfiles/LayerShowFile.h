#pragma once
// The layer-show file (.LAY): a 155-byte header and one fixed record per position along the
// profile, holding for up to 100 layer boundaries their time, depth, velocity and amplitude.
// Old files (header RecordFormat 0) hold 168-byte records of 10 layers; every reader converts
// them into the 2808-byte layout. Beside it the construction-change table (.COD) names the
// code text of each layer over a distance range.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/profile/PackedRecord.h"
#include "shell/profile/ShortString.h"

namespace picks {

inline constexpr int32_t LayerShowLayers = 100;
inline constexpr int32_t OldLayerShowLayers = 10;
inline constexpr std::size_t LayerShowHeaderSize = 155;

struct LayerShowHeader {
  shell::PackedInt16 LayerCount;
  shell::PackedInt16 VelocityType;
  shell::PackedInt16 RecordFormat;  // 0: old 168-byte records
  shell::PackedInt16 Reserved1[2];
  shell::PackedFloat Increment;      // distance between records; readers refuse <= 0
  shell::PackedFloat StartPosition;  // position of record 1
  shell::PackedFloat SRDistance;
  shell::PackedInt32 Reserved2[7];
  shell::ShortString DistanceDimension;
  shell::ShortString TimeDimension;
  shell::ShortString VelocityDimension;
  shell::ShortString Reserved3[2];
};
static_assert(sizeof(LayerShowHeader) == LayerShowHeaderSize && alignof(LayerShowHeader) == 1);
static_assert(offsetof(LayerShowHeader, RecordFormat) == 4);
static_assert(offsetof(LayerShowHeader, Increment) == 10);
static_assert(offsetof(LayerShowHeader, StartPosition) == 14);
static_assert(offsetof(LayerShowHeader, DistanceDimension) == 50);

struct LayerEntry {
  shell::PackedFloat Time;   // two-way time of the boundary; 0: no boundary here
  shell::PackedFloat Depth;  // depth of the boundary; 0: not computed
  shell::PackedFloat Velocity;
  shell::PackedFloat Amplitude;
  shell::PackedFloat Reserved[3];
};
static_assert(sizeof(LayerEntry) == 28);

struct LayerShowRecord {
  shell::PackedFloat Position;
  shell::PackedInt32 Reserved;
  shell::OneBasedArray<LayerEntry, LayerShowLayers> Layers;
};
static_assert(sizeof(LayerShowRecord) == 2808 && alignof(LayerShowRecord) == 1);

struct OldLayerEntry {
  shell::PackedFloat Time;
  shell::PackedFloat Depth;
  shell::PackedFloat Velocity;
  shell::PackedFloat Amplitude;
};

struct OldLayerShowRecord {
  shell::PackedFloat Position;
  shell::PackedInt32 Reserved;
  shell::OneBasedArray<OldLayerEntry, OldLayerShowLayers> Layers;
};
static_assert(sizeof(OldLayerShowRecord) == 168 && alignof(OldLayerShowRecord) == 1);

// The old record in the new layout: the first two values as they are, layers 1..10 with their
// four values and zero reserved values, layers 11..100 empty.
void ConvertOldLayerShowRecord(const OldLayerShowRecord& oldRecord, LayerShowRecord& record);
// Layers 1..10 of a record (their four values) as an old record, for files of the old layout.
void ConvertToOldLayerShowRecord(const LayerShowRecord& record, OldLayerShowRecord& oldRecord);

// The time units whose picks give layer boundary times: "NSEK", "MSEK", "ns", "NSEC", "MSEC",
// "ms", "\xB5s" and "ps".
bool IsLayerTimeUnit(const std::string& unit);

// Record size of a file with this header: 168 for RecordFormat 0, else 2808.
std::size_t LayerShowRecordSize(const LayerShowHeader& header);

// --- Construction-change table (.COD) -----------------------------------------------------------

inline constexpr int32_t ConstructionChangeSlots = 10;
inline constexpr std::size_t ConstructionChangeTableSize = 50000;
inline constexpr std::size_t OldConstructionChangeTableSize = 5000;  // 10 slots of 10 layers

// A text of at most 40 characters after its length byte.
struct CodeText40 {
  uint8_t Length = 0;
  char Chars[40] = {};
  std::string Str() const { return std::string(Chars, Length > 40 ? 40 : Length); }
};

// An empty entry: no text, unused, From 1e10 and To -1e10 so that the first pick sets both.
struct ConstructionChangeEntry {
  CodeText40 Text;
  uint8_t Used = 0;
  shell::PackedFloat From = 1e10F;  // smallest and largest distance of the code text on the layer
  shell::PackedFloat To = -1e10F;
};
static_assert(sizeof(ConstructionChangeEntry) == 50);

struct ConstructionChangeTable {
  // Slots 1..10 of layers 1..100.
  shell::OneBasedArray<shell::OneBasedArray<ConstructionChangeEntry, LayerShowLayers>, ConstructionChangeSlots> Slots;
};
static_assert(sizeof(ConstructionChangeTable) == ConstructionChangeTableSize);

// The old table of 10 layers a slot (files of 5000 bytes).
struct OldConstructionChangeTable {
  shell::OneBasedArray<shell::OneBasedArray<ConstructionChangeEntry, OldLayerShowLayers>, ConstructionChangeSlots> Slots;
};
static_assert(sizeof(OldConstructionChangeTable) == OldConstructionChangeTableSize);

// Every entry of the table empty.
void EmptyConstructionChangeTable(ConstructionChangeTable& table);

// The slot of `layer` (1..100) that collects the picks of code text `code`: the first used slot
// with that text, else the first empty slot, which takes the text (at most 40 characters). None
// when the layer's 10 slots hold other texts.
ConstructionChangeEntry* ClaimConstructionChangeSlot(ConstructionChangeTable& table, int32_t layer,
                                                     const std::string& code);

// Widens the entry's distance range to hold `distance`.
void WidenConstructionChangeRange(ConstructionChangeEntry& entry, double distance);

// The old table in the new layout (layers 11..100 empty), and layers 1..10 of the new table back
// in the old layout.
void ConvertOldConstructionChangeTable(const OldConstructionChangeTable& oldTable, ConstructionChangeTable& table);
void ConvertToOldConstructionChangeTable(const ConstructionChangeTable& table, OldConstructionChangeTable& oldTable);

// The text of the first slot whose entry for `layer` has a text and a range From..To (ends
// included) that holds `position`; `text` keeps its value when none does.
void GetConstructionChangeText(int32_t layer, float position, std::string& text, const ConstructionChangeTable& table);

// The name of the construction-change file of a layer-show file: its last three characters
// replaced by "COD".
std::string ConstructionChangeFileName(const std::string& layerShowFileName);

enum class ConstructionChangeLayout { Old, Current };

// Reads the construction-change table from `fileName`: a file of exactly 5000 bytes in the old
// layout of 10 layers a slot, any other as 50000 bytes; `layout` (when given) tells which. A
// missing or short file leaves the table empty and returns false.
bool ReadConstructionChangeTable(const std::string& fileName, ConstructionChangeTable& table,
                                 ConstructionChangeLayout* layout = nullptr);

// Writes the table as the whole file `fileName` in the given layout, through the safe writer: on
// failure (I/O result returned, 0 on success) the file that stood there is unchanged.
int WriteConstructionChangeTable(const std::string& fileName, const ConstructionChangeTable& table,
                                 ConstructionChangeLayout layout = ConstructionChangeLayout::Current);

}  // namespace picks
