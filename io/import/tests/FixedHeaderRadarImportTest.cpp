// RADSYS, GEOSCANNERS_GSF, VIY and HCD files: the fixtures (written from the published layouts)
// converted with their header values, channels, markers and coordinates, and the refusal of
// headers that do not describe their file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "headers/IoState.h"
#include "io/import/GsfImport.h"
#include "io/import/HcdImport.h"
#include "io/import/RadsysImport.h"
#include "io/import/ViyImport.h"
#include "io/import/tests/ImportRunFixture.h"
#include "io/import/tests/RadarFixtures.h"
#include "shell/profile/ProfileState.h"

namespace io {
namespace {

using importtest::WrittenProfile;

// Converts small fixture files of four radar formats and compares the written profiles with
// expected samples, header values, markers and coordinates. A test calls FreshRun with the
// format's name, sets its options, places and chooses the input and calls Convert with the
// format's code; options are set after FreshRun. Damaged inputs are made by overwriting bytes of a
// good fixture, so that one thing at a time is wrong. Convert returns true for an aborted run,
// which may still leave profiles of the traces read before the damage.
class FixedHeaderRadarImportTest : public importtest::RadarImportFixture {
 protected:
  WrittenProfile Profile(const std::string& name) const { return ReadProfile(Output(name)); }
  // Reading the trace headers needs the number of samples per trace, so the profile is read first
  // to learn it from its header.
  std::vector<shell::TTraceHeader> Headers(const std::string& name) const {
    return importtest::ReadTraceHeaders(Output(name), Profile(name).header.NumberOfSamples);
  }
  // The GSF fixture with `change` applied to its bytes.
  static std::string ChangedGsf(const std::function<void(std::string&)>& change) {
    // The fixture is read anew on each call, so changes made for one case never reach another.
    std::string bytes = FileContent(importtest::RadarFixturePath("GSF2CH.gsf"));
    change(bytes);
    return bytes;
  }
  // One value per trace in file order, with 0 where a trace has no marker, so a whole line can be
  // compared with a list.
  std::vector<uint16_t> Markers(const std::string& name) const {
    std::vector<uint16_t> markers;
    for (const shell::TTraceHeader& trace : Headers(name)) markers.push_back(trace.Marker);
    return markers;
  }
};

// --- GEOSCANNERS_GSF -----------------------------------------------------------------------------

TEST_F(FixedHeaderRadarImportTest, GsfChannelsBecomeProfilesWithTheirOwnHeadersWithAndWithoutFlipping) {
  // "gsfm" and any other four characters but "gpr" start the channel layout.
  for (const auto& [flip, magic] : {std::pair{false, "gsfm"}, std::pair{true, "gsfm"}, std::pair{false, "GS24"}}) {
    SCOPED_TRACE(std::string(magic) + (flip ? " flip channels" : " as recorded"));
    FreshRun("GEOSCANNERS_GSF");
    // The capture copies magic into a variable of its own because a structured binding cannot be
    // captured by name before C++20. All the replacements are four characters long, so the offsets
    // behind them stay valid.
    InputFile("GSF2CH.gsf", ChangedGsf([magic = magic](std::string& b) { b.replace(0, 4, magic); }));
    ImportConversion.ReadMarkerEvent = flip;  // "flip channels"
    ImportConversion.ReadTraceIncrement = true;
    ImportSettings.ReadStartTime = true;
    ChooseFiles({"GSF2CH.gsf"});
    ASSERT_FALSE(Convert(GsfFormat)) << prompter_.LastMessageText();
    EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
    const std::vector<std::string> outputs = importtest::DataFilesIn(rawDataDir_);
    ASSERT_EQ(outputs.size(), 2U);
    struct Channel {
      int32_t samples;
      float startTime;
    };
    // The second channel differs from the first in both samples and start time, so values taken
    // from the wrong channel block would show. The same values are expected with and without
    // flipping: only the records change places.
    const Channel channels[] = {{8, -1.5F}, {6, -3}};
    for (size_t k = 0; k < 2; ++k) {
      SCOPED_TRACE(outputs[k]);
      const WrittenProfile profile = Profile(outputs[k]);
      // A header count of 10 converts traces 1 .. 8, four a channel.
      EXPECT_EQ(profile.header.NumberOfTraces, 4);
      EXPECT_EQ(profile.header.NumberOfSamples, channels[k].samples);
      EXPECT_FLOAT_EQ(profile.header.TimeIncrement, 2);
      EXPECT_FLOAT_EQ(profile.header.StartTime, channels[k].startTime);
      EXPECT_FLOAT_EQ(profile.header.TraceIncrement, 0.05F);
      const std::string expected = std::string(flip ? "GSF2CH_flip_ch" : "GSF2CH_ch") + std::to_string(k + 1);
      EXPECT_EQ(importtest::AllSamples(profile), importtest::ExpectedRadarSamples(expected));
    }
    // Record r carries x 100 + r and y 200 + r / 2 (record 4 an absurd y), record 3 marker 5.
    const std::vector<shell::TTraceHeader> first = Headers(outputs[0]);
    ASSERT_EQ(first.size(), 4U);
    for (size_t t = 0; t < first.size(); ++t) {
      // The first output takes every second record: 1, 3, 5, 7 as recorded and 0, 2, 4, 6 when
      // flipped. Record 3 with its marker is therefore met only without flipping, and record 4
      // with its absurd y only with it.
      const int32_t record = 2 * static_cast<int32_t>(t) + (flip ? 0 : 1);
      SCOPED_TRACE(record);
      EXPECT_DOUBLE_EQ(first[t].RecX, 100 + record);
      EXPECT_DOUBLE_EQ(first[t].ShotX, 100 + record);
      // The absurd y is written as 0 while the x of the same record is kept. The other records
      // follow the rule, for example 200 + 0.5 * 3 = 201.5 for record 3.
      EXPECT_DOUBLE_EQ(first[t].RecY, record == 4 ? 0 : 200 + 0.5 * record);
      EXPECT_EQ(first[t].Marker, record == 3 ? 5 : 0);
    }
  }
}

// Overwrites sizeof(T) bytes in the machine's byte order. Callers name T explicitly: a plain 5
// would be an int and overwrite four bytes of a two-byte field. The copy is bytewise because
// fields need not be aligned, as at 363 + 43 = 406, and the caller must keep the offset within the
// string.
template <typename T>
void PutGsfValue(std::string& bytes, size_t at, T value) {
  std::memcpy(bytes.data() + at, &value, sizeof value);
}

TEST_F(FixedHeaderRadarImportTest, GsfOfOneChannelKeepsItsBlockValuesAndScalesAllButTheLastThreeSamples) {
  FreshRun("GEOSCANNERS_GSF");
  // One channel of 5 samples a trace in records of 8, its block's time increment 2.5 where its
  // time range over its samples would give 16 / 5.
  const std::string bytes = ChangedGsf([](std::string& b) {
    // Byte 24 holds the number of channels. The channel blocks start at byte 363 and are 57 bytes
    // long, with the time increment at 43 and the samples per trace at 51 within a block.
    PutGsfValue<int16_t>(b, 24, 1);
    PutGsfValue<float>(b, 363 + 43, 2.5F);
    PutGsfValue<int16_t>(b, 363 + 51, 5);
  });
  InputFile("ONE.gsf", bytes);
  // Any factor but 1 shows whether scaling was applied; 0.5 keeps the expected floats exact.
  shell::FileHeader.InputScaling = 0.5F;
  ImportSettings.ReadStartTime = true;
  ChooseFiles({"ONE.gsf"});
  ASSERT_FALSE(Convert(GsfFormat)) << prompter_.LastMessageText();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  const WrittenProfile profile = Profile(importtest::RawDataName("ONE"));
  EXPECT_EQ(profile.header.NumberOfSamples, 5);
  EXPECT_FLOAT_EQ(profile.header.TimeIncrement, 2.5F);
  EXPECT_FLOAT_EQ(profile.header.StartTime, -1.5F);
  // Records 1 .. 8 of 56 bytes from byte 512: their first two samples times 0.5, then zeros.
  std::vector<float> expected;
  // Starts at 1 because the record at byte 512 itself, record 0, is not converted. With a single
  // channel all of the records 1 to 8 go into one profile.
  for (size_t r = 1; r <= 8; ++r) {
    for (size_t i = 0; i < 5; ++i) {
      int16_t sample = 0;
      // A record is 40 bytes of its own header and 8 samples of 2 bytes, 56 in all. The first
      // sample of record 1 is at 512 + 56 + 40 = 608. The step stays 56 although only 5 samples
      // are used.
      std::memcpy(&sample, bytes.data() + 512 + 56 * r + 40 + 2 * i, sizeof sample);
      // With 5 samples a trace, all but the last three leaves indexes 0 and 1.
      expected.push_back(i < 2 ? 0.5F * sample : 0.0F);
    }
  }
  EXPECT_EQ(importtest::AllSamples(profile), expected);
}

TEST_F(FixedHeaderRadarImportTest, GsfHeadersThatDoNotDescribeTheirFileAreRefused) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string why;
  };
  // Each change gets past the other checks to reach its own. Thirty channels are within the limit
  // of 32, but their table would end at 363 + 30 * 57 = 2073, beyond the 600 bytes left. The
  // negative count of -4 is treated as no samples, and 1 << 30 is the 1073741824 in the message.
  const Case cases[] = {
      {"short layout", ChangedGsf([](std::string& b) { b.replace(0, 4, "gpr "); }),
       "is of the short \"gpr\" layout, whose trace records this import cannot place"},
      {"40 channels", ChangedGsf([](std::string& b) { PutGsfValue<int16_t>(b, 24, 40); }), "gives 40 channels (at most 32)"},
      {"channel table beyond the file", ChangedGsf([](std::string& b) { PutGsfValue<int16_t>(b, 24, 30); b.resize(600); }),
       "has its channel table cut off"},
      {"no samples in channel 2", ChangedGsf([](std::string& b) { PutGsfValue<int16_t>(b, 363 + 57 + 51, 0); }),
       "gives no samples per trace for channel 2"},
      {"no samples per record", ChangedGsf([](std::string& b) { PutGsfValue<int16_t>(b, 84, -4); }),
       "gives no samples per trace record"},
      {"data beyond the file", ChangedGsf([](std::string& b) { PutGsfValue<int32_t>(b, 352, 1 << 30); }),
       "gives its first trace record at byte 1073741824, outside the file"},
      {"cut header", std::string("gsfm", 4) + std::string(100, '\0'), "has a file header cut off"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshRun("GEOSCANNERS_GSF");
    InputFile("BAD.gsf", c.bytes);
    ChooseFiles({"BAD.gsf"});
    EXPECT_TRUE(Convert(GsfFormat));
    // The whole list is compared, so a second message for the same file would fail the test too.
    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"GEOSCANNERS_GSF file " + inputDir_ + "/BAD.gsf " + c.why +
                                                                 " - the file is not converted"});
    EXPECT_TRUE(importtest::DataFilesIn(rawDataDir_).empty());
  }
}

