/*
 * Carries a whole-file trace rewrite through a scratch file, so that the data file is replaced
 * only at the end. The order is OpenRewriteSource, Create, traces written through File(), Finish,
 * then CopyScratchBack with Path(), before Remove or the destructor deletes the scratch file.
 * Trace count, sample count and record length come from the shared FileHeader throughout, so it
 * must not change between these steps.
 */
#include "shell/scans/ScratchRewrite.h"

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/IoResult.h"
#include "platform/Prompter.h"
#include "platform/UniqueFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"

namespace shell {

bool OpenRewriteSource(platform::RecordFile& file, const std::string& dataFile) {
  if (!OpenTraceFileQuietly(file, dataFile)) return false;
  // A longer file passes: with NumberOfTraces 100, 120 records are accepted and 99 are refused.
  if (FileSizeRecord64(file) >= FileHeader.NumberOfTraces) return true;
  file.Close();
  file.ClearIoResult();
  return false;
}

bool ScratchDataFile::Create(const std::string& folder) {
  // An earlier scratch file must go before path_ is overwritten, or its name would be lost and the
  // file would stay.
  Remove();
  int ioResult = 0;
  path_ = platform::CreateUniqueFile(folder, "DUMMY", ".DAT", ioResult);
  if (path_.empty()) {
    path_ = platform::JoinPath(folder, "DUMMY??????.DAT");
    return false;
  }
  // Set before Open, so that the Remove after a failed Open deletes the new file.
  created_ = true;
  if (file_.Open(path_, platform::OpenMode::ReadWrite, TraceRecordLength())) return true;
  Remove();
  return false;
}

bool ScratchDataFile::Finish(bool writeFailed) {
  int result = platform::IoOk;
  if (!writeFailed) {
    // Each step runs only while result is still IoOk, so the first failure decides the message.
    if (!file_.Flush()) result = file_.PendingIoResult();
    if (result == platform::IoOk) result = file_.Bytes().FirstWriteError();
    if (result == platform::IoOk && !file_.Close()) result = file_.PendingIoResult();
  }
  file_.Close();
  file_.ClearIoResult();
  if (writeFailed) return false;
  if (result == platform::IoOk) return true;
  platform::ShowError(result == platform::IoDiskFull ? "disk full" : "error during writing data");
  return false;
}

void ScratchDataFile::Remove() {
  file_.Close();
  file_.ClearIoResult();
  if (created_) platform::DeleteFile(path_);
  created_ = false;
}

bool CopyScratchBack(const std::string& scratchPath, const std::string& dataFile) {
  platform::RecordFile in;
  if (!OpenTraceFileQuietly(in, scratchPath)) {
    platform::ShowError("error during opening outputdatafile " + scratchPath);
    return false;
  }
  std::string target = dataFile;
  // Takes the existing file's own spelling, so that the commit replaces that file instead of
  // adding a second one beside it.
  if (!platform::FileExists(target)) target = platform::ResolvePathIgnoringCase(dataFile).value_or(dataFile);
  platform::AtomicFileWriter out;
  if (!out.Begin(target, TraceRecordLength())) {
    out.IoResult();
    in.Close();
    in.ClearIoResult();
    platform::ShowError("error during opening inputdatafile " + dataFile);
    return false;
  }
  const int32_t n = FileHeader.NumberOfSamples;
  bool writeFailed = false;
  bool complete = true;
  for (int32_t t = 1; t <= FileHeader.NumberOfTraces && !writeFailed; ++t) {
    if (!ReadTrace(in, Traces.TraceBuffer, n)) {
      complete = false;
      break;
    }
    WriteTrace(out.File(), Traces.TraceBuffer, Traces.TraceHeader, n, target, TraceRecordLength(), writeFailed);
  }
  in.Close();
  in.ClearIoResult();
  // Commit is reached only when every trace was both read and written.
  const bool committed = complete && !writeFailed && out.Commit();
  out.Abandon();
  const int result = out.IoResult();
  if (committed) return true;
  // WriteTrace has told the user about a failed write; every other failure is told here.
  if (writeFailed) return false;
  platform::ShowError(result == platform::IoDiskFull ? "disk full"
                                                     : "error during writing " + dataFile + " - the file is unchanged");
  return false;
}

}  // namespace shell
