#pragma once
// The check that a window fits the smallest screen the program supports.
#include <QWidget>
#include <gtest/gtest.h>

namespace platform::testsupport {

// The smallest supported screen, in pixels.
inline constexpr int SmallestScreenWidth = 1366;
inline constexpr int SmallestScreenHeight = 768;

// Shows `window` and checks that it fits on the smallest supported screen, frame included.
inline void ExpectFitsSmallestScreen(QWidget& window) {
  window.show();
  EXPECT_LE(window.frameGeometry().width(), SmallestScreenWidth);
  EXPECT_LE(window.frameGeometry().height(), SmallestScreenHeight);
}

}  // namespace platform::testsupport
