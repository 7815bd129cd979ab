/*
 * Mirrors a layer show by copying its records from last to first with new positions, then mirrors
 * the position ranges of its construction-change table. The layer-show copy is built through an
 * atomic writer and committed once the table has been read and flipped.
 */
#include "picks/LayerShowFlip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "pickfiles/LayerShowFile.h"
#include "platform/AtomicFileWriter.h"
#include "platform/BinaryFile.h"
#include "platform/Prompter.h"

namespace picks {
namespace {

// The code ranges of every slot and layer mirrored at flipX (empty entries too, they stay
// meaningless).
void FlipConstructionChangeTable(ConstructionChangeTable& table, float start, float flipX) {
  for (std::size_t s = 1; s <= ConstructionChangeSlots; ++s)
    for (std::size_t k = 1; k <= static_cast<std::size_t>(LayerShowLayers); ++k) {
      ConstructionChangeEntry& entry = table.Slots[s][k];
      // With start 10 and flipX 50, a range from 20 to 30 turns into 50 and 40.
      float from = start + (flipX - (entry.From - start));
      float to = start + (flipX - (entry.To - start));
      // Mirroring reverses the ends of a range. Lookups need From at or below To, so the example
      // is stored as 40 to 50.
      if (from > to) std::swap(from, to);
      entry.From = from;
      entry.To = to;
    }
}

}  // namespace

void XFlipLayerShow(const std::string& input, const std::string& output, bool& failed, float flipX) {
  if (input.empty() || output.empty()) return;
  const auto fail = [&failed](const std::string& message) {
    platform::ShowError(message);
    failed = true;
  };
  platform::BinaryFile in;
  LayerShowHeader header;
  if (!in.Open(input, platform::OpenMode::ReadOnly)) return fail("error during opening layershow-file " + input);
  platform::AtomicFileWriter out;
  if (!out.Begin(output)) return fail("error during opening output-file " + output);
  if (!in.Read(&header, sizeof header)) return fail("error during reading from file " + input);
  // The header is copied unchanged, including the record format, so the output records must keep
  // the input's size.
  out.File().Write(&header, sizeof header);
  const std::size_t recordSize = LayerShowRecordSize(header);
  // The record count follows from the file size. It is rounded, so leftover bytes of less than
  // half a record are ignored.
  const auto records = static_cast<int64_t>(
      std::nearbyint(static_cast<double>(in.Size() - static_cast<int64_t>(LayerShowHeaderSize)) /
                     static_cast<double>(recordSize)));
  std::vector<char> raw(recordSize);
  // Reading backwards keeps the new positions ascending: 0, 1, 3 mirrored at 3 are written as 0,
  // 2, 3.
  for (int64_t j = records; j >= 1; --j) {
    if (!in.Seek(static_cast<int64_t>(LayerShowHeaderSize) + (j - 1) * static_cast<int64_t>(recordSize)) ||
        !in.Read(raw.data(), recordSize))
      return fail("error during reading from file " + input);
    // Both layouts start with the position as a 32-bit float.
    float position = 0;
    // Only the first four bytes change; the rest of the record is copied as it is, whichever
    // layout it has.
    std::memcpy(&position, raw.data(), sizeof position);
    position = flipX - position;
    std::memcpy(raw.data(), &position, sizeof position);
    out.File().Write(raw.data(), static_cast<int64_t>(recordSize));
  }

  const std::string inCode = ConstructionChangeFileName(input);
  const std::string outCode = ConstructionChangeFileName(output);
  ConstructionChangeTable table;
  ConstructionChangeLayout layout = ConstructionChangeLayout::Current;
  // The table is read before the commit, so a failure here leaves the layer-show output
  // unreplaced. The layout it reports is passed on to the writing below.
  if (!ReadConstructionChangeTable(inCode, table, &layout)) return fail("error during opening CODE-file " + inCode);
  FlipConstructionChangeTable(table, header.StartPosition, flipX);
  if (!out.Commit()) return fail("error during opening output-file " + output);
  if (WriteConstructionChangeTable(outCode, table, layout) != 0)
    return fail("error during opening output CODE-file " + outCode);
}

}  // namespace picks
