// TRS2000, UTSI, OSU DZ2 and SARA DRM lines: the fixtures (written from the published layouts)
// converted with their companion files found by any case, their markers and positions, and the
// messages of missing headers.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "headers/IoState.h"
#include "io/import/OsuDz2Import.h"
#include "io/import/SaraDrmImport.h"
#include "io/import/Trs2000Import.h"
#include "io/import/UtsiImport.h"
#include "io/import/tests/ImportRunFixture.h"
#include "io/import/tests/RadarFixtures.h"
#include "shell/profile/ProfileState.h"

namespace io {
namespace {

using importtest::WrittenProfile;

// Converts small fixture lines of four radar formats and compares the written profiles, trace
// headers and prompter messages with expected values. A typical test calls FreshRun for its
// format, puts the files under the names it wants to try, chooses one and converts; Profile and
// Headers then read the output back. Both go through ReadProfile, which overwrites
// shell::FileHeader with the header of the written file, so header values meant for a run belong
// before Convert.
class LineRadarImportTest : public importtest::RadarImportFixture {
 protected:
  void SetUp() override {
    RadarImportFixture::SetUp();
    shell::FileHeader.TimeDimension = "ms";
  }
  WrittenProfile Profile(const std::string& base) const { return ReadProfile(Output(importtest::RawDataName(base))); }
  // ReadTraceHeaders is given the sample count of the written profile, so the profile is read
  // first; the trace headers themselves are not part of WrittenProfile.
  std::vector<shell::TTraceHeader> Headers(const std::string& base) const {
    const std::string name = Output(importtest::RawDataName(base));
    return importtest::ReadTraceHeaders(name, ReadProfile(name).header.NumberOfSamples);
  }
};

TEST_F(LineRadarImportTest, Trs2000ChosenNamesFindHeaderAndSamplesInAnyCase) {
  struct Case {
    const char* chosen;
    const char* header;
    const char* samples;
  };
  // Only the header and the samples are copied, so LINE01.PRO and LINE01.FPC are chosen without
  // being in the folder. In the second row neither companion has the case of the chosen name.
  const Case cases[] = {{"LINE01.PRO", "LINE01.IXC", "LINE01.DAT"}, {"LINE01.FPC", "line01.ixc", "Line01.dat"},
                        {"LINE01.IXC", "LINE01.IXC", "line01.DAT"}, {"LINE01.DAT", "LINE01.ixc", "LINE01.DAT"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    // Names that differ only in case are separate files on a case-sensitive file system, so
    // leftovers of the row before could satisfy the search.
    FreshRun("TRS2000");
    CopyAs("LINE01.IXC", c.header);
    CopyAs("LINE01.DAT", c.samples);
    ChooseFiles({c.chosen});
    ASSERT_FALSE(Convert(Trs2000Format)) << prompter_.LastMessageText();
    EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
    const WrittenProfile profile = Profile("LINE01");
    EXPECT_EQ(profile.header.NumberOfTraces, 4);
    EXPECT_EQ(profile.header.NumberOfSamples, 6);
    EXPECT_FLOAT_EQ(profile.header.TimeIncrement, 0.5F);
    EXPECT_EQ(importtest::AllSamples(profile), importtest::ExpectedRadarSamples("LINE01"));
  }
}

TEST_F(LineRadarImportTest, Trs2000AutoModeServesEveryFileFromTheFirstHeaderOfTheFolder) {
  FreshRun("TRS2000");
  InputFile("A.IXC", "\\3\\2.0\\0\\\r\n");  // three samples a trace
  CopyAs("LINE01.IXC", "LINE01.IXC");
  CopyAs("LINE01.DAT", "LINE01.DAT");
  CopyAs("LINE01.DAT", "LINE02.DAT");
  ImportConversion.TrsAutoMode = true;
  ChooseFiles({"LINE01.DAT", "LINE02.DAT"});
  ImportConversion.ConversionSequence = "parallel lines";
  ASSERT_FALSE(Convert(Trs2000Format)) << prompter_.LastMessageText();
  for (const char* base : {"LINE01", "LINE02"}) {
    SCOPED_TRACE(base);
    const WrittenProfile profile = Profile(base);
    EXPECT_EQ(profile.header.NumberOfSamples, 3);
    // The 4 traces of 6 samples are cut anew by the 3 of A.IXC: 24 / 3 = 8 traces. The samples
    // keep their order, so the list for LINE01 still fits both outputs.
    EXPECT_EQ(profile.header.NumberOfTraces, 8);
    EXPECT_EQ(importtest::AllSamples(profile), importtest::ExpectedRadarSamples("LINE01"));
  }
}

TEST_F(LineRadarImportTest, MissingTrs2000AndUtsiHeadersAreNamedAndEndTheRun) {
  struct Case {
    const char* format;
    int32_t code;
    const char* data;
    const char* header;
  };
  for (const Case c : {Case{"TRS2000", Trs2000Format, "LINE01.DAT", "LINE01.IXC"},
                       Case{"UTSI", UtsiFormat, "UTSI16.DAT", "UTSI16.HDR"}}) {
    SCOPED_TRACE(c.format);
    FreshRun(c.format);
    CopyAs(c.data, c.data);
    ChooseFiles({c.data});
    EXPECT_TRUE(Convert(c.code));
    // The whole list is compared, so a second message would fail the test too.
    EXPECT_EQ(prompter_.MessageTexts(),
              std::vector<std::string>{"error during assigning import file " + inputDir_ + "/" + c.header});
    EXPECT_TRUE(importtest::DataFilesIn(rawDataDir_).empty());
  }
}

TEST_F(LineRadarImportTest, UtsiRecordsLeaveOutTheFirstSampleAndTurnMarkerBytesIntoComments) {
  // 16 bits: records of 2n + 1 bytes; 32 bits: 4n + 1, the header chosen in place of the data.
  // The companion of the chosen file is found whatever the case of its name.
  struct Case {
    const char* base;
    const char* chosen;
    const char* companion;
    // Expected marker of each trace, so its length is also the number of traces.
    std::vector<uint16_t> markers;
  };
  const Case cases[] = {{"UTSI16", "UTSI16.DAT", "utsi16.hdr", {0, 1, 101}}, {"UTSI32", "UTSI32.HDR", "Utsi32.dat", {0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    FreshRun("UTSI");
    // Decides which of the two files gets the chosen name: UTSI16 has its header copied as
    // utsi16.hdr, UTSI32 its samples as Utsi32.dat.
    const bool headerChosen = std::string(c.chosen).ends_with(".HDR");
    CopyAs(std::string(c.base) + ".DAT", headerChosen ? c.companion : c.chosen);
    CopyAs(std::string(c.base) + ".HDR", headerChosen ? c.chosen : c.companion);
    RadarImportOptions.DistanceMarkerText = "D";
    ChooseFiles({c.chosen});
    ASSERT_FALSE(Convert(UtsiFormat)) << prompter_.LastMessageText();
    EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
    const WrittenProfile profile = Profile(c.base);
    EXPECT_EQ(profile.header.NumberOfSamples, 5);
    EXPECT_FLOAT_EQ(profile.header.TimeRange, 50);
    EXPECT_EQ(importtest::AllSamples(profile), importtest::ExpectedRadarSamples(c.base));
    std::vector<uint16_t> markers;
    for (const shell::TTraceHeader& trace : Headers(c.base)) markers.push_back(trace.Marker);
    EXPECT_EQ(markers, c.markers);
  }
}

TEST_F(LineRadarImportTest, CutTracesAndHeadersWithoutSamplesAreNamedAndAbortTheRun) {
  std::string noSamplesSara = FixtureBytes("SARA1.DRM");
  // Both texts have 19 characters, so the rest of the file keeps its position. If the fixture lost
  // this line, find would give npos and replace would throw.
  noSamplesSara.replace(noSamplesSara.find("Numero Campioni = 4"), 19, "Numero Campioni = 0");
  // The last number counts the traces that survive, one less than the trace named in the cut-off
  // message: trace 4 is cut, 3 remain. With no samples per trace nothing can be converted, hence
  // 0.
  const DamagedRun runs[] = {
      {"TRS2000", Trs2000Format,
       {{"LINE01.DAT", WithoutLastByte(FixtureBytes("LINE01.DAT"))}, {"LINE01.IXC", FixtureBytes("LINE01.IXC")}},
       CutOffMessage("LINE01.DAT", 4), 3},
      // The marker byte of the last record is missing.
      {"UTSI", UtsiFormat,
       {{"UTSI16.DAT", WithoutLastByte(FixtureBytes("UTSI16.DAT"))}, {"UTSI16.HDR", FixtureBytes("UTSI16.HDR")}},
       CutOffMessage("UTSI16.DAT", 3), 2},
      {"OSU DZ2", OsuDz2Format, {{"OSU1.DZ2", WithoutLastByte(FixtureBytes("OSU1.DZ2"))}}, CutOffMessage("OSU1.DZ2", 3), 2},
      {"SARA DRM", SaraDrmFormat, {{"SARA1.DRM", WithoutLastByte(FixtureBytes("SARA1.DRM"))}}, CutOffMessage("SARA1.DRM", 26), 25},
      {"TRS2000", Trs2000Format,
       {{"LINE01.DAT", FixtureBytes("LINE01.DAT")}, {"LINE01.IXC", "1:1#4\\a\\0\\1\r\n\\0\\0.5\\0\\\r\n"}},
       NoSamplesMessage("LINE01.DAT"), 0},
      {"SARA DRM", SaraDrmFormat, {{"SARA1.DRM", noSamplesSara}}, NoSamplesMessage("SARA1.DRM"), 0},
  };
  for (const DamagedRun& run : runs) ExpectDamagedRun(run);
}

TEST_F(LineRadarImportTest, OsuDz2WordsGiveTheirLowByteAboutTheMiddleTimesTheScale) {
  for (const bool voltScale : {false, true}) {
    SCOPED_TRACE(voltScale);
    FreshRun("OSU DZ2");
    importtest::CopyRadarFixtures(inputDir_, {"OSU1.DZ2"});
    ImportSettings.SwapBytes = voltScale;  // "read voltscale": 10 * 0.512 / 0.256 = 20 in place of 16
    ChooseFiles({"OSU1.DZ2"});
    ASSERT_FALSE(Convert(OsuDz2Format)) << prompter_.LastMessageText();
    const WrittenProfile profile = Profile("OSU1");
    ASSERT_EQ(profile.traces.size(), 3U);
    EXPECT_FLOAT_EQ(profile.header.TimeIncrement, 0.1F);
    std::vector<float> expected = importtest::ExpectedRadarSamples("OSU1");
    // The expected list is made with scale 16, so it is brought back to the bare value first: 2032
    // / 16 * 20 = 2540. Dividing by 16 is exact in float.
    for (float& value : expected) value = value / 16 * (voltScale ? 20 : 16);
    EXPECT_EQ(importtest::AllSamples(profile), expected);
    // The low byte counts from 128 and the high byte is ignored: 0x80 gives 128 - 128 = 0 although
    // the word is 0x0180.
    EXPECT_EQ(profile.traces[0][0], 0);                             // word 0x0180
    // 0xFF gives 255 - 128 = 127, so the sample is 2032 or 2540.
    EXPECT_EQ(profile.traces[0][1], 127 * (voltScale ? 20 : 16));  // word 0x00FF
  }
}

TEST_F(LineRadarImportTest, SaraDrmTracesTakeTheReceiverPositionsOfTheHeader) {
  FreshRun("SARA DRM");
  importtest::CopyRadarFixtures(inputDir_, {"SARA1.DRM"});
  ChooseFiles({"SARA1.DRM"});
  ImportSettings.ReadCoordinates = true;
  ASSERT_FALSE(Convert(SaraDrmFormat)) << prompter_.LastMessageText();
  const WrittenProfile profile = Profile("SARA1");
  EXPECT_EQ(profile.header.NumberOfSamples, 4);
  EXPECT_FLOAT_EQ(profile.header.TimeIncrement, 1);
  EXPECT_EQ(importtest::AllSamples(profile), importtest::ExpectedRadarSamples("SARA1"));
  const std::vector<shell::TTraceHeader> traces = Headers("SARA1");
  ASSERT_EQ(traces.size(), 26U);
  for (size_t k = 1; k <= traces.size(); ++k) {
    SCOPED_TRACE(k);
    // The positions cover 24 traces, from 1.5 at k = 1 to 13 at k = 24; the last two traces get 0.
    // ShotX is the same for all 26.
    EXPECT_DOUBLE_EQ(traces[k - 1].RecX, k <= 24 ? 0.5 * static_cast<double>(k) + 1 : 0);
    EXPECT_DOUBLE_EQ(traces[k - 1].ShotX, -2.5);
  }
}

}  // namespace
}  // namespace io
