// "fk filter": the mask of a polygon on the spectrum section, the rewritten section and the
// image window, the filtered window of the source profile, the random-noise suppression and
// the refusal without a matching spectrum in memory.
#include "processing/steps/FKFilter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/FKSpectrum.h"
#include "processing/steps/FKSpectrumFilters.h"
#include "processing/steps/tests/StepTestFixture.h"
#include "signal/FKTransforms.h"
#include "signal/FkMask.h"
#include "signal/ProcessingState.h"

namespace processing::steptest {
namespace {

using P = FkFilterParams;

float Irregular(int32_t t, int32_t s) { return static_cast<float>(std::sin(t * 1.7 + s * 0.31) * 100 + t - s); }

// A polygon vertex on the spectrum section: display trace and frequency.
struct Vertex {
  int32_t trace;
  float frequency;
};

void SetPolygon(const std::vector<Vertex>& vertices) {
  shell::EditValues.Count = 0;
  for (const Vertex& v : vertices) {
    const int32_t i = ++shell::EditValues.Count;
    shell::EditValues.TraceNumbers[i] = v.trace;
    shell::EditValues.Values[i] = v.frequency;
  }
}

class FKFilterTest : public StepTest {
 protected:
  void TearDown() override {
    AnalysisWindowHandOver = {};
    ImageWindowHandOver = {};
    StepTest::TearDown();
  }

  // "fk spectrum" of traces first..last and samples firstSample..lastSample of `input` as the
  // trace-processing window's spectrum button makes it: the source remembered, the section
  // written to DUMMYFK.DAT and made the current input with "fk filter" as the step.
  std::string Spectrum(const std::string& input, std::array<float, 4> window) {
    Prepare(input, "fk spectrum");
    OutputNaming.SavedInputFileName = input;
    for (size_t k = 1; k <= 4; ++k) Step().FloatParams[k] = window[k - 1];
    shell::Globals.OutputFileName = PathOf("DUMMYFK.DAT");
    shell::FileHeader.OutputHeaderFileName = PathOf("DUMMYFK.PAR");
    RunResult result;
    RunTraceProcessingStep(result.failed, platform::CancelProcessing, result.handled, false, true, options_);
    EXPECT_FALSE(result.failed) << prompter_.LastMessageText();
    Prepare(PathOf("DUMMYFK.DAT"), "fk filter");
    return PathOf("DUMMYFK.DAT");
  }

  // "fk filter" with the given filter range and input mode, taper "none".
  RunResult Filter(int32_t range, int32_t input = P::ManualInput, float power = 0) {
    Step().StepName = "fk filter";
    Step().IntParams[P::FilterRange] = range;
    Step().IntParams[P::Input] = input;
    Step().FloatParams[P::Power] = power;
    return Run();
  }

