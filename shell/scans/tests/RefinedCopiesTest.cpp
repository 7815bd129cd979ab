/*
 * Checks the refined copy of a profile, in which traces and samples are each multiplied by a
 * factor, and the filling of gaps between known markers. Sections are written as profiles, run
 * through AutoInterpolateDataFile and read back as nested vectors, so whole results can be
 * compared. The output header path is handed over in the global FileHeader.OutputHeaderFileName
 * and has to be set before the call.
 */
#include "shell/scans/RefinedCopies.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "shell/testing/ScanTestProfile.h"

namespace shell {
namespace {

using Section = std::vector<std::vector<float>>;

class RefinedCopiesTest : public scantest::ScanTest {
 protected:
  // A profile whose trace t holds rows[t - 1].
  std::string WriteSection(const std::string& name, const Section& rows) {
    // There must be at least one row, and the first row's length becomes the sample count of all;
    // profile samples count from 1, the rows from 0.
    return WriteProfile(name,
                        {.traces = static_cast<int32_t>(rows.size()),
                         .samples = static_cast<uint16_t>(rows[0].size()), .traceIncrement = 1, .timeIncrement = 2},
                        [&](int32_t t, TTraceRecord& h, SampleArray& s) {
                          h.TraceNumber = t;
                          for (size_t i = 0; i < rows[0].size(); ++i) s[i + 1] = rows[t - 1][i];
                        });
  }
  // Header and traces of `data` (the header globals then describe it).
  Section ReadSection(const std::string& data) {
    Section rows;
    if (!ReadDataFileHeader(data)) return rows;
    ForEachTrace(data, FileHeader.NumberOfTraces, [&](int32_t) {
      // Copied out because the one trace buffer is filled again for the next trace.
      rows.emplace_back(Traces.TraceBuffer.begin() + 1, Traces.TraceBuffer.begin() + 1 + FileHeader.NumberOfSamples);
    });
    return rows;
  }
  // Leaves the header globals describing the refined copy, which the increment checks rely on.
  Section Refine(const Section& input, int32_t traceFactor, int32_t sampleFactor, bool ignoreMinColor = false) {
    const std::string data = WriteSection("IN.DAT", input);
    FileHeader.OutputHeaderFileName = PathOf("DUMMYDA1.PAR");
    AutoInterpolateDataFile(data, PathOf("DUMMYDA1.DAT"), traceFactor, sampleFactor, 1, ignoreMinColor);
    return ReadSection(PathOf("DUMMYDA1.DAT"));
  }
};

TEST_F(RefinedCopiesTest, TracesBlendAndSamplesStepLinearly) {
  // Traces are added only between neighbours, giving (2 - 1) * 4 + 1 = 5.
  EXPECT_EQ(Refine({{0, 8}, {8, 16}}, 4, 1), (Section{{0, 8}, {2, 10}, {4, 12}, {6, 14}, {8, 16}}));
  EXPECT_FLOAT_EQ(FileHeader.TraceIncrement, 0.25f);
  // Samples multiply fully, 3 * 2 = 6: the last one has no successor and is repeated, so 4 appears
  // twice.
  EXPECT_EQ(Refine({{0, 8, 4}}, 7, 2), (Section{{0, 4, 8, 6, 4, 4}}));  // one trace stays one trace
  EXPECT_FLOAT_EQ(FileHeader.TimeIncrement, 1.0f);
}

TEST_F(RefinedCopiesTest, MinColourOptionKeepsGapsSharp) {
  // No blended values are made: a new value equals one neighbour or the other. For samples the
  // change comes at half the factor rounded down, so factor 5 switches at offset 2; between traces
  // with factor 3, offset 1 still keeps the first trace and offset 2 takes the second.
  EXPECT_EQ(Refine({{0, 8}}, 1, 4, true), (Section{{0, 0, 8, 8, 8, 8, 8, 8}}));
  EXPECT_EQ(Refine({{0, 8}}, 1, 5, true), (Section{{0, 0, 8, 8, 8, 8, 8, 8, 8, 8}}));
  EXPECT_EQ(Refine({{0, 8}}, 1, 4, false), (Section{{0, 2, 4, 6, 8, 8, 8, 8}}));
  EXPECT_EQ(Refine({{0}, {4}}, 3, 1, true), (Section{{0}, {0}, {4}, {4}}));
}

TEST_F(RefinedCopiesTest, HeaderGlobalsAreLeftAsTheyWere) {
  const std::string data = WriteSection("IN.DAT", {{1, 2, 3}, {4, 5, 6}});
  ReadDataFileHeader(data);
  FileHeader.NumberOfTraces = 77;  // what the caller had
  FileHeader.OutputHeaderFileName = PathOf("OUT.PAR");
  // Factors below 1 are raised to 1 in the caller's variables, which makes the copy equal to the
  // input.
  int32_t traceFactor = 0, sampleFactor = -3;
  AutoInterpolateDataFile(data, PathOf("OUT.DAT"), traceFactor, sampleFactor, 1, false);
  EXPECT_EQ(traceFactor, 1);
  EXPECT_EQ(sampleFactor, 1);
  EXPECT_EQ(FileHeader.NumberOfTraces, 2);  // the header read, then restored
  EXPECT_EQ(ReadSection(PathOf("OUT.DAT")), (Section{{1, 2, 3}, {4, 5, 6}}));
}

TEST_F(RefinedCopiesTest, FactorsAreCappedAndACopyBeyondTheFreeSpaceIsRefused) {
  // 1000 traces of 700 samples: TF 5000 -> 3000 (2,997,001 traces), SF 100 -> 93 (65,100
  // samples); the copy would need some 780 GB.
  const std::string data = WriteProfile("BIG.DAT", {.traces = 1000, .samples = 700, .format = 2},
                                        [](int32_t, TTraceRecord&, SampleArray&) {});
  FileHeader.OutputHeaderFileName = PathOf("OUT.PAR");
  int32_t traceFactor = 5000, sampleFactor = 100;
  AutoInterpolateDataFile(data, PathOf("OUT.DAT"), traceFactor, sampleFactor, 1, false);
  // The limited factors are handed back even though the copy is refused. A sample factor of 94
  // would give 65,800 samples, beyond a 16-bit count.
  EXPECT_EQ(traceFactor, 3000);
  EXPECT_EQ(sampleFactor, 93);
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"not enough space on disk for file " + PathOf("OUT.DAT")});
  EXPECT_FALSE(std::filesystem::exists(PathOf("OUT.DAT")));
  EXPECT_FALSE(std::filesystem::exists(PathOf("OUT.PAR")));
  EXPECT_EQ(FileHeader.NumberOfTraces, 1000);
  EXPECT_EQ(FileHeader.NumberOfSamples, 700);
}

