/*
 * Copies the traces of a profile into a new record format and makes the header match. The trace
 * routines get the format through the shared header globals, so DataFormat is switched back and
 * forth while ConvertDataFileFormat and its helper run. The data file changes last: traces go to a
 * temporary file, the header is written, and Commit then swaps the traces in. Each failure after
 * the source is open puts the old DataFormat back.
 */
#include "io/headertables/DataFormatConversion.h"

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/IoResult.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScratchRewrite.h"

namespace headers {

// The comparison is exact, so "Old 16 bit integer" with a capital gives 2, not 0. For the codes
// 0..3 this is the inverse of DataFormatText.
int32_t DataFormatCodeOfText(const std::string& text) {
  if (text == "old 32 bit floating point") return 1;
  if (text == "old 16 bit integer") return 0;
  if (text == "new 32 bit floating point") return 3;
  return 2;
}

std::string DataFormatText(int32_t code) {
  switch (code) {
    case 0:
      return "old 16 bit integer";
    case 1:
      return "old 32 bit floating point";
    case 3:
      return "new 32 bit floating point";
    default:
      return "new 16 bit integer";
  }
}

namespace {

// Writes the traces of `in` (old format) in `newFormat` into `out`; false after a failure that
// has been reported. DataFormat is the new format afterwards.
bool WriteTracesInFormat(platform::RecordFile& in, platform::AtomicFileWriter& out, int32_t oldFormat,
                         int32_t newFormat, const std::string& dataFile) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  shell::TraceGlobals& t = shell::Traces;
  const int32_t samples = h.NumberOfSamples;
  bool failed = false;
  for (int32_t i = 1; i <= h.NumberOfTraces && !failed; ++i) {
    // The format is switched twice per trace, since one record is read in the old layout and its
    // successor written in the new one. It is the new format again before the read result is
    // tested.
    h.DataFormat = oldFormat;
    const bool read = shell::ReadTrace(in, t.TraceBuffer, samples);
    h.DataFormat = newFormat;
    if (!read) {
      platform::ShowError("error during reading inputdatafile " + dataFile);
      return false;
    }
    // A failed write sets `failed`, which ends the loop through its condition.
    shell::WriteTrace(out.File(), t.TraceBuffer, t.TraceHeader, samples, out.TargetPath(), shell::TraceRecordLength(),
                      failed);
  }
  return !failed;
}

}  // namespace

bool ConvertDataFileFormat(const std::string& dataFile, int32_t newFormat) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const int32_t oldFormat = h.DataFormat;
  platform::RecordFile in;
  if (!shell::OpenRewriteSource(in, dataFile)) {
    platform::ShowError("error during opening inputdatafile " + dataFile);
    return false;
  }
  const std::string target = in.Path();
  // Set ahead of Begin, because TraceRecordLength takes no argument and must give the length of
  // the new records.
  h.DataFormat = newFormat;
  platform::AtomicFileWriter out;
  const bool begun = out.Begin(target, shell::TraceRecordLength());
  const bool written = begun && WriteTracesInFormat(in, out, oldFormat, newFormat, dataFile);
  // The source is closed here because Commit later puts another file at the same path.
  in.Close();
  in.ClearIoResult();
  if (!begun) {
    out.IoResult();
    platform::ShowError("error during opening outputdatafile " + dataFile);
  }
  // A failed Begin leaves `written` false as well, so it also ends in this branch.
  if (!written) {
    h.DataFormat = oldFormat;
    return false;
  }

  h.HeaderFileName = shell::HeaderFileNameFor(dataFile);
  h.HeaderFileName4 = h.HeaderFileName;
  h.OutputHeaderFileName = h.HeaderFileName4;
  std::string oldHeader;
  // The old header has to be read before WriteFileHeader replaces it; it is needed again if Commit
  // fails.
  const bool headerKept = platform::ReadWholeFile(h.OutputHeaderFileName, oldHeader) == 0;
  // Leaving here means Commit is not reached, so the new traces do not replace the old ones.
  if (!shell::WriteFileHeader(false)) {
    h.DataFormat = oldFormat;
    return false;
  }
  if (!out.Commit()) {
    const int result = out.IoResult();
    // The header written a moment ago describes traces that did not take the file's place.
    if (headerKept) platform::WriteFileAtomically(h.OutputHeaderFileName, oldHeader);
    h.DataFormat = oldFormat;
    platform::ShowError(result == platform::IoDiskFull ? "disk full"
                                                       : "error during writing " + dataFile + " - the file is unchanged");
    return false;
  }
  return true;
}

}  // namespace headers
