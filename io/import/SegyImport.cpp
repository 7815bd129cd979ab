/*
 * Reads SEG-Y files, and their PRISM variant, trace by trace into the shared profile header, trace
 * header and trace buffer. Opening a file settles the byte order, then the sample format, then the
 * sample counts, and leaves the input at the first trace header; each step relies on the one
 * before. After that each read takes one trace header and its samples, fills the shared records
 * and updates the running start time, distance and marker values. Those running values outlive a
 * file, so that several files can be joined into one output. A damaged or short trace sends the
 * input to its end, which finishes the file.
 */
#include "io/import/SegyImport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "headers/CommentMarkerCodes.h"
#include "headers/HeaderValueScan.h"
#include "headers/IoState.h"
#include "io/import/FixedTraceLayout.h"
#include "io/import/OrderedBytes.h"
#include "io/import/ProceqCompanionFile.h"
#include "io/import/SeekableInput.h"
#include "io/import/SegyHeaders.h"
#include "io/import/SegySamples.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceRecord.h"
#include "shell/text/TextRoutines.h"

namespace io {

namespace {

constexpr int32_t kMaxStoredSamples = 65535;  // a 16-bit count
constexpr int32_t kDataTypeSeveralShots = 2;
// Sample counts and format codes a plausible binary header holds.
constexpr int32_t kMostPlausibleSamples = 160000;
constexpr int32_t kMostPlausibleFormatCode = 100;
// Byte of the sample count in a trace header.
constexpr int64_t kTraceSampleCountByte = 114;

// Sample formats read as 4-byte floats (all but the integer formats).
bool IsFloatSampleFormat(int32_t code) { return code != 2 && code != 3 && code != 8; }

// Text of blanks alone gives an empty string. Once a first nonblank is found, the search for the
// last one cannot fail.
std::string TrimmedBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// One object can read several files in turn: OpenInput sets the byte orders, format and counts
// anew, while the members in the last group carry over.
class SegyReader final : public ImportFormatReader {
 public:
  // The buffer holds 65535 samples of 4 bytes, the largest count ReadSamples lets through; a wider
  // sample format would need more room.
  explicit SegyReader(bool prism) : prism_(prism), samples_(static_cast<size_t>(kMaxStoredSamples) * 4) {}

  bool OpenInput(const std::string& path, ImportFrame& frame) override;
  bool ReadTrace(ImportFrame& frame) override;
  bool AtEnd() const override { return input_.AtEnd(); }
  void CloseInput() override { input_.Close(); }

 private:
  bool ReadFileHeader(ImportFrame& frame);
  void ReadTextualHeader(std::array<uint8_t, SegyFileHeaderBytes>& header);
  bool TakeBinaryHeader(const uint8_t* binary, ImportFrame& frame);
  void SkipExtendedTextHeaders(const SegyBinaryHeader& binary, int64_t declaredCount);
  bool ReadFirstTraceHeader(ImportFrame& frame);
  bool ChooseSampleCounts(ImportFrame& frame);
  FixedTraceLayout LayoutFrom(int64_t dataStart) const;
  void TakeFirstTraceValues(const SegyTraceFields& fields);
  bool ReadSamples(ImportFrame& frame);
  void TakeStartTime(const SegyTraceFields& fields);
  void FillTraceHeader(const SegyTraceFields& fields, const ImportFrame& frame);
  void SetCoordinates(const SegyTraceFields& fields);
  void SetPrismCoordinates(const SegyTraceFields& fields);
  void TakeMarker(const SegyTraceFields& fields);
  void FollowReceiverPath(const ImportFrame& frame);
  void EndOfTrace(const ImportFrame& frame);
  bool ReportIncompleteTrace();
  double TimeUnit() const {
    return SegyTimeUnitFactor(shell::FileHeader.TimeDimension, ImportSettings.PsNsTimeIncrement);
  }

