/*
 * Maps the scan window's data formats to import settings and builds the names, sort keys and
 * display texts of the import. The sorting rests on one character ranking: ScanNameLess applies
 * it, and both the plain name lists and the scan file keys are ordered through it. Key building
 * and ranking depend on each other, because the padding of positions works only while "_" ranks
 * below the digits.
 */
#include "threed/ScanImportNames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

#include "shell/project/FileNameRoutines.h"

namespace threed {

namespace {

// The row index is the window's item number, so the rows must stay in step with the ScanFormat
// constants. IDS stands twice, as items 4 and 8 share one conversion.
constexpr std::array<ScanImportFormat, ScanFormatCount> kScanImportFormats{{
    {8, "MALA RD3", "original data (*.rd3)|*.rd3"},
    {14, "UTSI", "original data (*.hdr)|*.hdr"},
    {5, "PULSEEKKO", "original data (*.dt1)|*.dt1"},
    {1, "RADAN", "original data (*.dzt)|*.dzt"},
    {19, "IDS", "original data (*.dt)|*.dt"},
    {21, "SEG2", "original data (*.sg2)|*.sg2"},
    {20, "SEGY", "original data (*.sgy;*.seg)|*.sgy;*.seg"},
    {33, "MALA RD6", "original data (*.rd6)|*.rd6"},
    {19, "IDS", "original data (*.dt)|*.dt"},
    {10, "GEOSCAN32", "original data (*.gpr)|*.gpr?"},
    {48, "IMPULSERADAR", "original data (*.iprb)|*.iprb"},
    {47, "SEGY-PRISM", "original data (*.sgy)|*.sgy"},
}};

constexpr size_t kTypedNameLimit = 20;
constexpr size_t kShortestProfileName = 8;
constexpr size_t kPositionKeyWidth = 15;
constexpr size_t kWorkingDirectoryCaptionLimit = 36;

// The rank of a character in the import's order: upper case, "_" just before the digits.
int ScanNameRank(char c) {
  if (c == '_') return '0' - 1;
  return std::toupper(static_cast<unsigned char>(c));
}

}  // namespace

const ScanImportFormat& ScanImportFormatOf(int32_t dataFormat) {
  if (dataFormat < 0 || dataFormat >= ScanFormatCount) dataFormat = 0;
  return kScanImportFormats[static_cast<size_t>(dataFormat)];
}

std::string ScanOutputProfileName(const std::string& typed) {
  // Cut first, then padded: "Line5" becomes "Line5___".
  std::string name = typed.substr(0, kTypedNameLimit);
  if (name.empty()) name = "Scan3DFile";
  if (name.size() < kShortestProfileName) name.append(kShortestProfileName - name.size(), '_');
  return name;
}

bool ScanNameLess(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return ScanNameRank(x) < ScanNameRank(y); });
}

void SortScanNames(std::vector<std::string>& names, bool descending) {
  std::stable_sort(names.begin(), names.end(), ScanNameLess);
  // Names that differ only in case count as equal, and the reversal also turns their order round.
  if (descending) std::reverse(names.begin(), names.end());
}

std::string ScanPositionKeyText(double position) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6f", position);
  std::string padded = text;
  // 2.5 becomes "_______2.500000" and 10 becomes "______10.000000". At the seventh character "_"
  // meets "1", so 2.5 sorts first; without the padding "10" would.
  if (padded.size() < kPositionKeyWidth) padded.insert(0, kPositionKeyWidth - padded.size(), '_');
  return padded;
}

ScanFileKey MakeScanFileKey(char direction, char half, double position, const std::string& name) {
  std::string upper = name;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  ScanFileKey entry;
  // Direction decides first, then half, position and name. 'X', '1', 2.5 and "a.dt" give
  // "X1_______2.500000_A.DT".
  entry.key = std::string(1, direction) + half + ScanPositionKeyText(position) + "_" + upper;
  entry.name = name;
  return entry;
}

std::vector<std::string> NamesInKeyOrder(std::vector<ScanFileKey> keys) {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const ScanFileKey& a, const ScanFileKey& b) { return ScanNameLess(a.key, b.key); });
  std::vector<std::string> names;
  names.reserve(keys.size());
  // The names can be moved out because `keys` is the function's own copy.
  for (ScanFileKey& entry : keys) names.push_back(std::move(entry.name));
  return names;
}

std::string ScanReportListLine(const std::string& line) {
  if (line.empty()) return line;
  std::string listed = line.substr(0, line.size() - 1);
  // With blanks alone the search gives npos, which plus 1 wraps to 0, so the whole text is erased.
  listed.erase(listed.find_last_not_of(' ') + 1);
  return listed;
}

std::string WorkingDirectoryCaption(const std::string& projectDir) {
  if (projectDir.size() < kWorkingDirectoryCaptionLimit) return "working directory:" + projectDir;
  return projectDir;
}

std::string ThreeDCompanionFileName(const std::string& fileName) {
  std::string base = fileName;
  // Shortens the copy in place; the extension is still read from the full name.
  shell::RemoveFileExtension(base);
  return base + "SEC." + shell::GetFileExtension(fileName);
}

}  // namespace threed
