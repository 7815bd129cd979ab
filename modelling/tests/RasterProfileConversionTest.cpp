// Rasters shown as profiles and velocity profiles turned into the ray tracer's raster: the
// geometry and values of the profile, the 3D ensembles, the seismic air value, the value unit,
// the plot scale, and failures that leave the old profile in place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modelling/RasterProfileConversion.h"
#include "modelling/tests/RasterConversionFixture.h"
#include "shell/text/FieldTexts.h"

namespace modelling {
namespace {

// Converts model rasters into profiles and a velocity profile back into a raster, then reloads the
// results from disk to compare them. A raster needs its .FDR beside it, which supplies the grid,
// so tests write both before converting. The result also depends on globals: model types, the
// marked column and the header globals, which hold the last header read, so a test reads a
// profile's header before checking its fields.
class RasterProfileConversionTest : public testing::RasterConversionTest {
 protected:
  // A raster of NX 1 (two columns) and NZ 10 (eleven nodes) with its .FDR.
  std::string WriteElevenNodeRaster() {
    // The counts are steps, not nodes: x 2 to 2.5 at 0.5 is one step and two columns, z 1 to 6 is
    // ten steps and eleven nodes.
    TFDParameterRecord fd;
    fd.XMin = 2;
    fd.XMax = 2.5F;
    fd.ZMin = 1;
    fd.ZMax = 6;
    fd.DeltaX = 0.5F;
    fd.NX = 1;
    fd.NZ = 10;
    WriteParameters("M", fd);
    // The leading 0 makes the smallest sample differ from the smallest non-zero one, which the
    // scale check relies on.
    return WriteRaster("M.FDP", {{0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}});
  }
  std::string Target() const { return project_ / "ROHDATA/M.DAT"; }
};

TEST_F(RasterProfileConversionTest, ARasterColumnBecomesATraceOfTheRastersGeometry) {
  const std::string raster = WriteElevenNodeRaster();
  ASSERT_TRUE(ConvertRasterFileToProfile(raster, Target(), 1, false));
  // Checked before TracesOf reads the header again, so the slot is seen as the conversion left it.
  EXPECT_EQ(shell::FileHeader.DataFileNames[7], Target());
  const std::vector<std::vector<float>> traces = TracesOf(Target());
  ASSERT_EQ(traces.size(), 2U);
  EXPECT_EQ(traces[0], (std::vector<float>{0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(traces[1], (std::vector<float>{13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}));
  // These globals now hold the header TracesOf read back from the file, so the checks below cover
  // what was stored. The start time is the raster's ZMin and the x start its XMin.
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  EXPECT_EQ(h.NumberOfSamples, 11);
  EXPECT_EQ(h.DataFormat, 3);
  EXPECT_FLOAT_EQ(h.TraceIncrement, 0.5F);
  EXPECT_FLOAT_EQ(h.TimeIncrement, 0.5F);
  EXPECT_FLOAT_EQ(h.LineIncrement, 0.5F);
  EXPECT_DOUBLE_EQ(h.StartTime, 1);
  EXPECT_DOUBLE_EQ(h.XStart, 2);
  EXPECT_EQ(h.DistanceDimension, "METER");
  EXPECT_EQ(h.TimeDimension, "METER");
  EXPECT_EQ(h.YAxisText, "depth [METER]");
  EXPECT_EQ(h.PlotMode, "Pointmode");
  // The zero level and scale span the smallest non-zero sample 2 and the largest 23.
  EXPECT_FLOAT_EQ(h.AmplitudeZeroLevel, 12.5F);
  EXPECT_FLOAT_EQ(h.PlotScale, 4096.0F / 21);
}

TEST_F(RasterProfileConversionTest, TheValueUnitFollowsTheModeTheModelTypeAndTheMarkedColumn) {
  const std::string raster = WriteElevenNodeRaster();
  struct Case {
    int32_t mode, modelType, column;
    const char* unit;
  };
  // The escape \xb3 is a single byte, the superscript three of Latin-1, so the unit is compared as
  // bytes and not as UTF-8.
  for (const Case& c : {Case{1, 10, 1, "vs (m/s)"}, Case{1, 0, 0, "epsilon"}, Case{1, 11, 2, "density (g/cm\xb3)"},
                        Case{3, 10, 0, "values"}}) {
    SCOPED_TRACE(c.unit);
    // The .FDR is written once before the loop, so the changing unit can only come from these two
    // globals.
    FDParameters.ModelType = c.modelType;
    MarkedParameterColumn = c.column;
    ASSERT_TRUE(ConvertRasterFileToProfile(raster, Target(), c.mode, false));
    ReadHeaderOf(Target());
    EXPECT_EQ(shell::FileHeader.ValueDimension, c.unit);
  }
}

TEST_F(RasterProfileConversionTest, AThreeDimensionalRasterCountsItsSlicesAsEnsembles) {
  TFDParameterRecord fd;
  fd.DeltaX = 1;
  // Four columns in x, two slices in y and one node in depth make eight traces. The file runs
  // through x first, so values 1 to 4 are the first slice and 5 to 8 the second.
  fd.NX = 3;
  fd.NY = 1;
  fd.NZ = 0;
  WriteParameters("C", fd);
  const std::string raster = WriteRaster("C.FDP", {{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}});
  ASSERT_TRUE(ConvertRasterFileToProfile(raster, Target(), 1, true));
  std::vector<shell::TTraceRecord> headers;
  const std::vector<std::vector<float>> traces = TracesOf(Target(), &headers);
  ASSERT_EQ(traces.size(), 8U);
  EXPECT_EQ(traces[7], std::vector<float>{8});
  std::vector<int32_t> ensembles;
  for (const shell::TTraceRecord& header : headers) ensembles.push_back(header.EnsembleNumber);
  EXPECT_EQ(ensembles, (std::vector<int32_t>{1, 1, 1, 1, 2, 2, 2, 2}));
  // Without the 3D flag only the first slice is converted.
  ASSERT_TRUE(ConvertRasterFileToProfile(raster, Target(), 1, false));
  EXPECT_EQ(TracesOf(Target()).size(), 4U);
}

TEST_F(RasterProfileConversionTest, ASeismicModelsAirValueBecomesZero) {
  TFDParameterRecord fd;
  fd.DeltaX = 1;
  fd.NZ = 2;
  WriteParameters("S", fd);
  // The first two values lie on either side of the limit for air: 1.0005 is zeroed in a seismic
  // model and 1.002 is kept. With model type 0 both stay, as a value near 1 is then ordinary data.
  const std::string raster = WriteRaster("S.FDP", {{1.0005F, 1.002F, 1500}});
  struct Case {
    int32_t modelType;
    std::vector<float> samples;
  };
  for (const Case& c : {Case{10, {0, 1.002F, 1500}}, Case{0, {1.0005F, 1.002F, 1500}}}) {
    SCOPED_TRACE(c.modelType);
    // The air rule is steered through ModelData here, while the value unit is steered through
    // FDParameters.
    ModelData->ModelType = c.modelType;
    ASSERT_TRUE(ConvertRasterFileToProfile(raster, Target(), 1, false));
    EXPECT_EQ(TracesOf(Target()).at(0), c.samples);
  }
}

TEST_F(RasterProfileConversionTest, AFailedConversionLeavesTheOldProfileAndTheSlot) {
  WriteElevenNodeRaster();
  const std::string truncated = WriteRaster("T.FDP", {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}});
  // T borrows the parameters of M, which promise two columns, but T.FDP holds one, so reading
  // fails only after the first column.
  project_.Write("MODEL/T.FDR", ReadModelFile("M.FDR"));
  const std::string old = WriteProfile("ROHDATA/M.DAT", 1, 1, [](int32_t, int32_t) { return 7.0F; });
  const std::string oldBytes = project_.Read("ROHDATA/M.DAT");
  // Set after WriteProfile, which works on the same header globals.
  shell::FileHeader.DataFileNames[7] = "before";
  struct Case {
    std::string raster, message;
  };
  // The last case has neither raster nor parameters, and the message names X.FDR, so the
  // parameters are opened first. M.FDS has its .FDR and fails at the raster itself.
  for (const Case& c : {Case{truncated, "error during reading rasterfile " + truncated},
                        Case{ModelPath("M.FDS"), "error during opening inputfile " + ModelPath("M.FDS")},
                        Case{ModelPath("X.FDP"), "error during opening inputfile " + ModelPath("X.FDR")}}) {
    SCOPED_TRACE(c.raster);
    EXPECT_FALSE(ConvertRasterFileToProfile(c.raster, old, 1, false));
    EXPECT_EQ(prompter_.LastMessageText(), c.message);
    EXPECT_EQ(project_.Read("ROHDATA/M.DAT"), oldBytes);
    EXPECT_EQ(shell::FileHeader.DataFileNames[7], "before");
  }
}

TEST_F(RasterProfileConversionTest, AVelocityProfileBecomesTheRayTracersRaster) {
  // WriteProfile has no argument for the depth start; its 4 is the x start. The value must
  // therefore be in the header globals before the profile is written, and returns as ZMin 2.
  shell::FileHeader.StartTime = 2;
  const std::string velocities = WriteProfile(
      "VELOC.DAT", 3, 25, [](int32_t t, int32_t s) { return 1000.0F + 100 * t + s; }, 0.5F, 0.5F, 4);
  std::string rasterName;
  ASSERT_TRUE(ConvertVelocityFileToRaster(velocities, rasterName));
  EXPECT_EQ(rasterName, ModelPath("dummy.fdp"));

  const std::vector<std::string> lines = LinesOf(ReadModelFile("dummy.fdp"));
  ASSERT_EQ(lines.size(), 9U);  // per trace a line of ten, one of ten and one of five
  std::string first;
  // Trace index 1 holds 1000 + 100 + s, so the first line runs from 1101 to 1110.
  for (int32_t s = 1; s <= 10; ++s) first += shell::FixedField(1100 + s, 12, 4);
  EXPECT_EQ(lines[0], first);
  EXPECT_EQ(lines[2], shell::FixedField(1121, 12, 4) + shell::FixedField(1122, 12, 4) +
                          shell::FixedField(1123, 12, 4) + shell::FixedField(1124, 12, 4) +
                          shell::FixedField(1125, 12, 4));
  EXPECT_EQ(lines[8].substr(48), shell::FixedField(1325, 12, 4));
  // The layer file has the raster's line layout with layer 1 at each node.
  const std::vector<std::string> layers = LinesOf(ReadModelFile("dummy.fdi"));
  ASSERT_EQ(layers.size(), 9U);
  std::string tenOnes;
  for (int32_t i = 0; i < 10; ++i) tenOnes += "           1";
  EXPECT_EQ(layers[0], tenOnes);
  EXPECT_EQ(layers[2], "           1           1           1           1           1");

  TFDParameterRecord fd;
  ReadFDRFile(fd, ModelPath("dummy.FDR"));
  EXPECT_EQ(fd.SourceType, -1);
  EXPECT_EQ(fd.ModelType, 0);
  // Three traces give NX 2 and 25 samples give NZ 24, so XMax is 4 + 2 * 0.5 = 5 and ZMax is 2 +
  // 24 * 0.5 = 14.
  EXPECT_EQ(fd.NX, 2);
  EXPECT_EQ(fd.NZ, 24);
  EXPECT_EQ(fd.NY, 0);
  EXPECT_FLOAT_EQ(fd.DeltaX, 0.5F);
  EXPECT_FLOAT_EQ(fd.XMin, 4);
  EXPECT_FLOAT_EQ(fd.XMax, 5);
  EXPECT_FLOAT_EQ(fd.ZMin, 2);
  EXPECT_FLOAT_EQ(fd.ZMax, 14);
}

TEST_F(RasterProfileConversionTest, AVelocityProfileOfOtherSampleSpacingIsResampledToSquareCells) {
  // Samples every 0.5 down to depth 2 on traces 1 apart: the raster takes the depths 0, 1, 2.
  const std::string velocities =
      WriteProfile("VELOC.DAT", 2, 5, [](int32_t t, int32_t s) { return 1000.0F * t + s; }, 1, 0.5F);
  std::string rasterName;
  ASSERT_TRUE(ConvertVelocityFileToRaster(velocities, rasterName));
  // Depths 0, 1 and 2 fall on samples 1, 3 and 5, so trace 1 yields 1001, 1003 and 1005. The cell
  // size is the trace spacing of 1, not the sample spacing of 0.5.
  EXPECT_EQ(LinesOf(ReadModelFile("dummy.fdp")),
            (std::vector<std::string>{
                shell::FixedField(1001, 12, 4) + shell::FixedField(1003, 12, 4) + shell::FixedField(1005, 12, 4),
                shell::FixedField(2001, 12, 4) + shell::FixedField(2003, 12, 4) + shell::FixedField(2005, 12, 4)}));
  TFDParameterRecord fd;
  ReadFDRFile(fd, ModelPath("dummy.FDR"));
  EXPECT_EQ(fd.NZ, 2);
  EXPECT_FLOAT_EQ(fd.ZMax, 2);
  EXPECT_FLOAT_EQ(fd.DeltaX, 1);
  EXPECT_TRUE(ProjectFiles("DUMMY*").empty());  // the resampled scratch pair is gone
}

}  // namespace
}  // namespace modelling
