#include "picks/AutoPick.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <optional>
#include <span>
#include <utility>
#include <string>

#include "pickfiles/PickEntries.h"
#include "pickfiles/PickInterpolation.h"
#include "pickfiles/PickSetOperations.h"
#include "pickfiles/PickState.h"
#include "picks/AutoPickFrequency.h"
#include "picks/AutoPickSingleObjects.h"
#include "picks/AutoPickTraces.h"
#include "picks/PickCorrection.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/state/ShellState.h"

namespace picks {
namespace {

using shell::FileHeader;

// Traces between two looks at the cancel flag, and between two progress texts.
constexpr int32_t kCancelInterval = 50;
constexpr int32_t kProgressInterval = 100;
// Samples the corrections after a run search around each pick.
constexpr int32_t kCorrectionSampleRange = 5;
// Traces whose frequencies are computed together.
constexpr size_t kFrequencyBlock = 1024;
constexpr int64_t kFrequencyBlockBytes = int64_t{64} << 20;

// Nearest integer (halves to even) of a size, kept within +-2^30 so that absurd scales give
// sizes that simply exceed the profile; no number gives 0.
int32_t RoundLimited(double v) {
  constexpr double kLimit = 1 << 30;
  if (std::isnan(v)) return 0;
  return static_cast<int32_t>(std::nearbyint(std::clamp(v, -kLimit, kLimit)));
}

// The window's vertical shift per distance unit: tan of the slope in degrees, none at 0 or
// from 90 degrees on.
float SlopeShift(double distanceFromStart, float slope) {
  if (slope == 0 || !(std::fabs(slope) < 90)) return 0;
  return static_cast<float>(distanceFromStart * std::tan(slope * std::numbers::pi / 180));
}

// +1 for x >= 0, else -1 (also for no number).
int32_t SignOf(float x) { return x >= 0 ? 1 : -1; }
bool HasPolarity(float x, int32_t polarity) { return SignOf(x) == polarity; }

// `value` where `taken`, else `otherwise`, chosen by a bit mask rather than by a branch that
// noise would make unforeseeable.
float Chosen(bool taken, float value, float otherwise) {
  const uint32_t mask = 0U - static_cast<uint32_t>(taken);
  return std::bit_cast<float>((std::bit_cast<uint32_t>(value) & mask) | (std::bit_cast<uint32_t>(otherwise) & ~mask));
}

// The time of sample i as a single.
float SingleTimeOf(int32_t i) { return static_cast<float>(FileHeader.StartTime + (i - 1) * FileHeader.TimeIncrement); }

// The strongest sample of the wanted polarity in the window of trace x (the upper of equal
// ones), with a previous time only among the samples whose time lies within largestJump of
// it; 0 for none. A sample not allowed weighs -1.
int32_t FindStrongestSample(const float* x, SampleWindow window, int32_t polarity, std::optional<float> previousTime,
                            float largestJump) {
  float strongest = 0;
  int32_t found = 0;
  for (int32_t i = window.First; i <= window.Last; ++i) {
    bool allowed = HasPolarity(x[i], polarity);
    if (previousTime) allowed &= !(std::fabs(SingleTimeOf(i) - *previousTime) > largestJump);
    const float weight = Chosen(allowed, std::fabs(x[i]), -1);
    if (weight > strongest) {
      strongest = weight;
      found = i;
    }
  }
  return found;
}

// Shows the progress window for the run and closes it at the end.
class ProgressScope {
 public:
  explicit ProgressScope(int32_t traces) { platform::CurrentProgress().Start("autopick", traces); }
  ~ProgressScope() { platform::CurrentProgress().Finish(); }
  ProgressScope(const ProgressScope&) = delete;
  ProgressScope& operator=(const ProgressScope&) = delete;
};

// One run over the profile whose header is in the header globals.
class AutoPickRun {
 public:
  AutoPickRun(const std::string& dataFileName, const AutoPickParameterRecord& params, AutoPickWindow& window,
              int32_t& count, TotalLineGraphRecord& picks, size_t keptBytes)
      : file_(dataFileName), p_(params), window_(window), count_(count), picks_(picks), keptLimit_(keptBytes) {
    const float dx = FileHeader.TraceIncrement;
    const double dt = FileHeader.TimeIncrement;
    xs_ = RoundLimited(p_.XSize / dx);
    ys_ = RoundLimited(p_.YSize / dt);
    xi_ = p_.ObjectType == FirstArrivals ? 0 : std::max(RoundLimited(p_.XRestriction / dx), 0);
    h_ = p_.ObjectType == SingleObjects ? std::max(xs_ / 2, 0) : 0;
    q_ = p_.ObjectType == SingleObjects ? std::max(ys_ / 3, 0) : 0;
    last_ = FileHeader.NumberOfTraces;
    if (p_.ObjectType == PhaseFollowerObjects && !p_.TotalDistanceRange) {
      first_ = std::max(RoundLimited((p_.FirstDistance - FileHeader.ProfileStart) / dx) + 1, 1);
      last_ = std::min(RoundLimited((p_.EndDistance - FileHeader.ProfileStart) / dx) + 1, last_);
    }
  }

