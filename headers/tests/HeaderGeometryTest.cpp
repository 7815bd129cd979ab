// Header geometry by data type and from the trace headers of converted traces.
#include "headers/HeaderGeometry.h"

#include <gtest/gtest.h>

#include "headers/IoState.h"
#include "platform/testing/SharedStateTest.h"
#include "shell/profile/ProfileState.h"

namespace io {
namespace {

// Each test fills the global shell::FileHeader, calls one geometry function and checks the same
// globals, so results travel through shared state and not through return values. SetUp gives the
// six range ends the distinct values 1 to 6, which lets an expected number show the field it came
// from. The "?" directions show whether a call has set them. Tests that loop over cases call SetUp
// again for each one, because the functions overwrite the ranges they read.
class HeaderGeometryTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.XStart = 1, h.XEnd = 2, h.YStart = 3, h.YEnd = 4, h.ZStart = 5, h.ZEnd = 6;
    h.ProfileDirection = "?";
    h.ProfileConstant = "?";
  }
};

TEST_F(HeaderGeometryTest, AxesEndsAndShotFollowTheDataType) {
  struct Case {
    int dataType;
    const char* direction;
    const char* constant;
    double xEnd, yEnd, zEnd;
    float shotPosition, shotOffset;
  };
  // Types 0 and 1 run along X, so Y collapses to its start (yEnd 3) and the shot takes the Z
  // range, 5 and 6. Type 7 runs along Z, so the shot takes the Y range instead, 3 and 4. Type 6
  // also clears the Z end, which leaves a shot offset of 0.
  const Case cases[] = {
      {0, "X", "Y", 2, 3, 6, 5, 6}, {1, "X", "Y", 2, 3, 6, 5, 6}, {5, "Y", "X", 1, 4, 6, 5, 6},
      {6, "Y", "X", 1, 4, 0, 5, 0}, {7, "Z", "X", 1, 4, 6, 3, 4},
  };
  for (const Case& c : cases) {
    SetUp();
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.DataType = c.dataType;
    SetHeaderGeometryForDataType(true);
    EXPECT_EQ(h.ProfileDirection.View(), c.direction) << c.dataType;
    EXPECT_EQ(h.ProfileConstant.View(), c.constant) << c.dataType;
    EXPECT_EQ(h.XEnd, c.xEnd) << c.dataType;
    EXPECT_EQ(h.YEnd, c.yEnd) << c.dataType;
    EXPECT_EQ(h.ZEnd, c.zEnd) << c.dataType;
    EXPECT_EQ(h.ShotPosition, c.shotPosition) << c.dataType;
    EXPECT_EQ(h.ShotOffset, c.shotOffset) << c.dataType;
  }
  // With true this type gave shot position 5, the Z start. With false that value must not be taken
  // over.
  SetUp();
  shell::FileHeader.DataType = 1;
  SetHeaderGeometryForDataType(false);
  EXPECT_EQ(shell::FileHeader.ShotPosition, 0);
}

TEST_F(HeaderGeometryTest, SeveralLinesTakeTheIncrementOfARisingLine) {
  struct Case {
    const char* sequence;
    int dataType;
    double start, end;
    int traces;
    float increment;
  };
  // A rising line of type 1 gives 10 / (11 - 1) = 1. An expected 0.25 means the preset increment
  // survived: for a falling line, type 0, a single trace without an interval, or another sequence.
  const Case cases[] = {
      {"several lines", 1, 0, 10, 11, 1},      {"several lines", 1, 10, 0, 11, 0.25F},
      {"several lines", 5, 0, 10, 11, 0.1F},  // type 5 runs along Y, which is 3..4 here
      {"several lines", 0, 0, 10, 11, 0.25F},  {"several lines", 1, 0, 10, 1, 0.25F},
      {"no", 1, 0, 10, 11, 0.25F},
  };
  for (const Case& c : cases) {
    SetUp();
    shell::FileHeaderGlobals& h = shell::FileHeader;
    ImportConversion.ConversionSequence = c.sequence;
    h.DataType = c.dataType;
    h.XStart = c.start;
    h.XEnd = c.end;
    h.NumberOfTraces = c.traces;
    h.TraceIncrement = 0.25F;
    SetHeaderGeometryForDataType(false);
    EXPECT_FLOAT_EQ(h.TraceIncrement, c.increment) << c.sequence << " type " << c.dataType << " " << c.start;
  }
  SetUp();
  ImportConversion.ConversionSequence = "several lines";
  shell::FileHeader.DataType = 7;
  shell::FileHeader.NumberOfTraces = 3;
  SetHeaderGeometryForDataType(false);
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 0.5F);  // Z 5..6 over two intervals
}

TEST_F(HeaderGeometryTest, SeveralShotsRunFromOneToTwo) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.TraceIncrement = 0.25F;
  h.ShotPosition = 9;
  SetSingleShotHeaderGeometry(false);
  EXPECT_EQ(h.TraceIncrement, 0.25F);
  EXPECT_EQ(h.ShotPosition, 9);
  EXPECT_EQ(h.ProfileDirection.View(), "X");
  EXPECT_EQ(h.ProfileConstant.View(), "Y");
  EXPECT_EQ(h.XStart, 1);
  EXPECT_EQ(h.XEnd, 2);
  // Y and Z were preset to 3..6, so the zero sum shows that these ranges were cleared.
  EXPECT_EQ(h.YStart + h.YEnd + h.ZStart + h.ZEnd, 0);

  // With true the old X start becomes the trace increment, so it has to be read before the X range
  // is set to 1..2.
  h.XStart = 2.5;
  SetSingleShotHeaderGeometry(true);
  EXPECT_EQ(h.TraceIncrement, 2.5F);
  EXPECT_EQ(h.ShotPosition, 0);
  EXPECT_EQ(h.ShotOffset, 0);
}

TEST_F(HeaderGeometryTest, TraceCoordinatesStartAndWidenTheRanges) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  shell::TTraceHeader& trace = shell::Traces.TraceHeader;
  // The shot coordinates land in the Z range: ShotX becomes ZStart and ShotY becomes ZEnd.
  trace.ShotX = 7, trace.ShotY = 8, trace.RecX = 10, trace.RecY = 20;
  // Trace 1 starts the ranges afresh, so the presets X 1..2 and Y 3..4 don't take part in the
  // minimum and maximum.
  UpdateHeaderCoordinatesFromTrace(1);
  EXPECT_EQ(h.ZStart, 7);
  EXPECT_EQ(h.ZEnd, 8);
  EXPECT_EQ(h.ShotPosition, 7);
  EXPECT_EQ(h.ShotOffset, 8);
  EXPECT_EQ(h.XStart, 10);
  EXPECT_EQ(h.XEnd, 10);
  // RecX runs 10, 4, 12 and gives 4..12; RecY runs 20, 25, 22 and gives 20..25.
  trace.RecX = 4, trace.RecY = 25;
  UpdateHeaderCoordinatesFromTrace(2);
  trace.RecX = 12, trace.RecY = 22;
  UpdateHeaderCoordinatesFromTrace(3);
  EXPECT_EQ(h.XStart, 4);
  EXPECT_EQ(h.XEnd, 12);
  EXPECT_EQ(h.YStart, 20);
  EXPECT_EQ(h.YEnd, 25);
  EXPECT_EQ(h.ZStart, 7);
}

}  // namespace
}  // namespace io
