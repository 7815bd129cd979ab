#include "platform/qt/QtCanvas.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLine>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPolygon>
#include <QStaticText>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/PaletteSurface.h"
#include "platform/qt/DirectImageCopy.h"
#include "platform/qt/Win1252.h"

namespace platform {
namespace {

// The pixels a destination rectangle covers, whatever the order of its edges.
QRect CoveredRect(const Rect& destination) {
  return {std::min(destination.left, destination.right), std::min(destination.top, destination.bottom),
          std::abs(destination.Width()), std::abs(destination.Height())};
}

QPolygon ToQPolygon(std::span<const Point> points) {
  QPolygon polygon(static_cast<qsizetype>(points.size()));
  for (size_t i = 0; i < points.size(); ++i) polygon.setPoint(static_cast<int>(i), points[i].x, points[i].y);
  return polygon;
}

// Dash patterns of a one-pixel pen: lengths in pixels, on and off in turn.
std::vector<int> DashLengthsOf(PenStyle style) {
  switch (style) {
    case PenStyle::Dash: return {18, 6};
    case PenStyle::Dot: return {3, 3};
    case PenStyle::DashDot: return {9, 6, 3, 6};
    case PenStyle::Solid: break;
  }
  return {};
}

bool EngineHas(const QPainter& painter, QPaintEngine::PaintEngineFeature feature) {
  return painter.paintEngine() != nullptr && painter.paintEngine()->hasFeature(feature);
}

// The pixels of one-pixel lines as the drawing code expects them: one pixel for each step along
// the longer axis (x when both are equal), from the start point up to but without the end
// point; across, the pixel nearest to the exact line, halves rounded away from the start. A dash
// pattern counts pixels and runs on from one line to the next. Only pixels inside the area are
// handed to the sink (`Reserve(count)`, then `Put(x, y)` for each), so lines far outside it cost
// nothing.
template <typename Sink>
class ThinLinePixels {
 public:
  ThinLinePixels(PenStyle style, int width, int height, Sink& sink)
      : dashes_(DashLengthsOf(style)), width_(width), height_(height), sink_(sink) {
    for (const int length : dashes_) period_ += length;
  }

  void Add(Point from, Point to) {
    const int64_t dx = int64_t{to.x} - from.x;
    const int64_t dy = int64_t{to.y} - from.y;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const int64_t steps = std::max(std::abs(dx), std::abs(dy));
    if (steps == 0) return;
    const int64_t majorStart = xMajor ? from.x : from.y;
    const int64_t minorStart = xMajor ? from.y : from.x;
    const int64_t majorSign = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const int64_t minorDelta = xMajor ? dy : dx;
    const int64_t majorLimit = xMajor ? width_ : height_;
    const int64_t minorLimit = xMajor ? height_ : width_;
    // Steps whose coordinate along the longer axis lies inside the area.
    const int64_t first = std::max<int64_t>(0, majorSign > 0 ? -majorStart : majorStart - (majorLimit - 1));
    const int64_t last = std::min<int64_t>(steps - 1, majorSign > 0 ? majorLimit - 1 - majorStart : majorStart);
    if (first <= last) {
      sink_.Reserve(last - first + 1);
      // The step across at k is (2 k |minorDelta| + steps) / (2 steps), rounded down; it is carried
      // from one k to the next by its remainder, which grows by 2 |minorDelta| <= 2 steps per step.
      const int64_t twiceSteps = 2 * steps;
      const int64_t twiceMinor = 2 * std::abs(minorDelta);
      int64_t across = 0, remainder = 0;
      if (first <= INT32_MAX && twiceMinor <= INT32_MAX) {  // the usual case, without wide division
        const int64_t startNumerator = twiceMinor * first + steps;
        across = startNumerator / twiceSteps;
        remainder = startNumerator % twiceSteps;
      } else {
        const __int128 startNumerator = static_cast<__int128>(twiceMinor) * first + steps;
        across = static_cast<int64_t>(startNumerator / twiceSteps);
        remainder = static_cast<int64_t>(startNumerator % twiceSteps);
      }
      const int64_t minorSign = minorDelta < 0 ? -1 : 1;
      const bool solid = period_ == 0;
      const int64_t position = position_;
      int64_t minor = minorStart + minorSign * across;
      int64_t major = majorStart + majorSign * first;
      for (int64_t k = first; k <= last; ++k) {
        if (minor >= 0 && minor < minorLimit && (solid || DashOn(position + k))) {
          if (xMajor) {
            sink_.Put(static_cast<int>(major), static_cast<int>(minor));
          } else {
            sink_.Put(static_cast<int>(minor), static_cast<int>(major));
          }
        }
        major += majorSign;
        remainder += twiceMinor;
        const bool carry = remainder >= twiceSteps;  // without a branch: the carries of a slope come irregularly
        remainder -= carry ? twiceSteps : 0;
        minor += carry ? minorSign : 0;
      }
    }
    position_ += steps;
  }

