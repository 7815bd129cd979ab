#include "signal/ThreeDFile.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace processing {
namespace {

TEST(ThreeDFileTest, LinesBeginWhereTheEnsembleNumberChanges) {
  // Two lines numbered 5, a line of one trace, then a line that reuses an earlier number.
  const std::vector<int32_t> ensembles{5, 5, 5, 9, 5, 5};
  const std::vector<std::pair<int32_t, int32_t>> expected{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {1, 3}, {2, 3}};
  ThreeDLinePosition position;
  for (size_t n = 0; n < ensembles.size(); ++n) {
    position.NextTrace(ensembles[n]);
    EXPECT_EQ(std::pair(position.TraceInLine(), position.Line()), expected[n]) << n;
  }
}

}  // namespace
}  // namespace processing
