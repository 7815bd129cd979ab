/*
 * Converts a bitmap into padded luminance and chrominance planes and writes them to the stream
 * macroblock by macroblock. AssignBMP must run before either encoder, because it also fills the
 * padding that they read. An I-picture codes each macroblock in full; a P-picture first searches
 * the reference and codes in full only what finds no cheap enough match.
 */
#include "analysis/MpegImage.h"

namespace analysis {

namespace {

int32_t RoundUpTo16(int32_t value) { return (value + 15) & ~15; }

// Y = 330/1280 R + 649/1280 G + 121/1280 B rounded half to even, + 16, in exact integers.
uint8_t RGBToY(int32_t r, int32_t g, int32_t b) {
  // The 640 is half of 1280, for rounding. White gives 280500 + 640 = 281140, divided 219, so Y is
  // 235; black gives 16.
  const int32_t halfUp = 330 * r + 649 * g + 121 * b + 640;
  int32_t y = halfUp / 1280;
  if (halfUp % 1280 == 0) y &= ~1;  // an exact half goes to the even neighbour
  return static_cast<uint8_t>(y + 16);
}

// The weights add up to 0, so grey gives exactly 128. The extremes are 128 - 125 = 3 and 128 + 125
// = 253, which fit a byte without clamping.
uint8_t RGBToCb(int32_t r, int32_t g, int32_t b) {
  return static_cast<uint8_t>((63 * b - 21 * r - 42 * g) / 128 + 128);
}

uint8_t RGBToCr(int32_t r, int32_t g, int32_t b) {
  return static_cast<uint8_t>((63 * r - 53 * g - 10 * b) / 128 + 128);
}

}  // namespace

void TMpegImage::SetSize(int32_t x, int32_t y) {
  // Multiples of 16 here make the halved chrominance sides multiples of 8: a width of 17 is padded
  // to 32, its 8 chrominance columns to 16.
  const int32_t trueWidth = RoundUpTo16(x);
  const int32_t trueHeight = RoundUpTo16(y);
  iy_.SetSize(x, y, trueWidth, trueHeight);
  // The chrominance blocks of every macroblock lie inside the padded planes.
  icb_.SetSize(x / 2, y / 2, trueWidth / 2, trueHeight / 2);
  icr_.SetSize(x / 2, y / 2, trueWidth / 2, trueHeight / 2);
}

void TMpegImage::AssignBMP(const MpegBitmap& bmp) {
  SetSize(bmp.Width, bmp.Height);
  const int32_t bytesPerPixel = bmp.BitsPerPixel == 32 ? 4 : 3;
  for (int32_t y = 0; y < bmp.Height; ++y) {
    const uint8_t* pixel = bmp.Pixels + y * bmp.RowStride;
    uint8_t* luminance = iy_.Row(y);
    for (int32_t x = 0; x < bmp.Width; ++x, pixel += bytesPerPixel) luminance[x] = RGBToY(pixel[2], pixel[1], pixel[0]);
  }
  // Chrominance row k holds the pairs of picture row 2k.
  for (int32_t k = 0; k < icb_.Height(); ++k) {
    const uint8_t* pixel = bmp.Pixels + 2 * k * bmp.RowStride;
    uint8_t* cb = icb_.Row(k);
    uint8_t* cr = icr_.Row(k);
    // With Width div 2 pairs, `next` stays inside the row: a width of 5 reads columns 0 to 3.
    for (int32_t j = 0; j < icb_.Width(); ++j, pixel += 2 * bytesPerPixel) {
      const uint8_t* next = pixel + bytesPerPixel;
      const int32_t r = (pixel[2] + next[2]) >> 1;
      const int32_t g = (pixel[1] + next[1]) >> 1;
      const int32_t b = (pixel[0] + next[0]) >> 1;
      cb[j] = RGBToCb(r, g, b);
      cr[j] = RGBToCr(r, g, b);
    }
  }
  // Must follow the conversion, since it copies the last real column and row outwards.
  iy_.RepeatEdges();
  icb_.RepeatEdges();
  icr_.RepeatEdges();
}

void TMpegImage::EncodeMacroBlock(TMpegStream& st, int32_t x, int32_t y, int32_t quantization) const {
  MpegBlock block;
  for (int32_t i = 0; i < 4; ++i) {  // top left, top right, bottom left, bottom right
    iy_.Get8x8Block(x + 8 * (i % 2), y + 8 * (i / 2), block);
    st.WriteBlock(block, quantization, MpegBlockKind::Luminance);
  }
  icb_.Get8x8Block(x / 2, y / 2, block);
  st.WriteBlock(block, quantization, MpegBlockKind::Cb);
  icr_.Get8x8Block(x / 2, y / 2, block);
  st.WriteBlock(block, quantization, MpegBlockKind::Cr);
}

void TMpegImage::EncodeIMPEG(int32_t quantization, TMpegStream& st) const {
  st.WritePictureHeader(false);
  st.WriteSliceHeader(quantization);
  for (int32_t y = 0; y < iy_.TrueHeight(); y += 16) {
    for (int32_t x = 0; x < iy_.TrueWidth(); x += 16) {
      st.WriteIntraMacroBlockHeader(false);
      EncodeMacroBlock(st, x, y, quantization);
    }
  }
}

void TMpegImage::EncodePMPEG(int32_t quantization, int32_t tolerance, const TMpegImage& pimage, TMpegStream& st,
                             MotionSearch search) const {
  st.WritePictureHeader(true);
  st.WriteSliceHeader(quantization);
  // Only a starting hint for the search, taken from the macroblock before, even if that one was
  // coded intra.
  MotionVector previous;
  for (int32_t y = 0; y < iy_.TrueHeight(); y += 16) {
    for (int32_t x = 0; x < iy_.TrueWidth(); x += 16) {
      const MotionVector motion = search(iy_, pimage.iy_, x, y, previous);
      // With a tolerance of 1000, a cost of 3000 is accepted only if the variance exceeds 64, as
      // busy texture hides the error. The product is 64-bit because the tolerance has no upper
      // limit. A macroblock reaching into the padding comes back with NoMotionMatch and variance
      // 0, so at ordinary tolerances it is coded intra.
      if (motion.Err <= tolerance || (motion.Err <= 4 * int64_t{tolerance} && iy_.BlockSDV(x, y) > 64)) {
        st.WritePMacroBlock(motion.Dx, motion.Dy);
      } else {
        st.WriteIntraMacroBlockHeader(true);
        EncodeMacroBlock(st, x, y, quantization);
      }
      previous = motion;
    }
  }
}

}  // namespace analysis
