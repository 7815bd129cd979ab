// The record-format driver: the 16-bit samples it prepares and its progress lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/IoState.h"
#include "io/export/RecordExportWriter.h"
#include "io/export/RecordFormatExport.h"
#include "io/export/tests/RecordExportFixture.h"

namespace io::exporttest {
namespace {

TEST(RecordExportSample16Test, RoundsAndClipsTo32000) {
  const struct {
    float x;
    int16_t expected;
  } cases[] = {{40000.7F, 32000}, {-32000.2F, -32000}, {31999.6F, 32000}, {0, 0}, {-2.5F, -2}, {3.5F, 4}};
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

}  // namespace
}  // namespace io::exporttest
