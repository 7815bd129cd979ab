/*
 * Turns traces into amplitude spectra of a sliding window and stores them as a profile with
 * frequency along the trace axis. LayoutOf fixes all sizes first; the table of window slots by
 * frequencies, the header values and the loops depend on them. AddWindowSpectra adds one trace's
 * spectra into the table, and WriteSpectrumProfile writes it out transposed. In the averaging mode
 * the table collects all traces read and is divided once at the end; in the separate mode it is
 * written and cleared between traces. The output names and header are shell globals, so they must
 * be set before a profile is written.
 */
#include "processing/steps/MovingWindowSpectrum.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "plot/AxisTitles.h"
#include "processing/control/StepParameters.h"
#include "processing/control/StepRunSupport.h"
#include "processing/steps/FrequencyUnit.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "signal/Spectra.h"

namespace processing {
namespace {

using P = MovingWindowSpectrumParams;

constexpr double kPi = 3.14159265358979323846;
// Longest window and longest transform.
constexpr int32_t kMaxWindow = 65500;
constexpr int32_t kMaxTransform = 65536;
// Longest base name of the separate profiles.
constexpr size_t kMaxBaseName = 72;

// The sizes of a run.
struct SpectrumLayout {
  int32_t Half = 1;         // half the window length
  int32_t Length = 2;       // L, the window length
  int32_t Step = 1;         // windows are centred on multiples of it
  int32_t First = 1;        // sa and sb: the range of the centres
  int32_t Last = 1;
  int32_t Transform = 2;    // N
  int32_t Frequencies = 1;  // nf = N / 2
  int32_t Slots = 1;        // W, the window positions (output samples)
};

// The clamp keeps a huge quotient, such as one from a very small time increment, within the range
// of int32_t before it is rounded.
int32_t RoundedWithin(double value) { return shell::RoundHalfEven(std::clamp(value, -1e9, 1e9)); }

// With dt 0.5, width 50, step 10, range 20 to 200, resampling 3 and at least 400 samples: Length
// is 100 and Half 50, the centres run from 40 to 400, the window rounds up to 128 and the factor
// to 4. Transform is then 512, Frequencies 256 and Slots 361 / 10 + 1 = 37.
SpectrumLayout LayoutOf(const shell::ProcessingStep& step, float dt, int32_t samples) {
  SpectrumLayout layout;
  int32_t length = RoundedWithin(step.FloatParams[P::WindowWidth] / static_cast<double>(dt));
  if (length <= 1) length = 2;
  // Half of a window twice the trace length already spans the whole trace, so a longer one would
  // add nothing but zeros.
  if (length > 2 * samples) length = 2 * samples;
  layout.Length = std::min(length, kMaxWindow);
  layout.Half = layout.Length / 2;
  layout.Step = std::max(RoundedWithin(step.FloatParams[P::EveryNthSample]), 1);
  layout.First = std::max(RoundedWithin(step.FloatParams[P::StartTime] / static_cast<double>(dt)), 1);
  layout.Last = std::clamp(RoundedWithin(step.FloatParams[P::EndTime] / static_cast<double>(dt)), 1, samples);
  const int32_t resampling = step.IntParams[P::FrequencyResampling];
  // The zero-fill factor is rounded up to a power of two; the transform keeps to its limit.
  const int32_t factor = resampling > 1 ? shell::NextPowerOfTwo(std::min(resampling, kMaxTransform)) : 1;
  const int32_t window = shell::NextPowerOfTwo(layout.Length);
  // Multiplied in 64 bits, because both factors can reach 65536 and their product would overflow
  // int32_t before the limit is applied.
  layout.Transform = std::min(static_cast<int64_t>(window) * factor, static_cast<int64_t>(kMaxTransform));
  layout.Frequencies = layout.Transform / 2;
  layout.Slots = std::min(std::abs(layout.Last - layout.First + 1) / layout.Step + 1, shell::MaxNumberOfSamples);
  return layout;
}

// The sin^2 taper of the window: weight of offset o (-half..half) from the centre at [o + half].
std::vector<float> WindowWeights(const SpectrumLayout& layout) {
  std::vector<float> weights(2 * static_cast<size_t>(layout.Half) + 1);
  for (int32_t o = -layout.Half; o <= layout.Half; ++o) {
    // The phase runs up to 0 at the right edge. For Length 4 the five weights are 0, 0.5, 1, 0.5
    // and 0, so the window fades out at both ends and peaks at its centre.
    const double s = std::sin(kPi * (o - layout.Half) / layout.Length);
    weights[static_cast<size_t>(o + layout.Half)] = static_cast<float>(s * s);
  }
  return weights;
}

// The base name of the separate profiles, asked for; false when cancelled or refused.
bool AskBaseName(std::string& name, bool& failed) {
  // Cancelling the question leaves `failed` untouched, so the caller ends quietly; a name with a
  // folder in it sets `failed`.
  if (!platform::AskText("file name", "enter the filename for the file splitting", name)) return false;
  if (name.size() > kMaxBaseName) {
    name.resize(kMaxBaseName);
    platform::ShowInformation("entered filename too long - filename has been shortened to " + name);
  }
  // The name is joined into a path in the project's PROCDATA folder.
  if (name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos) {
    platform::ShowError("entered filename must not contain a folder - please change filename for filesplitting");
    failed = true;
    return false;
  }
  return true;
}

// The output names of trace t's separate profile: PROCDATA/<base><t, at least 4 digits>.00T
// and .00R.
void NameSeparateOutput(const std::string& base, int32_t t) {
  std::string number = std::to_string(t);
  // Padding keeps the files in trace order when sorted by name, up to 9999; longer numbers are
  // used in full.
  if (number.size() < 4) number.insert(0, 4 - number.size(), '0');
  const std::string folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "PROCDATA");
  shell::Globals.OutputFileName = platform::JoinPath(folder, base + number + ".00T");
  shell::FileHeader.OutputHeaderFileName = platform::JoinPath(folder, base + number + ".00R");
}

// Writes the table (W rows of nf + 1 amplitudes) as the profile of the output names: trace f
// holds frequency f of every window slot, with the header of the input trace read last; then
// its header with the step added to `history`. False (`failed` set) when either fails.
bool WriteSpectrumProfile(const std::vector<float>& table, const SpectrumLayout& layout,
                          const shell::TTraceHeader& lastInput, const shell::ProcessingFlow& history, bool& failed) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  platform::AtomicFileWriter output;
  if (!BeginStepOutput(output, header.DataFormat, failed)) return false;
  shell::TTraceRecord record{};
  static_cast<shell::TTraceHeader&>(record) = lastInput;
  record.TimeDelay = static_cast<float>(header.StartTime);
  record.NumberOfSamples = layout.Slots;
  auto trace = std::make_unique<FilterArray>();
  const auto row = static_cast<size_t>(layout.Frequencies) + 1;
  bool writeFailed = false;
  for (int32_t f = 1; f <= layout.Frequencies && !writeFailed; ++f) {
    // The table is stored slot by slot, so one output trace gathers values a row apart. With 256
    // frequencies a row has 257 places, and slot 3 at frequency 5 is table[2 * 257 + 5], which is
    // table[519].
    for (int32_t s = 1; s <= layout.Slots; ++s) (*trace)[static_cast<size_t>(s)] = table[(s - 1) * row + f];
    shell::WriteTrace(output.File(), *trace, record, layout.Slots, output.TargetPath(), shell::TraceRecordLength(),
                      writeFailed);
  }
  // The data file is committed before the header is written, so a failed write of the traces
  // leaves no new header describing them.
  if (!CommitStepOutput(output, writeFailed, failed)) return false;
  header.NumberOfTraces = header.HeaderTraceCount = layout.Frequencies;
  // Starting again from the input's history makes each separate profile list this step once;
  // otherwise the entries would pile up from one profile to the next.
  header.ProcessingHistory = history;
  shell::RecordCurrentStep(header.ProcessingHistory);
  if (shell::WriteFileHeader(false)) return true;
  failed = true;
  return false;
}

