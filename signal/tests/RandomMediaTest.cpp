/*
 * Generates random media with fixed settings, reads the written field files back and checks their
 * statistics, layout and repeatability. The fixture redirects the parameter folder to a temporary
 * one, so a test chooses a file number, calls GenerateRandomMedium2D or GenerateRandomMedium3D and
 * passes the same number to ReadField. Correlation is measured with wrap-around at the grid edges
 * and compared with a closed formula for the normal spectrum, or with a second field of another
 * length. The last tests cover the calls that must leave no file: a cancel during the transform
 * and refused settings.
 */
#include "signal/RandomMedia.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "platform/Progress.h"
#include "platform/RecordingProgress.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/state/ShellState.h"

namespace processing {
namespace {

constexpr double MediaPi = std::numbers::pi;

// A parameter folder of its own, a scripted prompter, and the field files read back.
class RandomMediaTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    // The generators write their field files to this folder, so the redirection has to stand
    // before a test body runs.
    shell::Globals.ParameterDir = folder_.Path();
    platform::SetPrompter(&prompter_);
  }
  void TearDown() override {
    // The prompter is a member of the fixture, so the global pointer is cleared before the fixture
    // is destroyed.
    platform::SetPrompter(nullptr);
    SharedStateTest::TearDown();
  }

  std::string FieldPath(int number) const { return folder_ / ("DUMMY" + std::to_string(number) + ".STA"); }

  std::vector<float> ReadField(int number) const {
    // A file that does not exist reads as an empty vector, which is why several tests check the
    // size first.
    std::ifstream in(FieldPath(number), std::ios::binary);
    // The extra parentheses keep this line from being parsed as a function declaration.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> values(bytes.size() / 4);
    // The file is a plain run of four-byte floats. Copying the bytes avoids reading a char buffer
    // through a float pointer.
    std::memcpy(values.data(), bytes.data(), values.size() * 4);
    return values;
  }

  platform::ScriptedPrompter prompter_;

 private:
  platform::testsupport::TempFolder folder_;
};

// A 2D field as written: record x holds cells (x, 1..nz); cell(x, z) from 0.
struct MediumField2DView {
  // Refers to the caller's vector, which has to outlive the view.
  const std::vector<float>& values;
  int nx, nz;
  // x is the slow index and z the fast one. Adding the size after the first modulo handles
  // negative positions: with nx = 256, x = -1 becomes -1 + 256 = 255.
  double Cell(int x, int z) const { return values[((x % nx + nx) % nx) * nz + (z % nz + nz) % nz]; }
};

// Circular autocorrelation of a 2D field at a lag, relative to lag 0.
double MediumAutocorrelation(const MediumField2DView& f, int lagX, int lagZ) {
  // No mean is removed, which suits fields centred on 0. Thanks to the wrap-around each lag sums
  // over the same nx * nz cells, so lag 0 gives exactly 1. A field of zeros has no power to divide
  // by.
  double sum = 0;
  double power = 0;
  for (int x = 0; x < f.nx; ++x) {
    for (int z = 0; z < f.nz; ++z) {
      sum += f.Cell(x, z) * f.Cell(x + lagX, z + lagZ);
      power += f.Cell(x, z) * f.Cell(x, z);
    }
  }
  return sum / power;
}

double MediumStandardDeviation(const std::vector<float>& values) {
  double sum = 0;
  double squares = 0;
  for (float v : values) {
    sum += v;
    // Widened before the multiplication, so the squares of many thousand cells are formed and
    // summed in double.
    squares += static_cast<double>(v) * v;
  }
  const double mean = sum / static_cast<double>(values.size());
  // The mean of the squares minus the squared mean, divided by the full count rather than the
  // count less one.
  return std::sqrt(squares / static_cast<double>(values.size()) - mean * mean);
}

// The normal spectrum with correlation length a has the autocorrelation exp(-pi^2 lag^2 / (2 a^2)).
double NormalMediumAutocorrelation(double lag, double length) { return std::exp(-MediaPi * MediaPi * lag * lag / (2 * length * length)); }

