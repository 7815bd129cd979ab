// The plain record outputs: the NWF header and samples, GEOTEL bytes, headerless floats, each
// read back through our imports (NWF, free-layout 8-bit and 32-bit float).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/export/PlainRecordExport.h"
#include "io/export/RecordFormatExport.h"
#include "io/export/tests/RecordExportFixture.h"
#include "io/import/FreeLayoutImport.h"
#include "io/import/ShotRecordImport.h"
#include "shell/profile/ProfileState.h"

namespace io::exporttest {
namespace {

// Samples of trace t: a ramp, a value to round and, in trace 2, values beyond 16 bits.
float PlainSample(int32_t t, int32_t i) {
  if (t == 2 && i == 1) return 40000.0F;
  if (t == 2 && i == 2) return -1e6F;
  return static_cast<float>(37 * i - 100 * t) + 0.25F;
}

class PlainRecordExportTest : public RecordExportFixture {
 protected:
  void SetUp() override {
    RecordExportFixture::SetUp();
    shell::FileHeader.TimeIncrement = 0.2F;
    shell::FileHeader.StartTime = -1.5;
  }

  std::string WritePlainProfile() const {
    return WriteProfile("LINE1.00T", 3, 9, shell::DataFormatNewFloat,
                        [](int32_t t, shell::TTraceRecord&, shell::SampleArray& s) {
                          for (int32_t i = 1; i <= 9; ++i) s[static_cast<size_t>(i)] = PlainSample(t, i);
                        });
  }

  // Imports ASCII/<name> as headerless free-layout data of `code` after `fileHeader` bytes.
  ProfileWithHeaders ImportFreeLayout(const std::string& name, int32_t code, int32_t fileHeader) {
    ImportSettings.FreeFileHeaderSize = fileHeader;
    ImportSettings.FreeTraceHeaderSize = 0;
    ImportSettings.SwapBytes = false;
    return ImportBack(name, code);
  }
};

TEST(GeotelSampleTest, SixteenthsAroundTheMiddleOfAByte) {
  const struct {
    int16_t s;
    uint8_t expected;
  } cases[] = {{-32000, 0}, {0, 128}, {2047, 255}, {32000, 255}, {-17, 127}, {-15, 128}, {16, 129}, {-2048, 0}};
  for (const auto& c : cases) EXPECT_EQ(GeotelSample(c.s), c.expected) << c.s;
}

// Four integers (traces, samples, sampling frequency in MHz, start time), then 16-bit samples;
// the NWF import reads them back.
TEST_F(PlainRecordExportTest, NwfHeaderAndSamplesImportBack) {
  const std::string data = WritePlainProfile();
  ASSERT_TRUE(Export(data, "NWF", NwfExportCode, "LINE1"));
  const std::string nwf = FileContent(AsciiFile("LINE1"));
  ASSERT_EQ(nwf.size(), 16U + 3U * 9U * 2U);
  EXPECT_EQ(At<int32_t>(nwf, 0, false), 3);
  EXPECT_EQ(At<int32_t>(nwf, 4, false), 9);
  EXPECT_EQ(At<int32_t>(nwf, 8, false), 5000);
  EXPECT_EQ(At<int32_t>(nwf, 12, false), -2);

  const ProfileWithHeaders back = ImportBack("LINE1", NwfFormat);
  ASSERT_EQ(back.profile.traces.size(), 3U);
  EXPECT_FLOAT_EQ(back.profile.header.TimeIncrement, 0.2F);
  EXPECT_DOUBLE_EQ(back.profile.header.StartTime, -2.0);
  for (int32_t t = 1; t <= 3; ++t) {
    for (int32_t i = 1; i <= 9; ++i) {
      EXPECT_EQ(back.profile.traces[static_cast<size_t>(t - 1)][static_cast<size_t>(i - 1)],
                RecordExportSample16(PlainSample(t, i)));
    }
  }

  // Without a time increment the sampling frequency is 0.
  shell::FileHeader.TimeIncrement = 0;
  const std::string still = WritePlainProfile();
  ASSERT_TRUE(Export(still, "NWF", NwfExportCode, "ZERO"));
  EXPECT_EQ(At<int32_t>(FileContent(AsciiFile("ZERO")), 8, false), 0);
}

// A 512-byte block, then one byte per sample, which the free-layout 8-bit import turns into
// sixteenths again.
TEST_F(PlainRecordExportTest, GeotelBytesImportAsEightBitSamples) {
  const std::string data = WritePlainProfile();
  ASSERT_TRUE(Export(data, "GEOTEL", GeotelExportCode, "LINE1"));
  const std::string geotel = FileContent(AsciiFile("LINE1"));
  ASSERT_EQ(geotel.size(), 512U + 27U);
  EXPECT_EQ(geotel.substr(0, 512), std::string(512, '\0'));

  const ProfileWithHeaders back = ImportFreeLayout("LINE1", FreeFormat8Bit, 512);
  ASSERT_EQ(back.profile.traces.size(), 3U);
  for (int32_t t = 1; t <= 3; ++t) {
    for (int32_t i = 1; i <= 9; ++i) {
      const uint8_t stored = GeotelSample(RecordExportSample16(PlainSample(t, i)));
      EXPECT_EQ(static_cast<uint8_t>(geotel[512 + 9 * (t - 1) + (i - 1)]), stored);
      EXPECT_EQ(back.profile.traces[static_cast<size_t>(t - 1)][static_cast<size_t>(i - 1)], (stored - 128) * 16);
    }
  }
}

// The samples as they are, in singles without any header.
TEST_F(PlainRecordExportTest, Free32BitHoldsTheUnscaledSamples) {
  ExportOptions.DataScaling = 2;
  const std::string data = WritePlainProfile();
  ASSERT_TRUE(Export(data, "FREE 32BIT", Free32ExportCode, "LINE1"));
  const std::string floats = FileContent(AsciiFile("LINE1"));
  ASSERT_EQ(floats.size(), 3U * 9U * 4U);

  const ProfileWithHeaders back = ImportFreeLayout("LINE1", FreeFormat32BitFloat, 0);
  ASSERT_EQ(back.profile.traces.size(), 3U);
  for (int32_t t = 1; t <= 3; ++t) {
    for (int32_t i = 1; i <= 9; ++i) {
      EXPECT_EQ(At<float>(floats, 4 * (9 * (t - 1) + (i - 1)), false), PlainSample(t, i));
      EXPECT_EQ(back.profile.traces[static_cast<size_t>(t - 1)][static_cast<size_t>(i - 1)], PlainSample(t, i));
    }
  }
}

}  // namespace
}  // namespace io::exporttest
