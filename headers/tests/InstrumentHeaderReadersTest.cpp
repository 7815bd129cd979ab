// The headers of the HCD, UTSI, OSU DZ2, SARA DRM and TRS2000 instruments: the values they give,
// the options that choose among them and the limits of their counts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "headers/HcdHeader.h"
#include "headers/IoState.h"
#include "headers/OsuDz2Header.h"
#include "headers/SaraDrmHeader.h"
#include "headers/Trs2000Header.h"
#include "headers/UtsiHeader.h"
#include "platform/testing/SharedStateTest.h"
#include "shell/profile/ProfileState.h"

namespace io {
namespace {

using InstrumentHeaderReadersTest = platform::testsupport::SharedStateTest;

// The tests build instrument headers in memory, as text lines or as bytes made by this helper,
// pass them to a reader and check both what it returns and what it stores in shell::FileHeader.
// Several headers state 70000 samples: the reader reports that full count, while the header
// globals are limited to 65500 and the time range or increment follows from the limited count. The
// loops don't reset the globals between cases, so each case sets the fields whose old value
// matters.
std::vector<uint8_t> TextBytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST_F(InstrumentHeaderReadersTest, HcdHeaderReadsItsLinesAndSwitchesThirtyTwoBitSamplesToFloats) {
  struct Case {
    const char* bits;
    bool readIncrement;
    float scalingBefore;
    int32_t format;
    float scaling;
    float increment;
  };
  // 32 bits switch the data format from 2 to 3. The scaling drops to 0.01 only if it was still 1;
  // a scaling of 0.5 stays as it is.
  const Case cases[] = {{"BITS: 32", true, 1, 3, 0.01F, 0.05F},
                        {"BITS: 32", false, 0.5F, 3, 0.5F, 0},
                        {"BITS: 16", true, 1, 2, 1, 0.05F},
                        {"BITS:", true, 1, 2, 1, 0.05F}};  // no value: 16 bits
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits);
    shell::FileHeaderGlobals& h = shell::FileHeader;
    // Format and scaling are set anew because the reader changes them. The trace increment is not,
    // so the 0 expected in the second case, after 0.05 in the first, must come from the reader
    // itself.
    h.DataFormat = 2;
    h.InputScaling = c.scalingBefore;
    // The comma in "1,6GHz" is a decimal sign and gives 1600 MHz. The frequency 4000 gives a time
    // increment of 1000 / 4000 = 0.25.
    const std::vector<std::string> lines = {c.bits,      "ANTENNA: 1,6GHz", "SAMPLES: 70000", "FREQUENCY: 4000",
                                            "TRACES: 12", "x: 1",           "y: 2",           "DISTANCE: 0.05",
                                            "SEPARATION: 0.1 m"};
    int32_t samples = 0;
    const int32_t bits = ReadHcdHeader(lines, samples, c.readIncrement);
    EXPECT_EQ(bits, c.format == 3 ? 32 : 16);
    EXPECT_EQ(samples, 70000);
    EXPECT_EQ(h.NumberOfSamples, 65500);
    EXPECT_FLOAT_EQ(h.NominalFrequency, 1600);
    EXPECT_FLOAT_EQ(h.TimeIncrement, 0.25F);
    EXPECT_FLOAT_EQ(h.TimeRange, 0.25F * 65500);
    EXPECT_EQ(h.NumberOfTraces, 12);
    EXPECT_FLOAT_EQ(h.TraceIncrement, c.increment);
    EXPECT_FLOAT_EQ(h.SRDistance, 0.1F);
    EXPECT_EQ(h.DataFormat, c.format);
    EXPECT_FLOAT_EQ(h.InputScaling, c.scaling);
  }
}

// A UTSI text: its length byte and its characters.
std::string UtsiText(const std::string& text) { return static_cast<char>(text.size()) + text; }

// A UTSI header: three texts, the comment texts, the five bytes and then `pairs`.
std::string UtsiHeaderBytes(const std::vector<std::pair<std::string, std::string>>& pairs) {
  // The length of a text is a single byte, so texts built here must stay below 256 characters.
  std::string bytes = UtsiText("UTSI") + UtsiText("V2") + UtsiText("x") + UtsiText("road survey") +
                      UtsiText("lane\t2") + UtsiText("north");
  bytes += std::string{'\x07', '\x02', '\x01', '\x02', '\x03'};
  for (const auto& [key, value] : pairs) bytes += UtsiText(key) + UtsiText(value);
  return bytes;
}

