// Layer velocity files from manual values, amplitude calibration, pick velocities and
// multi-offset picks, with their refusals and notes.
#include "picks/LayerVelocityFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "pickfiles/tests/LayerPickFilesFixture.h"
#include "shell/scans/ScanState.h"
#include "velocity/VelocityState.h"

namespace picks {
namespace {

using testsupport::LayerPick;

// Each test fills shows_ and request_, runs Create() and reads the written file back through
// Lines() and Velocity(). The velocities are thus checked as printed, rounded to three decimals.
class LayerVelocityFileTest : public testsupport::LayerPickFilesTest {
 protected:
  // Positions 0 to 4 in steps of 1 give five data lines, so a file with these settings has seven
  // lines including its two head lines. Data line i lies at position i - 1.
  void SetUp() override {
    LayerPickFilesTest::SetUp();
    shell::FileHeader.TraceIncrement = 1;
    shows_.LayerShowStart = 0;
    shows_.LayerShowEnd = 4;
    shows_.LayerShowIncrement = 1;
    shows_.LayerShowOutputFileName = PathOf("ASCII/V.VLA");
  }

  // Hides the base class function of the same name, hence the qualified call. A pick in values is
  // given as position, time, amplitude and velocity, and trailing members may be left out.
  void AddPickFile(const std::string& name, int32_t layer, float offset, const std::vector<LayerPick>& values) {
    LayerPickFilesTest::AddPickFile(name, {layer, "", 0, offset}, values);
  }

  // Turns the failure flag into a success result. request_ is handed over itself, not a copy, and
  // the call can change it: amplitude calibration resets its VelocityType.
  bool Create() {
    bool failed = false;
    CreateLayerVelocityFile(request_, failed);
    return !failed;
  }

  // The lines of the written file without their padding; every line is 1111 characters and CR LF.
  std::vector<std::string> Lines() {
    // A line of 1111 characters holds a position of 10, then 100 layer fields of 11 and one more
    // character. With CR LF that makes 1113 bytes, and any other file size is reported here.
    const std::string content = Contents(shows_.LayerShowOutputFileName);
    EXPECT_EQ(content.size() % 1113, 0U);
    std::vector<std::string> lines;
    // The bound leaves out an incomplete last line, so substr always gets a full record even after
    // the size check above has failed.
    for (std::size_t at = 0; at + 1113 <= content.size(); at += 1113) {
      EXPECT_EQ(content.substr(at + 1111, 2), "\r\n");
      std::string line = content.substr(at, 1111);
      // For a line of blanks only, find_last_not_of returns npos, and npos + 1 wraps to 0, so the
      // whole line is erased and an empty string is stored.
      line.erase(line.find_last_not_of(' ') + 1);
      lines.push_back(line);
    }
    return lines;
  }
  // Velocity of layer k on data line i (1-based, after the two head lines) as written.
  static double Velocity(const std::vector<std::string>& lines, std::size_t i, std::size_t k) {
    return std::stod(lines.at(i + 1).substr(10 + (k - 1) * 11 + 1, 10));
  }

