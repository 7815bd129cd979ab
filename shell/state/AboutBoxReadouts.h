#pragma once
// The memory, disk and display read-outs of the about box and their texts.
#include <cstdint>
#include <string>

namespace shell {

// Memory of the machine and of this process, in bytes.
struct MemoryStatus {
  int64_t TotalPhysical = 0;
  int64_t AvailablePhysical = 0;
  int64_t TotalVirtual = 0;      // address space the process may use
  int64_t AvailableVirtual = 0;  // of that, not yet mapped
  int32_t MemoryLoad = 0;        // percent of the physical memory in use
};

// The status from the texts of the system's memory table (lines "MemTotal:", "MemAvailable:"
// in kB) and of the process status (line "VmSize:" in kB), with `addressSpace` bytes usable.
MemoryStatus MemoryStatusFromTexts(const std::string& memoryTable, const std::string& processStatus,
                                   int64_t addressSpace);
// The status of this machine and process now.
MemoryStatus ReadMemoryStatus();

// Bytes the program has allocated from its memory manager and not yet freed.
int64_t AllocatedMemoryBytes();

// bytes / 1024 with the digits grouped by thousands and " KB": "1,234,567 KB" ('.' groups
// when the decimal separator is ',').
std::string KiloByteText(int64_t bytes);
// "37 %".
std::string MemoryLoadText(int32_t percent);
// The colours of a display of the given depth: "True Color" above 23 bits per pixel, "High
// Color" above 15, "256" above 7, else "16".
std::string ColorsAvailableText(int32_t bitsPerPixel);

}  // namespace shell
