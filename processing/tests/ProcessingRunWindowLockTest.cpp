/*
 * Checks the lock that disables the program's windows during a processing run and brings them back
 * when it goes out of scope. It reaches the windows through global pointers, which may be null,
 * and the analysis windows through the EnableWindows hook, so the fixture sets these up and clears
 * them again.
 */
#include "processing/forms/ProcessingRunWindowLock.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "modelling/forms/ModellingForm.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "signal/ProcessingState.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "velocity/forms/SnvNmoForm.h"

namespace processing {
namespace {

class ProcessingRunWindowLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OneDProcessing = &filter_;
    TraceInterpolationProcessing = &trace_;
    AnalysisWindowHandOver.EnableWindows = [this](bool enabled) { analysis_.setEnabled(enabled); };
  }
  // The pointers and the hook refer to members of the fixture or to locals of a test, so they must
  // not outlive it.
  void TearDown() override {
    OneDProcessing = nullptr;
    TraceInterpolationProcessing = nullptr;
    threed::Snv3DAnalysis = nullptr;
    velocity::SnvNmoForm = nullptr;
    modelling::ModellingForm = nullptr;
    AnalysisWindowHandOver = {};
  }

  TOneDProcessing filter_;
  TTraceInterpolationProcessing trace_;
  QWidget analysis_;
};

TEST_F(ProcessingRunWindowLockTest, ModuleWindowsAreLockedOnlyWhereTheyExist) {
  {
    // The three module pointers are still null here, and the lock has to skip them.
    const ProcessingRunWindowLock lock(true);
    EXPECT_FALSE(analysis_.isEnabled() || filter_.isEnabled() || trace_.isEnabled());
  }
  EXPECT_TRUE(analysis_.isEnabled() && filter_.isEnabled() && trace_.isEnabled());

  threed::TSnv3DAnalysis view3D;
  velocity::TSnvNmoForm nmo;
  modelling::TModellingForm model;
  threed::Snv3DAnalysis = &view3D;
  velocity::SnvNmoForm = &nmo;
  modelling::ModellingForm = &model;
  for (const bool currentLine : {false, true}) {
    {
      const ProcessingRunWindowLock lock(currentLine);
      EXPECT_FALSE(view3D.isEnabled() || nmo.isEnabled());
      // The modelling window is locked only for a run on the current line. With false it stays
      // usable.
      EXPECT_EQ(model.isEnabled(), !currentLine);
    }
    EXPECT_TRUE(view3D.isEnabled() && nmo.isEnabled() && model.isEnabled());
  }
}

TEST_F(ProcessingRunWindowLockTest, WindowsComeBackAfterAnExceptionAndADisabledOneStaysDisabled) {
  // Disabled before the lock is taken, so the lock must remember the earlier state instead of
  // enabling each window at the end.
  trace_.setEnabled(false);
  try {
    const ProcessingRunWindowLock lock(false);
    throw std::runtime_error("step failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(analysis_.isEnabled());
  EXPECT_TRUE(filter_.isEnabled());
  EXPECT_FALSE(trace_.isEnabled());
}

}  // namespace
}  // namespace processing
