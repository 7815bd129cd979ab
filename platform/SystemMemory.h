#pragma once
// Size of the machine's memory, for the memory estimates of large steps.
#include <cstdint>

namespace platform {

// Total physical memory in bytes; 0 when the system does not tell.
uint64_t PhysicalMemoryBytes();

// Memory the program may still take, in bytes: what the system reports as available without
// swapping out other programs, plus the free swap space, and no more than the program's
// address-space limit leaves; 0 when the system does not tell.
uint64_t AvailableMemoryBytes();

}  // namespace platform
