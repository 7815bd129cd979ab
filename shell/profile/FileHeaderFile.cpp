/*
 * Moves the global file header to and from parameter files on disk. Reading goes from the file
 * into a record, is checked there and reaches the globals last; writing packs the globals into a
 * record and hands it to an atomic writer. Two record layouts exist, and on reading the file size
 * tells them apart. Which file is used depends on name fields in the global header, which must be
 * set before a call. Failures are reported through return values or HeaderReadError.
 */
#include "shell/profile/FileHeaderFile.h"

#include <cstdint>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/BinaryFile.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/FileHeaderRecord.h"
#include "shell/profile/TraceFile.h"

namespace shell {
namespace {

// Files of more than this many bytes hold the current layout; smaller ones the older one.
constexpr std::int64_t LargestOldLayoutFile = 2198;

// `path` itself when it exists, else the entry that matches it ignoring case, else `path`.
std::string ExistingHeaderPath(const std::string& path) {
  if (platform::FileExists(path)) return path;
  const auto resolved = platform::ResolvePathIgnoringCase(path);
  // With no match the given path comes back, so a write can create the file under that name and a
  // read fails on opening it.
  return resolved ? *resolved : path;
}

// Reads and checks the record of `fileName`; false (after the message, unless `quiet`) when it
// cannot be used.
bool ReadHeaderRecord(const std::string& fileName, TFileHeaderRecord& rec, bool quiet = false) {
  // The message needs both conditions, but the caller gets false either way.
  const auto ShowHeaderReadError = [quiet](const std::string& text) {
    if (!quiet && FileHeader.ShowErrorMessages) platform::ShowError(text);
  };
  platform::BinaryFile file;
  if (!file.Open(ExistingHeaderPath(fileName), platform::OpenMode::ReadOnly)) {
    ShowHeaderReadError("error during reading parameterfile " + fileName);
    return false;
  }
  const std::int64_t size = file.Size();
  bool complete;
  // A file of 2198 bytes is still read in the old layout, one of 2199 in the current one. In both
  // cases it must hold at least the full record; bytes after it are ignored.
  if (size > LargestOldLayoutFile) {
    complete = size >= static_cast<std::int64_t>(sizeof rec) && file.Read(&rec, sizeof rec);
  } else {
    TOldFileHeaderRecord old;
    complete = size >= static_cast<std::int64_t>(sizeof old) && file.Read(&old, sizeof old);
    // Conversion waits for a complete read, because the old record has no defined content before
    // that.
    if (complete) OldToNewFileHeader(rec, old);
  }
  file.Close();
  if (!complete) {
    ShowHeaderReadError("incomplete parameterfile " + fileName);
    return false;
  }
  const int32_t samples = rec.NumberOfSamples;
  // The second test looks at the low 16 bits as an unsigned number, so a count of -1 appears as
  // 65535 and is refused too.
  if (samples > MaxNumberOfSamples || static_cast<uint16_t>(samples) > MaxNumberOfSamples) {
    ShowHeaderReadError("more than 65500 samples per trace in parameterfile " + fileName);
    return false;
  }
  return true;
}

// Writes `size` bytes of `record` as the whole new content of the header file `fileName`.
bool WriteHeaderRecord(const std::string& fileName, const void* record, std::int64_t size,
                       platform::AtomicFileWriter::Durability durability = platform::AtomicFileWriter::Durability::Durable) {
  // Free space equal to the record size is also refused. Unlike read errors, this message does not
  // depend on ShowErrorMessages.
  if (FileHeader.CheckDiskSpace && platform::FreeSpace(fileName) <= size) {
    platform::ShowError("not enough space on disk for parameter file ");
    return false;
  }
  platform::AtomicFileWriter writer;
  const bool written = writer.Begin(fileName, size) && writer.File().Write(record) && writer.Commit(durability);
  if (!written) platform::ShowError("error during writing parameterfile " + fileName);
  return written;
}

bool WriteHeaderFiles(bool both, bool oldFormat) {
  const FileHeaderGlobals& h = FileHeader;
  bool allWritten = true;
  const std::vector<std::string> targets =
      both ? std::vector<std::string>{h.HeaderFileName, h.HeaderFileName2}
           : std::vector<std::string>{h.OutputHeaderFileName};
  for (const std::string& target : targets) {
    // An unset name is skipped and does not count as a failure.
    if (target.empty()) continue;
    const std::string fileName = ExistingHeaderPath(target);
    TFileHeaderRecord rec;
    PackFileHeader(rec);
    if (oldFormat) {
      TOldFileHeaderRecord old;
      NewToOldFileHeader(rec, old);
      // The write stands to the left of && so that it runs even after an earlier file failed. With
      // the operands swapped, one failure would skip the remaining files.
      allWritten = WriteHeaderRecord(fileName, &old, sizeof old) && allWritten;
    } else {
      allWritten = WriteHeaderRecord(fileName, &rec, sizeof rec) && allWritten;
    }
  }
  return allWritten;
}

// HeaderFileName and HeaderFileName4 := the header name of `dataFile`, then ReadFileHeader.
void ReadHeaderOfDataFile(const std::string& dataFile, int32_t slot, int32_t mode) {
  FileHeader.HeaderFileName = HeaderFileNameFor(dataFile);
  FileHeader.HeaderFileName4 = FileHeader.HeaderFileName;
  // Source 0 selects HeaderFileName, which was set just above. Both name fields keep the new value
  // even if the read fails.
  ReadFileHeader(slot, mode, 0);
}

void ReadListedHeader(int32_t index, int32_t mode) {
  // The range test comes first because it guards the array access. A return here leaves
  // HeaderReadError as an earlier call set it.
  if (index < 1 || index > NumberOfDataSlots || FileHeader.DataFileNames[index].empty()) return;
  ReadHeaderOfDataFile(FileHeader.DataFileNames[index], index, mode);
}

}  // namespace

std::string HeaderFileNameFor(const std::string& traceFileName) {
  const std::size_t length = traceFileName.size();
  if (length == 0) return {};
  // An A as the last letter but one means a DAT-like ending: "LINE.DAT" becomes "LINE.PAR".
  // Otherwise just the last character changes, so "LINE.00T" becomes "LINE.00R". The ending is
  // upper case even for "line.dat"; reading copes with that because the path is also looked up
  // ignoring case.
  if (length >= 2 && (traceFileName[length - 2] == 'A' || traceFileName[length - 2] == 'a')) {
    return traceFileName.substr(0, length >= 3 ? length - 3 : 0) + "PAR";
  }
  return traceFileName.substr(0, length - 1) + "R";
}

void ReadFileHeader(int32_t slot, int32_t mode, int32_t source) {
  FileHeaderGlobals& h = FileHeader;
  h.HeaderReadError = false;
  h.MarkerLimitWarningArmed = true;
  // HeaderFileName must be set even when source selects one of the other names.
  if (h.HeaderFileName.empty()) {
    h.HeaderReadError = true;
    return;
  }
  TFileHeaderRecord rec;
  ClearFileHeaderRecord(rec);
  // The order matters, since source 0 to 3 is used directly as the index.
  const std::string* names[] = {&h.HeaderFileName, &h.HeaderFileName2, &h.HeaderFileName3,
                                &h.HeaderFileName4};
  if (source < 0 || source > 3 || names[source]->empty()) return;
  const std::string fileName = *names[source];
  // Unpacking happens after the record has passed its checks, so a bad file leaves the header
  // values in the globals as they were.
  if (!ReadHeaderRecord(fileName, rec)) {
    h.HeaderReadError = true;
    return;
  }
  UnpackFileHeaderToGlobals(rec, slot, mode);
}

bool WriteFileHeader(bool both) { return WriteHeaderFiles(both, false); }

bool WriteFileHeaderOldFormat(bool both) { return WriteHeaderFiles(both, true); }

bool WriteScratchFileHeaderNamed(const std::string& fileName) {
  TFileHeaderRecord rec;
  PackFileHeader(rec);
  // It writes the same current layout as WriteFileHeader, but with the ScratchOnly setting in
  // place of the default Durable.
  return WriteHeaderRecord(fileName, &rec, sizeof rec, platform::AtomicFileWriter::Durability::ScratchOnly);
}

void ReadListedFileHeader(int32_t index) { ReadListedHeader(index, HeaderModeKeepDisplay); }

void ReadListedFileHeaderWithDisplay(int32_t index) { ReadListedHeader(index, HeaderModeAll); }

bool ReadFileHeaderRecord(const std::string& fileName, TFileHeaderRecord& rec) {
  ClearFileHeaderRecord(rec);
  // The last argument suppresses messages, so the result is the caller's sole sign of failure.
  if (!fileName.empty() && ReadHeaderRecord(fileName, rec, true)) return true;
  // A read can fail after the record was filled, for example on too many samples, so it is cleared
  // again and the caller never sees rejected values.
  ClearFileHeaderRecord(rec);
  return false;
}

int32_t TraceCountOf(const TFileHeaderRecord& rec) {
  const int32_t count = rec.HeaderTraceCount;
  // A 32-bit count outside 1 to 9999998 is taken as not usable, and the 16-bit field is read as
  // unsigned instead: a stored -25536 means 40000 traces.
  return count >= 1 && count <= 9999998 ? count : static_cast<uint16_t>(int32_t{rec.TraceCount16});
}

void ReadHeaderAndFirstTrace(const std::string& dataFile) {
  if (dataFile.empty()) return;
  // The header has to come first, because the number of samples passed to ReadTrace below is taken
  // from it.
  ReadHeaderOfDataFile(dataFile, 1, HeaderModeKeepDisplay);
  if (FileHeader.HeaderReadError) return;
  platform::RecordFile file;
  // If the data file cannot be opened, the trace buffer keeps its old content and this function
  // shows no message of its own.
  if (file.Open(dataFile, platform::OpenMode::ReadOnly, TraceRecordLength())) {
    ReadTrace(file, Traces.TraceBuffer, FileHeader.NumberOfSamples);
  }
  file.Close();
}

}  // namespace shell
