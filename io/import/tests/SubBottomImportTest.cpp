// KGS, JSF and PS3-Sonne traces: 240-byte trace headers with the sample count, interval, start
// time, positions and markers, and their samples in each layout and byte order.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/import/SubBottomImport.h"
#include "io/import/tests/RadarFixtures.h"
#include "io/import/tests/RecorderImportFixture.h"

namespace io {
namespace {

// Converts KGS, JSF and PS3-Sonne fixtures and checks the samples against reference files and the
// header fields against values worked out by hand. Damaged inputs are copies of the same fixtures
// with bytes overwritten or cut off. Several conversions in one test are separated by Reset, which
// empties the output folder and the messages but keeps the import options and the time unit. A
// loop therefore sets the options its cases differ in before it converts.
class SubBottomImportTest : public importtest::RecorderImportFixture {
 protected:
  void Reset() {
    std::filesystem::remove_all(rawDataDir_);
    std::filesystem::create_directories(rawDataDir_);
    prompter_.Clear();
  }
};

TEST_F(SubBottomImportTest, KgsSamplesInEachLayoutAndByteOrder) {
  struct Case {
    std::string name;
    bool swap, ibm;
  };
  // The float and integer files of one byte order run with identical options, so the reader has to
  // tell these layouts apart from the file itself. Only IBM floats are announced by an option.
  for (const Case& c : {Case{"kgs_float_little", false, false}, Case{"kgs_float_big", true, false},
                        Case{"kgs_ibm_big", true, true}, Case{"kgs_int_little", false, false},
                        Case{"kgs_int_big", true, false}}) {
    SCOPED_TRACE(c.name);
    Reset();
    ImportSettings.SwapBytes = c.swap;
    ImportRun.IbmFloats = c.ibm;
    EXPECT_FALSE(ConvertFixtures(KgsFormat, {c.name + ".kgs"}));
    const ProfileWithHeaders result = ReadOnlyOutput();
    EXPECT_EQ(AllSamples(result.profile), ExpectedSamples(c.name + ".expected"));
    EXPECT_FLOAT_EQ(result.profile.header.TimeIncrement, 250000.0F);  // 250 us in ns
    ASSERT_EQ(result.headers.size(), 3U);
    EXPECT_DOUBLE_EQ(result.headers[2].Distance, 20);
    EXPECT_DOUBLE_EQ(result.headers[0].CMPX, 3);  // (1 + 5) / 2
    EXPECT_DOUBLE_EQ(result.headers[0].RecZ, 7);
  }
}

TEST_F(SubBottomImportTest, KgsMarkerNumberRepeatedOnTracesMarksTheFirstOnly) {
  // Three options are changed for the one conversion: markers and start time are read only on
  // request, and the unit ms turns 4000 us into 4 and 250 us into 0.25.
  ImportConversion.ReadMarkerEvent = true;
  ImportSettings.ReadStartTime = true;
  shell::FileHeader.TimeDimension = "ms";
  EXPECT_FALSE(ConvertFixtures(KgsFormat, {"kgs_float_little.kgs"}));
  const ProfileWithHeaders result = ReadOnlyOutput();
  ASSERT_EQ(result.headers.size(), 3U);
  // A value above 100 refers to an entry in the comment file. The following traces carry the same
  // number and must stay at 0, or one event would be marked several times.
  EXPECT_GT(result.headers[0].Marker, 100);  // the text "7" in the comment file
  EXPECT_EQ(result.headers[1].Marker, 0);
  EXPECT_EQ(result.headers[2].Marker, 0);
  EXPECT_DOUBLE_EQ(result.profile.header.StartTime, 4);  // 4000 us
  EXPECT_FLOAT_EQ(result.profile.header.TimeIncrement, 0.25F);
}

// The marker that starts every message gives the byte order, whatever "swap bytes" says.
TEST_F(SubBottomImportTest, JsfTracesInBothByteOrdersPassOverOtherMessages) {
  SeismicImport.CoordinatesInArcSeconds = true;  // "coord. in degree"
  // Each file runs once with the fitting option and once with the opposite one, and the expected
  // values are the same for both.
  for (const auto& [name, swap] : {std::pair{"sonar_little", false}, std::pair{"sonar_big", true},
                                   std::pair{"sonar_little", true}, std::pair{"sonar_big", false}}) {
    SCOPED_TRACE(std::string(name) + (swap ? " swap bytes" : ""));
    Reset();
    ImportSettings.SwapBytes = swap;
    EXPECT_FALSE(ConvertFixtures(JsfFormat, {std::string(name) + ".jsf"}));
    const ProfileWithHeaders result = ReadOnlyOutput();
    EXPECT_EQ(AllSamples(result.profile), ExpectedSamples(std::string(name) + ".expected"));
    EXPECT_FLOAT_EQ(result.profile.header.TimeIncrement, 50000.0F);  // 50000 ns
    ASSERT_EQ(result.headers.size(), 3U);
    const shell::TTraceHeader& second = result.headers[1];
    // The stored 2400001 is in ten-thousandths of an arc minute: 240.0001 minutes, or about
    // 4.0000017 degrees. The tolerance of 1e-9 is small enough to notice if the last digit were
    // lost.
    EXPECT_NEAR(second.RecX, 2400001 / 10000.0 * 60 / 3600, 1e-9);  // 4 degrees and a little
    EXPECT_NEAR(second.ShotY, 2.0, 1e-9);
    EXPECT_EQ(second.FieldRecordNumber, 41);
    EXPECT_EQ(second.TraceInRecord, 2);
    // The delay is stored as a number of samples, here 3, and is multiplied by the interval of
    // 50000 ns.
    EXPECT_FLOAT_EQ(second.TimeDelay, 3 * 50000.0F);
    EXPECT_GT(second.Marker, 100);
    EXPECT_EQ(result.headers[0].Marker, 0);
    // TimeCollect is in seconds of the day, 13:14:16. TimeStamp counts hundredths of a second and
    // includes the day, at 8640000 per day.
    EXPECT_DOUBLE_EQ(second.TimeCollect, 13 * 3600 + 14 * 60 + 16);
    EXPECT_EQ(second.TimeStamp, 12 * 8640000 + 13 * 360000 + 14 * 6000 + 16 * 100);
  }
}

TEST_F(SubBottomImportTest, JsfSampleIntervalFollowsTheTimeUnit) {
  struct Case {
    const char* unit;
    bool psNs;
    float increment;
  };
  // The file stores 50000 ns, which is 0.05 ms or 50 us. PsNsTimeIncrement divides the result by
  // another 1000. The byte B5 is the micro sign in a single-byte character set. Reset does not
  // restore the unit, so both settings are assigned for every case.
  for (const Case& c : {Case{"ms", false, 0.05F}, Case{"ns", false, 50000}, Case{"\xB5s", false, 50},
                        Case{"ms", true, 0.00005F}}) {
    SCOPED_TRACE(c.unit);
    Reset();
    shell::FileHeader.TimeDimension = c.unit;
    ImportSettings.PsNsTimeIncrement = c.psNs;
    EXPECT_FALSE(ConvertFixtures(JsfFormat, {"sonar_little.jsf"}));
    EXPECT_FLOAT_EQ(ReadOnlyOutput().profile.header.TimeIncrement, c.increment);
  }
}

TEST_F(SubBottomImportTest, BrokenJsfMessagesConvertTheWholeTracesBefore) {
  const std::string file = FileContent(std::string(SV_TEST_DATA_DIR) + "/sonar_little.jsf");
  // The third trace message's body size (at byte 12 of its header) made larger than the file.
  const size_t third = file.rfind(std::string("\x01\x16\x0a\x01\x50\x00", 6));
  ASSERT_NE(third, std::string::npos);
  std::string beyond = file;
  // Byte 15 is the highest byte of the 4-byte size, which is stored low byte first. The size
  // becomes at least 0x70000000, beyond the file but still positive as a signed number.
  beyond[third + 15] = '\x70';
  struct Case {
    std::string name, bytes;
  };
  for (const Case& c : {Case{"cut", file.substr(0, file.size() - 3)}, Case{"size beyond the file", beyond}}) {
    SCOPED_TRACE(c.name);
    Reset();
    InputFile("broken.jsf", c.bytes);
    ChooseFiles({"broken.jsf"});
    EXPECT_TRUE(Convert(JsfFormat));
    const std::vector<float> expected = ExpectedSamples("sonar_little.expected");
    // Traces have 8 samples, so the first 16 are the two whole ones. A missing end and an
    // excessive size must lead to the same result and the same message.
    EXPECT_EQ(AllSamples(ReadOnlyOutput().profile), std::vector<float>(expected.begin(), expected.begin() + 16));
    EXPECT_EQ(prompter_.MessageTexts(),
              std::vector<std::string>{"trace 3 of " + inputDir_ +
                                       "/broken.jsf is cut off by the end of the file - the traces before it are converted"});
  }
}

TEST_F(SubBottomImportTest, Ps3SonneSamplesHeadersAndDelays) {
  ImportSettings.ReadStartTime = true;
  shell::FileHeader.TimeDimension = "ms";
  EXPECT_FALSE(ConvertFixtures(Ps3SonneFormat, {"sonne.ps3"}));
  const ProfileWithHeaders result = ReadOnlyOutput();
  EXPECT_EQ(AllSamples(result.profile), ExpectedSamples("sonne.expected"));
  EXPECT_FLOAT_EQ(result.profile.header.TimeIncrement, 0.125F);
  // The delays differ between traces, from 100 to 300, and the profile starts at the smallest so
  // that no trace begins before it.
  EXPECT_DOUBLE_EQ(result.profile.header.StartTime, 100);  // the smallest delay
  ASSERT_EQ(result.headers.size(), 3U);
  const shell::TTraceHeader& t = result.headers[0];
  EXPECT_FLOAT_EQ(t.TimeDelay, 100);  // 75 / 0.75
  EXPECT_FLOAT_EQ(result.headers[2].TimeDelay, 300);
  // A negative scale divides, so a stored 500000 becomes 5000 with -100, and a stored height of 40
  // becomes 4 with -10.
  EXPECT_DOUBLE_EQ(t.ShotX, 5000);  // coordinate scale -100
  EXPECT_DOUBLE_EQ(t.RecX, 5000);   // no receiver position: the shot's
  EXPECT_DOUBLE_EQ(t.ShotZ, 4);     // height scale -10
  EXPECT_DOUBLE_EQ(t.RecZ, 3);
  EXPECT_DOUBLE_EQ(result.headers[1].Distance, 10);
  EXPECT_EQ(t.EnsembleNumber, 77);
  EXPECT_EQ(t.FieldRecordNumber, 7);
  // 4:05:06.25 in seconds. The time stamp holds the same time in hundredths, where the quarter
  // second is 25, with 3 days added.
  EXPECT_DOUBLE_EQ(t.TimeCollect, 4 * 3600 + 5 * 60 + 6 + 0.25);
  EXPECT_EQ(t.TimeStamp, 3 * 8640000 + 4 * 360000 + 5 * 6000 + 6 * 100 + 25);
}

TEST_F(SubBottomImportTest, FirstTraceCountsMustFitTheFile) {
  struct Case {
    int32_t code;
    std::string fixture;
    int16_t count;  // written over the first trace header's count (byte 114)
    size_t cut;     // bytes taken from the end
    size_t traces;
    std::string message;
  };
  const std::string doesNotFit = " - please check format";
  const std::string cutOff = " is cut off by the end of the file - the traces before it are converted";
  // The first two counts are too large for the length of the file and nothing is converted. The
  // other two cases lose 3 bytes at the end, so the length is no longer a whole number of traces;
  // this must not be taken for a wrong format, and the two traces before the cut are kept.
  const Case cases[] = {
      {Ps3SonneFormat, "sonne.ps3", 127, 0, 0, "number of samples per trace does not fit " + inputDir_ + "/sonne.ps3" + doesNotFit},
      {KgsFormat, "kgs_float_little.kgs", 60, 0, 0,
       "number of samples per trace does not fit " + inputDir_ + "/kgs_float_little.kgs" + doesNotFit},
      // A file cut within its last trace keeps the count of its headers.
      {Ps3SonneFormat, "sonne.ps3", 5, 3, 2, "trace 3 of " + inputDir_ + "/sonne.ps3" + cutOff},
      {KgsFormat, "kgs_float_little.kgs", 6, 3, 2, "trace 3 of " + inputDir_ + "/kgs_float_little.kgs" + cutOff},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture + " " + std::to_string(c.count));
    Reset();
    std::string bytes = FileContent(std::string(SV_TEST_DATA_DIR) + "/" + c.fixture);
    // Overwrites two bytes in the machine's byte order; the length stays the same, so only the
    // count disagrees with the file.
    std::memcpy(bytes.data() + 114, &c.count, sizeof c.count);
    InputFile(c.fixture, bytes.substr(0, bytes.size() - c.cut));
    ChooseFiles({c.fixture});
    EXPECT_TRUE(Convert(c.code));
    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{c.message});
    const std::vector<std::string> outputs = importtest::DataFilesIn(rawDataDir_);
    // A refused file must leave no empty profile behind, so the number of files is checked before
    // one is opened.
    ASSERT_EQ(outputs.size(), c.traces == 0 ? 0U : 1U);
    if (c.traces > 0) {
      EXPECT_EQ(ReadProfile(Output(outputs[0])).traces.size(), c.traces);
    }
  }
}

TEST(Ps3SonneSampleTest, TwelveBitsWithSignAndGainCode) {
  // The low four bits of the first byte and the second byte form the 12-bit value, the next bit is
  // the sign and the two above it the gain code. 0x35 0x10 holds 0x510 = 1296, negative, with code
  // 1, which divides by 32: 2.5 * 1296 / 32 = 101.25. Code 2 divides by 4 and code 3 leaves the
  // value as it is.
  EXPECT_FLOAT_EQ(Ps3SonneSample(0x35, 0x10), -101.25F);
  EXPECT_FLOAT_EQ(Ps3SonneSample(0x4F, 0xFF), 2.5F * 4095 / 4);
  EXPECT_FLOAT_EQ(Ps3SonneSample(0x60, 0x01), 2.5F);
  EXPECT_FLOAT_EQ(Ps3SonneSample(0x00, 0x00), 0.0F);
}

}  // namespace
}  // namespace io
