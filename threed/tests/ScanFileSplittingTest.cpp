// The scan 3D-files of a scan build: splitting the original 3D-file into regular x- and y-scan
// files (trace counts, re-sorting, leading zero traces) and combining them into the final
// 3D-file and its envelope companion.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/testing/SyntheticProfile.h"
#include "threed/ScanFileCombination.h"
#include "threed/ScanFileSplitting.h"

namespace threed {
namespace {

using shell::testprofile::ProfileShape;
using shell::testprofile::ReadProfileSamples;
using shell::testprofile::WriteSyntheticProfile;

// Fixture for splitting and combining scan files in a temporary folder. Its traces carry their own
// number as first sample, so the values read back show which trace went where and in which order.
class ScanFileSplittingTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    platform::SetPrompter(&prompter_);
  }
  void TearDown() override {
    // The global prompter pointer is reset before the member it points to is destroyed with the
    // fixture.
    platform::SetPrompter(nullptr);
    SharedStateTest::TearDown();
  }

  // An original 3D-file of `traces` single-sample traces, trace t holding t.
  std::string Original(int32_t traces, float traceIncrement = 0.05F, uint16_t samples = 1) {
    // The path is the same on each call, so a later call replaces the file of an earlier one.
    const std::string file = folder_ / "SCAN3DFILE.dat";
    ProfileShape shape;
    shape.traces = traces;
    shape.samples = samples;
    shape.traceIncrement = traceIncrement;
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. Samples are
    // counted from 1.
    EXPECT_TRUE(WriteSyntheticProfile(file, shape, [](int32_t t, shell::TTraceRecord&, shell::SampleArray& s) {
      s[1] = static_cast<float>(t);
    }));
    return file;
  }

  // Ensemble numbers and first samples of a written scan file.
  struct ScanTraces {
    // headerTraces is what the header claims, while the two vectors hold what was really read, so
    // a test can compare them.
    std::vector<int32_t> ensembles;
    std::vector<float> values;
    int32_t headerTraces = 0;
  };
  // Loads the file's header into the global FileHeader and leaves it there; tests check its fields
  // right after the call, before another Read replaces them.
  ScanTraces Read(const std::string& file) {
    ScanTraces r;
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.HeaderFileName = shell::HeaderFileNameFor(file);
    // The header comes first because the record length and the sample count used below depend on
    // it.
    shell::ReadFileHeader(1, shell::HeaderModeNoRefresh, 0);
    r.headerTraces = h.NumberOfTraces;
    platform::RecordFile in;
    // A data file that cannot be opened gives empty vectors, but the header's trace count is still
    // returned.
    if (!in.Open(file, platform::OpenMode::ReadOnly, shell::TraceRecordLength())) return r;
    while (shell::ReadTrace(in, shell::Traces.TraceBuffer, h.NumberOfSamples)) {
      r.ensembles.push_back(shell::Traces.TraceHeader.EnsembleNumber);
      r.values.push_back(shell::Traces.TraceBuffer[1]);
    }
    return r;
  }

  std::string X() const { return folder_ / "Scan3DFileX.dat"; }
  std::string Y() const { return folder_ / "Scan3DFileY.dat"; }

  platform::testsupport::TempFolder folder_;
  platform::ScriptedPrompter prompter_;
};

