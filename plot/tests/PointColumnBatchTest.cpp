#include "plot/PointColumnBatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "plot/tests/PlotStateFixture.h"
#include "shell/profile/ProfileState.h"

namespace plot {
namespace {

class PointColumnBatchTest : public testsupport::PlotStateTest {
 protected:
  void SetUp() override {
    PlotStateTest::SetUp();
    shell::FileHeader.PlotScale = 1;
  }
};

// Columns collected over several batches, with gaps, from one trace buffer that is overwritten
// after every column (as the display trace is), hold what mapping each column at once writes.
// Every third column takes only rows 20 .. 250, from the samples 7 further on (as a print of a
// time range does); its other cells stay.
TEST_F(PointColumnBatchTest, CellsAreThoseOfMappingEachColumnAtOnce) {
  constexpr int32_t kColumns = 1300;
  constexpr int32_t kRows = 300;
  for (const bool rotated : {false, true}) {
    SCOPED_TRACE(rotated ? "rotated" : "not rotated");
    platform::PaletteSurface surface(rotated ? kRows : kColumns, rotated ? kColumns : kRows);
    platform::PaletteSurface expected(surface.Width(), surface.Height());
    std::vector<float> trace(kRows + 1);
    std::vector<int32_t> indices(kRows);
    {
      PointColumnBatch batch(surface, kColumns, kRows, rotated, 10);
      for (int32_t c = 0; c < kColumns; ++c) {
        if (c % 97 == 5) continue;  // a column without a trace keeps its cells
        for (int32_t s = 1; s <= kRows; ++s) trace[static_cast<size_t>(s)] = 2500.0F * std::sin(0.013F * c * s + c);
        const ColorMappingTrace mapped{trace, {}, 0};
        const bool someRows = c % 3 == 1;
        const int32_t offset = someRows ? 7 : 0;
        const int32_t firstRow = someRows ? 20 : 1;
        const int32_t lastRow = someRows ? 250 : kRows;
        if (someRows) {
          batch.AddRows(c, mapped, 0, 0, false, offset, firstRow, lastRow);
        } else {
          batch.Add(c, mapped, 0, 0, false);
        }
        SamplesToColorIndices(mapped, 1 + offset, indices, 0, 0, false);
        for (int32_t s = firstRow; s <= lastRow; ++s) {
          const auto cell = static_cast<uint8_t>(indices[static_cast<size_t>(s - 1)] + 10);
          if (rotated) {
            expected.SetPixel(s - 1, kColumns - 1 - c, cell);
          } else {
            expected.SetPixel(c, kRows - s, cell);
          }
        }
      }
      batch.Flush();
    }
    ASSERT_EQ(surface.Size(), expected.Size());
    EXPECT_TRUE(std::equal(surface.Bits(), surface.Bits() + surface.Size(), expected.Bits()));
  }
}

// Columns whose indices their mappings worked out when they were taken (as the read-ahead takes
// traces shown as they are), some showing zeros above and below their samples, hold what mapping
// each column at once writes; so do the columns mapped as they are written between them, and a
// column without a trace keeps its cells.
TEST_F(PointColumnBatchTest, TakenColumnsHoldWhatMappingEachColumnAtOnceWrites) {
  constexpr int32_t kColumns = 700;
  constexpr int32_t kRows = 260;
  for (const bool rotated : {false, true}) {
    SCOPED_TRACE(rotated ? "rotated" : "not rotated");
    platform::PaletteSurface surface(rotated ? kRows : kColumns, rotated ? kColumns : kRows);
    platform::PaletteSurface expected(surface.Width(), surface.Height());
    std::vector<float> shown(kRows + 1);
    std::vector<int32_t> indices(kRows);
    {
      PointColumnBatch batch(surface, kColumns, kRows, rotated, 10);
      for (int32_t c = 0; c < kColumns; ++c) {
        if (c % 97 == 5) continue;
        // Rows firstRow .. lastRow show samples, the others 0.
        const int32_t firstRow = c % 5 == 2 ? 9 : 1;
        const int32_t lastRow = c % 7 == 4 ? 200 : kRows;
        std::fill(shown.begin(), shown.end(), 0.0F);
        for (int32_t s = firstRow; s <= lastRow; ++s) shown[static_cast<size_t>(s)] = 2500.0F * std::sin(0.017F * c * s + c);
        const ColorMappingTrace mapped{shown, {}, 0};
        if (c % 11 == 3) {
          batch.Add(c, mapped, 0, 0, false);
        } else {
          TraceColorMapping model;
          model.Take(mapped, kRows, 0, 0, false);
          TraceColorMapping taken;
          taken.TakeLike(model, kRows, firstRow,
                         std::span<const float>(shown).subspan(static_cast<size_t>(firstRow),
                                                               static_cast<size_t>(lastRow - firstRow + 1)));
          batch.AddTaken(c, taken);
        }
        SamplesToColorIndices(mapped, 1, indices, 0, 0, false);
        for (int32_t s = 1; s <= kRows; ++s) {
          const auto cell = static_cast<uint8_t>(indices[static_cast<size_t>(s - 1)] + 10);
          if (rotated) {
            expected.SetPixel(s - 1, kColumns - 1 - c, cell);
          } else {
            expected.SetPixel(c, kRows - s, cell);
          }
        }
      }
      batch.Flush();
    }
    EXPECT_TRUE(std::equal(surface.Bits(), surface.Bits() + surface.Size(), expected.Bits()));
  }
}

}  // namespace
}  // namespace plot
