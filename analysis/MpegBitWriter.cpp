/*
 * Collects bits into bytes and bytes into a buffer for the sink.
 */
#include "analysis/MpegBitWriter.h"

namespace analysis {

void MpegBitWriter::AssignStream(MpegByteSink& sink) {
  sink_ = &sink;
  pos_ = 0;
  pending_ = 0;
  pendingBits_ = 0;
  failed_ = false;
}

void MpegBitWriter::WriteNumber(uint32_t value, int32_t count) {
  if (count <= 0) return;
  const uint64_t mask = (uint64_t{1} << count) - 1;
  // Fewer than 8 bits are pending between calls, so even 32 more fit in 64. With 3 pending, 10
  // more give 13: one byte goes out, 5 bits stay.
  pending_ = (pending_ << count) | (value & mask);
  pendingBits_ += count;
  while (pendingBits_ >= 8) {
    pendingBits_ -= 8;
    PutByte(static_cast<uint8_t>(pending_ >> pendingBits_));
  }
  pending_ &= (uint64_t{1} << pendingBits_) - 1;
}

void MpegBitWriter::Align() {
  if (pendingBits_ > 0) WriteNumber(0, 8 - pendingBits_);
}

void MpegBitWriter::Flush() {
  Align();
  HandOver();
}

void MpegBitWriter::HandOver() {
  if (pos_ == 0) return;
  if (!failed_ && sink_ != nullptr && !sink_->Write(buffer_.data(), static_cast<std::size_t>(pos_))) failed_ = true;
  // Emptied even after a failure, so that PutByte never runs past the buffer.
  pos_ = 0;
}

}  // namespace analysis
