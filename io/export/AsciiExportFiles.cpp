/*
 * Reads traces into the shared trace globals and collects output text in memory, which goes to the
 * temporary file in large pieces. A failed write is remembered until the next Begin, so writers
 * can stop early and leave the message to Finish.
 */
#include "io/export/AsciiExportFiles.h"

#include <cstddef>

#include "headers/IoState.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace io {
namespace {

// Text collected before it goes to the file in one write.
constexpr std::size_t kAsciiOutputChunk = std::size_t{1} << 20;

}  // namespace

bool ExportTraceInput::Open(const std::string& dataFileName) {
  name_ = dataFileName;
  return shell::OpenTraceFile(file_, dataFileName);
}

bool ExportTraceInput::Next() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // The sample count is taken from the header globals at each call, so they must keep describing
  // this file until the last trace is read.
  if (shell::ReadTrace(file_, shell::Traces.TraceBuffer, h.NumberOfSamples)) return true;
  platform::ShowError("error during reading inputfile " + name_);
  return false;
}

void ExportTraceInput::Rewind() { file_.Seek(0); }

bool AsciiTextOutput::Begin() {
  pending_.clear();
  failed_ = false;
  if (writer_.Begin(ExportRun.OutputFileName)) return true;
  writer_.IoResult();
  platform::ShowError("error during opening outputfile " + ExportRun.OutputFileName);
  return false;
}

bool AsciiTextOutput::WritePending() {
  if (!failed_ && !writer_.File().Bytes().Write(pending_)) failed_ = true;
  // Cleared after a failure too, so that text does not pile up while the writer winds down.
  pending_.clear();
  return !failed_;
}

bool AsciiTextOutput::EndLine() {
  pending_ += "\r\n";
  if (pending_.size() >= kAsciiOutputChunk) return WritePending();
  return !failed_;
}

bool AsciiTextOutput::WriteLine(const std::string& line) {
  pending_ += line;
  return EndLine();
}

bool AsciiTextOutput::Finish() {
  // Commit runs only if the last piece was written and no earlier write had failed.
  if (WritePending() && writer_.Commit()) return true;
  writer_.Abandon();
  writer_.IoResult();
  platform::ShowError("error during writing outputfile " + ExportRun.OutputFileName);
  return false;
}

}  // namespace io
