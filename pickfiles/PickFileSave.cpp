// Writing a pick set as a pick file in the 84-, 80- or 52-byte entry layout.
#include <algorithm>
#include <cstring>
#include <vector>

#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "platform/AtomicFileWriter.h"
#include "platform/BinaryFile.h"
#include "platform/Prompter.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/state/ShellState.h"

namespace picks {
namespace {

// Old and Short hold the same fields in the same order and differ only in the width of the first
// seven: 7 * 8 + 24 = 80 bytes against 7 * 4 + 24 = 52.
enum class EntryLayout { Current, Old, Short };

// The type of `value` decides how many bytes go into the file, so callers must cast to the type on
// disk first.
template <class T>
void Append(std::vector<uint8_t>& bytes, T value) {
  const auto* raw = reinterpret_cast<const uint8_t*>(&value);
  bytes.insert(bytes.end(), raw, raw + sizeof value);
}

// Entry `pick` in `layout` behind `bytes`.
void AppendEntry(std::vector<uint8_t>& bytes, const LineGraphValueRecord& pick, EntryLayout layout) {
  if (layout == EntryLayout::Current) {
    const auto* raw = reinterpret_cast<const uint8_t*>(&pick);
    bytes.insert(bytes.end(), raw, raw + sizeof pick);
    return;
  }
  // This is the order in which WidenEntry reads the fields back; the two must be changed together.
  const double coordinates[] = {pick.SourceX,   pick.SourceY,   pick.SourceZ, pick.ReceiverX,
                                pick.ReceiverY, pick.ReceiverZ, pick.Distance};
  for (double value : coordinates) {
    if (layout == EntryLayout::Old) {
      Append(bytes, value);
    } else {
      Append(bytes, static_cast<float>(value));
    }
  }
  // Time is a single in both older layouts, so it stands outside the loop that chooses the width.
  Append(bytes, static_cast<float>(pick.Time));
  Append(bytes, static_cast<float>(pick.Amplitude));
  Append(bytes, static_cast<float>(pick.Velocity));
  Append(bytes, static_cast<int32_t>(pick.TraceNumber));
  Append(bytes, static_cast<int32_t>(pick.Code));
  Append(bytes, static_cast<int32_t>(pick.ProfileNumber));
}

void WritePickFile(int32_t count, TotalLineGraphRecord& picks, bool& failed, std::string fileName, bool shortFormat) {
  // Set first and cleared only at the very end, so every early return reports a failure.
  failed = true;
  shell::RemoveFileExtension(fileName);
  if (fileName.empty()) {
    platform::ShowError("file name not specified");
    return;
  }
  const bool inProjectFolder =
      !shortFormat && shell::Globals.CrossholeMode && !shell::Globals.CrossholeProjectTree;
  const std::string fullName =
      shell::Globals.ProjectDir + (inProjectFolder ? "/" : "/LINEDATA/") + fileName + ".PCK";
  // Recorded before the file is created, so it names this file even when saving fails.
  if (!shortFormat) PickSets.LastPickFileName = fullName;

  const int32_t entries = ValidPickCount(count, picks);
  // Must equal the number of entries written, because the loader finds the entry size from it: 10
  // entries of 80 bytes are recognised by 800 = 80 * 10. The caller's header is changed even if
  // the writing fails.
  picks.LineGraphHeader.NoOfPoints = entries;
  const EntryLayout layout =
      shortFormat ? EntryLayout::Short : (PickSets.PickSaveOldFormat ? EntryLayout::Old : EntryLayout::Current);
  platform::AtomicFileWriter out;
  if (!out.Begin(fullName)) {
    platform::ShowError("error during opening pick file " + fullName);
    return;
  }
  platform::BinaryFile& file = out.File().Bytes();
  bool written = file.Write(&picks.LineGraphHeader, sizeof(LineGraphHeaderRecord));
  if (layout == EntryLayout::Current) {
    // The entries in memory are the entries of the file.
    written = written && file.Write(picks.LineGraphValues.data(), sizeof(LineGraphValueRecord) * static_cast<size_t>(entries));
  } else {
    constexpr size_t kChunkBytes = 1 << 20;
    std::vector<uint8_t> bytes;
    // The buffer is written out after the entry that takes it to the chunk size, so it can exceed
    // that size by less than one entry; the extra room avoids a reallocation.
    bytes.reserve(kChunkBytes + sizeof(LineGraphValueRecord));
    for (int32_t i = 0; i < entries && written; ++i) {
      AppendEntry(bytes, picks.LineGraphValues[static_cast<size_t>(i)], layout);
      // The last entry also triggers a write, so nothing is left over after the loop. An empty set
      // gets only its header written.
      if (bytes.size() >= kChunkBytes || i == entries - 1) {
        written = file.Write(bytes.data(), bytes.size());
        bytes.clear();
      }
    }
  }
  // Commit is reached only when every write succeeded; otherwise the new file is never put in
  // place.
  if (!written || !out.Commit()) {
    platform::ShowError("error during writing pick file " + fullName);
    return;
  }
  failed = false;
}

}  // namespace

void SavePickFile(int32_t& count, TotalLineGraphRecord& picks, bool& failed, std::string fileName) {
  WritePickFile(count, picks, failed, std::move(fileName), false);
}

void SavePickFileShortFormat(int32_t& count, TotalLineGraphRecord& picks, bool& failed, std::string fileName) {
  // The flag outranks PickSets.PickSaveOldFormat, so the entries have 52 bytes whatever that
  // setting is.
  WritePickFile(count, picks, failed, std::move(fileName), true);
}

}  // namespace picks