  const bool prism_;
  std::string path_;
  SeekableInput input_;
  bool swapHeader_ = false;  // header numbers most significant byte first, found per file
  bool swapBytes_ = false;   // samples likewise
  int32_t sampleFormat_ = 1;
  // Each trace has the sample count of its own header (checked against the file), or all have
  // fixedCount_.
  bool countsPerTrace_ = false;
  // Used by ReadTrace while `countsPerTrace_` is false.
  int32_t fixedCount_ = 0;
  std::vector<uint8_t> samples_;  // the stored samples of one trace

  // Kept from file to file of one conversion.
  bool traceIntervalFound_ = false;  // the trace increment came from a textual header or companion file
  // Start time after the latest trace; a later file of a combined run without file headers resumes
  // from it.
  double savedStartTime_ = 0;
  // Distance of trace 1 of the output, the base of the mean increment in EndOfTrace.
  double firstTraceDistance_ = 0;
  double coordinatePath_ = 0;
  double previousRecX_ = 0, previousRecY_ = 0;
  // Last value turned into a marker, so that a run of equal values gives one marker.
  int32_t lastMarkerValue_ = 0;
};

// False means that the file cannot be converted. The sample count in the profile header is set
// last, from the count that ChooseSampleCounts settled on, and replaces what the binary header
// gave.
bool SegyReader::OpenInput(const std::string& path, ImportFrame& frame) {
  path_ = path;
  if (!input_.Open(path)) return false;
  // The byte order of every file starts from the options; a file whose header shows the other
  // order does not change it for the next file.
  swapHeader_ = SeismicImport.SwapHeaderBytes;
  swapBytes_ = ImportSettings.SwapBytes;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // With the option the file starts with 3600 header bytes; without it the first trace header
  // stands at byte 0.
  if (ImportSettings.ReadFileHeaderValues) {
    if (!ReadFileHeader(frame)) return false;
  } else if (!ReadFirstTraceHeader(frame)) {
    return false;
  }
  // Needs `sampleFormat_` for the trace size and the input position as the start of the first
  // trace, so both must be final here.
  if (!ChooseSampleCounts(frame)) return false;
  h.NumberOfSamples = static_cast<uint16_t>(std::clamp(frame.InputSampleCount, 0, shell::MaxNumberOfSamples));
  // Floats would lose their values in 16-bit integers.
  if (IsFloatSampleFormat(sampleFormat_)) h.DataFormat = 3;
  return true;
}

// The result depends on `sampleFormat_` at the time of the call. With 512 samples of 2 bytes a
// trace takes 240 + 1024 = 1264 bytes.
FixedTraceLayout SegyReader::LayoutFrom(int64_t dataStart) const {
  return FixedTraceLayout{dataStart, input_.Size(), static_cast<int64_t>(SegyTraceHeaderBytes),
                          SegySampleBytes(sampleFormat_)};
}

// Decides between a count per trace and one count for all. The count left in the frame sets the
// length of the profile's traces; ReadTrace later overwrites it with the count to read.
bool SegyReader::ChooseSampleCounts(ImportFrame& frame) {
  const FixedTraceLayout layout = LayoutFrom(input_.Position());
  // A second stream on the same file, so that looking into trace headers does not move `input_`
  // from the first trace.
  std::ifstream file(path_, std::ios::binary);
  const TraceHeaderCount countAt = [&](int64_t position) -> std::optional<int64_t> {
    uint8_t bytes[2];
    // A probe past the end leaves the stream in a failed state, in which later probes would fail
    // too.
    file.clear();
    file.seekg(position + kTraceSampleCountByte);
    if (!file.read(reinterpret_cast<char*>(bytes), sizeof bytes)) return std::nullopt;
    // Read as unsigned, so counts from 32768 to 65535 stay positive.
    return LoadOrdered<uint16_t>(bytes, swapHeader_);
  };
  const int64_t declared = frame.InputSampleCount;
  // A count the user set stands as it is.
  if (ImportSettings.ReadFileHeaderValues && (SeismicImport.ManualSampleNumber || SeismicImport.UseSweepLength)) {
    countsPerTrace_ = false;
    fixedCount_ = frame.InputSampleCount;
    return true;
  }
  int64_t largest = 0;
  // The headers are examined only for PRISM or with the option to read trace headers. The counts
  // are trusted only if the traces they describe fill the file.
  countsPerTrace_ = (prism_ || ImportConversion.ReadTraceHeader) && TraceHeaderCountsFillFile(layout, countAt, largest);
  if (countsPerTrace_) {
    // Shorter traces end in zeros; none is padded past the longest.
    frame.InputSampleCount = static_cast<int32_t>(declared >= 1 ? std::min(declared, largest) : largest);
    return true;
  }
  // A file too short to hold this count gives 0.
  const int64_t firstTraceCount = countAt(layout.dataStart).value_or(0);
  // Without a count here the file is refused.
  const std::optional<int64_t> count = TakeTraceCount(path_, layout, declared, firstTraceCount, countAt);
  if (!count) return false;
  // Reported only where counts per trace were wanted but did not fit.
  if (prism_ || ImportConversion.ReadTraceHeader) {
    frame.ReportLines.push_back("  traceheader sample numbers do not fit " + path_ + " - the number " +
                                std::to_string(*count) + " is taken for every trace");
  }
  fixedCount_ = static_cast<int32_t>(*count);
  frame.InputSampleCount = fixedCount_;
  return true;
}

// Leaves the input behind the binary header and any extended text headers, which is where
// ChooseSampleCounts expects the first trace.
bool SegyReader::ReadFileHeader(ImportFrame& frame) {
  std::array<uint8_t, SegyFileHeaderBytes> header{};
  if (input_.Read(header.data(), header.size()) < header.size()) return false;
  ReadTextualHeader(header);
  const uint8_t* binary = header.data() + SegyTextualHeaderBytes;
  const bool swapHeaderOption = swapHeader_;
  // The option's byte order is tried first, then the other. The format code tells them apart: code
  // 5 read in the wrong order is 0x0500 = 1280, above the limit of 100. The second call overwrites
  // what the first one stored.
  if (!TakeBinaryHeader(binary, frame)) {
    swapHeader_ = !swapHeader_;
    if (!TakeBinaryHeader(binary, frame)) {
      platform::ShowError("error during checking fileheader values - please check format");
      return false;
    }
  }
  // The samples follow the byte order the header check found.
  if (SeismicImport.ControlFormat || swapHeader_ != swapHeaderOption) swapBytes_ = swapHeader_;
  // Parsed again because the byte order may have changed since the first attempt.
  SkipExtendedTextHeaders(ParseSegyBinaryHeader(binary, swapHeader_), frame.InputSampleCount);
  if (!prism_ && ImportSettings.SEGYProceqTimeStamp) ReadProceqCsvFile(path_, traceIntervalFound_);
  return true;
}

// Converts the text in place, then searches its 40 lines of 80 characters for the trace interval
// if the option asks for it.
void SegyReader::ReadTextualHeader(std::array<uint8_t, SegyFileHeaderBytes>& header) {
  EbcdicToAscii(header.data(), SegyTextualHeaderBytes);
  if (!ImportConversion.ReadTraceIncrement) return;
  static const std::string kKey = "TRACE INTERVAL";
  for (size_t start = 0; start < SegyTextualHeaderBytes; start += SegyTextLineBytes) {
    const std::string line =
        shell::UpperCaseText(std::string(reinterpret_cast<const char*>(header.data() + start), SegyTextLineBytes));
    const size_t key = line.find(kKey);
    double value = 0;
    // The rest of the line behind the key, without outer blanks, must convert to a number; other
    // lines are passed over. If several lines qualify, the last one stands.
    if (key == std::string::npos || !ConvertPlainNumber(TrimmedBlanks(line.substr(key + kKey.size())), value)) continue;
    shell::FileHeader.TraceIncrement = static_cast<float>(value);
    ImportRun.DeriveTraceIncrement = false;
    // Keeps EndOfTrace from replacing this increment by one worked out from distances.
    traceIntervalFound_ = true;
  }
}

// Stores the header's values in the globals and the frame even when it returns false, so a caller
// must retry or give up after a failure.
bool SegyReader::TakeBinaryHeader(const uint8_t* binary, ImportFrame& frame) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const SegyBinaryHeader b = ParseSegyBinaryHeader(binary, swapHeader_);
  // Microseconds to milliseconds; the profile's unit is applied further down.
  float timeIncrement = static_cast<float>(b.SampleInterval * 0.001);
  int32_t count = b.SamplesPerTrace;
  // Sweep length and interval are both in milliseconds here: 8000 / 2 gives 4000 samples. The test
  // also avoids a division by zero.
  if (SeismicImport.UseSweepLength && timeIncrement > 0) {
    count = static_cast<int32_t>(std::clamp(std::nearbyint(b.SweepLength / timeIncrement), 0.0F, float{kMaxStoredSamples}));
  }
  // Comes after the sweep length, so the manual number wins when both options are set.
  if (SeismicImport.ManualSampleNumber) count = h.NumberOfSamples;
  h.TimeIncrement = static_cast<float>(timeIncrement * TimeUnit());
  // The profile's count is capped, but the frame keeps the full count, since the stored samples
  // must still be read in full to reach the next trace.
  h.NumberOfSamples = static_cast<uint16_t>(std::min(count, shell::MaxNumberOfSamples));
  h.TimeRange = static_cast<float>(h.NumberOfSamples) * h.TimeIncrement;
  frame.InputSampleCount = count;
  sampleFormat_ = b.SampleFormat;
  // Without the check, any header is accepted.
  if (!SeismicImport.ControlFormat) return true;
  return count > 0 && count <= kMostPlausibleSamples && b.SampleFormat >= 0 && b.SampleFormat <= kMostPlausibleFormatCode;
}

// Moves the input to the first trace. It needs `sampleFormat_`, because the trace size decides
// doubtful cases. With a count of 2 the first trace starts at 3600 + 6400 = 10000.
void SegyReader::SkipExtendedTextHeaders(const SegyBinaryHeader& binary, int64_t declaredCount) {
  const int64_t count = binary.ExtendedTextHeaders;
  if (count == 0) return;
  if (binary.Revision < 0x0100) {
    // Revision 0 left the field open, but writers store the count there too: it is taken when
    // the records lie within the file, unless only the traces without them fill the file.
    const int64_t behind = input_.Position() + count * static_cast<int64_t>(SegyTextualHeaderBytes);
    // For revision 0 a negative count, or records that would reach past the end, is taken as no
    // records at all.
    if (count < 0 || behind > input_.Size()) return;
    // The count is dropped only on clear evidence: the traces fill the file from here and do not
    // when the records are skipped. If both or neither fit, the count is followed.
    if (TracesFillFile(LayoutFrom(input_.Position()), declaredCount) && !TracesFillFile(LayoutFrom(behind), declaredCount)) {
      return;
    }
  }
  if (count > 0) {
    input_.Skip(SegyTextualHeaderBytes * static_cast<size_t>(count));
    return;
  }
  // A count of -1: records up to the one that holds the end stanza.
  std::array<uint8_t, SegyTextualHeaderBytes> record{};
  // Whole records are read, so the input stops right behind the record with the stanza. Upper case
  // makes the search independent of letter case.
  while (input_.Read(record.data(), record.size()) == record.size()) {
    EbcdicToAscii(record.data(), record.size());
    const std::string text = shell::UpperCaseText(std::string(reinterpret_cast<const char*>(record.data()), record.size()));
    if (text.find("((SEG: ENDTEXT))") != std::string::npos) return;
  }
}

// Reads the first header ahead of the traces and then returns to it, so that the profile's values
// are known before conversion starts.
bool SegyReader::ReadFirstTraceHeader(ImportFrame& frame) {
  // Without a file header the format is the one chosen (PRISM: 16-bit), and the first trace
  // header gives the sample count and sampling; the traces start at the beginning of the file.
  sampleFormat_ = prism_ ? 3 : SeismicImport.ChosenSampleFormat;
  std::array<uint8_t, SegyTraceHeaderBytes> header{};
  input_.Read(header.data(), header.size());
  const SegyTraceFields fields = ParseSegyTraceHeader(header.data(), swapHeader_, SeismicImport.UnsignedCoordinates);
  const bool laterCombinedFile =
      ImportConversion.ConversionSequence == "combine lines/shots" && ImportRun.CurrentImportFileIndex > 1;
  // The count of the first trace header, when no count is known yet or each trace has its own.
  if ((frame.InputSampleCount < 1 && !laterCombinedFile) || ImportConversion.ReadTraceHeader) {
    frame.InputSampleCount = fields.SampleCount;
  }
  // A later file of a combined run continues the start time of the files before it instead of
  // starting afresh.
  if (laterCombinedFile) {
    shell::FileHeader.StartTime = savedStartTime_;
    TakeStartTime(fields);
  } else {
    TakeFirstTraceValues(fields);
    savedStartTime_ = shell::FileHeader.StartTime;
  }
  // ReadTrace must meet this header again, and ChooseSampleCounts takes this position as the start
  // of the data.
  return input_.Seek(0);
}

// The sampling and start time of the first trace of an output.
void SegyReader::TakeFirstTraceValues(const SegyTraceFields& fields) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // An increment already known is kept; the trace header only fills a gap.
  if (h.TimeIncrement <= 0 && fields.SampleInterval > 0) {
    h.TimeIncrement = static_cast<float>(fields.SampleInterval * 0.001 * TimeUnit());
    h.TimeRange = static_cast<float>(h.NumberOfSamples) * h.TimeIncrement;
  }
  // PRISM delays count with the opposite sign and in thousandths: a delay of 2000 gives -2 before
  // the unit factor.
  if (ImportSettings.ReadStartTime) h.StartTime = (prism_ ? -0.001 * fields.Delay : fields.Delay) * TimeUnit();
}

