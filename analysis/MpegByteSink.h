#pragma once
// Where the movie writer puts its bytes: in the program a binary file, in tests memory.
#include <cstddef>
#include <cstdint>

namespace analysis {

class MpegByteSink {
 public:
  virtual ~MpegByteSink() = default;
  // Appends `count` bytes; false when they could not be written.
  virtual bool Write(const uint8_t* data, std::size_t count) = 0;
};

}  // namespace analysis
