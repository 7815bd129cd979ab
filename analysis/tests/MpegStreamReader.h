#pragma once
// A reader of the video streams the movie writer produces: sequence, group, picture and slice
// headers, intra macroblocks with their blocks' DC differences and run/level pairs,
// motion-compensated copies with their motion codes, macroblock escapes and the sequence end.
// It reconstructs DC values and motion vectors with a decoder's predictor rules, so that a test
// can check what a player would see. Anything outside that syntax throws std::runtime_error.
#include <cstdint>
#include <utility>
#include <vector>

namespace analysis::testsupport {

struct ReadBlock {
  int32_t DcDifference = 0;
  int32_t Dc = 0;  // predictor + difference
  std::vector<std::pair<int32_t, int32_t>> RunLevels;
  bool operator==(const ReadBlock&) const = default;
};

struct ReadMacroblock {
  int32_t Address = 0;
  bool Intra = false;
  int32_t MotionCodeX = 0;  // copies: the coded vector differences
  int32_t MotionCodeY = 0;
  int32_t Dx = 0;  // copies: the reconstructed vector
  int32_t Dy = 0;
  std::vector<ReadBlock> Blocks;  // intra: four luminance blocks, Cb, Cr
  bool operator==(const ReadMacroblock&) const = default;
};

struct ReadPicture {
  int32_t TemporalReference = 0;
  int32_t Type = 0;  // 1 I, 2 P
  int32_t Quantiser = 0;
  std::vector<ReadMacroblock> Macroblocks;
};

struct ReadGroup {
  int32_t FirstPicture = 0;  // index of the picture that follows the header
  int32_t Hours = 0;
  int32_t Minutes = 0;
  int32_t Seconds = 0;
  int32_t Pictures = 0;
  bool Closed = false;
};

struct ReadMovie {
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t RateCode = 0;
  std::vector<ReadGroup> Groups;
  std::vector<ReadPicture> Pictures;
  bool Ended = false;  // the sequence end code was the last thing in the stream
};

ReadMovie ReadMpegMovie(const std::vector<uint8_t>& bytes);

}  // namespace analysis::testsupport