TEST_F(ScanFileSplittingTest, TenXScansOfAHundredTracesFillTheXFileAndLeaveTheYFileEmpty) {
  const std::string original = Original(1000);
  ScanSplitOptions options;
  // After the leading type come traces per x-scan and number of x-scans, then the same two for y.
  // Here 10 x-scans of 100 traces and no y-scans.
  options.layout = {0, 100, 10, 0, 0};
  float maxAbs = 0;
  ASSERT_TRUE(SplitScanFile(original, X(), Y(), options, maxAbs));
  const ScanTraces x = Read(X());
  ASSERT_EQ(x.ensembles.size(), 1000U);
  EXPECT_EQ(x.headerTraces, 1000);
  EXPECT_EQ(x.ensembles.front(), 1);
  // The ensemble number is the scan's number from 1: index 99 is the last trace of scan 1, index
  // 100 the first of scan 2.
  EXPECT_EQ(x.ensembles[99], 1);
  EXPECT_EQ(x.ensembles[100], 2);
  EXPECT_EQ(x.ensembles.back(), 10);
  // These fields belong to the x file, the last one read; they have to be checked before the y
  // file is read below.
  EXPECT_EQ(shell::FileHeader.ProfileDirection.Str(), "X");
  EXPECT_EQ(shell::FileHeader.DataType, 3);
  // Trace t holds t, so the largest absolute value is that of trace 1000.
  EXPECT_FLOAT_EQ(maxAbs, 1000);
  const ScanTraces y = Read(Y());
  EXPECT_TRUE(y.ensembles.empty());
  EXPECT_EQ(y.headerTraces, 0);
  EXPECT_EQ(shell::FileHeader.ProfileDirection.Str(), "Y");
  // 1005 traces found: the first 1000 are written.
  ASSERT_TRUE(SplitScanFile(Original(1005), X(), Y(), options, maxAbs));
  // The surplus traces 1001 to 1005 are dropped from the end.
  EXPECT_EQ(Read(X()).values.back(), 1000);
}

TEST_F(ScanFileSplittingTest, AMissingTraceIncrementIsAskedForBeforeTheXHeaderIsWritten) {
  ScanSplitOptions options;
  options.layout = {0, 10, 2, 0, 0};
  options.traceIncrementNotGiven = true;
  float maxAbs = 0;
  // A text that is no number is refused and asked again; the typed increment goes into the headers.
  prompter_.QueueText(std::string("ten cm"));
  prompter_.QueueText(std::string("0.1"));
  ASSERT_TRUE(SplitScanFile(Original(20, 1), X(), Y(), options, maxAbs));
  // Two prompts, one for each typed text: the refused one leads to a message and a new question.
  ASSERT_EQ(prompter_.TextPrompts().size(), 2U);
  EXPECT_EQ(prompter_.LastMessageText(), "'ten cm' is not a valid floating point value");
  // First the header the split left in the global state is checked, then the one stored with the x
  // file, which Read loads.
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 0.1F);
  Read(X());
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 0.1F);
  // Cancel and an empty text both end the split after the x header; no y file is written.
  for (const std::optional<std::string>& answer : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
    // The y file of the previous run has to go, otherwise the check below would find it.
    std::filesystem::remove(Y());
    // An empty optional stands for Cancel, an empty string for a confirmed prompt without text.
    prompter_.QueueText(answer);
    EXPECT_FALSE(SplitScanFile(Original(20, 1), X(), Y(), options, maxAbs));
    EXPECT_EQ(Read(X()).headerTraces, 20);
    EXPECT_FALSE(std::filesystem::exists(Y()));
  }
  EXPECT_TRUE(prompter_.AllAnswersUsed());
}

TEST_F(ScanFileSplittingTest, TheTraceCountQuestionNamesBothCountsOrTheScanArrays) {
  struct Case {
    int32_t format, expected, found;
    const char* text;
  } cases[] = {
      {2, 1000, 1005, "total number of traces for x-scans and y-scans 1000 not equal number of traces of original data 1005"},
      {8, 1000, 1005, "the number of traces slightly differ for the different scan arrays"},
      {8, 1000, 900, "the number of traces differ for the different scan arrays"},
  };
  // Type 2 names both counts. Type 8 names none but grades the difference: 1005 for 1000 is 0.5 %
  // off and counts as slight, 900 is 10 % off and does not.
  for (const Case& c : cases) EXPECT_EQ(ScanTraceCountMismatchText(c.format, c.expected, c.found), c.text);
}

