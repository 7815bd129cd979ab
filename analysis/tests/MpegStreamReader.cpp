/*
 * Parses a movie stream bit by bit into plain structures and throws at the first deviation from
 * the syntax it accepts. Control goes from start code to start code; each one selects the header
 * or slice to read, and a slice is read until zero bits announce the next start code. The bit
 * position is the state shared by all steps: variable-length codes are matched without moving it
 * and then skipped. DC and vector predictors live only as long as one slice.
 */
#include "analysis/tests/MpegStreamReader.h"

#include <cstdlib>
#include <span>
#include <stdexcept>
#include <string>

#include "analysis/MpegVlcTables.h"

namespace analysis::testsupport {

namespace {

// Keeps a reference to the bytes, which must outlive the reader.
class BitReader {
 public:
  explicit BitReader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}

  // The next `count` bits (at most 32); bits beyond the end read as 0.
  uint32_t Peek(int32_t count) const {
    uint32_t value = 0;
    for (int32_t i = 0; i < count; ++i) {
      const std::size_t bit = position_ + static_cast<std::size_t>(i);
      const uint32_t b = bit / 8 < bytes_.size() ? (bytes_[bit / 8] >> (7 - bit % 8)) & 1u : 0u;
      value = (value << 1) | b;
    }
    return value;
  }
  uint32_t Read(int32_t count) {
    // Peek pads with zeros past the end; this check keeps such padding from being returned as a
    // field's value.
    if (position_ + static_cast<std::size_t>(count) > bytes_.size() * 8) Fail("stream ends inside a field");
    const uint32_t value = Peek(count);
    position_ += static_cast<std::size_t>(count);
    return value;
  }
  void Expect(uint32_t value, int32_t count, const char* what) {
    if (Read(count) != value) Fail(std::string("unexpected ") + what);
  }
  bool Matches(const VlcCode& code) const { return Peek(code.Length) == code.Bits; }
  void Skip(const VlcCode& code) { position_ += static_cast<std::size_t>(code.Length); }

  // Moves to the next start code over zero bits only; false at the end of the stream.
  bool NextStartCode() {
    while (position_ % 8 != 0) Expect(0, 1, "fill bit");
    while (position_ / 8 < bytes_.size()) {
      // The prefix is left unread, because the caller reads it together with the code byte as 32
      // bits.
      if (Peek(24) == 1) return true;
      Expect(0, 8, "stuffing byte");
    }
    return false;
  }
  bool AtEnd() const { return position_ >= bytes_.size() * 8; }

  // Being noreturn, it can end functions that must return a value, such as ReadDcSize.
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error(what + " at bit " + std::to_string(position_));
  }

 private:
  const std::vector<uint8_t>& bytes_;
  std::size_t position_ = 0;
};

// The position of a code in the table is the size it stands for, that is, the number of difference
// bits that follow.
int32_t ReadDcSize(BitReader& reader, const std::array<VlcCode, 9>& codes) {
  for (int32_t size = 0; size < static_cast<int32_t>(codes.size()); ++size) {
    if (reader.Matches(codes[size])) {
      reader.Skip(codes[size]);
      return size;
    }
  }
  reader.Fail("unknown DC size code");
}

