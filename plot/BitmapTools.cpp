#include "plot/BitmapTools.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <utility>

#include "shell/state/ShellState.h"

namespace plot {

using platform::Canvas;
using platform::Color;
using platform::PaletteSurface;

namespace {

int ClipToRange(int value, int limit) { return std::clamp(value, 0, std::max(limit, 0)); }

// Dest takes source's size and colour table; the pixels come from `pixelOf` (column, memory row).
template <typename PixelOf>
void CopySurfaceMapped(const PaletteSurface& source, PaletteSurface& dest, PixelOf pixelOf) {
  PaletteSurface result(source.Width(), source.Height());
  result.SetPalette(source.Palette());
  for (int y = 0; y < source.Height(); ++y) {
    for (int x = 0; x < source.Width(); ++x) result.SetPixel(x, y, pixelOf(x, y));
  }
  dest = std::move(result);
}

// The number at the start of a world-file line (leading blanks allowed), up to the first
// character of code 32 or less.
std::optional<double> WorldFileNumber(const std::string& line) {
  const auto isSeparator = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  const auto begin = std::find_if_not(line.begin(), line.end(), isSeparator);
  const auto end = std::find_if(begin, line.end(), isSeparator);
  if (begin == end) return std::nullopt;
  const char* first = &*begin;
  const char* last = first + (end - begin);
  if (*first == '+') ++first;  // from_chars takes no plus sign
  double value = 0;
  const auto [stop, error] = std::from_chars(first, last, value);
  if (error != std::errc() || stop != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

platform::Rect ClipCopyRect(int width, int height, int left, int top, int sourceWidth, int sourceHeight) {
  return {ClipToRange(left, sourceWidth), ClipToRange(top, sourceHeight), ClipToRange(left + width, sourceWidth),
          ClipToRange(top + height, sourceHeight)};
}

void InvertBitmap(const Canvas& source, Canvas& dest) {
  for (int x = 0; x < source.Width(); ++x) {
    for (int y = 0; y < source.Height(); ++y) {
      const Color color = source.Pixel(x, y);
      if (color == platform::clInvalid) continue;
      dest.SetPixel(x, y,
                    platform::RgbColor(255 - platform::RedOf(color), 255 - platform::GreenOf(color),
                                       255 - platform::BlueOf(color)));
    }
  }
}

void FlipBitmapVertical(const PaletteSurface& source, PaletteSurface& dest) {
  const int lastRow = source.Height() - 1;
  CopySurfaceMapped(source, dest, [&](int x, int y) { return source.ReadPixel(x, lastRow - y); });
}

void FlipBitmapHorizontal(const PaletteSurface& source, PaletteSurface& dest) {
  const int lastColumn = source.Width() - 1;
  CopySurfaceMapped(source, dest, [&](int x, int y) { return source.ReadPixel(lastColumn - x, y); });
}

void StretchBitmapToDC(Canvas& dc, uint16_t x, uint16_t y, uint16_t width, uint16_t height,
                       const PaletteSurface& bitmap, platform::CopyMode rop) {
  dc.StretchSurface({x, y, x + width, y + height}, bitmap, rop);
}

void DrawCrossMark(Canvas& canvas, int x, int y) {
  const platform::Font& symbolFont = shell::Globals.SymbolFont;
  const bool bold = symbolFont.IsBoldOnly();
  canvas.pen.width = bold ? 2 : 1;
  const int e = bold ? 0 : 1;
  canvas.font = symbolFont;
  const int d = canvas.TextHeight("x") / 6;
  canvas.pen.color = symbolFont.color;
  canvas.MoveTo(x - d, y - d);
  canvas.LineTo(x + d + e, y + d + e);
  canvas.MoveTo(x - d, y + d);
  canvas.LineTo(x + d + e, y - d - e);
  canvas.pen.color = platform::clBlack;
  canvas.pen.width = 1;
}

void ReadWorldFileExtents(const std::string& fileName, double& xStart, double& yStart, double& xEnd, double& yEnd,
                          int pixelWidth, int pixelHeight, bool& failed) {
  xStart = yStart = xEnd = yEnd = 0;
  // Pixel size in x, two rotation terms (not used), pixel size in y, x and y of the centre of the
  // upper-left pixel.
  std::array<double, 6> terms{};
  std::ifstream file(fileName);
  failed = !file.is_open();
  std::string line;
  for (size_t i = 0; i < terms.size() && !failed; ++i) {
    const std::optional<double> number = std::getline(file, line) ? WorldFileNumber(line) : std::nullopt;
    failed = !number.has_value();
    if (number) terms[i] = *number;
  }
  if (failed) return;
  // C and F place the centre of the upper-left pixel; its outer corner lies half a pixel further.
  xStart = terms[4] - 0.5 * terms[0];
  yStart = terms[5] - 0.5 * terms[3];
  xEnd = xStart + pixelWidth * terms[0];
  yEnd = yStart + pixelHeight * terms[3];
}

}  // namespace plot
