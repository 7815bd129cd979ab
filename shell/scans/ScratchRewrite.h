#pragma once
// Pieces of the whole-file rewrites of trace headers: the data file is read trace by trace, every
// trace is written to a scratch profile in the project folder, and the scratch profile replaces
// the data file only when it is complete. The scratch profile has a name of its own for every
// rewrite ("DUMMY" + six letters or digits + ".DAT"), created exclusively, so that rewrites in
// other projects or other program instances never share it; it is removed when the rewrite ends.
// The header globals describe the data file throughout.
#include <string>

#include "platform/RecordFile.h"

namespace shell {

// Opens `dataFile` read-only with TraceRecordLength() (a name in another case is found too) and
// checks that it holds NumberOfTraces whole traces. False, the file closed, when it cannot be
// opened or is shorter; no message.
bool OpenRewriteSource(platform::RecordFile& file, const std::string& dataFile);

class ScratchDataFile {
 public:
  ScratchDataFile() = default;
  ~ScratchDataFile() { Remove(); }
  ScratchDataFile(const ScratchDataFile&) = delete;
  ScratchDataFile& operator=(const ScratchDataFile&) = delete;

  // Creates a new scratch file in `folder` and opens it for writing with TraceRecordLength().
  // False when it could not be created or opened (nothing is left behind).
  bool Create(const std::string& folder);
  // Its path; after a failed Create the pattern of the names tried.
  const std::string& Path() const { return path_; }
  platform::RecordFile& File() { return file_; }
  // Writes out and closes the file, keeping it for CopyScratchBack. False when a write failed:
  // with `writeFailed` (WriteTrace has shown its message) at once, otherwise when writing out the
  // buffered traces fails, with WriteTrace's messages "disk full" or "error during writing data".
  bool Finish(bool writeFailed);
  // Closes and deletes the file.
  void Remove();

 private:
  platform::RecordFile file_;
  std::string path_;
  bool created_ = false;
};

// Replaces `dataFile` with the NumberOfTraces traces of the scratch file: they are written under
// a temporary name in the data file's folder, which is renamed over the data file when every
// trace is written. On failure the data file keeps its old contents, a message is shown
// ("error during opening outputdatafile " + scratch name when the scratch file cannot be read,
// "error during opening inputdatafile " + data file name when no new data file can be created in
// its folder, "disk full" as WriteTrace shows it when the file system is full, otherwise "error
// during writing " + data file name + " - the file is unchanged") and false is returned.
bool CopyScratchBack(const std::string& scratchPath, const std::string& dataFile);

}  // namespace shell
