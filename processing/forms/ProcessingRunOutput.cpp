/*
 * Judges the run by what is on disk: the header must be found, ignoring case, and the trace file
 * must hold more than 0 bytes.
 */
#include "processing/forms/ProcessingRunOutput.h"

#include <optional>
#include <string>

#include "platform/FileSystem.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/state/ShellState.h"

namespace processing {

bool RunLeftOutputPair() {
  const std::string& output = shell::Globals.OutputFileName;
  if (output.empty() || !platform::ResolvePathIgnoringCase(shell::HeaderFileNameFor(output))) return false;
  const std::optional<platform::FileStamp> stamp = platform::FileStampOf(output);
  return stamp && stamp->Size > 0;
}

}  // namespace processing