TEST_F(FixedHeaderRadarImportTest, GsfCountsBeyondTheFileOrCutRecordsConvertWhatThereIsAndSaySo) {
  struct Case {
    const char* what;
    std::string bytes;
    // An overstated count falls back on the 10 records in the file, 5 a channel. With a count of 0
    // and the tenth record cut, nine whole records remain; they make four complete pairs, so the
    // first channel gets 4 traces and not 5.
    int32_t tracesPerChannel;
    std::string message;
  };
  const std::string path = inputDir_ + "/LONG.gsf";
  const Case cases[] = {
      {"count of 100", ChangedGsf([](std::string& b) { PutGsfValue<int32_t>(b, 344, 100); }), 5,
       "GEOSCANNERS_GSF header of " + path + " counts 100 traces, the file holds 10 - the traces it holds are converted"},
      {"last record cut", ChangedGsf([](std::string& b) { PutGsfValue<int32_t>(b, 344, 0); b.resize(b.size() - 3); }), 4,
       "trace 10 of " + path + " is cut off by the end of the file - the traces before it are converted"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshRun("GEOSCANNERS_GSF");
    InputFile("LONG.gsf", c.bytes);
    ChooseFiles({"LONG.gsf"});
    // The run is reported as aborted although both profiles are written, so the result alone does
    // not tell whether there is output.
    EXPECT_TRUE(Convert(GsfFormat));
    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{c.message});
    const std::vector<std::string> outputs = importtest::DataFilesIn(rawDataDir_);
    ASSERT_EQ(outputs.size(), 2U);
    EXPECT_EQ(Profile(outputs[0]).header.NumberOfTraces, c.tracesPerChannel);
  }
}

