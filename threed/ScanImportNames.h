#pragma once
// The names of the 3D scan window's import: the import format of each data format of the
// window, the name of the converted file, the order of file names and sort keys, and the texts
// the window shows of the import report and the working directory.
#include <cstdint>
#include <string>
#include <vector>

namespace threed {

// Items of the window's "data format" group that the import treats apart.
inline constexpr int32_t ScanFormatMalaRd3 = 0;
inline constexpr int32_t ScanFormatIds = 4;
inline constexpr int32_t ScanFormatSeg2 = 5;
inline constexpr int32_t ScanFormatSegy = 6;
inline constexpr int32_t ScanFormatMalaRd6 = 7;
inline constexpr int32_t ScanFormatIdsFixedArray = 8;
inline constexpr int32_t ScanFormatGeoscan32 = 9;
inline constexpr int32_t ScanFormatSegyPrism = 11;
inline constexpr int32_t ScanFormatCount = 12;

// The conversion of one data format: the import's format code, its format name and the filter
// of the file dialog.
struct ScanImportFormat {
  int32_t code;
  const char* formatName;
  const char* filter;
};

// The format of item `dataFormat` (0..11) of "data format"; item 0 for any other index.
const ScanImportFormat& ScanImportFormatOf(int32_t dataFormat);

// The output name of the import: the typed name (at most 20 characters), "Scan3DFile" when it
// is empty, padded with "_" to 8 characters.
std::string ScanOutputProfileName(const std::string& typed);

// The order of the import's sorted lists: ascending, case-insensitive, with "_" before the
// digits and letters so that positions padded in front with "_" sort by their value.
bool ScanNameLess(const std::string& a, const std::string& b);

// `names` in the order of ScanNameLess; descending when `descending`.
void SortScanNames(std::vector<std::string>& names, bool descending = false);

// The position across of a scan file as the sort keys hold it: fixed-point text with 6
// decimals, "_" put in front until it has 15 characters.
std::string ScanPositionKeyText(double position);

// A converted scan file and the key that orders it: the first letter of its profile direction,
// the polarization half ('1', '2', or '_' without two polarizations), its position across and
// its upper-cased name. The name, as chosen, stands beside the key, so that no position is too
// long to give it back.
struct ScanFileKey {
  std::string key;
  std::string name;
};

ScanFileKey MakeScanFileKey(char direction, char half, double position, const std::string& name);

// The names of `keys` in the order of their keys.
std::vector<std::string> NamesInKeyOrder(std::vector<ScanFileKey> keys);

// A line of the import report as the 3D scan window lists it: without its last character and
// without the blanks before that character.
std::string ScanReportListLine(const std::string& line);

// The caption of "working directory" for `projectDir`: "working directory:" followed by the
// folder when it is shorter than 36 characters, else the folder alone.
std::string WorkingDirectoryCaption(const std::string& projectDir);

// The companion of a 3D-file that holds its data for time slices: the name without its
// extension, "SEC." and the upper-cased extension.
std::string ThreeDCompanionFileName(const std::string& fileName);

}  // namespace threed
