/*
 * Makes files and folders under random names, letting the file system decide whether a name is
 * free. Both public functions share one retry loop and differ in the create step they pass. That
 * step reports through its result and errno, so errno must still hold the cause when it returns
 * false.
 */
#include "platform/UniqueFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <random>
#include <unistd.h>

#include "platform/FileSystem.h"
#include "platform/IoResult.h"

namespace platform {

namespace {

// Tries names `prefix` + six random characters + `extension` in `folder` until `create` makes
// one (true) or fails otherwise than by an existing name (errno set).
std::string CreateUniqueEntry(const std::string& folder, const std::string& prefix, const std::string& extension,
                              int& ioResult, bool (*create)(const std::string& path)) {
  static std::mt19937 generator{std::random_device{}()};
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  // Both bounds are included: 0 to 35 covers the 36 characters and leaves out the terminating
  // zero.
  std::uniform_int_distribution<int> pick(0, 35);
  ioResult = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = prefix;
    for (int i = 0; i < 6; ++i) name += kLetters[pick(generator)];
    name += extension;
    const std::string path = folder.empty() ? name : JoinPath(folder, name);
    if (create(path)) return path;
    // Only a taken name is worth another try; a missing folder would fail the same way each time.
    if (errno != EEXIST) {
      ioResult = IoResultFromErrno(errno, path.c_str());
      return {};
    }
  }
  ioResult = IoSystemErrorBase + EEXIST;
  return {};
}

}  // namespace

std::string CreateUniqueFile(const std::string& folder, const std::string& prefix, const std::string& extension,
                             int& ioResult) {
  return CreateUniqueEntry(folder, prefix, extension, ioResult, [](const std::string& path) {
    // O_EXCL makes an existing name fail with EEXIST, which sends the loop on to another name;
    // without it the existing file would be opened and shared.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    ::close(fd);
    return true;
  });
}

std::string CreateUniqueFolder(const std::string& folder, const std::string& prefix, int& ioResult) {
  return CreateUniqueEntry(folder, prefix, {}, ioResult,
                           [](const std::string& path) { return ::mkdir(path.c_str(), 0777) == 0; });
}

}  // namespace platform
