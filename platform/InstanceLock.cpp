#include "platform/InstanceLock.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

// Descriptors of the locks this process holds. They are never closed: closing would release
// the lock, and the lock must last as long as the process.
std::vector<int>& HeldInstanceLocks() {
  static std::vector<int> held;
  return held;
}

bool IsPlainLockName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

// Creates the folder when missing; true when it is a folder (not a link) owned by this user.
bool PrepareLockFolder(const std::string& folder) {
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  if (::lstat(folder.c_str(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
}

}  // namespace

std::string InstanceLockFolder() {
  const char* overridden = std::getenv("SV_INSTANCE_LOCK_DIR");
  if (overridden != nullptr && *overridden != '\0') return overridden;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && *runtime != '\0') return std::string(runtime) + "/sonvex";
  return "/tmp/sonvex-" + std::to_string(::geteuid());
}

InstanceLockClaim ClaimInstanceLock(const std::string& name) {
  if (!IsPlainLockName(name)) return InstanceLockClaim::Failed;
  const std::string folder = InstanceLockFolder();
  if (!PrepareLockFolder(folder)) return InstanceLockClaim::Failed;

  const std::string path = folder + "/" + name + ".lock";
  // Close-on-exec: a program started later must not inherit, and so keep, the lock.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return InstanceLockClaim::Failed;
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    HeldInstanceLocks().push_back(fd);
    return InstanceLockClaim::Taken;
  }
  const bool held = errno == EWOULDBLOCK;
  ::close(fd);
  return held ? InstanceLockClaim::AlreadyHeld : InstanceLockClaim::Failed;
}

}  // namespace platform
