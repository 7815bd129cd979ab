/*
 * Converts latitudes and longitudes to the RD and Swiss grids and compares the results with known
 * origins, a reference table and a return trip. The direct functions write into x and y, while
 * ComputeGpsref and ComputeReframe overwrite their arguments, so an LV03 row passes through both
 * in turn: degrees to LV95, then LV95 to LV03.
 */
#include "headers/imports/NationalGrids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "headers/imports/SwissReframe.h"

namespace headerimport {
namespace {

TEST(NationalGridsTest, TheOriginsOfBothGridsAreExact) {
  double x = 0, y = 0;
  LatLonToRD(52.1551744, 5.38720621, x, y);
  EXPECT_DOUBLE_EQ(x, 155000);
  EXPECT_DOUBLE_EQ(y, 463000);
  // The origin is given in arc seconds, hence the division by 3600. Unlike RD, x receives the
  // northing and y the easting.
  LatLonToCH1903(169028.66 / 3600, 26782.5 / 3600, x, y);
  EXPECT_NEAR(x, 200147.07, 1e-6);
  EXPECT_NEAR(y, 600072.37, 1e-6);
}

// The grids against pyproj over the points of each country in
// tests/data/national_grid_reference.txt (written by national_grid_reference.py beside it):
// RD (EPSG 28992), CH1903/LV03 (EPSG 21781) both directly and through the reframing layer, and
// CH1903+/LV95 (EPSG 2056).
TEST(NationalGridsTest, EveryGridAgreesWithPyprojWithinOneMetre) {
  std::ifstream table(std::string(SV_TEST_DATA_DIR) + "/national_grid_reference.txt");
  ASSERT_TRUE(table.good());
  std::string line;
  int rows = 0;
  while (std::getline(table, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string grid;
    double latitude = 0, longitude = 0, east = 0, north = 0;
    ASSERT_TRUE(fields >> grid >> latitude >> longitude >> east >> north) << line;
    SCOPED_TRACE(line);
    double x = 0, y = 0;
    if (grid == "RD") {
      LatLonToRD(latitude, longitude, x, y);
      EXPECT_LT(std::hypot(x - east, y - north), 1.0);
    } else {
      // Longitude goes in as east and latitude as north; after the call both hold LV95 metres,
      // which is what an LV95 row is compared with.
      double gridEast = longitude, gridNorth = latitude, height = 10;
      ASSERT_TRUE(ComputeGpsref(gridEast, gridNorth, height, 1));
      if (grid == "LV03") {
        LatLonToCH1903(latitude, longitude, x, y);
        EXPECT_LT(std::hypot(y - east, x - north), 1.0);
        ASSERT_TRUE(ComputeReframe(gridEast, gridNorth, height, 1, 0, 0, 0));
      }
      EXPECT_LT(std::hypot(gridEast - east, gridNorth - north), 1.0);
      EXPECT_EQ(height, 10);
    }
    ++rows;
  }
  // Without the exact count a table that is cut short would still pass.
  EXPECT_EQ(rows, 90 + 120 + 120);
}

TEST(NationalGridsTest, TheReframingLayerGoesBackAndRefusesUnknownFrames) {
  double east = 2600000, north = 1200000, height = 500;
  ASSERT_TRUE(ComputeGpsref(east, north, height, 0));
  // The last argument 0 turned the grid into degrees in place, so they are copied before the next
  // call overwrites them.
  double latitude = north, longitude = east;
  ASSERT_TRUE(ComputeGpsref(east, north, height, 1));
  EXPECT_NEAR(east, 2600000, 1.0);
  EXPECT_NEAR(north, 1200000, 1.0);
  EXPECT_NEAR(latitude, 46.95108, 1e-4);
  EXPECT_NEAR(longitude, 7.43864, 1e-4);

  ASSERT_TRUE(ComputeReframe(east, north, height, 1, 0, 0, 0));
  ASSERT_TRUE(ComputeReframe(east, north, height, 0, 1, 0, 0));
  EXPECT_NEAR(east, 2600000, 1.0);
  const double before = east;
  EXPECT_FALSE(ComputeGpsref(east, north, height, 2));
  EXPECT_FALSE(ComputeReframe(east, north, height, 1, 2, 0, 0));
  EXPECT_EQ(east, before);
}

}  // namespace
}  // namespace headerimport