  // The next line starts its pen pattern anew, as a line of its own does.
  void RestartPattern() { position_ = 0; }

 private:
  bool DashOn(int64_t position) const {
    if (period_ == 0) return true;
    int64_t phase = position % period_;
    for (size_t i = 0; i < dashes_.size(); ++i) {
      if (phase < dashes_[i]) return i % 2 == 0;
      phase -= dashes_[i];
    }
    return true;
  }

  std::vector<int> dashes_;
  int64_t period_ = 0;
  int width_;
  int height_;
  int64_t position_ = 0;
  Sink& sink_;
};

// A sink that keeps the pixels for the painter to draw, in a list kept from line to line so
// that a line drawn after another allocates nothing.
struct CollectedPixels {
  std::vector<QPoint>& pixels;
  void Reserve(int64_t more) {
    const size_t needed = pixels.size() + static_cast<size_t>(more);
    if (needed > pixels.capacity()) pixels.reserve(std::max(needed, 2 * pixels.capacity()));
  }
  void Put(int x, int y) { pixels.emplace_back(x, y); }
};

// A sink that sets the pixels straight in the picture and, with a journal, notes their byte
// offsets there.
struct WrittenPixels {
  DirectPixelWriter writer;
  DamageJournal* journal = nullptr;
  uint32_t* noted = nullptr;  // where the next offset goes
  uint32_t* notedStart = nullptr;
  // Room for the offsets of the next line's pixels, the last line's being kept.
  void Reserve(int64_t more) {
    if (journal == nullptr) return;
    Finish();
    noted = notedStart = journal->PixelSpace(static_cast<size_t>(more));
  }
  void Put(int x, int y) {
    const qsizetype offset = y * writer.stride + x * qsizetype{4};
    *reinterpret_cast<QRgb*>(writer.bits + offset) = writer.opaque;
    if (journal != nullptr) *noted++ = static_cast<uint32_t>(offset);
  }
  // Keeps the offsets noted so far.
  void Finish() {
    if (journal != nullptr && notedStart != nullptr) journal->KeepPixels(static_cast<size_t>(noted - notedStart));
    noted = notedStart = nullptr;
  }
};

// A text as the painter lays it out in one font on devices of one resolution: its advance width
// and, once it has been drawn, its placed glyphs.
struct LaidOutText {
  int width = 0;
  std::optional<QStaticText> glyphs;
};

struct TextKey {
  QFont font;
  int dpiX = 0;
  int dpiY = 0;
  QString text;
  bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
  size_t operator()(const TextKey& key) const { return qHashMulti(0, key.font, key.dpiX, key.dpiY, key.text); }
};

// The texts the user-interface thread has measured or drawn before. The painter shapes a text
// anew at every measuring and drawing, which costs many times the drawing of its glyphs, and the
// plots write the same labels at every replot. Off that thread nothing is kept (nullptr).
LaidOutText* KnownText(const QFont& font, const QPaintDevice& device, const QString& text) {
  const QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr || QThread::currentThread() != application->thread()) return nullptr;
  constexpr size_t kKeptTexts = 4096;
  // Never freed: the fonts in it would otherwise be released after the application.
  static auto* known = new std::unordered_map<TextKey, LaidOutText, TextKeyHash>();
  TextKey key{font, device.logicalDpiX(), device.logicalDpiY(), text};
  const auto found = known->find(key);
  if (found != known->end()) return &found->second;
  if (known->size() >= kKeptTexts) known->clear();
  const int width = QFontMetrics(font, &device).horizontalAdvance(text);
  return &known->emplace(std::move(key), LaidOutText{width, std::nullopt}).first->second;
}

// Texts the kept glyphs draw exactly as the painter's own text drawing: one line of printable
// characters, upright, neither underlined nor struck out.
bool DrawnFromKeptGlyphs(const QString& text, const QFont& font, int orientation) {
  if (orientation != 0 || font.underline() || font.strikeOut()) return false;
  return std::none_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20; });
}

}  // namespace

