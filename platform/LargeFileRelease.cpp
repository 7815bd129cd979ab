/*
 * Keeps a large file's blocks allocated through an open descriptor, then closes it on another
 * thread.
 */
#include "platform/LargeFileRelease.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/UnwaitedWork.h"

namespace platform {
namespace {

constexpr off_t kReleasedInBackgroundFrom = off_t{1} << 20;

}  // namespace

int HoldLargeFileContent(const std::string& path) {
  // O_NONBLOCK keeps the open from waiting for a writer on a FIFO, which the S_ISREG test then
  // rejects.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= kReleasedInBackgroundFrom) return fd;
  ::close(fd);
  return -1;
}

void ReleaseHeldContent(int& held) {
  // Cleared before the work starts, so a second call closes nothing twice.
  const int content = std::exchange(held, -1);
  if (content < 0) return;
  RunUnwaited([content] { ::close(content); });
}

}  // namespace platform
