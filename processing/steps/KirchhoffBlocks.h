#pragma once
// The output traces of a Kirchhoff run in blocks between two progress points, migrated on all
// cores ahead of their writing, with no wait of the cores at the end of a block. The step's thread
// sets the blocks up in order (reading their traces), writes each one once its work items are
// done and takes items in between; the kept workers take items the whole run. Each block's items
// are its set-ups (each on its own) and then its sums, which begin once the set-ups of the block
// and of every earlier block that added traces they sum are done.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace processing {

// What the schedule knows of a block: its items and the input traces they touch.
struct BlockItems {
  int32_t SetUps = 0;  // items 0..SetUps - 1; the sums follow up to Items - 1
  int32_t Items = 0;
  // The sums read the input traces FirstSummed..LastAdded; the set-ups prepare those the block
  // adds, up to LastAdded.
  int32_t FirstSummed = 1;
  int32_t LastAdded = 0;
};

// A lock for the few instructions of a schedule change. Its waiters keep their core: a thread
// put to sleep on a lock, or yielding its core, may take far longer to run again (milliseconds
// where the cores are virtual or shared) than any holder keeps this one.
class SpinLock {
 public:
  void lock();
  void unlock() { held_.store(false, std::memory_order_release); }

 private:
  std::atomic<bool> held_{false};
};

// Blocks in flight: enough that the cores find items while the step's thread reads and writes,
// within about 64 MiB of samples held for them.
int32_t BlocksInFlight(int64_t bytesPerBlock);

class BlockSchedule {
 public:
  // At most `inFlight` blocks set up and not yet written: the caller keeps what its block b
  // needs in slot b mod inFlight.
  explicit BlockSchedule(int32_t inFlight);

  // Runs blocks 0..count - 1: setUp(b, items) on this thread, in order, and false when the run
  // stops there; work(b, item) on any thread; write(b) on this thread, in order, once every item
  // of block b is done, and false when the run stops there. While the kept workers serve another
  // run, this thread does all.
  void Run(int32_t count, const std::function<bool(int32_t, BlockItems&)>& setUp,
           const std::function<void(int32_t, int32_t)>& work, const std::function<bool(int32_t)>& write);

 private:
  struct Block {
    BlockItems Items;
    int32_t Begun = 0;
    int32_t SetUpsLeft = 0;
    bool SumsOpen = false;
    std::atomic<int32_t> ItemsLeft{0};
  };

  Block& At(int32_t b) { return blocks_[static_cast<size_t>(b) % blocks_.size()]; }
  // On the step's thread.
  void Publish();
  bool OldestDone();
  void MarkWritten();
  void Stop();
  bool Stopped() const { return stopped_.load(); }
  // A count that grows with every change that may let an item begin or a block be written.
  uint64_t Version() const { return version_.load(); }
  // Returns once the count changed from `seen`: at once while the change comes soon, else asleep.
  void WaitForChange(uint64_t seen);
  // Item `item` of block `block` begins on the calling thread; false when none may begin now.
  bool Begin(int32_t& block, int32_t& item);
  void Done(int32_t block, int32_t item);
  void OpenSums();
  void Changed();

  std::vector<Block> blocks_;
  // Changed by the step's thread only, under the lock.
  int32_t published_ = 0;
  int32_t written_ = 0;
  // Under the lock: the blocks before firstOpen_ have every item begun.
  SpinLock lock_;
  int32_t firstOpen_ = 0;
  std::atomic<bool> stopped_{false};
  std::atomic<uint64_t> version_{0};
  // The threads asleep in WaitForChange.
  std::mutex sleep_;
  std::condition_variable woken_;
  std::atomic<int32_t> sleepers_{0};
};

}  // namespace processing