QColor ToQColor(Color color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

Color FromQColor(const QColor& color) { return RgbColor(color.red(), color.green(), color.blue()); }

QFont ToQFont(const Font& font) {
  QFont qfont(FromWin1252(font.name));
  if (font.size > 0) qfont.setPointSize(font.size);
  qfont.setBold(font.HasStyle(fsBold));
  qfont.setItalic(font.HasStyle(fsItalic));
  qfont.setUnderline(font.HasStyle(fsUnderline));
  qfont.setStrikeOut(font.HasStyle(fsStrikeOut));
  return qfont;
}

void CopyQFontInto(const QFont& qfont, Font& font) {
  font.name = ToWin1252(qfont.family());
  if (qfont.pointSize() > 0) font.size = qfont.pointSize();
  uint8_t style = 0;
  if (qfont.bold()) style |= fsBold;
  if (qfont.italic()) style |= fsItalic;
  if (qfont.underline()) style |= fsUnderline;
  if (qfont.strikeOut()) style |= fsStrikeOut;
  font.style = style;
}

QImage SurfaceToImage(const PaletteSurface& surface) {
  if (surface.Width() <= 0 || surface.Height() <= 0) return {};
  QImage image(surface.Width(), surface.Height(), QImage::Format_Indexed8);
  QList<QRgb> colors;
  colors.reserve(kPaletteSize);
  for (const PaletteEntry& entry : surface.Palette()) colors.push_back(qRgb(entry.red, entry.green, entry.blue));
  image.setColorTable(colors);
  // Memory row 0 is the bottom row of the picture.
  for (int row = 0; row < surface.Height(); ++row) {
    const uint8_t* source = surface.Bits() + static_cast<size_t>(surface.Height() - 1 - row) * surface.RowStride();
    std::copy(source, source + surface.Width(), image.scanLine(row));
  }
  return image;
}

QtCanvas::QtCanvas(QImage& image, int pixelsPerInch)
    : emptyImageStandIn_(image.isNull() ? QImage(1, 1, QImage::Format_RGB32) : QImage()),
      ownPainter_(std::make_unique<QPainter>(image.isNull() ? &emptyImageStandIn_ : &image)),
      painter_(ownPainter_.get()), device_(&image), pixelsPerInch_(pixelsPerInch) {
  SetUpPainter();
}

QtCanvas::QtCanvas(QPaintDevice& device)
    : ownPainter_(std::make_unique<QPainter>(&device)), painter_(ownPainter_.get()), device_(&device),
      pixelsPerInch_(device.logicalDpiY()) {
  SetUpPainter();
}

QtCanvas::QtCanvas(QPainter& painter)
    : painter_(&painter), device_(painter.device()), pixelsPerInch_(device_->logicalDpiY()) {
  SetUpPainter();
}

QtCanvas::~QtCanvas() = default;

void QtCanvas::SetUpPainter() {
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter_->setBackgroundMode(Qt::TransparentMode);
}

int QtCanvas::Width() const { return device_->width(); }
int QtCanvas::Height() const { return device_->height(); }

bool QtCanvas::IsPrinter() const {
  // Printers and PDF writers are the paged devices.
  return dynamic_cast<const QPagedPaintDevice*>(device_) != nullptr;
}

const QImage* QtCanvas::Image() const {
  return device_->devType() == QInternal::Image ? static_cast<const QImage*>(device_) : nullptr;
}

void QtCanvas::ApplyPen() {
  QPen qpen(ToQColor(pen.color));
  // Pens wider than one pixel are always solid and have round ends.
  if (pen.width > 1) {
    qpen.setWidth(pen.width);
    qpen.setCapStyle(Qt::RoundCap);
    qpen.setJoinStyle(Qt::RoundJoin);
  } else {
    qpen.setWidth(1);
    qpen.setCapStyle(Qt::FlatCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    const std::vector<int> dashes = DashLengthsOf(pen.style);
    if (!dashes.empty()) qpen.setDashPattern(QList<qreal>(dashes.begin(), dashes.end()));
  }
  painter_->setPen(qpen);
  ApplyPenMode();
}

void QtCanvas::ApplyPenMode() {
  QPainter::CompositionMode composition = QPainter::CompositionMode_SourceOver;
  if (EngineHas(*painter_, QPaintEngine::RasterOpModes)) {
    if (pen.mode == PenMode::Xor) composition = QPainter::RasterOp_SourceXorDestination;
    if (pen.mode == PenMode::Not) composition = QPainter::RasterOp_NotDestination;
  }
  painter_->setCompositionMode(composition);
}

bool QtCanvas::DrawsThinLinesByPixel() const {
  return pen.width <= 1 && painter_->paintEngine() != nullptr &&
         painter_->paintEngine()->type() == QPaintEngine::Raster;
}

template <typename AddLines>
void QtCanvas::DrawThinLines(AddLines&& addLines) {
  ++drawings_;
  ApplyPenMode();
  QImage* image = TargetImage();
  DamageJournal* journal = journal_ != nullptr && !journal_->Everything() ? journal_ : nullptr;
  if (journal != nullptr && (image == nullptr || image->sizeInBytes() > qsizetype{UINT32_MAX})) {
    // Offsets into such a picture do not fit the journal.
    journal->AddEverything();
    journal = nullptr;
  }
  if (image != nullptr && pen.mode == PenMode::Copy) {
    if (const std::optional<DirectPixelWriter> writer =
            DirectPixelWriterFor(*painter_, *image, ToQColor(pen.color).rgb())) {
      WrittenPixels sink{*writer, journal};
      ThinLinePixels<WrittenPixels> lines(pen.style, Width(), Height(), sink);
      addLines(lines);
      sink.Finish();
      return;
    }
  }
  linePixels_.clear();
  CollectedPixels sink{linePixels_};
  ThinLinePixels<CollectedPixels> lines(pen.style, Width(), Height(), sink);
  addLines(lines);
  if (journal != nullptr) {
    const qsizetype stride = image->bytesPerLine();
    uint32_t* noted = journal->PixelSpace(linePixels_.size());
    for (const QPoint& pixel : linePixels_) *noted++ = static_cast<uint32_t>(pixel.y() * stride + pixel.x() * qsizetype{4});
    journal->KeepPixels(linePixels_.size());
  }
  // Many short lines (pick marks) are drawn one after the other in one colour: the pen is made
  // once per colour, and the painter keeps it while it is the same.
  if (pixelPenColor_ != pen.color) {
    pixelPen_ = QPen(ToQColor(pen.color), 1, Qt::SolidLine, Qt::SquareCap);
    pixelPenColor_ = pen.color;
  }
  painter_->setPen(pixelPen_);
  painter_->drawPoints(linePixels_.data(), static_cast<int>(linePixels_.size()));
}

void QtCanvas::ApplyBrush() {
  switch (brush.style) {
    case BrushStyle::Solid: painter_->setBrush(ToQColor(brush.color)); break;
    case BrushStyle::Clear: painter_->setBrush(Qt::NoBrush); break;
    case BrushStyle::DiagonalCross: painter_->setBrush(QBrush(ToQColor(brush.color), Qt::DiagCrossPattern)); break;
  }
}

const QFont& QtCanvas::CurrentQFont() {
  if (fontOfQFont_ != font) {
    qFont_ = ToQFont(font);
    // Character height in pixels from the size in points, as a screen or printer font is made.
    const long pixels = std::lround(static_cast<double>(font.size) * pixelsPerInch_ / 72.0);
    qFont_.setPixelSize(static_cast<int>(std::clamp<long>(pixels, 1, 10000)));
    fontOfQFont_ = font;
    heightOfQFont_.reset();
  }
  return qFont_;
}

void QtCanvas::Touched(const QRect& area) {
  ++drawings_;
  if (journal_ != nullptr) journal_->Add(area);
}

void QtCanvas::TouchedEverywhere() {
  ++drawings_;
  if (journal_ != nullptr) journal_->AddEverything();
}

QRect QtCanvas::LineReach(Point from, Point to) const {
  // Wide pens reach half their width beside the line and beyond its ends (square caps).
  const int margin = std::max(pen.width, 1);
  return QRect(QPoint(std::min(from.x, to.x), std::min(from.y, to.y)), QPoint(std::max(from.x, to.x), std::max(from.y, to.y)))
      .adjusted(-margin, -margin, margin, margin);
}

void QtCanvas::DrawLine(Point from, Point to) {
  if (from == to) return;
  if (DrawsThinLinesByPixel()) {
    DrawThinLines([&](auto& line) { line.Add(from, to); });
    return;
  }
  // Printer pages and wide pens: the painter's own lines.
  Touched(LineReach(from, to));
  ApplyPen();
  painter_->drawLine(from.x, from.y, to.x, to.y);
}

void QtCanvas::Polyline(std::span<const Point> points) {
  if (points.size() < 2) return;
  if (DrawsThinLinesByPixel()) {
    DrawThinLines([&](auto& lines) {
      for (size_t i = 0; i + 1 < points.size(); ++i) lines.Add(points[i], points[i + 1]);
    });
    return;
  }
  for (size_t i = 0; i + 1 < points.size(); ++i) Touched(LineReach(points[i], points[i + 1]));
  ApplyPen();
  painter_->drawPolyline(ToQPolygon(points));
}

void QtCanvas::Segments(std::span<const LineSegment> segments) {
  if (segments.empty()) return;
  if (DrawsThinLinesByPixel()) {
    DrawThinLines([&](auto& lines) {
      for (const LineSegment& segment : segments) {
        lines.RestartPattern();
        lines.Add(segment.from, segment.to);
      }
    });
  } else {
    for (const LineSegment& segment : segments) Touched(LineReach(segment.from, segment.to));
    ApplyPen();
    QList<QLine> qlines;
    qlines.reserve(static_cast<qsizetype>(segments.size()));
    for (const LineSegment& segment : segments) {
      if (segment.from != segment.to) qlines.append(QLine(segment.from.x, segment.from.y, segment.to.x, segment.to.y));
    }
    painter_->drawLines(qlines);
  }
  MoveTo(segments.back().to.x, segments.back().to.y);
}

void QtCanvas::Polygon(std::span<const Point> points) {
  if (points.empty()) return;
  QRect reach;
  for (const Point& point : points) reach |= LineReach(point, point);
  Touched(reach);
  ApplyPen();
  ApplyBrush();
  painter_->drawPolygon(ToQPolygon(points), Qt::OddEvenFill);
}

void QtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  const QRect area = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
  if (area.isEmpty()) return;
  Touched(area.adjusted(-pen.width, -pen.width, pen.width, pen.width));
  ApplyPen();
  ApplyBrush();
  // The outline runs along the outermost pixels, which a one-pixel pen covers exactly.
  painter_->drawRect(area.adjusted(0, 0, -1, -1));
}

void QtCanvas::FillRect(const Rect& rect) {
  if (rect.Width() <= 0 || rect.Height() <= 0 || brush.style == BrushStyle::Clear) return;
  const QRect area(rect.left, rect.top, rect.Width(), rect.Height());
  Touched(area);
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  QImage* image = TargetImage();
  if (brush.style == BrushStyle::Solid && image != nullptr &&
      FillRectDirect(*painter_, *image, area, ToQColor(brush.color).rgb())) {
    return;
  }
  ApplyBrush();
  painter_->fillRect(area, painter_->brush());
}

void QtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  const QRect area = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
  if (area.isEmpty()) return;
  Touched(area.adjusted(-pen.width, -pen.width, pen.width, pen.width));
  ApplyPen();
  ApplyBrush();
  // The outline through the centres of the outermost pixels as a polygon of about one vertex
  // per pixel of its length: the painter's own ellipse can stray one pixel beyond the box.
  const double rx = (area.width() - 1) / 2.0;
  const double ry = (area.height() - 1) / 2.0;
  const double cx = area.left() + rx;
  const double cy = area.top() + ry;
  const int vertices = std::max(8, static_cast<int>(std::ceil(2 * M_PI * std::max(rx, ry))));
  QPolygon outline(vertices);
  for (int i = 0; i < vertices; ++i) {
    const double angle = 2 * M_PI * i / vertices;
    outline.setPoint(i, static_cast<int>(std::lround(cx + rx * std::cos(angle))),
                     static_cast<int>(std::lround(cy + ry * std::sin(angle))));
  }
  painter_->drawPolygon(outline, Qt::OddEvenFill);
}

