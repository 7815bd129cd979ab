// SEG-Y header handling: scalers and their options, elevations with the datum fallback, time
// units, markers, receiver paths, the textual header's trace interval, the Proceq companion,
// files without a file header, the sample-count options, unsigned values and the PRISM layout.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "io/import/ProceqCompanionFile.h"
#include "io/import/SegyImport.h"
#include "io/import/tests/SegyTestFiles.h"
#include "io/import/tests/SeismicImportFixture.h"
#include "shell/profile/TraceRecord.h"

namespace io {
namespace {

using importtest::SegyFileHeader;
using importtest::SegyTrace;

// Builds small big-endian SEG-Y files in memory or copies a segyio fixture, converts them and
// compares the trace and profile headers read back from the output with hand-worked values.
// Options reach the converter through shared settings objects, so a test sets them before Convert
// and a loop sets those it varies again in each round. The usual path is InputFile or CopyFixture,
// then ChooseFiles, Convert and ReadOnlyOutput, where false from Convert is the expected result.
// The grid companion test differs: it calls ReadProceqCsvFile directly and looks at
// shell::FileHeader.
class SegyHeaderTest : public importtest::SeismicImportFixture {
 protected:
  void SetUp() override {
    SeismicImportFixture::SetUp();
    ImportSettings.InputFormatName = "SEGY";
    ImportSettings.ReadFileHeaderValues = true;
    // The files made here and the fixture are big-endian, so header numbers and samples both need
    // swapping on a little-endian host. Setting one without the other would leave half of the file
    // misread.
    SeismicImport.SwapHeaderBytes = ImportSettings.SwapBytes = true;
  }

  // Converts a file of one trace with the trace-header values given; its trace header.
  shell::TTraceHeader ConvertOneTrace(std::initializer_list<importtest::SegyValue> values) {
    // The file header's count of 2 matches the two samples of the trace. The values given are
    // written after the sample count, so a caller could also override bytes 115-116.
    InputFile("onetrace.sgy", SegyFileHeader(2, 3) + SegyTrace(values, {1, 2}));
    ChooseFiles({"onetrace.sgy"});
    // EXPECT is used instead of ASSERT because the ASSERT macros return without a value and so
    // cannot stand in a function that returns a header.
    EXPECT_FALSE(Convert(SegyFormatCode));
    const auto result = ReadOnlyOutput();
    EXPECT_EQ(result.headers.size(), 1U);
    // An empty result gives a default header, so the caller's comparisons fail normally instead of
    // indexing past the end.
    return result.headers.empty() ? shell::TTraceHeader{} : result.headers[0];
  }

