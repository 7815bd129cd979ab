#pragma once
// The sample file of a radar format read once in order: whole stretches or nothing, the
// stored samples of one trace with those beyond 65500 passed over, and the message for a trace
// that the end of the file cuts off.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ReadAheadFile.h"

namespace io {

class RadarTraceInput {
 public:
  // Opens `path` for reading from byte `start` on; false when it cannot be opened.
  bool Open(const std::string& path, int64_t start = 0);
  void Close() { file_.Close(); }

  // Copies the next `count` bytes; false when the file ends before (the position then is the end).
  bool Read(void* buffer, int64_t count);
  // Passes over the next `count` bytes; false when the file ends before.
  bool Skip(int64_t count);
  // The bytes of the next trace's samples: `stored` samples of `width` bytes of which the
  // first `kept` are returned and the others passed over; null when the file ends before.
  const uint8_t* ReadSamples(int32_t stored, int32_t kept, int32_t width);

  int64_t Position() const { return position_; }
  int64_t Size() const { return size_; }
  bool AtEnd() const { return position_ >= size_; }
  const std::string& Path() const { return path_; }

 private:
  bool Advanced(size_t done, int64_t wanted);  // moves past `done` bytes of `wanted`

  platform::ReadAheadFile file_;
  std::string path_;
  int64_t size_ = 0;
  int64_t position_ = 0;
  std::vector<uint8_t> samples_;
};

// The message for trace `trace` of `path`, which the end of the file cuts off.
void ReportCutOffTrace(const std::string& path, int32_t trace);

// The trace header of the next trace cleared (gain 1, ensemble 1), with its trace number and
// samples.
void StartRadarTraceHeader(int32_t traceNumber, int32_t samples);
// TraceBuffer[first .. first + count - 1] := `count` signed little-endian integers of `width`
// bytes (2 or 4) at `bytes`, times `scale`.
void StoreRadarSamples(const uint8_t* bytes, int32_t count, int32_t width, float scale, int32_t first = 1);

}  // namespace io
