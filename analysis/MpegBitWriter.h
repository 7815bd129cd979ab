#pragma once
// The bit writer under the movie's stream syntax: bits go most significant first into a buffer
// of 4096 bytes, which is handed to the sink whenever it is full and on Flush. Once the sink has
// failed, nothing more is handed to it.
#include <array>
#include <cstdint>

#include "analysis/MpegByteSink.h"

namespace analysis {

class MpegBitWriter {
 public:
  static constexpr int32_t BufferSize = 4096;

  // Starts writing to `sink` (not owned) with an empty buffer and no failure.
  void AssignStream(MpegByteSink& sink);
  // The low `count` bits of `value` (0..32 bits), most significant first.
  void WriteNumber(uint32_t value, int32_t count);
  // Zero bits up to the next byte boundary (none when the byte is complete).
  void Align();
  // Hands the buffered bytes to the sink, a partly filled last byte completed with zero bits.
  void Flush();
  // True once the sink has refused bytes.
  bool Failed() const { return failed_; }

 private:
  void PutByte(uint8_t byte) {
    buffer_[pos_++] = byte;
    if (pos_ == BufferSize) HandOver();
  }
  void HandOver();  // the complete bytes of the buffer to the sink

  MpegByteSink* sink_ = nullptr;
  std::array<uint8_t, BufferSize> buffer_{};
  int32_t pos_ = 0;       // complete bytes in the buffer
  uint64_t pending_ = 0;  // bits not yet a complete byte, in the low pendingBits_ bits
  int32_t pendingBits_ = 0;
  bool failed_ = false;
};

}  // namespace analysis
