/*
 * Checks the unit texts and conversion factors derived from the time and distance units of the
 * file header, and the shortest-text formatting of numbers. The unit functions take the units from
 * shell::FileHeader, so SetUnits must come before the call. Some results come back through
 * arguments or return values, others are written to global texts, which the tests preset to a
 * marker.
 */
#include <gtest/gtest.h>

#include <string>

#include "plot/GeneralNumberFormat.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "plot/tests/PlotStateFixture.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/NumberFormat.h"

namespace plot {
namespace {

class UnitsTest : public testsupport::PlotStateTest {
 protected:
  // The time unit may also be a length, which stands for depth data. The names are matched by
  // exact spelling and case: "ns" is known, "NS" is not.
  void SetUnits(const char* time, const char* distance) {
    shell::FileHeader.TimeDimension = time;
    shell::FileHeader.DistanceDimension = distance;
  }
};

TEST_F(UnitsTest, VelocityUnitAndFactorsForEveryTimeAndDistanceUnit) {
  struct Case {
    const char* time;
    const char* distance;
    const char* unit;
    float f1, f2;
    const char* frequency;
  };
  // f2 is the number of time units in a second or nanosecond, and f1 is the distance units in a
  // metre or foot divided by it: for inches and ms, 12 / 1000 = 0.012. The depth rows name the
  // same unit twice; in the last row a trailing blank makes the two differ.
  const Case cases[] = {
      {"ns", "CM", "m/ns", 100, 1, "MHZ"},
      {"NSEK", "METER", "m/ns", 1, 1, "MHZ"},
      {"NSEC", "MM", "m/ns", 1000, 1, "MHZ"},
      {"ns", "FOOT", "ft/ns", 1, 1, "MHZ"},
      {"ns", "INCH", "ft/ns", 12, 1, "MHZ"},
      {"ms", "INCH", "ft/s", 0.012F, 1000, "HZ"},
      {"MSEK", "METER", "m/s", 0.001F, 1000, "HZ"},
      {"MSEC", "FOOT", "ft/s", 0.001F, 1000, "HZ"},
      {"\xB5s", "METER", "m/s", 0.000001F, 1000000, "KHZ"},
      {"\xB5s", "CM", "m/s", 0.0001F, 1000000, "KHZ"},
      {"ps", "FOOT", "ft/ns", 0.001F, 1000, "GHZ"},
      {"ps", "SPURNR.", "m/ns", 0.001F, 1000, "GHZ"},
      // Depth data: the frequency unit becomes the wavenumber unit.
      {"METER", "METER", "m/s", 1, 1, "1/km"},
      {"CM", "CM", "m/s", 1, 1, "10/m"},
      {"MM", "MM", "m/s", 1, 1, "1/m"},
      {"INCH", "INCH", "m/s", 1, 1, "0.3/km"},
      {"FOOT", "FOOT", "m/s", 1, 1, "25/m"},
      {"SPURNR.", "SPURNR.", "m/s", 1, 1, "before"},
      // Unknown time units leave both texts alone.
      {"NS", "METER", "before", 1, 1, "before"},
      {"sec", "sec ", "before", 1, 1, "before"},
  };
  for (const Case& c : cases) {
    SetUnits(c.time, c.distance);
    for (bool direct : {true, false}) {
      // The marker is set again for each call, so a text that reads "before" afterwards was left
      // alone. The factors start at 0, so a 1 shows that they were set even for an unknown unit.
      PlotGlobals.FrequencyDimension = "before";
      shell::ShortString unit("before");
      float f1 = 0;
      float f2 = 0;
      GetVelocityUnitAndFactors(f1, f2, unit, direct);
      EXPECT_EQ(unit.View(), c.unit) << c.time << " " << c.distance;
      // Without direct f1 is inverted, for example 100 becomes 0.01 for centimetres; f2 is the
      // same both ways.
      EXPECT_FLOAT_EQ(f1, direct ? c.f1 : 1 / c.f1) << c.time << " " << c.distance << " direct " << direct;
      EXPECT_FLOAT_EQ(f2, c.f2) << c.time << " " << c.distance;
      EXPECT_EQ(PlotGlobals.FrequencyDimension.View(), c.frequency) << c.time << " " << c.distance;
    }
  }
}

TEST_F(UnitsTest, SlownessUnitGoesToTheVelocityDimension) {
  struct Case { const char* time; const char* distance; const char* unit; float f1, f2; };
  // The factors follow the velocity rule: for ps and mm f1 is 1000 / 1000 = 1. The table holds f1
  // uninverted, while the call below passes false and so returns 1 / f1.
  const Case cases[] = {
      {"ns", "FOOT", "ns/ft", 1, 1},     {"ns", "CM", "ns/m", 100, 1},  {"ms", "METER", "s/m", 0.001F, 1000},
      {"\xB5s", "INCH", "s/ft", 0.000012F, 1000000}, {"ps", "MM", "ns/m", 1, 1000},
      {"METER", "METER", "before", 1, 1},  // depth data have no slowness rule
  };
  for (const Case& c : cases) {
    SetUnits(c.time, c.distance);
    shell::FileHeader.VelocityDimension = "before";
    float f1 = 0;
    float f2 = 0;
    GetSlownessUnitAndFactors(f1, f2, false);
    EXPECT_EQ(shell::FileHeader.VelocityDimension.View(), c.unit) << c.time << " " << c.distance;
    EXPECT_FLOAT_EQ(f1, 1 / c.f1) << c.time << " " << c.distance;
    EXPECT_FLOAT_EQ(f2, c.f2) << c.time << " " << c.distance;
  }
}

TEST_F(UnitsTest, DistanceAndTimeFactors) {
  struct DistanceCase { const char* distance; float perMeter, perBase; };
  // The two factors differ for feet and inches, whose base unit is the foot: a metre has 39.37
  // inches, a foot 12. Unknown spellings such as "cm" give 1.
  const DistanceCase distances[] = {{"METER", 1, 1}, {"CM", 100, 100}, {"MM", 1000, 1000},
                                    {"INCH", 39.37008F, 12}, {"FOOT", 3.28084F, 1}, {"SPURNR.", 1, 1},
                                    {"1/CM", 1, 1}, {"cm", 1, 1}};
  for (const DistanceCase& c : distances) {
    SetUnits("ns", c.distance);
    EXPECT_FLOAT_EQ(GetDistanceUnitPerMeter(), c.perMeter) << c.distance;
    EXPECT_FLOAT_EQ(GetDistanceUnitPerBaseUnit(), c.perBase) << c.distance;
  }
  struct TimeCase { const char* time; float perBase, sub, ns; };
  const TimeCase times[] = {{"ms", 1000, 1, 1},          {"MSEK", 1000, 1, 1},     {"MSEC", 1000, 1, 1},
                            {"\xB5s", 1000000, 0.001F, 0.001F}, {"ns", 1, 1, 1000}, {"NSEK", 1, 1, 1000},
                            {"NSEC", 1, 1, 1000},          {"ps", 1000, 0.001F, 1},  {"METER", 1, 1, 1}};
  for (const TimeCase& c : times) {
    // With the distance fixed to metres, the last row becomes depth data, where the three time
    // factors are 1.
    SetUnits(c.time, "METER");
    EXPECT_FLOAT_EQ(GetTimeUnitPerBaseUnit(), c.perBase) << c.time;
    EXPECT_FLOAT_EQ(GetSubTimeUnitFactor(), c.sub) << c.time;
    EXPECT_FLOAT_EQ(GetNsTimeUnitFactor(), c.ns) << c.time;
    EXPECT_FLOAT_EQ(GetFrequencyFactor(), 1000) << c.time;
  }
}

TEST(GeneralNumberFormatTest, ShortestTextWithinThePrecision) {
  struct Case { double value; int precision; const char* text; };
  // A number goes to exponent form when its digits before the point exceed the precision, counted
  // after rounding: 999999.6 rounds to 1000000 at 6 digits and becomes 1E6. Small numbers stay
  // plain at 0.00001 and switch below it.
  const Case cases[] = {
      {0, 7, "0"},           {0.1F, 7, "0.1"},         {0.12345678, 7, "0.1234568"}, {-2.5, 7, "-2.5"},
      {100, 7, "100"},       {1234567, 7, "1234567"},  {12345678, 7, "1.234568E7"},  {1e20, 7, "1E20"},
      {0.00001, 7, "0.00001"}, {0.0000015, 7, "1.5E-6"}, {-0.0004096F, 6, "-0.0004096"}, {999999.6, 6, "1E6"},
  };
  for (const Case& c : cases) EXPECT_EQ(FloatToTextGeneral(c.value, c.precision), c.text) << c.value;

  // The separator is global state, so it is set back at the end for later tests; EXPECT is used in
  // between because a failing ASSERT would return before the reset.
  shell::SetDecimalSeparator(',');
  EXPECT_EQ(FloatToTextGeneral(0.25, 7), "0,25");
  EXPECT_EQ(FloatToTextGeneral(1.5e-7, 7), "1,5E-7");
  shell::SetDecimalSeparator('.');
}

}  // namespace
}  // namespace plot
