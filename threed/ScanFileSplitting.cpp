// Splitting the original 3D-file of a scan build into its x-scan and y-scan files.
#include "threed/ScanFileSplitting.h"

#include <cmath>
#include <memory>

#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/FileHeaderServices.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/text/NumberFormat.h"
#include "threed/ScanImportNames.h"

namespace threed {

namespace {

// One scan file being written: the traces go to a temporary file that takes the name only when
// it is complete.
class ScanPartWriter {
 public:
  bool Begin(const std::string& name) {
    name_ = name;
    if (writer_.Begin(name, shell::TraceRecordLength())) return true;
    writer_.IoResult();
    platform::ShowError("error during opening outputdatafile " + name);
    return false;
  }
  bool Write(const shell::SampleArray& samples) {
    // The trace header comes from the shell's global record, not from a parameter, so a caller
    // that wants another line number must set EnsembleNumber there before the call.
    shell::WriteTrace(writer_.File(), samples, shell::Traces.TraceHeader, shell::FileHeader.NumberOfSamples, name_,
                      shell::TraceRecordLength(), failed_);
    if (!failed_) ++written_;
    return !failed_;
  }
  // Puts the file in place; false (nothing under the name) after a failed write.
  bool Commit() {
    // After a failed write the short circuit keeps Commit from being tried, so a partial file
    // never takes the name.
    if (!failed_ && writer_.Commit()) return true;
    writer_.Abandon();
    writer_.IoResult();
    if (!failed_) platform::ShowError("error during writing data " + name_);
    return false;
  }
  int32_t Written() const { return written_; }

 private:
  platform::AtomicFileWriter writer_;
  std::string name_;
  bool failed_ = false;
  int32_t written_ = 0;
};

// The header of a scan file: the globals with its trace count, direction and units.
bool WriteScanFileHeader(const std::string& file, int32_t traces, const char* direction, const char* constant,
                         const ScanSplitOptions& options) {
  // The changes stay in the globals after the call. The y-scan header is therefore built on what
  // the x-scan header left, including a trace increment typed by the user.
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.NumberOfTraces = h.HeaderTraceCount = traces;
  h.ProfileDirection = direction;
  h.ProfileConstant = constant;
  h.TimeDimension = "ns";
  h.DistanceDimension = options.distanceDimension;
  shell::CurrentFileHeaderServices().SetDistanceAxisTitle();
  shell::CurrentFileHeaderServices().SetTimeAxisTitle();
  h.DataType = 3;
  if (options.lineIncrementFromTraceIncrement) h.LineIncrement = h.TraceIncrement;
  h.OutputHeaderFileName = shell::HeaderFileNameFor(file);
  return shell::WriteFileHeader(false);
}

// The trace increment the import did not find, typed by the user into the header globals;
// false on Cancel or an empty text.
bool AskMissingTraceIncrement() {
  float& increment = shell::FileHeader.TraceIncrement;
  // Text that is no number brings the message and another question, which starts again from the
  // unchanged increment because the text is rebuilt in each pass.
  for (;;) {
    std::string text = shell::FormatGeneral(increment, 7);
    if (!platform::AskText("traceincrement not given", "enter traceincrement", text) || text.empty()) {
      return false;
    }
    float typed = 0;
    if (shell::TextToSingle(text, typed)) {
      increment = typed;
      return true;
    }
    platform::ShowError("'" + text + "' is not a valid floating point value");
  }
}

bool ReadScanFileHeader(const std::string& file) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.HeaderFileName = h.HeaderFileName4 = shell::HeaderFileNameFor(file);
  shell::ReadFileHeader(1, shell::HeaderModeNoRefresh, 0);
  return !h.HeaderReadError;
}

bool OpenScanInput(platform::RecordFile& input, const std::string& name) {
  if (shell::OpenTraceFile(input, name)) return true;
  platform::ShowError("error during opening inputdatafile " + name);
  return false;
}

// One part (x or y) of the original file into its scan file: `first` and `count` from the
// ranges, `traces` per scan, `scans` of them.
bool WriteScanPart(platform::RecordFile& input, ScanPartWriter& out, int32_t first, int32_t count, int32_t traces,
                   int32_t scans, bool flipped, const ScanSplitOptions& options, float& maxAbs) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const int32_t samples = h.NumberOfSamples;
  const auto trace = std::make_unique<shell::SampleArray>();
  const auto zeros = std::make_unique<shell::SampleArray>();
  shell::TTraceRecord& record = shell::Traces.TraceHeader;
  // Bounds the reads below, as the entered scan and trace counts may ask for more traces than the
  // file holds.
  const int64_t inputTraces = shell::FileSizeRecord64(input);
  int32_t scan = 0;
  int32_t j = 0;  // traces written for the current scan
  for (int32_t k = 0; k < count && traces > 0; ++k) {
    int64_t position = k;
    // Flipped input holds the first trace of each scan, then the second of each, and so on. With 3
    // traces and 2 scans, k = 0 to 5 reads positions 0, 2, 4, 1, 3, 5, which gives scan 1 complete
    // and then scan 2.
    if (flipped) position = static_cast<int64_t>(k / traces) + static_cast<int64_t>(k % traces) * scans;
    if (position >= count) position = k;
    // `first` counts from 1 while records count from 0.
    const int64_t at = first - 1 + position;
    // A short input ends the part without an error. The header stays right because its trace count
    // comes from Written() and not from the layout.
    if (at >= inputTraces) break;
    shell::SeekRecord64(input, at);
    if (!shell::ReadTrace(input, *trace, samples)) break;
    // The scan number goes up before it is used, so it runs from 1 and matches scanStarts, whose
    // index 0 is unused. It starts afresh for the y part.
    if (k % traces == 0) {
      ++scan;
      j = 0;
      if (options.leadingZeroTraces && scan < static_cast<int32_t>(options.scanStarts.size()) &&
          options.scanStarts[static_cast<size_t>(scan)] > h.ProfileStart && h.TraceIncrement > 0) {
        // A scan starting at 1.5 with a profile start of 1.0 and an increment of 0.05 gets 10 zero
        // traces. Its last 10 input traces are then dropped below, as the scan keeps its length.
        const int32_t leading =
            shell::RoundHalfEven((options.scanStarts[static_cast<size_t>(scan)] - h.ProfileStart) / h.TraceIncrement);
        // The bound on j keeps a scan that starts very late from growing beyond `traces`; it then
        // consists of zero traces alone.
        for (int32_t z = 0; z < leading && j < traces; ++z, ++j) {
          record.EnsembleNumber = scan;
          if (!out.Write(*zeros)) return false;
        }
      }
    }
    // Set after ReadTrace, which fills the same global record with the line number stored in the
    // input.
    record.EnsembleNumber = scan;
    // The loop goes on instead of ending, because k must still pass the surplus traces to reach
    // the next scan.
    if (j >= traces) continue;
    if (!out.Write(*trace)) return false;
    ++j;
    for (int32_t s = 1; s <= samples; ++s) maxAbs = std::max(maxAbs, std::abs((*trace)[static_cast<size_t>(s)]));
    if (options.progress && out.Written() % 100 == 0) {
      options.progress("analyse trace no: " + std::to_string(out.Written()));
    }
  }
  return true;
}

}  // namespace

