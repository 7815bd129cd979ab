// The tile map over a scripted tile source: the tiles in view are asked for and drawn in place,
// the picture request is answered once they have come (at once, later or never), the bounds
// follow the Web-Mercator projection and the tile address carries the key.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <optional>

#include "platform/WebMercator.h"
#include "platform/qt/QtPicture.h"
#include "platform/qt/TileMapWidget.h"
#include "platform/testing/ScriptedTileSource.h"
#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

using testsupport::ScriptedTileSource;
using testsupport::TileAnswer;

// The column sets red and the row sets green, so every tile of the grid differs and one pixel
// tells which tile was drawn. Tile (2, 1), for example, is (100, 60, 200).
QColor TileColor(int x, int y) { return QColor(40 * x + 20, 40 * y + 20, 200); }

class TileMapWidgetTest : public ::testing::Test {
 protected:
  // Tiles of zoom 2, each one colour by its column and row.
  void SetUp() override {
    // Zoom 2 divides the world into 4 columns and 4 rows, so these 16 files cover all of it.
    for (int x = 0; x < 4; ++x) {
      for (int y = 0; y < 4; ++y) {
        const QString dir =
            QString::fromStdString((std::filesystem::path(folder_.Path()) / "2" / std::to_string(x)).string());
        QDir().mkpath(dir);
        QImage tile(MapTileSize, MapTileSize, QImage::Format_RGB32);
        tile.fill(TileColor(x, y));
        tile.save(dir + QStringLiteral("/%1.png").arg(y));
      }
    }
    // With tiles of 256 pixels the view is two tiles wide and one high. Centred on a tile corner
    // it touches two columns and two rows, four tiles in all.
    map_.resize(512, 256);
    map_.SetZoomLevel(2);
    map_.SetDefaultCoordinate({0, 0});
    // The image is copied out, so the tests can look at it after the callback. The cast to a
    // reference throws if the map hands over another kind of picture.
    map_.OnCaptureScreenShot = [this](const Picture& picture) {
      picture_ = dynamic_cast<const QtPicture&>(picture).Image();
    };
  }

