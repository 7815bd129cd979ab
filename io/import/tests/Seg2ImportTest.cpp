// SEG-2 import: fixtures written after the published layout (see data/make_seg2_fixtures.py)
// in every data format, both byte orders and both string terminator sizes, read sample for
// sample with their trace descriptor values; sample intervals, markers, time resampling,
// undeclared traces, file-name numbers and the amplitude correction.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "io/import/Seg2Import.h"
#include "io/import/tests/Seg2TestFiles.h"
#include "io/import/tests/SeismicImportFixture.h"

namespace io {
namespace {

// Builds or copies SEG-2 files, converts them and compares samples, trace headers and messages.
// Seg2File makes small files from a declared trace count and a list of traces with descriptor
// strings and samples; some tests then change single bytes to break one rule of the layout. SetUp
// turns the format control on for all tests here, and each test sets its further options in the
// shared globals before Convert. A test that converts more than once under new names must empty
// the output folder in between, because ReadOnlyOutput expects one profile. Convert returns true
// for an aborted run.
class Seg2ImportTest : public importtest::SeismicImportFixture {
 protected:
  void SetUp() override {
    // The base runs first, so the two settings below stand whatever it writes to the globals.
    SeismicImportFixture::SetUp();
    ImportSettings.InputFormatName = "SEG2";
    SeismicImport.ControlFormat = true;
  }
};

struct Seg2FixtureCase {
  const char* file;  // in tests/data, without extension
  bool bigEndian;
};

// Joins the set-up above with a parameter, so the one test body runs once for each fixture and
// reports each by its own name.
class Seg2FixtureTest : public Seg2ImportTest, public ::testing::WithParamInterface<Seg2FixtureCase> {};

TEST_P(Seg2FixtureTest, ReadsEverySampleAndTheTraceDescriptors) {
  const Seg2FixtureCase& c = GetParam();
  CopyFixture(std::string(c.file) + ".sg2", "fixture.sg2");
  ImportSettings.SwapBytes = c.bigEndian;
  // A scaling other than 1 shows that it is applied to every data format; the expected samples are
  // doubled below to match.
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
  // For trace 1 the receiver is at 1.5 and the shot at 0.5, so the midpoint is 1. Distance repeats
  // the receiver position 1.5 and is not the shot to receiver offset, which would be 1.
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

// Five data formats in two byte orders make ten runs. The name drops the five characters of
// "seg2_", so seg2_1_little is reported as 1_little.
INSTANTIATE_TEST_SUITE_P(
    DataFormatsAndByteOrders, Seg2FixtureTest,
    ::testing::Values(Seg2FixtureCase{"seg2_1_little", false}, Seg2FixtureCase{"seg2_1_big", true},
                      Seg2FixtureCase{"seg2_2_little", false}, Seg2FixtureCase{"seg2_2_big", true},
                      Seg2FixtureCase{"seg2_3_little", false}, Seg2FixtureCase{"seg2_3_big", true},
                      Seg2FixtureCase{"seg2_4_little", false}, Seg2FixtureCase{"seg2_4_big", true},
                      Seg2FixtureCase{"seg2_5_little", false}, Seg2FixtureCase{"seg2_5_big", true}),
    [](const ::testing::TestParamInfo<Seg2FixtureCase>& info) { return std::string(info.param.file).substr(5); });

using importtest::Seg2File;
using importtest::Seg2TestTrace;

TEST_F(Seg2ImportTest, SampleIntervalsInTheProfilesTimeUnit) {
  struct Case {
    const char* unit;
    const char* seconds;
    float increment;
  };
  // Intervals rounded in the file are brought back to binary fractions of a millisecond: 0.031 ms
  // becomes 1/32 = 0.03125 and 0.016 ms becomes 1/64 = 0.015625. 0.25 ms is already one and stays.
  // The last unit is the micro sign as the single byte 0xB5.
  for (const Case& c : {Case{"ms", "0.000031", 0.03125F}, Case{"ms", "0.000016", 0.015625F},
                        Case{"ms", "0.00025", 0.25F}, Case{"ns", "0.000001", 1000}, Case{"\xB5s", "0.00025", 250}}) {
    shell::FileHeader.TimeDimension = c.unit;
    InputFile("interval.sg2", Seg2File(1, {{{std::string("SAMPLE_INTERVAL ") + c.seconds}, {1, 2, 3, 4}}}));
    ChooseFiles({"interval.sg2"});
    ASSERT_FALSE(Convert(Seg2FormatCode)) << c.seconds;
    EXPECT_FLOAT_EQ(ReadOnlyOutput().profile.header.TimeIncrement, c.increment) << c.unit << " " << c.seconds;
  }
}

TEST_F(Seg2ImportTest, MarkersFileNameNumbersAndStringsAfterStackCount) {
  // Each trace tries another rule: a marker on the first trace, which comes out as 0; a marker
  // with a line number; a record number from the strings; and a receiver location placed behind
  // STACK_COUNT, where strings are no longer taken.
  InputFile("line12.sg2", Seg2File(4, {{{"SPR_MARKER 7"}, {1}},
                                       {{"SPR_MARKER 4", "LINE_ID 9"}, {2}},
                                       {{"COLOUR 33", "SPR_MARKER 5"}, {3}},
                                       {{"STACK_COUNT 2", "RECEIVER_LOCATION 4 5 6"}, {4}}}));
  ChooseFiles({"line12.sg2"});

  ASSERT_FALSE(Convert(Seg2FormatCode));

  const auto result = ReadOnlyOutput();
  ASSERT_EQ(result.headers.size(), 4U);
  EXPECT_EQ(result.headers[0].Marker, 0);
  EXPECT_EQ(result.headers[1].Marker, 4);
  EXPECT_EQ(result.headers[2].Marker, 5);
  EXPECT_EQ(result.headers[0].FieldRecordNumber, 12);  // the digits of the file name
  EXPECT_EQ(result.headers[2].FieldRecordNumber, 33);  // "COLOUR " replaces them
  EXPECT_EQ(result.headers[1].EnsembleNumber, 9);
  EXPECT_DOUBLE_EQ(result.headers[3].RecX, 0);  // skipped after "STACK_COUNT "

  InputFile("line12345.sg2", Seg2File(1, {{{}, {1}}}));
  ChooseFiles({"line12345.sg2"});
  // The second file has another name and would leave a second profile beside the first, which
  // ReadOnlyOutput does not expect.
  std::filesystem::remove_all(rawDataDir_);
  std::filesystem::create_directories(rawDataDir_);
  ASSERT_FALSE(Convert(Seg2FormatCode));
  EXPECT_EQ(ReadOnlyOutput().headers.at(0).FieldRecordNumber, 0);  // five digits are no number
}

TEST_F(Seg2ImportTest, TimeResamplingKeepsEveryKthSampleFromTheKthOn) {
  std::vector<int16_t> samples(1000);
  // Each sample holds its own number counted from 1, so a kept value tells which sample was taken.
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(i + 1);
  SeismicImport.TimeResampling = 2;
  shell::FileHeader.TimeDimension = "ms";
  InputFile("resample.sg2", Seg2File(1, {{{"SAMPLE_INTERVAL 0.001"}, samples}}));
  ChooseFiles({"resample.sg2"});

  ASSERT_FALSE(Convert(Seg2FormatCode));

  const auto result = ReadOnlyOutput();
  EXPECT_EQ(result.profile.header.NumberOfSamples, 500);
  EXPECT_FLOAT_EQ(result.profile.header.TimeIncrement, 2);
  ASSERT_EQ(result.profile.traces.size(), 1U);
  // With a factor of 2 the samples 2, 4, ... 1000 are kept, not 1, 3, ... 999. That makes 500
  // samples, and the interval doubles from 1 ms to 2 ms.
  EXPECT_EQ(result.profile.traces[0][0], 2);
  EXPECT_EQ(result.profile.traces[0][499], 1000);
}

TEST_F(Seg2ImportTest, CheckTraceLengthPadsCombinedFilesToTheLongestTrace) {
  InputFile("short.sg2", Seg2File(1, {{{}, {1, 2, 3}}}));
  InputFile("long.sg2", Seg2File(1, {{{}, {4, 5, 6, 7, 8}}}));
  ChooseFiles({"short.sg2", "long.sg2"});
  ImportConversion.ConversionSequence = "combine lines/shots";
  // A profile has one sample count for all its traces. With this check the longest chosen file
  // sets it to 5, and the shorter trace is filled with zeros at its end.
  ImportRun.CheckTraceLength = true;

  ASSERT_FALSE(Convert(Seg2FormatCode));

  const auto result = ReadOnlyOutput();
  EXPECT_EQ(result.profile.header.NumberOfSamples, 5);
  ASSERT_EQ(result.profile.traces.size(), 2U);
  // The traces follow the order of the choice, not of the names, by which long.sg2 would come
  // first.
  EXPECT_EQ(result.profile.traces[0], (std::vector<float>{1, 2, 3, 0, 0}));
  EXPECT_EQ(result.profile.traces[1], (std::vector<float>{4, 5, 6, 7, 8}));
}

TEST_F(Seg2ImportTest, ControlFormatTakesManyFileStringsWhenTheTracePointersAgree) {
  // One trace allows 4 + 34 strings and scanned bytes before it; these files hold more.
  std::vector<std::string> strings;
  // 60 strings are well above the 38 that one trace allows, so the count alone looks wrong and the
  // trace pointers have to decide.
  for (int i = 0; i < 60; ++i) strings.push_back("NOTE line " + std::to_string(i));
  const std::string path = inputDir_ + "/strings.sg2";
  std::string wrongPointer = Seg2File(1, {{{}, {1, 2, 3}}}, strings, true);
  // The trace pointers follow the 32 bytes of the file descriptor block, so this moves the pointer
  // of the only trace four bytes past its start.
  wrongPointer[32] = static_cast<char>(wrongPointer[32] + 4);
  struct Case {
    std::string file;
    bool converted;
    std::vector<std::string> messages;
  };
  // The first two files differ only in the last argument of Seg2File. One converts in silence and
  // the other with a request to check the result, while the wrong pointer stops the run before
  // anything is written.
  const Case cases[] = {
      {Seg2File(1, {{{}, {1, 2, 3}}}, strings, true), true, {}},
      {Seg2File(1, {{{}, {1, 2, 3}}}, strings, false), true,
       {"more descriptor strings in " + path + " than control format expects - please check the result"}},
      {wrongPointer, false, {"error during checking fileheader values - please check format"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.converted);
    std::filesystem::remove_all(rawDataDir_);
    std::filesystem::create_directories(rawDataDir_);
    prompter_.Clear();
    InputFile("strings.sg2", c.file);
    ChooseFiles({"strings.sg2"});

    // Convert reports an abort, the opposite of converted, hence the negation.
    EXPECT_EQ(Convert(Seg2FormatCode), !c.converted);

    EXPECT_EQ(prompter_.MessageTexts(), c.messages);
    if (c.converted) {
      EXPECT_EQ(AllSamples(ReadOnlyOutput().profile), (std::vector<float>{1, 2, 3}));
    }
  }
}

TEST_F(Seg2ImportTest, UndeclaredTracesAreReadWhileTheirSampleCountStaysTheSame) {
  struct Case {
    std::vector<Seg2TestTrace> traces;
    size_t converted;
  };
  const Seg2TestTrace three{{}, {1, 2, 3}};
  const Seg2TestTrace four{{}, {1, 2, 3, 4}};
  // In the second case the reading ends at the trace with four samples, and the third trace is not
  // taken either although its count fits again. The run still counts as successful.
  for (const Case& c : {Case{{three, three, three}, 3}, Case{{three, four, three}, 1}}) {
    std::filesystem::remove_all(rawDataDir_);
    std::filesystem::create_directories(rawDataDir_);
    // The file declares one trace while holding three; the other two are the undeclared ones.
    InputFile("declared.sg2", Seg2File(1, c.traces));
    ChooseFiles({"declared.sg2"});
    ASSERT_FALSE(Convert(Seg2FormatCode));
    EXPECT_EQ(ReadOnlyOutput().headers.size(), c.converted);
  }
}

TEST_F(Seg2ImportTest, TheNextTraceIsFoundByItsIdentifierWhenTheBlockSizeDoesNotLeadThere) {
  struct Case {
    char dataBlockSize;    // of the first trace, which holds 4 bytes of samples
    bool ignoreBlockSize;  // "ignore blocksize"
  };
  // 4 is the true size and 1 is too small. 0 and 40 are tried with the size ignored: 40 bytes from
  // the first samples, past 4 of samples and 36 of the second trace, would lead to the end of the
  // file.
  for (const Case& c : {Case{4, false}, Case{1, false}, Case{0, true}, Case{40, true}}) {
    std::string file = Seg2File(2, {{{}, {1, 2}}, {{}, {3, 4}}});
    // Each trace takes 36 bytes, a 32-byte descriptor block and 4 bytes of samples, so the first
    // starts 72 bytes before the end. The size of its data block stands at byte 4 of the
    // descriptor, and its low byte is replaced here.
    file[file.size() - 2 * 36 + 4] = c.dataBlockSize;
    ImportConversion.ReadTraceHeader = c.ignoreBlockSize;
    std::filesystem::remove_all(rawDataDir_);
    std::filesystem::create_directories(rawDataDir_);
    InputFile("blocks.sg2", file);
    ChooseFiles({"blocks.sg2"});

    ASSERT_FALSE(Convert(Seg2FormatCode));

    const auto result = ReadOnlyOutput();
    ASSERT_EQ(result.profile.traces.size(), 2U) << int{c.dataBlockSize};
    EXPECT_EQ(result.profile.traces[1], (std::vector<float>{3, 4})) << int{c.dataBlockSize};
  }
}

TEST_F(Seg2ImportTest, AmplitudesAreCorrectedByDescalingAndStack) {
  ImportSettings.ReadFileHeaderValues = true;  // "correct ampl."
  // Samples are multiplied by the descaling factor and divided by the stack: 2 * 3 / 2 = 3 and -4
  // * 3 / 2 = -6. The second trace has a stack of 0, which must not be used as a divisor.
  InputFile("descale.sg2", Seg2File(2, {{{"DESCALING_FACTOR 3", "STACK 2"}, {2, -4}}, {{"STACK 0"}, {2, -4}}}));
  ChooseFiles({"descale.sg2"});

  ASSERT_FALSE(Convert(Seg2FormatCode));

  const auto result = ReadOnlyOutput();
  ASSERT_EQ(result.profile.traces.size(), 2U);
  EXPECT_EQ(result.profile.traces[0], (std::vector<float>{3, -6}));
  EXPECT_EQ(result.profile.traces[1], (std::vector<float>{2, -4}));  // no stack: unchanged
}

}  // namespace
}  // namespace io
