// The movie writer's files as a standard decoder (ffmpeg) sees them: one frame per picture,
// the picture types in order, and each frame close to the writer's own colour conversion of
// the picture it was made from.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "analysis/Mpeg.h"
#include "analysis/tests/MpegDecoding.h"
#include "analysis/tests/MpegTestPictures.h"
#include "platform/BinaryFile.h"
#include "platform/testing/TempFolder.h"

namespace analysis {
namespace {

using testsupport::CallersTolerance;
using testsupport::FlatPicture;
using testsupport::RgbPicture;
using testsupport::SectionPicture;
using testsupport::Compare;
using testsupport::Decoded;
using testsupport::DecodeWithFfmpeg;
using testsupport::ExpectedPlanes;
using testsupport::PictureTypes;
using testsupport::PlanePsnr;
using testsupport::Planes;


// The movie's bytes written at the position of an open binary file.
class FileSink : public MpegByteSink {
 public:
  explicit FileSink(platform::BinaryFile& file) : file_(file) {}
  bool Write(const uint8_t* data, std::size_t count) override { return file_.Write(data, count); }

 private:
  platform::BinaryFile& file_;
};

// A movie written through a binary file, slide by slide: an I-picture where `intra` says so,
// else a P-picture, each followed by `keep` repeated pictures.
std::string WriteMovie(const platform::testsupport::TempFolder& folder, const std::vector<RgbPicture>& slides,
                       const std::string& intra, int32_t quantization, int32_t keep) {
  const std::string path = folder / "movie.mpg";
  platform::BinaryFile file;
  EXPECT_TRUE(file.Open(path, platform::OpenMode::Create));
  FileSink sink(file);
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