TEST_F(RandomMediaTest, NormalFluctuationsHaveTheRequestedCorrelationLengthsAndSpread) {
  const int n = 256;
  // Preset to true, so the check after the call also shows that a successful run clears the flag.
  bool error = true;
  // Grid increments 0.5 (x) and 1 (z): a length of 4 is 8 cells along x and 4 cells along z.
  GenerateRandomMedium2D({.Dx = 0.5f,
                          .Nx = n,
                          .Nz = n,
                          .SpatialType = 1,
                          .ValueDistribution = 1,
                          .FileNumber = 1,
                          .CorrX = 4.0f,
                          .CorrZ = 8.0f,
                          .Variance = 2.0f},
                         error);
  ASSERT_FALSE(error);
  const std::vector<float> values = ReadField(1);
  ASSERT_EQ(values.size(), static_cast<size_t>(n * n));
  // CorrX / Dx = 4 / 0.5 and CorrZ = 8 at increment 1 both come to 8 cells, hence the length 8 in
  // both comparisons.
  const MediumField2DView field{values, n, n};
  for (int lag : {2, 3, 5}) {
    // The formula gives 0.73, 0.50 and 0.15 for lags 2, 3 and 5. One random field only
    // approximates these values, so the tolerance is wide.
    EXPECT_NEAR(MediumAutocorrelation(field, lag, 0), NormalMediumAutocorrelation(lag, 8), 0.08) << lag;
    EXPECT_NEAR(MediumAutocorrelation(field, 0, lag), NormalMediumAutocorrelation(lag, 8), 0.08) << lag;
  }
  // Compares the axes with each other, independent of the formula: equal lengths in cells have to
  // give equal correlation although the increments differ.
  EXPECT_NEAR(MediumAutocorrelation(field, 0, 2) - MediumAutocorrelation(field, 2, 0), 0.0, 0.08);
  // Normal values of unit spread, weighted by the normal spectrum: sqrt(pi / 32) * Variance,
  // whatever the correlation lengths.
  EXPECT_NEAR(MediumStandardDeviation(values), std::sqrt(MediaPi / 32) * 2.0, 0.06);

  // Members left out keep their defaults, and the named ones must follow the declaration order of
  // the struct. Dx is not set here, and the lengths 3 and 12 are compared directly as cells.
  GenerateRandomMedium2D({.Nx = n,
                          .Nz = n,
                          .SpatialType = 1,
                          .ValueDistribution = 1,
                          .FileNumber = 2,
                          .CorrX = 3.0f,
                          .CorrZ = 12.0f,
                          .Variance = 2.0f},
                         error);
  const std::vector<float> narrowAndWide = ReadField(2);
  const MediumField2DView anisotropic{narrowAndWide, n, n};
  EXPECT_NEAR(MediumAutocorrelation(anisotropic, 2, 0), NormalMediumAutocorrelation(2, 3), 0.08);
  // Lag 6 is half the length 12, for which the formula gives 0.29; the x direction above expects
  // 0.11 at lag 2 of 3.
  EXPECT_NEAR(MediumAutocorrelation(anisotropic, 0, 6), NormalMediumAutocorrelation(6, 12), 0.1);
  EXPECT_NEAR(MediumStandardDeviation(narrowAndWide), std::sqrt(MediaPi / 32) * 2.0, 0.08);

  // Fewer start cells at a lower density keep the spread.
  GenerateRandomMedium2D({.Nx = n,
                          .Nz = n,
                          .SpatialType = 1,
                          .ValueDistribution = 1,
                          .FileNumber = 3,
                          .CorrX = 4.0f,
                          .CorrZ = 4.0f,
                          .Variance = 2.0f,
                          .Density = 50.0f},
                         error);
  // sqrt(pi / 32) is about 0.313, so the target is 0.63 at Variance 2, as in the runs that leave
  // Density at its default.
  EXPECT_NEAR(MediumStandardDeviation(ReadField(3)), std::sqrt(MediaPi / 32) * 2.0, 0.1);
}

