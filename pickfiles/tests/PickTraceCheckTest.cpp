// Trace numbers of a pick set against the active profile: the check on loading and the two
// repairs, on equidistant profiles and with trace header distances; splitting by component.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "pickfiles/PickFile.h"
#include "pickfiles/PickSetOperations.h"
#include "pickfiles/PickState.h"
#include "pickfiles/PickTraceCheck.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace picks {
namespace {

// Each test sets up a small pick set by hand, runs a trace check, repair, load or extraction on
// it, and compares the trace numbers left behind. The profile lives in shared shell state, as do
// the header distance table and the repair callback in PickSets, so tests change those directly.
// Counts are passed apart from the pick list and may be smaller than it.
class PickTraceCheckTest : public platform::testsupport::SharedStateTest {
 protected:
  // Puts traces 1 to 5 at distances 10, 10.5, 11, 11.5 and 12.
  void SetUp() override {
    shell::FileHeader.ProfileStart = 10;
    shell::FileHeader.TraceIncrement = 0.5F;
    shell::FileHeader.NumberOfTraces = 5;
  }
  // Picks at (distance, trace number).
  static TotalLineGraphRecord Picks(const std::vector<std::pair<double, int32_t>>& values) {
    TotalLineGraphRecord picks;
    for (const auto& [distance, trace] : values) {
      LineGraphValueRecord pick;
      pick.Distance = distance;
      pick.TraceNumber = trace;
      picks.LineGraphValues.push_back(pick);
    }
    return picks;
  }
  static std::vector<int32_t> Traces(const TotalLineGraphRecord& picks) {
    std::vector<int32_t> traces;
    for (const auto& pick : picks.LineGraphValues) traces.push_back(pick.TraceNumber);
    return traces;
  }
};

TEST_F(PickTraceCheckTest, EquidistantProfile) {
  int32_t count = 2;
  // The half rounds to the even neighbour: (11.25 - 10) / 0.5 = 2.5 gives 2, hence trace 3 and not
  // 4.
  TotalLineGraphRecord picks = Picks({{11.25, 3}, {10, 1}});  // Round(2.5) + 1 = 3
  EXPECT_TRUE(PickTraceNumbersMatch(count, picks));
  picks.LineGraphValues[0].TraceNumber = 4;
  EXPECT_FALSE(PickTraceNumbersMatch(count, picks));
  count = 1;
  RecalcPickTraceNumbers(count, picks);
  EXPECT_EQ(Traces(picks), (std::vector<int32_t>{3, 1}));

  // Trace 5 lies at 10 + 4 * 0.5 = 12, so the distance follows the trace number here.
  picks.LineGraphValues[0].TraceNumber = 5;
  RecalcPickDistances(count, picks);
  EXPECT_EQ(picks.LineGraphValues[0].Distance, 12);
  EXPECT_EQ(picks.LineGraphValues[1].Distance, 10);  // beyond the count

  // A distance far off the profile is no trace number; the repair leaves it.
  picks = Picks({{1e30, 2}});
  count = 1;
  // (1e30 - 10) / 0.5 is far beyond the range of an int32_t trace number.
  EXPECT_FALSE(PickTraceNumbersMatch(count, picks));
  RecalcPickTraceNumbers(count, picks);
  EXPECT_EQ(Traces(picks), (std::vector<int32_t>{2}));

  shell::FileHeader.TraceIncrement = 0;  // expected trace 0; nothing to renumber with
  picks = Picks({{10, 0}});
  EXPECT_TRUE(PickTraceNumbersMatch(count, picks));
  picks.LineGraphValues[0].TraceNumber = 3;
  RecalcPickTraceNumbers(count, picks);
  EXPECT_EQ(Traces(picks), (std::vector<int32_t>{3}));
}

TEST_F(PickTraceCheckTest, TraceHeaderDistancesRenumberByTheNearestTrace) {
  // Entry 0 is a filler; traces 1 to 5 lie at 5, 7, 7, 20 and 30.
  PickSets.TraceHeaderDistanceTable = {0, 5, 7, 7, 20, 30};
  int32_t count = 3;
  TotalLineGraphRecord picks = Picks({{7.2, 9}, {26, 9}, {-100, 9}});
  // The check passes although every pick carries trace 9, which the table does not have.
  EXPECT_TRUE(PickTraceNumbersMatch(count, picks));
  RecalcPickDistances(count, picks);
  // 7.2 is equally near traces 2 and 3 and takes the lower; 26 is 4 from trace 5 but 6 from trace
  // 4; -100 falls to the first trace.
  EXPECT_EQ(Traces(picks), (std::vector<int32_t>{2, 5, 1}));
  EXPECT_EQ(picks.LineGraphValues[1].Distance, 26);
}

TEST_F(PickTraceCheckTest, LoadingAsksForARepairOnlyWhenTracesDoNotFit) {
  platform::testsupport::TempFolder folder;
  shell::Globals.ProjectDir = folder.Path();
  std::filesystem::create_directory(folder / "LINEDATA");
  int32_t count = 2;
  TotalLineGraphRecord picks = Picks({{11.25, 3}, {10, 1}});
  bool failed = true;
  SavePickFile(count, picks, failed, "FIT");
  picks.LineGraphValues[0].TraceNumber = 4;
  SavePickFile(count, picks, failed, "OFF");
  int asked = 0;
  // The callback gets the loaded set by reference, so its repair shows in what LoadPickFile hands
  // back.
  PickSets.AskPickTraceRepair = [&](int32_t& askedCount, TotalLineGraphRecord& askedPicks) {
    ++asked;
    RecalcPickTraceNumbers(askedCount, askedPicks);
  };
  TotalLineGraphRecord loaded;
  int32_t loadedCount = 0;
  // OFF comes last so that `loaded` ends as the repaired set, its trace 4 turned back into 3.
  for (std::string name : {"FIT", "OFF"}) {
    std::string file = folder / ("LINEDATA/" + name + ".PCK");
    LoadPickFile(loadedCount, loaded, failed, file);  // no check asked
    LoadPickFile(loadedCount, loaded, failed, file, {.CheckTraces = true});
  }
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Traces(loaded), (std::vector<int32_t>{3, 1}));
}

