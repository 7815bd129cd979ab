#include "processing/steps/TextureAttribute.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/ParallelParts.h"
#include "plot/PlotState.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/GreyLevelCooccurrence.h"
#include "processing/steps/StepFrame.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/ScanState.h"

namespace processing {
namespace {

// The output format: "new 32 bit floating point".
constexpr int32_t kFloatFormat = 3;
// Fewest traces and samples whose windows hold any element.
constexpr int32_t kFewestTracesOrSamples = 3;

// Passes 1 and 2: the input read once into `values` (the trace headers kept for the output),
// its largest magnitude, then its grey levels. False when a trace cannot be read.
bool ReadGreyLevels(StepRun& run, float levels, std::vector<float>& values, GreyLevels& grey,
                    std::vector<shell::TTraceHeader>& headers) {
  const int32_t traces = grey.Traces;
  const auto samples = static_cast<size_t>(grey.Samples);
  auto trace = std::make_unique<FilterArray>();
  float largest = 0;
  for (int32_t n = 1; n <= traces; ++n) {
    if (!run.Read(*trace)) return false;
    headers[static_cast<size_t>(n - 1)] = shell::Traces.TraceHeader;
    float* row = values.data() + static_cast<size_t>(n - 1) * samples;
    std::copy(trace->begin() + 1, trace->begin() + 1 + static_cast<ptrdiff_t>(samples), row);
    for (size_t s = 0; s < samples; ++s) largest = std::max(largest, std::fabs(row[s]));
    if (n % StepProgress::kTracesPerStep == 0) run.Progress().Line("read data trace", n);
  }
  // Each level depends on its sample alone: traces at a time go to the worker threads.
  constexpr int32_t kTracesPerPart = 16;
  platform::RunParallelParts((traces + kTracesPerPart - 1) / kTracesPerPart, [&](int part) {
    const size_t first = static_cast<size_t>(part) * kTracesPerPart * samples;
    const size_t last = std::min(first + kTracesPerPart * samples, values.size());
    for (size_t s = first; s < last; ++s) grey.Levels[s] = GreyLevelOf(values[s], largest, levels);
  });
  const int32_t lastPoint = traces / StepProgress::kTracesPerStep * StepProgress::kTracesPerStep;
  if (lastPoint > 0) run.Progress().Line("generate greyscale trace", lastPoint);
  return true;
}

// The attributes of every trace into `attributes` (trace after trace), computed on the worker
// threads in bands of neighbouring traces, in trace order, while the caller takes them as they
// become ready (WaitFor) and writes them. Abandon lets the bands not yet begun end at once.
class TextureTraces {
 public:
  TextureTraces(const GreyLevels& grey, const TextureSetUp& setUp, std::vector<float>& attributes)
      : grey_(grey),
        setUp_(setUp),
        attributes_(attributes),
        ready_(static_cast<size_t>((grey.Traces + kTracesPerBand - 1) / kTracesPerBand)) {
    run_ = std::make_unique<platform::ParallelPartsRun>(static_cast<int>(ready_.size()),
                                                        [this](int band) { Compute(band); });
  }
  ~TextureTraces() { Abandon(); }
  TextureTraces(const TextureTraces&) = delete;
  TextureTraces& operator=(const TextureTraces&) = delete;

  // The attributes of trace n, once computed.
  const float* WaitFor(int32_t n) {
    ready_[static_cast<size_t>((n - 1) / kTracesPerBand)].wait(false);
    return attributes_.data() + static_cast<size_t>(n - 1) * static_cast<size_t>(grey_.Samples);
  }
  void Abandon() {
    abandoned_ = true;
    run_->Finish();
  }

 private:
  // Traces computed together: their windows share the counts of the traces between them.
  static constexpr int32_t kTracesPerBand = 32;

  void Compute(int band) {
    if (!abandoned_) {
      const int32_t first = band * kTracesPerBand + 1;
      const int32_t last = std::min(first + kTracesPerBand - 1, grey_.Traces);
      const size_t offset = static_cast<size_t>(first - 1) * static_cast<size_t>(grey_.Samples);
      ComputeTextureTraces(grey_, setUp_, first, last, attributes_.data() + offset);
    }
    std::atomic<bool>& ready = ready_[static_cast<size_t>(band)];
    ready = true;
    ready.notify_all();
  }

  const GreyLevels& grey_;
  const TextureSetUp& setUp_;
  std::vector<float>& attributes_;
  std::vector<std::atomic<bool>> ready_;
  std::atomic<bool> abandoned_{false};
  std::unique_ptr<platform::ParallelPartsRun> run_;
};

// Point mode, scaled to the attribute values written.
void SetDisplay(float largest, float smallest) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  header.PlotMode = "Pointmode";
  plot::PlotGlobals.ShowWiggle = false;
  if (largest > 0) header.PlotScale = 2048 / largest;
  if (largest > smallest) {
    header.AmplitudeZeroLevel = (smallest + largest) * 0.5F;
    header.PlotScale = 4096 / (largest - smallest);
  }
}

}  // namespace

void ProcessTextureAttribute(StepRoutineCall& call) {
  StepRun run(call);
  if (run.RefuseInputAsOutput()) return;
  shell::FileHeaderGlobals& header = shell::FileHeader;
  const int32_t traces = header.NumberOfTraces;
  const int32_t samples = header.NumberOfSamples;
  if (traces < kFewestTracesOrSamples || samples < kFewestTracesOrSamples) {
    run.Refuse("texture attribute needs at least 3 traces and 3 samples");
    return;
  }
  const shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  const TextureSetUp setUp = TextureSetUpOf(step);
  if (!run.Open(kFloatFormat)) return;
  GreyLevels grey{std::vector<uint8_t>(static_cast<size_t>(traces) * static_cast<size_t>(samples)), traces, samples};
  std::vector<shell::TTraceHeader> headers(static_cast<size_t>(traces));
  // The input samples, then the attributes.
  std::vector<float> values(grey.Levels.size());
  if (!ReadGreyLevels(run, step.FloatParams[TextureParams::GrayLevels], values, grey, headers)) {
    run.Finish();
    return;
  }
  header.DataFormat = kFloatFormat;

  // Pass 3: the traces computed on the workers, written one after the other with the progress
  // points of a trace at a time.
  TextureTraces computed(grey, setUp, values);
  auto out = std::make_unique<FilterArray>();
  float largest = -1e20F;
  float smallest = 1e20F;
  for (int32_t n = 1; n <= traces; ++n) {
    const float* attributes = computed.WaitFor(n);
    std::copy(attributes, attributes + samples, out->begin() + 1);
    const auto [low, high] = std::minmax_element(attributes, attributes + samples);
    smallest = std::min(smallest, *low);
    largest = std::max(largest, *high);
    const bool progressPoint = n % StepProgress::kTracesPerStep == 0;
    if (progressPoint || run.Stopped()) {
      run.Progress().Line("processing trace", n);
      run.Progress().Step();
      if (run.Stopped()) break;
    }
    run.Write(*out, headers[static_cast<size_t>(n - 1)], n);
    if (run.WrittenTraces() != n) break;
    if (progressPoint || run.Stopped()) {
      run.Progress().Line("write data trace", n);
      run.Progress().Step();
      if (run.Stopped()) break;
    }
  }
  computed.Abandon();
  shell::EditValues.Count = 0;
  SetDisplay(largest, smallest);
  run.Finish();
}

}  // namespace processing