  bool Run() {
    const ProgressScope progress(FileHeader.NumberOfTraces);
    platform::CancelProcessing = false;
    before_ = count_;
    if (p_.ObjectType == PhaseFollowerObjects) return FollowFromStart();
    if (!traces_.Open(file_, h_)) return false;
    const bool picked = StatisticsPass() && PickingPass();
    traces_.Close();
    if (!picked) {
      DrawCollected();
      if (p_.ObjectType == SingleObjects && window_.Replot) window_.Replot();
      return false;
    }
    Finish();
    return true;
  }

 private:
  // Reads trace k with its neighbours: its distance and window; false when it is not examined
  // (outside the distance range) or cannot be read (`readFailed`).
  bool Examine(int32_t k) {
    if (!traces_.MoveTo(k)) {
      readFailed_ = true;
      return false;
    }
    return TakeTrace(k, traces_.Header());
  }

  // The distance and window of trace k with this header; false when it lies outside the
  // distance range.
  bool TakeTrace(int32_t k, const shell::TTraceHeader& header) {
    x_ = shell::CurrentScanServices().TraceHeaderDistances()
             ? header.Distance
             : FileHeader.ProfileStart + (k - 1.0) * FileHeader.TraceIncrement;
    samples_ = GetAutoPickSampleWindow(x_, p_);
    return p_.TotalDistanceRange || (p_.FirstDistance <= x_ && x_ <= p_.EndDistance);
  }

  bool ReportReadFailure(int32_t k) {
    platform::ShowError("error during reading trace " + std::to_string(k) + " of " + file_);
    return false;
  }

  // Every 50 traces the window's events go through; false once the user cancelled.
  bool GoOn(int32_t k) {
    if (k % kProgressInterval == 0) {
      platform::CurrentProgress().SetText("autopick trace " + std::to_string(k) + " from " +
                                          std::to_string(FileHeader.NumberOfTraces));
      platform::CurrentProgress().SetPosition(k);
    }
    if (k % kCancelInterval == 0) platform::CurrentProgress().ProcessPendingEvents();
    return !platform::CancelProcessing;
  }