  // Keeps its values between several Create() calls of one test, including what the call itself
  // changed, so a test must set again whatever the next run depends on.
  LayerVelocityRequest request_;
};

// From 0 to 5 in steps of 2.5 there are the positions 0, 2.5 and 5, which with the two head lines
// makes five lines. Layer 2 gets no velocity and is written as 0.000.
TEST_F(LayerVelocityFileTest, ManualLayersNeedNoPickFileAndRepeatTheirVelocities) {
  shows_.LayerVelocities[1] = 0.1F;
  shows_.LayerVelocities[3] = 0.125F;
  shows_.LayerShowEnd = 5;
  shows_.LayerShowIncrement = 2.5F;
  ASSERT_TRUE(Create());
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 5U);
  EXPECT_EQ(lines[0], "manually entered velocity file");
  EXPECT_EQ(lines[1], "layer velocities");
  std::string expected = "      2.50      0.100      0.000      0.125";
  // All 100 layer columns are written, however few layers are in use, so the remaining 97 are
  // appended as zeros.
  for (int k = 4; k <= 100; ++k) expected += "      0.000";
  EXPECT_EQ(lines[3], expected);
  EXPECT_EQ(lines[4].substr(0, 21), "      5.00      0.100");
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(LayerVelocityFileTest, AConstructionChangeAsksForNewManualVelocitiesFromItsPosition) {
  shell::EditValues.Count = 1;  // no data file loaded: the marker positions stay as they are
  shell::EditValues.Values[1] = 2;
  shows_.LayerVelocities[1] = 0.1F;
  request_.UseConstructionChanges = true;
  std::vector<int32_t> asked;
  // The callback changes shows_ while the file is being built. The velocities therefore have to be
  // read again after it returns; values copied beforehand would leave 0.1 on every line.
  request_.AskConstructionChangeVelocities = [&](int32_t marker) {
    asked.push_back(marker);
    shows_.LayerVelocities[1] = 0.2F;
  };
  ASSERT_TRUE(Create());
  EXPECT_EQ(asked, std::vector<int32_t>{1});
  const std::vector<std::string> lines = Lines();
  EXPECT_DOUBLE_EQ(Velocity(lines, 2, 1), 0.1);
  EXPECT_DOUBLE_EQ(Velocity(lines, 3, 1), 0.2);
  EXPECT_DOUBLE_EQ(Velocity(lines, 5, 1), 0.2);
}

// Three layers of 0.1, 0.08 and 0.12 m/ns down to 20, 50 and 70 ns; the picks carry the mean
// (root-mean-square) velocities down to each boundary.
TEST_F(LayerVelocityFileTest, PickMeanVelocitiesBecomeTheLayerVelocitiesOfTheModel) {
  const double v[] = {0.1, 0.08, 0.12};
  const double t[] = {20, 50, 70};
  double sum = 0;
  double previous = 0;
  for (int n = 0; n < 3; ++n) {
    // Adds velocity squared times the time spent in the layer; the root of the sum over the total
    // time is the mean velocity. Layer 2: (0.01 x 20 + 0.0064 x 30) / 50 = 0.00784, whose root is
    // 0.0885.
    sum += v[n] * v[n] * (t[n] - previous);
    previous = t[n];
    std::vector<LayerPick> picks;
    for (int x = 0; x <= 4; ++x) picks.push_back({static_cast<double>(x), t[n], 0, static_cast<float>(std::sqrt(sum / t[n]))});
    AddPickFile("L" + std::to_string(n + 1), n + 1, 0, picks);
    // All three layers must be set to pick velocities, because the conversion into layer
    // velocities is refused when a layer above is manual.
    shows_.LayerVelocityTypes[static_cast<std::size_t>(n + 1)] = PickVelocities;
  }
  // The same picks serve both kinds. As mean velocities they come out as entered, 0.0885 and
  // 0.0986 printed as 0.089 and 0.099; as layer velocities the conversion has to recover 0.08 and
  // 0.12.
  for (const int32_t type : {LayerVelocityKindLayer, LayerVelocityKindMean}) {
    request_.VelocityType = type;
    ASSERT_TRUE(Create());
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 7U);
    EXPECT_EQ(lines[0], "velocity file based on multioffset data or on pick velocities");
    EXPECT_EQ(lines[1], type == LayerVelocityKindLayer ? "layer velocities" : "mean velocities");
    for (std::size_t i = 1; i <= 5; ++i) {
      EXPECT_DOUBLE_EQ(Velocity(lines, i, 1), 0.1);
      EXPECT_DOUBLE_EQ(Velocity(lines, i, 2), type == LayerVelocityKindLayer ? 0.08 : 0.089);
      EXPECT_DOUBLE_EQ(Velocity(lines, i, 3), type == LayerVelocityKindLayer ? 0.12 : 0.099);
    }
  }
}

// Layers of 100, 250 and 300 with boundaries dipping by 0.0015 time units a distance unit: the
// dip from the slope of each boundary's pick velocities (s = slope x velocity / 2) corrects the
// conversion, the angles refracted into the layers below taking their cosine from their sine.
TEST_F(LayerVelocityFileTest, DipCorrectionUsesTheCosineOfTheRefractedAngle) {
  // The velocities are this large so that the small slope still gives a noticeable dip: for the
  // third boundary the mean velocity is about 235, and the sine is 0.0015 x 235 / 2, about 0.18.
  const double layerVelocity[] = {100, 250, 300};
  const double t0[] = {20, 50, 70};
  const double slope = 0.0015;
  float mean[3];
  double sum = 0;
  double previous = 0;
  for (int n = 0; n < 3; ++n) {
    sum += layerVelocity[n] * layerVelocity[n] * (t0[n] - previous);
    previous = t0[n];
    mean[n] = static_cast<float>(std::sqrt(sum / t0[n]));
    std::vector<LayerPick> picks;
    // Each boundary's time grows linearly with x while its velocity stays constant, so the slope
    // is the same wherever it is determined along the line.
    for (int x = 0; x <= 4; ++x) picks.push_back({static_cast<double>(x), t0[n] + slope * x, 0, mean[n]});
    AddPickFile("D" + std::to_string(n + 1), n + 1, 0, picks);
    shows_.LayerVelocityTypes[static_cast<std::size_t>(n + 1)] = PickVelocities;
  }
  request_.PickCorrectDip = true;
  request_.PickCorrectDipCalculateSize = 1;
  ASSERT_TRUE(Create());
  const double t1 = t0[0] + 2 * slope;
  const double t2 = t0[1] + 2 * slope;
  const double t3 = t0[2] + 2 * slope;
  const auto cosineOfDip = [&](double m) { return std::sqrt(1 - std::pow(slope * m * 0.5, 2)); };
  // The first layer is expected without a dip correction: its velocity is the mean velocity of the
  // first boundary.
  const double v1 = mean[0];
  const double c2 = cosineOfDip(mean[1]);
  // The conversion from mean to layer velocity with the squared mean velocity of the lower
  // boundary reduced by the squared cosine of its dip. The factors 0.5 turn two-way into one-way
  // times. The result is about 247.
  const double v2 = std::sqrt((t2 * 0.5 * c2 * c2 * mean[1] * mean[1] - v1 * v1 * t1 * 0.5) / ((t2 - t1) * 0.5));
  const double c3 = cosineOfDip(mean[2]);
  const double sine = slope * mean[2] * 0.5 * v2 / v1;  // of the angle refracted into layer 2
  // Gives the third layer's velocity for a chosen cosine of the refracted angle, so that the two
  // ways of forming that cosine can be compared with the same formula.
  const auto third = [&](double refractedCosine) {
    const double g = c3 * c3 / (refractedCosine * refractedCosine);
    const double q = t3 * 0.5 * c3 * c3 * mean[2] * mean[2] - v1 * v1 * t1 * 0.5 - v2 * v2 * (t2 - t1) * 0.5 * g;
    return std::sqrt(q / ((t3 - t2) * 0.5));
  };
  const std::vector<std::string> lines = Lines();
  EXPECT_NEAR(Velocity(lines, 3, 1), v1, 0.001);
  EXPECT_NEAR(Velocity(lines, 3, 2), v2, 0.002);
  EXPECT_NEAR(Velocity(lines, 3, 3), third(std::sqrt(1 - sine * sine)), 0.002);
  // Guards the test itself. With a sine of about 0.44 the root gives a cosine of 0.90 and
  // cos(sine) gives 0.91, which moves the result by nearly 3. With a smaller dip both could meet
  // the tolerance above.
  EXPECT_GT(std::abs(third(std::sqrt(1 - sine * sine)) - third(std::cos(sine))), 0.1) << "the case tells them apart";
}

// Two layers of relative permittivity 4 and 9: the boundary reflects r = (R - v) / (R + v) of
// the reference amplitude, R and v the velocities above and below.
TEST_F(LayerVelocityFileTest, AmplitudeCalibrationInvertsTheReflectionCoefficient) {
  // The velocities are 0.15 and 0.1, so r = 0.05 / 0.25 = 0.2 and the picks get amplitude 20 for a
  // reference of 100. Going back, 0.15 x (1 - 0.2) / (1 + 0.2) = 0.1.
  const double upper = 0.3 / std::sqrt(4.0);
  const double lower = 0.3 / std::sqrt(9.0);
  const double r = (upper - lower) / (upper + lower);
  std::vector<LayerPick> boundary;
  for (int x = 0; x <= 4; ++x) boundary.push_back({static_cast<double>(x), 30, static_cast<float>(r * 100)});
  AddPickFile("B1", 1, 0, boundary);
  // Layer numbers 101 and 0 lie outside the 100 layers of the file. These two files must have no
  // influence on the velocities and lead to a single note between them.
  AddPickFile("X", 101, 0, {{2, 30, 1}});
  AddPickFile("Y", 0, 0, {{2, 30, 1}});
  // The calibration runs downwards and needs a velocity to start from. Layer 1 supplies it here,
  // and the picks of its lower boundary then yield layer 2.
  shows_.LayerVelocities[1] = static_cast<float>(upper);
  shows_.LayerVelocityTypes[1] = AmplitudeCalibration;
  shows_.LayerVelocityTypes[2] = AmplitudeCalibration;
  request_.ReferenceAmplitudeText = "100";
  request_.VelocityType = LayerVelocityKindMean;
  ASSERT_TRUE(Create());
  // The mean velocities asked for are not available with calibration: the call switches the
  // caller's request to layer velocities, and the head line follows.
  EXPECT_EQ(request_.VelocityType, LayerVelocityKindLayer);
  const std::vector<std::string> lines = Lines();
  EXPECT_EQ(lines[0], "velocity file based on reference amplitude 100.00 / corrected for:");
  EXPECT_EQ(lines[1], "layer velocities");
  for (std::size_t i = 1; i <= 5; ++i) {
    EXPECT_DOUBLE_EQ(Velocity(lines, i, 1), 0.15);
    EXPECT_DOUBLE_EQ(Velocity(lines, i, 2), 0.1);
  }
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"picks without assignment to any layers found - these picks are not used"});

  // With pick velocities on another layer the calibration gives way to manual velocities.
  AddPickFile("P", 3, 0, {{0, 50, 0, 0.07F}});
  shows_.LayerVelocityTypes[3] = PickVelocities;
  // The first run has changed this to layer velocities. Left so, the run would ask for a
  // conversion below layers that have become manual, which is refused.
  request_.VelocityType = LayerVelocityKindMean;
  // Drops the note of the first run, so that message 0 below belongs to the second one.
  prompter_.Clear();
  ASSERT_TRUE(Create());
  EXPECT_EQ(shows_.LayerVelocityTypes[2], ManualVelocity);
  EXPECT_EQ(prompter_.MessageTexts().at(0),
            "combination of multioffset picks and amplitude calibration not allowed - amplitude calibration will be "
            "cancelled");
  // The only pick of layer 3 is at position 0, yet its velocity also holds at position 2: a single
  // pick is carried along the line.
  EXPECT_DOUBLE_EQ(Velocity(Lines(), 3, 3), 0.07);
}

