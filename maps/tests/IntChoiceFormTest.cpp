// The interactive line choice window: found by its class, bearing its caption and fitting the
// smallest screen the program supports.
#include "maps/forms/IntChoiceForm.h"

#include <gtest/gtest.h>

#include "platform/testing/WindowFit.h"

namespace maps {
namespace {

TEST(IntChoiceForm, HasItsClassAndCaptionAndFitsASmallScreen) {
  TIntChoiceForm window;
  EXPECT_STREQ(window.metaObject()->className(), "maps::TIntChoiceForm");
  EXPECT_EQ(window.windowTitle().toStdString(), "interactive line choice");
  platform::testsupport::ExpectFitsSmallestScreen(window);
}

}  // namespace
}  // namespace maps
