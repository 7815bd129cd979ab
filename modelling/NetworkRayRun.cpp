/*
 * Runs the network ray tracer for one shot, from checking the geometry to turning its travel times
 * into a pick file. The geometry check comes first, then a permittivity raster is converted to
 * velocities, because the outcome decides which raster the input deck names. The deck goes into a
 * temporary run folder, the source and receiver files into the model folder, and the tracer starts
 * when all three are written. The interface nodes read before that place source and receivers, and
 * the source nodes are used again when the travel times are converted. A failing step ends the run
 * with false.
 */
#include "modelling/NetworkRayRun.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <span>
#include <system_error>
#include <vector>

#include "modelling/InterfaceNodes.h"
#include "modelling/ModelFolder.h"
#include "modelling/NetworkRayFiles.h"
#include "modelling/NetworkTravelTimes.h"
#include "modelling/RasterFileText.h"
#include "platform/AtomicFileWriter.h"
#include "platform/BinaryFile.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/UniqueFile.h"
#include "shell/ExternalPrograms.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"

namespace modelling {
namespace {

constexpr int32_t kFirstSeismicRasterModelType = 5;
// m/us of electromagnetic waves in vacuum.
constexpr float kVacuumVelocityMPerUs = 0.3F * 1000.0F;

// The borders themselves count as inside.
bool OutsideNetworkBounds(double value, double low, double high) { return value < low || value > high; }

// Sets the flag but never clears it, so several checks can share one flag and each violated one
// shows its own message.
void ReportNetworkBound(bool violated, const char* message, bool& rayRunError) {
  if (!violated) return;
  platform::ShowError(message);
  rayRunError = true;
}

// Calls `column` with every column of the raster `path` of `record`'s grid, in file order, until
// it returns false. False when the file cannot be opened or ends early.
template <class ColumnAction>
bool ForEachRasterColumn(const std::string& path, const TRayTracingRecord& record, ColumnAction column) {
  platform::BinaryFile file;
  if (!file.Open(path, platform::OpenMode::ReadOnly)) {
    file.IoResult();
    return false;
  }
  RasterTextReader reader(file);
  std::vector<float> values(static_cast<std::size_t>(record.NZ) + 1);
  // The product is formed in 64 bits, since the column count of a large 3D grid can exceed
  // int32_t. With NY 0 it is simply NX + 1.
  const int64_t columns = (static_cast<int64_t>(record.NX) + 1) * (static_cast<int64_t>(record.NY) + 1);
  for (int64_t c = 0; c < columns; ++c) {
    if (!reader.ReadColumn(values)) return false;
    // A stop asked for by the action is not a read failure, so the function still returns true.
    // Callers that stop early must keep their own reason for it.
    if (!column(std::span<const float>(values))) break;
  }
  return true;
}

// The velocity is 300 / sqrt(permittivity) in m/us: 9 gives 100. Zero or negative permittivities
// give 0, which avoids a division by zero and the root of a negative number. The caller passes the
// same buffer for each column so that it is not allocated anew.
std::string NetworkPermittivityVelocities(std::span<const float> permittivities, int32_t width, int32_t decimals,
                                          std::vector<float>& velocities) {
  velocities.resize(permittivities.size());
  std::transform(permittivities.begin(), permittivities.end(), velocities.begin(),
                 [](float e) { return e > 0 ? kVacuumVelocityMPerUs / std::sqrt(e) : 0.0F; });
  std::string text;
  AppendRasterColumnText(text, velocities, width, decimals);
  return text;
}

// The run folder below MODEL in which NET.DAT is written and the tracer started; "" after a
// message.
std::string CreateNetworkRunFolder() {
  const std::string models = ModelFolder();
  int ioResult = 0;
  std::string folder = platform::CreateUniqueFolder(models, "NETRUN", ioResult);
  if (folder.empty()) platform::ShowError("error during creating the run folder in " + models);
  return folder;
}

// The velocity raster is the converted .FDP1 file if ConvertPermittivityRaster made one, otherwise
// the model's own .FDP. On false the paths may be filled in part and must not be used.
bool NetworkShotFilesOf(const TRayTracingRecord& record, bool permittivity, NetworkShotFiles& files) {
  if (!ModelFolderFile(record.OutputName, ".NSO", files.Source) ||
      !ModelFolderFile(record.OutputName, ".NRE", files.Receivers) ||
      !ModelFolderFile(record.ModelName, permittivity ? ".FDP1" : ".FDP", files.VelocityRaster) ||
      !ModelFolderFile(record.ModelName, ".FDI", files.IndexRaster)) {
    return false;
  }
  const std::string ascii = shell::ProjectSubfolder(shell::Globals.ProjectDir, "ASCII");
  files.TravelTimes = platform::JoinPath(ascii, record.OutputName + ".NRA");
  files.SecondResult = platform::JoinPath(ascii, record.OutputName + ".NTT");
  return true;
}

}  // namespace

// Resets the flag first, then makes all checks without stopping, so the user sees each problem in
// one go. Testing the two ends of the receiver line is enough: if both lie within the borders, so
// does the straight line between them.
void CheckNetworkGeometry(const TRayTracingRecord& r, bool threeD, bool& rayRunError) {
  rayRunError = false;
  ReportNetworkBound(OutsideNetworkBounds(r.SourceX, r.XMin, r.XMax), "source outside x-borders", rayRunError);
  ReportNetworkBound(OutsideNetworkBounds(r.SourceZ, r.ZMin, r.ZMax), "source outside z-borders", rayRunError);
  if (threeD) ReportNetworkBound(OutsideNetworkBounds(r.SourceY, r.YMin, r.YMax), "source outside y-borders", rayRunError);
  ReportNetworkBound(OutsideNetworkBounds(r.RecXStart, r.XMin, r.XMax) || OutsideNetworkBounds(r.RecXEnd, r.XMin, r.XMax),
                     "receivers outside x-borders", rayRunError);
  ReportNetworkBound(OutsideNetworkBounds(r.RecZStart, r.ZMin, r.ZMax) || OutsideNetworkBounds(r.RecZEnd, r.ZMin, r.ZMax),
                     "receivers outside z-borders", rayRunError);
  if (threeD) {
    ReportNetworkBound(OutsideNetworkBounds(r.RecYStart, r.YMin, r.YMax) || OutsideNetworkBounds(r.RecYEnd, r.YMin, r.YMax),
                       "receivers outside y-borders", rayRunError);
  }
}

// Decides from the values what the raster holds: a single value above LargestRasterPermittivity
// marks it as velocities, and the tracer can read it as it is. Otherwise a converted copy is
// written under .FDP1 and the .FDP file stays unchanged. True means that the raster is ready;
// isPermittivity tells which of the two files to use.
bool ConvertPermittivityRaster(const TRayTracingRecord& record, bool& isPermittivity) {
  isPermittivity = false;
  std::string rasterPath;
  std::string velocityPath;
  if (!ModelFolderFile(record.ModelName, ".FDP", rasterPath) ||
      !ModelFolderFile(record.ModelName, ".FDP1", velocityPath)) {
    return false;
  }
  rasterPath = ExistingCompanionFile(rasterPath);
  bool velocities = false;
  const bool read = ForEachRasterColumn(rasterPath, record, [&](std::span<const float> column) {
    velocities = std::any_of(column.begin(), column.end(), [](float v) { return v > LargestRasterPermittivity; });
    // Stops at the first column with a velocity, so a velocity raster is usually not read to its
    // end. A permittivity raster has to be read completely before it is known as one.
    return !velocities;
  });
  if (!read) {
    platform::ShowError("error during reading rasterfile " + rasterPath);
    return false;
  }
  if (velocities) return true;

  const bool electromagnetic = record.ModelType < kFirstSeismicRasterModelType;
  // Model types below 5 get fields of 8 characters with 2 decimals, the others 12 with 4.
  const int32_t width = electromagnetic ? 8 : 12;
  const int32_t decimals = electromagnetic ? 2 : 4;
  platform::AtomicFileWriter out;
  if (!out.Begin(velocityPath)) {
    out.IoResult();
    platform::ShowError("error during writing " + velocityPath);
    return false;
  }
  platform::BinaryFile& file = out.File().Bytes();
  std::vector<float> scratch;
  bool written = true;
  ForEachRasterColumn(rasterPath, record, [&](std::span<const float> column) {
    const std::string text = NetworkPermittivityVelocities(column, width, decimals, scratch);
    written = file.Write(text);
    // Returning the result ends the pass at the first failed write, and the flag carries the
    // failure out of the loop.
    return written;
  });
  // A failed write skips Commit through the short circuit, so an incomplete raster is not
  // committed.
  if (!written || !out.Commit()) {
    out.IoResult();
    platform::ShowError("error during writing " + velocityPath);
    return false;
  }
  // Set after the commit, so that the flag never points the caller to a file that was not
  // finished.
  isPermittivity = true;
  return true;
}

// The flag rayRunError reports geometry errors; later failures return false and leave it false, so
// callers need to look at both. The record may come back with OutputScale raised to 1.
bool RunNetworkRayTracer(TRayTracingRecord& record, const NetworkShot& shot, bool& rayRunError) {
  CheckNetworkGeometry(record, shot.ThreeD, rayRunError);
  if (rayRunError) return false;
  bool permittivity = false;
  NetworkShotFiles files;
  if (!ConvertPermittivityRaster(record, permittivity) || !NetworkShotFilesOf(record, permittivity, files)) {
    return false;
  }
  const std::string runFolder = CreateNetworkRunFolder();
  if (runFolder.empty()) return false;

  InterfaceNodes nodes;
  ReadInterfaceNodes(nodes, record, shot.SourceZType, shot.ReceiverZType, false);
  // A null pointer makes WriteNetworkReceiverFile use the receiver line of the record. Picks are
  // used when the shot is 3D and data travel times are asked for.
  const picks::TotalLineGraphRecord* dataPicks = shot.ThreeD && shot.DataTravelTimes ? shot.ShotPicks : nullptr;
  // The files are written in turn and the first failure skips the rest, so the tracer does not
  // start with an incomplete set.
  bool ran = WriteNetworkRayInputFile(platform::JoinPath(runFolder, "NET.DAT"), files, record, shot.ThreeD) &&
             WriteNetworkSourceFile(files.Source, record, nodes.SourceNodes, shot.ThreeD) &&
             WriteNetworkReceiverFile(files.Receivers, record, nodes.ReceiverNodes, shot.ThreeD, dataPicks,
                                      shot.ShotPickCount);
  if (ran) {
    // The tracer gets no arguments. It is started in the run folder, where NET.DAT lies, and the
    // deck leads it to the other files by their full paths.
    ran = shell::RunProgramAndWait(platform::JoinPath(shell::Globals.ExecutableDir, NetworkRayTracerName), {},
                                   runFolder);
  }
  std::error_code ignored;
  // Removed whether or not the run succeeded, and before the early return, so no run folder is
  // left behind on failure. The travel times lie in the ASCII folder and are not affected. An
  // error while removing does not change the result of the run.
  std::filesystem::remove_all(runFolder, ignored);
  if (!ran) return false;

  NetworkPickChoices choices;
  choices.TwoD = !shot.ThreeD;
  choices.ProfileNumber = shot.ShotNumber;
  choices.SecondCoordinate = shot.SecondCoordinate;
  // Takes the source nodes that were used for the source file, so that the conversion works with
  // the same interface as the tracer's input.
  return ConvertNetworkTravelTimesToPickFile(files.TravelTimes, record.OutputName, record, nodes.SourceNodes, choices);
}

}  // namespace modelling
