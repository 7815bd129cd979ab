// The movie writer's stream, read back bit by bit: a hand-assembled fixture, the layout of
// repeated and predicted pictures, groups of pictures, the predictors, the errors and what a
// failing sink leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "analysis/Mpeg.h"
#include "analysis/MpegVlcTables.h"
#include "analysis/tests/MpegStreamReader.h"
#include "analysis/tests/MpegTestPictures.h"
#include "platform/ScriptedPrompter.h"

namespace analysis {
namespace {

using testsupport::CallersTolerance;
using testsupport::FailingSink;
using testsupport::FlatPicture;
using testsupport::MemorySink;
using testsupport::NoisePicture;
using testsupport::ReadMacroblock;
using testsupport::ReadMovie;
using testsupport::ReadMpegMovie;
using testsupport::RgbPicture;

constexpr char InitializationFailed[] = "MPEG writer initialization failed.\rCheck the input parameters.";
constexpr char NotInitialized[] = "MPEG writer not initialized";

// Bits written out by hand, most significant first.
class BitString {
 public:
  BitString& operator<<(std::string_view bits) {
    for (char c : bits)
      if (c == '0' || c == '1') bits_.push_back(c);
    return *this;
  }
  BitString& Number(uint32_t value, int32_t count) {
    for (int32_t i = count - 1; i >= 0; --i) bits_.push_back((value >> i) & 1 ? '1' : '0');
    return *this;
  }
  BitString& Align() {
    while (bits_.size() % 8 != 0) bits_.push_back('0');
    return *this;
  }
  std::vector<uint8_t> Bytes() const {
    std::vector<uint8_t> bytes((bits_.size() + 7) / 8);
    for (std::size_t i = 0; i < bits_.size(); ++i)
      if (bits_[i] == '1') bytes[i / 8] |= static_cast<uint8_t>(0x80 >> (i % 8));
    return bytes;
  }

