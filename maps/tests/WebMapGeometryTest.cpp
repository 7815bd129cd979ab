// The geometry of the web map: project points as latitude and longitude, the traces a line is
// drawn through, the point limit of many lines and the rows of the captured map picture.
#include <gtest/gtest.h>

#include "maps/WebMapGeometry.h"
#include "platform/WebMercator.h"

namespace maps {
namespace {

TEST(WebMapGeometry, TheStoreCodeTellsWhichCoordinateIsTheLatitude) {
  const platform::MapCoordinate code0 = ProjectPointToLatLon(50.1, 8.6, 0, false, "");
  EXPECT_DOUBLE_EQ(code0.Latitude, 50.1);
  EXPECT_DOUBLE_EQ(code0.Longitude, 8.6);
  const platform::MapCoordinate code1 = ProjectPointToLatLon(50.1, 8.6, 1, false, "");
  EXPECT_DOUBLE_EQ(code1.Latitude, 8.6);
  EXPECT_DOUBLE_EQ(code1.Longitude, 50.1);
}

TEST(WebMapGeometry, UtmCoordinatesBecomeDegreesInTheirZoneAndStayWithoutOne) {
  // Easting 500000 lies on the central meridian of zone 32 (9 degrees east).
  const platform::MapCoordinate degrees = ProjectPointToLatLon(500000, 5540000, 1, true, "utm32n");
  EXPECT_NEAR(degrees.Longitude, 9.0, 1e-6);
  EXPECT_NEAR(degrees.Latitude, 50.0, 0.05);
  const platform::MapCoordinate unconverted = ProjectPointToLatLon(500000, 5540000, 1, true, "zone");
  EXPECT_DOUBLE_EQ(unconverted.Latitude, 5540000);
  EXPECT_DOUBLE_EQ(unconverted.Longitude, 500000);
}

TEST(WebMapGeometry, ManyListedLinesLowerThePointLimitButNeverRaiseIt) {
  const struct {
    int32_t lines, limit, expected;
  } cases[] = {{10, 500, 500}, {11, 500, 250}, {50, 500, 250}, {51, 500, 100}, {51, 250, 100},
               {11, 80, 80},   {51, 80, 80},   {11, 250, 250}, {0, 1000, 1000}};
  for (const auto& c : cases) {
    EXPECT_EQ(LoweredMaxPolyPoints(c.lines, c.limit), c.expected) << c.lines << " lines, limit " << c.limit;
  }
}

TEST(WebMapGeometry, TheLiveMapTakesEveryStepthTraceAndTheLastThePictureEveryTrace) {
  const std::vector<int32_t> live = LineTraces(1200, false, 500);
  ASSERT_EQ(live.size(), 401U);
  EXPECT_EQ(live[0], 1);
  EXPECT_EQ(live[1], 4);
  EXPECT_EQ(live[399], 1198);
  EXPECT_EQ(live[400], 1200);
  const std::vector<int32_t> picture = LineTraces(1200, true, 500);
  ASSERT_EQ(picture.size(), 1200U);
  for (int32_t i = 0; i < 1200; ++i) ASSERT_EQ(picture[static_cast<size_t>(i)], i + 1);
  // Above 5000 traces the picture starts at the step's trace.
  const std::vector<int32_t> long_line = LineTraces(12000, true, 500);
  EXPECT_EQ(long_line.front(), 3);
  EXPECT_EQ(long_line.back(), 12000);
  EXPECT_EQ(LineTraces(1, false, 500), std::vector<int32_t>{1});
  EXPECT_TRUE(LineTraces(0, false, 500).empty());
}

TEST(WebMapGeometry, TheShownRangeGivesTracesInsideTheProfile) {
  const struct {
    double start, end, increment;
    int32_t first, last;
  } cases[] = {
      {10, 20, 1, 11, 21}, {-5, 500, 1, 1, 100}, {50, 40, 1, 51, 51}, {0, 0, 0, 1, 100}, {2.5, 7.5, 0.5, 6, 16}};
  for (const auto& c : cases) {
    const TraceRange range = ShownTraceRange(c.start, c.end, 0, c.increment, 100);
    EXPECT_EQ(range.First, c.first) << c.start << ".." << c.end;
    EXPECT_EQ(range.Last, c.last) << c.start << ".." << c.end;
  }
}

// A 478-pixel map at zoom 5 centred on 50 degrees north: rows linear in the latitude would put
// the centre at row 222; the tiles have it at row 239.
TEST(WebMapGeometry, PictureRowsFollowTheMercatorRowsOfTheTiles) {
  const double zoom = 5;
  const double centreRow = platform::MercatorY(50.0, zoom);
  const double centreColumn = platform::MercatorX(8.0, zoom);
  const platform::MapBounds bounds{
      {platform::MercatorLatitude(centreRow - 239, zoom), platform::MercatorLongitude(centreColumn + 500, zoom)},
      {platform::MercatorLatitude(centreRow + 239, zoom), platform::MercatorLongitude(centreColumn - 500, zoom)}};
  const MapPixelMapping mapping(bounds, 1000, 478);
  EXPECT_EQ(mapping.ToPixel({50.0, 8.0}), (platform::Point{500, 239}));
  EXPECT_EQ(mapping.ToPixel({bounds.NorthEast.Latitude, bounds.SouthWest.Longitude}), (platform::Point{0, 0}));
  EXPECT_EQ(mapping.ToPixel({bounds.SouthWest.Latitude, bounds.NorthEast.Longitude}), (platform::Point{1000, 478}));
  EXPECT_NEAR(*mapping.LatitudeAt(239), 50.0, 1e-9);
  EXPECT_NEAR(*mapping.LongitudeAt(500), 8.0, 1e-9);
}

TEST(WebMapGeometry, EqualEdgesPutEveryPointOnTheFirstRowAndReadNothingBack) {
  const MapPixelMapping mapping({{50, 9}, {50, 9}}, 100, 100);
  EXPECT_EQ(mapping.ToPixel({51, 10}), (platform::Point{0, 0}));
  EXPECT_FALSE(mapping.LatitudeAt(10).has_value());
  EXPECT_FALSE(mapping.LongitudeAt(10).has_value());
}

}  // namespace
}  // namespace maps
