/*
 * Checks the two routines that decide whether a profile can be plotted: one looks at names and
 * increments already in memory, the other reads the header of a data file and checks a slot's
 * range. Both give their outcome in the `failed` argument and their reasons through the prompter.
 * CheckPlotRange also changes global state: it fills FileHeader, puts unusable scales back to 1
 * and sets the slot's plot block. Its tests therefore write a header and set the range before the
 * call.
 */
#include "plot/PlotChecks.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ScriptedPrompter.h"
#include "platform/testing/TempFolder.h"
#include "plot/tests/PlotStateFixture.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"

namespace plot {
namespace {

using platform::MessageKind;
using platform::ShownMessage;

class PlotChecksTest : public testsupport::PlotStateTest {
 protected:
  // Writes a header of 20 traces 0.5 apart and 100 samples of 0.2 under `name`.
  void WriteHeader(const std::string& name, float traceIncrement, const std::string& timeUnit) {
    shell::FileHeader.NumberOfSamples = 100;
    shell::FileHeader.NumberOfTraces = 20;
    shell::FileHeader.TraceIncrement = traceIncrement;
    shell::FileHeader.TimeIncrement = 0.2F;
    shell::FileHeader.TimeDimension = timeUnit;
    shell::FileHeader.DistanceDimension = "METER";
    shell::FileHeader.OutputHeaderFileName = folder_ / name;
    // A failed ASSERT here ends only this helper, and the test that called it goes on.
    ASSERT_TRUE(shell::WriteFileHeader(false));
    shell::FileHeader.TraceIncrement = 0;  // the check must take the values from the file
    shell::FileHeader.TimeDimension = "";
  }

  void SetSlotRange(int slot, float xMin, float xMax, float yMax) {
    PlotGlobals.XMinValues[slot] = xMin;
    PlotGlobals.XMaxValues[slot] = xMax;
    PlotGlobals.YMaxValues[slot] = yMax;
  }

  platform::testsupport::TempFolder folder_;
  platform::ScriptedPrompter prompter_;
  // Comes after prompter_ so that it is destroyed before the prompter it refers to.
  platform::ScopedPrompter scopedPrompter_{prompter_};
};

TEST_F(PlotChecksTest, ProfileLoadedNeedsNamesAndPositiveIntervals) {
  struct Case {
    std::string file, header;
    float traceIncrement, timeIncrement;
    std::string message;  // "" when the check passes
  };
  const Case cases[] = {
      {"A.00T", "A.00R", 1, 1, ""},
      {"", "A.00R", 1, 1, "no profile loaded"},
      {"A.00T", "", 1, 1, "no profile loaded"},
      {"A.00T", "A.00R", 0, 1, "traceincrement <= 0"},
      {"A.00T", "A.00R", 1, -1, "timeincrement <= 0"},
  };
  for (const Case& c : cases) {
    // Each case expects exactly its own message, so those of the case before must go.
    prompter_.Clear();
    shell::FileHeader.HeaderFileName = c.header;
    shell::FileHeader.TraceIncrement = c.traceIncrement;
    shell::FileHeader.TimeIncrement = c.timeIncrement;
    // The flag starts at the opposite of the outcome, so the check must set it either way.
    const bool shouldFail = !c.message.empty();
    bool failed = !shouldFail;
    CheckProfileLoaded(failed, c.file);
    EXPECT_EQ(failed, shouldFail) << c.message;
    if (c.message.empty()) {
      EXPECT_TRUE(prompter_.Messages().empty());
    } else {
      EXPECT_EQ(prompter_.Messages(), (std::vector<ShownMessage>{{MessageKind::Error, c.message}}));
    }
  }
}

TEST_F(PlotChecksTest, PlotRangeReadsTheHeaderAndSetsTheSlotsBlock) {
  WriteHeader("LINE1.PAR", 0.5F, "ns");
  SetSlotRange(2, 1.5F, 4, 10);
  // A scale of zero or below is replaced by 1 and does not make the check fail.
  PlotGlobals.XScale = -2;
  bool failed = true;
  CheckPlotRange(failed, folder_ / "LINE1.DAT", 2);
  EXPECT_FALSE(failed);
  // The header's name follows from the data file's: .DAT leads to .PAR here, and .01T to .01R
  // below.
  EXPECT_EQ(shell::FileHeader.HeaderFileName, folder_ / "LINE1.PAR");
  EXPECT_EQ(shell::FileHeader.TraceIncrement, 0.5F);
  EXPECT_EQ(PlotGlobals.XScale, 1);
  EXPECT_EQ(PlotBlocks.BlockXMin[2], 1.5F);
  EXPECT_EQ(PlotBlocks.BlockXMax[2], 4);
  EXPECT_TRUE(prompter_.Messages().empty());

  WriteHeader("LINE1.01R", 0.5F, "");  // no time unit: a warning only
  SetSlotRange(3, 0, 2, 10);
  CheckPlotRange(failed, folder_ / "LINE1.01T", 3);
  EXPECT_FALSE(failed);
  const ShownMessage warning{MessageKind::Warning, "time dimension not set - please change within edit fileheader"};
  EXPECT_EQ(prompter_.Messages(), std::vector<ShownMessage>{warning});
  EXPECT_EQ(PlotBlocks.BlockXMax[3], 2);
}

TEST_F(PlotChecksTest, PlotRangeFailures) {
  WriteHeader("ZERO.00R", 0, "ns");
  PlotGlobals.YScale = 0;
  bool failed = false;
  CheckPlotRange(failed, folder_ / "ZERO.00T", 1);
  EXPECT_TRUE(failed);
  // The scale is put right even though the check fails.
  EXPECT_EQ(PlotGlobals.YScale, 1);
  EXPECT_EQ(prompter_.LastMessageText(), "traceincrement <= 0");

  WriteHeader("WIDE.00R", 0.5F, "ns");  // more than 1e9 traces in the slot's range: no message
  // 1e12 at 0.5 a trace is 2e12 traces, far above the limit.
  SetSlotRange(1, 0, 1e12F, 10);
  prompter_.Clear();
  CheckPlotRange(failed, folder_ / "WIDE.00T", 1);
  EXPECT_TRUE(failed);
  EXPECT_TRUE(prompter_.Messages().empty());
  // The slot's range is not passed on to the block when the check fails.
  EXPECT_EQ(PlotBlocks.BlockXMax[1], 0);

  CheckPlotRange(failed, folder_ / "MISSING.00T", 1);  // the header reader tells why
  EXPECT_TRUE(failed);
  // The prompter was last cleared before the silent check of WIDE, so this one message belongs to
  // the missing header.
  EXPECT_EQ(prompter_.Messages().size(), 1u);
  failed = false;
  CheckPlotRange(failed, "", 1);
  EXPECT_TRUE(failed);
  // The calls before left the flag true, so it is lowered again to show that this check raises it.
  // The header of WIDE exists, which leaves slot 13 as the reason for the failure.
  failed = false;
  CheckPlotRange(failed, folder_ / "WIDE.00T", 13);
  EXPECT_TRUE(failed);
}

}  // namespace
}  // namespace plot
