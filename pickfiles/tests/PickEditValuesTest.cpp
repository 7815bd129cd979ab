// Pick sets handed to the processing steps as their edit-point table, thinned when too long.
#include "pickfiles/PickEditValues.h"

#include <gtest/gtest.h>

#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/ScanState.h"

namespace picks {
namespace {

// Builds pick sets of a chosen length, hands them to the copy and reads the result from the shared
// edit-point table. Times and distances both follow from the pick number, so any table entry
// reveals which pick it was taken from.
class PickEditValuesTest : public platform::testsupport::SharedStateTest {
 protected:
  // Pick i at time i and distance 2 + 0.5 (i - 1), the place of trace i.
  void MakePicks(int32_t n) {
    picks_.LineGraphValues.assign(static_cast<size_t>(n), LineGraphValueRecord{});
    for (int32_t i = 1; i <= n; ++i) {
      picks_.LineGraphValues[static_cast<size_t>(i - 1)].Time = i;
      picks_.LineGraphValues[static_cast<size_t>(i - 1)].Distance = 2 + 0.5 * (i - 1);
    }
    count_ = n;
  }

  platform::ScriptedPrompter prompter_;
  platform::ScopedPrompter scopedPrompter_{prompter_};
  TotalLineGraphRecord picks_;
  int32_t count_ = 0;
};

TEST_F(PickEditValuesTest, CopiesTimesDistancesAndTracesThinningLongSets) {
  shell::FileHeader.ProfileStart = 2;
  shell::FileHeader.TraceIncrement = 0.5F;
  struct Case {
    int32_t picks;
    bool showMessage;
    int32_t entries;
    int32_t step;
    bool warned;
  };
  // The step is the pick count divided by 32000, rounded up, and the entries are the count divided
  // by the step, rounded down. 64001 picks need step 3 and give 21333 entries. The last case thins
  // just the same but stays silent.
  const Case cases[] = {{5, true, 5, 1, false},
                        {32000, true, 32000, 1, false},
                        {32001, true, 16000, 2, true},
                        {64001, true, 21333, 3, true},
                        {64001, false, 21333, 3, false}};
  for (const Case& c : cases) {
    prompter_.Clear();
    MakePicks(c.picks);
    CopyPicksToEditValues(count_, picks_, c.showMessage);
    const shell::EditPointTable& table = shell::EditValues;
    ASSERT_EQ(table.Count, c.entries) << c.picks << " picks";
    for (int32_t k : {1, c.entries}) {
      // Entry k holds pick k * step, so with step 3 the first entry is pick 3 and the last is pick
      // 63999.
      const int32_t pick = k * c.step;
      EXPECT_EQ(table.Values[static_cast<size_t>(k)], static_cast<float>(pick));
      EXPECT_EQ(table.Values2[static_cast<size_t>(k)], static_cast<float>(2 + 0.5 * (pick - 1)));
      // The trace number comes from the distance: pick 3 lies at 3, and (3 - 2) / 0.5 + 1 = 3.
      EXPECT_EQ(table.TraceNumbers[static_cast<size_t>(k)], pick);
    }
    EXPECT_EQ(prompter_.MessageTexts(),
              c.warned ? std::vector<std::string>{"max.number 32000 of edit values reached - picks are automatically "
                                                  "smoothed"}
                       : std::vector<std::string>{});
  }

  shell::FileHeader.TraceIncrement = 0;
  // With a trace increment of 0 no trace can be worked out from a distance. The marker -7 shows
  // that the trace numbers are then left alone while the count is still updated.
  shell::EditValues.TraceNumbers[1] = -7;
  MakePicks(3);
  CopyPicksToEditValues(count_, picks_, true);
  EXPECT_EQ(shell::EditValues.Count, 3);
  EXPECT_EQ(shell::EditValues.TraceNumbers[1], -7);
}

}  // namespace
}  // namespace picks
