/*
 * Joins several channel profiles into one by laying their traces end to end in the time direction.
 * Candidate names are gathered first, those found on disk are opened as StepLines, and their
 * sample counts are summed and checked before the output is opened. The main loop then reads one
 * trace from each channel in step, so the channels' read positions move together. The header
 * globals carry the output's values throughout; the reading helpers swap in a channel's own format
 * for the length of a call.
 */
#include "processing/steps/MergeInTimeDirection.h"

#include <algorithm>
#include <memory>

#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/MultiFileLines.h"
#include "processing/steps/StepFrame.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "signal/TraceDrawingSignals.h"

namespace processing {
namespace {

using P = MergeInTimeParams;

// The names that may be channel files, in channel order.
std::vector<std::string> CandidateChannels(bool automatic) {
  const std::string& primary = shell::FileHeader.DataFileNames[1];
  std::vector<std::string> names;
  if (automatic) {
    // LINE_3.DAT gives LINE_0.DAT ... LINE_9.DAT.
    const std::string base = primary.substr(0, primary.size() >= 5 ? primary.size() - 5 : 0);
    // The base drops five characters: the digit, the dot and a three-letter extension. LINE_3.DAT
    // has ten characters, so LINE_ remains.
    const std::string extension = shell::GetFileExtension(primary);
    for (char digit = '0'; digit <= '9'; ++digit) names.push_back(base + digit + "." + extension);
  } else {
    // The primary line comes first and so gives the earliest samples of the output; the chosen
    // lines follow in list order.
    names.push_back(primary);
    const std::vector<std::string>& chosen = ChosenSecondLines();
    names.insert(names.end(), chosen.begin(), chosen.end());
  }
  return names;
}

bool CanBeOpened(const std::string& name) {
  return platform::FileExists(name) || platform::ResolvePathIgnoringCase(name).has_value();
}

// The channels found among the candidates, each open; false after the refusal's message.
bool OpenChannels(StepRun& run, bool automatic, StepLines& channels, int32_t& samples) {
  std::vector<std::string> names;
  for (const std::string& name : CandidateChannels(automatic)) {
    // A missing candidate is passed over without a message, so with digits 1 to 3 on disk the
    // automatic choice yields three channels.
    if (CanBeOpened(name)) names.push_back(name);
  }
  if (RefuseTooManyLines(names.size(), run)) return false;
  if (names.empty()) {
    run.Refuse("error during opening second datafile " + CandidateChannels(automatic).front());
    return false;
  }
  if (RefuseWithoutOpenFileRoom(names.size(), run)) return false;
  bool different = false;
  int64_t sum = 0;
  for (const std::string& name : names) {
    std::unique_ptr<StepLine> channel = ReadLineHeader(name);
    if (!channel) {
      // The header reader has already shown its message, so the run is failed without another.
      run.Fail();
      return false;
    }
    if (!channels.empty()) {
      const StepLine& previous = *channels.back();
      // Differences are remembered and lead to a warning, not a refusal, since each channel is
      // read in its own format.
      different = different || channel->TraceIncrement != previous.TraceIncrement ||
                  channel->Traces != previous.Traces || channel->Format != previous.Format;
    }
    // The output has as many traces as the primary input, so a shorter channel would run out
    // midway. Extra traces of a longer one are left unread.
    if (channel->Traces < shell::InputHeader.InputNumberOfTraces) {
      run.Refuse("second datafile holds fewer traces than the original file " + name);
      return false;
    }
    if (!OpenLine(*channel)) {
      run.Refuse("error during opening second datafile " + name);
      return false;
    }
    // Summed before the move below, which leaves `channel` null. The 64-bit sum cannot overflow
    // before it is compared with the limit.
    sum += channel->Samples;
    channels.push_back(std::move(channel));
  }
  if (sum > shell::MaxNumberOfSamples) {
    run.Refuse("resulting number of samples too big");
    return false;
  }
  if (different) platform::ShowWarning("number of traces or data format of the single datafiles are different");
  samples = static_cast<int32_t>(sum);
  return true;
}

}  // namespace

void ProcessMergeInTimeDirection(StepRoutineCall& call) {
  const shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  shell::FileHeaderGlobals& header = shell::FileHeader;
  if (header.TimeIncrement <= 0) return;
  StepRun run(call);
  if (run.RefuseInputAsOutput()) return;
  const bool automatic = step.IntParams[P::Choice] != P::Manual;
  // Tests the chosen list before any name is looked up on disk; OpenChannels counts again with the
  // primary line included.
  if (!automatic && RefuseTooManyLines(ChosenSecondLines().size(), run)) return;
  StepLines channels;
  int32_t samples = 0;
  if (!OpenChannels(run, automatic, channels, samples)) return;
  header.NumberOfSamples = static_cast<uint16_t>(samples);
  if (!run.Open()) return;

  auto in = std::make_unique<FilterArray>();
  auto out = std::make_unique<FilterArray>();
  const int32_t traces = shell::InputHeader.InputNumberOfTraces;
  for (int32_t t = 1; t <= traces; ++t) {
    std::fill_n(out->begin(), samples + 1, 0.0F);
    int32_t offset = 0;
    for (const auto& channel : channels) {
      if (!ReadLineTrace(*channel, *in, 0)) {
        run.Refuse("error during reading file " + channel->DataFile);
        run.Fail();
        break;
      }
      // With channels of 512 and 256 samples the second lands in out[513..768], as samples count
      // from 1.
      std::copy_n(in->begin() + 1, channel->Samples, out->begin() + offset + 1);
      offset += channel->Samples;
    }
    // The break above leaves just the channel loop; this one ends the trace loop before a partly
    // filled trace is written.
    if (run.Stopped()) break;
    if (t > call.OutputTraceLimit) {
      ReportTraceLimit(run, call.OutputTraceLimit);
      break;
    }
    shell::TTraceHeader traceHeader{};
    // Traces.TraceHeader was last filled by the final channel read, so the marker is taken from
    // that channel.
    BuildTraceHeader(traceHeader, t, shell::Traces.TraceHeader.Marker);
    run.Write(*out, traceHeader, t);
    if (!run.AfterTrace(t, *in, *out)) break;
  }
  channels.clear();
  if (call.Cancel) run.DropOutput();
  run.Finish();
}

}  // namespace processing
