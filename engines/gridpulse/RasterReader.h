#pragma once
// One raster file read column by column: every column starts on a new line and takes ten
// values a line, each in a field of twelve characters. A short or unreadable raster ends the
// run with a message naming the file and the line.
#include <cstdint>
#include <string>

#include "engines/gridpulse/TextInput.h"

namespace gridpulse {

class RasterReader {
 public:
  RasterReader(const std::string& path, int decimals) : in_(path), decimals_(decimals) {}

  // Reads the nz + 1 values of the next column and hands each to store(k, value); `positive`
  // asks every value to be above 0.
  template <typename Store>
  void ReadColumn(int32_t nz, Store&& store, bool positive = false) {
    for (int32_t k = 0; k <= nz; ++k) store(k, NextValue(k, positive));
  }

 private:
  float NextValue(int32_t k, bool positive);

  TextInput in_;
  int decimals_;
};

}  // namespace gridpulse
