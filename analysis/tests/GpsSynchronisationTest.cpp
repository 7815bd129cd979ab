// The GPS synchronisation without its window: the bursts read from the port, the positions they
// give, the nearest trace, and the passes of a run with their delays.
#include "analysis/GpsSynchronisation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/tests/GpsSentences.h"
#include "platform/ScriptedSerialPort.h"

namespace analysis {
namespace {

using testsupport::GgaFix;
using testsupport::GgaWithoutFix;
using testsupport::LatitudeText;
using testsupport::Nmea;
using testsupport::RmcFix;

// Parses one burst with a fresh state, so no earlier fix can influence the result.
GpsParserState Parsed(const std::string& burst, bool& moves) {
  GpsParserState state;
  state.Buffer = burst;
  moves = ParseNmeaSentence(state);
  return state;
}

TEST(GpsNmeaBurstTest, TheReaderJoinsTheSentencesOfABurstAndEndsItWhenThePortStaysSilent) {
  NmeaBurstReader reader;
  EXPECT_FALSE(reader.Take("")) << "no burst has begun";
  // Reading starts in the middle of a sentence: the tail before the first "$" is dropped and does
  // not appear in the burst.
  EXPECT_FALSE(reader.Take("1,E*47\r\n$GPGGA,1"));
  // Completes the sentence cut off in the piece before: "$GPGGA,1" and "2*00" join to
  // "$GPGGA,12*00". A comma then separates it from the next sentence.
  EXPECT_FALSE(reader.Take("2*00\r\n$GPRMC,x\r\n"));
  EXPECT_TRUE(reader.Collecting());
  ASSERT_TRUE(reader.Take(""));
  EXPECT_EQ(reader.TakeBurst(), "$GPGGA,12*00\r\n,$GPRMC,x\r\n");
  // Taking the burst resets the reader, so continued silence does not report a second one.
  EXPECT_FALSE(reader.Take(""));
  EXPECT_EQ(BurstReadOut("$GPGGA,12*00\r\n,$GPRMC,x\r\n"), "$GPGGA,12*00,$GPRMC,x");
}

TEST(GpsNmeaBurstTest, AGgaFixGivesItsPositionInDegrees) {
  bool moves = false;
  const GpsParserState state = Parsed(GgaFix("4807.038", "N", "01131.000", "E"), moves);
  EXPECT_TRUE(moves);
  EXPECT_EQ(state.Identifier, "$GPGGA");
  // The text holds degrees and minutes: 4807.038 is 48 + 7.038 / 60 = 48.1173, and 01131.000 is 11
  // + 31 / 60 = 11.516667.
  EXPECT_NEAR(state.Latitude, 48.1173, 1e-9);
  EXPECT_NEAR(state.Longitude, 11.516667, 1e-6);
}

TEST(GpsNmeaBurstTest, AnRmcGivesItsPositionButMovesOnlyWithAGgaAfterItInTheBurst) {
  // Starts as true so that the false expected below can only come from the parser.
  bool moves = true;
  GpsParserState state = Parsed(RmcFix("4807.038", "S", "01131.000", "W"), moves);
  EXPECT_FALSE(moves);
  EXPECT_EQ(state.Identifier, "$GPRMC");
  // South and west turn the sign negative.
  EXPECT_NEAR(state.Latitude, -48.1173, 1e-9);
  EXPECT_NEAR(state.Longitude, -11.516667, 1e-6);

  state = Parsed(RmcFix("4807.038", "S", "01131.000", "W") + "," + GgaFix("4807.038", "S", "01131.000", "W"), moves);
  EXPECT_TRUE(moves);
  EXPECT_EQ(state.Identifier, "$GPGGA");
  EXPECT_NEAR(state.Latitude, -48.1173, 1e-9);
  EXPECT_NEAR(state.Longitude, -11.516667, 1e-6);
}

// Sentences that give no fix leave the position of the fix before and move nothing.
TEST(GpsNmeaBurstTest, SentencesWithoutAFixKeepThePosition) {
  const std::string wrongChecksum = [] {
    std::string sentence = GgaFix("4807.038", "N", "01131.000", "E");
    // Changes the first checksum digit and leaves the body intact, so the checksum is the only
    // reason to reject the sentence.
    sentence[sentence.find('*') + 1] ^= 1;
    return sentence;
  }();
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"GGA with empty fields", GgaWithoutFix()},
      {"GGA of quality 0", GgaFix("4807.038", "N", "01131.000", "E", 0)},
      {"RMC of status V", RmcFix("4807.038", "N", "01131.000", "E", "V")},
      {"wrong checksum", wrongChecksum},
      {"no position sentence", Nmea("GPGSV,3,1,11,03,03,111,00")},
  };
  for (const auto& [name, burst] : cases) {
    SCOPED_TRACE(name);
    GpsParserState state;
    // Values set beforehand show whether a rejected sentence overwrites the position or resets the
    // last change.
    state.Latitude = state.PreviousLatitude = 50;
    state.Longitude = state.PreviousLongitude = 7;
    state.LatitudeChange = 0.25;
    state.Buffer = burst;
    EXPECT_FALSE(ParseNmeaSentence(state));
    EXPECT_EQ(state.Latitude, 50);
    EXPECT_EQ(state.Longitude, 7);
    EXPECT_EQ(state.LatitudeChange, 0.25);
  }
}