TEST_F(ScanFileSplittingTest, FlippedSortingTakesEveryNumberXthTraceIntoAScan) {
  const std::string original = Original(12);
  ScanSplitOptions options;
  options.layout = {0, 4, 3, 0, 0};
  options.flipSortingX = true;
  float maxAbs = 0;
  ASSERT_TRUE(SplitScanFile(original, X(), Y(), options, maxAbs));
  // With 3 scans of 4 traces, scan k takes traces k, k + 3, k + 6 and k + 9; scan 2 becomes 2, 5,
  // 8, 11.
  const std::vector<float> expected{1, 4, 7, 10, 2, 5, 8, 11, 3, 6, 9, 12};
  EXPECT_EQ(Read(X()).values, expected);
}

TEST_F(ScanFileSplittingTest, AScanStartingLaterIsLedByZeroTracesAndKeepsItsFirstOwnTraces) {
  const std::string original = Original(60);  // 3 scans of 20, 0.05 apart
  ScanSplitOptions options;
  options.layout = {0, 20, 3, 0, 0};
  options.leadingZeroTraces = true;
  // The starts are indexed by scan number from 1, so the first entry only fills index 0. 0.5 at a
  // trace increment of 0.05 gives 10 leading zero traces.
  options.scanStarts = {0, 0.0, 0.5, 0.0};  // scan 2 starts 0.5 later
  float maxAbs = 0;
  ASSERT_TRUE(SplitScanFile(original, X(), Y(), options, maxAbs));
  const ScanTraces x = Read(X());
  // The zero traces do not lengthen the scan: scan 2 keeps its 20 places, and its own traces 31 to
  // 40 fall away.
  ASSERT_EQ(x.values.size(), 60U);
  for (int i = 20; i < 30; ++i) EXPECT_EQ(x.values[static_cast<size_t>(i)], 0) << i;
  EXPECT_EQ(x.values[30], 21);  // its own traces from the first on
  EXPECT_EQ(x.values[39], 30);  // ... and the first TracesX - 10 of them
  // The zero traces carry the number of the scan they lead.
  EXPECT_EQ(x.ensembles[20], 2);
  // Scan 3 starts at 0 and so keeps its first trace, 41, in its usual place.
  EXPECT_EQ(x.values[40], 41);
}

TEST_F(ScanFileSplittingTest, AScanFileThatCannotBeCreatedIsReportedAndNothingTakesItsName) {
  const std::string original = Original(10);
  ScanSplitOptions options;
  options.layout = {0, 5, 2, 0, 0};
  float maxAbs = 0;
  // Only the y path is bad, as its folder does not exist. The x file must not remain either, so a
  // failed split leaves no half result.
  EXPECT_FALSE(SplitScanFile(original, X(), folder_ / "gone/Scan3DFileY.dat", options, maxAbs));
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening outputdatafile " + (folder_ / "gone/Scan3DFileY.dat"));
  EXPECT_FALSE(platform::FileExists(X()));
}

