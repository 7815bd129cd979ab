// What the filter step runner prepares once per run before the first trace.
#include <algorithm>
#include <string>

#include "platform/Prompter.h"
#include "processing/control/FilterRun.h"
#include "processing/control/ShapingWaveletFiles.h"
#include "processing/control/StepInputs.h"
#include "processing/control/StepParameters.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"
#include "signal/TraceDrawingSignals.h"
#include "signal/TraceScans.h"

namespace processing {

namespace {

// Returns false in every case, so that a preparation can pass the refusal on in its own return
// statement.
bool RefuseSampleCount(int64_t samples, bool& failed) {
  platform::ShowError("resulting number of samples too big: " + std::to_string(samples) + " - the most are " +
                      std::to_string(shell::MaxNumberOfSamples));
  failed = true;
  return false;
}

// The frequency unit that goes with the time unit (by its first two characters).
std::string FrequencyUnitOf(std::string_view timeUnit) {
  // Units that match no prefix, "ns" and an empty text among them, end at MHZ.
  const std::string_view prefix = timeUnit.substr(0, 2);
  if (prefix == "MS" || prefix == "ms") return "HZ";
  if (prefix == "\xB5s") return "KHZ";
  if (prefix == "ps") return "GHZ";
  return "MHZ";
}

// The output of a spectrum step: N := NextPowerOfTwo(input samples * FrequencyResampling)
// points, N / 2 samples from frequency 0, limited to the highest frequency MaxFrequency.
bool PrepareSpectrumAxis(bool& failed) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  const shell::InputHeaderGlobals& input = shell::InputHeader;
  // The product is formed in 64 bits, so that a large resampling factor cannot overflow before the
  // limit is tested.
  const int64_t points =
      static_cast<int64_t>(input.InputNumberOfSamples) * Step().IntParams[TraceSpectrumParams::FrequencyResampling];
  // 65536 points are the most allowed and give 32768 samples, which still fit the 16-bit sample
  // count. The message names half the points, as that is the number of samples asked for.
  if (points > 65536) return RefuseSampleCount(points / 2, failed);
  const int32_t n = shell::NextPowerOfTwo(static_cast<int32_t>(points));
  header.NumberOfSamples = static_cast<uint16_t>(n / 2);
  // The frequency unit has to be derived before the next line overwrites the time unit it depends
  // on.
  const std::string unit = FrequencyUnitOf(header.TimeDimension.View());
  header.TimeDimension = unit;
  header.YAxisText = (shell::Globals.EnglishTexts ? "FREQUENCY [" : "FREQUENZ [") + unit + "]";
  header.StartTime = 0;
  // The factor 1000 fits the unit pairs above: an interval of 0.1 ns and n = 4096 give steps of
  // about 2.44 MHz. An interval of 0 or less gives 0 and skips the frequency limit below.
  header.TimeIncrement = input.InputTimeIncrement > 0 ? 1000.0F / (input.InputTimeIncrement * n) : 0.0F;
  const float maxFrequency = Step().FloatParams[TraceSpectrumParams::MaxFrequency];
  if ((header.NumberOfSamples - 1) * static_cast<double>(header.TimeIncrement) > maxFrequency &&
      header.TimeIncrement > 0) {
    // With steps of 2.44 MHz and a highest frequency of 1000 MHz, 410 of the 2048 samples remain.
    header.NumberOfSamples =
        static_cast<uint16_t>(std::clamp(shell::RoundHalfEven(maxFrequency / header.TimeIncrement), 0, n / 2));
  }
  return true;
}

bool PrepareResamplingAxis(bool& failed) {
  const shell::InputHeaderGlobals& input = shell::InputHeader;
  const ResampledAxis axis = ResampledSampleAxis(input.InputNumberOfSamples, input.InputTimeIncrement,
                                                 Step().FloatParams[ResamplingParams::SampleInterval],
                                                 Step().IntParams[ResamplingParams::WorkingRange] == 1);
  // Both checks come before the header is written, so a refused interval leaves the sample axis as
  // it was.
  if (axis.Samples > shell::MaxNumberOfSamples) return RefuseSampleCount(axis.Samples, failed);
  if (axis.Samples < 1) {
    platform::ShowError("timeincrement <= 0");
    failed = true;
    return false;
  }
  shell::FileHeader.TimeIncrement = axis.Interval;
  shell::FileHeader.NumberOfSamples = static_cast<uint16_t>(axis.Samples);
  return true;
}

// "medianfilter": the jump threshold := the slope percentage (at most 100) of the file's largest
// neighbour difference; 0 without a slope.
void PrepareMedianThreshold(FilterRun& run) {
  shell::ProcessingStep& step = Step();
  float& threshold = step.FloatParams[WindowFilterParams::JumpThreshold];
  float& slope = step.FloatParams[WindowFilterParams::SlopePercent];
  // Reset first, so that a threshold from an earlier run does not survive when the slope is 0. The
  // slope is a reference into the step, so its limit of 100 is stored there too. A slope of 20 and
  // a largest difference of 500 give the threshold 100.
  threshold = 0;
  if (slope <= 0) return;
  slope = std::min(slope, 100.0F);
  float largestDifference = 0;
  GetOpenFileMaxAmplitude(run.Input, largestDifference, 1);
  threshold = largestDifference * 0.01F * slope;
}

// Sets the distance range before the mean trace is built from it. An external trace replaces the
// mean and returns early, and a choice not listed keeps the distances already in the step.
bool PrepareBackgroundRemoval(FilterRun& run, bool& failed) {
  shell::ProcessingStep& step = Step();
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  switch (step.IntParams[BackgroundRemovalParams::RangeChoice]) {
    case BackgroundRemovalParams::ExternalTrace:
      if (!WaveletsLoaded(false)) {
        platform::ShowError(NoExternalTraceMessage);
        failed = true;
        return false;
      }
      TakeExternalReferenceTrace(run.Reference, header.NumberOfSamples);
      return true;
    case BackgroundRemovalParams::WholeLine:
      step.FloatParams[BackgroundRemovalParams::StartDistance] = static_cast<float>(header.ProfileStart);
      // The last of N traces lies N - 1 increments after the start: 101 traces at 0.05 from 0 end
      // at 5.
      step.FloatParams[BackgroundRemovalParams::EndDistance] =
          static_cast<float>(header.ProfileStart + (header.NumberOfTraces - 1) * header.TraceIncrement);
      break;
    case BackgroundRemovalParams::LineParts:
      TakeEnsembleDistances(run, 1);
      break;
    default:
      break;
  }
  BuildMeanTrace(run);
  return true;
}

}  // namespace

