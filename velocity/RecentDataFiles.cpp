#include "velocity/RecentDataFiles.h"

namespace velocity {

void RecordRecentFile(RecentFileList& list, const std::string& fileName) {
  int last = 4;  // the entry that goes: the name's own place, or the oldest
  for (int i = 1; i <= 4; ++i) {
    if (list[static_cast<size_t>(i)] == fileName) {
      last = i;
      break;
    }
  }
  for (int i = last; i > 1; --i) list[static_cast<size_t>(i)] = list[static_cast<size_t>(i - 1)];
  list[1] = fileName;
}

}  // namespace velocity
