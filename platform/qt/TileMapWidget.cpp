/*
 * Shows map tiles and overlays for a centre and a zoom. A change of view leads to
 * RequestVisibleTiles, which fetches the tiles in view that are not cached, pending or failed.
 * TileArrived moves a tile's key from pending_ to tiles_ or failed_ and asks for a repaint, which
 * draws whatever tiles_ holds. Until Initialize sets loaded_, no tile is fetched or drawn.
 * Questions about zoom, bounds and the picture are answered later through callbacks.
 */
#include "platform/qt/TileMapWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/WebMercator.h"
#include "platform/qt/QtPicture.h"

namespace platform {

namespace {

constexpr double kMinimumZoom = 1;
constexpr double kMaximumZoom = 22;
const QColor kMapBackground(224, 224, 224);

QColor MapQColor(Color color, int alpha = 255) { return QColor(RedOf(color), GreenOf(color), BlueOf(color), alpha); }

// Metres on the ground per pixel of the map at a latitude and zoom level.
double MetresPerPixel(double latitude, double zoom) {
  constexpr double equatorMetresPerPixelAtZoom0 = 156543.03392;
  return equatorMetresPerPixelAtZoom0 * std::cos(latitude * std::numbers::pi / 180.0) / std::exp2(zoom);
}

}  // namespace

// The tiles of the view: their zoom level, the scale from that level to the map's zoom, and the
// rows and columns in view (columns may run past the world's edge and wrap).
struct TileMapWidget::TileView {
  int32_t zoom = 0;
  double scale = 1;
  double centerX = 0, centerY = 0;  // world pixels at `zoom`
  int32_t firstX = 0, lastX = -1, firstY = 0, lastY = -1;
};

TileMapWidget::TileMapWidget(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setMinimumSize(64, 64);
}

TileMapWidget::~TileMapWidget() {
  // The callbacks of outstanding fetches capture this widget, so they are cancelled before it
  // goes.
  if (source_) source_->CancelAll();
}

void TileMapWidget::SetTileSource(std::unique_ptr<TileSource> source) {
  if (source_) source_->CancelAll();
  source_ = std::move(source);
  // Tiles asked of the old source would otherwise still count as pending and not be asked of the
  // new one. Decoded tiles stay in tiles_.
  pending_.clear();
  failed_.clear();
}

void TileMapWidget::Initialize() {
  // A centre chosen before the first Initialize is kept.
  if (!centerSet_) center_ = DefaultCoordinate();
  centerSet_ = true;
  loaded_ = true;
  // A failed tile is asked for again with the new service or key.
  failed_.clear();
  Reload();
}

void TileMapWidget::Reload() {
  RequestVisibleTiles();
  update();
}

void TileMapWidget::SetCenterCoordinate(MapCoordinate point) {
  center_ = point;
  centerSet_ = true;
  Reload();
}

void TileMapWidget::SetZoomLevel(double level) {
  zoom_ = std::clamp(level, kMinimumZoom, kMaximumZoom);
  Reload();
}

void TileMapWidget::ZoomByUser(double level) {
  SetZoomLevel(level);
  if (OnZoomChanged) OnZoomChanged();
}

void TileMapWidget::GetZoomLevel() {
  // Answers from the event loop, with the zoom of that moment. The timer is tied to this widget,
  // so no answer comes once it is destroyed.
  QTimer::singleShot(0, this, [this] {
    if (OnGetZoomLevel) OnGetZoomLevel(zoom_);
  });
}

void TileMapWidget::GetBounds() {
  QTimer::singleShot(0, this, [this] {
    if (OnGetBounds) OnGetBounds(Bounds());
  });
}

void TileMapWidget::CaptureScreenShot() {
  screenShotAsked_ = true;
  RequestVisibleTiles();
  QTimer::singleShot(0, this, [this] { DeliverScreenShotWhenReady(); });
}

MapBounds TileMapWidget::Bounds() const {
  const MapCoordinate northEast = CoordinateAt(QPointF(width(), 0));
  const MapCoordinate southWest = CoordinateAt(QPointF(0, height()));
  return {northEast, southWest};
}

QPointF TileMapWidget::ScreenPoint(MapCoordinate point) const {
  const double x = MercatorX(point.Longitude, zoom_) - MercatorX(center_.Longitude, zoom_);
  const double y = MercatorY(point.Latitude, zoom_) - MercatorY(center_.Latitude, zoom_);
  return {x + width() / 2.0, y + height() / 2.0};
}

MapCoordinate TileMapWidget::CoordinateAt(QPointF point) const {
  const double x = MercatorX(center_.Longitude, zoom_) + point.x() - width() / 2.0;
  const double y = MercatorY(center_.Latitude, zoom_) + point.y() - height() / 2.0;
  return {MercatorLatitude(y, zoom_), MercatorLongitude(x, zoom_)};
}

TileMapWidget::TileView TileMapWidget::VisibleTiles() const {
  TileView view;
  // Tiles are taken at whole levels: zoom 15.5 uses level 15 enlarged by 2^0.5, about 1.41.
  view.zoom = static_cast<int32_t>(std::floor(zoom_));
  view.scale = std::exp2(zoom_ - view.zoom);
  view.centerX = MercatorX(center_.Longitude, view.zoom);
  view.centerY = MercatorY(center_.Latitude, view.zoom);
  const double halfWidth = width() / 2.0 / view.scale;
  const double halfHeight = height() / 2.0 / view.scale;
  const int32_t rows = 1 << view.zoom;
  view.firstX = static_cast<int32_t>(std::floor((view.centerX - halfWidth) / MapTileSize));
  // The 1e-9 leaves out a tile that only touches the edge: a view ending exactly at 2 *
  // MapTileSize ends in column 1, not 2.
  view.lastX = static_cast<int32_t>(std::floor((view.centerX + halfWidth - 1e-9) / MapTileSize));
  // Rows stop at the world's edges; columns are left unlimited because TileKey wraps them.
  view.firstY = std::max(0, static_cast<int32_t>(std::floor((view.centerY - halfHeight) / MapTileSize)));
  view.lastY = std::min(rows - 1, static_cast<int32_t>(std::floor((view.centerY + halfHeight - 1e-9) / MapTileSize)));
  return view;
}

quint64 TileMapWidget::TileKey(int32_t zoom, int32_t x, int32_t y) const {
  const int32_t columns = 1 << zoom;
  // The second modulo handles columns west of the world: at zoom 2, column -1 gives (-1 % 4 + 4) %
  // 4 = 3.
  const int32_t column = ((x % columns) + columns) % columns;
  // Row and column have 24 bits each, enough for the 2^22 columns of the highest zoom. With the
  // service in the key, another service's tiles stay cached without being shown.
  return (static_cast<quint64>(Service()) << 56) | (static_cast<quint64>(zoom) << 48) |
         (static_cast<quint64>(column) << 24) | static_cast<quint64>(y);
}

void TileMapWidget::RequestVisibleTiles() {
  if (!loaded_ || !source_ || width() <= 0 || height() <= 0) return;
  const TileView view = VisibleTiles();
  const int32_t columns = 1 << view.zoom;
  for (int32_t y = view.firstY; y <= view.lastY; ++y) {
    for (int32_t x = view.firstX; x <= view.lastX; ++x) {
      const quint64 key = TileKey(view.zoom, x, y);
      // A failed tile is not retried until Initialize or SetTileSource clears failed_. In a view
      // wider than the world the same key comes up again and is skipped here.
      if (tiles_.contains(key) || pending_.contains(key) || failed_.contains(key)) continue;
      // Must come before Fetch: TileArrived ignores a key that is not pending, so an answer given
      // at once would be lost.
      pending_.insert(key);
      const int32_t column = ((x % columns) + columns) % columns;
      const std::string& address = addresses_[static_cast<size_t>(Service())];
      const TileRequest request{view.zoom, column, y, TileAddress(address, APIKey(), view.zoom, column, y)};
      source_->Fetch(request, [this, key](std::vector<uint8_t> picture) { TileArrived(key, picture); });
    }
  }
}

void TileMapWidget::TileArrived(quint64 key, const std::vector<uint8_t>& picture) {
  if (!pending_.remove(key)) return;
  QImage tile;
  if (!picture.empty()) tile.loadFromData(picture.data(), static_cast<int>(picture.size()));
  // An empty or undecodable answer counts as failed, so a waiting screenshot does not wait for it
  // any longer.
  if (tile.isNull()) {
    failed_.insert(key);
  } else {
    tiles_.insert(key, tile.convertToFormat(QImage::Format_RGB32));
  }
  update();
  if (screenShotAsked_) DeliverScreenShotWhenReady();
}

bool TileMapWidget::VisibleTilesPending() const {
  if (!source_ || !loaded_) return false;
  const TileView view = VisibleTiles();
  for (int32_t y = view.firstY; y <= view.lastY; ++y) {
    for (int32_t x = view.firstX; x <= view.lastX; ++x) {
      if (pending_.contains(TileKey(view.zoom, x, y))) return true;
    }
  }
  return false;
}

void TileMapWidget::DeliverScreenShotWhenReady() {
  if (!screenShotAsked_ || VisibleTilesPending()) return;
  // Cleared before the callback runs, so that the callback can ask for another picture.
  screenShotAsked_ = false;
  QImage picture(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
  {
    // The inner block ends the painter before the image is handed on. The picture gets background
    // and tiles, not the map objects.
    QPainter painter(&picture);
    DrawTiles(painter);
  }
  if (OnCaptureScreenShot) OnCaptureScreenShot(QtPicture(picture));
}

void TileMapWidget::DrawTiles(QPainter& painter) const {
  painter.fillRect(QRect(0, 0, width(), height()), kMapBackground);
  if (!loaded_) return;
  const TileView view = VisibleTiles();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, view.scale != 1.0);
  const double size = MapTileSize * view.scale;
  for (int32_t y = view.firstY; y <= view.lastY; ++y) {
    for (int32_t x = view.firstX; x <= view.lastX; ++x) {
      const auto tile = tiles_.constFind(TileKey(view.zoom, x, y));
      if (tile == tiles_.constEnd()) continue;
      // Uses the unwrapped x, so that repeated copies of the world stand side by side.
      const double left = (x * MapTileSize - view.centerX) * view.scale + width() / 2.0;
      const double top = (y * MapTileSize - view.centerY) * view.scale + height() / 2.0;
      painter.drawImage(QRectF(left, top, size, size), *tile);
    }
  }
}

void TileMapWidget::DrawObjects(QPainter& painter) const {
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (const MapPolyline& line : Polylines()) {
    if (!line.Visible || line.Path.size() < 2 || line.StrokeWidth <= 0) continue;
    QPolygonF points;
    for (const MapCoordinate& point : line.Path) points << ScreenPoint(point);
    painter.setPen(QPen(MapQColor(line.StrokeColor), line.StrokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(points);
  }
  for (const MapCircle& circle : Circles()) {
    if (!circle.Visible) continue;
    // Metres become pixels at the centre's own latitude: at 60 degrees the same radius is drawn
    // twice as large as at the equator. Small circles keep a minimum size.
    const double radius = std::max(circle.Radius / MetresPerPixel(circle.Center.Latitude, zoom_),
                                   MapCircleMinimumPixels / 2.0);
    painter.setPen(QPen(MapQColor(circle.StrokeColor), std::max(circle.StrokeWidth, 1)));
    // FillOpacity is a percentage: 50 gives alpha 127.
    painter.setBrush(circle.FillOpacity > 0 ? QBrush(MapQColor(circle.FillColor, circle.FillOpacity * 255 / 100))
                                            : QBrush(Qt::NoBrush));
    painter.drawEllipse(ScreenPoint(circle.Center), radius, radius);
  }
  painter.setBrush(Qt::NoBrush);
  for (const MapMarker& marker : Markers()) {
    const QPointF at = ScreenPoint(marker.Position);
    painter.setPen(QPen(Qt::darkRed, 2));
    painter.drawLine(at, at - QPointF(0, 10));
    painter.setBrush(Qt::red);
    painter.drawEllipse(at - QPointF(0, 12), 4, 4);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::black);
    painter.drawText(at + QPointF(7, -8), QString::fromStdString(marker.Title));
  }
}

void TileMapWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawTiles(painter);
  DrawObjects(painter);
}

void TileMapWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = true;
  dragFrom_ = event->position();
}

void TileMapWidget::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) {
    const QPointF shift = event->position() - dragFrom_;
    dragFrom_ = event->position();
    // Dragging 10 pixels to the right makes the point 10 pixels left of the middle the new centre.
    // dragFrom_ has moved along, so each event adds just its own step.
    center_ = CoordinateAt(QPointF(width() / 2.0, height() / 2.0) - shift);
    Reload();
  }
  if (OnMapMouseMove) OnMapMouseMove(CoordinateAt(event->position()));
}

void TileMapWidget::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

void TileMapWidget::wheelEvent(QWheelEvent* event) {
  // Deltas under 120 are dropped by the integer division. From zoom 15.4, one step up gives 15 + 1
  // = 16.
  const int steps = event->angleDelta().y() / 120;
  if (steps != 0) ZoomByUser(std::round(zoom_) + steps);
}

// Qt repaints after a resize by itself, so only the newly visible tiles need asking for.
void TileMapWidget::resizeEvent(QResizeEvent*) { RequestVisibleTiles(); }

}  // namespace platform
