#pragma once
// Whole profiles in memory: one record per trace, or a matrix of samples. The header globals
// must describe the file (NumberOfTraces, NumberOfSamples, DataFormat); the traces are read in
// order with ReadTrace. Open and read errors end a load quietly with what it read.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Progress.h"
#include "shell/profile/TraceRecord.h"
#include "shell/scans/ScanState.h"

namespace shell {

// Most traces loaded into memory records.
inline constexpr int32_t MaxRamTraces = 262144;
// Trace-header bytes kept in a memory record and the offset of its samples.
inline constexpr int32_t RamRecordHeaderBytes = 130;
inline constexpr int32_t RamRecordSampleOffset = 154;

// One trace in memory with the layout of a format-3 record (float, 158 + 4n bytes) or of a
// format-2 record (16-bit, 156 + 2n bytes): header fields at 0..129 with NumberOfSamples set
// to the profile's count, samples 0..n from byte 154 (sample 0 is 0).
using RamTraceRecord = std::vector<uint8_t>;
// Records of traces 1..NumberOfTraces (index 0 unused).
using RamTraceRecords = std::vector<RamTraceRecord>;

// Loads every trace of `dataFile` into records (float records for DataFormat 1 and 3, 16-bit
// records with the samples rounded otherwise). loaded stays false, and nothing is allocated,
// for an empty name, more than MaxRamTraces traces or records that cannot fit in memory
// (HeaderSizedBlockAccepted). recordLength := bytes per record. With
// showProgress every 500th trace is shown as "reading data into RAM - trace no: i of N traces".
void LoadDataFileIntoRam(const std::string& dataFile, bool& loaded, RamTraceRecords& records16,
                         RamTraceRecords& recordsFloat, int32_t& recordLength, platform::Progress& progress,
                         bool showProgress);

// The header fields (bytes 0..129) and samples 0..NumberOfSamples of a loaded trace: from the
// float record for DataFormat 1 and 3, else from the 16-bit record.
void CopyTraceFromRamRecord(const RamTraceRecord& record16, const RamTraceRecord& recordFloat, TTraceHeader& header,
                            std::span<float> samples);

// matrix[i][j] := sample j of trace i (both from 1) within the caller's matrix; the entries of
// the profile are cleared first.
void ReadDataFileIntoMatrix(const std::string& dataFile, std::vector<std::vector<float>>& matrix);

}  // namespace shell