// Other than for PRISM, the start time sinks to the smallest delay: delays of 10, 4 and 7 give 4.
// For PRISM each trace replaces it.
void SegyReader::TakeStartTime(const SegyTraceFields& fields) {
  if (!ImportSettings.ReadStartTime) return;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (prism_) {
    h.StartTime = -0.001 * fields.Delay * TimeUnit();
  } else {
    h.StartTime = std::min(h.StartTime, static_cast<double>(shell::Traces.TraceHeader.TimeDelay));
  }
}

// Sending the input to its end stops further reads of this file. The constant false lets a caller
// return the result directly.
bool SegyReader::ReportIncompleteTrace() {
  platform::ShowWarning("incomplete last trace in " + path_ + " - it is not converted");
  input_.SkipToEnd();
  return false;
}

bool SegyReader::ReadTrace(ImportFrame& frame) {
  std::array<uint8_t, SegyTraceHeaderBytes> header{};
  if (input_.Read(header.data(), header.size()) < header.size()) return ReportIncompleteTrace();
  const SegyTraceFields fields =
      ParseSegyTraceHeader(header.data(), swapHeader_, !prism_ && SeismicImport.UnsignedCoordinates);
  // Traces may differ in length when their headers' counts fit the file.
  frame.InputSampleCount = countsPerTrace_ ? fields.SampleCount : fixedCount_;
  // Must come before FillTraceHeader, which takes a minimum with the start time; a value left from
  // before could otherwise lie below every delay.
  if (frame.TraceCounter == 1) TakeFirstTraceValues(fields);
  // The samples are read before the trace header is filled, so an incomplete trace leaves the
  // shared trace header unchanged.
  if (!ReadSamples(frame)) return ReportIncompleteTrace();
  FillTraceHeader(fields, frame);
  EndOfTrace(frame);
  // Bytes too few for another trace header end the input.
  if (input_.Left() > 0 && input_.Left() < static_cast<int64_t>(SegyTraceHeaderBytes)) {
    // The result is dropped on purpose: the trace just read is complete, and the warning concerns
    // the remaining bytes.
    ReportIncompleteTrace();
  }
  return true;
}

