/*
 * Reads a radar sample file front to back and turns its samples into the shared trace buffer. Each
 * read is checked against the bytes left before it starts, and a request that cannot be met moves
 * the position to the end, so a caller's loop stops there. StartRadarTraceHeader and
 * StoreRadarSamples fill the header and buffer in shell::Traces, which hold one trace at a time.
 */
#include "io/import/RadarTraceInput.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"

namespace io {

bool RadarTraceInput::Open(const std::string& path, int64_t start) {
  std::error_code error;
  size_ = static_cast<int64_t>(std::filesystem::file_size(path, error));
  path_ = path;
  position_ = std::min(start, size_);
  return !error && file_.Open(path, position_, size_ - position_);
}

bool RadarTraceInput::Read(void* buffer, int64_t count) {
  // Comparing with the bytes left, not adding to the position, keeps a huge count from
  // overflowing.
  if (count < 0 || count > size_ - position_) {
    position_ = size_;
    return false;
  }
  return Advanced(file_.Read(buffer, static_cast<size_t>(count)), count);
}

bool RadarTraceInput::Skip(int64_t count) {
  if (count < 0 || count > size_ - position_) {
    position_ = size_;
    return false;
  }
  return Advanced(file_.Skip(static_cast<size_t>(count)), count);
}

bool RadarTraceInput::Advanced(size_t done, int64_t wanted) {
  // A read error ends the bytes as the end of the file does.
  position_ = static_cast<int64_t>(done) < wanted ? size_ : position_ + wanted;
  return static_cast<int64_t>(done) == wanted;
}

// With 70000 stored samples of 2 bytes and 65500 kept, 131000 bytes are read and 9000 skipped, so
// the next call starts at the next trace. The returned bytes last until the next call, which
// reuses the buffer.
const uint8_t* RadarTraceInput::ReadSamples(int32_t stored, int32_t kept, int32_t width) {
  kept = std::clamp(kept, 0, std::max(stored, 0));
  const int64_t keptBytes = static_cast<int64_t>(kept) * width;
  if (samples_.size() < static_cast<size_t>(keptBytes)) samples_.resize(static_cast<size_t>(keptBytes));
  if (!Read(samples_.data(), keptBytes)) return nullptr;
  if (!Skip(static_cast<int64_t>(stored - kept) * width)) return nullptr;
  return samples_.data();
}

void ReportCutOffTrace(const std::string& path, int32_t trace) {
  platform::ShowError("trace " + std::to_string(trace) + " of " + path +
                      " is cut off by the end of the file - the traces before it are converted");
}

void StartRadarTraceHeader(int32_t traceNumber, int32_t samples) {
  shell::TTraceRecord& trace = shell::Traces.TraceHeader;
  // Assigning through the base type clears the TTraceHeader part and leaves the other members of
  // the record as they are.
  static_cast<shell::TTraceHeader&>(trace) = shell::TTraceHeader{};
  trace.Gain = 1;
  trace.TraceNumber = traceNumber;
  trace.NumberOfSamples = samples;
  trace.EnsembleNumber = 1;
}

void StoreRadarSamples(const uint8_t* bytes, int32_t count, int32_t width, float scale, int32_t first) {
  float* buffer = &shell::Traces.TraceBuffer[static_cast<size_t>(first)];
  for (int32_t i = 0; i < count; ++i) {
    if (width == 4) {
      int32_t value = 0;
      // The bytes may lie at any address, so they are copied, not read through a cast pointer.
      // Values beyond 24 bits are rounded by the float.
      std::memcpy(&value, bytes + 4 * static_cast<size_t>(i), sizeof value);
      buffer[i] = static_cast<float>(value) * scale;
    } else {
      int16_t value = 0;
      std::memcpy(&value, bytes + 2 * static_cast<size_t>(i), sizeof value);
      buffer[i] = static_cast<float>(value) * scale;
    }
  }
}

}  // namespace io
