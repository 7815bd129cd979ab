#pragma once
// The arithmetic of the 3D window's mouse work: grid indices of cursor coordinates, the number
// texts of the read-out, the window cell under the cursor in the windows view, the source of the
// magnifying glass and the zoom factors of a dragged rectangle.
#include <cstdint>
#include <span>
#include <string>

namespace threed {

// Grid index of coordinate c on a grid whose first point is c0 and spacing d: Round((c - c0) /
// d) + 1, and 0 when d is not positive.
int32_t GridIndexOf(double c, double c0, double d);

// A coordinate of the read-out lists: fixed-point with 8 significant digits, 1 decimal above
// 1000, 3 above 10, else 5; at most 20 characters.
std::string ReadOutCoordinateText(double value);

// A window cell of the windows view, in pixels of the image (borders included).
struct CellRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
};

// The cell under the cursor (x, y): cells[1..] are tried in turn and a later hit wins. A cell
// is hit inside its rectangle, or within 20 pixels above its top or left of its left edge (the
// cursor then moved onto that edge). 0 when none is hit; x and y keep the last hit's snap.
int32_t WindowCellAt(std::span<const CellRect> cells, int32_t& x, int32_t& y);

// A source rectangle of `width` x `height` pixels centred at (x, y), kept inside an image of
// imageWidth x imageHeight pixels.
struct SourceRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
};
SourceRect MagnifierSource(int32_t x, int32_t y, int32_t width, int32_t height, int32_t imageWidth, int32_t imageHeight);

// The zoom of a rectangle dragged over an image: the new scale factors (image size over
// rectangle size) and the rectangle's upper left corner; none without width or height.
struct DraggedZoom {
  bool Valid = false;
  float XFactor = 1;
  float YFactor = 1;
  int32_t Left = 0;
  int32_t Top = 0;
};
DraggedZoom ZoomOfDraggedRectangle(int32_t startX, int32_t startY, int32_t endX, int32_t endY, int32_t imageWidth,
                                   int32_t imageHeight);

}  // namespace threed
