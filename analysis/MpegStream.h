#pragma once
// The stream syntax of the movie writer's MPEG-1 video elementary stream: sequence, group,
// picture and slice headers, intra blocks, motion-compensated copies, repeated pictures and the
// sequence end, with the DC and motion vector predictors they carry.
#include <cstdint>

#include "analysis/MpegBitWriter.h"
#include "analysis/MpegBlockTransform.h"

namespace analysis {

enum class MpegBlockKind { Luminance, Cb, Cr };

class TMpegStream {
 public:
  // Starts writing to `sink` (not owned), with an empty buffer.
  void AssignStream(MpegByteSink& sink) { bits_.AssignStream(sink); }

  // The 96-bit sequence header: size, square pixels, picture rate code `rateCode` (1..8),
  // variable bit rate, VBV buffer size 32, default quantiser matrices.
  void WriteSequenceHeader(int32_t width, int32_t height, int32_t rateCode);
  // A closed group of pictures starting at picture `nframe` of a movie of `freq` whole pictures
  // per second (time code hours, minutes, seconds, pictures); temporal references restart at 0.
  void WriteGopHeader(int32_t nframe, int32_t freq);
  // An I- or (with `pframe`) a P-picture with full-pel forward vectors and forward f-code 1;
  // resets the DC and motion vector predictors.
  void WritePictureHeader(bool pframe);
  // The one slice of a picture, with the movie's quantiser scale.
  void WriteSliceHeader(int32_t quantization);
  // Address increment 1 and the type of an intra macroblock of an I- or (`pframe`) a P-picture.
  void WriteIntraMacroBlockHeader(bool pframe);
  // One intra block of `pixels` (transformed here), quantised with `quantization`, its DC coded
  // against the predictor of its kind; resets the motion vector predictor.
  void WriteBlock(MpegBlock pixels, int32_t quantization, MpegBlockKind kind);
  // A macroblock copied from the reference picture displaced by (x, y) full pixels (-16..16),
  // without residual; resets the DC predictors. The vector is coded as its difference from the
  // previous one, brought into -16..16 by adding or taking 32.
  void WritePMacroBlock(int32_t x, int32_t y);
  // `n` pictures that repeat the previous one: P-pictures of `blocks` macroblocks, each a
  // zero-vector copy or skipped.
  void ReplicatePicture(int32_t blocks, int32_t n);
  // The sequence end code.
  void WriteEnd();
  // Hands every byte written so far to the sink.
  void Flush() { bits_.Flush(); }
  // True once the sink has refused bytes; nothing reaches it afterwards.
  bool Failed() const { return bits_.Failed(); }

 private:
  void WriteStartCode(uint32_t code);
  void WriteMotionVector(int32_t x, int32_t y);
  void WriteMotionCode(int32_t value);
  void WriteDcDifference(int32_t diff, MpegBlockKind kind);
  void WriteRunLevel(int32_t run, int32_t level);

  MpegBitWriter bits_;
  int32_t counter_ = 0;  // temporal reference of the next picture in the group
  int32_t lastydc_ = 128;
  int32_t lastcrdc_ = 128;
  int32_t lastcbdc_ = 128;
  int32_t lastx_ = 0;
  int32_t lasty_ = 0;
};

}  // namespace analysis