// Reads all stored samples, so that the input stands at the next trace header, but converts no
// more than the profile can hold.
bool SegyReader::ReadSamples(ImportFrame& frame) {
  const int32_t stored = std::clamp(frame.InputSampleCount, 0, kMaxStoredSamples);
  const size_t bytes = static_cast<size_t>(stored) * static_cast<size_t>(SegySampleBytes(sampleFormat_));
  // Checked before any conversion, so a short read does not touch the trace buffer.
  if (input_.Read(samples_.data(), bytes) < bytes) return false;

  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const int32_t keep = std::min(stored, shell::MaxNumberOfSamples);
  SegySampleReading reading;
  reading.formatCode = sampleFormat_;
  // The samples have their own byte order, which may differ from that of the headers.
  reading.mostSignificantFirst = swapBytes_;
  reading.ibmFloats = ImportRun.IbmFloats;
  reading.unsignedWords = !prism_ && SeismicImport.UnsignedSamples;
  reading.prism = prism_;
  reading.scaling = h.InputScaling;
  // The trace buffer counts from 1, so the first sample goes to element 1.
  float* buffer = &shell::Traces.TraceBuffer[1];
  ConvertSegySamples(reading, samples_.data(), stored, keep, buffer);
  // A trace shorter than the profile's traces ends in zeros.
  if (keep < h.NumberOfSamples) std::fill(buffer + keep, buffer + h.NumberOfSamples, 0.0F);
  return true;
}

