// A tomography result cut to the ray-covered area: the covered samples, the enclosed holes that
// the fill pass closes and those it leaves at the edges, the samples below the top index, and
// the data file replaced only by a complete copy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modelling/RayCoverageMask.h"
#include "modelling/tests/RasterConversionFixture.h"

namespace modelling {
namespace {

class RasterCoverageTest : public testing::RasterConversionTest {
 protected:
  // A profile whose traces are the rows of `rows`.
  std::string WriteRows(const std::string& name, const std::vector<std::vector<float>>& rows) {
    return WriteProfile(name, static_cast<int32_t>(rows.size()), static_cast<int32_t>(rows[0].size()),
                        [&](int32_t t, int32_t s) { return rows[t - 1][s - 1]; });
  }
  // Data whose sample s of trace t is 10 t + s, masked by `mask` (1 kept, 0 cut).
  static std::vector<std::vector<float>> Masked(const std::vector<std::vector<float>>& mask) {
    std::vector<std::vector<float>> rows = mask;
    for (std::size_t t = 0; t < rows.size(); ++t) {
      for (std::size_t s = 0; s < rows[t].size(); ++s) rows[t][s] *= 10.0F * (t + 1) + (s + 1);
    }
    return rows;
  }
  std::vector<std::vector<float>> Data(std::size_t traces, std::size_t samples) {
    return Masked(std::vector<std::vector<float>>(traces, std::vector<float>(samples, 1)));
  }
  TTomographyRecord tomography_{};
};

TEST_F(RasterCoverageTest, EnclosedHolesAreFilledButNotAtTheEdges) {
  const std::string coverage = WriteRows("COVER.DAT", {{1, 1, 0, 1, 1},    // first trace: never filled
                                                       {1, 1, 1, 1, 0},    // last sample: never filled
                                                       {1, 1, 0, 1, 1},    // enclosed: filled
                                                       {1, 1, 1, 1, 1},
                                                       {0, 1, 0, 1, 0}});  // last trace: never filled
  const std::string data = WriteRows("RESULT.DAT", Data(5, 5));
  ASSERT_TRUE(RestrictToRayCoveredArea(coverage, data, std::vector<int32_t>(6, 0), tomography_));
  EXPECT_EQ(TracesOf(data), Masked({{1, 1, 0, 1, 1}, {1, 1, 1, 1, 0}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1},
                                    {0, 1, 0, 1, 0}}));
  EXPECT_TRUE(ProjectFiles("DUMMY*").empty());
}

TEST_F(RasterCoverageTest, AHoleNeedsCoverOnAllFourSides) {
  // The middle of trace 3 lacks, in turn, cover above, below, left and right.
  const std::vector<std::vector<std::vector<float>>> coverages = {
      {{0, 1, 1}, {0, 1, 1}, {0, 0, 1}, {0, 1, 1}, {0, 1, 1}},
      {{1, 1, 0}, {1, 1, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0}},
      {{1, 0, 1}, {1, 0, 1}, {1, 0, 1}, {1, 1, 1}, {1, 1, 1}},
      {{1, 1, 1}, {1, 1, 1}, {1, 0, 1}, {1, 0, 1}, {1, 0, 1}},
  };
  for (const auto& rows : coverages) {
    const std::string coverage = WriteRows("COVER.DAT", rows);
    const std::string data = WriteRows("RESULT.DAT", Data(5, 3));
    ASSERT_TRUE(RestrictToRayCoveredArea(coverage, data, std::vector<int32_t>(6, 0), tomography_));
    EXPECT_EQ(TracesOf(data).at(2).at(1), 0);
  }
}

TEST_F(RasterCoverageTest, TheSampleBelowTheTopIndexAndTheFirstSampleBetweenCoveredOnesAreKept) {
  // Traces at x = 0..4; the data's x range 1..2 holds traces 2 and 3.
  tomography_.XMin = 0;
  tomography_.DataXMin = 1;
  tomography_.DataXMax = 2;
  const std::vector<int32_t> top = {0, 1, 1, 1, 0, 0};
  const std::string coverage = WriteRows("COVER.DAT", {{1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
                                                       {1, 0, 0, 0}});
  struct Case {
    int32_t modelType;
    float secondOfTrace2;  // a value of 1 there
  };
  for (const Case& c : {Case{10, 23}, Case{0, 1}}) {
    SCOPED_TRACE(c.modelType);
    tomography_.ModelType = c.modelType;
    std::vector<std::vector<float>> rows = Data(5, 4);
    rows[1][1] = 1;  // seismic: a kept 1 above the last sample takes the value below it
    const std::string data = WriteRows("RESULT.DAT", rows);
    ASSERT_TRUE(RestrictToRayCoveredArea(coverage, data, top, tomography_));
    std::vector<std::vector<float>> expected =
        Masked({{1, 0, 0, 0}, {0, 1, 1, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}});
    expected[1][1] = c.secondOfTrace2;
    EXPECT_EQ(TracesOf(data), expected);
  }
}

TEST_F(RasterCoverageTest, AMissingCoverageLeavesTheDataAsItWas) {
  const std::string data = WriteRows("RESULT.DAT", Data(2, 2));
  const std::string before = project_.Read("RESULT.DAT");
  EXPECT_FALSE(RestrictToRayCoveredArea(project_ / "NONE.DAT", data, std::vector<int32_t>(3, 0), tomography_));
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening inputfile " + (project_ / "NONE.DAT"));
  EXPECT_EQ(project_.Read("RESULT.DAT"), before);
}

}  // namespace
}  // namespace modelling
