/*
 * Logs the memory a step needs and lets the user decide when it exceeds the limit.
 */
#include "processing/steps/StepMemoryCheck.h"

#include <string>

#include "platform/Prompter.h"
#include "processing/control/ProcessingControlState.h"
#include "shell/state/MemoryCheck.h"

namespace processing {

MemorySizes CurrentMemorySizes() { return {platform::AvailableMemoryBytes(), platform::PhysicalMemoryBytes()}; }

bool StepMemoryAccepted(int64_t kilobytes, MemoryLimit limit, bool& failed, const MemorySizes& sizes) {
  ProcessingStatus.LogLines.push_back("needed memory: " + std::to_string(kilobytes) + " kybte");
  bool accepted = true;
  // Available bytes are rounded down to whole kilobytes: 10000 bytes count as 9, so a need of 10
  // asks. An unknown size of 0 asks nothing.
  if (limit == MemoryLimit::PhysicalShare) {
    accepted = shell::MemoryUseAccepted(kilobytes, sizes.PhysicalBytes);
  } else if (sizes.AvailableBytes != 0 && kilobytes > static_cast<int64_t>(sizes.AvailableBytes / 1024)) {
    accepted = platform::AskYesNo("needed memory of " + std::to_string(kilobytes) +
                                  " kybte exceeds virtual availabe memory - do you want to proceed nevertheless?");
  }
  // Only ever raised here, so an earlier failure survives.
  if (!accepted) failed = true;
  return accepted;
}

}  // namespace processing
