// The finite-difference parameter record and its .FDR text: the lines read back, the field
// widths, short files, the digitized signal, the 3D scheme, failed writes, and a run of the
// finite-difference program on a file written here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "modelling/FDParameters.h"
#include "modelling/ModellingState.h"
#include "modelling/tests/ModelProjectFixture.h"
#include "platform/ExternalProgram.h"
#include "platform/testing/FileSizeLimit.h"
#include "shell/testing/SyntheticProfile.h"
#include "shell/text/FieldTexts.h"
#include "shell/text/TextRoutines.h"

namespace modelling {
namespace {

using testing::ModelProjectTest;

// A record with a value of its own in every field of the text (exact in the printed decimals).
TFDParameterRecord DistinctRecord(int32_t modelType) {
  // Starts from the defaults, so that fields not set below hold defined values.
  TFDParameterRecord r;
  InitFDParameters(r);
  int k = 0;
  // The floats run from 1.25 to 24.25 and the integers carry on from 125, so two swapped lines
  // would show up in the comparison. A quarter is exact both in binary and in four decimals.
  for (float* f : {&r.XMin, &r.XMax, &r.ZMin, &r.ZMax, &r.YMin, &r.YMax, &r.DeltaX, &r.SourceX, &r.SourceZ, &r.SourceY,
                   &r.RecXStart, &r.RecZStart, &r.RecYStart, &r.RecXEnd, &r.RecZEnd, &r.RecYEnd, &r.TimeOrigin, &r.TMax,
                   &r.DeltaT, &r.Period, &r.DeltaZ, &r.DeltaY, &r.MinFrequency, &r.MaxFrequency}) {
    *f = static_cast<float>(++k) + 0.25F;
  }
  for (int32_t* i : {&r.NX, &r.NZ, &r.NY, &r.XZScale, &r.TimeScale, &r.SourceType, &r.SignalType, &r.BoundaryCondition,
                     &r.FreeSurface, &r.Reserved31, &r.OutputType}) {
    *i = 100 + ++k;
  }
  // Type 3 would ask for a signal file, so the plain round trip uses 2.
  r.SignalType = 2;
  // Not 0, so that the boundary reset to 0 for the seismic model type can be seen.
  r.BoundaryCondition = 3;
  r.ModelType = modelType;
  // The two component lists are opposites of each other, 0 1 0 1 0 1 against 1 0 1 0 1 0, so
  // mixing them up is noticed.
  for (int c = 0; c < 6; ++c) r.SourceComponents[c] = c % 2, r.OutputComponents[c] = 1 - c % 2;
  return r;
}

// Compares the bytes of the whole record, reserved fields included, so a field that is missing
// from the text has to match as well.
bool SameRecord(const TFDParameterRecord& a, const TFDParameterRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class FDParametersTest : public ModelProjectTest {
 protected:
  std::vector<std::string> Lines(const std::string& name) const { return shell::SplitTextLines(ReadModelFile(name)); }
};

TEST_F(FDParametersTest, TheWrittenLinesReadBackUnchangedButASeismicBoundary) {
  for (const int32_t modelType : {0, 10}) {
    SCOPED_TRACE(modelType);
    TFDParameterRecord written = DistinctRecord(modelType);
    // Set to something other than 0 so that the zeroing by the write is visible; WriteFDRFile
    // changes the record it is given.
    written.Reserved45[3] = 7;
    written.Reserved57[0] = 8;
    ASSERT_TRUE(WriteFDRFile(written, "RUN"));
    EXPECT_EQ(written.FDScheme, 1);
    EXPECT_EQ(written.Reserved45[3], 0) << "the reserved fields are zeroed";
    EXPECT_EQ(written.Reserved57[0], 0);
    const std::string text = ReadModelFile("RUN.FDR");
    EXPECT_EQ(Lines("RUN.FDR").size(), 49U);
    // As many carriage returns as line feeds: the lines end in CR LF.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::count(text.begin(), text.end(), '\r'));

    TFDParameterRecord read;
    ReadFDRFile(read, ModelPath("RUN.FDR"));
    TFDParameterRecord expected = written;
    // From model type 10 on, the boundary condition 3 comes back as 0; below 10 it comes back
    // unchanged.
    if (modelType >= 10) expected.BoundaryCondition = 0;
    EXPECT_TRUE(SameRecord(read, expected));
  }
  EXPECT_EQ(Lines("RUN.FDR")[6], "    7.250000");  // DeltaX, F12.6
  EXPECT_EQ(Lines("RUN.FDR")[7], "       125");    // NX, I10
}

TEST_F(FDParametersTest, FieldsWidenForLargeValuesAndShortFilesKeepTheDefaults) {
  TFDParameterRecord record;
  InitFDParameters(record);
  record.XMin = 123456.5F;
  ASSERT_TRUE(WriteFDRFile(record, "WIDE"));
  // The value needs 11 characters where the usual field has 10; the field grows and no digit is
  // lost.
  EXPECT_EQ(Lines("WIDE.FDR")[0], "123456.5000");

  std::string tenLines;
  // The limits of x, z and y in pairs, then DeltaX, NX, NZ and NY; the text ends there.
  for (const char* line : {"    1.0000", "   11.0000", "    2.0000", "   12.0000", "    3.0000", "   13.0000",
                           "    0.500000", "        20", "        20", "         4"}) {
    tenLines += std::string(line) + "\r\n";
  }
  // The record still holds the wide XMin from above, so the full comparison below also shows that
  // reading starts from the defaults.
  ReadFDRFile(record, WriteModelFolderFile("short.fdr", tenLines));
  EXPECT_EQ(record.XMax, 11.0F);
  EXPECT_EQ(record.YMax, 13.0F);
  EXPECT_EQ(record.DeltaX, 0.5F);
  EXPECT_EQ(record.NZ, 20);
  EXPECT_EQ(record.NY, 4);
  TFDParameterRecord defaults;
  InitFDParameters(defaults);
  EXPECT_EQ(defaults.BoundaryCondition, 1);
  EXPECT_EQ(defaults.OutputType, 2);
  EXPECT_EQ(defaults.SourceComponents[1], 1);
  EXPECT_EQ(defaults.FDScheme, 1);
  defaults.XMin = 1, defaults.XMax = 11, defaults.ZMin = 2, defaults.ZMax = 12, defaults.YMin = 3, defaults.YMax = 13;
  defaults.DeltaX = 0.5F, defaults.NX = 20, defaults.NZ = 20, defaults.NY = 4;
  EXPECT_TRUE(SameRecord(record, defaults));

  ReadFDRFile(record, ModelPath("SHORT.FDR"));  // the file is found ignoring case
  EXPECT_EQ(record.NY, 4);
  // For a missing file nothing of the previous contents may remain, such as the NY of 4 just read.
  ReadFDRFile(record, ModelPath("NONE.FDR"));
  TFDParameterRecord defaultsOnly;
  InitFDParameters(defaultsOnly);
  EXPECT_TRUE(SameRecord(record, defaultsOnly));
}

TEST_F(FDParametersTest, TheDigitizedSignalIsTheFirstTraceResampledToTheTimeStep) {
  const std::string profile = project_ / "WAVELET.00T";
  ASSERT_TRUE(shell::testprofile::WriteSyntheticProfile(
      profile, {.traces = 1, .samples = 512, .timeIncrement = 0.1F},
      [](int32_t, shell::TTraceRecord&, shell::SampleArray& s) {
        // Samples count from 1. The peak of this decaying sine is far above 1, so the largest
        // written value of exactly 1 shows that the signal is scaled to its maximum.
        for (int i = 1; i <= 512; ++i) s[i] = static_cast<float>(200 * std::sin(i * 0.05) * std::exp(-i * 0.01));
      }));
  TFDParameterRecord record;
  InitFDParameters(record);
  // Signal type 3 takes the signal from a profile file, and source type 2 halves its time
  // increment from 0.1 to 0.05.
  record.SignalType = 3, record.SourceType = 2, record.DeltaT = 0.01F;
  // The answer has to be queued before the write, because the file dialog opens during it.
  prompter_.QueueOpenFiles({profile});
  ASSERT_TRUE(WriteFDRFile(record, "SIGNAL"));
  ASSERT_EQ(prompter_.FileDialogs().size(), 1U);
  EXPECT_EQ(prompter_.FileDialogs()[0].filter, "Sonvexw files(*.??t)|*.??T");
  EXPECT_EQ(prompter_.FileDialogs()[0].folder, project_.Path());

  const std::vector<std::string> lines = Lines("SIGNAL.FDR");
  // 49 parameter lines, one line with the sample count, then one line for each of the 512 * 0.05 /
  // 0.01 = 2560 samples.
  ASSERT_EQ(lines.size(), 50U + 2560U);
  EXPECT_EQ(lines[49], "2560") << "512 samples of 0.05 ns (halved for the exploding reflector) at 0.01 ns";
  float largest = 0;
  for (std::size_t n = 50; n < lines.size(); ++n) {
    EXPECT_EQ(lines[n].size(), 12U);
    largest = std::max(largest, std::fabs(std::stof(lines[n])));
  }
  EXPECT_EQ(largest, 1.0F);

  // Cancelled: the signal of the previous write is repeated.
  prompter_.QueueOpenFiles({});
  ASSERT_TRUE(WriteFDRFile(record, "AGAIN"));
  EXPECT_EQ(Lines("AGAIN.FDR"), lines);
}

TEST_F(FDParametersTest, The3DBoxWritesScheme11AndNamesAndWritesThatFailAreReported) {
  TFDParameterRecord record;
  InitFDParameters(record);
  // The switch is read from the window's controls while writing; the record itself still holds
  // scheme 1 from its defaults.
  ModellingControls.FD3DCheckBox = true;
  ASSERT_TRUE(WriteFDRFile(record, "CUBE"));
  EXPECT_EQ(record.FDScheme, 11);
  EXPECT_EQ(Lines("CUBE.FDR")[30], "        11");

  // An empty name fails without a message: the list checked at the end holds only the texts of the
  // two later failures.
  EXPECT_FALSE(WriteFDRFile(record, ""));
  EXPECT_FALSE(WriteFDRFile(record, "..\\CUBE"));
  WriteModelFolderFile("KEEP.FDR", "previous");
  {
    // Files cannot grow beyond 100 bytes within this block, so the write breaks off part way. The
    // limit ends with the block, before the file is read again.
    platform::testsupport::FileSizeLimit limit(100);
    EXPECT_FALSE(WriteFDRFile(record, "KEEP"));
  }
  // A failed write leaves the earlier file of that name as it was.
  EXPECT_EQ(ReadModelFile("KEEP.FDR"), "previous");
  EXPECT_EQ(prompter_.MessageTexts(),
            (std::vector<std::string>{"invalid model name ..\\CUBE - a model name must not hold a folder",
                                      "error during saving fd-parameter file " + ModelPath("KEEP.FDR")}));
}

// A raster of one value at every node, ten values a line, each column starting a new line.
std::string ConstantRaster(int32_t nx, int32_t nz, float value, int decimals) {
  std::string text;
  // Both loops include their upper end, so there are (nx + 1) * (nz + 1) values. With nz 32 a
  // column has 33 values on lines of 10, 10, 10 and 3.
  for (int32_t i = 0; i <= nx; ++i) {
    for (int32_t k = 0; k <= nz; ++k) {
      text += shell::FixedField(value, 12, decimals);
      if (k % 10 == 9 || k == nz) text += "\r\n";
    }
  }
  return text;
}

TEST_F(FDParametersTest, TheFiniteDifferenceProgramRunsOnAFileWrittenHere) {
  TFDParameterRecord r;
  InitFDParameters(r);
  // The node counts have to fit the extents: 20 * 0.05 = 1 in x and 32 * 0.05 = 1.6 in z.
  r.XMax = 1, r.ZMax = 1.6F, r.DeltaX = 0.05F, r.DeltaZ = 0.05F, r.NX = 20, r.NZ = 32;
  r.SourceX = 0.5F, r.SourceZ = 0.2F, r.RecXEnd = 1, r.RecZStart = 0.1F, r.RecZEnd = 0.1F;
  r.TMax = 20, r.DeltaT = 0.1F, r.Period = 10, r.XZScale = 2, r.TimeScale = 10;
  r.SignalType = 2, r.BoundaryCondition = 0, r.ModelType = 0, r.OutputType = 3;
  ASSERT_TRUE(WriteFDRFile(r, "RUN"));
  // The three rasters use the NX and NZ of the record just written, so that their node counts
  // agree with the parameter file.
  WriteModelFolderFile("RUN.FDP", ConstantRaster(r.NX, r.NZ, 4, 4));
  WriteModelFolderFile("RUN.FDS", ConstantRaster(r.NX, r.NZ, 1, 4));
  WriteModelFolderFile("RUN.FDD", ConstantRaster(r.NX, r.NZ, 0, 8));
  // The program gets no arguments; its file names come from FDEM.DAT, one a line. They carry no
  // folder, which is why it is started with MODEL as its working folder.
  std::string files;
  for (const char* extension : {".FDR", ".FDP", ".FDS", ".FDD", ".FDQ", ".FDI"}) files += std::string("RUN") + extension + "\r\n";
  for (const char* component : {"EX", "EY", "EZ", "HX", "HY", "HZ"}) files += std::string("RUN") + component + ".DAT\r\n";
  WriteModelFolderFile("FDEM.DAT", files);

  const platform::ProgramResult run =
      platform::RunProgramAndWaitForExit({.program = GRIDPULSE_BINARY, .arguments = {}, .workingFolder = project_ / "MODEL"});
  EXPECT_TRUE(run.Succeeded()) << "exit code " << run.exitCode;
  // Checks that the program accepts the written file and produces output; the values themselves
  // are not compared.
  EXPECT_FALSE(ReadModelFile("RUNEY.DAT").empty());
}

}  // namespace
}  // namespace modelling
