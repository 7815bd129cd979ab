// A step run from the filter window comes back to the 2D window as its second profile.
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <string>

#include "analysis/tests/DataAnalysisFixture.h"
#include "platform/FileSystem.h"
#include "plot/PlotState.h"
#include "processing/ProcessingState.h"
#include "processing/forms/OneDProcessing.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace analysis {
namespace {

class FilterWindowResultTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    processing::OneDProcessing = &filterWindow_;
  }
  void TearDown() override {
    filterWindow_.hide();
    processing::OneDProcessing = nullptr;
    DataAnalysisTest::TearDown();
  }
  processing::TOneDProcessing filterWindow_;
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
  filterWindow_.Filter1EditChange(1);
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

}  // namespace
}  // namespace analysis
