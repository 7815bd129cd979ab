// The curved-ray travel-time tables: every entry is the tracer's field of its source (surface
// columns below a topography, borehole rows, the grid cut at every row), the same whether held
// in memory or in the scratch file, whose shot and receiver records stay apart; the scratch
// file is gone when the tables are released or the build is stopped.
#include "processing/steps/PrestackTravelTimes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modelling/FDRayTracingRun.h"
#include "modelling/TravelTimeGrid.h"
#include "platform/FileSystem.h"
#include "processing/steps/tests/StepTestFixture.h"

namespace processing::steptest {
namespace {

constexpr int32_t kColumns = 6;
constexpr int32_t kRows = 5;
constexpr int32_t kExtraRows = 2;

// A slowness that grows with depth and changes along x, so that no two sources share a field.
modelling::TravelTimeGrid Slowness() {
  modelling::TravelTimeGrid grid = modelling::MakeTravelTimeGrid(kColumns, kRows + kExtraRows, 0.5);
  for (int32_t x = 1; x <= kColumns; ++x) {
    for (int32_t z = 1; z <= kRows + kExtraRows; ++z) grid.S[x][z] = static_cast<float>(1.0 / (1 + 0.3 * z + 0.05 * x));
  }
  modelling::CopySlownessIntoGuards(grid);
  return grid;
}

// The tracer's field from `source` over the first `depth` rows: [column][row].
std::vector<std::vector<float>> Field(const modelling::TravelTimeGrid& slowness, modelling::GridNode source,
                                      int32_t depth) {
  modelling::GridTable table;
  table.Assign(kColumns + 2, static_cast<size_t>(depth) + 2, 0.0F);
  for (int32_t x = 1; x <= kColumns; ++x) std::copy_n(slowness.S[x] + 1, depth, table[x] + 1);
  modelling::TRayTracingRecord record;
  record.XMax = (kColumns - 1) * 0.5;
  record.ZMax = (depth - 1) * 0.5;
  record.DeltaX = 0.5;
  record.NX = kColumns - 1;
  record.NZ = depth - 1;
  record.ModelType = 10;
  record.TracingType = modelling::FDVidaleTracing;
  record.SpareInteger = 1;
  modelling::FDRayTracingCall call;
  call.Type = modelling::TableRayRun;
  call.TravelTimes = &table;
  call.Nodes = {source};
  bool error = false;
  modelling::CalcFDRayTracing(record, call, error);
  EXPECT_FALSE(error);
  std::vector<std::vector<float>> field(kColumns + 1, std::vector<float>(static_cast<size_t>(depth) + 1, 0.0F));
  for (int32_t x = 1; x <= kColumns; ++x) {
    for (int32_t z = 1; z <= depth; ++z) field[x][z] = table[x][z] >= modelling::UnsetTravelTime ? 0 : table[x][z];
  }
  return field;
}

CurvedRayGrid Grid() {
  CurvedRayGrid g;
  g.Columns = kColumns;
  g.Rows = kRows;
  g.ExtraRows = kExtraRows;
  g.Dx = 0.5;
  g.SurfaceRows.assign(kColumns + 1, 1);
  return g;
}

class PrestackTravelTimesTest : public StepTest {
 protected:
  const modelling::TravelTimeGrid slowness_ = Slowness();
  const TracingProgress goOn_ = [](const char*, int32_t, int32_t) { return true; };
};

TEST_F(PrestackTravelTimesTest, EveryEntryIsTheTracersFieldOfItsSource) {
  struct Case {
    const char* what;
    CurvedRayGrid grid;
    // Table row r of column c from source s: the field of the source's run at (c, row), with
    // the run's source and depth.
    std::function<modelling::GridNode(const CurvedRayGrid&, bool receiver, int32_t s)> source;
    std::function<int32_t(const CurvedRayGrid&, int32_t c, int32_t row)> fieldRow;
    std::function<int32_t(int32_t row)> depth;
  };
  CurvedRayGrid fast = Grid();
  CurvedRayGrid topography = Grid();
  topography.SurfaceRows = {0, 1, 2, 3, 2, 1, 1};
  topography.ReceiverLine = true;
  topography.ReceiverColumn = 4;
  CurvedRayGrid slow = Grid();
  slow.ExtraRows = 0;
  slow.Slow = true;
  CurvedRayGrid crosshole = slow;
  crosshole.ShotLine = crosshole.ReceiverLine = true;
  crosshole.ShotColumn = 1;
  crosshole.ReceiverColumn = 6;
  const auto surface = [](const CurvedRayGrid& g, bool receiver, int32_t s) {
    if (receiver) return modelling::GridNode{g.ReceiverColumn, g.SurfaceRows[g.ReceiverColumn] + s - 1};
    return modelling::GridNode{s, g.SurfaceRows[s]};
  };
  const auto fromSurface = [](const CurvedRayGrid& g, int32_t c, int32_t row) { return g.SurfaceRows[c] + row - 1; };
  const auto sameRow = [](const CurvedRayGrid&, int32_t, int32_t row) { return row; };
  const auto whole = [](int32_t) { return kRows + kExtraRows; };
  const Case cases[] = {
      {"curved ray fast", fast, surface, fromSurface, whole},
      {"fast below a topography, with a receiver borehole", topography, surface, fromSurface, whole},
      {"curved ray slow: the grid cut at every row", slow, [](const CurvedRayGrid&, bool, int32_t s) {
         return modelling::GridNode{s, 1};
       }, sameRow, [](int32_t row) { return row; }},
      {"crosshole: shot and receiver boreholes", crosshole, [](const CurvedRayGrid& g, bool receiver, int32_t s) {
         return modelling::GridNode{receiver ? g.ReceiverColumn : g.ShotColumn, s};
       }, sameRow, [](int32_t) { return kRows; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PrestackTravelTimes held;
    ASSERT_TRUE(held.Build(c.grid, slowness_, "", goOn_));
    EXPECT_FALSE(held.InFile());
    PrestackTravelTimes inFile;
    ASSERT_TRUE(inFile.Build(c.grid, slowness_, folder_.Path(), goOn_));
    ASSERT_TRUE(inFile.InFile());
    for (const bool receiver : {false, true}) {
      const int32_t sources = receiver ? c.grid.ReceiverSources() : c.grid.ShotSources();
      for (int32_t s = 1; s <= sources; ++s) {
        // A run of the grid cut at each row for the slow tables, one run otherwise.
        std::vector<std::vector<std::vector<float>>> fields;
        for (int32_t row = 1; row <= kRows; ++row) {
          const bool newRun = row == 1 || c.depth(row) != c.depth(row - 1);
          fields.push_back(newRun ? Field(slowness_, c.source(c.grid, receiver, s), c.depth(row)) : fields.back());
        }
        for (int32_t w = 1; w <= kColumns; ++w) {
          std::vector<float> rows;
          std::vector<float> fileRows;
          ASSERT_TRUE(receiver ? held.ReceiverTimes(w, s, rows) : held.ShotTimes(w, s, rows));
          ASSERT_TRUE(receiver ? inFile.ReceiverTimes(w, s, fileRows) : inFile.ShotTimes(w, s, fileRows));
          EXPECT_EQ(fileRows, rows) << "source " << s << ", column " << w;
          for (int32_t row = 1; row <= kRows; ++row) {
            EXPECT_EQ(rows[row], fields[row - 1][w][c.fieldRow(c.grid, w, row)])
                << (receiver ? "receiver " : "shot ") << s << ", column " << w << ", row " << row;
          }
        }
      }
    }
    EXPECT_GT(held.Grid().Rows, 0);
    const std::string scratch = inFile.ScratchPath();
    EXPECT_EQ(scratch.substr(0, folder_.Path().size()), folder_.Path());
    inFile.Release();
    EXPECT_FALSE(platform::FileExists(scratch));
  }
}

TEST_F(PrestackTravelTimesTest, AStoppedBuildLeavesNoScratchFile) {
  std::vector<std::string> texts;
  PrestackTravelTimes tables;
  EXPECT_FALSE(tables.Build(Grid(), slowness_, folder_.Path(), [&](const char* text, int32_t s, int32_t n) {
    texts.push_back(std::string(text) + " " + std::to_string(s) + " " + std::to_string(n));
    return s < 4;
  }));
  EXPECT_EQ(texts, (std::vector<std::string>{"performing raytracing for trace 2 6", "performing raytracing for trace 4 6"}));
  EXPECT_TRUE(platform::FindEntries(folder_.Path(), "DUMMY*").empty());
}

}  // namespace
}  // namespace processing::steptest
