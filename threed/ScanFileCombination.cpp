// Combining the x-scan and y-scan files of a scan build into the final 3D-file and its
// envelope companion.
#include "threed/ScanFileCombination.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "signal/Attributes.h"
#include "threed/ScanImportNames.h"

namespace threed {

namespace {

// A scan file opened with the record length of its own sample count.
bool OpenCombineInput(platform::RecordFile& file, const std::string& name, int32_t samples) {
  // The record length is taken from the global header, so the sample count of this file is lent to
  // it during the open and put back on success and failure alike.
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const uint16_t kept = h.NumberOfSamples;
  h.NumberOfSamples = static_cast<uint16_t>(samples);
  const bool opened = file.Open(name, platform::OpenMode::ReadOnly, shell::TraceRecordLength());
  h.NumberOfSamples = kept;
  if (opened) return true;
  file.ClearIoResult();
  platform::ShowError("error during opening inputdatafile " + name);
  return false;
}

// Trace `record` (0-based) of `file` into samples 1..count (the rest 0); false past the end.
bool ReadCombineTrace(platform::RecordFile& file, int64_t record, shell::SampleArray& samples, int32_t own,
                      int32_t count) {
  shell::SeekRecord64(file, record);
  // A file with fewer samples than the output leaves a tail: with 400 of 512 read, samples
  // 401..512 must be 0 and not hold the previous trace.
  std::fill(samples.begin(), samples.begin() + count + 1, 0.0F);
  // Besides the samples this fills the global trace header, which the caller copies right after
  // the call.
  return shell::ReadTrace(file, samples, own);
}

// One output data file together with its header. Begin comes first, then one Write per trace, then
// Commit. A write failure is remembered in failed_, so a later Commit abandons the file.
class CombineOutput {
 public:
  bool Begin(const std::string& name) {
    name_ = name;
    // The record length comes from the global sample count, which must already be that of the
    // output.
    if (writer_.Begin(name, shell::TraceRecordLength())) return true;
    writer_.IoResult();
    platform::ShowError("error during opening outputdatafile " + name);
    return false;
  }
  bool Write(const shell::SampleArray& samples, shell::TTraceRecord& record) {
    shell::WriteTrace(writer_.File(), samples, record, shell::FileHeader.NumberOfSamples, name_,
                      shell::TraceRecordLength(), failed_);
    return !failed_;
  }
  bool Commit(int32_t traces) {
    // After a failed write no commit is tried. The message below is for a failed commit only.
    if (failed_ || !writer_.Commit()) {
      writer_.Abandon();
      writer_.IoResult();
      if (!failed_) platform::ShowError("error during writing data " + name_);
      return false;
    }
    shell::FileHeaderGlobals& h = shell::FileHeader;
    // The header is written only after the data is committed, with the number of traces passed in.
    h.NumberOfTraces = h.HeaderTraceCount = traces;
    h.OutputHeaderFileName = shell::HeaderFileNameFor(name_);
    return shell::WriteFileHeader(false);
  }

