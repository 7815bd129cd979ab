// GEOSCAN32, INFRASENSE, UWB-MEODAT and DECOD files of fixed-layout records: the fixtures
// (written from the published layouts) converted with their header values, positions, times,
// markers and channels, and the DECOD header rules.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "headers/DecodHeader.h"
#include "headers/IoState.h"
#include "io/import/DecodImport.h"
#include "io/import/Geoscan32Import.h"
#include "io/import/InfrasenseImport.h"
#include "io/import/UwbMeodatImport.h"
#include "io/import/tests/ImportRunFixture.h"
#include "io/import/tests/RadarFixtures.h"
#include "shell/profile/ProfileState.h"

namespace io {
namespace {

using importtest::ImportRunFixture;
using importtest::WrittenProfile;

// Runs whole conversions into an emptied output folder and compares the written profiles and trace
// headers with expected values. FreshRun clears the folder and resets the line; a test then puts
// its fixture in place, calls Convert and reads the result back with Profile or Headers. Options
// travel through globals such as ImportSettings, ImportConversion and shell::FileHeader. FreshRun
// resets only some of them, so an option set earlier in a test stays in force for its later runs.
// Convert returns true for an aborted run, hence the ASSERT_FALSE around it. DecodeInfrasenseGroup
// and ReadDecodHeader are also called directly, without a file.
class RecordRadarImportTest : public ImportRunFixture {
 protected:
  void SetUp() override {
    ImportRunFixture::SetUp();
    // A scaling of 1 leaves the samples at their stored values, so they can be compared exactly
    // with the expected lists.
    shell::FileHeader.InputScaling = 1;
    shell::FileHeader.YStart = shell::FileHeader.YEnd = 0;
  }
  // A run of `format` into an empty ROHDATA from the line set up at the start.
  void FreshRun(const char* format) const {
    // A profile left by an earlier run would be counted by DataFilesIn along with the new ones, so
    // the folder is removed with its contents and made again.
    std::filesystem::remove_all(rawDataDir_);
    std::filesystem::create_directories(rawDataDir_);
    ImportSettings.InputFormatName = format;
    shell::FileHeaderGlobals& h = shell::FileHeader;
    // The entered line runs from 0 to 10, and these numbers reach the expected values where a file
    // gives no spacing of its own. DistanceDimension, SwapBytes and the ImportConversion flags are
    // not touched here; a test that needs them sets them itself.
    h.LineNumber = 1;
    h.XStart = h.YStart = h.YEnd = 0;
    h.XEnd = 10;
  }
  // The profile written as `name` with its trace headers.
  WrittenProfile Profile(const std::string& name) const { return ReadProfile(Output(name)); }
  std::vector<shell::TTraceHeader> Headers(const std::string& name) const {
    // The profile is read first for its sample count, which ReadTraceHeaders has to be given.
    return importtest::ReadTraceHeaders(Output(name), Profile(name).header.NumberOfSamples);
  }
};

// --- GEOSCAN32 -----------------------------------------------------------------------------------

TEST_F(RecordRadarImportTest, Geoscan32RecordsOfBothVersionsGiveTheirSamplesAndStopAtTheCountedTraces) {
  struct Case {
    const char* file;
    const char* base;
    int32_t traces;
  };
  // Version 1: 36 + 4n bytes a record, and a block after the counted traces that is no trace;
  // version 2: 44 + 4n bytes.
  const Case cases[] = {{"GS32V1.prd", "GS32V1", 3}, {"GS32V2.prd", "GS32V2", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Without this, a message from the version 1 run would fail the check for an empty list in the
    // version 2 run.
    prompter_.Clear();
    FreshRun("GEOSCAN32");
    importtest::CopyRadarFixtures(inputDir_, {c.file});
    ChooseFiles({c.file});
    ASSERT_FALSE(Convert(Geoscan32Format)) << prompter_.LastMessageText();
    EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
    const WrittenProfile profile = Profile(importtest::RawDataName(c.base));
    EXPECT_EQ(profile.header.NumberOfTraces, c.traces);
    EXPECT_EQ(importtest::AllSamples(profile), importtest::ExpectedRadarSamples(c.base));
  }
}

TEST_F(RecordRadarImportTest, Geoscan32DistancesInMillimetresFollowTheDistanceUnitAndTimesTheLocalDay) {
  // The expected clock time 12:30:45 holds in UTC only. TZ is set for the whole process, and tzset
  // makes the C library take it up, so the result does not depend on the zone of the machine.
  setenv("TZ", "UTC", 1);
  tzset();
  shell::FileHeaderGlobals& h = shell::FileHeader;
  FreshRun("GEOSCAN32");
  h.DistanceDimension = "CM";
  ImportConversion.ReadTraceIncrement = true;
  ImportSettings.SwapBytes = true;  // "read start coord."
  importtest::CopyRadarFixtures(inputDir_, {"GS32V2.prd"});
  ChooseFiles({"GS32V2.prd"});
  ASSERT_FALSE(Convert(Geoscan32Format)) << prompter_.LastMessageText();

  const std::string name = importtest::RawDataName("GS32V2");
  const WrittenProfile profile = Profile(name);
  EXPECT_FLOAT_EQ(profile.header.TraceIncrement, 5);  // 50 mm in cm
  EXPECT_DOUBLE_EQ(profile.header.XStart, 100);       // 1000 mm
  // The end follows from the file and not from the entered line: 100 + (2 - 1) traces * 5 = 105,
  // where the entered end was 10.
  EXPECT_DOUBLE_EQ(profile.header.XEnd, 105);
  EXPECT_FLOAT_EQ(profile.header.TimeIncrement, 40);
  EXPECT_EQ(profile.header.AcquisitionDate.View(), "15.06.2026 12:30:45");
  const std::vector<shell::TTraceHeader> traces = Headers(name);
  ASSERT_EQ(traces.size(), 2U);
  for (size_t t = 0; t < 2; ++t) {
    SCOPED_TRACE(t);
    // Seconds since midnight: 12:30:45.25 is 43200 + 1800 + 45.25 = 45045.25 for the first trace,
    // and the second lies one second later.
    EXPECT_NEAR(traces[t].TimeCollect, 12 * 3600 + 30 * 60 + 45.25 + static_cast<double>(t), 1e-6);
    EXPECT_NEAR(traces[t].Distance, 10.0 * static_cast<double>(t), 1e-9);
    EXPECT_NEAR(traces[t].RecX, 200 + static_cast<double>(t), 1e-9);
    EXPECT_NEAR(traces[t].RecZ, -50, 1e-9);
    EXPECT_EQ(traces[t].Marker, t == 1 ? 2 : 0);
  }

  // Spacing 0: the increment follows from the entered line (0 to 10 over three traces).
  FreshRun("GEOSCAN32");
  // FreshRun keeps the unit and flags of the first run, so the centimetres and the start
  // coordinate option are taken back here. ReadTraceIncrement stays on, which shows that a spacing
  // of 0 is passed over even when reading it is asked for.
  h.DistanceDimension = "METER";
  ImportSettings.SwapBytes = false;
  importtest::CopyRadarFixtures(inputDir_, {"GS32V1.prd"});
  ChooseFiles({"GS32V1.prd"});
  ASSERT_FALSE(Convert(Geoscan32Format)) << prompter_.LastMessageText();
  // Three traces have two gaps between them, so the increment is 10 / (3 - 1) = 5.
  EXPECT_FLOAT_EQ(Profile(importtest::RawDataName("GS32V1")).header.TraceIncrement, 5);
}

// --- INFRASENSE ----------------------------------------------------------------------------------

TEST_F(RecordRadarImportTest, InfrasenseGroupsHoldTwelveBitSamplesOfBothChannels) {
  struct Case {
    uint8_t b1, b2, b3;
    float first, second;
  };
  // The low half of b2 goes above b1 for the first value: 242 is 0xF2, so 2 * 256 + 52 = 564. The
  // high half stays in place below b3 for the second: 256 + 240 = 496. The first is signed at
  // twelve bits, so 0xA34 is 2612 - 4096 = -1484. The second is signed at sixteen bits and moves
  // in steps of 16. The last two cases hold the limits 2047, -2048 and -32768.
  const Case cases[] = {{52, 242, 1, 564, 496}, {52, 10, 1, -1484, 256}, {255, 7, 255, 2047, -256}, {0, 8, 128, -2048, -32768}};
  for (const Case& c : cases) {
    float first = 0;
    float second = 0;
    DecodeInfrasenseGroup(c.b1, c.b2, c.b3, first, second);
    EXPECT_EQ(first, c.first) << int(c.b2);
    EXPECT_EQ(second, c.second) << int(c.b2);
  }
}

TEST_F(RecordRadarImportTest, InfrasenseTwoChannelsGoToTwoProfilesWithTheirTimeRanges) {
  FreshRun("INFRASENSE");
  importtest::CopyRadarFixtures(inputDir_, {"INFRA.dat"});
  ChooseFiles({"INFRA.dat"});
  ImportSettings.SwapBytes = true;  // "read 2.channel"
  ASSERT_FALSE(Convert(InfrasenseFormat)) << prompter_.LastMessageText();
  const std::vector<std::string> outputs = importtest::DataFilesIn(rawDataDir_);
  ASSERT_EQ(outputs.size(), 2U);
  // The channels have different ranges, so a range copied from the first channel to the second
  // profile would be noticed.
  const float ranges[] = {25, 30};
  for (size_t k = 0; k < 2; ++k) {
    SCOPED_TRACE(outputs[k]);
    const WrittenProfile profile = Profile(outputs[k]);
    // All four traces are kept in this run, the blank one included; dropping traces belongs to the
    // run with coordinates below.
    EXPECT_EQ(profile.header.NumberOfTraces, 4);
    EXPECT_EQ(profile.header.NumberOfSamples, 254);
    EXPECT_FLOAT_EQ(profile.header.TimeRange, ranges[k]);
    EXPECT_EQ(importtest::AllSamples(profile), importtest::ExpectedRadarSamples("INFRA_ch" + std::to_string(k + 1)));
  }
  // The trace after the blank third one carries a marker.
  std::vector<uint16_t> markers;
  for (const shell::TTraceHeader& trace : Headers(outputs[0])) markers.push_back(trace.Marker);
  EXPECT_EQ(markers, (std::vector<uint16_t>{0, 0, 0, 1}));
}

TEST_F(RecordRadarImportTest, InfrasenseWithCoordinatesDropsTracesBeforeTheStartCountAndBlankOnes) {
  FreshRun("INFRASENSE");
  importtest::CopyRadarFixtures(inputDir_, {"INFRA.dat"});
  ChooseFiles({"INFRA.dat"});
  // This option alone makes the difference to the run above: the same file now gives two traces in
  // place of four.
  ImportSettings.ReadCoordinates = true;
  ASSERT_FALSE(Convert(InfrasenseFormat)) << prompter_.LastMessageText();
  const WrittenProfile profile = Profile("INFRA___.DAT");
  ASSERT_EQ(profile.header.NumberOfTraces, 2);
  EXPECT_DOUBLE_EQ(profile.header.XStart, 10);  // count 100 at 10 counts per unit
  EXPECT_DOUBLE_EQ(profile.header.XEnd, 12);
  const std::vector<float> all = importtest::ExpectedRadarSamples("INFRA_ch1");
  // Each trace has 254 samples, so the second starts at 254 and the fourth at 3 * 254 = 762. The
  // first trace, before the start count, and the blank third are the ones left out.
  EXPECT_EQ(profile.traces[0], std::vector<float>(all.begin() + 254, all.begin() + 508));
  EXPECT_EQ(profile.traces[1], std::vector<float>(all.begin() + 762, all.end()));
}

// --- UWB-MEODAT ----------------------------------------------------------------------------------

TEST_F(RecordRadarImportTest, UwbRecordsGoToTheChannelFileTheirChannelByteNames) {
  FreshRun("UWB-MEODAT");
  importtest::CopyRadarFixtures(inputDir_, {"UWB.dat"});
  ChooseFiles({"UWB.dat"});
  ASSERT_FALSE(Convert(UwbMeodatFormat)) << prompter_.LastMessageText();
  const std::vector<std::string> outputs = importtest::DataFilesIn(rawDataDir_);
  ASSERT_EQ(outputs.size(), 2U);
  for (size_t k = 0; k < 2; ++k) {
    SCOPED_TRACE(outputs[k]);
    const WrittenProfile profile = Profile(outputs[k]);
    EXPECT_EQ(profile.header.NumberOfTraces, 3);
    EXPECT_FLOAT_EQ(profile.header.TimeIncrement, 0.1F);
    EXPECT_EQ(importtest::AllSamples(profile), importtest::ExpectedRadarSamples("UWB_ch" + std::to_string(k + 1)));
  }

  // A record of another length ends the file with a message; the records before it stay.
  std::string bytes = FileContent(importtest::RadarFixturePath("UWB.dat"));
  // A record takes 36 bytes of header and 32 of samples, so the third starts at 2 * 68 = 136. Its
  // byte 8, at 144, holds the low byte of the sample count, which goes from 8 to 9.
  bytes[2 * (36 + 32) + 8] = 9;
  InputFile("UWB.dat", bytes);
  // Only the output folder is emptied. The changed file keeps its path, so the choice made earlier
  // still leads to it.
  FreshRun("UWB-MEODAT");
  prompter_.Clear();
  Convert(UwbMeodatFormat);
  EXPECT_EQ(prompter_.LastMessageText(), "UWB-MEODAT record 3 of " + inputDir_ +
                                             "/UWB.dat holds 9 samples where the first holds 8 - the records before it are converted");
  // Two records come before the broken one, one for each channel, so the first profile keeps a
  // single trace.
  EXPECT_EQ(Profile(importtest::DataFilesIn(rawDataDir_)[0]).header.NumberOfTraces, 1);
}

// --- DECOD ---------------------------------------------------------------------------------------

// A DECOD header with the given words (numbered from 1) and wheel radius.
std::vector<uint8_t> DecodHeaderBlock(std::initializer_list<std::pair<int, uint16_t>> words, float radius) {
  std::vector<uint8_t> bytes(DecodHeaderBytes, 0);
  // Words are sixteen bits wide and counted from 1, so word 62 lies at byte 2 * 61 = 122. Words
  // not listed stay 0, which the reader meets as a value like any other.
  for (const auto& [number, value] : words) std::memcpy(bytes.data() + 2 * (number - 1), &value, sizeof value);
  std::memcpy(bytes.data() + 1472, &radius, sizeof radius);
  return bytes;
}

TEST_F(RecordRadarImportTest, TheDecodHeaderGivesSpacingsSamplesAndTimes) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  int32_t channels = 0;
  int32_t stored = 0;
  SeismicImport.DistanceUnitPerMeter = 1;
  // Word 61 of 0 still means one channel. Word 66 counts four more than the samples to keep: 260
  // gives 256, and 256 * 0.1 gives the time range 25.6.
  ASSERT_TRUE(ReadDecodHeader(DecodHeaderBlock({{13, 100}, {22, 500}, {61, 0}, {62, 20}, {66, 260}}, 50), "d", channels, stored));
  EXPECT_EQ(channels, 1);
  EXPECT_EQ(stored, 256);
  EXPECT_EQ(h.NumberOfSamples, 256);
  EXPECT_FLOAT_EQ(h.TimeIncrement, 0.1F);  // word 62 x 5 x 0.001
  EXPECT_FLOAT_EQ(h.TimeRange, 25.6F);
  EXPECT_FLOAT_EQ(h.LineIncrement, 0.5F);
  // One pulse moves the wheel by its circumference over the pulses per revolution: 2 * pi * 0.05 m
  // / 100, about 0.00314 m. The radius of 50 is in millimetres.
  EXPECT_FLOAT_EQ(h.MarkDistance, static_cast<float>(2 * std::numbers::pi / 1000 * 50 / 100));
  EXPECT_FLOAT_EQ(h.TraceIncrement, 1);  // without "read traceincr."
  EXPECT_TRUE(ImportConversion.TraceIncrementMissing);

  // Centimetres: 100 times the spacing; no pulses per revolution: no wheel distance.
  SeismicImport.DistanceUnitPerMeter = 100;
  // Word 13 is the divisor of the wheel distance, so 0 must give a distance of 0 and not a
  // division by zero. Word 66 is 4464 here, what 70000 leaves in sixteen bits.
  ASSERT_TRUE(ReadDecodHeader(DecodHeaderBlock({{13, 0}, {22, 500}, {61, 2}, {66, 70000 - 65536}}, 50), "d", channels, stored));
  EXPECT_FLOAT_EQ(h.LineIncrement, 50);
  EXPECT_EQ(h.MarkDistance, 0);
  EXPECT_EQ(channels, 2);

  struct Refusal {
    std::vector<uint8_t> bytes;
    const char* message;
  };
  // 33 is the first channel count above the limit. With four taken off word 66, a value of 4
  // leaves no samples and 0 would leave fewer than none; both get the same message.
  const Refusal refusals[] = {
      {DecodHeaderBlock({{61, 33}, {66, 10}}, 1), "DECOD header of d gives 33 channels (at most 32) - the file is not converted"},
      {DecodHeaderBlock({{61, 2}, {66, 4}}, 1), "DECOD header of d gives no samples per trace - the file is not converted"},
      {DecodHeaderBlock({{61, 2}, {66, 0}}, 1), "DECOD header of d gives no samples per trace - the file is not converted"},
  };
  for (const Refusal& r : refusals) {
    prompter_.Clear();
    EXPECT_FALSE(ReadDecodHeader(r.bytes, "d", channels, stored));
    EXPECT_EQ(prompter_.LastMessageText(), r.message);
  }
}

TEST_F(RecordRadarImportTest, DecodChannelsShareTheWheelDistanceAndLieAtTheLineSpacing) {
  // Set once before the loop, as FreshRun does not touch it. Without it the increment would stay
  // at 1, as in the header test above.
  ImportConversion.ReadTraceIncrement = true;
  const double perPulse = 2 * std::numbers::pi / 1000 * 50 / 100;
  for (const int32_t channels : {2, 4}) {
    const std::string base = "DECOD" + std::to_string(channels);
    SCOPED_TRACE(base);
    FreshRun("DECOD");
    importtest::CopyRadarFixtures(inputDir_, {base + ".dat"});
    ChooseFiles({base + ".dat"});
    ASSERT_FALSE(Convert(DecodFormat)) << prompter_.LastMessageText();
    const std::vector<std::string> outputs = importtest::DataFilesIn(rawDataDir_);
    ASSERT_EQ(outputs.size(), static_cast<size_t>(channels));
    for (int32_t k = 0; k < channels; ++k) {
      SCOPED_TRACE(outputs[static_cast<size_t>(k)]);
      const WrittenProfile profile = Profile(outputs[static_cast<size_t>(k)]);
      EXPECT_EQ(importtest::AllSamples(profile), importtest::ExpectedRadarSamples(base + "_ch" + std::to_string(k + 1)));
      // The scans are unevenly spaced, so the increment is a mean: 70000 pulses make about 219.91
      // m, and half of that is 109.96 m.
      EXPECT_NEAR(profile.header.TraceIncrement, perPulse * 70000 / 2, 1e-3);  // path / (scans - 1)
      EXPECT_NEAR(profile.header.YStart, 0.5 * k, 1e-6);                       // 500 mm apart
      const std::vector<shell::TTraceHeader> traces = Headers(outputs[static_cast<size_t>(k)]);
      ASSERT_EQ(traces.size(), 3U);
      // 70000 does not fit in sixteen bits. A count cut to one word would come out as 4464 and put
      // the last trace near 14 m.
      const double counts[] = {0, 100, 70000};
      for (size_t s = 0; s < 3; ++s) EXPECT_NEAR(traces[s].RecX, perPulse * counts[s], 1e-3) << s;
    }
  }
}

}  // namespace
}  // namespace io