 private:
  std::string bits_;
};

std::vector<uint8_t> EndCode() { return {0x00, 0x00, 0x01, 0xB7}; }

std::vector<uint8_t> LastFourBytes(const std::vector<uint8_t>& bytes) {
  return bytes.size() < 4 ? bytes : std::vector<uint8_t>(bytes.end() - 4, bytes.end());
}

// Opens a movie on `sink` that the test expects to succeed.
void OpenMovie(TMpeg& movie, MpegByteSink& sink, int32_t width, int32_t height, int32_t quantization,
               TBaseFrequency rate = TBaseFrequency::bf24hz) {
  ASSERT_EQ(movie.Open(width, height, quantization, CallersTolerance, rate, sink), "");
}

void AddI(TMpeg& movie, const RgbPicture& picture) {
  bool error = true;
  ASSERT_EQ(movie.AddIImage(picture.Bitmap(), error), "");
  ASSERT_FALSE(error);
}

void AddP(TMpeg& movie, const RgbPicture& picture) {
  bool error = false;
  ASSERT_EQ(movie.AddPImage(picture.Bitmap(), error), "");
  ASSERT_FALSE(error);
}

// A 16 x 16 grey picture (100, 100, 100): luminance 1100/1280 * 100 + 16 = 101.9 -> 102,
// chrominance 128. A flat block of 102 transforms to DC 814 (rows: 816 * 2896 / 8192 = 288,
// columns: 2304 * 2896 / 8192 = 814) and quantises to (8 * 814 + 32) / 64 = 102, every AC
// coefficient to 0; chrominance blocks of 128 give 128. So the first luminance block codes the
// difference 102 - 128 = -26 (size 5, the one's complement of 11010), the others 0.
TEST(MpegWriterStream, OneGreyPictureIsTheHandAssembledStream) {
  MemorySink sink;
  TMpeg movie;
  OpenMovie(movie, sink, 16, 16, 31);
  AddI(movie, FlatPicture(16, 16, 100, 100, 100));
  movie.Close();

  BitString expected;
  expected.Number(0x1B3, 32).Number(16, 12).Number(16, 12).Number(1, 4).Number(2, 4);
  expected.Number(0x3FFFF, 18) << "1";
  expected.Number(32, 10) << "0 0 0";
  expected.Number(0x1B8, 32) << "0 00000 000000 1 000000 000000 1 0 00000";  // 0:00:00 picture 0
  expected.Number(0x100, 32).Number(0, 10) << "001";                         // temporal reference 0, I
  expected.Number(0xFFFF, 16) << "000";
  expected.Number(0x101, 32) << "11111 0";  // quantiser 31
  expected << "1 1";                        // address increment 1, intra
  expected << "1110 00101 10";              // Y: size 5, -26, end of block
  expected << "100 10  100 10  100 10";     // Y: difference 0
  expected << "00 10  00 10";               // Cb, Cr: difference 0
  expected.Number(0, 32).Align().Number(0x1B7, 32);
  EXPECT_EQ(sink.bytes, expected.Bytes());
}

TEST(MpegWriterStream, KeepWritesCopiesEvery34MacroblocksWithEscapesBetween) {
  MemorySink sink;
  TMpeg movie;
  OpenMovie(movie, sink, 320, 240, 4);
  AddI(movie, NoisePicture(320, 240, 1));
  movie.Keep(1);
  movie.Close();

  const ReadMovie read = ReadMpegMovie(sink.bytes);
  ASSERT_EQ(read.Pictures.size(), 2u);
  const auto& kept = read.Pictures[1];
  EXPECT_EQ(kept.Type, 2);
  EXPECT_EQ(kept.TemporalReference, 1);
  EXPECT_EQ(kept.Quantiser, 1);
  std::vector<int32_t> expectedAddresses;
  for (int32_t a = 0; a <= 272; a += 34) expectedAddresses.push_back(a);
  for (int32_t a = 273; a <= 299; ++a) expectedAddresses.push_back(a);
  std::vector<int32_t> addresses;
  for (const ReadMacroblock& m : kept.Macroblocks) {
    addresses.push_back(m.Address);
    EXPECT_FALSE(m.Intra);
    EXPECT_EQ(std::pair(m.MotionCodeX, m.MotionCodeY), std::pair(0, 0));
  }
  EXPECT_EQ(addresses, expectedAddresses);
  EXPECT_TRUE(read.Ended);
  EXPECT_EQ(LastFourBytes(sink.bytes), EndCode());
}

// The picture `picture` moved by (sx, sy) pixels; what moves in from outside is new noise.
RgbPicture Shifted(const RgbPicture& picture, int32_t sx, int32_t sy) {
  RgbPicture shifted = NoisePicture(picture.width, picture.height, 99);
  for (int32_t y = 0; y < picture.height; ++y) {
    for (int32_t x = 0; x < picture.width; ++x) {
      const int32_t fromX = x - sx, fromY = y - sy;
      if (fromX < 0 || fromY < 0 || fromX >= picture.width || fromY >= picture.height) continue;
      std::copy_n(picture.At(fromX, fromY), 4, shifted.At(x, y));
    }
  }
  return shifted;
}

// Macroblocks whose content comes wholly from the previous picture become copies with the
// opposite displacement when it lies within 4 pixels (cost 16 per pixel of displacement,
// within the tolerance); farther moves are not found and the textured blocks are coded intra.
TEST(MpegWriterStream, PredictedPicturesCopyMovedMacroblocks) {
  struct Case {
    int32_t sx, sy;
    bool found;
  };
  for (const Case c : {Case{0, 0, true}, Case{3, 0, true}, Case{-4, 0, true}, Case{0, 2, true}, Case{-1, -3, true},
                       Case{5, 0, false}}) {
    SCOPED_TRACE(testing::Message() << "moved by " << c.sx << ", " << c.sy);
    const RgbPicture first = NoisePicture(320, 240, 7);
    MemorySink sink;
    TMpeg movie;
    OpenMovie(movie, sink, 320, 240, 2);
    AddI(movie, first);
    AddP(movie, Shifted(first, c.sx, c.sy));
    movie.Close();

    const ReadMovie read = ReadMpegMovie(sink.bytes);
    ASSERT_EQ(read.Pictures.size(), 2u);
    const auto& predicted = read.Pictures[1];
    ASSERT_EQ(predicted.Macroblocks.size(), 300u);
    int32_t inner = 0;
    for (const ReadMacroblock& m : predicted.Macroblocks) {
      const int32_t x = 16 * (m.Address % 20) - c.sx, y = 16 * (m.Address / 20) - c.sy;
      if (x < 0 || y < 0 || x + 15 >= 320 || y + 15 >= 240) continue;
      ++inner;
      if (c.found) {
        EXPECT_FALSE(m.Intra) << m.Address;
        EXPECT_EQ(std::pair(m.Dx, m.Dy), std::pair(-c.sx, -c.sy)) << m.Address;
      } else {
        EXPECT_TRUE(m.Intra) << m.Address;
      }
    }
    EXPECT_GE(inner, 252);
  }
}

// A copy resets the DC predictors, an intra macroblock the vector predictor: in a picture
// moved 3 pixels right with two flat macroblocks (5 and 7) put in, macroblock 6 codes its
// vector (-3, 0) in full and macroblocks 5 and 7 their DC differences from 128, so that they
// decode to the values of the same picture coded as an I-picture.
TEST(MpegWriterStream, IntraMacroblockAfterCopyRestartsThePredictors) {
  const RgbPicture first = NoisePicture(320, 240, 3);
  RgbPicture second = Shifted(first, 3, 0);
  for (int32_t y = 0; y < 16; ++y) {
    for (int32_t x = 0; x < 16; ++x) {
      second.Set(80 + x, y, 200, 200, 200);
      second.Set(112 + x, y, 40, 60, 80);
    }
  }
  MemorySink sink;
  TMpeg movie;
  OpenMovie(movie, sink, 320, 240, 2);
  AddI(movie, first);
  AddP(movie, second);
  AddI(movie, second);
  movie.Close();

  const ReadMovie read = ReadMpegMovie(sink.bytes);
  ASSERT_EQ(read.Pictures.size(), 3u);
  const auto& p = read.Pictures[1].Macroblocks;
  const auto& i = read.Pictures[2].Macroblocks;
  ASSERT_EQ(p.size(), 300u);
  EXPECT_EQ(std::tuple(p[4].Intra, p[4].MotionCodeX, p[4].Dx), std::tuple(false, 0, -3));
  EXPECT_EQ(std::tuple(p[6].Intra, p[6].MotionCodeX, p[6].Dx), std::tuple(false, -3, -3));
  EXPECT_EQ(std::tuple(p[8].Intra, p[8].MotionCodeX, p[8].Dx), std::tuple(false, -3, -3));
  for (const int32_t a : {5, 7}) {
    ASSERT_TRUE(p[a].Intra) << a;
    ASSERT_EQ(i[a].Blocks.size(), 6u);
    for (std::size_t b = 0; b < 6; ++b) {
      EXPECT_EQ(p[a].Blocks[b].Dc, i[a].Blocks[b].Dc) << a << " block " << b;
      EXPECT_EQ(p[a].Blocks[b].RunLevels, i[a].Blocks[b].RunLevels);
    }
    EXPECT_EQ(p[a].Blocks[0].DcDifference, p[a].Blocks[0].Dc - 128);
    EXPECT_EQ(p[a].Blocks[4].DcDifference, p[a].Blocks[4].Dc - 128);
    EXPECT_EQ(p[a].Blocks[5].DcDifference, p[a].Blocks[5].Dc - 128);
  }
}

// A new group of pictures starts before an I-picture once more pictures than the rate's whole
// pictures per second have been written, with the time code of its first picture.
TEST(MpegWriterStream, GroupsOfPicturesStartAfterTheFirstSecond) {
  struct Case {
    TBaseFrequency rate;
    int32_t rateCode;
    int32_t perSecond;
  };
  for (const Case c : {Case{TBaseFrequency::bf2397hz, 1, 24}, Case{TBaseFrequency::bf24hz, 2, 24},
                       Case{TBaseFrequency::bf25hz, 3, 25}, Case{TBaseFrequency::bf2997hz, 4, 30},
                       Case{TBaseFrequency::bf5994hz, 7, 60}, Case{TBaseFrequency::bf60hz, 8, 60}}) {
    SCOPED_TRACE(c.rateCode);
    const RgbPicture grey = FlatPicture(16, 16, 90, 90, 90);
    MemorySink sink;
    TMpeg movie;
    OpenMovie(movie, sink, 16, 16, 8, c.rate);
    AddI(movie, grey);
    movie.Keep(c.perSecond - 1);
    AddI(movie, grey);  // after exactly one second of pictures: same group
    AddI(movie, grey);  // after one more: a new group at 0:00:01, picture 1
    movie.Keep(2);
    movie.Close();

    const ReadMovie read = ReadMpegMovie(sink.bytes);
    EXPECT_EQ(read.RateCode, c.rateCode);
    ASSERT_EQ(read.Pictures.size(), static_cast<std::size_t>(c.perSecond + 4));
    ASSERT_EQ(read.Groups.size(), 2u);
    EXPECT_EQ(read.Groups[0].FirstPicture, 0);
    EXPECT_EQ(read.Groups[1].FirstPicture, c.perSecond + 1);
    EXPECT_EQ(std::tuple(read.Groups[1].Hours, read.Groups[1].Minutes, read.Groups[1].Seconds, read.Groups[1].Pictures),
              std::tuple(0, 0, 1, 1));
    EXPECT_TRUE(read.Groups[1].Closed);
    EXPECT_EQ(read.Pictures[c.perSecond].TemporalReference, c.perSecond);
    EXPECT_EQ(read.Pictures[c.perSecond + 1].TemporalReference, 0);
    EXPECT_EQ(read.Pictures[c.perSecond + 3].TemporalReference, 2);
  }
}

TEST(MpegWriterStream, GroupTimeCodeCountsHoursMinutesSecondsAndPictures) {
  const RgbPicture grey = FlatPicture(16, 16, 90, 90, 90);
  MemorySink sink;
  TMpeg movie;
  OpenMovie(movie, sink, 16, 16, 8);
  AddI(movie, grey);
  movie.Keep(24 * 3661 + 4);
  AddI(movie, grey);
  movie.Close();

  const ReadMovie read = ReadMpegMovie(sink.bytes);
  ASSERT_EQ(read.Groups.size(), 2u);
  const auto& group = read.Groups[1];
  EXPECT_EQ(group.FirstPicture, 24 * 3661 + 5);
  EXPECT_EQ(std::tuple(group.Hours, group.Minutes, group.Seconds, group.Pictures), std::tuple(1, 1, 1, 5));
}

// Vectors are coded as differences from the previous one, brought into -16..16 by 32.
TEST(MpegWriterStream, MotionVectorDifferencesWrapBy32) {
  MemorySink sink;
  TMpegStream stream;
  stream.AssignStream(sink);
  stream.WriteSequenceHeader(64, 16, 2);
  stream.WriteGopHeader(0, 1);
  stream.WritePictureHeader(true);
  stream.WriteSliceHeader(1);
  stream.WritePMacroBlock(-4, 16);   // differences -4, 16
  stream.WritePMacroBlock(16, -4);   // 20 -> -12, -20 -> 12
  stream.WritePMacroBlock(-16, 13);  // -32 -> 0, 17 -> -15
  stream.WritePMacroBlock(1, -3);    // 17 -> -15, -16
  stream.WriteEnd();
  stream.Flush();

  const ReadMovie read = ReadMpegMovie(sink.bytes);
  ASSERT_EQ(read.Pictures.size(), 1u);
  std::vector<std::pair<int32_t, int32_t>> codes;
  for (const ReadMacroblock& m : read.Pictures[0].Macroblocks) codes.emplace_back(m.MotionCodeX, m.MotionCodeY);
  EXPECT_EQ(codes, (std::vector<std::pair<int32_t, int32_t>>{{-4, 16}, {-12, 12}, {0, -15}, {-15, -16}}));
}

// Every code of the coefficient table is told apart from the others, the end of block and the
// escape, and together they leave unused only the codes that begin with twelve zeros.
TEST(MpegWriterStream, CoefficientCodesArePrefixFree) {
  std::vector<std::string> codes = {"10", "000001"};
  for (const RunLevelCode& entry : IntraAcCodes()) {
    std::string bits;
    for (int32_t i = entry.Vlc.Length - 1; i >= 0; --i) bits.push_back((entry.Vlc.Bits >> i) & 1 ? '1' : '0');
    codes.push_back(bits + "0");
    codes.push_back(bits + "1");
    EXPECT_EQ(RunLevelVlc(entry.Run, entry.Level).Bits, entry.Vlc.Bits);
  }
  std::sort(codes.begin(), codes.end());
  double kraft = 0;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    kraft += std::ldexp(1.0, -static_cast<int>(codes[i].size()));
    if (i + 1 < codes.size()) {
      EXPECT_FALSE(codes[i + 1].starts_with(codes[i])) << codes[i] << " " << codes[i + 1];
    }
  }
  EXPECT_EQ(kraft, 1.0 - std::ldexp(1.0, -12));
  EXPECT_EQ(IntraAcCodes().size(), 111u);
}

// The search that leaves a candidate once it cannot win finds what the plain exhaustive search
// finds, whatever the pictures, so the P-pictures are the same bytes.
TEST(MpegWriterStream, MotionSearchGivesThePlainSearchResult) {
  const RgbPicture noise = NoisePicture(500, 300, 21);
  const RgbPicture section = testsupport::SectionPicture(500, 300, 0);
  // Columns alternating black and white, and the same moved by a column: displacements of -1
  // and +1 fit equally well, and of equal costs the first in the search order must win.
  RgbPicture stripes(500, 300), movedStripes(500, 300);
  for (int32_t y = 0; y < 300; ++y)
    for (int32_t x = 0; x < 500; ++x) {
      const int32_t v = x % 2 == 0 ? 0 : 255;
      stripes.Set(x, y, v, v, v);
      movedStripes.Set(x, y, 255 - v, 255 - v, 255 - v);
    }
  struct Case {
    const char* name;
    RgbPicture reference, current;
  };
  const Case cases[] = {{"noise moved", noise, Shifted(noise, 2, -3)},
                        {"other noise", noise, NoisePicture(500, 300, 22)},
                        {"scrolled section", section, testsupport::SectionPicture(500, 300, 3)},
                        {"stripes", stripes, movedStripes},
                        {"flat", FlatPicture(500, 300, 9, 9, 9), FlatPicture(500, 300, 9, 9, 9)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TMpegImage reference, current;
    reference.AssignBMP(c.reference.Bitmap());
    current.AssignBMP(c.current.Bitmap());
    MemorySink fast, plain;
    for (auto [sink, search] :
         {std::pair{&fast, MotionSearch{FindMotion}}, std::pair{&plain, MotionSearch{testsupport::PlainFindMotion}}}) {
      TMpegStream stream;
      stream.AssignStream(*sink);
      current.EncodePMPEG(2, CallersTolerance, reference, stream, search);
      stream.Flush();
    }
    EXPECT_EQ(fast.bytes, plain.bytes);
  }
}

// What the failing calls return, with the prompter recording the one error box.
class MpegWriterErrors : public testing::Test {
 protected:
  platform::ScriptedPrompter prompter;
  platform::ScopedPrompter scoped{prompter};
};

TEST_F(MpegWriterErrors, OpenRefusesSizesAndQuantisersOutOfRange) {
  struct Case {
    int32_t width, height, quantization;
  };
  for (const Case c : {Case{0, 16, 2}, Case{16, 0, 2}, Case{4096, 16, 2}, Case{16, 4096, 2}, Case{-16, 16, 2},
                       Case{16, 16, 0}, Case{16, 16, 32}, Case{16, 16, -1}}) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " q " << c.quantization);
    MemorySink sink;
    TMpeg movie;
    EXPECT_EQ(movie.Open(c.width, c.height, c.quantization, CallersTolerance, TBaseFrequency::bf24hz, sink),
              InitializationFailed);
    EXPECT_FALSE(movie.IsOpen());
    movie.Close();
    EXPECT_TRUE(sink.bytes.empty());
  }
  for (const Case c : {Case{4095, 1, 1}, Case{1, 4095, 31}}) {
    MemorySink sink;
    TMpeg movie;
    EXPECT_EQ(movie.Open(c.width, c.height, c.quantization, CallersTolerance, TBaseFrequency::bf24hz, sink), "");
  }
  EXPECT_TRUE(prompter.Messages().empty());
}

