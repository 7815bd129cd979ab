/*
 * Titles for the distance, time, frequency and depth axes are built from units, language and data
 * type, all held in globals, and compared as whole strings. Most functions under test take little
 * or no input and write to FileHeader or PlotGlobals, so a case sets those fields, makes the call
 * and reads the result back. BuildDepthAxisTitle and AppendReductionVelocityText change a string
 * passed to them instead. Many tests place a marker text beforehand to tell a title that was left
 * alone from one that was rewritten.
 */
#include <gtest/gtest.h>

#include <string>

#include "plot/AxisTitles.h"
#include "plot/PlotState.h"
#include "plot/tests/PlotStateFixture.h"
#include "shell/profile/ProfileState.h"

namespace plot {
namespace {

class AxisTitlesTest : public testsupport::PlotStateTest {
 protected:
  void SetUp() override {
    PlotStateTest::SetUp();
    PlotOptionControls.Exists = true;
    // This velocity appears as v=0.1 in the depth titles below, with the unit set on the next
    // line.
    PlotGlobals.DepthAxisVelocity = 0.1F;
    shell::FileHeader.VelocityDimension = "m/ns";
  }
  // Sets the units alone. The titles stay as they are until one of the title functions is called.
  void SetUnits(const char* time, const char* distance) {
    shell::FileHeader.TimeDimension = time;
    shell::FileHeader.DistanceDimension = distance;
  }
};

TEST_F(AxisTitlesTest, DistanceTitleInEnglishAndGerman) {
  struct Case { int language; const char* distance; const char* sorting; int dataType; const char* title; };
  // Language 0 gives English. A distance unit of SPURNR. replaces the whole title and shows no
  // brackets, data type 4 puts X- in front, and the sorting AKUSTIKLOG turns the distance into a
  // depth. In the last row a long unit is shortened, not the finished title, so the closing
  // bracket survives: 10 characters before the unit, 16 of it and the bracket make 27.
  const Case cases[] = {
      {0, "METER", "ZERO-OFFSET", 0, "DISTANCE [METER]"},
      {1, "METER", "ZERO-OFFSET", 0, "ENTFERNUNG [METER]"},
      {0, "CM", "", 0, "DISTANCE [CM]"},
      {1, "MM", "", 0, "ENTFERNUNG [MM]"},
      {0, "INCH", "", 0, "DISTANCE [INCH]"},
      {0, "FOOT", "", 0, "DISTANCE [FOOT]"},
      {1, "FOOT", "", 0, "ENTFERNUNG [FOOT]"},
      {0, "1/METER", "", 0, "DISTANCE [1/METER]"},
      {2, "METER", "", 0, "ENTFERNUNG [METER]"},  // any language but 0 is German here
      {0, "SPURNR.", "", 0, "LOCATIONNUMBER"},
      {1, "SPURNR.", "", 0, "LOKATIONSNUMMER"},
      {1, "SPURNR.", "", 4, "X-LOKATIONSNUMMER"},
      {0, "METER", "", 4, "X-DISTANCE [METER]"},
      {0, "METER", "AKUSTIKLOG", 0, "DEPTH [METER]"},
      {1, "FOOT", "AKUSTIKLOG", 0, "TIEFE [FOOT]"},
      {0, "ABCDEFGHIJKLMNOPQRST", "", 0, "DISTANCE [ABCDEFGHIJKLMNOP]"},  // 27 characters at most
  };
  for (const Case& c : cases) {
    PlotGlobals.AxisLanguage = c.language;
    shell::FileHeader.DistanceDimension = c.distance;
    shell::FileHeader.SortingType = c.sorting;
    shell::FileHeader.DataType = c.dataType;
    SetDistanceAxisTitle();
    EXPECT_EQ(shell::FileHeader.XAxisText, c.title);
  }
}

TEST_F(AxisTitlesTest, TimeTitleAlsoSetsDepthAndZTitles) {
  struct Case { int language; const char* time; const char* distance; const char* title; const char* depth; };
  // A length in place of a time unit gives a Z title. The depth title takes its unit from the
  // distance, so it differs from the time title even within one row.
  const Case cases[] = {
      {0, "ns", "METER", "TIME [ns]", "DEPTH [METER]"},
      {1, "ns", "METER", "ZEIT [ns]", "TIEFE [METER]"},
      {0, "ms", "FOOT", "TIME [ms]", "DEPTH [FOOT]"},
      {1, "\xB5s", "INCH", "ZEIT [\xB5s]", "TIEFE [INCH]"},
      {0, "NSEK", "CM", "TIME [NSEK]", "DEPTH [CM]"},
      {0, "METER", "METER", "Z [METER]", "DEPTH [METER]"},
      {1, "FOOT", "FOOT", "Z [FOOT]", "TIEFE [FOOT]"},
      {2, "ns", "METER", "TIME [ns]", "unchanged"},  // other languages keep the English time title
  };
  for (const Case& c : cases) {
    PlotGlobals.AxisLanguage = c.language;
    SetUnits(c.time, c.distance);
    // Marks the depth title before the call, because the row with language 2 expects it to be left
    // untouched.
    PlotGlobals.DepthAxisText = "unchanged";
    SetTimeAxisTitle();
    EXPECT_EQ(shell::FileHeader.YAxisText, c.title);
    EXPECT_EQ(PlotGlobals.ZAxisText, c.title);
    EXPECT_EQ(PlotGlobals.DepthAxisText, c.depth) << c.title;
  }

  // A time slice takes the x title with "Y-" in place of its first two characters.
  shell::FileHeader.DataType = 4;
  shell::FileHeader.XAxisText = "X-DISTANCE [METER]";
  PlotGlobals.ZAxisText = "kept";
  SetTimeAxisTitle();
  // The y title is derived from the x title here, so SetDistanceAxisTitle has to run first in real
  // use. The z title is not touched on this path.
  EXPECT_EQ(shell::FileHeader.YAxisText, "Y-DISTANCE [METER]");
  EXPECT_EQ(PlotGlobals.ZAxisText, "kept");
}

TEST_F(AxisTitlesTest, FrequencyTitle) {
  SetUnits("MHZ", "1/METER");
  // The argument selects the axis: true writes the x title with the distance unit, false the y
  // title with the time unit.
  SetFrequencyAxisTitle(true);
  EXPECT_EQ(shell::FileHeader.XAxisText, "FREQUENCY [1/METER]");
  PlotGlobals.AxisLanguage = 1;
  SetFrequencyAxisTitle(false);
  EXPECT_EQ(shell::FileHeader.YAxisText, "FREQUENZ [MHZ]");
  // Neither call writes anything for this language, so the y title keeps its German text and the x
  // title the English one from the start of the test.
  PlotGlobals.AxisLanguage = 2;
  SetFrequencyAxisTitle(false);
  SetFrequencyAxisTitle(true);
  EXPECT_EQ(shell::FileHeader.YAxisText, "FREQUENZ [MHZ]");
  EXPECT_EQ(shell::FileHeader.XAxisText, "FREQUENCY [1/METER]");
}

TEST_F(AxisTitlesTest, TimeUnitFollowsTheImportFormat) {
  shell::FileHeader.DistanceDimension = "METER";
  struct Case { const char* format; const char* time; };
  // The name is compared with upper and lower case kept apart, so "ramac" falls back to ms just
  // like an empty name or SEGY.
  const Case cases[] = {{"RAMAC", "ns"},   {"RADAN", "ns"},    {"HP-network", "ns"}, {"OSU DZ2", "ns"},
                        {"HCD", "ns"},     {"NICOLET", "\xB5s"}, {"YOKOGAWA", "\xB5s"}, {"SEGY", "ms"},
                        {"ramac", "ms"},   {"", "ms"}};
  for (const Case& c : cases) {
    SetInputFormat(c.format);
    SetTimeDimensionForFormat();
    EXPECT_EQ(shell::FileHeader.TimeDimension.View(), c.time) << c.format;
    // The y title has to be refreshed together with the unit, or the axis would go on naming the
    // old one.
    EXPECT_EQ(shell::FileHeader.YAxisText, std::string("TIME [") + c.time + "]") << c.format;
  }
  // A hand-entered y title wins when there is one.
  SetInputFormat("RAMAC");
  PlotGlobals.YAxisNameManual = true;
  PlotOptionControls.YAxisEdit.Text = "two-way time";
  SetTimeDimensionForFormat();
  EXPECT_EQ(shell::FileHeader.YAxisText, "two-way time");
  // The manual flag is still set, but an empty entry counts as no title and the generated one
  // returns.
  PlotOptionControls.YAxisEdit.Text = "";
  SetTimeDimensionForFormat();
  EXPECT_EQ(shell::FileHeader.YAxisText, "TIME [ns]");
}

TEST_F(AxisTitlesTest, DepthTitleWithVelocityModelOrElevation) {
  struct Case {
    const char* what;
    int language;
    const char* distance;
    const char* velocityUnit;
    bool withVelocity, nonLinear, elevation, rotated;
    int window;
    const char* title;
  };
  // A linear axis names its velocity and a non-linear one its model file. Elevation replaces the
  // word for depth only in window 1 and without rotation, and the velocity can still follow it.
  const Case cases[] = {
      {"linear", 0, "METER", "m/ns", true, false, false, false, 1, "DEPTH [METER] at v=0.1[m/ns]"},
      {"linear, German", 1, "METER", "m/ns", true, false, false, false, 1, "TIEFE [METER] mit v=0.1[m/ns]"},
      {"feet", 0, "FOOT", "ft/ns", true, false, false, false, 1, "DEPTH [FOOT] at v=0.1[ft/ns]"},
      {"without velocity", 0, "CM", "m/ns", false, false, false, false, 1, "DEPTH [CM]"},
      {"non-linear", 0, "METER", "m/ns", true, true, false, false, 1, "DEPTH [METER] based on MODEL_1.VEL"},
      {"non-linear, German", 1, "METER", "m/ns", true, true, false, false, 1, "TIEFE [METER] mit MODEL_1.VEL"},
      {"elevation", 0, "METER", "m/ns", false, false, true, false, 1, "ELEVATION [METER]"},
      {"elevation, German", 1, "METER", "m/ns", true, false, true, false, 1, "H\xD6HE [METER] mit v=0.1[m/ns]"},
      {"elevation only in window 1", 0, "METER", "m/ns", false, false, true, false, 2, "DEPTH [METER]"},
      {"no elevation when rotated", 0, "METER", "m/ns", false, false, true, true, 1, "DEPTH [METER]"},
      {"other language", 3, "METER", "m/ns", true, false, false, false, 1, "old"},
  };
  // Only the file name is shown, without its folders and in capitals, so this path appears as
  // MODEL_1.VEL.
  PlotGlobals.DepthAxisModelFile = "/data/models/Model_1.vel";
  for (const Case& c : cases) {
    PlotGlobals.AxisLanguage = c.language;
    shell::FileHeader.DistanceDimension = c.distance;
    shell::FileHeader.VelocityDimension = c.velocityUnit;
    PlotOptionControls.NonLinearDepthAxis.Checked = c.nonLinear;
    // The first value is whether the box is checked and the second whether it is enabled. Both
    // must be true to count.
    PlotOptionControls.ElevationAxis = {c.elevation, true};
    PlotGlobals.Rotate90Degree = c.rotated;
    // Set again for each case, since an unsupported language has to leave the caller's string as
    // it was.
    std::string title = "old";
    BuildDepthAxisTitle(title, c.withVelocity, c.window);
    EXPECT_EQ(title, c.title) << c.what;
  }

  // A disabled elevation box does not count.
  PlotGlobals.AxisLanguage = 0;
  PlotGlobals.Rotate90Degree = false;
  PlotOptionControls.ElevationAxis = {true, false};
  std::string title;
  BuildDepthAxisTitle(title, false, 1);
  EXPECT_EQ(title, "DEPTH [METER]");
  // Time slices show the y title.
  shell::FileHeader.SortingType = "timeslice";
  shell::FileHeader.YAxisText = "Y-DISTANCE [METER]";
  BuildDepthAxisTitle(title, true, 1);
  EXPECT_EQ(title, "Y-DISTANCE [METER]");
  // Without the dialog nothing changes.
  PlotOptionControls.Exists = false;
  // This check follows the time slice case, which proves that the missing dialog is tested before
  // the sorting type.
  title = "old";
  BuildDepthAxisTitle(title, true, 1);
  EXPECT_EQ(title, "old");
}

TEST_F(AxisTitlesTest, ManualDepthTitleGetsTheVelocityWhenAsked) {
  PlotGlobals.DepthAxisNameManual = true;
  PlotOptionControls.DepthAxisEdit.Text = "depth below surface";
  // Backslashes separate folders here, while the test above used slashes. Both have to give the
  // bare file name.
  PlotGlobals.DepthAxisModelFile = "C:\\models\\site.vel";
  struct Case { int language; bool withVelocity, showVelocity, nonLinear; const char* title; };
  // The velocity is added when the caller asks for it and the option is checked too. With
  // languages other than 0 and 1 the entered text is still used, but nothing is appended.
  const Case cases[] = {
      {0, true, true, false, "depth below surface at v=0.1[m/ns]"},
      {1, true, true, false, "depth below surface mit v=0.1[m/ns]"},
      {0, true, true, true, "depth below surface based on SITE.VEL"},
      {1, true, true, true, "depth below surface mit SITE.VEL"},
      {0, false, true, false, "depth below surface"},
      {0, true, false, false, "depth below surface"},
      {2, true, true, false, "depth below surface"},
  };
  shell::FileHeader.SortingType = "timeslice";  // a hand-entered title is kept for time slices
  for (const Case& c : cases) {
    PlotGlobals.AxisLanguage = c.language;
    PlotOptionControls.DepthAxisShowVelocity.Checked = c.showVelocity;
    PlotOptionControls.NonLinearDepthAxis.Checked = c.nonLinear;
    std::string title;
    BuildDepthAxisTitle(title, c.withVelocity, 1);
    EXPECT_EQ(title, c.title);
  }
}

TEST_F(AxisTitlesTest, ReductionVelocitySuffix) {
  // The text carries seven decimals, so 0.12345678 is rounded up to 0.1234568.
  PlotGlobals.DepthAxisVelocity = 0.12345678F;
  shell::FileHeader.VelocityDimension = "m/ns";
  struct Case { int language; const char* title; };
  const Case cases[] = {{0, "TIME [ns] at Vred=0.1234568[m/ns]"},
                        {1, "TIME [ns] mit Vred=0.1234568[m/ns]"},
                        {2, "TIME [ns]"}};
  for (const Case& c : cases) {
    PlotGlobals.AxisLanguage = c.language;
    // The function appends to the text it is given, so each case needs a fresh title or the
    // suffixes would add up.
    std::string title = "TIME [ns]";
    AppendReductionVelocityText(title);
    EXPECT_EQ(title, c.title);
  }
}

TEST(ExtractFileNameOnlyTest, CharactersAfterTheLastSeparator) {
  EXPECT_EQ(ExtractFileNameOnly("C:\\A\\b.dat"), "b.dat");
  EXPECT_EQ(ExtractFileNameOnly("/data/Line 1/Profile.00T"), "Profile.00T");
  EXPECT_EQ(ExtractFileNameOnly("plain.vel"), "plain.vel");
  // A path ending in a separator has no file name, and the result is empty rather than the
  // folder's name.
  EXPECT_EQ(ExtractFileNameOnly("folder/"), "");
}

}  // namespace
}  // namespace plot
