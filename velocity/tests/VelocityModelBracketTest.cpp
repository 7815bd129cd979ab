/*
 * Finds the two 1D models on either side of a position and checks their indices, contents and
 * linear weights. Model files are written to a temporary project folder, which the loader reaches
 * through the shared project directory. The bracket passed in is both result and memory: handing
 * the same one in again lets the loader skip the files. The scripted prompter collects the
 * messages, so a missing file shows up as a count.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "velocity/VelocityModelBracket.h"

namespace velocity {
namespace {

class VelocityModelBracketTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    std::filesystem::create_directory(project / "ROHDATA");
    shell::Globals.ProjectDir = project.Path();
  }
  // A half-space model of `velocity` at `position` in ROHDATA.
  void WriteModel(const std::string& name, float position, float velocity) const {
    // Title, unit, position line, then two points of equal velocity at depths 0 and 100.
    project.Write("ROHDATA/" + name, "m\r\nMETER\r\n" + std::to_string(position) + " 0\r\n0 " +
                                         std::to_string(velocity) + "\r\n100 " + std::to_string(velocity) + "\r\n");
  }

  platform::testsupport::TempFolder project;
  platform::ScriptedPrompter prompter;
  // Declared after the prompter it refers to, so it is destroyed first.
  platform::ScopedPrompter scoped{prompter};
};

TEST_F(VelocityModelBracketTest, WeightsByPositionBetweenTheNearestModels) {
  WriteModel("A.VEL", 100, 0.2F);
  WriteModel("B.VEL", 0, 0.1F);
  WriteModel("C.VEL", 300, 0.3F);
  WriteModel("D.VEL", 0, 0.05F);  // the first of equal positions wins
  const std::vector<std::string> names{"A.VEL", "B.VEL", "C.VEL", "D.VEL"};
  // Indices count from 1 in the list of names; 0 means that no model lies on that side.
  struct Case {
    double x;
    int32_t leftIndex, rightIndex;
    float wLeft, wRight;
  };
  // At 25 the neighbours are B at 0 and A at 100, so the right weight is 25 / 100 = 0.25. Beyond
  // the outermost models the one neighbour left gets weight 1.
  for (const Case& c : {Case{25, 2, 1, 0.75F, 0.25F}, Case{0, 2, 1, 1, 0}, Case{200, 1, 3, 0.5F, 0.5F},
                        Case{350, 3, 0, 1, 0}, Case{-5, 0, 2, 0, 1}}) {
    ModelBracket bracket;
    Load1DModelsAroundPosition(names, {}, c.x, bracket);
    EXPECT_EQ(bracket.LeftIndex, c.leftIndex) << c.x;
    EXPECT_EQ(bracket.RightIndex, c.rightIndex) << c.x;
    EXPECT_FLOAT_EQ(bracket.WLeft, c.wLeft) << c.x;
    EXPECT_FLOAT_EQ(bracket.WRight, c.wRight) << c.x;
    if (c.leftIndex == 2) {
      EXPECT_FLOAT_EQ(bracket.Left.Velocities[1], 0.1F);
    }
    if (c.rightIndex == 0) {
      EXPECT_EQ(bracket.Right.Count, 0);
    }
  }
  EXPECT_TRUE(prompter.Messages().empty());
}

TEST_F(VelocityModelBracketTest, ReadsTheFilesAgainOnlyWhenThePositionLeavesTheBracket) {
  WriteModel("A.VEL", 0, 0.1F);
  WriteModel("B.VEL", 100, 0.2F);
  WriteModel("C.VEL", 200, 0.3F);
  const std::vector<std::string> names{"A.VEL", "B.VEL", "C.VEL"};
  ModelBracket bracket;
  Load1DModelsAroundPosition(names, {}, 10, bracket);
  // Changed files are not read while the position stays inside (0, 100).
  WriteModel("A.VEL", 0, 0.15F);
  std::filesystem::remove(project / "ROHDATA/B.VEL");
  Load1DModelsAroundPosition(names, {}, 90, bracket);
  EXPECT_FLOAT_EQ(bracket.Left.Velocities[1], 0.1F);
  EXPECT_FLOAT_EQ(bracket.Right.Velocities[1], 0.2F);
  EXPECT_FLOAT_EQ(bracket.WRight, 0.9F);
  EXPECT_TRUE(prompter.Messages().empty());
  // Leaving it reads every file: the missing one is reported and takes no part.
  Load1DModelsAroundPosition(names, {}, 150, bracket);
  ASSERT_EQ(prompter.Messages().size(), 1u);
  // A at 0 and C at 200 now enclose 150, so the left weight is 50 / 200 = 0.25. C keeps index 3
  // although B dropped out.
  EXPECT_EQ(bracket.LeftIndex, 1);
  EXPECT_EQ(bracket.RightIndex, 3);
  EXPECT_FLOAT_EQ(bracket.Left.Velocities[1], 0.15F);
  EXPECT_FLOAT_EQ(bracket.WLeft, 0.25F);
}

TEST_F(VelocityModelBracketTest, ReadsTheModelsWithTheGivenUnits) {
  WriteModel("A.VEL", 0, 1500);
  ModelBracket bracket;
  shell::FileHeader.TimeDimension = "ms";
  Load1DModelsAroundPosition({"A.VEL"}, {.Convert = true, .DistanceUnitPerMeter = 100}, 5, bracket);
  // 1500 m/s is 1.5 m/ms; the depth of 100 m becomes 100 * 100 = 10000.
  EXPECT_FLOAT_EQ(bracket.Left.Velocities[1], 1.5F);
  EXPECT_FLOAT_EQ(bracket.Left.Depths[2], 10000);
}

}  // namespace
}  // namespace velocity
