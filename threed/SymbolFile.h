#pragma once
// Symbol files drawn over the cut pictures of the 3D window: text files of blocks, each a line
// with its kind followed by data lines up to a line beginning with "**" (or the end of the
// file). Kind 0 holds a title, 1 the points of one polyline (x y z), 2 a radius followed by
// circle centres, 3 a width and height followed by rectangle centres; z is read and not used.
#include <cstdint>
#include <string>

#include "platform/Canvas.h"

namespace threed {

// How a data point becomes a pixel: round((x - Xs) / Ux) + Left, round((y - Ys) / Uy) + Top.
struct SymbolPlacement {
  double Xs = 0;
  double Ys = 0;
  double Ux = 1;
  double Uy = 1;
  int32_t Left = 0;
  int32_t Top = 0;
};

// Draws the symbols of `fileName` with the canvas's pen and a clear brush, without regard to
// a rotation or flip of the cut. A file that cannot be opened draws nothing; the drawing stops
// at the first data line whose numbers cannot be read. Nothing is reported.
void DrawSymbolFile(platform::Canvas& canvas, const std::string& fileName, const SymbolPlacement& placement);

}  // namespace threed
