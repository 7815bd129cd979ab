#pragma once
// A canvas on the 8-bit picture of a cut window: the picture is drawn on as a colour image and
// what the drawing changed goes back into the palette surface when the canvas ends. A colour
// the palette holds keeps its index; another one takes one of the palette's spare entries
// (246..254) while they last, else the nearest colour of the palette. The surface is not to be
// changed otherwise while the canvas lasts.
#include <QImage>
#include <array>

#include "platform/PaletteSurface.h"
#include "platform/qt/QtPicture.h"

namespace threed {

class SurfaceCanvas {
 public:
  using Colours = std::array<QRgb, platform::kPaletteSize>;

  explicit SurfaceCanvas(platform::PaletteSurface& surface);
  ~SurfaceCanvas();
  SurfaceCanvas(const SurfaceCanvas&) = delete;
  SurfaceCanvas& operator=(const SurfaceCanvas&) = delete;

  platform::Canvas& Canvas() { return picture_.GetCanvas(); }
  // The same drawing as a picture, for the routines that draw into pictures.
  platform::Picture& Picture() { return picture_; }

 private:
  void WriteBack();

  platform::PaletteSurface& surface_;
  // The palette's colours when the canvas began, which the surface's pixels stand for.
  Colours colours_;
  platform::QtPicture picture_;
};

}  // namespace threed
