#pragma once
// The layout of the 3D window's picture print: the size on paper, the strips in which the
// picture drawn at printer resolution goes to the printer, the place on the page, the colour bar
// beside it and the files of each block of a several-files print.
#include <cstdint>
#include <string>
#include <vector>

namespace threed {

// What the print size is made of: the axis lengths of one window (cm), the axis margins
// (screen pixels at printer resolution), the printer's pixels per cm and the window layout.
struct PicturePrintRequest {
  float XAxisLengthCm = 0;
  float YAxisLengthCm = 0;
  int32_t MarginLeft = 0;
  int32_t MarginTop = 0;
  float PixelsPerCmX = 0;
  float PixelsPerCmY = 0;
  int32_t Rows = 1;
  int32_t Columns = 1;
  bool ShowAxis = false;
  bool DepthAxis = false;  // a second left margin for the depth axis on the right
};

struct PicturePrintSize {
  double WidthCm = 0;
  double HeightCm = 0;
  int32_t WidthPx = 0;  // printer pixels
  int32_t HeightPx = 0;
};

// With axes: width (x length + margin / ppcm) x columns, margin twice the left margin with the
// depth axis; height (y length + top margin / ppcm) x rows. Without: the axis lengths alone.
PicturePrintSize PicturePrintSizeOf(const PicturePrintRequest& request);

// The strips: the screen picture W x H (limited to the largest bitmap), S strips of H / S screen
// rows (S = H div 1000 + 1, or H div 500 + 1 beyond 3000 columns) with H and the paper height
// raised to multiples of S, the printer pixels per screen pixel and the font factor.
struct PicturePrintStrips {
  int32_t ScreenWidth = 0;
  int32_t ScreenHeight = 0;
  int32_t Count = 1;
  int32_t ScreenStripHeight = 0;
  int32_t PaperHeight = 0;
  int32_t PaperStripHeight = 0;
  double PrintFactor = 1;
  double FontFactor = 1;
};
PicturePrintStrips PlanPicturePrintStrips(int32_t widthPx, int32_t heightPx, int32_t screenPixelsPerInch,
                                          int32_t printerPixelsPerInch);

// Where the picture lies on the page, in printer pixels of the printable area.
struct PicturePageRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
};
struct PicturePagePlacement {
  int32_t WidthPx = 0;
  int32_t HeightPx = 0;
  float PixelsPerCmX = 0;
  float PixelsPerCmY = 0;
  int32_t PageWidth = 0;  // the whole sheet
  int32_t PageHeight = 0;
  int32_t OffsetX = 0;  // the unprintable margins
  int32_t OffsetY = 0;
  bool AutomaticCenter = false;
  bool ColorBar = false;  // 3 cm beside the picture for the colour bar
};
// With AutomaticCenter the borders (cm) become those that centre the picture (and the colour
// bar's room) on the sheet; they are written back. Without it a left edge left of the printable
// area becomes 0.
PicturePageRect PlacePictureOnPage(const PicturePagePlacement& placement, float& leftBorderCm, float& upperBorderCm);

// The colour bar right of the picture: half the picture's height, at least the y axis length or
// 8 cm when that half is less than both (8 cm at most), centred beside it.
struct PicturePrintBar {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
};
PicturePrintBar PictureColorBar(const PicturePageRect& picture, float pixelsPerCmX, float pixelsPerCmY,
                                float yAxisLengthCm);

// The blocks of a several-files print with `windows` files each: ceil(files / windows), none
// without windows.
int32_t PictureBlockCount(int32_t files, int32_t windows);
// The files of block `block` (from 1) of the sorted `files`: `windows` names, empty beyond the end.
std::vector<std::string> FilesOfBlock(const std::vector<std::string>& files, int32_t block, int32_t windows);

}  // namespace threed