TEST_F(PickTraceCheckTest, ExtractPicksForComponent) {
  TotalLineGraphRecord source = Picks({{0, 1}, {0, 2}, {0, 3}, {0, 5}, {0, 8}, {0, -1}, {0, 11}});
  TotalLineGraphRecord dest = Picks({{0, 99}});
  int32_t sourceCount = 6;  // the pick of trace 11 lies beyond the count
  int32_t destCount = 1;
  // With 0 components the destination is emptied, its old pick included.
  ExtractPicksForComponent(source, dest, sourceCount, destCount, 1, 100, 0, 0);
  EXPECT_EQ(destCount, 0);
  EXPECT_TRUE(dest.LineGraphValues.empty());
  // Component 1 of 3 takes traces where (trace - 1) % 3 is 1. Trace 11 would fit too, so only the
  // count keeps it out.
  ExtractPicksForComponent(source, dest, sourceCount, destCount, 1, 100, 3, 1);
  EXPECT_EQ(destCount, 3);
  EXPECT_EQ(Traces(dest), (std::vector<int32_t>{2, 5, 8}));
  // The range 3 to 4 means entries counted from 1, not trace numbers: they hold traces 3 and 5,
  // and only 5 fits.
  ExtractPicksForComponent(source, dest, sourceCount, destCount, 3, 4, 3, 1);
  EXPECT_EQ(Traces(dest), (std::vector<int32_t>{5}));

  // Clearing zeroes the trace number of entry 2 but keeps the entry, so later positions do not
  // shift.
  ClearPickValue(source, 2);
  ClearPickValue(source, 8);  // no such entry
  EXPECT_EQ(Traces(source), (std::vector<int32_t>{1, 0, 3, 5, 8, -1, 11}));
}

}  // namespace
}  // namespace picks