TEST_F(InstrumentHeaderReadersTest, UtsiHeaderTakesItsPairsByPositionAndDefaultsWithoutThem) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Only the texts and bytes: the range of the byte, 256 samples, 16 bits.
  UtsiHeader header = ReadUtsiHeader(TextBytes(UtsiHeaderBytes({})), true, true, 1);
  EXPECT_EQ(header.samples, 256);
  EXPECT_EQ(header.sampleBits, 16);
  EXPECT_FLOAT_EQ(h.TimeRange, 60);
  EXPECT_FLOAT_EQ(h.TimeIncrement, 60.0F / 256);
  // Blanks and tabs inside a text are dropped, and one blank separates the texts. The joined text
  // is then cut into pieces of 20 characters, which splits "north" after "nor".
  EXPECT_EQ(h.CommentLines[1].View(), "roadsurvey lane2 nor");
  EXPECT_EQ(h.CommentLines[2].View(), "th");

  // The place of a pair decides its meaning, not its key: the last check below reaches the sample
  // count through a sixth pair named "S". The eighth pair lies beyond those that are read. "2 5
  // mm" reads as 25 mm once its blank is dropped.
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"Range", "50"}, {"Gain", "unknown"}, {"Step", "2 5 mm"}, {"Sep", "0.1"},
      {"Zero", "2.5"}, {"Samples", "70000"}, {"Bits", "32"}, {"Operator", "not read"}};
  for (const bool options : {true, false}) {
    SCOPED_TRACE(options);
    // The first pass changes these values, so they are restored for the pass with the options off,
    // which must leave them untouched.
    h.TraceIncrement = 1;
    h.StartTime = 0;
    ImportConversion.TraceIncrementMissing = true;
    h.DistanceDimension = "CM";
    header = ReadUtsiHeader(TextBytes(UtsiHeaderBytes(pairs)), options, options, 100);
    EXPECT_EQ(header.samples, 70000);
    EXPECT_EQ(header.sampleBits, 32);
    EXPECT_EQ(h.NumberOfSamples, 65500);
    EXPECT_FLOAT_EQ(h.TimeRange, 50);
    EXPECT_FLOAT_EQ(h.TimeIncrement, 50.0F / 65500);
    EXPECT_FLOAT_EQ(h.SRDistance, 0.1F);
    EXPECT_FLOAT_EQ(h.TraceIncrement, options ? 2.5F : 1);  // 25 mm in cm
    EXPECT_EQ(ImportConversion.TraceIncrementMissing, !options);
    // The zero value is stored with its sign reversed, so 2.5 becomes a start time of -2.5.
    EXPECT_FLOAT_EQ(h.StartTime, options ? -2.5F : 0);
  }
  // A sample count of 0 is 256.
  header = ReadUtsiHeader(TextBytes(UtsiHeaderBytes({{"a", ""}, {"b", ""}, {"c", ""}, {"d", ""}, {"e", ""}, {"S", "0"}})),
                          false, false, 1);
  EXPECT_EQ(header.samples, 256);
}

TEST_F(InstrumentHeaderReadersTest, OsuDz2HeaderTakesVoltScaleAndTimeFromItsThirteenthField) {
  struct Case {
    const char* field;
    bool readVoltScale;
    float factor;
  };
  // Within the field the third number is the volt scale and the fourth the time. The factor falls
  // back to 16 if the scale isn't wanted, is negative or is empty.
  const Case cases[] = {{"x,y,0.512,2.5e-9", true, 20}, {"x,y,0.512,2.5e-9", false, 16}, {"x,y,-1,2.5e-9", true, 16},
                        {"x,y,,2.5e-9", true, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + (c.readVoltScale ? " read" : ""));
    std::string text;
    // Twelve filler fields, each closed by a semicolon, move the field under test to place
    // thirteen.
    for (int i = 1; i <= 12; ++i) text += "field " + std::to_string(i) + ";";
    text += std::string(c.field) + ";0,0,9,9;";  // what follows the thirteenth field is not read
    // Padding with blanks brings the text to the full header length that the reader works on.
    text.resize(OsuDz2HeaderBytes, ' ');
    EXPECT_FLOAT_EQ(ReadOsuDz2Header(TextBytes(text), c.readVoltScale), c.factor);
    EXPECT_EQ(shell::FileHeader.NumberOfSamples, 500);
    EXPECT_FLOAT_EQ(shell::FileHeader.TimeRange, 50);
    // The time increment is the range over the samples, 50 / 500 = 0.1.
    EXPECT_FLOAT_EQ(shell::FileHeader.TimeIncrement, 0.1F);
  }
}

