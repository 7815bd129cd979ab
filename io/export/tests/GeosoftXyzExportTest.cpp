// The Geosoft XYZ file: line numbers from the scaled trace position, the threshold and scaling
// of the values, the scale settings of 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/export/tests/AsciiExportTestSupport.h"

namespace io::asciitest {
namespace {

// Checks the text lines of the Geosoft XYZ export: one line record per trace, followed by
// position, time and value of the samples that pass the threshold. The fixture writes a two-trace
// profile with known distances and samples; the tests set the global ExportOptions where they need
// to and compare what ExportLines returns. Those options are shared with the export, which also
// writes to them: a scale of 0 comes back as 1.
class GeosoftXyzExportTest : public AsciiExportTest {
 protected:
  // Two traces at the header distances 1.234 and 1.284 with the samples 0.2, -0.7, 0.5.
  std::string WriteGeosoftProfile(float traceIncrement) {
    ExportControls.AsciiColums = 1;
    return WriteProfile("GEO.DAT", {.traces = 2, .samples = 3, .traceIncrement = traceIncrement},
                        [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& samples) {
                          header.Distance = t == 1 ? 1.234 : 1.284;
                          // Sample indices start at 1 and the first sample lies at time 0, so
                          // samples[2] is printed at 1.000 and samples[3] at 2.000.
                          samples[1] = 0.2F;
                          samples[2] = -0.7F;
                          samples[3] = 0.5F;
                        });
  }
};

TEST_F(GeosoftXyzExportTest, ThresholdDropsSamplesButNotTheLineRecords) {
  const std::string data = WriteGeosoftProfile(0.05F);
  ExportOptions.GeosoftThreshold = 0.5F;
  ExportOptions.GeosoftYScale = 0;
  const std::vector<std::string> lines = ExportLines(data, AsciiGeosoftXyzCode);
  // The threshold compares magnitudes and lets its own value pass: 0.2 is dropped, -0.7 and
  // exactly 0.5 stay. Line numbers are cut, not padded with decimals: 1.284 * 100 = 128.4 gives
  // 128.
  const std::vector<std::string> expected = {
      "line        123", "       1.234        1.000       -0.700", "       1.234        2.000        0.500",
      "line        128", "       1.284        1.000       -0.700", "       1.284        2.000        0.500",
  };
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(ExportOptions.GeosoftYScale, 1.0F);  // the setting keeps the 1 it became
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(GeosoftXyzExportTest, LineNumberFactorFollowsTheScaledTraceIncrement) {
  struct Case {
    float traceIncrement, xScale;
    const char* firstLine;
    const char* firstPoint;
  };
  const Case cases[] = {
      {0.05F, 1, "line        123", "       1.234"},    // m = 100
      {0.5F, 1, "line         12", "       1.234"},     // m = 10
      {0.9F, 1, "line          1", "       1.234"},     // m = 1
      {0.1F, 1, "line         12", "       1.234"},     // m = 10
      {0.5F, 0.1F, "line         12", "       0.123"},  // b = 0.05: m = 100 on x = 0.1234
      {0.05F, 0, "line          1", "       1.234"},    // b = 0: m = 1, then the scale becomes 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.traceIncrement << " x " << c.xScale);
    const std::string data = WriteGeosoftProfile(c.traceIncrement);
    // Has to be set in every round, because the export replaces a 0 in this same option by 1.
    ExportOptions.GeosoftXScale = c.xScale;
    const std::vector<std::string> lines = ExportLines(data, AsciiGeosoftXyzCode);
    // Two traces, each with one line record and three points.
    ASSERT_EQ(lines.size(), 8U);  // threshold 0: every sample
    EXPECT_EQ(lines[0], c.firstLine);
    EXPECT_EQ(lines[1].substr(0, 12), c.firstPoint);
  }
}

TEST_F(GeosoftXyzExportTest, CoordinateScalingScalesTheValuesBeforeTheThreshold) {
  const std::string data = WriteGeosoftProfile(0.05F);
  ExportOptions.CoordinateScaling = 10;
  ExportOptions.GeosoftThreshold = 3;
  // Scaled by 10 the samples are 2, -7 and 5, so a threshold of 3 drops just the first. Compared
  // unscaled, none would reach 3 and only the two line records would remain.
  const std::vector<std::string> lines = ExportLines(data, AsciiGeosoftXyzCode);
  ASSERT_EQ(lines.size(), 6U);
  EXPECT_EQ(lines[1], "       1.234        1.000       -7.000");
  EXPECT_EQ(lines[2], "       1.234        2.000        5.000");
}

TEST_F(GeosoftXyzExportTest, PositionsAllZeroGiveAWarningAndTheFile) {
  // Set here because this test does not go through WriteGeosoftProfile.
  ExportControls.AsciiColums = 1;
  const std::string data = WriteProfile("GEO.DAT", {.traces = 2, .samples = 1}, [](int32_t, auto&, auto&) {});
  const std::vector<std::string> lines = ExportLines(data, AsciiGeosoftXyzCode);
  // The warning does not stop the export: each trace still gives its line record and one point.
  EXPECT_EQ(lines.size(), 4U);
  EXPECT_EQ(prompter_.Messages(),
            (std::vector<platform::ShownMessage>{
                {platform::MessageKind::Warning, "all distancies within the traceheader are 0 - please check"}}));
}

}  // namespace
}  // namespace io::asciitest
