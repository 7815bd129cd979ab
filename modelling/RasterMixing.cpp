/*
 * Merges two profiles trace by trace into a third, choosing the source of each sample by the layer
 * raster. The header of `fileA` is read into the shared header globals first, and its trace and
 * sample counts then drive all reading and writing. The output goes through an atomic writer, so
 * an early return leaves the target as it was, and the header file is written only after the
 * commit.
 */
#include "modelling/RasterMixing.h"

#include <vector>

#include "modelling/ModellingState.h"
#include "modelling/RasterFileText.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace modelling {

bool MixRasterFileWithLayerBoundaries(const std::string& fileA, const std::string& fileB,
                                      const std::string& layerRaster) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::string output = h.DataFileNames[7];
  if (output.empty()) return false;
  h.HeaderFileName = shell::HeaderFileNameFor(fileA);
  shell::ReadFileHeader(0, shell::HeaderModeAll, 0);
  if (h.HeaderReadError) return false;
  platform::RecordFile a, b;
  if (!shell::OpenTraceFile(a, fileA) || !shell::OpenTraceFile(b, fileB)) return false;
  RasterColumnReader layers;
  if (!layers.Open(layerRaster, RasterValueWidth)) {
    platform::ShowError("error during opening inputfile " + layerRaster);
    return false;
  }
  const std::string header = output.size() >= 3 ? output.substr(0, output.size() - 3) + "PAR" : output + "PAR";
  // The names change only after the header of `fileA` has been read through HeaderFileName. From
  // here on they point to the output's header, "mix.DAT" giving "mix.PAR".
  h.OutputHeaderFileName = header;
  h.HeaderFileName = header;
  h.HeaderFileName2 = header;
  shell::ClearTraceRecord();
  platform::AtomicFileWriter out;
  if (!out.Begin(output, shell::TraceRecordLength())) {
    out.IoResult();
    platform::ShowError("error during opening file " + output);
    return false;
  }

  const int32_t samples = h.NumberOfSamples;
  const auto size = static_cast<std::size_t>(samples) + 1;
  // Layer numbers are indexed from 0, the trace buffers from 1 with element 0 unused, hence the
  // extra element there and the i - 1 below.
  std::vector<float> layerNumbers(static_cast<std::size_t>(samples));
  std::vector<float> upper(size, 0.0F), lower(size, 0.0F), mixed(size, 0.0F);
  bool failed = false;
  for (int32_t t = 1; t <= h.NumberOfTraces && !failed; ++t) {
    if (!layers.ReadColumn(layerNumbers)) {
      platform::ShowError("error during reading rasterfile " + layerRaster);
      return false;
    }
    // `fileB` is read second so that the shared trace header holds its values when the mixed trace
    // is written.
    if (!shell::ReadTrace(a, upper, samples) || !shell::ReadTrace(b, lower, samples)) {
      platform::ShowError("error during reading inputfile " + fileA);
      return false;
    }
    // For layer numbers 1, 1, 2, 3, 3 the deepest is 3, so the last two samples come from `lower`
    // and the first three from `upper`.
    const int32_t deepest = shell::RoundHalfEven(layerNumbers.back());
    for (int32_t s = 1; s <= samples; ++s) {
      const auto i = static_cast<std::size_t>(s);
      mixed[i] = shell::RoundHalfEven(layerNumbers[i - 1]) == deepest ? lower[i] : upper[i];
    }
    shell::WriteTrace(out.File(), mixed, shell::Traces.TraceHeader, samples, output, shell::TraceRecordLength(),
                      failed);
  }
  if (failed) return false;
  if (!out.Commit()) {
    out.IoResult();
    platform::ShowError("error during writing " + output + " - the file is unchanged");
    return false;
  }
  return shell::WriteFileHeader(false);
}

}  // namespace modelling