TEST_F(FixedHeaderRadarImportTest, CutTracesAndHeadersWithoutSamplesAreNamedAndAbortTheRun) {
  // Takes the bytes by value and returns the changed copy, so the fixture passed in is untouched.
  // The width selects a two-byte or a four-byte field; the value is 0 in the runs below, so byte
  // order does not matter.
  const auto put = [](std::string bytes, size_t at, uint32_t value, size_t width) {
    std::memcpy(bytes.data() + at, &value, width);
    return bytes;
  };
  const std::string had = FixtureBytes("LINE5.HAD");
  std::string noSamplesHad = had;
  // Both texts are 10 characters long, so the rest of the header keeps its place. If the fixture
  // lacked the text, replace would throw instead of leaving the header unchanged.
  noSamplesHad.replace(had.find("SAMPLES: 6"), 10, "SAMPLES: 0");
  // The number that ends a run is the count of whole traces before the damage: a cut trace 3
  // leaves 2, a cut trace 10 leaves 9, and a header without samples leaves 0.
  const DamagedRun runs[] = {
      {"RADSYS", RadsysFormat, {{"RADSYS1.RSY", WithoutLastByte(FixtureBytes("RADSYS1.RSY"))}}, CutOffMessage("RADSYS1.RSY", 3), 2},
      {"VIY", ViyFormat, {{"LINE.sgpr", WithoutLastByte(FixtureBytes("LINE.sgpr"))}}, CutOffMessage("LINE.sgpr", 3), 2},
      {"HCD", HcdFormat, {{"LINE5.HCD", WithoutLastByte(FixtureBytes("LINE5.HCD"))}, {"LINE5.HAD", had}},
       CutOffMessage("LINE5.HCD", 10), 9},
      {"RADSYS", RadsysFormat, {{"RADSYS1.RSY", put(FixtureBytes("RADSYS1.RSY"), 160, 0, 2)}}, NoSamplesMessage("RADSYS1.RSY"), 0},
      {"VIY", ViyFormat, {{"LINE.sgpr", put(FixtureBytes("LINE.sgpr"), 28 + 2 * 3, 0, 4)}}, NoSamplesMessage("LINE.sgpr"), 0},
      {"HCD", HcdFormat, {{"LINE5.HCD", FixtureBytes("LINE5.HCD")}, {"LINE5.HAD", noSamplesHad}}, NoSamplesMessage("LINE5.HCD"), 0},
  };
  for (const DamagedRun& run : runs) ExpectDamagedRun(run);
}

