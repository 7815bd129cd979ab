// "rotate 2 components": components 2 and 3 of each triple turned by 360 degrees minus the third
// trace's CMPX angle, component 1 kept, CMPX cleared, incomplete triples dropped.
#include "processing/steps/RotateComponents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "processing/steps/tests/StepTestFixture.h"

namespace processing::steptest {
namespace {

// The value depends on both trace and sample, so swapped components or shifted samples show up as
// differences. Input and expectation both call this function, which allows an exact comparison for
// the untouched component 1.
float Component(int32_t t, int32_t s) { return static_cast<float>(std::sin(t * 1.3 + s * 0.4) * 100 + t * 10); }

class RotateComponentsTest : public StepTest {
 protected:
  // `traces` traces of 16 samples; trace t carries the angle angles[t - 1] in CMPX.
  std::string Triples(int32_t traces, const std::vector<double>& angles) {
    return WriteProfile("LINE1.DAT", {traces, 16}, [&](int32_t t, shell::TTraceRecord& header, shell::SampleArray& s) {
      header.TraceNumber = t;
      header.Marker = static_cast<uint16_t>(t);
      // `angles` needs an entry for each trace, including those whose angle the step ignores.
      header.CMPX = angles[static_cast<size_t>(t - 1)];
      for (int32_t i = 1; i <= 16; ++i) s[static_cast<size_t>(i)] = Component(t, i);
    });
  }
  RunResult Rotate(const std::string& input) {
    PrepareStep(input, "rotate 2 components");
    return RunFilter();
  }
};

TEST_F(RotateComponentsTest, TurnsComponentsTwoAndThreeByTheThirdTracesAngleAndKeepsTheirEnergy) {
  // Triple 1 turned by 270 degrees, triple 2 by 330; the first two traces' angles do not count.
  // Trace 7 starts a triple that is never completed.
  const RunResult result = Rotate(Triples(7, {11, 47, 90, 5, 200, 30, 90}));
  ASSERT_FALSE(result.failed) << prompter_.LastMessageText();
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 6U);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 6);
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, "rotate 2 components");

  // Sum of the squares over both traces. A rotation changes the share of each component but not
  // this sum, so it catches a wrong scale factor without depending on the angle.
  const auto energy = [](const std::vector<float>& a, const std::vector<float>& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) sum += static_cast<double>(a[i]) * a[i] + static_cast<double>(b[i]) * b[i];
    return sum;
  };
  for (int32_t i = 1; i <= 16; ++i) {
    const size_t k = static_cast<size_t>(i - 1);
    EXPECT_EQ(output[0].samples[k], Component(1, i)) << i;
    EXPECT_EQ(output[3].samples[k], Component(4, i)) << i;
    // At 270 degrees the cosine is 0 and the sine -1, so component 2 becomes minus the old
    // component 3 and component 3 becomes the old component 2.
    EXPECT_NEAR(output[1].samples[k], -Component(3, i), 1e-3) << i;
    EXPECT_NEAR(output[2].samples[k], Component(2, i), 1e-3) << i;
    const double c = std::cos(330 * M_PI / 180);
    const double s = std::sin(330 * M_PI / 180);
    // The general case: new 2 = old 2 * cos + old 3 * sin, and new 3 = -old 2 * sin + old 3 * cos,
    // with cos 330 = 0.866 and sin 330 = -0.5.
    EXPECT_NEAR(output[4].samples[k], Component(5, i) * c + Component(6, i) * s, 1e-3) << i;
    EXPECT_NEAR(output[5].samples[k], -Component(5, i) * s + Component(6, i) * c, 1e-3) << i;
  }
  std::vector<float> old2, old3, old5, old6;
  for (int32_t i = 1; i <= 16; ++i) {
    old2.push_back(Component(2, i));
    old3.push_back(Component(3, i));
    old5.push_back(Component(5, i));
    old6.push_back(Component(6, i));
  }
  EXPECT_NEAR(energy(output[1].samples, output[2].samples), energy(old2, old3), 1e-6 * energy(old2, old3));
  EXPECT_NEAR(energy(output[4].samples, output[5].samples), energy(old5, old6), 1e-6 * energy(old5, old6));

  const std::vector<shell::TTraceHeader> headers = OutputTraceHeaders();
  ASSERT_EQ(headers.size(), 6U);
  for (size_t t = 0; t < headers.size(); ++t) {
    EXPECT_EQ(headers[t].CMPX, 0) << t;
    // Markers were set to the trace number, so output index 0 must carry 1 and index 5 must carry
    // 6.
    EXPECT_EQ(headers[t].Marker, t + 1) << "the rest of the header is the input's";
  }
}

TEST_F(RotateComponentsTest, FewerThanThreeTracesGiveAnEmptyOutputWithItsHeaderAndHistory) {
  // Two traces make no complete triple. That counts as a normal run with nothing to write, not as
  // a failure.
  ASSERT_FALSE(Rotate(Triples(2, {0, 90})).failed) << prompter_.LastMessageText();
  EXPECT_TRUE(ReadOutput().empty());
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 0);
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, "rotate 2 components");
}

}  // namespace
}  // namespace processing::steptest
