/*
 * Keeps the coloured cells of a band of neighbouring traces, one byte per cell in rows as wide as
 * the band, for reuse while everything they depend on stays equal. CurrentSource gathers those
 * dependencies into one value, and Prepare compares it with the value kept, drops the band on a
 * difference and otherwise moves it when the wanted traces lie outside. HoldColumn marks single
 * columns of the band as held, and Holds and CopyInto go by these marks. Prepare has to come
 * before HoldColumn, which indexes the band without a check.
 */
#include "plot/PointColumnCache.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/ParallelParts.h"
#include "plot/DummyBitmaps.h"
#include "shell/profile/ProfileState.h"

namespace plot {
namespace {

// Copies of this many cells or more run in bands of rows on the parallel threads.
constexpr int64_t kParallelCopyBytes = int64_t{256} << 10;

}  // namespace

// A stamp whose two times both have a part below the millisecond counts as finely clocked: a time
// ending in .123456 s leaves 456 microseconds, one ending in .120 s leaves none. A fine time that
// happens to fall on a whole millisecond merely gets the longer wait.
std::chrono::milliseconds PointColumnCache::SettlingTime(const platform::FileStamp& stamp) {
  const auto belowMillisecond = [](platform::FileTime time) {
    return time.time_since_epoch() % std::chrono::milliseconds(1) != platform::FileTime::duration::zero();
  };
  const bool fine = belowMillisecond(stamp.Modified) && belowMillisecond(stamp.Changed);
  return fine ? std::chrono::milliseconds(100) : std::chrono::milliseconds(2000);
}

// Gives nothing when a file has no stamp, the slot has no display settings or a file changed too
// recently, since a further write could then leave an equal stamp behind.
std::optional<PointColumnSource> PointColumnCache::CurrentSource(const std::string& fileName,
                                                                 const std::string& headerName, int32_t firstSample,
                                                                 int32_t rows, int32_t slot) const {
  const std::optional<platform::FileStamp> data = platform::FileStampOf(fileName);
  const std::optional<platform::FileStamp> header = platform::FileStampOf(headerName);
  std::optional<DisplayProcessingSettings> display = CurrentDisplayProcessingSettings(slot);
  if (!data || !header || !display) return std::nullopt;
  const platform::FileTime now = std::chrono::system_clock::now();
  const auto settled = [&](const platform::FileStamp& stamp) {
    // A stamp later than the clock gives a negative age and so counts as unsettled.
    return now - std::max(stamp.Changed, stamp.Modified) >= settledAfter_.value_or(SettlingTime(stamp));
  };
  if (!settled(*data) || !settled(*header)) return std::nullopt;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  return PointColumnSource{.FileName = fileName,
                           .Data = *data,
                           .Header = *header,
                           .FirstSample = firstSample,
                           .Rows = rows,
                           .Traces = h.NumberOfTraces,
                           .ProfileStart = h.ProfileStart,
                           .TraceIncrement = h.TraceIncrement,
                           .Fill = DummyBitmapFillIndex(),
                           .Display = std::move(*display),
                           .Colors = CurrentColorMappingSettings(0, 0, false)};
}

// False means the clamped range alone exceeds maxBytes_; the source is then forgotten too. A range
// without any existing trace succeeds and leaves the band where it is.
bool PointColumnCache::Prepare(const PointColumnSource& source, int64_t first, int64_t last) {
  if (source_ != source) {
    Clear();
    source_ = source;
  }
  const int64_t a = std::max<int64_t>(first, 1);
  const int64_t b = std::min<int64_t>(last, source.Traces);
  if (a > b) return true;
  if ((b - a + 1) * source.Rows > maxBytes_) {
    Clear();
    return false;
  }
  if (a < firstTrace_ || b >= firstTrace_ + width_) PlaceBand(a, b);
  return true;
}

void PointColumnCache::PlaceBand(int64_t first, int64_t last) {
  const int64_t rows = source_->Rows;
  const int64_t traces = source_->Traces;
  const int64_t width = std::min(traces, maxBytes_ / rows);
  // The clamp keeps the band within 1 .. traces: with 50 traces and a width of 10, a centre of 3
  // gives 1 instead of -2, and a centre of 49 gives 41 instead of 44.
  const int64_t bandFirst = std::clamp((first + last) / 2 - width / 2, int64_t{1}, traces - width + 1);
  std::vector<uint8_t> cells(static_cast<size_t>(rows * width), source_->Fill);
  std::vector<uint8_t> held(static_cast<size_t>(width), 0);
  // The columns both bands cover.
  const int64_t a = std::max(bandFirst, firstTrace_);
  // After Clear width_ is 0, so b becomes 0, below a, and nothing is copied.
  const int64_t b = std::min(bandFirst + width, firstTrace_ + width_) - 1;
  if (a <= b) {
    std::copy(held_.begin() + (a - firstTrace_), held_.begin() + (b - firstTrace_ + 1), held.begin() + (a - bandFirst));
    for (int64_t r = 0; r < rows; ++r) {
      std::memcpy(cells.data() + r * width + (a - bandFirst), cells_.data() + r * width_ + (a - firstTrace_),
                  static_cast<size_t>(b - a + 1));
    }
  }
  cells_ = std::move(cells);
  held_ = std::move(held);
  firstTrace_ = bandFirst;
  width_ = width;
}

bool PointColumnCache::Holds(int64_t trace) const {
  return trace >= firstTrace_ && trace < firstTrace_ + width_ && held_[static_cast<size_t>(trace - firstTrace_)] != 0;
}

int64_t PointColumnCache::HoldColumn(int64_t trace) {
  held_[static_cast<size_t>(trace - firstTrace_)] = 1;
  return trace - firstTrace_;
}

// Trace `first` goes to byte 0 of each destination row; columns not held leave the destination
// untouched.
void PointColumnCache::CopyInto(int64_t first, int64_t last, uint8_t* bits, int64_t stride) const {
  if (!source_) return;
  // The runs of held columns, [begin, end) each.
  std::vector<std::pair<int64_t, int64_t>> runs;
  const int64_t end = std::min(last, firstTrace_ + width_ - 1) + 1;
  for (int64_t t = std::max(first, firstTrace_); t < end; ++t) {
    if (!Holds(t)) continue;
    // Held traces 5, 6 and 8 give the runs [5, 7) and [8, 9), so that neighbours share one memcpy
    // per row.
    if (runs.empty() || runs.back().second != t) runs.emplace_back(t, t);
    runs.back().second = t + 1;
  }
  // Row by row, in bands of rows on the parallel threads once the copy is large.
  const int64_t rows = source_->Rows;
  const int64_t bytes = (end - std::max(first, firstTrace_)) * rows;
  const int bands = bytes >= kParallelCopyBytes ? platform::ParallelWidth() : 1;
  platform::RunParallelParts(bands, [&](int band) {
    // Adjoining bands share their bound, so each row is copied once: 100 rows in 3 bands split at
    // 33 and 66.
    for (int64_t r = rows * band / bands; r < rows * (band + 1) / bands; ++r) {
      for (const auto& [begin, stop] : runs) {
        std::memcpy(bits + r * stride + (begin - first), cells_.data() + r * width_ + (begin - firstTrace_),
                    static_cast<size_t>(stop - begin));
      }
    }
  });
}

void PointColumnCache::Clear() {
  source_.reset();
  firstTrace_ = 1;
  width_ = 0;
  // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
  std::vector<uint8_t>().swap(cells_);
  std::vector<uint8_t>().swap(held_);
}

}  // namespace plot