// For type 2 with 10 x-scans of 100 traces and 5 y-scans of 80, the x part is traces 1 to 1000 and
// the y part begins at 1001 with 400 traces; the last x line is 10. For type 1 the x part is
// empty, so the y part begins at 1.
ScanTraceRanges ComputeScanTraceRanges(const ScanLayout& layout) {
  ScanTraceRanges r;
  const bool xPart = layout.type != 1;
  const bool yPart = layout.type != 0;
  r.xCount = xPart ? layout.tracesX * layout.numberX : 0;
  r.yCount = yPart ? layout.tracesY * layout.numberY : 0;
  r.yFirst = r.xCount + 1;
  r.lastXLine = xPart ? layout.numberX : 0;
  return r;
}

std::string ScanTraceCountMismatchText(int32_t dataFormat, int32_t expected, int32_t found) {
  if (dataFormat == ScanFormatIdsFixedArray) {
    // The deviation is relative to the traces found: 1005 expected and 1000 found is 0.005 and
    // counts as slight, 1020 is 0.02 and does not. The test for zero comes first to avoid the
    // division.
    const bool slightly = found != 0 && std::abs(static_cast<double>(expected - found) / found) < 0.01;
    return std::string("the number of traces ") + (slightly ? "slightly " : "") + "differ for the different scan arrays";
  }
  return "total number of traces for x-scans and y-scans " + std::to_string(expected) +
         " not equal number of traces of original data " + std::to_string(found);
}

