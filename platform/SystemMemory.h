#pragma once
// Size of the machine's physical memory, for the memory estimates of large steps.
#include <cstdint>

namespace platform {

// Total physical memory in bytes; 0 when the system does not tell.
uint64_t PhysicalMemoryBytes();

}  // namespace platform
