/*
 * Runs a model trace loop against the processing-status window and checks how a click on Cancel
 * stops it, what the window shows afterwards and how it is laid out. The loop reaches the window
 * only through platform::CurrentProgress(), which the fixture points at its own window. The way
 * back is the shared flag platform::CancelProcessing, set by the button and read by the loop after
 * it has let pending events through.
 */
#include "app/forms/ProcessingStatus.h"

#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>

#include "platform/RecordingProgress.h"

namespace shell {
namespace {

// A trace loop as every long operation runs it: report every 50 traces, let the pending events
// through, then test the cancel flag. `clickCancelAfter` queues a click on Cancel once that trace
// is done, as if the user clicked while the loop was busy. The last trace done.
int RunTraceLoop(int traces, int clickCancelAfter = 0) {
  // Cleared at the start, so a cancel left from earlier cannot stop this run.
  platform::CancelProcessing = false;
  platform::Progress& progress = platform::CurrentProgress();
  progress.Start("input file: line1.DAT\noutput file: line1.01T", traces);
  int done = 0;
  for (int i = 1; i <= traces; ++i) {
    done = i;
    if (i == clickCancelAfter) {
      // A zero timer fires only when events are processed, so the click waits for the next report.
      QTimer::singleShot(0, ProcessingStatus->CancelButton, &QPushButton::click);
    }
    if (i % 50 == 0) {
      progress.SetText("processing trace no: " + std::to_string(i) + " of " + std::to_string(traces) + " traces");
      progress.SetPosition(i);
      progress.ProcessPendingEvents();
      // Tested after the events, or a click would be noticed one report late.
      if (platform::CancelProcessing) break;
    }
  }
  // Reached after a cancel too, so the window closes either way.
  progress.Finish();
  return done;
}

class ProcessingStatusTest : public ::testing::Test {
 protected:
  ProcessingStatusTest() {
    window_.FormCreate();
    ProcessingStatus = &window_;
  }
  ~ProcessingStatusTest() override {
    // Both are globals; resetting them keeps this window and its cancel from reaching another
    // test.
    ProcessingStatus = nullptr;
    platform::CancelProcessing = false;
  }

  TProcessingStatus window_;
  // Declared after window_, so it is destroyed first and the window outlives its installation.
  platform::ScopedProgress installed_{window_};
};

TEST_F(ProcessingStatusTest, ACancelClickDuringATraceLoopStopsItAtTheNextMultipleOf50) {
  // The click queued at trace 120 is delivered at the report of 150, where the loop breaks.
  EXPECT_EQ(RunTraceLoop(700, 120), 150);
  EXPECT_TRUE(platform::CancelProcessing);
  EXPECT_EQ(window_.Memo1->toPlainText().toStdString(),
            "input file: line1.DAT\noutput file: line1.01T\nprocessing trace no: 150 of 700 traces");
  EXPECT_EQ(window_.ProgressBar1->maximum(), 700);
  EXPECT_EQ(window_.ProgressBar1->value(), 150);
  EXPECT_FALSE(window_.isVisible()) << "the operation closes the window at its end";
}

TEST_F(ProcessingStatusTest, ACancelClickWhileNothingRunsOnlySetsTheFlagAndTheNextLoopRunsThrough) {
  window_.CancelButton->click();
  EXPECT_TRUE(platform::CancelProcessing);
  EXPECT_FALSE(window_.isVisible());

  EXPECT_EQ(RunTraceLoop(120), 120);
  EXPECT_FALSE(platform::CancelProcessing);
  // Of 120 traces only 50 and 100 are reported; the last 20 run without an update.
  EXPECT_EQ(window_.Memo1->toPlainText().split('\n').last().toStdString(), "processing trace no: 100 of 120 traces");
}

TEST_F(ProcessingStatusTest, TheWindowEnds2PixelsRightOfTheMemoAnd2PixelsBelowCancel) {
  EXPECT_EQ(window_.windowTitle().toStdString(), "ProcessingStatus");
  EXPECT_EQ(window_.CancelButton->text().toStdString(), "Cancel");
  window_.show();
  // QRect::right() is left + width - 1, so 1 is added to get the true edge before the 2 pixels of
  // margin.
  EXPECT_EQ(window_.Memo1->geometry().right() + 1 + 2, window_.width());
  EXPECT_EQ(window_.CancelButton->geometry().bottom() + 1 + 2, window_.height());
  window_.hide();
}

}  // namespace
}  // namespace shell
