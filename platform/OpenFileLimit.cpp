#include "platform/OpenFileLimit.h"

#include <dirent.h>
#include <sys/resource.h>

namespace platform {
namespace {

// The files open now, counted in the process's descriptor folder; 0 when it cannot be read.
int64_t OpenFileCount() {
  DIR* folder = ::opendir("/proc/self/fd");
  if (folder == nullptr) return 0;
  int64_t count = 0;
  while (::readdir(folder) != nullptr) ++count;
  ::closedir(folder);
  // ".", ".." and the descriptor of the folder itself.
  return count > 3 ? count - 3 : 0;
}

}  // namespace

int64_t OpenFileLimit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return -1;
  return limit.rlim_cur == RLIM_INFINITY ? INT64_MAX : static_cast<int64_t>(limit.rlim_cur);
}

bool EnsureOpenFileRoom(int64_t count) {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return false;
  if (limit.rlim_cur == RLIM_INFINITY) return true;
  // A few descriptors stay free for the headers, dialogs and libraries besides the files counted.
  constexpr int64_t kSpare = 32;
  const int64_t needed = OpenFileCount() + count + kSpare;
  if (needed <= static_cast<int64_t>(limit.rlim_cur)) return true;
  if (limit.rlim_max != RLIM_INFINITY && needed > static_cast<int64_t>(limit.rlim_max)) return false;
  rlimit raised = limit;
  raised.rlim_cur = static_cast<rlim_t>(needed);
  return ::setrlimit(RLIMIT_NOFILE, &raised) == 0;
}

}  // namespace platform
