#pragma once
// The text layout of the model rasters (.FDP, .FDS, .FDD, .FDQ, .FDI): one raster column after
// the other, ten right-aligned values a line and the rest of a column on a last line of its own,
// lines ending CR LF, no separators; a value wider than its field takes the room it needs.
#include <cstdint>
#include <span>
#include <string>

#include "platform/BinaryFile.h"

namespace modelling {

inline constexpr int32_t RasterValuesPerLine = 10;

// Appends the column `values` in fixed-point fields of `width` characters with `decimals`.
void AppendRasterColumnText(std::string& text, std::span<const float> values, int32_t width, int32_t decimals);

// Appends the column `values` as nearest integers (halves to even) in 12-character fields.
void AppendRasterColumnIntegers(std::string& text, std::span<const float> values);

// Reads a raster text file from its start, value after value (the line layout is not needed:
// values are separated by blanks and line ends).
class RasterTextReader {
 public:
  // Reads `file` from byte 0 on.
  explicit RasterTextReader(platform::BinaryFile& file);
  // The next `values.size()` values; false (the rest 0) at the end of the file, on a read error
  // or at a text that is no number.
  bool ReadColumn(std::span<float> values);

 private:
  bool Fill();
  platform::BinaryFile& file_;
  std::string buffer_;
  std::size_t position_ = 0;
  bool ended_ = false;
};

}  // namespace modelling
