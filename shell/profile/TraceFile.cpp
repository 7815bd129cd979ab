/*
 * Converts traces between the record layouts on disk and one form in memory: a wide header plus
 * float samples counted from 1. The current FileHeader decides layout and record length, so it
 * must be loaded before a file is opened and stay the same while its traces are read or written.
 * The full-trace readers differ only in how they fetch the bytes; one shared routine picks the
 * buffer and converts. Writing runs the opposite way through buffers in Traces, then checks the
 * disk space and writes. Header-only readers skip the sample conversion.
 */
#include "shell/profile/TraceFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/FileSystem.h"
#include "platform/IoResult.h"
#include "platform/MappedReadFile.h"
#include "platform/Prompter.h"
#include "platform/ReadAheadFile.h"

namespace shell {
namespace {

// Number of samples to convert: n limited to 0..65500 and to the indices 1.. of the array.
int32_t ConvertedSampleCount(int32_t n, std::size_t arraySize) {
  // Element 0 is not used for a sample, so an array of 501 floats takes 500. The test for an empty
  // array keeps 0 - 1 from wrapping to the largest size_t.
  const std::size_t usable = arraySize == 0 ? 0 : arraySize - 1;
  return static_cast<int32_t>(std::clamp<int64_t>(n, 0, std::min<int64_t>(MaxNumberOfSamples, usable)));
}

// Values cut when the old record was written do not come back: trace 70000, stored as 4464, is
// widened to 4464.
void WidenOldTraceHeader(const TOldTraceHeader& old, TTraceHeader& header) {
  header.TraceNumber = old.TraceNumber;
  header.NumberOfSamples = old.NumberOfSamples;
  header.FieldRecordNumber = old.FieldRecordNumber;
  header.EnsembleNumber = old.EnsembleNumber;
  header.CMPNumber = old.CMPNumber;
  header.ShotNumber = old.ShotNumber;
  header.ReceiverNumber = old.ReceiverNumber;
  header.Marker = old.Marker;
  header.TimeStamp = old.TimeStamp;
  header.TimeDelay = old.TimeDelay;
  header.ShotZ = old.ShotZ;
  header.Distance = old.Distance;
  header.ShotX = old.ShotX;
  header.ShotY = old.ShotY;
  header.RecX = old.RecX;
  header.RecY = old.RecY;
  header.CMPX = old.CMPX;
  header.CMPY = old.CMPY;
  header.RecZ = old.RecZ;
}

void NarrowToOldTraceHeader(const TTraceHeader& header, TOldTraceHeader& old) {
  old.TraceNumber = static_cast<uint16_t>(header.TraceNumber);
  old.NumberOfSamples = static_cast<uint16_t>(header.NumberOfSamples);
  old.FieldRecordNumber = static_cast<uint16_t>(header.FieldRecordNumber);
  old.EnsembleNumber = static_cast<uint16_t>(header.EnsembleNumber);
  old.CMPNumber = static_cast<uint16_t>(header.CMPNumber);
  old.ShotNumber = static_cast<uint16_t>(header.ShotNumber);
  old.ReceiverNumber = static_cast<uint16_t>(header.ReceiverNumber);
  old.Marker = header.Marker;
  old.TimeStamp = header.TimeStamp;
  old.TimeDelay = header.TimeDelay;
  old.ShotZ = static_cast<float>(header.ShotZ);
  old.Distance = static_cast<float>(header.Distance);
  old.ShotX = static_cast<float>(header.ShotX);
  old.ShotY = static_cast<float>(header.ShotY);
  old.RecX = static_cast<float>(header.RecX);
  old.RecY = static_cast<float>(header.RecY);
  old.CMPX = static_cast<float>(header.CMPX);
  old.CMPY = static_cast<float>(header.CMPY);
  old.RecZ = static_cast<float>(header.RecZ);
}

// The sample loops: vectorised, and compiled again for AVX2 and AVX-512, one of which is chosen
// when the program starts (two to three times as fast where the processor has it). The float
// samples of format 3 lie at an odd offset, so those loops work on byte pointers; memcpy of one
// sample compiles to a plain unaligned load or store.
#define SV_SAMPLE_LOOP [[gnu::target_clones("default", "avx2", "arch=x86-64-v4")]]

SV_SAMPLE_LOOP void SmallIntsToFloats(const int16_t* in, float* out, int32_t count) {
  for (int32_t i = 0; i < count; ++i) out[i] = in[i];
}

// Very small values and NaN are replaced only here, on reading; WriteTrace copies floats to the
// record unchanged.
SV_SAMPLE_LOOP void StoredFloatsToSamples(const unsigned char* in, float* out, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    float value;
    std::memcpy(&value, in + 4 * static_cast<std::size_t>(i), sizeof value);
    out[i] = CleanFloatSample(value);
  }
}

// With count 0 the loop does not run, which is why WriteTrace may pass a null `in`.
SV_SAMPLE_LOOP void SamplesToSmallInts(const float* in, int16_t* out, int32_t count) {
  for (int32_t i = 0; i < count; ++i) out[i] = SampleToSmallInt(in[i]);
}

#undef SV_SAMPLE_LOOP

unsigned char* RecordBytes(void* record) { return static_cast<unsigned char*>(record); }

// The free space last asked of the file system for one file, and what has been written since:
// the system is asked again for another file, after 16 MiB written, or when the estimate comes
// within 64 MiB of the record, so that a trace loop does not ask once per trace.
struct FreeSpaceEstimate {
  // An empty name marks the estimate as unusable: DiskSpaceAllowsWrite never passes an empty name,
  // so the next comparison differs and the system is asked.
  std::string name;
  int64_t freeBytes = -1;
  int64_t writtenSince = 0;
};

// With 100 MiB free and 1 MiB needed, 100 - 64 = 36 MiB remain above the margin and the estimate
// is used as it is. With 65 MiB free and 2 MiB needed, only 1 MiB remains, so the system is asked
// first; the write is then still allowed, because the margin only triggers the question.
bool EstimateAllowsWrite(FreeSpaceEstimate& estimate, const std::string& name, int64_t need) {
  constexpr int64_t kRecheckAfter = int64_t{16} << 20;
  constexpr int64_t kMargin = int64_t{64} << 20;
  const bool recheck = estimate.name != name || estimate.writtenSince >= kRecheckAfter ||
                       estimate.freeBytes - estimate.writtenSince - kMargin < need;
  if (recheck) {
    estimate.name = name;
    estimate.freeBytes = platform::FreeSpace(name);
    estimate.writtenSince = 0;
  }
  // A need exactly equal to the free space is refused too.
  if (need >= estimate.freeBytes - estimate.writtenSince) {
    estimate.name.clear();  // ask again next time
    return false;
  }
  // Counted before the write happens and by the caller's `need`, not by the bytes that really
  // reach the disk.
  estimate.writtenSince += need;
  return true;
}

// Free-space check of WriteTrace; shows the message when the space is short.
bool DiskSpaceAllowsWrite(const std::string& name, int64_t need) {
  if (!FileHeader.CheckDiskSpace || name.empty()) return true;
  // One estimate serves all calls, so a loop that alternates between two output names asks the
  // system at each change of name.
  static FreeSpaceEstimate estimate;
  if (EstimateAllowsWrite(estimate, name, need)) return true;
  platform::ShowError("not enough space on disk " + platform::FolderOfPath(name) + " available - please check");
  return false;
}

}  // namespace

