// IDS .dt files: the tag search and the header rules on small headers built here, and the
// fixtures (written from the published layout) converted with their markers, GPS markers,
// coordinates, channel offsets and reversal.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/import/IdsHeader.h"
#include "io/import/IdsImport.h"
#include "io/import/PositionUpdate.h"
#include "io/import/tests/ImportRunFixture.h"
#include "io/import/tests/RadarFixtures.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectState.h"

namespace io {
namespace {

using importtest::ImportRunFixture;
using importtest::WrittenProfile;

// Copies the four bytes as they lie in memory, so the order is that of the machine: on a
// little-endian one 82 becomes the bytes 82, 0, 0, 0.
std::string Word32(uint32_t value) {
  std::string bytes(4, '\0');
  std::memcpy(bytes.data(), &value, 4);
  return bytes;
}

// Right-aligns the number with six decimals: 0.3 becomes eight blanks and "0.300000". The width is
// a minimum, so a longer number would shift the fields after it.
std::string IdsNumber(double value, int width = 16) {
  char text[40];
  std::snprintf(text, sizeof text, "%*.6f", width, value);
  return text;
}

// An IDS header area: the tag area at byte 64, blocks padded to 4 bytes, then the data header.
class IdsHeaderBuilder {
 public:
  // Four letters, two bytes and 58 zeros make the 64 bytes before the tag area. The explicit
  // length 2 keeps the zero byte, at which a plain literal would end.
  IdsHeaderBuilder() { bytes_ = "IDSF" + std::string("\x40\0", 2) + std::string(58, '\0'); }

  // Appends tag and body, rounded up to a multiple of 4 bytes: 37 bytes become 40, while 20 stay
  // 20. Without the padding the next tag would miss the 4-byte steps at which FindIdsTag looks.
  IdsHeaderBuilder& Block(const std::string& tag, const std::string& body) {
    std::string block = tag + body;
    block.resize((block.size() + 3) / 4 * 4, '\0');
    bytes_ += block;
    return *this;
  }
  // The two array indices are the second and fourth words after the tag; the words between them
  // stay 0.
  IdsHeaderBuilder& Indices(int32_t tx, int32_t rx) {
    return Block("AC10", Word32(0) + Word32(static_cast<uint32_t>(tx)) + Word32(0) + Word32(static_cast<uint32_t>(rx)));
  }
  // The direction letter takes one byte, so the two 16-character numbers after it start off the
  // 4-byte steps. The block of 4 + 1 + 32 = 37 bytes is padded to 40.
  IdsHeaderBuilder& Array(char direction, double m1, double m2) {
    return Block("AM00", std::string(1, direction) + IdsNumber(m1) + IdsNumber(m2));
  }
  // Antenna 1 at (x, y) for "ATX0" or "ARX0", the others at 0.
  IdsHeaderBuilder& Antennas(const std::string& tag, double x, double y) {
    std::string body;
    // Each of the eight antennas takes three fields of 16 characters and one of 5, 53 in all. A
    // reader finds antenna a at 53 * (a - 1) in the body.
    for (int a = 1; a <= 8; ++a) {
      body += IdsNumber(a == 1 ? x : 0) + IdsNumber(a == 1 ? y : 0) + IdsNumber(0) + IdsNumber(1, 5);
    }
    return Block(tag, body);
  }
  // The tags for a line at x 10 with the array positions 5 and 10. The antennas' mean is (0.3 +
  // 0.1) / 2 = 0.2 in their first coordinate and (0.2 + 0.4) / 2 = 0.3 in their second, and the
  // expected values of the geometry test are built from these two numbers.
  IdsHeaderBuilder& Geometry() {
    return Block("FX00", IdsNumber(10)).Indices(1, 1).Array('L', 5, 10).Antennas("ATX0", 0.3, 0.2).Antennas("ARX0", 0.1, 0.4);
  }
  // Twelve words and 160 characters of description, 208 bytes in all. It has to be the last call
  // of a chain, because the trace data starts right after it.
  IdsHeaderBuilder& DataHeader(uint32_t start, int32_t traces, int32_t samples, int32_t mode, int32_t count,
                               const std::string& description = "IDS dt 5e-8 x y z 0.05 0.02 0.1") {
    bytes_ += Word32(start);
    const int32_t words[11] = {0, traces, samples, 0, 0, 0, 0, 0, mode, count, 0};
    for (const int32_t w : words) bytes_ += Word32(static_cast<uint32_t>(w));
    std::string text = description;
    // The resize fills a short description with blanks and would cut one of more than 160
    // characters.
    text.resize(160, ' ');
    bytes_ += text;
    return *this;
  }
  std::vector<uint8_t> Bytes() const { return {bytes_.begin(), bytes_.end()}; }
  const std::string& Text() const { return bytes_; }

