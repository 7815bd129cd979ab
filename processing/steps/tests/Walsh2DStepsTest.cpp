// "2D-Walsh spectrum" and "2D-Walsh filter": the coefficient section of a window, the pass and
// stop masks of a polygon on it, the filtered window of the source profile and the refusal
// without a spectrum in memory.
#include "processing/steps/Walsh2DSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/tests/StepTestFixture.h"
#include "signal/FkMask.h"
#include "signal/ProcessingState.h"

namespace processing::steptest {
namespace {

using P = Walsh2DFilterParams;

float Irregular(int32_t t, int32_t s) { return static_cast<float>(std::sin(t * 1.7 + s * 0.31) + (t - s) * 0.01); }

// The polygon with vertices (trace, value) on the coefficient section.
void SetPolygon(const std::vector<std::array<float, 2>>& vertices) {
  shell::EditValues.Count = 0;
  for (const auto& [trace, value] : vertices) {
    const int32_t i = ++shell::EditValues.Count;
    shell::EditValues.TraceNumbers[i] = static_cast<int32_t>(trace);
    shell::EditValues.Values[i] = value;
  }
}

class Walsh2DStepsTest : public StepTest {
 protected:
  // "2D-Walsh spectrum" of the window of `input` as the window's spectrum button makes it: the
  // source remembered, the section written to DUMMYWA.DAT and made the current input.
  std::string Spectrum(const std::string& input, std::array<float, 4> window) {
    Prepare(input, "2D-Walsh spectrum");
    OutputNaming.SavedInputFileName = input;
    for (size_t k = 1; k <= 4; ++k) Step().FloatParams[k] = window[k - 1];
    shell::Globals.OutputFileName = PathOf("DUMMYWA.DAT");
    shell::FileHeader.OutputHeaderFileName = PathOf("DUMMYWA.PAR");
    RunResult result;
    RunTraceProcessingStep(result.failed, platform::CancelProcessing, result.handled, false, true, options_);
    EXPECT_FALSE(result.failed) << prompter_.LastMessageText();
    return PathOf("DUMMYWA.DAT");
  }

