// The CMP geometry arrays read from the trace headers of a line and saved back into them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/RecordingProgress.h"
#include "platform/testing/FileSizeLimit.h"
#include "velocity/CmpGeometry.h"
#include "velocity/CmpGeometrySave.h"
#include "velocity/tests/CmpLineFixture.h"

namespace velocity {
namespace {

using testsupport::CmpLineTest;

// Writes small lines with known header values, reads them into the shared CMPGeometryArrays and
// compares the result by trace number, counted from 1. WriteLine has to come before Allocated,
// because the arrays are sized from the header globals it sets. The save tests go on to overwrite
// the arrays, write them into the headers and check the bytes of the resulting file. Failing and
// cancelled runs must report an error, and a save that fails must leave the line unchanged.
class CmpGeometryTest : public CmpLineTest {
 protected:
  // Shot at (t, 0), receiver at (t + 3, 4): offset 5, midpoint (t + 1.5, 2).
  static void ShotAndReceiver(int32_t t, shell::TTraceRecord& h) {
    h.ShotX = t;
    h.RecX = t + 3;
    h.RecY = 4;
    h.FieldRecordNumber = 10 + t;
  }
};

TEST_F(CmpGeometryTest, MidpointsOnlyWhenEveryCmpCoordinateIsZero) {
  struct Case {
    double cmpXOfTrace2;
    double cmpXOfTrace3;  // as read
  };
  // In the first case all CMP coordinates are 0, so trace 3 gets its midpoint 3 + 1.5 = 4.5. In
  // the second the 0.001 of trace 2 alone makes the whole line count as having CMPs, and trace 3
  // keeps the 0 it was read with.
  for (const Case c : {Case{0, 4.5}, Case{0.001, 0}}) {
    SCOPED_TRACE(c.cmpXOfTrace2);
    WriteLine(4, [&](int32_t t, shell::TTraceRecord& h) {
      ShotAndReceiver(t, h);
      if (t == 2) h.CMPX = c.cmpXOfTrace2;
    });
    const CMPGeometryArrayState& g = Allocated();
    // Starting from true shows that a successful read resets the flag itself.
    bool error = true;
    ReadGeometryFromTraceHeaders(line_, error);
    EXPECT_FALSE(error);
    EXPECT_EQ(g.GeometryCmpX[3], c.cmpXOfTrace3);
    EXPECT_EQ(g.GeometryCmpY[3], c.cmpXOfTrace2 == 0 ? 2 : 0);
    EXPECT_EQ(g.GeometryCmpX[2], c.cmpXOfTrace2 == 0 ? 3.5 : 0.001);
    EXPECT_EQ(g.GeometryOffset[1], 5);
    EXPECT_EQ(g.GeometryShotX[4], 4);
    EXPECT_EQ(g.GeometryReceiverY[4], 4);
    EXPECT_EQ(g.GeometryFieldRecord[3], 13);
    // Distance follows from the profile start and the trace increment: trace 4 lies at 2 + 3 * 0.5
    // = 3.5.
    EXPECT_EQ(g.GeometryDistance[4], 2 + 3 * 0.5);
  }
}

TEST_F(CmpGeometryTest, ReadingReportsEveryThousandTracesAndCancelStopsIt) {
  WriteLine(2500, ShotAndReceiver);
  const CMPGeometryArrayState& g = Allocated();
  platform::RecordingProgress progress;
  {
    platform::ScopedProgress installed(progress);
    bool error = true;
    ReadGeometryFromTraceHeaders(line_, error);
    EXPECT_FALSE(error);
  }
  EXPECT_EQ(progress.Captions(),
            std::vector<std::string>{"geometry is read in from trace headers\nfrom nr. 1 to 2500 - please wait"});
  EXPECT_EQ(progress.Texts(), (std::vector<std::string>{"reading trace no: 1000 of 2500 ensembles",
                                                        "reading trace no: 2000 of 2500 ensembles"}));
  EXPECT_EQ(progress.FinishCount(), 1);
  EXPECT_EQ(g.GeometryShotX[2500], 2500);

  bool error = false;
  // Allocating again clears the values of the first read. Without it trace 1001 would still hold
  // 1001 and the check for an early stop would fail. The reference g stays usable, as it names the
  // global state.
  AllocCMPGeometry(error);
  platform::RecordingProgress cancelling;
  cancelling.CancelAtPosition(1000);
  platform::ScopedProgress installed(cancelling);
  ReadGeometryFromTraceHeaders(line_, error);
  EXPECT_TRUE(error);
  // The cancel request is used up by the read and passed on through error, so it does not stop the
  // next operation.
  EXPECT_FALSE(platform::CancelProcessing);
  EXPECT_EQ(g.GeometryShotX[1000], 1000);
  EXPECT_EQ(g.GeometryShotX[1001], 0) << "the reading stopped at the cancel";
}

TEST_F(CmpGeometryTest, ALineThatCannotBeReadGivesAnError) {
  WriteLine(3);
  Allocated();
  bool error = false;
  ReadGeometryFromTraceHeaders(PathOf("MISSING.DAT"), error);
  EXPECT_TRUE(error);
  shell::FileHeader.NumberOfTraces = 4;  // the file holds 3
  ReadGeometryFromTraceHeaders(line_, error);
  EXPECT_TRUE(error);
  // Reading reports failure through the flag alone, whereas saving also shows a message.
  EXPECT_TRUE(prompter_.Messages().empty());
}

class CmpGeometrySaveTest : public CmpGeometryTest {
 protected:
  // The arrays of `traces` traces with a geometry of their own and numbers, read first from the
  // line's headers.
  CMPGeometryArrayState& EditedGeometry() {
    CMPGeometryArrayState& g = Allocated();
    bool error = true;
    ReadGeometryFromTraceHeaders(line_, error);
    EXPECT_FALSE(error);
    for (int32_t i = 1; i <= g.TraceCount; ++i) {
      const auto k = static_cast<size_t>(i);
      // Each array gets a number range of its own, so a value written to the wrong header field is
      // noticed: 203 can only be the shot number of trace 3.
      g.GeometryShotX[k] = 1000 + i, g.GeometryShotY[k] = 2000 + i;
      g.GeometryReceiverX[k] = 3000 + i, g.GeometryReceiverY[k] = 4000 + i;
      g.GeometryCmpX[k] = 5000 + i, g.GeometryCmpY[k] = 6000 + i;
      g.GeometryOffset[k] = 7.5 + i;
      g.CmpNumbers[k] = 100 + i, g.ShotNumbers[k] = 200 + i, g.ReceiverNumbers[k] = 300 + i;
    }
    // Set by hand so that the tests can tell the two ways of saving apart: replacing the line
    // clears it, writing a copy leaves it set.
    g.GeometryChanged = true;
    return g;
  }
};

TEST_F(CmpGeometrySaveTest, ReplacingKeepsTheSamplesAndWritesTheGeometryIntoTheHeaders) {
  struct Case {
    int32_t format;
    size_t headerBytes;
    size_t sampleBytes;
  };
  for (const Case c : {Case{3, 158, 4}, Case{2, 156, 2}}) {
    SCOPED_TRACE(c.format);
    WriteLine(5, [](int32_t t, shell::TTraceRecord& h) { h.Distance = 99 + t; }, c.format, 6);
    const std::string before = Contents(line_);
    CMPGeometryArrayState& g = EditedGeometry();
    bool error = true;
    SaveGeometryToTraceHeaders(line_, shell::HeaderFileNameFor(line_), true, error);
    EXPECT_FALSE(error);
    EXPECT_FALSE(g.GeometryChanged);
    EXPECT_TRUE(FilesOtherThan({"LINE.DAT", "LINE.PAR"}).empty()) << "no scratch or DUMMYDAT file is left";

    const std::string after = Contents(line_);
    // Six samples give records of 158 + 24 = 182 bytes in format 3 and 156 + 12 = 168 in format 2.
    // The size check below also shows that nothing but trace records is in the file.
    const size_t record = c.headerBytes + 6 * c.sampleBytes;
    ASSERT_EQ(after.size(), 5 * record);
    for (int32_t i = 1; i <= 5; ++i) {
      const size_t at = (i - 1) * record;
      const size_t samples = at + c.headerBytes;
      EXPECT_EQ(after.substr(samples, 6 * c.sampleBytes), before.substr(samples, 6 * c.sampleBytes));
      EXPECT_EQ(At<int32_t>(after, at + 0), i);
      EXPECT_EQ(At<int32_t>(after, at + 16), 100 + i);
      EXPECT_EQ(At<int32_t>(after, at + 20), 200 + i);
      EXPECT_EQ(At<int32_t>(after, at + 24), 300 + i);
      // The doubles start at offsets that are not multiples of 8, which is why At copies the bytes
      // instead of casting a pointer.
      EXPECT_EQ(At<double>(after, at + 46), 7.5 + i);
      EXPECT_EQ(At<double>(after, at + 54), 1000 + i);
      EXPECT_EQ(At<double>(after, at + 94), 6000 + i);
    }

    // Read back, the distances are those of the line, not the offsets in the headers.
    ReadGeometryFromTraceHeaders(line_, error);
    EXPECT_FALSE(error);
    for (int32_t i = 1; i <= 5; ++i) EXPECT_EQ(g.GeometryDistance[static_cast<size_t>(i)], 2 + (i - 1) * 0.5);
    EXPECT_EQ(g.GeometryReceiverX[5], 3005);
    // Shot and receiver of trace 1 are 3001 - 1001 = 2000 apart in x and likewise in y, giving
    // about 2828.4, while the edited offset was 8.5.
    EXPECT_EQ(g.GeometryOffset[1], std::hypot(2000.0, 2000.0)) << "offsets are computed from the coordinates";
  }
}

TEST_F(CmpGeometrySaveTest, WithoutReplacingTheCopyIsTheDummyProfile) {
  WriteLine(3);
  const std::string before = Contents(line_);
  const CMPGeometryArrayState& g = EditedGeometry();
  bool error = true;
  SaveGeometryToTraceHeaders(line_, shell::HeaderFileNameFor(line_), false, error);
  EXPECT_FALSE(error);
  EXPECT_TRUE(g.GeometryChanged);
  EXPECT_EQ(Contents(line_), before);
  EXPECT_EQ(shell::Globals.OutputFileName, PathOf("DUMMYDAT.DAT"));
  const std::string copy = Contents(PathOf("DUMMYDAT.DAT"));
  ASSERT_EQ(copy.size(), before.size());
  // Two records of 182 bytes precede trace 3, and its shot number sits 20 bytes into the header.
  EXPECT_EQ(At<int32_t>(copy, 2 * (158 + 4 * 6) + 20), 203);
  EXPECT_TRUE(platform::FileExists(PathOf("DUMMYDAT.PAR")));
}

TEST_F(CmpGeometrySaveTest, FailuresAndCancelLeaveTheLineAsItWas) {
  WriteLine(2500);
  const std::string before = Contents(line_);
  EditedGeometry();
  bool error = false;
  SaveGeometryToTraceHeaders(PathOf("MISSING.DAT"), PathOf("MISSING.PAR"), true, error);
  EXPECT_TRUE(error);
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening inputfile " + PathOf("MISSING.DAT"));

  for (const bool replace : {true, false}) {
    platform::RecordingProgress cancelling;
    cancelling.CancelAtPosition(1000);
    platform::ScopedProgress installed(cancelling);
    SaveGeometryToTraceHeaders(line_, shell::HeaderFileNameFor(line_), replace, error);
    EXPECT_TRUE(error);
    EXPECT_FALSE(platform::CancelProcessing);
  }
  {
    // The limit leaves room for 549 whole records of 182 bytes, so the save fails partway. The
    // block ends the limit before the line is compared.
    platform::testsupport::FileSizeLimit limit(100000);  // the line has 455000 bytes
    SaveGeometryToTraceHeaders(line_, shell::HeaderFileNameFor(line_), true, error);
    EXPECT_TRUE(error);
  }
  EXPECT_EQ(Contents(line_), before);
  EXPECT_TRUE(FilesOtherThan({"LINE.DAT", "LINE.PAR"}).empty());
}

}  // namespace
}  // namespace velocity