  // The traces of a profile pair; its header in the header globals.
  static std::vector<OutputTrace> ReadProfile(const std::string& data) {
    shell::Globals.OutputFileName = data;
    shell::FileHeader.OutputHeaderFileName = shell::HeaderFileNameFor(data);
    return ReadOutput();
  }
};

// The transform in memory as nt x ns ones, real and imaginary parts alike.
void FillTransformWithOnes(int32_t nt, int32_t ns) {
  ASSERT_TRUE(Section.SectionMatrix.Resize(ns + 1, 2 * (nt + 1)));
  for (int32_t r = 1; r <= ns; ++r) std::fill(Section.SectionMatrix[r] + 1, Section.SectionMatrix[r] + 2 * nt + 1, 1.0F);
}

// What the mask left of display cell (i, j) in the row that cell shows and in the row of the
// other frequency half.
float High(int32_t i, int32_t j, int32_t nt, int32_t ns) {
  return Section.SectionMatrix[ns - j + 1][2 * SpectrumColumnOfDisplayTrace(i, nt) - 1];
}
float Low(int32_t i, int32_t j, int32_t nt) { return Section.SectionMatrix[j][2 * SpectrumColumnOfDisplayTrace(i, nt)]; }

TEST_F(FKFilterTest, TheMaskKeepsTheInsideAndEdgeOrStopsTheInsideAndTheMirroredTraceGovernsTheOtherHalf) {
  const int32_t nt = 16;
  const int32_t ns = 32;
  // Traces 3..6, samples 2..5 (frequencies from 0 in steps of 1: the frequency is the sample).
  const auto inRectangle = [](int32_t i, int32_t j) { return i >= 3 && i <= 6 && j >= 2 && j <= 5; };
  const auto inInterior = [](int32_t i, int32_t j) { return i >= 4 && i <= 5 && j >= 3 && j <= 4; };
  struct Case {
    int32_t notch;
    std::function<bool(int32_t, int32_t)> kept;
  };
  for (const Case& c : {Case{0, inRectangle}, Case{1, [&](int32_t i, int32_t j) { return !inInterior(i, j); }}}) {
    FillTransformWithOnes(nt, ns);
    SetPolygon({{3, 2}, {6, 2}, {6, 5}, {3, 5}});
    BuildFKMask({ns, nt, 0, 1, c.notch, FKTaperNone, 0, 0}, true);
    EXPECT_EQ(shell::EditValues.Count, 5) << "closed with the first vertex";
    for (int32_t i = 1; i <= nt; ++i) {
      for (int32_t j = 1; j <= ns / 2; ++j) {
        EXPECT_EQ(High(i, j, nt, ns), c.kept(i, j) ? 1.0F : 0.0F) << c.notch << " " << i << " " << j;
        EXPECT_EQ(Low(i, j, nt), c.kept(nt - i + 1, j) ? 1.0F : 0.0F) << c.notch << " " << i << " " << j;
      }
    }
  }
}

TEST_F(FKFilterTest, VerticesOutsideTheSectionMoveToItsBorder) {
  const int32_t nt = 8;
  const int32_t ns = 16;
  FillTransformWithOnes(nt, ns);
  // Frequencies from 10 in steps of 2: -50 and 500 lie beyond samples 1 and 8.
  SetPolygon({{-5, -50}, {nt + 9, -50}, {nt + 9, 500}, {-5, 500}});
  BuildFKMask({ns, nt, 10, 2, 0, FKTaperNone, 0, 0}, true);
  const auto& cells = shell::EditValues.IntTable;
  const std::vector<std::array<int32_t, 2>> expected{{1, 1}, {nt, 1}, {nt, ns / 2}, {1, ns / 2}, {1, 1}};
  for (size_t k = 1; k <= expected.size(); ++k) {
    EXPECT_EQ(cells[1][k], expected[k - 1][0]) << k;
    EXPECT_EQ(cells[2][k], expected[k - 1][1]) << k;
  }
  for (int32_t r = 1; r <= ns; ++r) {
    for (int32_t c = 1; c <= 2 * nt; ++c) ASSERT_EQ(Section.SectionMatrix[r][c], 1.0F) << r << " " << c;
  }
}

TEST_F(FKFilterTest, APolygonOverTheWholePlaneGivesTheWindowBackLessWhatTheTransformClears) {
  const std::string input = Input(20, 50, Irregular);
  // Traces 3..14 (padded to 16) and samples 1..40 (padded to 64).
  Spectrum(input, {3, 14, 1, 40});
  SetPolygon({{-1, -1e6F}, {100, -1e6F}, {100, 1e6F}, {-1, 1e6F}});
  ASSERT_FALSE(Filter(0).failed) << prompter_.LastMessageText();
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], input) << "the source is the input again";
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 12U);
  ASSERT_EQ(shell::FileHeader.NumberOfSamples, 40);

  // The padded window less its Nyquist wavenumber (cleared first) and then its mean over time.
  const int32_t nt = 16;
  const int32_t ns = 64;
  // The transform reads the profile's samples up to the padded window's end (sample 50 here).
  const auto x = [](int32_t t, int32_t s) { return t < 12 && s < 50 ? static_cast<double>(Irregular(t + 3, s + 1)) : 0.0; };
  std::vector<double> nyquist(ns);
  for (int32_t s = 0; s < ns; ++s) {
    for (int32_t t = 0; t < nt; ++t) nyquist[s] += x(t, s) * (t % 2 == 0 ? 1 : -1) / nt;
  }
  const auto lessNyquist = [&](int32_t t, int32_t s) { return x(t, s) - nyquist[s] * (t % 2 == 0 ? 1 : -1); };
  double largest = 0;
  for (int32_t t = 0; t < 12; ++t) {
    double mean = 0;
    for (int32_t s = 0; s < ns; ++s) mean += lessNyquist(t, s) / ns;
    for (int32_t s = 0; s < 40; ++s) {
      largest = std::max(largest, std::abs(x(t, s)));
      EXPECT_NEAR(output[t].samples[s], lessNyquist(t, s) - mean, 1e-5 * 150) << t << " " << s;
    }
  }
  EXPECT_GT(largest, 100);
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, "fk filter");
  EXPECT_EQ(Section.SectionMatrix.Rows(), 0) << "the transform is freed";
}

