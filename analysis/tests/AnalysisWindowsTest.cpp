// The data analysis windows that the program creates at start-up: each is found by its class
// (the main window's launchers and tests tell the windows apart by it), bears its caption and
// fits the smallest screen the program supports.
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/DataZoomForm.h"
#include "analysis/forms/ShowImageForm.h"
#include "analysis/forms/VideoSynchroForm.h"
#include "analysis/forms/WiggleWindowForm.h"
#include "platform/testing/WindowFit.h"

namespace analysis {
namespace {

TEST(AnalysisWindows, EachWindowHasItsClassAndCaptionAndFitsASmallScreen) {
  struct Case {
    std::function<std::unique_ptr<QWidget>()> create;
    const char* className;
    const char* caption;
  };
  const Case cases[] = {
      {[] { return std::make_unique<TDataAnalysis>(); }, "analysis::TDataAnalysis", "Sonvexw - 2D-dataanalysis"},
      {[] { return std::make_unique<TDataZoomForm>(); }, "analysis::TDataZoomForm", "DataZoom"},
      {[] { return std::make_unique<TShowImageForm>(); }, "analysis::TShowImageForm", "ShowImageForm"},
      {[] { return std::make_unique<TWiggleWindowForm>(); }, "analysis::TWiggleWindowForm", "act trace"},
      {[] { return std::make_unique<TVideoSynchroForm>(); }, "analysis::TVideoSynchroForm", "video synchronization"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.className);
    const std::unique_ptr<QWidget> window = c.create();
    EXPECT_STREQ(window->metaObject()->className(), c.className);
    EXPECT_EQ(window->windowTitle().toStdString(), c.caption);
    platform::testsupport::ExpectFitsSmallestScreen(*window);
  }
}

}  // namespace
}  // namespace analysis
