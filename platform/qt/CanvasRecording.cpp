/*
 * Turns each drawing call into a closure holding its own copies of the arguments, and runs the
 * closures on the target later. Keep wraps a closure with the tools current at the call, so a
 * drawing does not depend on what is set afterwards. Questions about size, text extent and pixels
 * go straight to the target. StretchSurface may convert the surface to a picture while recording,
 * and the picture returns to the pool when its closure is destroyed.
 */
#include "platform/qt/CanvasRecording.h"

#include <memory>
#include <utility>

#include "platform/PaletteSurface.h"
#include "platform/qt/QtCanvas.h"

namespace platform {

QImage RecordingPictures::Take() {
  const std::lock_guard lock(mutex_);
  if (kept_.empty()) return {};
  // Moved out, so that the pool holds no second reference: QImage shares its pixels, and writing
  // to a shared picture would copy them first.
  QImage picture = std::move(kept_.back());
  kept_.pop_back();
  return picture;
}

void RecordingPictures::Keep(QImage picture) {
  const std::lock_guard lock(mutex_);
  kept_.push_back(std::move(picture));
}

CanvasRecording::CanvasRecording(Canvas& target, RecordingPictures* pictures) : target_(target), pictures_(pictures) {
  pen = target.pen;
  brush = target.brush;
  font = target.font;
}

int CanvasRecording::Width() const { return target_.Width(); }

int CanvasRecording::Height() const { return target_.Height(); }

bool CanvasRecording::IsPrinter() const { return target_.IsPrinter(); }

void CanvasRecording::Keep(std::function<void(Canvas&)> draw) {
  // The captures copy the members as they are now; capturing `this` instead would give every
  // drawing the tools set last.
  drawings_.push_back([pen = pen, brush = brush, font = font, draw = std::move(draw)](Canvas& target) {
    target.pen = pen;
    target.brush = brush;
    target.font = font;
    draw(target);
  });
}

void CanvasRecording::DrawLine(Point from, Point to) {
  Keep([from, to](Canvas& target) {
    target.MoveTo(from.x, from.y);
    target.LineTo(to.x, to.y);
  });
}

void CanvasRecording::Polyline(std::span<const Point> points) {
  Keep([points = std::vector<Point>(points.begin(), points.end())](Canvas& target) { target.Polyline(points); });
}

void CanvasRecording::Segments(std::span<const LineSegment> segments) {
  if (segments.empty()) return;
  Keep([segments = std::vector<LineSegment>(segments.begin(), segments.end())](Canvas& target) {
    target.Segments(segments);
  });
  // Moves the recording's own position to the end of the last segment: after (0,0)-(5,5) and
  // (5,5)-(9,2) it is (9,2). The early return above keeps back() off an empty span.
  MoveTo(segments.back().to.x, segments.back().to.y);
}

void CanvasRecording::Polygon(std::span<const Point> points) {
  Keep([points = std::vector<Point>(points.begin(), points.end())](Canvas& target) { target.Polygon(points); });
}

void CanvasRecording::Rectangle(int x1, int y1, int x2, int y2) {
  Keep([=](Canvas& target) { target.Rectangle(x1, y1, x2, y2); });
}

void CanvasRecording::FillRect(const Rect& rect) {
  Keep([rect](Canvas& target) { target.FillRect(rect); });
}

void CanvasRecording::Ellipse(int x1, int y1, int x2, int y2) {
  Keep([=](Canvas& target) { target.Ellipse(x1, y1, x2, y2); });
}

void CanvasRecording::TextOut(int x, int y, const std::string& text) {
  Keep([x, y, text](Canvas& target) { target.TextOut(x, y, text); });
}

int CanvasRecording::TextWidth(const std::string& text) {
  // The target measures with its own font, so it is given the recording's at once; Replay sets the
  // font again before each drawing.
  target_.font = font;
  return target_.TextWidth(text);
}

int CanvasRecording::TextHeight(const std::string& text) {
  target_.font = font;
  return target_.TextHeight(text);
}

Color CanvasRecording::Pixel(int x, int y) const { return target_.Pixel(x, y); }

void CanvasRecording::SetPixel(int x, int y, Color color) {
  Keep([=](Canvas& target) { target.SetPixel(x, y, color); });
}

void CanvasRecording::SetClipRect(const Rect& rect) {
  // The clip is a step in the same list, so it governs just the drawings recorded after it.
  Keep([rect](Canvas& target) { target.SetClipRect(rect); });
}

void CanvasRecording::ResetClip() {
  Keep([](Canvas& target) { target.ResetClip(); });
}

void CanvasRecording::StretchSurface(const Rect& destination, const PaletteSurface& surface, CopyMode mode) {
  // Where the target draws the surface as a picture through its painter (a printer page), the
  // picture is made now, while the threads that share that work are free, and the replay only
  // hands it over.
  auto* painterTarget = dynamic_cast<QtCanvas*>(&target_);
  if (painterTarget != nullptr && painterTarget->Image() == nullptr) {
    QImage reused = pictures_ != nullptr ? pictures_->Take() : QImage();
    // The picture goes back to the kept ones when the replay has drawn it.
    const std::shared_ptr<const QImage> picture(
        new QImage(painterTarget->PainterPictureOf(surface, std::move(reused))),
        [pictures = pictures_](const QImage* drawn) {
          if (pictures != nullptr) pictures->Keep(*drawn);
          delete drawn;
        });
    // std::function needs copyable closures, hence the shared pointer: copies share one picture
    // and its deleter runs once. The canvas passed in is ignored because it is the same object as
    // painterTarget.
    Keep([painterTarget, destination, picture, mode](Canvas&) {
      painterTarget->DrawImage(destination, *picture, mode);
    });
    return;
  }
  Keep([destination, surface, mode](Canvas& target) { target.StretchSurface(destination, surface, mode); });
}

void CanvasRecording::StretchCopy(const Rect& destination, const Canvas& source, const Rect& sourceRect,
                                  CopyMode mode) {
  const auto* qtSource = dynamic_cast<const QtCanvas*>(&source);
  const QImage* picture = qtSource != nullptr ? qtSource->Image() : nullptr;
  if (picture == nullptr) return;
  // copy() duplicates the whole picture, so sourceRect keeps its coordinates. Without `mutable`
  // the captured copy would be const when QtCanvas is built on it.
  Keep([destination, copy = picture->copy(), sourceRect, mode](Canvas& target) mutable {
    const QtCanvas from(copy);
    target.StretchCopy(destination, from, sourceRect, mode);
  });
}

void CanvasRecording::StretchSurfacePart(const Rect& destination, const PaletteSurface& surface,
                                         const Rect& stretched, const Rect& sourceRect) {
  Keep([destination, surface, stretched, sourceRect](Canvas& target) {
    target.StretchSurfacePart(destination, surface, stretched, sourceRect);
  });
}

void CanvasRecording::Replay() {
  for (const auto& draw : drawings_) draw(target_);
  // Destroying the closures returns their pictures to the pool, so none is free for reuse before
  // the last drawing.
  drawings_.clear();
}

}  // namespace platform
