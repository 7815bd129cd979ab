#include "shell/project/CommentFile.h"

#include <optional>

#include "platform/FileSystem.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/state/ShellState.h"

namespace shell {
namespace {

// The entry `name` of the project folder as it exists on disk (any case), or the name as given
// when there is none.
std::string ProjectFile(const std::string& name) {
  // Never a file relative to the working folder.
  const std::string folder = Globals.ProjectDir.empty() ? std::string("/") : Globals.ProjectDir;
  const std::optional<std::string> entry = platform::FindEntryInFolder(folder, name);
  return platform::JoinPath(folder, entry.value_or(name));
}

std::string PerFileCommentFile(const std::string& dataFileName) {
  std::string name = ExtractFileNameUpper(dataFileName);
  RemoveFileExtension(name);
  return ProjectFile(name + "_COMMENT.FIL");
}

}  // namespace

std::string CommentFileToRead(const std::string& dataFileName) {
  if (GlobalSettings.CommentMarkerFileFromDataFileName != 0) {
    const std::string own = PerFileCommentFile(dataFileName);
    if (platform::FileExists(own)) return own;
  }
  return ProjectFile("COMMENT.FIL");
}

std::string CommentFileToWrite(const std::string& dataFileName) {
  if (GlobalSettings.CommentMarkerFileFromDataFileName != 0) return PerFileCommentFile(dataFileName);
  return ProjectFile("COMMENT.FIL");
}

}  // namespace shell
