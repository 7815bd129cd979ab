#pragma once
// The input lines of the steps that read several profiles at once ("combine files f.CMP",
// "merge files", "merge in timedir."): the lines chosen in the trace-processing window, the
// values of each line's header, and each line open for reading in its own data format, so that
// lines of 16-bit and float traces or of other sample counts mix.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/RecordFile.h"
#include "processing/steps/StepFrame.h"
#include "signal/TraceFilters.h"

namespace processing {

// Most lines chosen for one run.
inline constexpr int32_t kMaxChosenLines = 5000;

struct StepLine {
  std::string DataFile;
  // From its header.
  int32_t Traces = 0;
  int32_t Samples = 0;
  int32_t Format = 0;
  double Start = 0;  // ProfileStart
  float TraceIncrement = 0;
  float TimeIncrement = 0;
  float SRDistance = 0;
  platform::RecordFile File;
  int32_t TracesRead = 0;
};

using StepLines = std::vector<std::unique_ptr<StepLine>>;

// The lines chosen in the trace-processing window (its second-line list), in list order.
const std::vector<std::string>& ChosenSecondLines();

// More than 5000 lines: "number of chosen lines exceeds max. number of 5000", the run refused;
// true.
bool RefuseTooManyLines(size_t count, StepRun& run);

// `count` files to hold open at once beside those open now: the open-file limit is raised where
// it must be; when it cannot be, "number of chosen lines " + count + " exceeds the limit of open
// files " + limit, the run refused; true.
bool RefuseWithoutOpenFileRoom(size_t count, StepRun& run);

// A line of `dataFile` with the values of its header (the header name by the profile-pair
// rule); the header globals stay as they are. None, after the header reader's message, when the
// header cannot be read.
std::unique_ptr<StepLine> ReadLineHeader(const std::string& dataFile);

// The primary line DataFileNames[1] as the header globals and their input backup describe it.
std::unique_ptr<StepLine> PrimaryLine();

// Opens the line for reading with records of its own format and sample count; false when it
// cannot be opened or holds fewer traces than its header says.
bool OpenLine(StepLine& line);

// The next trace of the line into samples[1..Samples] (the places up to the output's sample
// count beyond them cleared) and Traces.TraceHeader, converted from the line's own format;
// false when no whole trace came.
bool ReadLineTrace(StepLine& line, FilterArray& samples, int32_t clearTo);

// The limit of output traces reached: "max. traces of " + limit + " reached", the run failed.
void ReportTraceLimit(StepRun& run, int32_t limit);

}  // namespace processing
