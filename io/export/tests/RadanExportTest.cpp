// RADAN .DZT output: the header fields and scan layout of the DZT description, the 32-bit
// variant, the refusals, and both read back through our RADAN import.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "headers/IoState.h"
#include "io/export/RadanExport.h"
#include "io/export/RecordFormatExport.h"
#include "io/export/tests/RecordExportFixture.h"
#include "io/import/RadanImport.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"

namespace io::exporttest {
namespace {

// Sample i of trace t; trace 2 holds one sample beyond the 16-bit range.
float RadanSample(int32_t t, int32_t i) { return t == 2 && i == 5 ? 40000.0F : static_cast<float>(100 * t - 3 * i); }

class RadanExportTest : public RecordExportFixture {
 protected:
  void SetUp() override {
    RecordExportFixture::SetUp();
    UseRadanHeader();
  }

  static void UseRadanHeader() {
    shell::SetFileHeaderDefaults();
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.TimeIncrement = 0.25F;
    h.StartTime = -2;
    h.TraceIncrement = 0.05F;
    h.DistanceDimension = "METER";
  }

  // Three traces of `samples` samples, the second one marked.
  std::string WriteRadanProfile(uint16_t samples) const {
    return WriteProfile("LINE1.00T", 3, samples, shell::DataFormatNewFloat,
                        [samples](int32_t t, shell::TTraceRecord& header, shell::SampleArray& s) {
                          header.Marker = t == 2 ? 1 : 0;
                          for (int32_t i = 1; i <= samples; ++i) s[static_cast<size_t>(i)] = RadanSample(t, i);
                        });
  }
};

// 300 samples give scans of 512: the header of one channel, and per scan FFFFh, the mark word
// (E100h at the marked trace, else 7000h), the samples plus 32768 and 32768 beyond them.
TEST_F(RadanExportTest, SixteenBitHeaderAndScansFollowTheDztLayout) {
  const std::string data = WriteRadanProfile(300);
  ASSERT_TRUE(Export(data, "RADAN 16Bit", RadanExportCode, "LINE1.DZT"));
  const std::string dzt = FileContent(AsciiFile("LINE1.DZT"));
  ASSERT_EQ(dzt.size(), 1024U + 3U * 512U * 2U);

  EXPECT_EQ(At<uint16_t>(dzt, 0, false), 255);
  EXPECT_EQ(At<uint16_t>(dzt, 2, false), 1024);
  EXPECT_EQ(At<uint16_t>(dzt, 4, false), 512);
  EXPECT_EQ(At<uint16_t>(dzt, 6, false), 16);
  EXPECT_FLOAT_EQ(At<float>(dzt, 14, false), 20.0F);      // scans per metre
  EXPECT_FLOAT_EQ(At<float>(dzt, 22, false), -2.0F);      // position
  EXPECT_FLOAT_EQ(At<float>(dzt, 26, false), 0.25F * 512);  // range
  EXPECT_EQ(At<uint16_t>(dzt, 52, false), 1);             // channels
  EXPECT_NEAR(At<float>(dzt, 54, false), 8.988F, 1e-3F);  // permittivity of 0.1 m/ns
  for (const size_t zero : {8U, 10U, 18U, 30U, 32U, 36U, 40U, 42U, 44U, 46U, 48U, 50U, 58U, 62U}) {
    EXPECT_EQ(At<uint16_t>(dzt, zero, false), 0) << zero;
  }
  EXPECT_EQ(dzt.substr(66, 958), std::string(958, '\0'));

  for (int32_t t = 1; t <= 3; ++t) {
    SCOPED_TRACE(t);
    const size_t scan = 1024 + (t - 1) * 1024U;
    EXPECT_EQ(At<uint16_t>(dzt, scan, false), 0xFFFF);
    EXPECT_EQ(At<uint16_t>(dzt, scan + 2, false), t == 2 ? 0xE100 : 0x7000);
    for (int32_t i = 3; i <= 300; ++i) {
      const int32_t expected = t == 2 && i == 5 ? 32000 : 100 * t - 3 * i;
      ASSERT_EQ(At<uint16_t>(dzt, scan + 2 * (i - 1), false), expected + 32768) << i;
    }
    for (int32_t i = 301; i <= 512; ++i) ASSERT_EQ(At<uint16_t>(dzt, scan + 2 * (i - 1), false), 32768) << i;
  }
}

// 32-bit scans hold the rounded samples within +-1,024,000,000, the scan number first and 20000
// as the mark word of a marked trace; "scaling:" does not touch them.
TEST_F(RadanExportTest, ThirtyTwoBitScansCarryTheScanNumberAndLimitTheSamples) {
  ExportOptions.DataScaling = 2;
  const std::string data = WriteProfile("LINE1.00T", 8, 6, shell::DataFormatNewFloat,
                                        [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& s) {
                                          header.Marker = t == 3 ? 104 : 0;
                                          s[3] = 2e9F;
                                          s[4] = -3e9F;
                                          s[5] = 12.5F;
                                          s[6] = static_cast<float>(-t);
                                        });
  ASSERT_TRUE(Export(data, "RADAN 32Bit", RadanExportCode, "LINE1.DZT"));
  const std::string dzt = FileContent(AsciiFile("LINE1.DZT"));
  ASSERT_EQ(dzt.size(), 1024U + 8U * 8U * 4U);
  EXPECT_EQ(At<uint16_t>(dzt, 4, false), 8);
  EXPECT_EQ(At<uint16_t>(dzt, 6, false), 32);
  EXPECT_FLOAT_EQ(At<float>(dzt, 26, false), 0.25F * 8);
  for (int32_t t = 1; t <= 8; ++t) {
    SCOPED_TRACE(t);
    const size_t scan = 1024 + (t - 1) * 32U;
    EXPECT_EQ(At<int32_t>(dzt, scan, false), t);
    EXPECT_EQ(At<int32_t>(dzt, scan + 4, false), t == 3 ? 20000 : 0);
    EXPECT_EQ(At<int32_t>(dzt, scan + 8, false), 1024000000);
    EXPECT_EQ(At<int32_t>(dzt, scan + 12, false), -1024000000);
    EXPECT_EQ(At<int32_t>(dzt, scan + 16, false), 12);  // halves to even
    EXPECT_EQ(At<int32_t>(dzt, scan + 20, false), -t);
    EXPECT_EQ(At<int32_t>(dzt, scan + 24, false), 0);
    EXPECT_EQ(At<int32_t>(dzt, scan + 28, false), 0);
  }
}

// The dielectric constant is the relative permittivity (0.2998 / v)^2 of the depth axis's velocity
// v in m/ns, as readers of the format divide by it for their depth scale; without a radar
// velocity the depth axis's default of 0.1 m/ns gives it.
TEST_F(RadanExportTest, TheDielectricConstantIsThePermittivityOfTheDepthAxisVelocity) {
  struct Case {
    const char* label;
    const char* distanceUnit;
    const char* timeUnit;
    float velocity;
    float permittivity;
  };
  const Case cases[] = {
      {"0.12 m/ns", "METER", "ns", 0.12F, 6.2417F},
      {"centimetres, 0.1 m/ns", "CM", "ns", 0.1F, 8.9880F},
      {"0.06 ft/ns", "FOOT", "ns", 0.06F, 268.739F},
      {"no velocity", "METER", "ns", 0, 8.9880F},
      {"seismic 1500 m/s", "METER", "ms", 1500, 8.9880F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::filesystem::remove_all(asciiDir_);
    std::filesystem::create_directories(asciiDir_);
    UseRadanHeader();
    shell::FileHeader.DistanceDimension = c.distanceUnit;
    shell::FileHeader.TimeDimension = c.timeUnit;
    plot::PlotGlobals.DepthAxisVelocity = c.velocity;
    ASSERT_TRUE(Export(WriteRadanProfile(10), "RADAN 16Bit", RadanExportCode, "LINE1.DZT"));
    EXPECT_NEAR(At<float>(FileContent(AsciiFile("LINE1.DZT")), 54, false), c.permittivity, 1e-4F * c.permittivity);
  }
}

// Our RADAN import reads both widths back: the scan length as sample count, the sampling, start
// time and trace increment of the header, the samples after the two words of the scan (times
// the import's scaling of 32-bit data) and the marked trace.
TEST_F(RadanExportTest, BothWidthsImportWithTheirSamplesAndHeaderValues) {
  for (const char* format : {"RADAN 16Bit", "RADAN 32Bit"}) {
    SCOPED_TRACE(format);
    const bool wide = std::string(format) == "RADAN 32Bit";
    std::filesystem::remove_all(rawDataDir_);
    std::filesystem::create_directories(rawDataDir_);
    UseRadanHeader();
    const std::string data = WriteRadanProfile(300);
    ASSERT_TRUE(Export(data, format, RadanExportCode, "LINE1.DZT"));

    ImportSettings.InputFormatName = "RADAN";
    ImportSettings.ReadStartTime = true;
    ImportConversion.ReadTraceIncrement = true;
    shell::FileHeader.FormatMarkerMode = 1;  // no mark drawn into the samples
    const ProfileWithHeaders back = ImportBack("LINE1.DZT", RadanFormat);
    const shell::FileHeaderGlobals& h = back.profile.header;
    ASSERT_EQ(back.profile.traces.size(), 3U);
    EXPECT_EQ(h.NumberOfSamples, 512);
    EXPECT_FLOAT_EQ(h.TimeIncrement, 0.25F);
    EXPECT_DOUBLE_EQ(h.StartTime, -2.0);
    EXPECT_FLOAT_EQ(h.TraceIncrement, 0.05F);
    const float scaling = wide ? h.InputScaling : 1.0F;
    for (int32_t t = 1; t <= 3; ++t) {
      SCOPED_TRACE(t);
      const std::vector<float>& trace = back.profile.traces[static_cast<size_t>(t - 1)];
      for (int32_t i = 3; i <= 300; ++i) {
        const float stored = !wide && t == 2 && i == 5 ? 32000.0F : RadanSample(t, i);
        ASSERT_FLOAT_EQ(trace[static_cast<size_t>(i - 1)], stored * scaling) << i;
      }
      for (int32_t i = 301; i <= 512; ++i) ASSERT_EQ(trace[static_cast<size_t>(i - 1)], 0.0F) << i;
      EXPECT_EQ(back.headers[static_cast<size_t>(t - 1)].Marker, t != 2 ? 0 : (wide ? 2 : 1));
    }
  }
}

// A trace increment of 0 has no scans per metre, and more than 32768 samples no scan length of
// 16 bits: both are refused before anything is written; 32768 samples are written.
TEST_F(RadanExportTest, ProfilesTheHeaderCannotDescribeAreRefused) {
  shell::FileHeader.TraceIncrement = 0;
  const std::string data = WriteRadanProfile(10);
  EXPECT_FALSE(Export(data, "RADAN 16Bit", RadanExportCode, "LINE1.DZT"));
  EXPECT_EQ(prompter_.LastMessageText(), "traceincrement = 0 - export not possible for " + AsciiFile("LINE1.DZT"));

  shell::FileHeader.TraceIncrement = 0.05F;
  const std::string big = WriteRadanProfile(32769);
  EXPECT_FALSE(Export(big, "RADAN 32Bit", RadanExportCode, "LINE1.DZT"));
  EXPECT_EQ(prompter_.LastMessageText(),
            "max. number of samples for RADAN-format is 32768 - export not possible for " + AsciiFile("LINE1.DZT"));
  EXPECT_TRUE(std::filesystem::is_empty(asciiDir_));

  prompter_.Clear();
  const std::string largest = WriteRadanProfile(32768);
  ASSERT_TRUE(Export(largest, "RADAN 32Bit", RadanExportCode, "LINE1.DZT")) << prompter_.LastMessageText();
  const std::string dzt = FileContent(AsciiFile("LINE1.DZT"));
  EXPECT_EQ(At<uint16_t>(dzt, 4, false), 32768);
  EXPECT_EQ(dzt.size(), 1024U + 3U * 32768U * 4U);
}

}  // namespace
}  // namespace io::exporttest