// Computed anew from the header globals at each call, while an open RecordFile has the length it
// was opened with. Format 3 with 1000 samples gives 158 + 4000 = 4158 bytes.
int32_t TraceRecordLength() { return TraceRecordLengthFor(FileHeader.DataFormat, FileHeader.NumberOfSamples); }

// Closing first means that each failing return leaves `file` closed, whatever it held before.
bool OpenTraceFile(platform::RecordFile& file, const std::string& name) {
  file.Close();
  file.ClearIoResult();
  // At this limit a record just fills its conversion buffer: format 3 needs 158 + 4 * 65500 =
  // 262158 bytes, the size of TTraceRecord3.
  if (FileHeader.NumberOfSamples > MaxNumberOfSamples) {
    platform::ShowError("number of samples " + std::to_string(FileHeader.NumberOfSamples) +
                        " above 65500 - please check " + name);
    return false;
  }
  // A name composed in another case than the file on disk still finds it.
  std::string path = name;
  // Without a match in any case the given name stays, and the failing open below reports it.
  if (!platform::FileExists(path)) path = platform::ResolvePathIgnoringCase(name).value_or(name);
  if (!file.Open(path, platform::OpenMode::ReadOnly, TraceRecordLength())) {
    file.ClearIoResult();
    platform::ShowError("error during opening inputfile " + name);
    return false;
  }
  const int64_t traces = file.Size();
  // Surplus traces are accepted: with 100 in the header, a file of 120 passes and one of 99 fails.
  // The message raises a negative size to 0.
  if (traces < FileHeader.NumberOfTraces) {
    file.Close();
    file.ClearIoResult();
    platform::ShowError("data file holds " + std::to_string(std::max<int64_t>(traces, 0)) + " of " +
                        std::to_string(FileHeader.NumberOfTraces) + " traces - please check " + name);
    return false;
  }
  return true;
}