// --- RADSYS and VIY ------------------------------------------------------------------------------

TEST_F(FixedHeaderRadarImportTest, RadsysHeaderGivesStartTimeAndLineLength) {
  FreshRun("RADSYS");
  importtest::CopyRadarFixtures(inputDir_, {"RADSYS1.RSY"});
  ImportSettings.ReadStartTime = true;
  ImportSettings.ReadCoordinates = true;
  // The file gives only the length of the line. It is added to the start chosen here, so the end
  // is 2 + 12.5 = 14.5.
  shell::FileHeader.XStart = 2;
  ChooseFiles({"RADSYS1.RSY"});
  ASSERT_FALSE(Convert(RadsysFormat)) << prompter_.LastMessageText();
  const WrittenProfile profile = Profile(importtest::RawDataName("RADSYS1"));
  EXPECT_EQ(profile.header.NumberOfSamples, 6);
  EXPECT_FLOAT_EQ(profile.header.TimeIncrement, 0.1F);
  // Ten steps of 0.1 lie between sample 1 and sample 11, which puts the first sample at -1.
  EXPECT_FLOAT_EQ(profile.header.StartTime, -1);  // time zero at sample 11
  EXPECT_DOUBLE_EQ(profile.header.XStart, 2);
  EXPECT_DOUBLE_EQ(profile.header.XEnd, 14.5);
  EXPECT_EQ(importtest::AllSamples(profile), importtest::ExpectedRadarSamples("RADSYS1"));
  EXPECT_EQ(Markers(importtest::RawDataName("RADSYS1")), (std::vector<uint16_t>{0, 0, 0}));
}

