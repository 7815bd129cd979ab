#pragma once
// The canvas on a QPainter: an off-screen image (image plots, tests), a widget inside its paint
// event, or a printer page. Shapes are drawn without anti-aliasing, as the drawing code's pixel
// arithmetic expects; fonts are sized in points for the target's resolution.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/Canvas.h"
#include "platform/qt/DamageJournal.h"

namespace platform {

class QtCanvas : public Canvas {
 public:
  // Draws on an image of 32 bits per pixel (the painter cannot draw on indexed images), which
  // must outlive the canvas. Fonts are sized as on a screen of `pixelsPerInch`. On an empty
  // image (no pixels) every drawing is dropped.
  explicit QtCanvas(QImage& image, int pixelsPerInch = 96);
  // Draws on any paint device (a widget in its paint event, a printer); fonts are sized for
  // the device's resolution.
  explicit QtCanvas(QPaintDevice& device);
  // Draws with a painter the caller has begun and keeps; its state is changed.
  explicit QtCanvas(QPainter& painter);
  ~QtCanvas() override;
  QtCanvas(const QtCanvas&) = delete;
  QtCanvas& operator=(const QtCanvas&) = delete;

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

  Color Pixel(int x, int y) const override;
  void SetPixel(int x, int y, Color color) override;

  void SetClipRect(const Rect& rect) override;
  void ResetClip() override;

  void StretchSurface(const Rect& destination, const PaletteSurface& surface, CopyMode mode) override;
  void StretchCopy(const Rect& destination, const Canvas& source, const Rect& sourceRect,
                   CopyMode mode) override;
  void StretchSurfacePart(const Rect& destination, const PaletteSurface& surface, const Rect& stretched,
                          const Rect& sourceRect) override;

  // The target image, or nullptr when the canvas draws on another kind of device.
  const QImage* Image() const;
  // A picture stretched into the destination rectangle through the painter, mirrored where the
  // destination's edges are exchanged. Where the canvas has no image of its own (a printer page,
  // a widget), StretchSurface draws DrawImage(destination, PainterPictureOf(surface), mode).
  void DrawImage(const Rect& destination, const QImage& image, CopyMode mode);
  // The surface as the painter takes it: in 32 bits on paged devices, which take that as it is
  // (made in the pixels of `reused` where those fit, as SurfaceToRgbImage says); indexed elsewhere.
  QImage PainterPictureOf(const PaletteSurface& surface, QImage reused = QImage()) const;

  // The drawings made on the canvas so far: a caller that remembers the count can tell later
  // whether anything was drawn since.
  uint64_t DrawingCount() const { return drawings_; }
  // While a journal is set, every drawing adds to it the part of the target it may have changed.
  void SetDamageJournal(DamageJournal* journal) { journal_ = journal; }
  const DamageJournal* CurrentDamageJournal() const { return journal_; }
  // Copies what `damage` names of the image of `source`, a canvas on an image of the same size
  // and format, into the same places of this canvas's image (while no journal is set). False,
  // having copied nothing, where that cannot be done pixel by pixel (another device or format, a
  // clip or transform on the painter, a journal that covers everything).
  bool CopyDamageFrom(const QtCanvas& source, const DamageJournal& damage);

 protected:
  void DrawLine(Point from, Point to) override;

 private:
  void SetUpPainter();
  // Pen (with its combination mode) and brush of the painter from the current members.
  void ApplyPen();
  void ApplyBrush();
  // The painter's composition for the pen mode.
  void ApplyPenMode();
  // One-pixel lines on a picture are drawn pixel by pixel, so that the pixels are exactly those
  // the drawing code computes with; on a printer page the painter draws them.
  bool DrawsThinLinesByPixel() const;
  // Draws the one-pixel lines that `addLines` adds to the line walker it is given: straight into
  // the picture where that is exact, else through the painter as points.
  template <typename AddLines>
  void DrawThinLines(AddLines&& addLines);
  const QFont& CurrentQFont();
  QImage* TargetImage();
  // Counts a drawing that may change `area` of the target (any part off the target included),
  // or one whose extent is not known.
  void Touched(const QRect& area);
  void TouchedEverywhere();
  // The pixels a line between two points can reach with the current pen.
  QRect LineReach(Point from, Point to) const;

  // What a canvas on an empty image paints on: nothing can be seen of an image without pixels,
  // and a painter cannot begin on one.
  QImage emptyImageStandIn_;
  std::unique_ptr<QPainter> ownPainter_;
  QPainter* painter_ = nullptr;
  QPaintDevice* device_ = nullptr;
  int pixelsPerInch_ = 96;
  std::optional<Font> fontOfQFont_;  // the font that qFont_ was made from
  QFont qFont_;
  std::optional<int> heightOfQFont_;  // its line height, once measured
  // The pen of lines drawn pixel by pixel, and the colour it was made in.
  QPen pixelPen_;
  // The pixels of the one-pixel line being drawn, kept for the next line.
  std::vector<QPoint> linePixels_;
  std::optional<Color> pixelPenColor_;
  uint64_t drawings_ = 0;
  DamageJournal* journal_ = nullptr;
};

// The surface as an indexed image in top-down row order, with the surface's colour table.
QImage SurfaceToImage(const PaletteSurface& surface);

QColor ToQColor(Color color);
Color FromQColor(const QColor& color);
// Name, size in points (when above 0) and style of a font as a Qt font; colour and angle are
// the caller's.
QFont ToQFont(const Font& font);
// The reverse: name, size in points (when above 0) and style of a Qt font into `font`; its colour
// and angle stay.
void CopyQFontInto(const QFont& qfont, Font& font);

}  // namespace platform
