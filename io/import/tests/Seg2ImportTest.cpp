// SEG-2 import: fixtures written after the published layout (see data/make_seg2_fixtures.py)
// in every data format, both byte orders and both string terminator sizes, read sample for
// sample with their trace descriptor values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/import/Seg2Import.h"
#include "io/import/tests/SeismicImportFixture.h"

namespace io {
namespace {

class Seg2ImportTest : public importtest::SeismicImportFixture {
 protected:
  void SetUp() override {
    SeismicImportFixture::SetUp();
    ImportSettings.InputFormatName = "SEG2";
    SeismicImport.ControlFormat = true;
  }
};

struct Seg2FixtureCase {
  const char* file;  // in tests/data, without extension
  bool bigEndian;
};

class Seg2FixtureTest : public Seg2ImportTest, public ::testing::WithParamInterface<Seg2FixtureCase> {};

TEST_P(Seg2FixtureTest, ReadsEverySampleAndTheTraceDescriptors) {
  const Seg2FixtureCase& c = GetParam();
  CopyFixture(std::string(c.file) + ".sg2", "fixture.sg2");
  ImportSettings.SwapBytes = c.bigEndian;
  shell::FileHeader.InputScaling = 2;
  ChooseFiles({"fixture.sg2"});

  ASSERT_FALSE(Convert(Seg2FormatCode));

  const auto result = ReadOnlyOutput();
  EXPECT_EQ(result.profile.header.NumberOfSamples, 8);
  EXPECT_FLOAT_EQ(result.profile.header.TimeIncrement, 250000);  // 0.25 ms in ns
  std::vector<float> expected = ExpectedSamples(std::string(c.file) + ".expected");
  for (float& value : expected) value *= 2;
  EXPECT_EQ(AllSamples(result.profile), expected);
  ASSERT_EQ(result.headers.size(), 3U);
  for (int32_t t = 1; t <= 3; ++t) {
    const shell::TTraceHeader& h = result.headers[static_cast<size_t>(t - 1)];
    EXPECT_EQ(h.TraceInRecord, t);
    EXPECT_DOUBLE_EQ(h.RecX, t + 0.5);
    EXPECT_DOUBLE_EQ(h.Distance, t + 0.5);
    EXPECT_DOUBLE_EQ(h.RecY, 2);
    EXPECT_DOUBLE_EQ(h.RecZ, 3);
    EXPECT_DOUBLE_EQ(h.ShotX, 0.5);
    EXPECT_DOUBLE_EQ(h.CMPX, (t + 1) * 0.5);
    EXPECT_FLOAT_EQ(h.TimeDelay, 2);  // milliseconds
  }
}

INSTANTIATE_TEST_SUITE_P(
    DataFormatsAndByteOrders, Seg2FixtureTest,
    ::testing::Values(Seg2FixtureCase{"seg2_1_little", false}, Seg2FixtureCase{"seg2_1_big", true},
                      Seg2FixtureCase{"seg2_2_little", false}, Seg2FixtureCase{"seg2_2_big", true},
                      Seg2FixtureCase{"seg2_3_little", false}, Seg2FixtureCase{"seg2_3_big", true},
                      Seg2FixtureCase{"seg2_4_little", false}, Seg2FixtureCase{"seg2_4_big", true},
                      Seg2FixtureCase{"seg2_5_little", false}, Seg2FixtureCase{"seg2_5_big", true}),
    [](const ::testing::TestParamInfo<Seg2FixtureCase>& info) { return std::string(info.param.file).substr(5); });

}  // namespace
}  // namespace io
