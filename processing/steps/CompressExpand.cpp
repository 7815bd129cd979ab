#include "processing/steps/CompressExpand.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Prompter.h"
#include "processing/control/StepParameters.h"
#include "processing/control/TraceRun.h"
#include "processing/steps/StepFrame.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "signal/TraceDrawingSignals.h"

namespace processing {
namespace {

using P = CompressExpandParams;

constexpr int32_t kMaxSamples = 65500;

enum class Variant { Compress, Compress3D, Expand, Stack, Subtract };

Variant VariantOf(std::string_view name) {
  if (name == "compress") return Variant::Compress;
  if (name == "compress 3D-file") return Variant::Compress3D;
  if (name == "expand") return Variant::Expand;
  if (name == "stack traces") return Variant::Stack;
  return Variant::Subtract;
}

// The settings of a run after the factor and start-value rules.
struct CompressSettings {
  Variant variant = Variant::Compress;
  int32_t xf = 1;
  int32_t yf = 1;
  int32_t startTrace = 1;
  int32_t startSample = 1;
};

// The marker of the input traces read since the last output trace: the first non-zero one.
class MarkerCarry {
 public:
  void Seen(uint16_t marker) {
    if (marker_ == 0) marker_ = marker;
  }
  uint16_t Take() { return std::exchange(marker_, 0); }

