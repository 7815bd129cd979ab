#include "headers/imports/TraceHeaderUpdate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/testing/FileSizeLimit.h"
#include "shell/project/CommentFile.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"

namespace headerimport {
namespace {

using shell::TTraceHeader;
using shell::TTraceRecord;

class TraceHeaderUpdateTest : public shell::scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    shell::Globals.ProjectDir = folder_.Path();
  }

  // LINE.DAT with `traces` traces of 3 samples; trace t has every position field t-based, marker
  // 5 on trace 2, TraceNumber 100 + t and samples 10t + i.
  std::string WriteLine(int32_t traces) {
    const std::string path =
        WriteProfile("LINE.DAT", {.traces = traces, .samples = 3}, [](int32_t t, TTraceRecord& h, shell::SampleArray& s) {
          h.Distance = 10.0 * t;
          h.ShotX = 1.0 * t;
          h.ShotY = 2.0 * t;
          h.RecX = 3.0 * t;
          h.RecY = 4.0 * t;
          h.CMPX = 7.0 * t;
          h.CMPY = 8.0 * t;
          h.ShotZ = 5.0 * t;
          h.RecZ = 6.0 * t;
          h.TimeCollect = 1000.0 + t;
          h.Marker = t == 2 ? 5 : 0;
          h.TraceNumber = 100 + t;
          for (int i = 1; i <= 3; ++i) s[i] = 10.0f * t + i;
        });
    EXPECT_TRUE(OpenTargetProfile(path));
    return path;
  }

  // The trace headers of `path` (the header globals describe it); every trace's samples are
  // checked to be those WriteLine gave it.
  std::vector<TTraceHeader> Headers(const std::string& path) {
    std::vector<TTraceHeader> headers;
    shell::ForEachTrace(path, shell::FileHeader.NumberOfTraces, [&](int32_t t) {
      headers.push_back(shell::Traces.TraceHeader);
      for (int i = 1; i <= 3; ++i) EXPECT_EQ(shell::Traces.TraceBuffer[i], 10.0f * t + i);
    });
    return headers;
  }

  // Names in the project folder besides the profile, its header and the comment file.
  std::vector<std::string> StrayFiles() const { return FilesOtherThan({"LINE.DAT", "LINE.PAR", "COMMENT.FIL"}); }
};

TEST_F(TraceHeaderUpdateTest, TablesStartUnsetAndOpeningReadsTheTargetHeader) {
  const std::string data = WriteLine(4);
  shell::FileHeader.NumberOfTraces = 0;
  ASSERT_TRUE(OpenTargetProfile(data));
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 4);
  EXPECT_EQ(shell::FileHeader.HeaderFileName, folder_ / "LINE.PAR");
  EXPECT_EQ(shell::FileHeader.HeaderFileName4, folder_ / "LINE.PAR");
  EXPECT_FALSE(OpenTargetProfile(PathOf("NONE.DAT")));
  prompter_.Clear();

  const TraceUpdateTables tables(4);
  EXPECT_EQ(tables.NumberOfTraces, 4);
  for (const auto* table : {&tables.Distance, &tables.ShotX, &tables.ShotY, &tables.ShotZ, &tables.RecX, &tables.RecY,
                            &tables.RecZ, &tables.TimeCollect}) {
    ASSERT_EQ(table->size(), 5U);
    for (const double v : *table) EXPECT_FALSE(IsSet(v));
  }
  EXPECT_EQ(tables.Tie, std::vector<int32_t>(5, 0));
  EXPECT_TRUE(IsSet(0.0));
  EXPECT_TRUE(IsSet(1e-10 + 1e-14));
  EXPECT_FALSE(IsSet(1e-10 + 1e-16));
}

