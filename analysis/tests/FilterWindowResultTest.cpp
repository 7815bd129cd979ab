// A step run from the filter window comes back to the 2D window as its second profile.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "analysis/tests/DataAnalysisFixture.h"
#include "platform/FileSystem.h"
#include "platform/qt/ImageControl.h"
#include "plot/PlotState.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/SequenceProcessing.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "signal/ProcessingState.h"

namespace analysis {
namespace {

class FilterWindowResultTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    processing::OneDProcessing = &filterWindow_;
    processing::SequenceProcessing = &sequence_;
  }
  void TearDown() override {
    filterWindow_.hide();
    processing::OneDProcessing = nullptr;
    processing::SequenceProcessing = nullptr;
    DataAnalysisTest::TearDown();
  }
  processing::TOneDProcessing filterWindow_;
  processing::TSequenceProcessing sequence_;
};

TEST_F(FilterWindowResultTest, TheProcessedSpikeShowsAtItsPixelInWindowTwoBesideTheInput) {
  const std::string input = Profile("SPIKE.00T", 20, 40, Spike);
  Open(window_.procdata1, {input});
  ASSERT_FALSE(plot::PlotGlobals.VerticalSplit);
  const QRgb background = Picture(1).pixel(PixelOf(1, 3, 5));

  processing::ProcessingWindowGroups = {};
  processing::ProcessingWindowGroups.FilterGroup1D = true;
  shell::StepGlobals.CurrentStep.StepName = "";
  filterWindow_.show();
  filterWindow_.meanfilter->click();
  QLineEdit* range = filterWindow_.FilterEdits[1];
  range->setText(QStringLiteral("3"));
  range->setModified(true);
  filterWindow_.Filter1EditExit(1);
  filterWindow_.ProcessingLabelSpinEdit->setText(QStringLiteral("1"));
  filterWindow_.StartClick();

  const std::string output = (folder_ / "proj/PROCDATA/SPIKE.01T");
  ASSERT_TRUE(platform::FileExists(output)) << prompter_.LastMessageText();
  EXPECT_EQ(shell::FileHeader.DataFileNames[2], output);
  EXPECT_TRUE(plot::PlotGlobals.ShowSecondLine);
  EXPECT_TRUE(plot::PlotGlobals.VerticalSplit) << "point mode without a split shows both side by side";
  EXPECT_TRUE(window_.isEnabled());
  EXPECT_TRUE(filterWindow_.isEnabled());

  // The 3 x 3 block, averaged over 3 samples, is still there in the middle of the block and
  // has gone from well outside it.
  EXPECT_NE(Picture(2).pixel(PixelOf(2, 10, 20)), background);
  EXPECT_EQ(Picture(2).pixel(PixelOf(2, 10, 30)), background);
  EXPECT_EQ(Picture(2).pixel(PixelOf(2, 3, 5)), background);
  EXPECT_EQ(shell::FileHeader.HeaderFileName, shell::HeaderFileNameFor(input));
}

// The row of the widest curve excursion from the middle of a time-down preview, and its width.
std::pair<int, int> WidestRow(const QImage& image) {
  std::pair<int, int> widest{-1, 0};
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int off = std::abs(x - image.width() / 2);
      if ((image.pixel(x, y) & 0xFFFFFF) == 0 && off > widest.second) widest = {y, off};
    }
  }
  return widest;
}

TEST_F(FilterWindowResultTest, ABandpassChosenFromTheMenuPreviewsAndRunsIntoTheSecondLine) {
  const std::string input = Profile("SPIKE.00T", 20, 64, Spike);
  Open(window_.procdata1, {input});
  const QRgb background = Picture(1).pixel(PixelOf(1, 3, 5));
  window_.N1DFilter1->trigger();
  ASSERT_TRUE(filterWindow_.isVisible());
  EXPECT_EQ(filterWindow_.windowTitle().toStdString(), "1D-Filter");
  filterWindow_.StepButton("bandpassfrequency")->click();
  filterWindow_.ApplyFilterParameterChange->setChecked(true);
  const char* frequencies[] = {"10", "40", "200", "300"};
  for (int32_t k = 1; k <= 4; ++k) {
    QLineEdit* edit = filterWindow_.FilterEdits[static_cast<size_t>(k)];
    edit->setText(QString::fromLatin1(frequencies[k - 1]));
    edit->setModified(true);
    filterWindow_.Filter1EditExit(k);
  }
  filterWindow_.TraceNumberSpinEdit->setText(QStringLiteral("10"));

  // The filtered spike lies where the original one does, smaller but well visible.
  const auto original = WidestRow(filterWindow_.Images[1]->Picture().Image());
  const auto filtered = WidestRow(filterWindow_.Images[2]->Picture().Image());
  ASSERT_GT(original.second, 20);
  EXPECT_NEAR(filtered.first, original.first, 8);
  EXPECT_GT(filtered.second, 5);
  EXPECT_LT(filtered.second, original.second);

  filterWindow_.ProcessingLabelSpinEdit->setText(QStringLiteral("2"));
  filterWindow_.StartClick();
  const std::string output = (folder_ / "proj/PROCDATA/SPIKE.02T");
  ASSERT_TRUE(platform::FileExists(output)) << prompter_.LastMessageText();
  EXPECT_EQ(shell::FileHeader.DataFileNames[2], output);
  EXPECT_TRUE(plot::PlotGlobals.ShowSecondLine);
  EXPECT_NE(Picture(2).pixel(PixelOf(2, 10, 20)), background);
  EXPECT_EQ(Picture(2).pixel(PixelOf(2, 3, 5)), background);
}

// The Processing menu's "Deconvolution/shaping": "shaping" with its two wavelets runs from Start
// and its output is the second line the 2D window plots.
TEST_F(FilterWindowResultTest, ShapingWithItsTwoWaveletsWritesTheOutputShownAsTheSecondLine) {
  // A line of spikes at sample 20 and two wavelets: the desired one wider than the input one.
  const std::string desired = Profile("DESIRED.00T", 1, 12, [](int32_t, int32_t s) { return 100.0F * std::exp(-0.2F * (s - 6) * (s - 6)); });
  const std::string input = Profile("INPUT.00T", 1, 6, [](int32_t, int32_t s) { return s == 2 ? 100.0F : 0.0F; });
  const std::string line = Profile("LINE.00T", 20, 64, [](int32_t, int32_t s) { return s == 20 ? 1000.0F : 0.0F; });
  Open(window_.procdata1, {line});
  window_.Deconvolution1->trigger();
  ASSERT_TRUE(filterWindow_.isVisible());
  EXPECT_EQ(filterWindow_.windowTitle().toStdString(), "Sonvexw - deconvolution/shaping");
  prompter_.QueueOpenFiles({desired});
  prompter_.QueueOpenFiles({input});
  filterWindow_.StepButton("shaping")->click();
  ASSERT_EQ(shell::StepGlobals.CurrentStep.StepName, "shaping");
  filterWindow_.ProcessingLabelSpinEdit->setText(QStringLiteral("1"));
  filterWindow_.Start->click();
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
