#include "processing/steps/KirchhoffBlocks.h"

#include <algorithm>
#include <chrono>
#include <thread>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/ParallelParts.h"

namespace processing {
namespace {

// A pause of a thread that waits for another one on its core, a few dozen cycles.
inline void SpinPause() {
#if defined(__x86_64__)
  _mm_pause();
#endif
}

}  // namespace

void SpinLock::lock() {
  while (held_.exchange(true, std::memory_order_acquire)) {
    while (held_.load(std::memory_order_relaxed)) SpinPause();
  }
}

int32_t BlocksInFlight(int64_t bytesPerBlock) {
  constexpr int64_t kBytes = int64_t{64} << 20;
  return static_cast<int32_t>(std::clamp<int64_t>(kBytes / std::max<int64_t>(bytesPerBlock, 1), 2, 16));
}

BlockSchedule::BlockSchedule(int32_t inFlight) : blocks_(static_cast<size_t>(inFlight)) {}

void BlockSchedule::Run(int32_t count, const std::function<bool(int32_t, BlockItems&)>& setUp,
                        const std::function<void(int32_t, int32_t)>& work, const std::function<bool(int32_t)>& write) {
  const auto doItem = [&](int32_t b, int32_t item) {
    work(b, item);
    Done(b, item);
  };
  // A part that runs on this thread returns at once: this thread takes items in its own loop.
  const std::thread::id stepThread = std::this_thread::get_id();
  const auto takeItems = [&](int) {
    if (std::this_thread::get_id() == stepThread) return;
    int32_t b = 0;
    int32_t item = 0;
    for (;;) {
      const uint64_t seen = Version();
      if (Begin(b, item)) {
        doItem(b, item);
      } else if (Stopped()) {
        return;
      } else {
        WaitForChange(seen);
      }
    }
  };
  platform::ParallelPartsRun helpers(platform::ParallelWidth(), takeItems);
  // However this thread leaves the loop, the workers stop before `helpers` waits for them.
  const struct StopOnLeaving {
    BlockSchedule& schedule;
    ~StopOnLeaving() { schedule.Stop(); }
  } stopOnLeaving{*this};
  const auto inFlight = static_cast<int32_t>(blocks_.size());
  bool going = true;
  while (going && written_ < count) {
    const uint64_t seen = Version();
    int32_t b = 0;
    int32_t item = 0;
    if (OldestDone()) {
      going = write(written_);
      MarkWritten();
    } else if (published_ < count && published_ - written_ < inFlight) {
      going = setUp(published_, At(published_).Items);
      if (going) Publish();
    } else if (Begin(b, item)) {
      doItem(b, item);
    } else {
      WaitForChange(seen);
    }
  }
}

void BlockSchedule::Publish() {
  Block& block = At(published_);
  {
    const std::lock_guard lock(lock_);
    block.Begun = 0;
    block.SetUpsLeft = block.Items.SetUps;
    block.SumsOpen = false;
    block.ItemsLeft.store(block.Items.Items);
    ++published_;
    OpenSums();
  }
  Changed();
}

bool BlockSchedule::OldestDone() {
  return written_ < published_ && At(written_).ItemsLeft.load(std::memory_order_acquire) == 0;
}

void BlockSchedule::MarkWritten() {
  const std::lock_guard lock(lock_);
  ++written_;
  // The slot of a block written takes a later one: no thread looks at it any more.
  firstOpen_ = std::max(firstOpen_, written_);
}

void BlockSchedule::Stop() {
  stopped_.store(true);
  Changed();
}

void BlockSchedule::WaitForChange(uint64_t seen) {
  // Changes come every few microseconds while the cores sum; the ends of a run and a write that
  // waits for the disk leave longer gaps.
  constexpr auto kAwake = std::chrono::milliseconds(2);
  constexpr int kPausesPerLook = 64;
  const auto start = std::chrono::steady_clock::now();
  while (Version() == seen) {
    if (std::chrono::steady_clock::now() - start > kAwake) {
      std::unique_lock lock(sleep_);
      ++sleepers_;
      woken_.wait(lock, [&] { return Version() != seen; });
      --sleepers_;
      return;
    }
    for (int k = 0; k < kPausesPerLook; ++k) SpinPause();
  }
}

bool BlockSchedule::Begin(int32_t& block, int32_t& item) {
  if (Stopped()) return false;
  const std::lock_guard lock(lock_);
  for (int32_t b = firstOpen_; b < published_; ++b) {
    Block& open = At(b);
    if (open.Begun < open.Items.SetUps || (open.Begun < open.Items.Items && open.SumsOpen)) {
      block = b;
      item = open.Begun++;
      return true;
    }
    if (b == firstOpen_ && open.Begun == open.Items.Items) ++firstOpen_;
  }
  return false;
}

void BlockSchedule::Done(int32_t block, int32_t item) {
  Block& done = At(block);
  const bool setUp = item < done.Items.SetUps;
  const bool last = done.ItemsLeft.fetch_sub(1, std::memory_order_acq_rel) == 1;
  if (!setUp && !last) return;
  if (setUp) {
    const std::lock_guard lock(lock_);
    if (--done.SetUpsLeft == 0) OpenSums();
  }
  Changed();
}

// Under the lock: the sums of a block open once its set-ups are done and every earlier block that
// added traces they sum has its set-ups done.
void BlockSchedule::OpenSums() {
  for (int32_t b = written_; b < published_; ++b) {
    Block& closed = At(b);
    if (closed.SumsOpen) continue;
    bool prepared = closed.SetUpsLeft == 0;
    for (int32_t x = written_; x < b && prepared; ++x) {
      prepared = At(x).Items.LastAdded < closed.Items.FirstSummed || At(x).SetUpsLeft == 0;
    }
    closed.SumsOpen = prepared;
  }
}

// The count grows before the sleepers are counted, and a sleeper is counted before it looks at
// the count: either it sees the change or it is woken.
void BlockSchedule::Changed() {
  version_.fetch_add(1);
  if (sleepers_.load() == 0) return;
  { const std::lock_guard lock(sleep_); }
  woken_.notify_all();
}

}  // namespace processing