ReadBlock ReadIntraBlock(BitReader& reader, bool luminance, int32_t& predictor) {
  ReadBlock block;
  const int32_t size = ReadDcSize(reader, luminance ? LuminanceDcSizeCodes : ChrominanceDcSizeCodes);
  if (size > 0) {
    const int32_t bits = static_cast<int32_t>(reader.Read(size));
    // A leading 1 bit means a positive value, a leading 0 a negative one stored as one's
    // complement. With size 5, 11010 is 26 and 00101 is 5 - 31 = -26.
    block.DcDifference = bits >= (1 << (size - 1)) ? bits : bits - ((1 << size) - 1);
  }
  block.Dc = predictor + block.DcDifference;
  // The caller's predictor moves on, so the next block of the same component is coded against this
  // one.
  predictor = block.Dc;
  // The DC value takes the first of the 64 places; each pair then takes its run of zeros plus one.
  int32_t coefficients = 1;
  while (!reader.Matches(EndOfBlockCode)) {
    std::pair<int32_t, int32_t> runLevel;
    if (reader.Matches(EscapeCode)) {
      reader.Skip(EscapeCode);
      runLevel.first = static_cast<int32_t>(reader.Read(6));
      const int32_t first = static_cast<int32_t>(reader.Read(8));
      // Levels that do not fit one signed byte take a second one: 0, 200 is 200 and 128, 56 is
      // -200. Otherwise the first byte is the level itself, so 246 is -10.
      if (first == 0) {
        runLevel.second = static_cast<int32_t>(reader.Read(8));
      } else if (first == 128) {
        runLevel.second = static_cast<int32_t>(reader.Read(8)) - 256;
      } else {
        runLevel.second = first < 128 ? first : first - 256;
      }
    } else {
      bool found = false;
      for (const RunLevelCode& entry : IntraAcCodes()) {
        if (reader.Matches(entry.Vlc)) {
          reader.Skip(entry.Vlc);
          // The table codes leave out the sign, which is the bit after the code.
          runLevel = {entry.Run, reader.Read(1) == 1 ? -entry.Level : entry.Level};
          found = true;
          break;
        }
      }
      if (!found) reader.Fail("unknown coefficient code");
    }
    coefficients += runLevel.first + 1;
    if (coefficients > 64) reader.Fail("block of more than 64 coefficients");
    block.RunLevels.push_back(runLevel);
  }
  reader.Skip(EndOfBlockCode);
  return block;
}

// The table index is the magnitude. Zero has no sign bit, so reading one would swallow the start
// of the next field.
int32_t ReadMotionCode(BitReader& reader) {
  for (int32_t magnitude = 0; magnitude < static_cast<int32_t>(MotionCodes.size()); ++magnitude) {
    if (reader.Matches(MotionCodes[magnitude])) {
      reader.Skip(MotionCodes[magnitude]);
      if (magnitude == 0) return 0;
      return reader.Read(1) == 1 ? -magnitude : magnitude;
    }
  }
  reader.Fail("unknown motion code");
}

// A full-pel vector of forward f-code 1 lies in -16..15.
int32_t ReconstructVector(int32_t predictor, int32_t code) {
  // The sum wraps by 32: predictor 10 with code 12 gives 22, which becomes -10.
  int32_t value = predictor + code;
  if (value > 15) value -= 32;
  if (value < -16) value += 32;
  return value;
}

void ReadSlice(BitReader& reader, ReadPicture& picture) {
  picture.Quantiser = static_cast<int32_t>(reader.Read(5));
  reader.Expect(0, 1, "extra bit of the slice");
  // Starts before the first macroblock, so that an increment of 1 leads to address 0.
  int32_t address = -1;
  int32_t dcY = 128, dcCb = 128, dcCr = 128;
  int32_t vectorX = 0, vectorY = 0;
  // A start code begins with 23 zero bits, and no macroblock does. Padding past the end also reads
  // as zeros and ends the loop.
  while (reader.Peek(23) != 0) {
    int32_t increment = 1;
    while (reader.Matches(MacroblockEscapeCode)) {
      reader.Skip(MacroblockEscapeCode);
      increment += 33;
    }
    // Only the code for 1 is accepted after the escapes, so the possible increments are 1, 34, 67
    // and so on.
    reader.Expect(1, 1, "address increment");
    ReadMacroblock macroblock;
    macroblock.Address = address += increment;
    if (increment > 1) {  // skipped macroblocks: zero vectors, predictors restart
      vectorX = vectorY = 0;
      dcY = dcCb = dcCr = 128;
    }
    // In an I-picture the single bit 1 means intra. In a P-picture 001 is a copy with a vector and
    // 00011 is intra.
    if (picture.Type == 1) {
      reader.Expect(1, 1, "intra macroblock type");
      macroblock.Intra = true;
    } else if (reader.Peek(3) == 0b001) {
      reader.Read(3);
    } else {
      reader.Expect(0b00011, 5, "macroblock type");
      macroblock.Intra = true;
    }
    if (macroblock.Intra) {
      // The next copy after an intra macroblock codes its vector in full, as a difference from
      // zero.
      vectorX = vectorY = 0;
      // All four luminance blocks share one predictor, so the second codes its difference from the
      // first, while Cb and Cr each have their own.
      for (int32_t i = 0; i < 4; ++i) macroblock.Blocks.push_back(ReadIntraBlock(reader, true, dcY));
      macroblock.Blocks.push_back(ReadIntraBlock(reader, false, dcCb));
      macroblock.Blocks.push_back(ReadIntraBlock(reader, false, dcCr));
    } else {
      // An intra macroblock after a copy codes its DC values against 128 again.
      dcY = dcCb = dcCr = 128;
      macroblock.MotionCodeX = ReadMotionCode(reader);
      macroblock.MotionCodeY = ReadMotionCode(reader);
      macroblock.Dx = vectorX = ReconstructVector(vectorX, macroblock.MotionCodeX);
      macroblock.Dy = vectorY = ReconstructVector(vectorY, macroblock.MotionCodeY);
    }
    picture.Macroblocks.push_back(std::move(macroblock));
  }
}

}  // namespace

