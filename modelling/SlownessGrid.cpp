/*
 * Fills a travel-time grid with slowness, the inverse of velocity, from a raster text file, a
 * velocity trace file or a ready table. The two file loaders convert each value by model type
 * through one shared function, while the table is copied as it is. Nodes count from 1, and each
 * loader copies the guard nodes last, once the inner nodes hold their final values. After a false
 * result the grid may be partly overwritten.
 */
#include "modelling/SlownessGrid.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

#include "modelling/ModelFolder.h"
#include "modelling/ModellingState.h"
#include "modelling/RasterFileText.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"

namespace modelling {
namespace {

// Characters of a raster line and of a raster field that are looked at.
constexpr std::size_t kSlownessLineChars = 120;
constexpr std::size_t kSlownessFieldChars = 12;

// Each value read from a file passes through here, so raster and trace files follow the same unit
// rules.
void StoreNodeSlowness(TravelTimeGrid& grid, int32_t x, int32_t z, double value, int32_t modelType) {
  grid.S[static_cast<std::size_t>(x)][static_cast<std::size_t>(z)] =
      SlownessOfModelValue(value, modelType, shell::GlobalSettings.ModellingVacuumVelocity);
}

}  // namespace

float SlownessOfModelValue(double value, int32_t modelType, double lightVelocity) {
  double v = value;
  if (modelType >= 10) {
    v *= 0.001;  // m/s become m/ms
  } else if (v > 0 && !(modelType == 5 && v < 1)) {
    v = lightVelocity / std::sqrt(v);  // a relative permittivity
  }
  return v > 0 ? static_cast<float>(1.0 / v) : NoVelocitySlowness;
}

std::string VelocityRasterPath(const std::string& modelName, int32_t modelType) {
  std::string path;
  if (!ModelFolderFile(modelName, modelType == 12 ? ".FDS" : ".FDP", path)) return {};
  return ExistingCompanionFile(path);
}

bool LoadSlownessRaster(TravelTimeGrid& grid, const std::string& path, int32_t modelType) {
  TextFileLines lines;
  if (path.empty() || !lines.Open(path)) {
    platform::ShowError("error during opening rasterfile " + path);
    return false;
  }
  // At least 1, so that successive fields start at different places. A field wider than 12
  // characters is read by its first 12 only, but the next one still starts a full width further
  // on.
  const auto width = static_cast<std::size_t>(std::max(1, RasterValueWidth));
  const std::size_t fieldChars = std::min(width, kSlownessFieldChars);
  int64_t lineNumber = 0;
  for (int32_t x = 1; x <= grid.NXn; ++x) {
    // Each column starts on a new line: with ten values a line, 25 nodes take three lines and the
    // last holds five.
    for (int32_t first = 1; first <= grid.NZn; first += RasterValuesPerLine) {
      std::string_view line;
      const bool read = lines.Next(line);
      ++lineNumber;
      line = line.substr(0, std::min(line.size(), kSlownessLineChars));
      const int32_t last = std::min(grid.NZn, first + RasterValuesPerLine - 1);
      for (int32_t z = first; read && z <= last; ++z) {
        const std::size_t start = static_cast<std::size_t>(z - first) * width;
        float value = 0;
        // A line that is too short for its nodes is refused like an unreadable number.
        if (start >= line.size() || !ParseRasterNumber(line.substr(start, fieldChars), value)) {
          platform::ShowError("error during reading rasterfile " + path + " in line " + std::to_string(lineNumber));
          return false;
        }
        StoreNodeSlowness(grid, x, z, value, modelType);
      }
      if (!read) {
        platform::ShowError("error during reading rasterfile " + path + " - line " + std::to_string(lineNumber) +
                            " is missing");
        return false;
      }
    }
  }
  CopySlownessIntoGuards(grid);
  return true;
}

bool LoadSlownessFromVelocityFile(TravelTimeGrid& grid, const std::string& dataFile, int32_t modelType) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  // Set before the header is read, since the read works on this shared header; whatever it held
  // before is replaced.
  header.HeaderFileName4 = shell::HeaderFileNameFor(dataFile);
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplayAndRange, 3);
  if (header.HeaderReadError) return false;
  const int32_t samples = header.NumberOfSamples;
  if (samples < grid.NZn) {
    platform::ShowError("velocity file " + dataFile + " holds " + std::to_string(samples) +
                        " samples a trace - the ray grid needs " + std::to_string(grid.NZn));
    return false;
  }
  platform::RecordFile file;
  if (!shell::OpenTraceFile(file, dataFile)) return false;
  // One element more than the samples, because node z takes element z and counting starts at 1.
  std::vector<float> trace(static_cast<std::size_t>(samples) + 1, 0.0F);
  for (int32_t x = 1; x <= grid.NXn; ++x) {
    // Traces are read one after another and in full, even when the grid needs fewer samples.
    // Traces beyond NXn are left unread.
    if (!shell::ReadTrace(file, trace, samples)) {
      platform::ShowError("error during reading velocity file " + dataFile + " at trace " + std::to_string(x));
      return false;
    }
    for (int32_t z = 1; z <= grid.NZn; ++z) {
      StoreNodeSlowness(grid, x, z, trace[static_cast<std::size_t>(z)], modelType);
    }
  }
  CopySlownessIntoGuards(grid);
  return true;
}

// The table must already hold slowness. Only nodes from 1 on are copied, and the guards are then
// derived from them, not taken from the table.
void CopySlownessFromTable(TravelTimeGrid& grid, const GridTable& table) {
  for (int32_t x = 1; x <= grid.NXn; ++x) {
    const auto row = static_cast<std::size_t>(x);
    std::copy_n(table[row] + 1, grid.NZn, grid.S[row] + 1);
  }
  CopySlownessIntoGuards(grid);
}

}  // namespace modelling