  ScriptedTileSource& Source(TileAnswer answer) {
    auto source = std::make_unique<ScriptedTileSource>(folder_.Path(), answer);
    // The reference is taken before the move, which leaves the pointer empty. The map owns the
    // source from then on, so the reference should not be used once another source is set.
    ScriptedTileSource& kept = *source;
    map_.SetTileSource(std::move(source));
    return kept;
  }
  void Settle() {
    // One round may not be enough, since handling an event can post the next one.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }

  testsupport::TempFolder folder_;
  TileMapWidget map_;
  std::optional<QImage> picture_;
};

TEST_F(TileMapWidgetTest, ThePictureShowsTheTilesInViewAtTheirPlaces) {
  Source(TileAnswer::AtOnce);
  map_.Initialize();
  map_.CaptureScreenShot();
  EXPECT_FALSE(picture_.has_value()) << "answered through the event loop, not inside the request";
  Settle();
  ASSERT_TRUE(picture_.has_value());
  ASSERT_EQ(picture_->size(), QSize(512, 256));
  // The centre (0, 0) is the corner of tiles 1 and 2 in both directions at zoom 2.
  EXPECT_EQ(picture_->pixelColor(10, 10), TileColor(1, 1));
  // These two pixels touch the middle of the view from both sides, so a shift by a single pixel
  // fails here.
  EXPECT_EQ(picture_->pixelColor(255, 127), TileColor(1, 1));
  EXPECT_EQ(picture_->pixelColor(256, 128), TileColor(2, 2));
  EXPECT_EQ(picture_->pixelColor(500, 250), TileColor(2, 2));
  // Right of the middle but above it: a map that swapped columns and rows would show tile (1, 2).
  EXPECT_EQ(picture_->pixelColor(300, 20), TileColor(2, 1));
}

TEST_F(TileMapWidgetTest, ThePictureWaitsForTilesThatComeLaterAndNeverComesWithoutThem) {
  ScriptedTileSource& later = Source(TileAnswer::Later);
  map_.Initialize();
  map_.CaptureScreenShot();
  Settle();
  EXPECT_FALSE(picture_.has_value());
  EXPECT_EQ(later.HeldCount(), 4U);
  later.Release();
  Settle();
  ASSERT_TRUE(picture_.has_value());
  EXPECT_EQ(picture_->pixelColor(10, 10), TileColor(1, 1));

  // The first answer must be cleared, or the last check would find it again.
  picture_.reset();
  Source(TileAnswer::Never);
  map_.SetZoomLevel(2);
  // Longitude 90 lies at pixel 768 of 1024, so the view spans 512 to 1024 and needs column 3 for
  // the first time.
  map_.SetCenterCoordinate({0, 90});  // other tiles, not in memory
  map_.CaptureScreenShot();
  Settle();
  EXPECT_FALSE(picture_.has_value());
}

TEST_F(TileMapWidgetTest, TilesInMemoryAreNotAskedForAgain) {
  ScriptedTileSource& source = Source(TileAnswer::AtOnce);
  map_.Initialize();
  Settle();
  const size_t asked = source.Addresses().size();
  map_.Reload();
  // The centre does not change, so the same four tiles are drawn again.
  map_.SetCenterCoordinate({0, 0});
  Settle();
  EXPECT_EQ(source.Addresses().size(), asked);
  EXPECT_EQ(asked, 4U);
}

TEST_F(TileMapWidgetTest, BoundsAndPointsFollowTheProjection) {
  map_.SetCenterCoordinate({50.0, 8.0});
  map_.SetZoomLevel(5);
  std::optional<MapBounds> bounds;
  map_.OnGetBounds = [&](const MapBounds& b) { bounds = b; };
  map_.GetBounds();
  Settle();
  ASSERT_TRUE(bounds.has_value());
  // The west edge is half the view width, 256 pixels, left of the centre. The north edge is 128
  // pixels above it, and is subtracted because y grows southwards.
  EXPECT_NEAR(bounds->SouthWest.Longitude, MercatorLongitude(MercatorX(8.0, 5) - 256, 5), 1e-9);
  EXPECT_NEAR(bounds->NorthEast.Latitude, MercatorLatitude(MercatorY(50.0, 5) - 128, 5), 1e-9);
  const QPointF centre = map_.ScreenPoint({50.0, 8.0});
  EXPECT_NEAR(centre.x(), 256, 1e-9);
  EXPECT_NEAR(centre.y(), 128, 1e-9);
  const MapCoordinate back = map_.CoordinateAt(QPointF(100, 30));
  const QPointF again = map_.ScreenPoint(back);
  EXPECT_NEAR(again.x(), 100, 1e-6);
  EXPECT_NEAR(again.y(), 30, 1e-6);
}

TEST_F(TileMapWidgetTest, TheMapDrawsItsObjectsOverTheTiles) {
  Source(TileAnswer::AtOnce);
  map_.Initialize();
  Settle();
  // The line follows the equator, which crosses the middle of the view at y 128 from its left edge
  // to its right. Pixel (100, 100) is clear of it and keeps the tile's colour.
  MapPolyline& line = map_.AddPolyline({{0, -90}, {0, 90}});
  line.StrokeColor = clRed;
  line.StrokeWidth = 3;
  MapCircle& circle = map_.AddCircle({40, -60}, 1);
  circle.StrokeColor = clBlack;
  const QImage shown = map_.grab().toImage();
  EXPECT_EQ(shown.pixelColor(100, 128), QColor(Qt::red));
  EXPECT_EQ(shown.pixelColor(100, 100), TileColor(1, 1));
  const QPointF at = map_.ScreenPoint({40, -60});
  // A circle of one metre is drawn at its smallest size, a ring around its centre.
  EXPECT_EQ(shown.pixelColor(static_cast<int>(at.x()) + MapCircleMinimumPixels / 2, static_cast<int>(at.y())),
            QColor(Qt::black));
}

TEST(TileAddress, TheAddressCarriesKeyAndTile) {
  EXPECT_EQ(TileAddress("https://tiles/{z}/{x}/{y}.png?key={key}", "abc", 5, 16, 10),
            "https://tiles/5/16/10.png?key=abc");
  // A placeholder is replaced wherever it occurs, not just the first time.
  EXPECT_EQ(TileAddress("{x}{x}", "", 0, 3, 0), "33");
}

}  // namespace
}  // namespace platform
