#include "shell/scans/SampleReads.h"

#include <gtest/gtest.h>

#include "shell/testing/ScanTestProfile.h"

namespace shell {
namespace {

class SampleReadsTest : public scantest::ScanTest {
 protected:
  // Five traces from distance 10 in steps of 2; sample i of trace t is 100t + i, Distance 7t.
  std::string WriteLine() {
    return WriteProfile("LINE.DAT", {.traces = 5, .samples = 4, .traceIncrement = 2, .profileStart = 10},
                        [](int32_t t, TTraceRecord& h, SampleArray& s) {
                          h.Distance = 7.0 * t;
                          for (int i = 1; i <= 4; ++i) s[i] = 100.0f * t + i;
                        });
  }
};

TEST_F(SampleReadsTest, SampleAndDistanceWithinTheProfileOnly) {
  const std::string data = WriteLine();
  struct Case {
    int32_t trace, sample;
    float value;
    double distance;
  };
  for (const Case& c : {Case{1, 1, 101, 7}, Case{4, 3, 403, 28}, Case{0, 1, 0, -1}, Case{2, 5, 0, -1},
                        Case{6, 1, 0, -1}}) {
    int32_t trace = c.trace, sample = c.sample;
    float value = -9, singleDistance = -1;
    double distance = -1;
    ReadSampleAndDistance(data, trace, sample, value, distance);
    EXPECT_EQ(value, c.value) << c.trace << " " << c.sample;
    EXPECT_EQ(distance, c.distance);
    ReadSampleAndDistanceSingle(data, trace, sample, value, singleDistance);
    EXPECT_EQ(singleDistance, static_cast<float>(c.distance));
  }
}

TEST_F(SampleReadsTest, TraceAtDistanceTruncatesAndStaysInTheProfile) {
  const std::string data = WriteLine();
  struct Case {
    double distance;
    float firstSample;  // 0: nothing read
  };
  // The index is truncated toward zero, so up to one increment before the start reads trace 1.
  for (const Case& c : {Case{10, 101}, Case{13.9, 201}, Case{18, 501}, Case{20, 0}, Case{9, 101}, Case{7.9, 0}}) {
    Traces.TraceBuffer[1] = 0;
    ReadTraceAtDistance(data, c.distance);
    EXPECT_EQ(Traces.TraceBuffer[1], c.firstSample) << c.distance;
  }
}

}  // namespace
}  // namespace shell