// Set entries (a real 0 among them) are written, 1e-10 entries are not; the midpoint follows
// only a set RecY; without ties TraceNumber and markers stay; samples never change.
TEST_F(TraceHeaderUpdateTest, UntiedRewriteWritesTheSetEntries) {
  const std::string data = WriteLine(3);
  TraceUpdateTables tables(3);
  tables.Distance[1] = 0;
  tables.ShotZ[1] = 0;
  tables.TimeCollect[1] = 0;
  tables.ShotX[2] = 50;
  tables.RecX[2] = 70;  // RecY[2] not set: the midpoint stays
  tables.ShotX[3] = 11;
  tables.ShotY[3] = 12;
  tables.RecX[3] = 13;
  tables.RecY[3] = 14;
  tables.RecZ[3] = NotSetValue;
  tables.Tie = {0, 1, 1, 1};  // markers only change with the GPS marker setting
  bool failed = true;
  RewriteTraceHeaders(failed, data, tables, false, ScratchNameUse::StoreInOutputFileName);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(prompter_.Messages().empty());

  const std::vector<TTraceHeader> h = Headers(data);
  ASSERT_EQ(h.size(), 3U);
  EXPECT_EQ(h[0].Distance, 0);
  EXPECT_EQ(h[0].ShotZ, 0);
  EXPECT_EQ(h[0].TimeCollect, 0);
  EXPECT_EQ(h[0].ShotX, 1);
  EXPECT_EQ(h[1].Distance, 20);
  EXPECT_EQ(h[1].ShotX, 50);
  EXPECT_EQ(h[1].RecX, 70);
  EXPECT_EQ(h[1].CMPX, 14);
  EXPECT_EQ(h[1].CMPY, 16);
  EXPECT_EQ(h[2].CMPX, 12);  // (11 + 13) / 2
  EXPECT_EQ(h[2].CMPY, 13);  // (12 + 14) / 2
  EXPECT_EQ(h[2].RecZ, 18);
  for (int t = 0; t < 3; ++t) {
    EXPECT_EQ(h[t].TraceNumber, 101 + t);
    EXPECT_EQ(h[t].Marker, t == 1 ? 5 : 0);
  }
  // The scratch file had a name of its own in the project folder and is gone.
  const std::string scratch = shell::Globals.OutputFileName;
  EXPECT_EQ(platform::FolderOfPath(scratch), folder_.Path());
  EXPECT_EQ(platform::FileNameOfPath(scratch).substr(0, 5), "DUMMY");
  EXPECT_EQ(platform::FileNameOfPath(scratch).size(), 15U);
  EXPECT_TRUE(StrayFiles().empty());

  shell::Globals.OutputFileName = "kept";
  RewriteTraceHeaders(failed, data, tables, false, ScratchNameUse::KeepLocal);
  EXPECT_FALSE(failed);
  EXPECT_EQ(shell::Globals.OutputFileName, "kept");
}

TEST_F(TraceHeaderUpdateTest, EveryRewriteHasItsOwnScratchFile) {
  const std::string data = WriteLine(2);
  // A scratch file of another program instance is neither used nor removed.
  ASSERT_EQ(platform::WriteFileAtomically(PathOf("DUMMY.DAT"), "other"), 0);
  std::vector<std::string> names;
  for (int run = 0; run < 3; ++run) {
    bool failed = true;
    RewriteTraceHeaders(failed, data, TraceUpdateTables(2), false, ScratchNameUse::StoreInOutputFileName);
    EXPECT_FALSE(failed);
    names.push_back(shell::Globals.OutputFileName);
  }
  EXPECT_NE(names[0], names[1]);
  EXPECT_NE(names[1], names[2]);
  EXPECT_EQ(Contents(PathOf("DUMMY.DAT")), "other");
  EXPECT_EQ(StrayFiles(), std::vector<std::string>{"DUMMY.DAT"});
}

