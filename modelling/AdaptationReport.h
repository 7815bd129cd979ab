#pragma once
// The coverage report of the reflector adaptation (<project>/MODEL/ADAPTATION.REP): after the
// head, which ends with the first line starting with "p", one line per position with its
// count of rays.
#include <cstdint>
#include <string>
#include <vector>

namespace modelling {

inline constexpr std::size_t MaxAdaptationReportLines = 50000;

struct AdaptationCoverage {
  std::vector<float> Positions;
  std::vector<int32_t> Counts;
};

// The report's positions and counts, at most MaxAdaptationReportLines of them (later lines are
// ignored); reading ends at the first line that does not hold a position and a count. False
// when the file cannot be opened.
bool ReadAdaptationReport(const std::string& fileName, AdaptationCoverage& coverage);

}  // namespace modelling
