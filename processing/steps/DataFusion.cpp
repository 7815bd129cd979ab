#include "processing/steps/DataFusion.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "processing/control/NormalizeCurveOverFiles.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/control/StepRunSupport.h"
#include "processing/steps/DataFusionPlan.h"
#include "processing/steps/SubSequence.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/scans/ScanState.h"
#include "shell/scans/WholeFileScans.h"
#include "shell/state/ShellState.h"
#include "signal/EditCurveFiles.h"

namespace processing {
namespace {

using P = DataFusionParams;

constexpr std::string_view kGainStep = "manual gain (y)";
// The extension of the gain curves of the second pass.
constexpr std::string_view kGainCurveExtension = "099";

// A gain curve of the user's under the name of the run's curves, put back when the run ends:
// the run's curves are its own scratch.
class KeptGainCurve {
 public:
  KeptGainCurve() : path_(EditCurveFileName(kGainStep, std::string(kGainCurveExtension))) {
    kept_ = platform::ReadWholeFile(path_, content_) == 0;
  }
  KeptGainCurve(const KeptGainCurve&) = delete;
  KeptGainCurve& operator=(const KeptGainCurve&) = delete;
  ~KeptGainCurve() {
    if (kept_) {
      platform::WriteFileAtomically(path_, content_);
    } else {
      platform::DeleteFile(path_);
    }
  }

 private:
  std::string path_;
  std::string content_;
  bool kept_ = false;
};

// One of the two lines: its profile and what its header and samples tell.
struct FusionLine {
  std::string Path;
  int32_t Traces = 0;
  float TimeRange = 0;
  FusionLineValues Values;
};

// The header of `path` read and its dominant frequency from the zero crossings, replaced by a
// non-zero nominal frequency of the header.
FusionLine Survey(const std::string& path) {
  FusionLine line;
  line.Path = path;
  shell::ReadDataFileHeader(path);
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  float frequency = 0;
  float meanAmplitude = 0;
  int32_t periodSamples = 0;
  shell::EstimateFrequencyFromZeroCrossings(path, frequency, line.Values.MaxAmplitude, meanAmplitude, periodSamples);
  line.Values.Frequency = header.NominalFrequency != 0 ? header.NominalFrequency : frequency;
  line.Values.TimeIncrement = header.TimeIncrement;
  line.Traces = header.NumberOfTraces;
  line.TimeRange = header.TimeRange;
  return line;
}

// The first partner name of `input` that names a profile; none when there is none.
std::optional<std::string> FindPartner(const std::string& input) {
  for (const std::string& name : DataFusionPartnerNames(input, shell::FileHeader.ImportFormat)) {
    if (const std::optional<std::string> found = platform::ResolvePathIgnoringCase(name)) {
      if (platform::FileExists(*found)) return found;
    }
  }
  return std::nullopt;
}

// The gain curve of a line written as the file of a "manual gain (y)" entry; its name.
std::string WriteGainCurve(const shell::ProcessingStep& step, bool lowFrequency, float timeRange, float dt) {
  shell::EditPointTable& list = shell::EditValues;
  const std::array<GainCurvePoint, 3> curve = DataFusionGainCurve(
      lowFrequency, step.FloatParams[P::Damping], step.FloatParams[P::MixingTime], timeRange, dt);
  list.Count = static_cast<int32_t>(curve.size());
  for (size_t i = 0; i < curve.size(); ++i) {
    list.Values2[i + 1] = curve[i].Time;
    list.TraceNumbers[i + 1] = curve[i].Sample;
    list.Values[i + 1] = curve[i].Gain;
  }
  const std::string extension(kGainCurveExtension);
  SaveEditCurveFile(kGainStep, extension);
  return EditCurveFileName(kGainStep, extension);
}

// Plans `entries` and runs them on `input` into a new scratch pair of the run, as file `index`
// of 2; the pair, or null when the flow did not run to its end.
std::unique_ptr<StepScratchProfile> RunFlow(SubSequenceCaller& caller, const std::vector<SubSequenceEntry>& entries,
                                            const std::string& input, int32_t index) {
  SubSequenceCaller::Plan(entries);
  std::unique_ptr<StepScratchProfile> result = caller.NewScratch();
  if (!result || !caller.Run(input, *result, index, 2)) return nullptr;
  return result;
}

}  // namespace

void ProcessDataFusion(StepRoutineCall& call) {
  SubSequenceCaller caller(call);
  const shell::ProcessingStep& step = caller.Step();
  if (RefuseInputAsOutput(call.Cancel)) return;
  const KeptGainCurve keptCurve;
  const std::optional<std::string> partner = FindPartner(caller.Input());
  if (!partner) {
    platform::ShowError("error during assigning second datafile");
    call.Failed = true;
    return;
  }
  const FusionLine input = Survey(caller.Input());
  const FusionLine other = Survey(*partner);
  const bool inputIsHigh = !(other.Values.Frequency > input.Values.Frequency);
  std::array<FusionLine, 2> lines{inputIsHigh ? other : input, inputIsHigh ? input : other};
  FusionLine& low = lines[0];
  FusionLine& high = lines[1];
  if (DataFusionTraceCountsDiffer(high.Traces, low.Traces)) {
    platform::ShowError("number of traces of the HF and LF file do significantly differ");
    call.Failed = true;
    return;
  }
  low.Values.Expand = DataFusionExpandFactor(low.Traces, high.Traces);
  high.Values.Expand = DataFusionExpandFactor(high.Traces, low.Traces);
  const float dt = std::min(input.Values.TimeIncrement, other.Values.TimeIncrement);

  // Both lines to the common sample interval and trace count.
  std::array<std::unique_ptr<StepScratchProfile>, 2> prepared;
  for (size_t i = 0; i < lines.size(); ++i) {
    prepared[i] = RunFlow(caller, DataFusionFirstPass(step, lines[i].Values, dt), lines[i].Path,
                          static_cast<int32_t>(i) + 1);
    if (!prepared[i]) return;
  }

  // Both normalised with one curve over the two lines, and damped about the mixing time.
  shell::GlobalSettings.ImportDir = shell::Globals.ProjectDir;
  Sequence.ChosenFileNames = {platform::FileNameOfPath(prepared[0]->DataPath()),
                              platform::FileNameOfPath(prepared[1]->DataPath())};
  std::array<std::unique_ptr<StepScratchProfile>, 2> damped;
  float level = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const bool lowFrequency = i == 0;
    const std::string gainFile = lowFrequency || step.IntParams[P::HighFrequencyDamping] == 1
                                     ? WriteGainCurve(step, lowFrequency, high.TimeRange, dt)
                                     : std::string();
    SubSequenceCaller::Plan(DataFusionSecondPass(step, lowFrequency, level, gainFile));
    if (lowFrequency) {
      shell::ReadDataFileHeader(prepared[0]->DataPath());
      CalcNormalizeCurveOverFiles(1);
      level = Sequence.SequenceList[1].FloatParams[NormalizeParams::Level];
    }
    damped[i] = caller.NewScratch();
    const bool ran = damped[i] && caller.Run(prepared[i]->DataPath(), *damped[i], static_cast<int32_t>(i) + 1, 2);
    prepared[i].reset();
    if (!ran) return;
  }

  // The LF line with the HF line added.
  SecondProfile.SecondProfileFile = damped[1]->DataPath();
  SecondProfile.SecondProfileHeaderFile = damped[1]->HeaderPath();
  const std::unique_ptr<StepScratchProfile> fused = RunFlow(caller, DataFusionMixing(step), damped[0]->DataPath(), 2);
  if (fused) caller.Deliver(*fused);
}

}  // namespace processing
