// The web map window that the program creates at start-up: found by its class, bearing its
// caption and fitting the smallest screen the program supports.
#include "maps/forms/GPSMapForm.h"

#include <gtest/gtest.h>

#include "platform/testing/WindowFit.h"

namespace maps {
namespace {

TEST(GPSMapForm, HasItsClassAndCaptionAndFitsASmallScreen) {
  TGPSMapForm window;
  EXPECT_STREQ(window.metaObject()->className(), "maps::TGPSMapForm");
  EXPECT_EQ(window.windowTitle().toStdString(), "GPSMapForm");
  platform::testsupport::ExpectFitsSmallestScreen(window);
}

}  // namespace
}  // namespace maps
