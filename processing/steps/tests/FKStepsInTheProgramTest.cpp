// The f-k filter from the running program: the trace-processing window's Start makes the
// spectrum, the polygon goes into its edit-value grid, and its Start shows the filtered profile
// in the 2D window's second view.
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "analysis/forms/AnalysisFormsState.h"
#include "analysis/forms/ShowImageForm.h"
#include "analysis/tests/DataAnalysisFixture.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/SequenceProcessing.h"
#include "processing/steps/StepRoutineInstall.h"
#include "processing/steps/tests/StepWindowsFixture.h"
#include "shell/scans/ScanState.h"
#include "signal/ProcessingState.h"

namespace processing::steptest {
namespace {

using P = FkFilterParams;

// With the image window the program shows the filtered spectrum in.
class FKStepsFromTheTraceWindowTest : public StepWindowsTest {
 protected:
  void SetUp() override {
    StepWindowsTest::SetUp();
    analysis::ShowImageForm = &imageWindow_;
  }
  void TearDown() override {
    imageWindow_.hide();
    analysis::ShowImageForm = nullptr;
    StepWindowsTest::TearDown();
  }
  analysis::TShowImageForm imageWindow_;
};

TEST_F(FKStepsFromTheTraceWindowTest, ASpectrumAndAPolygonOverItGiveTheFilteredProfileInWindowTwo) {
  // 32 traces of 64 samples, 0 but for a 3 x 3 block around trace 10, sample 20.
  const std::string input = Profile("SPIKE.00T", 32, 64, Spike);
  const std::string spectrum = folder_ / "proj/PROCDATA/SPIKE.01T";
  ASSERT_NO_FATAL_FAILURE(MakeSpectrumThePrimaryProfile(input, 32, 64, "fk spectrum", spectrum));

  // The pass polygon over the whole spectrum typed into the grid of "fk filter".
  traceProcessing_.StepButton("fk filter")->setChecked(true);
  traceProcessing_.ResetEditGrid(true);
  QTableWidget& grid = *traceProcessing_.StringGrid1;
  const char* vertices[][2] = {{"-1000", "-1000"}, {"1000", "-1000"}, {"1000", "100000"}, {"-1000", "100000"}};
  for (int r = 0; r < 4; ++r) {
    grid.setItem(r + 1, 1, new QTableWidgetItem(QString::fromLatin1(vertices[r][0])));
    grid.setItem(r + 1, 2, new QTableWidgetItem(QString::fromLatin1(vertices[r][1])));
  }
  traceProcessing_.ActualizeProfile->click();
  ASSERT_EQ(shell::EditValues.Count, 4);

  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step.StepName = "fk filter";
  step.IntParams[P::FilterRange] = 0;
  step.IntParams[P::Input] = P::ManualInput;
  traceProcessing_.ProcessingLabelSpinEdit->setValue(2);
  traceProcessing_.StartClick();
  ASSERT_EQ(shell::FileHeader.DataFileNames[2], folder_ / "proj/PROCDATA/SPIKE.02T") << prompter_.LastMessageText();
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], input);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  // The block passes; far from it the profile stays quiet.
  const QImage& filtered = Picture(2);
  const QRgb quiet = filtered.pixel(PixelOf(2, 25, 50));
  EXPECT_EQ(filtered.pixel(PixelOf(2, 3, 5)), quiet);
  EXPECT_NE(filtered.pixel(PixelOf(2, 10, 20)), quiet);

  // The filtered spectrum in the image window: the passed block's spectrum covers the plane,
  // so the columns of the picture change colour from top to bottom.
  ASSERT_TRUE(imageWindow_.isVisible());
  EXPECT_EQ(imageWindow_.windowTitle().toStdString(), "filtered fk-section");
  const QImage& shown = imageWindow_.Image1->Picture().Image();
  std::set<QRgb> colours;
  for (int y = 0; y < shown.height(); ++y) colours.insert(shown.pixel(shown.width() / 2, y));
  EXPECT_GT(colours.size(), 4U);
}

}  // namespace
}  // namespace processing::steptest
