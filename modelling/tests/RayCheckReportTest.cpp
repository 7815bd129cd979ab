// The ray check report of the tomography data: its fixed line widths, one line per ray, the
// velocities and their mean, and a report that cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "modelling/RayCheckReport.h"
#include "platform/testing/TempFolder.h"
#include "shell/text/TextRoutines.h"

namespace modelling {
namespace raycheckreporttests {

// Tests write a few rays as text into a temporary folder, run WriteRayCheckReport with a request
// and compare the report by line and column position. A data line starts with the travel time and
// ends with x, y, z of the source and x, y, z of the receiver. The request chooses 2D or 3D, the
// units and, in 2D, which coordinate serves as depth. Distances are multiples of the 3-4-5
// triangle, so expected velocities are round.
std::vector<std::string> ReportLines(const std::string& content) { return shell::SplitTextLines(content); }

class RayCheckReportTest : public ::testing::Test {
 protected:
  RayCheckRequest Request(const std::string& data) {
    RayCheckRequest request;
    request.DataFileName = folder_.Write("TOMO.DAT", data);
    request.ReportFileName = folder_ / "CHECKRAY.REP";
    return request;
  }
  platform::testsupport::TempFolder folder_;
};

TEST_F(RayCheckReportTest, LinesHaveTheirFixedWidthsAndEachRayOneLine) {
  // Two rays, then blank lines at the end.
  const std::string data = "10 1 0 0 0 30 0 40\n20 1 0 0 0 60 0 80\n\n  \n";
  struct Case {
    bool threeD;
    int firstWidth;
    int width;
  };
  // In 3D the title line is 20 characters shorter than the others; in 2D the widths are equal.
  for (const Case& c : {Case{true, 140, 160}, Case{false, 120, 120}}) {
    RayCheckRequest request = Request(data);
    request.ThreeD = c.threeD;
    ASSERT_EQ(WriteRayCheckReport(request), RayCheckResult::Written);
    const std::string content = folder_.Read("CHECKRAY.REP");
    const std::vector<std::string> lines = ReportLines(content);
    ASSERT_EQ(lines.size(), 5u) << "title, column titles, two rays, summary";
    EXPECT_EQ(lines[0].size(), static_cast<std::size_t>(c.firstWidth));
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), static_cast<std::size_t>(c.width)) << i;
    // With 140 characters at positions 0 to 139, CR stands at 140 and LF at 141.
    EXPECT_EQ(content.find('\n'), static_cast<std::size_t>(c.firstWidth) + 1) << "CR LF ends each line";
    EXPECT_EQ(content[static_cast<std::size_t>(c.firstWidth)], '\r');
    // A search backwards from position 0 can match just there, so this tests the start of the
    // line.
    EXPECT_EQ(lines[0].rfind("Report for actual rays on file " + request.ReportFileName, 0), 0u);
  }
}

TEST_F(RayCheckReportTest, VelocitiesAndTheirMean) {
  // 2D on z: distance 50 in 10 ns (5 m/ns), 100 in 200 ns (0.5 m/ns), and a ray of time 0.
  RayCheckRequest request = Request("10 1 0 7 0 30 7 40\n200 1 0 0 0 60 0 80\n0 1 0 0 0 3 0 4\n");
  ASSERT_EQ(WriteRayCheckReport(request), RayCheckResult::Written);
  std::vector<std::string> lines = ReportLines(folder_.Read("CHECKRAY.REP"));
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1].rfind("   Time   SourceX  SourceZ    RecX     RecZ   Dist.    v[m/ns] ", 0), 0u);
  EXPECT_EQ(lines[2].substr(0, 84),
            "     10.0000      0.0000      0.0000     30.0000     40.0000     50.0000        5.00");
  // Fields are 12 wide and the velocity is the seventh in 2D, so it starts at 6 * 12 = 72.
  EXPECT_EQ(lines[3].substr(72, 12), "    0.500000");
  EXPECT_EQ(lines[4].substr(72, 12), "    0.000000") << "no time, no velocity";
  // The ray of time 0 counts in the mean: (5 + 0.5 + 0) / 3 = 1.83, shown as 1.8.
  EXPECT_EQ(lines[5].rfind("number of rays: 3    mean velocity:      1.8[m/ns] ", 0), 0u) << lines[5];

  // Seismic and 3D: the y columns, velocities in m/s.
  request.Seismic = true;
  // Source and receiver share y = 7 on the first ray and y = 0 on the others, so the distances
  // stay the same in 3D.
  request.ThreeD = true;
  ASSERT_EQ(WriteRayCheckReport(request), RayCheckResult::Written);
  lines = ReportLines(folder_.Read("CHECKRAY.REP"));
  EXPECT_NE(lines[1].find("v[m/s]"), std::string::npos);
  // The two y columns move the velocity by 24 characters, from 72 to 96.
  EXPECT_EQ(lines[2].substr(96, 12), "     5000.00");
  EXPECT_NE(lines[5].find("mean velocity:   1833.3[m/s]"), std::string::npos) << lines[5];
}

TEST_F(RayCheckReportTest, TwoDTakesTheDepthFromYWhenAsked) {
  RayCheckRequest request = Request("10 1 0 40 99 30 0 99\n");
  // Both z values are 99, so using z would give a distance of 30; with y the depths are 40 and 0
  // and the distance is 50.
  request.SecondIsY = true;
  ASSERT_EQ(WriteRayCheckReport(request), RayCheckResult::Written);
  const std::vector<std::string> lines = ReportLines(folder_.Read("CHECKRAY.REP"));
  EXPECT_EQ(lines[2].substr(12, 72),
            "      0.0000     40.0000     30.0000      0.0000     50.0000        5.00");
}

TEST_F(RayCheckReportTest, AMissingDataFileWritesNothingAndAnUnwritableReportFails) {
  // Filled by hand, because Request would create the data file.
  RayCheckRequest request;
  request.DataFileName = folder_ / "none.dat";
  request.ReportFileName = folder_ / "CHECKRAY.REP";
  EXPECT_EQ(WriteRayCheckReport(request), RayCheckResult::NoDataFile);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "CHECKRAY.REP"));

  request = Request("10 1 0 0 0 30 0 40\n");
  // The data file exists this time, and the folder of the report does not.
  request.ReportFileName = folder_ / "MISSING/CHECKRAY.REP";
  EXPECT_EQ(WriteRayCheckReport(request), RayCheckResult::WriteFailed);
}

}  // namespace raycheckreporttests
}  // namespace modelling