bool SplitScanFile(const std::string& originalFile, const std::string& xFile, const std::string& yFile,
                   const ScanSplitOptions& options, float& maxAbs) {
  const ScanLayout& layout = options.layout;
  const ScanTraceRanges ranges = ComputeScanTraceRanges(layout);
  platform::RecordFile input;
  if (!OpenScanInput(input, originalFile)) return false;
  ScanPartWriter x;
  if (!x.Begin(xFile)) return false;
  // Both outputs are begun before any trace is copied, so a y file that cannot be opened stops the
  // split before the x file is put in place.
  ScanPartWriter y;
  if (!y.Begin(yFile)) return false;
  maxAbs = 0;
  if (!WriteScanPart(input, x, ranges.xFirst, ranges.xCount, layout.tracesX, layout.numberX, options.flipSortingX,
                     options, maxAbs)) {
    return false;
  }
  if (!x.Commit()) return false;
  const bool type4 = layout.type == 4;
  // By now the x-scan data are in place. On Cancel they still get a header, with the scan
  // increment left alone, since there is no trace increment to copy into it; the y-scan file is
  // not put in place.
  if (options.traceIncrementNotGiven && !AskMissingTraceIncrement()) {
    ScanSplitOptions asImported = options;
    asImported.lineIncrementFromTraceIncrement = false;
    WriteScanFileHeader(xFile, x.Written(), type4 ? "Y" : "X", type4 ? "X" : "Y", asImported);
    return false;
  }
  // The types 3 and 4 hold two polarizations along one direction. Type 4 marks the x-scan file as
  // Y, so both files run along Y; type 3 marks the y-scan file as X below, so both run along X.
  if (!WriteScanFileHeader(xFile, x.Written(), type4 ? "Y" : "X", type4 ? "X" : "Y", options)) return false;
  // maxAbs is passed on without a reset, so it ends as the maximum over both parts.
  if (!WriteScanPart(input, y, ranges.yFirst, ranges.yCount, layout.tracesY, layout.numberY, options.flipSortingY,
                     options, maxAbs)) {
    return false;
  }
  input.Close();
  if (!y.Commit()) return false;
  const bool type3 = layout.type == 3;
  return WriteScanFileHeader(yFile, y.Written(), type3 ? "X" : "Y", type3 ? "Y" : "X", options);
}

bool SplitScanFileByLine(const std::string& originalFile, int32_t lastXLine, const std::string& xFile,
                         const std::string& yFile) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (!ReadScanFileHeader(originalFile)) return false;
  platform::RecordFile input;
  if (!OpenScanInput(input, originalFile)) return false;
  // Copied because the header count is overwritten with that of the x file before the y loop needs
  // the total.
  const int32_t total = h.NumberOfTraces;
  const auto trace = std::make_unique<shell::SampleArray>();
  const int32_t samples = h.NumberOfSamples;
  ScanPartWriter x;
  if (!x.Begin(xFile)) return false;
  int32_t taken = 0;
  // The first trace with a higher line number ends the x part, even if lower numbers follow later.
  // The count is tested first, so nothing is read beyond the total.
  while (taken < total && shell::ReadTrace(input, *trace, samples) &&
         shell::Traces.TraceHeader.EnsembleNumber <= lastXLine) {
    if (!x.Write(*trace)) return false;
    ++taken;
  }
  if (!x.Commit()) return false;
  h.OutputHeaderFileName = shell::HeaderFileNameFor(xFile);
  h.NumberOfTraces = h.HeaderTraceCount = taken;
  if (!shell::WriteFileHeader(false)) return false;
  ScanPartWriter y;
  if (!y.Begin(yFile)) return false;
  // The loop above has usually already read the first y trace. With 1000 traces taken, going back
  // to record 1000, counted from 0, keeps that trace from being lost.
  shell::SeekRecord64(input, taken);
  for (int32_t i = taken; i < total && shell::ReadTrace(input, *trace, samples); ++i) {
    if (!y.Write(*trace)) return false;
  }
  input.Close();
  if (!y.Commit()) return false;
  h.OutputHeaderFileName = shell::HeaderFileNameFor(yFile);
  h.NumberOfTraces = h.HeaderTraceCount = y.Written();
  return shell::WriteFileHeader(false);
}

bool JoinScanFiles(const std::string& xFile, const std::string& yFile, const std::string& originalFile) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  ScanPartWriter out;
  bool begun = false;
  for (const std::string& part : {xFile, yFile}) {
    if (!ReadScanFileHeader(part)) return false;
    // Begun only once the first header is in the globals, so an unreadable x-scan header leaves
    // the output untouched.
    if (!begun && !out.Begin(originalFile)) return false;
    begun = true;
    const int32_t count = h.NumberOfTraces;
    // An empty part is not opened at all, but its header has already replaced the globals.
    if (count == 0) continue;
    platform::RecordFile input;
    if (!OpenScanInput(input, part)) return false;
    const auto trace = std::make_unique<shell::SampleArray>();
    for (int32_t i = 0; i < count && shell::ReadTrace(input, *trace, h.NumberOfSamples); ++i) {
      if (!out.Write(*trace)) return false;
    }
  }
  if (!out.Commit()) return false;
  h.OutputHeaderFileName = shell::HeaderFileNameFor(originalFile);
  // The globals now hold the header of the y-scan file, read last. The joined file takes its other
  // header values from there and only the count from both parts.
  h.NumberOfTraces = h.HeaderTraceCount = out.Written();
  return shell::WriteFileHeader(false);
}

}  // namespace threed
