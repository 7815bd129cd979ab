/*
 * Checks how amplitudes turn into colour indices from 0 to 127, with 64 for the zero level. A test
 * sets scale, zero level, normalisation and background options in shared globals such as
 * shell::FileHeader and PlotGlobals, then asks for an index: SampleToColorIndex takes a position
 * in a trace, ValueToColorIndex a bare value, and WholeValueColorIndices a whole number, through a
 * table set up by Take. The first two agree on scaling but differ on the background and
 * three-component rules, while the table must match the sample mapping. The options have to be in
 * place before the mapping call, and for the table before Take.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "plot/ColorMapping.h"
#include "plot/PlotState.h"
#include "plot/tests/PlotStateFixture.h"
#include "shell/profile/ProfileState.h"

namespace plot {
namespace {

class ColorMappingTest : public testsupport::PlotStateTest {
 protected:
  // Scale 1 and zero level 0 make an amplitude its own scaled unit, so an expected index follows
  // from the value alone until a test changes them.
  void SetUp() override {
    PlotStateTest::SetUp();
    shell::FileHeader.PlotScale = 1;
    shell::FileHeader.AmplitudeZeroLevel = 0;
  }

  // Colour index of one sample, placed at position 3 of a trace and read as i = 2, k = 2.
  int32_t SampleIndex(float v, float min = 0, float max = 0, bool useMinMax = false) {
    // The position read is i + k - 1 = 3. At the default scale the -7 around it map to 63, so
    // reading a neighbour shows as a wrong index, such as 63 instead of 64 for v = 0.
    trace_ = {0, -7, -7, v, -7};
    return SampleToColorIndex({trace_, third_, normalizationMax_}, 2, 2, min, max, useMinMax);
  }

  std::vector<float> trace_;
  std::vector<float> third_;
  // Applies to the zero level, not to v: a test that sets it passes samples that are already
  // divided.
  float normalizationMax_ = 0;
};

struct MappingCase {
  float value;
  int32_t index;
};

TEST_F(ColorMappingTest, RawAmplitudesTake32ScaledUnitsPerColour) {
  // The index is 64 + floor(v / 32), held within 0 to 127. So -1 gives 63, -33 gives 62, and 2048
  // would give 128 but stays at 127. Cutting toward zero instead would make colour 64 twice as
  // wide as the others.
  const MappingCase cases[] = {{0, 64},   {31, 64},   {32, 65},     {-1, 63},  {-32, 63}, {-33, 62},
                               {2047, 127}, {2048, 127}, {-2048, 0}, {-5000, 0}, {1e30F, 127}, {-1e30F, 0}};
  for (const MappingCase& c : cases) {
    EXPECT_EQ(SampleIndex(c.value), c.index) << c.value;
    EXPECT_EQ(ValueToColorIndex(c.value, 0, 0, false, 0), c.index) << c.value;
  }

  // Zero level and scale: (v - zero) * PlotScale, here 16 amplitude units per scaled unit,
  // rounded with halves to even before the division by 32.
  shell::FileHeader.AmplitudeZeroLevel = 100;
  shell::FileHeader.PlotScale = 0.0625F;
  // 604 lies 504 above the zero level, which is 31.5 scaled units, rounds to 32 and gives 65; 603
  // gives 31.4375, hence 31 and 64. Below the level, 92 gives -0.5, which rounds to 0, while 91
  // gives -0.5625, hence -1 and 63.
  const MappingCase scaled[] = {{100, 64}, {603, 64}, {604, 65}, {99, 64},          {92, 64},
                                {91, 63},  {84, 63},  {83, 63},  {100 - 32768, 0}, {100 + 32767, 127}};
  for (const MappingCase& c : scaled) EXPECT_EQ(SampleIndex(c.value), c.index) << c.value;

  // The same rounding at zero level 0, where a scale that is a power of two maps in Singles.
  shell::FileHeader.AmplitudeZeroLevel = 0;
  // Here 520 is 32.5 scaled units and goes to the even 32, and -24 is -1.5 and goes to -2. 1e30
  // and infinity fit no 32-bit integer, so they must be limited before a conversion.
  const MappingCase unshifted[] = {{488, 64},  {504, 65},  {520, 65},  {-8, 64},     {-24, 63},
                                   {-504, 63}, {-520, 63}, {-536, 62}, {1e30F, 127}, {-1e30F, 0},
                                   {std::numeric_limits<float>::quiet_NaN(), 64},
                                   {std::numeric_limits<float>::infinity(), 127}};
  for (const MappingCase& c : unshifted) EXPECT_EQ(SampleIndex(c.value), c.index) << c.value;
}

TEST_F(ColorMappingTest, NormalisedTracesTake64ColoursPerUnit) {
  PlotGlobals.TraceNormalize = true;
  PlotGlobals.PlotScaleNormalized = 1;
  // The scaled value is rounded to even here too: 0.0078125 * 64 = 0.5 becomes 0, and 0.0234375 *
  // 64 = 1.5 becomes 2, hence 66. The value 1 would reach 128 and is held at 127.
  const MappingCase cases[] = {{0, 64}, {0.5F, 96}, {-1, 0}, {1, 127}, {-0.5F, 32}, {0.0078125F, 64}, {0.0234375F, 66}};
  for (const MappingCase& c : cases) {
    EXPECT_EQ(SampleIndex(c.value), c.index) << c.value;
    EXPECT_EQ(ValueToColorIndex(c.value, 0, 0, false, 0), c.index) << c.value;
  }
  // The zero level is divided like the trace.
  shell::FileHeader.AmplitudeZeroLevel = 100;
  normalizationMax_ = 200;
  // The zero level becomes 100 / 200 = 0.5, so the sample 0.5 sits right on it; the value 1.0 lies
  // 0.5 above it, which is 32 colours.
  EXPECT_EQ(SampleIndex(0.5F), 64);
  EXPECT_EQ(ValueToColorIndex(1.0F, 0, 0, false, 200), 96);
}

TEST_F(ColorMappingTest, MinimumAndMaximumSpanTheColours) {
  // The range is spread over 128 steps and rounded: 25 gives 32, 1 gives 1.28 and so 1, 99 gives
  // 126.72 and so 127. The maximum itself would be 128 and is held at 127.
  const MappingCase cases[] = {{50, 64}, {100, 127}, {-10, 0}, {0, 0}, {1, 1}, {99, 127}, {25, 32}};
  for (const MappingCase& c : cases) {
    EXPECT_EQ(SampleIndex(c.value, 0, 100, true), c.index) << c.value;
    EXPECT_EQ(ValueToColorIndex(c.value, 0, 100, true, 0), c.index) << c.value;
  }
  // Symmetric auto scale: -300..300 puts 0 on the zero level.
  EXPECT_EQ(SampleIndex(0, -300, 300, true), 64);
  EXPECT_EQ(SampleIndex(-300, -300, 300, true), 0);
  EXPECT_EQ(SampleIndex(300, -300, 300, true), 127);
  EXPECT_EQ(SampleIndex(150, -300, 300, true), 96);
  // Without a range (max not above min) the plot scale applies.
  EXPECT_EQ(SampleIndex(32, 5, 5, true), 65);
}

TEST_F(ColorMappingTest, BackgroundKeepsIndexZeroForZeroSamples) {
  struct Case { bool exists, background0, whiteFree; float value; int32_t index; };
  // With either option on, index 0 is kept free, so -5000 goes to 1 instead of 0. The 0-value
  // option sends exact zeros to index 0, but 1e-6 still counts as an amplitude. While Exists is
  // false, the checkbox has no effect.
  const Case cases[] = {
      {true, true, false, 0, 0},       {true, true, false, -5000, 1}, {true, true, false, -1, 63},
      {true, true, false, 1e-6F, 64},  {true, false, true, 0, 64},    {true, false, true, -5000, 1},
      {true, false, false, -5000, 0},  {false, true, false, 0, 64},   {false, true, false, -5000, 0},
  };
  for (const Case& c : cases) {
    PlotOptionControls.Exists = c.exists;
    PlotOptionControls.UseBackgroundColorFor0Value.Checked = c.background0;
    PlotHost.WhiteBackgroundForFreeDatarange = c.whiteFree;
    EXPECT_EQ(SampleIndex(c.value), c.index) << c.exists << c.background0 << c.whiteFree << " " << c.value;
  }
  // Values outside a trace know no background rule.
  EXPECT_EQ(ValueToColorIndex(0, 0, 0, false, 0), 64);
  EXPECT_EQ(ValueToColorIndex(-5000, 0, 0, false, 0), 0);
}

TEST_F(ColorMappingTest, ThreeComponentColoursReadTheThirdComponentRaw) {
  PlotHost.ThreeCompMode = true;
  PlotHost.ThreeCompColorAssignment = true;
  PlotHost.MainFormName = "SonvexWin";
  PlotGlobals.TraceNormalize = true;
  PlotGlobals.PlotScaleNormalized = 1;
  // 320 at the position read gives 320 / 32 = 10 colours above 64; the 0.5 of the display trace
  // must not matter.
  third_ = {0, 0, 0, 320, 0};
  EXPECT_EQ(SampleIndex(0.5F), 74) << "third component, raw scale despite trace normalisation";

  for (const char* mainForm : {"DataShow", "ModellingForm", "Snv3DAnalysis", "Snv3DScanForm"}) {
    // For these forms the display trace is used although third_ still holds 320, which would give
    // 74.
    PlotHost.MainFormName = mainForm;
    EXPECT_EQ(SampleIndex(64), 66) << mainForm << ": display trace, raw scale";
  }
  PlotHost.ThreeCompColorAssignment = false;
  EXPECT_EQ(SampleIndex(0.5F), 96) << "normalised display trace";
  // The value mapping knows no three-component rule.
  PlotHost.ThreeCompColorAssignment = true;
  EXPECT_EQ(ValueToColorIndex(0.5F, 0, 0, false, 0), 96);
}

TEST_F(ColorMappingTest, SamplesOutsideTheTraceAndNonNumbersCountAsZero) {
  trace_ = {0, 2048};
  EXPECT_EQ(SampleToColorIndex({trace_, {}, 0}, 1, 1, 0, 0, false), 127);
  EXPECT_EQ(SampleToColorIndex({trace_, {}, 0}, 5, 1, 0, 0, false), 64);
  EXPECT_EQ(SampleToColorIndex({trace_, {}, 0}, 0, 0, 0, 0, false), 64);
  EXPECT_EQ(SampleIndex(std::numeric_limits<float>::quiet_NaN()), 64);
  EXPECT_EQ(SampleIndex(std::numeric_limits<float>::infinity()), 127);
  // With a range, NaN goes to the lowest colour, unlike the 64 it gets from the plot scale.
  EXPECT_EQ(ValueToColorIndex(std::numeric_limits<float>::quiet_NaN(), 0, 100, true, 0), 0);
}

TEST_F(ColorMappingTest, WholeValuesLookUpTheIndicesTheirSamplesMapTo) {
  struct Case {
    const char* what;
    float zero, scale, min, max;
    bool useMinMax, background0, thirdComponent;
  };
  const Case cases[] = {
      {"scale not a power of two, zero level", 37.5F, 0.3F, 0, 0, false, false, false},
      {"scale a power of two", 0, 0.0625F, 0, 0, false, false, false},
      {"negative scale", -3, -1.7F, 0, 0, false, false, false},
      {"minimum and maximum", 0, 1, -1234.5F, 20000, true, false, false},
      {"background for 0 values", 0, 2.5F, 0, 0, false, true, false},
      {"third component", 0, 1, 0, 0, false, false, true},
  };
  for (const Case& c : cases) {
    shell::FileHeader.AmplitudeZeroLevel = c.zero;
    shell::FileHeader.PlotScale = c.scale;
    PlotOptionControls.Exists = true;
    PlotOptionControls.UseBackgroundColorFor0Value.Checked = c.background0;
    PlotHost.ThreeCompMode = PlotHost.ThreeCompColorAssignment = c.thirdComponent;
    PlotHost.MainFormName = "SonvexWin";
    // The samples of a cut have no third component.
    third_.clear();
    // The table of part of the values; those beyond it and beyond 16 bits are mapped when asked.
    WholeValueColorIndices colours;
    // Take comes after the options of the case, and the loop then crosses both table ends, at
    // -20000 and 30000.
    colours.Take(c.min, c.max, c.useMinMax, -20000, 30000);
    for (int32_t v = -70000; v <= 70000; ++v) {
      const int32_t expected = SampleIndex(static_cast<float>(v), c.min, c.max, c.useMinMax);
      ASSERT_EQ(colours.IndexOf(v), expected) << c.what << ": " << v;
    }
    // An empty table maps every value.
    colours.Take(c.min, c.max, c.useMinMax, 5, 4);
    // With first 5 above last 4 the table has no entry, so even 4 and 5 take the direct way, as do
    // the ends of the integer range.
    for (const int32_t v : {INT32_MIN, -32769, 0, 4, 5, 32768, INT32_MAX}) {
      const int32_t expected = SampleIndex(static_cast<float>(v), c.min, c.max, c.useMinMax);
      EXPECT_EQ(colours.IndexOf(v), expected) << c.what << ": " << v;
    }
  }
}

TEST_F(ColorMappingTest, PointScaleFollowsTheImportFormat) {
  struct Case { const char* format; float plotScale; };
  // Names are compared with their case: "SEGY" gets 0.0625, "segy" the default of 1.
  const Case cases[] = {{"RAMAC", 0.0625F}, {"PULSEEKKO", 0.0625F}, {"DECOD", 0.0625F},
                        {"NWF", 0.0625F},   {"ASCII-PULSEEKKO", 0.0625F}, {"SEGY", 0.0625F},
                        {"PS3-Sonne", 0.0625F}, {"segy", 1}, {"RADAN", 1}, {"", 1}};
  for (const Case& c : cases) {
    // Start from values that no case expects, so that a setting left untouched is noticed.
    shell::FileHeader.PlotScale = 7;
    shell::FileHeader.AmplitudeZeroLevel = 3;
    SetInputFormat(c.format);
    SetPointScaleForFormat();
    EXPECT_FLOAT_EQ(shell::FileHeader.PlotScale, c.plotScale) << c.format;
    EXPECT_EQ(shell::FileHeader.AmplitudeZeroLevel, 0) << c.format;
  }
}

}  // namespace
}  // namespace plot
