/*
 * Runs ffmpeg and ffprobe on a movie file and measures how far the decoded planes lie from a
 * separate calculation of the expected colours. The raw output of one ffmpeg run is cut into
 * frames by the size the caller states, so that size must be the movie's. Comparison then walks
 * the area of the expected planes, with each side keeping its own row stride.
 */
#include "analysis/tests/MpegDecoding.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace analysis::testsupport {
namespace {

// A command that cannot be started and one that prints nothing both give an empty string, so
// callers see either as no frames or no types.
std::string RunForOutput(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[65536];
  // Appending by count keeps the zero bytes of raw video, which a C string would end at.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  pclose(pipe);
  return output;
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
  // Equal planes would divide by zero below. An empty area ends here too: a 1 x 1 picture has
  // expected chroma of 0 x 0.
  if (squares == 0) return INFINITY;
  return 10 * std::log10(255.0 * 255.0 * width * height / squares);
}

}  // namespace

Planes ExpectedPlanes(const RgbPicture& picture) {
  Planes planes{picture.width, picture.height, picture.width / 2, picture.height / 2, {}, {}, {}};
  for (int32_t y = 0; y < picture.height; ++y) {
    for (int32_t x = 0; x < picture.width; ++x) {
      const uint8_t* p = picture.At(x, y);
      // Integers keep exact halves exact. For R 2, G 140, B 0, `twice` is 183040, which is 71 with
      // rest 1280; 71 is odd, so it becomes 72 and the stored value 88.
      const int32_t twice = 2 * (330 * p[2] + 649 * p[1] + 121 * p[0]);
      int32_t luminance = twice / 2560;
      const int32_t rest = twice - luminance * 2560;
      if (rest > 1280 || (rest == 1280 && luminance % 2 == 1)) ++luminance;
      planes.y.push_back(static_cast<uint8_t>(luminance + 16));
    }
  }
  for (int32_t k = 0; k < planes.chromaHeight; ++k) {
    for (int32_t j = 0; j < planes.chromaWidth; ++j) {
      // The chroma size is rounded down, so column 2j + 1 stays inside the picture even at an odd
      // width.
      const uint8_t* a = picture.At(2 * j, 2 * k);
      const uint8_t* b = picture.At(2 * j + 1, 2 * k);
      const int32_t blue = (a[0] + b[0]) / 2, green = (a[1] + b[1]) / 2, red = (a[2] + b[2]) / 2;
      // The weights sum to zero, so grey gives exactly 128. Division truncates toward zero before
      // 128 is added; adding it first would round negative values differently.
      planes.cb.push_back(static_cast<uint8_t>((63 * blue - 21 * red - 42 * green) / 128 + 128));
      planes.cr.push_back(static_cast<uint8_t>((63 * red - 53 * green - 10 * blue) / 128 + 128));
    }
  }
  return planes;
}

Decoded DecodeWithFfmpeg(const platform::testsupport::TempFolder& folder, const std::string& movie, int32_t width,
                         int32_t height) {
  const std::string errorFile = folder / "ffmpeg-errors.txt";
  // Passthrough keeps ffmpeg from repeating or dropping frames to fit a rate, and messages go to a
  // file so that the pipe carries only pixels.
  const std::string raw = RunForOutput("ffmpeg -v error -i '" + movie +
                                       "' -fps_mode passthrough -f rawvideo -pix_fmt yuv420p - 2>'" + errorFile + "'");
  Decoded decoded;
  std::stringstream errors;
  errors << std::ifstream(errorFile).rdbuf();
  decoded.errors = errors.str();
  // Chroma rounds up here: 17 x 33 has planes of 9 x 17, so a frame takes 561 + 2 * 153 = 867
  // bytes.
  const std::size_t chromaWidth = static_cast<std::size_t>(width + 1) / 2,
                    chromaHeight = static_cast<std::size_t>(height + 1) / 2;
  const std::size_t lumaSize = static_cast<std::size_t>(width) * height, chromaSize = chromaWidth * chromaHeight;
  // Only whole frames are taken; a shorter rest at the end is dropped.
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

std::string PictureTypes(const std::string& movie) {
  std::string types;
  for (char c : RunForOutput("ffprobe -v error -show_entries frame=pict_type -of csv=p=0 '" + movie + "'"))
    if (c != '\n' && c != ',') types.push_back(c);
  return types;
}

PlanePsnr Compare(const Planes& expected, const Planes& decoded) {
  return {Psnr(expected.y, expected.width, decoded.y, decoded.width, expected.width, expected.height),
          Psnr(expected.cb, expected.chromaWidth, decoded.cb, decoded.chromaWidth, expected.chromaWidth,
               expected.chromaHeight),
          Psnr(expected.cr, expected.chromaWidth, decoded.cr, decoded.chromaWidth, expected.chromaWidth,
               expected.chromaHeight)};
}


}  // namespace analysis::testsupport