TEST_F(MpegWriterErrors, PicturesNeedAnOpenMovie) {
  const RgbPicture grey = FlatPicture(16, 16, 90, 90, 90);
  MemorySink sink;
  TMpeg movie;
  bool error = true;
  EXPECT_EQ(movie.AddIImage(grey.Bitmap(), error), NotInitialized);
  EXPECT_FALSE(error);
  EXPECT_EQ(movie.AddPImage(grey.Bitmap(), error), NotInitialized);
  movie.Keep(3);
  OpenMovie(movie, sink, 16, 16, 8);
  AddI(movie, grey);
  movie.Close();
  const std::vector<uint8_t> closed = sink.bytes;
  EXPECT_EQ(movie.AddIImage(grey.Bitmap(), error), NotInitialized);
  EXPECT_EQ(movie.AddPImage(grey.Bitmap(), error), NotInitialized);
  movie.Keep(3);
  movie.Close();
  EXPECT_EQ(sink.bytes, closed);
  EXPECT_EQ(ReadMpegMovie(sink.bytes).Pictures.size(), 1u);
}

// A movie with every kind of refused call between the good ones is the same bytes as one
// without them; 24-bit pixels give the same picture as 32-bit ones.
TEST_F(MpegWriterErrors, RefusedCallsWriteNothing) {
  const RgbPicture first = NoisePicture(32, 32, 5);
  const RgbPicture second = Shifted(first, 2, 1);
  RgbPicture first24(32, 32, 24);
  for (int32_t y = 0; y < 32; ++y)
    for (int32_t x = 0; x < 32; ++x) std::copy_n(first.At(x, y), 3, first24.At(x, y));
  const RgbPicture otherSize = NoisePicture(48, 32, 5);
  MpegBitmap eightBit = first.Bitmap();
  eightBit.BitsPerPixel = 8;

  MemorySink plainSink;
  TMpeg plain;
  OpenMovie(plain, plainSink, 32, 32, 3);
  AddI(plain, first);
  AddP(plain, second);
  plain.Keep(2);
  plain.Close();

  MemorySink sink;
  TMpeg movie;
  OpenMovie(movie, sink, 32, 32, 3);
  EXPECT_EQ(movie.Open(32, 32, 3, CallersTolerance, TBaseFrequency::bf24hz, sink), InitializationFailed);
  bool error = true;
  EXPECT_EQ(movie.AddPImage(second.Bitmap(), error), NotInitialized);  // no picture to predict from yet
  movie.Keep(1);
  EXPECT_EQ(movie.AddIImage(otherSize.Bitmap(), error), "");
  EXPECT_TRUE(error);
  EXPECT_EQ(prompter.Messages(),
            (std::vector<platform::ShownMessage>{
                {platform::MessageKind::Error, "bitmap size has been changed during MPEG generation"}}));
  EXPECT_EQ(movie.AddIImage(eightBit, error), "MPEG writer: Bitmap must be 24 or 32 bit");
  EXPECT_FALSE(error);
  AddI(movie, first24);
  EXPECT_EQ(movie.AddPImage(otherSize.Bitmap(), error), "MPEG writer: Bitmap has different size");
  EXPECT_EQ(movie.AddPImage(eightBit, error), "MPEG writer: Bitmap must be 24 or 32 bit");
  AddP(movie, second);
  movie.Keep(0);
  movie.Keep(2);
  movie.Close();
  movie.Close();
  EXPECT_EQ(sink.bytes, plainSink.bytes);
  EXPECT_EQ(LastFourBytes(sink.bytes), EndCode());
}

