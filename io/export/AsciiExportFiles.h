#pragma once
// The two files of an ASCII export: the data file read trace by trace into the trace globals,
// and the text file ExportRun.OutputFileName, written under a temporary name and put in place
// only when every line of it was written.
#include <string>

#include "platform/AtomicFileWriter.h"
#include "platform/RecordFile.h"

namespace io {

class ExportTraceInput {
 public:
  // Opens `dataFileName` as described by the header globals (OpenTraceFile shows the message
  // when it cannot, also when the file is shorter than its header says).
  bool Open(const std::string& dataFileName);
  // Reads the next trace into shell::Traces (header and TraceBuffer 1..NumberOfSamples). A
  // record that cannot be read shows "error during reading inputfile " + name and gives false.
  bool Next();
  // Back to the first trace.
  void Rewind();

 private:
  platform::RecordFile file_;
  std::string name_;
};

class AsciiTextOutput {
 public:
  // Starts the new content of ExportRun.OutputFileName; when it cannot be created, the message
  // "error during opening outputfile " + name and false.
  bool Begin();
  // The text not yet written: a writer appends the fields of a line here and calls EndLine.
  std::string& Text() { return pending_; }
  // Ends the line with CR LF; false once a write has failed (the writer then stops).
  bool EndLine();
  // A write has failed: the writer may stop early, Finish reports it.
  bool Failed() const { return failed_; }
  // Appends `line` as a whole line.
  bool WriteLine(const std::string& line);
  // Writes out the rest and puts the file in place. When any write failed: the message
  // "error during writing outputfile " + name, the temporary file removed (an existing file
  // of that name stays as it was) and false.
  bool Finish();

 private:
  bool WritePending();

  platform::AtomicFileWriter writer_;
  std::string pending_;
  bool failed_ = false;
};

}  // namespace io
