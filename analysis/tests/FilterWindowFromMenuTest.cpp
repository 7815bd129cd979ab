// The filter window opened from the 2D window's Processing menu: "shaping" with its two wavelets
// runs from Start and its output is the second line the 2D window plots.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/tests/DataAnalysisFixture.h"
#include "platform/FileSystem.h"
#include "plot/PlotState.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/SequenceProcessing.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace analysis {
namespace {

class FilterWindowFromMenuTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    processing::OneDProcessing = &filter_;
    processing::SequenceProcessing = &sequence_;
  }
  void TearDown() override {
    filter_.hide();
    processing::OneDProcessing = nullptr;
    processing::SequenceProcessing = nullptr;
    DataAnalysisTest::TearDown();
  }

  processing::TOneDProcessing filter_;
  processing::TSequenceProcessing sequence_;
};

TEST_F(FilterWindowFromMenuTest, ShapingWithItsTwoWaveletsWritesTheOutputShownAsTheSecondLine) {
  // A line of spikes at sample 20 and two wavelets: the desired one wider than the input one.
  const std::string desired = Profile("DESIRED.00T", 1, 12, [](int32_t, int32_t s) { return 100.0F * std::exp(-0.2F * (s - 6) * (s - 6)); });
  const std::string input = Profile("INPUT.00T", 1, 6, [](int32_t, int32_t s) { return s == 2 ? 100.0F : 0.0F; });
  const std::string line = Profile("LINE.00T", 20, 64, [](int32_t, int32_t s) { return s == 20 ? 1000.0F : 0.0F; });
  Open(window_.procdata1, {line});
  window_.Deconvolution1->trigger();
  ASSERT_TRUE(filter_.isVisible());
  EXPECT_EQ(filter_.windowTitle().toStdString(), "Sonvexw - deconvolution/shaping");
  prompter_.QueueOpenFiles({desired});
  prompter_.QueueOpenFiles({input});
  filter_.StepButton("shaping")->click();
  ASSERT_EQ(shell::StepGlobals.CurrentStep.StepName, "shaping");
  filter_.ProcessingLabelSpinEdit->setText(QStringLiteral("1"));
  filter_.Start->click();
  const std::string output = shell::Globals.OutputFileName;
  EXPECT_EQ(platform::FileNameOfPath(output), "LINE.01T");
  EXPECT_TRUE(platform::FileExists(output)) << prompter_.LastMessageText();
  EXPECT_EQ(shell::FileHeader.DataFileNames[2], output);
  EXPECT_TRUE(plot::PlotGlobals.ShowSecondLine);
  EXPECT_TRUE(prompter_.AllAnswersUsed());
  // The 2D window plotted the shaped line in window 2: its first trace is no longer blank.
  const QImage& second = Picture(2);
  int marked = 0;
  for (int y = 0; y < second.height(); ++y) marked += second.pixel(PixelOf(2, 1, 1).x(), y) != second.pixel(0, second.height() - 1) ? 1 : 0;
  EXPECT_GT(marked, 0);
}

}  // namespace
}  // namespace analysis
