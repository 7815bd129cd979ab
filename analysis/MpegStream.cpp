/*
 * Writes the MPEG-1 syntax: headers, intra blocks, motion vectors and repeated pictures, all
 * through one bit writer. The caller keeps the order of sequence, group, picture, slice and
 * macroblocks. Between calls the stream remembers the last DC level of each component and the last
 * vector, because only differences are written; a decoder resets its own copies at the same
 * places, so each reset here must stay where it is.
 */
#include "analysis/MpegStream.h"

#include <bit>
#include <cstdlib>

#include "analysis/MpegVlcTables.h"

namespace analysis {

namespace {

constexpr uint32_t SequenceHeaderCode = 0x000001B3;
constexpr uint32_t GroupStartCode = 0x000001B8;
constexpr uint32_t PictureStartCode = 0x00000100;
constexpr uint32_t FirstSliceStartCode = 0x00000101;  // slice vertical position 1
constexpr uint32_t SequenceEndCode = 0x000001B7;

constexpr int32_t IntraPictureType = 1;
constexpr int32_t PredictedPictureType = 2;

}  // namespace

void TMpegStream::WriteStartCode(uint32_t code) {
  // A start code is found at a byte boundary, so the unfinished byte is filled with zeros first.
  bits_.Align();
  bits_.WriteNumber(code, 32);
}

void TMpegStream::WriteSequenceHeader(int32_t width, int32_t height, int32_t rateCode) {
  WriteStartCode(SequenceHeaderCode);
  bits_.WriteNumber(static_cast<uint32_t>(width), 12);
  bits_.WriteNumber(static_cast<uint32_t>(height), 12);
  bits_.WriteNumber(1, 4);  // square pixels
  bits_.WriteNumber(static_cast<uint32_t>(rateCode), 4);
  bits_.WriteNumber(0x3FFFF, 18);  // variable bit rate
  bits_.WriteNumber(1, 1);         // marker
  bits_.WriteNumber(32, 10);       // VBV buffer size
  bits_.WriteNumber(0, 1);         // constrained parameters
  bits_.WriteNumber(0, 1);         // default intra quantiser matrix
  bits_.WriteNumber(0, 1);         // default non-intra quantiser matrix
}

void TMpegStream::WriteGopHeader(int32_t nframe, int32_t freq) {
  // Splits the count into a time code; `freq` must not be 0. Picture 1500 at 24 per second is 0
  // hours, 1 minute (1440 pictures), 2 seconds (48) and 12 pictures.
  const int32_t hours = nframe / (freq * 3600);
  nframe -= hours * freq * 3600;
  const int32_t minutes = nframe / (freq * 60);
  nframe -= minutes * freq * 60;
  const int32_t seconds = nframe / freq;
  const int32_t pictures = nframe % freq;
  WriteStartCode(GroupStartCode);
  bits_.WriteNumber(0, 1);  // drop frame
  bits_.WriteNumber(static_cast<uint32_t>(hours), 5);
  bits_.WriteNumber(static_cast<uint32_t>(minutes), 6);
  bits_.WriteNumber(1, 1);  // marker
  bits_.WriteNumber(static_cast<uint32_t>(seconds), 6);
  bits_.WriteNumber(static_cast<uint32_t>(pictures), 6);
  bits_.WriteNumber(1, 1);  // closed group
  bits_.WriteNumber(0, 1);  // broken link
  bits_.WriteNumber(0, 5);
  // Picture numbers restart in each group.
  counter_ = 0;
}

void TMpegStream::WritePictureHeader(bool pframe) {
  // The predictors start afresh with each slice, and a picture has just one. 128 is the quantised
  // DC of a mid-grey block.
  lastydc_ = lastcrdc_ = lastcbdc_ = 128;
  lastx_ = lasty_ = 0;
  WriteStartCode(PictureStartCode);
  // Only the low 10 bits are written, so the number wraps to 0 after 1023.
  bits_.WriteNumber(static_cast<uint32_t>(counter_), 10);
  ++counter_;
  bits_.WriteNumber(pframe ? PredictedPictureType : IntraPictureType, 3);
  bits_.WriteNumber(0xFFFF, 16);  // VBV delay
  if (pframe) {
    bits_.WriteNumber(1, 1);  // full-pel forward vectors
    bits_.WriteNumber(1, 3);  // forward f-code
    bits_.WriteNumber(0, 7);  // no extra information, then to the byte boundary
  } else {
    // The 61 bits so far become 64: one bit for no extra information and two of stuffing.
    bits_.WriteNumber(0, 3);
  }
}

void TMpegStream::WriteSliceHeader(int32_t quantization) {
  WriteStartCode(FirstSliceStartCode);
  bits_.WriteNumber(static_cast<uint32_t>(quantization), 5);
  bits_.WriteNumber(0, 1);  // no extra information
}

void TMpegStream::WriteIntraMacroBlockHeader(bool pframe) {
  bits_.WriteNumber(1, 1);  // address increment 1
  if (pframe) {
    bits_.WriteNumber(0b00011, 5);
  } else {
    bits_.WriteNumber(1, 1);
  }
}

void TMpegStream::WriteBlock(MpegBlock pixels, int32_t quantization, MpegBlockKind kind) {
  // An intra macroblock resets the vector prediction, so the next copied one writes its vector in
  // full.
  lastx_ = lasty_ = 0;
  ForwardDCT(pixels);
  const MpegBlock levels = QuantizeIntraBlock(pixels, quantization);
  // A reference, so the assignment at the end updates the member; it must wait until the
  // difference is written.
  int32_t& predictor = kind == MpegBlockKind::Luminance ? lastydc_ : kind == MpegBlockKind::Cb ? lastcbdc_ : lastcrdc_;
  WriteDcDifference(levels[0] - predictor, kind);
  int32_t run = 0;
  for (int32_t k = 1; k < 64; ++k) {
    // Zeros are counted, not written: levels 0, 0, -2 become run 2 with level -2. Zeros after the
    // last level are covered by the end-of-block code.
    const int32_t level = levels[ZigzagScan[k]];
    if (level == 0) {
      ++run;
    } else {
      WriteRunLevel(run, level);
      run = 0;
    }
  }
  bits_.WriteNumber(EndOfBlockCode.Bits, EndOfBlockCode.Length);
  predictor = levels[0];
}

void TMpegStream::WriteDcDifference(int32_t diff, MpegBlockKind kind) {
  // The quantised DC lies in 0..255 like its predictor, so the size is at most 8.
  const uint32_t magnitude = static_cast<uint32_t>(std::abs(diff));
  const int32_t size = std::bit_width(magnitude);
  const VlcCode& sizeCode =
      kind == MpegBlockKind::Luminance ? LuminanceDcSizeCodes[size] : ChrominanceDcSizeCodes[size];
  bits_.WriteNumber(sizeCode.Bits, sizeCode.Length);
  // A negative difference is sent as the inverted bits of its magnitude: 5 is 101, -5 is 010, both
  // of size 3. A difference of 0 has size 0 and adds no bits.
  bits_.WriteNumber(diff > 0 ? magnitude : ~magnitude, size);
}

void TMpegStream::WriteRunLevel(int32_t run, int32_t level) {
  const int32_t magnitude = std::abs(level);
  const VlcCode code = RunLevelVlc(run, magnitude);
  // Length 0 marks a pair without a code of its own, which takes the escape form below.
  if (code.Length > 0) {
    bits_.WriteNumber(code.Bits, code.Length);
    bits_.WriteNumber(level < 0 ? 1 : 0, 1);
    return;
  }
  bits_.WriteNumber(EscapeCode.Bits, EscapeCode.Length);
  bits_.WriteNumber(static_cast<uint32_t>(run), 6);
  if (magnitude <= 127) {
    bits_.WriteNumber(static_cast<uint32_t>(level), 8);  // two's complement
  } else if (level > 0) {
    bits_.WriteNumber(0, 8);
    bits_.WriteNumber(static_cast<uint32_t>(level), 8);
  } else {
    // Levels beyond 127 need a second byte: 200 is written as 0 and 200, -200 as 0x80 and 56. -128
    // also takes this form, so 0x80 is never a level by itself.
    bits_.WriteNumber(0x80, 8);
    bits_.WriteNumber(static_cast<uint32_t>(256 - magnitude), 8);
  }
}

void TMpegStream::WritePMacroBlock(int32_t x, int32_t y) {
  // A copied macroblock carries no DC, so the next intra one predicts from 128 again.
  lastydc_ = lastcrdc_ = lastcbdc_ = 128;
  bits_.WriteNumber(1, 1);      // address increment 1
  bits_.WriteNumber(0b001, 3);  // motion compensated, not coded
  WriteMotionVector(x, y);
}

void TMpegStream::WriteMotionVector(int32_t x, int32_t y) {
  const int32_t hd = x - lastx_;
  const int32_t vd = y - lasty_;
  lastx_ = x;
  lasty_ = y;
  WriteMotionCode(hd);
  WriteMotionCode(vd);
}

void TMpegStream::WriteMotionCode(int32_t value) {
  // Brings the difference into -16..16, the range of the code table: 20 becomes -12. Vectors
  // within 4 pixels differ by at most 8 and pass unchanged.
  if (value < -16) value += 32;
  if (value > 16) value -= 32;
  const VlcCode& code = MotionCodes[std::abs(value)];
  bits_.WriteNumber(code.Bits, code.Length);
  if (value != 0) bits_.WriteNumber(value < 0 ? 1 : 0, 1);
}

void TMpegStream::ReplicatePicture(int32_t blocks, int32_t n) {
  for (int32_t picture = 0; picture < n; ++picture) {
    WritePictureHeader(true);
    WriteSliceHeader(1);
    int32_t remaining = blocks;
    do {
      WritePMacroBlock(0, 0);
      --remaining;
      // The escape adds 33 to the next address increment, so 33 macroblocks are skipped, which
      // repeats them from the reference. With 100 blocks, numbers 1, 35 and 69 are written, then
      // 70 to 100 one by one. The limit of 34 leaves at least two to write after a jump, so the
      // last macroblock is always written, as a slice requires.
      if (remaining > 34) {
        remaining -= 33;
        bits_.WriteNumber(MacroblockEscapeCode.Bits, MacroblockEscapeCode.Length);
      }
    } while (remaining > 0);
  }
}

void TMpegStream::WriteEnd() {
  // Zero stuffing, which may precede a start code. The end code stays in the buffer until the
  // caller flushes.
  bits_.WriteNumber(0, 32);
  WriteStartCode(SequenceEndCode);
}

}  // namespace analysis
