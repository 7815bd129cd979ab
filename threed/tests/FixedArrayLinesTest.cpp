// The lines of the fixed-array window and what it derives from them: loading and checking the
// lines, the time slices with their report, and the transverse section.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/testing/FileSizeLimit.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "threed/FixedArrayLines.h"
#include "threed/FixedArraySlices.h"
#include "threed/ThreeDState.h"
#include "threed/tests/FixedArrayTestLines.h"

namespace threed {
namespace {

using testsupport::ArrayLineShape;

// Works on the functions without a window. They leave their results in the globals FixedArray and
// shell::FileHeader, so a later Load or ReadHeaderOf replaces what an earlier one left.
class FixedArrayLinesTest : public testsupport::FixedArrayTest {
 protected:
  // Takes bare names within ROHDATA and returns the loaded ones in their order along y.
  std::vector<std::string> Load(const std::vector<std::string>& names) {
    return LoadFixedArrayLines(PathOf("ROHDATA"), names);
  }
  // Header of a written profile read into the header globals.
  void ReadHeaderOf(const std::string& dataFile) {
    // ReadFileHeader reads the file named in the globals, so the name has to be set first.
    shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(dataFile);
    shell::ReadFileHeader(0, 1, 0);
  }
};

// The lines are named against their y order, so that the result shows a sort. LineFiles and LineY
// count from 1, as the lines do.
TEST_F(FixedArrayLinesTest, LinesAreSortedByTheirYPositionAndAtMost128Load) {
  Line("C.DAT", 2);
  Line("A.DAT", 0);
  Line("B.DAT", 1);
  EXPECT_EQ(Load({"C.DAT", "A.DAT", "B.DAT"}), (std::vector<std::string>{"A.DAT", "B.DAT", "C.DAT"}));
  const FixedArrayState& a = FixedArray;
  ASSERT_EQ(a.LineCount, 3);
  EXPECT_EQ(a.LineFiles[1], PathOf("ROHDATA/A.DAT"));
  EXPECT_EQ(a.LineFiles[3], PathOf("ROHDATA/C.DAT"));
  EXPECT_EQ(a.LineY[2], 1);
  EXPECT_EQ(a.FirstLineY, 0);
  EXPECT_EQ(a.LastLineY, 2);
  EXPECT_EQ(a.LineSpacing, 1);
  EXPECT_EQ(a.TimeSliceTo, 40) << "the time range of the header read last";
  EXPECT_TRUE(prompter_.Messages().empty());

  std::vector<std::string> many;
  for (int i = 0; i < 130; ++i) {
    const std::string number = std::to_string(i);
    // Pads the number to three digits: 7 gives L007.DAT and 129 gives L129.DAT.
    const std::string name = "L" + std::string(3 - std::min<size_t>(3, number.size()), '0') + number + ".DAT";
    // One trace of one sample keeps the 130 files small. substr cuts off the folder, since Load
    // expects bare names.
    many.push_back(Line(name, i, {.traces = 1, .samples = 1}).substr(PathOf("ROHDATA/").size()));
  }
  EXPECT_EQ(Load(many).size(), 128U);
  EXPECT_EQ(FixedArray.LineCount, 128);
  // The y positions run from 0 to 129, so a last line at 127 means that the two highest were
  // dropped.
  EXPECT_EQ(FixedArray.LastLineY, 127);
}

// The two faults are treated differently: unequal geometry loads nothing, while equal y positions
// give a message but keep both lines with an assumed spacing of 1.
TEST_F(FixedArrayLinesTest, LinesOfOneYPositionOrOfUnequalGeometryAreRefused) {
  struct Case {
    const char* what;
    ArrayLineShape second;
    double secondY;
    const char* message;
    int32_t count;
  };
  const char* unequal =
      "number of samples and scans as well as timeincrement and traceincrement must be the same for all 2d-lines";
  const char* spacing = "rasterincrement in transverse direction wrong - a value of 1 has been assumed";
  // The next float above 1.0. A difference of one bit is refused, so the increments are compared
  // exactly and not within a tolerance.
  const ArrayLineShape lastBit{.timeIncrement = std::bit_cast<float>(std::bit_cast<uint32_t>(1.0F) + 1)};
  const Case cases[] = {
      {"equal y", {}, 5, spacing, 2},
      {"500 and 512 samples", {.samples = 512}, 6, unequal, 0},
      {"time increments one bit apart", lastBit, 6, unequal, 0},
      {"trace counts", {.traces = 21}, 6, unequal, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prompter_.Clear();
    // The first line has 500 samples just for the case with 512 in the second; otherwise both have
    // 40. The uint16_t casts are needed because a choice between two int values would be a
    // narrowing conversion inside the braces.
    Line("A.DAT", 5, {.samples = c.second.samples == 512 ? uint16_t{500} : uint16_t{40}});
    Line("B.DAT", c.secondY, c.second);
    Load({"A.DAT", "B.DAT"});
    EXPECT_EQ(prompter_.LastMessageText(), c.message);
    EXPECT_EQ(FixedArray.LineCount, c.count);
  }
  // Loaded once more because the loop ended with a refused pair.
  Line("A.DAT", 5);
  Line("B.DAT", 5);
  Load({"A.DAT", "B.DAT"});
  EXPECT_EQ(FixedArray.LineSpacing, 1);
  // The second line is moved by the assumed spacing: 5 + 1 = 6, although its header says 5.
  EXPECT_EQ(FixedArray.LastLineY, 6);
}

// LINE.DAT and LINE.03T differ only in their extension, and each has its own header file.
// Different y positions in the two headers show which one was read.
TEST_F(FixedArrayLinesTest, ALineReadsTheHeaderBesideItsDataFile) {
  Line("LINE.DAT", 3);
  WriteProfile("ROHDATA/LINE.03T", {20, 40, 3, 1, 1, 0}, [](int32_t, shell::TTraceRecord&, shell::SampleArray&) {});
  // Reads the header just written, changes its y and writes it back, as this profile is not made
  // by Line, which takes the y as an argument.
  ReadHeaderOf(PathOf("ROHDATA/LINE.03T"));
  shell::FileHeader.YStart = shell::FileHeader.YEnd = 4;
  shell::FileHeader.OutputHeaderFileName = PathOf("ROHDATA/LINE.03R");
  ASSERT_TRUE(shell::WriteFileHeader(false));
  Load({"LINE.DAT", "LINE.03T"});
  EXPECT_EQ(FixedArray.LineY[1], 3) << "LINE.DAT from LINE.PAR";
  EXPECT_EQ(FixedArray.LineY[2], 4) << "LINE.03T from LINE.03R";
  // The globals keep the header of the line that was read last.
  EXPECT_EQ(shell::FileHeader.HeaderFileName, PathOf("ROHDATA/LINE.03R"));
}

// The half is rounded after the 1 of the numbering has been added: (15 - 10) / 2 + 1 = 3.5 gives 4
// and (13 - 10) / 2 + 1 = 2.5 gives 2. Rounding before adding 1 would give 3 for both.
TEST_F(FixedArrayLinesTest, TheLineAndSliceUnderACursorRoundHalvesToEven) {
  FixedArray.FirstLineY = 10;
  FixedArray.LineSpacing = 2;
  EXPECT_EQ(FixedArrayLineAt(10 + 2.5 * 2), 4) << "halfway between lines 3 and 4";
  EXPECT_EQ(FixedArrayLineAt(10 + 1.5 * 2), 2) << "halfway between lines 2 and 3";
  FixedArray.TimeSliceFrom = 10;
  // (20 - 10) / 2.5 + 1 = 5.
  EXPECT_EQ(FixedArraySliceAt(10 + 4 * 2.5, 2.5), 5);
  // (5 - 10) / 2.5 + 1 = -1: the result is not limited to existing slices, so a caller has to
  // check it.
  EXPECT_EQ(FixedArraySliceAt(5, 2.5), -1) << "before the first slice";
  // A window of 0 gives 0 instead of a division by zero.
  EXPECT_EQ(FixedArraySliceAt(5, 0), 0);
}

// Slice n ends at sample 5 n, and the next slice begins with that same sample.
TEST(FixedArraySliceRange, WindowsShareTheirBorderSample) {
  const FixedArraySliceRange range{0, 100, 5};
  // A window is 5 samples * 0.5 ns = 2.5 ns, and 100 / 2.5 = 40.
  EXPECT_EQ(FixedArraySliceCount(range, 0.5F), 40);
  // A reversed range gives a negative count, so a count has to be tested for being below 1 and not
  // just for being 0.
  EXPECT_EQ(FixedArraySliceCount({100, 0, 5}, 0.5F), -40);
  int32_t first = 0, last = 0;
  FixedArraySliceSamples(range, 0, 0.5F, 200, 1, first, last);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 5);
  FixedArraySliceSamples(range, 0, 0.5F, 200, 2, first, last);
  EXPECT_EQ(first, 5);
  EXPECT_EQ(last, 10);
  // Slice 41 would run from sample 200 to 205; both ends are held at the last sample.
  FixedArraySliceSamples(range, 0, 0.5F, 200, 41, first, last);
  EXPECT_EQ(first, 200) << "beyond the lines";
  EXPECT_EQ(last, 200);
}

TEST(FixedArraySliceNames, SliceNumbersArePaddedToFourDigits) {
  shell::Globals.ProjectDir = "/p";
  EXPECT_EQ(FixedArraySliceFileName(7), "/p/PROCDATA/timeslice0007.00t");
  // Four digits are a minimum: a longer number is written in full.
  EXPECT_EQ(FixedArraySliceFileName(10000), "/p/PROCDATA/timeslice10000.00t");
  EXPECT_EQ(FixedArrayTransverseFileName(), "/p/PROCDATA/transverse.00t");
}

class FixedArraySlicesTest : public FixedArrayLinesTest {
 protected:
  // Three lines at y 0, 2, 4 whose sample s of trace t is +-(100 j + t) for line j, the sign
  // alternating with s; line 3 starts `lateStart` traces later.
  void ThreeLines(int32_t lateStart = 0) {
    for (int32_t j = 1; j <= 3; ++j) {
      const ArrayLineShape shape{.traces = 10, .samples = 20, .profileStart = j == 3 ? static_cast<double>(lateStart) : 0.0};
      // With alternating signs over an even number of samples a plain mean would be close to 0, so
      // the line's number appears only if absolute values are averaged.
      Line("L" + std::to_string(j) + ".DAT", 2.0 * (j - 1), shape, [j](int32_t t, int32_t s) {
        return static_cast<float>((s % 2 == 0 ? 1 : -1) * (100 * j + t));
      });
    }
    Load({"L1.DAT", "L2.DAT", "L3.DAT"});
    ASSERT_EQ(FixedArray.LineCount, 3);
  }
  // Sample `line` of trace t of slice n.
  static float SliceValue(int32_t n, int32_t t, int32_t line) {
    const std::vector<float> samples = Samples(FixedArraySliceFileName(n));
    return samples.at(static_cast<size_t>((t - 1) * 3 + (line - 1)));
  }
};

TEST_F(FixedArraySlicesTest, EachSliceHoldsTheMeanAbsoluteAmplitudeOfEveryLine) {
  ThreeLines();
  // From 0 to 10 ns with 2 samples a slice, in five slices.
  ASSERT_TRUE(GenerateFixedArraySlices({0, 10, 2}, 5));
  EXPECT_FLOAT_EQ(SliceValue(1, 4, 2), 204) << "every sample of a trace has the same magnitude";
  EXPECT_FLOAT_EQ(SliceValue(5, 10, 3), 310);
  ReadHeaderOf(FixedArraySliceFileName(3));
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  EXPECT_EQ(h.NumberOfSamples, 3);
  EXPECT_EQ(h.NumberOfTraces, 10);
  EXPECT_EQ(h.StartTime, 0);
  // The sample axis of a slice runs across the lines, so its increment is the line spacing of 2
  // and not a time.
  EXPECT_EQ(h.TimeIncrement, 2);
  EXPECT_EQ(h.DataType, 4);
  EXPECT_EQ(std::string(h.SortingType), "timeslice");
  EXPECT_EQ(h.ConstantStart, 4) << "the window start of slice 3";
  // Five slices were asked for and no sixth is written.
  EXPECT_FALSE(platform::FileExists(FixedArraySliceFileName(6)));
}

// Traces are matched by their distance along the profile and not by their number within the line.
TEST_F(FixedArraySlicesTest, ALineStartingLaterGivesItsOwnTracesAndZeroBefore) {
  ThreeLines(3);
  ASSERT_TRUE(GenerateFixedArraySlices({0, 10, 2}, 1));
  for (int32_t t = 1; t <= 3; ++t) EXPECT_EQ(SliceValue(1, t, 3), 0) << "position " << t;
  EXPECT_FLOAT_EQ(SliceValue(1, 4, 3), 301) << "its first trace";
  // Position 10 is the seventh trace of a line starting three traces later: 300 + 7.
  EXPECT_FLOAT_EQ(SliceValue(1, 10, 3), 307);
  EXPECT_FLOAT_EQ(SliceValue(1, 10, 1), 110);
}

// With a single line the call fails without a message; a failed write does give one.
TEST_F(FixedArraySlicesTest, OneLineMakesNoSliceAndAFailedWriteLeavesTheSliceAsItWas) {
  Line("L1.DAT", 0);
  Load({"L1.DAT"});
  prompter_.Clear();
  EXPECT_FALSE(GenerateFixedArraySlices({0, 10, 2}, 5));
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_FALSE(platform::FileExists(FixedArraySliceFileName(1)));

  ThreeLines();
  // Known content, so that a slice touched by the failing call would show.
  ASSERT_TRUE(platform::WriteFileAtomically(FixedArraySliceFileName(1), "old") == 0);
  {
    // Limits the size of written files to 200 bytes, so that writing the slice fails. The limit
    // ends with the block, before the file is read.
    platform::testsupport::FileSizeLimit limit(200);
    EXPECT_FALSE(GenerateFixedArraySlices({0, 10, 2}, 1));
  }
  EXPECT_EQ(Contents(FixedArraySliceFileName(1)), "old");
  EXPECT_FALSE(prompter_.Messages().empty());
}

TEST_F(FixedArraySlicesTest, TheTransverseSectionTakesEveryLinesTraceAtTheDistance) {
  ThreeLines();
  struct Case {
    double distance;
    float firstLineValue;
  };
  // 4.5 lies halfway between traces 5 and 6 and takes trace 5. Distances before the first and
  // beyond the last trace are held at traces 1 and 10.
  for (const Case c : {Case{4.5, 105}, Case{-7, 101}, Case{99, 110}}) {
    SCOPED_TRACE(c.distance);
    ASSERT_TRUE(GenerateTransverseSection(c.distance));
    const std::vector<float> samples = Samples(FixedArrayTransverseFileName());
    // One trace for each line, with the 20 samples of that line's trace.
    ASSERT_EQ(samples.size(), 3U * 20U);
    // Index 1 is the second sample, whose sign is positive in the test lines; the first sample is
    // negative.
    EXPECT_FLOAT_EQ(samples[1], c.firstLineValue) << "line 1";
    EXPECT_FLOAT_EQ(samples[20 + 1], c.firstLineValue + 100) << "line 2";
  }
  ReadHeaderOf(FixedArrayTransverseFileName());
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 3);
  // The distance between the traces is the line spacing.
  EXPECT_EQ(shell::FileHeader.TraceIncrement, 2);
  EXPECT_EQ(shell::FileHeader.XAxisText, "transverse");
  EXPECT_EQ(FixedArray.TransverseFileName, FixedArrayTransverseFileName());
}

// The text is compared literally because it is a file format: two real numbers with a leading
// blank and a four-digit exponent, then the whole numbers, the number of lines and their names.
TEST_F(FixedArraySlicesTest, TheReportReadsBackAsWritten) {
  FixedArraySliceReport report{FixedArraySliceReportName(), 25, 100, 5, 40, {"/a/L1.DAT", "/a/L2.DAT"}};
  ASSERT_TRUE(WriteFixedArraySliceReport(report));
  EXPECT_EQ(Contents(report.Name), "report output on " + report.Name +
                                       "\n 2.50000000000000E+0001\n 1.00000000000000E+0002\n5\n40\n2\n/a/L1.DAT\n/a/L2.DAT\n");
  FixedArraySliceReport back;
  // The reader takes the file to open from the record's name; the other fields are filled in.
  back.Name = report.Name;
  ASSERT_TRUE(ReadFixedArraySliceReport(back));
  EXPECT_EQ(back.From, 25);
  EXPECT_EQ(back.To, 100);
  EXPECT_EQ(back.Smoothing, 5);
  EXPECT_EQ(back.SliceCount, 40);
  EXPECT_EQ(back.LineFiles, report.LineFiles);
  // The 5 before "/a" is the number of line names, but one name follows.
  ASSERT_EQ(platform::WriteFileAtomically(report.Name, "report output on x\n1\n2\n3\n4\n5\n/a\n"), 0);
  EXPECT_FALSE(ReadFixedArraySliceReport(back)) << "fewer lines than it counts";
}

}  // namespace
}  // namespace threed
