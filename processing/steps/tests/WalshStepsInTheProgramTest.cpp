// The 2D-Walsh filter from the running program: the trace-processing window's Start makes the
// Walsh spectrum and filters the profile with the polygon drawn over it, or, with "use 3D-data",
// filters every time slice of a 3D-file, as it does with the speckle filter; the output is shown
// in the 2D window's second view.
#include <QCheckBox>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/tests/StepWindowsFixture.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/scans/ScanState.h"

namespace processing::steptest {
namespace {

using P = Walsh2DFilterParams;

// The pass polygon over the whole coefficient plane, as the spectrum's clicks leave it.
void PassEverything() {
  shell::EditValues.Count = 0;
  for (const auto& [trace, value] : {std::pair{-1000, -1000.0F}, {1000, -1000.0F}, {1000, 1000.0F}, {-1000, 1000.0F}}) {
    const int32_t i = ++shell::EditValues.Count;
    shell::EditValues.TraceNumbers[i] = trace;
    shell::EditValues.Values[i] = value;
  }
}

// The current step "2D-Walsh filter" as its panel will set it: pass inside, no taper.
void ChooseWalshFilter() {
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step = {};
  step.StepName = "2D-Walsh filter";
  step.MenuCode = shell::TraceProcessingMenuCode;
  step.IntParams[P::FilterRange] = 0;
}

class WalshStepsFromTheTraceWindowTest : public StepWindowsTest {
 protected:
  // A 3D-file of 3 lines of 16 traces (ensembles 1..3, 2 m apart) and 64 samples, the block in
  // line 2 (traces 25..27, samples 19..21), opened in window 1 with the trace-processing window
  // and no step chosen.
  void OpenCubeInTheTraceWindow() {
    const std::string input = Profile(
        "CUBE.00T", 48, 64, [](int32_t t, int32_t s) { return t > 16 && t <= 32 ? Spike(t - 16, s) : 0.0F; },
        "Pointmode", 0, [](int32_t t, shell::TTraceRecord& record) { record.EnsembleNumber = (t - 1) / 16 + 1; });
    shell::FileHeader.DataFileNames[1] = input;
    shell::ReadListedFileHeader(1);
    shell::FileHeader.LineIncrement = 2;
    shell::FileHeader.OutputHeaderFileName = shell::HeaderFileNameFor(input);
    ASSERT_TRUE(shell::WriteFileHeader(false));
    shell::SetFileHeaderDefaults();
    Open(window_.procdata1, {input});
    window_.FKfilter1->trigger();
    // The menu checks "fk filter"; the steps below are set without a button, as before their panels.
    shell::StepGlobals.CurrentStep.StepName = "";
    traceProcessing_.ResetAllFilterChecked();
  }
};

TEST_F(WalshStepsFromTheTraceWindowTest, TheSpectrumAndAPolygonOverItGiveTheFilteredProfileInWindowTwo) {
  const std::string input = Profile("SPIKE.00T", 32, 64, Spike);
  const std::string spectrum = folder_ / "proj/PROCDATA/SPIKE.01T";
  ASSERT_NO_FATAL_FAILURE(MakeSpectrumThePrimaryProfile(input, 32, 64, "2D-Walsh spectrum", spectrum,
                                                        shell::TraceProcessingMenuCode));
  EXPECT_EQ(shell::FileHeader.TimeDimension.Str(), "ns") << "the coefficient section keeps the input's time unit";

  PassEverything();
  ChooseWalshFilter();
  traceProcessing_.ProcessingLabelSpinEdit->setValue(2);
  traceProcessing_.StartClick();
  ASSERT_EQ(shell::FileHeader.DataFileNames[2], folder_ / "proj/PROCDATA/SPIKE.02T") << prompter_.LastMessageText();
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], input);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  const QImage& filtered = Picture(2);
  const QRgb quiet = filtered.pixel(PixelOf(2, 25, 50));
  EXPECT_EQ(filtered.pixel(PixelOf(2, 3, 5)), quiet);
  EXPECT_NE(filtered.pixel(PixelOf(2, 10, 20)), quiet);
}

TEST_F(WalshStepsFromTheTraceWindowTest, WithUse3DDataEveryTimeSliceOfThe3DFileIsFiltered) {
  ASSERT_NO_FATAL_FAILURE(OpenCubeInTheTraceWindow());
  PassEverything();
  ChooseWalshFilter();
  traceProcessing_.TimeSliceCheckBox->setChecked(true);
  traceProcessing_.ProcessingLabelSpinEdit->setValue(1);
  traceProcessing_.StartClick();
  ASSERT_EQ(shell::FileHeader.DataFileNames[2], folder_ / "proj/PROCDATA/CUBE.01T") << prompter_.LastMessageText();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(shell::EditValues.Count, 4);
  const QImage& filtered = Picture(2);
  const QRgb quiet = filtered.pixel(PixelOf(2, 40, 50));
  EXPECT_EQ(filtered.pixel(PixelOf(2, 10, 20)), quiet);
  EXPECT_NE(filtered.pixel(PixelOf(2, 26, 20)), quiet);
}

TEST_F(WalshStepsFromTheTraceWindowTest, WithUse3DDataTheSpeckleFilterFiltersEveryTimeSlice) {
  ASSERT_NO_FATAL_FAILURE(OpenCubeInTheTraceWindow());
  // The step as the window's panel sets it: "Lee" (the window's choice), cells of 9, strength 3.
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step = {};
  step.StepName = "speckle filter";
  step.MenuCode = shell::TraceProcessingMenuCode;
  step.FloatParams[SpeckleParams::CellSize] = 9;
  step.FloatParams[SpeckleParams::Strength] = 3;
  traceProcessing_.TimeSliceCheckBox->setChecked(true);
  traceProcessing_.ProcessingLabelSpinEdit->setValue(1);
  traceProcessing_.StartClick();
  ASSERT_EQ(shell::FileHeader.DataFileNames[2], folder_ / "proj/PROCDATA/CUBE.01T") << prompter_.LastMessageText();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();

  // A slice's cells span the lines at one time: the block reaches the same traces of lines 1
  // and 3 at its own samples, and no other sample.
  const QImage& filtered = Picture(2);
  const QRgb quiet = filtered.pixel(PixelOf(2, 40, 50));
  EXPECT_NE(filtered.pixel(PixelOf(2, 26, 20)), quiet) << "the block stays";
  EXPECT_NE(filtered.pixel(PixelOf(2, 10, 20)), quiet) << "line 1 beside the block";
  EXPECT_NE(filtered.pixel(PixelOf(2, 42, 20)), quiet) << "line 3 beside the block";
  EXPECT_EQ(filtered.pixel(PixelOf(2, 26, 16)), quiet) << "slices of zeros stay 0";
}

}  // namespace
}  // namespace processing::steptest
