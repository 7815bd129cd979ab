// "fk spectrum": the amplitude section of the f-k transform of a window, its axes and units,
// against a slow direct 2D Fourier transform.
#include "processing/steps/FKSpectrum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/tests/StepTestFixture.h"
#include "signal/ProcessingState.h"

namespace processing::steptest {
namespace {

using P = FkSpectrumParams;

// Repeatable values that depend on trace and sample in different ways, so that swapped axes or a
// shifted window change the spectrum.
float Irregular(int32_t t, int32_t s) { return static_cast<float>(std::sin(t * 1.7 + s * 0.31) * 100 + t - s); }

// Each test passes a freshly written profile and a window to Spectrum, then reads the output file
// and the shared header.
class FKSpectrumTest : public StepTest {
 protected:
  // "fk spectrum" of `input` over traces first..last and samples 1..lastSample through the
  // trace-processing runner, with the given units.
  RunResult Spectrum(const std::string& input, float first, float last, float lastSample,
                     const char* distanceUnit = "METER", const char* timeUnit = "ns") {
    // The input is already written when Prepare runs. The units are set after it and so replace
    // whatever the shared header holds by then.
    Prepare(input, "fk spectrum");
    shell::FileHeader.DistanceDimension = distanceUnit;
    shell::FileHeader.TimeDimension = timeUnit;
    Step().FloatParams[P::FirstTrace] = first;
    Step().FloatParams[P::LastTrace] = last;
    Step().FloatParams[P::FirstSample] = 1;
    Step().FloatParams[P::LastSample] = lastSample;
    return Run();
  }
};

TEST_F(FKSpectrumTest, TheSectionHasTheHalvedPaddedSizesTheWavenumberAxisAndTheStepInItsHistory) {
  const RunResult result = Spectrum(Input(100, 300, Irregular), 1, 100, 300);
  ASSERT_TRUE(result.handled);
  ASSERT_FALSE(result.failed) << prompter_.LastMessageText();
  // The window of 100 x 300 is padded to 128 x 512, and only half of the 512 frequencies are
  // written, which leaves 128 traces of 256 samples.
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 128U);
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 256);
  EXPECT_EQ(output[0].samples.size(), 256U);
  EXPECT_EQ(shell::FileHeader.StartTime, 0);
  // A sampling rate of 1000 MHz divided by 512 rows gives about 1.95 MHz per output sample; the
  // wavenumber step below is 1/128 = 0.0078125 per metre.
  EXPECT_FLOAT_EQ(shell::FileHeader.TimeIncrement, 1000.0F / 512);  // 1 ns samples
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 1000.0F / 128 / 1000);  // 1 m traces
  EXPECT_EQ(shell::FileHeader.DistanceDimension, "1/METER");
  EXPECT_EQ(shell::FileHeader.TimeDimension, "MHZ");
  EXPECT_EQ(shell::FileHeader.XAxisText, "KX [1/METER]");
  EXPECT_EQ(output[64].number, 65);
  EXPECT_EQ(output[64].ensemble, 65);

  const shell::ProcessingStepRecord& entry = shell::FileHeader.ProcessingHistory[1];
  EXPECT_EQ(entry.StepName, "fk spectrum");
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(entry.IntParams[k], 0) << k;
  EXPECT_EQ(entry.FloatParams[P::LastSample], 300);
  EXPECT_EQ(shell::StepGlobals.CurrentHistoryEntry.StepName, "fk spectrum");
  // 512 padded rows plus one; a matrix that had been given back would be far smaller.
  EXPECT_EQ(Section.SectionMatrix.Rows(), 513) << "the transform stays in memory for the filter";
}

TEST_F(FKSpectrumTest, DisplayTraceHalfPlusOneIsTheZeroWavenumber) {
  ASSERT_FALSE(Spectrum(Input(10, 20, Irregular), 1, 10, 20).failed);
  ASSERT_EQ(ReadOutput().size(), 16U);
  platform::RecordFile file;
  // The file is opened again here because the distances are taken from the trace headers
  // themselves.
  ASSERT_TRUE(shell::OpenTraceFile(file, shell::Globals.OutputFileName));
  shell::SampleArray samples{};
  std::vector<double> distances;
  for (int32_t t = 1; t <= 16; ++t) {
    // 20 samples pad to 32 and are halved to 16. Each read refills the shared trace header, so its
    // fields have to be taken before the next one.
    ASSERT_TRUE(shell::ReadTrace(file, samples, 16));
    const shell::TTraceHeader& header = shell::Traces.TraceHeader;
    distances.push_back(header.Distance);
    EXPECT_EQ(header.CMPNumber, t);
    EXPECT_EQ(header.ShotNumber, 1);
    EXPECT_EQ(header.ReceiverNumber, t);
  }
  // The step is 0.0625 per metre, so the axis runs from -0.5 on trace 1 through 0 on trace 9 to
  // 0.4375 on trace 16.
  const double dk = 1000.0 / 16 / 1000;
  EXPECT_DOUBLE_EQ(distances[8], 0.0);
  EXPECT_NEAR(distances[0], -8 * dk, 1e-6);
  EXPECT_NEAR(distances[15], 7 * dk, 1e-6);
}

