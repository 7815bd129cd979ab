// The 3D-file of parallel lines of equal spacing: the lines copied one after the other, each
// padded with zero traces to the common start and end.
#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/AtomicFileWriter.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScratchRewrite.h"
#include "threed/LineBlockGeneration.h"

namespace threed {
namespace {

// Reads one line's header over the shared header globals, so values of the line read before must
// be copied out first. False means the header could not be read.
bool ReadEquidistantLineHeader(const std::string& dataName) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.HeaderFileName = h.HeaderFileName4 = shell::HeaderFileNameFor(dataName);
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
  return !h.HeaderReadError;
}

// The record layout of a trace file: what ReadTrace and WriteTrace convert by.
struct TraceLayout {
  int32_t DataFormat = 0;
  uint16_t Samples = 0;
  static TraceLayout Current() { return {shell::FileHeader.DataFormat, shell::FileHeader.NumberOfSamples}; }
  void Apply() const {
    shell::FileHeader.DataFormat = DataFormat;
    shell::FileHeader.NumberOfSamples = Samples;
  }
};

// The values of line 1 that every later line is compared with.
struct EquidistantReference {
  // The comparisons with these values are exact, so even a tiny rounding difference between two
  // headers sets a flag.
  uint16_t Samples = 0;
  float TimeIncrement = 0;
  float TraceIncrement = 0;
  double StartTime = 0;
};

// A flag that has been set stays set for the remaining lines, so a difference is reported once at
// the end and not once per line.
struct EquidistantFlags {
  bool Samples = false;
  bool TimeIncrement = false;
  bool TraceIncrement = false;
  bool StartTime = false;
};

void ShowEquidistantWarnings(const EquidistantFlags& f) {
  // Samples and time increment share one message, so the combined case has to be tested before the
  // single ones. The trace increment and start time are reported independently of it.
  if (f.Samples && f.TimeIncrement) {
    platform::ShowWarning("warning - timeincrement and samples not equal for all lines");
  } else if (f.TimeIncrement) {
    platform::ShowWarning("warning - timeincrement not equal for all lines");
  } else if (f.Samples) {
    platform::ShowWarning("warning - number of samples not equal for all lines");
  }
  if (f.TraceIncrement) platform::ShowWarning("warning - traceincrement not equal for all lines");
  if (f.StartTime) {
    platform::ShowWarning("warning - starttime not equal for all lines -  (correct 2D-lines e.g. using move starttime)");
  }
}

}  // namespace

