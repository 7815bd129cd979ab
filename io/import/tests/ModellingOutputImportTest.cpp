// The modelling results read back: ASCII snapshots of the finite-difference program (header
// values, eight 10-character values a line, snapshots as ensembles, a file cut inside a trace)
// and coded seismograms of the layered-medium program (the deck-echo header, the sample codes,
// sixteen to a line, distances in km and the two components of a P-SV file).
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "headers/CodedSeismogramHeader.h"
#include "headers/IoState.h"
#include "io/import/ModellingOutputImport.h"
#include "io/import/tests/RadarFixtures.h"
#include "io/import/tests/SeismicImportFixture.h"
#include "shell/profile/ProfileState.h"

namespace io {
namespace {

using importtest::SeismicImportFixture;

// The buffer takes 63 characters and the closing zero; the 10 and 15 character fields printed
// through it fit, and snprintf would cut a longer text rather than write past the end.
std::string Printed(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// A snapshot file of `snapshots` snapshots of `traces` traces of `samples` samples (sample i of
// trace t is `value`(t, i), both from 1), its x origin 2.5, start time 0 and time step 0.05.
std::string SnapshotText(int traces, int samples, int snapshots, const std::function<double(int, int)>& value) {
  // The counts stand between fixed runs of blanks, so their columns move with the number of
  // digits: a trace count of 100 ends in column 11, a count of 1 in column 9.
  std::string text = "        " + std::to_string(traces) + "       " + std::to_string(samples) + "         0\r\n";
  text += "    2.500000    1.000000    0.000000    1.600000    0.000000    0.000000    0.050000\r\n";
  text += "        " + std::to_string(snapshots) + "    0.700000   49.999996    1.000000\r\n";
  // t runs on through all snapshots and does not start again: with 100 traces the second snapshot
  // begins at t = 101, and that is the number `value` gets.
  for (int t = 1; t <= traces * snapshots; ++t) {
    for (int i = 1; i <= samples; ++i) {
      text += Printed("%10.3E", value(t, i));
      // One break serves both conditions, so 16 samples give two full lines and no empty third
      // one.
      if (i % 8 == 0 || i == samples) text += "\r\n";
    }
  }
  return text;
}

class FdSnapshotImportTest : public SeismicImportFixture {
 protected:
  // The base SetUp runs first, so nothing in it can overwrite the format name set here.
  void SetUp() override {
    SeismicImportFixture::SetUp();
    ImportSettings.InputFormatName = "FD-total wavefield";  // the completion keeps the increment read
  }
};

TEST_F(FdSnapshotImportTest, SnapshotsBecomeEnsemblesOfOneProfile) {
  // With this target the profile takes its origin from the file, x 2.5 and y 0.7. The next test
  // leaves the target alone and expects an XStart of 0 although its file also says 2.5.
  ImportResult.ImportTarget = 2;  // as the modelling window converts
  InputFile("modelEY.DAT", SnapshotText(100, 500, 4, [](int, int) { return 0.0; }));
  const ProfileWithHeaders result = ConvertOne(FdSnapshotFormat, "modelEY.DAT");
  const shell::FileHeaderGlobals& h = result.profile.header;
  EXPECT_EQ(h.NumberOfTraces, 400);
  EXPECT_EQ(h.NumberOfSamples, 500);
  EXPECT_FLOAT_EQ(h.TimeIncrement, 0.05F);
  EXPECT_FLOAT_EQ(h.TraceIncrement, 0.05F);
  EXPECT_EQ(h.SortingType, "FD-Snapshots");
  EXPECT_EQ(h.DistanceDimension, "METER");
  EXPECT_EQ(h.XStart, 2.5);
  // 2.5 is exact in binary and can be compared exactly; 0.7 is not, so it is compared at float
  // precision.
  EXPECT_FLOAT_EQ(static_cast<float>(h.YStart), 0.7F);
  ASSERT_EQ(result.headers.size(), 400U);
  // Ensembles count from 0 and advance every 100 traces, as (trace - 1) / 100. The pairs cover
  // both ends of the file and both sides of the first border, 100 and 101.
  for (const auto& [trace, ensemble] : {std::pair{1, 0}, {100, 0}, {101, 1}, {200, 1}, {400, 3}}) {
    EXPECT_EQ(result.headers[static_cast<size_t>(trace - 1)].EnsembleNumber, ensemble) << trace;
  }
}

TEST_F(FdSnapshotImportTest, ValuesSpanFullLinesAndThePartOfALastLine) {
  // 21 samples: 8 + 8 + 5 fields.
  const auto value = [](int t, int i) { return -(100.0 * t + i); };
  // The values run from -101 to -221 and print like -1.010E+02, which fills all ten characters: no
  // blank separates two fields, only their columns do. Four digits hold each value without
  // rounding, so the comparison below can be exact.
  InputFile("snap.DAT", SnapshotText(1, 21, 2, value));
  const importtest::WrittenProfile profile = ConvertOne(FdSnapshotFormat, "snap.DAT").profile;
  ASSERT_EQ(profile.traces.size(), 2U);
  for (int t = 1; t <= 2; ++t) {
    for (int i = 1; i <= 21; ++i) EXPECT_EQ(profile.traces[t - 1][i - 1], value(t, i)) << t << " " << i;
  }
  // Converted from the import window, the window's geometry stays.
  EXPECT_EQ(profile.header.XStart, 0);
}

TEST_F(FdSnapshotImportTest, AFileEndingInsideATraceConvertsTheCompleteTracesAndSaysWhere) {
  std::string text = SnapshotText(1, 21, 3, [](int t, int i) { return t + i; });
  text.resize(text.size() - 15);  // into the last line of trace 3
  // Dropping the rest of the started line leaves the file ending on a line end, with 16 of the 21
  // samples of trace 3.
  text.resize(text.rfind("\r\n") + 2);
  InputFile("snap.DAT", text);
  ChooseFiles({"snap.DAT"});
  Convert(FdSnapshotFormat);
  EXPECT_EQ(ReadProfile(OnlyOutput()).traces.size(), 2U);
  // The message counts traces from 1 over the whole file, so with one trace per snapshot the third
  // snapshot is trace 3.
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"trace 3 of " + inputDir_ +
                                     "/snap.DAT is cut off by the end of the file - the traces before it are converted"});
}

TEST_F(FdSnapshotImportTest, ATraceWhoseLastValueIsNoNumberIsNotWritten) {
  std::string text = SnapshotText(1, 4, 3, [](int t, int i) { return t + i; });
  // The values are t + i, so trace 1 ends at 5 and the first 6 in the text is the last value of
  // trace 2. The replacement is ten characters long too, which keeps the later columns in place.
  text.replace(text.find(Printed("%10.3E", 2 + 4)), 10, "   garbage");
  InputFile("snap.DAT", text);
  const importtest::WrittenProfile profile = ConvertOne(FdSnapshotFormat, "snap.DAT").profile;
  EXPECT_EQ(profile.header.NumberOfTraces, 2);
  // Only trace 2 is missing. Trace 3 still follows, unlike after a cut file, where nothing comes
  // after the broken trace.
  EXPECT_EQ(profile.traces, (std::vector<std::vector<float>>{{2, 3, 4, 5}, {4, 5, 6, 7}}));
}

// --- Coded seismograms ---

struct Seismogram {
  double distance;           // km
  // The amplitude at full deflection; the codes are fractions of it.
  double maximum;
  // A sample is 0.00002 * (code - 50000) * maximum: 50000 is zero, 0 is minus the maximum, and
  // 75000 with a maximum of 2 gives 1.
  std::vector<int> codes;
};

// A coded seismogram file of `traces` with component flag `flag` and ISO `iso`.
std::string SeismogramText(int flag, int iso, const std::vector<Seismogram>& traces) {
  char line[128];
  std::string text = "          TWO LAYERS OVER A HALF SPACE\n";
  std::snprintf(line, sizeof line, "%5d%5d%5d%5d     NLAY, MDECK,  ISO,  ISS(4)\n", 3, 0, iso, flag);
  text += line;
  // These three lines match the layer count 3 printed above. The last one is the half space and
  // leaves its first two fields blank. Change the count and the lines together.
  text += "    0.0000    0.5000    1.5000    0.9000    1.0000     REFL. ZONE\n";
  text += "    0.5000    0.5000    2.0000    1.2000    1.0000     REFL. ZONE\n";
  text += "                        3.0000    1.8000    1.0000     REFL. ZONE\n";
  std::snprintf(line, sizeof line, "%5zu ZAHL DER SEISMOGRAMME = ZAHL DER DISTANZEN\n", traces.size());
  text += line;
  for (size_t k = 0; k < traces.size(); ++k) {
    text += Printed("%10.3f", traces[k].distance);
    // Seven distances fill a line; an eighth starts a second one.
    if (k % 7 == 6 || k + 1 == traces.size()) text += "\n";
  }
  text += " 9999.0000    0.1000  0.002000  0.300000  0.050000     V-R - IN TIME - INC\n";
  for (const Seismogram& s : traces) {
    // Each seismogram opens with a distance line and a line with its number of codes and its
    // maximum. The codes follow, and the distance is repeated to close it.
    std::snprintf(line, sizeof line, "%15.5f%15.5f%5d\n%10zu     %15.4E\n", s.distance, 0.1, 1, s.codes.size(), s.maximum);
    text += line;
    for (size_t i = 0; i < s.codes.size(); ++i) {
      // A code such as 50000 fills its five characters, so neighbouring codes touch and must be
      // split by column.
      std::snprintf(line, sizeof line, "%5d", s.codes[i]);
      text += line;
      if (i % 16 == 15 || i + 1 == s.codes.size()) text += "\n";
    }
    text += Printed("%15.5f", s.distance) + "\n";
  }
  return text;
}

TEST(CodedSeismogramHeaderTest, ReadsTheDeckEchoAndSwapsThePositionsForANegativeIso) {
  platform::testsupport::TempFolder folder;
  for (const int iso : {1, -1}) {
    SCOPED_TRACE(iso);
    TextLineInput text;
    ASSERT_TRUE(text.Open(folder.Write("seis.PSV", SeismogramText(0, iso, {{0.25, 1, {50000}}}))));
    CodedSeismogramHeader header;
    ASSERT_TRUE(ReadCodedSeismogramHeader(text, header));
    // The title is the first 20 characters of the line: ten blanks and ten letters and spaces.
    EXPECT_EQ(header.Title, "          TWO LAYERS");
    EXPECT_EQ(header.SeismogramCount, 1);
    EXPECT_EQ(header.ComponentFlag, 0);
    EXPECT_EQ(header.ReductionVelocity, 9999);
    EXPECT_EQ(header.StartTime, 0.1);
    // The file gives 0.002 s, the header holds milliseconds.
    EXPECT_FLOAT_EQ(header.SampleInterval, 2);
    // The file holds 0.3 before 0.05. A positive ISO takes them as position and offset, a negative
    // one the other way round.
    EXPECT_FLOAT_EQ(header.ShotPosition, iso > 0 ? 0.3F : 0.05F);
    EXPECT_FLOAT_EQ(header.ShotOffset, iso > 0 ? 0.05F : 0.3F);
    std::string first;
    // The header reader must stop right before the first seismogram: the next line read has to be
    // its distance line, 0.25 in 15 characters.
    ASSERT_TRUE(text.ReadLine(first));
    EXPECT_EQ(first.substr(0, 15), "        0.25000");
  }
  // Cut inside the distances: no header.
  const std::string whole = SeismogramText(1, 1, {{0.25, 1, {50000}}});
  TextLineInput text;
  // The ten-character form of 0.25 first occurs in the list of distances, so the text ends after
  // the count line, which announces one distance.
  ASSERT_TRUE(text.Open(folder.Write("cut.SH", whole.substr(0, whole.find("     0.250")))));
  CodedSeismogramHeader header;
  EXPECT_FALSE(ReadCodedSeismogramHeader(text, header));
}

class StratawaveImportTest : public SeismicImportFixture {};

TEST_F(StratawaveImportTest, CodesBecomeSamplesOfTheTraceMaximum) {
  // The scaling multiplies every sample, hence the factor 3 in the expected values below.
  shell::FileHeader.InputScaling = 3;
  std::vector<int> codes(35, 50000);  // 16 + 16 + 3 fields
  // The three special codes at 0, 17 and 34 lie on the first, second and third code line, so a
  // slip at a line change would show.
  codes[0] = 99999;
  codes[34] = 0;
  codes[17] = 75000;
  InputFile("seis.SH", SeismogramText(3, 1, {{0.25, 2, codes}, {0.5, 4, codes}}));
  const ProfileWithHeaders result = ConvertOne(StratawaveFormat, "seis.SH");
  const shell::FileHeaderGlobals& h = result.profile.header;
  EXPECT_EQ(h.NumberOfSamples, 35);
  EXPECT_FLOAT_EQ(h.TimeIncrement, 2);
  // Distances of 0.25 and 0.5 km become metres, in the profile header and in the receiver
  // positions of the traces.
  EXPECT_EQ(h.XStart, 250);
  EXPECT_EQ(h.XEnd, 500);
  ASSERT_EQ(result.profile.traces.size(), 2U);
  const std::vector<float>& first = result.profile.traces[0];
  EXPECT_FLOAT_EQ(first[0], 3 * 0.00002F * 49999 * 2);  // 1.99996 times the scaling
  EXPECT_EQ(first[1], 0);
  EXPECT_FLOAT_EQ(first[17], 3 * 0.5F * 2);
  // Code 0 is the lowest deflection: 0.00002 * -50000 = -1, times the maximum 2 and the scaling 3
  // gives -6.
  EXPECT_FLOAT_EQ(first[34], -3 * 2.0F);
  EXPECT_FLOAT_EQ(result.profile.traces[1][17], 3 * 0.5F * 4);
  EXPECT_EQ(result.headers[0].RecX, 250);
  EXPECT_EQ(result.headers[1].RecX, 500);
}

TEST_F(StratawaveImportTest, ASeismogramFileWrittenByNumpyReadsCodeForCode) {
  CopyFixture("twolayer.SH", "twolayer.SH");
  const importtest::WrittenProfile profile = ConvertOne(StratawaveFormat, "twolayer.SH").profile;
  EXPECT_EQ(profile.header.NumberOfSamples, 40);
  EXPECT_EQ(profile.header.NumberOfTraces, 6);
  const std::vector<float> read = AllSamples(profile);
  const std::vector<float> expected = ExpectedSamples("twolayer.expected");
  // A size mismatch ends the test here, before the loop could index past the shorter list.
  ASSERT_EQ(read.size(), expected.size());
  for (size_t i = 0; i < read.size(); ++i) EXPECT_FLOAT_EQ(read[i], expected[i]) << i;
}

TEST_F(StratawaveImportTest, APsvFileWithComponentFlag0GivesOneProfilePerComponent) {
  ImportConversion.ConversionSequence = "no";
  // Each distance occurs twice, the vertical component first and the horizontal one after it, so
  // the four seismograms make two profiles of two traces.
  const std::vector<Seismogram> traces = {
      {0.25, 1, {60000, 50000}}, {0.25, 1, {40000, 50000}}, {0.5, 1, {70000, 50000}}, {0.5, 1, {30000, 50000}}};
  InputFile("seis.PSV", SeismogramText(0, 1, traces));
  ChooseFiles({"seis.PSV"});
  ASSERT_FALSE(Convert(StratawaveFormat));
  const std::vector<std::string> outputs = importtest::DataFilesIn(rawDataDir_);
  ASSERT_EQ(outputs.size(), 2U);
  const importtest::WrittenProfile vertical = ReadProfile(Output(outputs[0]));
  const importtest::WrittenProfile horizontal = ReadProfile(Output(outputs[1]));
  // 60000 gives 0.00002 * 10000 * 1 = 0.2 and 70000 gives 0.4; the horizontal codes lie as far
  // below 50000 and give the negative values.
  EXPECT_EQ(vertical.traces, (std::vector<std::vector<float>>{{0.2F, 0}, {0.4F, 0}}));
  EXPECT_EQ(horizontal.traces, (std::vector<std::vector<float>>{{-0.2F, 0}, {-0.4F, 0}}));
}

TEST_F(StratawaveImportTest, ASeismogramCutOffIsNotConverted) {
  std::string text = SeismogramText(1, 1, {{0.25, 1, std::vector<int>(20, 60000)}, {0.5, 1, std::vector<int>(20, 60000)}});
  // The 30 characters are the closing distance line (16) and 14 of the 21 characters of the last
  // code line. Of that line code 17 and two digits of code 18 remain.
  text.resize(text.size() - 30);
  InputFile("seis.SH", text);
  ChooseFiles({"seis.SH"});
  Convert(StratawaveFormat);
  EXPECT_EQ(ReadProfile(OnlyOutput()).traces.size(), 1U);
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"trace 2 of " + inputDir_ +
                                     "/seis.SH is cut off by the end of the file - the traces before it are converted"});
}

}  // namespace
}  // namespace io