// All three picks share the offset 1.5, and a velocity needs arrivals at different offsets. The
// file is still written with velocity 0, and the three points give one note together.
TEST_F(LayerVelocityFileTest, SingleOffsetGroupsStoreNothingAndAreNoted) {
  AddPickFile("M", 1, 1.5F, {{0, 20}, {2, 20}, {4, 20}});
  shows_.LayerVelocityTypes[1] = MultiOffsetPicks;
  ASSERT_TRUE(Create());
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{
                "for some layerpoints only picks with one offset found - velocity interpolated there"});
  EXPECT_DOUBLE_EQ(Velocity(Lines(), 1, 1), 0);
}

TEST_F(LayerVelocityFileTest, CoresAtTheirAssignedTracesGiveTheLayerVelocities) {
  // Receivers at x = 10..14 for the positions 0..4; one core at each end of the line.
  shell::FileHeader.DataFileNames[1] =
      WriteProfile("LINE.DAT", {.traces = 5, .samples = 4},
                   [](int32_t t, shell::TTraceRecord& header, shell::SampleArray&) { header.RecX = 9 + t; });
  const std::string cores = folder_.Write("ASCII/LINE.COR",
                                          "CORE A\r\n10 0\r\n1 1.0 1 0.1 0.1\r\n2 2.0 1 0.15 0.2\r\n"
                                          "CORE B\r\n14 0\r\n1 1.0 1 0.3 0.3\r\n");
  velocity::CoreOptions.UseXYTraceHeaderCoordinates = true;
  shows_.LayerVelocityTypes[1] = CoreData;
  shows_.LayerVelocityTypes[2] = CoreData;
  prompter_.QueueOpenFiles({cores});
  ASSERT_TRUE(Create());
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "core-files(*.cor)|*.cor");
  // Core B at x = 14 is assigned to trace 5, the one whose receiver stands there (9 + 5).
  EXPECT_EQ(velocity::CoreTable.Cores[2].TraceNumber, 5);
  const std::vector<std::string> lines = Lines();
  EXPECT_EQ(lines[0], "velocity file based on coredata/1D-models");
  EXPECT_DOUBLE_EQ(Velocity(lines, 1, 1), 0.1);
  // Position 2 is halfway between the cores at traces 1 and 5, so the value is (0.1 + 0.3) / 2.
  EXPECT_DOUBLE_EQ(Velocity(lines, 3, 1), 0.2);  // between the cores
  EXPECT_DOUBLE_EQ(Velocity(lines, 5, 1), 0.3);
  EXPECT_DOUBLE_EQ(Velocity(lines, 5, 2), 0.2);  // core B has no layer 2: the last one holds

  // Without trace-header coordinates the cores lie at x 10 and 14, beyond the line.
  velocity::CoreOptions.UseXYTraceHeaderCoordinates = false;
  // Every run asks for the core file again, so another answer has to be queued before each
  // Create().
  prompter_.QueueOpenFiles({cores});
  ASSERT_TRUE(Create());
  // No core lies within positions 0 to 4 now, and the layer stays at 0 without the run being
  // refused.
  EXPECT_DOUBLE_EQ(Velocity(Lines(), 3, 1), 0);
}