// Adds the amplitude spectra of every window of `trace` into `table`.
void AddWindowSpectra(const FilterArray& trace, const SpectrumLayout& layout, const std::vector<float>& weights,
                      int32_t samples, float dt, FilterArray& work, std::vector<float>& table) {
  const auto row = static_cast<size_t>(layout.Frequencies) + 1;
  // Rounds the start up to the next multiple of Step: First 41 and Step 10 give 50.
  const int32_t firstCentre = (layout.First + layout.Step - 1) / layout.Step * layout.Step;
  for (int32_t k = firstCentre; k <= layout.Last; k += layout.Step) {
    // `work` still holds the spectrum of the previous window. The zeros past the window are also
    // what refines the frequency spacing when Transform is longer than Length.
    std::fill(work.begin() + 1, work.begin() + 1 + layout.Transform, 0.0F);
    for (int32_t o = -layout.Half; o <= layout.Half; ++o) {
      const int32_t i = k + o;
      // Places that fall outside the trace stay zero, so windows centred near its ends are partly
      // empty.
      if (i >= 1 && i <= samples) work[static_cast<size_t>(o + layout.Half + 1)] = trace[i] * weights[o + layout.Half];
    }
    float df = 0;
    // The transform runs in place, the spectrum replacing the windowed samples. `df` is not used
    // further, as the spacing was already put into the header as TraceIncrement.
    CalcAmplitudeSpectrum(work, work, layout.Transform, dt * 1000, df);
    // With First 41 and Step 10, centre 50 goes to slot 0 and centre 60 to slot 1.
    float* slot = table.data() + static_cast<size_t>((k - layout.First) / layout.Step) * row;
    for (int32_t f = 1; f <= layout.Frequencies; ++f) slot[f] += work[static_cast<size_t>(f)];
  }
}

}  // namespace