 private:
  std::string bytes_;
};

class IdsImportTest : public ImportRunFixture {
 protected:
  // The base set-up runs first, so the values set here are the ones in force. The constant "Y"
  // belongs to a line that runs along x, which is what the XStart and XEnd checks expect.
  void SetUp() override {
    ImportRunFixture::SetUp();
    ImportSettings.InputFormatName = "IDS";
    shell::FileHeader.ProfileConstant = "Y";
  }
  // Runs the header reader on bytes in memory. The name "x.dt" needs no file and shows up in the
  // messages. Results arrive in two places: the header argument and the shared shell::FileHeader.
  bool Read(const IdsHeaderBuilder& builder, const IdsHeaderOptions& options, IdsHeader& header) {
    return ReadIdsHeader(builder.Bytes(), "x.dt", options, header);
  }
  // The trace headers lie between samples, so the sample count is read from the profile first to
  // step from one header to the next. Element 0 of the result belongs to trace 1.
  std::vector<uint16_t> Markers(const std::string& dataFile) const {
    std::vector<uint16_t> markers;
    const int32_t samples = ReadProfile(dataFile).header.NumberOfSamples;
    for (const shell::TTraceHeader& trace : importtest::ReadTraceHeaders(dataFile, samples)) markers.push_back(trace.Marker);
    return markers;
  }
};

TEST_F(IdsImportTest, TagsAreFoundAtFourByteStepsInEitherFormAndTraceTagsReduce) {
  // The four tags stand at bytes 0, 4, 8 and 12. A hit returns the position just after the tag, so
  // "FI" at 4 gives 8 and the blank form of "AC10" at 8 gives 12. The two zero bytes are added by
  // count because a literal would end at the first one.
  const std::string area = std::string("xxxx") + "FI" + std::string(2, '\0') + "AC1 " + "AC10";
  const std::vector<uint8_t> bytes(area.begin(), area.end());
  int64_t at = 0;
  ASSERT_TRUE(FindIdsTag(bytes, "FI00", 0, at));  // stored with zero bytes
  EXPECT_EQ(at, 8);
  ASSERT_TRUE(FindIdsTag(bytes, "AC10", 0, at));  // the blank form comes first
  EXPECT_EQ(at, 12);
  // A search from 2 looks at 2, 6, 10 and so on and steps over the tag at 4.
  EXPECT_FALSE(FindIdsTag(bytes, "FI00", 2, at));  // only at 4-byte steps from the start
  EXPECT_FALSE(FindIdsTag(bytes, "ATX0", 0, at));

  // A tag beyond the search limit is not found.
  std::vector<uint8_t> far(IdsHeaderSearchLimit + 16, 0);
  // The buffer is 16 bytes longer than the limit, so the tag lies whole inside it and the end of
  // the data is not what hides it.
  std::memcpy(far.data() + IdsHeaderSearchLimit + 4, "AM00", 4);
  EXPECT_FALSE(FindIdsTag(far, "AM00", 0, at));

  // The word is 3159634 in decimal. Less 3145728 it is 13906, and less another 12288 it is 1618.
  EXPECT_EQ(ReducedIdsTraceTag(0x00303652U), 1618U);  // bytes 82, 54, 48, 0
  EXPECT_EQ(ReducedIdsTraceTag(3145728U + 82U), 82U);
  EXPECT_EQ(ReducedIdsTraceTag(82U), 82U);
  EXPECT_EQ(IdsMarkerFilePath("/in/LINE0001.dt"), "/in/mark0001.txt");
  EXPECT_EQ(IdsMarkerFilePath("/in/LINE0001.DT"), "/in/mark0001.txt");
  // The marker name needs four characters from the end of the stem, and "A1" has too few, so the
  // path is empty.
  EXPECT_EQ(IdsMarkerFilePath("A1.dt"), "");
}

TEST_F(IdsImportTest, TheDataHeaderIsFoundByEachStartWordAndGivesCountsSpacingAndTimes) {
  struct Case {
    uint32_t start;
    int32_t fileNumber;
    bool found;
  };
  // The last two rows hold the same start word 72. With file number 1 it starts a data header,
  // with file number 72 it does not, so the file number takes part in the decision.
  const Case cases[] = {{267592, 1, true}, {538976328, 1, true}, {3158088, 1, true}, {72, 1, true}, {72, 72, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    prompter_.Clear();
    IdsHeaderBuilder builder;
    builder.DataHeader(c.start, 7, 512, 1, 4);
    IdsHeaderOptions options;
    options.ReadTraceIncrement = true;
    options.FileNumber = c.fileNumber;
    IdsHeader header;
    ASSERT_EQ(Read(builder, options, header), c.found);
    if (!c.found) {
      EXPECT_EQ(prompter_.LastMessageText(), "no IDS data header found in x.dt - the file is not converted");
      continue;
    }
    // The data header was the last thing added, so the samples start at the end of the built text:
    // 64 + 208 = 272.
    EXPECT_EQ(header.DataStart, static_cast<int64_t>(builder.Text().size()));
    EXPECT_EQ(header.TraceCount, 7);
    EXPECT_EQ(shell::FileHeader.NumberOfSamples, 512);
    EXPECT_FLOAT_EQ(shell::FileHeader.TimeRange, 50);  // 5e-8 s
    EXPECT_FLOAT_EQ(shell::FileHeader.TimeIncrement, 50.0F / 512);
    EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 0.08F);  // mode 1: 4 x S2 0.02
  }
  // Other spacing modes take S1, and S3 when S1 is 0; without "read traceincr." none is taken.
  const std::pair<std::string, float> spacings[] = {{"IDS dt 5e-8 x y z 0.05 0.02 0.1", 0.05F},
                                                    {"IDS dt 5e-8 x y z 0 0.02 0.1", 0.1F}};
  for (const auto& [description, spacing] : spacings) {
    IdsHeaderBuilder builder;
    builder.DataHeader(267592, 7, 512, 0, 4, description);
    IdsHeaderOptions options;
    options.ReadTraceIncrement = true;
    IdsHeader header;
    ASSERT_TRUE(Read(builder, options, header));
    EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, spacing);
    // The second read of the same header must set the spacing back to 0 and not leave the value of
    // the first read in the shared header.
    options.ReadTraceIncrement = false;
    ASSERT_TRUE(Read(builder, options, header));
    EXPECT_EQ(shell::FileHeader.TraceIncrement, 0);
  }
}

TEST_F(IdsImportTest, TheGeometryTagsPlaceTheLineByTheOptions) {
  // All four blocks below write to this one shared header, so values carry over. The third block
  // leaves the direction "X" and the constant "Y" with which the fourth one starts.
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Old system with the array indices 3 and 9: no indexed offsets; start at FX00.
  {
    IdsHeaderBuilder builder;
    builder.Block("FX00", IdsNumber(10)).Indices(3, 9).Array('L', 5, 10).Antennas("ATX0", 0.3, 0.2).Antennas("ARX0", 0.1, 0.4);
    builder.DataHeader(267592, 4, 8, 1, 4);
    IdsHeaderOptions options{.ReadCoordinates = true, .OldSystem = true, .ArrayCoordinates = true};
    IdsHeader header;
    ASSERT_TRUE(Read(builder, options, header));
    EXPECT_DOUBLE_EQ(h.XStart, 10);
    // Four traces have three steps between them: 10 + 3 * 0.08 = 10.24.
    EXPECT_NEAR(h.XEnd, 10.24, 1e-6);
    EXPECT_DOUBLE_EQ(h.YStart, 5);  // P1 alone
  }
  // Old system with the indices 1 and 1: the antennas' mean position is added.
  {
    IdsHeaderBuilder builder;
    builder.Geometry().DataHeader(267592, 4, 8, 1, 4);
    IdsHeaderOptions options{.ReadCoordinates = true, .OldSystem = true, .ArrayCoordinates = true};
    IdsHeader header;
    ASSERT_TRUE(Read(builder, options, header));
    // The antennas' second coordinate counts along the line and the first across it: 10 + 0.3 for
    // x and 5 + 0.2 for y.
    EXPECT_NEAR(h.XStart, 10.3, 1e-6);
    EXPECT_NEAR(h.YStart, 5.2, 1e-6);
  }
  // "AM00" with 'l' and an empty profile direction: orientation 0, the line along x.
  {
    // Both fields are emptied so that the reader has to fill in both.
    h.ProfileDirection = "";
    h.ProfileConstant = "";
    IdsHeaderBuilder builder;
    // "FX00" is 1 here while the second array position is 10, so an XStart of 10 shows which of
    // the two was used.
    builder.Block("FX00", IdsNumber(1)).Indices(1, 1).Array('l', 5, 10).Antennas("ATX0", 0, 0).Antennas("ARX0", 0, 0);
    builder.DataHeader(267592, 4, 8, 1, 4);
    IdsHeader header;
    ASSERT_TRUE(Read(builder, {.ReadCoordinates = true}, header));
    EXPECT_EQ(h.ProfileDirection.View(), "X");
    EXPECT_EQ(h.ProfileConstant.View(), "Y");
    EXPECT_DOUBLE_EQ(h.XStart, 10);  // P2
    EXPECT_DOUBLE_EQ(h.YStart, 5);   // P1
  }
  // Newer system: the channel's offsets along and across go to the offset tables.
  {
    // The channel number is also the index into the offset tables, so the results are expected at
    // element 2.
    h.ChannelNumber = 2;
    IdsHeaderBuilder builder;
    builder.Geometry().DataHeader(267592, 4, 8, 1, 4);
    IdsHeader header;
    ASSERT_TRUE(Read(builder, {.ReadCoordinates = true}, header));
    EXPECT_NEAR(h.XStart, 10.3, 1e-6);
    EXPECT_NEAR(h.XEnd, 10.54, 1e-6);
    // With side -1 the across offset is subtracted: 5 - 0.2 = 4.8.
    EXPECT_NEAR(h.YStart, 4.8, 1e-6);  // no "FI00": the array side is -1
    EXPECT_FLOAT_EQ(shell::CorrectOffsets.CorrectOffsetValues1[2], -0.3F);
    EXPECT_FLOAT_EQ(shell::CorrectOffsets.CorrectOffsetValues2[2], -0.2F);
  }
}

TEST_F(IdsImportTest, MissingTagsAndCountsBeyondTheFileStopTheFile) {
  // Without "AC10"/"AC20" the header read ends with a message.
  IdsHeaderBuilder builder;
  // The index tag matters because coordinates are asked for; the data header test reads headers
  // with no tags at all.
  builder.Block("FX00", IdsNumber(1)).Array('L', 5, 10).DataHeader(267592, 4, 8, 1, 4);
  IdsHeader header;
  EXPECT_FALSE(Read(builder, {.ReadCoordinates = true}, header));
  EXPECT_EQ(prompter_.LastMessageText(), "tag AC10 not found in the IDS header of x.dt - the file is not converted");

  struct Case {
    const char* what;
    std::string bytes;
    const char* message;
  };
  IdsHeaderBuilder beyond;
  // The count of 100000 samples meets 400 bytes of data in the case below, so the reader has to
  // compare it with the file size.
  beyond.DataHeader(267592, 2, 100000, 0, 0);
  IdsHeaderBuilder empty;
  empty.DataHeader(267592, 2, 0, 0, 0);
  const std::string in = inputDir_ + "/";
  const Case cases[] = {
      {"samples beyond the file", beyond.Text() + std::string(400, '\0'),
       "IDS data header of {in}LINE0001.dt gives 100000 samples per trace, more than the file holds - the file is not converted"},
      {"no samples", empty.Text() + Word32(82) + std::string(40, '\0'),
       "no samples per trace in {in}LINE0001.dt - the file is not converted"},
      {"no data header", std::string(2000, '\0'), "no IDS data header found in {in}LINE0001.dt - the file is not converted"},
  };
  // An existing profile of that name stays as it was.
  const std::string existing = Output("LINE0001.DAT");
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // first conversion.
  std::ofstream(existing, std::ios::binary) << "kept";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prompter_.Clear();
    InputFile("LINE0001.dt", c.bytes);
    ChooseFiles({"LINE0001.dt"});
    EXPECT_TRUE(Convert(IdsFormat));
    std::string message = c.message;
    // The messages carry the full path, known at run time, so "{in}" with its 4 characters is
    // replaced by the input folder.
    message.replace(message.find("{in}"), 4, in);
    EXPECT_EQ(prompter_.LastMessageText(), message);
    EXPECT_EQ(FileContent(existing), "kept");
  }
}