  bool StatisticsPass() {
    if (p_.ObjectType == ContinuousReflector) return true;
    double sumA = 0, sumC = 0, sumF = 0;
    int64_t countA = 0, countC = 0, countF = 0;
    const int64_t blockTraces =
        std::clamp<int64_t>(kFrequencyBlockBytes / (4 * (int64_t{FileHeader.NumberOfSamples} + 1)), 1,
                            static_cast<int64_t>(kFrequencyBlock));
    if (p_.ObjectType == SingleObjects) {
      candidateRanges_.assign(static_cast<size_t>(FileHeader.NumberOfTraces) + 1, {});
      candidatesKeptThrough_ = FileHeader.NumberOfTraces;
    }
    for (int32_t k = first_; k <= FileHeader.NumberOfTraces; ++k) {
      if (!GoOn(k)) return false;
      if (!Examine(k)) {
        if (readFailed_) return ReportReadFailure(k);
        continue;
      }
      const float* x = traces_.Trace();
      if (p_.ObjectType == SingleObjects) {
        const float* l = traces_.Left();
        const float* r = traces_.Right();
        AddSingleObjectStatistics(x, l, r, samples_, k >= h_, sumA, sumC);
        const int32_t samples = samples_.Last - samples_.First + 1;
        countA += samples;
        if (k >= h_) {
          countC += samples;
          KeepCandidates(k);
        }
      } else {
        CollectTrace(k, x, blockTraces);
        if (std::ssize(blocks_[filling_].traces) >= blockTraces) StartFrequencies(sumF, countF);
      }
    }
    StartFrequencies(sumF, countF);
    FinishFrequencies(sumF, countF);
    a_ = countA > 0 ? static_cast<float>(sumA / static_cast<double>(countA)) : 0.0F;
    c_ = countC > 0 ? static_cast<float>(sumC / static_cast<double>(countC)) : 0.0F;
    fm_ = countF > 0 ? static_cast<float>(sumF / static_cast<double>(countF)) : 0.0F;
    return true;
  }

  // Single objects: the candidates of trace k, kept for the picking pass while they fit.
  void KeepCandidates(int32_t k) {
    if (k > candidatesKeptThrough_) return;
    const size_t begin = candidates_.size();
    collector_.Collect(traces_.Trace(), traces_.Left(), traces_.Right(), samples_, p_.Polarity, q_,
                                  FileHeader.NumberOfSamples, candidates_);
    if (candidates_.size() * sizeof(SingleObjectCandidate) > keptLimit_) {
      candidates_.resize(begin);
      candidatesKeptThrough_ = k - 1;
      return;
    }
    candidateRanges_[static_cast<size_t>(k)] = {begin, candidates_.size()};
  }

  // First arrivals: a trace collected for the next block of frequencies.
  struct CollectedTrace {
    int32_t trace;
    SampleWindow window;
    size_t offset;  // of its samples 0..NumberOfSamples in its block's samples
    shell::TTraceHeader header;
  };

  // A sample of a trace's window that may be its first arrival: of the wanted polarity and in
  // the amplitude scale above the trace's largest amplitude of that polarity.
  struct Onset {
    int32_t sample;
    float scaled;     // |amplitude| / AmpScale
    float frequency;  // the smoothed instantaneous frequency
    float amplitude;
  };

  // A trace's share of the statistics: its largest amplitude of the wanted polarity and the sum
  // and number of its smoothed frequencies at samples above that; with its onsets.
  struct OnsetShare {
    float polarityMax = 0;
    double frequencySum = 0;
    int64_t frequencyCount = 0;
    std::vector<Onset> onsets;
  };

  // What the statistics pass keeps of a trace for the picking pass.
  struct KeptTrace {
    int32_t trace;
    shell::TTraceHeader header;
    std::vector<Onset> onsets;
  };

  // First arrivals: a block of collected traces with what is computed of them; its samples are
  // those of one of the two blocks of this thread's runs.
  struct FrequencyBlock {
    std::vector<CollectedTrace> traces;
    std::vector<float>* samples = nullptr;
    std::vector<WindowFrequencies> results;
    std::vector<OnsetShare> shares;
    std::vector<FrequencyJob> jobs;
  };

  // The samples of the two blocks of the runs of the calling thread, which keep their memory
  // from one run to the next: fresh memory for every run costs more than filling it.
  static std::array<std::vector<float>, 2>& ThreadBlockSamples() {
    thread_local std::array<std::vector<float>, 2> samples;
    return samples;
  }