// An empty field keeps its place: the latitude after an empty time field is still the latitude.
TEST(GpsNmeaBurstTest, AnEmptyFieldDoesNotShiftTheFieldsAfterIt) {
  bool moves = false;
  const GpsParserState state = Parsed(Nmea("GPGGA,,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"), moves);
  EXPECT_TRUE(moves);
  EXPECT_NEAR(state.Latitude, 48.1173, 1e-9);
  EXPECT_NEAR(state.Longitude, 11.516667, 1e-6);
}

TEST(GpsNmeaBurstTest, TheFirstFixOfARunSetsNoChangeTheSecondTheChangeSinceTheFirst) {
  // One state serves both parses, since the change is measured against the fix it remembers.
  GpsParserState state;
  state.Buffer = GgaFix("4807.000", "N", "01130.000", "E");
  ASSERT_TRUE(ParseNmeaSentence(state));
  EXPECT_EQ(state.LatitudeChange, 0);
  EXPECT_EQ(state.LongitudeChange, 0);
  // A burst whose GGA stands behind another sentence counts as well.
  state.Buffer = Nmea("GPGSA,A,3,04,05") + "," + GgaFix("4807.600", "N", "01130.300", "E");
  ASSERT_TRUE(ParseNmeaSentence(state));
  // Latitude minutes go from 7.000 to 7.600, and 0.6 / 60 = 0.01 degrees; longitude minutes go
  // from 30.000 to 30.300, and 0.3 / 60 = 0.005.
  EXPECT_NEAR(state.LatitudeChange, 0.01, 1e-9);
  EXPECT_NEAR(state.LongitudeChange, 0.005, 1e-9);
  // After a parse the previous position is already that of the newest fix, 48 + 7.6 / 60, ready
  // for the next difference.
  EXPECT_NEAR(state.PreviousLatitude, 48.126666667, 1e-8);
}

TEST(GpsNearestTraceTest, TheNearestTraceWinsAndOfEqualDistancesTheLowerOne) {
  GpsTracePositions positions;
  EXPECT_EQ(FindNearestTrace(positions, 48, 11), 1) << "no traces";
  // Traces count from 1, so the entry at index 0 is a filler and must never win.
  positions.GpsTraceX = {0, 48.0, 48.2, 48.4, 48.2};
  positions.GpsTraceY = {0, 11.0, 11.0, 11.0, 11.0};
  EXPECT_EQ(FindNearestTrace(positions, 48.39, 11.1), 3);
  EXPECT_EQ(FindNearestTrace(positions, 48.1, 11.0), 1) << "trace 1 and 2 lie equally far";
  EXPECT_EQ(FindNearestTrace(positions, 48.2, 11.0), 2) << "trace 2 and 4 lie at the same place";
}

// Traces 1..20 along a meridian, 0.001 degrees apart.
GpsTracePositions MeridianTraces() {
  GpsTracePositions positions;
  for (int t = 1; t <= 20; ++t) {
    // Trace 1 has to land at index 1, which relies on a default object already holding the filler
    // entry for index 0.
    positions.GpsTraceX.push_back(48 + t * 0.001);
    positions.GpsTraceY.push_back(11);
  }
  return positions;
}

// Trace 5 lies at 48.005 degrees, written as 4800.300000; the longitude stays on the meridian at
// 11 degrees.
std::string FixAtTrace(int trace) { return GgaFix(LatitudeText(48 + trace * 0.001), "N", "01100.000000", "E"); }

// The traces shown and the waits of the passes, one pass per piece of input.
struct Passes {
  std::vector<int32_t> Traces;
  std::vector<int32_t> Waits;
};

Passes RunPasses(GpsSynchronisationRun& run, const std::vector<std::string>& pieces, const GpsPassSettings& settings) {
  Passes passes;
  for (const std::string& piece : pieces) {
    std::optional<GpsTraceShown> shown;
    // The result of a pass is the wait in milliseconds before the next one.
    passes.Waits.push_back(run.Pass(piece, settings, shown));
    // 0 stands for a pass that showed no trace, which is unambiguous because traces count from 1.
    passes.Traces.push_back(shown ? shown->Trace : 0);
  }
  return passes;
}

