/*
 * Reads and writes 1D model files and the lists that join them into a 2D model, and checks the
 * values, the return codes and the exact messages. Files are made in a temporary folder, and
 * results go into a model filled with stale values, so an entry the reader fails to set is
 * noticed. Points are stored from index 1, and Count is one less than the number of points read,
 * because the bottom point of the half-space is not counted. Velocity conversion also depends on
 * the time unit in the shared file header.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/ProfileState.h"
#include "velocity/VelocityModelFiles.h"

namespace velocity {
namespace {

// What Read1DVelocityFile returns, starting from arrays and values that it must overwrite.
struct ReadModel : VelocityModel1D {
  // Starts true, so only a successful read can turn it false; the test of the missing file sets it
  // the other way round for the same reason.
  bool error = true;

  ReadModel() {
    Title = "old";
    Dimension = "old";
    Count = 77;
    Position = -1;
    Position2 = -1;
    // Entries behind the last point would still hold 9 if the reader did not clear the whole
    // array.
    Velocities.fill(9);
    Depths.fill(9);
  }
  void Read(const std::string& fileName, bool convert = false, float unitsPerMeter = 1) {
    error = !Read1DVelocityFile(fileName, convert, unitsPerMeter, *this);
  }
};

class VelocityModelFilesTest : public platform::testsupport::SharedStateTest {
 protected:
  platform::testsupport::TempFolder folder;
  platform::ScriptedPrompter prompter;
  platform::ScopedPrompter scoped{prompter};
};

// Two layers and a half-space in the written layout, then a line after the empty line that
// ends the point list.
const char* const TwoLayerFile =
    "two layers\r\n"
    "METER\r\n"
    "  100.0000    5.5000\r\n"
    "    0.0000    0.1000\r\n"
    "    2.0000    0.1000\r\n"
    "    2.0000    0.2000\r\n"
    "    5.0000    0.2000\r\n"
    "\r\n"
    "    9.0000    9.0000\r\n";

TEST_F(VelocityModelFilesTest, ReadsTitleUnitPositionsAndPointsUpToTheEmptyLine) {
  ReadModel model;
  model.Read(folder.Write("TWO.VEL", TwoLayerFile));
  EXPECT_FALSE(model.error);
  EXPECT_EQ(model.Title, "two layers");
  EXPECT_EQ(model.Dimension, "METER");
  EXPECT_FLOAT_EQ(model.Position, 100);
  EXPECT_FLOAT_EQ(model.Position2, 5.5F);
  // The file lists four points before its empty line, and the fourth is stored but not counted.
  ASSERT_EQ(model.Count, 3);
  const float depths[] = {0, 2, 2, 5};
  const float velocities[] = {0.1F, 0.1F, 0.2F, 0.2F};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_FLOAT_EQ(model.Depths[i], depths[i - 1]) << i;
    EXPECT_FLOAT_EQ(model.Velocities[i], velocities[i - 1]) << i;
  }
  // Everything behind the list is cleared, also what the line after the empty line holds.
  EXPECT_EQ(model.Depths[5], 0);
  EXPECT_EQ(model.Velocities[5], 0);
  EXPECT_EQ(model.Velocities[1024], 0);
  EXPECT_TRUE(prompter.Messages().empty());
}

TEST_F(VelocityModelFilesTest, ReadsTolerantLinesWithoutAnEmptyLineAtTheEnd) {
  ReadModel model;
  // Separators of every kind, a unit line over 20 characters, a value that is no number (0),
  // a line with one number (velocity 0) and a negative velocity, no line end at the end.
  model.Read(folder.Write("LOOSE.VEL",
                          "t\nMETER and more than twenty\n7\n0;\t1500\n  abc , 1600 \n3,,-5\n4 2000 junk\n6"));
  EXPECT_FALSE(model.error);
  // The unit is cut after 20 characters, and the blank at the end of the cut text stays.
  EXPECT_EQ(model.Dimension.Str(), "METER and more than ");
  EXPECT_FLOAT_EQ(model.Position, 7);
  EXPECT_FLOAT_EQ(model.Position2, 0);
  ASSERT_EQ(model.Count, 4);
  // Line by line: "0;\t1500" gives 0 and 1500, "abc , 1600" gives 0 and 1600, "3,,-5" gives 3 and
  // a velocity raised to 0.001, "4 2000 junk" ignores the third word, and "6" has no velocity,
  // which also ends at 0.001.
  const float depths[] = {0, 0, 3, 4, 6};
  const float velocities[] = {1500, 1600, 0.001F, 2000, 0.001F};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_FLOAT_EQ(model.Depths[i], depths[i - 1]) << i;
    EXPECT_FLOAT_EQ(model.Velocities[i], velocities[i - 1]) << i;
  }
}

struct UnitCase {
  const char* timeUnit;
  bool convert;
  float unitsPerMeter;
  float depth;       // of the file's 1.5 m
  float velocity;    // of the file's 1500
  float zeroVelocity;  // of the file's 0
};

// Inherits the folder and prompter of the plain fixture and adds the parameter, so the same test
// body runs once for each unit case.
class VelocityUnitTest : public VelocityModelFilesTest, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(VelocityUnitTest, ScalesDepthsToTheDistanceUnitAndConvertsVelocitiesOnRequest) {
  const UnitCase& c = GetParam();
  // Must be set before the read, which takes the time unit from the shared header and not from an
  // argument.
  shell::FileHeader.TimeDimension = c.timeUnit;
  ReadModel model;
  model.Read(folder.Write("UNITS.VEL", "u\nMETER\n0 0\n1.5 1500\n1.5 0\n"), c.convert, c.unitsPerMeter);
  ASSERT_EQ(model.Count, 1);
  EXPECT_FLOAT_EQ(model.Depths[1], c.depth);
  EXPECT_FLOAT_EQ(model.Velocities[1], c.velocity);
  // Zero is raised to 0.001 before the conversion, so it is scaled like any other velocity: 0.001
  // / 1000 = 0.000001 for ms.
  EXPECT_FLOAT_EQ(model.Velocities[2], c.zeroVelocity);
}

// Depths are scaled even without conversion, 1.5 * 100 = 150, but velocities do not follow the
// distance unit: with 3.28084 units per metre the depth becomes 4.92126, while 1500 is divided by
// 1000000 alone and gives 0.0015. With ns the request to convert changes nothing.
INSTANTIATE_TEST_SUITE_P(Units, VelocityUnitTest,
                         ::testing::Values(UnitCase{"ns", false, 1, 1.5F, 1500, 0.001F},
                                           UnitCase{"ns", false, 100, 150, 1500, 0.001F},
                                           UnitCase{"ms", false, 1, 1.5F, 1500, 0.001F},
                                           UnitCase{"ms", true, 1, 1.5F, 1.5F, 0.000001F},
                                           UnitCase{"MSEC", true, 1, 1.5F, 1.5F, 0.000001F},
                                           UnitCase{"\xB5s", true, 3.28084F, 4.92126F, 0.0015F, 1e-9F},
                                           UnitCase{"ns", true, 1, 1.5F, 1500, 0.001F}));

TEST_F(VelocityModelFilesTest, PointsBeyond1024OverwriteTheLastPoint) {
  std::string content = "long\nMETER\n0 0\n";
  for (int i = 1; i <= 1030; ++i) content += std::to_string(i) + " " + std::to_string(i) + "\n";
  ReadModel model;
  model.Read(folder.Write("LONG.VEL", content));
  EXPECT_EQ(model.Count, 1023);
  EXPECT_FLOAT_EQ(model.Depths[1023], 1023);
  EXPECT_FLOAT_EQ(model.Depths[1024], 1030);
  EXPECT_FLOAT_EQ(model.Velocities[1024], 1030);
}

TEST_F(VelocityModelFilesTest, MissingFileGivesTheMessageAndAnEmptyModel) {
  // A folder is no model file either.
  for (const std::string& name : {folder / "NONE.VEL", folder.Path()}) {
    // Each pass expects exactly one message, so those of the pass before must go.
    prompter.Clear();
    ReadModel model;
    model.error = false;
    model.Read(name);
    EXPECT_TRUE(model.error);
    EXPECT_EQ(model.Count, 0);
    for (int i = 1; i <= MaxVelocityPoints; ++i) {
      ASSERT_EQ(model.Velocities[i], 0) << i;
      ASSERT_EQ(model.Depths[i], 0) << i;
    }
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0],
              (platform::ShownMessage{platform::MessageKind::Error,
                                      "1D-velocityfile " + name + " not found - velocities set to 0"}));
  }
}

TEST_F(VelocityModelFilesTest, TwoDModelFileTakesTheNamesThatAreThereUpToTheCount) {
  struct Case {
    std::string content;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases{
      {"   2\r\nA.VEL\r\nB.VEL\r\nC.VEL\r\n", {"A.VEL", "B.VEL"}},
      // Fewer names than announced: those that are there, without a message.
      {"   3\r\nA.VEL\r\nB.VEL\r\n", {"A.VEL", "B.VEL"}},
      {"1\n" + std::string(90, 'x') + "\n", {std::string(80, 'x')}},
  };
  for (const Case& c : cases) {
    // The old entry must vanish: names from the file replace the list and are not appended to it.
    std::vector<std::string> names{"OLD.VEL"};
    EXPECT_TRUE(Read2DModelFile(folder.Write("M.2DM", c.content), names));
    EXPECT_EQ(names, c.names) << c.content;
  }
  EXPECT_TRUE(prompter.Messages().empty());

  // More than the 500 names a model holds: the first 500.
  std::string many = "600\n";
  for (int i = 1; i <= 600; ++i) many += "M" + std::to_string(i) + ".VEL\n";
  std::vector<std::string> names;
  EXPECT_TRUE(Read2DModelFile(folder.Write("MANY.2DM", many), names));
  // The announced 600 is cut to 500, and the names kept are the first ones in file order.
  ASSERT_EQ(names.size(), 500u);
  EXPECT_EQ(names.back(), "M500.VEL");
}

TEST_F(VelocityModelFilesTest, TwoDModelFileWithoutNamesOrMissingIsRefused) {
  std::vector<std::string> names{"OLD.VEL"};
  EXPECT_FALSE(Read2DModelFile(folder / "NONE.2DM", names));
  // A file that cannot be opened leaves the caller's list alone, whereas one that opens but yields
  // no names empties it, as the loop below expects.
  EXPECT_EQ(names, std::vector<std::string>{"OLD.VEL"});
  // No content at all, a count of 0 in spite of a name after it, and a count of 2 without any
  // name.
  for (const char* content : {"", "0\nA.VEL\n", "2\n"}) {
    EXPECT_FALSE(Read2DModelFile(folder.Write("EMPTY.2DM", content), names)) << content;
    EXPECT_TRUE(names.empty());
  }
  ASSERT_EQ(prompter.Messages().size(), 4u);
  EXPECT_EQ(prompter.Messages()[0],
            (platform::ShownMessage{platform::MessageKind::Error, "error during opening 2D-file"}));
  EXPECT_EQ(prompter.Messages()[3], (platform::ShownMessage{platform::MessageKind::Error, "no 1D-models found"}));
}

TEST_F(VelocityModelFilesTest, TwoDModelRangesWidenThePositionsAndDepthsOfTheListedModels) {
  // Two points a model above its bottom point (depth 50), which does not count.
  const auto model = [&](const std::string& name, const char* position, const char* depth) {
    // The repeated depth makes a velocity step there, and the point at 50 closes the half-space.
    // If it counted, the largest depth would come from 50 and not from the layers.
    folder.Write(name, std::string("t\nMETER\n") + position + " 0\n0 100\n" + depth + " 200\n" + depth + " 300\n50 300\n");
    return name;
  };
  struct Case {
    std::vector<std::string> names;
    float minPosition, maxPosition, maxDepth;
  };
  // Equal positions of 10 are spread by 1 to each side, and the depth 6 grows by a tenth to 6.6.
  // For 0 and 100 the numbers fit a maximum widened first, 100 + 10 = 110, and a minimum then
  // lowered by a tenth of the new span, 0 - 11 = -11.
  const std::vector<Case> cases = {
      {{model("A.VEL", "10", "4"), model("B.VEL", "10", "6")}, 9, 11, 6.6F},
      {{model("C.VEL", "0", "10"), model("D.VEL", "100", "2")}, -11, 110, 11},
  };
  for (const Case& c : cases) {
    VelocityModel1D work;
    // The lower depth starts at -1 so that the expected 0 has to be written by the call.
    float minPosition = 0, maxPosition = 0, minDepth = -1, maxDepth = 0;
    // The folder needs its closing slash here.
    Get2DModelRanges(c.names, folder.Path() + "/", 1, work, minPosition, maxPosition, minDepth, maxDepth);
    EXPECT_FLOAT_EQ(minPosition, c.minPosition) << c.names[0];
    EXPECT_FLOAT_EQ(maxPosition, c.maxPosition) << c.names[0];
    EXPECT_FLOAT_EQ(minDepth, 0);
    EXPECT_FLOAT_EQ(maxDepth, c.maxDepth) << c.names[0];
    EXPECT_EQ(work.Title, "t");  // the last model read stays in the work space
  }
  EXPECT_TRUE(prompter.Messages().empty());
}

TEST_F(VelocityModelFilesTest, WrittenFileReadsBackWithItsCountAndAsksBeforeOverwriting) {
  VelocityModel1D model;
  model.Title = "t";
  model.Dimension = "METER";
  model.Position = 12.5F;
  // Four points are filled for a Count of 3, so the writer has to put out Count + 1 points for the
  // half-space to survive.
  model.Count = 3;
  const float depths[] = {0, 200, 200, 500};
  const float velocities[] = {0.1F, 0.1F, 9999.5F, 9999.5F};
  for (int i = 1; i <= 4; ++i) {
    model.Depths[i] = depths[i - 1];
    model.Velocities[i] = velocities[i - 1];
  }
  const std::string name = folder / "OUT.VEL";
  ASSERT_TRUE(Write1DVelocityFile(name, model, 100, true));
  EXPECT_TRUE(prompter.Questions().empty());
  ReadModel back;
  back.Read(name, false, 100);
  EXPECT_EQ(back.Count, 3);
  EXPECT_FLOAT_EQ(back.Position, 12.5F);
  EXPECT_FLOAT_EQ(back.Depths[3], 200);
  EXPECT_FLOAT_EQ(back.Velocities[4], 9999.5F);
  std::string text;
  ASSERT_EQ(platform::ReadWholeFile(name, text), 0);
  // Depth 200 is divided by the 100 units per metre and stored as 2.0000. Both columns are 10
  // wide, and 9999.5000 leaves just one blank between them.
  EXPECT_NE(text.find("\r\n    2.0000 9999.5000\r\n"), std::string::npos);

  // The answer has to be queued before the write that asks for it.
  prompter.QueueYesNo(false);
  // A changed Count tells the two versions apart: reading 3 again proves that the refused write
  // left the file alone.
  model.Count = 1;
  EXPECT_FALSE(Write1DVelocityFile(name, model, 100, true));
  EXPECT_EQ(prompter.Questions(), std::vector<std::string>{"file " + name + " already exists - overwrite?"});
  back.Read(name, false, 100);
  EXPECT_EQ(back.Count, 3);
}

}  // namespace
}  // namespace velocity
