/*
 * Computes time slices and a transverse section from the lines held in FixedArray, which must be
 * loaded first. Slices are made in passes: a pass walks the traces of all lines together, averages
 * each slice's time window into one value per line, and puts data files and headers in place at
 * the end. The FileHeader globals are shared working state, and their sample count switches
 * between that of a line when reading and the number of lines when writing. A separate text report
 * stores the range, counts and line files and can be read back.
 */
#include "threed/FixedArraySlices.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <sstream>
#include <system_error>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/MappedReadFile.h"
#include "platform/OpenFileLimit.h"
#include "platform/ParallelParts.h"
#include "platform/Progress.h"
#include "platform/TextTrim.h"
#include "platform/Prompter.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/FileHeaderRecord.h"
#include "shell/profile/HeaderBackup.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"
#include "threed/FixedArrayLines.h"
#include "threed/ThreeDState.h"

namespace threed {
namespace {

// Slices written side by side in one pass over the lines; more slices take further passes.
constexpr int32_t SlicesPerPass = 256;

size_t Index(int32_t i) { return static_cast<size_t>(i); }

// Halves go to the even number in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
int32_t RoundToInt(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// A number of a report line (blanks around it allowed, a point as decimal separator).
template <typename T>
bool ParseNumber(const std::string& line, T& value) {
  const std::string text = platform::TrimmedOf(line);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be consumed, so "12 x" fails, and so does "3.0" when an integer is
  // wanted.
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// The loaded lines open for reading.
class LineFiles {
 public:
  bool Open() {
    const int32_t count = FixedArray.LineCount;
    // Room for the line files and one pass of slice writers open at the same time, with a few to
    // spare.
    platform::EnsureOpenFileRoom(count + SlicesPerPass + 8);
    // Slot 0 stays empty so that the index is the line number.
    files_.resize(Index(count) + 1);
    for (int32_t j = 1; j <= count; ++j) {
      const std::string& name = FixedArray.LineFiles[Index(j)];
      files_[Index(j)] = std::make_unique<platform::MappedReadFile>();
      // If no matching name is found, the stored name itself is tried.
      if (!files_[Index(j)]->Open(platform::ResolvePathIgnoringCase(name).value_or(name))) {
        platform::ShowError("error during reading file " + name);
        return false;
      }
    }
    return true;
  }
  // Valid only after a successful Open and for j from 1 to the line count; slot 0 holds a null
  // pointer.
  const platform::MappedReadFile& operator[](int32_t j) const { return *files_[Index(j)]; }

 private:
  std::vector<std::unique_ptr<platform::MappedReadFile>> files_;
};

// Trace records between line 1 and line j: the record of line j at trace position t (1-based)
// is t + shift - 1.
int32_t LineShift(int32_t j) {
  const FixedArrayState& a = FixedArray;
  const float increment = shell::FileHeader.TraceIncrement;
  if (increment <= 0) return 0;
  return RoundToInt((a.LineX[1] - a.LineX[Index(j)]) / increment);
}

// Reads record `record` (0-based) of a line with line 1's header into `samples`; zeros when the
// line has no such record (it starts later or ends earlier than line 1).
void ReadLineRecord(const platform::MappedReadFile& file, int64_t record, int32_t traces, std::vector<float>& samples) {
  // The range test comes first, so no read is tried outside the line. The sample count is taken
  // from the globals, which must hold that of a line and not of a slice at this point.
  const bool read = record >= 0 && record < traces &&
                    shell::ReadTraceAt(file, record, samples, shell::FileHeader.NumberOfSamples);
  if (!read) std::fill(samples.begin(), samples.end(), 0.0F);
}

// The numbers and marks of a derived trace: field record 1, ensemble `ensemble`, the rest 0.
void ClearTraceCounters(shell::TTraceHeader& h, int32_t ensemble) {
  h.FieldRecordNumber = 1;
  h.EnsembleNumber = ensemble;
  h.CMPNumber = h.ShotNumber = h.ReceiverNumber = 0;
  h.Marker = 0;
  h.TimeStamp = 0;
  h.Gain = 0;
  h.TimeCollect = 0;
  h.TraceInRecord = 0;
}

// The header of the slice trace at position t of a slice of `lines` samples.
void SetSliceTraceHeader(int32_t t, int32_t lines, double firstDistance, float traceIncrement) {
  shell::TTraceHeader& h = shell::Traces.TraceHeader;
  h.TraceNumber = t;
  h.NumberOfSamples = lines;
  ClearTraceCounters(h, t);
  h.ScanDirection = 0;
  // The vertical axis of a slice is y, so the delay carries the y of the first line.
  h.TimeDelay = static_cast<float>(FixedArray.FirstLineY);
  h.ShotZ = 0;
  h.RecZ = 0;
  // The product is formed in double, which keeps float rounding from growing with t.
  h.Distance = firstDistance + (t - 1) * double{traceIncrement};
}

// The header globals of a slice whose window starts at `windowStart`, over line 1's header.
void SetSliceHeader(double windowStart) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const FixedArrayState& a = FixedArray;
  h.NumberOfSamples = static_cast<uint16_t>(a.LineCount);
  h.StartTime = a.FirstLineY;
  h.TimeRange = static_cast<float>(a.LastLineY - a.FirstLineY);
  h.TimeIncrement = static_cast<float>(a.LineSpacing);
  h.TimeDimension = h.DistanceDimension;
  h.SortingType = "timeslice";
  h.DataType = 4;
  h.ProfileConstant = "Z";
  // Start and end are equal because a slice lies at a single time, the start of its window.
  shell::SetProfileConstantStartEnd(windowStart, windowStart);
  h.XAxisText = "x";
  h.YAxisText = "y";
}

// One pass: slices first..last written side by side.
bool GenerateSlicePass(const FixedArraySliceRange& range, int32_t count, int32_t first, int32_t last) {
  LoadFixedArrayLineHeader(1);
  if (shell::FileHeader.HeaderReadError) return false;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const FixedArrayState& a = FixedArray;
  const int32_t lines = a.LineCount;
  // These are copies because h refers to the globals, whose sample count is changed below.
  const int32_t traces = h.NumberOfTraces;
  const int32_t samples = h.NumberOfSamples;
  const float timeIncrement = h.TimeIncrement;
  const float traceIncrement = h.TraceIncrement;
  const double firstDistance = TimeSliceParameters.RasterXStart;
  std::vector<int32_t> from, to;
  for (int32_t n = first; n <= last; ++n) {
    int32_t f = 0, l = 0;
    // The sample ranges are the same for all traces, so they are worked out once before the
    // reading.
    FixedArraySliceSamples(range, h.StartTime, timeIncrement, samples, n, f, l);
    from.push_back(f);
    to.push_back(l);
  }
  LineFiles in;
  if (!in.Open()) return false;
  std::vector<int32_t> shifts(Index(lines) + 1, 0);
  for (int32_t j = 1; j <= lines; ++j) shifts[Index(j)] = LineShift(j);

  // From here the globals are modified, so each early return below has to restore them.
  shell::SaveFileHeaderGlobals();
  // Set before the record length is asked for, since a slice record holds one sample per line.
  shell::FileHeader.NumberOfSamples = static_cast<uint16_t>(lines);
  const int32_t outLength = shell::TraceRecordLength();
  const size_t slices = Index(last - first + 1);
  std::vector<std::unique_ptr<platform::AtomicFileWriter>> out(slices);
  for (size_t s = 0; s < slices; ++s) {
    const std::string name = FixedArraySliceFileName(first + static_cast<int32_t>(s));
    out[s] = std::make_unique<platform::AtomicFileWriter>();
    if (!out[s]->Begin(name, outLength)) {
      shell::RestoreFileHeaderGlobals();
      platform::ShowError("error during assigning timeslice file " + name);
      return false;
    }
  }
  const size_t stride = Index(lines) + 1;
  std::vector<float> values(slices * stride, 0.0F);
  std::vector<float> trace(Index(samples) + 1, 0.0F);
  platform::Progress& progress = platform::CurrentProgress();
  for (int32_t t = 1; t <= traces; ++t) {
    for (int32_t j = 1; j <= lines; ++j) {
      // Reading needs the sample count of a line; it is set again for each read because writing
      // the previous trace position left the line count there.
      shell::FileHeader.NumberOfSamples = static_cast<uint16_t>(samples);
      ReadLineRecord(in[j], int64_t{t} - 1 + shifts[Index(j)], traces, trace);
      for (size_t s = 0; s < slices; ++s) {
        double sum = 0;
        // Both borders count and signs are dropped: -3, 1 and 2 give 6 / 3 = 2. A line with no
        // trace at this position contributes 0.
        for (int32_t k = from[s]; k <= to[s]; ++k) sum += std::fabs(trace[Index(k)]);
        values[s * stride + Index(j)] = static_cast<float>(sum / (to[s] - from[s] + 1));
      }
    }
    // The values of all lines are complete at this point, so the count changes to that of a slice
    // record before the header is filled and written.
    shell::FileHeader.NumberOfSamples = static_cast<uint16_t>(lines);
    SetSliceTraceHeader(t, lines, firstDistance, traceIncrement);
    for (size_t s = 0; s < slices; ++s) {
      bool failed = false;
      shell::WriteTrace(out[s]->File(), std::span<const float>(&values[s * stride], stride), shell::Traces.TraceHeader,
                        lines, out[s]->TargetPath(), int64_t{outLength}, failed);
      if (failed) {
        platform::CancelProcessing = true;
        shell::RestoreFileHeaderGlobals();
        return false;
      }
    }
    // Events are processed, and a cancel noticed, only every 1000 traces.
    if (t % 1000 == 0) {
      progress.SetText("generate timeslice " + out.front()->TargetPath() + "\nfile " + std::to_string(first) + " of " +
                       std::to_string(count) + "\nscan " + std::to_string(t) + " of " + std::to_string(traces));
      progress.ProcessPendingEvents();
      if (platform::CancelProcessing) {
        shell::RestoreFileHeaderGlobals();
        return false;
      }
    }
  }
  shell::RestoreFileHeaderGlobals();
  // The headers packed here, the files put in place side by side: each waits for its disk.
  std::vector<shell::TFileHeaderRecord> headers(slices);
  for (size_t s = 0; s < slices; ++s) {
    LoadFixedArrayLineHeader(1);
    SetSliceHeader(FixedArraySliceStart(range, timeIncrement, first + static_cast<int32_t>(s)));
    shell::PackFileHeader(headers[s]);
  }
  // One int per slice lets the parallel parts store their results without a lock, as each writes
  // only its own element.
  std::vector<int> failures(slices, 0);  // 1 the data file, 2 its header could not be put in place
  platform::RunParallelParts(static_cast<int>(slices), [&](int part) {
    const auto s = static_cast<size_t>(part);
    // The header follows only after its data file is in place, so a failed commit leaves the
    // header file untouched.
    if (!out[s]->Commit()) {
      failures[s] = 1;
      return;
    }
    const std::string record(reinterpret_cast<const char*>(&headers[s]), sizeof(shell::TFileHeaderRecord));
    if (platform::WriteFileAtomically(shell::HeaderFileNameFor(out[s]->TargetPath()), record) != 0) failures[s] = 2;
  });
  // Messages wait until the parallel work is over, and only the first failed slice in slice order
  // is reported.
  for (size_t s = 0; s < slices; ++s) {
    const std::string name = out[s]->TargetPath();
    if (failures[s] == 1) platform::ShowError("error during writing data " + name);
    if (failures[s] == 2) platform::ShowError("error during writing file " + shell::HeaderFileNameFor(name));
    if (failures[s] != 0) return false;
  }
  LoadFixedArrayLineHeader(1);
  return true;
}

// The transverse trace header of line j (the trace read last holds its distance, time delay
// and midpoint).
void SetTransverseTraceHeader(int32_t j) {
  shell::TTraceHeader& h = shell::Traces.TraceHeader;
  // Only the fields set here change, so this has to run after line j's trace is read, or the
  // distance, delay and midpoint would be those of the line before.
  h.TraceNumber = j;
  h.NumberOfSamples = shell::FileHeader.NumberOfSamples;
  ClearTraceCounters(h, 1);
  h.ScanDirection = 0;
  h.ShotX = h.ShotY = h.RecX = h.RecY = 0;
  h.ShotZ = h.RecZ = 0;
}

}  // namespace

int32_t FixedArraySliceCount(const FixedArraySliceRange& range, float timeIncrement) {
  // A range of 0 to 100 with smoothing 4 and increment 0.5 has a window of 2 and gives 50 slices.
  // A remainder is rounded: 9 / 2 gives 4 slices, 11 / 2 gives 6, the last of which reaches past
  // To.
  const double window = double{static_cast<float>(range.Smoothing)} * timeIncrement;
  if (window <= 0) return 0;
  return RoundToInt((double{range.To} - range.From) / window);
}

float FixedArraySliceStart(const FixedArraySliceRange& range, float timeIncrement, int32_t n) {
  // Slice headers and sample selection both use this function, so the time shown and the samples
  // averaged come from the same float result.
  return range.From + static_cast<float>(n - 1) * timeIncrement * static_cast<float>(range.Smoothing);
}

void FixedArraySliceSamples(const FixedArraySliceRange& range, double startTime, float timeIncrement,
                            int32_t samples, int32_t n, int32_t& first, int32_t& last) {
  const float t0 = FixedArraySliceStart(range, timeIncrement, n);
  const float t1 = t0 + timeIncrement * static_cast<float>(range.Smoothing);
  // From 0 with increment 0.5 and smoothing 4, slice 2 covers times 2 to 4, so samples 4 to 8, and
  // slice 3 begins with 8. Slice 1 begins at 0, is raised to 1 and has only samples 1 to 4.
  first = RoundToInt((t0 - startTime) / timeIncrement);
  last = RoundToInt((t1 - startTime) / timeIncrement);
  if (first <= 0) first = 1;
  // A window past the end shrinks to the last sample: with 512 samples, 600 to 604 becomes 512 to
  // 512. One before the start becomes 1 to 1.
  if (last >= samples) last = samples;
  if (last <= 0) last = 1;
  if (first >= samples) first = samples;
  // Keeps first from exceeding last, so the averaging always divides by at least 1.
  if (first > last) first = last;
}

std::string FixedArraySliceReportName() {
  return platform::JoinPath(shell::Globals.ProjectDir, "FIXED_ARRAY_TIMESLIC.REP");
}

bool WriteFixedArraySliceReport(const FixedArraySliceReport& report) {
  // The order of the lines is the file format: title, from, to, smoothing, slice count, number of
  // files, then one file per line. ReadFixedArraySliceReport finds the values by position, so both
  // must change together.
  std::string text = "report output on " + report.Name + "\n";
  text += shell::ScientificField(report.From, 14) + "\n";
  text += shell::ScientificField(report.To, 14) + "\n";
  text += std::to_string(report.Smoothing) + "\n";
  text += std::to_string(report.SliceCount) + "\n";
  text += std::to_string(report.LineFiles.size()) + "\n";
  for (const std::string& line : report.LineFiles) text += line + "\n";
  return platform::WriteFileAtomically(report.Name, text) == 0;
}

bool ReadFixedArraySliceReport(FixedArraySliceReport& report) {
  std::string content;
  const std::string name = platform::ResolvePathIgnoringCase(report.Name).value_or(report.Name);
  if (platform::ReadWholeFile(name, content) != 0) return false;
  std::istringstream in(content);
  std::string line;
  std::vector<std::string> lines;
  while (std::getline(in, line)) {
    // Accepts reports with carriage returns at the line ends.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  // Five numbers follow the title, so fewer than six lines cannot be a complete report.
  if (lines.size() < 6) return false;
  double from = 0, to = 0;
  int32_t smoothing = 0, slices = 0, count = 0;
  // The title is not checked. The count is tested for its range before the conversion to an
  // unsigned index, where a negative number would become huge.
  if (!ParseNumber(lines[1], from) || !ParseNumber(lines[2], to) || !ParseNumber(lines[3], smoothing) ||
      !ParseNumber(lines[4], slices) || !ParseNumber(lines[5], count) || count < 0 || count > MaxFixedArrayLines ||
      lines.size() < 6 + Index(count)) {
    return false;
  }
  // The report is filled only after all checks, so a false return leaves the caller's values
  // unchanged. Name stays as given in either case.
  report.From = from;
  report.To = to;
  report.Smoothing = smoothing;
  report.SliceCount = slices;
  // The files start at index 6; lines beyond the stated count are ignored.
  report.LineFiles.assign(lines.begin() + 6, lines.begin() + 6 + count);
  return true;
}

bool GenerateFixedArraySlices(const FixedArraySliceRange& range, int32_t count) {
  if (FixedArray.LineCount < 2) return false;
  LoadFixedArrayLineHeader(1);
  if (shell::FileHeader.HeaderReadError) return false;
  // The sample selection divides by the time increment, so zero must be refused before the first
  // pass.
  if (shell::FileHeader.TimeIncrement <= 0) {
    platform::ShowError("timeincrement <= 0 for file " + FixedArray.LineFiles[1]);
    return false;
  }
  // 600 slices take three passes: 1 to 256, 257 to 512 and 513 to 600. If a later pass fails, the
  // slices of the earlier ones are already in place.
  for (int32_t first = 1; first <= count; first += SlicesPerPass) {
    const int32_t last = std::min(count, first + SlicesPerPass - 1);
    if (!GenerateSlicePass(range, count, first, last)) return false;
    platform::CurrentProgress().SetPosition(last);
  }
  return true;
}

bool GenerateTransverseSection(double distance) {
  FixedArrayState& a = FixedArray;
  if (a.LineCount < 1) return false;
  const std::string name = FixedArrayTransverseFileName();
  // The name is noted before the header and files are tried, so it is set even when the generation
  // then fails.
  a.TransverseFileName = name;
  LoadFixedArrayLineHeader(1);
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // A zero increment would be a divisor in the next step.
  if (h.HeaderReadError || h.TraceIncrement == 0) return false;
  const int32_t traces = h.NumberOfTraces;
  const int32_t samples = h.NumberOfSamples;
  // Truncates instead of rounding: from 0 with increment 0.5, distance 3.2 gives 6.4, so trace 7,
  // which lies at 3.0. The inner maximum keeps the upper bound from falling below the lower one,
  // as clamp requires.
  const int32_t trace = std::clamp(static_cast<int32_t>(std::trunc((distance - h.ProfileStart) / h.TraceIncrement)) + 1, 1,
                                   std::max(traces, 1));
  LineFiles in;
  if (!in.Open()) return false;
  shell::SaveFileHeaderGlobals();
  const int32_t recordLength = shell::TraceRecordLength();
  platform::AtomicFileWriter out;
  if (!out.Begin(name, recordLength)) {
    shell::RestoreFileHeaderGlobals();
    platform::ShowError("error during assigning timeslice file " + name);
    return false;
  }
  std::vector<float> samplesOf(Index(samples) + 1, 0.0F);
  for (int32_t j = 1; j <= a.LineCount; ++j) {
    int64_t r = int64_t{trace} - 1 + LineShift(j);
    if (r < 0 || r >= traces) r = trace - 1;
    ReadLineRecord(in[j], r, traces, samplesOf);
    SetTransverseTraceHeader(j);
    bool failed = false;
    shell::WriteTrace(out.File(), samplesOf, shell::Traces.TraceHeader, samples, name, int64_t{recordLength}, failed);
    if (failed) {
      platform::CancelProcessing = true;
      shell::RestoreFileHeaderGlobals();
      return false;
    }
  }
  if (!out.Commit()) {
    shell::RestoreFileHeaderGlobals();
    platform::ShowError("error during writing data " + name);
    return false;
  }
  // The header may change only now: the loop above takes the shift of each line from the trace
  // increment in these globals, which here becomes the line spacing.
  h.NumberOfTraces = h.HeaderTraceCount = a.LineCount;
  h.TraceIncrement = static_cast<float>(a.LineSpacing);
  // Trace j lies at the y of line j, so five lines from 0 with spacing 0.5 end at 2.
  const double end = a.FirstLineY + (a.LineCount - 1) * a.LineSpacing;
  shell::SetProfileStartEnd(a.FirstLineY, end);
  h.ProfileStart = a.FirstLineY;
  h.ProfileEnd = end;
  // The whole section lies at one distance along the lines, so start and end are equal.
  shell::SetProfileConstantStartEnd(distance, distance);
  h.XAxisText = "transverse";
  h.OutputHeaderFileName = shell::HeaderFileNameFor(name);
  const bool written = shell::WriteFileHeader(false);
  platform::CancelProcessing = false;
  // Restored only after the header is written, because WriteFileHeader works from the changed
  // globals.
  shell::RestoreFileHeaderGlobals();
  return written;
}

}  // namespace threed