// The order matters: the delay comes before the start time, the coordinates before the midpoint,
// and the receiver path last because it overwrites the distance.
void SegyReader::FillTraceHeader(const SegyTraceFields& fields, const ImportFrame& frame) {
  shell::TTraceRecord& t = shell::Traces.TraceHeader;
  const bool severalShots = shell::FileHeader.DataType == kDataTypeSeveralShots;
  t.TraceNumber = frame.TraceCounter;
  // The profile's common length, not the count of this trace, whose missing samples ReadSamples
  // has set to zero.
  t.NumberOfSamples = shell::FileHeader.NumberOfSamples;
  t.FieldRecordNumber = fields.FieldRecord;
  // With several shots the field record serves as ensemble number; otherwise PRISM gets 0 and
  // plain SEG-Y the marker value.
  t.EnsembleNumber = severalShots ? fields.FieldRecord : prism_ ? 0 : fields.MarkerValue;
  t.TraceInRecord = fields.TraceInRecord;

  const int32_t day = std::abs(static_cast<int32_t>(fields.Day)) < 32000 ? fields.Day : 0;
  // Values outside 0 to 254 become 0.
  const auto clockPart = [](int16_t value) { return value >= 0 && value < 255 ? int32_t{value} : 0; };
  const int32_t hour = clockPart(fields.Hour);
  const int32_t minute = clockPart(fields.Minute);
  const int32_t second = clockPart(fields.Second);
  const int32_t micro = fields.Microseconds >= 0 && fields.Microseconds <= 999999 ? fields.Microseconds : 0;
  int32_t stamp = 0;
  // The stamp holds hundredths of a second: 250000 microseconds become 25.
  shell::EncodeHundredthsTime(stamp, day, hour, minute, second, micro / 10000);
  t.TimeStamp = stamp;
  // Seconds since midnight: 10:30:15 with 250000 microseconds gives 37815.25.
  t.TimeCollect = hour * 3600.0 + minute * 60.0 + second + micro / 1000000.0;
  // Replaces the collect time by the stored 64-bit number; the time stamp above stays.
  if (!prism_ && ImportSettings.SEGYProceqTimeStamp) t.TimeCollect = static_cast<double>(fields.ProceqTime);

  t.TimeDelay = static_cast<float>(fields.Delay * TimeUnit());
  // Reads the TimeDelay set just above, so it cannot move up.
  TakeStartTime(fields);
  if (prism_) {
    SetPrismCoordinates(fields);
  } else {
    SetCoordinates(fields);
    TakeMarker(fields);
  }
  // The midpoint of shot and receiver: 10 and 14 give 12.
  t.CMPX = (t.ShotX + t.RecX) / 2;
  t.CMPY = (t.ShotY + t.RecY) / 2;
  if (ImportSettings.ReadCoordinates) FollowReceiverPath(frame);
}

