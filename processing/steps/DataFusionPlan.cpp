/*
 * Turns the settings of the fusion step and the values surveyed from its two lines into names,
 * factors, gain points and flow entries, without running anything or keeping state.
 * ProcessDataFusion uses the partner names and the trace count check first, then the expansion
 * factors that feed the first pass. The second pass takes a level and a gain file produced between
 * the flows, and the mixing entries come last. Entries run in the order they are pushed, so that
 * order is part of the result.
 */
#include "processing/steps/DataFusionPlan.h"

#include <algorithm>
#include <cctype>

#include "platform/FileSystem.h"
#include "processing/control/StepParameters.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/text/TextRoutines.h"

namespace processing {
namespace {

using P = DataFusionParams;

// The format of profiles converted from IDS data, whose line number sits further ahead.
constexpr int32_t kIdsImportFormat = 19;

// The denominator must not be 0; both callers check it first. Ties go to the even number: 5 / 2
// gives 2, 7 / 2 gives 4.
int32_t RoundedRatio(int32_t numerator, int32_t denominator) {
  return shell::RoundHalfEven(static_cast<double>(numerator) / denominator);
}

}  // namespace

std::vector<std::string> DataFusionPartnerNames(const std::string& input, int32_t importFormat) {
  const std::string folder = platform::FolderOfPath(input);
  // The partner names come out in upper case, so the caller has to look them up ignoring case.
  const std::string name = shell::UpperCaseText(platform::FileNameOfPath(input));
  const size_t following = importFormat == kIdsImportFormat ? 8 : 4;
  // Keeps the unsigned subtraction below from wrapping on short names.
  if (name.size() <= following) return {};
  const size_t place = name.size() - following - 1;
  if (std::isdigit(static_cast<unsigned char>(name[place])) == 0) return {};
  const int32_t k = name[place] - '0';
  const auto with = [&](char digit) {
    std::string partner = name;
    partner[place] = digit;
    return platform::JoinPath(folder, partner);
  };
  if (importFormat == kIdsImportFormat) return {with(k == 1 ? '2' : '1')};
  // LINE3.DAT has its digit at place 4 and gives LINE4.DAT, then LINE2.DAT.
  return {with(std::to_string(k + 1)[0]), with(std::to_string(k - 1)[0])};
}

bool DataFusionTraceCountsDiffer(int32_t hfTraces, int32_t lfTraces) {
  if (hfTraces <= 0 || lfTraces <= 0) return true;
  // HF 1000 and LF 335 give ratio 3 and 1005, 5 too many, which passes; LF 380 gives 3 and 1140,
  // which is refused. The product is formed in 64 bits so it can't overflow.
  return int64_t{RoundedRatio(hfTraces, lfTraces)} * lfTraces - hfTraces > 10;
}

int32_t DataFusionExpandFactor(int32_t traces, int32_t otherTraces) {
  if (traces <= 0) return 1;
  // The longer line stays as it is: 250 against 1000 traces gives 4, while 1000 against 250 rounds
  // to 0 and is raised to 1.
  return std::max(RoundedRatio(otherTraces, traces), 1);
}

std::array<GainCurvePoint, 3> DataFusionGainCurve(bool lowFrequency, float damping, float mixPercent,
                                                  float timeRange, float dt) {
  // With 40 percent, range 100, dt 0.5 and damping 20, the times 0, 40 and 100 become samples 0,
  // 80 and 200, with gains -20, 0, 0 for LF and 0, 0, -20 for HF.
  const std::array<float, 3> times{0, mixPercent / 100 * timeRange, timeRange};
  const std::array<float, 3> gains =
      lowFrequency ? std::array<float, 3>{-damping, 0, 0} : std::array<float, 3>{0, 0, -damping};
  std::array<GainCurvePoint, 3> curve{};
  for (size_t i = 0; i < curve.size(); ++i) {
    const int32_t sample = dt > 0 ? shell::RoundHalfEven(std::clamp(times[i] / dt, -1e9F, 1e9F)) : 0;
    curve[i] = {times[i], sample, gains[i]};
  }
  return curve;
}

std::vector<SubSequenceEntry> DataFusionFirstPass(const shell::ProcessingStep& step, const FusionLineValues& line,
                                                  float dt) {
  std::vector<SubSequenceEntry> entries;
  if (step.IntParams[P::TimeZero] == 1) {
    SubSequenceEntry maxPhase{"correct max. phase", shell::TraceProcessingMenuCode};
    maxPhase.IntParams[MaxPhaseParams::Polarity] = 0;
    maxPhase.IntParams[MaxPhaseParams::CorrectTime] = 2;
    maxPhase.IntParams[MaxPhaseParams::UseMean] = 1;
    maxPhase.IntParams[MaxPhaseParams::ZeroCrossing] = 1;
    maxPhase.FloatParams[MaxPhaseParams::WindowStart] = 0.2F * line.MaxAmplitude;
    maxPhase.FloatParams[MaxPhaseParams::WindowEnd] = 1.5F * line.Frequency;
    // The line's own interval, not dt, because this entry runs before the resampling.
    maxPhase.FloatParams[MaxPhaseParams::TargetTime] = line.TimeIncrement;
    entries.push_back(maxPhase);
    entries.push_back({"move starttime", shell::TraceProcessingMenuCode});
  }
  if (step.IntParams[P::Dewow] == 1) {
    SubSequenceEntry dewow{"subtract-mean(dewow)", shell::FilterWindowMenuCode};
    // A frequency of 500 gives a window of 3; without a frequency the window is 0, which avoids
    // the division.
    dewow.FloatParams[WindowFilterParams::WindowLength] = line.Frequency > 0 ? 1500 / line.Frequency : 0;
    entries.push_back(dewow);
  }
  // Added for both lines whatever the settings, so the flow is never empty.
  SubSequenceEntry resampling{"resampling", shell::FilterWindowMenuCode};
  resampling.FloatParams[ResamplingParams::SampleInterval] = dt;
  entries.push_back(resampling);
  if (line.Expand > 1) {
    SubSequenceEntry expand{"expand", shell::TraceProcessingMenuCode};
    expand.FloatParams[CompressExpandParams::XFactor] = static_cast<float>(line.Expand);
    expand.FloatParams[CompressExpandParams::YFactor] = 1;
    entries.push_back(expand);
  }
  return entries;
}

std::vector<SubSequenceEntry> DataFusionSecondPass(const shell::ProcessingStep& step, bool lowFrequency, float level,
                                                   const std::string& gainFile) {
  SubSequenceEntry normalize{"normalize profiles", shell::TraceProcessingMenuCode};
  normalize.IntParams[NormalizeParams::TimeDependent] = 1;
  normalize.FloatParams[NormalizeParams::Scaling] = 1;
  normalize.FloatParams[NormalizeParams::Level] = level;
  // Normalizing must stay the first entry: ProcessDataFusion reads the level back from the first
  // planned step and passes it on for the HF line.
  std::vector<SubSequenceEntry> entries{normalize};
  // The caller writes the gain file under this same condition; otherwise gainFile is empty, so the
  // two have to change together.
  if (lowFrequency || step.IntParams[P::HighFrequencyDamping] == 1) {
    entries.push_back({"manual gain (y)", shell::TraceProcessingMenuCode, {}, {}, gainFile});
  }
  return entries;
}

std::vector<SubSequenceEntry> DataFusionMixing(const shell::ProcessingStep& step) {
  // The second line isn't named here; the caller sets it in SecondProfile before this flow runs.
  // The band-pass follows the mixing and so filters the sum.
  std::vector<SubSequenceEntry> entries{{"mix profile", shell::TraceProcessingMenuCode}};
  if (step.IntParams[P::Bandpass] == 1) {
    SubSequenceEntry bandpass{"bandpassfrequency", shell::FilterWindowMenuCode};
    bandpass.IntParams[BandpassParams::FilterType] = 2;
    bandpass.IntParams[BandpassParams::Order] = 2;
    bandpass.FloatParams[BandpassParams::LowerPlateau] = step.FloatParams[P::MinFrequency];
    bandpass.FloatParams[BandpassParams::UpperPlateau] = step.FloatParams[P::MaxFrequency];
    entries.push_back(bandpass);
  }
  return entries;
}

}  // namespace processing
