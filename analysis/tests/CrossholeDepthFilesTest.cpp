// The crosshole tools without their window: the field-file list and its depth sorting, the split
// of a combined profile into depth files (read back byte by byte), their names, the refused base
// names, a failed write that leaves the older files alone, and the filter flow.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/CrossholeDepthFiles.h"
#include "analysis/CrossholeFileList.h"
#include "analysis/CrossholeFiltering.h"
#include "analysis/tests/DepthFileReader.h"
#include "processing/control/ProcessingControlState.h"
#include "shell/testing/ScanTestProfile.h"

namespace analysis {
namespace {

using testsupport::DepthFile;
using testsupport::ReadDepthFile;

TEST(CrossholeFileListTest, TakesTheFirst5000ChosenSortedIgnoringCaseWithTheirOwnCase) {
  std::vector<std::string> chosen = {"/data/b.sg2", "/data/A.SG2", "/other/c.sg2"};
  CrossholeFieldFiles files = ListCrossholeFieldFiles(chosen);
  EXPECT_EQ(files.Names, (std::vector<std::string>{"", "A.SG2", "b.sg2", "c.sg2"}));
  EXPECT_EQ(files.ImportDir, "/data");
  EXPECT_FALSE(files.Truncated);

  chosen.clear();
  // The 5001 names come in descending order, from F15001 down to F10001. The limit is applied
  // before the sort, so the last one chosen, F10001, is lost and F10002 leads the sorted list.
  // Each name has 6 + 90 = 96 characters, which lets the same list show the cut to 80.
  for (int i = 5001; i >= 1; --i) chosen.push_back("/d/F" + std::to_string(10000 + i) + std::string(90, 'x'));
  files = ListCrossholeFieldFiles(chosen);
  EXPECT_TRUE(files.Truncated);
  // Fatal on a wrong count, because the next lines index into the list. Slot 0 is an empty entry
  // and is not counted.
  ASSERT_EQ(files.Count(), 5000);
  EXPECT_EQ(files.Names[1].substr(0, 6), "F10002");  // F15001 .. F10002 taken, F10001 dropped
  EXPECT_EQ(files.Names[1].size(), 80u);

  EXPECT_EQ(ListCrossholeFieldFiles({}).Count(), 0);
}

TEST(CrossholeFileListTest, SortsByDepthSwappingNamesWithTheirDepths) {
  std::vector<std::string> names = {"", "A", "B", "C"};
  std::vector<float> depths = {0, 5, 5, 3};
  SortCrossholeFilesByDepth(names, depths);
  // The order of equal depths is part of the expectation. C at 3 changes places with A at 5, so A
  // lands last, behind B; a stable sort would give C, A, B instead.
  EXPECT_EQ(names, (std::vector<std::string>{"", "C", "B", "A"}));
  EXPECT_EQ(depths, (std::vector<float>{0, 3, 5, 5}));
  // Depth i is 2.5 + (i - 1) * 0.1 with an unused slot 0. The floats are compared exactly, so a
  // different way of summing them could fail here.
  EXPECT_EQ(EquidistantCrossholeDepths(3, 2.5F, 0.1F), (std::vector<float>{0, 2.5F, 2.6F, 2.7F}));
}

TEST(CrossholeDepthFileNameTest, NamesEveryChannelWithTwoDigitsAndRefusesPaths) {
  EXPECT_EQ(CrossholeDepthFileName("/p", "LINE1", ExcitationPlus, 3), "/p/LINE1_plus_C03.DAT");
  EXPECT_EQ(CrossholeDepthFileName("/p", "L", ExcitationMinus, 10), "/p/L_minus_C10.DAT");
  EXPECT_EQ(CrossholeDepthFileName("/p", "L", ExcitationPWave, 20), "/p/L_p-wave_C20.DAT");
  // Both kinds of slash are refused whatever the platform, and so is a bare "..". A single dot
  // inside a name passes, and so does an empty name.
  for (const char* refused : {"../up", "a/b", "a\\b", ".."}) EXPECT_FALSE(IsCrossholeBaseNameAllowed(refused)) << refused;
  for (const char* allowed : {"LINE1", "a.b", ""}) EXPECT_TRUE(IsCrossholeBaseNameAllowed(allowed)) << allowed;
}

class CrossholeSplitTest : public shell::scantest::ScanTest {
 protected:
  // A combined profile of field files with `traceCounts[i - 1]` traces each (EnsembleNumber i);
  // sample s of trace c of file i is 1000 i + 10 c + s.
  std::string Combined(const std::vector<int32_t>& traceCounts, int32_t samples = 4) {
    // Flattens the counts into one entry per trace: {3, 5, 2} gives ten entries, (1,1) to (1,3),
    // (2,1) to (2,5), then (3,1) and (3,2). Their number is also the trace count of the profile.
    std::vector<std::pair<int32_t, int32_t>> traces;  // file, channel
    for (size_t i = 0; i < traceCounts.size(); ++i) {
      for (int32_t c = 1; c <= traceCounts[i]; ++c) traces.emplace_back(static_cast<int32_t>(i) + 1, c);
    }
    shell::FileHeader.StartTime = 2.5;
    return WriteProfile("COMBINED.DAT", {.traces = static_cast<int32_t>(traces.size()), .samples = static_cast<uint16_t>(samples)},
                        [&](int32_t t, shell::TTraceRecord& r, shell::SampleArray& s) {
                          const auto [file, channel] = traces[static_cast<size_t>(t - 1)];
                          // The ensemble number is what tells the field files apart in the
                          // combined profile; the trace number simply runs on across them.
                          r.EnsembleNumber = file;
                          r.TraceNumber = t;
                          r.ShotY = 7;
                          // Samples are stored from index 1. Sample 1 of channel 3 in file 2 is
                          // 2000 + 30 + 1 = 2031, so a value read back names its own origin.
                          for (int32_t i = 1; i <= samples; ++i) s[static_cast<size_t>(i)] = 1000.0F * file + 10.0F * channel + i;
                        });
  }

