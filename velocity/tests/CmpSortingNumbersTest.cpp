// The shot, receiver, CMP and offset numbers of a line and its CMP index file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/RecordingProgress.h"
#include "velocity/CmpIndexFile.h"
#include "velocity/CmpSortingNumbers.h"
#include "velocity/tests/CmpLineFixture.h"

namespace velocity {
namespace {

using testsupport::CmpLineTest;

// The numbering pass by pass as the rules state it: every pass scans the traces not yet
// complete for the lowest position of each kind (the last trace of that position giving the
// other coordinate) and numbers the traces that belong to it.
struct ReferenceNumbers {
  // Indexed by trace from 1, with slot 0 unused. A 0 means that the trace has no number yet, so
  // real numbers start at 1.
  std::vector<int32_t> shot, receiver, cmp, offset;
};

// Serves as the slow but simple yardstick for CreateCMPSortingNumbers. A pass hands out at most
// one new number per kind, and n passes are enough because each pass numbers at least the trace
// its key came from.
ReferenceNumbers NumberByPasses(const CMPGeometryArrayState& g, double cmpBin, double offsetBin) {
  const int32_t n = g.TraceCount;
  const auto extent = [n](const std::vector<double>& v) {
    double lo = v[1], hi = v[1];
    for (int32_t i = 1; i <= n; ++i) lo = std::min(lo, v[i]), hi = std::max(hi, v[i]);
    return std::fabs(hi - lo);
  };
  // The axis with the larger spread is the one along the line; on equal spreads x is taken.
  // Receivers choose their axis separately, but the CMPs below reuse the choice made for the
  // shots.
  const bool shotsY = extent(g.GeometryShotY) > extent(g.GeometryShotX);
  const bool recY = extent(g.GeometryReceiverY) > extent(g.GeometryReceiverX);
  ReferenceNumbers r{std::vector<int32_t>(n + 1), std::vector<int32_t>(n + 1), std::vector<int32_t>(n + 1),
                     std::vector<int32_t>(n + 1)};
  int32_t counters[4] = {1, 1, 1, 1};
  // Traces before start have all four numbers. Skipping them shortens the scans without changing
  // the result, since numbered traces are passed over anyway.
  int32_t start = 1;
  for (int32_t pass = 1; pass <= n; ++pass) {
    while (start <= n && r.shot[start] && r.receiver[start] && r.cmp[start] && r.offset[start]) ++start;
    // Keys: along, across (the other coordinate of the last trace at the lowest along value).
    const auto key = [&](const std::vector<int32_t>& numbers, const std::vector<double>& along,
                         const std::vector<double>& across, double& ka, double& kc) {
      bool found = false;
      for (int32_t i = start; i <= n; ++i) {
        if (numbers[i] != 0) continue;
        // The <= lets a later trace with the same lowest value replace the key. With traces at (0,
        // 0) and then (0, 0.25), the key is (0, 0.25): the second trace gets number 1 and the
        // first gets 2 in the next pass.
        if (!found || along[i] <= ka) ka = along[i], kc = across[i], found = true;
      }
      // False once this kind is fully numbered, so the other kinds can go on through the remaining
      // passes.
      return found;
    };
    double ka = 0, kc = 0;
    bool given = false;
    const auto& sa = shotsY ? g.GeometryShotY : g.GeometryShotX;
    const auto& sc = shotsY ? g.GeometryShotX : g.GeometryShotY;
    if (key(r.shot, sa, sc, ka, kc)) {
      given = false;
      for (int32_t i = start; i <= n; ++i) {
        // Exact comparison works here because the key was copied from one of these traces, not
        // computed.
        if (r.shot[i] == 0 && sa[i] == ka && sc[i] == kc) r.shot[i] = counters[0], given = true;
      }
      counters[0] += given;
    }
    const auto& ra = recY ? g.GeometryReceiverY : g.GeometryReceiverX;
    const auto& rc = recY ? g.GeometryReceiverX : g.GeometryReceiverY;
    if (key(r.receiver, ra, rc, ka, kc)) {
      given = false;
      for (int32_t i = start; i <= n; ++i) {
        if (r.receiver[i] == 0 && ra[i] == ka && rc[i] == kc) r.receiver[i] = counters[1], given = true;
      }
      counters[1] += given;
    }
    const auto& ca = shotsY ? g.GeometryCmpY : g.GeometryCmpX;
    const auto& cc = shotsY ? g.GeometryCmpX : g.GeometryCmpY;
    if (key(r.cmp, ca, cc, ka, kc)) {
      given = false;
      for (int32_t i = start; i <= n; ++i) {
        // ka holds y when the line runs along y, so the keys are swapped back. The bin is a circle
        // around the key midpoint, with the rim included.
        const double dx = g.GeometryCmpX[i] - (shotsY ? kc : ka);
        const double dy = g.GeometryCmpY[i] - (shotsY ? ka : kc);
        if (r.cmp[i] == 0 && std::sqrt(dx * dx + dy * dy) <= cmpBin) r.cmp[i] = counters[2], given = true;
      }
      counters[2] += given;
    }
    // Offsets have no second coordinate, so the same array is passed twice and kc goes unused.
    if (key(r.offset, g.GeometryOffset, g.GeometryOffset, ka, kc)) {
      given = false;
      for (int32_t i = start; i <= n; ++i) {
        if (r.offset[i] == 0 && std::fabs(g.GeometryOffset[i] - ka) <= offsetBin) {
          r.offset[i] = counters[3], given = true;
        }
      }
      counters[3] += given;
    }
  }
  return r;
}

class CmpSortingNumbersTest : public CmpLineTest {
 protected:
  // Arrays for a line of `n` traces (header globals: n traces, bin sizes as given).
  CMPGeometryArrayState& Table(int32_t n, float cmpBin = 0, float offsetBin = 0.0001F) {
    // These globals must be set before Allocated, which sizes the arrays from them. A second call
    // returns the same global state, so references from an earlier call then show the new line.
    shell::FileHeader.NumberOfTraces = n;
    shell::FileHeader.CMPBinSize = cmpBin;
    shell::FileHeader.OffsetBinSize = offsetBin;
    return Allocated();
  }
  static std::vector<int32_t> Numbers(const std::vector<int32_t>& numbers) {
    return std::vector<int32_t>(numbers.begin() + 1, numbers.end());
  }
  static void Number() {
    bool error = true;
    // The false leaves out the index file; the tests that want one set CMPIndexFileName and pass
    // true.
    CreateCMPSortingNumbers(error, false);
    EXPECT_FALSE(error);
  }
};

TEST_F(CmpSortingNumbersTest, PositionsAlongTheLineGiveTheNumbers) {
  CMPGeometryArrayState& g = Table(4);
  const double shotX[] = {10, 0, 10, 20};
  for (size_t i = 1; i <= 4; ++i) {
    g.GeometryShotX[i] = shotX[i - 1];
    g.GeometryReceiverX[i] = shotX[i - 1] + 1;
  }
  Number();
  EXPECT_EQ(Numbers(g.ShotNumbers), (std::vector<int32_t>{2, 1, 2, 3}));
  EXPECT_EQ(g.LastShot, 3);
  EXPECT_EQ(Numbers(g.ReceiverNumbers), (std::vector<int32_t>{2, 1, 2, 3}));
  EXPECT_EQ(Numbers(g.CmpNumbers), (std::vector<int32_t>{1, 1, 1, 1})) << "all midpoints 0: one CMP";
  EXPECT_EQ(g.FirstShot, 1);
  EXPECT_EQ(g.LastOffset, 1);

  // A line along y is numbered by y.
  CMPGeometryArrayState& y = Table(5);
  // y spreads over 100 and x over 0.4, so y decides. Numbering by x would give 1 to 5 in trace
  // order.
  const double shotY[] = {100, 0, 50, 25, 75};
  for (size_t i = 1; i <= 5; ++i) {
    y.GeometryShotX[i] = 5 + 0.1 * static_cast<double>(i);
    y.GeometryShotY[i] = shotY[i - 1];
    y.GeometryCmpX[i] = 5;
    y.GeometryCmpY[i] = shotY[i - 1] + 1;
  }
  Number();
  EXPECT_EQ(Numbers(y.ShotNumbers), (std::vector<int32_t>{5, 1, 3, 2, 4}));
  EXPECT_EQ(Numbers(y.CmpNumbers), (std::vector<int32_t>{5, 1, 3, 2, 4})) << "CMPs count along the shots' direction";
}

TEST_F(CmpSortingNumbersTest, BinSizesGroupMidpointsAndOffsets) {
  CMPGeometryArrayState& g = Table(4, 0.5F);
  // The bin is measured from its lowest midpoint: 0 takes in 0.4 but not 0.8, although 0.8 is
  // within 0.5 of 0.4. The next bin starts at 0.8 and takes in 1.0.
  const double cmps[] = {0, 0.4, 0.8, 1.0};
  const double offsets[] = {10.00005, 10.0001, 10.0, 10.0002};
  for (size_t i = 1; i <= 4; ++i) {
    g.GeometryCmpX[i] = cmps[i - 1];
    g.GeometryOffset[i] = offsets[i - 1];
  }
  Number();
  EXPECT_EQ(Numbers(g.CmpNumbers), (std::vector<int32_t>{1, 1, 2, 2}));
  // 10.0 first; 10.00005 within its 0.0001 but 10.0001 not (beyond it by a rounding); then
  // 10.0001 and 10.0002 apart by more than the tolerance.
  EXPECT_EQ(Numbers(g.OffsetNumbers), (std::vector<int32_t>{1, 2, 1, 3}));

  CMPGeometryArrayState& pair = Table(2);
  // With no 10.0 on the line, 10.00005 becomes the key itself and 10.0001 falls within its
  // tolerance. The same two offsets got different numbers above.
  pair.GeometryOffset[1] = 10.00005, pair.GeometryOffset[2] = 10.0001;
  Number();
  EXPECT_EQ(Numbers(pair.OffsetNumbers), (std::vector<int32_t>{1, 1}));
  pair.GeometryOffset[1] = 10.0, pair.GeometryOffset[2] = 10.0002;
  Number();
  EXPECT_EQ(Numbers(pair.OffsetNumbers), (std::vector<int32_t>{1, 2}));
}

TEST_F(CmpSortingNumbersTest, RandomLinesAreNumberedAsPassByPass) {
  std::mt19937 random(17);
  struct Case {
    bool alongY;
    float cmpBin;
    float offsetBin;
  };
  for (const Case c : {Case{false, 0, 0.0001F}, Case{false, 0.75F, 0.5F}, Case{true, 0.3F, 0.0001F},
                       Case{true, 2.5F, 1.0F}}) {
    SCOPED_TRACE(c.cmpBin);
    CMPGeometryArrayState& g = Table(2000, c.cmpBin, c.offsetBin);
    // Coarse positions, so that many traces share a value along the line and differ across it.
    std::uniform_int_distribution<int> along(0, 120), across(0, 3), channel(1, 24);
    for (int32_t i = 1; i <= 2000; ++i) {
      const double shot = along(random) * 0.5, lateral = across(random) * 0.25;
      // The channel term runs from -5.5 to 6, so receivers lie on both sides of the shot and some
      // coincide with it along the line.
      const double receiver = shot + channel(random) * 0.5 - 6, recLateral = across(random) * 0.25;
      double& shotAlong = c.alongY ? g.GeometryShotY[i] : g.GeometryShotX[i];
      double& shotAcross = c.alongY ? g.GeometryShotX[i] : g.GeometryShotY[i];
      double& recAlong = c.alongY ? g.GeometryReceiverY[i] : g.GeometryReceiverX[i];
      double& recAcross = c.alongY ? g.GeometryReceiverX[i] : g.GeometryReceiverY[i];
      shotAlong = shot, shotAcross = lateral, recAlong = receiver, recAcross = recLateral;
      g.GeometryCmpX[i] = (g.GeometryShotX[i] + g.GeometryReceiverX[i]) / 2;
      g.GeometryCmpY[i] = (g.GeometryShotY[i] + g.GeometryReceiverY[i]) / 2;
      g.GeometryOffset[i] = std::hypot(receiver - shot, recLateral - lateral);
    }
    const ReferenceNumbers expected = NumberByPasses(g, c.cmpBin, c.offsetBin);
    Number();
    // Whole vectors are compared, so slot 0 must be 0 here too and the lengths must agree.
    EXPECT_EQ(g.ShotNumbers, expected.shot);
    EXPECT_EQ(g.ReceiverNumbers, expected.receiver);
    EXPECT_EQ(g.CmpNumbers, expected.cmp);
    EXPECT_EQ(g.OffsetNumbers, expected.offset);
    EXPECT_EQ(g.LastCmp, *std::max_element(expected.cmp.begin(), expected.cmp.end()));
  }
}

TEST_F(CmpSortingNumbersTest, ProgressEveryStepAndCancelKeepsThePassesDone) {
  CMPGeometryArrayState& g = Table(3000);
  // Positions fall from 3000 to 1, so pass k numbers the shot of trace 3001 - k. The cancel at 400
  // therefore leaves trace 2601 as the last one numbered.
  for (size_t i = 1; i <= 3000; ++i) g.GeometryShotX[i] = static_cast<double>(3001 - i);
  g.CMPIndexFileName = PathOf("LINE.IN1");
  platform::RecordingProgress progress;
  progress.CancelAtPosition(400);
  platform::ScopedProgress installed(progress);
  bool error = false;
  CreateCMPSortingNumbers(error, true);
  EXPECT_TRUE(error);
  EXPECT_FALSE(platform::CancelProcessing);
  EXPECT_EQ(progress.Captions(),
            std::vector<std::string>{"CMP-sorting numbers are created\nfrom nr. 1 to 3000 - please wait"});
  EXPECT_EQ(progress.Texts(), (std::vector<std::string>{"processing trace no: 200 of 3000 ensembles",
                                                        "processing trace no: 400 of 3000 ensembles"}));
  EXPECT_EQ(g.ShotNumbers[3000], 1);
  EXPECT_EQ(g.ShotNumbers[2601], 400);
  EXPECT_EQ(g.ShotNumbers[2600], 0) << "numbered as far as the cancel";
  EXPECT_EQ(g.LastShot, 400);
  // No index file may appear after a cancel, even though saving was requested and a name was set.
  EXPECT_FALSE(platform::FileExists(PathOf("LINE.IN1")));
}

TEST_F(CmpSortingNumbersTest, TheIndexFileHoldsTheNumbersOfEveryTrace) {
  EXPECT_EQ(CMPIndexFileNameFor("/p/ROHDATA/LINE.DAT"), "/p/ROHDATA/LINE.IN1");
  EXPECT_EQ(CMPIndexFileNameFor("/p/PROCDATA/LINE.03T"), "/p/PROCDATA/LINE.IN1");

  CMPGeometryArrayState& g = Table(100);
  for (size_t i = 1; i <= 100; ++i) {
    // Integer division puts traces in pairs: trace 57 stands at 28, the 29th position counted from
    // 0. Its offset 57 % 3 = 0 is the lowest and gets number 1, as does the CMP, because all
    // midpoints are 0.
    g.GeometryShotX[i] = static_cast<double>(i / 2);
    g.GeometryReceiverX[i] = g.GeometryShotX[i] + 1;
    g.GeometryOffset[i] = 1.0 * (i % 3);
  }
  g.CMPIndexFileName = PathOf("LINE.IN1");
  bool error = true;
  CreateCMPSortingNumbers(error, true);
  EXPECT_FALSE(error);
  const std::string index = Contents(PathOf("LINE.IN1"));
  // A count of 4 bytes is followed by 100 entries of five 4-byte integers: trace, shot, receiver,
  // CMP and offset number.
  ASSERT_EQ(index.size(), 2004u);
  EXPECT_EQ(At<int32_t>(index, 0), 100);
  const int32_t trace57[] = {57, 29, 29, 1, 1};
  for (size_t field = 0; field < 5; ++field) EXPECT_EQ(At<int32_t>(index, 4 + 56 * 20 + 4 * field), trace57[field]);
  EXPECT_EQ(g.CMPIndexTraceCount, 100);
  EXPECT_TRUE(FilesOtherThan({"LINE.IN1"}).empty());
}

TEST_F(CmpSortingNumbersTest, TheIndexFileIsNotWrittenWhereThereIsNoRoom) {
  Table(100);
  // A folder whose file system cannot be asked: its free space counts as none.
  std::filesystem::create_directory_symlink("loop", PathOf("loop"));
  const std::string index = PathOf("loop/LINE.IN1");
  shell::FileHeader.CheckDiskSpace = true;
  EXPECT_FALSE(SaveCMPIndexFile(index));
  EXPECT_EQ(prompter_.LastMessageText(), "not enough space on disk for saving index file ");
  // With the space check off, the save gets as far as writing and fails there, which the different
  // message shows.
  shell::FileHeader.CheckDiskSpace = false;
  EXPECT_FALSE(SaveCMPIndexFile(index));
  EXPECT_EQ(prompter_.LastMessageText(), "error during writing file " + index);
  EXPECT_EQ(CMPGeometryArrays.CMPIndexTraceCount, 0);
  EXPECT_TRUE(FilesOtherThan({"loop"}).empty());
}

}  // namespace
}  // namespace velocity