void BuildCrosscorrelationReference(FilterRun& run) {
  BuildReferenceTrace(run.Reference, run.Input, shell::InputHeader.InputNumberOfSamples, run.Filter.WindowLength,
                      run.Filter.ReferenceScale, nullptr, true);
  // Takes the ensemble from the trace header as the build has left it, so it has to follow that
  // call.
  run.LastEnsemble = shell::Traces.TraceHeader.EnsembleNumber;
}

void BuildMeanTrace(FilterRun& run) {
  int32_t length = 0;
  float mean = 0;
  // Only the reference trace is kept; the length and the scale go to locals and are dropped,
  // unlike in the crosscorrelation case.
  BuildReferenceTrace(run.Reference, run.Input, shell::InputHeader.InputNumberOfSamples, length, mean, nullptr, false);
}

void TakeEnsembleDistances(FilterRun& run, int32_t first) {
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  // Traces count from 1 and records from 0.
  shell::SeekRecord64(run.Input, first - 1);
  int32_t last = first;
  int32_t minTrace = first;
  int32_t nearest = first;
  // Of the results only the last trace and the ensemble number are used. With first = 11, last =
  // 20, a profile start of 0 and an increment of 0.5, the distances become 5 and 9.5.
  GetEnsembleMinOffsetTrace(run.Input, first, last, run.ReferenceEnsemble, minTrace, nearest);
  const double increment = header.TraceIncrement;
  Step().FloatParams[BackgroundRemovalParams::StartDistance] =
      static_cast<float>(header.ProfileStart + (first - 1) * increment);
  Step().FloatParams[BackgroundRemovalParams::EndDistance] =
      static_cast<float>(header.ProfileStart + (last - 1) * increment);
}

// Works in two stages: the first fills thresholds and reference traces, the second sets the
// output's axis or format. A step named in neither passes through unchanged and returns true.
bool PrepareFilterStep(FilterRun& run, bool& failed) {
  shell::ProcessingStep& step = Step();
  const std::string_view name = step.StepName.View();
  if (name == "add random noise") {
    GetFileMaxAbsAmplitude(shell::FileHeader.DataFileNames[1], step.FloatParams[RandomNoiseParams::MaxAmplitude]);
  }
  if (name == "crosscorrelation") {
    BuildCrosscorrelationReference(run);
    run.ReferenceStart = shell::RoundHalfEven(step.FloatParams[CrosscorrelationParams::ReferenceTrace]);
    const int32_t inputSamples = shell::InputHeader.InputNumberOfSamples;
    const float dt = shell::FileHeader.TimeIncrement;
    const int32_t samples = dt > 0 ? shell::RoundHalfEven(step.FloatParams[CrosscorrelationParams::TimeRange] / dt) : 0;
    // A time range of 50 at an interval of 0.1 gives 500 samples. A range that is zero, negative
    // or longer than the input takes all input samples, as does an interval of 0 or less.
    shell::FileHeader.NumberOfSamples =
        static_cast<uint16_t>(samples <= 0 || samples > inputSamples ? inputSamples : samples);
  } else if (name == "shaping") {
    if (!WaveletsLoaded(true)) {
      platform::ShowError(NoShapingWaveletsMessage);
      failed = true;
      return false;
    }
    DesignShapingFilterFromWavelets(step.FloatParams[ShapingParams::FilterLength], shell::FileHeader.TimeIncrement,
                                    run.Shaping);
    // Points into the same FilterRun, so the run must stay at its address while the filter is in
    // use; a copy would still point to the first one's state.
    run.Filter.Shaping = &run.Shaping;
  } else if (name == "background removal") {
    if (!PrepareBackgroundRemoval(run, failed)) return false;
  } else if (name == "medianfilter") {
    PrepareMedianThreshold(run);
  }
  if (name == "trace-spectrum" || name == "trace phase-spectrum") return PrepareSpectrumAxis(failed);
  if (name == "resampling") return PrepareResamplingAxis(failed);
  // The 13 characters are the length of "instant.phase", so both phase variants match and
  // "instant.frequency" does not.
  if (name.substr(0, 13) == "instant.phase" &&
      (run.InputFormat == shell::DataFormatOld16Bit || run.InputFormat == shell::DataFormatNew16Bit)) {
    // Relies on each 32-bit format code being one above its 16-bit code.
    run.OutputFormat = run.InputFormat + 1;
  }
  return true;
}

}  // namespace processing