TEST_F(RefinedCopiesTest, MissingInputIsReported) {
  const std::string data = WriteSection("IN.DAT", {{1}});
  std::filesystem::remove(data);
  int32_t traceFactor = 2, sampleFactor = 2;
  AutoInterpolateDataFile(data, PathOf("OUT.DAT"), traceFactor, sampleFactor, 1, false);
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"error during opening input file " + data});
  EXPECT_FALSE(std::filesystem::exists(PathOf("OUT.DAT")));
}

TEST_F(RefinedCopiesTest, InterpolateBetweenMarkers) {
  // Slot 0 is unused and a 0 marks an unknown entry. Markers 3 (30) and 5 (50) give 10 per marker,
  // which also extends outward to 1, 2 and 6.
  std::vector<int32_t> markers = {0, 0, 0, 3, 0, 5, 0};
  std::vector<double> positions = {0, 0, 0, 30, 0, 50, 0};
  InterpolateBetweenMarkers(markers, positions, 6);
  EXPECT_EQ(markers, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(positions, (std::vector<double>{0, 10, 20, 30, 40, 50, 60}));

  markers = {0, 0, 2, 0, 0, 0, 0, 7};  // known 2 (5), 3 (6) and 7 (8): later pairs interpolate
  positions = {0, 0, 5, 6, 0, 0, 0, 8};
  markers[3] = 3;
  // Marker 1 lies before the known ones and follows the slope of the first pair, 5 - 1 = 4;
  // between 3 and 7 the step is (8 - 6) / 4 = 0.5.
  InterpolateBetweenMarkers(markers, positions, 7);
  EXPECT_EQ(positions, (std::vector<double>{0, 4, 5, 6, 6.5, 7, 7.5, 8}));

  markers = {0, 0, 4, 0};  // one known entry: nothing changes
  positions = {0, 0, 9, 0};
  InterpolateBetweenMarkers(markers, positions, 50);  // n beyond the arrays is limited to them
  EXPECT_EQ(markers, (std::vector<int32_t>{0, 0, 4, 0}));
  EXPECT_EQ(positions, (std::vector<double>{0, 0, 9, 0}));
}

}  // namespace
}  // namespace shell
