// The text trace formats: numpy-written matrices and columns in every separator and line-end
// style read back value for value (data/make_text_import_fixtures.py), the header and
// trace-header line skips, the sample counts the files give, the 3D lines of a QUORVEN block,
// the three-column traces and the GEOTOMCG traces with their exchange after the conversion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/import/AsciiTraceImport.h"
#include "io/import/AsciiTraceText.h"
#include "io/import/tests/RadarFixtures.h"
#include "io/import/tests/SeismicImportFixture.h"
#include "processing/steps/StepRoutineInstall.h"
#include "shell/profile/ProfileState.h"

namespace io {
namespace {

using importtest::SeismicImportFixture;

// The return value counts every run in the line, even those beyond the capacity of the buffer: "1
// 2 3 4 5" gives 5 with three values stored. A caller can thus tell short and long lines from the
// result. The second argument scales each value, so 1.5 is stored as 3.
TEST(AsciiMatrixLine, RunsOfNumberCharactersAreTheValues) {
  struct Case {
    const char* line;
    int32_t runs;
    std::vector<float> values;  // the first three, times 2
  };
  const Case cases[] = {
      {"1.5,-2e3;x 7", 3, {3, -4000, 14}},
      {"Time 5", 2, {0, 10, 0}},  // the run "e" of "Time" counts as a value 0
      {"12.\t+4 E", 3, {24, 8, 0}},
      {"", 0, {0, 0, 0}},
      {"1 2 3 4 5", 5, {2, 4, 6}},  // only three are kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The buffer starts at zero for each case, so the places beyond the last run are expected to
    // be zero whether or not the parser writes them.
    std::vector<float> values(3, 0.0F);
    EXPECT_EQ(ParseMatrixLine(c.line, 2, values.data(), 3), c.runs);
    EXPECT_EQ(values, c.values);
  }
}

// The position is passed by reference and moves on with each call, so repeated calls walk through
// the line. Adjacent separators, such as the blank and semicolon after "12.", give no empty token
// between them; an empty token therefore means that the line is used up.
TEST(AsciiLineToken, ATokenEndingInAPointGetsAZero) {
  int position = 1;
  const std::string line = "  12. ;-3\t4.5";
  EXPECT_EQ(NextLineToken(line, position, " ;\t"), "12.0");
  EXPECT_EQ(NextLineToken(line, position, " ;\t"), "-3");
  EXPECT_EQ(NextLineToken(line, position, " ;\t"), "4.5");
  EXPECT_EQ(NextLineToken(line, position, " ;\t"), "");
}

// Fixture for conversions of text files. In these formats the two free-layout header sizes count
// lines to skip, not bytes: one at the start of the file, the other before each trace.
class AsciiTraceImportTest : public SeismicImportFixture {
 protected:
  void SetUp() override {
    // The base set-up runs first, then the line skips are cleared. They are global settings, and a
    // value left by another test would make a conversion swallow data lines.
    SeismicImportFixture::SetUp();
    ImportSettings.FreeFileHeaderSize = 0;
    ImportSettings.FreeTraceHeaderSize = 0;
  }

  // The line end is also put after the last line, so the text ends with a complete line. That
  // matters to the formats here that take an unfinished last line for a cut-off file.
  static std::string Lines(const std::vector<std::string>& lines, const std::string& end = "\n") {
    std::string text;
    for (const std::string& line : lines) text += line + end;
    return text;
  }