TEST_F(FixedHeaderRadarImportTest, ViyStepInMillimetresTimesItsMultiplierIsTheTraceIncrement) {
  FreshRun("VIY");
  importtest::CopyRadarFixtures(inputDir_, {"LINE.sgpr"});
  ImportSettings.ReadStartTime = true;
  ImportConversion.ReadTraceIncrement = true;
  ChooseFiles({"LINE.sgpr"});
  ASSERT_FALSE(Convert(ViyFormat)) << prompter_.LastMessageText();
  const WrittenProfile profile = Profile(importtest::RawDataName("LINE"));
  EXPECT_FLOAT_EQ(profile.header.TraceIncrement, 0.1F);  // 50 mm times 2, in metres
  EXPECT_FLOAT_EQ(profile.header.TimeIncrement, 4);
  // With a time increment of 4, this puts the first sample three steps before time zero.
  EXPECT_FLOAT_EQ(profile.header.StartTime, -12);
  EXPECT_EQ(importtest::AllSamples(profile), importtest::ExpectedRadarSamples("LINE"));
}

// --- HCD -------------------------------------------------------------------------------------------

TEST_F(FixedHeaderRadarImportTest, HcdLinesTakeTheirMarkerListAndThirtyTwoBitSamplesAsFloats) {
  struct Case {
    const char* base;
    const char* chosen;
    std::vector<std::pair<std::string, std::string>> files;  // fixture, name in the folder
    int32_t startFormat;  // the 32-bit line switches 16-bit output to floats
    std::vector<uint16_t> markers;
    int32_t markerMode;  // a marker list makes every marker of the profile count
  };
  // Either file of the pair may be chosen, and the second case finds the companions although their
  // names differ in upper and lower case. LINE16 comes without a marker file, so its markers and
  // its marker mode stay 0.
  const Case cases[] = {
      {"LINE5", "LINE5.HAD", {{"LINE5.HAD", "LINE5.HAD"}, {"LINE5.HCD", "LINE5.HCD"}, {"LINE5.HCM", "LINE5.HCM"}}, 2,
       {0, 0, 0, 0, 1, 0, 0, 0, 1, 0}, 1},
      {"LINE5", "LINE5.HCD", {{"LINE5.HAD", "line5.had"}, {"LINE5.HCD", "LINE5.HCD"}, {"LINE5.HCM", "Line5.hcm"}}, 2,
       {0, 0, 0, 0, 1, 0, 0, 0, 1, 0}, 1},
      {"LINE16", "LINE16.HCD", {{"LINE16.HAD", "LINE16.HAD"}, {"LINE16.HCD", "LINE16.HCD"}}, 3, {0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    FreshRun("HCD");
    shell::FileHeader.DataFormat = c.startFormat;
    shell::FileHeader.InputScaling = 1;  // a 32-bit line makes it 0.01
    // Starts at 0 so that a 1 in the written header can only come from the marker list.
    shell::FileHeader.FormatMarkerMode = 0;
    for (const auto& [fixture, as] : c.files) CopyAs(fixture, as);
    ChooseFiles({c.chosen});
    ASSERT_FALSE(Convert(HcdFormat)) << prompter_.LastMessageText();
    EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
    const std::string name = importtest::RawDataName(c.base);
    const WrittenProfile profile = Profile(name);
    EXPECT_EQ(profile.header.DataFormat, 3);
    EXPECT_FLOAT_EQ(profile.header.NominalFrequency, 1600);
    EXPECT_FLOAT_EQ(profile.header.TimeIncrement, 0.25F);
    EXPECT_EQ(importtest::AllSamples(profile), importtest::ExpectedRadarSamples(c.base));
    EXPECT_EQ(Markers(name), c.markers);
    EXPECT_EQ(profile.header.FormatMarkerMode, c.markerMode);
  }
}

// The float output and the scaling of a 32-bit line hold for its own output: the 16-bit line
// converted after it in the same run, and the run's end, have the chosen values again.
TEST_F(FixedHeaderRadarImportTest, AThirtyTwoBitHcdLineSwitchesOnlyItsOwnOutputToScaledFloats) {
  FreshRun("HCD");
  for (const char* file : {"LINE5.HAD", "LINE5.HCD", "LINE16.HAD", "LINE16.HCD"}) CopyAs(file, file);
  shell::FileHeader.DataFormat = 2;
  shell::FileHeader.InputScaling = 1;
  // Gives each input a profile of its own, where "no" would join both lines in one output.
  ImportConversion.ConversionSequence = "several lines";
  // The 32-bit line comes first: only then would its float output or scaling show up in the 16-bit
  // line if they were not put back.
  ChooseFiles({"LINE5.HCD", "LINE16.HCD"});
  ASSERT_FALSE(Convert(HcdFormat)) << prompter_.LastMessageText();
  EXPECT_EQ(shell::FileHeader.DataFormat, 2);
  EXPECT_FLOAT_EQ(shell::FileHeader.InputScaling, 1);
  EXPECT_EQ(Profile(importtest::RawDataName("LINE5")).header.DataFormat, 3);
  const WrittenProfile line16 = Profile(importtest::RawDataName("LINE16"));
  EXPECT_EQ(line16.header.DataFormat, 2);
  ASSERT_EQ(line16.traces.size(), 3U);
  // The second trace reaches the limit on both sides, at 32760 and -32760, which floats would not
  // show.
  EXPECT_EQ(line16.traces[1], (std::vector<float>{32760, -32760, 200, -2, 3, 0}));  // 16-bit records stop at 32760
}

TEST_F(FixedHeaderRadarImportTest, HcdWithoutHeaderIsNamed) {
  FreshRun("HCD");
  CopyAs("LINE16.HCD", "LINE16.HCD");
  ChooseFiles({"LINE16.HCD"});
  EXPECT_TRUE(Convert(HcdFormat));
  // The message names the header file the import looked for, built from the chosen name with the
  // extension HAD, and not the data file that was chosen.
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"error during assigning import had-file " + inputDir_ + "/LINE16.HAD"});
}

