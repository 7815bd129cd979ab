#pragma once
// The movie writer: turns a sequence of pictures into an MPEG-1 video elementary stream of
// I-pictures, P-pictures and repeated pictures. One slice per picture, one quantiser scale for
// the whole movie, P-picture macroblocks either copied from the previous picture (full-pel
// vectors within 4 pixels, no residual) or coded intra.
//
// Failures come back as the texts the user is shown; a call that fails writes nothing.
#include <cstdint>
#include <string>

#include "analysis/MpegByteSink.h"
#include "analysis/MpegImage.h"
#include "analysis/MpegStream.h"

namespace analysis {

// Picture rates of a movie: 23.976, 24, 25, 29.97, 30, 50, 59.94 and 60 pictures per second.
enum class TBaseFrequency { bf2397hz, bf24hz, bf25hz, bf2997hz, bf30hz, bf50hz, bf5994hz, bf60hz };

class TMpeg {
 public:
  // Starts a movie of width x height pixels (1..4095) with the quantiser scale `quantization`
  // (1..31) and the copy tolerance `tolerance` on `outStream` (not owned; it must outlive the
  // movie until Close): writes the sequence header and the first group of pictures. Empty on
  // success, else "MPEG writer initialization failed." CR "Check the input parameters." (also
  // when the movie is open already).
  std::string Open(int32_t width, int32_t height, int32_t quantization, int32_t tolerance, TBaseFrequency baseFreq,
                   MpegByteSink& outStream);
  // Appends `bm` as an I-picture, in a new group of pictures once more pictures have been
  // written than the rate's whole pictures per second. Texts: "MPEG writer not initialized",
  // "MPEG writer: Bitmap must be 24 or 32 bit". A bitmap of another size shows the error box
  // "bitmap size has been changed during MPEG generation" and sets `error`, so that the
  // recording can stop; so does a sink that fails. `error` is cleared first.
  std::string AddIImage(const MpegBitmap& bm, bool& error);
  // Appends `bm` as a P-picture predicted from the picture of the previous AddIImage or
  // AddPImage. Texts: "MPEG writer not initialized" (also before the first picture),
  // "MPEG writer: Bitmap has different size", "MPEG writer: Bitmap must be 24 or 32 bit". A sink
  // that fails sets `error`; it is not changed otherwise.
  std::string AddPImage(const MpegBitmap& bm, bool& error);
  // Appends `nframes` pictures that repeat the last one (nothing before the first picture).
  void Keep(int32_t nframes);
  // Writes the sequence end and hands every byte to the sink; a closed movie is left alone.
  void Close();
  // Hands every byte written so far to the sink, the last one completed with zero bits (the
  // stuffing before the next start code), so that the sink holds the movie up to here.
  void Flush() {
    if (initialized_) mps_.Flush();
  }

  bool IsOpen() const { return initialized_; }
  // True once the sink has refused bytes: nothing more is written to it.
  bool WriteFailed() const { return mps_.Failed(); }

 private:
  bool SameSize(const MpegBitmap& bm) const;

  TMpegImage im1_;  // the picture just coded
  TMpegImage im2_;  // the previous picture, reference of a P-picture
  TMpegStream mps_;
  bool initialized_ = false;
  bool hasPicture_ = false;
  int32_t pquantization_ = 0;
  int32_t ptolerance_ = 0;
  int32_t frameCnt_ = 0;
  int32_t frameSec_ = 0;
};

}  // namespace analysis
