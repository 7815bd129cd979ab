// The saved forms of a 1D model: depth and time tables, core blocks read back as core data, and
// the list of a 2D model made from chosen files.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/text/TextRoutines.h"
#include "velocity/VelocityModelSaving.h"
#include "velocity/VelocityState.h"

namespace velocity {
namespace {

// A model of constant layers (thickness, velocity) over a half-space of `halfSpace`.
VelocityModel1D LayerModel(const std::vector<std::pair<float, float>>& layers, float halfSpace) {
  // A layer becomes two points of equal velocity, at its top and its bottom, so neighbouring
  // layers meet in two points of the same depth. Layers of 10 and 30 m over a half-space give the
  // depths 0, 10, 10, 40, 40 in entries 1 to 5.
  VelocityModel1D model;
  model.Position = 12.5F;
  model.Position2 = -3;
  float top = 0;
  int32_t point = 0;
  for (const auto& [thickness, velocity] : layers) {
    model.Depths[++point] = top;
    model.Velocities[point] = velocity;
    top += thickness;
    model.Depths[++point] = top;
    model.Velocities[point] = velocity;
  }
  model.Depths[++point] = top;
  model.Velocities[point] = halfSpace;
  // The half-space point is included here, so two layers give 5 and a model without layers gives
  // 1.
  model.Count = point;
  return model;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Only CR LF ends a line, and text after the last one is dropped, so a missing line end shows up
  // as a missing line.
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

class VelocityModelSavingTest : public platform::testsupport::SharedStateTest {
 protected:
  platform::testsupport::TempFolder folder;
  platform::ScriptedPrompter prompter;
  platform::ScopedPrompter scoped{prompter};
};

TEST_F(VelocityModelSavingTest, TablesByFormatItem) {
  // Layers of 10 m at 1000 and 30 m at 3000 m/s: times 0.02 and 0.02 s.
  const VelocityModel1D model = LayerModel({{10, 1000}, {30, 3000}}, 4000);
  // The vrms down to 40 m, as a Single holds it.
  const double vrms = static_cast<float>(std::sqrt((1000.0 * 1000 * 0.01 + 3000.0 * 3000 * 0.01) / 0.02));
  struct Case {
    int32_t item;
    const char* extension;
    std::vector<std::string> layerLines;
  };
  const auto line = [](double a, double b) {
    char text[40];
    std::snprintf(text, sizeof text, "%12.4f %12.4f", a, b);
    return std::string(text);
  };
  // Times are two-way: 2 * 10 / 1000 = 0.02 s, and the second layer adds 2 * 30 / 3000 = 0.02 s.
  // The mean down to 40 m is 2 * 40 / 0.04 = 2000, the vrms is sqrt(5000000), about 2236. The
  // TIME_VRMS row derives its time from that vrms, 80 / 2236 = about 0.0358 s, and not from the
  // summed 0.04 s. The interval table has two rows a layer, the others one.
  const Case cases[] = {
      {0, ".DEPTH_VRMS", {line(10, 1000), line(40, vrms)}},
      {1, ".DEPTH_MEAN", {line(10, 1000), line(40, 2000)}},
      {2, ".TIME_VRMS", {line(0.02, 1000), line(80 / vrms, vrms)}},
      {3, ".TIME_MEAN", {line(0.02, 1000), line(0.04, 2000)}},
      {4, ".TIME_VEL", {line(0, 1000), line(0.02, 1000), line(0.02, 3000), line(0.04, 3000)}},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(DepthTimeTableFormatOf(c.item).Extension, c.extension);
    const std::optional<std::string> text = DepthTimeTableText(model, c.item, 1);
    ASSERT_TRUE(text) << c.item;
    // The header is the caption, a line with one blank, and the two positions of the model.
    std::vector<std::string> expected{DepthTimeTableFormatOf(c.item).Caption, " ", "     12.5000     -3.0000"};
    expected.insert(expected.end(), c.layerLines.begin(), c.layerLines.end());
    EXPECT_EQ(Lines(*text), expected) << c.item;
  }
  EXPECT_STREQ(DepthTimeTableFormatOf(4).Caption, "time-interval");

  // A model of one point has no layer: only the three header lines.
  EXPECT_EQ(Lines(*DepthTimeTableText(LayerModel({}, 1000), 0, 1)).size(), 3U);
  // The interval times use the thickness in the distance unit per base unit (x 100 for "CM").
  EXPECT_EQ(Lines(*DepthTimeTableText(model, 4, 100))[4], line(2, 1000));
  EXPECT_TRUE(prompter.Messages().empty());
}

TEST_F(VelocityModelSavingTest, AZeroVelocityIsRefusedWhereATimeWouldDivideByIt) {
  const VelocityModel1D zeroLayer = LayerModel({{10, 1000}, {5, 0}}, 2000);
  // One bad layer refuses the whole table, although layer 1 alone could have been written.
  EXPECT_FALSE(DepthTimeTableText(zeroLayer, 4, 1));
  EXPECT_EQ(prompter.LastMessageText(), "velocity 0 in layer 2 - the table is not saved");
  const VelocityModel1D zeroMean = LayerModel({{10, 0}}, 2000);
  // These tables divide by the average velocity down to a layer, so the message names the average
  // and not the layer's own velocity.
  for (int32_t item : {2, 3}) EXPECT_FALSE(DepthTimeTableText(zeroMean, item, 1)) << item;
  EXPECT_EQ(prompter.LastMessageText(), "average velocity 0 in layer 1 - the table is not saved");
  // Depth tables divide by nothing.
  EXPECT_TRUE(DepthTimeTableText(zeroMean, 0, 1));
}

TEST_F(VelocityModelSavingTest, CoreBlocksReadBackAsCoresWithTheirPositionsAndMeanVelocities) {
  std::vector<std::pair<float, float>> many;
  // Layer i has velocity 1000 + 10 * i, which lets a later check tell from the value alone which
  // layer it got.
  for (int i = 1; i <= 120; ++i) many.emplace_back(1.0F, 1000.0F + 10 * i);
  const VelocityModel1D deep = LayerModel(many, 3000);
  const VelocityModel1D two = LayerModel({{10, 1000}, {30, 3000}}, 4000);
  // Writing an empty file first yields the path; the false in the next call lets the model go over
  // it without a question.
  const std::string first = folder.Write("A.VEL", "");
  ASSERT_TRUE(Write1DVelocityFile(first, two, 1, false));
  const std::string second = folder.Write("B.VEL", "");
  ASSERT_TRUE(Write1DVelocityFile(second, deep, 1, false));
  const std::string coreFile = folder / "MODEL.COR";
  ASSERT_TRUE(WriteCoreFileOfModels(coreFile, {first, folder / "GONE.VEL", second}, {}));
  // The missing file adds no block; its reader said so.
  EXPECT_EQ(prompter.MessageTexts().size(), 1U);

  std::string text;
  ASSERT_EQ(platform::ReadWholeFile(coreFile, text), 0);
  const std::vector<std::string> lines = Lines(text);
  ASSERT_GE(lines.size(), 4U);
  EXPECT_EQ(lines[0], "CORE   1 - dist.dim: METER");
  EXPECT_EQ(lines[1], "     12.50");
  // Layer number and thickness come first; the last two columns are the mean velocity down to the
  // layer and the layer's own. In row 2 the mean is 40 m / (0.01 + 0.01) s = 2000.
  EXPECT_EQ(lines[2], " 1  10.000000  1   1000.000   1000.000");
  EXPECT_EQ(lines[3], " 2  30.000000  1   2000.000   3000.000");
  // The block number is the place in the list of files, so the third file keeps 3 although the
  // second one gave no block.
  EXPECT_EQ(lines[4], "CORE   3 - dist.dim: METER");

  ReadCoreDataFile(coreFile, "");
  const std::vector<CoreDataRecord>& cores = CoreTable.Cores;
  // The table counts from 1 without gaps, so the block numbered 3 is found in entry 2. The name
  // comes back in upper case and ends before the unit.
  EXPECT_EQ(cores[1].Name, "CORE   1 - DIST.DIM:");
  EXPECT_DOUBLE_EQ(cores[1].X, 12.5);
  ASSERT_EQ(cores[1].NumberOfLayers, 2);
  EXPECT_FLOAT_EQ(cores[1].MeanVelocity[2], 2000);
  EXPECT_FLOAT_EQ(cores[1].Velocity[2], 3000);
  EXPECT_FLOAT_EQ(cores[1].Thickness[2], 30);
  // Over 100 layers: the first 100.
  EXPECT_EQ(cores[2].NumberOfLayers, MaxSavedModelLayers);
  // 1000 + 10 * 100 = 2000 belongs to layer 100, so the cut removes the deepest layers.
  EXPECT_FLOAT_EQ(cores[2].Velocity[100], 2000);
  // The mean stored in the file has to agree with the one computed from the layers read back.
  EXPECT_FLOAT_EQ(cores[2].MeanVelocity[100], CoreMeanVelocity(cores[2], 100));
  // The depth tables stop at 100 layers as well, after their three header lines.
  EXPECT_EQ(Lines(*DepthTimeTableText(deep, 1, 1)).size(), 3U + 100U);
}

TEST_F(VelocityModelSavingTest, AFailedCoreOrListWriteLeavesTheFileThatStoodThere) {
  const std::string list = folder.Write("OLD.2DM", "old");
  // The folder "missing" is never created, so nothing can be written at this path.
  const std::string blocked = folder / "missing/X.2DM";
  EXPECT_FALSE(WriteTwoDModelFile(blocked, {"A.VEL"}));
  EXPECT_EQ(prompter.LastMessageText(), "error occured during saving 2D-model files");
  // An empty list of models is passed, so the failure comes from the path alone.
  EXPECT_FALSE(WriteCoreFileOfModels(folder / "missing/X.COR", {}, {}));
  EXPECT_EQ(prompter.LastMessageText(), "error occured during saving core file");
  ASSERT_TRUE(WriteTwoDModelFile(list, {"A.VEL", "B.VEL"}));
  std::string text;
  ASSERT_EQ(platform::ReadWholeFile(list, text), 0);
  // The count is right-aligned in four columns, and nothing of the old content remains.
  EXPECT_EQ(text, "   2\r\nA.VEL\r\nB.VEL\r\n");
}

TEST_F(VelocityModelSavingTest, ChosenFilesBecomeSortedUpperCaseNamesWithoutFolder) {
  const std::string longName(90, 'x');
  // Names are sorted after the change to upper case, so "line_c" and "Line_A" compare as equals in
  // case. The long name has 94 characters with its extension and is cut to 80, which takes the
  // extension away without a message.
  EXPECT_EQ(TwoDModelNamesOfChosenFiles({"/p/ROHDATA/line_c.vel", "/p/ROHDATA/Line_A.VEL", "/q/b.vel",
                                         "/p/" + longName + ".vel"}),
            (std::vector<std::string>{"B.VEL", "LINE_A.VEL", "LINE_C.VEL",
                                      shell::UpperCaseText(longName.substr(0, 80))}));
  EXPECT_TRUE(prompter.Messages().empty());
  std::vector<std::string> chosen;
  // Chosen in falling order, M1501 down to M1001, to show that the list is cut before it is
  // sorted. Sorting first would keep M1001 and drop M1501.
  for (int i = 501; i >= 1; --i) chosen.push_back("/p/M" + std::to_string(1000 + i) + ".VEL");
  const std::vector<std::string> names = TwoDModelNamesOfChosenFiles(chosen);
  EXPECT_EQ(prompter.LastMessageText(), "max.number of 1D-files reached - truncated to 500");
  ASSERT_EQ(names.size(), 500U);
  EXPECT_EQ(names.front(), "M1002.VEL");  // the first 500 chosen: M1501 .. M1002
  EXPECT_EQ(names.back(), "M1501.VEL");
}

TEST_F(VelocityModelSavingTest, TypedNamesHoldNoFolder) {
  // A dot inside a name is accepted.
  for (const char* name : {"LINE1", "a.b"}) EXPECT_TRUE(AcceptTypedFileName(name)) << name;
  // Both kinds of slash are refused wherever they stand, and ".." is refused even without one.
  for (const char* name : {"../x", "sub/x", "a\\b", ".."}) {
    EXPECT_FALSE(AcceptTypedFileName(name)) << name;
    EXPECT_EQ(prompter.LastMessageText(),
              "invalid filename " + std::string(name) + " - please enter a name without folder");
  }
}

}  // namespace
}  // namespace velocity