void ProcessMovingWindowSpectrum(StepRoutineCall& call) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  if (header.TimeIncrement <= 0) return;
  const shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  const bool separate = step.IntParams[P::EachTraceSeparately] == 1;
  std::string baseName;
  if (separate) {
    if (!AskBaseName(baseName, call.Failed)) return;
  } else if (RefuseInputAsOutput(call.Cancel)) {
    return;
  }

  const shell::InputHeaderGlobals& input = shell::InputHeader;
  // Taken from the input backup, because the header globals are overwritten with the output's
  // increment and sample count further down.
  const float dt = input.InputTimeIncrement;
  const int32_t samples = input.InputNumberOfSamples;
  const SpectrumLayout layout = LayoutOf(step, dt, samples);
  int32_t first = 1;
  int32_t last = header.NumberOfTraces;
  if (step.IntParams[TraceRangeParams::Limited] != 0) {
    first = step.IntParams[TraceRangeParams::First];
    last = step.IntParams[TraceRangeParams::Last];
  }
  // Must be done while header.NumberOfTraces still counts input traces; it becomes the number of
  // frequencies below. A reversed range shrinks to its end: 50 to 20 gives trace 20 alone.
  last = std::min(last, header.NumberOfTraces);
  first = std::max(std::min(first, last), 1);
  if (separate) {
    NameSeparateOutput(baseName, first);
    if (shell::Globals.OutputFileName == header.DataFileNames[1]) {
      platform::ShowError("inputfile name = output file name - please change filename for filesplitting");
      call.Failed = true;
      return;
    }
  }

  platform::RecordFile inputFile;
  if (!OpenStepInput(inputFile, call.ClearLog, call.Failed)) return;
  // The output: one trace per frequency, one sample per window position.
  header.NumberOfTraces = layout.Frequencies;
  const double product = static_cast<double>(dt) * layout.Transform;
  // The spacing of the frequencies: dt 0.5 and a transform of 512 give 1000 / 256 = 3.90625.
  header.TraceIncrement = product > 0 ? static_cast<float>(1000 / product) : 0.0F;
  header.NumberOfSamples = static_cast<uint16_t>(layout.Slots);
  header.StartTime = (layout.First - 1) * static_cast<double>(dt);
  header.TimeIncrement = dt * static_cast<float>(layout.Step);
  shell::SetProfileStartEndAndDistances(0, static_cast<float>(layout.Frequencies - 1) * header.TraceIncrement);
  header.DistanceDimension = FrequencyUnitOfTime(header.TimeDimension);
  plot::SetFrequencyAxisTitle(true);
  // Copied before any profile is written, since writing adds the step to the header's history.
  const shell::ProcessingFlow inputHistory = header.ProcessingHistory;

  std::vector<float> table(static_cast<size_t>(layout.Slots) * (static_cast<size_t>(layout.Frequencies) + 1), 0.0F);
  const std::vector<float> weights = WindowWeights(layout);
  auto trace = std::make_unique<FilterArray>();
  auto work = std::make_unique<FilterArray>();
  // Records count from 0 and traces from 1. The loop then reads on in sequence without seeking
  // again.
  shell::SeekRecord64(inputFile, first - 1);
  const int32_t count = std::max(last - first + 1, 0);
  platform::Progress& progress = platform::CurrentProgress();
  progress.Start("", count);
  int32_t processed = 0;
  bool written = true;
  for (int32_t j = first; j <= last; ++j) {
    if (j % 2 == 0) {
      progress.SetText("processing trace no: " + std::to_string(j) + " of " + std::to_string(count) + " traces");
    }
    if (!shell::ReadTrace(inputFile, *trace, samples)) {
      platform::ShowError("error during reading file " + header.DataFileNames[1]);
      call.Failed = true;
      break;
    }
    AddWindowSpectra(*trace, layout, weights, samples, dt, *work, table);
    ++processed;
    progress.SetPosition(processed);
    progress.ProcessPendingEvents();
    const bool stop = call.Cancel || j == last;
    // The last trace is left to the write after the loop. For traces 5 to 7 the loop writes 5 and
    // 6, then the final call writes 7 under the name set here in advance.
    if (separate && !stop) {
      written = WriteSpectrumProfile(table, layout, shell::Traces.TraceHeader, inputHistory, call.Failed);
      std::fill(table.begin(), table.end(), 0.0F);
      NameSeparateOutput(baseName, j + 1);
    }
    // A cancelled run leaves the loop too, and what has been summed so far is still written below.
    if (stop || !written) break;
  }
  progress.Finish();
  inputFile.Close();
  if (call.Failed || !written) return;
  if (!separate && processed > 0) {
    // Divides by the traces really read, not by the number selected, so a run stopped early still
    // gives a true mean. A separate table holds one trace and needs no division.
    for (float& value : table) value /= static_cast<float>(processed);
  }
  WriteSpectrumProfile(table, layout, shell::Traces.TraceHeader, inputHistory, call.Failed);
}

}  // namespace processing
