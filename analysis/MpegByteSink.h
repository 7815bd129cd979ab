#pragma once
// Where the movie writer puts its bytes: in the program a binary file, in tests memory.
#include <cstddef>
#include <cstdint>

namespace platform {
class BinaryFile;
}

namespace analysis {

class MpegByteSink {
 public:
  virtual ~MpegByteSink() = default;
  // Appends `count` bytes; false when they could not be written.
  virtual bool Write(const uint8_t* data, std::size_t count) = 0;
};

// The movie's bytes written at the position of an open binary file. A write error that the
// file reports only later (it buffers) shows in its I/O result, which its owner checks on Close.
class MpegFileSink : public MpegByteSink {
 public:
  explicit MpegFileSink(platform::BinaryFile& file) : file_(file) {}
  bool Write(const uint8_t* data, std::size_t count) override;

 private:
  platform::BinaryFile& file_;
};

}  // namespace analysis
