/*
 * Trace t lives in ring slot t modulo the ring's size, so reading on in order replaces the oldest
 * trace without moving samples. Traces that have left the ring are read into one of two spare
 * slots. After Open, MoveTo gets a trace and its neighbours through Fetch and ReadInto, while
 * ReadAlone bypasses the ring. The pointers they set reach into these slots, so a later move or
 * Close can make them stale.
 */
#include "picks/AutoPickTraces.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace picks {
namespace {

using shell::FileHeader;

// Memory the kept traces may take; with wider neighbour offsets the traces that no longer fit
// are read again from the file when they are needed.
constexpr int64_t kRingBytes = int64_t{256} << 20;

}  // namespace

bool AutoPickTraces::Open(const std::string& path, int32_t offset) {
  Close();
  if (!shell::OpenTraceFile(file_, path)) return false;
  const int32_t traces = FileHeader.NumberOfTraces;
  const int32_t samples = FileHeader.NumberOfSamples;
  offset_ = std::max(offset, 0);
  // From k - (offset + 1) to k + (offset + 1) there are 2 * offset + 3 traces.
  const int64_t wanted = std::min<int64_t>(2 * int64_t{offset_} + 3, std::max(traces, 1));
  // At least one slot is kept, as Fetch divides by the ring's size. With 1000 samples a slot
  // counts as 4 * 1001 + 160 = 4164 bytes, so 64465 slots fit.
  const int64_t fitting = std::max<int64_t>(1, kRingBytes / (4 * (int64_t{samples} + 1) + 160));
  ring_.resize(static_cast<size_t>(std::min(wanted, fitting)));
  for (Slot* slot : {&spareTrace_, &spareLeft_}) slot->samples = std::make_unique_for_overwrite<float[]>(samples + 1);
  for (Slot& slot : ring_) slot.samples = std::make_unique_for_overwrite<float[]>(samples + 1);
  next_ = 1;
  current_ = 0;
  return true;
}

void AutoPickTraces::Close() {
  file_.Close();
  file_.ClearIoResult();
  ring_.clear();
  trace_ = left_ = right_ = nullptr;
  header_ = nullptr;
}

bool AutoPickTraces::ReadInto(Slot& slot, int32_t t) {
  // Marked empty first, so that a failed read leaves no slot claiming a trace it does not hold.
  slot.trace = 0;
  shell::SeekRecord64(file_, t - 1);
  const int32_t samples = FileHeader.NumberOfSamples;
  if (!shell::ReadTrace(file_, std::span(slot.samples.get(), static_cast<size_t>(samples) + 1), samples)) return false;
  // Copied, because the next read reuses the shared header.
  std::memcpy(&slot.header, &shell::Traces.TraceHeader, sizeof slot.header);
  slot.trace = t;
  return true;
}

AutoPickTraces::Slot* AutoPickTraces::Fetch(int32_t t, Slot& spare) {
  const size_t capacity = ring_.size();
  Slot& home = ring_[static_cast<size_t>(t) % capacity];
  if (home.trace == t) return &home;
  if (t >= next_) {
    for (; next_ <= t; ++next_) {
      // A failure leaves next_ at the trace that failed, so a later call tries it again.
      if (!ReadInto(ring_[static_cast<size_t>(next_) % capacity], next_)) return nullptr;
    }
    return &home;
  }
  if (spare.trace == t) return &spare;
  return ReadInto(spare, t) ? &spare : nullptr;
}

bool AutoPickTraces::MoveTo(int32_t k) {
  if (ring_.empty() || k < 1 || k > FileHeader.NumberOfTraces) return false;
  // A new pass: unless every trace is kept at hand, the reading in order starts again.
  if (k < current_ && std::ssize(ring_) < FileHeader.NumberOfTraces) {
    for (Slot& slot : ring_) slot.trace = 0;
    spareTrace_.trace = spareLeft_.trace = 0;
    next_ = 1;
  }
  current_ = k;
  const int32_t step = offset_ + 1;
  const int32_t right = k <= FileHeader.NumberOfTraces - step ? k + step : k;
  const int32_t left = k > step ? k - step : k;
  // The right neighbour first: reading on to it is what may push the others out of the ring.
  const Slot* r = Fetch(right, spareTrace_);
  if (r == nullptr) return false;
  right_ = r->samples.get();
  const Slot* current = right == k ? r : Fetch(k, spareTrace_);
  if (current == nullptr) return false;
  const Slot* l = left == k ? current : Fetch(left, spareLeft_);
  if (l == nullptr) return false;
  if (right == k) right_ = current->samples.get();
  trace_ = current->samples.get();
  left_ = l->samples.get();
  header_ = &current->header;
  return true;
}

// The ring and next_ stay as they are, so a pass can go on afterwards.
bool AutoPickTraces::ReadAlone(int32_t k) {
  if (ring_.empty() || k < 1 || k > FileHeader.NumberOfTraces || !ReadInto(spareTrace_, k)) return false;
  trace_ = spareTrace_.samples.get();
  left_ = right_ = nullptr;
  header_ = &spareTrace_.header;
  return true;
}

}  // namespace picks
