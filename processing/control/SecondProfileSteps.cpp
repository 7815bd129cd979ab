// The steps with a second profile: "replace" takes the traces of the edit ranges from it,
// "insert profile" inserts it after a trace, "mix profile" combines every trace sample by sample
// with the trace of the same number (add, subtract, multiply, divide, overlay), aligned in time.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

#include "platform/Prompter.h"
#include "processing/control/EditRanges.h"
#include "processing/control/OutputNaming.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/control/TraceLoopSteps.h"
#include "shell/numeric/Fft.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScanState.h"
#include "shell/state/ShellState.h"

namespace processing {

namespace {

// The numbers are the values of the step's Operation parameter, so renumbering them changes what a
// stored step does. MixProfile treats a value outside the list as an addition.
enum MixMode : int32_t { MixAdd = 0, MixSubtract = 1, MixMultiply = 2, MixDivide = 3, MixOverlay = 4 };

// Lives in run.StepState from the set-up to the end of the run. The file stays open and is read
// forward, one trace per ReadSecondTrace.
struct SecondProfileState : LoopStepState {
  platform::RecordFile File;
  int32_t Samples = 0;  // N2
  int32_t Traces = 0;   // T2
  int32_t Format = 0;   // F2
  double StartCoordinate = 0;  // along the profile direction
  // Output sample number minus input sample number; SecondOffset is the same for the second
  // profile. Both stay 0 unless a mix finds different start times.
  int32_t InputOffset = 0;
  int32_t SecondOffset = 0;
  shell::TTraceHeader Header{};  // of the second trace last read
  FilterArray Trace{};
  // Work array for the transform of the second trace, so that state.Trace keeps its samples.
  FilterArray Spectrum{};
};

// Checks and opens the second profile; the header globals stay the input's. False with a
// message and Cancel set when it cannot be used.
bool OpenSecondProfile(TraceRun& run, SecondProfileState& state) {
  const std::string& name = SecondProfile.SecondProfileFile;
  const auto refuse = [&run](const std::string& message) {
    platform::ShowError(message);
    run.Cancel = true;
    return false;
  };
  if (name.empty()) return refuse("no second datafile choosen");
  // The second file is read while the output is being written, so the two must not be the same
  // file.
  if (InputIsOutput(name, shell::Globals.OutputFileName)) return refuse("error second datafile = output datafile");

  // ReadFileHeader fills the one global header, so the input's is saved whole. Everything needed
  // from the second profile has to be taken before the copy is put back, and the copy goes back
  // before a failed opening is reported.
  const shell::FileHeaderGlobals input = shell::FileHeader;
  shell::FileHeader.HeaderFileName = SecondProfile.SecondProfileHeaderFile;
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
  const bool opened = !shell::FileHeader.HeaderReadError && shell::OpenTraceFile(state.File, name);
  state.Samples = shell::FileHeader.NumberOfSamples;
  state.Traces = shell::FileHeader.NumberOfTraces;
  state.Format = shell::FileHeader.DataFormat;
  const float secondInterval = shell::FileHeader.TimeIncrement;
  const double secondStart = shell::FileHeader.StartTime;
  // An empty direction, or one starting with neither X nor Y, uses the Z start.
  const char axis = shell::FileHeader.ProfileDirection.Empty() ? 'Z' : shell::FileHeader.ProfileDirection.View()[0];
  state.StartCoordinate = axis == 'X' ? shell::FileHeader.XStart
                          : axis == 'Y' ? shell::FileHeader.YStart
                                        : shell::FileHeader.ZStart;
  shell::FileHeader = input;
  if (!opened) return refuse("error during opening second datafile " + name);

  shell::FileHeaderGlobals& header = shell::FileHeader;
  shell::EditPointTable& list = shell::EditValues;
  // For "replace" the table holds the edit ranges and must survive; the other steps use only entry
  // 1, the trace after which to insert.
  if (shell::StepGlobals.CurrentStep.StepName != "replace") {
    std::fill(list.TraceNumbers.begin() + 2, list.TraceNumbers.end(), 0);
  }
  if (run.Options.TrueDistanceSecondLine) {
    // With a profile start of 0 and a trace increment of 0.5, a second profile starting at 10 goes
    // in after trace 20.
    list.TraceNumbers[1] = shell::RoundHalfEven((state.StartCoordinate - header.ProfileStart) / header.TraceIncrement);
  } else if (run.Options.AttachSecondProfile) {
    list.TraceNumbers[1] = header.NumberOfTraces;
  }
  const float dt = header.TimeIncrement;
  // The increments may differ by a thousandth of the input's, which lets rounding in the headers
  // pass.
  if (std::fabs(dt - secondInterval) > 0.001 * std::fabs(dt)) {
    return refuse(
        "timeincrements of the original and second profile are not identical - use processingstep resampling");
  }
  if (!(dt > 0) || shell::StepGlobals.CurrentStep.StepName != "mix profile") return true;
  int64_t combined = header.NumberOfSamples;
  double start = header.StartTime;
  // With dt 1, an input of 100 samples starting at 5 and a second profile starting at 0, the
  // output starts at 0 with 105 samples and InputOffset is 5. With equal start times the input's
  // sample count and both zero offsets stay.
  if (header.StartTime > secondStart) {
    start = secondStart;
    combined = shell::RoundHalfEven((header.StartTime + dt * header.NumberOfSamples - start) / dt);
    state.InputOffset = shell::RoundHalfEven((header.StartTime - start) / dt);
  } else if (secondStart > header.StartTime) {
    combined = shell::RoundHalfEven((secondStart + dt * state.Samples - start) / dt);
    state.SecondOffset = shell::RoundHalfEven((secondStart - start) / dt);
  }
  // Tested on the wide value, before the cast to 16 bits could wrap it.
  if (combined > shell::MaxNumberOfSamples) return refuse("resulting number of samples too big");
  // From here on the global header describes the output; MixProfile takes the input's own sample
  // count from InputHeader.
  header.NumberOfSamples = static_cast<uint16_t>(std::max<int64_t>(combined, 0));
  header.StartTime = start;
  return true;
}

bool SetUpSecondProfile(TraceRun& run) {
  auto state = std::make_unique<SecondProfileState>();
  if (!OpenSecondProfile(run, *state)) return false;
  // The run takes ownership only of a state whose file is open. The trace routines cast StepState
  // without a check, so they rely on this set-up having succeeded.
  run.StepState = std::move(state);
  return true;
}

bool SetUpReplace(TraceRun& run) {
  if (!SetUpSecondProfile(run)) return false;
  BuildEditRangeTable(run);
  PrepareEditList(run);
  return true;
}

// Reads the next trace of the second profile into state.Trace and its header into
// state.Header; the current trace header stays the input's.
bool ReadSecondTrace(SecondProfileState& state) {
  const shell::TTraceHeader inputHeader = shell::Traces.TraceHeader;
  shell::FileHeaderGlobals& header = shell::FileHeader;
  const int32_t format = header.DataFormat;
  // The second profile may be stored in another sample format. Its format is in force for this one
  // read; left in place, it would be applied to the input's traces as well.
  header.DataFormat = state.Format;
  // Clears what a longer or earlier trace left behind, so places past the second profile's last
  // sample are zero.
  std::fill(state.Trace.begin(), state.Trace.end(), 0.0F);
  const bool read = shell::ReadTrace(state.File, state.Trace, state.Samples);
  header.DataFormat = format;
  // The cast limits the assignment to the TTraceHeader part; other members of the current trace
  // header are not touched.
  static_cast<shell::TTraceHeader&>(shell::Traces.TraceHeader) = inputHeader;
  return read;
}

// Input and second trace (first InputNumberOfSamples samples each, no offsets) added or
// subtracted in the frequency domain.
void MixInFrequencyDomain(TraceRun& run, SecondProfileState& state, bool haveSecond, float sign) {
  const int32_t inputSamples = shell::InputHeader.InputNumberOfSamples;
  // Takes the longer of the two traces, so 1000 and 1500 samples are transformed with n = 2048 and
  // zeros behind the data.
  const int32_t n = shell::NextPowerOfTwo(std::max(inputSamples, state.Samples));
  if (n > 65536) return;
  FilterArray& a = run.Out;
  std::fill(a.begin(), a.end(), 0.0F);
  std::copy(shell::Traces.TraceBuffer.begin() + 1, shell::Traces.TraceBuffer.begin() + 1 + inputSamples, a.begin() + 1);
  FilterArray& b = state.Spectrum;
  std::fill(b.begin(), b.end(), 0.0F);
  if (haveSecond) std::copy(state.Trace.begin() + 1, state.Trace.begin() + 1 + inputSamples, b.begin() + 1);
  shell::RealFFT(a, n, 1);
  shell::RealFFT(b, n, 1);
  // The transform is linear, so adding or subtracting the spectra place by place gives the same
  // result as doing it with the samples, apart from rounding. Without a second trace b is all zero
  // and the input comes back.
  for (int32_t i = 1; i <= n; ++i) a[i] += sign * b[i];
  shell::RealFFT(a, n, -1);
  // Forward and inverse transform together enlarge the samples by n / 2; for n = 2048 the factor
  // 1/1024 undoes that.
  for (int32_t i = 1; i <= n; ++i) a[i] *= 2.0F / static_cast<float>(n);
}

TraceAction MixProfile(TraceRun& run) {
  auto& state = static_cast<SecondProfileState&>(*run.StepState);
  const shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  const int32_t mode = step.IntParams[SecondProfileParams::Operation];
  const float sign = mode == MixSubtract ? -1.0F : 1.0F;
  // Relies on one call per input trace in rising order, because the second file is read
  // sequentially. Input traces beyond its last trace, or whose read fails, are written without a
  // partner.
  const bool haveSecond = run.CurrentTrace <= state.Traces && ReadSecondTrace(state);
  CountOutputTrace(run, TraceLimit::Untested);
  if ((mode == MixAdd || mode == MixSubtract) && step.IntParams[SecondProfileParams::FrequencyDomain] == 1) {
    MixInFrequencyDomain(run, state, haveSecond, sign);
  } else {
    const int32_t inputSamples = shell::InputHeader.InputNumberOfSamples;
    const FilterArray& in = shell::Traces.TraceBuffer;
    for (int32_t s = 1; s <= shell::FileHeader.NumberOfSamples; ++s) {
      // With InputOffset 5, output sample 6 is input sample 1 and the outputs 1 to 5 have no input
      // value, so a is 0 there.
      const int32_t i = s - state.InputOffset;
      const float a = i >= 1 && i <= inputSamples ? in[i] : 0.0F;
      const int32_t j = s - state.SecondOffset;
      // Where the second profile has no sample, the input passes unchanged, also for multiply and
      // divide, instead of being combined with a zero.
      if (!haveSecond || j < 1 || j > state.Samples) {
        run.Out[s] = a;
        continue;
      }
      const float b = state.Trace[j];
      switch (mode) {
        case MixMultiply: run.Out[s] = a * b; break;
        case MixDivide: run.Out[s] = b != 0 ? a / b : 0.0F; break;
        // The larger magnitude wins with its sign: a = 3 and b = -5 give -5. On a tie the input
        // stays.
        case MixOverlay: run.Out[s] = std::fabs(b) > std::fabs(a) ? b : a; break;
        default: run.Out[s] = a + sign * b;
      }
    }
  }
  BuildOutputTraceHeader(run);
  return ActionAfterWrite(run, WriteOutHeaderTrace(run, run.Out), TraceLimit::Untested);
}

// Reads a second trace for every input trace, also outside the edit ranges, so that equal trace
// numbers stay paired. When the second profile is shorter, state.Trace keeps its last trace, and
// that one fills the remaining replaced positions.
TraceAction Replace(TraceRun& run) {
  auto& state = static_cast<SecondProfileState&>(*run.StepState);
  // The second profile is read in step with the input.
  if (run.CurrentTrace <= state.Traces) ReadSecondTrace(state);
  if (!CountOutputTrace(run, TraceLimit::Regular)) return TraceAction::EndLoop;
  const bool replaced = CurrentTraceInRange(run);
  if (replaced) {
    // The second trace last read with its own header (renumbered).
    const shell::TTraceHeader inputHeader = shell::Traces.TraceHeader;
    static_cast<shell::TTraceHeader&>(shell::Traces.TraceHeader) = state.Header;
    BuildOutputTraceHeader(run);
    // Put back at once, as the exchange is meant for the building of the output header only.
    static_cast<shell::TTraceHeader&>(shell::Traces.TraceHeader) = inputHeader;
    ++shell::StepGlobals.CurrentStep.IntParams[SecondProfileParams::TracesChanged];
  } else {
    BuildOutputTraceHeader(run);
  }
  const FilterArray& samples = replaced ? state.Trace : shell::Traces.TraceBuffer;
  return ActionAfterWrite(run, WriteOutHeaderTrace(run, samples), TraceLimit::Regular);
}

// Writes each input trace first and adds the second profile once the insert position is reached.
// The input's CurrentTrace stands still while the second traces are written.
TraceAction InsertProfile(TraceRun& run) {
  auto& state = static_cast<SecondProfileState&>(*run.StepState);
  const int32_t insertAfter = shell::EditValues.TraceNumbers[1];
  TraceAction action = WriteRebuiltTrace(run, shell::Traces.TraceBuffer, TraceLimit::Regular);
  if (action != TraceAction::Continue) return action;
  // The insert position can lie beyond the input. With 100 input traces and position 103, three
  // zero traces 101 to 103 fill the gap; CurrentTrace then equals insertAfter and the insertion
  // below follows in the same call.
  if (run.CurrentTrace == shell::InputHeader.InputNumberOfTraces && insertAfter > run.CurrentTrace) {
    std::fill(run.Out.begin(), run.Out.end(), 0.0F);
    while (run.CurrentTrace < insertAfter) {
      ++run.CurrentTrace;
      if (!CountOutputTrace(run, TraceLimit::Extra)) return TraceAction::Abort;
      BuildOutputTraceHeader(run);
      // Cleared after the header is built, so that the filler traces carry no marker.
      run.OutHeader.Marker = 0;
      action = ActionAfterWrite(run, WriteOutHeaderTrace(run, run.Out), TraceLimit::Extra);
      if (action != TraceAction::Continue) return action;
    }
  }
  if (run.CurrentTrace != insertAfter) return TraceAction::Continue;
  const shell::TTraceHeader inputHeader = shell::Traces.TraceHeader;
  for (int32_t t = 1; t <= state.Traces && action == TraceAction::Continue; ++t) {
    // A failed read ends the insertion but not the step: action is still Continue, and the
    // remaining input traces follow.
    if (!ReadSecondTrace(state)) break;
    static_cast<shell::TTraceHeader&>(shell::Traces.TraceHeader) = state.Header;
    action = WriteRebuiltTrace(run, state.Trace, TraceLimit::Extra);
    ++shell::StepGlobals.CurrentStep.IntParams[SecondProfileParams::TracesChanged];
  }
  // Reached on every way out of the loop, so the input's header is current again even after an
  // early end.
  static_cast<shell::TTraceHeader&>(shell::Traces.TraceHeader) = inputHeader;
  return action;
}

// Pairs each step name with its set-up and its routine per trace. OpenSecondProfile compares
// CurrentStep.StepName with "replace" and "mix profile", so a name changed here must change there
// too.
const std::array<LoopStep, 3> SecondProfileSteps{{
    {"replace", SetUpReplace, Replace},
    {"insert profile", SetUpSecondProfile, InsertProfile},
    {"mix profile", SetUpSecondProfile, MixProfile},
}};

}  // namespace

// The span refers to the table above, which lives as long as the program, so callers may keep it.
std::span<const LoopStep> SecondProfileLoopSteps() { return SecondProfileSteps; }

}  // namespace processing