TEST_F(IdsImportTest, AChannelFileGivesItsSamplesMarkersAndLine) {
  // The marker file belongs to the channel file through the last four digits of the name, 0001.
  importtest::CopyRadarFixtures(inputDir_, {"LID10001.dt", "mark0001.txt"});
  ChooseFiles({"LID10001.dt"});
  ImportSettings.ReadCoordinates = true;
  ImportConversion.ReadMarkerEvent = true;
  ASSERT_FALSE(Convert(IdsFormat)) << prompter_.LastMessageText();

  const WrittenProfile profile = ReadProfile(Output("LID10001.DAT"));
  EXPECT_EQ(importtest::AllSamples(profile), importtest::ExpectedRadarSamples("LID10001"));
  EXPECT_FLOAT_EQ(profile.header.ChannelNumber, 1);
  EXPECT_NEAR(profile.header.XStart, 10.3, 1e-6);
  EXPECT_NEAR(profile.header.XEnd, 10.54, 1e-6);
  EXPECT_NEAR(profile.header.TraceIncrement, 0.08, 1e-6);
  EXPECT_FLOAT_EQ(profile.header.TimeRange, 50);
  const std::vector<uint16_t> markers = Markers(Output("LID10001.DAT"));
  ASSERT_EQ(markers.size(), 4U);
  // The tag of bytes 82, 54, 48, 0 marks trace 2, the GPS tag trace 3 with a comment code, the
  // marker file trace 4 (its one-token line names trace 0).
  EXPECT_EQ(markers[0], 0);
  EXPECT_EQ(markers[1], 1);
  // The check asks for a comment code of 101 or more and leaves the exact number open.
  EXPECT_GE(markers[2], 101);
  EXPECT_EQ(markers[3], 1);
  EXPECT_FLOAT_EQ(shell::CorrectOffsets.CorrectOffsetValues1[1], -0.3F);
  EXPECT_FLOAT_EQ(shell::CorrectOffsets.CorrectOffsetValues2[1], 0.2F);
}

