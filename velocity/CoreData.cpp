/*
 * Reads and writes the text file of the core table and ties each core to the trace whose receiver
 * lies nearest. ReadCoreDataFile fills CoreTable and, if the option asks for it, goes on to
 * AssignCoresToTracesByCoordinates. CoreTable also holds three caches: the last core file with its
 * parsed table, the receiver coordinates of the last data file, and the trace found for each
 * position. The last of these depends on the coordinates and on the distance limit, and is emptied
 * when either changes. Cores, layers and traces count from 1.
 */
#include "velocity/CoreData.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"
#include "shell/text/TextRoutines.h"
#include "velocity/VelocityState.h"
#include "velocity/VelocityTraces.h"

namespace velocity {
namespace {

// Characters of a core's name.
constexpr size_t CoreNameLength = 20;

// The value of the token's leading numeric part (0 when there is none); `valid` tells whether
// the whole token was a number.
double LeadingNumber(const std::string& token, bool& valid) {
  const char* begin = token.c_str();
  char* end = nullptr;
  const double value = std::strtod(begin, &end);
  // "12abc" gives 12 but is not valid, as the parse stops at the "a"; "abc", "inf" and "nan" give
  // 0 and are not valid.
  valid = end != begin && *end == '\0' && std::isfinite(value);
  if (end == begin || !std::isfinite(value)) return 0;
  return value;
}

// Limits the value before the cast, since converting an out-of-range double is undefined: 40000
// becomes 32767. NaN needs no case here because LeadingNumber turns it into 0.
int16_t NearestSmallInt(double value) {
  const double rounded = std::nearbyint(value);
  if (rounded > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  if (rounded < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  return static_cast<int16_t>(rounded);
}

bool ReadLine(std::istream& file, std::string& line) {
  if (!std::getline(file, line)) return false;
  // getline removes only the line feed; the carriage return of a CR LF file would otherwise stick
  // to the core name or the last number.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

void ReadPositionLine(const std::string& line, CoreDataRecord& core) {
  int position = 1;
  bool valid = false;
  // The calls share `position`, which moves along the line, so their order is the column order X,
  // Y, Z.
  core.X = LeadingNumber(shell::GetNextToken(line, position), valid);
  core.Y = LeadingNumber(shell::GetNextToken(line, position), valid);
  core.Z = LeadingNumber(shell::GetNextToken(line, position), valid);
}

// Layer `layer` of the core from a layer line; the layer counts when a token was a number.
void ReadLayerLine(const std::string& line, int32_t layer, CoreDataRecord& core) {
  int position = 1;
  bool any = false;
  const auto next = [&] {
    bool valid = false;
    const double value = LeadingNumber(shell::GetNextToken(line, position), valid);
    any = any || valid;
    return value;
  };
  // These five calls must stay in column order, the same order in which CoreLayerLineText writes
  // them.
  core.LayerCode[layer] = NearestSmallInt(next());
  core.Thickness[layer] = static_cast<float>(next());
  core.QualityFactor[layer] = NearestSmallInt(next());
  core.MeanVelocity[layer] = static_cast<float>(next());
  core.Velocity[layer] = static_cast<float>(next());
  if (any) core.NumberOfLayers = layer;
}

// The receiver coordinates of every trace of the data file, read again only when the file has
// changed since they were read.
bool LoadReceiverCoordinates(const std::string& dataFileName) {
  CoreTableState& t = CoreTable;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::optional<platform::FileTime> time = platform::FileModificationTime(dataFileName);
  std::error_code error;
  const auto size = static_cast<int64_t>(std::filesystem::file_size(dataFileName, error));
  // Trace count and record length are part of the key because they decide how the same bytes are
  // divided into traces.
  if (time && !error && t.ReceiverFile == dataFileName && t.ReceiverFileSize == size &&
      t.ReceiverFileTime == *time && t.ReceiverTraceCount == h.NumberOfTraces &&
      t.ReceiverRecordLength == shell::TraceRecordLength()) {
    return true;
  }
  // The name is cleared before the scan, so a scan that fails is not taken for a valid cache next
  // time. The traces found from the old coordinates go with it.
  t.ReceiverFile.clear();
  t.AssignedTraces.clear();
  // Entry 0 is a placeholder that lets trace numbers serve as indices.
  t.ReceiverX.assign(1, 0);
  t.ReceiverY.assign(1, 0);
  const bool opened = shell::ForEachTrace(dataFileName, h.NumberOfTraces, [&t](int32_t) {
    t.ReceiverX.push_back(shell::Traces.TraceHeader.RecX);
    t.ReceiverY.push_back(shell::Traces.TraceHeader.RecY);
  });
  if (!opened) return false;
  // If time or size is unknown the coordinates still serve this call, but ReceiverFile stays empty
  // and the next call reads them again.
  if (time && !error) {
    t.ReceiverFile = dataFileName;
    t.ReceiverFileSize = size;
    t.ReceiverFileTime = *time;
    t.ReceiverTraceCount = h.NumberOfTraces;
    t.ReceiverRecordLength = shell::TraceRecordLength();
  }
  return true;
}

// Reads the core file into the table; false after its message (the table as far as it was read).
bool ParseCoreDataFile(std::istream& file) {
  ClearCoreData();
  std::vector<CoreDataRecord>& cores = CoreTable.Cores;
  int32_t count = 0;
  int32_t layer = 0;
  std::string line;
  while (ReadLine(file, line)) {
    // Makes the CORE test independent of case; core names are stored in upper case as a result.
    line = shell::UpperCaseText(line);
    if (line.starts_with("CORE")) {
      // Tested before the count goes up: core number MaxCores is still read, and the next CORE
      // line ends the read.
      if (count == MaxCores) {
        platform::ShowError("max. number " + std::to_string(MaxCores) + " of cores reached");
        return false;
      }
      CoreDataRecord& core = cores[static_cast<size_t>(++count)];
      layer = 0;
      core.Name = line.substr(0, CoreNameLength);
      // The line after a CORE line is taken as its position, whatever it holds, and does not count
      // as a layer.
      if (std::string position; ReadLine(file, position)) ReadPositionLine(position, core);
    } else if (count == 0) {
      // Reached by any line before the first CORE line, even a blank one.
      platform::ShowError("each layerblock must start with the identifier CORE plus any additional identification");
      return false;
    } else if (layer < MaxCoreLayers) {
      // Lines after layer MaxCoreLayers are passed over without a message until the next CORE
      // line.
      ReadLayerLine(line, ++layer, cores[static_cast<size_t>(count)]);
    }
  }
  return true;
}

}  // namespace

void ClearCoreData() {
  // Resets the entries but keeps the size of the vector, which the parser relies on when it
  // indexes by core number.
  for (CoreDataRecord& core : CoreTable.Cores) core = CoreDataRecord{};
}

bool CoreHasLayerValues(const CoreDataRecord& core) {
  for (size_t i = 1; i < core.LayerCode.size(); ++i) {
    if (core.LayerCode[i] != 0) return true;
  }
  return false;
}

void ReadCoreDataFile(const std::string& coreFileName, const std::string& dataFileName) {
  CoreTableState& t = CoreTable;
  std::string content;
  if (!platform::FileExists(coreFileName) || platform::ReadWholeFile(coreFileName, content) != 0) {
    platform::ShowError("error during assignment of file " + coreFileName);
    return;
  }
  // Compares the whole content rather than a file time. The saved copy brings back the table as it
  // was read, without changes made since, such as velocities filled in by DrawCoreBars.
  if (coreFileName == t.ReadFile && content == t.ReadFileContent) {
    t.Cores = t.ReadCores;
  } else {
    // Cleared first and set again only after a complete parse, so a partly read table is never
    // restored as a good one.
    t.ReadFile.clear();
    std::istringstream file(content);
    if (!ParseCoreDataFile(file)) return;
    t.ReadFile = coreFileName;
    t.ReadFileContent = std::move(content);
    t.ReadCores = t.Cores;
  }
  if (CoreOptions.UseXYTraceHeaderCoordinates && !dataFileName.empty()) AssignCoresToTracesByCoordinates(dataFileName);
}

std::string CoreLayerLineText(int32_t code, float thickness, int32_t quality, float meanVelocity, float velocity) {
  return shell::IntegerField(code, 2) + " " + shell::FixedField(thickness, 10, 6) + " " +
         shell::IntegerField(quality, 2) + " " + shell::FixedField(meanVelocity, 10, 3) + " " +
         shell::FixedField(velocity, 10, 3) + "\r\n";
}

bool WriteCoreDataFile(const std::string& fileName) {
  std::string text;
  for (const CoreDataRecord& core : CoreTable.Cores) {
    // A core with only a name and a position is left out, so it is gone when the file is read
    // back.
    if (core.NumberOfLayers <= 0) continue;
    text += core.Name + "\r\n";
    text += shell::FixedField(core.X, 14, 4) + " " + shell::FixedField(core.Y, 14, 4) + " " +
            shell::FixedField(core.Z, 14, 4) + "\r\n";
    for (int32_t k = 1; k <= core.NumberOfLayers; ++k) {
      text += CoreLayerLineText(core.LayerCode[k], core.Thickness[k], core.QualityFactor[k], core.MeanVelocity[k],
                                core.Velocity[k]);
    }
  }
  if (platform::WriteFileAtomically(fileName, text) != 0) {
    platform::ShowError("error during assignment of file " + fileName);
    return false;
  }
  return true;
}

void AssignCoresToTracesByCoordinates(const std::string& dataFileName) {
  std::vector<CoreDataRecord>& cores = CoreTable.Cores;
  // Done before loading, so if the data file cannot be read no core keeps a trace of another file.
  for (CoreDataRecord& core : cores) core.TraceNumber = 0;
  if (!LoadReceiverCoordinates(dataFileName)) return;
  CoreTableState& t = CoreTable;
  // The setting is a percentage of the trace increment: 50 with an increment of 0.2 gives a limit
  // of 0.1.
  const double limit = shell::GlobalSettings.PickCorrXYCoordBin * 0.01 * shell::FileHeader.TraceIncrement;
  // Remembered traces hold only for the limit they were found with; the receiver coordinates
  // remain usable.
  if (limit != t.AssignmentLimit) {
    t.AssignedTraces.clear();
    t.AssignmentLimit = limit;
  }
  const auto traces = static_cast<int32_t>(t.ReceiverX.size()) - 1;
  const auto nearestTrace = [&t, limit, traces](double x, double y) {
    int32_t nearest = 0;
    double best = 1e20;
    for (int32_t trace = 1; trace <= traces; ++trace) {
      const double d = std::hypot(t.ReceiverX[static_cast<size_t>(trace)] - x, t.ReceiverY[static_cast<size_t>(trace)] - y);
      // The strict comparison gives ties to the lower trace number: with limit 0.1 and distances
      // 0.08, 0.05, 0.05 trace 2 wins. If no trace is within the limit the result stays 0, meaning
      // unassigned.
      if (d < best && d <= limit) {
        best = d;
        nearest = trace;
      }
    }
    return nearest;
  };
  for (size_t i = 1; i < cores.size(); ++i) {
    CoreDataRecord& core = cores[i];
    // Positions that are not numbers cannot be keys of the map (and are near no trace).
    if (std::isnan(core.X) || std::isnan(core.Y)) continue;
    // The full search over the traces runs once per distinct position. A result of 0 is remembered
    // too, so cores far from the line are not searched again.
    const auto [known, isNew] = t.AssignedTraces.try_emplace({core.X, core.Y}, 0);
    if (isNew) known->second = nearestTrace(core.X, core.Y);
    core.TraceNumber = known->second;
  }
}

// Starts again from layer 1 on each call, as the running sums are local and handed from layer to
// layer. Velocity and Thickness of layers 1 to `layer` must be filled in beforehand; layer 0 gives
// 0.
float CoreMeanVelocity(const CoreDataRecord& core, int32_t layer) {
  float totalTime = 0;
  float intervalTime = 0;
  float mean = 0;
  float sum = 0;
  for (int32_t j = 1; j <= layer; ++j) {
    AddLayerToMeanVelocity(core.Velocity[j], core.Thickness[j], totalTime, intervalTime, mean, sum, AverageVelocityMode);
  }
  return mean;
}

}  // namespace velocity
