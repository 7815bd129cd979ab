// The shot geometry file of the CMP geometry arrays: written from the arrays and read back into
// them, the positions are the same and the midpoints and unsigned offsets follow from them; the
// reader leaves a trace alone for a short line or a trace number outside the profile.
#include "io/headertables/ShotGeometryFile.h"

#include <gtest/gtest.h>

#include <cmath>

#include "headers/imports/GeometryFileImport.h"
#include "shell/testing/ScanTestProfile.h"
#include "velocity/CmpGeometry.h"
#include "velocity/VelocityState.h"

namespace headers {
namespace {

using shell::scantest::ProfileShape;

// Fixture with a profile of four traces and the CMP geometry arrays allocated. The arrays are
// global, so they are filled after SetUp and released in TearDown before the base class cleans up.
class ShotGeometryFileTest : public shell::scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    profile_ = WriteProfile("LINE.00T", ProfileShape{4, 4, 3}, [](int32_t, auto&, auto&) {});
    // Starts as true so that the assertion holds only if the allocation itself reports success;
    // ReadBack uses its flag the same way.
    bool error = true;
    velocity::AllocCMPGeometry(error);
    ASSERT_FALSE(error);
  }
  void TearDown() override {
    velocity::FreeCMPGeometry();
    ScanTest::TearDown();
  }

  // Sets the positions of one trace, indexed by its number from 1. Midpoints and offset are left
  // alone on purpose: they have to come from the reader.
  static void Place(int32_t trace, double shotX, double shotY, double recX, double recY) {
    velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
    const auto t = static_cast<size_t>(trace);
    g.GeometryShotX[t] = shotX;
    g.GeometryShotY[t] = shotY;
    g.GeometryReceiverX[t] = recX;
    g.GeometryReceiverY[t] = recY;
    g.GeometryDistance[t] = 10.0 * trace;
  }

  // Zeroes positions, midpoints and offsets, so that matching values afterwards can come from
  // nothing but the file.
  static void ClearPositions() {
    velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
    for (auto* values : {&g.GeometryShotX, &g.GeometryShotY, &g.GeometryReceiverX, &g.GeometryReceiverY,
                         &g.GeometryCmpX, &g.GeometryCmpY, &g.GeometryOffset}) {
      std::fill(values->begin(), values->end(), 0.0);
    }
  }

  void ReadBack(const std::string& dst) {
    bool failed = true;
    headerimport::UpdateTraceHeadersFromGeometryFile(failed, profile_, dst, false, false);
    EXPECT_FALSE(failed) << prompter_.LastMessageText();
  }

  std::string profile_;
};

TEST_F(ShotGeometryFileTest, WrittenArraysReadBackWithMidpointsAndUnsignedOffsets) {
  // 100 / 3 has no finite decimal form, so the round trip also tests the number of digits written.
  // For trace 1 the shot lies at (34.33, 5) and the receiver at (19, 1.25).
  for (int32_t t = 1; t <= 4; ++t) Place(t, 100.0 / 3 + t, 5, 20 - t, 1 + 0.25 * t);
  const std::string dst = PathOf("GEOM.dst");
  ASSERT_TRUE(WriteGeometryArraysShotFile(dst, 4));
  // Trace number and distance open the line, parted by two blanks. The distance of trace 1 is 10,
  // written with 15 significant digits, which keeps values of this size well within the 1e-12
  // allowed below.
  EXPECT_EQ(Contents(dst).substr(0, 27), "1  1.00000000000000E+0001  ");
  // Must be a copy, not a reference: the next line overwrites the global arrays.
  const velocity::CMPGeometryArrayState before = velocity::CMPGeometryArrays;
  ClearPositions();
  ReadBack(dst);
  const velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
  for (size_t t = 1; t <= 4; ++t) {
    SCOPED_TRACE(t);
    EXPECT_NEAR(g.GeometryShotX[t], before.GeometryShotX[t], 1e-12);
    EXPECT_NEAR(g.GeometryShotY[t], before.GeometryShotY[t], 1e-12);
    EXPECT_NEAR(g.GeometryReceiverX[t], before.GeometryReceiverX[t], 1e-12);
    EXPECT_NEAR(g.GeometryReceiverY[t], before.GeometryReceiverY[t], 1e-12);
    EXPECT_NEAR(g.GeometryCmpX[t], (g.GeometryShotX[t] + g.GeometryReceiverX[t]) / 2, 1e-12);
    EXPECT_NEAR(g.GeometryCmpY[t], (g.GeometryShotY[t] + g.GeometryReceiverY[t]) / 2, 1e-12);
    EXPECT_NEAR(g.GeometryOffset[t],
                std::hypot(g.GeometryShotX[t] - g.GeometryReceiverX[t], g.GeometryShotY[t] - g.GeometryReceiverY[t]),
                1e-12);
    EXPECT_GT(g.GeometryOffset[t], 0);
  }
}

TEST_F(ShotGeometryFileTest, ShortLinesAndTracesOutsideTheProfileLeaveTheArrays) {
  for (int32_t t = 1; t <= 4; ++t) Place(t, 1, 2, 3, 4);
  // Columns are trace, distance, shot x and y, receiver x and y. Traces 0 and 5 lie outside the
  // four of the profile, and the line of trace 2 ends one value early. Trace 3 is the one that may
  // change.
  const std::string dst = folder_.Write("GEOM.dst",
                                    "0 0 50 50 60 60\r\n"
                                    "2 0 7 8 9\r\n"  // five values
                                    "5 0 50 50 60 60\r\n"
                                    "3 0 11 12 13 14\r\n");
  // Skipped lines do not count as a failure, which ReadBack checks.
  ReadBack(dst);
  const velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
  // Still 1, not 7: a short line is dropped whole instead of being applied as far as it goes.
  EXPECT_EQ(g.GeometryShotX[2], 1);
  EXPECT_EQ(g.GeometryReceiverY[2], 4);
  EXPECT_EQ(g.GeometryShotX[3], 11);
  EXPECT_EQ(g.GeometryReceiverY[3], 14);
  for (const size_t t : {1U, 4U}) EXPECT_EQ(g.GeometryShotX[t], 1) << t;
}

// The folder "missing" does not exist, so creating the file fails; the writer returns false and
// names the full path in its message.
TEST_F(ShotGeometryFileTest, AFileThatCannotBeCreatedIsReported) {
  const std::string missing = PathOf("missing/GEOM.dst");
  EXPECT_FALSE(WriteGeometryArraysShotFile(missing, 4));
  EXPECT_EQ(prompter_.LastMessageText(), "error during assigning file " + missing);
}

}  // namespace
}  // namespace headers
