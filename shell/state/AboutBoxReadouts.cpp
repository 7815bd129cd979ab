#include "shell/state/AboutBoxReadouts.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <sstream>
#include <sys/resource.h>

#include "shell/text/NumberFormat.h"

namespace shell {
namespace {

// The number in kB after `key` in a table of "key: value kB" lines, in bytes; 0 when missing.
int64_t KiloBytesOfKey(const std::string& table, const std::string& key) {
  std::istringstream lines(table);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.compare(0, key.size(), key) != 0) continue;
    std::istringstream value(line.substr(key.size()));
    int64_t kiloBytes = 0;
    value >> kiloBytes;
    return kiloBytes * 1024;
  }
  return 0;
}

// Bytes of address space this process may map: its limit when one is set, else the user half
// of a 48-bit address space.
int64_t UsableAddressSpace() {
  constexpr int64_t userAddressSpace = int64_t{1} << 47;
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      limit.rlim_cur < static_cast<rlim_t>(userAddressSpace)) {
    return static_cast<int64_t>(limit.rlim_cur);
  }
  return userAddressSpace;
}

// The text of a system table under /proc; these report no size, so they are read to their end.
std::string ReadSystemTable(const char* path) {
  std::ifstream file(path);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

}  // namespace

MemoryStatus MemoryStatusFromTexts(const std::string& memoryTable, const std::string& processStatus,
                                   int64_t addressSpace) {
  MemoryStatus status;
  status.TotalPhysical = KiloBytesOfKey(memoryTable, "MemTotal:");
  status.AvailablePhysical = KiloBytesOfKey(memoryTable, "MemAvailable:");
  if (status.TotalPhysical > 0) {
    status.MemoryLoad = static_cast<int32_t>((status.TotalPhysical - status.AvailablePhysical) * 100 / status.TotalPhysical);
  }
  status.TotalVirtual = addressSpace;
  status.AvailableVirtual = std::max<int64_t>(0, addressSpace - KiloBytesOfKey(processStatus, "VmSize:"));
  return status;
}

MemoryStatus ReadMemoryStatus() {
  return MemoryStatusFromTexts(ReadSystemTable("/proc/meminfo"), ReadSystemTable("/proc/self/status"),
                               UsableAddressSpace());
}

int64_t AllocatedMemoryBytes() {
  const struct mallinfo2 memory = mallinfo2();
  return static_cast<int64_t>(memory.uordblks + memory.hblkhd);
}

std::string KiloByteText(int64_t bytes) {
  const std::string digits = std::to_string(bytes / 1024);
  const char separator = DecimalSeparator() == ',' ? '.' : ',';
  std::string text;
  const size_t signLength = digits.front() == '-' ? 1 : 0;
  for (size_t i = 0; i < digits.size(); ++i) {
    const size_t remaining = digits.size() - i;
    if (i > signLength && remaining % 3 == 0) text += separator;
    text += digits[i];
  }
  return text + " KB";
}

std::string MemoryLoadText(int32_t percent) { return std::to_string(percent) + " %"; }

std::string ColorsAvailableText(int32_t bitsPerPixel) {
  if (bitsPerPixel > 23) return "True Color";
  if (bitsPerPixel > 15) return "High Color";
  if (bitsPerPixel > 7) return "256";
  return "16";
}

}  // namespace shell
