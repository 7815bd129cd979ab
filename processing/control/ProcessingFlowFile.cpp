/*
 * Both directions move the flow as a single record of sizeof(ProcessingFlow) bytes, so the
 * struct's memory layout is the file format: changing a field makes existing files unreadable or
 * misread.
 */
#include "processing/control/ProcessingFlowFile.h"

#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"

namespace processing {

bool ReadProcessingFlowFile(const std::string& fileName, shell::ProcessingFlow& flow) {
  platform::RecordFile file;
  if (!file.Open(fileName, platform::OpenMode::ReadOnly, sizeof(shell::ProcessingFlow))) {
    platform::ShowError("error during opening input file " + fileName);
    return false;
  }
  // Read into a local first, so that a partial read cannot reach the caller's flow.
  shell::ProcessingFlow read;
  const bool complete = file.Read(&read);
  file.Close();
  if (!complete) {
    platform::ShowError("incomplete processing flow file " + fileName);
    return false;
  }
  flow = read;
  return true;
}

bool WriteProcessingFlowFile(const std::string& fileName, const shell::ProcessingFlow& flow) {
  platform::AtomicFileWriter writer;
  if (!writer.Begin(fileName, sizeof flow)) {
    platform::ShowError("error during opening output file " + fileName);
    return false;
  }
  // Commit runs only after a complete Write; it is what replaces the previous file.
  if (!writer.File().Write(&flow) || !writer.Commit()) {
    platform::ShowError("error during writing output file " + fileName);
    return false;
  }
  return true;
}

}  // namespace processing
