/*
 * Runs ReadOrReplaceWinMASWModel on small text files in a temporary folder, both as a plain read
 * and as a read that replaces velocities. The fixture owns the title, arrays and count that the
 * call fills, so values set before Read serve either as the replacement velocities or as markers
 * that show what a failure leaves alone. A replacing read asks for the name of the copy, so the
 * answer has to be queued before Read.
 */
#include "velocity/WinMaswModels.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/FileSystem.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/TempFolder.h"

namespace velocity {
namespace {

class WinMaswModelsTest : public ::testing::Test {
 protected:
  // A model file of three layers of thickness 2, 3 and 0 m: S velocity 100, 200, 300 in
  // column 2, P velocity 400, 500, 600 in column 5, and an eighth column not consumed.
  std::string ThreeLayers() {
    // The second row mixes comma, semicolon, tab and space, all of which must separate columns.
    // The text after the blank line must not become a layer.
    return Write("site.mod",
                 "winMASW model\r\n"
                 "2 100 1.8 0.3 400 0.25 9 extra\r\n"
                 "3,200;1.9 0.3\t500 0.25 9 extra\r\n"
                 "0 300 2.0 0.3 600 0.25 9 extra\r\n"
                 "\r\n"
                 "notes after the model\r\n");
  }
  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = folder_ / name;
    // Binary mode keeps the line ends exactly as given, and the temporary stream closes at the end
    // of the statement, so the file is complete before it is read.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  static std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  bool Read(const std::string& file, WinMaswLayout layout, bool replace = false, float perMeter = 1) {
    return ReadOrReplaceWinMASWModel(file, title_, velocities_, depths_, count_, layout, replace, perMeter);
  }

