/*
 * Checks the display values and the cursors that the shell takes from the running Qt platform.
 * Each test first calls the loading function and then compares the result with the primary screen
 * or with single pixels of the cursor picture.
 */
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <gtest/gtest.h>

#include "platform/testing/SharedStateTest.h"
#include "shell/state/ShellState.h"
#include "shell/forms/CustomCursor.h"
#include "app/forms/DisplayCapabilitiesReader.h"

namespace shell {
namespace {

using ScreenServices = platform::testsupport::SharedStateTest;

TEST_F(ScreenServices, DisplayCapabilitiesAreThoseOfThePrimaryScreen) {
  ReadDisplayCapabilities();
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Display.DisplayPlanes, 1);
  EXPECT_EQ(Display.DisplayBitsPerPixel, screen->depth());
  EXPECT_GT(Display.DisplayWidth, 0);
  EXPECT_GT(Display.DisplayHeight, 0);
  // A screen of more than 8 bits per pixel has no colour table.
  EXPECT_EQ(Display.DisplayColors, screen->depth() > 8 ? -1 : 1 << screen->depth());
}

TEST_F(ScreenServices, CursorOneIsTheBlackArrowAndOtherNumbersGiveTheStandardArrow) {
  LoadCustomCursor();
  const QCursor arrow = ScreenCursor(1);
  // The pixel checks need this shape, because a standard Qt cursor carries no pixmap.
  ASSERT_EQ(arrow.shape(), Qt::BitmapCursor);
  EXPECT_EQ(arrow.hotSpot(), QPoint(1, 1));
  const QImage picture = arrow.pixmap().toImage();
  EXPECT_EQ(picture.pixelColor(4, 10), QColor(Qt::black)) << "inside the arrow";
  // An alpha of 0 means that the screen shows through beside the arrow.
  EXPECT_EQ(picture.pixelColor(25, 5).alpha(), 0) << "beside the arrow";

  EXPECT_EQ(ScreenCursor(2).shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace shell
