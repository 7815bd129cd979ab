// Format codes, dialog filters and the input-file list of the start of a conversion.
#include "io/import/ImportFileChoice.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <utility>

#include "headers/GeometryFiles.h"
#include "headers/IoState.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/state/CommandLine.h"
#include "shell/state/ShellState.h"

namespace io {

namespace {

// The views point at string literals, which live as long as the program, so names handed on from
// the table stay valid.
struct FormatNameCode {
  std::string_view name;
  int32_t code;
};

// Names with one code, in the order they are tested. "FREE XXBIT" is decided by its bit choice.
constexpr FormatNameCode ImportStartFormatCodes[] = {
    {"RADAN", 1},          {"RADAN_ANALOG", 1},       {"CSP", 3},
    {"BISON-2", 4},        {"PULSEEKKO", 5},          {"TRS2000", 6},
    {"BGREMR", 7},         {"BGREMRNEW", 12},         {"BGREMRHELI", 15},
    {"DMTKR", 17},         {"BGRBHRU", 18},           {"RAMAC", 8},
    {"MALA RD3", 8},       {"MALA RD7", 8},           {"MALA RD6", 33},
    {"ABEM", 9},           {"GEOSCAN32", 10},         {"NWF", 11},
    {"NICOLET", 13},       {"UTSI", 14},              {"INFRASENSE", 16},
    {"IDS", 19},           {"SEGY", 20},              {"SEG2", 21},
    {"SEG2-RADAR", 21},    {"YOKOGAWA", 22},          {"RADSYS", 24},
    {"OSU DZ2", 26},       {"KGS", 27},               {"JSF", 28},
    {"PS3-Sonne", 29},     {"ASCII-MATRIX", 30},      {"ASCII-1COLUM", 31},
    {"ASCII-1COLUM-ALPS", 32}, {"ASCII-3COLUMS", 37}, {"ASCII-3D-QUORVEN", 34},
    {"ASCII-GEOTOMCG", 39}, {"FD-total wavefield", 35}, {"SES", 36},
    {"UWB-MEODAT", 38},    {"HP-network", 40},        {"ASCII-MATRIX-FREQ", 49},
    {"GEOSCANNERS_GSF", 45}, {"VIY", 46},             {"SEGY-PRISM", 47},
    {"IMPULSERADAR", 48},  {"DECOD", 51},             {"SARA DRM", 52},
    {"STRATAWAVE", 53},    {"HCD", 54},               {"BITMAP", 50},
};

// Codes of "FREE XXBIT" by the item of its bit choice: 8, 16, 32 bit, 32 and 64 bit FP.
constexpr int32_t ImportStartFreeBitCodes[] = {2, 23, 25, 42, 41};

// One "description|patterns" pair; several patterns within it are separated by semicolons, as in
// "*.sgy;*.seg;*.segy".
struct FormatFilter {
  std::string_view name;
  std::string_view filter;
};

// Formats without a row, such as CSP, get only the all-files filter. "3D-Radar" has no row because
// its filter depends on a second choice.
constexpr FormatFilter ImportStartFilters[] = {
    {"RADAN", "GSSI dzt-files|*.dzt"},
    {"RADAN_ANALOG", "GSSI dzt-files|*.dzt"},
    {"PULSEEKKO", "Pulseekko dt1-files|*.dt1"},
    {"RAMAC", "Mala rd3-files|*.rd3"},
    {"MALA RD3", "Mala rd3-files|*.rd3"},
    {"MALA RD7", "Mala rd7-files|*.rd7"},
    {"MALA RD6", "Mala rd6-files|*.rd6"},
    {"IMPULSERADAR", "IMPULSERADAR iprb-files|*.iprb"},
    {"DECOD", "Decod files|*.*"},
    {"GEOSCAN32", "Geoscan32 files|*.gpr*;*.prd"},
    {"IDS", "IDS dt-files|*.dt"},
    {"SEGY", "SEGY-files|*.sgy;*.seg;*.segy"},
    {"SEGY-PRISM", "SEGY-files|*.sgy"},
    {"SEG2", "SEG2-files|*.sg2;*.dat;*.rad;*.seg2"},
    {"SEG2-RADAR", "SEG2-files|*.sg2;*.dat;*.rad;*.seg2"},
    {"GEOSCANNERS_GSF", "Geoscanners gsf-files|*.gsf"},
    {"VIY", "VIY sgpr-files|*.sgpr"},
    {"HCD", "HCD-files|*.hcd"},
};

constexpr std::string_view ImportStartAllFiles = "original data|*.*";

// Reads the lines of a text file (line ends LF or CR LF); false when it cannot be opened.
bool ReadImportStartLines(const std::string& path, std::vector<std::string>& lines) {
  if (!platform::FileExists(path)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line;
  // A last line without a line end is still delivered, and a line end at the very end of the file
  // adds no empty line.
  while (std::getline(in, line)) {
    // Binary mode leaves the CR of a CR LF line end in the text, so it is taken off here;
    // otherwise it would become part of a file name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return true;
}

// An empty line counts as blank too, since all_of is true for an empty range.
bool IsBlankImportStartLine(const std::string& line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\0'; });
}

// Adds an entry; false (after the warning) when 5000 entries are there already.
bool AddImportStartEntry(std::vector<std::string>& entries, std::string name) {
  // The test comes before the push, so the list never grows past the limit. Callers take false as
  // the end of reading and keep the entries already there; it is not a failure of the start.
  if (entries.size() >= static_cast<std::size_t>(MaxImportFiles)) {
    platform::ShowWarning("max number of " + std::to_string(MaxImportFiles) + " datasets reached");
    return false;
  }
  entries.push_back(std::move(name));
  return true;
}

// Alphabetical order without regard to case.
bool ImportStartNameBefore(const std::string& a, const std::string& b) {
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes above 127 have where char is signed. "A.DT" and "a.dt" compare as equal, neither coming
  // before the other.
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

// False (after the message) for a name that is not a plain name in the input folder.
bool AcceptImportStartName(const std::string& name) {
  if (FileNameStaysInFolder(name)) return true;
  ShowNameOutsideFolder(name);
  return false;
}

}  // namespace

// The codes are those of the format table, so one code can admit several names: 8 lets through
// both "RAMAC" and "MALA RD3", while "MALA RD6" with 33 is refused.
bool IsDirectImportFormatCode(int32_t code) {
  for (int32_t listed : {1, 5, 8, 10, 14, 19, 20, 21, 48}) {
    if (code == listed) return true;
  }
  return false;
}

std::string DirectImportFileName() {
  const shell::GlobalState& g = shell::Globals;
  // The conditional binds weaker than ||, so either of the two modes selects the quick-load name.
  return g.Quick2DMode || g.CrossholeMode ? g.AutoImportFileName : shell::CommandLineArgument(1);
}

int32_t ImportFormatCodeOfName(std::string_view name, int32_t freeBitItem) {
  if (name == "FREE XXBIT") {
    // The bound 5 must match the length of ImportStartFreeBitCodes. Item 3 gives 42 and item 4
    // gives 41; an item of -1 gives 0.
    return freeBitItem >= 0 && freeBitItem < 5 ? ImportStartFreeBitCodes[freeBitItem] : 0;
  }
  // Several names may share a code, such as "SEG2" and "SEG2-RADAR" with 21, so a code cannot be
  // turned back into one name.
  for (const FormatNameCode& entry : ImportStartFormatCodes) {
    if (entry.name == name) return entry.code;
  }
  return 0;
}

// "FREE XXBIT" is left out because it is handled outside the table.
std::vector<std::string_view> ImportFormatNamesWithCode() {
  std::vector<std::string_view> names;
  for (const FormatNameCode& entry : ImportStartFormatCodes) names.push_back(entry.name);
  return names;
}

std::string ImportFileFilterOf(std::string_view format, bool threeDrFiles) {
  std::string_view own;
  if (format == "3D-Radar") {
    own = threeDrFiles ? "3D-Radar 3dr files|*.3dr" : "3D-Radar volume files|*.vol";
  }
  // A match here would replace the filter set above, so a "3D-Radar" row in the table would
  // override the threeDrFiles choice.
  for (const FormatFilter& entry : ImportStartFilters) {
    if (entry.name == format) own = entry.filter;
  }
  if (own.empty()) return std::string(ImportStartAllFiles);
  // The format's own pair comes first and the all-files pair second: "IDS" gives "IDS
  // dt-files|*.dt|original data|*.*".
  return std::string(own) + "|" + std::string(ImportStartAllFiles);
}

bool ReadImportListFile(const std::string& listFile, std::vector<std::string>& entries) {
  // Cleared before the file is opened, so a list file that cannot be read leaves no names of an
  // earlier call behind.
  entries.clear();
  std::vector<std::string> lines;
  if (!ReadImportStartLines(listFile, lines)) {
    platform::ShowError("error during assigning list file " + listFile);
    return false;
  }
  for (const std::string& line : lines) {
    std::string name;
    for (char c : line) {
      if (c != ' ' && c != '\t' && c != '\0') name += c;
    }
    if (name.empty()) continue;
    // A refused name ends the whole reading, and the names before it are still in entries; a
    // caller must not use the list after false.
    if (!AcceptImportStartName(name)) return false;
    // A full list leaves the loop but still returns true, so the conversion can go on with the
    // first 5000 names.
    if (!AddImportStartEntry(entries, std::move(name))) break;
  }
  return true;
}

bool ReadGeometryFileListNames(const std::string& listFile, std::vector<std::string>& entries) {
  entries.clear();
  std::vector<std::string> lines;
  if (!ReadImportStartLines(listFile, lines)) {
    platform::ShowError("error during assigning geometry filelist " + listFile);
    return false;
  }
  for (const std::string& line : lines) {
    if (IsBlankImportStartLine(line)) continue;
    // Built anew for every line, so no value of the line before can carry over.
    GeometryLineFields fields;
    bool error = false;
    ParseGeometryLine(line, fields, error);
    if (!AcceptImportStartName(fields.Name)) return false;
    if (!AddImportStartEntry(entries, fields.Name)) break;
  }
  return true;
}

bool ReadMultiComponentFileNames(const std::string& componentFile, const std::string& importDir,
                                 std::vector<std::string>& entries, bool& missingDataFile) {
  entries.clear();
  missingDataFile = false;
  std::vector<std::string> lines;
  if (!ReadImportStartLines(componentFile, lines)) {
    platform::ShowError("error during assigning multicomponent file " + componentFile);
    return false;
  }
  for (const std::string& line : lines) {
    if (IsBlankImportStartLine(line)) continue;
    MultiComponentFields fields;
    bool error = false;
    ParseMultiComponentLine(line, fields, error);
    if (error) {
      // For a name that leads out of the input folder this more exact message comes before the
      // general error below.
      if (!fields.Name.empty() && !FileNameStaysInFolder(fields.Name)) ShowNameOutsideFolder(fields.Name);
      platform::ShowError("error during reading multicomponent file " + componentFile);
      return false;
    }
    // The missing file stays in the list and the function still returns true, so the caller has to
    // look at missingDataFile as well as at the result. The message appears once for each missing
    // file.
    if (!platform::FileExists(platform::JoinPath(importDir, fields.Name))) {
      platform::ShowError("at least one datafile does not exist - please check");
      missingDataFile = true;
    }
    if (!AddImportStartEntry(entries, fields.Name)) break;
  }
  return true;
}

void SortChosenImportFiles(std::vector<std::string>& names) {
  std::stable_sort(names.begin(), names.end(), ImportStartNameBefore);
  // On an empty list the lambda never runs, so names.front() is not called; sameLength is then
  // true and no question is asked.
  const bool sameLength = std::all_of(names.begin(), names.end(),
                                      [&](const std::string& name) { return name.size() == names.front().size(); });
  if (!sameLength &&
      platform::AskYesNo("filenames have different lengths - sorting may be incorrect - resort based on filenamelengths?")) {
    // The sort must be stable to keep the alphabetical order within one length. "line1", "line10",
    // "line2" become "line1", "line2", "line10", which puts the numbers in counting order.
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
  }
  // Cut only after sorting, so the names dropped are the last ones in the final order, not the
  // last ones chosen.
  if (names.size() > static_cast<std::size_t>(MaxImportFiles)) {
    platform::ShowWarning("max number of " + std::to_string(MaxImportFiles) + " datasets reached");
    names.resize(static_cast<std::size_t>(MaxImportFiles));
  }
}

bool StoreImportFileList(const std::vector<std::string>& entries) {
  ImportConversionState& c = ImportConversion;
  // Only the count is reset; slots above the new count keep their old text, so readers of the list
  // must stop at ImportFileCount.
  c.ImportFileCount = 0;
  bool tooLong = false;
  for (const std::string& entry : entries) {
    if (c.ImportFileCount >= MaxImportFiles) break;
    tooLong = tooLong || entry.size() > MaxImportFileNameLength;
    // The list is 1-based: the count is raised first, so the first entry goes to index 1. A name
    // of 81 characters is stored without its last one.
    c.ImportFileList[static_cast<std::size_t>(++c.ImportFileCount)] = entry.substr(0, MaxImportFileNameLength);
  }
  // Tested after the loop, so the message is shown once however many names are too long.
  if (!tooLong) return true;
  platform::ShowError("length of original filename (without path) must not exceed " +
                      std::to_string(MaxImportFileNameLength) + " characters - please check");
  return false;
}

}  // namespace io
