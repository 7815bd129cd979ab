#pragma once
// IDS .dt files of multi-antenna arrays: a tagged header area and a data header, then traces of
// 16- or 32-bit samples each after a 4-byte tag that may carry a marker; markers also from the
// companion mark????.txt file, and the GPS markers of channel 1 copied to the other channels
// of a "multichannel" run.
#include <cstdint>
#include <memory>
#include <string>

#include "io/import/ImportFormatReader.h"

namespace io {

inline constexpr int32_t IdsFormat = 19;  // "IDS"

std::unique_ptr<ImportFormatReader> MakeIdsReader();

// The marker file of the IDS data file `path`: the extension replaced by ".txt" and the four
// characters before the last eight ones of the name by "mark" (LINE0001.dt: mark0001.txt);
// "" when the name is too short.
std::string IdsMarkerFilePath(const std::string& path);

// The trace tag `word` reduced to its marker kind: words above 3145728 less 3145728, and above
// 12288 then less 12288 more.
uint32_t ReducedIdsTraceTag(uint32_t word);

}  // namespace io
