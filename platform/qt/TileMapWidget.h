#pragma once
// The web map of the program: Web-Mercator raster tiles of the chosen service, taken from a tile
// source and kept in memory, with the map objects drawn over them. It answers the bounds and
// zoom requests through the event loop, and the picture request once every tile in view has
// come (or could not be had). Without a tile source the map is its background alone.
#include <QHash>
#include <QImage>
#include <QSet>
#include <QWidget>
#include <array>
#include <memory>

#include "platform/TileSource.h"
#include "platform/WebMap.h"

namespace platform {

class TileMapWidget : public QWidget, public WebMap {
 public:
  explicit TileMapWidget(QWidget* parent = nullptr);
  ~TileMapWidget() override;

  // Where the tiles come from; earlier answers still outstanding are dropped.
  void SetTileSource(std::unique_ptr<TileSource> source);
  // The tile address of each service, in the order of MapService (see TileAddress).
  void SetTileAddresses(const std::array<std::string, MapServiceCount>& addresses) { addresses_ = addresses; }

  void Initialize() override;
  void Reload() override;
  void SetCenterCoordinate(MapCoordinate point) override;
  MapCoordinate CenterCoordinate() const override { return center_; }
  void SetZoomLevel(double level) override;
  double ZoomLevel() const { return zoom_; }
  void GetZoomLevel() override;
  void GetBounds() override;
  void CaptureScreenShot() override;

  // The map's bounds at its present size, centre and zoom.
  MapBounds Bounds() const;
  // Where a coordinate lies in the widget, and the coordinate under a point of it.
  QPointF ScreenPoint(MapCoordinate point) const;
  MapCoordinate CoordinateAt(QPointF point) const;
  // The user's zoom: the map zooms to `level` and reports a zoom change.
  void ZoomByUser(double level);

 protected:
  void ObjectsChanged() override { update(); }
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct TileView;
  TileView VisibleTiles() const;
  void RequestVisibleTiles();
  void TileArrived(quint64 key, const std::vector<uint8_t>& picture);
  void DrawTiles(QPainter& painter) const;
  void DrawObjects(QPainter& painter) const;
  bool VisibleTilesPending() const;
  void DeliverScreenShotWhenReady();
  quint64 TileKey(int32_t zoom, int32_t x, int32_t y) const;

  std::unique_ptr<TileSource> source_;
  std::array<std::string, MapServiceCount> addresses_{};
  MapCoordinate center_;
  bool centerSet_ = false;
  bool loaded_ = false;
  double zoom_ = 15.0;
  QHash<quint64, QImage> tiles_;  // decoded tiles by service, zoom, column and row
  QSet<quint64> pending_;
  QSet<quint64> failed_;
  bool screenShotAsked_ = false;
  bool dragging_ = false;
  QPointF dragFrom_;
};

}  // namespace platform