TEST_F(RandomMediaTest, CorrelationScalesWithTheLengthForEverySpectralShape) {
  const int n = 256;
  // Shape 1 is compared with its formula in the test above; these shapes are checked through
  // scaling alone, so no formula is needed for them. Files 10 and 11 are written anew for each
  // shape.
  for (int shape : {0, 2, 3}) {
    bool error = true;
    GenerateRandomMedium2D({.Nx = n, .Nz = n, .SpatialType = shape, .FileNumber = 10, .CorrX = 4.0f, .CorrZ = 4.0f},
                           error);
    GenerateRandomMedium2D({.Nx = n, .Nz = n, .SpatialType = shape, .FileNumber = 11, .CorrX = 8.0f, .CorrZ = 8.0f},
                           error);
    ASSERT_FALSE(error);
    const std::vector<float> shortValues = ReadField(10);
    const std::vector<float> longValues = ReadField(11);
    const MediumField2DView shortField{shortValues, n, n};
    const MediumField2DView longField{longValues, n, n};
    // Doubling the length doubles the lag of equal correlation, and correlation falls off.
    EXPECT_NEAR(MediumAutocorrelation(shortField, 2, 0), MediumAutocorrelation(longField, 4, 0), 0.1) << shape;
    // 3 / 4 and 6 / 8 are the same fraction of the length, so both fields should show the same
    // correlation.
    EXPECT_NEAR(MediumAutocorrelation(shortField, 0, 3), MediumAutocorrelation(longField, 0, 6), 0.1) << shape;
    // The scaling checks would also pass for a field of constant correlation; a drop of at least
    // 0.1 between lags 2 and 6 rules that out.
    EXPECT_GT(MediumAutocorrelation(longField, 2, 0), MediumAutocorrelation(longField, 6, 0) + 0.1) << shape;
  }
}

