#pragma once
// The check of the mutation runs: the traces a reader took from a damaged input, against those
// it takes from the same input undamaged. A trace that is not a whole trace of its input shows
// as more samples per trace than the input's traces hold, as more traces of the input's length
// than it holds, or as a trace of zeros where the input's trace at its place holds values.
#include <algorithm>
#include <string>
#include <vector>

namespace io::importtest {

struct TraceSet {
  int32_t samplesPerTrace = 0;
  std::vector<std::vector<float>> traces;
};

// "" when every trace of `damaged` may be a whole trace of its input, else what is wrong.
// `grown`: the damage added bytes, which shift what follows them; such an input is held only to
// the sample limit of a profile. `zerosAllowed`: the input's headers scale the samples, so a
// damaged scale may rightly give a trace of zeros.
inline std::string NotWholeTraces(const TraceSet& damaged, const TraceSet& undamaged, bool grown,
                                  bool zerosAllowed = false) {
  if (damaged.traces.empty()) return {};
  const int32_t most = grown ? 65500 : undamaged.samplesPerTrace;
  if (damaged.samplesPerTrace < 1 || damaged.samplesPerTrace > most) {
    return std::to_string(damaged.samplesPerTrace) + " samples per trace where the input's traces hold " +
           std::to_string(most);
  }
  if (grown) return {};
  // Shorter traces by a changed count may be more; traces of the input's length may not.
  if (damaged.samplesPerTrace == undamaged.samplesPerTrace && damaged.traces.size() > undamaged.traces.size()) {
    return std::to_string(damaged.traces.size()) + " traces where the input holds " +
           std::to_string(undamaged.traces.size());
  }
  const auto zeros = [](const std::vector<float>& trace) {
    return std::all_of(trace.begin(), trace.end(), [](float value) { return value == 0; });
  };
  for (size_t t = 0; t < damaged.traces.size() && t < undamaged.traces.size() && !zerosAllowed; ++t) {
    if (zeros(damaged.traces[t]) && !zeros(undamaged.traces[t])) return "trace " + std::to_string(t + 1) + " holds zeros";
  }
  return {};
}

}  // namespace io::importtest
