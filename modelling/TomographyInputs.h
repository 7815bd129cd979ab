#pragma once
// The inputs of the 2D tomography: the names of a run's files in the MODEL folder, the class
// lists F1.MCL and F1.DCL, the start and class rasters, and the travel-time data file, one ray a
// line: time, data class, source x y z, receiver x y z. All are called by the 2D tomography run
// (not built yet); the 3D run reads the same data file and class lists.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "modelling/TomographyRun.h"

namespace modelling {

// The files of a run: read the start raster and the class raster (<base>.FDI); written the final
// raster, the coverage raster (<base>.CON) and the report (<base>.INF), base being the final
// raster name without its extension. A raster name whose fourth-last character is not "." gets
// ".FDP".
struct TomographyFileNames {
  std::string StartRaster;
  std::string ClassRaster;
  std::string FinalRaster;
  std::string CoverageRaster;
  std::string Report;
};

// The names of the run of `parameters` in the MODEL folder. False, with the model-name message,
// when a name is empty or holds a folder.
bool MakeTomographyFileNames(const TTomographyRecord& parameters, TomographyFileNames& names);

// The read files of a run, held as their lines, and the reading position in the data file.
struct TomographyInputFiles {
  std::vector<std::string> StartRasterLines;
  std::vector<std::string> ClassRasterLines;
  std::vector<std::string> DataLines;
  std::size_t NextDataLine = 0;
};

// Reads the start raster, the class raster and the data file `dataFile`, in this order; the first
// that cannot be read is shown ("error during assigning modelfile ", "... modelclass file ",
// "... datafile " + its name) and gives false. The outputs are not touched here: they replace
// their old contents only at the normal end of a run.
bool OpenTomographyFiles(const TomographyFileNames& names, const std::string& dataFile, TomographyInputFiles& files);

// F1.MCL into ModelClassChange (valid 0 <= value < 100, else DefaultModelChange) and F1.DCL into
// DataClassSigma (valid > 0, else DefaultDataVariance), at most 100 lines each; the count is the
// number of lines read, 100 for a missing file, whose entries all take the replacement.
void ReadModelClassLists(TomographyRun& run);

// The same for any run: the two lists and their counts.
void ReadTomographyClassLists(const TTomographyRecord& parameters,
                              std::array<float, TomographyClassCount + 1>& modelClassChange, int32_t& modelClassCount,
                              std::array<float, TomographyClassCount + 1>& dataClassSigma, int32_t& dataClassCount);

// StartSlowness, Slowness and ChangeLimit of every node from the two rasters (columns of Nz
// values in lines of ten, RasterValueWidth characters a value). A start value that is 0 or no
// number is shown as "wrong velocity value found in rasterfile - please check model" and gives
// false.
bool ReadStartRasters(TomographyRun& run, const TomographyInputFiles& files);

// Takes the start slowness and the change limit of node (i, k) of y slice `slice`.
using TomographyNodeStore =
    std::function<void(int32_t slice, int32_t i, int32_t k, float startSlowness, float changeLimit)>;

// The same for `slices` y slices of `nx` columns of `nz` nodes, slice by slice, column by column:
// the start value becomes a slowness (1/(0.001 v) from model type 10, 0.3/sqrt(v) below for
// v > 0, else 1/v), the class its change limit from `modelClassChange` (class 1 with
// FixFirstLayer: -1, fixed; a class outside the list: class 1). Each node is handed to `store`.
bool ReadTomographyStartValues(const TTomographyRecord& parameters,
                               const std::array<float, TomographyClassCount + 1>& modelClassChange,
                               int32_t modelClassCount, const TomographyInputFiles& files, int32_t slices, int32_t nx,
                               int32_t nz, const TomographyNodeStore& store);

// Reads the next data line into run.Ray (time, variance, source and receiver in grid
// coordinates; `secondCoordinate` 0 takes the y columns as the model's second axis, 1 the z
// columns). False with `errorText` set for a bad line: "End of File", "blank line found",
// "source outside model", "receiver outside model".
bool ReadTravelTimeLine(TomographyRun& run, TomographyInputFiles& files, int32_t secondCoordinate,
                        std::string& errorText);

}  // namespace modelling
