// The borehole files and the G+V exports: the readers of the borehole window, the reflector
// list's columns and the migration of point reflectors beside straight and deviated holes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "pickfiles/tests/PickProfileFixture.h"
#include "picks/BoreholeFiles.h"
#include "picks/GvMigration.h"
#include "picks/GvPickExport.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"

namespace picks {
namespace {

struct Point3 {
  double x, y, z;
};

// A borehole line file: x, y and z in columns 49-60, 61-72 and 73-82.
std::string BoreholeText(const std::vector<Point3>& points) {
  // FixedField pads each coordinate to its column width, so the 48 leading blanks put x at column
  // 49. Three decimals are kept; a track with finer coordinates would come back rounded.
  std::string text;
  for (const Point3& p : points) {
    text += std::string(48, ' ') + shell::FixedField(p.x, 12, 3) + shell::FixedField(p.y, 12, 3) +
            shell::FixedField(p.z, 10, 3) + "\r\n";
  }
  return text;
}

// The point at along-hole length s of a polyline.
Point3 AlongHole(const std::vector<Point3>& hole, double s) {
  for (size_t k = 1; k < hole.size(); ++k) {
    const Point3& a = hole[k - 1];
    const Point3& b = hole[k];
    // Segments are walked in order, and s shrinks to what is left after each one. On the track
    // (0,0,0), (0,50,0), (20,95,-10) a length of 60 passes the first 50 and ends 10 into the
    // second segment. The segment that is picked must have a length above zero, because f divides
    // by it.
    const double length = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
    // The last segment also takes lengths beyond its end; f then exceeds 1 and the point lies on
    // the segment's extension.
    if (s <= length || k + 1 == hole.size()) {
      const double f = s / length;
      return {a.x + f * (b.x - a.x), a.y + f * (b.y - a.y), a.z + f * (b.z - a.z)};
    }
    s -= length;
  }
  // Reached only when there is no segment, so a single point stands for every length. An empty
  // hole is not allowed.
  return hole.front();
}

class GvExportTest : public testsupport::PickProfileTest {
 protected:
  void SetUp() override {
    PickProfileTest::SetUp();
    // The reflector list request carries no output path, and the tests look for HOLE.GVP and
    // emrbohr.txt in ASCII below this folder.
    shell::Globals.ProjectDir = folder_.Path();
    std::filesystem::create_directory(folder_ / "ASCII");
    // 101 traces at an increment of 1 cover the lengths 0 to 100, so the test tracks are made
    // about 100 long.
    data_ = WriteProfile("HOLE.DAT", {.traces = 101, .samples = 8, .traceIncrement = 1}, [](int32_t, auto&, auto&) {});
    shell::FileHeader.SRDistance = 0;
    request_.DataFileName = data_;
    request_.OutputFileName = folder_ / "ASCII/HOLE.GVZ";
    request_.Velocity = 0.1F;
    request_.StopRun = 500;
  }
  // Each call rewrites the same hole.txt, so the request follows the track written last.
  void WriteHole(const std::vector<Point3>& hole) {
    request_.BoreholeLineFileName = folder_.Write("hole.txt", BoreholeText(hole));
  }
  // A pick on every trace with the time of the echo of `reflector` at the antenna along `hole`.
  void PickPointReflector(const std::vector<Point3>& hole, const Point3& reflector, int32_t code = 0) {
    std::vector<testsupport::TracePick> values;
    for (int32_t t = 1; t <= 101; ++t) {
      // Trace numbers start at 1 but lengths at 0, so trace 51 sits at length 50.
      const Point3 a = AlongHole(hole, t - 1.0);
      const double r = std::sqrt((a.x - reflector.x) * (a.x - reflector.x) + (a.y - reflector.y) * (a.y - reflector.y) +
                                 (a.z - reflector.z) * (a.z - reflector.z));
      // The time covers the way out and back. With a reflector 5 from the antenna and a velocity
      // of 0.1 it is 2 * 5 / 0.1 = 100.
      values.push_back({t, 2 * r / request_.Velocity, code});
    }
    SetPicks(values);
  }
  // The migrated points of the .GVZ: code, angle, position and x, y, z.
  struct Migrated {
    int32_t code, angle;
    double position, x, y, z;
  };
  std::vector<Migrated> ReadGvz() {
    std::vector<std::string> lines;
    // EXPECT instead of ASSERT, because gtest's ASSERT macros return without a value and cannot be
    // used in a function that returns the points.
    EXPECT_TRUE(ReadTextFileLines(request_.OutputFileName, lines));
    std::vector<Migrated> points;
    for (const std::string& line : lines) {
      EXPECT_EQ(line.size(), 66U) << line;
      points.push_back({static_cast<int32_t>(BoreholeField(line, 1, 4)), static_cast<int32_t>(BoreholeField(line, 9, 16)),
                        BoreholeField(line, 25, 32), BoreholeField(line, 33, 44), BoreholeField(line, 45, 56),
                        BoreholeField(line, 57, 66)});
    }
    return points;
  }
  double NearestDistance(const std::vector<Migrated>& points, const Point3& q) {
    // With no points the result stays 1e30, so a check against a small tolerance fails instead of
    // passing on an empty file.
    double nearest = 1e30;
    for (const Migrated& m : points) {
      nearest = std::min(nearest, std::sqrt((m.x - q.x) * (m.x - q.x) + (m.y - q.y) * (m.y - q.y) + (m.z - q.z) * (m.z - q.z)));
    }
    return nearest;
  }
  void Migrate() {
    // Several migrations can run in one test; zeroing here keeps an earlier count out of the next
    // result.
    notMigrated_ = 0;
    MigrateGVPicks(count_, picks_, failed_, request_, notMigrated_);
  }