  // Keeps trace k's samples for the next block of frequencies.
  void CollectTrace(int32_t k, const float* x, int64_t blockTraces) {
    const size_t stride = static_cast<size_t>(FileHeader.NumberOfSamples) + 1;
    FrequencyBlock& block = blocks_[filling_];
    if (block.samples == nullptr) {
      block.samples = &ThreadBlockSamples()[filling_];
      const size_t size = stride * static_cast<size_t>(blockTraces);
      if (block.samples->size() < size) block.samples->resize(size);
    }
    if (traceMaxima_.empty()) traceMaxima_.assign(static_cast<size_t>(FileHeader.NumberOfTraces) + 1, 0.0F);
    const size_t offset = block.traces.size() * stride;
    std::copy(x, x + stride, block.samples->begin() + static_cast<std::ptrdiff_t>(offset));
    block.traces.push_back({k, samples_, offset, traces_.Header()});
  }

  OnsetShare OnsetShareOf(const float* x, SampleWindow window, const WindowFrequencies& f) const {
    OnsetShare share;
    share.polarityMax = PolarityMaximum(x, window);
    for (int32_t i = window.First; i <= window.Last; ++i) {
      const float scaled = std::fabs(x[i]) / p_.AmpScale;
      if (!(scaled > share.polarityMax)) continue;
      const float fi = f.Smoothed(i);
      if (fi > 0) {
        share.frequencySum += fi;
        ++share.frequencyCount;
      }
      if (HasPolarity(x[i], p_.Polarity)) share.onsets.push_back({i, scaled, fi, x[i]});
    }
    return share;
  }

  // Begins the frequencies of the collected block on the worker threads, each trace's share of
  // the statistics on the thread that computed its frequencies; the next traces are collected
  // into the other block meanwhile, once the statistics of its last computation are added up.
  void StartFrequencies(double& sumF, int64_t& countF) {
    FinishFrequencies(sumF, countF);
    FrequencyBlock& block = blocks_[filling_];
    block.results.assign(block.traces.size(), {});
    block.shares.assign(block.traces.size(), {});
    block.jobs.clear();
    for (size_t j = 0; j < block.traces.size(); ++j) {
      const CollectedTrace& trace = block.traces[j];
      block.jobs.push_back({block.samples->data() + trace.offset, trace.window.First, trace.window.Last,
                            &block.results[j]});
    }
    computing_.emplace(block.jobs, [this, &block](size_t j) {
      const CollectedTrace& trace = block.traces[j];
      block.shares[j] = OnsetShareOf(block.samples->data() + trace.offset, trace.window, block.results[j]);
    });
    filling_ = 1 - filling_;
  }

  // Waits for the block being computed and adds its statistics up in trace order; its traces'
  // headers and onsets are kept for the picking pass while they fit.
  void FinishFrequencies(double& sumF, int64_t& countF) {
    if (!computing_) return;
    computing_->Finish();
    computing_.reset();
    FrequencyBlock& block = blocks_[1 - filling_];
    for (size_t j = 0; j < block.traces.size(); ++j) {
      OnsetShare& share = block.shares[j];
      const CollectedTrace& trace = block.traces[j];
      overallMax_ = std::max(overallMax_, share.polarityMax);
      traceMaxima_[static_cast<size_t>(trace.trace)] = share.polarityMax;
      sumF += share.frequencySum;
      countF += share.frequencyCount;
      if (trace.trace > keptThrough_) continue;
      keptBytes_ += sizeof(KeptTrace) + share.onsets.size() * sizeof(Onset);
      if (keptBytes_ > keptLimit_) {
        keptThrough_ = trace.trace - 1;
        continue;
      }
      kept_.push_back({trace.trace, trace.header, std::move(share.onsets)});
    }
    block.traces.clear();
  }

  // The onsets of the current trace, computed again.
  std::vector<Onset> OnsetsOfCurrentTrace() {
    const float* x = traces_.Trace();
    ComputeWindowFrequencies(std::array{FrequencyJob{x, samples_.First, samples_.Last, &scratch_}});
    return OnsetShareOf(x, samples_, scratch_).onsets;
  }