  // Converts `text` as the file "cut.txt" in `code` into an empty ROHDATA; the run's result is
  // `aborted` and its traces are read back.
  std::vector<std::vector<float>> ConvertText(int32_t code, const std::string& text, bool& aborted) {
    // Tests call this several times, so the output folder and the recorded messages are emptied
    // first. Otherwise the result of the run before would be read or counted along with this one.
    std::filesystem::remove_all(rawDataDir_);
    std::filesystem::create_directories(rawDataDir_);
    prompter_.Clear();
    InputFile("cut.txt", text);
    ChooseFiles({"cut.txt"});
    aborted = Convert(code);
    // A run that wrote no data file gives an empty list, so a test can compare it without looking
    // for an output.
    return importtest::DataFilesIn(rawDataDir_).empty() ? std::vector<std::vector<float>>{}
                                                        : ReadProfile(OnlyOutput()).traces;
  }
  // The number is that of the first trace left out, counted from 1: with two whole traces
  // converted the message names trace 3.
  std::string CutOffMessage(int32_t trace) const {
    return "trace " + std::to_string(trace) + " of " + inputDir_ +
           "/cut.txt is cut off by the end of the file - the traces before it are converted";
  }
};

TEST_F(AsciiTraceImportTest, NumpyMatricesReadValueForValueInEveryLayout) {
  struct Case {
    const char* fixture;
    int32_t headerLines;
  };
  for (const Case& c : {Case{"matrix_space_crlf", 0}, Case{"matrix_comma_lf", 0}, Case{"matrix_semicolon_cr", 0},
                        Case{"matrix_tab_crlf", 0}, Case{"matrix_header_lf", 1}}) {
    SCOPED_TRACE(c.fixture);
    std::filesystem::remove_all(rawDataDir_);
    std::filesystem::create_directories(rawDataDir_);
    // Set in each round, so the one fixture with a title line does not depend on its place in the
    // list.
    ImportSettings.FreeFileHeaderSize = c.headerLines;
    CopyFixture(std::string(c.fixture) + ".txt", "matrix.txt");
    const ProfileWithHeaders result = ConvertOne(AsciiMatrixFormat, "matrix.txt");
    EXPECT_EQ(result.profile.header.NumberOfSamples, 6);
    EXPECT_EQ(result.profile.header.NumberOfTraces, 4);
    EXPECT_EQ(AllSamples(result.profile), ExpectedSamples(std::string(c.fixture) + ".expected"));
  }
}

// The first data line fixes the count at three samples. Later lines are padded with zeros or cut
// to that length, and each value is multiplied by the input scaling: "4 5" becomes 40, 50, 0 and
// "6 7 8 9" becomes 60, 70, 80.
TEST_F(AsciiTraceImportTest, MatrixSkipsHeaderLinesPadsShortLinesAndCutsLongOnes) {
  ImportSettings.FreeFileHeaderSize = 2;
  // One line is skipped before every trace. Without this the "trace n" lines would be parsed as
  // data, since they contain number characters.
  ImportSettings.FreeTraceHeaderSize = 1;
  shell::FileHeader.InputScaling = 10;
  InputFile("m.txt", Lines({"title 1", "title 2", "trace 1", "1 2 3", "trace 2", "4 5", "trace 3", "6 7 8 9",
                            "trace 4", "no data", "trace 5", "1e1 -1"}));
  const ProfileWithHeaders result = ConvertOne(AsciiMatrixFormat, "m.txt");
  ASSERT_EQ(result.profile.traces.size(), 5U);
  EXPECT_EQ(result.profile.header.NumberOfSamples, 3);
  EXPECT_EQ(result.profile.traces[1], (std::vector<float>{40, 50, 0}));
  EXPECT_EQ(result.profile.traces[2], (std::vector<float>{60, 70, 80}));
  EXPECT_EQ(result.profile.traces[3], (std::vector<float>{0, 0, 0}));
  EXPECT_EQ(result.profile.traces[4], (std::vector<float>{100, -10, 0}));
  // The line without a value still yields a trace of zeros, so the traces after it keep their
  // numbers.
  EXPECT_EQ(result.headers[4].TraceNumber, 5);
  // The line without a value is named once.
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"line 10 of " + inputDir_ + "/m.txt holds no value - its trace is written with zeros"});
}

TEST_F(AsciiTraceImportTest, OneColumnTracesTakeTheEnteredCountAndOnlyWholeTraces) {
  // A single column does not show where a trace ends, so the count comes from the header values
  // entered beforehand.
  shell::FileHeader.NumberOfSamples = 100;
  shell::FileHeader.TimeIncrement = 0.25F;
  CopyFixture("column_cr.txt", "column.txt");
  ChooseFiles({"column.txt"});
  // Convert returns true for a run that ended early, even though the two whole traces were written
  // and are read back below.
  EXPECT_TRUE(Convert(AsciiColumnFormat));
  // 250 values: the 50 of the third trace are no whole trace.
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"trace 3 of " + inputDir_ +
                                     "/column.txt is cut off by the end of the file - the traces before it are converted"});
  const ProfileWithHeaders result = ReadOnlyOutput();
  EXPECT_EQ(result.profile.header.NumberOfTraces, 2);
  // 100 samples at 0.25 give a range of 25.
  EXPECT_FLOAT_EQ(result.profile.header.TimeRange, 25);
  EXPECT_EQ(AllSamples(result.profile), ExpectedSamples("column_cr.expected"));
}

