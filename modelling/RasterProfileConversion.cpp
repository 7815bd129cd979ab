/*
 * Converts in both directions between raster text, one column per x position, and profiles, one
 * trace per column. Towards a profile, the .FDR supplies the counts, the header globals are
 * filled, the columns are copied as traces while their value range is gathered, and the header is
 * written last because its plot scale needs that range. Towards a raster, the profile's header
 * supplies the geometry, a resampling step makes the cells square if needed, and two texts and a
 * parameter file are written. Both directions overwrite the shared header globals, and new data
 * files replace their targets only at Commit.
 */
#include "modelling/RasterProfileConversion.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <span>
#include <vector>

#include "modelling/FDParameters.h"
#include "modelling/ModelFolder.h"
#include "modelling/ModellingState.h"
#include "modelling/RasterFileText.h"
#include "modelling/RasterProfileHeader.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/UniqueFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/DataFilesInMemoryCopies.h"
#include "shell/state/GlobalSettings.h"
#include "shell/state/ShellState.h"

namespace modelling {
namespace {

// The raster's name without its four-character extension, to which the companion extensions
// (".FDR", ".FDS", ...) are appended.
std::string RasterBaseOf(const std::string& rasterFile) {
  return rasterFile.size() >= 4 ? rasterFile.substr(0, rasterFile.size() - 4) : rasterFile;
}

// The parameters of a raster from its .FDR; false after a message when the file is missing or
// its counts give no profile.
bool ReadRasterParameters(const std::string& rasterFile, bool threeD, TFDParameterRecord& r, int32_t& traces) {
  const std::string parameterFile = ExistingCompanionFile(RasterBaseOf(rasterFile) + ".FDR");
  if (!platform::FileExists(parameterFile)) {
    platform::ShowError("error during opening inputfile " + parameterFile);
    return false;
  }
  ReadFDRFile(r, parameterFile);
  // Computed in 64 bits so that the product can be compared with INT32_MAX before it is narrowed.
  // NX = 199 and NY = 49 give 200 * 50 = 10000 traces with `threeD`, and 200 without.
  const int64_t count = (static_cast<int64_t>(r.NX) + 1) * (threeD ? static_cast<int64_t>(r.NY) + 1 : 1);
  const int64_t samples = static_cast<int64_t>(r.NZ) + 1;
  if (r.NX < 0 || r.NY < 0 || samples < 1 || samples > shell::MaxNumberOfSamples || count > INT32_MAX) {
    platform::ShowError("number of samples " + std::to_string(samples) + " or traces " + std::to_string(count) +
                        " not possible - please check " + parameterFile);
    return false;
  }
  traces = static_cast<int32_t>(count);
  return true;
}

// Removes a resampled scratch profile and its header when the conversion ends.
struct ScratchProfilePair {
  std::string Path;
  // An empty path means that no scratch file was made, as when the profile's cells were already
  // square.
  ~ScratchProfilePair() {
    if (Path.empty()) return;
    platform::DeleteFile(Path);
    platform::DeleteFile(shell::HeaderFileNameFor(Path));
  }
};

// Resamples the profile of the header globals to samples at its trace increment into a scratch
// profile of the project folder; the header globals then describe the scratch profile.
bool ResampleToSquareCells(const std::string& velocityFile, ScratchProfilePair& scratch) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  int ioResult = 0;
  // The path is stored in `scratch` at once, so the file is removed even if the resampling below
  // fails.
  scratch.Path = platform::CreateUniqueFile(shell::Globals.ProjectDir, "DUMMY", ".DAT", ioResult);
  if (scratch.Path.empty()) {
    platform::ShowError("error during opening outputfile " + platform::JoinPath(shell::Globals.ProjectDir, "DUMMY"));
    return false;
  }
  const double depthRange = (h.NumberOfSamples - 1) * static_cast<double>(h.TimeIncrement);
  // 101 samples at 0.5 span 50, which at a trace increment of 2 gives 25 + 1 = 26 samples. The
  // 1e-6 keeps a quotient such as 2.9999999 from losing a cell to floor, and the upper bound keeps
  // the conversion to int32_t in range for a very small trace increment.
  const auto samples = static_cast<int32_t>(
      std::min<double>(std::floor(depthRange / h.TraceIncrement + 1e-6) + 1, shell::MaxNumberOfSamples + 1.0));
  shell::ResampleDataFile(velocityFile, scratch.Path, static_cast<float>(h.ProfileStart), h.StartTime,
                          h.TraceIncrement, h.TraceIncrement, h.NumberOfTraces, samples);
  // Success is judged by the write flag and by the header globals, which must now show the
  // requested count and increment. The caller relies on equal increments, since the raster record
  // has a single DeltaX for both directions.
  return !shell::Traces.WriteError && h.NumberOfSamples == samples && h.TimeIncrement == h.TraceIncrement;
}

// One raster text being written: put in place at Commit, dropped otherwise.
struct RasterTextOutput {
  platform::AtomicFileWriter Writer;
  std::string Text;
  bool Failed = false;
  bool Begin(const std::string& path) {
    if (Writer.Begin(path)) return true;
    Writer.IoResult();
    platform::ShowError("error during opening file " + path);
    return false;
  }
  // Writes out the text gathered so far.
  void Flush() {
    // The first failed write is remembered: later calls only empty `Text`, and Commit then refuses
    // to put the file in place.
    if (!Failed && !Writer.File().Bytes().Write(Text)) Failed = true;
    Text.clear();
  }
  bool Commit() {
    // Text still waiting must be written before the outcome is decided, as this last write can
    // fail too.
    Flush();
    if (!Failed && Writer.Commit()) return true;
    Writer.IoResult();
    platform::ShowError("error during writing rasterfile " + Writer.TargetPath());
    return false;
  }
};

}  // namespace

