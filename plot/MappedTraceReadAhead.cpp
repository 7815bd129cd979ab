#include "plot/MappedTraceReadAhead.h"

#include <algorithm>
#include <memory>

#include "platform/MappedReadFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace plot {
namespace {

// Traces of a block: as many as fit into this many bytes of samples, at most kMaxBlockTraces.
constexpr size_t kBlockBytes = size_t{4} << 20;
constexpr size_t kMaxBlockTraces = 256;
// Traces of a block that one thread reads at a time.
constexpr size_t kTracesPerPart = 32;

// The record buffers a parallel thread reads into.
shell::TraceGlobals& ThreadRecordBuffers() {
  thread_local std::unique_ptr<shell::TraceGlobals> buffers;
  if (!buffers) buffers = std::make_unique<shell::TraceGlobals>();
  return *buffers;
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
    for (size_t k = 0; k < blockTraces_; ++k) slot[k].samples.resize(static_cast<size_t>(samples_) + 1);
  }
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
    e.trace = traces_[b * blockTraces_ + k];
    static_cast<shell::TTraceHeader&>(buffers.TraceHeader) = startHeader_;
    e.read = shell::ReadTraceAt(file_, int64_t{e.trace} - 1, e.samples, samples_, buffers);
    if (e.read) e.header = buffers.TraceHeader;
  }
}

bool MappedTraceReadAhead::TakeNext(int32_t trace) {
  if (next_ >= traces_.size() || traces_[next_] != trace) return false;
  const Entry& e = Slot(next_ / blockTraces_)[next_ % blockTraces_];
  ++next_;
  if (!e.read) return false;
  static_cast<shell::TTraceHeader&>(shell::Traces.TraceHeader) = e.header;
  std::copy(e.samples.begin() + 1, e.samples.end(), shell::Traces.TraceBuffer.begin() + 1);
  lastTaken_ = trace;
  return true;
}

void MappedTraceReadAhead::Finish() {
  if (lastTaken_ > 0) shell::ReadTraceAt(file_, int64_t{lastTaken_} - 1, shell::Traces.TraceBuffer, samples_);
}

}  // namespace plot
