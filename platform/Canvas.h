#pragma once
// The drawing surface that every plot, axis and overlay routine draws on: a window's picture,
// an off-screen image or a printer page. Coordinates are device pixels with (0, 0) at the top
// left. The current pen, brush and font are plain members that the caller sets before drawing;
// every operation reads them at the moment it draws.
//
// Shapes follow the rules the drawing code was written for: a line leaves out its end point,
// Rectangle, FillRect and Ellipse cover x1 .. x2 - 1 and y1 .. y2 - 1, and text is placed by
// the top left corner of its cell and turned counter-clockwise about that corner.
#include <cstdint>
#include <span>
#include <string>

namespace platform {

class PaletteSurface;

// A 24-bit RGB colour packed as red + 256 * green + 65536 * blue.
using Color = uint32_t;

constexpr Color RgbColor(int red, int green, int blue) {
  return static_cast<Color>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int RedOf(Color color) { return static_cast<int>(color & 0xFF); }
constexpr int GreenOf(Color color) { return static_cast<int>((color >> 8) & 0xFF); }
constexpr int BlueOf(Color color) { return static_cast<int>((color >> 16) & 0xFF); }

constexpr Color clBlack = RgbColor(0, 0, 0);
constexpr Color clMaroon = RgbColor(128, 0, 0);
constexpr Color clGreen = RgbColor(0, 128, 0);
constexpr Color clOlive = RgbColor(128, 128, 0);
constexpr Color clNavy = RgbColor(0, 0, 128);
constexpr Color clPurple = RgbColor(128, 0, 128);
constexpr Color clTeal = RgbColor(0, 128, 128);
constexpr Color clGray = RgbColor(128, 128, 128);
constexpr Color clSilver = RgbColor(192, 192, 192);
constexpr Color clRed = RgbColor(255, 0, 0);
constexpr Color clLime = RgbColor(0, 255, 0);
constexpr Color clYellow = RgbColor(255, 255, 0);
constexpr Color clBlue = RgbColor(0, 0, 255);
constexpr Color clFuchsia = RgbColor(255, 0, 255);
constexpr Color clAqua = RgbColor(0, 255, 255);
constexpr Color clWhite = RgbColor(255, 255, 255);
// Face colour of buttons and dialog backgrounds.
constexpr Color clBtnFace = RgbColor(240, 240, 240);
// The light green of option panels ("money green").
constexpr Color clMoneyGreen = RgbColor(192, 220, 192);
// The title-bar gradient colours of active and inactive windows, used as group backgrounds.
constexpr Color clGradientActiveCaption = RgbColor(185, 209, 234);
constexpr Color clGradientInactiveCaption = RgbColor(215, 228, 242);
// What Pixel returns outside the drawing area or where pixels cannot be read; not a colour.
constexpr Color clInvalid = 0xFFFFFFFFu;

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// A line from `from` to `to`, drawn without its end point.
struct LineSegment {
  Point from;
  Point to;
  friend bool operator==(const LineSegment&, const LineSegment&) = default;
};

// Edges of a rectangle; the right and bottom edges lie just outside what it covers.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Style bits of a font.
enum FontStyle : uint8_t {
  fsBold = 1,
  fsItalic = 2,
  fsUnderline = 4,
  fsStrikeOut = 8,
};

struct Font {
  std::string name = "Sans Serif";
  int size = 8;              // points
  Color color = clBlack;
  uint8_t style = 0;         // FontStyle bits
  int orientation = 0;       // angle of the text line in tenths of a degree, counter-clockwise
  bool HasStyle(FontStyle bit) const { return (style & bit) != 0; }
  // True when the style is bold and nothing else.
  bool IsBoldOnly() const { return style == fsBold; }
  friend bool operator==(const Font&, const Font&) = default;
};

enum class PenStyle { Solid, Dash, Dot, DashDot };

// How the pen's colour combines with what is already drawn.
enum class PenMode {
  Copy,  // the pen colour
  Xor,   // destination XOR pen colour: drawing twice restores the picture
  Not,   // the inverse of the destination, whatever the pen colour
};

struct Pen {
  Color color = clBlack;
  int width = 1;             // pixels
  PenStyle style = PenStyle::Solid;
  PenMode mode = PenMode::Copy;
};

enum class BrushStyle {
  Solid,
  Clear,          // shapes are not filled and text is drawn without a background
  DiagonalCross,  // hatching in the brush colour over a transparent background
};

struct Brush {
  Color color = clWhite;
  BrushStyle style = BrushStyle::Solid;
};

// How a copied picture combines with the destination.
enum class CopyMode {
  Copy,       // replaces the destination
  And,        // destination AND source: black lines already drawn stay black
  NotSource,  // the colour negative of the source replaces the destination
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  Pen pen;
  Brush brush;
  Font font;

  // Size of the drawing area in pixels.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // True on a printer page; some plot rules differ there.
  virtual bool IsPrinter() const = 0;

  void MoveTo(int x, int y) { penPosition_ = {x, y}; }
  // Line with the pen from the pen position to (x, y), without that end point; (x, y) becomes
  // the pen position.
  void LineTo(int x, int y);
  Point PenPosition() const { return penPosition_; }
  // Separate lines with the pen in one call, each exactly as MoveTo(from) and LineTo(to) draw it
  // (a pen pattern starts anew on each); the end of the last one becomes the pen position. Many
  // small marks cost one drawing instead of one per line.
  virtual void Segments(std::span<const LineSegment> segments);

  // Connected lines through the points; the last point is left out like a line's end point.
  virtual void Polyline(std::span<const Point> points) = 0;
  // Closed polygon filled with the brush and outlined with the pen.
  virtual void Polygon(std::span<const Point> points) = 0;
  // Rectangle filled with the brush and outlined with the pen.
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  // Rectangle filled with the brush, no outline.
  virtual void FillRect(const Rect& rect) = 0;
  // Ellipse inside the bounding box, filled with the brush and outlined with the pen.
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;

  // Text (8-bit, Windows-1252) with the current font, its cell's top left corner at (x, y),
  // turned by the font's orientation; with a solid brush the cell is filled first.
  virtual void TextOut(int x, int y, const std::string& text) = 0;
  // Extent of a text in the current font: advance width and the font's line height.
  virtual int TextWidth(const std::string& text) = 0;
  virtual int TextHeight(const std::string& text) = 0;

  // Pixel colour, clInvalid outside the area or where the target cannot be read.
  virtual Color Pixel(int x, int y) const = 0;
  // Sets one pixel; outside the area nothing happens.
  virtual void SetPixel(int x, int y, Color color) = 0;

  // Restricts all following drawing to the rectangle, until ResetClip.
  virtual void SetClipRect(const Rect& rect) = 0;
  virtual void ResetClip() = 0;

  // The whole surface stretched into the destination rectangle, each palette index shown in the
  // colour of the surface's colour table; memory row 0 of the surface ends at the bottom.
  virtual void StretchSurface(const Rect& destination, const PaletteSurface& surface, CopyMode mode) = 0;
  // A rectangle of another canvas's picture stretched into the destination rectangle. A source
  // rectangle with right < left (bottom < top) selects the same pixels as with its edges in
  // order, mirrored left to right (upside down). Nothing is copied when the source canvas's
  // picture cannot be read.
  virtual void StretchCopy(const Rect& destination, const Canvas& source, const Rect& sourceRect,
                           CopyMode mode) = 0;
  // In one pass, what StretchSurface of the whole surface into `stretched` on a picture of its
  // own (from (0, 0) to the far corner of `stretched`, white where the surface does not reach)
  // followed by StretchCopy of `sourceRect` of that picture into `destination` would draw, in
  // Copy mode. A picture is shown in new colours this way without redrawing a picture between.
  virtual void StretchSurfacePart(const Rect& destination, const PaletteSurface& surface, const Rect& stretched,
                                  const Rect& sourceRect) = 0;

 protected:
  // Draws the line from `from` to `to` with the pen, without the end point.
  virtual void DrawLine(Point from, Point to) = 0;

 private:
  Point penPosition_;
};

}  // namespace platform