bool ConvertRasterFileToProfile(const std::string& rasterFile, const std::string& dataFile, int32_t mode,
                                bool threeD) {
  TFDParameterRecord r;
  int32_t traces = 0;
  if (!ReadRasterParameters(rasterFile, threeD, r, traces)) return false;
  RasterColumnReader raster;
  if (!raster.Open(rasterFile, RasterValueWidth)) {
    platform::ShowError("error during opening inputfile " + rasterFile);
    return false;
  }

  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Both dimensions must be set before SetRasterProfileHeader, which builds the axis texts from
  // DistanceDimension. The time axis gets the distance unit because the samples run down the
  // depth.
  h.DistanceDimension = shell::ModDefDistDimText();
  h.TimeDimension = shell::ModDefDistDimText();
  const std::string values = mode == 1 ? RasterValueDimension(FDParameters.ModelType, MarkedParameterColumn) : "values";
  SetRasterProfileHeader(r, traces, r.DeltaX, values, dataFile);
  h.LineIncrement = r.DeltaX;
  shell::ClearTraceRecord();
  platform::AtomicFileWriter out;
  if (!out.Begin(dataFile, shell::TraceRecordLength())) {
    out.IoResult();
    platform::ShowError("error during opening file " + dataFile);
    return false;
  }

  const int32_t samples = r.NZ + 1;
  // Without a loaded model no value is taken for air.
  const bool seismicAir = ModelData && ModelData->ModelType >= FirstSeismicModelType;
  std::vector<float> column(static_cast<std::size_t>(samples));
  std::vector<float> trace(static_cast<std::size_t>(samples) + 1, 0.0F);
  RasterSampleRange range;
  bool failed = false;
  for (int32_t t = 1; t <= traces && !failed; ++t) {
    if (!raster.ReadColumn(column)) {
      platform::ShowError("error during reading rasterfile " + rasterFile);
      return false;
    }
    for (int32_t s = 1; s <= samples; ++s) {
      float v = column[static_cast<std::size_t>(s - 1)];
      // This must come before range.Add: as 0 the air is left out of the smallest non-zero value,
      // whereas 1 would pull the zero level and plot scale towards it. A value of 1.0005 becomes
      // 0, one of 1.5 stays.
      if (seismicAir && std::fabs(v - 1.0F) <= 0.001F) v = 0;
      trace[static_cast<std::size_t>(s)] = v;
      range.Add(v);
    }
    // A y slice starts every NX + 1 traces: with NX = 199 the number rises at traces 1, 201 and
    // 401.
    if (threeD && (t - 1) % (r.NX + 1) == 0) ++shell::Traces.TraceHeader.EnsembleNumber;
    shell::WriteTrace(out.File(), trace, shell::Traces.TraceHeader, samples, dataFile, shell::TraceRecordLength(),
                      failed);
  }
  if (failed) return false;
  if (!out.Commit()) {
    out.IoResult();
    platform::ShowError("error during writing " + dataFile + " - the file is unchanged");
    return false;
  }
  SetRasterPlotScale(range);
  if (!shell::WriteFileHeader(false)) return false;
  // Set last, so a failed conversion does not change which profile is named here.
  h.DataFileNames[7] = dataFile;
  return true;
}

