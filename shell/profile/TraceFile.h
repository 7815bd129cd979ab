#pragma once
// Reading and writing the traces of the current profile. Every part of the program reads and
// writes traces only through ReadTrace and WriteTrace, which convert between the record format
// of FileHeader.DataFormat and one in-memory form: the trace header in Traces.TraceHeader and
// the samples as floats in a 1-based array. A trace file is opened as a record file whose record
// size is TraceRecordLength(), so trace i is record i - 1.
//
// A typical reader: derive the header name, ReadFileHeader, OpenTraceFile, then NumberOfTraces
// times ReadTrace into Traces.TraceBuffer. A typical writer of a new file sets the header
// globals, starts a platform::AtomicFileWriter on the output with TraceRecordLength(), calls
// WriteTrace per trace on its File() until Failed is set, commits (or abandons on Failed) and
// writes the output header.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/RecordFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceRecord.h"

namespace platform {
class MappedReadFile;
class ReadAheadFile;
}  // namespace platform

namespace shell {

// Record length of the current FileHeader.DataFormat and FileHeader.NumberOfSamples.
int32_t TraceRecordLength();

// Opens the trace file `name` of the current header for reading with TraceRecordLength() (a file
// whose name differs only in case is found when `name` does not exist) and checks it against
// the header. Shows an error and returns false (the file closed) when the
// header's sample count exceeds 65500, when the file cannot be opened ("error during opening
// inputfile " + name) or when it holds fewer whole traces than FileHeader.NumberOfTraces.
bool OpenTraceFile(platform::RecordFile& file, const std::string& name);

// Reads the next record of `file` in the current DataFormat: the header fields into
// Traces.TraceHeader (the old formats widen theirs and leave Gain, TimeCollect, TraceInRecord,
// ScanDirection and the reserved bytes alone), samples 1..n into `samples` (16-bit samples as
// they are; float samples below 1e-30 in magnitude and NaN as 0). n is limited to 65500 and to
// the array. I/O errors, also reading past the end, are cleared without a message; the result
// tells whether a whole record was read (when not, no sample is converted).
bool ReadTrace(platform::RecordFile& file, std::span<float> samples, int32_t n);

// The same for the next record of a read-ahead trace file started at a record boundary, with
// records of TraceRecordLength(): the same conversion, the same side effects and the same
// result. A record not wholly in the file converts nothing.
bool ReadTrace(platform::ReadAheadFile& file, std::span<float> samples, int32_t n);

// The same for record `record` (0-based) of a trace file with records of TraceRecordLength(),
// read from its place alone.
bool ReadTraceAt(const platform::MappedReadFile& file, int64_t record, std::span<float> samples, int32_t n);
// The same with the header and record buffers of `into` in place of those of Traces, so that
// threads reading each into their own can read one file side by side.
bool ReadTraceAt(const platform::MappedReadFile& file, int64_t record, std::span<float> samples, int32_t n,
                 TraceGlobals& into);

// The header fields alone of record `record` (0-based) of a trace file with records of
// TraceRecordLength() into `header` (Traces.TraceHeader unless given), as ReadTraceAt reads them;
// the samples are neither read nor converted, so that a scan of the headers touches a fraction
// of the file. False (the header unchanged) when the record is not wholly in the file.
bool ReadTraceHeaderAt(const platform::MappedReadFile& file, int64_t record, TTraceHeader& header = Traces.TraceHeader);

// The header fields alone of the next record of `file`, a trace file of record format
// `dataFormat` opened with its record length, into `header` as ReadTrace reads them, leaving the
// header globals alone (for a window that looks at the traces of many profiles); `buffer` holds
// the record. False when no whole record was read.
bool ReadTraceHeaderOf(platform::RecordFile& file, int32_t dataFormat, std::vector<unsigned char>& buffer,
                       TTraceHeader& header);

// Converts samples 1..n and the header fields of `record` into the current DataFormat and
// writes one record at the current position of `file`. The 16-bit formats store each sample
// rounded (halves to even) and clipped to -32760..32760; format 2 converts into the Samples of
// `record` itself. With FileHeader.CheckDiskSpace on and `name` not empty, nothing is written
// when `need` bytes are not less than the free space of the file system that holds `name`
// ("not enough space on disk " + folder + " available - please check"). A failed write shows
// "disk full" or "error during writing data". On any failure `failed` is set; after a failed
// write the I/O error stays pending in `file`, so that an AtomicFileWriter refuses to commit.
void WriteTrace(platform::RecordFile& file, std::span<const float> samples, TTraceRecord& record, int32_t n,
                const std::string& name, int64_t need, bool& failed);

// Record positioning in trace files of any size (64-bit record numbers). On a closed file the
// I/O result becomes 103 and the two queries give -1. A seek happens even while an earlier I/O
// error is pending (which stays pending).
void SeekRecord64(platform::RecordFile& file, int64_t recordNumber);
int64_t FilePosRecord64(platform::RecordFile& file);
int64_t FileSizeRecord64(platform::RecordFile& file);

// Clears Traces.TraceHeader: every field 0 except Gain 1.0, the reserved bytes and all 65500
// samples 0.
void ClearTraceRecord();

}  // namespace shell
