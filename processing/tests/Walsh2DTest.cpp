#include "signal/Walsh2D.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "signal/FKTransforms.h"
#include "signal/tests/FkTestProfile.h"

namespace processing {
namespace {

class Walsh2DTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::FileHeader.TimeIncrement = 2;
    shell::FileHeader.TraceIncrement = 0.5F;
  }
  platform::ScriptedPrompter prompter_;
  platform::ScopedPrompter promptGuard_{prompter_};
  platform::testsupport::TempFolder folder_;
};

TEST_F(Walsh2DTest, ForwardAndInverseRestoreTheArray) {
  for (const auto& [rows, columns] : {std::pair{8, 16}, std::pair{16, 4}, std::pair{8, 8}}) {
    auto& m = Section.SectionMatrix;
    ASSERT_TRUE(m.Resize(rows, columns));
    std::mt19937 random(rows * columns);
    std::uniform_real_distribution<float> uniform(-50, 50);
    for (int32_t r = 0; r < rows; ++r) {
      for (int32_t c = 0; c < columns; ++c) m[r][c] = uniform(random);
    }
    const SingleMatrix original = m;
    WalshTransform2D(rows, columns, false);
    WalshTransform2D(rows, columns, true);
    for (int32_t r = 0; r < rows; ++r) {
      for (int32_t c = 0; c < columns; ++c) ASSERT_NEAR(m[r][c], original[r][c], 1e-4) << rows << "x" << columns;
    }
  }
}

TEST_F(Walsh2DTest, BothAxesAreTransformedInSequencyOrder) {
  // A square array (equal sizes on both axes) whose rows alternate in sign and whose columns
  // step once: its only coefficient is at sequency (1, columns - 1).
  auto& m = Section.SectionMatrix;
  ASSERT_TRUE(m.Resize(8, 8));
  for (int32_t r = 0; r < 8; ++r) {
    for (int32_t c = 0; c < 8; ++c) m[r][c] = (r < 4 ? 3.0F : -3.0F) * (c % 2 == 0 ? 1.0F : -1.0F);
  }
  WalshTransform2D(8, 8, false);
  for (int32_t r = 0; r < 8; ++r) {
    for (int32_t c = 0; c < 8; ++c) EXPECT_NEAR(m[r][c], r == 1 && c == 7 ? 3.0F : 0.0F, 1e-6) << r << " " << c;
  }
}

TEST_F(Walsh2DTest, ReaderFillsTheWalshLayoutAndGivesSequencyIncrements) {
  fktest::WriteFkProfile(folder_, 5, 6, [](int32_t t, int32_t i) { return static_cast<float>(10 * t + i); });
  shell::FileHeader.DistanceDimension = "METER";
  bool error = true;
  WalshTransformGrid grid = TransformFileToWalsh({2, 5, 1, 6}, false, error);
  ASSERT_FALSE(error);
  EXPECT_EQ(grid.Nt, 4);
  EXPECT_EQ(grid.Ns, 8);
  EXPECT_FLOAT_EQ(grid.SampleSequencyIncrement, 1000 / (8 * 2.0F));
  EXPECT_FLOAT_EQ(grid.TraceSequencyIncrement, 1000 / (4 * 500.0F));
  WalshTransform2D(grid.Nt, grid.Ns, true);
  const auto& m = Section.SectionMatrix;
  EXPECT_NEAR(m[0][0], 21, 1e-4);  // trace 2, sample 1
  EXPECT_NEAR(m[3][5], 56, 1e-4);  // trace 5, sample 6
  EXPECT_NEAR(m[3][7], 0, 1e-4);   // beyond the trace length

  // A file shorter than its header says: the missing traces are zero, not copies of the last.
  shell::FileHeader.NumberOfTraces = 8;
  grid = TransformFileToWalsh({1, 8, 1, 6}, false, error);
  ASSERT_FALSE(error);
  WalshTransform2D(grid.Nt, grid.Ns, true);
  EXPECT_NEAR(m[4][2], 53, 1e-4);  // trace 5, sample 3
  for (int32_t t = 5; t < 8; ++t) EXPECT_NEAR(m[t][2], 0, 1e-4) << t;
  shell::FileHeader.NumberOfTraces = 5;

  shell::FileHeader.DistanceDimension = "FOOT";  // left unconverted: 1000 times coarser
  grid = TransformFileToWalsh({2, 5, 1, 6}, false, error);
  EXPECT_FLOAT_EQ(grid.TraceSequencyIncrement, 1000 / (4 * 0.5F));

  TransformFileToWalsh({3, 3, 1, 6}, false, error);
  EXPECT_TRUE(error);
  EXPECT_TRUE(prompter_.Messages().empty());
}

}  // namespace
}  // namespace processing