 private:
  platform::AtomicFileWriter writer_;
  std::string name_;
  bool failed_ = false;
};

}  // namespace

// Finds the y trace, from 0, at the crossing with output trace i, where each x profile has one
// trace per y profile. The quotient is the x profile and so the position along the y profile; the
// remainder selects the y profile. With numberY 3 and tracesY 100, i = 5 gives 1 + 1 x 100 = 101.
int64_t CrossingYTrace(int32_t i, const ScanLayout& layout) {
  if (layout.numberY <= 0) return i - 1;
  return static_cast<int64_t>((i - 1) / layout.numberY) + static_cast<int64_t>((i - 1) % layout.numberY) * layout.tracesY;
}

float CombineScanSamples(float x, float y, bool maxAbsValue) {
  if (!maxAbsValue) return (x + y) * 0.5F;
  // The sign is kept: -7 and 5 give -7, where the mean would be -1. Equal magnitudes take y.
  return std::abs(x) > std::abs(y) ? x : y;
}

// Type 0 uses the x file alone and type 1 the y file alone. Type 2 pairs traces at profile
// crossings, while types 3 and 4 pair them by equal trace number. The output is as long as the y
// scans for types 1 and 4, otherwise as the x scans.
bool CombineScanFiles(const std::string& xFile, const std::string& yFile, const std::string& finalFile,
                      const std::string& envelopeFile, const ScanCombineOptions& options, float& maxAbs) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const ScanLayout& layout = options.layout;
  const int32_t type = layout.type;
  // 1.-2.
  int32_t xCount = layout.tracesX * layout.numberX;
  int32_t yCount = 0;
  if (type != 0) {
    yCount = layout.tracesY * layout.numberY;
    if (type == 1 || type == 4) xCount = 0;
  }
  if ((type == 1 || type == 2) && yCount < 1) {
    platform::ShowError("entered number of traces for y-scans <= 0");
    return false;
  }
  // 3. The header of the file whose trace headers the output takes.
  const bool readX = type != 1;
  const bool readY = type != 0;
  h.HeaderFileName = h.HeaderFileName4 = shell::HeaderFileNameFor(readX ? xFile : yFile);
  // This must precede the opens: it fills the global header that the record lengths, the trace
  // increment and the time increment are taken from.
  shell::ReadFileHeader(1, shell::HeaderModeNoRefresh, 0);
  if (h.HeaderReadError) return false;
  platform::RecordFile x, y;
  if (readX && !OpenCombineInput(x, xFile, options.samplesX)) return false;
  if (readY && !OpenCombineInput(y, yFile, options.samplesY)) return false;
  // 4.
  h.NumberOfSamples = static_cast<uint16_t>(std::clamp(std::max(options.samplesX, options.samplesY), 0, 65500));
  const int32_t samples = h.NumberOfSamples;
  // An envelope file needs both scans, hence type 2 and up.
  const bool envelope = options.envelopeFile && type >= 2;
  CombineOutput out, sec;
  // Opened only after the common sample count is in the header, since that fixes the record length
  // of both outputs.
  if (!out.Begin(finalFile)) return false;
  if (envelope && !sec.Begin(envelopeFile)) return false;
  // 5.
  const int32_t total = (type == 1 || type == 4) ? yCount : xCount;
  maxAbs = 0;
  const bool shifted = (options.dataFormat == ScanFormatIds || options.dataFormat == ScanFormatIdsFixedArray) &&
                       (type == 3 || type == 4) && options.polarizationOffset != 0 && layout.tracesY > 0 &&
                       h.TraceIncrement > 0;
  // An offset of 0.5 at a trace increment of 0.25 shifts by 2 traces.
  const int32_t shift = shifted ? shell::RoundHalfEven(options.polarizationOffset / h.TraceIncrement) : 0;
  const auto xs = std::make_unique<shell::SampleArray>();
  const auto ys = std::make_unique<shell::SampleArray>();
  const auto sum = std::make_unique<shell::SampleArray>();
  const auto xEnvelope = std::make_unique<shell::SampleArray>();
  const auto yEnvelope = std::make_unique<shell::SampleArray>();
  // The transform length is a power of two not below the sample count, and at least 2.
  const int32_t n = shell::NextPowerOfTwo(std::max(samples, 2));
  const float interval = h.TimeIncrement * 1000.0F;
  shell::TTraceHeader header{};  // that of the x trace, for type 1 of the y trace
  int32_t written = 0;
  for (int32_t i = 1; i <= total; ++i) {
    // 6.1-6.2 The trace of each file that meets output trace i.
    int64_t xAt = i - 1, yAt = i - 1;
    if (type == 2) yAt = CrossingYTrace(i, layout);
    if (shifted) {
      const int32_t s = (i - 1) / layout.tracesY;
      // The shift stays inside its own profile, repeating the edge trace. With 100 traces per
      // profile and shift 2, i = 1 to 3 read record 0 and i = 103 reads record 100, not the end of
      // the profile before.
      const int32_t p = std::clamp((i - 1) % layout.tracesY - shift + 1, 1, layout.tracesY);
      (options.secondHalfLater ? yAt : xAt) = static_cast<int64_t>(s) * layout.tracesY + p - 1;
    }
    // 6.3
    if (readY) {
      // y is read before x so that the header copied last is that of x when both are present. A
      // read past the end of either file ends the loop, and the traces written until then are
      // still committed.
      if (!ReadCombineTrace(y, yAt, *ys, options.samplesY, samples)) break;
      header = shell::Traces.TraceHeader;
    }
    if (readX) {
      if (!ReadCombineTrace(x, xAt, *xs, options.samplesX, samples)) break;
      header = shell::Traces.TraceHeader;
    }
    // 6.4
    for (int32_t s = 1; s <= samples; ++s) {
      const auto k = static_cast<size_t>(s);
      float v = 0;
      if (type == 0) {
        v = (*xs)[k];
      } else if (type == 1) {
        v = (*ys)[k];
      } else {
        v = CombineScanSamples((*xs)[k], (*ys)[k], options.maxAbsValue);
      }
      (*sum)[k] = v;
      // Covers the combined samples only; the envelope values do not enter.
      maxAbs = std::max(maxAbs, std::abs(v));
    }
    // 6.5
    static_cast<shell::TTraceHeader&>(shell::Traces.TraceHeader) = header;
    if (!out.Write(*sum, shell::Traces.TraceHeader)) break;
    // 6.6
    if (envelope) {
      bool error = false;
      // The envelope is computed from each scan separately and the larger one taken per sample. It
      // is not the envelope of the combined trace.
      processing::CalcHilbertAttribute(*xs, *xEnvelope, n, interval, "envelope", error);
      processing::CalcHilbertAttribute(*ys, *yEnvelope, n, interval, "envelope", error);
      for (int32_t s = 1; s <= samples; ++s) {
        const auto k = static_cast<size_t>(s);
        (*sum)[k] = std::abs((*xEnvelope)[k]) > std::abs((*yEnvelope)[k]) ? (*xEnvelope)[k] : (*yEnvelope)[k];
      }
      // The first write went through the same shared record, so the header is set again before the
      // second.
      static_cast<shell::TTraceHeader&>(shell::Traces.TraceHeader) = header;
      if (!sec.Write(*sum, shell::Traces.TraceHeader)) break;
    }
    ++written;
    if (options.progress && i % 100 == 0) options.progress("generate trace no: " + std::to_string(i));
  }
  x.Close();
  y.Close();
  // 7.
  const bool alongY = type == 1 || type == 4;
  // Set before the commits, because they write the file headers from these globals.
  h.ProfileDirection = alongY ? "Y" : "X";
  h.ProfileConstant = alongY ? "X" : "Y";
  // The envelope is committed only once the final file is in place. If that second commit fails
  // the result is false, although the final file stays.
  if (!out.Commit(written)) return false;
  return !envelope || sec.Commit(written);
}

}  // namespace threed
