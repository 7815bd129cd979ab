// The CMP coverage: traces per CMP number, in a table sized by the CMP numbers.
#include "analysis/CmpCoverage.h"

#include <gtest/gtest.h>

#include <vector>

#include "velocity/VelocityState.h"

namespace analysis {
namespace {

TEST(CmpCoverageTest, CountsEveryTraceOfEachCmpNumberOnce) {
  velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
  // Trace 0 unused; traces without a number or one beyond LastCmp count nowhere.
  g.CmpNumbers = {0, 3, 1, 3, 0, 2, 3, 9, 1};
  g.FirstCmp = 1;
  g.LastCmp = 3;
  std::vector<int32_t> direct(4, 0);
  for (size_t t = 1; t < g.CmpNumbers.size(); ++t) {
    for (int32_t c = 1; c <= 3; ++c) direct[static_cast<size_t>(c)] += g.CmpNumbers[t] == c ? 1 : 0;
  }
  EXPECT_EQ(CountCMPCoverage(8), direct);
  EXPECT_EQ(CountCMPCoverage(8), (std::vector<int32_t>{0, 2, 1, 3}));
  EXPECT_EQ(CountCMPCoverage(3), (std::vector<int32_t>{0, 1, 0, 2})) << "only the traces asked for";
  EXPECT_EQ(CountCMPCoverage(100), direct) << "no more traces than the arrays hold";

  // More CMP numbers than the table of a fixed size would hold.
  g.CmpNumbers.assign(70001, 0);
  for (int32_t t = 1; t <= 70000; ++t) g.CmpNumbers[static_cast<size_t>(t)] = t;
  g.LastCmp = 70000;
  const std::vector<int32_t> counts = CountCMPCoverage(70000);
  ASSERT_EQ(counts.size(), 70001u);
  EXPECT_EQ(counts[70000], 1);
  g = velocity::CMPGeometryArrayState{};
}

}  // namespace
}  // namespace analysis