ReadMovie ReadMpegMovie(const std::vector<uint8_t>& bytes) {
  BitReader reader(bytes);
  ReadMovie movie;
  while (reader.NextStartCode()) {
    // Checked before the code is read, so even a second end code fails, and `Ended` means that
    // nothing but zero filling followed.
    if (movie.Ended) reader.Fail("data after the sequence end");
    const uint32_t code = reader.Read(32) & 0xFF;
    if (code == 0xB3) {
      movie.Width = static_cast<int32_t>(reader.Read(12));
      movie.Height = static_cast<int32_t>(reader.Read(12));
      reader.Expect(1, 4, "aspect ratio");
      movie.RateCode = static_cast<int32_t>(reader.Read(4));
      reader.Expect(0x3FFFF, 18, "bit rate");
      reader.Expect(1, 1, "marker bit");
      reader.Expect(32, 10, "VBV buffer size");
      reader.Expect(0, 3, "flags of the sequence header");
    } else if (code == 0xB8) {
      ReadGroup group;
      // The next picture read will get this index.
      group.FirstPicture = static_cast<int32_t>(movie.Pictures.size());
      reader.Expect(0, 1, "drop frame flag");
      group.Hours = static_cast<int32_t>(reader.Read(5));
      group.Minutes = static_cast<int32_t>(reader.Read(6));
      reader.Expect(1, 1, "marker bit");
      group.Seconds = static_cast<int32_t>(reader.Read(6));
      group.Pictures = static_cast<int32_t>(reader.Read(6));
      group.Closed = reader.Read(1) == 1;
      reader.Expect(0, 1, "broken link");
      movie.Groups.push_back(group);
    } else if (code == 0x00) {
      ReadPicture picture;
      picture.TemporalReference = static_cast<int32_t>(reader.Read(10));
      picture.Type = static_cast<int32_t>(reader.Read(3));
      reader.Expect(0xFFFF, 16, "VBV delay");
      // ReconstructVector relies on both fields: full-pel vectors and f-code 1 give its range of
      // -16..15.
      if (picture.Type == 2) {
        reader.Expect(1, 1, "full-pel vectors");
        reader.Expect(1, 3, "forward f-code");
      } else if (picture.Type != 1) {
        reader.Fail("picture type " + std::to_string(picture.Type));
      }
      reader.Expect(0, 1, "extra bit of the picture");
      movie.Pictures.push_back(picture);
    } else if (code == 0x01) {
      // One slice holds the whole picture: once its macroblocks are read, a second slice is
      // refused.
      if (movie.Pictures.empty() || !movie.Pictures.back().Macroblocks.empty()) reader.Fail("slice without picture");
      ReadSlice(reader, movie.Pictures.back());
    } else if (code == 0xB7) {
      movie.Ended = true;
    } else {
      reader.Fail("start code " + std::to_string(code));
    }
  }
  // A stream that stops without the end code is still returned, with `Ended` false, so tests must
  // check that themselves.
  return movie;
}

}  // namespace analysis::testsupport
