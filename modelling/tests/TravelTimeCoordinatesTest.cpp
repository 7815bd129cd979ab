// The coordinate edits of the travel-time window without the window: surface distances along an
// x-z topography, the projection of a line onto x with its DST lines, and the 2D line taken
// from 3D picks.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "modelling/TravelTimeProjection.h"
#include "modelling/TravelTimeTopography.h"
#include "modelling/TravelTimes3DLine.h"
#include "platform/testing/TempFolder.h"

namespace modelling {
namespace {

// Coordinates left out here, such as the z values, start from the empty braces; the projection
// test reads an untouched receiver z as 0.000 in its DST line.
picks::LineGraphValueRecord CoordinatePick(double sx, double sy, double rx, double ry) {
  picks::LineGraphValueRecord e{};
  e.SourceX = sx;
  e.SourceY = sy;
  e.ReceiverX = rx;
  e.ReceiverY = ry;
  return e;
}

picks::TotalLineGraphRecord CoordinateSet(std::vector<picks::LineGraphValueRecord> entries) {
  picks::TotalLineGraphRecord set;
  set.LineGraphValues = std::move(entries);
  return set;
}

TEST(XZTopographyTest, SurfaceDistancesWalkTheRightOrTheLeftList) {
  // The right list rises at 45 degrees to (10, 10), a surface length of 14.142136; the left list
  // is flat. Distance 20 leaves 5.857864 past the last right point, which is walked level: x
  // 15.857864, z still 10. Distance -12 likewise runs level past x -10.
  const XZTopography topography{{{0, 0}, {10, 10}}, {{0, 0}, {-10, 0}}};
  struct Case {
    double distance, x, z;
  };
  for (const Case& c : {Case{14.142136, 10, 10}, Case{20, 15.857864, 10}, Case{7.0710678, 5, 5}, Case{0, 0, 0},
                        Case{-4, -4, 0}, Case{-12, -12, 0}}) {
    // Source and receiver get the same distance, so one call checks that both ends of a pick are
    // converted alike.
    picks::TotalLineGraphRecord set = CoordinateSet({CoordinatePick(c.distance, 0, c.distance, 0)});
    ApplyXZTopography(set, 1, topography);
    const picks::LineGraphValueRecord& e = set.LineGraphValues[0];
    EXPECT_NEAR(e.ReceiverX, c.x, 1e-5) << c.distance;
    EXPECT_NEAR(e.ReceiverZ, c.z, 1e-5) << c.distance;
    EXPECT_NEAR(e.SourceX, c.x, 1e-5) << c.distance;
    EXPECT_NEAR(e.SourceZ, c.z, 1e-5) << c.distance;
  }
}

TEST(XZTopographyTest, FileIsSortedConvertedToDepthsAndNeedsAPointAtZero) {
  platform::testsupport::TempFolder folder;
  const std::string name = folder / "topo.txt";
  // Each line tests one reading rule: a heading and a line starting with a word are skipped,
  // comma, semicolon, tab and blank all separate the two numbers, a carriage return or text after
  // them is ignored, and the points come unsorted. The temporary stream closes at the end of the
  // statement, so the text is on disk before it is read.
  std::ofstream(name) << "x z\n20,30\r\n-10;95\n0\t100 comment\nbad 1\n10 90\n";
  XZTopography topography;
  // With reference level 100 each altitude becomes 100 minus itself: 100 at x 0 gives depth 0, 90
  // gives 10, 30 gives 70 and 95 gives 5.
  ASSERT_EQ(ReadXZTopography(name, true, 100, topography), XZTopographyRead::Done);
  ASSERT_EQ(topography.Right.size(), 3U);
  EXPECT_EQ(topography.Right[0].X, 0);
  EXPECT_EQ(topography.Right[0].Z, 0);
  EXPECT_EQ(topography.Right[1].X, 10);
  EXPECT_EQ(topography.Right[1].Z, 10);
  EXPECT_EQ(topography.Right[2].Z, 70);
  // The file has one negative x, so the second left point is the shared one at zero, from which
  // both lists start.
  ASSERT_EQ(topography.Left.size(), 2U);
  EXPECT_EQ(topography.Left[1].X, -10);
  EXPECT_EQ(topography.Left[1].Z, 5);

  // Opening the same name again truncates it, so only these two points remain and none lies at x
  // 0.
  std::ofstream(name) << "5 1\n10 2\n";
  const XZTopography before = topography;
  EXPECT_EQ(ReadXZTopography(name, false, 0, topography), XZTopographyRead::NoPointAtZero);
  EXPECT_EQ(topography.Right.size(), before.Right.size());
  EXPECT_EQ(ReadXZTopography(folder / "missing.txt", false, 0, topography), XZTopographyRead::NotOpened);
}

TEST(XZTopographyTest, TravelTimesMustRunAlongX) {
  // The source y of 9 does not disturb the check, and a receiver y 0.0000005 off the line still
  // passes; the 0.1 in the next line does not.
  EXPECT_TRUE(TravelTimesAlongX(CoordinateSet({CoordinatePick(0, 5, 10, 5), CoordinatePick(3, 9, 20, 5.0000005)}), 2));
  EXPECT_FALSE(TravelTimesAlongX(CoordinateSet({CoordinatePick(0, 5, 10, 5), CoordinatePick(0, 5, 20, 5.1)}), 2));
}

TEST(ProjectionOnXTest, FirstReceiverOfALineRunningBackwardsGivesGrowingDistancesAndASourceBehindIsNegative) {
  // Receivers from (100, 100) towards (80, 80); one source beyond the first receiver in x and
  // y, one inside the line, one beyond in x only.
  picks::TotalLineGraphRecord set = CoordinateSet({CoordinatePick(110, 110, 100, 100), CoordinatePick(85, 85, 90, 90),
                                                   CoordinatePick(110, 70, 80, 80)});
  set.LineGraphValues[2].SourceZ = 7.5;
  ProjectionRequest request;
  request.StartDistance = 5;
  request.Places = 10;
  request.Decimals = 3;
  const std::string dst = ProjectTravelTimesOnX(set, 3, request);
  const auto& v = set.LineGraphValues;
  EXPECT_NEAR(v[0].ReceiverX, 5, 1e-9);
  EXPECT_NEAR(v[1].ReceiverX, 5 + 14.1421356, 1e-6);
  EXPECT_NEAR(v[2].ReceiverX, 5 + 28.2842712, 1e-6);
  // This source is 14.142 from the first receiver, on the side away from the line in both x and y,
  // so its distance is subtracted: 5 - 14.142 = -9.142.
  EXPECT_NEAR(v[0].SourceX, 5 - 14.1421356, 1e-6);
  EXPECT_NEAR(v[1].SourceX, 5 + 21.2132034, 1e-6);
  // Differences of 10 in x and 30 in y give the root of 1000, 31.623. Lying beyond the origin in x
  // alone does not make it negative.
  EXPECT_NEAR(v[2].SourceX, 5 + 31.6227766, 1e-6);
  for (const auto& e : v) {
    EXPECT_EQ(e.ReceiverY, 0.0);
    EXPECT_EQ(e.SourceY, 0.0);
  }
  EXPECT_EQ(v[2].SourceZ, 7.5);
  // Six characters of pick number are followed by seven columns of ten: the projected receiver
  // distance (5 + 28.284), then source x and y and receiver x and y as they were before the
  // projection, then both z values.
  EXPECT_EQ(dst.substr(dst.rfind("     3")),
            "     3    33.284   110.000    70.000    80.000    80.000     7.500     0.000\r\n");
  EXPECT_EQ(dst.substr(0, 16), "     1     5.000");
}

TEST(ProjectionOnXTest, ExtremeOriginsTakeTheFirstOfTheReceiversAndSignTheirSide) {
  struct Case {
    ProjectionOrigin origin;
    double first, second, third;  // projected receivers of (0, 0), (3, 4), (6, 8)
  };
  // The receivers lie 5 apart, so a maximum origin at (6, 8) reverses the order and distances
  // still grow away from it.
  for (const Case& c : {Case{ProjectionOrigin::MinX, 0, 5, 10}, Case{ProjectionOrigin::MinY, 0, 5, 10},
                        Case{ProjectionOrigin::MaxX, 10, 5, 0}, Case{ProjectionOrigin::MaxY, 10, 5, 0}}) {
    picks::TotalLineGraphRecord set =
        CoordinateSet({CoordinatePick(-3, -4, 0, 0), CoordinatePick(0, 0, 3, 4), CoordinatePick(0, 0, 6, 8)});
    ProjectionRequest request;
    request.Origin = c.origin;
    ProjectTravelTimesOnX(set, 3, request);
    EXPECT_NEAR(set.LineGraphValues[0].ReceiverX, c.first, 1e-9) << static_cast<int>(c.origin);
    EXPECT_NEAR(set.LineGraphValues[1].ReceiverX, c.second, 1e-9) << static_cast<int>(c.origin);
    EXPECT_NEAR(set.LineGraphValues[2].ReceiverX, c.third, 1e-9) << static_cast<int>(c.origin);
    // The source at (-3, -4) lies outside the receivers: behind a minimum, beyond a maximum.
    const bool minimum = c.origin == ProjectionOrigin::MinX || c.origin == ProjectionOrigin::MinY;
    // From (0, 0) the source is 5 away and counts negative; from (6, 8) it is 9 and 12 away in x
    // and y, hence +15.
    EXPECT_NEAR(set.LineGraphValues[0].SourceX, minimum ? -5 : 15, 1e-9) << static_cast<int>(c.origin);
  }
}

TEST(Pick3DLineTest, ReadingStopsAtATokenThatIsNoNumberAndSkipsTheRestOfALine) {
  // A row is eight numbers and may span lines: the second takes 2.5 3, then 1 11 12 13, then 14
  // 15. The third meets x as its second value and is dropped whole.
  const std::vector<Pick3DRow> rows =
      ReadPick3DRows("1.5 2 0 10 0 5 10 0 trailing words\n2.5 3\n1 11 12 13\n14 15 16\n3.5 x 0 0 0 0 0 0\n");
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_EQ(rows[0].Time, 1.5);
  EXPECT_EQ(rows[0].Code, 2);
  EXPECT_EQ(rows[0].SourceY, 10);
  EXPECT_EQ(rows[0].ReceiverY, 10);
  EXPECT_EQ(rows[1].Code, 3);
  EXPECT_EQ(rows[1].ReceiverZ, 15);  // the 16 after it is the rest of its line
  EXPECT_TRUE(ReadPick3DRows("").empty());
}

TEST(Pick3DLineTest, SourcesOnOneSideWithinTheDeviationAndReceiversOnTheLine) {
  // Line at y 10: sources at y 4, 5, 7, 10, 12; one receiver off the line.
  std::vector<Pick3DRow> rows;
  for (const double y : {4.0, 5.0, 7.0, 10.0, 12.0}) rows.push_back({1, 1, 0, y, 0, 20, 10, 0});
  rows.push_back({1, 1, 0, 7, 0, 20, 10.001, 0});
  struct Case {
    float deviation;
    std::vector<double> sourceY;
  };
  // The sign of the deviation picks the side. With -5 the sources from y 5 up to but not including
  // the line's own 10 are taken; with +5 the line itself counts, so 10 and 12 are.
  for (const Case& c : {Case{0, {10}}, Case{-5, {5, 7}}, Case{5, {10, 12}}}) {
    std::vector<picks::LineGraphValueRecord> entries;
    EXPECT_TRUE(ExtractLineFrom3DPicks(rows, {false, 10, c.deviation}, entries));
    std::vector<double> taken;
    for (const auto& e : entries) taken.push_back(e.SourceY);
    EXPECT_EQ(taken, c.sourceY) << c.deviation;
  }
}

TEST(Pick3DLineTest, YDirectionExchangesXAndY) {
  // The line runs along y at x 0: the source's x of 3 is within the deviation of 5 and the
  // receiver's x of 0 is on the line.
  const std::vector<Pick3DRow> rows = {{2.5, 4, 3, 40, 1.5, 0, 60, 2.5}};
  std::vector<picks::LineGraphValueRecord> entries;
  ASSERT_TRUE(ExtractLineFrom3DPicks(rows, {true, 0, 5}, entries));
  ASSERT_EQ(entries.size(), 1U);
  const picks::LineGraphValueRecord& e = entries[0];
  EXPECT_EQ(e.SourceX, 40);
  EXPECT_EQ(e.SourceY, 3);
  EXPECT_EQ(e.SourceZ, 1.5);
  EXPECT_EQ(e.ReceiverX, 60);
  EXPECT_EQ(e.ReceiverY, 0);
  // Distance follows the exchanged receiver x, not the 20 between source and receiver.
  EXPECT_EQ(e.Distance, 60);
  EXPECT_EQ(e.Time, 2.5);
  EXPECT_EQ(e.Code, 4);
}

TEST(Pick3DLineTest, MoreRowsOnTheLineThanASetHoldsStopAtTheLimit) {
  // One row more than the limit, all on the default line at y 0, so nothing but the limit can stop
  // the extraction.
  const std::vector<Pick3DRow> rows(static_cast<std::size_t>(Max2DLineEntries) + 1, Pick3DRow{1, 1, 0, 0, 0, 5, 0, 0});
  std::vector<picks::LineGraphValueRecord> entries;
  EXPECT_FALSE(ExtractLineFrom3DPicks(rows, {}, entries));
  EXPECT_EQ(entries.size(), static_cast<std::size_t>(Max2DLineEntries));
}

}  // namespace
}  // namespace modelling