namespace {

// ReadTrace on records of `recordSize` bytes that `readRecord(buffer)` reads, telling whether a
// whole record came, with the header and record buffers of `t`. A record size beyond the record
// type (a file opened with a damaged length) reads nothing.
template <typename RecordReader>
bool ReadTraceRecord(RecordReader&& readRecord, int64_t recordSize, std::span<float> samples, int32_t n,
                     TraceGlobals& t = Traces) {
  // The size is compared before the read, because the read fills the buffer with a whole record
  // whatever its capacity.
  const auto readOneRecord = [&](void* buffer, std::size_t capacity) {
    return recordSize <= static_cast<int64_t>(capacity) && readRecord(buffer);
  };
  const int32_t count = ConvertedSampleCount(n, samples.size());
  // Sample 1 goes to element 1 and element 0 keeps its value. The null pointer for count 0 is
  // never dereferenced.
  float* out = count > 0 ? samples.data() + 1 : nullptr;
  switch (FileHeader.DataFormat) {
    case DataFormatNew16Bit:
      // The layout in memory equals the stored one, so header and samples arrive in place with a
      // single read.
      if (!readOneRecord(&t.TraceHeader, sizeof t.TraceHeader)) return false;
      SmallIntsToFloats(t.TraceHeader.Samples, out, count);
      return true;
    case DataFormatNewFloat:
      if (!readOneRecord(&t.Format3Record, sizeof t.Format3Record)) return false;
      // Only bytes 0..129 are copied; Reserved and Samples of TraceHeader keep what an earlier
      // trace left there. The samples of this trace are found in `samples` and in Format3Record.
      std::memcpy(&t.TraceHeader, &t.Format3Record, TraceHeaderFieldBytes);
      StoredFloatsToSamples(RecordBytes(&t.Format3Record) + offsetof(TTraceRecord3, Samples), out, count);
      return true;
    case DataFormatOldFloat:
      if (!readOneRecord(&t.Format1Record, sizeof t.Format1Record)) return false;
      WidenOldTraceHeader(t.Format1Record.Header, t.TraceHeader);
      StoredFloatsToSamples(RecordBytes(&t.Format1Record) + offsetof(TTraceRecord1, Samples), out, count);
      return true;
    default: {
      if (!readOneRecord(&t.Format0Record, sizeof t.Format0Record)) return false;
      WidenOldTraceHeader(t.Format0Record.Header, t.TraceHeader);
      // The two reserved bytes and the samples go behind the header, where a format-2 record
      // holds them, so that TraceHeader.Samples holds the stored samples.
      constexpr std::size_t kOldTailOffset = sizeof(TOldTraceHeader);
      // 156 - 2 = 154: the two reserved bytes land on the last two of the wide header, and the
      // samples start at 156, exactly at TraceHeader.Samples.
      constexpr std::size_t kNewTailOffset = sizeof(TTraceHeader) - sizeof(TTraceRecord0::Reserved);
      const int64_t tail = recordSize - static_cast<int64_t>(kOldTailOffset);
      // For 500 samples the tail is 1062 - 60 = 1002 bytes. The test keeps a negative difference
      // from becoming a huge size_t; the upper end is covered by the capacity check, since the
      // longest tail ends exactly at the end of TraceHeader.
      if (tail > 0) {
        std::memcpy(RecordBytes(&t.TraceHeader) + kNewTailOffset, RecordBytes(&t.Format0Record) + kOldTailOffset,
                    static_cast<std::size_t>(tail));
      }
      SmallIntsToFloats(t.TraceHeader.Samples, out, count);
      return true;
    }
  }
}

}  // namespace