TEST_F(FKFilterTest, TheSpectrumSectionIsRewrittenMaskedAndShownInTheImageWindow) {
  const std::string spectrum = Spectrum(Input(16, 32, Irregular), {1, 16, 1, 32});
  const std::vector<OutputTrace> before = ReadProfile(spectrum);
  Prepare(spectrum, "fk filter");
  const float first = static_cast<float>(shell::FileHeader.StartTime);
  const float df = shell::FileHeader.TimeIncrement;
  // Display traces 5..9, samples 3..10 (sample j at the frequency first + j df).
  SetPolygon({{5, first + 3 * df}, {9, first + 3 * df}, {9, first + 10 * df}, {5, first + 10 * df}});
  int32_t refreshed = 0;
  std::vector<std::string> shown;
  AnalysisWindowHandOver.ShowProcessingResult = [&] { ++refreshed; };
  ImageWindowHandOver.ShowSection = [&](const std::string& caption, bool depthAxis) {
    shown.push_back(caption + (depthAxis ? " with depth axis " : " ") + shell::FileHeader.DataFileNames[6] + " " +
                    std::to_string(ImageWindow.ImageWindowPlotCode));
  };
  ASSERT_FALSE(Filter(0).failed) << prompter_.LastMessageText();
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(shown, std::vector<std::string>{"filtered fk-section " + spectrum + " 6"});
  EXPECT_EQ(shell::EditValues.Count, 0);

  const std::vector<OutputTrace> after = ReadProfile(spectrum);
  ASSERT_EQ(after.size(), before.size());
  for (int32_t i = 1; i <= 16; ++i) {
    EXPECT_EQ(after[i - 1].number, i);
    for (int32_t j = 1; j <= 16; ++j) {
      const bool inside = i >= 5 && i <= 9 && j >= 3 && j <= 10;
      EXPECT_EQ(after[i - 1].samples[j - 1], inside ? before[i - 1].samples[j - 1] : 0.0F) << i << " " << j;
    }
  }
}

TEST_F(FKFilterTest, TheNoiseSuppressionRaisesTheAmplitudesAndKeepsTheInputLevel) {
  // Two plane waves that fill 16 traces of 64 samples, with no mean over time and nothing at
  // the Nyquist wavenumber: the transform clears nothing of them.
  const auto waves = +[](int32_t t, int32_t s) {
    return static_cast<float>(300 * std::sin(2 * M_PI * (3.0 * s / 64 + 2.0 * t / 16)) +
                              120 * std::cos(2 * M_PI * (7.0 * s / 64 - 5.0 * t / 16)));
  };
  const auto meanAbsolute = [](const std::vector<OutputTrace>& traces) {
    double sum = 0;
    size_t count = 0;
    for (const OutputTrace& trace : traces) {
      for (const float v : trace.samples) sum += std::abs(v);
      count += trace.samples.size();
    }
    return sum / static_cast<double>(count);
  };
  // The power 0 takes every amplitude to 1, also where the waves leave only rounding noise,
  // whose phases do not pair up as those of a real profile: it gets a profile with all of them.
  struct Case {
    float power;
    int32_t outputFormat;
    float (*data)(int32_t, int32_t);
  };
  for (const Case& c : {Case{1, 3, waves}, Case{0, 1, Irregular}, Case{2, 3, waves}}) {
    const std::string input = WriteProfile("WAVES.DAT", {16, 64, 1, 1.0F, 1.0F, 0.0},
                                           [&](int32_t t, shell::TTraceRecord&, shell::SampleArray& samples) {
                                             for (int32_t s = 1; s <= 64; ++s) samples[s] = c.data(t, s);
                                           });
    const std::vector<OutputTrace> original = ReadProfile(input);
    Spectrum(input, {1, 16, 1, 64});
    ASSERT_FALSE(Filter(0, P::NoiseSuppression, c.power).failed) << prompter_.LastMessageText();
    const std::vector<OutputTrace> output = ReadOutput();
    ASSERT_EQ(output.size(), 16U) << c.power;
    EXPECT_EQ(shell::FileHeader.DataFormat, c.outputFormat) << c.power;
    if (c.power == 1) {
      for (int32_t t = 0; t < 16; ++t) {
        for (int32_t s = 0; s < 64; ++s) ASSERT_NEAR(output[t].samples[s], original[t].samples[s], 1e-5 * 420);
      }
    } else if (c.power == 2) {
      EXPECT_NEAR(meanAbsolute(output) / meanAbsolute(original), 1.0, 1e-5);
    } else {
      // Every amplitude 1 but where the transform clears.
      shell::FileHeader.DataFileNames[1] = shell::Globals.OutputFileName;
      shell::ReadListedFileHeader(1);
      bool error = false;
      TransformFileToFK({1, 16, 1, 64}, 0, error);
      ASSERT_FALSE(error);
      for (int32_t r = 2; r <= 64; ++r) {
        for (int32_t k = 1; k <= 16; ++k) {
          if (k == 9) continue;
          ASSERT_NEAR(std::hypot(Section.SectionMatrix[r][2 * k - 1], Section.SectionMatrix[r][2 * k]), 1.0, 1e-4)
              << r << " " << k;
        }
      }
    }
    ASSERT_TRUE(FilesOtherThan({"WAVES.DAT", "WAVES.PAR", "DUMMYFK.DAT", "DUMMYFK.PAR", "PROCDATA"}).empty())
        << "the scratch pair is removed";
  }
}