 private:
  uint16_t marker_ = 0;
};

// A start value outside 1..factor becomes 1, with the information box where `tell`.
void ClampStart(int32_t& start, int32_t factor, bool tell) {
  if (start >= 1 && start <= factor) return;
  start = 1;
  if (tell) platform::ShowInformation("start value > compress factor or <= 0 - start value has been set to 1");
}

// The factor and start-value rules, written back into IntParams; false when "expand" is refused.
bool ApplyRules(StepRun& run, CompressSettings& s) {
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  const shell::InputHeaderGlobals& in = shell::InputHeader;
  int32_t& xf = step.IntParams[P::XFactor];
  int32_t& yf = step.IntParams[P::YFactor];
  if (s.variant != Variant::Subtract || xf < 0) xf = std::max(xf, 1);
  if (s.variant == Variant::Stack) xf = std::min(xf, std::max(in.InputNumberOfTraces, 1));
  if (s.variant != Variant::Stack && s.variant != Variant::Subtract) yf = std::max(yf, 1);
  if (s.variant == Variant::Compress || s.variant == Variant::Compress3D) {
    const bool tell = s.variant == Variant::Compress;
    ClampStart(step.IntParams[P::StartTrace], xf, tell);
    ClampStart(step.IntParams[P::StartSample], yf, tell);
  }
  if (s.variant == Variant::Expand) {
    if (static_cast<int64_t>(in.InputNumberOfSamples) * yf > kMaxSamples) {
      run.Refuse("max. number of samples " + std::to_string(kMaxSamples) + " reached");
      return false;
    }
    if (static_cast<int64_t>(in.InputNumberOfTraces) * xf > MaxOutputTraces) {
      run.Refuse("max. number of scans " + std::to_string(MaxOutputTraces) + " reached");
      return false;
    }
  }
  s.xf = xf;
  s.yf = yf;
  s.startTrace = step.IntParams[P::StartTrace];
  s.startSample = step.IntParams[P::StartSample];
  return true;
}

// The output header values of the variant.
void SetOutputHeader(const CompressSettings& s) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  const shell::InputHeaderGlobals& in = shell::InputHeader;
  const shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  switch (s.variant) {
    case Variant::Compress:
      header.NumberOfSamples = in.InputNumberOfSamples / s.yf;
      header.TimeIncrement = in.InputTimeIncrement * static_cast<float>(s.yf);
      if (step.IntParams[P::KeepTraceIncrement] == 0) header.TraceIncrement = in.InputTraceIncrement * static_cast<float>(s.xf);
      break;
    case Variant::Compress3D:
      header.TraceIncrement = in.InputTraceIncrement * static_cast<float>(s.xf);
      header.LineIncrement *= static_cast<float>(s.yf);
      break;
    case Variant::Expand:
      header.NumberOfSamples = in.InputNumberOfSamples * s.yf;
      header.TimeIncrement = in.InputTimeIncrement / static_cast<float>(s.yf);
      header.TraceIncrement = in.InputTraceIncrement / static_cast<float>(s.xf);
      break;
    case Variant::Stack:
      if (step.IntParams[P::TracesPerEnsemble] < 2) header.TraceIncrement = in.InputTraceIncrement * static_cast<float>(s.xf);
      break;
    case Variant::Subtract:
      header.TraceIncrement = in.InputTraceIncrement * static_cast<float>(s.xf + 1);
      break;
  }
}

// Writes `samples` as the next output trace with the header of the trace read last.
void WriteNext(StepRun& run, const FilterArray& samples, uint16_t marker) {
  const int32_t n = run.WrittenTraces() + 1;
  shell::TTraceHeader header{};
  BuildTraceHeader(header, n, marker);
  run.Write(samples, header, n);
}

// "compress", "compress 3D-file" and "subtract traces", and "stack traces" over single traces:
// one sequential pass over the input.
void RunSequential(StepRun& run, const CompressSettings& s) {
  const int32_t traces = shell::InputHeader.InputNumberOfTraces;
  const int32_t inSamples = shell::InputHeader.InputNumberOfSamples;
  const int32_t outSamples = shell::FileHeader.NumberOfSamples;
  auto in = std::make_unique<FilterArray>();
  auto out = std::make_unique<FilterArray>();
  auto sum = std::make_unique<std::array<double, shell::SampleArraySize>>();
  MarkerCarry marker;
  int32_t c = 0;
  int32_t lastEnsemble = 0;
  const int32_t g = s.variant == Variant::Subtract ? s.xf + 1 : s.xf;
  for (int32_t i = 1; i <= traces; ++i) {
    if (!run.Read(*in)) break;
    shell::TTraceRecord& read = shell::Traces.TraceHeader;
    marker.Seen(read.Marker);
    const int32_t e = read.EnsembleNumber;
    c = s.variant == Variant::Compress3D && i > 1 && e != lastEnsemble ? 1 : c + 1;
    lastEnsemble = e;
    switch (s.variant) {
      case Variant::Compress:
        if ((c - 1) % s.xf == s.startTrace - 1) {
          for (int32_t j = s.startSample; j <= inSamples; j += s.yf) {
            const int32_t at = (j - 1) / s.yf + 1;
            if (at <= kMaxSamples) (*out)[static_cast<size_t>(at)] = (*in)[static_cast<size_t>(j)];
          }
          WriteNext(run, *out, marker.Take());
        }
        break;
      case Variant::Compress3D:
        if ((c - 1) % s.xf == s.startTrace - 1 && (e - 1) % s.yf == s.startSample - 1) {
          read.EnsembleNumber = (e - 1) / s.yf + 1;
          std::copy_n(in->begin() + 1, inSamples, out->begin() + 1);
          WriteNext(run, *out, marker.Take());
        }
        break;
      case Variant::Stack:
      case Variant::Subtract: {
        const bool starts = s.variant == Variant::Subtract && c % g == 1;
        for (int32_t j = 1; j <= outSamples; ++j) {
          const double x = (*in)[static_cast<size_t>(j)];
          double& acc = (*sum)[static_cast<size_t>(j)];
          acc = s.variant == Variant::Stack ? acc + x : (starts ? x : acc - x);
        }
        if (c % g == 0) {
          for (int32_t j = 1; j <= outSamples; ++j) {
            (*out)[static_cast<size_t>(j)] = static_cast<float>((*sum)[static_cast<size_t>(j)] / g);
            (*sum)[static_cast<size_t>(j)] = 0;
          }
          WriteNext(run, *out, marker.Take());
        }
        break;
      }
      case Variant::Expand:
        break;
    }
    if (!run.AfterTrace(i, *in, *out)) break;
  }
}

// "stack traces" with m >= 2 traces per ensemble: input trace i taken from record
// ((i - 1) div (xf m)) xf m + ((i - 1) mod xf) m + ((i - 1) div xf) mod m, so that each output
// trace stacks one channel of xf consecutive ensembles. Only whole blocks of xf m traces are
// stacked: the records of a part block would lie partly beyond the end of the input.
void RunChannelStack(StepRun& run, const CompressSettings& s, int32_t m) {
  const int32_t traces = shell::InputHeader.InputNumberOfTraces;
  const int32_t samples = shell::InputHeader.InputNumberOfSamples;
  const int64_t block = static_cast<int64_t>(s.xf) * m;
  const int64_t stacked = traces / block * block;
  auto in = std::make_unique<FilterArray>();
  auto out = std::make_unique<FilterArray>();
  auto sum = std::make_unique<std::array<double, shell::SampleArraySize>>();
  MarkerCarry marker;
  for (int64_t i = 1; i <= stacked; ++i) {
    const int64_t record = (i - 1) / block * block + (i - 1) % s.xf * m + (i - 1) / s.xf % m;
    if (!run.ReadRecord(record, *in)) break;
    marker.Seen(shell::Traces.TraceHeader.Marker);
    for (int32_t j = 1; j <= samples; ++j) (*sum)[static_cast<size_t>(j)] += (*in)[static_cast<size_t>(j)];
    if (i % s.xf == 0) {
      for (int32_t j = 1; j <= samples; ++j) {
        (*out)[static_cast<size_t>(j)] = static_cast<float>((*sum)[static_cast<size_t>(j)] / s.xf);
        (*sum)[static_cast<size_t>(j)] = 0;
      }
      WriteNext(run, *out, marker.Take());
    }
    if (!run.AfterTrace(static_cast<int32_t>(i), *in, *out)) break;
  }
}

// One input trace expanded in time into `out`: tf samples per input sample, linearly between it
// and the next one, the last one repeated.
void ExpandInTime(const FilterArray& in, FilterArray& out, int32_t samples, int32_t tf) {
  for (int32_t j = 1; j <= samples; ++j) {
    const float x = in[static_cast<size_t>(j)];
    const float step = j < samples ? in[static_cast<size_t>(j + 1)] - x : 0.0F;
    for (int32_t m = 1; m <= tf; ++m) {
      const int32_t at = (j - 1) * tf + m;
      if (at > kMaxSamples) break;
      out[static_cast<size_t>(at)] = x + step * static_cast<float>(m - 1) / static_cast<float>(tf);
    }
  }
}

// "expand": xf output traces per input trace, linearly towards the next input trace; the last
// input trace repeated xf times. Output traces are numbered from 0.
void RunExpand(StepRun& run, const CompressSettings& s) {
  const int32_t traces = shell::InputHeader.InputNumberOfTraces;
  const int32_t inSamples = shell::InputHeader.InputNumberOfSamples;
  const int32_t outSamples = shell::FileHeader.NumberOfSamples;
  auto in = std::make_unique<FilterArray>();
  auto previous = std::make_unique<FilterArray>();
  auto next = std::make_unique<FilterArray>();
  auto out = std::make_unique<FilterArray>();
  if (traces < 1 || !run.Read(*in)) return;
  ExpandInTime(*in, *previous, inSamples, s.yf);
  for (int32_t i = 1; i <= traces; ++i) {
    const uint16_t marker = shell::Traces.TraceHeader.Marker;
    if (i < traces) {
      if (!run.Read(*in)) break;
      ExpandInTime(*in, *next, inSamples, s.yf);
    } else {
      *next = *previous;
    }
    for (int32_t k = 1; k <= s.xf && !run.Stopped(); ++k) {
      const float f = static_cast<float>(k - 1) / static_cast<float>(s.xf);
      for (int32_t j = 1; j <= outSamples; ++j) {
        const auto at = static_cast<size_t>(j);
        (*out)[at] = (*previous)[at] + ((*next)[at] - (*previous)[at]) * f;
      }
      shell::TTraceHeader header{};
      const int32_t n = run.WrittenTraces();
      BuildTraceHeader(header, n, k == 1 ? marker : 0);
      run.Write(*out, header, n);
    }
    std::swap(previous, next);
    if (!run.AfterTrace(i, *in, *out)) break;
  }
}

}  // namespace

void ProcessCompressExpand(StepRoutineCall& call) {
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  // Through the parameters themselves, so that the history records the rounded values.
  constexpr double kFarAway = 1e9;
  for (size_t k = 1; k <= 4; ++k) {
    step.IntParams[k] = shell::RoundHalfEven(std::clamp(static_cast<double>(step.FloatParams[k]), -kFarAway, kFarAway));
  }
  if (shell::FileHeader.TimeIncrement <= 0) return;
  StepRun run(call);
  if (run.RefuseInputAsOutput()) return;
  CompressSettings settings;
  settings.variant = VariantOf(step.StepName.View());
  if (!ApplyRules(run, settings)) return;
  SetOutputHeader(settings);
  if (!run.Open()) return;
  const int32_t m = step.IntParams[P::TracesPerEnsemble];
  if (settings.variant == Variant::Expand) RunExpand(run, settings);
  else if (settings.variant == Variant::Stack && m >= 2) RunChannelStack(run, settings, m);
  else RunSequential(run, settings);
  run.Finish();
}

}  // namespace processing
