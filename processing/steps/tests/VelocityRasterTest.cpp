/*
 * Checks how a velocity raster is opened, read at a profile position and converted into velocities
 * on the input's time axis. The file-based tests write rasters, put the input's values into the
 * global FileHeader and then call the reader, which must leave those globals describing the input.
 * The conversion and sample lookup tests build a VelocityRaster by hand and need no file. In these
 * an empty TimeDimension stands for a time axis, and METER or FOOT for a depth axis.
 */
#include "processing/steps/VelocityRaster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "shell/profile/FileHeaderPack.h"
#include "shell/testing/ScanTestProfile.h"

namespace processing {
namespace {

using shell::FileHeader;

class VelocityRasterTest : public shell::scantest::ScanTest {
 protected:
  // A raster of `traces` traces from x = 10 every 5, in `unit`, sample k of trace t being
  // value(t, k).
  template <class Value>
  std::string WriteRaster(const std::string& name, const char* unit, int32_t traces, uint16_t samples,
                          float sampleIncrement, Value value) {
    // The unit and start time are not among WriteProfile's options, so they are set in the header
    // globals before the call.
    FileHeader.TimeDimension = unit;
    FileHeader.StartTime = 0;
    return WriteProfile(name,
                        {.traces = traces,
                         .samples = samples,
                         .traceIncrement = 5,
                         .timeIncrement = sampleIncrement,
                         .profileStart = 10},
                        [&](int32_t t, shell::TTraceRecord&, shell::SampleArray& s) {
                          for (int32_t k = 1; k <= samples; ++k) s[k] = value(t, k);
                        });
  }
  // The input profile's header globals.
  static void InputHeader() {
    // These values differ from those of the rasters written here (at most 4 samples, trace
    // increment 5), so a raster header left in the globals would show.
    FileHeader.TimeDimension = "ns";
    FileHeader.NumberOfSamples = 200;
    FileHeader.TraceIncrement = 0.5F;
  }
  // Runs one trace through the conversion. Callers pass and receive values from index 0, while the
  // conversion counts samples from 1, so a dummy element is put in front of r and the first
  // element of v is dropped. That needs v to be non-empty even when the conversion returns false.
  std::vector<float> Converted(const VelocityRaster& raster, const RasterConversion& c, std::vector<float> r,
                               bool expectConverted = true) {
    r.insert(r.begin(), 0.0F);
    std::vector<float> v;
    EXPECT_EQ(ConvertVelocityRasterTrace(raster, c, r, v), expectConverted);
    return std::vector<float>(v.begin() + 1, v.end());
  }
};

TEST_F(VelocityRasterTest, HeaderIsKeptAsideAndTracesAreReadAtPositions) {
  // Each sample holds its trace number, so a value read back tells which trace was taken.
  const std::string name = WriteRaster("RASTER.DAT", "ns", 3, 4, 0.5F, [](int32_t t, int32_t) { return t; });
  InputHeader();
  VelocityRaster raster;
  ASSERT_TRUE(ReadVelocityRasterHeader(name, raster));
  EXPECT_EQ(raster.Traces, 3);
  EXPECT_EQ(raster.Samples, 4);
  EXPECT_DOUBLE_EQ(raster.ProfileStart, 10);
  EXPECT_DOUBLE_EQ(raster.TraceIncrement, 5);
  EXPECT_DOUBLE_EQ(raster.SampleIncrement, 0.5);
  EXPECT_FALSE(raster.DepthAxis());
  // The header globals describe the input again.
  EXPECT_EQ(FileHeader.NumberOfSamples, 200);
  EXPECT_FLOAT_EQ(FileHeader.TraceIncrement, 0.5F);

  // A marker in the shared trace header: reading a raster trace must not disturb the header of the
  // input trace being processed.
  shell::Traces.TraceHeader.TraceNumber = 77;
  std::vector<float> samples(5, -1.0F);
  // Left of the raster its first trace, right of it its last; otherwise the nearest.
  const std::vector<std::pair<double, int>> positions{{0.0, 1}, {12.4, 1}, {13.0, 2}, {20.0, 3}, {100.0, 3}};
  // The traces lie at 10, 15 and 20, so 12.4 is 0.48 increments on and rounds to trace 1, while
  // 13.0 is 0.6 on and rounds to trace 2.
  for (const auto& [x, trace] : positions) {
    ReadVelocityRasterTrace(raster, x, samples);
    EXPECT_EQ(samples[4], trace) << x;
  }
  EXPECT_EQ(shell::Traces.TraceHeader.TraceNumber, 77);
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(VelocityRasterTest, RasterThatCannotBeOpenedOrHasNoTraceIncrementIsRefused) {
  const std::string flat = WriteRaster("FLAT.DAT", "ns", 1, 4, 1, [](int32_t, int32_t) { return 0.1F; });
  const std::string noTraces = WriteRaster("NOTRACES.DAT", "ns", 2, 4, 1, [](int32_t, int32_t) { return 0.1F; });
  // Only the trace file goes; its header stays, so a readable header alone must not be enough.
  platform::DeleteFile(noTraces);
  // One trace at increment 0.
  FileHeader.HeaderFileName = shell::HeaderFileNameFor(flat);
  shell::ReadFileHeader(1, shell::HeaderModeNoRefresh, 0);
  FileHeader.TraceIncrement = 0;
  FileHeader.OutputHeaderFileName = shell::HeaderFileNameFor(flat);
  ASSERT_TRUE(shell::WriteFileHeader(false));
  // Has to follow the header edits above, which leave the raster's values in the globals; the last
  // check expects 200 samples again.
  InputHeader();
  for (const std::string& name : {PathOf("NONE.DAT"), noTraces}) {
    VelocityRaster raster;
    prompter_.Clear();
    EXPECT_FALSE(ReadVelocityRasterHeader(name, raster)) << name;
    ASSERT_EQ(prompter_.Messages().size(), 1u);
    EXPECT_EQ(prompter_.Messages()[0].text, "velocity rasterfile " + name + " cannot be opened");
  }
  VelocityRaster raster;
  prompter_.Clear();
  EXPECT_FALSE(ReadVelocityRasterHeader(flat, raster));
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].text, "trace increment of the velocity rasterfile " + flat + " is 0");
  EXPECT_EQ(FileHeader.NumberOfSamples, 200);
}

TEST_F(VelocityRasterTest, TimeRasterValuesBecomeMeanVelocities) {
  const VelocityRaster raster{.Samples = 4, .SampleIncrement = 1, .TimeDimension = {}};
  struct Case {
    int32_t source;
    bool permittivityUnits;
    std::vector<float> r, v;
  };
  // Worked values: 0.3 / sqrt(9) = 0.1 and 0.3 / sqrt(4) = 0.15, while 0 stays 0. In the third row
  // the first value, 0.12, decides for the whole trace, so the 4 after it is kept as a velocity.
  // In the last row sample 3 is (0.1 + 0.1 + 0.2) / 3 and sample 4 is 0.6 / 4.
  const std::vector<Case> cases{
      // A first value of 1 or more in ns: permittivities.
      {RasterMeanSource, true, {9, 9, 4, 0}, {0.1F, 0.1F, 0.15F, 0}},
      // In other units, or below 1, the values are velocities.
      {RasterMeanSource, false, {9, 9, 4, 0}, {9, 9, 4, 0}},
      {RasterMeanSource, true, {0.12F, 4, 0.12F, 0.12F}, {0.12F, 4, 0.12F, 0.12F}},
      // Interval velocities: time-weighted means down to each sample.
      {RasterLayerSource, false, {0.1F, 0.1F, 0.1F, 0.1F}, {0.1F, 0.1F, 0.1F, 0.1F}},
      {RasterLayerSource, false, {0.1F, 0.1F, 0.2F, 0.2F}, {0.1F, 0.1F, 0.4F / 3, 0.15F}},
  };
  for (const Case& c : cases) {
    const std::vector<float> v =
        Converted(raster, {.Source = c.source, .PermittivityUnits = c.permittivityUnits}, c.r);
    for (size_t k = 0; k < c.v.size(); ++k) EXPECT_NEAR(v[k], c.v[k], 1e-6) << c.source << " " << k;
  }
}

TEST_F(VelocityRasterTest, DepthRasterIsMappedOntoTheInputTimeAxis) {
  VelocityRaster raster{.Samples = 10, .SampleIncrement = 0.1, .TimeDimension = {}};
  raster.TimeDimension = "METER";
  ASSERT_TRUE(raster.DepthAxis());
  // 0.1 m/ns: the depth 0.1 (k - 1) lies at 2 (k - 1) ns, on input samples 2, 4, .. 10 of 1 ns.
  for (const int32_t source : {RasterMeanSource, RasterLayerSource}) {
    const std::vector<float> v = Converted(raster, {.Source = source, .InputTimeIncrement = 1},
                                           std::vector<float>(10, 0.1F));
    EXPECT_EQ(v[0], 0) << "before the first mapped time sample";
    for (int k = 1; k < 10; ++k) EXPECT_FLOAT_EQ(v[k], 0.1F) << source << " " << k;
  }
  // Velocities in display units times the factor.
  const std::vector<float> slow =
      Converted(raster, {.VelocityFactor = 0.5F, .InputTimeIncrement = 1}, std::vector<float>(10, 0.2F));
  // 0.2 times 0.5 is 0.1 m/ns, so depth 0.1 again lies at 2 ns and sample 1 stays 0; without the
  // factor it would lie at 1 ns. The result is still in display units, 0.2.
  EXPECT_EQ(slow[0], 0);
  EXPECT_FLOAT_EQ(slow[1], 0.2F);

  // A velocity of 0 cannot be mapped onto time.
  std::vector<float> r(10, 0.1F);
  // Index 3 is sample 4, at depth 3 * 0.1 = 0.3, the depth named in the message. The raster has no
  // file name here, hence the two spaces.
  r[3] = 0;
  Converted(raster, {.InputTimeIncrement = 1}, r, false);
  // The prompter is not cleared in this test, so a count of one also shows that the earlier
  // conversions gave no message.
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].text, "velocity 0 in the velocity rasterfile  at depth 0.3");
}

TEST_F(VelocityRasterTest, SampleOfTimeUsesTheInputIncrementForDepthRasters) {
  VelocityRaster raster{.Samples = 10, .StartValue = 0, .SampleIncrement = 2, .TimeDimension = {}};
  EXPECT_EQ(VelocityRasterSampleOfTime(raster, 0.5, 5), 3);  // round(2.5) = 2, + 1
  EXPECT_EQ(VelocityRasterSampleOfTime(raster, 0.5, -3), 1);
  // Times outside the raster are clamped to its first or last sample: 100 / 2 + 1 = 51 becomes 10.
  EXPECT_EQ(VelocityRasterSampleOfTime(raster, 0.5, 100), 10);
  raster.TimeDimension = "FOOT";
  // 3 / 0.5 + 1 = 7; the raster's own increment of 2 is a depth step here and would give 3.
  EXPECT_EQ(VelocityRasterSampleOfTime(raster, 0.5, 3), 7);
}

}  // namespace
}  // namespace processing
