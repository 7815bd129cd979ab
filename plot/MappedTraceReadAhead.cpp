#include "plot/MappedTraceReadAhead.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/MappedReadFile.h"
#include "plot/DisplayProcessing.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace plot {
namespace {

// Traces of a block: as many as fit into this many bytes of samples, at most kMaxBlockTraces.
constexpr size_t kBlockBytes = size_t{4} << 20;
constexpr size_t kMaxBlockTraces = 1024;
// Traces of a block that one thread reads at a time.
constexpr size_t kTracesPerPart = 32;

// The record buffers a parallel thread reads into.
shell::TraceGlobals& ThreadRecordBuffers() {
  thread_local std::unique_ptr<shell::TraceGlobals> buffers;
  if (!buffers) buffers = std::make_unique<shell::TraceGlobals>();
  return *buffers;
}

// A trace that a parallel thread reads before it takes its mapping, in memory of its own, which
// stays in its cache.
std::vector<float>& ThreadTraceBuffer() {
  thread_local std::vector<float> buffer;
  return buffer;
}

}  // namespace

std::array<std::vector<MappedTraceReadAhead::Entry>, 2>& MappedTraceReadAhead::ThreadSlots() {
  thread_local std::array<std::vector<Entry>, 2> slots;
  return slots;
}

MappedTraceReadAhead::MappedTraceReadAhead(const platform::MappedReadFile& file, std::vector<int32_t> traces,
                                           int32_t samples)
    : file_(file), traces_(std::move(traces)),
      samples_(std::clamp<int32_t>(samples, 0, shell::MaxNumberOfSamples)),
      startHeader_(shell::Traces.TraceHeader),
      blockTraces_(std::clamp<size_t>(kBlockBytes / (sizeof(float) * (static_cast<size_t>(samples_) + 1)), 1,
                                      kMaxBlockTraces)),
      blocks_((traces_.size() + blockTraces_ - 1) / blockTraces_), slots_(&ThreadSlots()) {
  for (std::vector<Entry>& slot : *slots_) {
    if (slot.size() < blockTraces_) slot.resize(blockTraces_);
  }
}

void MappedTraceReadAhead::TakeMappings(const TraceColorMapping& model, int32_t firstSample, int32_t rows) {
  model_ = &model;
  firstSample_ = firstSample;
  rows_ = std::max(rows, 0);
}

size_t MappedTraceReadAhead::BlockSize(size_t b) const {
  return std::min(blockTraces_, traces_.size() - b * blockTraces_);
}

int32_t MappedTraceReadAhead::LastTraceOfBlock(size_t b) const { return traces_[b * blockTraces_ + BlockSize(b) - 1]; }

int MappedTraceReadAhead::PartsOfBlock(size_t b) const {
  return static_cast<int>((BlockSize(b) + kTracesPerPart - 1) / kTracesPerPart);
}

void MappedTraceReadAhead::ReadPart(size_t b, int part) {
  shell::TraceGlobals& buffers = ThreadRecordBuffers();
  std::vector<Entry>& slot = Slot(b);
  const size_t first = static_cast<size_t>(part) * kTracesPerPart;
  const size_t end = std::min(first + kTracesPerPart, BlockSize(b));
  for (size_t k = first; k < end; ++k) {
    Entry& e = slot[k];
    const int32_t trace = traces_[b * blockTraces_ + k];
    static_cast<shell::TTraceHeader&>(buffers.TraceHeader) = startHeader_;
    // With the mappings taken here, the samples are not kept.
    std::vector<float>& samples = model_ != nullptr ? ThreadTraceBuffer() : e.samples;
    samples.resize(static_cast<size_t>(samples_) + 1);
    e.read = shell::ReadTraceAt(file_, int64_t{trace} - 1, samples, samples_, buffers);
    if (!e.read) continue;
    e.header = buffers.TraceHeader;
    if (model_ != nullptr) {
      // The rows of the trace shown as it is (ShowTraceAsItIs), taken from its samples.
      const auto [first, last] = RowsShownOfTrace(samples.size(), firstSample_, rows_);
      const auto count = static_cast<size_t>(std::max<int64_t>(last - first + 1, 0));
      const std::span<const float> shown =
          count == 0 ? std::span<const float>() : std::span<const float>(samples).subspan(
                                                      static_cast<size_t>(firstSample_ + first - 1), count);
      e.mapping.TakeLike(*model_, rows_, first, shown);
    }
  }
}

bool MappedTraceReadAhead::TakeNext(int32_t trace) {
  if (next_ >= traces_.size() || traces_[next_] != trace) return false;
  taken_ = next_++;
  const Entry& e = Slot(taken_ / blockTraces_)[taken_ % blockTraces_];
  if (!e.read) return false;
  static_cast<shell::TTraceHeader&>(shell::Traces.TraceHeader) = e.header;
  if (model_ == nullptr) std::copy(e.samples.begin() + 1, e.samples.end(), shell::Traces.TraceBuffer.begin() + 1);
  lastTaken_ = trace;
  return true;
}

void MappedTraceReadAhead::RereadLastTaken() {
  if (lastTaken_ > 0) shell::ReadTraceAt(file_, int64_t{lastTaken_} - 1, shell::Traces.TraceBuffer, samples_);
}

}  // namespace plot
