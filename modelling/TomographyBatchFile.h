#pragma once
// The tomography batch file (tomo*.txt): up to 16 lines, one per tomography parameter, each a
// label followed by one value per run (separated by blanks, tabs, commas or semicolons). Run j
// takes value j of every line into the tomography record.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "modelling/TomographyRecord.h"

namespace modelling {

inline constexpr int32_t TomographyBatchRows = 16;
inline constexpr int32_t MaxTomographyBatchRuns = 1000;

// The values of the rows by run: Values[row][run], both 0-based, 0 where a line holds fewer
// values. Runs is the number of values on the last line read.
struct TomographyBatchTable {
  std::array<std::vector<double>, TomographyBatchRows> Values;
  int32_t Runs = 0;
};

// Reads `fileName` line by line up to its end, an I/O error or its first empty line, at most 16
// lines, at most 1000 values a line. A file that cannot be opened reads as no run. A value that
// is no number refuses the file with "wrong value <text> in tomography batch file <name>" (none
// returned).
std::optional<TomographyBatchTable> ReadTomographyBatchFile(const std::string& fileName);

// Run `run` (0-based) of the table into the record: rows 1..16 as MaxIterations, Threshold,
// ModelChangeA, ModelChangeB, ConvergenceSearch, DefaultModelChange, MaxChangeForNewBestModel,
// DefaultDataVariance, MaxBeamWidth, AverageX, AverageZ, StatCriterium, CheckNoRayArea, Beam,
// BeamWeight, ForceIteration; integers rounded (halves to even), switches on for values not 0.
void TakeTomographyBatchRun(const TomographyBatchTable& table, int32_t run, TTomographyRecord& record);

}  // namespace modelling
