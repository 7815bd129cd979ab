#pragma once
// The memory check of the steps that hold a whole file or a 3D block in memory: the need is
// logged and, when it exceeds the step's limit, the user is asked whether to go on.
#include <cstdint>

#include "platform/SystemMemory.h"

namespace processing {

enum class MemoryLimit {
  Available,      // the memory the program may still take (platform::AvailableMemoryBytes)
  PhysicalShare,  // 80 % of the physical memory
};

// What the machine reports; 0 where it does not tell (no limit of that kind then).
struct MemorySizes {
  uint64_t AvailableBytes = 0;
  uint64_t PhysicalBytes = 0;
};
MemorySizes CurrentMemorySizes();

// Logs "needed memory: " + kilobytes + " kybte" and compares the need with `limit`. Beyond the
// limit it asks "needed memory of <kilobytes> kybte exceeds virtual availabe memory - do you want
// to proceed nevertheless?" or "... exceeds 80 % of physical memory - ..."; true when the need fits
// or the answer is Yes. Any other answer sets `failed`.
bool StepMemoryAccepted(int64_t kilobytes, MemoryLimit limit, bool& failed,
                        const MemorySizes& sizes = CurrentMemorySizes());

}  // namespace processing