  // The largest |x| of window w among samples of the wanted polarity; the others count as 0.
  // Eight maxima of every eighth sample side by side, which vector instructions keep: the
  // largest of the samples does not depend on the order they are looked at in.
  float PolarityMaximum(const float* x, SampleWindow w) const {
    constexpr int32_t kLanes = 8;
    std::array<float, kLanes> largest{};
    const auto candidate = [&](int32_t i) { return Chosen(HasPolarity(x[i], p_.Polarity), std::fabs(x[i]), 0); };
    int32_t i = w.First;
    for (; i + kLanes - 1 <= w.Last; i += kLanes) {
      for (int32_t k = 0; k < kLanes; ++k) largest[k] = std::max(largest[k], candidate(i + k));
    }
    for (; i <= w.Last; ++i) largest[0] = std::max(largest[0], candidate(i));
    return *std::max_element(largest.begin(), largest.end());
  }

  bool PickingPass() {
    window_.Edit.CollectNewMarks = true;
    if (p_.ObjectType == SingleObjects) return PickSingleObjects();
    int64_t skipThrough = 0;  // traces up to this one are passed over after a find
    size_t nextKept = 0;
    for (int32_t k = 1; k <= FileHeader.NumberOfTraces; ++k) {
      if (!GoOn(k)) return false;
      const KeptTrace* kept = nullptr;
      if (p_.ObjectType == FirstArrivals && k <= keptThrough_) {
        // Only the traces within the distance range were kept.
        if (nextKept == kept_.size() || kept_[nextKept].trace != k) continue;
        kept = &kept_[nextKept++];
        TakeTrace(k, kept->header);
      } else if (!Examine(k)) {
        if (readFailed_) return ReportReadFailure(k);
        continue;
      }
      if (k <= skipThrough) continue;
      bool found = false;
      if (p_.ObjectType == FirstArrivals) {
        ScanFirstArrivals(k, kept);
      } else {
        found = ScanContinuousReflector(k);  // the types are checked before the run
      }
      if (found || firstArrivalFound_) skipThrough = int64_t{k} + xi_;
    }
    return true;
  }

  // Single objects from the candidates kept in the statistics pass; a trace is read again only
  // where it gets a pick, for its header.
  bool PickSingleObjects() {
    const SingleObjectMeans means{p_.AmpScale, p_.AmpDiffScale, a_, c_};
    for (int32_t k = 1; k <= FileHeader.NumberOfTraces; ++k) {
      if (!GoOn(k)) return false;
      const bool kept = k <= candidatesKeptThrough_;
      std::span<const SingleObjectCandidate> candidates;
      if (kept) {
        const auto [begin, end] = candidateRanges_[static_cast<size_t>(k)];
        candidates = std::span(candidates_).subspan(begin, end - begin);
      } else {
        if (!Examine(k)) {
          if (readFailed_) return ReportReadFailure(k);
          continue;
        }
        if (k < h_) continue;
        unkeptCandidates_.clear();
        collector_.Collect(traces_.Trace(), traces_.Left(), traces_.Right(), samples_, p_.Polarity, q_,
                                      FileHeader.NumberOfSamples, unkeptCandidates_);
        candidates = unkeptCandidates_;
      }
      const int32_t i = FirstSingleObject(candidates, means, score_);
      if (i == 0) continue;
      if (kept) {
        if (!traces_.ReadAlone(k)) return ReportReadFailure(k);
        TakeTrace(k, traces_.Header());
      }
      PlaceSingleObject(k, i);
    }
    return true;
  }

  // Adds a pick at sample i (its amplitude given) of trace k with this header through the pick
  // editing; false when the editing refused it.
  bool AddPick(int32_t k, int32_t i, float amplitude, const shell::TTraceHeader& header) {
    std::memcpy(&shell::Traces.TraceHeader, &header, sizeof header);
    PickEditPosition position{.Distance = x_,
                              .Time = FileHeader.StartTime + (i - 1) * FileHeader.TimeIncrement,
                              .Amplitude = amplitude,
                              .Trace = k};
    const int32_t before = count_;
    EditPickAtPosition({.Mode = PickEditMode::Set, .CmpMode = window_.CmpMode}, file_, position, window_.Edit,
                       count_, picks_);
    return count_ > before;
  }

  LineGraphValueRecord& LastPick() { return picks_.LineGraphValues[static_cast<size_t>(count_ - 1)]; }

