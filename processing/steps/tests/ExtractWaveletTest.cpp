// "extract wavelet": the mean trace of a distance range within a time window, as one trace with
// the header of the range's last trace; clamped ranges and reversed ones.
#include "processing/steps/ExtractWavelet.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/tests/StepTestFixture.h"

namespace processing::steptest {
namespace {

using P = ExtractWaveletParams;

class ExtractWaveletTest : public StepTest {
 protected:
  // 10 traces of 30 samples t * 100 + s, trace t with marker 100 + t.
  std::string Profile() {
    // The hundreds of a sample name its trace and the rest its sample number, so an expected value
    // shows which traces and samples went into it.
    return WriteProfile("LINE1.DAT", {10, 30, 3, 1.0F, 1.0F, 0.0},
                        [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& trace) {
                          header.TraceNumber = t;
                          header.Marker = static_cast<uint16_t>(100 + t);
                          for (int32_t s = 1; s <= 30; ++s) trace[s] = static_cast<float>(t * 100 + s);
                        });
  }
  // Elements 1 to 4 are start time, end time, start distance and end distance; element 0 is left
  // at 0 because the step's parameters count from 1. The whole array is replaced, so no value set
  // by PrepareStep remains.
  RunResult Extract(const std::array<float, 5>& window) {
    PrepareStep(Profile(), "extract wavelet");
    Step().FloatParams = window;
    return RunFilter();
  }
};

TEST_F(ExtractWaveletTest, TheWholeProfileGivesItsMeanTraceWithTheLastHeader) {
  // The window the filter window sets, and one beyond the profile on every side.
  const std::array<float, 5> windows[] = {{0, 0, 29, 0, 9}, {0, -5, 80, -3, 50}};
  for (const std::array<float, 5>& window : windows) {
    ASSERT_FALSE(Extract(window).failed) << prompter_.LastMessageText();
    const std::vector<OutputTrace> output = ReadOutput();
    ASSERT_EQ(output.size(), 1U);
    EXPECT_EQ(shell::FileHeader.NumberOfTraces, 1);
    ASSERT_EQ(output[0].samples.size(), 30U);
    // The mean of 100 to 1000 in steps of 100 is 550, and s is the same in all ten traces.
    for (int32_t s = 1; s <= 30; ++s) EXPECT_FLOAT_EQ(output[0].samples[static_cast<size_t>(s - 1)], 550.0F + s) << s;
    EXPECT_EQ(output[0].marker, 110);
    const shell::ProcessingStepRecord& entry = shell::FileHeader.ProcessingHistory[1];
    EXPECT_EQ(entry.StepName, "extract wavelet");
    // The history holds the range in sample and trace numbers from 1, after clamping, so both
    // windows leave the same entry.
    EXPECT_EQ((std::array<int32_t, 4>{entry.IntParams[1], entry.IntParams[2], entry.IntParams[3], entry.IntParams[4]}),
              (std::array<int32_t, 4>{1, 30, 1, 10}));
  }
}

TEST_F(ExtractWaveletTest, OneTraceGivesItsOwnSamplesOfTheWindow) {
  // Time 5 is sample 6 and distance 3 is trace 4, so the first value is 4 * 100 + 6 = 406.
  ASSERT_FALSE(Extract({0, 5, 14, 3, 3}).failed) << prompter_.LastMessageText();
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 1U);
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 10);
  // The extracted trace starts at time 0 although its window began at 5.
  EXPECT_EQ(shell::FileHeader.StartTime, 0);
  ASSERT_EQ(output[0].samples.size(), 10U);
  for (int32_t k = 0; k < 10; ++k) EXPECT_EQ(output[0].samples[static_cast<size_t>(k)], 406.0F + k) << k;
  EXPECT_EQ(output[0].marker, 104);
}

TEST_F(ExtractWaveletTest, AnEndBeforeItsStartIsRefused) {
  // One range is reversed at a time and the other stays valid, so each message comes from its own
  // check.
  const std::pair<std::array<float, 5>, const char*> cases[] = {
      {{0, 14, 5, 0, 9}, "wrong input parameters - end time before start time"},
      {{0, 0, 29, 6, 2}, "wrong input parameters - end distance before start distance"},
  };
  for (const auto& [window, message] : cases) {
    EXPECT_TRUE(Extract(window).failed) << message;
    EXPECT_EQ(prompter_.LastMessageText(), message);
    EXPECT_FALSE(platform::FileExists(PathOf("PROCDATA/LINE1.01T"))) << message;
  }
}

}  // namespace
}  // namespace processing::steptest
