// The pick velocities as a two-column file and their interpolation between two points.
#include "picks/PickVelocityFile.h"

#include <gtest/gtest.h>

#include <vector>

#include "pickfiles/tests/PickProfileFixture.h"
#include "platform/FileSystem.h"

namespace picks {
namespace {

// Runs velocity interpolation and the velocity file writer on four picks that start with one
// common velocity. The tests read the velocities back as a plain list, or compare the written file
// byte for byte.
class PickVelocityFileTest : public testsupport::PickProfileTest {
 protected:
  void SetUp() override {
    PickProfileTest::SetUp();
    shell::FileHeader.TraceIncrement = 1;  // distances 0, 2, 4, 6
    SetPicks({{1, 10}, {3, 12}, {5, 14}, {7, 16}});
    // The common start value shows which picks an interpolation left alone.
    for (LineGraphValueRecord& pick : picks_.LineGraphValues) pick.Velocity = 0.1F;
  }
  std::vector<float> Velocities() const {
    std::vector<float> v;
    for (const LineGraphValueRecord& pick : picks_.LineGraphValues) v.push_back(pick.Velocity);
    return v;
  }
};

TEST_F(PickVelocityFileTest, InterpolatesOnlyBetweenTheTwoPositionsFromLeftToRight) {
  // Both ends are included: distance 4 lies halfway from 2 to 6 and gets 0.3, while the pick at 0
  // keeps 0.1.
  InterpolateVelocitiesBetween(picks_, count_, 2, 0.2, 6, 0.4);
  EXPECT_EQ(Velocities(), (std::vector<float>{0.1F, 0.2F, 0.3F, 0.4F}));
  // An equal and a reversed end; a stray write would show as 0.9 or 0.5.
  for (const double to : {2.0, 1.0}) {  // no positive width: nothing changes
    InterpolateVelocitiesBetween(picks_, count_, 2, 0.9, to, 0.5);
    EXPECT_EQ(Velocities(), (std::vector<float>{0.1F, 0.2F, 0.3F, 0.4F}));
  }
}

TEST_F(PickVelocityFileTest, WritesEachPickOnALineAndLeavesNothingWhenTheFolderIsMissing) {
  picks_.LineGraphValues[1].Velocity = -0.125F;
  ASSERT_TRUE(WritePickVelocityFile(PathOf("V.TXT"), picks_, 2));
  // The float 0.1F widened to double gives the digits 1.00000001490116, whereas -0.125 is exact.
  // The count of 2 keeps the other two picks out.
  EXPECT_EQ(Contents(PathOf("V.TXT")),
            " 0.00000000000000E+0000  1.00000001490116E-0001\r\n"
            " 2.00000000000000E+0000 -1.25000000000000E-0001\r\n");
  EXPECT_TRUE(prompter_.Messages().empty());

  const std::string lost = PathOf("NOFOLDER/V.TXT");
  EXPECT_FALSE(WritePickVelocityFile(lost, picks_, count_));
  EXPECT_EQ(prompter_.LastMessageText(), "error during writing outputfile " + lost);
  EXPECT_FALSE(platform::FileExists(lost));
}

}  // namespace
}  // namespace picks
