// Shot records of the NICOLET, CSP, BISON-2, ABEM and NWF seismographs: their file headers, the
// samples of each layout, combined files padded to the longest trace, and records that hold
// more or fewer traces than their headers count.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/import/ShotRecordImport.h"
#include "io/import/tests/RadarFixtures.h"
#include "io/import/tests/RecorderImportFixture.h"

namespace io {
namespace {

// Converts recorder files, both stored fixtures and copies that are shortened or edited, and
// compares samples, sampling and messages with the expected ones. A test that converts several
// inputs calls Reset before each, because the reading helpers look for a single profile in the
// output folder and the message lists are compared as a whole. Reset leaves the import options
// alone, so a value set by a test holds for its remaining conversions. The last test needs no
// files and calls the decoding functions directly.
class ShotRecordImportTest : public importtest::RecorderImportFixture {
 protected:
  void Reset() {
    std::filesystem::remove_all(rawDataDir_);
    std::filesystem::create_directories(rawDataDir_);
    prompter_.Clear();
  }
};

TEST_F(ShotRecordImportTest, EachFormatConvertsItsSamplesAndSampling) {
  struct Case {
    int32_t code;
    std::string file, expected;
    uint16_t samples;
    float timeIncrement;
    double startTime;
    size_t traces;
  };
  // The CSP start time is 3 samples of 0.25, hence 0.75. The ABEM window of 200 over 1000 samples
  // gives 0.2, and 500 MHz gives 1000 / 500 = 2. For ABEM the trace count is that of the records
  // in the file, 6, not the 24 channels its header reader assumes.
  const Case cases[] = {
      {NicoletFormat, "SHOT500.DAT", "SHOT500", 500, 100000, 0, 2},  // 0.0001 s in ns
      {CspFormat, "shot.csp", "shot_csp", 4, 0.25F, 0.75, 3},         // 0.00025 s in ms, start sample 3
      {Bison2Format, "bisonw.bsn", "bisonw", 8, 0.125F, 2.5, 3},
      {Bison2Format, "bisonf.bsn", "bisonf", 8, 0.125F, 2.5, 3},
      {Bison2Format, "bisonl.bsn", "bisonl", 8, 0.125F, 2.5, 2},      // the header counts two traces
      {AbemFormat, "shot.abm", "shot_abem", 1000, 0.2F, 1.5, 6},      // window code 2.6: 200
      {NwfFormat, "shot.nwf", "shot_nwf", 4, 2, 10, 3},               // 500 MHz
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Reset();
    EXPECT_FALSE(ConvertFixtures(c.code, {c.file}));
    const importtest::WrittenProfile profile = ReadOnlyOutput().profile;
    EXPECT_EQ(profile.header.NumberOfSamples, c.samples);
    EXPECT_EQ(profile.traces.size(), c.traces);
    // Samples are compared exactly, without a tolerance, so a change in the order of scaling or
    // rounding can fail this even if the result is close.
    EXPECT_EQ(AllSamples(profile), ExpectedSamples(c.expected + ".expected"));
    EXPECT_FLOAT_EQ(profile.header.TimeIncrement, c.timeIncrement);
    EXPECT_DOUBLE_EQ(profile.header.StartTime, c.startTime);
    EXPECT_TRUE(prompter_.MessageTexts().empty());
  }
}

TEST_F(ShotRecordImportTest, NicoletSampleIntervalInMilliseconds) {
  shell::FileHeader.TimeDimension = "ms";
  EXPECT_FALSE(ConvertFixtures(NicoletFormat, {"SHOT500.DAT"}));
  // The interval of 0.0001 s is 0.1 ms; the same file gives 100000 with the unit ns.
  EXPECT_FLOAT_EQ(ReadOnlyOutput().profile.header.TimeIncrement, 0.1F);
}

TEST_F(ShotRecordImportTest, CombinedNicoletFilesArePaddedToTheLongestTrace) {
  ImportConversion.ConversionSequence = "combine lines/shots";
  ImportRun.CheckTraceLength = true;
  CopyFixture("SHOT1000.DAT", "SHOT1000.DAT");
  CopyFixture("SHOT500.DAT", "SHOT500.DAT");
  // The shorter file is chosen first, so the common length cannot simply be that of the first
  // input: its 500 samples have to be extended to 1000.
  ChooseFiles({"SHOT500.DAT", "SHOT1000.DAT"});
  EXPECT_FALSE(Convert(NicoletFormat));
  const importtest::WrittenProfile profile = ReadOnlyOutput().profile;
  EXPECT_EQ(profile.header.NumberOfSamples, 1000);
  EXPECT_EQ(AllSamples(profile), ExpectedSamples("SHOTS_COMBINED.expected"));
}

TEST_F(ShotRecordImportTest, AbemReceiversLieBetweenTheFirstAndTheLast) {
  ImportSettings.ReadCoordinates = true;
  EXPECT_FALSE(ConvertFixtures(AbemFormat, {"shot.abm"}));
  const std::vector<shell::TTraceHeader> headers = Headers();
  ASSERT_EQ(headers.size(), 6U);
  // The spacing comes from the channels and not from the traces present: (23 - 0) / 23 = 1, so the
  // fifth trace lies at 4. Spread over the 6 traces it would be 4 * 23 / 5 = 18.4.
  EXPECT_DOUBLE_EQ(headers[4].RecX, 4);  // receivers 0 .. 23 over 24 channels
  EXPECT_DOUBLE_EQ(headers[4].Distance, 4);
  EXPECT_DOUBLE_EQ(headers[4].ShotX, -2.5);
  // The midpoint of shot and receiver, (-2.5 + 4) / 2 = 0.75.
  EXPECT_DOUBLE_EQ(headers[4].CMPX, 0.75);
}

TEST_F(ShotRecordImportTest, RecordsShorterThanTheirHeadersSaySoAndKeepWhatIsThere) {
  const std::string nwf = FileContent(std::string(SV_TEST_DATA_DIR) + "/shot.nwf");
  const std::string bison = FileContent(std::string(SV_TEST_DATA_DIR) + "/bisonw.bsn");
  struct Case {
    int32_t code;
    std::string name, bytes;
    size_t traces;
    std::string message;
  };
  const std::string cutOff = " is cut off by the end of the file - the traces before it are converted";
  // Where the file ends decides the message. An NWF trace is 4 samples of 2 bytes, so taking off 8
  // bytes removes exactly one trace and the header's count is reported, while taking off 3 leaves
  // a broken trace that is reported as cut off. The 16 bytes taken from the BISON-2 file are
  // likewise one whole trace of 8 samples.
  const Case cases[] = {
      {NwfFormat, "two.nwf", nwf.substr(0, nwf.size() - 8), 2,
       inputDir_ + "/two.nwf holds 2 of the 3 traces its header counts - the traces there are converted"},
      {NwfFormat, "cut.nwf", nwf.substr(0, nwf.size() - 3), 2, "trace 3 of " + inputDir_ + "/cut.nwf" + cutOff},
      {Bison2Format, "two.bsn", bison.substr(0, bison.size() - 16), 2,
       inputDir_ + "/two.bsn holds 2 of the 3 traces its header counts - the traces there are converted"},
      {CspFormat, "cut.csp", FileContent(std::string(SV_TEST_DATA_DIR) + "/shot.csp").substr(0, 512 + 20), 1,
       "trace 2 of " + inputDir_ + "/cut.csp" + cutOff},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    InputFile(c.name, c.bytes);
    ChooseFiles({c.name});
    // The run counts as failed although the whole traces are written, so callers cannot take true
    // to mean that there is no output.
    EXPECT_TRUE(Convert(c.code));
    EXPECT_EQ(ReadOnlyOutput().profile.traces.size(), c.traces);
    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{c.message});
  }
}

TEST_F(ShotRecordImportTest, HeadersWithoutSamplesConvertNothing) {
  std::string nicolet = FileContent(std::string(SV_TEST_DATA_DIR) + "/SHOT500.DAT");
  // The replacement is exactly as long as the 12 characters it covers, so the fields and samples
  // behind it keep their offsets.
  nicolet.replace(844, 12, "0 samples   ");
  InputFile("empty.dat", nicolet);
  ChooseFiles({"empty.dat"});
  EXPECT_TRUE(Convert(NicoletFormat));
  EXPECT_TRUE(importtest::DataFilesIn(rawDataDir_).empty());
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"no samples per trace in " + inputDir_ + "/empty.dat - the file is not converted"});
}

