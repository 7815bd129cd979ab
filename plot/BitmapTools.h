#pragma once
// Small raster routines shared by the plot, print and analysis windows: the colour negative of a
// picture, mirrored copies of a palette bitmap, a bitmap stretched onto any canvas, the diagonal
// cross that marks a sample, and the world file that places a background image in map
// coordinates. None of them keeps state.
#include <cstdint>
#include <string>

#include "platform/Canvas.h"
#include "platform/PaletteSurface.h"

namespace plot {

// The rectangle (left, top) .. (left + width, top + height) with each edge clipped on its own to
// 0 .. sourceWidth (x) or 0 .. sourceHeight (y). Edges are never exchanged, so a rectangle that
// lies wholly outside collapses to one of no area.
platform::Rect ClipCopyRect(int width, int height, int left, int top, int sourceWidth, int sourceHeight);

// Writes the colour negative (255 minus each of red, green and blue) of every pixel of `source`
// into the same place of `dest`. Dest is not resized: only the part that fits is written.
// Called by the 3D window's cube frame (not built yet); the tests reach it directly.
void InvertBitmap(const platform::Canvas& source, platform::Canvas& dest);

// Dest becomes a copy of source (size, colour table, pixels) turned upside down, or mirrored
// left to right. Source and dest may be the same bitmap.
void FlipBitmapVertical(const platform::PaletteSurface& source, platform::PaletteSurface& dest);
void FlipBitmapHorizontal(const platform::PaletteSurface& source, platform::PaletteSurface& dest);

// The whole bitmap stretched into the rectangle at (x, y) of width x height pixels of the canvas
// (a printer page, a picture), combined with what is there by `rop`. The bitmap is unchanged.
void StretchBitmapToDC(platform::Canvas& dc, uint16_t x, uint16_t y, uint16_t width, uint16_t height,
                       const platform::PaletteSurface& bitmap, platform::CopyMode rop);

// A small diagonal cross centred at (x, y) in the colour of the symbol font; its arm is a sixth
// of the font's text height. The canvas keeps the symbol font; the pen is left black and thin.
void DrawCrossMark(platform::Canvas& canvas, int x, int y);

// Reads the world file of an image of pixelWidth x pixelHeight pixels and gives the map
// coordinates of its outer corners: the file's upper-left coordinates are the centre of the
// upper-left pixel, so (xStart, yStart) lies half a pixel before them, xEnd = xStart + pixelWidth
// x pixel size in x, yEnd = yStart + pixelHeight x pixel size in y (negative for north-up images).
// Each of the six lines starts with a number written with a '.' decimal point (the world-file
// format, whatever the program's number format); the rest of a line is ignored. A file that
// cannot be opened, has fewer than six lines or a line that does not start with a number sets
// `failed` and all four results to 0. Called by the line map's background image.
void ReadWorldFileExtents(const std::string& fileName, double& xStart, double& yStart, double& xEnd, double& yEnd,
                          int pixelWidth, int pixelHeight, bool& failed);

}  // namespace plot
