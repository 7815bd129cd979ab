#pragma once
// The inputs of the 2D tomography: the names of a run's files in the MODEL folder, the class
// lists F1.MCL and F1.DCL, the start and class rasters, and the travel-time data file, one ray a
// line: time, data class, source x y z, receiver x y z. All are called by the 2D tomography run
// (not built yet); the 3D run reads the same data file and class lists.
#include <cstddef>
#include <cstdint>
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

// StartSlowness, Slowness and ChangeLimit of every node from the two rasters (columns of Nz
// values in lines of ten, RasterValueWidth characters a value). A start value that is 0 or no
// number is shown as "wrong velocity value found in rasterfile - please check model" and gives
// false.
bool ReadStartRasters(TomographyRun& run, const TomographyInputFiles& files);

// Reads the next data line into run.Ray (time, variance, source and receiver in grid
// coordinates; `secondCoordinate` 0 takes the y columns as the model's second axis, 1 the z
// columns). False with `errorText` set for a bad line: "End of File", "blank line found",
// "source outside model", "receiver outside model".
bool ReadTravelTimeLine(TomographyRun& run, TomographyInputFiles& files, int32_t secondCoordinate,
                        std::string& errorText);

}  // namespace modelling