void SegyReader::SetCoordinates(const SegyTraceFields& fields) {
  shell::TTraceRecord& t = shell::Traces.TraceHeader;
  double coordinate = SegyScalerFactor(fields.CoordinateScaler);
  double elevation = SegyScalerFactor(fields.ElevationScaler);
  // Arc seconds to degrees: 36000 becomes 10.
  if (SeismicImport.CoordinatesInArcSeconds) coordinate /= 3600;
  // The user's factors replace the scalers altogether, including the division for arc seconds.
  if (SeismicImport.IgnoreCoordinateScaler) {
    coordinate = SeismicImport.CoordinateFactor;
    elevation = SeismicImport.ElevationFactor;
  }
  t.Distance = fields.Offset * coordinate;
  t.ShotX = fields.SourceX * coordinate;
  t.ShotY = fields.SourceY * coordinate;
  // With this option the receiver takes the source position, which puts the midpoint there too.
  const bool sourceAsGroup = SeismicImport.IgnoreGroupCoordinates;
  t.RecX = (sourceAsGroup ? fields.SourceX : fields.GroupX) * coordinate;
  t.RecY = (sourceAsGroup ? fields.SourceY : fields.GroupY) * coordinate;
  t.RecZ = fields.ReceiverElevation * elevation;
  t.ShotZ = fields.SourceElevation * elevation;
  // The datum elevations step in only when both surface elevations are 0; one that is set keeps
  // both as read.
  if (t.RecZ == 0 && t.ShotZ == 0) {
    t.RecZ = fields.ReceiverDatum * elevation;
    t.ShotZ = fields.SourceDatum * elevation;
  }
  if (t.RecZ == 0) t.RecZ = t.ShotZ;
}

