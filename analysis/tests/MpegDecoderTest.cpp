// The movie writer's files as a standard decoder (ffmpeg) sees them: one frame per picture,
// the picture types in order, and each frame close to the writer's own colour conversion of
// the picture it was made from.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/Mpeg.h"
#include "analysis/tests/MpegTestPictures.h"
#include "platform/BinaryFile.h"
#include "platform/testing/TempFolder.h"

namespace analysis {
namespace {

using testsupport::CallersTolerance;
using testsupport::FlatPicture;
using testsupport::RgbPicture;
using testsupport::SectionPicture;


struct Planes {
  int32_t width = 0, height = 0, chromaWidth = 0, chromaHeight = 0;
  std::vector<uint8_t> y, cb, cr;
};

// The picture in the writer's colour space: Y = (330 R + 649 G + 121 B) / 1280 + 16 rounded
// half to even; Cb and Cr of the averaged horizontal pairs of the even rows.
Planes ExpectedPlanes(const RgbPicture& picture) {
  Planes planes{picture.width, picture.height, picture.width / 2, picture.height / 2, {}, {}, {}};
  for (int32_t y = 0; y < picture.height; ++y) {
    for (int32_t x = 0; x < picture.width; ++x) {
      const uint8_t* p = picture.At(x, y);
      const int32_t twice = 2 * (330 * p[2] + 649 * p[1] + 121 * p[0]);
      int32_t luminance = twice / 2560;
      const int32_t rest = twice - luminance * 2560;
      if (rest > 1280 || (rest == 1280 && luminance % 2 == 1)) ++luminance;
      planes.y.push_back(static_cast<uint8_t>(luminance + 16));
    }
  }
  for (int32_t k = 0; k < planes.chromaHeight; ++k) {
    for (int32_t j = 0; j < planes.chromaWidth; ++j) {
      const uint8_t* a = picture.At(2 * j, 2 * k);
      const uint8_t* b = picture.At(2 * j + 1, 2 * k);
      const int32_t blue = (a[0] + b[0]) / 2, green = (a[1] + b[1]) / 2, red = (a[2] + b[2]) / 2;
      planes.cb.push_back(static_cast<uint8_t>((63 * blue - 21 * red - 42 * green) / 128 + 128));
      planes.cr.push_back(static_cast<uint8_t>((63 * red - 53 * green - 10 * blue) / 128 + 128));
    }
  }
  return planes;
}

std::string RunForOutput(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[65536];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  pclose(pipe);
  return output;
}

struct Decoded {
  std::string errors;
  std::vector<Planes> frames;
};

// The frames ffmpeg decodes from `movie`, one per picture, as planar 4:2:0.
Decoded DecodeWithFfmpeg(const platform::testsupport::TempFolder& folder, const std::string& movie, int32_t width,
                         int32_t height) {
  const std::string errorFile = folder / "ffmpeg-errors.txt";
  const std::string raw = RunForOutput("ffmpeg -v error -i '" + movie +
                                       "' -fps_mode passthrough -f rawvideo -pix_fmt yuv420p - 2>'" + errorFile + "'");
  Decoded decoded;
  std::stringstream errors;
  errors << std::ifstream(errorFile).rdbuf();
  decoded.errors = errors.str();
  const std::size_t chromaWidth = static_cast<std::size_t>(width + 1) / 2,
                    chromaHeight = static_cast<std::size_t>(height + 1) / 2;
  const std::size_t lumaSize = static_cast<std::size_t>(width) * height, chromaSize = chromaWidth * chromaHeight;
  for (std::size_t at = 0; at + lumaSize + 2 * chromaSize <= raw.size(); at += lumaSize + 2 * chromaSize) {
    Planes frame{width, height, static_cast<int32_t>(chromaWidth), static_cast<int32_t>(chromaHeight), {}, {}, {}};
    const auto* bytes = reinterpret_cast<const uint8_t*>(raw.data() + at);
    frame.y.assign(bytes, bytes + lumaSize);
    frame.cb.assign(bytes + lumaSize, bytes + lumaSize + chromaSize);
    frame.cr.assign(bytes + lumaSize + chromaSize, bytes + lumaSize + 2 * chromaSize);
    decoded.frames.push_back(std::move(frame));
  }
  return decoded;
}

// The picture types ffprobe reports, in order ("IPP...").
std::string PictureTypes(const std::string& movie) {
  std::string types;
  for (char c : RunForOutput("ffprobe -v error -show_entries frame=pict_type -of csv=p=0 '" + movie + "'"))
    if (c != '\n' && c != ',') types.push_back(c);
  return types;
}

// Peak signal-to-noise ratio in dB of a plane of `expected` (width x height, row stride
// `expectedStride`) against the same area of `decoded`; infinity when they are equal.
double Psnr(const std::vector<uint8_t>& expected, int32_t expectedStride, const std::vector<uint8_t>& decoded,
            int32_t decodedStride, int32_t width, int32_t height) {
  double squares = 0;
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      const double d = expected[y * expectedStride + x] - decoded[y * decodedStride + x];
      squares += d * d;
    }
  if (squares == 0) return INFINITY;
  return 10 * std::log10(255.0 * 255.0 * width * height / squares);
}

struct PlanePsnr {
  double y, cb, cr;
};

PlanePsnr Compare(const Planes& expected, const Planes& decoded) {
  return {Psnr(expected.y, expected.width, decoded.y, decoded.width, expected.width, expected.height),
          Psnr(expected.cb, expected.chromaWidth, decoded.cb, decoded.chromaWidth, expected.chromaWidth,
               expected.chromaHeight),
          Psnr(expected.cr, expected.chromaWidth, decoded.cr, decoded.chromaWidth, expected.chromaWidth,
               expected.chromaHeight)};
}

// A movie written through a binary file, slide by slide: an I-picture where `intra` says so,
// else a P-picture, each followed by `keep` repeated pictures.
std::string WriteMovie(const platform::testsupport::TempFolder& folder, const std::vector<RgbPicture>& slides,
                       const std::string& intra, int32_t quantization, int32_t keep) {
  const std::string path = folder / "movie.mpg";
  platform::BinaryFile file;
  EXPECT_TRUE(file.Open(path, platform::OpenMode::Create));
  MpegFileSink sink(file);
  TMpeg movie;
  EXPECT_EQ(movie.Open(slides[0].width, slides[0].height, quantization, CallersTolerance, TBaseFrequency::bf24hz, sink),
            "");
  for (std::size_t i = 0; i < slides.size(); ++i) {
    bool error = false;
    EXPECT_EQ(intra[i] == 'I' ? movie.AddIImage(slides[i].Bitmap(), error) : movie.AddPImage(slides[i].Bitmap(), error),
              "");
    EXPECT_FALSE(error);
    movie.Keep(keep);
  }
  movie.Close();
  EXPECT_TRUE(file.Close());
  return path;
}

TEST(MpegWriterDecoded, RepeatedAndPredictedPicturesAreFramesOfTheirTypes) {
  const platform::testsupport::TempFolder folder;
  const std::vector<RgbPicture> slides = {SectionPicture(320, 240, 0), SectionPicture(320, 240, 2),
                                          SectionPicture(320, 240, 4)};
  const std::string movie = WriteMovie(folder, slides, "III", 2, 2);
  EXPECT_EQ(PictureTypes(movie), "IPPIPPIPP");
  const Decoded decoded = DecodeWithFfmpeg(folder, movie, 320, 240);
  EXPECT_EQ(decoded.errors, "");
  ASSERT_EQ(decoded.frames.size(), 9u);
  // A repeated picture shows its slide again.
  EXPECT_EQ(decoded.frames[4].y, decoded.frames[3].y);
  EXPECT_EQ(decoded.frames[5].cr, decoded.frames[3].cr);
}

TEST(MpegWriterDecoded, IntraPicturesAreCloseToTheColourConversion) {
  struct Case {
    int32_t quantization;
    double minY, minChroma;
  };
  for (const Case c : {Case{2, 38, 36}, Case{16, 30, 27}}) {
    SCOPED_TRACE(c.quantization);
    const platform::testsupport::TempFolder folder;
    const RgbPicture section = SectionPicture(320, 240, 0);
    const Decoded decoded = DecodeWithFfmpeg(folder, WriteMovie(folder, {section}, "I", c.quantization, 0), 320, 240);
    EXPECT_EQ(decoded.errors, "");
    ASSERT_EQ(decoded.frames.size(), 1u);
    const PlanePsnr psnr = Compare(ExpectedPlanes(section), decoded.frames[0]);
    std::cout << "I-picture at quantiser " << c.quantization << ": PSNR Y " << psnr.y << " dB, Cb " << psnr.cb
              << " dB, Cr " << psnr.cr << " dB\n";
    EXPECT_GE(psnr.y, c.minY);
    EXPECT_GE(psnr.cb, c.minChroma);
    EXPECT_GE(psnr.cr, c.minChroma);
  }
}

// Flat blocks code their exact value at every quantiser, at any picture size.
TEST(MpegWriterDecoded, FlatGreyDecodesExactly) {
  struct Case {
    int32_t width, height, grey, quantization;
  };
  for (const Case c : {Case{64, 48, 0, 1}, Case{64, 48, 32, 16}, Case{64, 48, 100, 31}, Case{64, 48, 255, 8},
                       Case{1, 1, 180, 2}, Case{17, 33, 60, 31}, Case{500, 300, 200, 4}}) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " grey " << c.grey << " q " << c.quantization);
    const platform::testsupport::TempFolder folder;
    const RgbPicture grey = FlatPicture(c.width, c.height, c.grey, c.grey, c.grey);
    const Decoded decoded =
        DecodeWithFfmpeg(folder, WriteMovie(folder, {grey, grey}, "IP", c.quantization, 1), c.width, c.height);
    EXPECT_EQ(decoded.errors, "");
    ASSERT_EQ(decoded.frames.size(), 4u);
    const Planes expected = ExpectedPlanes(grey);
    for (const Planes& frame : decoded.frames) {
      const PlanePsnr psnr = Compare(expected, frame);
      EXPECT_EQ(psnr.y, INFINITY);
      EXPECT_EQ(psnr.cb, INFINITY);
      EXPECT_EQ(psnr.cr, INFINITY);
    }
  }
}

