// The baseline file of a MALA 3D survey: values at the ends of its lines, entry blocks with their
// limits, and the placement of a line on the baseline.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>

#include "io/import/MalaBaseline.h"

namespace io {
namespace {

TEST(MalaBaselineTest, ValuesAreTakenFromTheEndOfTheLine) {
  const struct {
    std::string line;
    std::optional<double> value;
  } cases[] = {
      {"Baseline start X: 12.5", 12.5},
      {"offset:-3.0E2\r", std::nullopt},  // the reader strips line ends before
      {"offset:-3.0E2", -300.0},
      {"position = 1 2.5", 12.5},  // blanks inside the number are dropped
      {"angle:", std::nullopt},
      {"LINE_A", std::nullopt},
      {"", std::nullopt},
      {"x: +5", 5.0},
      {"x:+-1", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ExtractObmValue(c.line), c.value) << c.line;
}

TEST(MalaBaselineTest, EntriesFollowTheirBlockLimitsAndStopAtAMissingOffset) {
  std::istringstream in(
      "survey\r\nunits\r\n---\r\n"
      "B1: 100\r\nB2: 200\r\nE1: 100\r\nE2: 300\r\n"
      "entries: 2\r\n"
      "LINE_A\r\noffset: 0.5\r\nangle: 90\r\nposition: 1\r\n"
      "LINE_B\r\noffset: 1.5\r\nangle:\r\nposition: 2\r\n"
      "block\r\n1\r\n2\r\n3\r\n4\r\nentries: 3\r\n"
      "LINE_C\r\noffset: 2.5\r\nangle: 270\r\nposition: 3\r\n"
      "LINE_D\r\noffset: none\r\nangle: 0\r\nposition: 4\r\n");
  const ObmBaselineFile file = ParseObmBaselineFile(in, "MALA RD7", 45);
  EXPECT_EQ(file.b1, 100);
  EXPECT_EQ(file.b2, 200);
  EXPECT_EQ(file.e1, 100);
  EXPECT_EQ(file.e2, 300);
  ASSERT_EQ(file.entries.size(), 3U);
  const struct {
    std::string name;
    double offset, angle, position;
  } expected[] = {{"LINE_A.rd7", 0.5, 90, 1}, {"LINE_B.rd7", 1.5, 45, 2}, {"LINE_C.rd7", 2.5, 270, 3}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(file.entries[i].name, expected[i].name);
    EXPECT_EQ(file.entries[i].lineOffset, expected[i].offset);
    EXPECT_EQ(file.entries[i].angleDegrees, expected[i].angle);
    EXPECT_EQ(file.entries[i].position, expected[i].position);
  }
}

TEST(MalaBaselineTest, ALineIsPlacedThroughItsCrossingWithTheBaseline) {
  // Baseline along +x from (10, 20); the line of file 1 crosses it 4 m from its start, 1 m
  // into the line, and runs at 90 degrees to it (towards -y); file 2 runs along it.
  MalaBaseline baseline;
  baseline.b1 = 10;
  baseline.b2 = 20;
  baseline.angle = 0;
  baseline.lineOffset = {0, 1, 0};
  baseline.lineAngle = {0, std::numbers::pi / 2, 0};
  baseline.position = {0, 4, 2};
  const BaselineLineEnds across = PlaceLineOnBaseline(baseline, 1, 11, 0.5);
  EXPECT_NEAR(across.xStart, 14, 1e-9);
  EXPECT_NEAR(across.yStart, 21, 1e-9);
  EXPECT_NEAR(across.xEnd, 14, 1e-9);
  EXPECT_NEAR(across.yEnd, 16, 1e-9);
  const BaselineLineEnds along = PlaceLineOnBaseline(baseline, 2, 3, 1);
  EXPECT_NEAR(along.xStart, 12, 1e-9);
  EXPECT_NEAR(along.xEnd, 14, 1e-9);
  EXPECT_NEAR(along.yEnd, 20, 1e-9);
  // A file without an entry slot is left alone.
  const BaselineLineEnds outside = PlaceLineOnBaseline(baseline, 3, 3, 1);
  EXPECT_EQ(outside.xEnd, 0);
}

}  // namespace
}  // namespace io
