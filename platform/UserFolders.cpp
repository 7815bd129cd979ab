/*
 * Works out the user's folders from environment variables and sets up a private runtime folder
 * when none is named. The data and configuration folders are returned as paths only;
 * EnsureRuntimeFolder alone creates a folder and changes the environment.
 */
#include "platform/UserFolders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace platform {
namespace {

// $variable when it is an absolute path, else $HOME + "/" + homeFallback; "" without either.
std::string BaseFolder(const char* variable, std::string_view homeFallback, std::string_view application) {
  const char* base = std::getenv(variable);
  // A relative value is passed over: with XDG_DATA_HOME=data and HOME=/home/u, the data folder of
  // "app" is /home/u/.local/share/app.
  if (base != nullptr && base[0] == '/') return JoinPath(base, application);
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] != '/') return std::string();
  return JoinPath(JoinPath(home, homeFallback), application);
}

// The name of this process's user; its number when the system does not know it.
std::string UserName() {
  const uid_t uid = ::getuid();
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_name != nullptr && found->pw_name[0] != '\0') {
    // pw_name points into buffer, so the name is copied into the returned string before buffer
    // goes.
    return found->pw_name;
  }
  return std::to_string(uid);
}

}  // namespace

bool EnsureRuntimeFolder() {
  const char* current = std::getenv("XDG_RUNTIME_DIR");
  if (current != nullptr && current[0] != '\0') return true;
  const char* temporary = std::getenv("TMPDIR");
  const std::string base = temporary != nullptr && temporary[0] == '/' ? temporary : "/tmp";
  const std::string folder = JoinPath(base, "runtime-" + UserName());
  if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) return false;
  struct stat info {};
  // The name may have existed before, so kind and owner are checked; lstat does not follow a link,
  // so a link is refused as no directory.
  if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) return false;
  // A folder found with mode 0755 is narrowed to 0700 here.
  if ((info.st_mode & 07777) != S_IRWXU && ::chmod(folder.c_str(), S_IRWXU) != 0) return false;
  // Set last, so that a failure in the steps above leaves the environment as it was.
  return ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1) == 0;
}

bool FolderWritable(const std::string& folder) {
  return FolderExists(folder) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::string UserDataFolder(std::string_view application) {
  return BaseFolder("XDG_DATA_HOME", ".local/share", application);
}

std::string UserConfigFolder(std::string_view application) {
  return BaseFolder("XDG_CONFIG_HOME", ".config", application);
}

}  // namespace platform
