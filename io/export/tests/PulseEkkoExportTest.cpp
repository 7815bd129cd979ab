// pulseEKKO output: the .HD keys in both line-end variants, the 128-byte .DT1 trace headers of
// the DT1 description, the two files read back through our PulseEkko import, and the companion
// that fails or is left by a failed export.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/export/PulseEkkoExport.h"
#include "io/export/RecordFormatExport.h"
#include "io/export/tests/RecordExportFixture.h"
#include "io/import/PulseEkkoImport.h"
#include "platform/testing/FileSizeLimit.h"
#include "shell/profile/ProfileState.h"

namespace io::exporttest {
namespace {

std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::snprintf(text, sizeof text, "%d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  return text;
}

float EkkoSample(int32_t t, int32_t i) { return static_cast<float>(1000 * t - 7 * i); }

class PulseEkkoExportTest : public RecordExportFixture {
 protected:
  void SetUp() override {
    RecordExportFixture::SetUp();
    UseEkkoHeader();
    std::ofstream(projectDir_ + "/COMMENT.FIL", std::ios::binary) << "first\r\nsecond\r\nABCD\r\n";
    ExportRun.OutputFileName2 = AsciiFile("LINE1.HD");
  }

  static void UseEkkoHeader() {
    shell::SetFileHeaderDefaults();
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.TimeIncrement = 0.5F;
    h.StartTime = -2.5;
    h.TraceIncrement = 0.5F;
    h.ProfileDirection = "X";
    h.XStart = 10;
    h.DistanceDimension = "METER";
    h.NominalFrequency = 250;
    h.SRDistance = 0.6F;
    h.CommentLines[1] = "first comment";
    h.CommentLines[2] = "second";
  }

