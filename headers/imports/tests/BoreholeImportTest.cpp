/*
 * Checks how borehole surveys and depth lists become shot and receiver positions in the trace
 * headers. Two routes are covered: a Ramac list that assigns depth ranges to traces, with or
 * without survey files of the holes, and deviation files that bend existing depths along a
 * measured path. The tests write small input files, run the import on a generated profile and read
 * the headers back. Failing imports must report one message and leave the profile's bytes as they
 * were.
 */
#include "headers/imports/BoreholeImport.h"

#include <cmath>
#include <string>

#include "headers/imports/tests/GeometryImportTestProfile.h"

namespace headerimport::geometrytest {
namespace {

using BoreholeImportTest = GeometryImportTest;

TEST_F(BoreholeImportTest, VerticalHolesGetTheListedDepths) {
  const std::string data = WriteLine(12);
  // A row holds the trace before the first one covered, the last trace covered, the shot depths at
  // both ends and the receiver depth. "0 10" therefore covers traces 1 to 10, and "10 10" none.
  const std::string list = WriteText("survey.tlf",
                                     "first line is skipped\r\n"
                                     "0 10 1.0 10.0 5.0\r\n"
                                     "10 10 3 3 3\r\n"
                                     "10 11.5 7 7 7\r\n"
                                     "10 12 7 7 7\r\n");
  bool failed = true;
  UpdateTraceHeadersFromRamacBorehole(failed, data, list, false, 0, 20);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(Messages().empty());
  const auto h = Headers(data);
  ASSERT_EQ(h.size(), 12U);
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(h[k].ShotX, 0);
    // The step is (10 - 1) / 10 traces = 0.9, so trace 10 gets 9.1. Without survey files the depth
    // goes into Y, and Z becomes 0.
    EXPECT_DOUBLE_EQ(h[k].ShotY, 1.0 + 0.9 * k) << k;  // one step short of the last depth
    EXPECT_EQ(h[k].ShotZ, 0);
    EXPECT_EQ(h[k].RecX, 20);
    EXPECT_EQ(h[k].RecY, 5);
    EXPECT_EQ(h[k].RecZ, 0);
    // Midpoint of the shot hole at x = 0 and the receiver hole at x = 20, the last two arguments
    // of the call.
    EXPECT_EQ(h[k].CMPX, 10);
    EXPECT_EQ(h[k].Distance, 100.0 * (k + 1));  // distances and markers stay
    EXPECT_EQ(h[k].Marker, 7);
  }
  // "10 10" covers no trace; reading stops at "11.5", so trace 11 and 12 keep their positions.
  EXPECT_EQ(h[10].ShotX, 11);
  EXPECT_EQ(h[11].RecZ, -24);
}

TEST_F(BoreholeImportTest, SurveyPositionsAreInterpolatedAlongTheHoles) {
  const std::vector<BoreholeSurveyRow> rows = {{0, 0, 5, 0}, {10, 1, 5, -10}, {20, 3, 5, -20}};
  // Depth 15 lies halfway between the rows at 10 and 20, hence x = (1 + 3) / 2 = 2. Depths outside
  // the survey take its first or last row instead of being extrapolated.
  const struct {
    double depth, x, z;
  } cases[] = {{15, 2, -15}, {25, 3, -20}, {-5, 0, 0}, {10, 1, -10}, {5, 0.5, -5}};
  for (const auto& c : cases) {
    const BoreholeSurveyRow p = PositionAtDepth(rows, c.depth);
    EXPECT_DOUBLE_EQ(p.X, c.x) << c.depth;
    EXPECT_DOUBLE_EQ(p.Y, 5) << c.depth;
    EXPECT_DOUBLE_EQ(p.Z, c.z) << c.depth;
  }
  EXPECT_EQ(PositionAtDepth({}, 3).X, 0);

  const std::string data = WriteLine(3);
  WriteText("f1.fot", "0 0 5 0\n10 1 5 -10\n20 3 5 -20\n");  // found ignoring case
  WriteText("F2.FOT", "0 50 0 0\r\n20 50 0 -20\r\n");
  // F1 places the shots and F2 the receivers. Shot depths 15, 25 and -5 repeat cases from above,
  // while receiver depth 10 is halfway down the second hole, at z = -10.
  const std::string list = WriteText("s.tlf", "h\n0 1 15 15 10\n1 2 25 25 10\n2 3 -5 -5 10\n");
  bool failed = true;
  UpdateTraceHeadersFromRamacBorehole(failed, data, list, true, 0, 0);
  EXPECT_FALSE(failed);
  const auto h = Headers(data);
  const double shotX[] = {2, 3, 0};
  for (int k = 0; k < 3; ++k) {
    EXPECT_DOUBLE_EQ(h[k].ShotX, shotX[k]) << k;
    EXPECT_EQ(h[k].ShotY, 5);
    EXPECT_EQ(h[k].RecX, 50);
    EXPECT_EQ(h[k].RecZ, -10);
  }
}

TEST_F(BoreholeImportTest, RamacErrorsAndTheRowLimit) {
  const std::string data = WriteLine(2);
  const std::string before = Contents(data);
  const std::string list = WriteText("s.tlf", "h\n0 2 1 2 3\n");
  // `failed` starts as the opposite of the expected result, so the check can't pass on a leftover
  // value.
  bool failed = false;
  UpdateTraceHeadersFromRamacBorehole(failed, data, list, true, 0, 0);
  EXPECT_TRUE(failed);
  EXPECT_EQ(Messages(), std::vector<std::string>{"error during opening Ramac borehole file " + folder_ / "F1.FOT"});
  EXPECT_EQ(Contents(data), before);

  prompter_.Clear();
  failed = false;
  UpdateTraceHeadersFromRamacBorehole(failed, data, PathOf("none.tlf"), false, 0, 0);
  EXPECT_TRUE(failed);
  EXPECT_EQ(Messages(), std::vector<std::string>{"error during opening geometry file " + PathOf("none.tlf")});
  EXPECT_EQ(Contents(data), before);

  // 10001 rows: the warning, and the first 10000 rows are used.
  std::string rows;
  for (int k = 0; k <= MaxBoreholeSurveyRows; ++k) rows += std::to_string(k) + " " + std::to_string(k) + " 0 0\n";
  WriteText("F1.FOT", rows);
  WriteText("F2.FOT", "0 0 0 0\n");
  prompter_.Clear();
  UpdateTraceHeadersFromRamacBorehole(failed, data, WriteText("s.tlf", "h\n0 1 20000 20000 0\n"), true, 0, 0);
  EXPECT_FALSE(failed);
  ASSERT_EQ(prompter_.Messages().size(), 1U);
  EXPECT_EQ(prompter_.Messages()[0].kind, platform::MessageKind::Warning);
  EXPECT_EQ(prompter_.LastMessageText(), "max.number 10000 of borehole values reached");
  // Survey rows have x equal to depth, and depth 20000 takes the last row kept. That is row 10000
  // with x = 9999; the dropped row would have given 10000.
  EXPECT_EQ(Headers(data)[0].ShotX, 9999);
}

TEST_F(BoreholeImportTest, PositionsAlongADeviatedPath) {
  BoreholePath path;
  bool failed = false;
  // Unsorted, with every separator; read highest first.
  ReadBoreholeFile(WriteText("shot.txt", "10 0 -20\n0;0;0\n0,0,-10\n"), path, failed);
  ASSERT_FALSE(failed);
  // The points are stored from index 1 on, sorted by falling z, whatever their order in the file.
  ASSERT_EQ(path.Count(), 3);
  EXPECT_EQ(path.Z[1], 0);
  EXPECT_EQ(path.Z[2], -10);
  EXPECT_EQ(path.X[3], 10);
  const double diagonal = std::sqrt(200.0);
  // The relative z is used as a length along the path from its top. The first segment is 10 long
  // and the second sqrt(200), about 14.14, so -15 ends 5 units into the second and -30 runs about
  // 5.86 past the end.
  const struct {
    double relativeZ, x, z;
  } cases[] = {
      {-15, 5 * 10 / diagonal, -10 - 5 * 10 / diagonal},  // 5 units into the second segment
      {-10, 0, -10},
      {-30, 10, -20 - (30 - 10 - diagonal)},  // below the end: straight down
      {5, 0, 0},                              // above the top: the top point
  };
  for (const auto& c : cases) {
    // Start values of 99 show that all three coordinates are written, also where the result is 0.
    double x = 99, y = 99, z = 99;
    PositionAlongPath(path, c.relativeZ, x, y, z);
    EXPECT_NEAR(x, c.x, 1e-12) << c.relativeZ;
    EXPECT_NEAR(y, 0, 1e-12) << c.relativeZ;
    EXPECT_NEAR(z, c.z, 1e-12) << c.relativeZ;
  }
}

TEST_F(BoreholeImportTest, DeviationsMoveShotsAndReceivers) {
  const std::string data =
      WriteProfile("LINE.DAT", {.traces = 3, .samples = 2}, [](int32_t t, TTraceRecord& h, shell::SampleArray& s) {
        h.ShotZ = -5.0 * t;
        h.RecZ = -2.0 * t;
        s[1] = static_cast<float>(t);
        s[2] = -static_cast<float>(t);
      });
  const std::string shot = WriteText("shot.txt", "0 0 0\n0 0 -10\n10 0 -20\n");
  const std::string receiver = WriteText("rec.txt", "1\t2\t100\n1\t2\t0\n");
  bool failed = true;
  ApplyBoreholeDeviations(failed, data, shot, receiver);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(Messages().empty());
  const auto h = Headers(data);
  EXPECT_NEAR(h[0].ShotZ, -5, 1e-12);
  EXPECT_NEAR(h[1].ShotZ, -10, 1e-12);
  // Trace 3 has its shot at -15: 10 units down the vertical part, then 5 along the slanted one,
  // which moves x by about 3.54.
  EXPECT_NEAR(h[2].ShotX, 5 * 10 / std::sqrt(200.0), 1e-12);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(h[k].RecX, 1);
    EXPECT_EQ(h[k].RecY, 2);
    EXPECT_EQ(h[k].RecZ, 100 - 2.0 * (k + 1));  // measured from the top point
  }

  const std::string before = Contents(data);
  prompter_.Clear();
  // The shot file is readable here and only the receiver file is missing, yet no shot may have
  // been moved in the profile.
  ApplyBoreholeDeviations(failed, data, shot, PathOf("none.txt"));
  EXPECT_TRUE(failed);
  EXPECT_EQ(Messages(), std::vector<std::string>{"error during opening borehole file " + PathOf("none.txt")});
  EXPECT_EQ(Contents(data), before);
}

}  // namespace
}  // namespace headerimport::geometrytest
