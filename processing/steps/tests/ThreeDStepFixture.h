#pragma once
// Fixture of the tests of the 3D-file steps: a 3D-file of lines of given lengths whose voxels
// all differ, and the line and position of each of its traces.
#include <array>
#include <string>
#include <vector>

#include "processing/steps/tests/StepTestFixture.h"

namespace processing::steptest {

class ThreeDStepTest : public StepTest {
 protected:
  static constexpr int32_t kSamples = 9;

  // LINE1.DAT (traces 1 m and lines 3 m apart) with lines of the given trace counts (ensemble
  // number 11 for line 1, each further line lineNumberStep_ more), sample s of the trace at
  // position t of line l being Value(s, t, l).
  std::string ThreeDFile(const std::vector<int32_t>& lineLengths) { return ThreeDFile(lineLengths, kSamples, Value); }
  // The same with `samples` samples of value(s, t, l) and lines `lineIncrement` m apart.
  template <class Voxel>
  std::string ThreeDFile(const std::vector<int32_t>& lineLengths, uint16_t samples, Voxel value,
                         float lineIncrement = 3.0F) {
    lines_ = lineLengths;
    int32_t traces = 0;
    for (const int32_t n : lines_) traces += n;
    shell::FileHeader.LineIncrement = lineIncrement;
    return WriteProfile("LINE1.DAT", {traces, samples, 3, 1.0F, 1.0F, 0.0},
                        [&](int32_t n, shell::TTraceRecord& header, shell::SampleArray& trace) {
                          const auto [t, l] = Position(n);
                          header.TraceNumber = n;
                          header.EnsembleNumber = 11 + (l - 1) * lineNumberStep_;
                          for (int32_t s = 1; s <= samples; ++s) trace[s] = value(s, t, l);
                        });
  }
  static float Value(int32_t s, int32_t t, int32_t l) {
    return static_cast<float>(s * s % 7) + 10.0F * static_cast<float>(t) - 100.0F * static_cast<float>(l * l);
  }
  // Position in its line and line (both from 1) of input trace n.
  std::array<int32_t, 2> Position(int32_t n) const {
    for (size_t l = 0; l < lines_.size(); ++l) {
      if (n <= lines_[l]) return {n, static_cast<int32_t>(l) + 1};
      n -= lines_[l];
    }
    return {0, 0};
  }

  std::vector<int32_t> lines_;
  int32_t lineNumberStep_ = 1;
};

}  // namespace processing::steptest