TEST_F(IdsImportTest, AMultichannelRunRepeatsChannelOnesGpsMarkersAndWritesEachChannelsOffsets) {
  InstallImportFollowUps();
  // The offset file is expected in this folder at the end, so the folder is made before the
  // conversion.
  std::filesystem::create_directories(projectDir_ + "/ASCII");
  importtest::CopyRadarFixtures(inputDir_, {"LID10001.dt", "LID20001.dt"});
  ChooseFiles({"LID10001.dt", "LID20001.dt"});
  ImportConversion.ConversionSequence = "multichannel";
  ImportConversion.CorrectForOffset = true;
  ImportSettings.ReadCoordinates = true;
  ASSERT_FALSE(Convert(IdsFormat)) << prompter_.LastMessageText();

  const std::vector<uint16_t> first = Markers(Output("LID10001.DAT"));
  const std::vector<uint16_t> second = Markers(Output("LID20001.DAT"));
  ASSERT_EQ(second.size(), 4U);
  // Checked first so that the next comparison means something: two zeros would also be equal.
  EXPECT_GE(first[2], 101);
  // The GPS marker of channel 1 reappears at the same trace of channel 2, and the other traces
  // stay unmarked.
  EXPECT_EQ(second, (std::vector<uint16_t>{0, 0, first[2], 0}));
  EXPECT_EQ(importtest::AllSamples(ReadProfile(Output("LID20001.DAT"))), importtest::ExpectedRadarSamples("LID20001"));
  EXPECT_FLOAT_EQ(ReadProfile(Output("LID20001.DAT")).header.ChannelNumber, 2);
  // One line per channel: the number, then both offsets in fields of 13 characters with six
  // decimals.
  EXPECT_EQ(FileContent(projectDir_ + "/ASCII/CorrectOffset.txt"),
            "1    -0.300000     0.200000\r\n2    -0.500000     0.400000\r\n");
}

