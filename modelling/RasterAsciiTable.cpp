/*
 * Exchanges five raster files of a model with one text table that has a line per grid node: x, y,
 * z, then one value per raster. Export takes the grid from the model's parameter file, while
 * import relies on the shared FDParameters already describing it and only checks the table's first
 * line against them. Both go through the planes, then the columns of a plane, then the nodes of a
 * column, and hold one column in memory at a time. Output goes through atomic writers that are
 * committed at the very end, so an error while reading leaves existing files as they were.
 */
#include "modelling/RasterAsciiTable.h"

#include <array>
#include <climits>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "modelling/FDParameters.h"
#include "modelling/ModelFolder.h"
#include "modelling/ModellingState.h"
#include "modelling/RasterFileText.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/profile/TraceRecord.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"

namespace modelling {
namespace {

// The order is part of the table format: it fixes which value column belongs to which raster, and
// the cases of AppendAsciiRasterValue depend on it.
constexpr std::array<const char*, 5> AsciiRasterExtensions{".FDP", ".FDS", ".FDD", ".FDQ", ".FDI"};
constexpr std::size_t AsciiRasterCount = AsciiRasterExtensions.size();
constexpr int32_t AsciiRasterFieldWidth = 12;

// Cuts the last four characters whatever they are, so "A.FDP" gives "A"; a shorter name comes back
// whole.
std::string AsciiRasterBaseOf(const std::string& rasterFile) {
  return rasterFile.size() >= 4 ? rasterFile.substr(0, rasterFile.size() - 4) : rasterFile;
}

// The whitespace-separated numbers of a table line, at most `wanted` of them; no value when a
// token is no number.
std::optional<std::vector<double>> AsciiTableNumbers(std::string_view line, std::size_t wanted) {
  std::vector<double> numbers;
  std::size_t at = 0;
  while (numbers.size() < wanted) {
    at = line.find_first_not_of(" \t", at);
    // A line that ends early returns the numbers found so far, so callers have to check the size.
    if (at == std::string_view::npos) break;
    // The last token has no blank after it; the search then returns npos, which is limited to the
    // line's length.
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    float value = 0;
    if (!ParseRasterNumber(line.substr(at, end - at), value)) return std::nullopt;
    numbers.push_back(value);
    at = end;
  }
  return numbers;
}

// Value k (0-based, in the order of AsciiRasterExtensions) of a node as its raster writes it.
void AppendAsciiRasterValue(std::string& text, std::size_t k, double value, int32_t sourceType) {
  switch (k) {
    case 0:
    case 1: shell::AppendFixedField(text, value, AsciiRasterFieldWidth, 4); break;
    // Eight decimals preserve small values that four would round to zero, such as 0.00001.
    case 2: shell::AppendFixedField(text, value, AsciiRasterFieldWidth, 8); break;
    case 3: shell::AppendFixedField(text, value, AsciiRasterFieldWidth, 5); break;
    default:
      // The fifth raster's notation depends on the source type, so an import has to run with the
      // source type its rasters are meant for.
      if (sourceType == 2) {
        shell::AppendFixedField(text, value, AsciiRasterFieldWidth, 5);
      } else {
        shell::AppendScientificField(text, value, 3);
      }
  }
}

}  // namespace

bool ExportRasterFilesToAscii(const std::string& rasterFile) {
  const std::string base = AsciiRasterBaseOf(rasterFile);
  const std::string parameterFile = ExistingCompanionFile(base + ".FDR");
  if (!platform::FileExists(parameterFile)) {
    platform::ShowError("error during opening inputfile " + parameterFile);
    return false;
  }
  TFDParameterRecord r;
  ReadFDRFile(r, parameterFile);
  // NX, NY and NZ are highest indexes, not counts, so 0 is valid and means a single node. The
  // message widens them to 64 bits before adding 1, which cannot overflow then.
  if (r.NX < 0 || r.NY < 0 || r.NZ < 0 || r.NZ >= shell::MaxNumberOfSamples) {
    platform::ShowError("number of samples " + std::to_string(static_cast<int64_t>(r.NZ) + 1) + " or traces " +
                        std::to_string(static_cast<int64_t>(r.NX) + 1) + " not possible - please check " +
                        parameterFile);
    return false;
  }
  std::array<RasterColumnReader, AsciiRasterCount> rasters;
  std::array<bool, AsciiRasterCount> opened{};
  for (std::size_t k = 0; k < AsciiRasterCount; ++k) {
    // A raster that cannot be opened is no error: its column keeps the zeros assigned below, and
    // the table still has its eight numbers per line.
    opened[k] = rasters[k].Open(base + AsciiRasterExtensions[k], RasterValueWidth);
  }

  std::string name = shell::ExtractFileNameUpper(rasterFile);
  shell::RemoveFileExtension(name);
  const std::string asciiPath =
      platform::JoinPath(shell::ProjectSubfolder(shell::Globals.ProjectDir, "ASCII"), name + ".ras");
  platform::AtomicFileWriter out;
  if (!out.Begin(asciiPath)) {
    out.IoResult();
    platform::ShowError("error during opening file " + asciiPath);
    return false;
  }
  const int32_t places = shell::GlobalSettings.PickPlaces;
  const int32_t decimals = shell::GlobalSettings.PickDecimalPlaces;
  // The counts stand in the order x, z, y, followed by the spacing; the import compares them in
  // exactly this order. The line stays in the buffer and goes out with the first column.
  std::string text = shell::IntegerField(static_cast<int64_t>(r.NX) + 1, places) + " " +
                     shell::IntegerField(static_cast<int64_t>(r.NZ) + 1, places) + " " +
                     shell::IntegerField(static_cast<int64_t>(r.NY) + 1, places) + " " +
                     shell::FixedField(r.DeltaX, places, decimals) + "\r\n";
  const auto nodes = static_cast<std::size_t>(r.NZ) + 1;
  std::array<std::vector<float>, AsciiRasterCount> columns;
  for (std::vector<float>& column : columns) column.assign(nodes, 0.0F);
  bool failed = false;
  for (int64_t iy = 0; iy <= r.NY && !failed; ++iy) {
    // With a single plane y is written as 0, whatever YMin holds. The one spacing DeltaX serves
    // for the three axes.
    const float y = r.NY != 0 ? static_cast<float>(r.YMin + iy * static_cast<double>(r.DeltaX)) : 0.0F;
    for (int64_t ix = 0; ix <= r.NX && !failed; ++ix) {
      for (std::size_t k = 0; k < AsciiRasterCount; ++k) {
        // The readers move forward through their files, so one column must be taken from each
        // opened raster per step, or values would end up at the wrong x.
        if (opened[k] && !rasters[k].ReadColumn(columns[k])) {
          platform::ShowError("error during reading rasterfile " + base + AsciiRasterExtensions[k]);
          return false;
        }
      }
      const auto x = static_cast<float>(r.XMin + ix * static_cast<double>(r.DeltaX));
      for (std::size_t iz = 0; iz < nodes; ++iz) {
        const auto z = static_cast<float>(r.ZMin + static_cast<double>(iz) * r.DeltaX);
        // The extra blank keeps neighbouring numbers apart even when one fills its whole field;
        // the import splits lines at blanks.
        for (const float v : {x, y, z}) {
          shell::AppendFixedField(text, v, places, decimals);
          text += ' ';
        }
        for (std::size_t k = 0; k < AsciiRasterCount; ++k) {
          shell::AppendFixedField(text, columns[k][iz], places, decimals);
          text += k + 1 < AsciiRasterCount ? " " : "\r\n";
        }
      }
      // Writing per column bounds the buffer to one column of text. A failure ends both loops
      // through their conditions.
      failed = !out.File().Bytes().Write(text);
      text.clear();
    }
  }
  // After a failed write the commit is not attempted.
  if (failed || !out.Commit()) {
    out.IoResult();
    platform::ShowError("error during writing " + asciiPath + " - the file is unchanged");
    return false;
  }
  return true;
}

bool ImportRasterFilesFromAscii(const std::string& asciiFile, const std::string& rasterFile) {
  TextFileLines table;
  if (!table.Open(asciiFile)) {
    platform::ShowWarning("ascii file " + asciiFile + " does not exist");
    return false;
  }
  const std::string base = AsciiRasterBaseOf(rasterFile);
  // The five writers are begun before the table's contents are looked at; a return before the
  // commits abandons them.
  std::array<platform::AtomicFileWriter, AsciiRasterCount> rasters;
  for (std::size_t k = 0; k < AsciiRasterCount; ++k) {
    if (!rasters[k].Begin(ExistingCompanionFile(base + AsciiRasterExtensions[k]))) {
      rasters[k].IoResult();
      platform::ShowWarning("error during assigning output file");
      return false;  // the writers begun drop their files
    }
  }

  const TFDParameterRecord& fd = FDParameters;
  std::string_view line;
  const std::optional<std::vector<double>> head =
      table.Next(line) ? AsciiTableNumbers(line, 4) : std::optional<std::vector<double>>();
  // Counts are compared as doubles, so adding 1 cannot overflow: NX 200, NZ 100, NY 0 expects 201
  // 101 1. The spacing is narrowed to float first, because a decimal such as 0.05 differs between
  // float and double by more than could be ignored in general.
  if (!head || head->size() < 4 || (*head)[0] != fd.NX + 1.0 || (*head)[1] != fd.NZ + 1.0 ||
      (*head)[2] != fd.NY + 1.0 ||
      std::fabs(static_cast<double>(static_cast<float>((*head)[3])) - static_cast<double>(fd.DeltaX)) > 1e-8) {
    platform::ShowWarning("FD-parameters do not match");
    return false;
  }

  const int64_t columns = (static_cast<int64_t>(fd.NX) + 1) * (static_cast<int64_t>(fd.NY) + 1);
  const int64_t nodes = static_cast<int64_t>(fd.NZ) + 1;
  std::array<std::string, AsciiRasterCount> texts;
  for (int64_t column = 0; column < columns; ++column) {
    for (int64_t s = 1; s <= nodes; ++s) {
      // The three coordinates must be present and numeric but are not compared with the grid; a
      // line's position in the table alone decides its node.
      const std::optional<std::vector<double>> numbers =
          table.Next(line) ? AsciiTableNumbers(line, 8) : std::optional<std::vector<double>>();
      if (!numbers || numbers->size() < 8) {
        platform::ShowError("error during reading " + asciiFile);
        return false;
      }
      // The break at the last node makes each column start on a new line. With 10 values per line,
      // 101 nodes would fill ten lines and leave one value on an eleventh.
      const bool lineEnd = s % RasterValuesPerLine == 0 || s == nodes;
      for (std::size_t k = 0; k < AsciiRasterCount; ++k) {
        // Index 3 skips x, y and z.
        AppendAsciiRasterValue(texts[k], k, (*numbers)[3 + k], fd.SourceType);
        if (lineEnd) texts[k] += "\r\n";
      }
    }
    for (std::size_t k = 0; k < AsciiRasterCount; ++k) {
      if (!rasters[k].File().Bytes().Write(texts[k])) {
        platform::ShowError("error during writing rasterfile " + rasters[k].TargetPath());
        return false;
      }
      texts[k].clear();
    }
  }
  // Commits start only once the last column has been parsed and written, so a malformed line
  // anywhere in the grid's part of the table replaces no raster.
  for (platform::AtomicFileWriter& raster : rasters) {
    if (!raster.Commit()) {
      raster.IoResult();
      platform::ShowError("error during writing rasterfile " + raster.TargetPath());
      return false;
    }
  }
  return true;
}

}  // namespace modelling
