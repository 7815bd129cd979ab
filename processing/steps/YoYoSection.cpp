/*
 * Builds the section in three passes: the positions of all input traces are read, two sub-sequence
 * runs put one wavefield each into a scratch profile, and the selected traces of both are then
 * read by number and joined in pairs. SelectYoYoTraces and ComposeYoYoTrace do the choosing and
 * joining, while the code here looks after files, limits and headers. The passes share the global
 * shell::FileHeader, which gives the sizes for reading and takes the geometry of the result, so a
 * temporary change to it has to be undone.
 */
#include "processing/steps/YoYoSection.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "plot/Units.h"
#include "processing/control/StepParameters.h"
#include "processing/control/StepRunSupport.h"
#include "processing/steps/StepFrame.h"
#include "processing/steps/SubSequence.h"
#include "processing/steps/YoYoTraces.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"

namespace processing {
namespace {

using P = YoYoSectionParams;

constexpr int32_t kMaxTraces = 65500;
// Below 65535, so a sample count that passes this limit fits the 16-bit NumberOfSamples of the
// header.
constexpr int32_t kMaxSamples = 65500;

// Shot and receiver positions of every input trace; false when a trace cannot be read.
bool ReadPositions(std::vector<YoYoPositions>& positions) {
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  platform::RecordFile file;
  if (!shell::OpenTraceFile(file, header.DataFileNames[1])) return false;
  shell::SampleArray samples{};
  for (int32_t t = 1; t <= header.NumberOfTraces; ++t) {
    if (!shell::ReadTrace(file, samples, header.NumberOfSamples)) {
      platform::ShowError("error during reading file " + header.DataFileNames[1]);
      return false;
    }
    const shell::TTraceHeader& trace = shell::Traces.TraceHeader;
    // Entry t - 1 belongs to trace t, the numbering that the selected trace numbers rely on.
    // ReadTrace leaves the header of the trace just read in shell::Traces.
    positions.push_back({trace.ShotX, trace.ShotY, trace.RecX, trace.RecY});
  }
  return true;
}

// The time shift in samples of the first selected trace's offset at velocity v; 0 without a
// selected trace or a positive velocity.
int32_t TimeShift(const std::vector<YoYoPositions>& positions, const std::vector<int32_t>& selected, float v) {
  if (selected.empty() || !(v > 0) || !(shell::FileHeader.TimeIncrement > 0)) return 0;
  const YoYoPositions& p = positions[static_cast<size_t>(selected.front() - 1)];
  const auto delay = static_cast<float>(std::fabs(p.ShotX - p.RecX) / v);
  // For example, an offset of 20 at v = 0.1 is a delay of 200, which at a time increment of 0.5
  // gives 400 samples. The clamp keeps a tiny velocity or increment from overflowing the 32-bit
  // result.
  return shell::RoundHalfEven(std::clamp(delay / shell::FileHeader.TimeIncrement, -1e9F, 1e9F));
}

// The traces of a wavefield of the run, read by record in that profile's own data format.
class WavefieldTraces {
 public:
  bool Open(const std::string& path) {
    // ReadDataFileHeader loads into the global header, so the run's own header is saved here and
    // put back even when opening fails; only the data format is kept.
    const shell::FileHeaderGlobals own = shell::FileHeader;
    const bool opened = shell::ReadDataFileHeader(path) && shell::OpenTraceFile(file_, path);
    format_ = shell::FileHeader.DataFormat;
    shell::FileHeader = own;
    return opened;
  }
  bool Read(int32_t trace, int32_t samples, FilterArray& into) {
    shell::FileHeaderGlobals& header = shell::FileHeader;
    const int32_t own = header.DataFormat;
    // The global format is switched for this one read and restored whether or not it succeeds,
    // since the output profile may have another format.
    header.DataFormat = format_;
    shell::SeekRecord64(file_, trace - 1);
    const bool read = shell::ReadTrace(file_, into, samples);
    header.DataFormat = own;
    return read;
  }