// A sink that refuses bytes sets Error on the picture whose bytes it refused and on every
// later one; nothing more reaches it, not even the end.
TEST_F(MpegWriterErrors, FailingSinkStopsTheMovie) {
  const RgbPicture noise = NoisePicture(128, 128, 11);  // far more than one buffer of 4096 bytes
  MemorySink goodSink;
  TMpeg good;
  OpenMovie(good, goodSink, 128, 128, 2);
  AddI(good, noise);
  good.Close();
  ASSERT_GT(goodSink.bytes.size(), 3u * 4096);

  for (const int32_t accepted : {0, 2}) {
    SCOPED_TRACE(accepted);
    FailingSink sink(accepted);
    TMpeg movie;
    OpenMovie(movie, sink, 128, 128, 2);
    bool error = false;
    EXPECT_EQ(movie.AddIImage(noise.Bitmap(), error), "");
    EXPECT_TRUE(error);
    EXPECT_TRUE(movie.WriteFailed());
    EXPECT_EQ(sink.refused, 1);
    error = false;
    EXPECT_EQ(movie.AddIImage(noise.Bitmap(), error), "");
    EXPECT_TRUE(error);
    error = false;
    EXPECT_EQ(movie.AddPImage(noise.Bitmap(), error), "");
    EXPECT_TRUE(error);
    movie.Keep(5);
    movie.Close();
    EXPECT_EQ(sink.refused, 1);
    ASSERT_EQ(sink.bytes.size(), static_cast<std::size_t>(accepted) * 4096);
    EXPECT_TRUE(std::equal(sink.bytes.begin(), sink.bytes.end(), goodSink.bytes.begin()));
  }
}