TEST_F(RandomMediaTest, EqualSettingsWithoutRandomStartWriteEqualFiles) {
  bool error = true;
  GenerateRandomMedium2D({.Dz = 2.0f,
                          .Nx = 32,
                          .Nz = 64,
                          .SpatialType = 2,
                          .FileNumber = 1,
                          .CorrX = 3.0f,
                          .CorrZ = 5.0f,
                          .Density = 30.0f},
                         error);
  const std::vector<float> first = ReadField(1);
  GenerateRandomMedium2D({.Dz = 2.0f,
                          .Nx = 32,
                          .Nz = 64,
                          .SpatialType = 2,
                          .FileNumber = 2,
                          .CorrX = 3.0f,
                          .CorrZ = 5.0f,
                          .Density = 30.0f},
                         error);
  ASSERT_FALSE(error);
  // Two missing files would both read as empty and compare equal, so the size is checked as well.
  EXPECT_EQ(first.size(), 32u * 64u);
  EXPECT_EQ(first, ReadField(2));

  GenerateRandomMedium3D({.Nx = 8,
                          .Nz = 16,
                          .Ny = 4,
                          .SpatialType = 1,
                          .ValueDistribution = 1,
                          .FileNumber = 3,
                          .CorrX = 2.0f,
                          .CorrZ = 2.0f,
                          .CorrY = 2.0f},
                         error);
  const std::vector<float> volume = ReadField(3);
  GenerateRandomMedium3D({.Nx = 8,
                          .Nz = 16,
                          .Ny = 4,
                          .SpatialType = 1,
                          .ValueDistribution = 1,
                          .FileNumber = 4,
                          .CorrX = 2.0f,
                          .CorrZ = 2.0f,
                          .CorrY = 2.0f},
                         error);
  ASSERT_FALSE(error);
  // The same guard for the volume, whose 512 values must be there before equality means anything.
  EXPECT_EQ(volume.size(), 8u * 16u * 4u);
  EXPECT_EQ(volume, ReadField(4));
  // Valid settings must not raise a message.
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(RandomMediaTest, MeanShiftsOnlyValuesAboveOnePercentOfTheVariance) {
  bool error = true;
  // Both runs use the same settings apart from Mean and the file number, so they start from the
  // same random values and can be compared cell by cell.
  GenerateRandomMedium2D({.Nx = 64, .Nz = 64, .SpatialType = 1, .FileNumber = 1, .CorrX = 4.0f, .CorrZ = 4.0f}, error);
  GenerateRandomMedium2D(
      {.Nx = 64, .Nz = 64, .SpatialType = 1, .FileNumber = 2, .CorrX = 4.0f, .CorrZ = 4.0f, .Mean = 10.0f}, error);
  const std::vector<float> plain = ReadField(1);
  const std::vector<float> shifted = ReadField(2);
  ASSERT_EQ(plain.size(), shifted.size());
  int unchanged = 0;
  for (size_t i = 0; i < plain.size(); ++i) {
    if (std::fabs(plain[i]) > 0.01f) {
      // Exact equality works because the expected value is formed by the same single float
      // addition.
      EXPECT_EQ(shifted[i], plain[i] + 10.0f);
    } else {
      EXPECT_EQ(shifted[i], plain[i]);
      ++unchanged;
    }
  }
  // Shows that some cells lay at or below the threshold, so the second branch was really tested.
  EXPECT_GT(unchanged, 0);
}

TEST_F(RandomMediaTest, DiscontinuousBodiesAreSeparateRectanglesAtLowDensity) {
  const int n = 64;
  bool error = true;
  GenerateRandomMedium2D(
      {.Nx = n, .Nz = n, .MediumType = 1, .FileNumber = 1, .CorrX = 4.0f, .CorrZ = 4.0f, .Density = 50.0f}, error);
  ASSERT_FALSE(error);
  const std::vector<float> values = ReadField(1);
  ASSERT_EQ(values.size(), static_cast<size_t>(n * n));
  struct Box {
    // The start values lie outside the grid on the wrong side, so the first cell found sets all
    // four limits.
    int x1 = 1 << 20, x2 = -1, z1 = 1 << 20, z2 = -1;
  };
  std::map<float, Box> bodies;
  for (int x = 0; x < n; ++x) {
    for (int z = 0; z < n; ++z) {
      const float v = values[x * n + z];
      // Zero is the background between the bodies.
      if (v == 0) continue;
      EXPECT_LE(std::fabs(v), 0.5f);
      // The value itself serves as the identity of a body, so two bodies with exactly the same
      // value would be merged into one box.
      Box& b = bodies[v];
      b.x1 = std::min(b.x1, x);
      b.x2 = std::max(b.x2, x);
      b.z1 = std::min(b.z1, z);
      b.z2 = std::max(b.z2, z);
    }
  }
  // Makes sure that the loop below has a fair number of bodies to examine.
  EXPECT_GT(bodies.size(), 20u);
  for (const auto& [value, box] : bodies) {
    // Lengths of 4 +- 50 %: at most 3 cells on each side of the start cell.
    EXPECT_LE(box.x2 - box.x1, 6);
    EXPECT_LE(box.z2 - box.z1, 6);
    // Without overlaps every body is a full rectangle of its value.
    for (int x = box.x1; x <= box.x2; ++x)
      for (int z = box.z1; z <= box.z2; ++z) EXPECT_EQ(values[x * n + z], value);
  }
}

TEST_F(RandomMediaTest, ThreeDimensionalFluctuationsFollowTheLengthsPerAxis) {
  const int nx = 64, nz = 16, ny = 64;
  bool error = true;
  GenerateRandomMedium3D({.Nx = nx,
                          .Nz = nz,
                          .Ny = ny,
                          .SpatialType = 1,
                          .ValueDistribution = 1,
                          .FileNumber = 5,
                          .CorrX = 3.0f,
                          .CorrZ = 3.0f,
                          .CorrY = 8.0f},
                         error);
  ASSERT_FALSE(error);
  const std::vector<float> values = ReadField(5);
  ASSERT_EQ(values.size(), static_cast<size_t>(nx * ny * nz));
  // Record (y, x) holds cells z; correlations along x and y over all z.
  const auto cell = [&](int x, int y, int z) { return values[(((y % ny) * nx) + (x % nx)) * nz + z]; };
  // y is the slowest index, then x, then z. The wrap in cell handles positions past the upper edge
  // only, so the lags passed must not be negative.
  const auto correlation = [&](int lagX, int lagY) {
    double sum = 0, power = 0;
    for (int y = 0; y < ny; ++y)
      for (int x = 0; x < nx; ++x)
        for (int z = 0; z < nz; ++z) {
          sum += cell(x, y, z) * cell(x + lagX, y + lagY, z);
          power += cell(x, y, z) * cell(x, y, z);
        }
    return sum / power;
  };
  // The formula gives 0.58 and 0.11 for lags 1 and 2 at length 3, and 0.50 for lag 3 at length 8.
  // Different lengths along x and y would expose swapped axes.
  EXPECT_NEAR(correlation(1, 0), NormalMediumAutocorrelation(1, 3), 0.08);
  EXPECT_NEAR(correlation(2, 0), NormalMediumAutocorrelation(2, 3), 0.08);
  EXPECT_NEAR(correlation(0, 3), NormalMediumAutocorrelation(3, 8), 0.1);
}

TEST_F(RandomMediaTest, ACancelDuringTheTransformWritesNoFile) {
  // The caller passes the shared cancel flag as the error flag, so Cancel stops the transform.
  platform::RecordingProgress progress;
  // Arms the progress object to request a cancel once position 1 is reported, while the
  // calculation is still running.
  progress.CancelAtPosition(1);
  platform::SetProgress(&progress);
  // The flag is global and also serves as the error argument, so it has to start as false.
  platform::CancelProcessing = false;
  GenerateRandomMedium2D({.Nx = 64, .Nz = 128, .SpatialType = 1, .FileNumber = 8, .CorrX = 4.0f, .CorrZ = 4.0f},
                         platform::CancelProcessing);
  EXPECT_TRUE(platform::CancelProcessing);
  EXPECT_FALSE(std::filesystem::exists(FieldPath(8)));

  // The first run left the flag set, so both the trigger and the flag are prepared again for the
  // 3D generator.
  progress.CancelAtPosition(1);
  platform::CancelProcessing = false;
  GenerateRandomMedium3D(
      {.Nx = 8, .Nz = 8, .Ny = 64, .SpatialType = 1, .FileNumber = 9, .CorrX = 2.0f, .CorrZ = 2.0f, .CorrY = 2.0f},
      platform::CancelProcessing);
  EXPECT_TRUE(platform::CancelProcessing);
  EXPECT_FALSE(std::filesystem::exists(FieldPath(9)));
  // Restores the global state: a flag left set could stop later work, and progress is a local
  // object that must not stay registered after the test.
  platform::CancelProcessing = false;
  platform::SetProgress(nullptr);
}

TEST_F(RandomMediaTest, RefusesBadSettingsWithAMessageAndNoFile) {
  // One row describes a single refusal for either generator. The last row has valid numbers and is
  // refused for its medium type alone, which the 2D generator accepts in the test of discontinuous
  // bodies.
  struct Case {
    bool threeD;
    float corr, increment;
    int size, mediumType;
    const char* message;
  };
  for (const Case& c : {Case{false, 0.0f, 1.0f, 8, 0, "correlationlengths must be greater than 0"},
                        Case{false, 2.0f, -1.0f, 8, 1, "number of grid points or rasterincrement <= 0"},
                        Case{false, 2.0f, 1.0f, 0, 0, "number of grid points or rasterincrement <= 0"},
                        Case{true, -1.0f, 1.0f, 8, 0, "correlationlengths must be greater than 0"},
                        Case{true, 2.0f, 0.0f, 8, 0, "number of grid points or rasterincrement <= 0"},
                        Case{true, 2.0f, 1.0f, 8, 1, "for 3D only random type fluctuations allowed"}}) {
    // Preset to false, the opposite of the other tests, because here the call has to set it.
    bool error = false;
    if (c.threeD) {
      // The row's values go to Dx, Nx and CorrZ here, but to Dz, Nz and CorrX in the 2D call, so
      // between them the two branches try bad values on both axes.
      GenerateRandomMedium3D({.Dx = c.increment,
                              .Nx = c.size,
                              .Nz = 8,
                              .Ny = 8,
                              .MediumType = c.mediumType,
                              .SpatialType = 1,
                              .FileNumber = 7,
                              .CorrX = 2.0f,
                              .CorrZ = c.corr,
                              .CorrY = 2.0f},
                             error);
    } else {
      GenerateRandomMedium2D({.Dz = c.increment,
                              .Nx = 8,
                              .Nz = c.size,
                              .MediumType = c.mediumType,
                              .SpatialType = 1,
                              .FileNumber = 7,
                              .CorrX = c.corr,
                              .CorrZ = 2.0f},
                             error);
    }
    EXPECT_TRUE(error) << c.message;
    // The prompter collects messages over the whole loop, so the comparison takes the latest one.
    EXPECT_EQ(prompter_.LastMessageText(), c.message);
    // The rows share file number 7, so a file written by an earlier row would also show up here.
    EXPECT_FALSE(std::filesystem::exists(FieldPath(7))) << c.message;
  }
}

}  // namespace
}  // namespace processing
