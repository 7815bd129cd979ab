#include "shell/state/MemoryCheck.h"

#include <cmath>
#include <string>

#include "platform/Prompter.h"

namespace shell {

bool MemoryUseAccepted(int64_t kilobytes, uint64_t physicalBytes) {
  if (physicalBytes == 0) return true;
  const auto limit = static_cast<int64_t>(std::nearbyint(static_cast<double>(physicalBytes) * 0.8 / 1024));
  if (kilobytes <= limit) return true;
  return platform::AskYesNo("needed memory of " + std::to_string(kilobytes) +
                            " kybte exceeds 80 % of physical memory - do you want to proceed nevertheless?");
}

}  // namespace shell
