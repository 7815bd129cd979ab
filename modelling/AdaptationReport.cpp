/*
 * Skips the head of the report and collects the lines after it into two parallel arrays; a file
 * that opens but has no line starting with "p" gives true and empty arrays.
 */
#include "modelling/AdaptationReport.h"

#include <fstream>
#include <sstream>

namespace modelling {

bool ReadAdaptationReport(const std::string& fileName, AdaptationCoverage& coverage) {
  coverage = {};
  std::ifstream file(fileName, std::ios::binary);
  if (!file) return false;
  std::string line;
  while (std::getline(file, line) && (line.empty() || line[0] != 'p')) {
  }
  while (coverage.Positions.size() < MaxAdaptationReportLines && std::getline(file, line)) {
    std::istringstream fields(line);
    float position = 0;
    int32_t count = 0;
    // Both fields must parse before either is stored, so the two arrays stay equally long.
    if (!(fields >> position >> count)) break;
    coverage.Positions.push_back(position);
    coverage.Counts.push_back(count);
  }
  return true;
}

}  // namespace modelling