bool ReadTrace(platform::RecordFile& file, std::span<float> samples, int32_t n) {
  // An error left from before would otherwise be taken for a failure of this read.
  file.ClearIoResult();
  const auto readRecord = [&](void* buffer) {
    file.Read(buffer, 1);
    return file.IoResult() == platform::IoOk;
  };
  return ReadTraceRecord(readRecord, file.RecordSize(), samples, n);
}

// The length comes from the current header, since this file is read in bytes; a shorter last piece
// counts as no record.
bool ReadTrace(platform::ReadAheadFile& file, std::span<float> samples, int32_t n) {
  const int64_t recordSize = TraceRecordLength();
  const auto readRecord = [&](void* buffer) {
    return file.Read(buffer, static_cast<std::size_t>(recordSize)) == static_cast<std::size_t>(recordSize);
  };
  return ReadTraceRecord(readRecord, recordSize, samples, n);
}

bool ReadTraceAt(const platform::MappedReadFile& file, int64_t record, std::span<float> samples, int32_t n) {
  return ReadTraceAt(file, record, samples, n, Traces);
}

// FileHeader is still shared: threads may decode side by side only while none changes the format
// or the sample count.
bool ReadTraceAt(const platform::MappedReadFile& file, int64_t record, std::span<float> samples, int32_t n,
                 TraceGlobals& into) {
  const int64_t recordSize = TraceRecordLength();
  const auto readRecord = [&](void* buffer) {
    const auto size = static_cast<std::size_t>(recordSize);
    // The order matters: recordSize must be known positive before it divides, and the quotient
    // test must pass before the product is formed, or the offset could overflow.
    return recordSize > 0 && record >= 0 && record <= INT64_MAX / recordSize &&
           file.ReadAt(buffer, size, record * recordSize) == size;
  };
  return ReadTraceRecord(readRecord, recordSize, samples, n, into);
}

namespace {

// Unknown codes count as old, in step with the default branch of ReadTraceRecord.
bool IsNewRecordFormat(int32_t dataFormat) { return dataFormat == DataFormatNew16Bit || dataFormat == DataFormatNewFloat; }

// The bytes the header fields take at the start of a record of `dataFormat`.
std::size_t HeaderBytesOf(int32_t dataFormat) {
  return IsNewRecordFormat(dataFormat) ? TraceHeaderFieldBytes : sizeof(TOldTraceHeader);
}

// The header fields at the start of a record of `dataFormat` into `header`, the old formats widened.
void DecodeTraceHeader(const unsigned char* bytes, int32_t dataFormat, TTraceHeader& header) {
  if (IsNewRecordFormat(dataFormat)) {
    // Unlike a full format-2 read, this leaves the Reserved bytes of `header` untouched.
    std::memcpy(&header, bytes, TraceHeaderFieldBytes);
    return;
  }
  TOldTraceHeader old;
  std::memcpy(&old, bytes, sizeof old);
  WidenOldTraceHeader(old, header);
}

}  // namespace

bool ReadTraceHeaderAt(const platform::MappedReadFile& file, int64_t record, TTraceHeader& header) {
  const int64_t recordSize = TraceRecordLength();
  const std::size_t headerBytes = HeaderBytesOf(FileHeader.DataFormat);
  // The first test also rules out a zero divisor. The strict bound on `record` leaves room for one
  // more record, so that start + recordSize cannot overflow below.
  if (recordSize < static_cast<int64_t>(headerBytes) || record < 0 || record >= INT64_MAX / recordSize) return false;
  const int64_t start = record * recordSize;
  unsigned char lastByte = 0;
  // Reading the last byte proves that the record is complete without touching its samples. In
  // format 2 with 1000 samples, record 3 starts at 3 * 2156 = 6468 and its last byte is 8623.
  if (file.ReadAt(&lastByte, 1, start + recordSize - 1) != 1) return false;
  unsigned char bytes[sizeof(TTraceHeader)];
  if (file.ReadAt(bytes, headerBytes, start) != headerBytes) return false;
  DecodeTraceHeader(bytes, FileHeader.DataFormat, header);
  return true;
}

bool ReadTraceHeaderOf(platform::RecordFile& file, int32_t dataFormat, std::vector<unsigned char>& buffer,
                       TTraceHeader& header) {
  const int64_t recordSize = file.RecordSize();
  if (recordSize < static_cast<int64_t>(HeaderBytesOf(dataFormat))) return false;
  // RecordFile reads whole records, so the samples come along. A buffer reused for records of the
  // same length is not allocated again.
  buffer.resize(static_cast<std::size_t>(recordSize));
  file.ClearIoResult();
  file.Read(buffer.data(), 1);
  if (file.IoResult() != platform::IoOk) return false;
  DecodeTraceHeader(buffer.data(), dataFormat, header);
  return true;
}