// The rows and columns that complete the last macroblocks repeat the picture's edge: a flat
// 500 x 300 picture codes every block as the same DC alone, also after a picture of noise
// occupied the planes, and its bytes do not depend on what came before.
TEST(MpegWriterMends, PaddingRepeatsTheEdgePixels) {
  const RgbPicture grey = FlatPicture(500, 300, 70, 130, 90);
  MemorySink alone;
  TMpeg first;
  OpenMovie(first, alone, 500, 300, 2);
  AddI(first, grey);
  first.Close();

  MemorySink afterNoise;
  TMpeg second;
  OpenMovie(second, afterNoise, 500, 300, 2);
  AddI(second, NoisePicture(500, 300, 2));
  AddI(second, grey);
  second.Close();

  const ReadMovie a = ReadMpegMovie(alone.bytes);
  const ReadMovie b = ReadMpegMovie(afterNoise.bytes);
  ASSERT_EQ(a.Pictures.size(), 1u);
  ASSERT_EQ(b.Pictures.size(), 2u);
  ASSERT_EQ(a.Pictures[0].Macroblocks.size(), 32u * 19u);
  EXPECT_EQ(a.Pictures[0].Macroblocks, b.Pictures[1].Macroblocks);
  const auto& reference = a.Pictures[0].Macroblocks[0].Blocks;
  for (const ReadMacroblock& m : a.Pictures[0].Macroblocks) {
    ASSERT_EQ(m.Blocks.size(), 6u);
    for (std::size_t k = 0; k < 6; ++k) {
      EXPECT_TRUE(m.Blocks[k].RunLevels.empty()) << m.Address << " block " << k;
      EXPECT_EQ(m.Blocks[k].Dc, reference[k].Dc) << m.Address << " block " << k;
    }
  }
}