TEST_F(IdsImportTest, AReversedLineOfSixteenBitTracesArrivesFlippedWithItsMarkerFile) {
  // Tag blocks in another order with a tag this reader does not know; "FI00" 1; upper-case
  // names (LINE0001.DT, MARK0001.TXT).
  importtest::CopyRadarFixtures(inputDir_, {"LINE0001.DT", "MARK0001.TXT"});
  ChooseFiles({"LINE0001.DT"});
  ImportSettings.ReadCoordinates = true;
  ImportConversion.ReadMarkerEvent = true;
  ImportConversion.ReadTraceHeader = true;  // "16 bit data"
  ASSERT_FALSE(Convert(IdsFormat)) << prompter_.LastMessageText();

  EXPECT_TRUE(ImportConversion.ProfileFlipped);
  const WrittenProfile profile = ReadProfile(Output("LINE0001.DAT"));
  std::vector<float> expected = importtest::ExpectedRadarSamples("LINE0001");
  ASSERT_EQ(profile.traces.size(), 3U);
  for (size_t t = 0; t < 3; ++t) {
    // Traces have 5 samples. The first output trace is compared with elements 10 to 14, the last
    // stored trace; the order of samples inside a trace does not change.
    const std::vector<float> reversed(expected.begin() + static_cast<long>(5 * (2 - t)),
                                      expected.begin() + static_cast<long>(5 * (3 - t)));
    EXPECT_EQ(profile.traces[t], reversed) << t;
  }
  // The middle one of three traces keeps its place in a flip, so the marker is expected at trace
  // 2.
  EXPECT_EQ(Markers(Output("LINE0001.DAT")), (std::vector<uint16_t>{0, 1, 0}));
}

