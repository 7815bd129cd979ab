/*
 * Replaces the three angles of each trace group by one common angle in two passes over the data
 * file. The first pass collects the angles and component numbers through the shared trace buffer
 * and closes the file; only then does the second pass rewrite the headers, from means already
 * computed. The component order is checked beforehand but reported last, and only after a
 * successful rewrite.
 */
#include "headers/imports/ThreeComponentAngles.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "headers/imports/TraceHeaderTransform.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScratchRewrite.h"

namespace headerimport {

namespace {

// The angles (CMPX as singles) and component numbers of every trace, index 0 for trace 1;
// false when the file cannot be read whole.
bool ReadComponentAngles(const std::string& dataFile, std::vector<float>& angles, std::vector<int32_t>& components) {
  platform::RecordFile in;
  if (!shell::OpenRewriteSource(in, dataFile)) return false;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  shell::TraceGlobals& t = shell::Traces;
  for (int32_t i = 1; i <= h.NumberOfTraces; ++i) {
    // A failed read ends the loop early; the vectors are then shorter than NumberOfTraces, which
    // the final comparison turns into false.
    if (!shell::ReadTrace(in, t.TraceBuffer, h.NumberOfSamples)) break;
    angles.push_back(static_cast<float>(t.TraceHeader.CMPX));
    components.push_back(t.TraceHeader.FieldRecordNumber);
  }
  in.Close();
  in.ClearIoResult();
  return static_cast<int32_t>(angles.size()) == h.NumberOfTraces;
}

}  // namespace

float GroupMeanAngle(const std::array<float, 3>& angles) {
  std::array<bool, 3> near{};
  for (size_t j = 0; j < 3; ++j) near[j] = angles[j] - 90.0F * static_cast<float>(shell::RoundHalfEven(angles[j] / 90.0)) <= 2.0F;
  const bool allNear = near[0] && near[1] && near[2];
  float sum = 0;
  int32_t count = 0;
  for (size_t j = 0; j < 3; ++j) {
    // Counting all three when all are near keeps count above 0. Angles 0, 90 and 37 leave only 37
    // in the mean, because its remainder 37 exceeds 2.
    if (allNear || !near[j]) {
      sum += angles[j];
      ++count;
    }
  }
  return sum / static_cast<float>(count);
}

void SetThreeComponentGroupAngles(const std::string& dataFile, bool& failed) {
  std::vector<float> angles;
  std::vector<int32_t> components;
  if (!ReadComponentAngles(dataFile, angles, components)) {
    failed = true;
    platform::ShowError("error during opening input data file " + dataFile);
    return;
  }
  // Integer division drops an incomplete last group: 7 traces give 2 groups, and trace 7 gets
  // group index 2 below and is left alone.
  const auto groups = static_cast<int32_t>(angles.size()) / 3;
  std::vector<float> means;
  for (int32_t g = 0; g < groups; ++g) {
    const size_t first = static_cast<size_t>(3 * g);
    means.push_back(GroupMeanAngle({angles[first], angles[first + 1], angles[first + 2]}));
  }
  bool sorted = true;
  // This also covers the traces of an incomplete last group, which must likewise count up from 1.
  for (size_t i = 0; i < components.size(); ++i) sorted = sorted && components[i] == static_cast<int32_t>(i % 3 + 1);
  RewriteTraceHeadersWith(failed, dataFile, [&means, groups](int32_t trace, shell::TTraceRecord& header) {
    const int32_t group = (trace - 1) / 3;
    if (group >= groups) return;  // after the last complete group
    header.CMPX = means[static_cast<size_t>(group)];
    header.EnsembleNumber = group + 1;
  });
  if (!failed && !sorted) platform::ShowWarning("sorting not correct");
}

}  // namespace headerimport