// Y = (330 R + 649 G + 121 B) / 1280 + 16 in exact integers, halves to even: colours whose
// sum lies exactly halfway, some of which floating point would round up. A flat block codes
// its luminance as its DC.
TEST(MpegWriterMends, LuminanceRoundsExactHalvesToEven) {
  struct Case {
    int32_t r, g, b, y;
  };
  for (const Case c : {Case{0, 214, 74, 132}, Case{0, 215, 185, 142}, Case{12, 200, 0, 120}, Case{2, 140, 0, 88},
                       Case{27, 78, 148, 76}, Case{32, 32, 32, 44}, Case{255, 255, 255, 235}, Case{0, 0, 0, 16}}) {
    SCOPED_TRACE(testing::Message() << c.r << ", " << c.g << ", " << c.b);
    MemorySink sink;
    TMpeg movie;
    OpenMovie(movie, sink, 16, 16, 31);
    AddI(movie, FlatPicture(16, 16, c.r, c.g, c.b));
    movie.Close();
    const ReadMovie read = ReadMpegMovie(sink.bytes);
    ASSERT_EQ(read.Pictures.size(), 1u);
    EXPECT_EQ(read.Pictures[0].Macroblocks[0].Blocks[0].Dc, c.y);
  }
}

}  // namespace
}  // namespace analysis