  // Three traces of six samples: trace 1 with comment marker 103, trace 2 with marker 100.
  std::string WriteEkkoProfile() const {
    return WriteProfile("LINE1.00T", 3, 6, shell::DataFormatNewFloat,
                        [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& s) {
                          header.Marker = t == 1 ? 103 : (t == 2 ? 100 : 0);
                          header.RecX = 1000.5 + t;
                          header.RecY = 2000.25;
                          header.RecZ = 3.5;
                          header.ShotX = 999 + t;
                          header.ShotY = 2000;
                          header.ShotZ = 4;
                          for (int32_t i = 1; i <= 6; ++i) s[static_cast<size_t>(i)] = EkkoSample(t, i);
                        });
  }
};

TEST_F(PulseEkkoExportTest, HeaderTextHasTheKeysAndValuesInBothLineEnds) {
  const std::string data = WriteEkkoProfile();
  ASSERT_TRUE(Export(data, "PULSEEKKO", PulseEkkoExportCode, "LINE1.DT1"));
  const std::vector<std::string> lines = {
      "first comment",
      "second",
      Today(),
      "NUMBER OF TRACES   =     3",
      "NUMBER OF PTS/TRC  =    6",
      "TIMEZERO AT POINT  =    5",
      "TOTAL TIME WINDOW  =     3.0000",
      "STARTING POSITION  =    10.0000",
      "FINAL POSITION     =    11.0000",
      "STEP SIZE USED     =     0.5000",
      "POSITION UNITS     = METER",
      "NOMINAL FREQUENCY  =   250.0000",
      "ANTENNA SEPARATION =     0.6000",
      "PULSER VOLTAGE (V) = 0",
      "NUMBER OF STACKS   = 1",
      "SURVEY MODE        = Reflection ",
  };
  std::string expected;
  for (const std::string& line : lines) expected += line + "\r\n";
  EXPECT_EQ(FileContent(AsciiFile("LINE1.HD")), expected);

  // Without "Ekko_Project format" every line ends in CR CR LF; a single-shot profile is CMP/WARR
  // and a start at 0 has its time zero at point 0.
  ExportControls.EkkoProjectFormat = false;
  shell::FileHeader.DataType = 1;
  shell::FileHeader.StartTime = 0;
  const std::string text = PulseEkkoHeaderText(false);
  EXPECT_NE(text.find("\r\r\nTIMEZERO AT POINT  =    0\r\r\n"), std::string::npos) << text;
  EXPECT_TRUE(text.ends_with("\r\r\nSURVEY MODE        = CMP/WARR \r\r\n")) << text;
  EXPECT_EQ(text.find("\r\n", 0), text.find("\r\r\n") + 1);
}

// 25 singles (trace number, position, samples, heights, time window, coordinates, comment flag)
// and 28 comment characters, then the 16-bit samples.
TEST_F(PulseEkkoExportTest, TraceHeadersFollowTheDt1Layout) {
  const std::string data = WriteEkkoProfile();
  ASSERT_TRUE(Export(data, "PULSEEKKO", PulseEkkoExportCode, "LINE1.DT1"));
  const std::string dt1 = FileContent(AsciiFile("LINE1.DT1"));
  ASSERT_EQ(dt1.size(), 3U * (128U + 12U));
  for (int32_t t = 1; t <= 3; ++t) {
    SCOPED_TRACE(t);
    const size_t trace = (t - 1) * 140U;
    const auto word = [&](int32_t w) { return At<float>(dt1, trace + 4 * (w - 1), false); };
    const float expected[26] = {0, static_cast<float>(t), 10 + (t - 1) * 0.5F, 6, 3.5F, 0, 2, 3, 1, 0, 0, 0, 0, 0, 0,
                                static_cast<float>(1000.5 + t), 2000.25F, 3.5F, static_cast<float>(999 + t), 2000, 4,
                                0, 0, 0, 0, t == 1 ? 1.0F : 0.0F};
    for (int32_t w = 1; w <= 25; ++w) EXPECT_FLOAT_EQ(word(w), expected[w]) << "word " << w;
    EXPECT_EQ(dt1.substr(trace + 100, 28), t == 1 ? "ABCD" + std::string(24, ' ') : std::string(28, ' '));
    for (int32_t i = 1; i <= 6; ++i) EXPECT_EQ(At<int16_t>(dt1, trace + 128 + 2 * (i - 1), false), EkkoSample(t, i));
  }
}

// Our PulseEkko import reads the pair back: counts, sampling, start time, step, positions,
// heights, samples and the comment of the marked trace.
TEST_F(PulseEkkoExportTest, ThePairImportsWithItsSamplesAndHeaderValues) {
  const std::string data = WriteEkkoProfile();
  ASSERT_TRUE(Export(data, "PULSEEKKO", PulseEkkoExportCode, "LINE1.DT1"));

  ImportSettings.InputFormatName = "PULSEEKKO";
  ImportConversion.ReadTraceHeader = true;  // 16-bit samples
  ImportConversion.ReadTraceIncrement = true;
  ImportSettings.ReadStartTime = true;
  const ProfileWithHeaders back = ImportBack("LINE1.DT1", PulseEkkoFormat);
  const shell::FileHeaderGlobals& h = back.profile.header;
  ASSERT_EQ(back.profile.traces.size(), 3U);
  EXPECT_EQ(h.NumberOfSamples, 6);
  EXPECT_FLOAT_EQ(h.TimeIncrement, 0.5F);
  EXPECT_DOUBLE_EQ(h.StartTime, -2.5);
  EXPECT_FLOAT_EQ(h.TraceIncrement, 0.5F);
  EXPECT_FLOAT_EQ(h.NominalFrequency, 250);
  EXPECT_FLOAT_EQ(h.SRDistance, 0.6F);
  for (int32_t t = 1; t <= 3; ++t) {
    SCOPED_TRACE(t);
    for (int32_t i = 1; i <= 6; ++i) EXPECT_EQ(back.profile.traces[static_cast<size_t>(t - 1)][static_cast<size_t>(i - 1)], EkkoSample(t, i));
    const shell::TTraceHeader& header = back.headers[static_cast<size_t>(t - 1)];
    EXPECT_DOUBLE_EQ(header.Distance, 10 + (t - 1) * 0.5);
    EXPECT_DOUBLE_EQ(header.RecZ, 3.5);
    EXPECT_EQ(header.Marker, t == 1 ? 103 : 0);
  }
}

// A header file that cannot be created stops the export; a trace file that cannot be written
// leaves neither file.
TEST_F(PulseEkkoExportTest, FailuresLeaveNoFileOfThePair) {
  const std::string data = WriteEkkoProfile();
  ExportRun.OutputFileName2 = projectDir_ + "/MISSING/LINE1.HD";
  EXPECT_FALSE(Export(data, "PULSEEKKO", PulseEkkoExportCode, "LINE1.DT1"));
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening outputfile " + projectDir_ + "/MISSING/LINE1.HD");
  EXPECT_TRUE(std::filesystem::is_empty(asciiDir_));

  ExportRun.OutputFileName2 = AsciiFile("BIG.HD");
  const std::string big = WriteProfile("BIG.00T", 400, 1000, shell::DataFormatNew16Bit,
                                       [](int32_t, shell::TTraceRecord&, shell::SampleArray&) {});
  {
    platform::testsupport::FileSizeLimit limit(200000);
    EXPECT_FALSE(Export(big, "PULSEEKKO", PulseEkkoExportCode, "BIG.DT1"));
  }
  EXPECT_EQ(prompter_.LastMessageText(), "error during writing outputfile " + AsciiFile("BIG.DT1"));
  EXPECT_TRUE(std::filesystem::is_empty(asciiDir_));
}

}  // namespace
}  // namespace io::exporttest
