#pragma once
// The question that memory-hungry steps ask before they take more than 80 % of the physical
// memory.
#include <cstdint>
#include <string>

#include "platform/SystemMemory.h"

namespace shell {

// True when a block of `kilobytes` (units of 1024 bytes) may be allocated: it fits in 80 % of
// `physicalBytes`, the size is unknown (0), or the user answered Yes to "needed memory of <n>
// kybte exceeds 80 % of physical memory - do you want to proceed nevertheless?".
bool MemoryUseAccepted(int64_t kilobytes, uint64_t physicalBytes = platform::PhysicalMemoryBytes());

// The same for a block of `bytes`, compared in bytes and named in the question in Mbyte
// (bytes div 1048576): "needed memory of <n> Mbyte exceeds 80 % of physical memory - do you want
// to proceed nevertheless?".
bool MemoryBytesAccepted(uint64_t bytes, uint64_t physicalBytes = platform::PhysicalMemoryBytes());

// True when a block of `bytes` whose size comes from a file's header may be allocated for
// `fileName`. A block larger than the physical memory can never be held: it is refused with
// "not enough memory to load <file>: needed memory of <n> kbyte exceeds the physical memory"
// instead of failing inside the allocator. Otherwise MemoryUseAccepted decides.
bool HeaderSizedBlockAccepted(uint64_t bytes, const std::string& fileName,
                              uint64_t physicalBytes = platform::PhysicalMemoryBytes());

}  // namespace shell
