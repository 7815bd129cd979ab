/*
 * Turns system error numbers into the small set of I/O codes, asking the file system only when
 * ENOENT leaves open whether the file or its folder is absent.
 */
#include "platform/IoResult.h"

#include <cerrno>
#include <string>
#include <sys/stat.h>

namespace platform {
namespace {

// True when the folder part of `path` names an existing folder ("" and "." count as existing).
bool FolderOfPathExists(const char* path) {
  const std::string text(path);
  const std::size_t slash = text.find_last_of('/');
  if (slash == std::string::npos) return true;
  // "logs/run/a.txt" gives "logs/run"; for "/a.txt" the slash is at 0, where substr would give an
  // empty path, so the root is named directly.
  const std::string folder = slash == 0 ? std::string("/") : text.substr(0, slash);
  struct stat info {};
  return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

int IoResultFromErrno(int error, const char* path) {
  switch (error) {
    case 0: return IoOk;
    case ENOENT:
      return path != nullptr && *path != '\0' && !FolderOfPathExists(path) ? IoPathNotFound : IoFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return IoPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY: return IoAccessDenied;
    case EMFILE:
    case ENFILE: return IoTooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return IoDiskFull;
    case EBADF: return IoFileNotOpen;
    // The offset keeps unmapped errors apart from the fixed codes: EINVAL (22 on Linux) becomes
    // 1022.
    default: return IoSystemErrorBase + error;
  }
}

}  // namespace platform
