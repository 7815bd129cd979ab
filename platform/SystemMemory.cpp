/*
 * Measures memory from system figures: sysconf gives the physical size, while the available amount
 * is built from two lines of /proc/meminfo and capped by the process's own address-space limit.
 */
#include "platform/SystemMemory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace platform {
namespace {

// The value of `key` ("MemAvailable:") in /proc/meminfo in bytes; false when it is missing.
bool MemInfoBytes(const std::string& text, const std::string& key, uint64_t& bytes) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string name;
    uint64_t kilobytes = 0;
    // The line "MemAvailable: 2048 kB" splits into the name with its colon and 2048; the unit
    // stays unread and 2097152 bytes result.
    if (fields >> name >> kilobytes && name == key) {
      bytes = kilobytes * 1024;
      return true;
    }
  }
  return false;
}

}  // namespace

uint64_t PhysicalMemoryBytes() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  // sysconf reports failure as -1, which the unsigned cast would turn into a huge size.
  if (pages <= 0 || pageSize <= 0) return 0;
  return static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize);
}

uint64_t AvailableMemoryBytes() {
  std::ifstream file("/proc/meminfo");
  std::stringstream text;
  text << file.rdbuf();
  uint64_t available = 0;
  uint64_t swapFree = 0;
  if (!MemInfoBytes(text.str(), "MemAvailable:", available)) return 0;
  // Without a SwapFree line swapFree stays 0, and the available memory alone counts.
  MemInfoBytes(text.str(), "SwapFree:", swapFree);
  uint64_t bytes = available + swapFree;
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    bytes = std::min<uint64_t>(bytes, limit.rlim_cur);
  }
  return bytes;
}

}  // namespace platform
