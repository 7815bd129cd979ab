// Three-component groups: the common angle of each group, the rewrite with group ensembles,
// a wrong component order, an incomplete last group and a file that cannot be read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headers/imports/ThreeComponentAngles.h"
#include "headers/imports/tests/GeometryImportTestProfile.h"

namespace headerimport {
namespace {

using geometrytest::TTraceHeader;
using geometrytest::TTraceRecord;

TEST(ThreeComponentAnglesTest, AnglesNearAnAxisDoNotCountUnlessAllAre) {
  struct Case {
    std::array<float, 3> angles;
    float mean;
  };
  const Case cases[] = {
      {{10, 100, 200}, 103.333336F},  // none near: 10, 10 and 20 past an axis
      {{45, 90, 135}, 45},             // 90 on an axis, 135 is 45 before one
      {{0, 90, 180}, 90},              // all near: all count
      {{92, 10, 20}, 15},              // 2 past an axis is near
      {{92.5F, 10, 20}, 40.833332F},   // 2.5 past is not
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(GroupMeanAngle(c.angles), c.mean) << c.angles[0];
}

class ThreeComponentRewriteTest : public geometrytest::GeometryImportTest {
 protected:
  // LINE.DAT with the angles and component numbers given, samples t and -t.
  std::string WriteComponents(const std::vector<float>& angles, const std::vector<int32_t>& components) {
    const std::string path =
        WriteProfile("LINE.DAT", {.traces = static_cast<int32_t>(angles.size()), .samples = 2},
                     [&](int32_t t, TTraceRecord& h, shell::SampleArray& s) {
                       h.CMPX = angles[static_cast<size_t>(t - 1)];
                       h.FieldRecordNumber = components[static_cast<size_t>(t - 1)];
                       h.EnsembleNumber = 99;
                       s[1] = static_cast<float>(t), s[2] = -static_cast<float>(t);
                     });
    EXPECT_TRUE(OpenTargetProfile(path));
    return path;
  }
};

TEST_F(ThreeComponentRewriteTest, GroupsTakeTheirMeanAngleAndEnsembleAndAnIncompleteGroupStays) {
  const std::string path = WriteComponents({10, 100, 200, 45, 90, 135, 7, 8}, {1, 2, 3, 1, 2, 3, 1, 2});
  bool failed = true;
  SetThreeComponentGroupAngles(path, failed);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(Messages().empty());
  const std::vector<TTraceHeader> headers = Headers(path);
  ASSERT_EQ(headers.size(), 8U);
  const std::vector<double> angles{103.333336, 103.333336, 103.333336, 45, 45, 45, 7, 8};
  const std::vector<int32_t> ensembles{1, 1, 1, 2, 2, 2, 99, 99};
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_NEAR(headers[i].CMPX, angles[i], 1e-4) << i;
    EXPECT_EQ(headers[i].EnsembleNumber, ensembles[i]) << i;
  }
}

TEST_F(ThreeComponentRewriteTest, AWrongComponentOrderIsRewrittenThenReported) {
  const std::string path = WriteComponents({0, 90, 180, 0, 90, 180}, {1, 2, 3, 1, 3, 2});
  bool failed = true;
  SetThreeComponentGroupAngles(path, failed);
  EXPECT_FALSE(failed);
  EXPECT_EQ(Messages(), std::vector<std::string>{"sorting not correct"});
  for (const TTraceHeader& h : Headers(path)) EXPECT_DOUBLE_EQ(h.CMPX, 90.0);
}

TEST_F(ThreeComponentRewriteTest, AFileShorterThanItsHeaderSaysStaysUnchanged) {
  const std::string path = WriteComponents({10, 100, 200}, {1, 2, 3});
  shell::FileHeader.NumberOfTraces = 4;
  bool failed = false;
  SetThreeComponentGroupAngles(path, failed);
  EXPECT_TRUE(failed);
  EXPECT_EQ(Messages(), std::vector<std::string>{"error during opening input data file " + path});
  shell::FileHeader.NumberOfTraces = 3;
  EXPECT_DOUBLE_EQ(Headers(path)[0].CMPX, 10.0);
}

}  // namespace
}  // namespace headerimport