void QtCanvas::TextOut(int x, int y, const std::string& text) {
  if (text.empty()) return;
  TouchedEverywhere();
  const QString qtext = FromWin1252(text);
  const QFont& qfont = CurrentQFont();
  LaidOutText* known = TargetImage() != nullptr && DrawnFromKeptGlyphs(qtext, qfont, font.orientation)
                           ? KnownText(qfont, *device_, qtext)
                           : nullptr;
  if (known != nullptr) {
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (brush.style == BrushStyle::Solid) {
      painter_->fillRect(QRect(x, y, known->width, TextHeight(text)), ToQColor(brush.color));
    }
    if (!known->glyphs) {
      known->glyphs.emplace(qtext);
      known->glyphs->setTextFormat(Qt::PlainText);
    }
    painter_->setFont(qfont);
    painter_->setPen(ToQColor(font.color));
    painter_->drawStaticText(x, y, *known->glyphs);
    return;
  }
  const QFontMetrics metrics(qfont, device_);
  painter_->save();
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_->translate(x, y);
  painter_->rotate(-font.orientation / 10.0);
  if (brush.style == BrushStyle::Solid) {
    painter_->fillRect(QRect(0, 0, metrics.horizontalAdvance(qtext), metrics.height()), ToQColor(brush.color));
  }
  painter_->setFont(qfont);
  painter_->setPen(ToQColor(font.color));
  painter_->drawText(0, metrics.ascent(), qtext);
  painter_->restore();
}