  void PlaceSingleObject(int32_t k, int32_t i) {
    if (count_ > 0) {
      const LineGraphValueRecord& last = LastPick();
      if (k <= int64_t{last.TraceNumber} + xs_ && score_ > last.Velocity) {
        DeletePick(count_, picks_, count_);
        ForgetMarksBeyondCount();
      } else if (k < int64_t{last.TraceNumber} + xi_) {
        return;
      }
    }
    if (AddPick(k, i, traces_.Trace()[i], traces_.Header())) LastPick().Velocity = score_;
  }

  // A deleted pick whose mark was still waiting is not drawn.
  void ForgetMarksBeyondCount() {
    PickEditWindow& w = window_.Edit;
    w.PendingLast = std::min(w.PendingLast, count_);
    if (w.PendingFirst > w.PendingLast) w.PendingFirst = w.PendingLast = 0;
  }

  // Trace k from what the statistics pass kept of it, or else the current trace.
  void ScanFirstArrivals(int32_t k, const KeptTrace* kept) {
    if (firstArrivalTrace_ && (k - *firstArrivalTrace_) * FileHeader.TraceIncrement > PickSets.NthPick - 1) {
      firstArrivalFound_ = false;
    }
    if (firstArrivalFound_) return;
    const std::vector<Onset> computed = kept != nullptr ? std::vector<Onset>() : OnsetsOfCurrentTrace();
    const std::vector<Onset>& onsets = kept != nullptr ? kept->onsets : computed;
    const float h = p_.UseOveralMaxValue ? overallMax_ : traceMaxima_[static_cast<size_t>(k)];
    for (const Onset& onset : onsets) {
      if (!(onset.scaled > h)) continue;
      const float d = -std::fabs(fm_ - onset.frequency) / p_.AmpDiffScale;
      if (d > -fm_) {
        AddPick(k, onset.sample, onset.amplitude, kept != nullptr ? kept->header : traces_.Header());
        firstArrivalTrace_ = k;
        firstArrivalFound_ = true;
        return;
      }
    }
  }

  bool ScanContinuousReflector(int32_t k) {
    const bool control = reflectorPicked_ && p_.ControlPreviousPick && !(x_ < p_.XSize);
    const int32_t i = FindStrongestSample(traces_.Trace(), samples_, p_.Polarity,
                                          control ? std::optional<float>(previousTime_) : std::nullopt, p_.AmpScale);
    if (i == 0) return false;
    AddPick(k, i, traces_.Trace()[i], traces_.Header());
    reflectorPicked_ = true;
    previousTime_ = SingleTimeOf(i);
    return true;
  }

  PickDrawer Drawer() {
    return [this](int32_t& count, TotalLineGraphRecord& picks, int32_t first, int32_t last, bool redrawAll) {
      PickEditWindow& w = window_.Edit;
      if (w.Image == nullptr || w.ImageWork == nullptr) return;
      DrawPendingPicks(w, count, picks);
      PlotPicks(*w.Image, *w.ImageWork, w.View, w.Style, {.First = first, .Last = last, .RedrawAll = redrawAll},
                count, picks);
    };
  }

  void DrawCollected() {
    DrawPendingPicks(window_.Edit, count_, picks_);
    window_.Edit.CollectNewMarks = false;
  }

  void Correct(int32_t mode, float value1 = 0, float value2 = 0, float value3 = 0) {
    CorrectPicks(file_,
                 {.Mode = mode,
                  .First = before_,
                  .Last = count_,
                  .Window = window_.Edit.Window,
                  .UseCode = shell::GlobalSettings.PickUseCode,
                  .ActCode = PickSets.ActPickCode,
                  .SampleRange = kCorrectionSampleRange,
                  .MaxTimeDifference = value1,
                  .SmoothingDistance = value2,
                  .PhaseWindow = value3,
                  .RedrawAll = true},
                 count_, picks_, Drawer());
  }

