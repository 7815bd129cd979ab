#pragma once
// The export choices kept between runs through the settings file (section "export").
#include <cstddef>
#include <cstdint>
#include <string>

namespace io {

// ExportOutputFormat keeps at most this many characters.
inline constexpr std::size_t ExportOutputFormatCapacity = 40;

struct ExportSettingsState {
  std::string ExportOutputFormat;  // last chosen output format
  int32_t ExportBitmapWidth = 0;   // pixels of exported bitmaps
  int32_t ExportBitmapHeight = 0;
};

// The one instance shared by the whole program.
inline ExportSettingsState ExportSettings;

}  // namespace io
