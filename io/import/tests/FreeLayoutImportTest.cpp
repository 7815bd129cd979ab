// The free-layout formats: fixtures written by numpy (an independent writer, see
// data/make_free_layout_fixtures.py) read back sample for sample in both byte orders, the
// 8-bit offset, the cut of long traces, a file that ends inside a trace and a 3 GB input.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "io/import/FreeLayoutImport.h"
#include "io/import/tests/ImportRunFixture.h"

namespace io {
namespace {

using importtest::Free16BitFile;
using importtest::ImportRunFixture;

struct FixtureCase {
  const char* file;  // in tests/data, without extension
  int32_t code;
  bool swapBytes;
  bool ibmFloats;
};

class FreeLayoutFixtureTest : public ImportRunFixture, public ::testing::WithParamInterface<FixtureCase> {};

TEST_P(FreeLayoutFixtureTest, ReadsEverySampleAsNumpyWroteIt) {
  const FixtureCase& c = GetParam();
  const std::string data = std::string(SV_TEST_DATA_DIR) + "/" + c.file;
  // The copy gets one fixed name for every row, so the output is FIXTURE1.DAT whichever fixture is
  // under test.
  std::filesystem::copy_file(data + ".bin", inputDir_ + "/fixture1.bin");
  const std::string expectedBytes = FileContent(data + ".expected");
  // The expected file is a bare run of floats in the byte order of this machine, so its size
  // divided by 4 gives the sample count.
  std::vector<float> expected(expectedBytes.size() / sizeof(float));
  std::memcpy(expected.data(), expectedBytes.data(), expected.size() * sizeof(float));
  ImportSettings.SwapBytes = c.swapBytes;
  ImportRun.IbmFloats = c.ibmFloats;
  ChooseFiles({"fixture1.bin"});

  ASSERT_FALSE(Convert(c.code));

  const importtest::WrittenProfile profile = ReadProfile(Output("FIXTURE1.DAT"));
  EXPECT_EQ(profile.header.NumberOfTraces, 3);
  std::vector<float> read;
  // The traces are joined in file order so that one exact comparison covers the sample count, the
  // trace order and each value.
  for (const std::vector<float>& trace : profile.traces) read.insert(read.end(), trace.begin(), trace.end());
  EXPECT_EQ(read, expected);
}

// The last argument names each test by cutting the five characters "free_" from the stem:
// "free_u1_little" becomes "u1_little". GoogleTest needs these names to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    SampleTypes, FreeLayoutFixtureTest,
    ::testing::Values(FixtureCase{"free_u1_little", FreeFormat8Bit, false, false},
                      FixtureCase{"free_i2_little", FreeFormat16Bit, false, false},
                      FixtureCase{"free_i2_big", FreeFormat16Bit, true, false},
                      FixtureCase{"free_i4_little", FreeFormat32Bit, false, false},
                      FixtureCase{"free_i4_big", FreeFormat32Bit, true, false},
                      FixtureCase{"free_f4_little", FreeFormat32BitFloat, false, false},
                      FixtureCase{"free_f4_big", FreeFormat32BitFloat, true, false},
                      FixtureCase{"free_ibm_big", FreeFormat32BitFloat, true, true},
                      FixtureCase{"free_f8_little", FreeFormat64BitFloat, false, false},
                      FixtureCase{"free_f8_big", FreeFormat64BitFloat, true, false}),
    [](const ::testing::TestParamInfo<FixtureCase>& info) { return std::string(info.param.file).substr(5); });

TEST(FreeLayoutSamples, EightBitSamplesAreCentredOn128AndScaledBy16) {
  // The centre and both ends of the byte range: 128 gives 0, 255 gives 127 * 16 = 2032 and 0 gives
  // -128 * 16 = -2048.
  const std::vector<uint8_t> bytes{128, 255, 0};
  std::vector<float> samples(3);
  ConvertFreeLayoutSamples(FreeFormat8Bit, {}, bytes.data(), 3, samples.data());
  EXPECT_EQ(samples, (std::vector<float>{0, 2032, -2048}));
}

using FreeLayoutImportTest = ImportRunFixture;

TEST_F(FreeLayoutImportTest, LongTracesAreCutTo65490SamplesAndEachTraceStartsAtItsOwnRecord) {
  ImportSettings.FreeFileHeaderSize = 1024;
  ImportSettings.FreeTraceHeaderSize = 256;
  shell::FileHeader.NumberOfSamples = 65535;
  // Trace t holds 100 * t + i at sample i (16-bit values wrap, as written).
  InputFile("longtrace.bin", Free16BitFile(2, 65535, 1024, 256));
  ChooseFiles({"longtrace.bin"});

  ASSERT_FALSE(Convert(FreeFormat16Bit));

  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 65535);  // the number entered, for the dialog
  const importtest::WrittenProfile profile = ReadProfile(Output("LONGTRACE.DAT"));
  // The output header holds the cut count, while the shared header above keeps the 65535 that was
  // entered.
  EXPECT_EQ(profile.header.NumberOfSamples, 65490);
  ASSERT_EQ(profile.traces.size(), 2U);
  // The second trace starts 1024 + 256 + 65535 * 2 + 256 bytes into the file.
  EXPECT_EQ(profile.traces[1][0], 201);
  // Index 65489 is sample 65490 of trace 2. Its value 200 + 65490 = 65690 does not fit 16 bits and
  // wraps to 65690 - 65536 = 154, so the cast repeats what the input file holds.
  EXPECT_EQ(profile.traces[1][65489], static_cast<int16_t>(200 + 65490));
}