int QtCanvas::TextWidth(const std::string& text) {
  const QString qtext = FromWin1252(text);
  if (const LaidOutText* known = KnownText(CurrentQFont(), *device_, qtext)) return known->width;
  return QFontMetrics(CurrentQFont(), device_).horizontalAdvance(qtext);
}

int QtCanvas::TextHeight(const std::string&) {
  const QFont& qfont = CurrentQFont();
  if (!heightOfQFont_) heightOfQFont_ = QFontMetrics(qfont, device_).height();
  return *heightOfQFont_;
}

Color QtCanvas::Pixel(int x, int y) const {
  const QImage* image = Image();
  if (image == nullptr || !image->valid(x, y)) return clInvalid;
  return FromQColor(QColor(image->pixel(x, y)));
}

void QtCanvas::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  Touched(QRect(x, y, 1, 1));
  painter_->setCompositionMode(QPainter::CompositionMode_Source);
  painter_->fillRect(QRect(x, y, 1, 1), ToQColor(color));
}

void QtCanvas::SetClipRect(const Rect& rect) {
  painter_->setClipRect(QRect(rect.left, rect.top, std::max(rect.Width(), 0), std::max(rect.Height(), 0)));
}

void QtCanvas::ResetClip() { painter_->setClipping(false); }

void QtCanvas::DrawImage(const Rect& destination, const QImage& image, CopyMode mode) {
  if (image.isNull() || destination.Width() == 0 || destination.Height() == 0) return;
  // A destination with exchanged edges takes the picture mirrored.
  const QImage picture = image.mirrored(destination.Width() < 0, destination.Height() < 0);
  const QRect target = CoveredRect(destination);
  Touched(target);
  QPainter::CompositionMode composition = QPainter::CompositionMode_SourceOver;
  if (mode == CopyMode::Copy && EngineHas(*painter_, QPaintEngine::PorterDuff)) composition = QPainter::CompositionMode_Source;
  if (mode == CopyMode::And && EngineHas(*painter_, QPaintEngine::RasterOpModes)) {
    composition = QPainter::RasterOp_SourceAndDestination;
  }
  painter_->save();
  painter_->setCompositionMode(composition);
  if (mode == CopyMode::NotSource) {
    QImage negative = picture.convertToFormat(QImage::Format_RGB32);
    negative.invertPixels();
    painter_->drawImage(target, negative);
  } else {
    painter_->drawImage(target, picture);
  }
  painter_->restore();
}