  // The corrections, interpolation and sort after the picking pass.
  void Finish() {
    DrawCollected();
    if (p_.ObjectType == SingleObjects && window_.Replot) window_.Replot();
    if (p_.ObjectType == FirstArrivals) Correct(SmoothTimes, p_.XSize, p_.YSize);
    if (p_.ObjectType == ContinuousReflector) {
      if (p_.ControlPhase) Correct(PhaseControl, p_.AmpScale, p_.AmpDiffScale, p_.YSize);
      Correct(SmoothTimes, p_.AmpScale, p_.AmpDiffScale, p_.YSize);
    }
    if (p_.CorrectionMode != 0) Correct(p_.CorrectionMode - 1);
    if (p_.Interpolate) {
      const int32_t last = count_;
      for (int32_t j = before_ + 2; j <= last; ++j) {
        InterpolatePicks(file_, window_.Edit.Window, j - 1, j, count_, picks_, false, 1, Drawer());
      }
      SortPicksByTraceNumber(0, count_, picks_);
    }
  }

  // The phase follower from the strongest sample of the wanted polarity in the window of the
  // range's first trace.
  bool FollowFromStart() {
    std::optional<int32_t> start;
    double startDistance = 0;
    if (first_ <= last_ && traces_.Open(file_, 0)) {
      if (Examine(first_)) {
        const float* x = traces_.Trace();
        float largest = -1;
        for (int32_t i = samples_.First; i <= samples_.Last; ++i) {
          if (HasPolarity(x[i], p_.Polarity) && std::fabs(x[i]) > largest) {
            largest = std::fabs(x[i]);
            start = i;
          }
        }
        startDistance = x_;
      }
      traces_.Close();
      if (readFailed_) return ReportReadFailure(first_);
    } else if (first_ <= last_) {
      return false;
    }
    if (!start) {
      platform::ShowError("no start of the phase follower found in the search window - please check");
      return false;
    }
    if (window_.EnablePhaseFollower) window_.EnablePhaseFollower();
    window_.Follower.PhaseFollowerActive = true;
    PhasePoint point{.Distance = startDistance,
                     .Time = FileHeader.StartTime + (*start - 1) * FileHeader.TimeIncrement,
                     .Trace = first_,
                     .Sample = *start};
    const PhaseFollowOutcome outcome =
        FollowPhase(file_, {.Mode = PickEditMode::Set, .SampleRange = kCorrectionSampleRange,
                            .Pace = window_.FollowerPace, .AllowAutoStart = true},
                    window_.Follower, point, PickSets.NthPick, window_.Edit, count_, picks_);
    if (count_ - before_ >= last_ - first_ + 1) {
      count_ = before_ + (last_ - first_);
      picks_.LineGraphValues.resize(static_cast<size_t>(count_));
      Drawer()(count_, picks_, 1, count_, true);
    }
    // A stop control ends the follower as planned; the user's cancel ends the run.
    if (outcome.Stopped && outcome.Finished) return false;
    if (p_.CorrectionMode != 0) Correct(p_.CorrectionMode - 1);
    return true;
  }

