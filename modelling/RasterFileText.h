#pragma once
// The text layout of the model rasters (.FDP, .FDS, .FDD, .FDQ, .FDI): one raster column after
// the other, ten right-aligned values a line and the rest of a column on a last line of its own,
// lines ending CR LF, no separators; a value wider than its field takes the room it needs.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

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

// The lines of a text file, read in large blocks; the line end (LF or CR LF) is not part of a
// line.
class TextFileLines {
 public:
  // Opens `path` (a name in another case is found too); false when it cannot be opened.
  bool Open(const std::string& path);
  // The next line, valid until the next call; false at the end of the file or on a read error.
  bool Next(std::string_view& line);

 private:
  platform::BinaryFile file_;
  std::string buffer_;
  std::size_t position_ = 0;
  bool ended_ = false;
};

// Reads a raster text file column by column in the layout above: a column of n nodes takes
// (n + 9) / 10 lines, and value j (0-based) of a line stands in the characters j * width ..
// (j + 1) * width - 1, `width` being RasterValueWidth (12 for the rasters written here, 8 for
// the narrow ones that the raster check recognises). Used by the raster conversions and the
// rasteriser's tests.
class RasterColumnReader {
 public:
  // Opens `path` (a name in another case is found too); false when it cannot be opened.
  bool Open(const std::string& path, int32_t width);
  // The next column of `values.size()` nodes. False (the rest 0) when the file ends first or a
  // field is empty or holds no number.
  bool ReadColumn(std::span<float> values);

 private:
  TextFileLines lines_;
  int32_t width_ = 0;
};

// The number in `field` (blanks around it allowed, a point as decimal separator); false for an
// empty field or one that holds no finite number.
bool ParseRasterNumber(std::string_view field, float& value);

}  // namespace modelling