 private:
  platform::RecordFile file_;
  int32_t format_ = 0;
};

// The wavefield of one sign of the wavenumber ("fk filter-lineparts" with line parts of the
// step's trace number) into `result`.
bool SeparateWavefield(SubSequenceCaller& caller, int32_t kind, const StepScratchProfile& result) {
  SubSequenceEntry entry{"fk filter-lineparts", shell::TraceProcessingMenuCode};
  entry.IntParams[FkFilterParams::FirstTrace] = 1;
  // Held to the 16-bit range before rounding; the caller has already refused values that round to
  // less than 2.
  entry.IntParams[FkFilterParams::LinePartTraces] = shell::RoundHalfEven(
      std::clamp(caller.Step().FloatParams[P::LinePartTraces], -32768.0F, 32767.0F));
  entry.IntParams[FkFilterParams::Input] = kind;
  const SubSequenceEntry entries[] = {entry};
  SubSequenceCaller::Plan(entries);
  return caller.Run(caller.Input(), result);
}

}  // namespace

void ProcessYoYoSection(StepRoutineCall& call) {
  SubSequenceCaller caller(call);
  const shell::ProcessingStep& step = caller.Step();
  shell::FileHeaderGlobals& header = shell::FileHeader;
  if (header.NumberOfTraces > kMaxTraces) {
    platform::ShowError("max. traces for yoyo-section restricted to " + std::to_string(kMaxTraces));
    call.Failed = true;
    return;
  }
  if (RefuseInputAsOutput(call.Cancel)) return;
  // The wavefields are separated by the f-k filter on line parts of this many traces.
  if (shell::RoundHalfEven(std::clamp(step.FloatParams[P::LinePartTraces], -1e9F, 1e9F)) < 2) {
    platform::ShowError("the trace number per linepart must be at least 2");
    call.Failed = true;
    return;
  }

  std::vector<YoYoPositions> positions;
  if (!ReadPositions(positions)) {
    call.Failed = true;
    return;
  }
  float f1 = 1;
  float f2 = 1;
  shell::ShortString unit = header.VelocityDimension;
  plot::GetVelocityUnitAndFactors(f1, f2, unit, true);
  const float v = step.FloatParams[P::Velocity] * f1;
  const std::vector<int32_t> selected = SelectYoYoTraces(positions, step.FloatParams[P::Midpoint], step.FloatParams[P::BinSize]);
  const int32_t shift = TimeShift(positions, selected, v);
  const int32_t n = shell::InputHeader.InputNumberOfSamples;
  // Formed in 64 bits because the shift can reach 1e9. With n = 1000 and a shift of 200, m is
  // 1800; a shift of 2n or more leaves no samples and is refused below.
  const int64_t m = 2 * int64_t{n} - shift;
  if (m > kMaxSamples || m < 1) {
    platform::ShowError("max. samples for yoyo-section restricted to " + std::to_string(kMaxSamples));
    call.Failed = true;
    return;
  }

  std::unique_ptr<StepScratchProfile> up = caller.NewScratch();
  if (!up || !SeparateWavefield(caller, FkFilterParams::PositiveKx, *up)) return;
  std::unique_ptr<StepScratchProfile> down = caller.NewScratch();
  if (!down || !SeparateWavefield(caller, FkFilterParams::NegativeKx, *down)) return;

  // The sub-sequence runs had their own input, output and step, so those of this step are put back
  // before the output is opened.
  caller.RestoreInputAndOutput();
  shell::StepGlobals.CurrentStep = step;
  WavefieldTraces upTraces;
  WavefieldTraces downTraces;
  if (!upTraces.Open(up->DataPath()) || !downTraces.Open(down->DataPath())) {
    call.Failed = true;
    return;
  }
  // Set before the output is opened; the wavefields still have n samples, which is why n is passed
  // to each read.
  header.NumberOfSamples = static_cast<uint16_t>(m);
  StepRun run(call);
  if (!run.Open()) return;
  auto a = std::make_unique<FilterArray>();
  auto b = std::make_unique<FilterArray>();
  auto out = std::make_unique<FilterArray>();
  const YoYoPositions first = positions.empty() ? YoYoPositions{} : positions.front();
  const bool shotFirst = first.ShotX <= first.RecX;
  const auto count = static_cast<int32_t>(selected.size());
  for (int32_t pos = 1; pos <= count; ++pos) {
    // The two numbers walk the selection from opposite ends: with count = 5 and pos = 2 they are
    // the 2nd and the 4th selected trace. Which wavefield takes which end depends on whether the
    // shot lies at the smaller x.
    const int32_t near = selected[static_cast<size_t>(pos - 1)];
    const int32_t far = selected[static_cast<size_t>(count - pos)];
    if (!upTraces.Read(shotFirst ? near : far, n, *a) || !downTraces.Read(shotFirst ? far : near, n, *b)) {
      platform::ShowError("error during reading file " + up->DataPath());
      run.Fail();
      break;
    }
    // Copied after both reads, when the global holds the header of the down trace, the last one
    // read; the output trace inherits it.
    const shell::TTraceHeader downHeader = shell::Traces.TraceHeader;
    ComposeYoYoTrace(*a, *b, n, shift, static_cast<int32_t>(m), *out);
    run.Write(*out, downHeader, pos);
  }
  // Places the middle of the trace at 2 * midpoint / v: midpoint 5 and v = 0.1 give 100, and with
  // m = 400 and an increment of 0.25 the start is 100 - 50 = 50.
  if (v > 0) header.StartTime = 2 * step.FloatParams[P::Midpoint] / v - static_cast<double>(m) * 0.5 * header.TimeIncrement;
  header.DataType = 0;
  // An offset of 10 over 5 traces gives an increment of 2.5. A single trace has no spacing, so the
  // increment stays as it was and a division by zero is avoided.
  if (count > 1) header.TraceIncrement = static_cast<float>(std::fabs(first.ShotX - first.RecX) / (count - 1));
  header.ProfileStart = std::min(first.ShotX, first.RecX);
  header.ProfileEnd = header.ProfileStart + (count - 1) * static_cast<double>(header.TraceIncrement);
  shell::SetProfileStartEnd(header.ProfileStart, header.ProfileEnd);
  run.Finish();
}

}  // namespace processing