TEST(ShotRecordDecodingTest, NicoletFieldsAndBison2Blocks) {
  // The fields are text at fixed offsets in a header of zero bytes, and the number ends at the
  // first character that does not belong to it, as in "1024 x".
  std::string header(1084, '\0');
  header.replace(8, 4, "1084");
  header.replace(158, 1, "2");
  header.replace(170, 3, "0.5");
  header.replace(844, 6, "1024 x");
  header.replace(1036, 6, "0.0001");
  const NicoletHeader decoded = DecodeNicoletHeader(header);
  EXPECT_EQ(decoded.dataOffset, 1084);
  EXPECT_EQ(decoded.samplesPerTrace, 1024);
  // Checks scale and offset together: 0.5 * (1000 - 2) = 499. With the two fields exchanged the
  // result would be 1999.
  EXPECT_DOUBLE_EQ(decoded.sampleScale * (1000 - decoded.sampleOffset), 499);
  EXPECT_DOUBLE_EQ(decoded.sampleInterval, 0.0001);

  // Four 2-byte values, low byte first, are followed by two bytes that hold a 4-bit code for each.
  // The codes here are 15, 0, 0 and 15. Code 0 doubles a value, so 2 and 3 become 4 and 6, and
  // code 15 multiplies by 65536.
  const uint8_t block[10] = {1, 0, 2, 0, 3, 0, 4, 0, 0xF0, 0x0F};
  float samples[4];
  DecodeBison2Block(block, samples);
  EXPECT_EQ(samples[0], 65536.0F);
  EXPECT_EQ(samples[1], 4.0F);
  EXPECT_EQ(samples[2], 6.0F);
  EXPECT_EQ(samples[3], 4.0F * 65536);
}

}  // namespace
}  // namespace io
