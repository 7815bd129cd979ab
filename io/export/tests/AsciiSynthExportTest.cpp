// The coded seismogram file: header layout, the coding of samples and the lines of sixteen codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/export/tests/AsciiExportTestSupport.h"

namespace io::asciitest {
namespace {

// Checks the coded seismogram text line by line, first in full for two traces, then by line counts
// and lengths for other sizes. A file starts with six fixed header lines plus the distance lines,
// which stand between the fifth and the last of them. Each trace then adds a distance line, a line
// with sample count and largest magnitude, its code lines and the distance again. The line indices
// in both tests follow from this layout.
class AsciiSynthExportTest : public AsciiExportTest {};

TEST_F(AsciiSynthExportTest, HeaderAndTracesFollowTheCodedSeismogramLayout) {
  const std::string data = WriteProfile("SYN.DAT", {.traces = 2, .samples = 40, .format = 3, .timeIncrement = 0.5F},
                                        [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& samples) {
                                          header.Distance = 1500.0 * t;
                                          if (t == 2) return;  // a trace of zeros
                                          for (int j = 1; j <= 40; ++j) samples[j] = 0.5F;
                                          samples[5] = 2.0F;
                                          samples[6] = -2.0F;
                                          samples[7] = 0;
                                        });
  shell::FileHeader.StartTime = 1.25;
  const std::vector<std::string> lines = ExportLines(data, AsciiSynthCode);
  // The last header line carries the start time 1.25 and the time increment divided by 1000: 0.5
  // becomes 0.000500.
  const std::vector<std::string> header = {
      "",
      "    2    1    1    1",
      "    1.0000    1.0000    5.0000    2.5000    2.0000",
      "                   0    6.0000    3.0000    2.5000",
      "    2    1",
      "",  // one distance line for up to seven traces
      "    0.0000    1.2500  0.000500  0.000000  0.000000",
  };
  // Seven header lines, then six a trace: three code lines for 40 samples and three others, 19
  // lines in all.
  ASSERT_EQ(lines.size(), header.size() + 2 * 6);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7), header);

  // Trace 1: distance in km, count and largest magnitude, 16 + 16 + 8 codes, distance again.
  EXPECT_EQ(lines[7], "        1.50000        0.00000    0");
  EXPECT_EQ(lines[8], "        40 2.0E+0000");
  ASSERT_EQ(lines[9].size(), 80U);
  ASSERT_EQ(lines[10].size(), 80U);
  ASSERT_EQ(lines[11].size(), 40U);
  // The codes agree with 50000 + 49999 * sample / largest magnitude: 0.5 / 2 gives 62499.75,
  // rounded to 62500, and -2 gives 1, padded with blanks to five characters.
  EXPECT_EQ(lines[9].substr(0, 35), "6250062500625006250099999    150000");  // 0.5, 2, -2, 0
  EXPECT_EQ(lines[12], "        1.50000");
  // Trace 2: zeros keep the largest magnitude 1 and code 50000.
  EXPECT_EQ(lines[13], "        3.00000        0.00000    0");
  // A largest magnitude of 0 would leave nothing to divide by; with 1 the zeros land on the middle
  // code.
  EXPECT_EQ(lines[14], "        40 1.0E+0000");
  std::string zeros;
  for (int k = 0; k < 16; ++k) zeros += "50000";
  EXPECT_EQ(lines[15], zeros);
  EXPECT_EQ(lines[17], zeros.substr(0, 40));
  EXPECT_EQ(lines[18], "        3.00000");
}

TEST_F(AsciiSynthExportTest, CodeLinesAndDistanceLinesFollowTheCounts) {
  struct Case {
    int32_t traces;
    uint16_t samples;
    std::size_t distanceLines;
    std::vector<std::size_t> codeLineLengths;
  };
  // The counts sit on the edges of a line: 7 traces fill one distance line and 8 need a second; 32
  // samples fill two code lines without an empty third, and 17 leave a single code of 5
  // characters.
  const Case cases[] = {
      {1, 32, 1, {80, 80}},
      {7, 17, 1, {80, 5}},
      {8, 16, 2, {80}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.traces << " traces of " << c.samples);
    const std::string data = WriteProfile(
        "SYN.DAT", {.traces = c.traces, .samples = c.samples},
        [](int32_t t, shell::TTraceRecord&, shell::SampleArray& samples) { samples[1] = static_cast<float>(t); });
    const std::vector<std::string> lines = ExportLines(data, AsciiSynthCode);
    const std::size_t headerLines = 6 + c.distanceLines;
    const std::size_t traceLines = 3 + c.codeLineLengths.size();
    ASSERT_EQ(lines.size(), headerLines + c.traces * traceLines);
    for (std::size_t k = 0; k < c.distanceLines; ++k) EXPECT_EQ(lines[5 + k], "");
    for (int32_t t = 0; t < c.traces; ++t) {
      for (std::size_t k = 0; k < c.codeLineLengths.size(); ++k) {
        // The 2 skips the trace's distance and count lines. For 8 traces of 16 samples, t = 1
        // gives 8 + 1 * 4 + 2 = 14.
        const std::string& codes = lines[headerLines + t * traceLines + 2 + k];
        EXPECT_EQ(codes.size(), c.codeLineLengths[k]);
        if (k == 0) {
          // A scale shared by all 8 traces would give trace 1 the code 56250 instead.
          EXPECT_EQ(codes.substr(0, 5), "99999");  // each trace's own largest sample
        }
      }
    }
  }
}

}  // namespace
}  // namespace io::asciitest
