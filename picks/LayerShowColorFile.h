#pragma once
// The layer-show colour file (.lco): for each of the 100 layers its colour (int32, red in the low
// byte), thick flag and dash flag, 6 bytes a layer. Older files of 500 bytes hold no dash flags.
// The tables are those of shell::LayerShow.
#include <string>

namespace picks {

inline constexpr int LayerShowColorFileSize = 600;
inline constexpr int OldLayerShowColorFileSize = 500;

// Writes the colour tables through the safe writer; a failure is shown ("error during writing
// file") and leaves the file that stood there unchanged.
bool SaveLayerShowColors(const std::string& fileName);

// Reads the colour tables. A file that cannot be read gives "error during reading file", one
// neither 500 nor 600 bytes long "wrong fileformat"; both change nothing. A 500-byte file keeps
// the dash flags.
bool LoadLayerShowColors(const std::string& fileName);

}  // namespace picks