TEST_F(FreeLayoutImportTest, AFileEndingInsideATraceGivesOnlyTheWholeTraces) {
  std::string bytes = Free16BitFile(4, 5);
  // Three bytes less take the last 16-bit sample of trace 4 and half of the one before it, so the
  // fourth trace is there but not whole.
  bytes.resize(bytes.size() - 3);
  InputFile("truncated.bin", bytes);
  ChooseFiles({"truncated.bin"});

  ASSERT_FALSE(Convert(FreeFormat16Bit));

  const importtest::WrittenProfile profile = ReadProfile(Output("TRUNCATED.DAT"));
  EXPECT_EQ(profile.header.NumberOfTraces, 3);
  ASSERT_EQ(profile.traces.size(), 3U);
  EXPECT_EQ(profile.traces[2], (std::vector<float>{301, 302, 303, 304, 305}));
  // The size must be exactly three records, which also rules out a started fourth record that the
  // trace count would not show.
  EXPECT_EQ(std::filesystem::file_size(Output("TRUNCATED.DAT")), 3U * static_cast<uintmax_t>(shell::TraceRecordLength()));
}

TEST_F(FreeLayoutImportTest, AThreeGigabyteInputIsReadToItsEnd) {
  // 15000 traces of a 200000-byte trace header and one sample: 3,000,030,000 bytes, sparse but
  // for the last sample.
  constexpr int64_t kTraces = 15000;
  // The product with kTraces is 3,000,030,000, beyond the 2,147,483,647 of a signed 32-bit
  // integer, so both factors are 64 bits wide.
  constexpr int64_t kTraceBytes = 200000 + 2;
  ImportSettings.FreeFileHeaderSize = 0;
  ImportSettings.FreeTraceHeaderSize = 200000;
  shell::FileHeader.NumberOfSamples = 1;
  const std::string path = inputDir_ + "/huge.bin";
  {
    // The inner scope closes the stream, so the sample is on disk before the size is checked and
    // the conversion opens the file.
    std::ofstream out(path, std::ios::binary);
    // Seeking past the end and writing two bytes sets the full length, and the gap reads as zeros.
    out.seekp(kTraces * kTraceBytes - 2);
    const int16_t last = 1234;
    out.write(reinterpret_cast<const char*>(&last), sizeof last);
  }
  ASSERT_GT(std::filesystem::file_size(path), 3000000000U);
  ChooseFiles({"huge.bin"});

  ASSERT_FALSE(Convert(FreeFormat16Bit, false));  // a dry run: nothing is written

  // A dry run leaves no profile to read back, so the result is taken from the shared header and
  // trace buffer.
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, kTraces);
  // The trace buffer counts samples from 1. It still holds the last trace read, and 1234 stands
  // nowhere else in the input, so this value proves that the end was reached.
  EXPECT_EQ(shell::Traces.TraceBuffer[1], 1234);
  EXPECT_TRUE(std::filesystem::is_empty(rawDataDir_));
}

}  // namespace
}  // namespace io
