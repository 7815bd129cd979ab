/*
 * Computes the traces of a velocity analysis for a row of trial velocities and writes them as a
 * profile. Gathers come from a cache, the trial velocities are computed in batches, and the
 * calling thread writes each batch in velocity order. Correlation takes a detour through a scratch
 * file, because its scale is known only after the last velocity. The global shell::FileHeader
 * serves first as the gather's header and then as the result's, and is put back on every exit once
 * it has been changed.
 */
#include "velocity/VelocityAnalysis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/AtomicFileWriter.h"
#include "platform/ParallelParts.h"
#include "platform/PlatformState.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/DataFilesInMemory.h"
#include "velocity/VelocityAnalysisTraces.h"
#include "velocity/VelocityTraces.h"

namespace velocity {
namespace {

constexpr int32_t kMostAnalysisNeighbours = 100;

// A gather of the CV stack and the profile start its offsets are counted from.
struct StackedGather {
  const CachedGather* Gather = nullptr;
  double ProfileStart = 0;
};

bool IsWindowSum(VelocityAnalysisKind kind) {
  return kind == VelocityAnalysisKind::Semblance || kind == VelocityAnalysisKind::Correlation;
}

std::string AnalysisHeaderName(const std::string& dataFile) {
  // Replaces the last three characters: "LINE.DAT" gives "LINE.PAR". The dot is not looked for, so
  // the extension must have three letters.
  return dataFile.substr(0, dataFile.size() >= 3 ? dataFile.size() - 3 : 0) + "PAR";
}

// A percentage in a field of 4 characters, without decimals.
std::string PercentText(double p) {
  char text[32];
  std::snprintf(text, sizeof text, "%4.0f", p);
  return text;
}

}  // namespace

// Both ends count: 1000 to 3000 in steps of 100 gives 21. The quotient is rounded, so 1000 to 1970
// gives 11 and the last velocity, 2000, passes the maximum. A step that is zero, negative or NaN
// gives 0, which the caller treats as nothing to do.
int32_t TrialVelocityCount(float minVelocity, float maxVelocity, float step) {
  if (!(step > 0)) return 0;
  return static_cast<int32_t>(std::nearbyint((maxVelocity - minVelocity) / step)) + 1;
}

// Each factor is the squared ratio of rms to mean velocity, minus 1: 2100 over 2000 gives 0.1025,
// and a uniform model gives 0. Element 0 is unused, and input without a usable model gives all
// zeros.
std::vector<float> CalcHeterogeneityTrace(const NmoModelState& model, int32_t samples, double sampleInterval,
                                          float timeWindow, float velocityUnitFactor) {
  std::vector<float> factors(static_cast<size_t>(samples) + 1, 0.0F);
  if (samples < 1 || !(sampleInterval > 0)) return factors;
  std::vector<float> rms(factors.size(), 0.0F), mean(factors.size(), 0.0F);
  VelocityTraceSamples axis{.FirstSample = 1, .LastSample = samples, .Start = 0.3, .Increment = sampleInterval,
                            .TimeAxis = true, .UnitFactor = velocityUnitFactor, .AverageMode = 0};
  // The same axis serves both calls; only AverageMode differs, so the two traces match sample by
  // sample.
  CalcMeanVelocityTraceFrom1DModel(model.ModelVelocities, model.ModelDepths, model.ModelPointCount, axis, rms);
  axis.AverageMode = 1;
  CalcMeanVelocityTraceFrom1DModel(model.ModelVelocities, model.ModelDepths, model.ModelPointCount, axis, mean);
  if (!(mean[static_cast<size_t>(samples)] > 0)) return factors;
  const int32_t k = static_cast<int32_t>(std::nearbyint(timeWindow / sampleInterval));
  // The factors are stored later than the sample they come from. A window of 20 with an interval
  // of 4 gives k = 5 and a shift of 12, so sample 1 lands at 13 and samples 1 to 12 stay 0. A
  // trace no longer than the shift stays all zero.
  const int32_t shift = 2 * (k + 1);
  for (int32_t i = 1; i <= samples - shift; ++i) {
    const double m = mean[static_cast<size_t>(i)];
    const double factor = m != 0 ? rms[static_cast<size_t>(i)] * rms[static_cast<size_t>(i)] / (m * m) - 1 : 0;
    // Negative results, such as small rounding errors, become 0.
    factors[static_cast<size_t>(i + shift)] = factor > 0 ? static_cast<float>(factor) : 0.0F;
  }
  return factors;
}

VelocityAnalysisResult RunVelocityAnalysis(GatherCache& gathers, NeighbourWalkCache& walk,
                                           const std::string& gatherFile, VelocityAnalysisParameters p,
                                           platform::Progress& progress) {
  VelocityAnalysisResult result;
  if (gatherFile.empty()) return result;
  // Clears a cancel left over from earlier processing, which would otherwise stop this run after
  // its first velocity.
  platform::CancelProcessing = false;
  // The header goes into a local record first, so a gather with too many traces is refused before
  // the cache loads it.
  shell::TFileHeaderRecord record{};
  if (!shell::ReadFileHeaderRecord(shell::HeaderFileNameFor(gatherFile), record)) return result;
  if (shell::TraceCountOf(record) > shell::MaxRamTraces) {
    platform::ShowError("the gather has more than " + std::to_string(shell::MaxRamTraces) +
                        " traces and cannot be analysed in memory");
    return result;
  }
  std::vector<StackedGather> stacked;
  if (p.Kind == VelocityAnalysisKind::CvStack) {
    p.AdjacentCount = std::min(p.AdjacentCount, kMostAnalysisNeighbours);
    for (const std::string& file :
         CollectAdjacentCMPFiles(gathers, walk, gatherFile, p.AdjacentCount).InStackOrder(gatherFile)) {
      const CachedGather& gather = gathers.Gather(file);
      if (gather.HeaderRead && gather.Opened) stacked.push_back({&gather, shell::FileHeader.ProfileStart});
    }
  }
  // Loaded after the neighbours, so that shell::FileHeader ends up with the header of the selected
  // gather, which the code below reads through `h`.
  const CachedGather& gather = gathers.Gather(gatherFile);
  if (!gather.HeaderRead || !gather.Opened) return result;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // The copy from which each later exit restores the global header.
  const shell::FileHeaderGlobals gatherHeader = h;
  const int32_t traceCount = gather.TraceCount();
  p.FirstTrace = std::max(p.FirstTrace, 1);
  p.LastTrace = std::min(p.LastTrace, traceCount);
  p.TraceStep = std::max(p.TraceStep, 1);
  // The integer division refuses a range shorter than one step: traces 1 to 3 with a step of 5
  // give 0.
  if (p.TraceStep > traceCount || (p.LastTrace - p.FirstTrace + 1) / p.TraceStep < 1) return result;
  const int32_t nv = TrialVelocityCount(p.MinVelocity, p.MaxVelocity, p.VelocityStep);
  if (nv < 1) return result;

  // The geometry is copied out of the header because `h` is turned into the result's header before
  // the workers start.
  const AnalysisGeometry geometry{.Samples = gather.SampleCount,
                                  .StartTime = h.StartTime,
                                  .SampleInterval = h.TimeIncrement,
                                  .ProfileStart = h.ProfileStart,
                                  .TraceIncrement = h.TraceIncrement,
                                  .SourceReceiverDistance = h.SRDistance,
                                  .ShotPosition = p.ShotPosition,
                                  .DistancePerBaseUnit = p.DistancePerBaseUnit};
  const int32_t ns = geometry.Samples;
  // The window is counted in samples and has at least one, also when the header has no usable
  // interval.
  const int32_t window =
      std::max(1, h.TimeIncrement > 0 ? static_cast<int32_t>(std::nearbyint(p.TimeWindow / h.TimeIncrement)) : 1);
  const bool windowSum = IsWindowSum(p.Kind);
  const std::vector<int32_t> selected =
      p.Kind == VelocityAnalysisKind::CvStack ? std::vector<int32_t>{} :
                                                SelectedAnalysisTraces(p.FirstTrace, p.LastTrace, p.TraceStep);
  AnalysisTraceSet traces;
  for (const int32_t k : selected) {
    traces.Samples.push_back(gather.TraceSamples(k));
    traces.Offsets.push_back(AnalysisTraceOffset(geometry, geometry.ProfileStart, k));
  }
  // Output traces per trial velocity: one per selected trace for panels, one per gather for the
  // stack, otherwise one. The trace increment of the result is derived from it.
  const int32_t perPanel =
      p.Kind == VelocityAnalysisKind::CvPanels ? static_cast<int32_t>(selected.size())
      : p.Kind == VelocityAnalysisKind::CvStack ? static_cast<int32_t>(stacked.size()) : 1;
  const std::vector<float> heterogeneity = windowSum ? p.Heterogeneity : std::vector<float>{};

  // The traces of trial velocity j (1-based), computed on the workers.
  const auto tracesOf = [&](int32_t j) {
    // The division turns the panel's velocity into the unit of the trace computation; the result
    // header keeps the undivided values.
    const double v = (p.MinVelocity + (j - 1) * p.VelocityStep) / p.VelocityTimeFactor;
    std::vector<std::vector<float>> out;
    if (windowSum) {
      out.push_back(AnalysisWindowTrace(geometry, traces, window, v,
                                        p.Kind == VelocityAnalysisKind::Correlation ? WindowSum::Correlation
                                                                                    : WindowSum::Semblance,
                                        heterogeneity));
    } else if (p.Kind == VelocityAnalysisKind::CvPanels) {
      for (size_t t = 0; t < selected.size(); ++t) {
        out.push_back(ConstantVelocityTrace(geometry, traces.Samples[t], traces.Offsets[t], v));
      }
    } else {
      for (const StackedGather& s : stacked) {
        std::vector<float> sum(static_cast<size_t>(ns) + 1, 0.0F);
        int32_t added = 0;
        // A neighbour may have fewer traces than the selected gather, whose count limited
        // LastTrace.
        const int32_t last = std::min(p.LastTrace, s.Gather->TraceCount());
        for (int32_t k = p.FirstTrace; k <= last; ++k) {
          const std::vector<float> moved =
              ConstantVelocityTrace(geometry, s.Gather->TraceSamples(k), AnalysisTraceOffset(geometry, s.ProfileStart, k), v);
          for (int32_t i = 1; i <= ns; ++i) sum[static_cast<size_t>(i)] += moved[static_cast<size_t>(i)];
          ++added;
        }
        // Four traces are divided by 2 and two by 1, which is twice their mean. A single trace
        // stays as it is, and an empty sum is not divided.
        if (added > 1) {
          for (float& value : sum) value /= static_cast<float>(added) * 0.5F;
        }
        out.push_back(std::move(sum));
      }
    }
    return out;
  };

  // The result header: the gather's with the fields of the analysis.
  if (windowSum) h.DataFormat = 1;
  h.ProfileDirection = "X";
  h.XStart = p.MinVelocity;
  h.XEnd = p.MaxVelocity;
  h.ReservedInt2 = 0;
  h.InputScaling = 1.0F;
  const int64_t recordLength = shell::TraceRecordLength();
  platform::AtomicFileWriter writer;
  if (!writer.Begin(p.ResultFile, recordLength)) {
    platform::ShowError("error during opening outputdatafile " + p.ResultFile);
    h = gatherHeader;
    result.Outcome = VelocityAnalysisOutcome::Failed;
    return result;
  }
  platform::RecordFile scratch;
  // One record holds a whole trace vector of 4-byte floats, including the unused element 0: 1000
  // samples take 4004 bytes.
  const int64_t scratchRecord = 4 * (static_cast<int64_t>(ns) + 1);
  if (p.Kind == VelocityAnalysisKind::Correlation &&
      !scratch.Open(p.CorrelationScratch, platform::OpenMode::Create, scratchRecord)) {
    h = gatherHeader;
    result.Outcome = VelocityAnalysisOutcome::Failed;
    return result;
  }
  progress.Start(p.Kind == VelocityAnalysisKind::Correlation ? "unnormalized crosscorrelation" : "calculating semblance",
                 nv);
  progress.SetText("finished: " + PercentText(0) + "%");

  shell::TTraceRecord& traceHeader = shell::Traces.TraceHeader;
  bool failed = false;
  double largest = 0;
  const auto note = [&result](const std::vector<float>& trace) {
    // Element 0 is no sample and must not enter the value range.
    for (size_t i = 1; i < trace.size(); ++i) {
      result.MinValue = std::min(result.MinValue, trace[i]);
      result.MaxValue = std::max(result.MaxValue, trace[i]);
    }
  };
  const auto write = [&](const std::vector<float>& trace) {
    shell::WriteTrace(writer.File(), trace, traceHeader, ns, p.ResultFile, recordLength, failed);
    if (!failed) ++result.TracesWritten;
  };
  // The batch limits how many finished traces wait in memory. With 8 workers it is 16, so 21
  // velocities run as 16 and then 5.
  const int32_t batch = std::max(1, (p.Threads == 1 ? 1 : platform::ParallelWidth()) * 2);
  for (int32_t from = 1; from <= nv && !failed; from += batch) {
    const int32_t count = std::min(batch, nv - from + 1);
    std::vector<std::vector<std::vector<float>>> done(static_cast<size_t>(count));
    // Each part stores only into its own element of the presized vector, so the workers need no
    // lock.
    const auto task = [&](int part) { done[static_cast<size_t>(part)] = tracesOf(from + part); };
    if (p.Threads == 1) {
      for (int part = 0; part < count; ++part) task(part);
    } else {
      platform::RunParallelParts(count, task);
    }
    // Writing stays on this thread, since the writer, the global trace header and the result are
    // shared, and the file must follow velocity order rather than the order of completion.
    for (int32_t part = 0; part < count && !failed; ++part) {
      const int32_t j = from + part;
      for (const std::vector<float>& trace : done[static_cast<size_t>(part)]) {
        if (p.Kind == VelocityAnalysisKind::Correlation) {
          for (size_t i = 1; i < trace.size(); ++i) largest = std::max(largest, std::fabs(double{trace[i]}));
          // A copy, because the finished trace is const and its element 0 has to be cleared before
          // the whole vector is stored.
          std::vector<float> raw(trace);
          raw[0] = 0;
          if (!scratch.Write(raw.data())) failed = true;
          continue;
        }
        if (p.Kind == VelocityAnalysisKind::Semblance) note(trace);
        // Traces of the same trial velocity share its number as ensemble number.
        if (!windowSum) traceHeader.EnsembleNumber = j;
        write(trace);
        if (failed) break;
      }
      progress.SetText(PercentText(100.0 * j / nv) + " % finished");
      progress.SetPosition(j);
      progress.ProcessPendingEvents();
      // Tested after each velocity is stored, not during a batch, so a cancel waits until the
      // batch is computed. The result file stays uncommitted.
      if (platform::CancelProcessing) {
        progress.Finish();
        h = gatherHeader;
        result.Outcome = VelocityAnalysisOutcome::Cancelled;
        return result;
      }
    }
  }
  if (p.Kind == VelocityAnalysisKind::Correlation && !failed) {
    // The raw records are read back and scaled into 0 .. 2 by the largest value.
    scratch.Close();
    platform::RecordFile raw;
    std::vector<float> trace(static_cast<size_t>(ns) + 1);
    if (!raw.Open(p.CorrelationScratch, platform::OpenMode::ReadOnly, scratchRecord)) failed = true;
    for (int32_t j = 1; j <= nv && !failed; ++j) {
      if (!raw.Read(trace.data())) {
        failed = true;
        break;
      }
      // With a largest magnitude of 50, a value of 25 becomes 1. If all values are 0 there is
      // nothing to scale, and the division by zero is avoided.
      if (largest != 0) {
        for (size_t i = 1; i < trace.size(); ++i) trace[i] = static_cast<float>(trace[i] * 2 / largest);
      }
      // The range is noted here, after scaling, because the plot values in the header must fit the
      // stored samples.
      note(trace);
      write(trace);
    }
  }
  progress.Finish();
  // After a failure the commit is not even tried.
  if (failed || !writer.Commit(platform::AtomicFileWriter::Durability::ScratchOnly)) {
    h = gatherHeader;
    result.Outcome = VelocityAnalysisOutcome::Failed;
    return result;
  }
  h.NumberOfTraces = result.TracesWritten;
  h.HeaderTraceCount = result.TracesWritten;
  if (windowSum) {
    h.TraceIncrement = p.VelocityStep;
    h.PlotMode = "Pointmode";
    h.AmplitudeZeroLevel = 0;
    h.PlotScale = 1;
    // Values from 0 to 2 give a zero level of 1 and a scale of 2048. A constant result keeps 0 and
    // 1, as the division needs a range above 0.
    if (result.MaxValue > result.MinValue) {
      h.AmplitudeZeroLevel = (result.MinValue + result.MaxValue) / 2;
      h.PlotScale = 4096 / (result.MaxValue - result.MinValue);
    }
  } else if (perPanel > 0) {
    // The traces of a panel share one velocity step and begin half a step before their velocity.
    // With a step of 100, four traces and a minimum of 1000, the increment is 25 and the start
    // 950.
    h.TraceIncrement = p.VelocityStep / static_cast<float>(perPanel);
    h.XStart = p.MinVelocity - h.TraceIncrement * 0.5 * perPanel;
  }
  h.XAxisText = p.XAxisText;
  h.OutputHeaderFileName = AnalysisHeaderName(p.ResultFile);
  const bool headerWritten = shell::WriteFileHeader(false);
  // Restored only after WriteFileHeader, which writes the global header.
  h = gatherHeader;
  result.Outcome = headerWritten ? VelocityAnalysisOutcome::Written : VelocityAnalysisOutcome::Failed;
  return result;
}

}  // namespace velocity
