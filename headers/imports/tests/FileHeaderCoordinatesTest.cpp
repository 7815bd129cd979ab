#include "headers/imports/FileHeaderCoordinates.h"

#include <string>

#include "headers/imports/tests/GeometryImportTestProfile.h"
#include "shell/profile/FileHeaderFile.h"

namespace headerimport::geometrytest {
namespace {

using FileHeaderCoordinatesTest = GeometryImportTest;

struct LineGeometry {
  const char* direction;
  const char* constant;
  double xStart, yStart, xEnd, yEnd;
  float traceIncrement;
};

void SetGeometry(const LineGeometry& line) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.ProfileDirection = line.direction;
  h.ProfileConstant = line.constant;
  h.XStart = line.xStart;
  h.YStart = line.yStart;
  h.XEnd = line.xEnd;
  h.YEnd = line.yEnd;
  h.TraceIncrement = line.traceIncrement;
}

TEST_F(FileHeaderCoordinatesTest, TracesAdvanceFromTheStartTowardsTheEnd) {
  const struct Case {
    LineGeometry line;
    int32_t trace;
    double x, y, distance;
  } cases[] = {
      {{"X", "Y", 0, 5, 10, 5, 0.5F}, 3, 1, 5, 1},            // along x
      {{"x", "y", 0, 0, 3, 4, 1}, 2, 0.6, 0.8, 1},            // diagonal, lower-case letters
      {{"Y", "X", 2, 1, 2, 9, 2}, 3, 2, 5, 5},                // along y
      {{"Y", "X", 4, 6, 8, 6, 1}, 3, 6, 6, 8},                // no extent along y: advances in x
      {{"X", "Y", 1, 2, 1, 7, 1.5F}, 3, 1, 5, 4},             // no extent along x: advances in y
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.direction + std::string("/") + std::to_string(c.trace));
    SetGeometry(c.line);
    double x = -1, y = -1, distance = -1;
    CalcTraceCoordsFromFileHeader(c.trace, 1, x, y, distance);
    EXPECT_NEAR(x, c.x, 1e-12);
    EXPECT_NEAR(y, c.y, 1e-12);
    EXPECT_NEAR(distance, c.distance, 1e-12);
  }
  SetGeometry({"Z", "Z", 0, 0, 5, 5, 1});
  double x = -1, y = -2, distance = -3;
  CalcTraceCoordsFromFileHeader(2, 1, x, y, distance);
  EXPECT_EQ(x, -1);
  EXPECT_EQ(y, -2);
  EXPECT_EQ(distance, -3);
}

TEST_F(FileHeaderCoordinatesTest, BlocksCirclesAndTheScanDirection) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const auto scanDirection = [] { return shell::Traces.TraceHeader.ScanDirection; };
  SetGeometry({"X", "Y", 2, 7, 12, 7, 0.5F});
  h.LineIncrement = 1.5F;
  double x = 0, y = 0, distance = 0;
  CalcTraceCoordsFromFileHeader(1, 3, x, y, distance, true);  // trace 1 of line 3
  EXPECT_DOUBLE_EQ(x, 2);
  EXPECT_DOUBLE_EQ(y, 7 + 2 * 1.5);
  EXPECT_DOUBLE_EQ(distance, 2);
  EXPECT_EQ(scanDirection(), 1);
  SetGeometry({"Y", "X", 2, 7, 2, 17, 0.5F});
  CalcTraceCoordsFromFileHeader(5, 2, x, y, distance, true);
  EXPECT_DOUBLE_EQ(x, 2 + 1.5);
  EXPECT_DOUBLE_EQ(y, 7 + 2);
  EXPECT_DOUBLE_EQ(distance, 9);
  EXPECT_EQ(scanDirection(), 2);
  SetGeometry({"Z", "X", 0, 0, 0, 5, 1});
  h.ZStart = 4;
  CalcTraceCoordsFromFileHeader(2, 1, x, y, distance);
  EXPECT_EQ(scanDirection(), 0);
  EXPECT_DOUBLE_EQ(distance, 5);
  shell::Traces.TraceHeader.ScanDirection = 9;
  SetGeometry({"Z", "Z", 0, 0, 5, 5, 1});  // nothing computed, ScanDirection left
  CalcTraceCoordsFromFileHeader(2, 1, x, y, distance);
  EXPECT_EQ(scanDirection(), 9);

  h.TraceIncrement = 2;
  const struct {
    int32_t trace;
    double x, y;
  } circle[] = {{1, 10, 0}, {2, 0, -10}, {3, -10, 0}, {4, 0, 10}};
  for (const auto& c : circle) {
    CalcCircleTraceCoords(c.trace, 4, x, y, distance, 10, 0, 0);
    EXPECT_NEAR(x, c.x, 1e-5) << c.trace;
    EXPECT_NEAR(y, c.y, 1e-5) << c.trace;
    EXPECT_DOUBLE_EQ(distance, (c.trace - 1) * 2.0);
  }
  CalcCircleTraceCoords(1, 4, x, y, distance, 10, 3, -4);
  EXPECT_NEAR(x, 13, 1e-5);
  EXPECT_NEAR(y, -4, 1e-5);
}