void WriteTrace(platform::RecordFile& file, std::span<const float> samples, TTraceRecord& record, int32_t n,
                const std::string& name, int64_t need, bool& failed) {
  failed = false;
  file.ClearIoResult();
  TraceGlobals& t = Traces;
  // Only these samples are refreshed in the buffer; a longer record takes the rest from what the
  // buffer already held, so pass the full sample count of the record.
  const int32_t count = ConvertedSampleCount(n, samples.size());
  const float* in = count > 0 ? samples.data() + 1 : nullptr;
  const std::size_t sampleBytes = 4 * static_cast<std::size_t>(count);
  const void* buffer = nullptr;
  std::size_t capacity = 0;
  switch (FileHeader.DataFormat) {
    case DataFormatNew16Bit:
      SamplesToSmallInts(in, record.Samples, count);
      buffer = &record;
      capacity = sizeof record;
      break;
    case DataFormatNewFloat:
      std::memcpy(&t.Format3Record, &record, TraceHeaderFieldBytes);
      // Clears bytes 130..157, so that reserved bytes of a format-3 trace read earlier into this
      // buffer are not written out.
      std::memset(RecordBytes(&t.Format3Record) + TraceHeaderFieldBytes, 0, sizeof(TTraceHeader3) - TraceHeaderFieldBytes);
      // memcpy must not get a null pointer even for zero bytes, and `in` is null when there is
      // nothing to convert.
      if (sampleBytes > 0) std::memcpy(RecordBytes(&t.Format3Record) + offsetof(TTraceRecord3, Samples), in, sampleBytes);
      buffer = &t.Format3Record;
      capacity = sizeof t.Format3Record;
      break;
    case DataFormatOldFloat:
      NarrowToOldTraceHeader(record, t.Format1Record.Header);
      std::memset(t.Format1Record.Reserved, 0, sizeof t.Format1Record.Reserved);
      if (sampleBytes > 0) std::memcpy(t.Format1Record.Samples, in, sampleBytes);
      buffer = &t.Format1Record;
      capacity = sizeof t.Format1Record;
      break;
    default:
      NarrowToOldTraceHeader(record, t.Format0Record.Header);
      std::memset(t.Format0Record.Reserved, 0, sizeof t.Format0Record.Reserved);
      SamplesToSmallInts(in, t.Format0Record.Samples, count);
      buffer = &t.Format0Record;
      capacity = sizeof t.Format0Record;
      break;
  }
  // Checked after the conversion: on a refusal the file is untouched, but the buffer, or in format
  // 2 the Samples of `record`, has already changed.
  if (!DiskSpaceAllowsWrite(name, need)) {
    failed = true;
    return;
  }
  int result = platform::IoSystemErrorBase + EINVAL;  // a record longer than any trace
  // Write takes RecordSize() bytes from the buffer, so a larger record size would read past its
  // end; the preset error then stands.
  if (file.RecordSize() <= static_cast<int64_t>(capacity)) {
    file.Write(buffer, 1);
    result = file.IoResult();
  }
  if (result == platform::IoOk) return;
  failed = true;
  platform::ShowError(result == platform::IoDiskFull ? "disk full" : "error during writing data");
  // For a record that was too long nothing was attempted on the file, so this call is what makes
  // the error pending.
  file.Bytes().RecordIoError(result);
}

// The earlier error is fetched before the seek and recorded again after it, so repositioning does
// not hide a failed write.
void SeekRecord64(platform::RecordFile& file, int64_t recordNumber) {
  const int pending = file.IoResult();
  file.Seek(recordNumber);
  if (pending != platform::IoOk) file.Bytes().RecordIoError(pending);
}

int64_t FilePosRecord64(platform::RecordFile& file) { return file.Position(); }

int64_t FileSizeRecord64(platform::RecordFile& file) { return file.Size(); }

void ClearTraceRecord() {
  TTraceRecord& record = Traces.TraceHeader;
  // Clears the samples with the header; Gain must be set afterwards. The separate conversion
  // buffers in Traces are not cleared.
  std::memset(&record, 0, sizeof record);
  record.Gain = 1.0f;
}

}  // namespace shell