  // The coefficients of an nt x ns matrix filled with 1 through the mask of the polygon.
  static std::vector<float> MaskedOnes(int32_t nt, int32_t ns, int32_t notch) {
    Section.SectionMatrix.Resize(nt, ns);
    for (int32_t i = 0; i < nt; ++i) std::fill_n(Section.SectionMatrix[i], ns, 1.0F);
    BuildWalshMask(nt, ns, 0, 1, {notch, FKTaperNone, 0, 0});
    return {Section.SectionMatrix.Data(), Section.SectionMatrix.Data() + nt * ns};
  }
};

TEST_F(Walsh2DStepsTest, TheSpectrumOfAWindowIsASectionOfPaddedCounts) {
  // 200 x 500 of the constant 2: the mean over the padded 256 x 512 is coefficient (0, 0).
  const std::string input = Input(200, 500, [](int32_t, int32_t) { return 2.0F; });
  Spectrum(input, {1, 200, 1, 500});
  const std::vector<OutputTrace> traces = ReadOutput();
  ASSERT_EQ(traces.size(), 256U);
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 512);
  EXPECT_EQ(shell::FileHeader.XAxisText, "X_Coeff.");
  EXPECT_EQ(shell::FileHeader.YAxisText, "Y_Coeff.");
  EXPECT_EQ(shell::FileHeader.TimeIncrement, 1.0F);
  EXPECT_NEAR(traces[0].samples[0], 2.0 * 200 * 500 / (256 * 512), 1e-5);
  EXPECT_EQ(traces[9].number, 10);
  // The history records the window in the integer slots.
  const shell::ProcessingStepRecord& entry = shell::StepGlobals.CurrentHistoryEntry;
  EXPECT_EQ(entry.StepName, "2D-Walsh spectrum");
  EXPECT_EQ((std::array<int32_t, 4>{entry.IntParams[1], entry.IntParams[2], entry.IntParams[3], entry.IntParams[4]}),
            (std::array<int32_t, 4>{1, 200, 1, 500}));
  EXPECT_EQ(Section.SectionMatrix.Rows(), 256);
}

TEST_F(Walsh2DStepsTest, MasksPassTheOutlineInBothRangesAndStopAllWithoutVertices) {
  SetPolygon({});
  for (const float v : MaskedOnes(8, 8, 0)) ASSERT_EQ(v, 0.0F);

  // The rectangle of cells 3..5 x 2..4 (traces x values 2..4, first value 0).
  for (const int32_t notch : {0, 1}) {
    SetPolygon({{3, 2}, {5, 2}, {5, 4}, {3, 4}});
    const std::vector<float> masked = MaskedOnes(8, 8, notch);
    EXPECT_EQ(shell::EditValues.Count, 5) << "the closing vertex is added";
    const auto at = [&](int32_t trace, int32_t sample) { return masked[(trace - 1) * 8 + sample - 1]; };
    EXPECT_EQ(at(3, 2), 1.0F) << notch;  // a corner of the outline
    EXPECT_EQ(at(5, 3), 1.0F) << notch;  // an edge
    EXPECT_EQ(at(4, 3), notch == 0 ? 1.0F : 0.0F);
    EXPECT_EQ(at(7, 7), notch == 0 ? 0.0F : 1.0F);
  }
}

TEST_F(Walsh2DStepsTest, APolygonOverThePlaneGivesTheWindowBack) {
  const std::string input = Input(16, 32, Irregular);
  const std::string spectrum = Spectrum(input, {3, 12, 5, 20});
  Prepare(spectrum, "2D-Walsh filter");
  SetPolygon({{-100, -100}, {100, -100}, {100, 100}, {-100, 100}});
  Step().IntParams[P::FilterRange] = 0;
  Step().IntParams[P::Taper] = FKTaperHanning;
  Step().FloatParams[P::TaperWidthY] = 2;
  Step().FloatParams[P::TaperWidthX] = 2;
  Step().MenuCode = shell::TraceProcessingMenuCode;
  shell::Globals.OutputFileName.clear();
  const RunResult result = Run();
  ASSERT_FALSE(result.failed) << prompter_.LastMessageText();
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], input);
  EXPECT_EQ(shell::EditValues.Count, 0);
  const std::vector<OutputTrace> traces = ReadOutput();
  ASSERT_EQ(traces.size(), 10U);
  ASSERT_EQ(shell::FileHeader.NumberOfSamples, 16);
  for (int32_t i = 0; i < 10; ++i) {
    EXPECT_EQ(traces[i].number, i + 1);
    for (int32_t s = 0; s < 16; ++s) ASSERT_NEAR(traces[i].samples[s], Irregular(i + 3, s + 5), 1e-5) << i << " " << s;
  }
  EXPECT_EQ(shell::FileHeader.StartTime, 4.0);
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, "2D-Walsh filter");
}

TEST_F(Walsh2DStepsTest, TheFilterWithoutItsSpectrumIsRefused) {
  const std::string input = Input(16, 32, Irregular);
  Prepare(input, "2D-Walsh filter");
  OutputNaming.SavedInputFileName = input;
  const RunResult result = Run();
  EXPECT_TRUE(result.failed);
  EXPECT_EQ(prompter_.LastMessageText(),
            "no 2D-Walsh spectrum of " + input + " in memory - please generate the 2D-Walsh spectrum first");
  EXPECT_TRUE(FilesOtherThan({"LINE1.DAT", "LINE1.PAR", "PROCDATA"}).empty());
  EXPECT_TRUE(platform::FindEntries(PathOf("PROCDATA"), "*.*").empty());
}

}  // namespace
}  // namespace processing::steptest