TEST_F(FKSpectrumTest, TheUnitsFollowTheInputUnits) {
  struct Case {
    const char* distance;
    const char* time;
    const char* wavenumber;
    const char* frequency;
  };
  // The escape \xB5 is the micro sign as a single byte; it ends before the s, which is no
  // hexadecimal digit.
  for (const Case& c : {Case{"CM", "ns", "1/METER", "MHZ"}, Case{"INCH", "ms", "1/FOOT", "HZ"},
                        Case{"FOOT", "\xB5s", "1/FOOT", "KHZ"}, Case{"METER", "ps", "1/METER", "GHZ"}}) {
    ASSERT_FALSE(Spectrum(Input(10, 20, Irregular), 1, 10, 20, c.distance, c.time).failed) << c.distance;
    // The traces are discarded: the call is made for the output's header, which the checks below
    // look at.
    ReadOutput();
    EXPECT_EQ(shell::FileHeader.DistanceDimension, c.wavenumber) << c.distance;
    EXPECT_EQ(shell::FileHeader.TimeDimension, c.frequency) << c.time;
  }
}

TEST_F(FKSpectrumTest, TheAmplitudesAreThoseOfADirectTransformWithoutZeroFrequencyAndNyquistWavenumber) {
  // Traces 3..14 of 20 and samples 1..40: window 12 x 40, padded to 16 x 64.
  ASSERT_FALSE(Spectrum(Input(20, 40, Irregular), 3, 14, 40).failed) << prompter_.LastMessageText();
  const std::vector<OutputTrace> output = ReadOutput();
  const int32_t nt = 16;
  const int32_t ns = 64;
  ASSERT_EQ(output.size(), static_cast<size_t>(nt));
  double largest = 0;
  std::vector<std::vector<double>> direct(nt, std::vector<double>(ns / 2));
  for (int32_t i = 1; i <= nt; ++i) {
    const int32_t q = SpectrumColumnOfDisplayTrace(i, nt) - 1;  // wavenumber index
    for (int32_t j = 1; j <= ns / 2; ++j) {
      // Sample 1 takes index 63 and sample 32 takes index 32. With the positive exponent used
      // below, index 64 - j is the same as frequency -j, so the output rises in frequency from the
      // first step upwards.
      const int32_t p = ns - j;  // frequency index of row ns - j + 1
      std::complex<double> sum = 0;
      // Only the 12 x 40 window is summed, as the padding adds zeros. Counting from the window's
      // start instead of the profile's changes the phase but not the amplitude.
      for (int32_t t = 0; t < 12; ++t) {
        for (int32_t s = 0; s < 40; ++s) {
          const double angle = 2 * M_PI * (static_cast<double>(q * t) / nt + static_cast<double>(p * s) / ns);
          sum += static_cast<double>(Irregular(t + 3, s + 1)) * std::polar(1.0, angle);
        }
      }
      const bool cleared = q == nt / 2 || p == 0;
      // The scale is 1/sqrt(16 x 64) = 1/32. Column q = 8, the Nyquist wavenumber, is expected to
      // be zero.
      direct[i - 1][j - 1] = cleared ? 0 : std::abs(sum) / std::sqrt(nt * ns);
      largest = std::max(largest, direct[i - 1][j - 1]);
    }
  }
  for (int32_t i = 1; i <= nt; ++i) {
    for (int32_t j = 1; j <= ns / 2; ++j) {
      // The tolerance is relative to the largest amplitude of the section, which is why the whole
      // direct transform is finished first. Cells near zero could not meet a tolerance relative to
      // themselves.
      ASSERT_NEAR(output[i - 1].samples[j - 1], direct[i - 1][j - 1], 1e-4 * largest) << i << " " << j;
    }
  }
}

TEST_F(FKSpectrumTest, TheStepKeepsItsTraceWindowOnlyWhenMadeForTheLineParts) {
  struct Case {
    const char* saved;  // the dialog's step while it makes the spectrum
    int32_t first;
    int32_t last;
  };
  for (const Case& c : {Case{"fk filter", 0, 0}, Case{"fk filter-lineparts", 2, 9}}) {
    // Has to be set before the run, as the saved name decides whether the step keeps traces 2 to 9
    // or zeros.
    TraceProcessingDialog.SavedStepName = c.saved;
    ASSERT_FALSE(Spectrum(Input(10, 20, Irregular), 2, 9, 20).failed) << c.saved;
    EXPECT_EQ(Step().IntParams[1], c.first) << c.saved;
    EXPECT_EQ(Step().IntParams[2], c.last) << c.saved;
    EXPECT_EQ(Step().IntParams[4], 20) << c.saved;
    ReadOutput();
    // The history in the file stays zero in both cases; only the step in memory differs.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].IntParams[k], 0) << c.saved;
  }
}

TEST_F(FKSpectrumTest, TheTraceWindowIsClampedToTheProfileAndATooSmallWindowWritesNothing) {
  ASSERT_FALSE(Spectrum(Input(10, 20, Irregular), 0, 500, 20).failed);
  EXPECT_EQ(ReadOutput().size(), 16U) << "traces 1..10, not 0..500";
  EXPECT_EQ(Section.FKFirstTrace, 1);

  // Removes the first run's output, which would otherwise be found by the check for an empty
  // folder.
  platform::DeleteFile(shell::Globals.OutputFileName);
  const RunResult small = Spectrum(Input(10, 20, Irregular), 4, 4, 20);
  EXPECT_TRUE(small.failed);
  EXPECT_TRUE(platform::FindEntries(PathOf("PROCDATA"), "*.*T").empty());

  // Samples up to 140,000 pad to 262,144 rows: more frequencies than an output trace holds.
  const RunResult tooLong = Spectrum(Input(4, 20, Irregular), 1, 4, 140000);
  EXPECT_TRUE(tooLong.failed);
  // Half of 262,144 rows is 131,072, already too many. The last sample is not cut to the profile's
  // 20 as the last trace is, so this request gets as far as the limit.
  EXPECT_EQ(prompter_.LastMessageText(), "max. number of 131072 samples exceeded");
  EXPECT_TRUE(platform::FindEntries(PathOf("PROCDATA"), "*.*T").empty());
}

}  // namespace
}  // namespace processing::steptest