  std::string data_;
  GvMigrationRequest request_;
  // Starts true, so the first ASSERT_FALSE in a test passes only if the call under test has
  // cleared it.
  bool failed_ = true;
  int32_t notMigrated_ = 0;
};

TEST_F(GvExportTest, BoreholeFieldsTakeTheLongestNumberAfterBlanks) {
  struct Case {
    const char* field;
    double value;
  } cases[] = {{"   12.5abc", 12.5}, {"        ", 0}, {" -1.5e2x", -150}, {" 7e", 7}, {"  .25", 0.25}, {" e5", 0},
               {"+3.", 3}, {"-", 0}};
  // Reading stops at the first character that cannot continue the number. An exponent letter
  // without digits is dropped, so " 7e" is 7, and a field without any mantissa digits, such as "
  // e5" or "-", gives 0.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(BoreholeField(c.field, 1, 10), c.value) << c.field;
  // A field that starts behind the end of a short line counts as blank.
  EXPECT_DOUBLE_EQ(BoreholeField("12", 5, 8), 0);
}

TEST_F(GvExportTest, ReadersGiveLengthsAlongTheHoleAndTheMigratedPoints) {
  const std::string line = folder_.Write("line.txt", BoreholeText({{0, 0, 100}, {0, 0, 90}, {0, 3, 86}}));
  BoreholePoints points;
  BoreholeRanges ranges;
  bool failed = true;
  ReadBoreholeLine(points, ranges, failed, line, true);
  ASSERT_FALSE(failed);
  EXPECT_EQ(points.Count, 3);
  // The steps are 10 straight down, then 3 across and 4 down, which is 5. These whole numbers are
  // exact in float, so the vectors can be compared with ==.
  EXPECT_EQ(points.Length, (std::vector<float>{0, 10, 15}));
  EXPECT_EQ(ranges.MinElevation, 86);
  EXPECT_EQ(ranges.MaxElevation, 100);
  EXPECT_EQ(ranges.MaxLength, 15);

  const std::string gvz = folder_.Write("m.GVZ", "0025           0     100   20.00       1.000       2.000    70.000\r\n");
  // points still holds the three lengths of the line; the one-element comparison below shows that
  // they are replaced, not appended to.
  ReadGVMigrationFile(points, ranges, failed, gvz, false);
  ASSERT_FALSE(failed);
  EXPECT_EQ(points.Code, (std::vector<int16_t>{25}));
  // For migrated points the length is the position in columns 25-32, not a sum of distances
  // between points.
  EXPECT_EQ(points.Length, (std::vector<float>{20}));
  EXPECT_EQ(ranges.MinElevation, 70);
  EXPECT_EQ(ranges.MaxLength, 20);

  ReadBoreholeLine(points, ranges, failed, folder_ / "missing.txt", true);
  EXPECT_TRUE(failed);
}

TEST_F(GvExportTest, MigrationRunsBreakAtEveryChangeOfClass) {
  using Runs = std::vector<std::vector<size_t>>;
  // Indices count from 0. The point at which the class changes only ends the old run and joins no
  // new one, so 2 and 5 are missing from the result.
  EXPECT_EQ(MigrationRuns({1, 1, 2, 2, 2, 1}), (Runs{{0, 1}, {3, 4}}));
  EXPECT_EQ(MigrationRuns({3}), (Runs{{0}}));
  EXPECT_EQ(MigrationRuns({}), Runs{});
}

TEST_F(GvExportTest, AmplitudeClassesGiveClassOneToTheStrongest) {
  struct Case {
    float amplitude, reference;
    int32_t classes, expected;
  } cases[] = {{2048, 2048, 9, 1}, {-4096, 2048, 9, 1}, {0, 2048, 9, 9}, {1024, 2048, 9, 5}, {500, 0, 9, 9}};
  for (const Case& c : cases) {
    // The sign is ignored and amplitudes above the reference stay in class 1. Half the reference
    // falls in the middle class, 5 of 9, and a zero reference gives the weakest class. The
    // argument order differs from the order of the fields in Case.
    EXPECT_EQ(GvAmplitudeClass(c.amplitude, c.classes, c.reference), c.expected) << c.amplitude << " " << c.reference;
  }
}

TEST_F(GvExportTest, ReflectorListWritesItsFixedColumns) {
  shell::FileHeader.SRDistance = 2;
  // Each pick is trace, time and code. Trace 500 lies beyond the 101 traces of the profile.
  SetPicks({{11, 100, 7}, {500, 100, 8}});
  picks_.LineGraphValues[0].Amplitude = 2048;
  GvPickExportRequest r;
  r.Name = "HOLE.DAT";
  r.DataFileName = data_;
  r.ObjectNumber = "ONR1";
  // The comma splits the text into two columns, 6 and 12 wide, which begin at offset 56.
  r.Direction = "N,12m";
  SaveGVPickFile(count_, picks_, failed_, r);
  ASSERT_FALSE(failed_);
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadTextFileLines(folder_ / "ASCII/HOLE.GVP", lines));
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[0], "ONR1        1.001/1" + std::string(29, ' ') + std::string(8, ' ') + "N     12m         " +
                          "    2.00    0.10     7.433 1    7");
  // A trace outside the file: no positions, the offset of the pick before.
  EXPECT_EQ(lines[1].substr(8, 40), "    0.000/0" + std::string(29, ' '));
  EXPECT_EQ(lines[1].substr(74, 8), "    2.00");

