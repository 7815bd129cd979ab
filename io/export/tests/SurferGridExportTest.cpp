// The Surfer text grid in both sortings, read back by a parser of the published layout: "DSAA",
// the number of grid columns nx and rows ny, the x range, the y range, the z range, then ny rows
// of nx values from the lowest y upwards, each row from the lowest x.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "io/export/AsciiExportFiles.h"
#include "io/export/SampleRowBlocks.h"
#include "io/export/tests/AsciiExportTestSupport.h"

namespace io::asciitest {
namespace {

struct SurferTextGrid {
  int nx = 0, ny = 0;
  double xlo = 0, xhi = 0, ylo = 0, yhi = 0, zlo = 0, zhi = 0;
  std::vector<double> z;  // row by row
  double At(int column, int row) const { return z[static_cast<std::size_t>(row * nx + column)]; }
};

std::optional<SurferTextGrid> ParseSurferTextGrid(const std::string& text) {
  std::istringstream in(text);
  std::string id;
  SurferTextGrid g;
  if (!(in >> id) || id != "DSAA") return std::nullopt;
  if (!(in >> g.nx >> g.ny >> g.xlo >> g.xhi >> g.ylo >> g.yhi >> g.zlo >> g.zhi)) return std::nullopt;
  if (g.nx < 2 || g.ny < 2) return std::nullopt;
  for (double value; in >> value;) g.z.push_back(value);
  if (!in.eof() || g.z.size() != static_cast<std::size_t>(g.nx) * g.ny) return std::nullopt;
  return g;
}

// Sample j of trace t: distinct values of both signs.
float GridSample(int32_t t, int32_t j) { return static_cast<float>((10 * t + j) * (j % 2 == 0 ? -1 : 1)); }

class SurferGridExportTest : public AsciiExportTest {
 protected:
  std::string WriteGridProfile(int32_t traces, uint16_t samples) {
    const std::string data = WriteProfile(
        "GRID.DAT",
        {.traces = traces, .samples = samples, .traceIncrement = 0.5F, .timeIncrement = 0.25F, .profileStart = 10},
        [samples](int32_t t, shell::TTraceRecord&, shell::SampleArray& values) {
          for (int32_t j = 1; j <= samples; ++j) values[j] = GridSample(t, j);
        });
    shell::FileHeader.StartTime = 2;
    return data;
  }
};

TEST_F(SurferGridExportTest, BothSortingsGiveTheGridThatSurferReads) {
  const std::string data = WriteGridProfile(3, 4);
  for (const int32_t sorting : {0, 1}) {
    SCOPED_TRACE(sorting == 0 ? "sorted by time" : "sorted by distance");
    ExportControls.ASCIIGrdSorting = sorting;
    const std::vector<std::string> lines = ExportLines(data, AsciiSurferGridCode);
    const bool byTime = sorting == 0;
    // Counts without width, one row a line, one blank between values and none at the end.
    EXPECT_EQ(lines[1], byTime ? "4 3" : "3 4");
    ASSERT_EQ(lines.size(), byTime ? 8U : 9U);
    for (std::size_t k = 5; k < lines.size(); ++k) {
      EXPECT_EQ(lines[k].size(), (byTime ? 4U : 3U) * 24 - 1);
    }
    EXPECT_EQ(lines[2].substr(0, 23), byTime ? " 2.00000000000000E+0000" : " 1.00000000000000E+0001");

    const std::optional<SurferTextGrid> grid = ParseSurferTextGrid(Contents(OutputPath()));
    ASSERT_TRUE(grid.has_value());
    const double timeLo = 2, timeHi = 2.75, distanceLo = 10, distanceHi = 11;
    EXPECT_EQ(grid->nx, byTime ? 4 : 3);
    EXPECT_EQ(grid->ny, byTime ? 3 : 4);
    EXPECT_DOUBLE_EQ(grid->xlo, byTime ? timeLo : distanceLo);
    EXPECT_DOUBLE_EQ(grid->xhi, byTime ? timeHi : distanceHi);
    EXPECT_DOUBLE_EQ(grid->ylo, byTime ? distanceLo : timeLo);
    EXPECT_DOUBLE_EQ(grid->yhi, byTime ? distanceHi : timeHi);
    EXPECT_DOUBLE_EQ(grid->zlo, GridSample(3, 4));
    EXPECT_DOUBLE_EQ(grid->zhi, GridSample(3, 3));
    for (int32_t t = 1; t <= 3; ++t) {
      for (int32_t j = 1; j <= 4; ++j) {
        EXPECT_DOUBLE_EQ(byTime ? grid->At(j - 1, t - 1) : grid->At(t - 1, j - 1), GridSample(t, j));
      }
    }
  }
}

// Rows of samples come out the same whatever number of rows a block holds, also when the
// last block is shorter.
TEST_F(SurferGridExportTest, RowsReadInBlocksAreTheRowsOfTheProfile) {
  const std::string data = WriteGridProfile(3, 5);
  for (const std::size_t bound : {1U, 3U, 6U, 7U, 12U, 1000U}) {
    SCOPED_TRACE(bound);
    ExportTraceInput input;
    ASSERT_TRUE(input.Open(data));
    std::vector<int32_t> rowsSeen;
    const SampleRowPass pass = ForEachSampleRow(input, 3, 5, bound, [&](int32_t j, std::span<const float> values) {
      rowsSeen.push_back(j);
      EXPECT_EQ(values.size(), 3U);
      for (int32_t t = 1; t <= 3; ++t) EXPECT_EQ(values[static_cast<std::size_t>(t - 1)], GridSample(t, j));
      return true;
    });
    EXPECT_EQ(pass, SampleRowPass::Done);
    EXPECT_EQ(rowsSeen, (std::vector<int32_t>{1, 2, 3, 4, 5}));
  }
}

}  // namespace
}  // namespace io::asciitest