bool ConvertVelocityFileToRaster(const std::string& velocityFile, std::string& rasterName) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.HeaderFileName = shell::HeaderFileNameFor(velocityFile);
  shell::ReadFileHeader(0, shell::HeaderModeAll, 0);
  if (h.HeaderReadError) return false;
  // Declared before `in` and therefore destroyed after it, so on an early return the scratch files
  // are deleted once the record file reading them is gone.
  ScratchProfilePair resampled;
  std::string source = velocityFile;
  if (h.TraceIncrement > 0 && h.TimeIncrement > 0 && h.TimeIncrement != h.TraceIncrement) {
    if (!ResampleToSquareCells(velocityFile, resampled)) return false;
    source = resampled.Path;
  }
  platform::RecordFile in;
  if (!shell::OpenTraceFile(in, source)) return false;

  std::string fdpPath, fdiPath;
  if (!ModelFolderFile("dummy", ".fdp", fdpPath) || !ModelFolderFile("dummy", ".fdi", fdiPath)) return false;
  RasterTextOutput fdp, fdi;
  fdpPath = ExistingCompanionFile(fdpPath);
  if (!fdp.Begin(fdpPath) || !fdi.Begin(ExistingCompanionFile(fdiPath))) return false;
  // Taken after any resampling, when the header globals describe `source` and no longer
  // `velocityFile`.
  const int32_t samples = h.NumberOfSamples;
  const std::vector<float> layerOne(static_cast<std::size_t>(samples), 1.0F);
  std::vector<float> trace(static_cast<std::size_t>(samples) + 1, 0.0F);
  for (int32_t t = 1; t <= h.NumberOfTraces; ++t) {
    if (!shell::ReadTrace(in, trace, samples)) {
      platform::ShowError("error during reading inputfile " + source);
      return false;
    }
    // subspan(1) skips the unused element 0, as ReadTrace fills the samples from index 1. Width 12
    // matches the default field width that the raster check looks for.
    AppendRasterColumnText(fdp.Text, std::span<const float>(trace).subspan(1), 12, 4);
    AppendRasterColumnIntegers(fdi.Text, layerOne);
    // Writing after each trace keeps the memory needed at one column per file.
    fdp.Flush();
    fdi.Flush();
  }
  in.Close();
  in.ClearIoResult();
  if (!fdp.Commit() || !fdi.Commit()) return false;

  TFDParameterRecord record{};
  record.XMin = static_cast<float>(h.ProfileStart);
  // The bounds are the positions of the first and last node, hence the count less one: 51 traces
  // at 2 from 10 end at 110, with NX = 50.
  record.XMax = static_cast<float>(h.ProfileStart + (h.NumberOfTraces - 1) * static_cast<double>(h.TraceIncrement));
  record.ZMin = static_cast<float>(h.StartTime);
  // The trace increment serves for the depth as well, because the cells are square by now.
  record.ZMax = static_cast<float>(h.StartTime + (samples - 1) * static_cast<double>(h.TraceIncrement));
  record.DeltaX = h.TraceIncrement;
  record.NX = h.NumberOfTraces - 1;
  record.NZ = samples - 1;
  record.NY = 0;
  record.SourceType = -1;
  record.ModelType = 0;
  // The parameters are written after both rasters are in place, so a failed raster leaves the
  // earlier .FDR alone.
  if (!WriteFDRFile(record, "dummy")) return false;
  rasterName = fdpPath;
  return true;
}

}  // namespace modelling
