#include "platform/UniqueFile.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <unistd.h>

#include "platform/FileSystem.h"
#include "platform/IoResult.h"

namespace platform {

std::string CreateUniqueFile(const std::string& folder, const std::string& prefix, const std::string& extension,
                             int& ioResult) {
  static std::mt19937 generator{std::random_device{}()};
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::uniform_int_distribution<int> pick(0, 35);
  ioResult = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = prefix;
    for (int i = 0; i < 6; ++i) name += kLetters[pick(generator)];
    name += extension;
    const std::string path = folder.empty() ? name : JoinPath(folder, name);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      return path;
    }
    if (errno != EEXIST) {
      ioResult = IoResultFromErrno(errno, path.c_str());
      return {};
    }
  }
  ioResult = IoSystemErrorBase + EEXIST;
  return {};
}

}  // namespace platform
