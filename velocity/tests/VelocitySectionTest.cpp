// The velocity section of a 2D model: the weighted RMS velocities of the bracketing models per
// trace, its header, and what it says about the model files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/RecordFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"
#include "velocity/VelocitySection.h"

namespace velocity {
namespace {

class VelocitySectionTest : public shell::scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    platform::CreateFolder(folder_ / "ROHDATA");
    shell::Globals.ProjectDir = folder_.Path();
    shell::FileHeader.DistanceDimension = "METER";
  }
  // A model at `position`: `first` down to 10 m, then `second`.
  void Model(const std::string& name, float position, float first, float second, float secondBottom = 30) {
    folder_.Write("ROHDATA/" + name, "m\r\nMETER\r\n" + std::to_string(position) + " 0\r\n0 " + std::to_string(first) +
                                         "\r\n10 " + std::to_string(first) + "\r\n10 " + std::to_string(second) +
                                         "\r\n" + std::to_string(secondBottom) + " " + std::to_string(second) +
                                         "\r\n");
  }
  // Every trace of the section's file: samples 1..n of trace t at [t - 1][s - 1].
  static std::vector<std::vector<float>> Traces(const std::string& file) {
    EXPECT_TRUE(shell::ReadDataFileHeader(file));
    platform::RecordFile in;
    EXPECT_TRUE(shell::OpenTraceFileQuietly(in, file));
    const int32_t n = shell::FileHeader.NumberOfSamples;
    std::vector<std::vector<float>> traces;
    std::vector<float> samples(static_cast<size_t>(n) + 1);
    for (int64_t t = 0; t < shell::FileSizeRecord64(in); ++t) {
      if (!shell::ReadTrace(in, samples, n)) break;
      traces.emplace_back(samples.begin() + 1, samples.end());
    }
    return traces;
  }
};

// RMS velocity down to the sample at depth z (a whole number of metres) of a model of v1 down to
// 10 m and v2 below: each metre step takes the velocity at its lower end, so the step that ends
// at 10 m is already at v2.
double Rms(double v1, double v2, double z) {
  if (z <= 0) return v1;
  const double t1 = std::min(z, 9.0) / v1, t2 = std::max(0.0, z - 9) / v2;
  return std::sqrt((v1 * v1 * t1 + v2 * v2 * t2) / (t1 + t2));
}

TEST_F(VelocitySectionTest, TracesWeightTheRmsVelocitiesOfTheBracketingModels) {
  Model("LEFT.VEL", 0, 1000, 2000);
  Model("RIGHT.VEL", 100, 1500, 3000);
  const VelocitySectionResult result =
      Write2DModelVelocitySection({"RIGHT.VEL", "LEFT.VEL"}, 1, {0, 100, 0, 20, 5, 21}, "SECTION");
  ASSERT_TRUE(result.Written);
  EXPECT_EQ(result.FileName, folder_ / "ROHDATA/SECTION.DAT");
  const std::vector<std::vector<float>> traces = Traces(result.FileName);
  ASSERT_EQ(traces.size(), 5U);
  for (int k : {1, 11, 16, 21}) {
    const double z = k - 1;
    EXPECT_NEAR(traces[1][k - 1], 0.75 * Rms(1000, 2000, z) + 0.25 * Rms(1500, 3000, z), 0.05) << z;  // at 25
    EXPECT_NEAR(traces[0][k - 1], Rms(1000, 2000, z), 0.05) << z;
    EXPECT_NEAR(traces[4][k - 1], Rms(1500, 3000, z), 0.05) << z;  // the right model alone
  }
  EXPECT_FLOAT_EQ(result.MinVelocity, 1000);
  EXPECT_NEAR(result.MaxVelocity, Rms(1500, 3000, 20), 0.05);

  const shell::FileHeaderGlobals& h = shell::FileHeader;
  EXPECT_EQ(h.DataFormat, 1);
  EXPECT_EQ(h.ProfileDirection.Str(), "X");
  EXPECT_EQ(h.NumberOfTraces, 5);
  EXPECT_FLOAT_EQ(h.TraceIncrement, 25);
  EXPECT_FLOAT_EQ(h.TimeIncrement, 1);
  EXPECT_DOUBLE_EQ(h.StartTime, 0);
  EXPECT_EQ(h.YAxisText, "depth [METER]");
  EXPECT_EQ(h.TimeDimension.Str(), "METER");
  EXPECT_FLOAT_EQ(h.AmplitudeZeroLevel, (result.MinVelocity + result.MaxVelocity) / 2);
  EXPECT_FLOAT_EQ(h.PlotScale, 4096 / (result.MaxVelocity - result.MinVelocity));
  EXPECT_EQ(h.DataFileNames[5], result.FileName);
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(VelocitySectionTest, WithoutModelsNoTraceAndEachFileReadOnce) {
  // Three models at 0, 50, 100 (two with a gradient layer) and a file that is not there: a pass
  // over the traces changes its bracket three times, yet the missing file is reported once and
  // the gradients are warned of once.
  Model("A.VEL", 0, 1000, 1000);
  folder_.Write("ROHDATA/B.VEL", "m\r\nMETER\r\n50 0\r\n0 1000\r\n10 1100\r\n10 1100\r\n");  // a gradient layer
  folder_.Write("ROHDATA/C.VEL", "m\r\nMETER\r\n100 0\r\n0 1000\r\n10 1200\r\n10 1200\r\n");  // another
  const VelocitySectionResult result =
      Write2DModelVelocitySection({"A.VEL", "GONE.VEL", "B.VEL", "C.VEL"}, 1, {-10, 110, 0, 20, 13, 5}, "");
  ASSERT_TRUE(result.Written);
  EXPECT_EQ(result.FileName, folder_ / "DUMMYDAT.DAT");
  EXPECT_EQ(prompter_.MessageTexts(),
            (std::vector<std::string>{"1D-velocityfile " + (folder_ / "ROHDATA/GONE.VEL") +
                                          " not found - velocities set to 0",
                                      "a vertical gradient found within any vel-file - gradient will be ignored"}));
  EXPECT_EQ(result.TracesWritten, 13);

  prompter_.Clear();
  const VelocitySectionResult empty = Write2DModelVelocitySection({}, 1, {0, 100, 0, 20, 10, 5}, "EMPTY");
  ASSERT_TRUE(empty.Written);
  EXPECT_TRUE(Traces(empty.FileName).empty());
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 0);
  EXPECT_TRUE(prompter_.Messages().empty());

  // Fewer than two points a direction are refused, nothing written.
  EXPECT_FALSE(Write2DModelVelocitySection({"A.VEL"}, 1, {0, 100, 0, 20, 1, 5}, "ONE").Written);
  EXPECT_FALSE(platform::FileExists(folder_ / "ROHDATA/ONE.DAT"));
  EXPECT_EQ(prompter_.LastMessageText(), "x-points must be at least 2 and y-points 2 to 65500");
}

}  // namespace
}  // namespace velocity
