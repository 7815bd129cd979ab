// The CMP velocity analysis window: the global settings reach the open window by its form name.
#include <gtest/gtest.h>

#include "platform/testing/WindowFit.h"
#include "velocity/forms/SnvNmoForm.h"

namespace velocity {
namespace {

TEST(NmoWindow, CarriesItsFormNameAndCaptionAndFitsASmallScreen) {
  TSnvNmoForm window;
  EXPECT_EQ(window.objectName().toStdString(), "SnvNmoForm");
  EXPECT_EQ(window.windowTitle().toStdString(), "Sonvexw-CMP velocity analysis");
  platform::testsupport::ExpectFitsSmallestScreen(window);
}

}  // namespace
}  // namespace velocity