// The section scrolled 1, 2, 3 and 4 pixels per slide: the predicted pictures copy what moved
// with full-pel vectors and no residual, so they stay a little below the I-picture.
TEST(MpegWriterDecoded, PredictedPicturesOfAScrolledSection) {
  const platform::testsupport::TempFolder folder;
  std::vector<RgbPicture> slides;
  for (const int32_t scroll : {0, 1, 3, 6, 10}) slides.push_back(SectionPicture(320, 240, scroll));
  const Decoded decoded = DecodeWithFfmpeg(folder, WriteMovie(folder, slides, "IPPPP", 2, 0), 320, 240);
  EXPECT_EQ(decoded.errors, "");
  ASSERT_EQ(decoded.frames.size(), slides.size());
  for (std::size_t i = 1; i < slides.size(); ++i) {
    const PlanePsnr psnr = Compare(ExpectedPlanes(slides[i]), decoded.frames[i]);
    std::cout << "P-picture scrolled " << i << " pixels: PSNR Y " << psnr.y << " dB, Cb " << psnr.cb << " dB, Cr "
              << psnr.cr << " dB\n";
    EXPECT_GE(psnr.y, 35) << i;
    EXPECT_GE(psnr.cb, 26) << i;
    EXPECT_GE(psnr.cr, 26) << i;
  }
}

}  // namespace
}  // namespace analysis
