/*
 * Averages the envelope curves of the chosen files into one curve and takes the level from it.
 * Each file passes through the global file header: ReadChosenFileHeader fills it,
 * CalcMeanEnvelopeCurve is given the name and trace count found there, and the result is added to
 * sums and counts kept per sample. Dividing by the counts waits until the loop is over, so files
 * of different length can be mixed. Samples are numbered from 1, which is why the arrays have one
 * place more than CurvePlaces.
 */
#include "processing/control/NormalizeCurveOverFiles.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceRecord.h"
#include "shell/state/ShellState.h"
#include "signal/TraceFilters.h"
#include "signal/TraceScans.h"

namespace processing {

namespace {

constexpr int32_t CurvePlaces = shell::MaxNumberOfSamples;

// Reads the header of chosen file g for the primary profile: all fields for the first file,
// keeping the display settings for the others.
void ReadChosenFileHeader(const std::string& name, bool first) {
  // The names have to stand in the global header before ReadFileHeader is called, since the call
  // itself passes none.
  shell::FileHeaderGlobals& header = shell::FileHeader;
  header.DataFileNames[1] = platform::JoinPath(shell::GlobalSettings.ImportDir, name);
  header.HeaderFileName = header.HeaderFileName4 = shell::HeaderFileNameFor(header.DataFileNames[1]);
  shell::ReadFileHeader(1, first ? shell::HeaderModeAll : shell::HeaderModeKeepDisplay, 0);
}

}  // namespace

void CalcNormalizeCurveOverFiles(int32_t entryIndex) {
  shell::ProcessingStepRecord& entry = Sequence.SequenceList[static_cast<std::size_t>(entryIndex)];
  shell::StepGlobals.CurrentStep.FloatParams[NormalizeParams::Scaling] = 1.0F;
  std::vector<float>& curve = Sequence.NormalizingCurve;
  std::fill(curve.begin(), curve.end(), 0.0F);
  std::vector<double> sum(CurvePlaces + 1, 0.0);
  std::vector<int32_t> count(CurvePlaces + 1, 0);

  // A reference, not a copy: every ReadChosenFileHeader changes what it shows. The time increment,
  // window and time range are therefore worked out before the loop, from the header in force on
  // entry.
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  const bool timeDependent = entry.IntParams[NormalizeParams::TimeDependent] != 0;
  const float dt = header.TimeIncrement;
  // A range of 5 with dt 0.5 gives 10 + 1 = 11 samples; without a positive dt the window is 1.
  const int32_t window = std::clamp(
      dt > 0 ? shell::RoundHalfEven(entry.FloatParams[NormalizeParams::SmoothingRange] / dt) + 1 : 1, 1, 2048);
  int32_t first = 1;
  int32_t last = header.NumberOfSamples;
  // With dt 0.5 and a start time of 0, the times 10 to 20 become the samples 21 to 41.
  if (!timeDependent && dt > 0) {
    first =
        std::max(1, shell::RoundHalfEven((entry.FloatParams[NormalizeParams::StartTime] - header.StartTime) / dt) + 1);
    last = shell::RoundHalfEven((entry.FloatParams[NormalizeParams::EndTime] - header.StartTime) / dt) + 1;
  }

  int32_t files = 0;
  int32_t largestSampleCount = 0;
  std::vector<double> envelope(CurvePlaces + 1, 0.0);
  for (const std::string& name : Sequence.ChosenFileNames) {
    ReadChosenFileHeader(name, files == 0);
    ++files;
    // Fixed before the averaging: an unreadable header ends the loop and adds nothing, while on a
    // cancel the current file is still added.
    const bool lastFile = header.HeaderReadError || platform::CancelProcessing;
    if (!header.HeaderReadError) {
      const bool restricted = shell::StepGlobals.CurrentStep.IntParams[NormalizeParams::RestrictedTraces] == 1;
      std::fill(envelope.begin(), envelope.end(), 0.0);
      CalcMeanEnvelopeCurve(header.DataFileNames[1], envelope, 0, false,
                            restricted ? int32_t{entry.IntParams[NormalizeParams::FirstTrace]} : 1,
                            restricted ? int32_t{entry.IntParams[NormalizeParams::LastTrace]} : header.NumberOfTraces);
      const int32_t samples = std::min<int32_t>(header.NumberOfSamples, CurvePlaces);
      for (int32_t s = 1; s <= samples; ++s) {
        // With files of 3 and 5 samples, sample 4 gets a count of 1, so the shorter file does not
        // pull its mean down.
        sum[s] += envelope[s];
        ++count[s];
      }
      largestSampleCount = std::max(largestSampleCount, samples);
    }
    if (lastFile) break;
  }

  entry.FloatParams[NormalizeParams::Level] = 0.0F;
  if (files == 0) return;
  // The header now shows the last file read, so a fixed time range is also cut at that file's end.
  last = timeDependent ? largestSampleCount : std::min<int32_t>(last, header.NumberOfSamples);
  last = std::min(last, CurvePlaces);
  double total = 0;
  for (int32_t s = first; s <= last; ++s) {
    if (count[s] == 0) continue;
    curve[s] = static_cast<float>(sum[s] / count[s]);
    total += curve[s];
  }
  // A start time after the end time leaves an empty range and the level at 0. The level is taken
  // before the median filter below changes the curve.
  if (last - first + 1 > 0) entry.FloatParams[NormalizeParams::Level] = static_cast<float>(total / (last - first + 1));
  if (timeDependent) {
    auto source = std::make_unique<FilterArray>();
    auto smoothed = std::make_unique<FilterArray>();
    std::copy(curve.begin(), curve.end(), source->begin());
    shell::InputHeader.InputNumberOfSamples = header.NumberOfSamples;
    int32_t from = -(window / 2);
    int32_t to = window / 2;
    MedianFilterTrace(*source, *smoothed, std::max(last, 1), from, to, 0);
    std::copy(smoothed->begin(), smoothed->end(), curve.begin());
  }
}

}  // namespace processing