  // Converts the segyio fixture of 16-bit samples (its header values are listed in
  // data/make_segy_fixtures.py).
  ProfileWithHeaders ConvertSegyioFixture(const std::string& name = "fixture1.sgy") {
    // The copy's name matters to callers that test companion files, which are found from the name
    // of the SEG-Y file.
    CopyFixture("segy_3_big.sgy", name);
    ChooseFiles({name});
    EXPECT_FALSE(Convert(SegyFormatCode));
    return ReadOnlyOutput();
  }
};

TEST_F(SegyHeaderTest, CoordinateScalersAndTheirOptions) {
  struct Case {
    int16_t scaler;
    bool inDegree;
    bool ignoreScaler;  // with the entered factor 2
    double factor;
  };
  // A negative scaler divides, a positive one multiplies and 0 counts as 1. With -100 a ShotX of
  // 360 becomes 3.6; with 10 in arc seconds it becomes 360 * 10 / 3600 = 1 degree; with the scaler
  // ignored it becomes 360 * 2 = 720.
  for (const Case& c : {Case{-100, false, false, 0.01}, Case{0, false, false, 1}, Case{10, false, false, 10},
                        Case{10, true, false, 10.0 / 3600}, Case{-100, false, true, 2}}) {
    SeismicImport.CoordinatesInArcSeconds = c.inDegree;
    SeismicImport.IgnoreCoordinateScaler = c.ignoreScaler;
    // The entered factor is 2 in each round, so the first four cases also show that it has no
    // effect until the scaler is ignored.
    SeismicImport.CoordinateFactor = 2;
    const shell::TTraceHeader t = ConvertOneTrace({{71, 2, c.scaler}, {73, 4, 360}, {77, 4, -720}, {81, 4, 3600},
                                                   {85, 4, 36}, {37, 4, 36}});
    EXPECT_DOUBLE_EQ(t.ShotX, 360 * c.factor) << c.scaler;
    EXPECT_DOUBLE_EQ(t.ShotY, -720 * c.factor) << c.scaler;
    EXPECT_DOUBLE_EQ(t.RecX, 3600 * c.factor) << c.scaler;
    EXPECT_DOUBLE_EQ(t.RecY, 36 * c.factor) << c.scaler;
    // The distance from bytes 37-40 goes through the same factor as the coordinates: 36 with
    // scaler -100 gives 0.36.
    EXPECT_DOUBLE_EQ(t.Distance, 36 * c.factor) << c.scaler;
    EXPECT_DOUBLE_EQ(t.CMPX, (360 + 3600) * c.factor / 2) << c.scaler;
  }
}

TEST_F(SegyHeaderTest, ElevationsFallBackOnTheDatumAndTheReceiverOnTheSource) {
  struct Case {
    int64_t receiver, source, receiverDatum, sourceDatum, scaler;
    double recZ, shotZ;
  };
  // Nonzero elevations win over the datums: 12 and 30 with scaler 10 give 120 and 300. When both
  // are 0 the datums step in and are scaled too, 5 / 10 = 0.5 and 7 / 10 = 0.7. In the last case
  // the receiver takes the source's 30 and not its own datum 5, so the source comes first in the
  // fallback order.
  for (const Case& c : {Case{12, 30, 5, 7, 10, 120, 300}, Case{0, 0, 5, 7, -10, 0.5, 0.7},
                        Case{0, 30, 5, 7, 1, 30, 30}}) {
    const shell::TTraceHeader t = ConvertOneTrace(
        {{41, 4, c.receiver}, {45, 4, c.source}, {53, 4, c.receiverDatum}, {57, 4, c.sourceDatum}, {69, 2, c.scaler}});
    EXPECT_DOUBLE_EQ(t.RecZ, c.recZ) << c.receiver << " " << c.source;
    EXPECT_DOUBLE_EQ(t.ShotZ, c.shotZ) << c.receiver << " " << c.source;
  }
}

TEST_F(SegyHeaderTest, SampleIntervalsInTheProfilesTimeUnit) {
  struct Case {
    const char* unit;
    bool psNs;
    float increment;  // of 100 microseconds
  };
  // The stored number is 100. Without the option it means microseconds and is converted to the
  // profile's unit. With it, the number means picoseconds for an "ns" profile (100 ps = 0.1 ns)
  // and nanoseconds for the others (100 ns = 0.1 microseconds = 0.0001 ms). \xB5 is the micro sign
  // as a single byte.
  for (const Case& c : {Case{"ns", false, 100000}, Case{"ns", true, 0.1F}, Case{"\xB5s", false, 100},
                        Case{"\xB5s", true, 0.1F}, Case{"ms", false, 0.1F}, Case{"ms", true, 0.0001F}}) {
    shell::FileHeader.TimeDimension = c.unit;
    ImportSettings.PsNsTimeIncrement = c.psNs;
    const auto result = ConvertSegyioFixture();
    EXPECT_FLOAT_EQ(result.profile.header.TimeIncrement, c.increment) << c.unit << " " << c.psNs;
  }
}

TEST_F(SegyHeaderTest, TraceHeaderValuesOfTheSegyioFixture) {
  // With this option the profile's start time, checked at the end, must equal the delay of the
  // traces.
  ImportSettings.ReadStartTime = true;
  const auto result = ConvertSegyioFixture();

  ASSERT_EQ(result.headers.size(), 3U);
  int32_t stamp = 0;
  // Day 33, 10:20:30 and no hundredths. TimeCollect holds the same clock time as seconds of the
  // day, 36000 + 1200 + 30 = 37230, without the day.
  shell::EncodeHundredthsTime(stamp, 33, 10, 20, 30, 0);
  for (int32_t t = 0; t < 3; ++t) {
    const shell::TTraceHeader& h = result.headers[static_cast<size_t>(t)];
    EXPECT_EQ(h.TraceNumber, t + 1);
    EXPECT_EQ(h.FieldRecordNumber, 7);
    EXPECT_EQ(h.TraceInRecord, t + 1);
    EXPECT_EQ(h.EnsembleNumber, t == 0 ? 0 : 4);  // bytes 193-196
    EXPECT_EQ(h.TimeStamp, stamp);
    EXPECT_DOUBLE_EQ(h.TimeCollect, 10 * 3600 + 20 * 60 + 30);
    EXPECT_FLOAT_EQ(h.TimeDelay, 5e6F);  // 5 ms in ns
    EXPECT_DOUBLE_EQ(h.ShotX, 1);
    EXPECT_DOUBLE_EQ(h.ShotY, 2);
    EXPECT_DOUBLE_EQ(h.RecX, 3 * t);
    EXPECT_DOUBLE_EQ(h.RecY, 4 * t);
    EXPECT_DOUBLE_EQ(h.RecZ, 120);
    EXPECT_EQ(h.Marker, 0);  // markers are read only with "read marker"
  }
  EXPECT_DOUBLE_EQ(result.profile.header.StartTime, 5e6);
}

TEST_F(SegyHeaderTest, ARepeatedMarkerValueMarksOnlyItsFirstTrace) {
  // The preceding test leaves this option alone and expects marker 0 on the same three traces, so
  // the 101 below comes from switching it on.
  ImportConversion.ReadMarkerEvent = true;
  const auto result = ConvertSegyioFixture();

  ASSERT_EQ(result.headers.size(), 3U);
  EXPECT_EQ(result.headers[0].Marker, 0);
  EXPECT_EQ(result.headers[1].Marker, 101);  // "4", the first text of the comment file
  EXPECT_EQ(result.headers[2].Marker, 0);
}

// The fixture's receivers stand at (0, 0), (3, 4) and (6, 8). Each step is sqrt(9 + 16) = 5 long,
// so the distances add up to 0, 5 and 10 and the increment is 10 / 2 = 5.
TEST_F(SegyHeaderTest, ReceiverPathGivesDistancesAndTheTraceIncrement) {
  ImportSettings.ReadCoordinates = true;
  const auto result = ConvertSegyioFixture();

  ASSERT_EQ(result.headers.size(), 3U);
  EXPECT_DOUBLE_EQ(result.headers[0].Distance, 0);
  EXPECT_DOUBLE_EQ(result.headers[1].Distance, 5);
  EXPECT_DOUBLE_EQ(result.headers[2].Distance, 10);
  EXPECT_FLOAT_EQ(result.profile.header.TraceIncrement, 5);
}

TEST_F(SegyHeaderTest, TheTextualHeadersTraceIntervalIsTheTraceIncrement) {
  ImportConversion.ReadTraceIncrement = true;
  const auto result = ConvertSegyioFixture();
  EXPECT_FLOAT_EQ(result.profile.header.TraceIncrement, 0.25F);
}

TEST_F(SegyHeaderTest, ProceqCompanionGivesScanRateAntennaSpacingAndTimeStamps) {
  ImportConversion.ReadTraceIncrement = true;
  ImportSettings.SEGYProceqTimeStamp = true;
  // The unit's name and the number of units per metre are set as a pair; the spacings and the
  // increment below are in centimetres.
  shell::FileHeader.DistanceDimension = "CM";
  SeismicImport.DistanceUnitPerMeter = 100;
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the conversion looks for it.
  std::ofstream(inputDir_ + "/scan.csv", std::ios::binary)
      << "Scan Direction right to left\r\n[Scans/cm] 4\r\nAntenna spacing [cm] 5 7.5 < 9\r\n";
  struct Case {
    const char* name;
    float spacing;  // cm
  };
  // An _HF or _LF ending is dropped to find scan.csv and also chooses the antenna: _HF takes the
  // second spacing, 7.5, while _LF and a name without an ending take the first, 5.
  for (const Case& c : {Case{"scan_HF.sgy", 7.5F}, Case{"scan_LF.sgy", 5}, Case{"scan.sgy", 5}}) {
    // The three names lead to different output names, so the directory is emptied in each round to
    // leave ReadOnlyOutput a single profile.
    std::filesystem::remove_all(rawDataDir_);
    std::filesystem::create_directories(rawDataDir_);
    const auto result = ConvertSegyioFixture(c.name);

    EXPECT_EQ(SeismicImport.CompanionCsvFileName, inputDir_ + "/scan.csv") << c.name;
    EXPECT_FLOAT_EQ(result.profile.header.SRDistance, c.spacing) << c.name;
    EXPECT_FLOAT_EQ(result.profile.header.TraceIncrement, 0.25F) << c.name;  // 4 scans per cm
    // With the Proceq option TimeCollect is a packed number instead of seconds of the day: the day
    // starts at bit 32, the hour at bit 16 and the minute at bit 0, here 141734576148. The day
    // must be 64 bits wide before it is shifted by 32.
    ASSERT_EQ(result.headers.size(), 3U);
    // Bytes 157-164: year 0, day 33, hour 10, minute 20.
    EXPECT_DOUBLE_EQ(result.headers[0].TimeCollect, static_cast<double>((int64_t{33} << 32) + (10 << 16) + 20));
  }
}

TEST_F(SegyHeaderTest, ProceqGridCompanionGivesTheGeometryOfThisFilesLine) {
  ImportSettings.ReadCoordinates = true;
  // A row holds the line number, its length and the start in x and y. The rows stand in the order
  // 2, 4, 3, so they have to be matched by number and not by position.
  std::ofstream(inputDir_ + "/grid_2026-12-17_1200.csv", std::ios::binary)
      << "[Scans/cm] 4\nGridSize-X[m] 2\nGridSize-Y[m] 3\nGridSpacing-X[m] 1\nGridSpacing-Y[m] 1\n"
      << "Line 2 3.0 1.0 3.0\nLine 4 2.0 2.0 1.0\nLine 3 2.0 1.0 0.0\n";
  struct Case {
    const char* line;  // the 3 digits of the file name
    const char* direction;
    double xStart, xEnd, yStart, yEnd;
  };
  // Lines up to 3 (= 2 / 1 + 1) run along y, later ones along x; a start at the far edge runs back.
  for (const Case& c : {Case{"003", "Y", 1, 1, 0, 2}, Case{"002", "Y", 1, 1, 3, 0}, Case{"004", "X", 2, 0, 1, 1}}) {
    // "Z" is neither of the expected directions, so a value left by the previous round cannot pass
    // for a result.
    shell::FileHeader.ProfileDirection = "Z";
    bool found = false;
    ReadProceqCsvFile(inputDir_ + "/grid_L" + c.line + "_2026-12-17_1200.sgy", found);

    EXPECT_EQ(SeismicImport.CompanionCsvFileName, inputDir_ + "/grid_2026-12-17_1200.csv") << c.line;
    EXPECT_TRUE(found) << c.line;
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    EXPECT_EQ(h.ProfileDirection, c.direction) << c.line;
    EXPECT_DOUBLE_EQ(h.XStart, c.xStart) << c.line;
    EXPECT_DOUBLE_EQ(h.XEnd, c.xEnd) << c.line;
    EXPECT_DOUBLE_EQ(h.YStart, c.yStart) << c.line;
    EXPECT_DOUBLE_EQ(h.YEnd, c.yEnd) << c.line;
  }
}

TEST_F(SegyHeaderTest, WithoutAFileHeaderTheFirstTraceGivesTheSamplingAndTheChosenFormatTheSamples) {
  ImportSettings.ReadFileHeaderValues = false;
  struct Case {
    int32_t chosenFormat;
    std::string samples;  // three samples of each trace as stored
    std::vector<float> expected;
  };
  // The explicit length is needed because the literal contains zero bytes, at which a string built
  // from the pointer alone would end.
  const std::string words("\x00\x01\xFF\xFE\x7F\xFF", 6);  // 1, -2, 32767
  const std::string bytes("\x05\xFB\x7F\x00\x00\x00", 6);  // 5, -5, 127 and three bytes of padding
  for (const Case& c : {Case{3, words, {1, -2, 32767}}, Case{8, bytes, {5, -5, 127}}}) {
    // Only the 240-byte trace header is kept from this trace; its three zero samples serve to put
    // the count 3 into it. Bytes 117-118 carry the interval.
    std::string trace = SegyTrace({{117, 2, 250}}, {0, 0, 0}).substr(0, 240);
    // Format 8 stores one byte per sample, so the padding is cut off and a trace is 243 bytes long
    // instead of 246.
    trace += c.chosenFormat == 8 ? c.samples.substr(0, 3) : c.samples;
    SeismicImport.ChosenSampleFormat = c.chosenFormat;
    InputFile("noheadr1.sgy", trace + trace);
    ChooseFiles({"noheadr1.sgy"});

    ASSERT_FALSE(Convert(SegyFormatCode)) << c.chosenFormat;

    const auto result = ReadOnlyOutput();
    EXPECT_FLOAT_EQ(result.profile.header.TimeIncrement, 250000) << c.chosenFormat;  // 250 microseconds in ns
    ASSERT_EQ(result.profile.traces.size(), 2U) << c.chosenFormat;
    // The second trace is compared because it is found only if the length of the first was worked
    // out correctly.
    EXPECT_EQ(result.profile.traces[1], c.expected) << c.chosenFormat;
  }
}

TEST_F(SegyHeaderTest, SampleCountOptions) {
  struct Case {
    bool sweepLength, traceHeader, manual;
    std::vector<float> secondTrace;
  };
  // The binary header says 3 samples; the traces hold 4 (sample interval 1 ms, sweep 4 ms).
  const std::string file = SegyFileHeader(3, 3, {{3217, 2, 1000}, {3237, 2, 4}}) + SegyTrace({}, {1, 2, 3, 4}) +
                           SegyTrace({}, {5, 6, 7, 8});
  // The sweep gives 4 ms / 1 ms = 4 samples and the entered count is 4 as well. With trace-header
  // counts the second trace still begins at 5, so the file is stepped through by 4 samples while
  // the profile keeps the 3 of the binary header.
  for (const Case& c : {Case{true, false, false, {5, 6, 7, 8}}, Case{false, true, false, {5, 6, 7}},
                        Case{false, false, true, {5, 6, 7, 8}}}) {
    SeismicImport.UseSweepLength = c.sweepLength;
    ImportConversion.ReadTraceHeader = c.traceHeader;
    SeismicImport.ManualSampleNumber = c.manual;
    shell::FileHeader.NumberOfSamples = 4;  // as entered
    shell::FileHeader.TimeDimension = "ms";
    InputFile("counts01.sgy", file);
    ChooseFiles({"counts01.sgy"});

    ASSERT_FALSE(Convert(SegyFormatCode));

    const auto result = ReadOnlyOutput();
    ASSERT_EQ(result.profile.traces.size(), 2U) << c.sweepLength << c.traceHeader << c.manual;
    EXPECT_EQ(result.profile.traces[1], c.secondTrace) << c.sweepLength << c.traceHeader << c.manual;
  }
}

TEST_F(SegyHeaderTest, UnsignedSamplesAndCoordinatesAndIgnoredGroups) {
  SeismicImport.UnsignedSamples = true;
  SeismicImport.UnsignedCoordinates = true;
  SeismicImport.IgnoreGroupCoordinates = true;
  InputFile("unsigned.sgy", SegyFileHeader(3, 3) + SegyTrace({{73, 4, 0xFFFFFFFF}, {77, 4, 8}, {81, 4, 5}},
                                                             {0, -32768, -1}));
  ChooseFiles({"unsigned.sgy"});

  ASSERT_FALSE(Convert(SegyFormatCode));

  const auto result = ReadOnlyOutput();
  ASSERT_EQ(result.headers.size(), 1U);
  // The stored words are 0x0000, 0x8000 and 0xFFFF, which unsigned are 0, 32768 and 65535.
  EXPECT_EQ(result.profile.traces[0], (std::vector<float>{-32768, 0, 32767}));  // words less 32768
  EXPECT_DOUBLE_EQ(result.headers[0].ShotX, 4294967295.0);
  EXPECT_DOUBLE_EQ(result.headers[0].RecX, 4294967295.0);  // the source instead of the group
  // The group's Y was left 0 in the file, so 8 can come only from the source.
  EXPECT_DOUBLE_EQ(result.headers[0].RecY, 8);
}

// Little-endian bytes of `value` placed at 1-based `position` of `bytes`.
template <typename T>
void PutLittleEndianAt(std::string& bytes, size_t position, T value) {
  // The value is copied in the host's byte order, which is little-endian on a little-endian host.
  // The string must already reach position - 1 + sizeof value, since nothing is resized here.
  std::memcpy(bytes.data() + position - 1, &value, sizeof value);
}

TEST_F(SegyHeaderTest, PrismTraceHeaders) {
  ImportConversion.ReadTraceHeader = true;
  ImportConversion.ReadMarkerEvent = true;
  // The integers are big-endian as usual, and the three floating-point values are then laid over
  // them in little-endian order. The 1000 in bytes 73-76 must not turn up as ShotX, which is
  // expected from the double at byte 183.
  std::string trace = SegyTrace({{73, 4, 1000}, {81, 4, 7}, {89, 2, 2}, {237, 2, 1}, {239, 2, 40000}}, {1, 2});
  PutLittleEndianAt(trace, 41, 12.5F);
  PutLittleEndianAt(trace, 183, 4830.5);  // 48 degrees 30.5 minutes
  PutLittleEndianAt(trace, 191, 1115.25);
  InputFile("prismfil.sgy", SegyFileHeader(2, 3) + trace);
  ChooseFiles({"prismfil.sgy"});

  ASSERT_FALSE(Convert(SegyPrismFormatCode));

  const auto result = ReadOnlyOutput();
  ASSERT_EQ(result.headers.size(), 1U);
  const shell::TTraceHeader& h = result.headers[0];
  EXPECT_DOUBLE_EQ(h.ShotZ, 12.5);
  EXPECT_DOUBLE_EQ(h.RecZ, 12.5);
  // The degrees are the hundreds of the stored number and the rest is minutes: 4830.5 gives 48 +
  // 30.5 / 60, about 48.508.
  EXPECT_DOUBLE_EQ(h.ShotX, 48 + 30.5 / 60);
  EXPECT_DOUBLE_EQ(h.ShotY, 11 + 15.25 / 60);
  // "read marker": the group X becomes the distance and the receiver sits at the source.
  EXPECT_DOUBLE_EQ(h.Distance, 7);
  EXPECT_DOUBLE_EQ(h.RecX, h.ShotX);
  // 40000 does not fit a signed 16-bit number and would come out as -25536, so the marker has to
  // be read unsigned.
  EXPECT_EQ(h.Marker, 40000);
}

}  // namespace
}  // namespace io