TEST(GpsSynchronisationRunTest, StepwiseEachFixMovesToItsNearestTraceOnceItsBurstIsComplete) {
  GpsSynchronisationRun run(MeridianTraces());
  const GpsPassSettings stepwise{.ScrollSteps = 1, .SentenceDelayMs = 100, .ScrollDelayMs = 0};
  const Passes passes =
      RunPasses(run, {"", FixAtTrace(3), "", RmcFix("4807.038", "N", "01131.000", "E"), "", FixAtTrace(7), ""}, stepwise);
  // A burst ends only with the empty piece after it, so the fix given in pass 2 is shown in pass
  // 3. The RMC burst moves nothing and its passes keep the sentence delay of 100.
  EXPECT_EQ(passes.Traces, (std::vector<int32_t>{0, 0, 3, 0, 0, 0, 7}));
  EXPECT_EQ(passes.Waits, (std::vector<int32_t>{100, 100, 0, 100, 100, 100, 0}));
}

// Smooth 4: after a fix the display moves on by a quarter of the last change three times, 175
// ms apart, so that between fixes 4 traces apart it moves one trace per step.
TEST(GpsSynchronisationRunTest, SmoothFourMovesOneTracePerStepWithTheScrollDelayBetweenTheSteps) {
  GpsSynchronisationRun run(MeridianTraces());
  const GpsPassSettings smooth4{.ScrollSteps = 4, .SentenceDelayMs = 100, .ScrollDelayMs = 175};
  const Passes first = RunPasses(run, {FixAtTrace(5), "", "", "", ""}, smooth4);
  EXPECT_EQ(first.Traces, (std::vector<int32_t>{0, 5, 5, 5, 5})) << "the first fix sets no change";
  // The next fix arrives while nothing moves; one after it during the smooth scroll waits its turn.
  const Passes second = RunPasses(run, {FixAtTrace(9), "", FixAtTrace(13), "", "", "", ""}, smooth4);
  // The same run goes on from trace 5, so the fix at trace 9 brings a change of 0.004 degrees and
  // steps of 0.001, one trace each: 9, 10, 11, 12. The fix for trace 13 arrives during the second
  // step and is shown only after the fourth.
  EXPECT_EQ(second.Traces, (std::vector<int32_t>{0, 9, 10, 11, 12, 13, 14}));
  // The scroll delay follows each step except the last of the four, after which the wait is 0 and
  // the waiting fix comes at once.
  EXPECT_EQ(second.Waits, (std::vector<int32_t>{100, 175, 175, 175, 0, 175, 175}));
}

TEST(GpsSerialPortTest, SettingsChangedWhileOpenOpenThePortAgainWithThem) {
  platform::ScriptedSerialPorts ports;
  platform::ScriptedPortScript& first = ports.AddPort(1, "/dev/ttyGPS1");
  platform::ScriptedPortScript& second = ports.AddPort(2, "/dev/ttyGPS2");
  // Declared before the port, so the scripted ports stay installed until the port has been
  // destroyed.
  const platform::ScopedSerialPorts installed(ports);
  GpsSerialPort port;
  port.SetBaudRate(9600);
  EXPECT_EQ(first.OpenCount, 0) << "a closed port only keeps the setting";
  ASSERT_TRUE(port.Open());
  EXPECT_EQ(first.OpenedWith.BaudRate, 9600);
  EXPECT_EQ(first.OpenedWith.DataBits, 8);
  port.SetDataBits(7);
  // Two openings: the one asked for and the one caused by the changed data bits. No port number
  // was set, so a new port starts with number 1.
  EXPECT_EQ(first.OpenCount, 2);
  EXPECT_EQ(first.OpenedWith.DataBits, 7);
  port.SetPortNumber(2);
  EXPECT_FALSE(first.Open);
  EXPECT_TRUE(second.Open);
  first.Input = {"never read"};
  second.Input = {"$GP"};
  EXPECT_EQ(port.ReadWaiting(), "$GP");
  // The device refuses from here on, so reopening for the new parity fails and leaves the port
  // inactive with the device named in the error.
  second.Opens = false;
  port.SetParity(platform::SerialParity::Odd);
  EXPECT_FALSE(port.Active());
  EXPECT_EQ(port.OpenError(), "/dev/ttyGPS2: cannot open /dev/ttyGPS2");
  // No device was added under number 3, so opening fails with a different message from that of a
  // device that refuses.
  port.SetPortNumber(3);
  EXPECT_FALSE(port.Open());
  EXPECT_EQ(port.OpenError(), "no serial device is set for it");
}

}  // namespace
}  // namespace analysis
