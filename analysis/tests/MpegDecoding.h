#pragma once
// What a standard decoder (ffmpeg, ffprobe) makes of the movie writer's files, for the tests:
// the decoded frames as planar 4:2:0, the picture types in order, and the distance of a frame
// from the writer's own colour conversion of the picture it was made from.
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/tests/MpegTestPictures.h"
#include "platform/testing/TempFolder.h"

namespace analysis::testsupport {

struct Planes {
  int32_t width = 0, height = 0, chromaWidth = 0, chromaHeight = 0;
  std::vector<uint8_t> y, cb, cr;
};

// The picture in the writer's colour space: Y = (330 R + 649 G + 121 B) / 1280 + 16 rounded
// half to even; Cb and Cr of the averaged horizontal pairs of the even rows.
Planes ExpectedPlanes(const RgbPicture& picture);

struct Decoded {
  std::string errors;
  std::vector<Planes> frames;
};

// The frames ffmpeg decodes from `movie`, one per picture, as planar 4:2:0.
Decoded DecodeWithFfmpeg(const platform::testsupport::TempFolder& folder, const std::string& movie, int32_t width,
                         int32_t height);

// The picture types ffprobe reports, in order ("IPP...").
std::string PictureTypes(const std::string& movie);

struct PlanePsnr {
  double y, cb, cr;
};

// Peak signal-to-noise ratio in dB of each plane of `decoded` against `expected`; infinity
// where they are equal.
PlanePsnr Compare(const Planes& expected, const Planes& decoded);

}  // namespace analysis::testsupport
