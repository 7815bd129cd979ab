// SEG-2 export: the layout checked by a reader written from the SEG-2 standard, the trace limit,
// and the export read back through our own import.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/export/RecordFormatExport.h"
#include "io/export/Seg2Export.h"
#include "io/export/tests/RecordExportFixture.h"
#include "io/import/Seg2Import.h"
#include "shell/profile/ProfileState.h"

namespace io::exporttest {
namespace {

// A SEG-2 file as the standard describes it (numbers least significant byte first).
struct Seg2Trace {
  // The defaults of 0 match what Seg2At returns past the end of the file, so a field that could
  // not be read fails its comparison.
  uint16_t blockId = 0, blockSize = 0;
  uint32_t dataBytes = 0, samples = 0;
  uint8_t code = 0;
  std::vector<std::string> strings;
  size_t stringsEnd = 0;  // offset in the block behind the last string
  std::string data;
};
struct Seg2File {
  uint16_t blockId = 0, revision = 0, pointerBytes = 0, traceCount = 0;
  std::string terminators;  // bytes 8..13
  std::string reserved;     // bytes 14..31
  // Offsets from the start of the file, one per trace; ParseSeg2 finds the traces through these
  // alone, so a wrong pointer shows up as wrong block fields.
  std::vector<uint32_t> pointers;
  std::vector<std::string> strings;
  size_t stringsEnd = 0;
  std::vector<Seg2Trace> traces;
};

// A read that would pass the end gives 0 instead of touching foreign memory. The copy allows odd
// offsets, which the string entries produce, and takes the bytes in host order, so the host must
// be little-endian.
template <typename T>
T Seg2At(const std::string& bytes, size_t offset) {
  T value{};
  if (offset + sizeof(T) <= bytes.size()) std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return value;
}

// Strings from `offset` on: a 16-bit length of the whole entry, the text, a terminating 0; a
// length of 0 or the end of the block ends them.
std::vector<std::string> Seg2Strings(const std::string& bytes, size_t offset, size_t end, size_t& stringsEnd) {
  std::vector<std::string> strings;
  while (offset + 2 <= end) {
    const uint16_t length = Seg2At<uint16_t>(bytes, offset);
    // An entry reaching beyond the block ends the list too, leaving stringsEnd at its start.
    if (length == 0 || offset + length > end) break;
    // The length counts its own two bytes: "UNITS METERS" has 12 characters and an entry length of
    // 2 + 12 + 1 = 15.
    const std::string entry = bytes.substr(offset + 2, length - 2);
    strings.push_back(entry.substr(0, entry.find('\0')));
    offset += length;
  }
  // This is the offset of the closing zero length, not of the byte behind it.
  stringsEnd = offset;
  return strings;
}

// Reads the file block, then follows each pointer to its trace. substr throws when its start lies
// beyond the file, so a badly truncated file ends the test with an exception rather than a failed
// comparison.
Seg2File ParseSeg2(const std::string& bytes) {
  Seg2File f;
  f.blockId = Seg2At<uint16_t>(bytes, 0);
  f.revision = Seg2At<uint16_t>(bytes, 2);
  f.pointerBytes = Seg2At<uint16_t>(bytes, 4);
  f.traceCount = Seg2At<uint16_t>(bytes, 6);
  f.terminators = bytes.substr(8, 6);
  f.reserved = bytes.substr(14, 18);
  for (size_t i = 0; i < f.traceCount; ++i) f.pointers.push_back(Seg2At<uint32_t>(bytes, 32 + 4 * i));
  // The file strings may run up to the first trace block; without traces the end of the file
  // bounds them.
  const size_t firstTrace = f.pointers.empty() ? bytes.size() : f.pointers[0];
  f.strings = Seg2Strings(bytes, 32 + f.pointerBytes, firstTrace, f.stringsEnd);
  for (const uint32_t p : f.pointers) {
    Seg2Trace t;
    t.blockId = Seg2At<uint16_t>(bytes, p);
    t.blockSize = Seg2At<uint16_t>(bytes, p + 2);
    t.dataBytes = Seg2At<uint32_t>(bytes, p + 4);
    t.samples = Seg2At<uint32_t>(bytes, p + 8);
    t.code = Seg2At<uint8_t>(bytes, p + 12);
    t.strings = Seg2Strings(bytes, p + 32, p + t.blockSize, t.stringsEnd);
    // Made relative to the block, so that one expected value holds for every trace.
    t.stringsEnd -= p;
    t.data = bytes.substr(p + t.blockSize, t.dataBytes);
    f.traces.push_back(t);
  }
  return f;
}

class Seg2ExportTest : public RecordExportFixture {
 protected:
  // The base SetUp resets the header globals to their defaults, so the increments must be set
  // after it.
  void SetUp() override {
    RecordExportFixture::SetUp();
    shell::FileHeader.TraceIncrement = 0.25F;
    shell::FileHeader.TimeIncrement = 0.1F;
  }
};

struct Seg2LayoutCase {
  int32_t dataFormat;
  const char* timeUnit;
  uint32_t sampleBytes;
  uint8_t code;
  const char* yAxis;
  const char* delay;
  const char* interval;
};

TEST_F(Seg2ExportTest, LayoutFollowsTheStandardByteForByte) {
  // Times are written in seconds, so 0.1 ns becomes 1E-10, while a depth profile keeps its numbers
  // unscaled. Data format 3 gives 4-byte floats with code 4, format 2 gives 16-bit integers with
  // code 1.
  const Seg2LayoutCase cases[] = {
      {3, "ns", 4, 4, "Y_AXIS  TIME", "DELAY -2.50000E-09", "SAMPLE_INTERVAL  1.00000E-10"},
      {2, "METER", 2, 1, "Y_AXIS DEPTH", "DELAY -2.50000E+00", "SAMPLE_INTERVAL  1.00000E-01"},
  };
  for (const Seg2LayoutCase& c : cases) {
    SCOPED_TRACE(c.timeUnit);
    shell::FileHeader.TimeDimension = c.timeUnit;
    const std::string data = WriteProfile("LINE1.00T", 3, 4, c.dataFormat, [](int32_t t, shell::TTraceRecord& h, shell::SampleArray& s) {
      h.TimeDelay = -2.5F;
      h.RecX = 10 * t;
      h.RecY = -2;
      // RecZ and ShotY stay unset; WriteProfile clears the trace record before each call, and the
      // location strings below expect 0 for both.
      h.ShotX = 1234.567;
      h.ShotZ = -0.001;
      for (size_t i = 1; i <= 4; ++i) s[i] = static_cast<float>(100 * t + i);
    });
    ASSERT_TRUE(Export(data, "SEG2", Seg2ExportCode, "LINE1.SG2"));
    const std::string bytes = FileContent(AsciiFile("LINE1.SG2"));
    const Seg2File f = ParseSeg2(bytes);
    const uint32_t n = 3, s = 4;
    EXPECT_EQ(f.blockId, 0x3A55);
    EXPECT_EQ(f.revision, 1);
    EXPECT_EQ(f.pointerBytes, 4 * n);
    EXPECT_EQ(f.traceCount, n);
    // The explicit length is needed because the text contains zero bytes, at which a plain literal
    // would end.
    EXPECT_EQ(f.terminators, std::string("\x01\x00\x00\x01\x0A\x0D", 6));
    EXPECT_EQ(f.reserved, std::string(18, '\0'));
    ASSERT_EQ(f.pointers.size(), n);
    // With 3 traces the first block starts at 12 + 104 = 116. Each trace takes 284 + 4 * 4 = 300
    // bytes as floats, giving 116, 416 and 716, or 292 bytes as 16-bit samples.
    for (uint32_t i = 1; i <= n; ++i) EXPECT_EQ(f.pointers[i - 1], 4 * n + 104 + (i - 1) * (284 + s * c.sampleBytes));
    EXPECT_EQ(f.strings, (std::vector<std::string>{"UNITS METERS", "SPR_SHAFT_INTERVAL  2.50000000000E-01", c.yAxis}));
    EXPECT_EQ(f.strings[1].size(), 37U);
    // The 32 fixed bytes, the pointers and string entries of 15 + 40 + 15 = 70 bytes; the zero
    // length behind them completes the 104.
    EXPECT_EQ(f.stringsEnd, 102 + 4 * n);
    EXPECT_EQ(Seg2At<uint16_t>(bytes, 102 + 4 * n), 0);
    EXPECT_EQ(bytes.size(), 4 * n + 104 + n * (284 + s * c.sampleBytes));
    for (uint32_t t = 1; t <= n; ++t) {
      SCOPED_TRACE(t);
      const Seg2Trace& trace = f.traces[t - 1];
      EXPECT_EQ(trace.blockId, 0x4422);
      EXPECT_EQ(trace.blockSize, 284);
      EXPECT_EQ(trace.dataBytes, s * c.sampleBytes);
      EXPECT_EQ(trace.samples, s);
      EXPECT_EQ(trace.code, c.code);
      EXPECT_EQ(bytes.substr(f.pointers[t - 1] + 13, 19), std::string(19, '\0'));
      const std::vector<std::string> expected = {
          "CHANNEL_NUMBER 0000" + std::to_string(t),
          c.delay,
          "DESCALING_FACTOR 1.0",
          c.interval,
          "RECEIVER_LOCATION  " + std::to_string(t) + ".00000000000E+01 -2.00000000000E+00  0.00000000000E+00",
          "SOURCE_LOCATION  1.23456700000E+03  0.00000000000E+00 -1.00000000000E-03",
      };
      EXPECT_EQ(trace.strings, expected);
      // The six entries take 23 + 21 + 23 + 31 + 77 + 75 = 250 bytes behind the 32 fixed ones; the
      // closing zero length makes 284.
      EXPECT_EQ(trace.stringsEnd, 282U);
      for (uint32_t i = 1; i <= s; ++i) {
        const double value = c.sampleBytes == 4 ? Seg2At<float>(trace.data, 4 * (i - 1)) : Seg2At<int16_t>(trace.data, 2 * (i - 1));
        EXPECT_EQ(value, 100 * t + i);
      }
    }
  }
}

// The pointer block size 4 N is a 16-bit number: more traces than 16383 are cut with a warning.
TEST_F(Seg2ExportTest, TracesBeyond16383AreCutWithAWarning) {
  const std::string data = WriteProfile("LONG.00T", 20000, 1, 2, [](int32_t t, shell::TTraceRecord&, shell::SampleArray& s) {
    // The remainder keeps the values within 16 bits while still telling neighbouring traces apart.
    s[1] = static_cast<float>(t % 1000);
  });
  ASSERT_TRUE(Export(data, "SEG2", Seg2ExportCode, "LONG.SG2"));
  EXPECT_EQ(prompter_.LastMessageText(), "max. number of traces for SEG2-format is restricted to 16383");
  // The export also lowers the trace count in the shared header globals.
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 16383);
  const std::string bytes = FileContent(AsciiFile("LONG.SG2"));
  // 4 * 16383 = 65532 still fits in 16 bits; one more trace would need 65536.
  EXPECT_EQ(Seg2At<uint16_t>(bytes, 4), 65532);
  EXPECT_EQ(Seg2At<uint16_t>(bytes, 6), 16383);
  EXPECT_EQ(bytes.size(), 65532U + 104 + 16383U * (284 + 2));
  // The file must end with the sample of trace 16383, which is 383.
  EXPECT_EQ(Seg2At<int16_t>(bytes, bytes.size() - 2), 16383 % 1000);
}

// Numbers keep one length per precision, also for values the format cannot show.
TEST(Seg2NumberTest, EveryNumberOfOnePrecisionHasTheSameLength) {
  // The precision counts significant digits: 12 give 18 characters with sign and exponent, 6 give
  // 12. The constant block sizes of 104 and 284 depend on this.
  EXPECT_EQ(Seg2Number(0.25, 12), " 2.50000000000E-01");
  EXPECT_EQ(Seg2Number(-2.5e-9, 6), "-2.50000E-09");
  EXPECT_EQ(Seg2Number(-0.0, 6), " 0.00000E+00");
  EXPECT_EQ(Seg2Number(std::nan(""), 6), " 0.00000E+00");
  // A three-digit exponent would lengthen the text, so large values stop at the largest two-digit
  // one and tiny ones become 0.
  EXPECT_EQ(Seg2Number(-1e300, 6), "-9.99999E+99");
  EXPECT_EQ(Seg2Number(1e-200, 6), " 0.00000E+00");
}

// Exported and imported again, a profile keeps its samples and header values.
TEST_F(Seg2ExportTest, ExportedProfileImportsWithItsSamplesAndHeaderValues) {
  shell::FileHeader.TimeDimension = "ms";
  shell::FileHeader.TimeIncrement = 0.25F;
  const std::string data = WriteProfile("LINE1.00T", 3, 6, 3, [](int32_t t, shell::TTraceRecord& h, shell::SampleArray& s) {
    h.TimeDelay = -2.5F;
    h.RecX = 10.125 * t;
    h.RecY = -2;
    h.RecZ = 3.5;
    h.ShotX = 1234.567;
    h.ShotY = 7;
    // Samples travel as raw 32-bit floats, so even these inexact values must return bit for bit.
    for (size_t i = 1; i <= 6; ++i) s[i] = static_cast<float>(0.3 * i - t);
  });
  ASSERT_TRUE(Export(data, "SEG2", Seg2ExportCode, "LINE1.SG2"));
  shell::FileHeader.DataFormat = 3;
  shell::FileHeader.TimeDimension = "ms";
  const ProfileWithHeaders back = ImportBack("LINE1.SG2", Seg2FormatCode);
  ASSERT_EQ(back.profile.traces.size(), 3U);
  EXPECT_EQ(back.profile.header.NumberOfSamples, 6);
  EXPECT_FLOAT_EQ(back.profile.header.TimeIncrement, 0.25F);
  for (int32_t t = 1; t <= 3; ++t) {
    SCOPED_TRACE(t);
    for (size_t i = 1; i <= 6; ++i) EXPECT_EQ(back.profile.traces[static_cast<size_t>(t - 1)][i - 1], static_cast<float>(0.3 * i - t));
    const shell::TTraceHeader& h = back.headers[static_cast<size_t>(t - 1)];
    EXPECT_FLOAT_EQ(h.TimeDelay, -2.5F);
    EXPECT_DOUBLE_EQ(h.RecX, 10.125 * t);
    EXPECT_DOUBLE_EQ(h.RecY, -2);
    EXPECT_DOUBLE_EQ(h.RecZ, 3.5);
    // 1234.567 survives exactly because the locations are written with 12 significant digits.
    EXPECT_DOUBLE_EQ(h.ShotX, 1234.567);
    EXPECT_DOUBLE_EQ(h.ShotY, 7);
  }
}

}  // namespace
}  // namespace io::exporttest
