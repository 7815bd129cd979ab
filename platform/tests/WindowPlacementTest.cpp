// Windows kept on the screen by the application object: the rule that moves a frame into the
// screen's free area, and windows that open unplaced, at the corner or that grow while shown.
#include "platform/qt/WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/qt/Application.h"

namespace platform {
namespace {

TEST(WindowPlacementTest, AFrameMovesIntoTheAreaKeepingItsTitleBarAndLeftEdgeInside) {
  const QRect area(0, 0, 1366, 740);
  struct Case {
    QRect frame;
    QPoint placed;
  };
  const Case cases[] = {
      {{100, 100, 400, 300}, {100, 100}},     // inside: stays
      {{80, 40, 1310, 600}, {56, 40}},        // too far right: moved left until it fits
      {{-8, -30, 400, 300}, {0, 0}},          // title bar above the screen: moved down
      {{1200, 600, 400, 300}, {966, 440}},    // beyond the bottom right corner
      {{200, 100, 1500, 900}, {0, 0}},        // larger than the area: top left corner inside
  };
  for (const Case& c : cases) {
    const QRect placed = FrameMovedInto(c.frame, area);
    EXPECT_EQ(placed.topLeft(), c.placed) << c.frame.x() << "," << c.frame.y();
    EXPECT_EQ(placed.size(), c.frame.size());
  }
}

class WindowPlacementWindowTest : public ::testing::Test {
 protected:
  QRect Area() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
  Application application_;  // installs the placement
};

TEST_F(WindowPlacementWindowTest, AWindowOpensInsideTheScreenAndStaysThereWhenItGrows) {
  const QRect area = Area();
  QWidget owner;
  owner.resize(area.width() / 2, area.height() / 2);
  owner.show();
  QWidget window(&owner, Qt::Tool);
  window.resize(300, 200);
  window.show();
  EXPECT_TRUE(area.contains(window.frameGeometry()));
  EXPECT_NEAR(window.frameGeometry().center().x(), owner.frameGeometry().center().x(), 1) << "centred over its owner";
  window.hide();

  // Placed at the corner with its title bar above the screen, then grown beyond its right edge.
  window.setGeometry(area.left(), area.top(), 300, 200);
  window.show();
  EXPECT_TRUE(area.contains(window.frameGeometry()));
  window.move(area.left() + 80, area.top() + 40);
  window.resize(area.width() - 40, 200);
  QApplication::processEvents();
  EXPECT_TRUE(area.contains(window.frameGeometry()));
  EXPECT_EQ(window.frameGeometry().right(), area.right());
}

TEST_F(WindowPlacementWindowTest, AWindowPlacedBeforeItsFrameIsKnownKeepsRoomForTheTitleBar) {
  // Before the first showing the window manager has drawn no frame: the window at the corner is
  // moved in by the frame it will get, so that its title bar and left edge open on the screen.
  const QRect area = Area();
  QWidget window;
  window.setGeometry(area.left(), area.top(), 300, 200);
  ASSERT_EQ(window.frameGeometry(), window.geometry());
  KeepWindowOnScreen(window, false);
  const QMargins frame = WindowFrameAllowance();
  EXPECT_EQ(window.pos(), area.topLeft() + QPoint(frame.left(), frame.top()));
  EXPECT_EQ(window.size(), QSize(300, 200));
}

// Counts the times its window is blocked by a modal window.
class BlockedCounter : public QObject {
 public:
  int blocked = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowBlocked) ++blocked;
    return false;
  }
};

TEST_F(WindowPlacementWindowTest, AWindowShownOverAModalWindowBelongsToItAndTakesInput) {
  QWidget modal;
  modal.setWindowModality(Qt::ApplicationModal);
  modal.show();
  QWidget opened;
  BlockedCounter counter;
  opened.installEventFilter(&counter);
  opened.show();
  ASSERT_NE(opened.windowHandle(), nullptr);
  EXPECT_EQ(opened.windowHandle()->transientParent(), modal.windowHandle());
  EXPECT_EQ(counter.blocked, 0) << "the modal window does not block a window opened over it";
  EXPECT_TRUE(opened.isEnabled());

  // Without a modal window a window stands on its own.
  modal.hide();
  QWidget alone;
  alone.show();
  ASSERT_NE(alone.windowHandle(), nullptr);
  EXPECT_EQ(alone.windowHandle()->transientParent(), nullptr);
}

}  // namespace
}  // namespace platform