// A line of three traces in steps of 1 from (0, 5) to (2, 5) or from (5, 0) to (5, 2), shot
// position 7 and offset 3, shot-receiver distance 0.5.
TEST_F(FileHeaderCoordinatesTest, TheFileHeaderUpdatePlacesShotsAndReceiversByDataType) {
  const struct Case {
    int32_t dataType;
    const char* direction;
    double shotX, shotY;  // shot of trace 1
    bool shotMoves;       // the shot advances with the receiver
    bool alongY;          // the coordinates run from (5, 0) to (5, 2), else from (0, 5) to (2, 5)
    bool receiverAlongY;  // receiver t at (5, t - 1), else at (t - 1, 5)
    double distanceStart;
  } cases[] = {
      {0, "X", 0.5, 5, true, false, false, 0},  // shot beside the receiver, SRDistance along x
      {1, "X", 7, 3, false, false, false, 0},   // single shot: (ShotPosition, ShotOffset)
      {6, "Y", 7, 3, false, true, true, 0},     // borehole shot (its lines run along y)
      // Shots on a line said to run along y, with no extent in y: the traces advance in x, the
      // receiver takes the position crosswise and the shot (ShotOffset, ShotPosition).
      {2, "Y", 3, 7, false, false, true, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dataType);
    const std::string data = WriteLine(3);
    shell::FileHeaderGlobals& h = shell::FileHeader;
    if (c.alongY) {
      SetGeometry({c.direction, "X", 5, 0, 5, 2, 1});
    } else {
      SetGeometry({c.direction, "Y", 0, 5, 2, 5, 1});
    }
    h.DataType = c.dataType;
    h.ShotPosition = 7;
    h.ShotOffset = 3;
    h.SRDistance = 0.5F;
    h.OutputHeaderFileName = h.HeaderFileName;
    ASSERT_TRUE(shell::WriteFileHeader(false));
    bool failed = true;
    UpdateTraceHeaders(data, "fileheader", failed);
    EXPECT_FALSE(failed);
    EXPECT_TRUE(Messages().empty());
    const std::vector<TTraceHeader> headers = Headers(data);
    ASSERT_EQ(headers.size(), 3U);
    for (int32_t t = 1; t <= 3; ++t) {
      const TTraceHeader& th = headers[static_cast<size_t>(t - 1)];
      const double along = t - 1.0;
      EXPECT_DOUBLE_EQ(th.RecX, c.receiverAlongY ? 5 : along) << t;
      EXPECT_DOUBLE_EQ(th.RecY, c.receiverAlongY ? along : 5) << t;
      EXPECT_DOUBLE_EQ(th.ShotX, c.shotX + (c.shotMoves ? along : 0)) << t;
      EXPECT_DOUBLE_EQ(th.ShotY, c.shotY) << t;
      EXPECT_DOUBLE_EQ(th.CMPX, (th.ShotX + th.RecX) / 2) << t;
      EXPECT_DOUBLE_EQ(th.CMPY, (th.ShotY + th.RecY) / 2) << t;
      EXPECT_DOUBLE_EQ(th.Distance, c.distanceStart + along) << t;
      EXPECT_DOUBLE_EQ(th.ShotZ, -t) << t;  // untouched
    }
  }
}

}  // namespace
}  // namespace headerimport::geometrytest
