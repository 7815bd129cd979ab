/*
 * Stubs out the Canvas interface: drawing calls have empty bodies, while size and printer queries
 * return what the constructor was given. Nothing is stored by a drawing call, so a derived canvas
 * must keep whatever it wants to check.
 */
#pragma once
// A canvas that draws nothing: test canvases derive from it and override only what they record
// or measure.
#include <span>
#include <string>

#include "platform/Canvas.h"

namespace platform::testsupport {

class NullCanvas : public Canvas {
 public:
  explicit NullCanvas(int width = 1000, int height = 1000, bool printer = false)
      : width_(width), height_(height), printer_(printer) {}

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  bool IsPrinter() const override { return printer_; }
  void Polyline(std::span<const Point>) override {}
  void Polygon(std::span<const Point>) override {}
  void Rectangle(int, int, int, int) override {}
  void FillRect(const Rect&) override {}
  void Ellipse(int, int, int, int) override {}
  void TextOut(int, int, const std::string&) override {}
  // Text measures zero both ways, so code that places text by its extent sees no advance; override
  // both where layout matters.
  int TextWidth(const std::string&) override { return 0; }
  int TextHeight(const std::string&) override { return 0; }
  // Stays clInvalid even after SetPixel or FillRect on the same spot.
  Color Pixel(int, int) const override { return clInvalid; }
  void SetPixel(int, int, Color) override {}
  void SetClipRect(const Rect&) override {}
  void ResetClip() override {}
  void StretchSurface(const Rect&, const PaletteSurface&, CopyMode) override {}
  void StretchCopy(const Rect&, const Canvas&, const Rect&, CopyMode) override {}
  void StretchSurfacePart(const Rect&, const PaletteSurface&, const Rect&, const Rect&) override {}

 protected:
  void DrawLine(Point, Point) override {}

 private:
  int width_;
  int height_;
  bool printer_;
};

}  // namespace platform::testsupport
