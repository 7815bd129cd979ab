#include "modelling/SlotHelpers.h"

#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace modelling {
namespace {

// Busy polls before a waiting thread lets others run between its polls.
constexpr int kSpinsBeforeYield = 4096;

void PauseBriefly(int& spins) {
  if (spins < kSpinsBeforeYield) {
    ++spins;
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#endif
  } else {
    std::this_thread::yield();
  }
}

}  // namespace

SlotHelpers::SlotHelpers(int slots, std::function<void(int)> task)
    // Three parts whatever the slots, since a single part would run on the posting thread at
    // once; parts beyond the slots end at once.
    : task_(std::move(task)), slots_(slots), helpers_(kMaxSlots - 1, [this](int part) { Help(part + 1); }) {}

SlotHelpers::~SlotHelpers() {
  closing_.store(true, std::memory_order_release);
  helpers_.Finish();
}

void SlotHelpers::Run() {
  done_.store(0, std::memory_order_relaxed);
  for (int k = 1; k < slots_; ++k) pending_[static_cast<std::size_t>(k)].Pending.store(true, std::memory_order_release);
  task_(0);
  for (int k = 1; k < slots_; ++k) Take(k);
  int spins = 0;
  while (done_.load(std::memory_order_acquire) < slots_ - 1) PauseBriefly(spins);
}

bool SlotHelpers::Take(int slot) {
  std::atomic<bool>& pending = pending_[static_cast<std::size_t>(slot)].Pending;
  bool expected = true;
  if (!pending.load(std::memory_order_relaxed) ||
      !pending.compare_exchange_strong(expected, false, std::memory_order_acquire)) {
    return false;
  }
  task_(slot);
  done_.fetch_add(1, std::memory_order_release);
  return true;
}

void SlotHelpers::Help(int slot) {
  // A part run on the posting thread (no worker free) would wait for batches it has to post.
  if (slot >= slots_ || std::this_thread::get_id() == poster_) return;
  int spins = 0;
  while (!closing_.load(std::memory_order_acquire)) {
    if (Take(slot)) {
      spins = 0;
    } else {
      PauseBriefly(spins);
    }
  }
}

}  // namespace modelling
