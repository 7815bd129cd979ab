// The record-format driver: the 16-bit samples it prepares, the "scaling:" of the 16-bit radar
// outputs and its progress lines.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/export/RecordExportWriter.h"
#include "io/export/RecordFormatExport.h"
#include "io/export/tests/RecordExportFixture.h"

namespace io::exporttest {
namespace {

TEST(RecordExportSample16Test, RoundsAndClipsTo32000) {
  const struct {
    float x;
    int16_t expected;
  } cases[] = {{40000.7F, 32000}, {-32000.2F, -32000}, {31999.6F, 32000}, {0, 0}, {-2.5F, -2}, {3.5F, 4},
               {0.5F, 0},        {-31999.5F, -32000},  {1e30F, 32000},    {-std::numeric_limits<float>::infinity(), -32000},
               {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const auto& c : cases) EXPECT_EQ(RecordExportSample16(c.x), c.expected) << c.x;
}

using RecordFormatExportTest = RecordExportFixture;

// The progress line is rewritten every 10 traces and never shows the last one of 95.
TEST_F(RecordFormatExportTest, ProgressLineIsRewrittenEveryTenTraces) {
  shell::FileHeader.TimeDimension = "ns";
  shell::FileHeader.TimeIncrement = 100;
  const std::string data = WriteProfile("LINE1.00T", 95, 2, 2, [](int32_t, shell::TTraceRecord&, shell::SampleArray&) {});
  ExportRun.ListLines = {"1 data export to SEG2"};
  int32_t shown = 0;
  ExportRun.ListChanged = [&shown] { ++shown; };
  ASSERT_TRUE(Export(data, "SEG2", Seg2ExportCode, "LINE1.SG2"));
  EXPECT_EQ(ExportRun.ListLines, (std::vector<std::string>{"1 data export to SEG2", "export trace no 90 from 95"}));
  EXPECT_EQ(shown, 1 + 9);
}

// "scaling:" multiplies the samples of "RADAN 16Bit", "PULSEEKKO", "MALA RD3" and
// "RAMAC-BOREHOLE" before they become 16-bit samples, and leaves every other output alone.
TEST_F(RecordFormatExportTest, DataScalingReachesTheSixteenBitRadarOutputsOnly) {
  struct ScalingCase {
    const char* format;
    int32_t code;
    const char* output;
    size_t third;  // offset of the third sample
    bool wide;     // 32-bit samples
    int32_t zero;  // stored value of 0: 32768 for unsigned words
    bool scaled;
  };
  const ScalingCase cases[] = {
      {"RADAN 16Bit", RadanExportCode, "LINE1.DZT", 1024 + 4, false, 32768, true},
      {"RADAN 32Bit", RadanExportCode, "LINE1.DZT", 1024 + 8, true, 0, false},
      {"PULSEEKKO", PulseEkkoExportCode, "LINE1.DT1", 128 + 4, false, 0, true},
      {"MALA RD3", MalaExportCode, "LINE1.RD3", 4, false, 0, true},
      {"RAMAC-BOREHOLE", MalaExportCode, "LINE1.RD3", 4, false, 0, true},
      {"NWF", NwfExportCode, "LINE1", 16 + 4, false, 0, false},
  };
  shell::FileHeader.TimeIncrement = 0.5F;
  shell::FileHeader.TraceIncrement = 1;
  ExportOptions.DataScaling = 2;
  ExportRun.OutputFileName2 = AsciiFile("LINE1.TXT");
  const std::string data = WriteProfile("LINE1.00T", 1, 4, 3, [](int32_t, shell::TTraceRecord&, shell::SampleArray& s) {
    s[3] = 100.25F;
    s[4] = -3;
  });
  for (const ScalingCase& c : cases) {
    SCOPED_TRACE(c.format);
    ASSERT_TRUE(Export(data, c.format, c.code, c.output));
    const std::string bytes = FileContent(AsciiFile(c.output));
    const auto sample = [&](size_t k) {
      const size_t at = c.third + k * (c.wide ? 4 : 2);
      if (c.wide) return At<int32_t>(bytes, at, false);
      return c.zero != 0 ? At<uint16_t>(bytes, at, false) - c.zero : int32_t{At<int16_t>(bytes, at, false)};
    };
    const int32_t factor = c.scaled ? 2 : 1;
    EXPECT_EQ(sample(0), c.scaled ? 200 : 100);
    EXPECT_EQ(sample(1), -3 * factor);
  }
}

}  // namespace
}  // namespace io::exporttest