bool QtCanvas::CopyDamageFrom(const QtCanvas& source, const DamageJournal& damage) {
  QImage* image = TargetImage();
  const QImage* from = source.Image();
  if (image == nullptr || from == nullptr || damage.Everything() ||
      !CopyImagePartsDirect(*painter_, *image, *from, damage.Parts(), damage.Pixels())) {
    return false;
  }
  ++drawings_;
  return true;
}

QImage* QtCanvas::TargetImage() {
  return device_->devType() == QInternal::Image ? static_cast<QImage*>(device_) : nullptr;
}

void QtCanvas::StretchSurface(const Rect& destination, const PaletteSurface& surface, CopyMode mode) {
  QImage* image = TargetImage();
  if (image != nullptr && destination.Width() != 0 && destination.Height() != 0 &&
      StretchSurfaceDirect(*painter_, *image, CoveredRect(destination), destination.Width() < 0,
                           destination.Height() < 0, surface, mode)) {
    Touched(CoveredRect(destination));
    return;
  }
  DrawImage(destination, PainterPictureOf(surface), mode);
}

QImage QtCanvas::PainterPictureOf(const PaletteSurface& surface, QImage reused) const {
  // Paged devices take the picture in 32 bits as they are; the screen's painter reads the
  // indexed one as it is.
  return IsPrinter() ? SurfaceToRgbImage(surface, std::move(reused)) : SurfaceToImage(surface);
}