  const std::string& file_;
  const AutoPickParameterRecord& p_;
  AutoPickWindow& window_;
  int32_t& count_;
  TotalLineGraphRecord& picks_;
  const size_t keptLimit_;  // bytes of candidates or onsets kept for the picking pass
  AutoPickTraces traces_;
  // First arrivals: the block being collected and the one whose frequencies the workers compute
  // meanwhile (its run declared after them, so that it ends before they go); each trace's largest
  // amplitude of the wanted polarity (from index 1); what is kept of the traces up to
  // keptThrough_ that lie in the distance range, in trace order.
  std::array<FrequencyBlock, 2> blocks_;
  size_t filling_ = 0;
  std::optional<WindowFrequencyRun> computing_;
  std::vector<float> traceMaxima_;
  std::vector<KeptTrace> kept_;
  int32_t keptThrough_ = FileHeader.NumberOfTraces;
  size_t keptBytes_ = 0;
  WindowFrequencies scratch_;
  // Single objects: the candidates of the statistics pass, trace k's at candidateRanges_[k] for
  // the traces up to candidatesKeptThrough_, and those of a trace beyond, looked at again.
  std::vector<SingleObjectCandidate> candidates_;
  std::vector<std::pair<size_t, size_t>> candidateRanges_;
  int32_t candidatesKeptThrough_ = 0;
  std::vector<SingleObjectCandidate> unkeptCandidates_;
  SingleObjectCollector collector_;
  int32_t xs_ = 0, ys_ = 0, xi_ = 0, h_ = 0, q_ = 0;
  int32_t first_ = 1, last_ = 0;
  int32_t before_ = 0;
  bool readFailed_ = false;
  double x_ = 0;  // distance of the current trace
  SampleWindow samples_;
  float a_ = 0, c_ = 0, fm_ = 0;  // mean amplitude, contrast and frequency of the statistics pass
  float overallMax_ = 0;
  float score_ = 0;
  std::optional<int32_t> firstArrivalTrace_;
  bool firstArrivalFound_ = false;
  bool reflectorPicked_ = false;
  float previousTime_ = 1e20F;
};

}  // namespace

SampleWindow GetAutoPickSampleWindow(double x, const AutoPickParameterRecord& params) {
  const int32_t n = std::max<int32_t>(FileHeader.NumberOfSamples, 1);
  const double dt = FileHeader.TimeIncrement;
  const float shift = SlopeShift(x - params.FirstDistance, params.Slope);
  SampleWindow w;
  w.First = RoundLimited((shift + params.FirstTime - FileHeader.StartTime) / dt);
  w.Last = RoundLimited((shift + params.EndTime - FileHeader.StartTime) / dt);
  w.First = std::max(w.First, 1);
  w.Last = std::min(std::max(w.Last, w.First), n);
  w.First = std::min(w.First, w.Last);
  return w;
}

void GetAutoPickWindowCorner(int32_t corner, const AutoPickParameterRecord& params, double& distance, double& time) {
  const double shift = SlopeShift(params.EndDistance - params.FirstDistance, params.Slope);
  switch (corner) {
    case 1: distance = params.FirstDistance; time = params.FirstTime; break;
    case 2: distance = params.EndDistance; time = params.FirstTime + shift; break;
    case 3: distance = params.EndDistance; time = params.EndTime + shift; break;
    case 4: distance = params.FirstDistance; time = params.EndTime; break;
    default: break;
  }
}

std::array<platform::Point, 4> AutoPickWindowPolygon(const AutoPickParameterRecord& params, const PickWindowView& view) {
  std::array<platform::Point, 4> corners{};
  for (int32_t corner = 1; corner <= 4; ++corner) {
    double distance = 0;
    double time = 0;
    GetAutoPickWindowCorner(corner, params, distance, time);
    const PickPixel p = PickPixelOf(view, distance, time);
    constexpr int64_t kLimit = 32000;
    corners[static_cast<size_t>(corner - 1)] = {static_cast<int>(std::clamp(p.x, -kLimit, kLimit)),
                                                static_cast<int>(std::clamp(p.y, -kLimit, kLimit))};
  }
  return corners;
}

bool RunAutoPick(const std::string& dataFileName, const AutoPickParameterRecord& params, AutoPickWindow& window,
                 int32_t& count, TotalLineGraphRecord& picks, size_t keptBytes) {
  if (dataFileName.empty()) return false;
  if ((params.ObjectType == SingleObjects || params.ObjectType == FirstArrivals) &&
      !(params.AmpDiffScale > 0 && params.AmpScale > 0)) {
    platform::ShowError("autopick parameters wrong - please check");
    return false;
  }
  if (params.ObjectType < SingleObjects || params.ObjectType > PhaseFollowerObjects) return false;
  if (!shell::ReadDataFileHeader(dataFileName)) return false;
  if (FileHeader.NumberOfTraces < 1 || FileHeader.NumberOfSamples < 1 || !(FileHeader.TimeIncrement > 0)) return false;
  count = ValidPickCount(count, picks);
  AutoPickRun run(dataFileName, params, window, count, picks, keptBytes);
  return run.Run();
}

}  // namespace picks