TEST_F(FixedHeaderRadarImportTest, HcdAndViyTracesBeyondTheLimitAreReadWholeAndKeepTheirFirst65500Samples) {
  // Two traces of `stored` samples, trace t starting with 11 t, then i mod 1000.
  const auto traces = [](int32_t stored, auto sample) {
    std::vector<decltype(sample)> samples(2 * static_cast<size_t>(stored));
    for (size_t i = 0; i < samples.size(); ++i) {
      const size_t k = i % static_cast<size_t>(stored);
      // The first sample identifies the trace, 11 or 22; the others give their index modulo 1000,
      // which tells where in the trace a value came from.
      samples[i] = static_cast<decltype(sample)>(k == 0 ? 11 * (i / static_cast<size_t>(stored) + 1) : k % 1000);
    }
    return importtest::BytesOf(samples);
  };
  std::string viy = FixtureBytes("LINE.sgpr").substr(0, 64);  // the header and its data offset
  const uint32_t viySamples = 65535;                         // the largest its 16 bits give
  // The field is four bytes wide, so the 16-bit count goes in as a 32-bit value at the same
  // offset, 34, that the run without samples sets to 0.
  std::memcpy(viy.data() + 28 + 2 * 3, &viySamples, sizeof viySamples);
  struct Case {
    const char* format;
    int32_t code;
    std::vector<std::pair<std::string, std::string>> files;
  };
  const Case cases[] = {
      {"HCD", HcdFormat,
       {{"LONG.HCD", traces(65501, int16_t{})},
        {"LONG.HAD", "BITS: 16\r\nANTENNA: 500\r\nSAMPLES: 65501\r\nFREQUENCY: 1000\r\n"}}},
      {"VIY", ViyFormat, {{"LONG.sgpr", viy + traces(65535, int32_t{})}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    FreshRun(c.format);
    for (const auto& [name, bytes] : c.files) InputFile(name, bytes);
    // The first file of a case is the one chosen, so the data file has to stay ahead of its header
    // in the list.
    ChooseFiles({c.files.front().first});
    ASSERT_FALSE(Convert(c.code)) << prompter_.LastMessageText();
    const WrittenProfile profile = Profile(importtest::RawDataName("LONG"));
    ASSERT_EQ(profile.traces.size(), 2U);
    EXPECT_EQ(profile.traces[1].size(), 65500U);
    // Index 65499 modulo 1000 is 499, so the last sample kept is the one stored at that place.
    EXPECT_EQ(profile.traces[0][65499], 499);
    // The reader must step over the samples it drops, 1 for HCD and 35 for VIY. If it did not, the
    // second trace would begin with sample 65500 of the first, which is 500 and not 22.
    EXPECT_EQ(profile.traces[1][0], 22);
  }
}

}  // namespace
}  // namespace io
