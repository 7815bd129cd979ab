#pragma once
// Reading and writing header files through the header globals.
#include <cstdint>
#include <string>

namespace shell {

struct TFileHeaderRecord;

// Name of the header file of a trace file: when the second-last character is 'A' or 'a' (a
// .DAT file) the last three characters become "PAR", otherwise the last character becomes "R"
// (LINE1.00T -> LINE1.00R, LINE1.DAT -> LINE1.PAR, line1.dat -> line1.PAR).
std::string HeaderFileNameFor(const std::string& traceFileName);

// Reads a header file into the header globals. Source 0..3 reads HeaderFileName,
// HeaderFileName2, HeaderFileName3 or HeaderFileName4; `mode` is one of the HeaderMode values
// and `slot` the display slot whose plot state is refreshed. HeaderReadError is set when
// HeaderFileName is empty or the file cannot be read: missing, incomplete (shorter than its
// layout) or claiming more than 65500 samples; a message names the file unless
// ShowErrorMessages is off, and the globals keep their values. An empty chosen name or a source
// outside 0..3 reads nothing and is no error. A file of the name in another case is found when
// the exact name does not exist.
void ReadFileHeader(int32_t slot, int32_t mode, int32_t source);

// Reads the header file `fileName` (found in another case too) into `rec` as stored, without a
// message and leaving the header globals alone, for a window that looks at many profiles at once
// (the line map). False, `rec` cleared, when the file is missing, incomplete or claims more than
// 65500 samples.
bool ReadFileHeaderRecord(const std::string& fileName, TFileHeaderRecord& rec);
// The trace count of a record as a header read takes it: HeaderTraceCount when it lies in
// 1..9999998, else the 16-bit count.
int32_t TraceCountOf(const TFileHeaderRecord& rec);

// Writes the header globals as a 3568-byte record to OutputHeaderFileName, or with `both` to
// HeaderFileName and then HeaderFileName2 (an empty name is passed over). Each file is replaced
// safely: a failed write leaves the previous file as it was and shows a message. With
// CheckDiskSpace set, a target whose file system has at most 3568 bytes free is not written.
// True when every target was written.
bool WriteFileHeader(bool both);
// The same in the older 2196-byte layout.
bool WriteFileHeaderOldFormat(bool both);
// Writes the header globals to `fileName` as it is named, without looking for a file of the name
// in another case and, unlike WriteFileHeader, without waiting for the disk: for a writer that
// makes many new headers of scratch profiles in one folder and knows that none of them exists
// in another case (a lookup lists the folder every time).
bool WriteScratchFileHeaderNamed(const std::string& fileName);

// Reads the header of DataFileNames[index] (index 1..12; nothing for an empty name or another
// index) for slot `index`: HeaderFileName and HeaderFileName4 := its header name, then
// ReadFileHeader keeping the display settings, or taking them over (WithDisplay).
void ReadListedFileHeader(int32_t index);
void ReadListedFileHeaderWithDisplay(int32_t index);

// Reads the header of `dataFile` for slot 1 keeping the display settings (HeaderFileName and
// HeaderFileName4 := its header name), then its first trace into Traces.TraceHeader and
// Traces.TraceBuffer. Nothing for an empty name; no trace is read when the header could not be
// read; trace read errors are ignored. Called by the modelling window's finite-difference
// parameters, which take a source wavelet from a profile (not built yet); the tests reach it
// directly.
void ReadHeaderAndFirstTrace(const std::string& dataFile);

}  // namespace shell
