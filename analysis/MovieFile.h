#pragma once
// The file of a movie being recorded, and the recorder's tables. The movie is written under a
// temporary name beside its target and put in place when it ends, so that a movie of the same
// name stays whole until the new one is complete. After every slide the writer's bytes are
// handed on whole, so that a file that loses bytes (a full disk) can still be ended after its
// last complete slide.
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/MpegByteSink.h"
#include "platform/BinaryFile.h"

namespace analysis {

class TMpeg;

// The quantiser scale of the quality slider's positions 0..7: 1, 2, 3, 4, 6, 8, 12, 16.
int32_t MovieQuantization(int32_t sliderPosition);
// The repeated pictures that hold a slide at 24 pictures per second, by the frequency item
// 0..5 ("24 Hz" .. "1 Hz"): 0, 1, 2, 5, 11, 23.
int32_t MovieKeepCount(int32_t frequencyItem);
// A picture side enlarged to whole macroblocks: a side that is not a multiple of 16 becomes
// (side div 16 + 1) * 16.
int32_t MovieSideOf(int32_t side);

class MovieFile : private MpegByteSink {
 public:
  MovieFile() = default;
  ~MovieFile();  // an unfinished movie is dropped
  MovieFile(const MovieFile&) = delete;
  MovieFile& operator=(const MovieFile&) = delete;

  // Starts the movie for `targetPath`; empty on success, else the message that the file cannot
  // be created, with the file system's reason.
  std::string Begin(const std::string& targetPath);
  bool IsActive() const { return file_.IsOpen(); }
  // Where the movie writer puts its bytes.
  MpegByteSink& Sink() { return *this; }
  // After the movie's headers and after every slide: the writer's bytes are handed on, and the
  // file may be ended here.
  void SlideEnded(TMpeg& movie);
  // True once bytes of the movie did not reach the file.
  bool Failed() const { return failed_ || file_.FirstWriteError() != 0; }
  // Ends the movie after the writer's Close: the file is written out and put in place of the
  // target. A file that lost bytes is first cut after the last complete slide that reached it
  // and given the sequence end. Empty on success, else the message (the target then stays as
  // it was).
  std::string Finish();
  // Drops the movie; the target stays as it was.
  void Abandon();

 private:
  bool Write(const uint8_t* data, std::size_t count) override;
  // Cuts the file after the last complete slide that reached it and appends the sequence end.
  bool EndAfterLastWholeSlide();

  platform::BinaryFile file_;
  std::string target_;
  std::string temporary_;
  int64_t handedOn_ = 0;               // bytes the writer has handed on
  std::vector<int64_t> slideEnds_;     // handedOn_ after the headers and after each slide
  bool failed_ = false;
};

}  // namespace analysis