// Returns true on failure, including an empty list, and false once the data and header are
// written. Two passes are needed: the padding of the first line already depends on the smallest
// start and largest end of all readable lines.
bool GenerateEquidistant3DFile(const GenerateLineList& lines, float lineIncrement, const std::string& output) {
  const int32_t n = lines.Count();
  if (n < 1) {
    platform::ShowError("no 2D-lines choosen");
    return true;
  }
  shell::FileHeaderGlobals& h = shell::FileHeader;
  double xmin = 1e20;
  double xmax = -1e20;
  for (int32_t k = 1; k <= n; ++k) {
    // A line with an unreadable header does not widen the common range; the copying loop skips it
    // by the same test.
    if (!ReadEquidistantLineHeader(lines.File(k))) continue;
    xmin = std::min(xmin, h.ProfileStart);
    xmax = std::max(xmax, h.ProfileEnd);
  }

  if (!ReadEquidistantLineHeader(lines.File(1))) return true;
  // Every trace is written in line 1's record layout, whatever the layout of its own line.
  const TraceLayout outputLayout = TraceLayout::Current();
  platform::AtomicFileWriter writer;
  if (!writer.Begin(output, shell::TraceRecordLength())) {
    platform::ShowError("error during assigning output file " + output);
    return true;
  }
  platform::Progress& progress = platform::CurrentProgress();
  const auto trace = std::make_unique<shell::SampleArray>();
  const auto zeros = std::make_unique<shell::SampleArray>();
  shell::TTraceRecord& header = shell::Traces.TraceHeader;
  EquidistantReference reference;
  EquidistantFlags flags;
  int32_t written = 0;
  bool failed = false;
  for (int32_t k = 1; k <= n && !failed; ++k) {
    progress.SetText("load file no: " + std::to_string(k) + " of " + std::to_string(n));
    progress.SetPosition(k);
    progress.ProcessPendingEvents();
    const std::string name = lines.File(k);
    if (!ReadEquidistantLineHeader(name)) continue;
    if (k == 1) {
      reference = {h.NumberOfSamples, h.TimeIncrement, h.TraceIncrement, h.StartTime};
    } else {
      flags.Samples = flags.Samples || h.NumberOfSamples != reference.Samples;
      flags.TimeIncrement = flags.TimeIncrement || h.TimeIncrement != reference.TimeIncrement;
      flags.TraceIncrement = flags.TraceIncrement || h.TraceIncrement != reference.TraceIncrement;
      flags.StartTime = flags.StartTime || h.StartTime != reference.StartTime;
    }
    int32_t lead = 0;
    int32_t trail = 0;
    // Zero traces fill the gap to the common range. With a range of 0 to 20, a line from 5 to 15
    // and an increment of 0.5, 21 traces get 10 before and 10 after, 41 in all. Without a positive
    // increment there is no padding.
    if (h.TraceIncrement > 0) {
      lead = static_cast<int32_t>(std::nearbyint((h.ProfileStart - xmin) / h.TraceIncrement));
      trail = static_cast<int32_t>(std::nearbyint((xmax - h.ProfileEnd) / h.TraceIncrement));
    }
    platform::RecordFile file;
    if (!shell::OpenRewriteSource(file, name)) continue;
    const TraceLayout lineLayout = TraceLayout::Current();
    const int32_t traces = h.NumberOfTraces;
    const auto writeOne = [&](const shell::SampleArray& samples) {
      header.EnsembleNumber = k;
      outputLayout.Apply();
      shell::WriteTrace(writer.File(), samples, header, outputLayout.Samples, output, shell::TraceRecordLength(), failed);
      lineLayout.Apply();
      if (!failed) ++written;
    };
    for (int32_t t = 0; t < lead && !failed; ++t) writeOne(*zeros);
    for (int32_t t = 1; t <= traces && !failed; ++t) {
      std::fill(trace->begin(), trace->end(), 0.0F);
      if (!shell::ReadTrace(file, *trace, lineLayout.Samples)) break;
      writeOne(*trace);
    }
    for (int32_t t = 0; t < trail && !failed; ++t) writeOne(*zeros);
  }
  // Commit is tried only if no write failed, and the message here belongs to a failed commit
  // alone.
  if (failed || !writer.Commit()) {
    writer.Abandon();
    if (!failed) platform::ShowError("error during writing " + output);
    return true;
  }

  ReadEquidistantLineHeader(lines.File(1));
  // The count includes the zero traces and not just those read from the lines.
  h.NumberOfTraces = h.HeaderTraceCount = written;
  h.OutputHeaderFileName = h.HeaderFileName = shell::HeaderFileNameFor(output);
  h.LineIncrement = lineIncrement;
  shell::SetDistanceRangeFromCoordinates(false);
  h.ProfileStart = xmin;
  h.ProfileEnd = xmax;
  h.DataType = 3;
  shell::SetProfileStartEnd(xmin, xmax);
  // n lines span n - 1 intervals: five lines from 2 with an increment of 0.5 end at 4.
  shell::SetProfileConstantStartEnd(h.ConstantStart, h.ConstantStart + (n - 1) * static_cast<double>(lineIncrement));
  const bool headerWritten = shell::WriteFileHeader(false);
  ShowEquidistantWarnings(flags);
  // WriteFileHeader reports success as true, hence the negation.
  return !headerWritten;
}

}  // namespace threed