// The end of the file inside a line, or inside a trace, leaves that trace out with the message
// of a cut-off trace: no trace is padded and no cut number ("-11." of "-11.618") taken.
TEST_F(AsciiTraceImportTest, AFileCutInsideATraceConvertsTheWholeTracesBeforeIt) {
  struct Case {
    const char* label;
    int32_t code;
    std::string text;
    std::vector<std::vector<float>> traces;
    int32_t cutTrace;  // 0: the file is whole
  };
  // The cuts in the table count back from the end of these texts, line ends included. For the
  // matrix, 5 characters are "618\r\n", leaving "-11.", and 9 remove the whole number. For the
  // columns, 4 are "618\n" and 8 the whole number; 15 remove the complete last line of the
  // three-column text, so its second trace has one sample. Changing a last line means recounting
  // the cuts.
  const std::string matrix = "1 2 3\r\n4 5 6\r\n7 8 -11.618\r\n";
  const std::string column = "1\n2\n3\n-11.618\n";
  const std::string threeColumns = "x;t;v\n10;0;1\n10;2;2\n10.5;0;3\n10.5;2;-11.618\n";
  const Case cases[] = {
      {"matrix whole", AsciiMatrixFormat, matrix, {{1, 2, 3}, {4, 5, 6}, {7, 8, -11.618F}}, 0},
      {"matrix number cut", AsciiMatrixFormat, matrix.substr(0, matrix.size() - 5), {{1, 2, 3}, {4, 5, 6}}, 3},
      {"matrix line cut", AsciiMatrixFormat, matrix.substr(0, matrix.size() - 9), {{1, 2, 3}, {4, 5, 6}}, 3},
      {"column whole", AsciiColumnFormat, column, {{1, 2}, {3, -11.618F}}, 0},
      {"column number cut", AsciiColumnFormat, column.substr(0, column.size() - 4), {{1, 2}}, 2},
      {"column trace cut", AsciiColumnFormat, column.substr(0, column.size() - 8), {{1, 2}}, 2},
      {"column empty line at the end", AsciiColumnFormat, column + "\n", {{1, 2}, {3, -11.618F}}, 0},
      {"3 columns whole", AsciiThreeColumnFormat, threeColumns, {{1, 2}, {3, -11.618F}}, 0},
      {"3 columns number cut", AsciiThreeColumnFormat, threeColumns.substr(0, threeColumns.size() - 4), {{1, 2}}, 2},
      {"3 columns value lost", AsciiThreeColumnFormat, threeColumns.substr(0, threeColumns.size() - 8), {{1, 2}}, 2},
      {"3 columns trace cut", AsciiThreeColumnFormat, threeColumns.substr(0, threeColumns.size() - 15), {{1, 2}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Set again for every case, because the header is shared and a matrix conversion before it
    // works with three samples.
    shell::FileHeader.NumberOfSamples = 2;  // the column file's traces
    bool aborted = false;
    EXPECT_EQ(ConvertText(c.code, c.text, aborted), c.traces);
    // A run counts as aborted exactly when a trace was cut; the additional empty line at the end
    // of a column is no cut.
    EXPECT_EQ(aborted, c.cutTrace != 0);
    EXPECT_EQ(prompter_.MessageTexts(),
              c.cutTrace == 0 ? std::vector<std::string>{} : std::vector<std::string>{CutOffMessage(c.cutTrace)});
  }
}

// A three-column line without its value is taken for no sample: its trace and the ones after it
// are not converted. An empty line holds no sample.
TEST_F(AsciiTraceImportTest, AThreeColumnLineWithoutItsValueEndsTheConversionAndEmptyLinesHoldNoSample) {
  bool aborted = false;
  EXPECT_EQ(ConvertText(AsciiThreeColumnFormat, "x t v\n10 0 1\n10 2 2\n\n10.5 0 3\n10.5 2\n11 0 5\n11 2 6\n", aborted),
            (std::vector<std::vector<float>>{{1, 2}}));
  EXPECT_TRUE(aborted);
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"line 6 of " + inputDir_ +
                                     "/cut.txt holds fewer than three values - the traces before it are converted"});
  // Empty lines after the title, between traces and at the end leave both traces intact and raise
  // no message.
  EXPECT_EQ(ConvertText(AsciiThreeColumnFormat, "x t v\n\n10 0 1\n10 2 2\n\n10.5 0 3\n10.5 2 4\n\n", aborted),
            (std::vector<std::vector<float>>{{1, 2}, {3, 4}}));
  EXPECT_FALSE(aborted);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

// Each trace has its own three heading lines and an "end" line, which must not be taken for
// samples. The range of 40 and the count of 512 give the increment 40 / 512 = 0.078125.
TEST_F(AsciiTraceImportTest, AlpsTracesTakeRangeAndCountFromTheirFirstTrace) {
  std::string text;
  for (int trace = 1; trace <= 2; ++trace) {
    text += "ALPS trace\r\nT40\r\nN512\r\n";
    // The seventh value of each trace is left empty. Values are 1000 times the trace number plus
    // the sample number, so a shifted sample shows at once.
    for (int i = 1; i <= 512; ++i) text += (i == 7 ? std::string() : std::to_string(trace * 1000 + i)) + "\r\n";
    text += "end\r\n";
  }
  InputFile("alps.txt", text);
  const ProfileWithHeaders result = ConvertOne(AsciiAlpsFormat, "alps.txt");
  EXPECT_EQ(result.profile.header.NumberOfSamples, 512);
  EXPECT_FLOAT_EQ(result.profile.header.TimeIncrement, 0.078125F);
  EXPECT_FLOAT_EQ(result.profile.header.TimeRange, 40);
  ASSERT_EQ(result.profile.traces.size(), 2U);
  EXPECT_EQ(result.profile.traces[1][0], 2001);
  EXPECT_EQ(result.profile.traces[1][6], 2006);  // an empty line repeats the value before
  EXPECT_EQ(result.profile.traces[1][511], 2512);
}

// The parameters stand at fixed lines of a 24-line heading, followed by one trace per line. The
// reader derives a 3D layout from them, and the ensemble number of a trace is the number of its
// line in that layout.
TEST_F(AsciiTraceImportTest, QuorvenBlocksNumberTheirLinesFromOne) {
  std::vector<std::string> lines(24, "text line");
  const std::vector<std::pair<int, std::string>> values = {{10, "x start: 100"},  {11, "x end : 590"},
                                                           {12, "dx:\t10"},        {13, "traces: 49.5"},
                                                           {14, "y start:200"},    {15, "y end: 210"},
                                                           {16, "dy: 10"},         {22, "dt [ns]: 0.5"},
                                                           {23, "samples: 3"},     {24, "range: 99"}};
  // The table numbers the heading lines from 1, the vector from 0.
  for (const auto& [line, text] : values) lines[static_cast<size_t>(line - 1)] = text;
  for (int trace = 1; trace <= 100; ++trace) lines.push_back(std::to_string(trace) + " 0 0");
  InputFile("block.txt", Lines(lines));
  const ProfileWithHeaders result = ConvertOne(QuorvenFormat, "block.txt");
  const shell::FileHeaderGlobals& h = result.profile.header;
  EXPECT_EQ(h.NumberOfSamples, 3);
  EXPECT_FLOAT_EQ(h.TimeIncrement, 0.5F);
  EXPECT_EQ(h.DistanceDimension, "MM");
  EXPECT_EQ(h.SortingType, "3D-const.offset");
  EXPECT_EQ(h.DataType, 3);
  EXPECT_EQ(h.YStart, 200);
  EXPECT_FLOAT_EQ(h.LineIncrement, 10);
  ASSERT_EQ(result.headers.size(), 100U);
  // 49.5 traces per line round to 50 (halves to even).
  EXPECT_EQ(result.headers[0].EnsembleNumber, 1);
  EXPECT_EQ(result.headers[49].EnsembleNumber, 1);
  EXPECT_EQ(result.headers[50].EnsembleNumber, 2);
  EXPECT_EQ(result.headers[99].EnsembleNumber, 2);
}

TEST_F(AsciiTraceImportTest, QuorvenCountsBeyondTheirLimitsAreHeld) {
  std::vector<std::string> lines(24, "text line");
  lines[12] = "traces: 0";
  lines[21] = "dt: 1";
  lines[22] = "samples: 70000";
  lines.push_back("1 2");
  lines.push_back("3 4");
  InputFile("block.txt", Lines(lines));
  const ProfileWithHeaders result = ConvertOne(QuorvenFormat, "block.txt");
  EXPECT_EQ(result.profile.header.NumberOfSamples, 65500);
  ASSERT_EQ(result.headers.size(), 2U);
  EXPECT_EQ(result.headers[1].EnsembleNumber, 2);  // one trace per line
}

TEST_F(AsciiTraceImportTest, ThreeColumnTracesGiveSamplingAndTraceIncrement) {
  ImportSettings.InputFormatName = "ASCII-3COLUMS";  // the completion keeps the increment read
  CopyFixture("threecol.txt", "points.txt");
  const ProfileWithHeaders result = ConvertOne(AsciiThreeColumnFormat, "points.txt");
  const shell::FileHeaderGlobals& h = result.profile.header;
  EXPECT_EQ(h.NumberOfSamples, 4);
  EXPECT_FLOAT_EQ(h.TimeIncrement, 2);
  EXPECT_FLOAT_EQ(h.TraceIncrement, 0.5F);
  EXPECT_EQ(h.XStart, 10);
  EXPECT_EQ(AllSamples(result.profile), ExpectedSamples("threecol.expected"));
  ASSERT_EQ(result.headers.size(), 3U);
  // The third trace lies at 10 + 2 * 0.5 = 11, and shot and receiver get the same position.
  EXPECT_EQ(result.headers[2].RecX, 11);
  EXPECT_EQ(result.headers[2].ShotX, 11);
}

// The first data line has the time -1, which leaves the file without a sample count. The run is
// then refused before any output file appears, unlike a cut-off file, whose whole traces are kept.
TEST_F(AsciiTraceImportTest, ThreeColumnFileStartingWithANegativeTimeHasNoSamples) {
  InputFile("points.txt", "x t v\n1 -1 5\n1 0 6\n");
  ChooseFiles({"points.txt"});
  EXPECT_TRUE(Convert(AsciiThreeColumnFormat));
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"no samples per trace in " + inputDir_ + "/points.txt - the file is not converted"});
  EXPECT_TRUE(importtest::DataFilesIn(rawDataDir_).empty());
}