void QtCanvas::StretchCopy(const Rect& destination, const Canvas& source, const Rect& sourceRect, CopyMode mode) {
  const auto* qtSource = dynamic_cast<const QtCanvas*>(&source);
  const QImage* sourceImage = qtSource != nullptr ? qtSource->Image() : nullptr;
  if (sourceImage == nullptr || sourceRect.Width() == 0 || sourceRect.Height() == 0) return;
  const QRect area = CoveredRect(sourceRect);
  const QRect target = CoveredRect(destination);
  QImage* image = TargetImage();
  if (image != nullptr && mode == CopyMode::Copy && target.size() == area.size() &&
      CopyImageDirect(*painter_, *image, target.topLeft(), *sourceImage, area,
                      (sourceRect.Width() < 0) != (destination.Width() < 0),
                      (sourceRect.Height() < 0) != (destination.Height() < 0))) {
    Touched(target);
    return;
  }
  // A copy first, so that a canvas can be copied onto itself.
  const QImage part = sourceImage->copy(area).mirrored(sourceRect.Width() < 0, sourceRect.Height() < 0);
  DrawImage(destination, part, mode);
}

void QtCanvas::StretchSurfacePart(const Rect& destination, const PaletteSurface& surface, const Rect& stretched,
                                  const Rect& sourceRect) {
  if (stretched.Width() == 0 || stretched.Height() == 0 || sourceRect.Width() == 0 || sourceRect.Height() == 0) return;
  const QRect reach = CoveredRect(stretched);
  const QRect area = CoveredRect(sourceRect);
  const QRect target = CoveredRect(destination);
  QImage* image = TargetImage();
  if (image != nullptr && target.size() == area.size() &&
      StretchSurfacePartDirect(*painter_, *image, target.topLeft(), reach, stretched.Width() < 0,
                               stretched.Height() < 0, surface, area,
                               (sourceRect.Width() < 0) != (destination.Width() < 0),
                               (sourceRect.Height() < 0) != (destination.Height() < 0))) {
    Touched(target);
    return;
  }
  // The two steps, with the picture between them.
  QImage between(std::max(reach.right() + 1, 1), std::max(reach.bottom() + 1, 1), QImage::Format_RGB32);
  between.fill(Qt::white);
  QtCanvas betweenCanvas(between);
  betweenCanvas.StretchSurface(stretched, surface, CopyMode::Copy);
  StretchCopy(destination, betweenCanvas, sourceRect, CopyMode::Copy);
}

}  // namespace platform
