/*
 * Works out the geometry of a picture print as plain arithmetic, without drawing anything. The
 * paper size in printer pixels feeds both the strip plan and the placement on the page, and the
 * placed rectangle in turn positions the colour bar. Block functions split a file list over the
 * windows of successive prints.
 */
#include "threed/PicturePrintLayout.h"

#include <algorithm>
#include <cmath>

#include "shell/WindowUtilities.h"
#include "shell/numeric/NumericRoutines.h"

namespace threed {
namespace {

// The font factor is never larger.
constexpr double kLargestFontFactor = 20;
// Screen rows per strip, and for pictures wider than kWideStripColumns.
constexpr int32_t kStripRows = 1000;
constexpr int32_t kWideStripRows = 500;
constexpr int32_t kWideStripColumns = 3000;
// Room beside the picture for the colour bar, its gap and its highest height.
constexpr double kColorBarRoomCm = 3;
constexpr double kColorBarGapCm = 0.5;
constexpr double kHighestColorBarCm = 8;

// Rounds up for a positive step: 2500 with step 3 gives 2502.
int32_t RaisedToMultiple(int32_t value, int32_t step) { return (value + step - 1) / step * step; }

}  // namespace

PicturePrintSize PicturePrintSizeOf(const PicturePrintRequest& r) {
  PicturePrintSize size;
  // The margins are divided by the pixels per cm, so without a resolution only the axis lengths
  // count.
  if (r.ShowAxis && r.PixelsPerCmX > 0 && r.PixelsPerCmY > 0) {
    // A margin of 100 pixels at 50 pixels per cm adds 2 cm to each window.
    const int32_t m = r.DepthAxis ? 2 * r.MarginLeft : r.MarginLeft;
    size.HeightCm = (r.YAxisLengthCm + r.MarginTop / static_cast<double>(r.PixelsPerCmY)) * r.Rows;
    size.WidthCm = (r.XAxisLengthCm + m / static_cast<double>(r.PixelsPerCmX)) * r.Columns;
  } else {
    size.WidthCm = static_cast<double>(r.XAxisLengthCm) * r.Columns;
    size.HeightCm = static_cast<double>(r.YAxisLengthCm) * r.Rows;
  }
  size.WidthPx = shell::RoundHalfEven(size.WidthCm * r.PixelsPerCmX);
  size.HeightPx = shell::RoundHalfEven(size.HeightCm * r.PixelsPerCmY);
  return size;
}

PicturePrintStrips PlanPicturePrintStrips(int32_t widthPx, int32_t heightPx, int32_t screenPixelsPerInch,
                                          int32_t printerPixelsPerInch) {
  PicturePrintStrips s;
  int32_t w = widthPx;
  int32_t h = heightPx;
  shell::LimitBitmapSize(w, h);
  const int32_t rows = w > kWideStripColumns ? kWideStripRows : kStripRows;
  // A picture 2000 wide and 2500 high gets 2500 / 1000 + 1 = 3 strips. Its height becomes 2502,
  // giving strips of 834 rows without a remainder.
  s.Count = std::max(h / rows + 1, 1);
  s.ScreenWidth = w;
  s.ScreenHeight = RaisedToMultiple(h, s.Count);
  s.ScreenStripHeight = s.ScreenHeight / s.Count;
  // The paper height is raised separately to a multiple of the same count, so screen strip k maps
  // to paper strip k: 5000 becomes 5001, or 3 x 1667.
  s.PaperHeight = RaisedToMultiple(heightPx, s.Count);
  s.PaperStripHeight = s.PaperHeight / s.Count;
  // Taken from the width alone, after the bitmap limit was applied to w.
  s.PrintFactor = w > 0 ? static_cast<double>(widthPx) / w : 1;
  const double screen = screenPixelsPerInch * s.PrintFactor;
  // A 600 dpi printer, a 96 dpi screen and a print factor of 2 give 600 / 192 = 3.125.
  if (screen > 0) s.FontFactor = std::min(printerPixelsPerInch / screen, kLargestFontFactor);
  return s;
}

PicturePageRect PlacePictureOnPage(const PicturePagePlacement& p, float& leftBorderCm, float& upperBorderCm) {
  PicturePageRect r;
  if (p.AutomaticCenter && p.PixelsPerCmX > 0 && p.PixelsPerCmY > 0) {
    const int32_t bar = p.ColorBar ? shell::RoundHalfEven(kColorBarRoomCm * p.PixelsPerCmX) : 0;
    // Half of the free width goes to the left. The border turns negative when picture and bar are
    // wider than the sheet, and is not raised to 0 in this branch.
    leftBorderCm = static_cast<float>((p.PageWidth - p.WidthPx - bar) / static_cast<double>(p.PixelsPerCmX) * 0.5);
    upperBorderCm = static_cast<float>((p.PageHeight - p.HeightPx) / static_cast<double>(p.PixelsPerCmY) * 0.5);
    r.Left = shell::RoundHalfEven(leftBorderCm * p.PixelsPerCmX) - p.OffsetX;
  } else {
    r.Left = std::max(shell::RoundHalfEven(leftBorderCm * p.PixelsPerCmX) - p.OffsetX, 0);
  }
  r.Top = shell::RoundHalfEven(upperBorderCm * p.PixelsPerCmY) - p.OffsetY;
  r.Right = r.Left + p.WidthPx;
  r.Bottom = r.Top + p.HeightPx;
  return r;
}

PicturePrintBar PictureColorBar(const PicturePageRect& picture, float pixelsPerCmX, float pixelsPerCmY,
                                float yAxisLengthCm) {
  PicturePrintBar bar;
  // At 40 pixels per cm this is 79 - 2 = 77 pixels; with the gap of 20 it stays within the 120
  // pixels reserved.
  bar.Width = static_cast<int32_t>(std::trunc(kColorBarRoomCm * 0.66 * pixelsPerCmX)) - 2;
  int32_t h = (picture.Bottom - picture.Top) / 2;
  const double heightCm = pixelsPerCmY > 0 ? h / static_cast<double>(pixelsPerCmY) : 0;
  // A half height of 3 cm grows to 5 cm for a 5 cm axis and to 8 cm for a 12 cm axis, but a half
  // height of 9 cm is kept.
  if (heightCm < kHighestColorBarCm && heightCm < yAxisLengthCm) {
    h = shell::RoundHalfEven((yAxisLengthCm < kHighestColorBarCm ? yAxisLengthCm : kHighestColorBarCm) * pixelsPerCmY);
  }
  bar.Height = h;
  bar.Left = picture.Right + shell::RoundHalfEven(kColorBarGapCm * pixelsPerCmX);
  // Measured from the middle of the picture, so a bar taller than the picture sticks out equally
  // above and below.
  bar.Top = (picture.Bottom - picture.Top) / 2 + picture.Top - h / 2;
  return bar;
}

int32_t PictureBlockCount(int32_t files, int32_t windows) {
  if (windows < 1 || files < 1) return 0;
  return (files + windows - 1) / windows;
}

std::vector<std::string> FilesOfBlock(const std::vector<std::string>& files, int32_t block, int32_t windows) {
  std::vector<std::string> names;
  for (int32_t k = 1; k <= windows; ++k) {
    // With 7 files and 3 windows, block 3 starts at entry 6 and returns one name and two empty
    // ones.
    const auto entry = static_cast<size_t>((block - 1) * windows + k - 1);
    names.push_back(entry < files.size() ? files[entry] : std::string());
  }
  return names;
}

}  // namespace threed