// The bad text stands where the second sample of trace 2 is due, so the 3 before it is dropped
// with its trace, while the first trace stays converted. The message quotes the text itself rather
// than naming a cut-off trace.
TEST_F(AsciiTraceImportTest, TextThatIsNoNumberEndsTheFileWithTheParsersMessage) {
  shell::FileHeader.NumberOfSamples = 2;
  InputFile("column.txt", "1\n2\n3\nthree\n");
  const ProfileWithHeaders result = ConvertOne(AsciiColumnFormat, "column.txt");
  EXPECT_EQ(result.profile.traces, (std::vector<std::vector<float>>{{1, 2}}));
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"'three' is not a valid floating point value"});
}

// GEOTOMCG: 3 traces of 4 samples at positions 0, 2, 4, times 1 .. 4 ms; amplitude 10 t + i.
std::string GeotomcgText(int traces) {
  std::string text;
  for (int line = 1; line <= 6; ++line) text += "header line " + std::to_string(line) + "\n";
  // The heading gives the sample count as "4." and always states 3 traces, whatever the argument;
  // the callers here pass 3, so text and heading agree.
  text += "n x x 4. x x 3\nfield names\n";
  for (int t = 1; t <= traces; ++t) {
    for (int i = 1; i <= 4; ++i) {
      // The columns are time, position, amplitude and a remainder: sample 3 of trace 2 is written
      // as "3.0 2 23 rest".
      text += std::to_string(i) + ".0 " + std::to_string(2 * (t - 1)) + " " + std::to_string(10 * t + i) + " rest\n";
    }
  }
  return text;
}

