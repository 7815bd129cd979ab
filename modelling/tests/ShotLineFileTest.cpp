// The shot-line files of "create SeveralLines file": shots along the source line, the fixed and
// the moving receiver spread, the limits of the model window, the names and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modelling/FDShotList.h"
#include "modelling/ShotLineFile.h"
#include "modelling/tests/ModelProjectFixture.h"

namespace modelling {
namespace {

// Tests build spreads with Spread() and pass them with a window to ShotLineShots, which returns
// the shots, or to WriteShotLineFile, which puts them in the MODEL folder. The base fixture
// supplies that folder and the prompter whose last message is compared.
class ShotLineFileTest : public testing::ModelProjectTest {
 protected:
  // Receivers stand at x 1 to 4 and z 0.5 unless a test changes them; MovingLine is not set here,
  // so a test of the moving spread must switch it on.
  static ShotLineSpread Spread(float x0, float z0, float x1, float z1, float increment) {
    ShotLineSpread s;
    s.SourceXStart = x0, s.SourceZStart = z0, s.SourceXEnd = x1, s.SourceZEnd = z1, s.Increment = increment;
    s.RecXStart = 1, s.RecXEnd = 4, s.RecZStart = s.RecZEnd = 0.5F;
    s.Name = "L";
    return s;
  }
  // The order is lower x, upper x, lower z, upper z.
  const ShotLineBounds bounds_{0, 10, 0, 5};
};

TEST_F(ShotLineFileTest, ASourceLineGivesOneFixedWidthRowPerShot) {
  // A 10 m line at 2.5 m steps has four intervals and therefore five shots, both ends included.
  ASSERT_TRUE(WriteShotLineFile(7, Spread(0, 0, 10, 0, 2.5F), bounds_));
  const std::string text = ReadModelFile("fdshots.7");
  EXPECT_EQ(text.substr(0, text.find("\r\n")),
            "      0.000000      0.000000      1.000000      4.000000      0.500000      0.500000 L0001");
  FDShotList list;
  ASSERT_TRUE(ReadFDShotList(ModelPath("fdshots.7"), list));
  ASSERT_EQ(list.Shots.size(), 5U);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(list.Shots[i].SourceX, 2.5F * static_cast<float>(i));
    EXPECT_FLOAT_EQ(list.Shots[i].SourceZ, 0);
    EXPECT_FLOAT_EQ(list.Shots[i].RecXStart, 1) << "a fixed line stays";
    EXPECT_EQ(list.Shots[i].OutputName, "L000" + std::to_string(i + 1));
  }
  // Six fields of 14 characters, a blank with the five-character name and CR LF make 92 characters
  // a row, 460 in all.
  EXPECT_EQ(text.size(), 5 * (6 * 14 + 6 + 2U));

