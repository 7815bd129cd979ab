/*
 * Copies a profile's traces and header into two scratch files and renames them to the target names
 * once both are written. The scratch objects own their files, so an early return deletes whatever
 * was not renamed. The output header name and the write-error flag are shared globals, which the
 * copy sets around its calls.
 */
#include "analysis/ProfilePairCopy.h"

#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/UniqueFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileRoutines.h"
#include "shell/scans/DataFilesInMemoryCopies.h"

namespace analysis {
namespace {

// A scratch file that is deleted unless it was renamed into place.
class ScratchName {
 public:
  ScratchName(const std::string& folder, const char* extension) {
    // The result code stays here; callers recognise a failure by an empty Path().
    int ioResult = 0;
    path_ = platform::CreateUniqueFile(folder, "COPY", extension, ioResult);
  }
  ~ScratchName() {
    if (!path_.empty()) platform::DeleteFile(path_);
  }
  // Two objects holding one path would both delete the file.
  ScratchName(const ScratchName&) = delete;
  ScratchName& operator=(const ScratchName&) = delete;

  const std::string& Path() const { return path_; }
  bool MoveTo(const std::string& target) {
    if (!platform::RenameFile(path_, target)) return false;
    // Gives up ownership, so the destructor leaves the renamed file alone.
    path_.clear();
    return true;
  }

 private:
  std::string path_;
};

}  // namespace

bool CopyProfilePair(const std::string& source, const std::string& dataTarget, const std::string& headerTarget) {
  const std::string folder = platform::FolderOfPath(dataTarget);
  if (!shell::FileCanBeOpened(source)) {
    platform::ShowError("error during opening inputdatafile " + source);
    return false;
  }
  // Created in the target's folder, so renaming the data file does not cross volumes.
  ScratchName data(folder, ".DAT");
  ScratchName header(folder, ".PAR");
  if (data.Path().empty() || header.Path().empty()) {
    platform::ShowError("error during opening outputdatafile " + dataTarget);
    return false;
  }
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Cleared first, or an error left by an earlier write would make this copy fail.
  shell::Traces.WriteError = false;
  shell::CopyDataFile(source, data.Path(), false, 1, 1);
  if (shell::Traces.WriteError) {
    platform::ShowError("error during writing " + dataTarget + " - the file is unchanged");
    return false;
  }
  h.OutputHeaderFileName = header.Path();
  const bool headerWritten = shell::WriteFileHeader(false);
  // Set before the result is tested, so the global does not keep the scratch name on either path.
  h.OutputHeaderFileName = headerTarget;
  if (!headerWritten) return false;
  if (!data.MoveTo(dataTarget) || !header.MoveTo(headerTarget)) {
    platform::ShowError("error during writing " + dataTarget);
    return false;
  }
  return true;
}

}  // namespace analysis