// Geometry of a 3-4-5 triangle on traces 1 and 11: the tied rewrite flags them, the
// interpolation fills the traces between exactly and numbers the traces 1..N.
TEST_F(TraceHeaderUpdateTest, TiedRewriteFlagsTracesForTheInterpolation) {
  const std::string data = WriteLine(11);
  TraceUpdateTables tables(11);
  for (const int32_t i : {1, 11}) {
    const double s = i == 1 ? 0 : 1;
    tables.Distance[i] = 50 * s;
    tables.ShotX[i] = 30 * s;
    tables.ShotY[i] = 40 * s;
    tables.RecX[i] = 30 * s + 2;
    tables.RecY[i] = 40 * s;
    tables.ShotZ[i] = 3;
    tables.RecZ[i] = 3 + 10 * s;
    tables.TimeCollect[i] = 100 + 10 * s;
    tables.Tie[i] = i;
  }
  bool failed = true;
  RewriteTraceHeaders(failed, data, tables, true, ScratchNameUse::StoreInOutputFileName);
  ASSERT_FALSE(failed);
  std::vector<TTraceHeader> h = Headers(data);
  ASSERT_EQ(h.size(), 11U);
  for (int t = 1; t <= 11; ++t) EXPECT_EQ(h[t - 1].TraceNumber, t == 1 || t == 11 ? 1 : 0) << t;

  InterpolateTiedTraces(failed, data);
  ASSERT_FALSE(failed);
  h = Headers(data);
  ASSERT_EQ(h.size(), 11U);
  for (int t = 1; t <= 11; ++t) {
    SCOPED_TRACE(t);
    const TTraceHeader& x = h[t - 1];
    const double s = (t - 1) / 10.0;
    EXPECT_EQ(x.TraceNumber, t);
    EXPECT_DOUBLE_EQ(x.Distance, 50 * s);
    EXPECT_DOUBLE_EQ(x.ShotX, 30 * s);
    EXPECT_DOUBLE_EQ(x.ShotY, 40 * s);
    EXPECT_DOUBLE_EQ(x.RecX, 30 * s + 2);
    EXPECT_DOUBLE_EQ(x.CMPX, 30 * s + 1);
    EXPECT_DOUBLE_EQ(x.CMPY, 40 * s);
    EXPECT_DOUBLE_EQ(x.ShotZ, 3);
    EXPECT_DOUBLE_EQ(x.RecZ, 3 + 10 * s);
    EXPECT_DOUBLE_EQ(x.TimeCollect, 100 + 10 * s);
  }
  EXPECT_DOUBLE_EQ(h[5].Distance, 25);  // half way along the hypotenuse
  EXPECT_TRUE(StrayFiles().empty());
}

// Traces after the last tied trace continue the straight line through the last two ties.
TEST_F(TraceHeaderUpdateTest, TracesAfterTheLastTieAreExtrapolated) {
  const std::string data = WriteLine(6);
  TraceUpdateTables tables(6);
  tables.Distance[2] = 4;
  tables.RecX[2] = 10;
  tables.Distance[4] = 8;
  tables.RecX[4] = 20;
  bool failed = true;
  RewriteTraceHeaders(failed, data, tables, true, ScratchNameUse::StoreInOutputFileName);
  InterpolateTiedTraces(failed, data);
  ASSERT_FALSE(failed);
  const std::vector<TTraceHeader> h = Headers(data);
  ASSERT_EQ(h.size(), 6U);
  const double expected[] = {5, 10, 15, 20, 25, 30};
  for (int t = 0; t < 6; ++t) {
    EXPECT_DOUBLE_EQ(h[t].RecX, expected[t]) << t + 1;
    EXPECT_DOUBLE_EQ(h[t].Distance, 2.0 + 2 * t) << t + 1;
  }
}

