#include "platform/HugePageAllocator.h"

#include <sys/mman.h>

#include <cstdlib>

namespace platform {

namespace {
constexpr std::size_t kHugePage = std::size_t{2} << 20;
}  // namespace

void* AllocateHugePageBlock(std::size_t bytes) {
  if (bytes < kHugePage) {
    void* block = std::malloc(bytes == 0 ? 1 : bytes);
    if (block == nullptr) throw std::bad_alloc();
    return block;
  }
  const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
  if (rounded < bytes) throw std::bad_alloc();
  void* block = std::aligned_alloc(kHugePage, rounded);
  if (block == nullptr) throw std::bad_alloc();
  // Only advice: where the system keeps no huge pages the block is used as it is.
  ::madvise(block, rounded, MADV_HUGEPAGE);
  return block;
}

void ReleaseHugePageBlock(void* block) noexcept { std::free(block); }

}  // namespace platform
