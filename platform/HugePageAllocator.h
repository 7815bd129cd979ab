#pragma once
// An allocator for large arrays that are walked across their rows (a grid stepped along both
// axes): blocks of 2 MiB and more start on a 2 MiB boundary and are offered to the system as huge
// pages, so that such a walk does not miss the address translation cache at every step. Smaller
// blocks are plain allocations. Use as std::vector<T, platform::HugePageAllocator<T>>.
#include <cstddef>
#include <new>

namespace platform {

// A block of at least `bytes` bytes (huge-page aligned and advised from 2 MiB on); throws
// std::bad_alloc when it cannot be had. Released with ReleaseHugePageBlock.
void* AllocateHugePageBlock(std::size_t bytes);
void ReleaseHugePageBlock(void* block) noexcept;

template <class T>
struct HugePageAllocator {
  using value_type = T;
  HugePageAllocator() = default;
  template <class U>
  explicit HugePageAllocator(const HugePageAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(AllocateHugePageBlock(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t) noexcept { ReleaseHugePageBlock(p); }
  template <class U>
  bool operator==(const HugePageAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace platform
