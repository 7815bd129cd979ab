/*
 * Gives the multi-file steps their input lines: it reads a line's header, opens its data file and
 * delivers its traces in order. The shell's header and trace routines work on global header
 * values, so these are exchanged for the line's own and put back before returning. A line is
 * described by ReadLineHeader or PrimaryLine, then opened with OpenLine, and after that read with
 * ReadLineTrace. The refusal helpers return true when the run has been refused, so callers leave
 * at once on true.
 */
#include "processing/steps/MultiFileLines.h"

#include <algorithm>

#include "platform/FileSystem.h"
#include "platform/OpenFileLimit.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "signal/ProcessingState.h"

namespace processing {

// Returns the dialog's own list, not a copy, so later changes to the selection show through the
// reference.
const std::vector<std::string>& ChosenSecondLines() { return TraceProcessingDialog.SecondLineFiles; }

bool RefuseTooManyLines(size_t count, StepRun& run) {
  if (count <= static_cast<size_t>(kMaxChosenLines)) return false;
  run.Refuse("number of chosen lines exceeds max. number of " + std::to_string(kMaxChosenLines));
  return true;
}

bool RefuseWithoutOpenFileRoom(size_t count, StepRun& run) {
  if (platform::EnsureOpenFileRoom(static_cast<int64_t>(count))) return false;
  run.Refuse("number of chosen lines " + std::to_string(count) + " exceeds the limit of open files " +
             std::to_string(platform::OpenFileLimit()));
  return true;
}

std::unique_ptr<StepLine> ReadLineHeader(const std::string& dataFile) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  // The header reader fills the globals, so the whole set is saved here and restored on success
  // and on failure alike.
  const shell::FileHeaderGlobals kept = header;
  header.HeaderFileName4 = shell::HeaderFileNameFor(dataFile);
  // No display slot: the profile range is derived, nothing shown changes.
  shell::ReadFileHeader(0, shell::HeaderModeKeepDisplay, 3);
  std::unique_ptr<StepLine> line;
  if (!header.HeaderReadError) {
    line = std::make_unique<StepLine>();
    line->DataFile = dataFile;
    line->Traces = std::max(header.NumberOfTraces, 0);
    line->Samples = header.NumberOfSamples;
    line->Format = header.DataFormat;
    line->Start = header.ProfileStart;
    line->TraceIncrement = header.TraceIncrement;
    line->TimeIncrement = header.TimeIncrement;
    line->SRDistance = header.SRDistance;
  }
  header = kept;
  return line;
}

// Sizes, format and increments come from the input backup, but Start and SRDistance from the live
// header, so call this before a step changes those two.
std::unique_ptr<StepLine> PrimaryLine() {
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  const shell::InputHeaderGlobals& input = shell::InputHeader;
  auto line = std::make_unique<StepLine>();
  line->DataFile = header.DataFileNames[1];
  line->Traces = std::max(input.InputNumberOfTraces, 0);
  line->Samples = input.InputNumberOfSamples;
  line->Format = static_cast<int32_t>(input.InputDataFormat);
  line->Start = header.ProfileStart;
  line->TraceIncrement = input.InputTraceIncrement;
  line->TimeIncrement = input.InputTimeIncrement;
  line->SRDistance = header.SRDistance;
  return line;
}

namespace {

// Runs `work` with the header globals' data format and sample count those of `line`.
template <class Work>
auto InLineFormat(const StepLine& line, Work work) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  const int32_t format = header.DataFormat;
  const uint16_t samples = header.NumberOfSamples;
  header.DataFormat = line.Format;
  header.NumberOfSamples = static_cast<uint16_t>(line.Samples);
  // The result is held until the globals are restored, so `work` has to return a value.
  const auto result = work();
  header.DataFormat = format;
  header.NumberOfSamples = samples;
  return result;
}

}  // namespace

bool OpenLine(StepLine& line) {
  std::string path = line.DataFile;
  // The exact name wins; otherwise a match that differs in letter case is used. With neither, the
  // name stays as given and the open fails.
  if (!platform::FileExists(path)) path = platform::ResolvePathIgnoringCase(path).value_or(path);
  const bool opened =
      InLineFormat(line, [&] { return line.File.Open(path, platform::OpenMode::ReadOnly, shell::TraceRecordLength()); });
  // Size is compared with the trace count, as the file is opened in records of one trace. A file
  // with more records than its header says is accepted.
  if (opened && line.File.Size() >= line.Traces) return true;
  line.File.Close();
  // Clears the error state as well, so a failed open does not show up in a later check of this
  // file.
  line.File.ClearIoResult();
  return false;
}

bool ReadLineTrace(StepLine& line, FilterArray& samples, int32_t clearTo) {
  // The read has to run inside the swap, because the format is taken from the globals and not
  // passed in.
  const bool read = InLineFormat(line, [&] { return shell::ReadTrace(line.File, samples, line.Samples); });
  if (!read) return false;
  ++line.TracesRead;
  // With 400 samples and clearTo 512, places 401 to 512 are zeroed; they could otherwise keep
  // values of a longer line read into the same array. A clearTo of 0 skips this.
  if (clearTo > line.Samples) std::fill(samples.begin() + line.Samples + 1, samples.begin() + clearTo + 1, 0.0F);
  return true;
}

void ReportTraceLimit(StepRun& run, int32_t limit) {
  run.Refuse("max. traces of " + std::to_string(limit) + " reached");
  run.Fail();
}

}  // namespace processing