  // Start equal to end: one shot at the start.
  const std::vector<FDShot> one = ShotLineShots(Spread(3, 1, 3, 1, 2), bounds_);
  // A line of length zero has no direction to normalise, yet it must still yield its start point.
  ASSERT_EQ(one.size(), 1U);
  EXPECT_FLOAT_EQ(one[0].SourceX, 3);
  EXPECT_FLOAT_EQ(one[0].SourceZ, 1);
}

TEST_F(ShotLineFileTest, AMovingLineShiftsWithTheSourceAndEveryPositionStaysInTheModelWindow) {
  ShotLineSpread s = Spread(6, 4, 9, 8, 2.5F);  // direction (0.6, 0.8), length 5: shots at t 0, 2.5, 5
  s.MovingLine = true;
  const std::vector<FDShot> shots = ShotLineShots(s, bounds_);
  ASSERT_EQ(shots.size(), 3U);
  struct Expected {
    float sx, sz, rx0, rx1, rz0, rz1;
  };
  // Receivers shift by the source's unlimited displacement: at t 2.5 the source moves by (1.5, 2),
  // so receiver z becomes 0.5 + 2 = 2.5 although the source itself is held at z 5.
  const Expected expected[] = {
      {6, 4, 1, 4, 0.5F, 0.5F},
      {7.5F, 5, 2.5F, 5.5F, 2.5F, 2.5F},  // source z 6 lowered to zmax
      {9, 5, 4, 7, 4.5F, 4.5F},
  };
  for (std::size_t i = 0; i < shots.size(); ++i) {
    const FDShot& shot = shots[i];
    const Expected& e = expected[i];
    EXPECT_NEAR(shot.SourceX, e.sx, 1e-5) << i;
    EXPECT_NEAR(shot.SourceZ, e.sz, 1e-5) << i;
    EXPECT_NEAR(shot.RecXStart, e.rx0, 1e-5) << i;
    EXPECT_NEAR(shot.RecXEnd, e.rx1, 1e-5) << i;
    EXPECT_NEAR(shot.RecZStart, e.rz0, 1e-5) << i;
    EXPECT_NEAR(shot.RecZEnd, e.rz1, 1e-5) << i;
  }
  // Below the lower bound raised, above the upper lowered; a window whose lower bound lies above
  // its upper ends on the upper.
  ShotLineSpread outside = Spread(-3, -1, 12, -1, 15);
  outside.RecXStart = -2, outside.RecXEnd = 20;
  const std::vector<FDShot> limited = ShotLineShots(outside, bounds_);
  // Shots are counted on the line as entered: 15 m at a 15 m step gives two. Cutting the line to
  // the 10 m window first would leave only one.
  ASSERT_EQ(limited.size(), 2U);
  EXPECT_FLOAT_EQ(limited[0].SourceX, 0);
  EXPECT_FLOAT_EQ(limited[0].SourceZ, 0);
  EXPECT_FLOAT_EQ(limited[1].SourceX, 10);
  EXPECT_FLOAT_EQ(limited[0].RecXStart, 0);
  EXPECT_FLOAT_EQ(limited[0].RecXEnd, 10);
  // The lower bound must be applied first: 5 is raised to 8, then lowered to 2. The reverse order
  // would end on 8.
  EXPECT_FLOAT_EQ(ShotLineShots(Spread(5, 0, 5, 0, 1), {8, 2, 0, 5})[0].SourceX, 2);
}

TEST_F(ShotLineFileTest, TheThousandthShotIsNamedWithoutLeadingZero) {
  // As floats, 9.99 / 0.01 lies a hair under 999, so a count that simply cut off the fraction
  // could lose the last shot.
  const std::vector<FDShot> shots = ShotLineShots(Spread(0, 0, 9.99F, 0, 0.01F), bounds_);
  ASSERT_EQ(shots.size(), 1000U);
  EXPECT_EQ(shots[998].OutputName, "L0999");
  EXPECT_EQ(shots[999].OutputName, "L1000");
}

TEST_F(ShotLineFileTest, RefusedSpreadsWriteNothingAndAFailedWriteKeepsTheOldFile) {
  // The old content shows whether a refusal came before the file was opened for writing, since
  // opening would already have emptied it.
  WriteModelFolderFile("fdshots.3", "old\r\n");
  struct Case {
    ShotLineSpread spread;
    std::string message;
  };
  ShotLineSpread folder = Spread(0, 0, 10, 0, 1);
  folder.Name = "../L";
  ShotLineSpread backslash = folder;
  backslash.Name = "a\\L";
  const Case cases[] = {
      {Spread(0, 0, 10, 0, 0), "shotincrement <= 0"},
      {Spread(0, 0, 10, 0, -1), "shotincrement <= 0"},
      {folder, "invalid filename ../L - an output name must not hold a folder"},
      {backslash, "invalid filename a\\L - an output name must not hold a folder"},
      {Spread(0, 0, 10, 0, 1e-6F), "number of shots exceeds 100000 - enter a larger shotincrement"},
  };
  for (const Case& c : cases) {
    // Without clearing, the message of the previous case could satisfy the next one, as the first
    // two cases expect the same text.
    prompter_.Clear();
    EXPECT_FALSE(WriteShotLineFile(3, c.spread, bounds_));
    EXPECT_EQ(prompter_.LastMessageText(), c.message);
    EXPECT_EQ(project_.Read("MODEL/fdshots.3"), "old\r\n");
  }

  // A project without its MODEL folder.
  shell::Globals.ProjectDir = project_ / "missing";
  prompter_.Clear();
  // The spread is valid here, so the refusal can only come from the output file.
  EXPECT_FALSE(WriteShotLineFile(3, Spread(0, 0, 10, 0, 1), bounds_));
  EXPECT_EQ(prompter_.LastMessageText(), "error during assigning outputfile " + (project_ / "missing/MODEL/fdshots.3"));
}

}  // namespace
}  // namespace modelling