TEST_F(ScanFileSplittingTest, SplittingByLineAndJoiningGiveTheOriginalTracesBack) {
  const std::string original = folder_ / "SCAN3DFILE.dat";
  ProfileShape shape;
  shape.traces = 9;
  ASSERT_TRUE(WriteSyntheticProfile(original, shape, [](int32_t t, shell::TTraceRecord& r, shell::SampleArray& s) {
    r.EnsembleNumber = t <= 5 ? 1 + (t - 1) / 3 : 3 + (t - 6) / 2;  // x lines 1, 2; y lines 3, 4
    s[1] = static_cast<float>(t);
  }));
  ASSERT_TRUE(SplitScanFileByLine(original, 2, X(), Y()));
  EXPECT_EQ(Read(X()).values, (std::vector<float>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Read(Y()).values, (std::vector<float>{6, 7, 8, 9}));
  // Joining writes the x traces first and the y traces after them, over the original file.
  ASSERT_TRUE(JoinScanFiles(X(), Y(), original));
  EXPECT_EQ(Read(original).values, (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// --- Combination ------------------------------------------------------------------------------

TEST_F(ScanFileSplittingTest, CrossingScansMeetAtTheSameGridPointAndCombineByMaxAbsOrMean) {
  // The trace is counted from 1 and the result from 0: trace 10 is index 9, in x-scan 9 div 8 = 1
  // at position 9 mod 8 = 1. That is trace 1 of y-scan 1, so 1 + 1 x 5 = 6.
  EXPECT_EQ(CrossingYTrace(10, {2, 8, 5, 5, 8}), 6);
  struct Case {
    float x, y;
    bool maxAbs;
    float combined;
  } cases[] = {{-3, 2, true, -3}, {2, -2, true, -2}, {-3, 2, false, -0.5F}};
  // The larger absolute value keeps its sign, and on a tie the y sample is taken: 2 and -2 give
  // -2. The mean of -3 and 2 is -0.5.
  for (const Case& c : cases) EXPECT_FLOAT_EQ(CombineScanSamples(c.x, c.y, c.maxAbs), c.combined);
}

TEST_F(ScanFileSplittingTest, TheFinalFileTakesTheLargerSampleCountAndTheMissingSamplesCountAsZero) {
  // 2 x-scans of 3 traces crossing 3 y-scans of 2 traces: x trace t holds 10 t, y trace t holds
  // t; the x file has 8 samples, the y file 5.
  ProfileShape xs;
  // 2 x 3 traces in the x file and 3 x 2 in the y file: both cover the same 6 grid points, which
  // the combination pairs up.
  xs.traces = 6;
  xs.samples = 8;
  ASSERT_TRUE(WriteSyntheticProfile(X(), xs, [](int32_t t, shell::TTraceRecord&, shell::SampleArray& s) {
    for (int i = 1; i <= 8; ++i) s[static_cast<size_t>(i)] = 10.0F * t;
  }));
  ProfileShape ys = xs;
  ys.samples = 5;
  ASSERT_TRUE(WriteSyntheticProfile(Y(), ys, [](int32_t t, shell::TTraceRecord&, shell::SampleArray& s) {
    for (int i = 1; i <= 5; ++i) s[static_cast<size_t>(i)] = static_cast<float>(t);
  }));
  ScanCombineOptions options;
  // The choice of the larger absolute value is left at its default, and the expected values below
  // are means.
  options.layout = {2, 3, 2, 2, 3};
  options.samplesX = 8;
  options.samplesY = 5;
  options.envelopeFile = true;
  const std::string final = folder_ / "SCAN3DFILE.dat";
  const std::string sec = folder_ / "SCAN3DFILESec.dat";
  float maxAbs = 0;
  ASSERT_TRUE(CombineScanFiles(X(), Y(), final, sec, options, maxAbs)) << prompter_.LastMessageText();
  const std::vector<float> all = ReadProfileSamples(final);
  // The samples lie trace after trace, 8 each, so output trace 2 starts at index 8.
  ASSERT_EQ(all.size(), 6U * 8U);
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 8);
  // Output trace 2 (x-scan 1, trace 2) meets y trace (1 div 3) + (1 mod 3) x 2 = 2 (0-based).
  EXPECT_FLOAT_EQ(all[8 + 0], (20 + 3) * 0.5F);
  // Sample 7 exists only in the x file; the missing y sample still counts in the mean as 0, so 20
  // becomes 10.
  EXPECT_FLOAT_EQ(all[8 + 6], 20 * 0.5F);  // beyond the y file's 5 samples
  // The largest mean is at output trace 6: index 5 gives 5 div 3 + (5 mod 3) x 2 = 5, which is y
  // trace 6, and (60 + 6) / 2 = 33.
  EXPECT_FLOAT_EQ(maxAbs, (60 + 6) * 0.5F);
  // The envelope file has the same traces and samples as the final file.
  EXPECT_EQ(ReadProfileSamples(sec).size(), 6U * 8U);
}

}  // namespace
}  // namespace threed
