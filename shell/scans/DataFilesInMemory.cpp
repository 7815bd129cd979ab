/*
 * Loads whole profiles into memory, either as packed byte records or as a matrix of samples.
 * Traces pass one at a time through the shared Traces buffer; StoreRamRecord packs them and
 * CopyTraceFromRamRecord unpacks them again. Both directions take the sample format from
 * FileHeader.DataFormat, so the header must not change between loading a file and copying its
 * traces.
 */
#include "shell/scans/DataFilesInMemory.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/RecordFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/state/MemoryCheck.h"

namespace shell {

namespace {

bool FloatRecordFormat(int32_t format) { return format == 1 || format == 3; }

// The samples start at byte 154 and include sample 0, so n + 1 of them are stored: 154 + 4 * (n +
// 1) or 154 + 2 * (n + 1). With 512 samples that is 2206 or 1180 bytes.
int32_t RamRecordLength(bool floatRecord, int32_t n) { return floatRecord ? 158 + 4 * n : 156 + 2 * n; }

// Header and samples of Traces into a memory record of the profile's n samples.
void StoreRamRecord(RamTraceRecord& record, bool floatRecord, int32_t n) {
  // Works on a copy, so the sample count set here does not alter the shared trace header. Bytes
  // 130 to 153 of the record are not written and keep the zeros of the allocation, as does sample
  // 0.
  TTraceHeader header;
  std::memcpy(&header, &Traces.TraceHeader, sizeof header);
  header.NumberOfSamples = static_cast<decltype(header.NumberOfSamples)>(FileHeader.NumberOfSamples);
  std::memcpy(record.data(), &header, RamRecordHeaderBytes);
  for (int32_t k = 1; k <= n; ++k) {
    const float x = Traces.TraceBuffer[k];
    uint8_t* at = record.data() + RamRecordSampleOffset;
    if (floatRecord) {
      std::memcpy(at + 4 * k, &x, 4);
    } else {
      // Rounding comes first and the limits second, so the cast gets a value that fits: 40000 is
      // stored as 32767. In the default rounding mode halves go to even, 2.5 to 2.
      const int16_t value = static_cast<int16_t>(std::clamp(std::nearbyint(x), -32768.0f, 32767.0f));
      std::memcpy(at + 2 * k, &value, 2);
    }
  }
}

// Allocates and fills one record per trace into `records`.
void LoadRecords(const std::string& dataFile, bool& loaded, RamTraceRecords& records, bool floatRecords,
                 int32_t& recordLength, platform::Progress& progress, bool showProgress, int32_t progressStep) {
  loaded = false;
  if (dataFile.empty()) return;
  const int32_t n = std::min<int32_t>(FileHeader.NumberOfSamples, MaxNumberOfSamples);
  // Set before the checks on count and memory, so the caller gets a length even when the load is
  // refused, but not for an empty name.
  recordLength = RamRecordLength(floatRecords, n);
  const int32_t traces = FileHeader.NumberOfTraces;
  if (traces > MaxRamTraces || traces < 0) return;
  // Counts the vector objects as well as their bytes, and widens before multiplying so that the
  // product does not wrap at 32 bits.
  const uint64_t bytes = static_cast<uint64_t>(traces) * (static_cast<uint64_t>(recordLength) + sizeof(RamTraceRecord));
  if (!HeaderSizedBlockAccepted(bytes, dataFile)) return;
  // Means that the records are allocated, not that traces were read: if the open or a read fails
  // below, loaded stays true and the remaining records hold zeros.
  loaded = true;
  records.assign(static_cast<size_t>(traces) + 1, RamTraceRecord{});
  for (int32_t i = 1; i <= traces; ++i) records[i].assign(static_cast<size_t>(recordLength), 0);
  platform::RecordFile file;
  if (!OpenTraceFileQuietly(file, dataFile)) return;
  std::fill(Traces.TraceBuffer.begin(), Traces.TraceBuffer.begin() + n + 1, 0.0f);
  for (int32_t i = 1; i <= traces; ++i) {
    if (!ReadTrace(file, Traces.TraceBuffer, n)) break;
    StoreRamRecord(records[i], floatRecords, n);
    if (showProgress && i % progressStep == 0) {
      progress.SetText("reading data into RAM - trace no: " + std::to_string(i) + " of " + std::to_string(traces) +
                       " traces");
    }
  }
  file.Close();
  file.ClearIoResult();
}

}  // namespace

void LoadDataFileIntoRam(const std::string& dataFile, bool& loaded, RamTraceRecords& records16,
                         RamTraceRecords& recordsFloat, int32_t& recordLength, platform::Progress& progress,
                         bool showProgress) {
  const bool floatRecords = FloatRecordFormat(FileHeader.DataFormat);
  // The record set of the other format is left as the caller passed it.
  LoadRecords(dataFile, loaded, floatRecords ? recordsFloat : records16, floatRecords, recordLength, progress,
              showProgress, 500);
}

void CopyTraceFromRamRecord(const RamTraceRecord& record16, const RamTraceRecord& recordFloat, TTraceHeader& header,
                            std::span<float> samples) {
  const bool floatRecord = FloatRecordFormat(FileHeader.DataFormat);
  const RamTraceRecord& record = floatRecord ? recordFloat : record16;
  const int32_t width = floatRecord ? 4 : 2;
  // A record too short for sample 0, such as the empty one at index 0, leaves header and samples
  // unchanged.
  if (record.size() < static_cast<size_t>(RamRecordSampleOffset + width)) return;
  std::memcpy(&header, record.data(), RamRecordHeaderBytes);
  // Index of the last sample stored: a float record of 2206 bytes gives 2052 / 4 - 1 = 512.
  const int64_t inRecord = (static_cast<int64_t>(record.size()) - RamRecordSampleOffset) / width - 1;
  // The smallest of the header's count, the record and the caller's span limits the copy; entries
  // of the span beyond it keep their values.
  const int64_t last = std::min<int64_t>({FileHeader.NumberOfSamples, inRecord, static_cast<int64_t>(samples.size()) - 1});
  for (int64_t k = 0; k <= last; ++k) {
    const uint8_t* at = record.data() + RamRecordSampleOffset + width * k;
    if (floatRecord) {
      std::memcpy(&samples[k], at, 4);
    } else {
      int16_t value;
      std::memcpy(&value, at, 2);
      samples[k] = value;
    }
  }
}

void ReadDataFileIntoMatrix(const std::string& dataFile, std::vector<std::vector<float>>& matrix) {
  const int32_t n = FileHeader.NumberOfSamples;
  const size_t rows = std::min<size_t>(matrix.size(), static_cast<size_t>(std::max(FileHeader.NumberOfTraces, 0)) + 1);
  // Clearing first leaves zeros, not an earlier profile, in the rows of traces that cannot be
  // read. A negative trace count is taken as 0 above, which makes this loop empty.
  for (size_t i = 1; i < rows; ++i) {
    const int64_t last = std::min<int64_t>(n, static_cast<int64_t>(matrix[i].size()) - 1);
    for (int64_t j = 1; j <= last; ++j) matrix[i][j] = 0;
  }
  ForEachTrace(dataFile, FileHeader.NumberOfTraces, [&](int32_t k) {
    // Traces beyond the caller's matrix are passed over, and rows may differ in length.
    if (static_cast<size_t>(k) >= matrix.size()) return;
    std::vector<float>& row = matrix[k];
    const int64_t last = std::min<int64_t>(n, static_cast<int64_t>(row.size()) - 1);
    for (int64_t j = 1; j <= last; ++j) row[j] = Traces.TraceBuffer[j];
  });
}

}  // namespace shell
