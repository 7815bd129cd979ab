/*
 * Checks each call against the state of the movie, then drives the picture coding and the bit
 * stream in step. Open comes first and fixes the size that later pictures must match; an I-picture
 * must precede the first P-picture or repeat. The two images trade places before a P-picture is
 * coded, so that the last picture becomes its reference. One picture count, advanced by coded and
 * repeated pictures alike, feeds the time codes.
 */
#include "analysis/Mpeg.h"

#include <array>
#include <utility>

#include "platform/Prompter.h"

namespace analysis {

namespace {

constexpr char InitializationFailed[] = "MPEG writer initialization failed.\rCheck the input parameters.";
constexpr char NotInitialized[] = "MPEG writer not initialized";
constexpr char DifferentSize[] = "MPEG writer: Bitmap has different size";
constexpr char WrongPixelFormat[] = "MPEG writer: Bitmap must be 24 or 32 bit";
constexpr char SizeChanged[] = "bitmap size has been changed during MPEG generation";

// The sequence header holds each side in 12 bits, so 4095 is the largest it can carry.
constexpr int32_t MaxPictureSize = 4095;
constexpr int32_t MaxQuantization = 31;

// Whole pictures per second of each rate, for the time codes of the groups of pictures.
constexpr std::array<int32_t, 8> WholePicturesPerSecond = {24, 24, 25, 30, 30, 50, 60, 60};

bool IsTrueColour(const MpegBitmap& bm) { return bm.BitsPerPixel == 24 || bm.BitsPerPixel == 32; }

bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

}  // namespace

std::string TMpeg::Open(int32_t width, int32_t height, int32_t quantization, int32_t tolerance, TBaseFrequency baseFreq,
                        MpegByteSink& outStream) {
  const int32_t rate = static_cast<int32_t>(baseFreq);
  // A quantiser scale of 0 would divide every AC coefficient by 0.
  if (initialized_ || !InRange(width, 1, MaxPictureSize) || !InRange(height, 1, MaxPictureSize) ||
      !InRange(quantization, 1, MaxQuantization) ||
      !InRange(rate, 0, static_cast<int32_t>(WholePicturesPerSecond.size()) - 1)) {
    return InitializationFailed;
  }
  im1_.SetSize(width, height);
  im2_.SetSize(width, height);
  mps_.AssignStream(outStream);
  // Rate codes in the stream start at 1: bf24hz, 1 in the enumeration, is written as 2.
  mps_.WriteSequenceHeader(width, height, rate + 1);
  // Picture 0 gives a zero time code whatever the rate; the 1 only keeps the divisor from being 0.
  mps_.WriteGopHeader(0, 1);
  pquantization_ = quantization;
  ptolerance_ = tolerance;
  frameSec_ = WholePicturesPerSecond[rate];
  frameCnt_ = 0;
  hasPicture_ = false;
  initialized_ = true;
  return {};
}

bool TMpeg::SameSize(const MpegBitmap& bm) const { return bm.Width == im1_.Width() && bm.Height == im1_.Height(); }

std::string TMpeg::AddIImage(const MpegBitmap& bm, bool& error) {
  error = false;
  if (!initialized_) return NotInitialized;
  if (!SameSize(bm)) {
    platform::ShowError(SizeChanged);
    error = true;
    return {};
  }
  if (!IsTrueColour(bm)) return WrongPixelFormat;
  if (mps_.Failed()) {
    error = true;
    return {};
  }
  im1_.AssignBMP(bm);
  // The count is not reset by a new group, so at 24 pictures per second each I-picture from a
  // count of 25 on opens a group.
  if (frameCnt_ > frameSec_) mps_.WriteGopHeader(frameCnt_, frameSec_);
  im1_.EncodeIMPEG(pquantization_, mps_);
  ++frameCnt_;
  hasPicture_ = true;
  // Bytes still in the bit writer's buffer have not reached the sink, so their failure shows in a
  // later call.
  error = mps_.Failed();
  return {};
}

std::string TMpeg::AddPImage(const MpegBitmap& bm, bool& error) {
  if (!initialized_ || !hasPicture_) return NotInitialized;
  if (!SameSize(bm)) return DifferentSize;
  if (!IsTrueColour(bm)) return WrongPixelFormat;
  if (mps_.Failed()) {
    error = true;
    return {};
  }
  // Swapped only after the checks, so a rejected bitmap leaves the reference intact; AssignBMP
  // then overwrites the older picture.
  std::swap(im1_, im2_);
  im1_.AssignBMP(bm);
  im1_.EncodePMPEG(pquantization_, ptolerance_, im2_, mps_);
  ++frameCnt_;
  if (mps_.Failed()) error = true;
  return {};
}

void TMpeg::Keep(int32_t nframes) {
  if (!initialized_ || !hasPicture_ || nframes <= 0) return;
  mps_.ReplicatePicture(im1_.Blocks(), nframes);
  frameCnt_ += nframes;
}

void TMpeg::Close() {
  if (!initialized_) return;
  // Cleared first, so a second Close writes no second sequence end.
  initialized_ = false;
  mps_.WriteEnd();
  mps_.Flush();
}

}  // namespace analysis