  // Depths are one per field file and start at index 1; callers pass a 0 as the unused first
  // element. The default excitation yields the "plus" file names.
  CrossholeDepthFileRequest Request(const std::string& combined, std::vector<float> depths, int32_t excitation = 0) {
    CrossholeDepthFileRequest r;
    r.CombinedProfile = combined;
    r.Depths = std::move(depths);
    r.Folder = folder_.Path();
    r.BaseName = "LINE1";
    r.Excitation = excitation;
    r.HoleOffset = 4.5F;
    return r;
  }
};

TEST_F(CrossholeSplitTest, OneFieldFileOf12TracesGives12DepthFilesOfOneTrace) {
  // Trace k of the field file must end up alone in depth file k, so the twelve channels share the
  // one depth 8.5.
  const CrossholeDepthFileSet set = WriteCrossholeDepthFiles(Request(Combined({12}), {0, 8.5F}));
  ASSERT_TRUE(set.Written);
  ASSERT_EQ(set.Channels(), 12);
  for (int32_t k = 1; k <= 12; ++k) {
    SCOPED_TRACE(k);
    const DepthFile f = ReadDepthFile(set.Files[static_cast<size_t>(k)]);
    EXPECT_EQ(f.TraceCount, 1);
    EXPECT_EQ(f.DataType, 7);
    EXPECT_EQ(f.DataFormat, 3);
    EXPECT_EQ(f.Direction, "Z");
    EXPECT_EQ(f.Constant, "X");
    EXPECT_EQ(f.ZStart, 8.5);
    EXPECT_EQ(f.ZEnd, 8.5);
    // With a single field file the divisor "files - 1" would be 0, so the increment is expected to
    // be 1 instead of a quotient.
    EXPECT_EQ(f.TraceIncrement, 1.0);
    EXPECT_EQ(f.Real540, 1.0);
    EXPECT_EQ(f.StartTime, 2.5);
    ASSERT_EQ(f.Traces.size(), 1u);
    EXPECT_EQ(f.Traces[0].FieldRecordNumber, k);
    EXPECT_EQ(f.Traces[0].ShotZ, 8.5);
    EXPECT_EQ(f.Traces[0].Distance, 8.5);
    EXPECT_EQ(f.Traces[0].RecZ, 8.5);
    EXPECT_EQ(f.Traces[0].ShotX, 0);
    // The hole offset of the request becomes the receiver's X while the shot stays at 0. Both lie
    // at the same depth.
    EXPECT_EQ(f.Traces[0].RecX, 4.5);
    EXPECT_EQ(f.Traces[0].ShotY, 7);  // kept from the combined profile
    EXPECT_EQ(f.Traces[0].Samples, (std::vector<float>{1000.0F + 10 * k + 1, 1000.0F + 10 * k + 2,
                                                       1000.0F + 10 * k + 3, 1000.0F + 10 * k + 4}));
  }
}

TEST_F(CrossholeSplitTest, FieldFilesOfDifferentTraceCountsGiveAsManyFilesAsTheLongest) {
  const CrossholeDepthFileSet set = WriteCrossholeDepthFiles(Request(Combined({3, 5, 2}), {0, 1, 2, 4}, ExcitationMinus));
  ASSERT_EQ(set.Channels(), 5);
  // Slot 0 is unused. Channels 1 and 2 occur in all three field files, channel 3 in files 1 and 2,
  // channels 4 and 5 in file 2 alone.
  EXPECT_EQ(set.TraceCounts, (std::vector<int32_t>{0, 3, 3, 2, 1, 1}));
  EXPECT_EQ(set.Files[4], PathOf("LINE1_minus_C04.DAT"));
  const DepthFile third = ReadDepthFile(set.Files[3]);
  // Start, end and increment cover the depths of all field files, even though channel 3 has no
  // trace at depth 4.
  EXPECT_EQ(third.ZStart, 1);
  EXPECT_EQ(third.ZEnd, 4);
  EXPECT_EQ(third.TraceIncrement, 1.5);  // (4 - 1) / (3 files - 1)
  ASSERT_EQ(third.Traces.size(), 2u);
  // The sign carries the excitation: minus stores the channel number negated, where plus stores it
  // as it is.
  EXPECT_EQ(third.Traces[0].FieldRecordNumber, -3);
  EXPECT_EQ(third.Traces[1].ShotZ, 2);
  EXPECT_EQ(third.Traces[1].Samples[0], 2031);  // file 2, channel 3
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(CrossholeSplitTest, TwentyOneChannelsAreRestrictedTo20) {
  const CrossholeDepthFileSet set = WriteCrossholeDepthFiles(Request(Combined({21, 21}), {0, 1, 2}));
  ASSERT_EQ(set.Channels(), 20);
  // Comparing the whole list also shows that the message comes once, not once per field file.
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"max. number of channels restricted to 20"});
  EXPECT_EQ(set.Files[9], PathOf("LINE1_plus_C09.DAT"));
  EXPECT_EQ(set.Files[20], PathOf("LINE1_plus_C20.DAT"));
  EXPECT_FALSE(std::filesystem::exists(PathOf("LINE1_plus_C21.DAT")));
  EXPECT_EQ(ReadDepthFile(set.Files[20]).Traces.size(), 2u);
}

TEST_F(CrossholeSplitTest, AFailedWriteLeavesNoNewFileAndTheOlderOnesAsTheyWere) {
  const std::string combined = Combined({3, 3});
  std::ofstream(PathOf("LINE1_plus_C01.DAT")) << "older";
  // The name of the second output is taken by a directory, so the failure comes after channel 1
  // could already have been written. That makes the older C01 file the one at risk.
  std::filesystem::create_directory(PathOf("LINE1_plus_C02.DAT"));  // cannot be replaced by a file

  const CrossholeDepthFileSet set = WriteCrossholeDepthFiles(Request(combined, {0, 1, 2}));

  EXPECT_FALSE(set.Written);
  EXPECT_EQ(set.Channels(), 0);
  EXPECT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(Contents(PathOf("LINE1_plus_C01.DAT")), "older");
  // Besides a new C03 file, this catches temporary files left behind by the abandoned write.
  EXPECT_EQ(FilesOtherThan({"COMBINED.DAT", "COMBINED.PAR", "LINE1_plus_C01.DAT", "LINE1_plus_C02.DAT"}),
            std::vector<std::string>{});
}

TEST(CrossholeFilterFlowTest, BuildsTheChosenStepsInTheirOrder) {
  SetCrossholeFilterFlow({.Dewow = true, .DewowWindow = 3, .Bandpass = true, .LowerCutoff = 10, .UpperCutoff = 90});
  const processing::SequenceGlobals& s = processing::Sequence;
  ASSERT_EQ(s.SequenceStepCount, 2);
  EXPECT_EQ(s.SequenceList[1].StepName.Str(), "subtract-mean(dewow)");
  EXPECT_EQ(float(s.SequenceList[1].FloatParams[1]), 3);
  EXPECT_EQ(s.SequenceList[2].StepName.Str(), "bandpassfrequency");
  // The dewow window sits in float parameter 1, but the cutoffs sit in parameters 2 and 3. Steps
  // and parameters are counted from 1.
  EXPECT_EQ(float(s.SequenceList[2].FloatParams[2]), 10);
  EXPECT_EQ(float(s.SequenceList[2].FloatParams[3]), 90);
  EXPECT_EQ(int(s.SequenceList[2].IntParams[1]), 2);
  EXPECT_EQ(int(s.SequenceList[2].IntParams[2]), 2);
  EXPECT_EQ(int(s.SequenceList[2].MenuCode), 0);
  // The sequence is global and outlives the call, so empty options must also clear the names of
  // the earlier steps, not just the count.
  SetCrossholeFilterFlow({});
  EXPECT_EQ(s.SequenceStepCount, 0);
  EXPECT_TRUE(s.SequenceList[1].StepName.Str().empty());
}

TEST_F(CrossholeSplitTest, WithBothFiltersOffTheCombinedProfileIsNotProcessed) {
  const std::string combined = Combined({2});
  const std::string before = Contents(combined);
  processing::SequenceRunOptions options;
  // Having nothing to filter counts as success, and slot 1 must still name the combined profile
  // afterwards.
  EXPECT_TRUE(FilterCrossholeProfile(combined, {}, options));
  EXPECT_EQ(Contents(combined), before);
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], combined);
  EXPECT_EQ(FilesOtherThan({"COMBINED.DAT", "COMBINED.PAR"}), std::vector<std::string>{});
}

}  // namespace
}  // namespace analysis
