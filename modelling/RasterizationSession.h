#pragma once
// What a rasterisation keeps open from its first call to its last (one call per y slice): the
// raster files, the fluctuation files of the random layers, or the data file of a profile
// output. The shared instance is RasterSession (ModellingState.h).
#include <cstdint>
#include <string>
#include <vector>

#include "modelling/RasterProfileHeader.h"
#include "platform/AtomicFileWriter.h"
#include "platform/RecordFile.h"

namespace modelling {

// One raster file of a run, written to a temporary file that is put in place at the end.
struct RasterFileEntry {
  std::string Path;
  platform::AtomicFileWriter Writer;
  bool Open = false;
};

struct RasterizationSession {
  // The rasters: parameters 1..3, strengths, and layer numbers or phases.
  RasterFileEntry FDP, FDS, FDD, FDQ, FDI;
  std::vector<platform::RecordFile> FluctuationFiles;  // one per random layer
  int32_t Px = 0, Pz = 0, Py = 0;  // fluctuation grid sizes
  int64_t ColumnsWritten = 0;      // columns of all slices so far
  // Data-file output.
  platform::AtomicFileWriter DataFile;
  std::string DataPath;
  bool DataFailed = false;
  RasterSampleRange Samples;
};

}  // namespace modelling