// The elevation is taken without a scaler and serves both shot and receiver.
void SegyReader::SetPrismCoordinates(const SegyTraceFields& fields) {
  shell::TTraceRecord& t = shell::Traces.TraceHeader;
  const double coordinate = SegyScalerFactor(fields.CoordinateScaler);
  t.ShotZ = t.RecZ = fields.PrismElevation;
  t.ShotX = fields.SourceX * coordinate;
  t.ShotY = fields.SourceY * coordinate;
  t.RecX = fields.GroupX * coordinate;
  t.RecY = fields.GroupY * coordinate;
  // The double coordinates replace the scaled integers of the shot and take no scaler; the
  // receiver keeps its own.
  if (ImportConversion.ReadTraceHeader) {
    t.ShotX = fields.PrismSourceX;
    t.ShotY = fields.PrismSourceY;
  }
  if (fields.CoordinateUnits == 2) {
    // Degrees and decimal minutes, DDMM.mmmm.
    const auto degrees = [](double v) {
      // 5530.5 gives 55 + 30.5 / 60 = 55.5083. Truncation towards zero keeps degrees and minutes
      // of a negative value at the same sign.
      const double d = std::trunc(v / 100);
      return d + (v - 100 * d) / 60;
    };
    t.ShotX = degrees(t.ShotX);
    t.ShotY = degrees(t.ShotY);
  }
  // The distance must be saved before the receiver is overwritten, and the shot must already be in
  // degrees. EndOfTrace uses this distance under the same option.
  if (ImportConversion.ReadMarkerEvent) {
    t.Distance = t.RecX;
    t.RecX = t.ShotX;
    t.RecY = t.ShotY;
  }
  if (fields.PrismMarkerFlag != 0) t.Marker = fields.PrismMarker;
}

