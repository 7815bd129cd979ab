// The files of a finite-difference run: the file list FDEM.DAT that names them for gridpulse and
// the check of the model's raster files before a run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modelling/FDFileList.h"
#include "modelling/ModellingState.h"
#include "modelling/RasterFileCheck.h"
#include "modelling/tests/ModelProjectFixture.h"
#include "shell/text/TextRoutines.h"

namespace modelling {
namespace {

using platform::MessageKind;
using platform::ShownMessage;
using testing::ModelProjectTest;

// These tests steer the code through shared state, namely FDParameters and ModellingControls, and
// read the outcome from the files, the return value and the messages that the prompter records.
// Settings stay in force from one step of a test to the next, so the order of the steps matters: a
// later check may rely on a button, model type or raster left by an earlier one.
class FDRunFilesTest : public ModelProjectTest {
 protected:
  std::string Project(const std::string& path) const { return project_ / path; }
};

TEST_F(FDRunFilesTest, TheRasterSizeCountsTenValuesALine) {
  // A column of 100 values of 12 characters takes 1200 plus ten line ends of two characters, 1220
  // in all, and 50 columns make 61000.
  EXPECT_EQ(RasterFileSize(49, 99, 12), 61000);
  // The 101st value opens an eleventh line, so a column grows by 12 + 2 characters to 1234.
  EXPECT_EQ(RasterFileSize(49, 100, 12), 61700);
  // Zero cells still mean one node: 8 characters and one line end.
  EXPECT_EQ(RasterFileSize(0, 0, 8), 10);
}

TEST_F(FDRunFilesTest, TheFileListNamesTheModelsAndTheOutputsFiles) {
  struct Case {
    int32_t outputType, modelType;
    std::vector<std::string> outputs;  // lines 7..12
  };
  // The model type changes only the leading components: 10 has WZ and UX in place of EX and EY,
  // while 11 and 12 replace EX alone by PT and SH. The output type sets folder and pattern: 2 and
  // 3 join the code to the name under ROHDATA, the others use it as extension under ASCII, with a
  // P in front for type 1.
  const std::vector<Case> cases = {
      {1, 10, {"ASCII/OUT.PWZ", "ASCII/OUT.PUX", "ASCII/OUT.PEZ", "ASCII/OUT.PHX", "ASCII/OUT.PHY", "ASCII/OUT.PHZ"}},
      {2,
       11,
       {"ROHDATA/OUTPT.DAT", "ROHDATA/OUTEY.DAT", "ROHDATA/OUTEZ.DAT", "ROHDATA/OUTHX.DAT", "ROHDATA/OUTHY.DAT",
        "ROHDATA/OUTHZ.DAT"}},
      {3,
       12,
       {"ROHDATA/OUTSH.DAT", "ROHDATA/OUTEY.DAT", "ROHDATA/OUTEZ.DAT", "ROHDATA/OUTHX.DAT", "ROHDATA/OUTHY.DAT",
        "ROHDATA/OUTHZ.DAT"}},
      {4, 0, {"ASCII/OUT.EX", "ASCII/OUT.EY", "ASCII/OUT.EZ", "ASCII/OUT.HX", "ASCII/OUT.HY", "ASCII/OUT.HZ"}},
      {5, 10, {"ASCII/OUT.WZ", "ASCII/OUT.UX", "ASCII/OUT.EZ", "ASCII/OUT.HX", "ASCII/OUT.HY", "ASCII/OUT.HZ"}},
  };
  const std::string runFolder = Project("run");
  platform::CreateFolder(runFolder);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outputType);
    FDParameters.OutputType = c.outputType;
    FDParameters.ModelType = c.modelType;
    ASSERT_TRUE(WriteFDCommunicationFile(runFolder, "MOD", "OUT"));
    const std::string text = project_.Read("run/FDEM.DAT");
    std::vector<std::string> expected;
    // The lines carry no keys, so a file is known only by its position: the six model files come
    // first, in exactly this order.
    for (const char* extension : {".FDR", ".FDP", ".FDS", ".FDD", ".FDQ", ".FDI"}) {
      expected.push_back(Project(std::string("MODEL/MOD") + extension));
    }
    for (const std::string& output : c.outputs) expected.push_back(Project(output));
    EXPECT_EQ(shell::SplitTextLines(text), expected);
    // Checked on the raw text, as the split lines do not show whether the last one is closed by a
    // line end.
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  }
  // A raw-data name keeps its first 74 characters.
  FDParameters.OutputType = 2;
  const std::vector<std::string> lines =
      shell::SplitTextLines(FDCommunicationFileText("MOD", std::string(74, 'a') + "bcdefg"));
  ASSERT_EQ(lines.size(), 12U);
  // The 80 characters given lose their last six, then the code and extension follow. The code is
  // WZ because the model type is still 10 from the last case.
  EXPECT_EQ(lines[6], Project("ROHDATA/" + std::string(74, 'a') + "WZ.DAT"));
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(FDRunFilesTest, TheFileListIsLeftAloneOrReportedWhenItCannotBeWritten) {
  // The window is up with its "FD" button up: nothing is written, no error.
  ModellingControls.WindowCreated = true;
  EXPECT_TRUE(WriteFDCommunicationFile(project_.Path(), "MOD", "OUT"));
  EXPECT_FALSE(platform::FileExists(Project("FDEM.DAT")));

  // With the button down the file is really attempted, so the folder that was never created now
  // leads to a warning and a false result.
  ModellingControls.FDButtonDown = true;
  const std::string missing = Project("no folder");
  EXPECT_FALSE(WriteFDCommunicationFile(missing, "MOD", "OUT"));
  EXPECT_EQ(prompter_.Messages(),
            std::vector<ShownMessage>({{MessageKind::Warning, "error during saving fd-communication file " +
                                                                  platform::JoinPath(missing, "FDEM.DAT")}}));
}

// A raster text file of nx + 1 columns of nz + 1 values of `width` characters.
std::string RasterText(int32_t nx, int32_t nz, int32_t width, int32_t slices = 1) {
  std::string column;
  for (int32_t z = 0; z <= nz; ++z) {
    // Right-aligns the value; `width` must be at least 3, or the count of blanks turns negative.
    column += std::string(width - 3, ' ') + "1.0";
    // A line ends after ten values and at the end of the column, but only once where both meet: 20
    // values of 12 characters give 240 + 4 = 244 characters.
    if ((z + 1) % 10 == 0 || z == nz) column += "\r\n";
  }
  std::string text;
  for (int32_t i = 0; i < (nx + 1) * slices; ++i) text += column;
  return text;
}

TFDParameterRecord RasterRecord(int32_t modelType, int32_t sourceType) {
  TFDParameterRecord fd;
  InitFDParameters(fd);
  fd.ModelType = modelType;
  fd.SourceType = sourceType;
  // Five columns of 20 values, so RasterText(4, 19, 12) with its 1220 characters is the fitting
  // raster.
  fd.NX = 4;
  fd.NZ = 19;
  fd.DeltaX = 0.05F;
  return fd;
}

TEST_F(FDRunFilesTest, TheRasterCheckFindsMissingAndMisSizedRasters) {
  const TFDParameterRecord fd = RasterRecord(10, 0);
  EXPECT_FALSE(CheckFDRasterFiles("M", fd));
  EXPECT_EQ(prompter_.LastMessageText(), "rasterfile " + ModelPath("M.FDP") + " not found");

  for (const char* extension : {".FDP", ".FDS", ".FDD"})
    WriteModelFolderFile(std::string("M") + extension, RasterText(4, 19, 12));
  prompter_.Clear();
  EXPECT_TRUE(CheckFDRasterFiles("M", fd));
  EXPECT_TRUE(prompter_.Messages().empty());

  // A raster of another increment: the values of the run and of the raster's own .FDR.
  TFDParameterRecord own = fd;
  own.NX = 9;
  own.DeltaX = 0.1F;
  // The message takes its file values from this .FDR, so it must be written before the check. Nx
  // and Nz are reported as nodes, 9 cells as 10.
  ASSERT_TRUE(WriteFDRFile(own, "M"));
  WriteModelFolderFile("M.FDD", RasterText(9, 19, 12));
  EXPECT_FALSE(CheckFDRasterFiles("M", fd));
  EXPECT_EQ(prompter_.Messages().back(),
            (ShownMessage{MessageKind::Error,
                          "size of rasterfile " + ModelPath("M.FDD") +
                              " not correct - please check raster increment; act Nx: 5; act Nz: 20; act dx: 0.0500; "
                              "file Nx: 10; file Nz: 20; file dx: 0.1000"}));

  // The acoustic type needs no .FDS; a 3D FD run counts its y slices.
  prompter_.Clear();
  platform::DeleteFile(ModelPath("M.FDS"));
  // Puts a raster of the right size back after the mis-sized one, so that the absent .FDS is the
  // only thing under test.
  WriteModelFolderFile("M.FDD", RasterText(4, 19, 12));
  EXPECT_TRUE(CheckFDRasterFiles("M", RasterRecord(11, 0)));
  ModellingControls.FD3DCheckBox = true;
  TFDParameterRecord threeD = RasterRecord(11, 0);
  // Two cells in y are three slices, so the expected size triples to 3660 characters.
  threeD.NY = 2;
  for (const char* extension : {".FDP", ".FDD"})
    WriteModelFolderFile(std::string("M") + extension, RasterText(4, 19, 12, 3));
  EXPECT_TRUE(CheckFDRasterFiles("M", threeD));
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(FDRunFilesTest, TheRasterCheckTakesTheValueWidthFromTheVelocityRaster) {
  // Eight-character values: a first line of 80 characters.
  ModellingControls.RayTracingTypeIndex = FDVidaleTracing;
  WriteModelFolderFile("M.FDP", RasterText(4, 19, 8));
  // Only the .FDP exists at this point, so passing also shows that this ray tracer needs neither
  // .FDS nor .FDD.
  EXPECT_TRUE(CheckFDRasterFiles("M", RasterRecord(10, -1)));
  // The check leaves the width it found in this shared variable, so its value depends on the
  // raster checked last.
  EXPECT_EQ(RasterValueWidth, 8);
  EXPECT_TRUE(prompter_.Messages().empty());

  // The network ray tracer also reads the index raster.
  ModellingControls.RayTracingTypeIndex = NetworkTracing;
  ModellingControls.TomographyButtonDown = true;
  // The index raster is looked up under the final model's name, not under the name passed in,
  // while the tomography button is down.
  ModellingControls.FinalModelEdit = "FINAL";
  EXPECT_FALSE(CheckFDRasterFiles("M", RasterRecord(10, -1)));
  EXPECT_EQ(prompter_.LastMessageText(), "rasterfile " + ModelPath("FINAL.FDI") + " not found");

  // An SH model's .FDP is not measured but must exist.
  ModellingControls.TomographyButtonDown = false;
  // Three by three values are far too few for this record, so the check can pass only if the size
  // of this file is ignored.
  WriteModelFolderFile("M.FDP", RasterText(2, 2, 12));
  WriteModelFolderFile("M.FDS", RasterText(4, 19, 12));
  WriteModelFolderFile("M.FDD", RasterText(4, 19, 12));
  prompter_.Clear();
  EXPECT_TRUE(CheckFDRasterFiles("M", RasterRecord(12, 0)));
  // The 8 of the earlier raster must not stick, or the 12-character rasters would be measured
  // wrongly.
  EXPECT_EQ(RasterValueWidth, 12);
  platform::DeleteFile(ModelPath("M.FDP"));
  EXPECT_FALSE(CheckFDRasterFiles("M", RasterRecord(12, 0)));
  EXPECT_EQ(prompter_.Messages(),
            std::vector<ShownMessage>({{MessageKind::Error, "rasterfile " + ModelPath("M.FDP") + " not found"}}));
}

}  // namespace
}  // namespace modelling
