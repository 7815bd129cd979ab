/*
 * Checks the core table against the files it is read from and written to. Core text goes through a
 * scratch CORES.COR into the global CoreTable, while records set directly in memory are written as
 * .COR, .VLA, .2DM and .VEL files and compared as text or read back. Two further tests assign
 * cores to the traces of a small scratch profile by their coordinates. Cores and layers count from
 * 1, so layer lists start with a filler entry. Failures show as the prompter's last message and in
 * what they leave in the table or folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"
#include "velocity/CoreData.h"
#include "velocity/CoreVelocityFiles.h"
#include "velocity/VelocityModelFiles.h"
#include "velocity/VelocityState.h"

namespace velocity {
namespace {

class CoreDataTest : public shell::scantest::ScanTest {
 protected:
  // A reference to the global table, not a copy: what a test sets here is what the readers and
  // writers work on.
  std::vector<CoreDataRecord>& cores = CoreTable.Cores;

  // Each call overwrites the same CORES.COR and reads it without a data file, so no traces are
  // assigned. Messages are not cleared here; a test that must tell a new message from an earlier
  // one clears the prompter first.
  std::string Read(const std::string& content) {
    const std::string name = folder_.Write("CORES.COR", content);
    ReadCoreDataFile(name, "");
    return prompter_.LastMessageText();
  }
  // A slot counts as in use when it has at least one layer; its name and position do not matter.
  // Unused slots may lie between used ones.
  int32_t CoresInUse() const {
    int32_t n = 0;
    for (const CoreDataRecord& core : CoreTable.Cores) n += core.NumberOfLayers > 0 ? 1 : 0;
    return n;
  }
};

TEST_F(CoreDataTest, ReadsNamesPositionsAndLayers) {
  // Spaces, semicolons, commas and tabs all separate numbers: "2;0.5,1\t0.2 0.3" is code 2,
  // thickness 0.5, quality 1, mean velocity 0.2 and velocity 0.3.
  EXPECT_EQ(Read("core b1 north\r\n10.5 20 3\r\n1 1.0 2 0.1 0.12\r\n3 2.5\r\n\r\nCore B2\r\n7\r\n2;0.5,1\t0.2 0.3\r\n"),
            "");
  // The core line is stored whole and in capitals, including the word CORE.
  EXPECT_EQ(cores[1].Name, "CORE B1 NORTH");
  EXPECT_DOUBLE_EQ(cores[1].X, 10.5);
  EXPECT_DOUBLE_EQ(cores[1].Y, 20);
  EXPECT_DOUBLE_EQ(cores[1].Z, 3);
  ASSERT_EQ(cores[1].NumberOfLayers, 2);  // the empty line takes a slot but does not count
  EXPECT_EQ(cores[1].QualityFactor[1], 2);
  EXPECT_FLOAT_EQ(cores[1].Velocity[1], 0.12F);
  // The layer of only two numbers: code 3, thickness 2.5, the rest 0.
  EXPECT_EQ(cores[1].LayerCode[2], 3);
  EXPECT_FLOAT_EQ(cores[1].Thickness[2], 2.5F);
  EXPECT_EQ(cores[1].QualityFactor[2], 0);
  EXPECT_FLOAT_EQ(cores[1].Velocity[2], 0);
  EXPECT_EQ(cores[2].Name, "CORE B2");
  // The position line of the second core holds only "7", so the missing coordinates become 0.
  EXPECT_DOUBLE_EQ(cores[2].Y, 0);
  EXPECT_EQ(cores[2].NumberOfLayers, 1);
  EXPECT_FLOAT_EQ(cores[2].MeanVelocity[1], 0.2F);
  EXPECT_TRUE(CoreHasLayerValues(cores[2]));
  EXPECT_FALSE(CoreHasLayerValues(cores[3]));
}

TEST_F(CoreDataTest, MalformedFilesFollowTheirRules) {
  struct Case {
    const char* name;
    std::string content;
    std::string message;
    int32_t coresInUse;
    int32_t firstLayers;
  };
  // Core 1 gets 105 layer lines, of which 100 are kept. The surplus must be skipped without ending
  // the read, or CORE 2 behind it would be lost.
  std::string manyLayers = "CORE 1\r\n0\r\n";
  for (int i = 1; i <= 105; ++i) manyLayers += std::to_string(i) + " 1\r\n";
  manyLayers += "CORE 2\r\n0\r\n1 1\r\n";
  const std::string noCore = "each layerblock must start with the identifier CORE plus any additional identification";
  const std::vector<Case> cases = {
      {"layer line first", "1 1.0\r\nCORE 1\r\n0\r\n1 1\r\n", noCore, 0, 0},
      {"empty line first", "\r\nCORE 1\r\n0\r\n1 1\r\n", noCore, 0, 0},
      {"more than 100 layers", manyLayers, "", 2, 100},
      {"CORE after CORE is the position line", "CORE 1\r\nCORE 2\r\n1 1\r\n", "", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every expected count leaves this slot out, so the read has to empty the whole table first,
    // even when it stops at the first line and puts no core in.
    cores[7].NumberOfLayers = 3;  // a table left from before
    prompter_.Clear();
    EXPECT_EQ(Read(c.content), c.message);
    EXPECT_EQ(CoresInUse(), c.coresInUse);
    EXPECT_EQ(cores[1].NumberOfLayers, c.firstLayers);
  }
  // The table still holds the last case: "CORE 2" was taken as the position line of core 1 and,
  // having no leading number, gave 0.
  EXPECT_DOUBLE_EQ(cores[1].X, 0);
  EXPECT_EQ(cores[1].Name, "CORE 1");
}

TEST_F(CoreDataTest, CaseOfTheCoreLineDoesNotMatterAndAMissingFileKeepsTheTable) {
  Read("cOrE a\r\n1\r\n1 1\r\nCORE A\r\n2\r\n1 1\r\n");
  EXPECT_EQ(cores[1].Name, cores[2].Name);
  ReadCoreDataFile(folder_ / "NONE.COR", "");
  EXPECT_EQ(prompter_.LastMessageText(), "error during assignment of file " + (folder_ / "NONE.COR"));
  // The two cores of the earlier read are still there: a file that cannot be opened leaves the
  // table alone, unlike one whose content is refused.
  EXPECT_EQ(CoresInUse(), 2);
}

TEST_F(CoreDataTest, ReadingTheSameFileAgainGivesItsCoresWhateverWasChangedSince) {
  const std::string text = "CORE A\r\n1\r\n1 1.0 1 0.1 0.1\r\n";
  EXPECT_EQ(Read(text), "");
  cores[1].Velocity[1] = 0.4F;  // a change in memory only, as the core mode makes
  // A second core that the file does not have; reading again must remove it as well as restore the
  // changed velocity.
  cores[2].NumberOfLayers = 1;
  ReadCoreDataFile(folder_ / "CORES.COR", "");
  EXPECT_FLOAT_EQ(cores[1].Velocity[1], 0.1F);
  EXPECT_EQ(CoresInUse(), 1);
  // Other content of the same length under the same name is read anew.
  EXPECT_EQ(Read("CORE B\r\n1\r\n1 1.0 1 0.1 0.2\r\n"), "");
  // The two texts differ only in the letter of the name and the last digit, so a comparison by
  // file name and length would wrongly keep CORE A with 0.1.
  EXPECT_EQ(cores[1].Name, "CORE B");
  EXPECT_FLOAT_EQ(cores[1].Velocity[1], 0.2F);
  // A read that stopped with its message gives it again.
  const std::string noCore = "each layerblock must start with the identifier CORE plus any additional identification";
  EXPECT_EQ(Read("1 1.0\r\n"), noCore);
  // Without this the first message would still be the last one and the next check could not show
  // that it was given again.
  prompter_.Clear();
  EXPECT_EQ(Read("1 1.0\r\n"), noCore);
  // CORE B from the read before is gone too: refused content leaves an empty table.
  EXPECT_EQ(CoresInUse(), 0);
}

TEST_F(CoreDataTest, WrittenTableReadsBackToItsDecimals) {
  // Slot 1 stays empty on purpose. The file holds no entry for it, so the core of slot 2 comes
  // back in slot 1.
  cores[2] = {.Name = "CORE 2", .X = 12.34567, .Y = -1.23456, .Z = 0.5, .NumberOfLayers = 2};
  cores[2].LayerCode = {0, 3, 12};
  cores[2].QualityFactor = {0, 1, 3};
  cores[2].Thickness = {0, 1.2345678F, 2.5F};
  cores[2].MeanVelocity = {0, 0.1234F, 0.15F};
  cores[2].Velocity = {0, 0.1234F, 0.2F};
  cores[2].BaseTime = {0, 20, 40};
  cores[2].TraceNumber = 9;
  const std::string name = folder_ / "OUT.COR";
  ASSERT_TRUE(WriteCoreDataFile(name));
  // Positions keep four decimals, thicknesses six and velocities three: 12.34567 becomes 12.3457,
  // 1.2345678 becomes 1.234568 and 0.1234 becomes 0.123. The values read back below are these
  // rounded ones.
  const std::string start = "CORE 2\r\n       12.3457        -1.2346         0.5000\r\n 3   1.234568  1      0.123";
  EXPECT_EQ(Contents(name).substr(0, start.size()), start);
  ReadCoreDataFile(name, "");
  const CoreDataRecord& c = cores[1];
  EXPECT_EQ(c.Name, "CORE 2");
  EXPECT_DOUBLE_EQ(c.X, 12.3457);
  EXPECT_DOUBLE_EQ(c.Y, -1.2346);
  EXPECT_EQ(c.NumberOfLayers, 2);
  EXPECT_EQ(c.LayerCode[2], 12);
  EXPECT_EQ(c.QualityFactor[2], 3);
  EXPECT_FLOAT_EQ(c.Thickness[1], 1.234568F);
  EXPECT_FLOAT_EQ(c.MeanVelocity[1], 0.123F);
  EXPECT_FLOAT_EQ(c.Velocity[2], 0.2F);
  // Base times and the trace number do not survive the round trip; 20 and 9 come back as 0.
  EXPECT_FLOAT_EQ(c.BaseTime[1], 0);
  EXPECT_EQ(c.TraceNumber, 0);
}

TEST_F(CoreDataTest, VlaFieldsHoldTheFirstLayerOfEachCode) {
  shell::Globals.ProjectDir = folder_.Path();
  ASSERT_TRUE(platform::CreateFolder(folder_ / "ASCII"));
  cores[4] = {.Name = "CORE 4", .X = 5, .NumberOfLayers = 3};
  // Code 2 occurs twice, at 0.1 and 0.2 m/ns, to show that the first layer wins.
  cores[4].LayerCode = {0, 2, 2, 5};
  cores[4].Velocity = {0, 0.1F, 0.2F, 0.3F};
  ASSERT_TRUE(WriteVelocityFileFromCoreData("LINE01.DAT"));
  const std::string text = Contents(folder_ / "ASCII/LINE01.VLA");
  const std::string expectedStart = "velocity file generated from core data\r\n \r\n      5.00";
  ASSERT_EQ(text.substr(0, expectedStart.size()), expectedStart);
  // One field of ten characters for each code from 1 to 100. Code 5 therefore starts at character
  // 40, and codes without a layer hold 0.000 to keep the columns in place.
  const std::string fields = text.substr(expectedStart.size(), 1000);
  for (int code = 1; code <= 100; ++code) {
    const char* expected = code == 2 ? "     0.100" : code == 5 ? "     0.300" : "     0.000";
    EXPECT_EQ(fields.substr(static_cast<size_t>(code - 1) * 10, 10), expected) << code;
  }
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST_F(CoreDataTest, TwoDModelHasOneVelocityFilePerCore) {
  shell::Globals.ProjectDir = folder_.Path();
  ASSERT_TRUE(platform::CreateFolder(folder_ / "ROHDATA"));
  // Slots with gaps between them show that a file is named after the core's slot, not after a
  // running count.
  for (size_t i : {3U, 7U}) {
    cores[i] = {.Name = "CORE", .X = static_cast<double>(i), .NumberOfLayers = 2};
    cores[i].Thickness = {0, 1, 2};
    cores[i].Velocity = {0, 0.1F, 0.2F};
  }
  ASSERT_TRUE(Write2DModelFromCoreData("LINE01"));
  EXPECT_EQ(Contents(folder_ / "ROHDATA/LINE01.2DM"), "   2\r\nLINE01_003.VEL\r\nLINE01_007.VEL\r\n");
  EXPECT_EQ(TwoDModelNames, (std::vector<std::string>{"LINE01_003.VEL", "LINE01_007.VEL"}));
  // Each layer gives two points of equal velocity, its top and its bottom: 0 to 1 at 0.1, then 1
  // to 3 at 0.2. A last pair from 3 to 3.3 carries the velocity of the deepest layer on below it.
  EXPECT_EQ(Contents(folder_ / "ROHDATA/LINE01_007.VEL"),
            "velocity file generated from core data\r\n \r\n      7.00 0.0\r\n"
            "  0.000000      0.100\r\n  1.000000      0.100\r\n  1.000000      0.200\r\n"
            "  3.000000      0.200\r\n  3.000000      0.200\r\n  3.300000      0.200\r\n");
  // The velocity analysis reads the model back as layers and half-space.
  VelocityModel1D model;
  ASSERT_TRUE(Read1DVelocityFile(folder_ / "ROHDATA/LINE01_003.VEL", false, 1, model));
  // Count is one less than the six points of the file, yet the sixth depth is still stored in the
  // model.
  EXPECT_EQ(model.Count, 5);
  EXPECT_FLOAT_EQ(model.Depths[6], 3.3F);
}

TEST_F(CoreDataTest, WriteFailuresAreReportedAndLeaveNoHalfFile) {
  shell::Globals.ProjectDir = folder_.Path();  // no ASCII or ROHDATA folder
  cores[1] = {.Name = "CORE 1", .NumberOfLayers = 1};
  EXPECT_FALSE(WriteVelocityFileFromCoreData("LINE"));
  EXPECT_EQ(prompter_.LastMessageText(), "error during assignment of file " + (folder_ / "ASCII/LINE.VLA"));
  EXPECT_FALSE(Write2DModelFromCoreData("LINE"));
  // The message names the velocity file of the first core, not the .2DM file that would list it.
  EXPECT_EQ(prompter_.LastMessageText(), "error during assignment of file " + (folder_ / "ROHDATA/LINE_001.VEL"));
  EXPECT_FALSE(WriteCoreDataFile(folder_ / "NONE/OUT.COR"));
  EXPECT_EQ(prompter_.LastMessageText(), "error during assignment of file " + (folder_ / "NONE/OUT.COR"));
  EXPECT_EQ(FilesOtherThan({}), std::vector<std::string>{});
}

TEST_F(CoreDataTest, CoresGoToTheNearestTraceWithinOneIncrement) {
  // Receivers at x = 0, 0.5, 1.0, ... along y = 0.
  const std::string data = WriteProfile("LINE.DAT", {.traces = 10, .samples = 4, .traceIncrement = 0.5F},
                                        [](int32_t t, shell::TTraceRecord& header, shell::SampleArray&) {
                                          // Traces count from 1, so trace 5 lies at x = 2.0 and
                                          // trace 10 at 4.5.
                                          header.RecX = (t - 1) * 0.5;
                                          header.RecY = 0;
                                        });
  // The limit is one trace increment, 0.5. Core 1 is 0.4 off trace 5 and is assigned; core 2 is
  // 0.6 off and gets 0, which stands for no trace.
  cores[1] = {.Name = "CORE 1", .X = 2.0, .Y = 0.4, .NumberOfLayers = 1};
  cores[2] = {.Name = "CORE 2", .X = 2.0, .Y = 0.6, .NumberOfLayers = 1};
  cores[3] = {.Name = "CORE 3", .X = 1.25, .Y = 0, .NumberOfLayers = 1};  // between two traces
  AssignCoresToTracesByCoordinates(data);
  EXPECT_EQ(cores[1].TraceNumber, 5);
  EXPECT_EQ(cores[2].TraceNumber, 0);
  EXPECT_EQ(cores[3].TraceNumber, 3);  // a tie keeps the lower trace
  // The option assigns the cores of a file read with a data file.
  CoreOptions.UseXYTraceHeaderCoordinates = true;
  ReadCoreDataFile(folder_.Write("A.COR", "CORE 1\r\n4.5 0\r\n1 1\r\n"), data);
  EXPECT_EQ(cores[1].TraceNumber, 10);
  // A data file that cannot be opened assigns nothing.
  AssignCoresToTracesByCoordinates(folder_ / "NONE.DAT");
  // The earlier assignment to trace 10 is reset, not kept.
  EXPECT_EQ(cores[1].TraceNumber, 0);
}

TEST_F(CoreDataTest, TheKeptAssignmentFollowsMovedCoresAndTheDistanceLimit) {
  const std::string data = WriteProfile("LINE.DAT", {.traces = 10, .samples = 4, .traceIncrement = 0.5F},
                                        [](int32_t t, shell::TTraceRecord& header, shell::SampleArray&) {
                                          header.RecX = (t - 1) * 0.5;
                                        });
  // The setting is a percentage of the trace increment: 100 allows a distance of 0.5, so the core
  // 0.4 off the line is taken.
  shell::GlobalSettings.PickCorrXYCoordBin = 100;  // within one trace increment
  cores[1] = {.Name = "CORE 1", .X = 2.0, .Y = 0.4, .NumberOfLayers = 1};
  AssignCoresToTracesByCoordinates(data);
  EXPECT_EQ(cores[1].TraceNumber, 5);
  cores[1].X = 3.0;
  // Core 2 takes the place core 1 has just left. Data file and settings are unchanged, so an
  // assignment kept only by file would still give core 1 trace 5 and core 2 none.
  cores[2] = {.Name = "CORE 2", .X = 2.0, .Y = 0.4, .NumberOfLayers = 1};
  AssignCoresToTracesByCoordinates(data);
  EXPECT_EQ(cores[1].TraceNumber, 7);
  EXPECT_EQ(cores[2].TraceNumber, 5);
  // Only the limit changes here, so a kept assignment has to depend on it as well as on the
  // positions.
  shell::GlobalSettings.PickCorrXYCoordBin = 50;  // 0.25: both cores are too far off the line
  AssignCoresToTracesByCoordinates(data);
  EXPECT_EQ(cores[1].TraceNumber, 0);
  EXPECT_EQ(cores[2].TraceNumber, 0);
}

TEST_F(CoreDataTest, MeanVelocityAveragesByTime) {
  CoreDataRecord core;
  core.Thickness = {0, 1, 2, 1};
  core.Velocity = {0, 0.1F, 0.2F, 0};
  EXPECT_FLOAT_EQ(CoreMeanVelocity(core, 1), 0.1F);
  // Total thickness over total time: 3 / (1/0.1 + 2/0.2) = 3/20 = 0.15. Weighting by thickness
  // would give about 0.167.
  EXPECT_FLOAT_EQ(CoreMeanVelocity(core, 2), 0.15F);
  // The layer's thickness is left out along with its time; counting it would give 4/20 = 0.2.
  EXPECT_FLOAT_EQ(CoreMeanVelocity(core, 3), 0.15F);  // a layer without velocity adds nothing
  core.Velocity[1] = 0;
  // With no usable layer the total time is 0, and the mean is 0 instead of the result of a
  // division by zero.
  EXPECT_FLOAT_EQ(CoreMeanVelocity(core, 1), 0);
}

}  // namespace
}  // namespace velocity