TEST_F(IdsImportTest, TracesOfMoreThan65500SamplesAreReadWholeAnd65500Kept) {
  // A stored trace takes 4 + 2 * 65600 = 131204 bytes. A reader that moved on after the 65500
  // samples it keeps would start trace 2 too early by 200 bytes.
  constexpr int32_t kStored = 65600;
  IdsHeaderBuilder builder;
  builder.DataHeader(267592, 2, kStored, 0, 0);
  std::string bytes = builder.Text();
  for (int32_t t = 1; t <= 2; ++t) {
    bytes += Word32(82);
    std::vector<int16_t> samples(kStored);
    // The remainder keeps the values small enough for 16 bits, and the factor 100 tells the two
    // traces apart.
    for (int32_t i = 0; i < kStored; ++i) samples[static_cast<size_t>(i)] = static_cast<int16_t>(t * 100 + i % 7);
    bytes += importtest::BytesOf(samples);
  }
  InputFile("LONG0001.dt", bytes);
  ChooseFiles({"LONG0001.dt"});
  ImportConversion.ReadTraceHeader = true;
  ASSERT_FALSE(Convert(IdsFormat)) << prompter_.LastMessageText();
  const WrittenProfile profile = ReadProfile(Output("LONG0001.DAT"));
  ASSERT_EQ(profile.traces.size(), 2U);
  EXPECT_EQ(profile.header.NumberOfSamples, 65500);
  EXPECT_EQ(profile.traces[1][0], 200);
  // 65499 is 7 * 9357, so the last kept sample is 200 again.
  EXPECT_EQ(profile.traces[1][65499], 200 + 65499 % 7);
}

}  // namespace
}  // namespace io
