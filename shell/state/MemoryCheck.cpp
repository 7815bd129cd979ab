/*
 * Compares a requested block with 80 % of the physical memory and asks the user only when it is
 * larger. The variant for header sizes first refuses blocks beyond the whole physical memory
 * without a question. It hands the remaining ones to the kilobyte check.
 */
#include "shell/state/MemoryCheck.h"

#include <cmath>
#include <string>

#include "platform/Prompter.h"

namespace shell {

bool MemoryUseAccepted(int64_t kilobytes, uint64_t physicalBytes) {
  if (physicalBytes == 0) return true;
  // For 1,048,576,000 physical bytes the limit is 819,200 kB, and a block of exactly that size
  // passes without a question.
  const auto limit = static_cast<int64_t>(std::nearbyint(static_cast<double>(physicalBytes) * 0.8 / 1024));
  if (kilobytes <= limit) return true;
  return platform::AskYesNo("needed memory of " + std::to_string(kilobytes) +
                            " kybte exceeds 80 % of physical memory - do you want to proceed nevertheless?");
}

bool MemoryBytesAccepted(uint64_t bytes, uint64_t physicalBytes) {
  if (physicalBytes == 0) return true;
  const auto limit = static_cast<uint64_t>(std::nearbyint(static_cast<double>(physicalBytes) * 0.8));
  if (bytes <= limit) return true;
  return platform::AskYesNo("needed memory of " + std::to_string(bytes / 1048576) +
                            " Mbyte exceeds 80 % of physical memory - do you want to proceed nevertheless?");
}

bool HeaderSizedBlockAccepted(uint64_t bytes, const std::string& fileName, uint64_t physicalBytes) {
  // Rounds up so that a partial kilobyte counts: 1025 bytes become 2.
  const uint64_t kilobytes = (bytes + 1023) / 1024;
  if (physicalBytes != 0 && bytes > physicalBytes) {
    platform::ShowError("not enough memory to load " + fileName + ": needed memory of " + std::to_string(kilobytes) +
                        " kbyte exceeds the physical memory");
    return false;
  }
  return MemoryUseAccepted(static_cast<int64_t>(kilobytes), physicalBytes);
}

}  // namespace shell