TEST_F(FKFilterTest, TheOutputIsTheTransformedWindowKeptWithinTheProfile) {
  struct Case {
    std::array<float, 4> window;
    size_t traces;
    int32_t samples;
    double startTime;
    double xStart;
  };
  // The spectrum keeps its window unrounded in the history; traces 1..10 and samples 5..20 of
  // the profile were transformed in the first case.
  for (const Case& c : {Case{{0, 500, 5, 999}, 10, 16, 4, 0}, Case{{3, 8, 1, 20}, 6, 20, 0, 2}}) {
    shell::FileHeader.StartTime = 0;
    Spectrum(Input(10, 20, Irregular), c.window);
    SetPolygon({{-1, -1e6F}, {100, -1e6F}, {100, 1e6F}, {-1, 1e6F}});
    ASSERT_FALSE(Filter(0).failed) << prompter_.LastMessageText();
    EXPECT_EQ(ReadOutput().size(), c.traces) << c.window[0];
    EXPECT_EQ(shell::FileHeader.NumberOfSamples, c.samples) << c.window[0];
    EXPECT_DOUBLE_EQ(shell::FileHeader.StartTime, c.startTime) << c.window[0];
    EXPECT_DOUBLE_EQ(shell::FileHeader.XStart, c.xStart) << c.window[0];
  }
}

TEST_F(FKFilterTest, WithoutTheSpectrumOfTheInputInMemoryTheFilterIsRefusedAndNothingIsWritten) {
  const auto other = [this](int32_t traces, uint16_t samples) {
    return WriteProfile("OTHER.DAT", {traces, samples, 3, 1.0F, 1.0F, 0.0},
                        [](int32_t t, shell::TTraceRecord&, shell::SampleArray& s) { s[1] = static_cast<float>(t); });
  };
  struct Case {
    const char* what;
    std::function<std::string()> currentInput;
  };
  const Case cases[] = {
      {"no spectrum made", [&] { return Input(16, 16, Irregular); }},
      {"a spectrum made, another profile current",
       [&] {
         Spectrum(Input(16, 32, Irregular), {1, 16, 1, 32});
         return other(10, 10);
       }},
      {"a spectrum made, a profile of its size current",
       [&] {
         Spectrum(Input(16, 32, Irregular), {1, 16, 1, 32});
         return other(16, 16);
       }},
  };
  for (const Case& c : cases) {
    Section = {};
    const std::string input = c.currentInput();
    Prepare(input, "fk filter");
    const std::string before = Contents(input);
    SetPolygon({{1, 0}, {8, 0}, {8, 1e6F}});
    const RunResult result = Filter(0);
    EXPECT_TRUE(result.failed) << c.what;
    EXPECT_EQ(prompter_.LastMessageText(),
              "no fk-spectrum of " + input + " in memory - please generate the fk-spectrum first")
        << c.what;
    EXPECT_EQ(Contents(input), before) << c.what;
    EXPECT_TRUE(platform::FindEntries(PathOf("PROCDATA"), "*").empty()) << c.what;
  }
}

}  // namespace
}  // namespace processing::steptest