// Values 0, 5, 5, 6 give markers at the first 5 and at the 6. A 0 does not reset the memory, so 5,
// 0, 5 gives one marker.
void SegyReader::TakeMarker(const SegyTraceFields& fields) {
  if (!ImportConversion.ReadMarkerEvent || fields.MarkerValue == 0 || fields.MarkerValue == lastMarkerValue_) return;
  std::string text = std::to_string(fields.MarkerValue);
  uint16_t code = 0;
  GetCommentMarkerCode(text, code, "", ImportConversion.ConvertedDataFile);
  shell::Traces.TraceHeader.Marker = code;
  lastMarkerValue_ = fields.MarkerValue;
}

// Replaces the distance by the length of the path along the receivers. Positions (0,0), (3,4) and
// (3,10) give 0, 5 and 11, and a mean increment of 11 / 2 = 5.5.
void SegyReader::FollowReceiverPath(const ImportFrame& frame) {
  shell::TTraceRecord& t = shell::Traces.TraceHeader;
  if (frame.TraceCounter > 1) {
    coordinatePath_ += std::hypot(t.RecX - previousRecX_, t.RecY - previousRecY_);
  } else {
    // Trace 1 starts a new path; it has no previous position to measure from.
    coordinatePath_ = 0;
  }
  previousRecX_ = t.RecX;
  previousRecY_ = t.RecY;
  t.Distance = coordinatePath_;
  // The path is 0 at trace 1, so this test also keeps the divisor at 1 or more.
  if (coordinatePath_ > 0) {
    shell::FileHeader.TraceIncrement = static_cast<float>(coordinatePath_ / (frame.TraceCounter - 1));
    ImportRun.DeriveTraceIncrement = false;
  }
}

void SegyReader::EndOfTrace(const ImportFrame& frame) {
  // Saved after each trace, since any of them may have changed the start time.
  savedStartTime_ = shell::FileHeader.StartTime;
  const double distance = shell::Traces.TraceHeader.Distance;
  if (frame.TraceCounter == 1) firstTraceDistance_ = distance;
  // PRISM has its distance from the marker option, so that option decides here as well.
  const bool fromDistances = prism_ ? ImportConversion.ReadMarkerEvent : ImportConversion.ReadTraceIncrement;
  // One trace gives no increment.
  if (!AtEnd() || !fromDistances || traceIntervalFound_ || frame.TraceCounter < 2) return;
  // The mean over the gaps between traces: from 10 at trace 1 to 60 at trace 101 it is 50 / 100 =
  // 0.5.
  const double increment = (distance - firstTraceDistance_) / (frame.TraceCounter - 1);
  shell::FileHeader.TraceIncrement = static_cast<float>(increment);
  // A mean outside this range leaves the derive flag as it was.
  if (increment > 0 && increment < 100000) ImportRun.DeriveTraceIncrement = false;
}

}  // namespace

// Any code other than the PRISM one gives a plain SEG-Y reader.
std::unique_ptr<ImportFormatReader> MakeSegyReader(int32_t code) {
  return std::make_unique<SegyReader>(code == SegyPrismFormatCode);
}

}  // namespace io