TEST_F(TraceHeaderUpdateTest, NoTiedTraceLeavesTheInterpolationNothingToDo) {
  const std::string data = WriteLine(4);
  TraceUpdateTables tables(4);
  tables.RecX[2] = 9;  // a value, but no distance: no tie
  bool failed = true;
  RewriteTraceHeaders(failed, data, tables, true, ScratchNameUse::StoreInOutputFileName);
  ASSERT_FALSE(failed);
  const std::string before = Contents(data);
  for (const TTraceHeader& x : Headers(data)) EXPECT_EQ(x.TraceNumber, 0);
  InterpolateTiedTraces(failed, data);
  EXPECT_FALSE(failed);
  EXPECT_EQ(Contents(data), before);
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_TRUE(StrayFiles().empty());
}

TEST_F(TraceHeaderUpdateTest, GpsMarkersFollowTheSetting) {
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on);
    const std::string data = WriteLine(3);
    shell::GlobalSettings.CommentMarkerUpdateGPSFile = on ? 1 : 0;
    TraceUpdateTables tables(3);
    tables.Tie[2] = 2;
    tables.Tie[3] = 3;
    bool failed = true;
    RewriteTraceHeaders(failed, data, tables, false, ScratchNameUse::StoreInOutputFileName);
    ASSERT_FALSE(failed);
    const std::vector<TTraceHeader> h = Headers(data);
    ASSERT_EQ(h.size(), 3U);
    EXPECT_EQ(h[0].Marker, 0);
    EXPECT_EQ(h[1].Marker, on ? 101 : 5);
    EXPECT_EQ(h[2].Marker, on ? 101 : 0);
  }
  EXPECT_EQ(Contents(shell::CommentFileToWrite(PathOf("LINE.DAT"))), "gps\r\n");
}

TEST_F(TraceHeaderUpdateTest, DataFileThatCannotBeReadIsLeftAlone) {
  const std::string data = WriteLine(4);
  // A header that claims more traces than the file holds.
  shell::FileHeader.NumberOfTraces = 5;
  const std::string before = Contents(data);
  TraceUpdateTables tables(5);
  tables.Distance.assign(6, 1.0);
  bool failed = false;
  RewriteTraceHeaders(failed, data, tables, true, ScratchNameUse::StoreInOutputFileName);
  EXPECT_TRUE(failed);
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"error during opening input data file " + data});
  EXPECT_EQ(Contents(data), before);

  prompter_.Clear();
  failed = false;
  RewriteTraceHeaders(failed, PathOf("MISSING.DAT"), tables, true, ScratchNameUse::StoreInOutputFileName);
  EXPECT_TRUE(failed);
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening input data file " + PathOf("MISSING.DAT"));
  EXPECT_TRUE(StrayFiles().empty());
}

TEST_F(TraceHeaderUpdateTest, ScratchFileThatCannotBeCreatedIsReported) {
  const std::string data = WriteLine(2);
  const std::string before = Contents(data);
  shell::Globals.ProjectDir = folder_ / "gone";
  bool failed = false;
  RewriteTraceHeaders(failed, data, TraceUpdateTables(2), false, ScratchNameUse::StoreInOutputFileName);
  EXPECT_TRUE(failed);
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"error during opening output data file " + folder_ / "gone/DUMMY??????.DAT"});
  EXPECT_EQ(Contents(data), before);
}

// A full disk while the traces are written: the user is told, the data file keeps its contents
// and neither the scratch file nor a temporary file stays behind.
TEST_F(TraceHeaderUpdateTest, FailingWriteKeepsTheOriginal) {
  const std::string data = WriteLine(40);
  const std::string before = Contents(data);
  ASSERT_GT(before.size(), 4000U);
  TraceUpdateTables tables(40);
  tables.Distance.assign(41, 7.0);
  bool failed = false;
  {
    platform::testsupport::FileSizeLimit limit(2000);
    RewriteTraceHeaders(failed, data, tables, true, ScratchNameUse::StoreInOutputFileName);
  }
  EXPECT_TRUE(failed);
  EXPECT_TRUE(shell::Traces.WriteError);
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"disk full"});
  EXPECT_EQ(Contents(data), before);
  EXPECT_TRUE(StrayFiles().empty());
}

}  // namespace
}  // namespace headerimport