TEST_F(AsciiTraceImportTest, GeotomcgTracesPlaceTheProfileForTheExchangeOfTheAxes) {
  InputFile("tomo.txt", GeotomcgText(3));
  // The reader is driven directly instead of through Convert, so that the shared header can be
  // checked between two traces.
  std::unique_ptr<ImportFormatReader> reader = MakeImportFormatReader(GeotomcgFormat);
  ImportFrame frame;
  ASSERT_TRUE(reader->OpenInput(inputDir_ + "/tomo.txt", frame));
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  EXPECT_EQ(h.NumberOfSamples, 4);  // the count "4." reads as 4.0
  EXPECT_EQ(h.NumberOfTraces, 3);
  while (!reader->AtEnd()) {
    // The caller advances both counters before each ReadTrace, so the reader sees the number of
    // the trace it is about to read, starting at 1.
    ++frame.TraceCounter;
    ++frame.FileTraceCounter;
    ASSERT_TRUE(reader->ReadTrace(frame));
    // The spacing is known only once two positions have been read: 2 - 0 = 2, which puts the end
    // at 0 + 2 * (3 - 1) = 4.
    if (frame.FileTraceCounter == 2) {
      EXPECT_FLOAT_EQ(h.TraceIncrement, 2);
      EXPECT_EQ(h.XStart, 0);
      EXPECT_EQ(h.XEnd, 4);
    }
  }
  EXPECT_EQ(frame.FileTraceCounter, 3);
  EXPECT_FLOAT_EQ(h.TimeIncrement, 1);
  EXPECT_EQ(h.StartTime, 1);
  // After the last trace the range 0 .. 4 has become -4 .. 0, the mirrored placement that the
  // later exchange of the axes needs.
  EXPECT_EQ(h.XStart, -4);
  EXPECT_EQ(h.XEnd, 0);
  EXPECT_EQ(h.DistanceDimension, "METER");
  // The last of the four samples of trace 3 (10 * 3 + 4) is at index 4, so the samples in the
  // buffer start at index 1.
  EXPECT_EQ(shell::Traces.TraceBuffer[4], 34);
}