TEST_F(InstrumentHeaderReadersTest, SaraDrmHeaderKeysIgnoreBlanksAndCaseAndFillTheReceiverTable) {
  // The blanks in "S P S" must not hide the key: 500 gives a time increment of 1000 / 500 = 2. A
  // sample count of 4.4 becomes 4.
  std::string text = "[Acq]\r\nS P S = 500\r\nNumero Campioni = 4.4\r\nShot X = -2.5\r\nOther = 7\r\n";
  // There are 130 coordinates for a table that takes 128. The last two are dropped, so the X end
  // is 128.5 and not 130.5.
  for (int k = 1; k <= 130; ++k) text += "Coordinata X = " + std::to_string(k) + ".5\r\n";
  for (const bool coordinates : {true, false}) {
    SCOPED_TRACE(coordinates);
    shell::FileHeaderGlobals& h = shell::FileHeader;
    // The value 9 marks fields the reader must leave alone when coordinates are off. The shot and
    // receiver values in the result are filled in both cases.
    h.XStart = h.XEnd = h.ZStart = 9;
    const SaraDrmHeader header = ReadSaraDrmHeader(TextBytes(text), coordinates);
    EXPECT_FLOAT_EQ(h.TimeIncrement, 2);
    EXPECT_EQ(header.samples, 4);
    EXPECT_EQ(h.NumberOfSamples, 4);
    EXPECT_DOUBLE_EQ(header.shotX, -2.5);
    EXPECT_DOUBLE_EQ(header.receiverX[1], 1.5);
    EXPECT_DOUBLE_EQ(header.receiverX[128], 128.5);
    EXPECT_DOUBLE_EQ(h.XStart, coordinates ? 1.5 : 9);
    EXPECT_DOUBLE_EQ(h.XEnd, coordinates ? 128.5 : 9);
    EXPECT_DOUBLE_EQ(h.ZStart, coordinates ? -2.5 : 9);
  }
}

TEST_F(InstrumentHeaderReadersTest, Trs2000HeaderTakesTheLastTraceCountAndInNanosecondsTheTraceLength) {
  // The fields of a record may continue on the next line, here with the samples 70000, the step
  // 0.5 and the start time -1. Lines without fields are passed over. The trace count follows the
  // "#", and the later 4 replaces the 3.
  const std::vector<std::string> lines = {"1:1#3\\a\\0.0\\1.5", "\\70000\\0.5\\-1.0\\", "no fields here", "",
                                          "1:2#4\\b\\1.5\\3.0"};
  struct Case {
    const char* unit;
    float increment;
    float range;
  };
  // In "ms" the step 0.5 from the header holds and the range follows from it. In both nanosecond
  // spellings the trace length 30 passed by the caller becomes the range, and the step is 30 /
  // 65500.
  for (const Case c : {Case{"ms", 0.5F, 0.5F * 65500}, Case{"ns", 30.0F / 65500, 30}, Case{"NSEK", 30.0F / 65500, 30}}) {
    SCOPED_TRACE(c.unit);
    shell::FileHeader.TimeDimension = c.unit;
    int32_t samples = 0;
    ReadTrs2000Header(lines, samples, 30);
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    EXPECT_EQ(samples, 70000);
    EXPECT_EQ(h.NumberOfSamples, 65500);
    EXPECT_EQ(h.NumberOfTraces, 4);
    EXPECT_FLOAT_EQ(h.StartTime, -1);
    EXPECT_FLOAT_EQ(h.TimeIncrement, c.increment);
    EXPECT_FLOAT_EQ(h.TimeRange, c.range);
  }
}

}  // namespace
}  // namespace io
