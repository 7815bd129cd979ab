// YOKOGAWA recordings (.HDR text header with per-trace scales, .WVF samples in either byte order,
// external gain after the samples) and SES records (one or two channels of 480 samples).
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/import/RecorderImport.h"
#include "io/import/tests/RadarFixtures.h"
#include "io/import/tests/RecorderImportFixture.h"

namespace io {
namespace {

// Converts YOKOGAWA and SES recordings from fixtures or from files built in the test and checks
// the written profiles, the messages and the swap option left behind. A YOKOGAWA run needs two
// files of the same base name in the input folder, though only one is chosen: the header supplies
// counts, scales and byte order before the samples can be read. The byte order passes through
// ImportSettings.SwapBytes, which the header reader overwrites. ReadYokogawaHeader is also called
// directly on a text stream. Convert returns true for an aborted run, even when some traces were
// written.
class RecorderImportTest : public importtest::RecorderImportFixture {};

TEST_F(RecorderImportTest, YokogawaRecordingsConvertWithTheirScalesAndByteOrder) {
  struct Case {
    std::vector<std::string> files;  // the first is chosen
    bool swapBefore;                 // the option before the header's Endian line sets it
    std::string expected;
    bool swapAfter;
  };
  const Case cases[] = {
      {{"WAVE.WVF", "WAVE.HDR"}, true, "WAVE", false},
      // Lower-case names: the companion is found whatever the case.
      {{"wbig.hdr", "wbig.wvf"}, false, "wbig", true},
      // 18 traces, 18 scale columns: only the first 16 traces are scaled.
      {{"MANY.HDR", "MANY.WVF"}, false, "MANY", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // ReadOnlyOutput expects a single profile, and each case writes one under another name, so the
    // folder is emptied before each conversion.
    std::filesystem::remove_all(rawDataDir_);
    std::filesystem::create_directories(rawDataDir_);
    ImportSettings.SwapBytes = c.swapBefore;
    for (const std::string& name : c.files) CopyFixture(name, name);
    // Both files are in the folder but one is chosen: the samples in the first case, the header in
    // the other two. Either must lead to its companion.
    ChooseFiles({c.files[0]});

    EXPECT_FALSE(Convert(YokogawaFormat));

    const ProfileWithHeaders result = ReadOnlyOutput();
    EXPECT_EQ(AllSamples(result.profile), ExpectedSamples(c.expected + ".expected"));
    EXPECT_FLOAT_EQ(result.profile.header.TimeIncrement, 1.0F);  // 1.0E-09 s in ns
    // WAVE starts with the swap on and ends with it off, wbig the other way round, so the header
    // wins over the option set before.
    EXPECT_EQ(ImportSettings.SwapBytes, c.swapAfter);
    EXPECT_TRUE(prompter_.MessageTexts().empty());
  }
}

TEST_F(RecorderImportTest, CorrectAmplitudesDividesByTheGainAfterTheKey) {
  ImportSettings.ReadFileHeaderValues = true;  // "correct ampl."
  EXPECT_FALSE(ConvertFixtures(YokogawaFormat, {"WAVE.WVF", "WAVE.HDR"}));
  const std::vector<float> samples = AllSamples(ReadOnlyOutput().profile);
  ASSERT_EQ(samples.size(), 20U);
  // Trace 2 (scale 0.25, offset 1) sample 1 stored as 201; the gain is 2.0.
  EXPECT_FLOAT_EQ(samples[5], 201.0F / 2 * 0.25F + 1);
}

TEST_F(RecorderImportTest, LongYokogawaTracesKeep65500SamplesAndPassOverTheRest) {
  constexpr int32_t kStored = 100002;
  std::ostringstream header;
  // DataOffset 4 is the length of the "PAD!" written before the samples. HResolution is in
  // seconds, so 2.0E-06 becomes 0.002 in the profile's ms.
  header << "TraceTotalNumber  2\r\nDataOffset        4\r\nTraceNumber       1\r\nBlockSize         " << kStored
         << "\r\nHResolution       2.0E-06        \r\n";
  InputFile("LONG.HDR", header.str());
  std::vector<int16_t> samples;
  for (int32_t t = 0; t < 2; ++t) {
    // The remainder keeps the values within int16_t, and 7919 gives the second trace another start
    // than the first.
    for (int32_t i = 0; i < kStored; ++i) samples.push_back(static_cast<int16_t>((t * 7919 + i) % 30000));
  }
  InputFile("LONG.WVF", "PAD!" + importtest::BytesOf(samples));
  ChooseFiles({"LONG.WVF"});
  shell::FileHeader.TimeDimension = "ms";

  EXPECT_FALSE(Convert(YokogawaFormat));

  const ProfileWithHeaders result = ReadOnlyOutput();
  ASSERT_EQ(result.profile.traces.size(), 2U);
  EXPECT_EQ(result.profile.header.NumberOfSamples, 65500);
  EXPECT_FLOAT_EQ(result.profile.header.TimeIncrement, 0.002F);
  // A reader that went on directly after the 65500 kept samples would find 65500 % 30000 = 5500
  // here.
  EXPECT_EQ(result.profile.traces[1][0], 7919.0F);  // the 34502 samples after 65500 were passed over
  EXPECT_EQ(result.profile.traces[1][65499], static_cast<float>((7919 + 65499) % 30000));
}

TEST_F(RecorderImportTest, BrokenYokogawaRecordingsAreReported) {
  struct Case {
    std::string name;
    bool withHeader;
    size_t cut;  // bytes of WAVE.WVF kept
    size_t traces;
    std::string message;
  };
  const std::string wvf = inputDir_ + "/WAVE.WVF";
  // A trace takes 5 * 2 = 10 bytes. 25 bytes hold two traces and half of the third; 30 bytes end
  // exactly after the third, so no trace is cut and the message counts traces instead.
  const Case cases[] = {
      {"no header", false, 74, 0, "error during reading headerfile " + inputDir_ + "/WAVE.HDR"},
      {"cut inside trace 3", true, 25, 2, "trace 3 of " + wvf + " is cut off by the end of the file - the traces before it are converted"},
      {"three of four traces", true, 30, 3, wvf + " holds 3 of the 4 traces its header counts - the traces there are converted"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The input folder is emptied too, so that a header copied for one case cannot serve another
    // that should have none.
    std::filesystem::remove_all(inputDir_);
    std::filesystem::remove_all(rawDataDir_);
    std::filesystem::create_directories(inputDir_);
    std::filesystem::create_directories(rawDataDir_);
    prompter_.Clear();
    if (c.withHeader) CopyFixture("WAVE.HDR", "WAVE.HDR");
    InputFile("WAVE.WVF", FileContent(std::string(SV_TEST_DATA_DIR) + "/WAVE.WVF").substr(0, c.cut));
    ChooseFiles({"WAVE.WVF"});

    // The run counts as aborted in all three cases, also where the traces before the break are
    // written and kept.
    EXPECT_TRUE(Convert(YokogawaFormat));

    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{c.message});
    const std::vector<std::string> outputs = importtest::DataFilesIn(rawDataDir_);
    ASSERT_EQ(outputs.size(), c.traces == 0 ? 0U : 1U);
    if (c.traces > 0) {
      EXPECT_EQ(ReadProfile(Output(outputs[0])).traces.size(), c.traces);
    }
  }
}

TEST_F(RecorderImportTest, EndianLineSwitchesTheSwapAndColumnsGiveTheScales) {
  for (const auto& [endian, swap] : {std::pair{"Big", true}, std::pair{"Little", false}}) {
    // Starting from the opposite value proves that the Endian line itself sets the swap.
    ImportSettings.SwapBytes = !swap;
    std::istringstream text(std::string("TraceNumber       4\r\nEndian            ") + endian +
                            "\r\nVResolution       0.1            0.2            0.5            1\r\n"
                            "$Group21          \r\nBlockSize         9\r\n");
    const YokogawaHeader header = ReadYokogawaHeader(text);
    EXPECT_EQ(ImportSettings.SwapBytes, swap) << endian;
    EXPECT_EQ(header.samplesPerTrace, 0) << "read past $Group21";
    EXPECT_FLOAT_EQ(header.vResolution[1], 0.1F);
    EXPECT_FLOAT_EQ(header.vResolution[3], 0.5F);
    // The arrays are indexed by trace number from 1. Four columns fill entries 1 to 4; trace 5 has
    // no column and keeps scale 1, and without an offset line the offsets are 0, so such samples
    // pass unchanged.
    EXPECT_FLOAT_EQ(header.vResolution[5], 1.0F);
    EXPECT_FLOAT_EQ(header.vOffset[2], 0.0F);
  }
}

TEST_F(RecorderImportTest, SesRecordsWithTwoChannelsGiveTwoProfiles) {
  EXPECT_FALSE(ConvertFixtures(SesFormat, {"SES2CH.SES"}));

  const std::vector<std::string> outputs = importtest::DataFilesIn(rawDataDir_);
  ASSERT_EQ(outputs.size(), 2U);
  for (size_t k = 0; k < 2; ++k) {
    SCOPED_TRACE(outputs[k]);
    const importtest::WrittenProfile profile = ReadProfile(Output(outputs[k]));
    EXPECT_EQ(profile.header.NumberOfSamples, 480);
    EXPECT_EQ(AllSamples(profile), ExpectedSamples("SES2CH_ch" + std::to_string(k + 1) + ".expected"));
    EXPECT_DOUBLE_EQ(profile.header.StartTime, 5000);  // divisor 0 counts as 2: 2000 * 5 / 2
    EXPECT_FLOAT_EQ(profile.header.TimeIncrement, 500);  // 2000 * 240 / 2 / 480
    const std::vector<shell::TTraceHeader> headers = importtest::ReadTraceHeaders(Output(outputs[k]), 480);
    ASSERT_EQ(headers.size(), 3U);
    // Checked for both profiles, as each channel file gets the coordinates of the record its trace
    // came from.
    EXPECT_DOUBLE_EQ(headers[2].RecX, 12);
    EXPECT_DOUBLE_EQ(headers[2].ShotY, 7.25);
  }
}

}  // namespace
}  // namespace io