TEST_F(LayerVelocityFileTest, CoreVelocitiesAreNotInterpolatedAcrossAConstructionChange) {
  // Cores at 0 and 8, a construction change at 4: each side keeps its own core's velocity.
  const std::string cores = folder_.Write("ASCII/LINE.COR",
                                          "CORE A\r\n0 0\r\n1 1.0 1 0.1 0.1\r\n"
                                          "CORE B\r\n8 0\r\n1 1.0 1 0.3 0.3\r\n");
  shows_.LayerShowEnd = 8;
  shows_.LayerVelocityTypes[1] = CoreData;
  for (const bool changes : {false, true}) {
    SCOPED_TRACE(changes);
    shell::EditValues.Count = 1;  // no data file loaded: the marker positions stay as they are
    shell::EditValues.Values[1] = 4;
    request_.UseConstructionChanges = changes;
    prompter_.QueueOpenFiles({cores});
    ASSERT_TRUE(Create());
    const std::vector<std::string> lines = Lines();
    // Position 4 is halfway, which gives 0.2 when interpolated. With the change, the position of
    // the marker itself still belongs to the left side and keeps 0.1.
    EXPECT_DOUBLE_EQ(Velocity(lines, 5, 1), changes ? 0.1 : 0.2);  // at the change
    // Position 5 interpolated is 0.1 + 0.2 x 5 / 8 = 0.225. With the change it is the first
    // position of the right side and takes core B's 0.3.
    EXPECT_DOUBLE_EQ(Velocity(lines, 6, 1), changes ? 0.3 : 0.225);
    EXPECT_DOUBLE_EQ(Velocity(lines, 9, 1), 0.3);
  }
}

