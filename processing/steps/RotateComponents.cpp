#include "processing/steps/RotateComponents.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "processing/steps/StepFrame.h"
#include "shell/profile/ProfileState.h"

namespace processing {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Components 2 and 3 (samples 1..n) turned by 360 - alpha degrees, in the precision the
// stored profiles keep: the angle, its sine and cosine and every result as a float.
void RotateTriple(FilterArray& second, FilterArray& third, float alpha, int32_t n) {
  const auto turn = static_cast<float>(360.0 - alpha);
  const auto theta = static_cast<float>(turn * kPi / 180.0);
  const auto c = static_cast<float>(std::cos(theta));
  const auto s = static_cast<float>(std::sin(theta));
  for (int32_t i = 1; i <= n; ++i) {
    const double b = second[i];
    const double d = third[i];
    second[i] = static_cast<float>(b * c + d * s);
    third[i] = static_cast<float>(-b * s + d * c);
  }
}

}  // namespace

void ProcessRotate2Components(StepRoutineCall& call) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  if (header.TimeIncrement <= 0) return;
  StepRun run(call);
  if (run.RefuseInputAsOutput()) return;
  if (!run.Open()) return;

  const int32_t traces = header.NumberOfTraces;
  const int32_t samples = header.NumberOfSamples;
  std::array<std::unique_ptr<FilterArray>, 3> components;
  for (auto& component : components) component = std::make_unique<FilterArray>();
  std::array<shell::TTraceHeader, 3> headers{};
  auto unrotated = std::make_unique<FilterArray>();
  int32_t written = 0;
  for (int32_t j = 1; j <= traces; ++j) {
    const int32_t k = (j - 1) % 3;
    if (!run.Read(*components[k])) break;
    headers[k] = shell::Traces.TraceHeader;
    if (k < 2) continue;
    std::copy(components[2]->begin() + 1, components[2]->begin() + 1 + samples, unrotated->begin() + 1);
    // The angles of the first two traces of a triple are not used.
    RotateTriple(*components[1], *components[2], static_cast<float>(headers[2].CMPX), samples);
    for (int32_t c = 0; c < 3; ++c) {
      headers[c].CMPX = 0;
      run.Write(*components[c], headers[c], headers[c].TraceNumber);
    }
    written += 3;
    if (!run.AfterTrace(written, *unrotated, *components[2])) break;
  }
  run.Finish();
}

}  // namespace processing
