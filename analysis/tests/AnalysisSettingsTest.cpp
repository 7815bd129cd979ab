// Defaults of the data analysis settings that the settings file keeps when their keys are
// missing, so that a start without a settings file runs with them.
#include "analysis/AnalysisState.h"

#include <gtest/gtest.h>

namespace analysis {
namespace {

TEST(AnalysisSettings, UnstoredValuesMeanAnAutomaticWiggleWindowSizeAndTheFirstWorkingFolder) {
  const AnalysisSettingsState settings;
  EXPECT_EQ(settings.WiggleWindowWidth, 0);
  EXPECT_EQ(settings.WiggleWindowHeight, 0);
  EXPECT_EQ(settings.WorkingDir, 0);
}

}  // namespace
}  // namespace analysis
