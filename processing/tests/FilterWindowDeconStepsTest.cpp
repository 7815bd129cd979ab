// The filter window's deconvolution and signal-shaping steps: every handler as a user's click and
// as a replay, the deconvolution types, the two wavelets of "shaping" with the 65500 guard, an
// unreadable wavelet, the whitening option and a shaping run from the window.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "plot/PlotState.h"
#include "processing/tests/FilterWindowFixture.h"
#include "processing/tests/FilterWindowStepCases.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "signal/ProcessingState.h"

namespace processing {
namespace {


class FilterWindowDeconStepsTest : public testsupport::FilterWindowLine2Test {
 protected:
  // A one-trace wavelet profile of `samples` samples at 0.1 ns: a ramp up to 800 at its middle
  // and down again. The primary profile's header is current again afterwards.
  std::string WriteWavelet(const char* name, uint16_t samples) {
    const std::string path =
        WriteProfile(name, {.traces = 1, .samples = samples, .timeIncrement = 0.1F},
                     [samples](int32_t, shell::TTraceRecord&, shell::SampleArray& s) {
                       for (int32_t i = 1; i <= samples; ++i) {
                         s[static_cast<size_t>(i)] = 800 * (1 - std::abs(2.0F * i / samples - 1));
                       }
                     });
    shell::SetFileHeaderDefaults();
    shell::FileHeader.DataFileNames[1] = line2_;
    return path;
  }
};

std::vector<testsupport::FilterStepCase> DeconvolutionCases() {
  const char* const start = "enter the start time for the calculation of the autocorrelation in {T}";
  const char* const end = "enter the end time for the calculation of the autocorrelation in {T}";
  const char* const length = "enter the filter length in {T}";
  const char* const normalise = "enter 0 if a normalization of the amplitudes is wanted and 1 if not";
  return {
      {"deconvolution", {true, true, true, true}, {"autocorr.start", "autocorr.end", "filter length", "noise (perc.)"},
       {start, end, length, "enter the percentage of white noise to be added"}, {0, 0, 0, 0},
       {{3, 1}, {4, 6}, {8, 0}}},
      {"deconvolution/shap.", {true, true, true, true}, {"autocorr.start", "autocorr.end", "filter length", "lag"},
       {start, end, length, "enter the length of the lag in {T}"}, {0, 0, 0, 0}, {{1, 1}, {2, 0}, {3, 0}, {4, 1}}},
      {"shaping", {true, true, true, false}, {"filter length [{T}]", "time shift [{T}]", "scaling factor", ""},
       {length, "enter the wanted timeshift after having performed the shaping filter in {T}"}, {0, 0, 1, 0}, {},
       false, {}, 2},
      {"extract wavelet", {true, true, true, true},
       {"start ref.time", "end ref.time", "start ref.distance", "end ref.distance"},
       {"enter the start reference time for creating the reference trace in {T}",
        "enter the end reference time for creating the reference trace in {T}",
        "enter the start reference distance for creating the reference trace in {D}",
        "enter the end reference distance for creating the reference trace in {D}"},
       {0, 51.1F, 0, 5}, {}},
      {"spectral whitening", {true, true, true, false}, {"start frequency", "end frequency", "scaling value"},
       {"enter the start frequency of the frequency range for which whitening shall be done in {F} or click in the "
        "original spectrum",
        "enter the end frequency of the frequency range for which whitening shall be done in {F} or click in the "
        "original spectrum",
        "enter a scaling value the filtered data are multiplied with"},
       {0, 0, 1, 0}, {{5, 0}}},
      {"differentiation", {true, true, false, false}, {"degree of differ.", "norm.(0-yes,1-no)"},
       {"enter the degree of differentiation, 1-1.derivative, 2-2.derivative,....", normalise}, {1, 0, 0, 0}, {}},
      {"integration", {true, true, false, false}, {"degree of integrat.", "norm.(0-yes,1-no)"},
       {"enter the degree of integration, 1-single integration, 2-double,....", normalise}, {1, 0, 0, 0}, {}},
  };
}

TEST_F(FilterWindowDeconStepsTest, EveryDeconvolutionAndShapingStepAsClickAndReplay) {
  Open(&ProcessingWindowGroupFlags::FilterGroupDecon);
  testsupport::CheckStepCases(*this, *window_, &sequence_, prompter_, DeconvolutionCases());
  EXPECT_TRUE(prompter_.AllAnswersUsed());
  // The previews of the steps: the input wavelet of "shaping" and the extracted wavelet are shown.
  window_->StepButton("extract wavelet")->click();
  EXPECT_TRUE(window_->Images[5]->isVisible());
  window_->StepButton("integration")->click();
  EXPECT_FALSE(window_->FilterTraceLabel->isVisible());
}

TEST_F(FilterWindowDeconStepsTest, TheDeconvolutionTypeIsStoredFromOneAndAnySignalAsksForItsWaveletAtOnce) {
  const std::string desired = WriteWavelet("DESIRED.00T", 40);
  Open(&ProcessingWindowGroupFlags::FilterGroupDecon);
  window_->StepButton("deconvolution/shap.")->click();
  EXPECT_TRUE(window_->DekoGroupBox->isVisible());
  EXPECT_FALSE(window_->Images[5]->isVisible());
  window_->DekoRadioGroup->SetItemIndex(5);
  EXPECT_EQ(Step().IntParams[1], 6) << "predictive";
  EXPECT_FALSE(window_->Images[5]->isVisible()) << "only any signal shows the reference";
  const shell::ProcessingStep stored = Step();
  window_->DekoRadioGroup->SetItemIndex(0);
  Step() = stored;
  window_->StepClick(window_->StepButton("deconvolution/shap."), &sequence_);
  EXPECT_EQ(window_->DekoRadioGroup->ItemIndex(), 5) << "the replay selects predictive again";
  EXPECT_EQ(Step().IntParams[1], 6);
  EXPECT_EQ(Step().StepName, "deconvolution/shap.");

  // "any signal": the desired wavelet is asked for at once and drawn as the reference trace.
  prompter_.QueueOpenFiles({desired});
  window_->DekoRadioGroup->SetItemIndex(2);
  EXPECT_EQ(Step().IntParams[1], 3);
  ASSERT_EQ(prompter_.FileDialogs().size(), 1U);
  EXPECT_EQ(prompter_.FileDialogs()[0].title, "desired wavelet file");
  EXPECT_EQ(Wavelets.ShapingWaveletLengths[1], 40);
  EXPECT_TRUE(window_->Images[5]->isVisible());
  EXPECT_TRUE(window_->FilterTraceLabel->isVisible());
  // The triangle of 800 is drawn at its own scale: its middle reaches far from the zero line.
  EXPECT_GT(testsupport::ExcursionOf(Preview(5), 2).widest, 30);
}

TEST_F(FilterWindowDeconStepsTest, ShapingLoadsBothWaveletsAndStartsWithTheDesiredLength) {
  const std::string desired = WriteWavelet("DESIRED.00T", 40);
  const std::string input = WriteWavelet("INPUT.00T", 20);
  Open(&ProcessingWindowGroupFlags::FilterGroupDecon);
  prompter_.QueueOpenFiles({desired});
  prompter_.QueueOpenFiles({input});
  window_->StepButton("shaping")->click();
  ASSERT_EQ(prompter_.FileDialogs().size(), 2U);
  EXPECT_EQ(prompter_.FileDialogs()[0].title, "desired wavelet file");
  EXPECT_EQ(prompter_.FileDialogs()[1].title, "input wavelet file");
  EXPECT_EQ(Step().StepName, "shaping");
  EXPECT_FLOAT_EQ(Step().FloatParams[1], 4);
  EXPECT_FLOAT_EQ(Step().FloatParams[2], 4);
  EXPECT_FLOAT_EQ(Step().FloatParams[3], 1);
  EXPECT_EQ(Wavelets.ShapingWaveletLengths[3], 40) << "the shaping filter is as long as the desired wavelet";
  EXPECT_EQ(Wavelets.ShapingWaveletLengths[2], 20);
  // Both wavelets are in their previews: the desired one in window 6, the input one in window 5.
  EXPECT_TRUE(window_->Images[6]->isVisible());
  EXPECT_TRUE(window_->LoadShapingWavelets->isVisible());
  EXPECT_GT(testsupport::ExcursionOf(Preview(6), 2).widest, 30);
  EXPECT_GT(testsupport::ExcursionOf(Preview(5), 2).widest, 30);

  // Start writes the shaped profile, which becomes the 2D window's second line.
  window_->StartClick();
  EXPECT_TRUE(platform::FileExists(shell::Globals.OutputFileName)) << prompter_.LastMessageText();
  EXPECT_EQ(shell::FileHeader.DataFileNames[2], shell::Globals.OutputFileName);
  EXPECT_TRUE(plot::PlotGlobals.ShowSecondLine);
}

TEST_F(FilterWindowDeconStepsTest, ADesiredWaveletTooLongOrUnreadableRefusesShapingAndKeepsTheCurrentStep) {
  const std::string longWavelet = WriteWavelet("LONG.00T", 65000);
  const std::string input = WriteWavelet("INPUT.00T", 20);
  Open(&ProcessingWindowGroupFlags::FilterGroupDecon);
  window_->StepButton("integration")->click();
  prompter_.QueueOpenFiles({longWavelet});
  prompter_.QueueOpenFiles({input});
  window_->StepButton("shaping")->click();
  EXPECT_EQ(prompter_.LastMessageText(), "max. number of 65500 reached - please reduce sample number");
  EXPECT_FALSE(window_->StepButton("shaping")->isChecked());
  EXPECT_EQ(Step().StepName, "integration");
  EXPECT_TRUE(window_->StepButton("integration")->isChecked());

  // A wavelet that cannot be read is refused the same way: no run takes the buffers of before.
  const std::string missing = PathOf("GONE.00T");
  prompter_.QueueOpenFiles({missing});
  window_->StepButton("shaping")->click();
  EXPECT_EQ(prompter_.LastMessageText(), "error during reading file " + missing);
  EXPECT_FALSE(window_->StepButton("shaping")->isChecked());
  EXPECT_EQ(Step().StepName, "integration");

  // Chosen after all, then "load wavelets" with an unreadable file: the step is no longer chosen.
  prompter_.QueueOpenFiles({input});
  prompter_.QueueOpenFiles({input});
  window_->StepButton("shaping")->click();
  ASSERT_EQ(Step().StepName, "shaping");
  prompter_.QueueOpenFiles({missing});
  window_->LoadShapingWaveletsClick();
  EXPECT_TRUE(Step().StepName.Empty());
  EXPECT_FALSE(window_->StepButton("shaping")->isChecked());
  window_->StartClick();
  EXPECT_EQ(prompter_.LastMessageText(), "no processing step choosen");
  EXPECT_TRUE(prompter_.AllAnswersUsed());
}

TEST_F(FilterWindowDeconStepsTest, SpectralWhiteningRedrawsOnEveryChangeOfItsOption) {
  Open(&ProcessingWindowGroupFlags::FilterGroupDecon);
  window_->ApplyFilterParameterChange->setChecked(false);
  window_->StepButton("spectral whitening")->click();
  EXPECT_TRUE(window_->SpectralWhiteningGroupBox->isVisible());
  EXPECT_TRUE(window_->Images[2]->isVisible());
  EXPECT_TRUE(window_->Images[4]->isVisible());
  // A preview clears the failure flag of the one before.
  for (const int item : {1, 0}) {
    FilterWindow.FilterWindowError = true;
    window_->SpectralWhiteningRadioGroup->SetItemIndex(item);
    EXPECT_EQ(Step().IntParams[5], item);
    EXPECT_FALSE(FilterWindow.FilterWindowError) << "the previews are drawn again";
  }
  FilterWindow.FilterWindowError = true;
  window_->DekoCheckBox1->click();
  EXPECT_TRUE(FilterWindow.FilterWindowError) << "the other options do not redraw";
}

}  // namespace
}  // namespace processing
