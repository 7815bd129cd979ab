// SEG-Y import: fixtures written and read back by segyio (see data/make_segy_fixtures.py) in
// every sample format and both byte orders, the byte order found per file, long traces and
// extended textual headers.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "io/import/SegyImport.h"
#include "io/import/tests/SeismicImportFixture.h"
#include "io/import/tests/SegyTestFiles.h"

namespace io {
namespace {

using importtest::SegyFileHeader;
using importtest::SegyTrace;

// Converts whole SEG-Y files and compares the samples written to the profile with those segyio
// read from the same fixtures, or with the numbers a test put in. The byte order comes either from
// the two swap options or, with ControlFormat, from a check of the header, and tests choose one of
// these before Convert because SetUp leaves it open. The made files cover what the fixtures do
// not: very long traces, extended textual headers, and trace-header sample counts that disagree
// with the binary header.
class SegyImportTest : public importtest::SeismicImportFixture {
 protected:
  void SetUp() override {
    SeismicImportFixture::SetUp();
    ImportSettings.InputFormatName = "SEGY";
    ImportSettings.ReadFileHeaderValues = true;
  }
};

// The name must have the form "segy_1_big": the test takes the sample format from the digit at
// index 5, and the test names are cut from the same position.
struct SegyFixtureCase {
  const char* file;         // in tests/data, without extension
  bool swapOptions;         // "swap header" and "swap bytes" set; otherwise the header check finds the order
  bool ibmBox;              // "IBM" ticked
};

// Deriving from SegyImportTest keeps its SetUp and helpers, and the second base adds GetParam.
class SegyFixtureTest : public SegyImportTest, public ::testing::WithParamInterface<SegyFixtureCase> {};

TEST_P(SegyFixtureTest, ReadsTheSamplesSegyioReadsBack) {
  const SegyFixtureCase& c = GetParam();
  const int32_t formatCode = c.file[5] - '0';
  // The common name gives the same output, FIXTURE1.DAT, for all cases.
  CopyFixture(std::string(c.file) + ".sgy", "fixture1.sgy");
  SeismicImport.SwapHeaderBytes = c.swapOptions;
  ImportSettings.SwapBytes = c.swapOptions;
  // The header check is on exactly when the swap options are off, so a case shows one way of
  // finding the byte order without help from the other.
  SeismicImport.ControlFormat = !c.swapOptions;
  // The box must not change the result: format 1 is expected to decode as IBM with the box clear,
  // and format 5 as IEEE with it ticked.
  ImportRun.IbmFloats = c.ibmBox;
  // 16-bit samples are taken as stored; all others are scaled.
  shell::FileHeader.InputScaling = 2;
  const float factor = formatCode == 3 ? 1.0F : 2.0F;
  ChooseFiles({"fixture1.sgy"});

  ASSERT_FALSE(Convert(SegyFormatCode));

  const importtest::WrittenProfile profile = ReadProfile(Output("FIXTURE1.DAT"));
  EXPECT_EQ(profile.header.NumberOfTraces, 3);
  EXPECT_EQ(profile.header.NumberOfSamples, 6);
  EXPECT_FLOAT_EQ(profile.header.TimeIncrement, 100000);  // 100 microseconds in ns
  const std::vector<float> expected = ExpectedSamples(std::string(c.file) + ".expected");
  const std::vector<float> read = AllSamples(profile);
  ASSERT_EQ(read.size(), expected.size());
  for (size_t i = 0; i < read.size(); ++i) {
    // Format 1 is compared within 4 units in the last place, since IBM floats are converted; the
    // other formats must match exactly, the factor 2 being exact in binary.
    if (formatCode == 1) {
      EXPECT_FLOAT_EQ(read[i], factor * expected[i]) << "sample " << i;  // IBM to single precision
    } else {
      EXPECT_EQ(read[i], factor * expected[i]) << "sample " << i;
    }
  }
}

// Formats 1 and 5 in big-endian order appear twice, with different options, to try both ways of
// finding the order and both states of the IBM box.
INSTANTIATE_TEST_SUITE_P(
    SampleFormatsAndByteOrders, SegyFixtureTest,
    ::testing::Values(SegyFixtureCase{"segy_1_big", true, false}, SegyFixtureCase{"segy_1_big", false, true},
                      SegyFixtureCase{"segy_1_little", false, false}, SegyFixtureCase{"segy_2_big", true, false},
                      SegyFixtureCase{"segy_2_little", false, false}, SegyFixtureCase{"segy_3_big", false, false},
                      SegyFixtureCase{"segy_3_little", false, false}, SegyFixtureCase{"segy_5_big", true, true},
                      SegyFixtureCase{"segy_5_big", false, false}, SegyFixtureCase{"segy_5_little", false, false},
                      SegyFixtureCase{"segy_8_big", true, false}, SegyFixtureCase{"segy_8_little", false, false}),
    [](const ::testing::TestParamInfo<SegyFixtureCase>& info) {
      // Gives names such as 1_big_found_ibmbox. They must be unique and made of letters, digits
      // and underscores, so the options are needed to tell apart two cases of the same file.
      return std::string(info.param.file).substr(5) + (info.param.swapOptions ? "_swapped" : "_found") +
             (info.param.ibmBox ? "_ibmbox" : "");
    });

// Both files go into one profile named after the first, so the expected samples are the two lists
// joined. The second file has the opposite byte order and would be misread if the order found for
// the first were kept.
TEST_F(SegyImportTest, TheByteOrderIsFoundForEachFileAndNotCarriedToTheNext) {
  CopyFixture("segy_1_big.sgy", "bigfirst.sgy");
  CopyFixture("segy_1_little.sgy", "litsecnd.sgy");
  SeismicImport.ControlFormat = true;
  ChooseFiles({"bigfirst.sgy", "litsecnd.sgy"});

  ASSERT_FALSE(Convert(SegyFormatCode));

  const std::vector<float> read = AllSamples(ReadProfile(Output("BIGFIRST.DAT")));
  std::vector<float> expected = ExpectedSamples("segy_1_big.expected");
  const std::vector<float> second = ExpectedSamples("segy_1_little.expected");
  expected.insert(expected.end(), second.begin(), second.end());
  ASSERT_EQ(read.size(), expected.size());
  for (size_t i = 0; i < read.size(); ++i) EXPECT_FLOAT_EQ(read[i], expected[i]) << "sample " << i;
}

// Read as a signed 16-bit number, 65535 would be -1. A trace keeps 65500 samples, and the
// remaining 35, or 70 bytes, have to be passed over for the next trace header to be found.
TEST_F(SegyImportTest, CountsUpTo65535AreUnsignedAndTheSamplesPast65500AreSkipped) {
  std::vector<int16_t> first(65535), second(65535);
  for (size_t i = 0; i < first.size(); ++i) {
    first[i] = static_cast<int16_t>(i % 1000);
    // The index is made an int before it is negated, because negating a size_t would wrap. The
    // second trace is the first with its sign changed, so a mix-up of the two shows.
    second[i] = static_cast<int16_t>(-static_cast<int>(i % 1000));
  }
  SeismicImport.SwapHeaderBytes = ImportSettings.SwapBytes = true;
  InputFile("longtrce.sgy", SegyFileHeader(65535, 3) + SegyTrace({}, first) + SegyTrace({}, second));
  ChooseFiles({"longtrce.sgy"});

  ASSERT_FALSE(Convert(SegyFormatCode));

  const importtest::WrittenProfile profile = ReadProfile(Output("LONGTRCE.DAT"));
  EXPECT_EQ(profile.header.NumberOfSamples, 65500);
  ASSERT_EQ(profile.traces.size(), 2U);
  EXPECT_EQ(profile.traces[1][1], -1);
  // 65499 % 1000 = 499, so the last sample kept in the second trace is -499.
  EXPECT_EQ(profile.traces[1][65499], -499);
}

TEST_F(SegyImportTest, ExtendedTextualHeadersAreSkippedInEveryRevision) {
  SeismicImport.SwapHeaderBytes = ImportSettings.SwapBytes = true;
  // The stanza is 16 characters long and is filled up to one 3200-byte record with '@', whose code
  // 0x40 is the EBCDIC blank.
  const std::string endStanza = importtest::AsEbcdic("((SEG: EndText))") + std::string(3200 - 16, '@');
  struct Case {
    int64_t revision;
    int64_t count;
    std::string records;
    std::vector<int16_t> samples;
    size_t traces;
  };
  // A count of -1 leaves the number of records open, and they end with the one that holds the
  // EndText stanza. The other rows give the number directly, 3200 bytes for each record.
  const Case cases[] = {
      {0x0100, 2, std::string(6400, 'x'), {1, 2, 3}, 2},
      {0x0100, -1, std::string(3200, 'x') + endStanza, {1, 2, 3}, 2},
      // Revision-0 writers store the count as well.
      {0, 1, std::string(3200, 'x'), {7}, 1},
      {0, 1, std::string(3200, 'x'), {1, 2, 3, 4}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.revision) + " " + std::to_string(c.count));
    std::string traces;
    for (size_t t = 0; t < c.traces; ++t) traces += SegyTrace({}, c.samples);
    InputFile("extended.sgy", SegyFileHeader(static_cast<int64_t>(c.samples.size()), 3,
                                             {{3501, 2, c.revision}, {3505, 2, c.count}}) +
                                  c.records + traces);
    ChooseFiles({"extended.sgy"});

    ASSERT_FALSE(Convert(SegyFormatCode));

    const importtest::WrittenProfile profile = ReadProfile(Output("EXTENDED.DAT"));
    // If a record were not skipped, its bytes would be taken for a trace header and samples, and
    // the number or content of the traces would be wrong.
    ASSERT_EQ(profile.traces.size(), c.traces);
    for (const std::vector<float>& trace : profile.traces) {
      EXPECT_EQ(trace, std::vector<float>(c.samples.begin(), c.samples.end()));
    }
  }
}

// A trace here takes 240 + 2 * 3 = 246 bytes, so 25 of them take 6150. A count of 0 would mean 240
// bytes and a count of 7 would mean 254, and neither divides 6150, so the binary header's 3 is
// used.
TEST_F(SegyImportTest, TraceHeaderCountsThatAreZeroOrDoNotFitGiveWayToTheBinaryHeader) {
  SeismicImport.SwapHeaderBytes = ImportSettings.SwapBytes = true;
  ImportConversion.ReadTraceHeader = true;
  for (const int64_t headerCount : {0, 7}) {
    SCOPED_TRACE(headerCount);
    std::string file = SegyFileHeader(3, 3);
    // SegyTrace writes the true count 3 first and then the given values, so headerCount replaces
    // it in bytes 115-116. The first sample is the trace's number, which makes trace 25
    // recognisable below.
    for (int16_t t = 1; t <= 25; ++t) file += SegyTrace({{115, 2, headerCount}}, {t, 2, 3});
    InputFile("counts.sgy", file);
    ChooseFiles({"counts.sgy"});

    ASSERT_FALSE(Convert(SegyFormatCode));

    const importtest::WrittenProfile profile = ReadProfile(Output("COUNTS__.DAT"));
    ASSERT_EQ(profile.traces.size(), 25U);
    EXPECT_EQ(profile.traces[24], (std::vector<float>{25, 2, 3}));
    const std::string note = "traceheader sample numbers do not fit " + inputDir_ + "/counts.sgy";
    const std::string report = FileContent(projectDir_ + "/IMPORT.REP");
    ASSERT_NE(report.find(note), std::string::npos);
    // The second search starts one character past the first hit. The note must appear once for 25
    // traces, and also in the second round, so the first round's note must not remain in the
    // report.
    EXPECT_EQ(report.find(note, report.find(note) + 1), std::string::npos) << "said once";
    EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  }
}

// The counts 2 and 4 account for the file exactly, 244 + 248 bytes after the file header, so they
// are used. The profile has 4 samples per trace from the binary header, and the shorter trace is
// filled up with zeros.
TEST_F(SegyImportTest, TraceHeaderCountsThatFitTheFileGiveEachTraceItsLength) {
  SeismicImport.SwapHeaderBytes = ImportSettings.SwapBytes = true;
  ImportConversion.ReadTraceHeader = true;
  InputFile("lengths.sgy", SegyFileHeader(4, 3) + SegyTrace({}, {1, 2}) + SegyTrace({}, {3, 4, 5, 6}));
  ChooseFiles({"lengths.sgy"});

  ASSERT_FALSE(Convert(SegyFormatCode));

  const importtest::WrittenProfile profile = ReadProfile(Output("LENGTHS_.DAT"));
  ASSERT_EQ(profile.traces.size(), 2U);
  EXPECT_EQ(profile.traces[0], (std::vector<float>{1, 2, 0, 0}));
  EXPECT_EQ(profile.traces[1], (std::vector<float>{3, 4, 5, 6}));
}

TEST_F(SegyImportTest, LittleEndianSamplesFollowTheByteOrderFoundForTheHeader) {
  // These formats store more than one byte per sample, so a wrong byte order would show in the
  // values.
  for (const char* fixture : {"segy_1_little", "segy_2_little", "segy_3_little", "segy_5_little"}) {
    SCOPED_TRACE(fixture);
    CopyFixture(std::string(fixture) + ".sgy", "little.sgy");
    // "swap bytes" ticked as the window ticks it with "read fileheader" and "control format".
    ImportSettings.SwapBytes = true;
    // The options are set inside the loop so that each fixture starts from the same state,
    // whatever the last conversion left. SwapBytes contradicts these little-endian files, and the
    // order found for the header has to prevail over it.
    SeismicImport.SwapHeaderBytes = false;
    SeismicImport.ControlFormat = true;
    ChooseFiles({"little.sgy"});

    ASSERT_FALSE(Convert(SegyFormatCode));

    const std::vector<float> read = AllSamples(ReadProfile(Output("LITTLE__.DAT")));
    const std::vector<float> expected = ExpectedSamples(std::string(fixture) + ".expected");
    ASSERT_EQ(read.size(), expected.size());
    for (size_t i = 0; i < read.size(); ++i) EXPECT_FLOAT_EQ(read[i], expected[i]) << "sample " << i;
  }
}

// Format 2 stores 16-bit integers, in which 1.2 or 3.75 would lose its fraction. Float input is
// therefore expected to keep its values although that format is chosen, both for IEEE samples and
// for the IBM samples of the fixture.
TEST_F(SegyImportTest, FloatSamplesKeepTheirValuesWithTheDefaultOutputFormat) {
  SeismicImport.SwapHeaderBytes = ImportSettings.SwapBytes = true;
  const std::vector<float> small{1.2F, 2.5F, 3.75F, 5.24F};
  struct Case {
    std::string file;
    std::vector<float> expected;
  };
  const Case cases[] = {
      {SegyFileHeader(4, 5) + importtest::SegyFloatTrace({}, small), small},
      {FileContent(std::string(SV_TEST_DATA_DIR) + "/segy_1_big.sgy"), ExpectedSamples("segy_1_big.expected")},
  };
  for (const Case& c : cases) {
    // Chosen anew for each file, so that the second case also starts from the integer format even
    // if the first conversion changed it.
    shell::FileHeader.DataFormat = 2;  // "new 16 bit integer"
    InputFile("floats.sgy", c.file);
    ChooseFiles({"floats.sgy"});

    ASSERT_FALSE(Convert(SegyFormatCode));

    const std::vector<float> read = AllSamples(ReadProfile(Output("FLOATS__.DAT")));
    ASSERT_EQ(read.size(), c.expected.size());
    for (size_t i = 0; i < read.size(); ++i) EXPECT_FLOAT_EQ(read[i], c.expected[i]) << "sample " << i;
  }
}

}  // namespace
}  // namespace io
