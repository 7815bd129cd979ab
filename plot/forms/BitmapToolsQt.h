#pragma once
// Copies between the pictures of image controls and bitmaps, and the grab of the whole screen.
// Pictures and bitmaps are 32-bit images (RGB32 or ARGB32); the copy mode combines the copied
// pixels with the destination as on a canvas.
#include <QImage>

#include "platform/Canvas.h"

namespace plot {

// Source's picture at (0, 0) onto dest's at (0, 0), source's size; dest keeps its size. Called by
// the image copies of the velocity analysis and 3D windows (not built yet); the tests reach it
// directly.
void CopyImageToImage(const QImage& source, QImage& dest, platform::CopyMode rop);

// Dest becomes a white bitmap of width x height pixels (negative sizes count as 0) and takes the
// upper-left width x height pixels of source. Called by the 3D window's image copies (not built
// yet); the tests reach it directly.
void CopyImageToBitmap(const QImage& source, QImage& dest, platform::CopyMode rop, int width, int height);

// Bitmap becomes a 24-bit picture of the primary screen, of the screen's size in device pixels;
// where the screen cannot be read it is black. Without a screen the bitmap is left unchanged.
void CaptureScreenToBitmap(QImage& bitmap);

}  // namespace plot