  r.Direction = "";
  SaveGVPickFile(count_, picks_, failed_, r);
  ASSERT_TRUE(ReadTextFileLines(folder_ / "ASCII/HOLE.GVP", lines));
  EXPECT_EQ(lines[0].substr(56, 18), std::string(18, ' '));
  // An empty direction still fills its 18 columns, so the fields behind it do not move.
  EXPECT_EQ(lines[0].size(), 107U);

  r.Name = "";
  SaveGVPickFile(count_, picks_, failed_, r);
  EXPECT_TRUE(failed_);
  EXPECT_EQ(prompter_.LastMessageText(), "file name not specified");
  // The name has to be filled again, or the export would stop at the name check before it tries
  // the data file.
  r.Name = "OTHER";
  r.DataFileName = folder_ / "missing.DAT";
  SaveGVPickFile(count_, picks_, failed_, r);
  EXPECT_TRUE(failed_);
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening file " + r.DataFileName);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "ASCII/OTHER.GVP"));
}

TEST_F(GvExportTest, RotationsKeepLengths) {
  for (double angle : {0.0, 0.3, 1.5707963, 3.1, -2.2, 6.0}) {
    // 9 + 16 + 144 = 169, so the length to be kept is 13.
    SpacePoint3 p{3, -4, 12};
    RotateAboutZ(p, angle);
    EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z), 13, 1e-9) << angle;
    EXPECT_DOUBLE_EQ(p.z, 12);
    RotateInXZ(p, angle);
    EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z), 13, 1e-9) << angle;
    // Rotations about different axes do not commute, so the last one is undone first.
    RotateInXZ(p, -angle);
    RotateAboutZ(p, -angle);
    EXPECT_NEAR(p.x, 3, 1e-9);
    EXPECT_NEAR(p.y, -4, 1e-9);
  }
}

