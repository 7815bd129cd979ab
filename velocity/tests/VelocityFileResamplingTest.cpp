/*
 * Resamples a small 2D velocity profile onto a different grid and reads the written file back. The
 * source writer and the request builder are paired: the request takes the source path and puts the
 * target beside it, and a test then changes just the fields it is about. Header and trace data
 * come back through the shared FileHeader and Traces, so the target's header is read before its
 * fields are compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/profile/FileHeaderFile.h"
#include "shell/testing/ScanTestProfile.h"
#include "velocity/VelocityFileResampling.h"

namespace velocity {
namespace {

using shell::FileHeader;

class VelocityFileResamplingTest : public shell::scantest::ScanTest {
protected:
  // Three traces at 0, 10 and 20 m of 2048 samples: 0.12, the permittivity 9
  // and 0.05, with their trace numbers in Distance.
  std::string WriteSource() {
    FileHeader.TimeDimension = "ns";
    const float values[] = {0.12F, 9, 0.05F};
    return WriteProfile("SOURCE.DAT",
                        {.traces = 3,
                         .samples = 2048,
                         .traceIncrement = 10,
                         .timeIncrement = 0.5F},
                        [&values](int32_t t, shell::TTraceRecord &header,
                                  shell::SampleArray &samples) {
                          header.Distance = t;
                          for (int k = 1; k <= 2048; ++k)
                            samples[k] = values[t - 1];
                        });
  }
  VelocityFileResampling Request(const std::string &source) {
    // Target times run from 2 to 2 + 99 * 0.25 = 26.75 ns, inside the source's 2048 samples of 0.5
    // ns. Source traces are constant in time, so the checks depend on which trace is taken.
    VelocityFileResampling request{.SourceName = source,
                                   .TargetName = PathOf("VELOC0001.DAT"),
                                   .TargetStart = 0,
                                   .TargetStartTime = 2,
                                   .TargetTraceIncrement = 7,
                                   .TargetSampleInterval = 0.25F,
                                   .TargetTraces = 4,
                                   .TargetSamples = 100};
    request.TargetTimeDimension = "ns";
    return request;
  }
};

TEST_F(VelocityFileResamplingTest,
       TakesTheSourceTraceAtOrBeforeEachTargetPosition) {
  const std::string source = WriteSource();
  ASSERT_TRUE(Resample2DVelocityFile(Request(source)));

  ASSERT_TRUE(shell::ReadDataFileHeader(PathOf("VELOC0001.DAT")));
  EXPECT_EQ(FileHeader.NumberOfTraces, 4);
  EXPECT_EQ(FileHeader.NumberOfSamples, 100);
  EXPECT_FLOAT_EQ(FileHeader.TraceIncrement, 7);
  EXPECT_FLOAT_EQ(FileHeader.TimeIncrement, 0.25F);
  EXPECT_FLOAT_EQ(FileHeader.StartTime, 2);
  // The last of 4 traces lies at 0 + 3 * 7 = 21.
  EXPECT_DOUBLE_EQ(FileHeader.ProfileEnd, 21);
  // x = 0, 7, 14, 21: source traces 1, 1, 2 and 3 (truncated, the last one
  // beyond the source).
  const int sourceTrace[] = {1, 1, 2, 3};
  // With ns the 9 is turned into a velocity, 0.3 / sqrt(9) = 0.1 m/ns, while 0.12 and 0.05 pass
  // unchanged.
  const float velocity[] = {0.12F, 0.1F, 0.05F};
  // Kept outside the callback to prove afterwards that the loop reached trace 4.
  int t = 0;
  ASSERT_TRUE(shell::ForEachTrace(PathOf("VELOC0001.DAT"), 4, [&](int32_t n) {
    t = n;
    const int s = sourceTrace[n - 1];
    EXPECT_EQ(shell::Traces.TraceHeader.Distance, s) << n;
    for (int k = 1; k <= 100; ++k)
      ASSERT_NEAR(shell::Traces.TraceBuffer[k], velocity[s - 1], 1e-6)
          << n << " " << k;
  }));
  EXPECT_EQ(t, 4);
}

TEST_F(VelocityFileResamplingTest,
       KeepsPermittivitiesOutsideNanosecondsAndDoesNothingOnItself) {
  const std::string source = WriteSource();
  VelocityFileResampling request = Request(source);
  request.TargetTimeDimension = "ms";
  request.UnitFactor = 0.001F;
  ASSERT_TRUE(Resample2DVelocityFile(request));
  ASSERT_TRUE(shell::ForEachTrace(PathOf("VELOC0001.DAT"), 4, [](int32_t n) {
    // Target trace 3 lies at 14 and takes source trace 2, so its 9 must stay 9.
    if (n == 3) {
      EXPECT_FLOAT_EQ(shell::Traces.TraceBuffer[50], 9);
    }
  }));

  const std::string before = Contents(source);
  request.TargetName = source;
  EXPECT_FALSE(Resample2DVelocityFile(request));
  EXPECT_EQ(Contents(source), before);
}

} // namespace
} // namespace velocity
