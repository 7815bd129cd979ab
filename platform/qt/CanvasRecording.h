#pragma once
// A canvas that keeps what is drawn on it, to be drawn later onto the canvas it was made for,
// on another thread if need be: every drawing with the pen, brush and font it was made with,
// and copies of the surfaces and pictures it draws, so that drawing it later reads nothing of the
// caller's. Measures (size, text extents, printer or not) are the target's, taken at once, so
// the drawing code computes with exactly the numbers it would get on the target itself.
#include <QImage>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/Canvas.h"

namespace platform {

// The pictures that recordings made for their target, kept once their replay is done, so that
// the next recording (the next print of the same page) makes its pictures in them instead of
// allocating and first touching large pictures anew. It must outlive the recordings it serves.
class RecordingPictures {
 public:
  // A kept picture, or a null one where none is kept.
  QImage Take();
  // Keeps `picture` for a later Take; from any thread.
  void Keep(QImage picture);

 private:
  std::mutex mutex_;
  std::vector<QImage> kept_;
};

class CanvasRecording : public Canvas {
 public:
  // Nothing is drawn on `target` until Replay; while the recording is made nothing else may
  // draw on it. Pictures made for the target come from `pictures` and go back to it after the
  // replay, where it is given.
  explicit CanvasRecording(Canvas& target, RecordingPictures* pictures = nullptr);
  CanvasRecording(const CanvasRecording&) = delete;
  CanvasRecording& operator=(const CanvasRecording&) = delete;

  int Width() const override;
  int Height() const override;
  bool IsPrinter() const override;

  void Polyline(std::span<const Point> points) override;
  void Segments(std::span<const LineSegment> segments) override;
  void Polygon(std::span<const Point> points) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void FillRect(const Rect& rect) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;

  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;

  // The target's pixel as it stands, without what is recorded.
  Color Pixel(int x, int y) const override;
  void SetPixel(int x, int y, Color color) override;

  void SetClipRect(const Rect& rect) override;
  void ResetClip() override;

  void StretchSurface(const Rect& destination, const PaletteSurface& surface, CopyMode mode) override;
  // Keeps a copy of the source's picture as it is now (a source whose picture cannot be read
  // copies nothing, as on the target).
  void StretchCopy(const Rect& destination, const Canvas& source, const Rect& sourceRect,
                   CopyMode mode) override;
  void StretchSurfacePart(const Rect& destination, const PaletteSurface& surface, const Rect& stretched,
                          const Rect& sourceRect) override;

  // Draws what was recorded onto the target, in the order it was recorded, each drawing with
  // the pen, brush and font it was recorded with. Once only: the recording is empty afterwards.
  void Replay();

 protected:
  void DrawLine(Point from, Point to) override;

 private:
  // Keeps `draw` together with the current pen, brush and font.
  void Keep(std::function<void(Canvas&)> draw);

  Canvas& target_;
  RecordingPictures* pictures_;
  std::vector<std::function<void(Canvas&)>> drawings_;
};

}  // namespace platform
