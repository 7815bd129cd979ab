#pragma once
// One movie picture in the MPEG colour space (luminance and 4:2:0 chrominance planes): the
// conversion from the caller's pixels and its coding as an I- or a P-picture.
#include <cstddef>
#include <cstdint>

#include "analysis/MpegPlane.h"
#include "analysis/MpegStream.h"

namespace analysis {

// Pixels handed to the movie writer: Height rows from the top, RowStride bytes apart, each of
// Width pixels of BitsPerPixel bits; the bytes of a pixel are blue, green, red (and a fourth,
// unused, with 32 bits).
struct MpegBitmap {
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t BitsPerPixel = 32;
  const uint8_t* Pixels = nullptr;
  std::ptrdiff_t RowStride = 0;
};

class TMpegImage {
 public:
  // Luminance x by y, chrominance (x div 2) by (y div 2), padded to whole macroblocks.
  void SetSize(int32_t x, int32_t y);
  int32_t Width() const { return iy_.Width(); }
  int32_t Height() const { return iy_.Height(); }
  // Macroblocks of the padded picture.
  int32_t Blocks() const { return iy_.TrueWidth() * iy_.TrueHeight() / 256; }

  // Sizes the picture to a 24- or 32-bit bitmap and converts it: the luminance of every pixel,
  // the chrominance of each horizontal pair of the even rows (an unpaired last column adds
  // none), the padding filled from the edges.
  void AssignBMP(const MpegBitmap& bmp);

  // Writes the picture as an I-picture.
  void EncodeIMPEG(int32_t quantization, TMpegStream& st) const;
  // Writes the picture as a P-picture predicted from `pimage`: each macroblock whose best
  // displacement costs at most `tolerance` (four times that for a textured block) becomes a
  // copy of the reference, every other one is coded intra.
  void EncodePMPEG(int32_t quantization, int32_t tolerance, const TMpegImage& pimage, TMpegStream& st,
                   MotionSearch search = FindMotion) const;

 private:
  void EncodeMacroBlock(TMpegStream& st, int32_t x, int32_t y, int32_t quantization) const;

  TImageBW iy_;
  TImageBW icr_;
  TImageBW icb_;
};

}  // namespace analysis
