// The geometry table of the CMP panel: one row per shot with its traces in receiver order (a
// shot without traces all "0"), one row per numbered trace, and the filling stopped at a
// hundred rows.
#include "analysis/ShotGeometryTable.h"

#include <gtest/gtest.h>

#include "platform/testing/SharedStateTest.h"
#include "shell/profile/ProfileState.h"
#include "velocity/CmpGeometry.h"
#include "velocity/VelocityState.h"

namespace analysis {
namespace {

class ShotGeometryTableTest : public platform::testsupport::SharedStateTest {
 protected:
  void Allocate(int32_t traces) {
    shell::FileHeader.NumberOfTraces = traces;
    bool error = true;
    velocity::AllocCMPGeometry(error);
    ASSERT_FALSE(error);
    velocity::CMPGeometryArrays.CMPIndexTraceCount = traces;
  }
  void TearDown() override {
    velocity::FreeCMPGeometry();
    SharedStateTest::TearDown();
  }
  static void Number(int32_t trace, int32_t shot, int32_t receiver, double recX, double recY) {
    velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
    const auto t = static_cast<size_t>(trace);
    g.ShotNumbers[t] = shot;
    g.ReceiverNumbers[t] = receiver;
    g.CmpNumbers[t] = 10 + trace;
    g.OffsetNumbers[t] = 20 + trace;
    g.GeometryShotX[t] = 100 * shot + 0.5;
    g.GeometryShotY[t] = -shot;
    g.GeometryReceiverX[t] = recX;
    g.GeometryReceiverY[t] = recY;
  }
};

TEST_F(ShotGeometryTableTest, ShotRowsTakeTheFirstAndLastReceiverAndIndexRowsTheNumbers) {
  Allocate(5);
  // Shot 1 on traces 1..3 with its receivers out of order, shot 2 without traces, shot 3.
  Number(1, 1, 3, 30, 3);
  Number(2, 1, 1, 10, 1);
  Number(3, 1, 2, 20, 2);
  Number(4, 3, 1, 1.23456789, 0);
  Number(5, 3, 2, 2, 0);
  velocity::CMPGeometryArrays.LastShot = 3;
  const GeometryTableRows shots = FillGeometryTable(GeometryTableChoice::Geometry, {});
  ASSERT_EQ(shots.size(), 4U);
  EXPECT_EQ(shots[0], (std::vector<std::string>{"shot no", "1.trace", "last trace", "shot x", "shot y", "recx start",
                                                "recx end", "recy start", "recy end"}));
  EXPECT_EQ(shots[1], (std::vector<std::string>{"1", "2", "1", "100.5", "-1", "10", "30", "1", "3"}));
  EXPECT_EQ(shots[2], std::vector<std::string>(9, "0"));
  EXPECT_EQ(shots[3], (std::vector<std::string>{"3", "4", "5", "300.5", "-3", "1.234568", "2", "0", "0"}));

  // The index rows describe the traces of the last numbering.
  velocity::CMPGeometryArrays.CMPIndexTraceCount = 4;
  const GeometryTableRows traces = FillGeometryTable(GeometryTableChoice::IndexFile, {});
  ASSERT_EQ(traces.size(), 5U);
  EXPECT_EQ(traces[0], (std::vector<std::string>{"trace", "shot", "receiver", "CMP", "offset"}));
  EXPECT_EQ(traces[4], (std::vector<std::string>{"4", "3", "1", "14", "24"}));
  EXPECT_TRUE(FillGeometryTable(GeometryTableChoice::None, {}).empty());
}

TEST_F(ShotGeometryTableTest, TheFillingIsAskedEveryHundredRowsAndStopsWhenCancelled) {
  Allocate(250);
  for (int32_t t = 1; t <= 250; ++t) Number(t, t, 1, t, 0);
  velocity::CMPGeometryArrays.LastShot = 250;
  std::vector<int32_t> asked;
  const GeometryTableRows rows = FillGeometryTable(GeometryTableChoice::Geometry, [&asked](int32_t row) {
    asked.push_back(row);
    return row < 200;
  });
  EXPECT_EQ(asked, (std::vector<int32_t>{100, 200}));
  EXPECT_EQ(rows.size(), 201U);
  EXPECT_EQ(GeometryTableRowCount(GeometryTableChoice::Geometry), 250);
}

}  // namespace
}  // namespace analysis
