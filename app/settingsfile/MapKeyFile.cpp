#include "app/settingsfile/MapKeyFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/TextTrim.h"
#include "platform/UserFolders.h"

namespace shell {
namespace {

std::string FirstLineTrimmed(const std::string& content) {
  return platform::TrimmedOf(std::string_view(content).substr(0, content.find('\n')), " \t\r");
}

}  // namespace

std::string MapKeyFilePath() {
  const std::string folder = platform::UserConfigFolder("sonvex");
  return folder.empty() ? std::string() : platform::JoinPath(folder, "gps-map-key");
}

bool ReadMapKeyFile(std::string& key) {
  const std::string path = MapKeyFilePath();
  std::string content;
  if (path.empty() || !platform::FileExists(path) || platform::ReadWholeFile(path, content) != 0) return false;
  const std::string stored = FirstLineTrimmed(content);
  if (stored.empty()) return false;
  key = stored;
  return true;
}

bool WriteMapKeyFile(const std::string& key) {
  const std::string path = MapKeyFilePath();
  if (key.empty()) return path.empty() || !platform::FileExists(path) || platform::DeleteFile(path);
  if (path.empty()) return false;
  const std::string folder = platform::FolderOfPath(path);
  const bool folderIsNew = !platform::FolderExists(folder);
  if (!platform::CreateFolder(folder)) return false;
  if (folderIsNew) ::chmod(folder.c_str(), S_IRWXU);
  // The new content is written into a file that takes the permissions of the one it replaces:
  // an existing file is narrowed, a missing one made empty with 0600, before the key is written.
  if (platform::FileExists(path)) {
    if (::chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0) return false;
  } else {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    ::close(fd);
  }
  return platform::WriteFileAtomically(path, key + "\n") == 0;
}

}  // namespace shell