TEST_F(AsciiTraceImportTest, GeotomcgProfilesAreExchangedAndFlippedAfterTheConversion) {
  // The exchange and the flip run as processing steps, so their routines are installed before the
  // conversion starts.
  processing::InstallStepRoutines();
  std::filesystem::create_directories(projectDir_ + "/PROCDATA");
  ImportSettings.InputFormatName = "ASCII-GEOTOMCG";
  InputFile("tomo.txt", GeotomcgText(3));
  const ProfileWithHeaders result = ConvertOne(GeotomcgFormat, "tomo.txt");
  const shell::FileHeaderGlobals& h = result.profile.header;
  // The history shows the order of the steps: first the axes are exchanged, then the profile is
  // flipped.
  EXPECT_EQ(h.ProcessingHistory[1].StepName, "XY-Exchange");
  EXPECT_EQ(h.ProcessingHistory[2].StepName, "YFlipProfile");
  // Four traces (the times) of three samples (the positions), the positions reversed.
  ASSERT_EQ(result.profile.traces.size(), 4U);
  // The first output trace holds time 1 of all positions, 11, 21 and 31, in reversed order.
  EXPECT_EQ(result.profile.traces[0], (std::vector<float>{31, 21, 11}));
  EXPECT_EQ(result.profile.traces[3], (std::vector<float>{34, 24, 14}));
}

TEST_F(AsciiTraceImportTest, GeotomcgFileCutInsideATraceConvertsTheTracesBefore) {
  std::string text = GeotomcgText(3);
  // The last "33" is the amplitude of sample 3 in trace 3, so the text ends after "3.0 4 ". Two
  // samples of that trace are complete, but it is left out as a whole.
  text.resize(text.rfind("33"));
  InputFile("tomo.txt", text);
  ChooseFiles({"tomo.txt"});
  Convert(GeotomcgFormat);
  EXPECT_EQ(ReadProfile(OnlyOutput()).traces.size(), 2U);
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"trace 3 of " + inputDir_ +
                                     "/tomo.txt is cut off by the end of the file - the traces before it are converted"});
}

}  // namespace
}  // namespace io