  platform::testsupport::TempFolder folder_;
  platform::ScriptedPrompter prompter_;
  // Declared after prompter_, which it refers to, so it is built later and destroyed earlier.
  platform::ScopedPrompter scoped_{prompter_};
  std::string title_;
  // Points count from 1. Each layer takes two, top and bottom, and the count is one less than the
  // points: three layers give six points and a count of 5.
  VelocityPointArray velocities_{};
  VelocityPointArray depths_{};
  int32_t count_ = 0;
};

TEST_F(WinMaswModelsTest, LayersBecomePairsOfPointsDownToTheHalfSpace) {
  ASSERT_TRUE(Read(ThreeLayers(), WinMaswLayout::PVelocity, false, 100));  // centimetres
  EXPECT_EQ(title_, "winMASW model");
  EXPECT_EQ(count_, 5);
  // Thicknesses 2, 3 and 0 add up to interfaces at 2 and 5 m, times 100. The last layer has no
  // thickness, so both its points lie at 500.
  const float depths[] = {0, 200, 200, 500, 500, 500};
  for (int i = 1; i <= 6; ++i) EXPECT_FLOAT_EQ(depths_[i], depths[i - 1]) << i;
  EXPECT_FLOAT_EQ(depths_[7], 0);
}

TEST_F(WinMaswModelsTest, TheLayoutChoosesTheVelocityColumn) {
  const std::string file = ThreeLayers();
  struct Case {
    WinMaswLayout layout;
    float first, last;
  };
  for (const Case& c : {Case{WinMaswLayout::PVelocity, 400, 600}, Case{WinMaswLayout::SVelocity, 100, 300}}) {
    ASSERT_TRUE(Read(file, c.layout));
    EXPECT_FLOAT_EQ(velocities_[1], c.first);
    EXPECT_FLOAT_EQ(velocities_[2], c.first);
    EXPECT_FLOAT_EQ(velocities_[5], c.last);
    EXPECT_FLOAT_EQ(velocities_[6], c.last);
  }
  EXPECT_TRUE(prompter_.TextPrompts().empty()) << "a plain read asks for no name";
}

TEST_F(WinMaswModelsTest, NoVelocityBecomesAThousandth) {
  // The row may end after column 2 because the S layout takes its velocity there.
  ASSERT_TRUE(Read(Write("zero.mod", "t\r\n4 0\r\n"), WinMaswLayout::SVelocity));
  EXPECT_EQ(count_, 1);
  EXPECT_FLOAT_EQ(velocities_[1], 0.001F);
}

TEST_F(WinMaswModelsTest, ReplacingWritesTheModelVelocitiesIntoACopy) {
  const std::string file = ThreeLayers();
  // Integer division gives both points of a layer the same factor: 1000.4, 2000.8 and 3001.2. The
  // copy holds them rounded, so 2000.8 appears as 2001.
  for (int i = 1; i <= 6; ++i) velocities_[i] = 1000.4F * static_cast<float>((i + 1) / 2);
  velocities_[9] = 77;  // past the model
  prompter_.QueueText("CHANGED");
  ASSERT_TRUE(Read(file, WinMaswLayout::PVelocity, true));
  ASSERT_EQ(prompter_.TextPrompts().size(), 1U);
  // The extension is added to the name. Only column 5 changes under the P layout; separators
  // become single spaces, and the eighth column and the notes are dropped.
  EXPECT_EQ(ReadAll(folder_ / "CHANGED.MOD"),
            "winMASW model\r\n"
            " 2 100 1.8 0.3 1000 0.25 9\r\n"
            " 3 200 1.9 0.3 2001 0.25 9\r\n"
            " 0 300 2.0 0.3 3001 0.25 9\r\n");
  EXPECT_EQ(count_, 5);
  EXPECT_FLOAT_EQ(velocities_[1], velocities_[2]);
  EXPECT_FLOAT_EQ(velocities_[9], 77) << "a replacing read keeps the velocities past the model";
}

TEST_F(WinMaswModelsTest, ACancelledNameWritesNothingAndTakesEachBottomVelocity) {
  const std::string file = ThreeLayers();
  for (int i = 1; i <= 6; ++i) velocities_[i] = static_cast<float>(10 * i);
  prompter_.QueueText(std::nullopt);
  // Cancelling still succeeds: the depths are loaded, and each layer takes the velocity of its
  // lower point, so 10 and 20 become 20 and 20.
  ASSERT_TRUE(Read(file, WinMaswLayout::PVelocity, true));
  EXPECT_EQ(folder_.Entries().size(), 1U) << "only the model file";
  const float velocities[] = {20, 20, 40, 40, 60, 60};
  for (int i = 1; i <= 6; ++i) EXPECT_FLOAT_EQ(velocities_[i], velocities[i - 1]) << i;
  EXPECT_FLOAT_EQ(depths_[4], 5);
}

TEST_F(WinMaswModelsTest, ACopyThatCannotBeWrittenLeavesTheModel) {
  const std::string file = ThreeLayers();
  depths_[2] = 9;
  velocities_[2] = 8;
  count_ = 1;
  // Each name contains a path separator; the backslash is refused as well as the slash.
  for (const char* name : {"../OUT", "sub/OUT", "a\\b"}) {
    prompter_.QueueText(name);
    EXPECT_FALSE(Read(file, WinMaswLayout::PVelocity, true)) << name;
    EXPECT_NE(prompter_.LastMessageText().find("invalid filename"), std::string::npos) << name;
  }
  platform::CreateFolder(folder_ / "TAKEN.MOD");  // a folder stands where the copy would go
  prompter_.QueueText("TAKEN");
  EXPECT_FALSE(Read(file, WinMaswLayout::PVelocity, true));
  // After four failed copies the old values still stand, so the model may change only once the
  // copy has been written.
  EXPECT_EQ(count_, 1);
  EXPECT_FLOAT_EQ(depths_[2], 9);
  EXPECT_FLOAT_EQ(velocities_[2], 8);
  EXPECT_EQ(folder_.Entries().size(), 2U) << "no temporary file is left";
}

TEST_F(WinMaswModelsTest, AMissingFileEmptiesTheModel) {
  depths_[2] = 9;
  velocities_[2] = 8;
  count_ = 3;
  const std::string missing = folder_ / "none.mod";
  // Unlike a failed copy, a missing file must clear the old values, so that no stale model stays
  // in use.
  EXPECT_FALSE(Read(missing, WinMaswLayout::SVelocity));
  EXPECT_EQ(prompter_.LastMessageText(), "1D-velocityfile " + missing + " not found - velocities set to 0");
  EXPECT_EQ(count_, 0);
  EXPECT_FLOAT_EQ(depths_[2], 0);
  EXPECT_FLOAT_EQ(velocities_[2], 0);
}

}  // namespace
}  // namespace velocity
