// "multi components": the x, y and z traces of each station file, chosen by the multicomponent
// file, rotated into the line's frame and written as three traces per station.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "io/import/MultiComponentImport.h"
#include "io/import/tests/ImportRunFixture.h"
#include "io/import/tests/TestTraceReader.h"

namespace io {
namespace {

// A written trace: its first sample and the header numbers of its station and component.
struct ComponentTrace {
  // Taken from index 1 of the trace buffer, since samples count from 1.
  float first = 0;
  int32_t station = 0;
  // 1, 2 and 3 for x, y and z, read from the field record number; the station comes from the
  // ensemble number.
  int32_t component = 0;
};

class MultiComponentImportTest : public importtest::ImportRunFixture {
 protected:
  void SetUp() override {
    ImportRunFixture::SetUp();
    ImportConversion.ConversionSequence = "multi components";
    // The path is set for every test, also for the one that never writes the file and expects the
    // run to fail over it.
    ImportConversion.GeometryFileName = inputDir_ + "/components.txt";
  }
  void WriteComponentFile(const std::string& text) const { InputFile("components.txt", text); }
  // Converts the station files, each of four traces (trace t holds 1000 t + i at sample i).
  static bool ConvertStations() { return Convert(20, importtest::TestTraceReaders(4)); }

  std::vector<ComponentTrace> WrittenTraces(const std::string& name) const {
    std::vector<ComponentTrace> traces;
    platform::RecordFile file;
    if (!shell::OpenTraceFile(file, Output(name))) {
      // The function returns a value, so a fatal ASSERT cannot be used here. The failure is
      // recorded and the empty list makes the caller's size check fail as well.
      ADD_FAILURE() << "cannot read " << name;
      return traces;
    }
    // Every read overwrites the shared trace buffer and header, so the loop copies the values it
    // needs before the next read.
    while (shell::ReadTrace(file, shell::Traces.TraceBuffer, shell::FileHeader.NumberOfSamples)) {
      const shell::TTraceRecord& header = shell::Traces.TraceHeader;
      traces.push_back({shell::Traces.TraceBuffer[1], header.EnsembleNumber, header.FieldRecordNumber});
    }
    return traces;
  }
};

struct StationCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  // File name, rotation, dip, number of components and then one angle per component in trace
  // order, all angles in degrees; -90 marks the vertical.
  const char* line;
  std::vector<float> firstSamples;  // of the written x, y and z trace
};

class StationRotationTest : public MultiComponentImportTest, public ::testing::WithParamInterface<StationCase> {};

TEST_P(StationRotationTest, TheChosenComponentsAreRotatedIntoTheLine) {
  // The station's line comes second, so the search has to pass an entry for another file. One case
  // writes the name in capitals and must still match the lower-case file.
  WriteComponentFile(std::string("other.dat 0 0 3 0 90 -90\r\n") + GetParam().line + "\r\n");
  InputFile("station01.dat", "");
  ChooseFiles({"station01.dat"});

  ASSERT_FALSE(ConvertStations());

  // The reader supplies four traces per station, but only the chosen x, y and z are written.
  EXPECT_EQ(ReadProfile(Output("STATION01.DAT")).header.NumberOfTraces, 3);
  const std::vector<ComponentTrace> traces = WrittenTraces("STATION01.DAT");
  ASSERT_EQ(traces.size(), 3U);
  for (size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    // The tolerance covers the float arithmetic of the rotation and the expected values rounded to
    // three decimals.
    EXPECT_NEAR(traces[k].first, GetParam().firstSamples[k], 0.01);
    EXPECT_EQ(traces[k].station, 1);
    EXPECT_EQ(traces[k].component, static_cast<int32_t>(k + 1));
  }
}

// Rotation by r gives x cos r - y sin r along the line and x sin r + y cos r across it, so 90
// degrees turns (1001, 2001) into (-2001, 1001). For a dip of 30 degrees x becomes 1001 * 0.8660 +
// 3001 * 0.5 = 2367.39 and z becomes 3001 * 0.8660 - 1001 * 0.5 = 2098.44. In the last case the 45
// degree trace is left out.
INSTANTIATE_TEST_SUITE_P(
    Stations, StationRotationTest,
    ::testing::Values(
        // Traces 1, 2 and 3 are x, y and z and keep their samples.
        StationCase{"unrotated", "station01.dat 0 0 3 0 90 -90", {1001, 2001, 3001}},
        // Turned by 90 degrees the second trace lies along the line and the first across it.
        StationCase{"rotated", "STATION01.DAT 90 0 3 0 90 -90", {-2001, 1001, 3001}},
        // A dip of 30 degrees tilts the along-line component and the vertical by 30 degrees.
        StationCase{"dipping", "station01.dat 0 30 3 0 90 -90", {2367.391F, 2001, 2098.442F}},
        // The vertical may come first and further components may follow.
        StationCase{"verticalFirst", "station01.dat 0 0 4 -90 45 0 90", {3001, 4001, 1001}}),
    [](const ::testing::TestParamInfo<StationCase>& info) { return std::string(info.param.name); });

// Turning perpendicular axes keeps the sum of the squares, so this check needs no expected
// samples. It holds only while XAngle and YAngle are 90 degrees apart, as in all six cases; in the
// last two y lies on the other side of x.
TEST(RotateComponentsTest, EveryRotationAndDipKeepsEachSamplesEnergy) {
  struct Case {
    float rotation, dip, xAngle, yAngle;
  };
  for (const Case c : {Case{0, 0, 0, 90}, Case{37, 0, 0, 90}, Case{0, 30, 0, 90}, Case{-120, 75, 45, 135},
                       Case{200, -60, 90, 0}, Case{15, 90, 10, -80}}) {
    SCOPED_TRACE(testing::Message() << c.rotation << " " << c.dip << " " << c.xAngle << " " << c.yAngle);
    StationComponents station;
    station.Rotation = c.rotation;
    station.Dip = c.dip;
    station.XAngle = c.xAngle;
    station.YAngle = c.yAngle;
    auto planes = std::make_unique<std::array<shell::SampleArray, 3>>();
    std::array<shell::SampleArray, 3>& p = *planes;
    const float samples[3][3] = {{1001, 2001, 3001}, {-5, 0.5F, 12}, {0, 0, -7}};
    // Samples start at index 1 of the arrays, while the table of inputs starts at 0.
    for (size_t i = 1; i <= 3; ++i) {
      for (size_t k = 0; k < 3; ++k) p[k][i] = samples[i - 1][k];
    }
    // The planes are rotated in place, so the energy before is taken from the table and not from
    // them.
    RotateComponents(station, p[0], p[1], p[2], 3);
    for (size_t i = 1; i <= 3; ++i) {
      const float* before = samples[i - 1];
      const double energyBefore = before[0] * before[0] + before[1] * before[1] + before[2] * before[2];
      const double energyAfter = p[0][i] * p[0][i] + p[1][i] * p[1][i] + p[2][i] * p[2][i];
      // The bound grows with the energy because the samples are floats: about 140 for the first
      // sample's 14012003, 0.0017 for the second's 169.25. The small constant keeps it above zero.
      EXPECT_NEAR(energyAfter, energyBefore, 1e-5 * energyBefore + 1e-6) << "sample " << i;
    }
  }
}

TEST_F(MultiComponentImportTest, EachStationFileAddsThreeTracesWithItsStationNumber) {
  WriteComponentFile("station01.dat 0 0 3 0 90 -90\nstation02.dat 0 0 3 0 90 -90\n");
  InputFile("station01.dat", "");
  InputFile("station02.dat", "");
  ChooseFiles({"station01.dat", "station02.dat"});

  ASSERT_FALSE(ConvertStations());

  // Both stations go into one output, named after the first file in capitals: two times three
  // traces.
  EXPECT_EQ(ReadProfile(Output("STATION01.DAT")).header.NumberOfTraces, 6);
  std::vector<int32_t> stations;
  for (const ComponentTrace& trace : WrittenTraces("STATION01.DAT")) stations.push_back(trace.station);
  EXPECT_EQ(stations, (std::vector<int32_t>{1, 1, 1, 2, 2, 2}));
}

struct StationFailure {
  const char* name;
  const char* componentFile;  // nullptr: there is none
  // The beginnings of the expected messages; the test appends the path of the component file. An
  // empty list means that the run ends without any message.
  std::vector<std::string> messages;
};

class StationFailureTest : public MultiComponentImportTest, public ::testing::WithParamInterface<StationFailure> {};

TEST_P(StationFailureTest, AStationWithoutItsComponentsEndsTheRunWithoutAnOutput) {
  const StationFailure& c = GetParam();
  if (c.componentFile != nullptr) WriteComponentFile(c.componentFile);
  InputFile("station01.dat", "");
  ChooseFiles({"station01.dat"});

  // True means that the run was ended; the successful conversions above return false.
  EXPECT_TRUE(ConvertStations());

  std::vector<std::string> expected;
  for (const std::string& message : c.messages) expected.push_back(message + inputDir_ + "/components.txt");
  EXPECT_EQ(prompter_.MessageTexts(), expected);
  // A failed run leaves neither the name of a converted file nor the file itself.
  EXPECT_TRUE(ImportConversion.ConvertedDataFile.empty());
  EXPECT_FALSE(std::filesystem::exists(Output("STATION01.DAT")));
}

// The first two cases fail on the component file itself and are reported. The others read well but
// give no usable station: no line for the file, no -90 among the angles, or no component at right
// angles to another (0 and 45).
INSTANTIATE_TEST_SUITE_P(
    Failures, StationFailureTest,
    ::testing::Values(StationFailure{"noComponentFile", nullptr, {"error during assigning multicomponent file "}},
                      StationFailure{"malformedLine", "station01.dat 0 zero 3 0 90 -90\n",
                                     {"error during reading multicomponent file "}},
                      StationFailure{"fileNotListed", "other.dat 0 0 3 0 90 -90\n", {}},
                      StationFailure{"noVertical", "station01.dat 0 0 3 0 90 45\n", {}},
                      StationFailure{"noCrossComponent", "station01.dat 0 0 3 0 45 -90\n", {}}),
    [](const ::testing::TestParamInfo<StationFailure>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace io