TEST_F(GvExportTest, PointReflectorsMigrateBackToTheirPlace) {
  struct Case {
    const char* hole;
    std::vector<Point3> track;
    Point3 reflector;
  } cases[] = {
      {"straight, at a bearing", {{0, 0, 0}, {60, 80, 0}}, {30, 40, 5}},
      {"deviated in plan and dip", {{0, 0, 0}, {0, 50, 0}, {20, 95, -10}}, {0, 30, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hole);
    WriteHole(c.track);
    PickPointReflector(c.track, c.reflector);
    Migrate();
    ASSERT_FALSE(failed_);
    const std::vector<Migrated> points = ReadGvz();
    ASSERT_FALSE(points.empty());
    EXPECT_LT(NearestDistance(points, c.reflector), 0.5);
    std::vector<std::string> axis;
    ASSERT_TRUE(ReadTextFileLines(folder_ / "ASCII/emrbohr.txt", axis));
    EXPECT_EQ(axis.size(), 101U);
    // Index 30 is the 31st axis point, at length 30.
    EXPECT_DOUBLE_EQ(BoreholeField(axis[30], 17, 24), 30);
    EXPECT_EQ(notMigrated_, 0);
  }
}

TEST_F(GvExportTest, CodeGroupsTakeTheAngleOfTheirGroup) {
  const std::vector<Point3> hole{{0, 0, 0}, {0, 100, 0}};
  WriteHole(hole);
  PickPointReflector(hole, {0, 50, 5}, 24);
  // Index 60 is the pick of trace 61; the other picks keep code 24.
  picks_.LineGraphValues[60].Code = 30;
  request_.Angles[1] = 10;
  request_.Angles[2] = 90;
  Migrate();
  ASSERT_FALSE(failed_);
  bool sawFirst = false, sawSecond = false;
  for (const Migrated& m : ReadGvz()) {
    EXPECT_EQ(m.angle, m.code == 24 ? 10 : 90) << m.code;
    sawFirst = sawFirst || m.code == 24;
    sawSecond = sawSecond || m.code == 30;
  }
  // Without these two flags an empty output, or one that lacks a group, would pass the loop
  // unnoticed.
  EXPECT_TRUE(sawFirst);
  EXPECT_TRUE(sawSecond);
}

TEST_F(GvExportTest, BadBoreholesAndPicksOffTheAxisAreReported) {
  // One line: a zero-length first segment.
  WriteHole({{0, 0, 0}});
  // The times come from a full-length hole, not from the one-point file, so the same picks serve
  // the later runs with longer tracks.
  PickPointReflector({{0, 0, 0}, {0, 100, 0}}, {0, 50, 5});
  Migrate();
  EXPECT_TRUE(failed_);
  EXPECT_EQ(prompter_.MessageTexts().at(0), "profile start coordinate < 0");
  EXPECT_FALSE(std::filesystem::exists(request_.OutputFileName));

  // The track ends with coinciding points before the axis does.
  prompter_.Clear();
  WriteHole({{0, 0, 0}, {0, 50, 0}, {0, 50, 0}});
  Migrate();
  EXPECT_TRUE(failed_);
  EXPECT_EQ(prompter_.MessageTexts().at(0), "zero-length segment in borehole file " + request_.BoreholeLineFileName);

  // A pick beyond the sampled axis is left out and counted.
  prompter_.Clear();
  WriteHole({{0, 0, 0}, {0, 100, 0}});
  // The axis ends at 100, so this pick finds no point there. The run still succeeds with the
  // others.
  picks_.LineGraphValues[3].Distance = 250;
  Migrate();
  EXPECT_FALSE(failed_);
  EXPECT_EQ(notMigrated_, 1);
  EXPECT_EQ(prompter_.LastMessageText(), "picks without a point of the borehole axis left out: 1");

  request_.Resolution = 700;
  Migrate();
  EXPECT_TRUE(failed_);
  // The messages were not cleared before this run, so index 0 is still the one about the pick left
  // out.
  EXPECT_EQ(prompter_.MessageTexts().at(1), "max. number 65500 of traces exceeded");
}

}  // namespace
}  // namespace picks
