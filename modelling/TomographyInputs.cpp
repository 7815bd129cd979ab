/*
 * Turns the run's text files into working values: names are built, the rasters and the data file
 * are read whole into lines, and later calls take numbers out of these lines. The class lists must
 * be read before the start rasters and the rays, because a node's change limit and a ray's
 * variance are looked up in them. Start values become slownesses handed to a store callback, node
 * by node. Rays are delivered one per call into `run.Ray`, with `files.NextDataLine` as the shared
 * read position.
 */
#include "modelling/TomographyInputs.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "modelling/ModelFolder.h"
#include "modelling/ModellingState.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/TextTrim.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/text/NumberFormat.h"
#include "shell/text/TextRoutines.h"

namespace modelling {
namespace {

// Ten fields fit into this length up to a width of 12 characters.
constexpr std::size_t TomographyRasterLineLength = 120;  // characters of a raster line read
constexpr int32_t TomographyRasterValuesPerLine = 10;

// Any three-character extension is kept, while "model.v1" becomes "model.v1.FDP". Either way the
// result ends in a dot and three characters, which MakeTomographyFileNames relies on when it cuts
// off the last four.
std::string WithRasterExtension(const std::string& name) {
  if (name.size() >= 4 && name[name.size() - 4] == '.') return name;
  return name + ".FDP";
}

bool ReadTomographyLines(const std::string& path, std::vector<std::string>& lines) {
  std::string content;
  if (platform::ReadWholeFile(ExistingCompanionFile(path), content) != 0) return false;
  lines = shell::SplitTextLines(content);
  return true;
}

// One class list of the MODEL folder; returns its count.
int32_t ReadTomographyClassList(const std::string& fileName, std::array<float, TomographyClassCount + 1>& entries,
                                float replacement, bool (*valid)(double)) {
  entries.fill(replacement);
  std::vector<std::string> lines;
  // Without a file all classes exist, each with the replacement value.
  if (!ReadTomographyLines(platform::JoinPath(ModelFolder(), fileName), lines)) return TomographyClassCount;
  if (lines.empty()) lines.emplace_back();  // an empty file still gives one entry
  const auto count = static_cast<int32_t>(std::min<std::size_t>(lines.size(), TomographyClassCount));
  for (int32_t i = 1; i <= count; ++i) {
    const std::string text = platform::TrimmedOf(lines[static_cast<std::size_t>(i - 1)]);
    const std::optional<double> value = text.empty() ? std::nullopt : shell::TextToFloat(text);
    if (value && valid(*value)) entries[static_cast<std::size_t>(i)] = static_cast<float>(*value);
  }
  return count;
}

// Value j (0-based) of a raster line, blanks and tabs removed.
std::string TomographyRasterField(const std::string& line, int32_t j, int32_t width) {
  const std::string cut = line.substr(0, std::min(line.size(), TomographyRasterLineLength));
  const auto start = static_cast<std::size_t>(j) * static_cast<std::size_t>(width);
  // substr throws for a start beyond the end, so a short line yields an empty field instead. With
  // width 8, field 2 takes characters 16 to 23.
  std::string field = start < cut.size() ? cut.substr(start, static_cast<std::size_t>(width)) : std::string();
  shell::RemoveBlanksAndTabs(field);
  return field;
}

// A source or receiver in grid coordinates; false when it lies outside the grid.
bool TomographyGridPosition(const TomographyRun& run, double x, double second, float& gx, float& gz) {
  // Grid coordinates count from 1 at XMin: with XMin 100 and D 2, x = 105 gives 3.5. The node
  // check must come before the topography lookup, which uses the node as index.
  gx = static_cast<float>((x - run.XMin + run.D) / run.D);
  const int32_t node = shell::RoundHalfEven(gx);
  if (node < 1 || node > run.Nx) return false;
  gz = static_cast<float>((second - run.ZMin + run.D) / run.D);
  // A point above the first node below the air is moved down onto it: with a topography index of
  // 4, gz = 3.2 becomes 5.
  if (ModellingControls.TopographyBox && gx > 0 && gx <= static_cast<float>(run.Nx)) {
    const auto firstBelowAir = static_cast<float>(run.TopographyIndex[static_cast<std::size_t>(node)] + 1);
    if (firstBelowAir >= gz) gz = firstBelowAir;
  }
  // The depth is checked after that move, so a point above the grid's top passes if the topography
  // brings it inside.
  const int32_t depthNode = shell::RoundHalfEven(gz);
  return depthNode >= 1 && depthNode <= run.Nz;
}

}  // namespace

bool MakeTomographyFileNames(const TTomographyRecord& parameters, TomographyFileNames& names) {
  const std::string start = WithRasterExtension(parameters.StartModelName.Str());
  const std::string finalName = WithRasterExtension(parameters.FinalModelName.Str());
  // A final name "run1" gives "run1.FDP" for the model and the base "run1" for the other three
  // files.
  const std::string base = finalName.substr(0, finalName.size() - 4);
  return ModelFolderFile(start, "", names.StartRaster) && ModelFolderFile(base, ".FDI", names.ClassRaster) &&
         ModelFolderFile(finalName, "", names.FinalRaster) && ModelFolderFile(base, ".CON", names.CoverageRaster) &&
         ModelFolderFile(base, ".INF", names.Report);
}

bool OpenTomographyFiles(const TomographyFileNames& names, const std::string& dataFile, TomographyInputFiles& files) {
  files = {};
  if (!ReadTomographyLines(names.StartRaster, files.StartRasterLines)) {
    platform::ShowError("error during assigning modelfile " + names.StartRaster);
    return false;
  }
  if (!ReadTomographyLines(names.ClassRaster, files.ClassRasterLines)) {
    platform::ShowError("error during assigning modelclass file " + names.ClassRaster);
    return false;
  }
  if (dataFile.empty() || !ReadTomographyLines(dataFile, files.DataLines)) {
    platform::ShowError("error during assigning datafile " + dataFile);
    return false;
  }
  return true;
}

void ReadModelClassLists(TomographyRun& run) {
  ReadTomographyClassLists(run.Parameters, run.ModelClassChange, run.ModelClassCount, run.DataClassSigma,
                           run.DataClassCount);
}

void ReadTomographyClassLists(const TTomographyRecord& parameters,
                              std::array<float, TomographyClassCount + 1>& modelClassChange, int32_t& modelClassCount,
                              std::array<float, TomographyClassCount + 1>& dataClassSigma, int32_t& dataClassCount) {
  // The checks are passed as plain function pointers, so these lambdas cannot capture anything.
  modelClassCount = ReadTomographyClassList("F1.MCL", modelClassChange, parameters.DefaultModelChange,
                                            [](double v) { return v >= 0 && v < 100; });
  dataClassCount = ReadTomographyClassList("F1.DCL", dataClassSigma, parameters.DefaultDataVariance,
                                           [](double v) { return v > 0; });
}

// The 2D case reads a single slice, so the callback ignores the slice number. Both slowness tables
// start out equal.
bool ReadStartRasters(TomographyRun& run, const TomographyInputFiles& files) {
  return ReadTomographyStartValues(run.Parameters, run.ModelClassChange, run.ModelClassCount, files, 1, run.Nx, run.Nz,
                                   [&run](int32_t, int32_t i, int32_t k, float slowness, float changeLimit) {
                                     run.StartSlowness(i, k) = slowness;
                                     run.Slowness(i, k) = slowness;
                                     run.ChangeLimit(i, k) = changeLimit;
                                   });
}

bool ReadTomographyStartValues(const TTomographyRecord& parameters,
                               const std::array<float, TomographyClassCount + 1>& modelClassChange,
                               int32_t modelClassCount, const TomographyInputFiles& files, int32_t slices, int32_t nx,
                               int32_t nz, const TomographyNodeStore& store) {
  const int32_t width = std::max(1, RasterValueWidth);
  const bool seismic = parameters.ModelType >= 10;
  const bool fixFirst = parameters.FixFirstLayer != 0;
  // Every column starts on a new line: 25 nodes take 3 lines, the last with 5 values, where l = 2
  // and j = 4 give k = 25.
  const int32_t linesPerColumn = (nz - 1) / TomographyRasterValuesPerLine + 1;
  // Runs on across columns and slices and indexes both rasters, which therefore need the same line
  // layout.
  std::size_t line = 0;
  for (int32_t slice = 1; slice <= slices; ++slice) {
    for (int32_t i = 1; i <= nx; ++i) {
      for (int32_t l = 0; l < linesPerColumn; ++l, ++line) {
        // A line past the end reads as empty text. For the start raster that ends in the error
        // below, for the class raster in class 1.
        const std::string& start = line < files.StartRasterLines.size() ? files.StartRasterLines[line] : "";
        const std::string& classes = line < files.ClassRasterLines.size() ? files.ClassRasterLines[line] : "";
        for (int32_t j = 0; j < TomographyRasterValuesPerLine; ++j) {
          const int32_t k = l * TomographyRasterValuesPerLine + j + 1;
          if (k > nz) break;
          const std::string startField = TomographyRasterField(start, j, width);
          const std::optional<double> v = startField.empty() ? std::nullopt : shell::TextToFloat(startField);
          // Zero is refused because the slowness is a reciprocal. Nodes stored before the bad
          // value stay stored.
          if (!v || *v == 0) {
            platform::ShowError("wrong velocity value found in rasterfile - please check model");
            return false;
          }
          double u = *v;
          // A seismic 2000 becomes 2 and the slowness 0.5; otherwise a value of 9 becomes 0.3 / 3
          // = 0.1 and the slowness 10.
          if (seismic) {
            u = 0.001 * *v;
          } else if (*v > 0) {
            u = 0.3 / std::sqrt(*v);
          }
          int32_t c = 0;
          const bool isClass = shell::TextToInteger(TomographyRasterField(classes, j, width), c);
          // Valid entries of the class list file are never negative, so -1 stands apart from them
          // as the mark of a fixed node.
          float changeLimit = -1;
          // Only a class actually read as 1 is fixed. An unreadable or out-of-range class falls
          // back to 1 after this test, so it gets the limit of class 1 but not the -1.
          if (!isClass || c != 1 || !fixFirst) {
            if (!isClass || c < 1 || c > modelClassCount || modelClassCount <= 0) c = 1;
            changeLimit = modelClassChange[static_cast<std::size_t>(c)];
          }
          store(slice, i, k, static_cast<float>(1 / u), changeLimit);
        }
      }
    }
  }
  return true;
}

bool ReadTravelTimeLine(TomographyRun& run, TomographyInputFiles& files, int32_t secondCoordinate,
                        std::string& errorText) {
  errorText.clear();
  if (files.NextDataLine >= files.DataLines.size()) {
    errorText = "End of File";
    return false;
  }
  // The position moves on before the line is checked, so after an error the next call continues
  // with the following line.
  const std::string& line = files.DataLines[files.NextDataLine++];
  std::vector<std::string> tokens;
  for (std::size_t at = 0; tokens.size() < 8;) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string::npos) break;
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    tokens.push_back(line.substr(at, end - at));
    at = end;
  }
  double values[8] = {};
  for (std::size_t m = 0; m < 8; ++m) {
    const std::optional<double> value = m < tokens.size() ? shell::TextToFloat(tokens[m]) : std::nullopt;
    // A missing column and a column that is no number give this same message; text after the
    // eighth column is ignored.
    if (!value) {
      errorText = "blank line found";
      return false;
    }
    values[m] = *value;
  }
  // The offset is in the file's units and must come off before the scaling.
  for (const int m : {2, 5}) values[m] -= TomographyDataXOffset;
  // The time is scaled together with the lengths, which leaves distance / time as it was.
  for (const int m : {0, 2, 3, 4, 5, 6, 7}) values[m] *= LengthScale;  // all but the data class
  TomographyRay& ray = run.Ray;
  ray.Time = static_cast<float>(std::max(0.0, values[0]));
  int32_t index = shell::RoundHalfEven(values[1]);
  // With 3 classes, a code of 7 or 0 falls back to class 1.
  if (index < 1 || index > run.DataClassCount || run.DataClassCount <= 0) index = 1;
  const float sigma = run.DataClassSigma[static_cast<std::size_t>(index)];
  ray.Variance = sigma * sigma;
  // Offset from an x column to the second coordinate: 1 for y, 2 for z. SortTravelTimeFile chooses
  // its column by the same rule.
  const int second = secondCoordinate == 1 ? 2 : 1;
  // Time and variance are already set by now, so a ray refused here or below leaves `run.Ray`
  // partly overwritten.
  if (!TomographyGridPosition(run, values[2], values[2 + second], ray.Sx, ray.Sz)) {
    errorText = "source outside model";
    return false;
  }
  if (!TomographyGridPosition(run, values[5], values[5 + second], ray.Rx, ray.Rz)) {
    errorText = "receiver outside model";
    return false;
  }
  return true;
}

}  // namespace modelling
