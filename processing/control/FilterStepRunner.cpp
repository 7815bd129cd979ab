/*
 * Runs one filter step over the primary profile, either by handing the whole job to an installed
 * file routine or by its own loop over the traces. In the loop each trace is read, passed through
 * the per-trace dispatcher and written, and the buffers, filter state, formats and output count
 * travel in one FilterRun. The current step, file header and trace header are shared globals that
 * the loop changes as it goes, so the order of reading, filtering and writing matters. Stand-alone
 * steps process their first trace alone and the rest in batches on worker threads. The output
 * header is written last, just before the header globals are restored.
 */
#include "processing/control/FilterStepRunner.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>

#include "platform/Prompter.h"
#include "processing/control/FilterRun.h"
#include "processing/control/OutputNaming.h"
#include "processing/control/SequentialTraceReader.h"
#include "processing/control/StepInputs.h"
#include "processing/control/StepParameters.h"
#include "processing/control/StepRunSupport.h"
#include "processing/control/TraceBatches.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/HeaderBackup.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"

namespace processing {

namespace {

// The filter-window steps that a file routine of the processing steps library carries out
// (FindStepRoutine); those without an installed routine are refused.
constexpr std::array<std::string_view, 33> FilterRoutineSteps{
    "mov.window spectrum", "extract wavelet",      "running average",      "subtracting average",
    "average xy-filter",   "median xy-filter",     "dilation xy-filter",   "erosion xy-filter",
    "sharpen edges xy",    "constrain borders",    "expand",               "compress",
    "compress 3D-file",    "stack traces",         "subtract traces",      "expand 3D-file",
    "average 3D-filter",   "Kirchhoff migration",  "Kirchhoff 2D-veloc",   "topography migration",
    "diffraction stack",   "diffraction 2D-veloc", "FD-migration",         "timedepth conversion",
    "prestack migration",  "3D-diffraction stack", "3D-Kirchh. migration", "3D-Kirchh. 2D-vel.",
    "fk migration (Stolt)", "3D-fk migration",     "semblance",            "3D-semblance",
    "deconvolution/shap."};
// Searched together with the list above. The declared size has to match the number of names,
// because a larger one would leave empty entries that an empty step name would match.
constexpr std::array<std::string_view, 3> FurtherFilterRoutineSteps{"rotate 2 components", "texture attribute",
                                                                    "spectrum spikes"};


// Samples are counted from 1, so element 0 is not looked at. With n = 0 the result is true.
bool AllSamplesZero(const FilterArray& trace, int32_t n) {
  return std::all_of(trace.begin() + 1, trace.begin() + 1 + n, [](float x) { return x == 0; });
}

// Writes the output samples with the current trace header in the output format.
void WriteFilteredTrace(FilterRun& run, std::span<const float> samples) {
  // WriteTrace and TraceRecordLength take no format argument, so the global header has to carry
  // the output format during the call. It gets the input format back for the reads that follow.
  shell::FileHeaderGlobals& header = shell::FileHeader;
  header.DataFormat = run.OutputFormat;
  bool failed = false;
  shell::WriteTrace(run.Output.File(), samples, shell::Traces.TraceHeader, header.NumberOfSamples,
                    run.Output.TargetPath(), shell::TraceRecordLength(), failed);
  header.DataFormat = run.InputFormat;
  // Only successful writes are counted, and this count later becomes the trace number of the
  // output header.
  if (failed) run.WriteFailed = true;
  else ++run.OutputTraceCount;
}

// One input trace t through the dispatcher, with the per-ensemble references.
void FilterTrace(FilterRun& run, int32_t t) {
  shell::ProcessingStep& step = Step();
  const std::string_view name = step.StepName.View();
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  const int32_t inputSamples = shell::InputHeader.InputNumberOfSamples;
  const int32_t ensemble = shell::Traces.TraceHeader.EnsembleNumber;
  if (name == "crosscorrelation") {
    // A new ensemble moves the reference along: with ReferenceStart 3 and an ensemble beginning at
    // trace 101, the reference becomes trace 101 + 3 - 1 = 103.
    if (step.IntParams[CrosscorrelationParams::LineParts] == 1 && ensemble != run.LastEnsemble) {
      // The reference is the trace at the same place within every ensemble.
      step.FloatParams[CrosscorrelationParams::ReferenceTrace] = static_cast<float>(t + run.ReferenceStart - 1);
      BuildCrosscorrelationReference(run);
      // Building the reference moves the file position. Going back to the t - 1 records before
      // this trace and reading it again restores its samples and its trace header.
      shell::SeekRecord64(run.Input, t - 1);
      shell::ReadTrace(run.Input, run.In, inputSamples);
    }
    run.LastEnsemble = shell::Traces.TraceHeader.EnsembleNumber;
  } else if (name == "background removal") {
    const bool allZero = AllSamplesZero(run.In, inputSamples);
    const int32_t range = step.IntParams[BackgroundRemovalParams::RangeChoice];
    if (range == BackgroundRemovalParams::LineParts && ensemble != run.ReferenceEnsemble) {
      // The trace header is kept across the mean-trace calculation, since WriteFilteredTrace
      // writes whatever header is current.
      const shell::TTraceHeader own = shell::Traces.TraceHeader;
      TakeEnsembleDistances(run, t);
      BuildMeanTrace(run);
      // Unlike the cross-correlation case this seeks behind trace t, because the trace is not read
      // again and the next read must deliver t + 1.
      shell::SeekRecord64(run.Input, t);
      static_cast<shell::TTraceHeader&>(shell::Traces.TraceHeader) = own;
    }
    // With ProfileStart 10, a trace increment of 0.02 and t = 51 the distance is 11. Traces
    // exactly on the start or end distance still count as inside the range.
    const double distance = header.ProfileStart + (t - 1) * static_cast<double>(header.TraceIncrement);
    const bool outside = range == BackgroundRemovalParams::DistanceRangeOnly &&
                         (distance < step.FloatParams[BackgroundRemovalParams::StartDistance] ||
                          distance > step.FloatParams[BackgroundRemovalParams::EndDistance]);
    // These traces leave before the dispatcher, so their output equals their input.
    if (allZero || outside) {
      std::copy(run.In.begin() + 1, run.In.begin() + 1 + header.NumberOfSamples, run.Out.begin() + 1);
      return;
    }
  }
  ApplyFilterToTrace(run.In, run.Out, run.Reference, run.Filter, t);
}

// A worker's own copies of the step and the run state as the first trace left them.
struct FilterWorkState {
  shell::ProcessingStep Step;
  TraceFilterRun Filter;
  std::unique_ptr<FilterArray> Reference;
};

// The traces from `first` on of a stand-alone step (IsStandAloneTraceStep), several at once on
// the worker threads, written in order with the progress, Cancel and write failures of the loop
// one trace at a time.
void FilterTraceBatches(FilterRun& run, SequentialTraceReader& reader, TraceLoopProgress& progress, int32_t first,
                        int32_t cleared, bool& cancel) {
  const int32_t inputSamples = shell::InputHeader.InputNumberOfSamples;
  TraceBatchLoop loop;
  // Counts the traces from `first` to the last one: 1000 input traces with first = 2 leave 999.
  loop.Traces = shell::InputHeader.InputNumberOfTraces - first + 1;
  loop.InSamples = inputSamples;
  loop.OutSamples = std::min<int32_t>(shell::FileHeader.NumberOfSamples, shell::MaxNumberOfSamples);
  loop.Cleared = cleared;
  loop.FirstTraceNo = first;
  // WriteFilteredTrace switches the global DataFormat while it writes. Only with equal formats
  // does that switch change nothing for work going on at the same time.
  loop.WriteWhileWorking = run.OutputFormat == run.InputFormat;
  loop.MakeCompute = [&run]() -> TraceBatchCompute {
    // Every call makes a separate state, so workers do not share filter memory. The shared pointer
    // keeps the returned lambda copyable, although the state itself holds a unique_ptr and is not.
    auto state = std::make_shared<FilterWorkState>(
        FilterWorkState{Step(), run.Filter, std::make_unique<FilterArray>(run.Reference)});
    return [state](FilterArray& in, FilterArray& out, int32_t traceNo) {
      ApplyFilterToTrace(state->Step, in, out, *state->Reference, state->Filter, traceNo);
    };
  };
  int32_t t = first;
  // Returning false ends the batches. `t` follows the trace being taken and advances only after
  // its write and progress have been handled.
  loop.Take = [&](std::span<const float> in, std::span<const float> out, bool) {
    WriteFilteredTrace(run, out);
    if (run.WriteFailed) {
      cancel = true;
      return false;
    }
    // The input is copied back into the run only for traces the progress will draw; for the others
    // the copy would be wasted.
    if (progress.ShowsTrace(t)) {
      std::copy(in.begin() + 1, in.end(), run.In.begin() + 1);
      ClearTraceBuffer(run.In, cleared, inputSamples);
    }
    progress.AfterTrace(t, run.In);
    ++t;
    return !cancel;
  };
  // A read error is reported through WriteFailed too, so that CommitStepOutput learns of it.
  if (RunTraceBatches(reader, loop) == TraceBatchesEnd::ReadFailed) {
    platform::ShowError("error during reading file " + shell::FileHeader.DataFileNames[1]);
    run.WriteFailed = true;
  }
}

}  // namespace

bool IsFilterRoutineStep(std::string_view name) {
  const auto listed = [name](const auto& names) { return std::find(names.begin(), names.end(), name) != names.end(); };
  return listed(FilterRoutineSteps) || listed(FurtherFilterRoutineSteps);
}

void RunFilterProcessingStep(bool& failed, bool& cancel, bool& handled, bool& rescaleOutputPlot, bool buildName,
                             bool clearLog, FilterRunOptions& options) {
  // Set before the cancel test, so a run cancelled beforehand still counts as handled. `failed`
  // then keeps the caller's value.
  handled = true;
  if (cancel) return;
  shell::ProcessingStep& step = Step();
  const std::string_view name = step.StepName.View();
  const bool routine = IsFilterRoutineStep(name);
  // Unknown names leave before StartStepRun, so the caller can offer the step to another runner.
  if (!routine && !IsPerTraceStep(name)) {
    handled = false;
    return;
  }
  shell::FileHeaderGlobals& header = shell::FileHeader;
  StartStepRun(buildName, options.MainFormName);
  failed = false;
  if (routine) {
    if (const StepRoutine carryOut = FindStepRoutine(name)) {
      // The routine does its own reading and writing and reports through the references in the
      // call; no FilterRun is made for it.
      rescaleOutputPlot = false;
      StepRoutineCall call{failed, cancel, clearLog, options.MainFormName, options.PreviewImages};
      carryOut(call);
    } else {
      RefuseStepWithoutRoutine(name, failed);
    }
    shell::RestoreFileHeaderGlobals();
    return;
  }
  if (RefuseInputAsOutput(cancel)) return;

  auto run = std::make_unique<FilterRun>();
  // Both formats start as the input's. BeginStepOutput takes OutputFormat as PrepareFilterStep
  // leaves it, so the preparation has to come first.
  run->InputFormat = run->OutputFormat = header.DataFormat;
  run->Filter.Units = options.Units;
  if (!OpenStepInput(run->Input, clearLog, failed)) return;
  if (!PrepareFilterStep(*run, failed)) {
    shell::RestoreFileHeaderGlobals();
    return;
  }
  if (!BeginStepOutput(run->Output, run->OutputFormat, failed)) return;

  const int32_t inputTraces = shell::InputHeader.InputNumberOfTraces;
  const int32_t inputSamples = shell::InputHeader.InputNumberOfSamples;
  const bool skipsReference =
      name == "crosscorrelation" && step.IntParams[CrosscorrelationParams::KeepReferenceTrace] != 1;
  bool designFilter = true;
  const bool spectrum = name == "trace-spectrum" || name == "trace phase-spectrum";
  // Multiplied in 64 bits because the product can exceed 32 bits. A resampling of 0 counts as 1;
  // 512 samples with a resampling of 4 give 2048 points.
  const int64_t spectrumPoints =
      static_cast<int64_t>(inputSamples) * std::max(step.IntParams[TraceSpectrumParams::FrequencyResampling], 1);
  const int32_t cleared =
      ClearedSampleCount(std::max<int64_t>({inputSamples, header.NumberOfSamples, spectrum ? spectrumPoints : 0}));
  {
    // The block ends the life of the progress and of the read-ahead reader before the input file
    // is closed below.
    TraceLoopProgress progress(header.NumberOfTraces, options.MainFormName, options.DrawPreviewTrace);
    // Steps that go back to earlier traces within the loop read the input themselves.
    std::optional<SequentialTraceReader> ahead;
    if (name != "crosscorrelation" && name != "background removal") ahead.emplace(run->Input);
    const bool atOnce = ahead && options.TracesAtOnce && IsStandAloneTraceStep(name);
    for (int32_t t = 1; t <= inputTraces; ++t) {
      // The first trace goes alone: what it sets up for the run is then in every worker's copy.
      if (t > 1 && atOnce) {
        FilterTraceBatches(*run, *ahead, progress, t, cleared, cancel);
        break;
      }
      // Clearing up to the longest length in use keeps samples of the previous trace from showing
      // up behind a shorter one.
      std::fill(run->In.begin() + 1, run->In.begin() + 1 + cleared, 0.0F);
      std::fill(run->Out.begin() + 1, run->Out.begin() + 1 + cleared, 0.0F);
      const bool read =
          ahead ? ahead->Read(run->In, inputSamples) : shell::ReadTrace(run->Input, run->In, inputSamples);
      if (!read) {
        platform::ShowError("error during reading file " + header.DataFileNames[1]);
        run->WriteFailed = true;
        break;
      }
      run->Filter.DesignFirst = designFilter;
      FilterTrace(*run, t);
      rescaleOutputPlot = run->Filter.RescaleOutput;
      // The filter is designed anew up to the first trace of a limited range: with First = 5,
      // traces 1 to 5 design and trace 6 onwards reuses. Without a limit only trace 1 designs.
      designFilter = step.IntParams[TraceRangeParams::Limited] == 1 && t < step.IntParams[TraceRangeParams::First];
      // Tested after FilterTrace, which may have moved the reference to the current ensemble.
      const bool referenceTrace = t == shell::RoundHalfEven(step.FloatParams[CrosscorrelationParams::ReferenceTrace]);
      if (!(skipsReference && referenceTrace)) WriteFilteredTrace(*run, run->Out);
      if (run->WriteFailed) {
        cancel = true;
        break;
      }
      progress.AfterTrace(t, run->In);
      if (cancel) break;
    }
  }
  if (name == "crosscorrelation") {
    // Undoes the per-ensemble changes before the step is recorded in the history.
    step.FloatParams[CrosscorrelationParams::ReferenceTrace] = static_cast<float>(run->ReferenceStart);
  }
  run->Input.Close();

  if (!CommitStepOutput(run->Output, run->WriteFailed, failed)) return;
  // The count of written traces replaces the planned number, which differs when the reference
  // trace was left out or the run was cancelled.
  header.NumberOfTraces = header.HeaderTraceCount = run->OutputTraceCount;
  shell::RecordCurrentStep(header.ProcessingHistory);
  // Only the beginning of the name is compared, so variants with a different ending match as well.
  if (name.substr(0, 13) == "instant.phase") {
    header.ValueDimension = "PHASE";
    header.DataFormat = run->OutputFormat;
  } else if (name.substr(0, 17) == "instant.frequency") {
    header.ValueDimension = "FREQUENCY";
  } else if (name == "conv. v to epsilon") {
    header.ValueDimension =
        shell::RoundHalfEven(step.FloatParams[ArithmeticParams::Value]) == 0 ? "epsilon" : "v [m/ns]";
  }
  // The header globals still describe the output here, so the header must be written before they
  // are restored.
  if (!WriteStepOutputHeader()) failed = true;
  shell::RestoreFileHeaderGlobals();
}

}  // namespace processing