TEST_F(LayerVelocityFileTest, RefusalsShowTheirMessageSetTheFlagAndWriteNothing) {
  // An existing file with known content shows whether a refused run has opened or emptied the
  // output: it must still read "kept" after each case.
  folder_.Write("ASCII/V.VLA", "kept");
  AddPickFile("P", 2, 0, {{0, 50, 0, 0.07F}});
  // Each case changes just the settings that lead to its refusal, starting from a setup that would
  // otherwise be written.
  const struct {
    const char* what;
    std::function<void()> set;
    std::string message;
  } cases[] = {
      {"increment snapped to 0",
       [&] { shows_.LayerShowIncrement = SnapToTraceIncrements(0.4F, shell::FileHeader.TraceIncrement); },
       "increment <= 0 - please change"},
      {"manual reference left empty", [&] { shows_.LayerVelocityTypes[2] = AmplitudeCalibration; },
       "reference signal amplitude = 0 - please check"},
      {"manual reference of a minus sign",
       [&] {
         shows_.LayerVelocityTypes[2] = AmplitudeCalibration;
         // A lone minus sign is not a number and has to count as amplitude 0, with the same
         // message as an empty field.
         request_.ReferenceAmplitudeText = "-";
       },
       "reference signal amplitude = 0 - please check"},
      {"core file dialog cancelled",
       [&] {
         shows_.LayerVelocityTypes[1] = CoreData;
         // An empty list of files stands for a dialog closed without a choice.
         prompter_.QueueOpenFiles({});
       },
       "no coredata file loaded"},
      {"range", [&] { shows_.LayerShowStart = 10; }, "wrong distance range choosen - please check"},
      {"pick files",
       [&] {
         // The layer must be set to pick velocities first, since manual layers need no pick files
         // and would not be refused.
         shows_.LayerVelocityTypes[2] = PickVelocities;
         shows_.LayerShowPickFiles.clear();
       },
       "no pick files choosen - please check"},
      {"positions", [&] { shows_.LayerShowEnd = 1048576; }, "number of picks too big - please change increment or start-, end-positions"},
      {"layer velocity over a manual layer", [&] { shows_.LayerVelocityTypes[2] = PickVelocities; },
       "transformation into layer velocities only allowed if the velocity determination for the upper layers is "
       "also set to multioffset picks or pick velocities"},
      {"unwritable file",
       [&] { shows_.LayerShowOutputFileName = PathOf("NOFOLDER/V.VLA"); },
       "error during writing file " + PathOf("NOFOLDER/V.VLA")},
  };
  // Taken after AddPickFile, so that restoring it also brings back the pick file list that one of
  // the cases clears.
  const LayerShowGlobals kept = shows_;
  for (const auto& c : cases) {
    shows_ = kept;
    // The request is reset as well, otherwise the reference text "-" would reach the later cases.
    request_ = {};
    prompter_.Clear();
    c.set();
    EXPECT_FALSE(Create()) << c.what;
    // Compares the whole list, so a refusal has to stop at its first message and must not add a
    // second one.
    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{c.message}) << c.what;
    EXPECT_EQ(Contents(PathOf("ASCII/V.VLA")), "kept") << c.what;
  }
  // 2.6 / 0.5 = 5.2 is rounded to 5 increments, which is 2.5.
  EXPECT_FLOAT_EQ(SnapToTraceIncrements(2.6F, 0.5F), 2.5F);
  EXPECT_FLOAT_EQ(SnapToTraceIncrements(0.25F, 0.5F), 0);  // half a trace increment rounds to even
}

}  // namespace
}  // namespace picks
