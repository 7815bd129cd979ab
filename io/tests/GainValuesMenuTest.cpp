// The gain values dialog: the table of the header's gain curve, taking it back, cancelling, and
// the window on the screen.
#include <QImage>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "io/forms/GainValuesMenu.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/WindowFit.h"
#include "shell/profile/ProfileState.h"

namespace io {
namespace {

// The tests fill the header's gain curve, show the dialog, type into its table and compare the
// globals after it closes. The curve has 17 entries with index 0 unused: point r has its time at r
// and its gain at r + 8. The dialog is built with the fixture, before SetUp fills the globals, so
// its table takes the values when it is shown; a test that changes the globals has to show it
// again.
class GainValuesMenuTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::FileHeader.TimeDimension = "ns";
    for (int r = 1; r <= 8; ++r) {
      gains_[static_cast<size_t>(r)] = static_cast<float>(10 * r);
      gains_[static_cast<size_t>(r + 8)] = static_cast<float>(r) + 0.5F;
    }
    shell::FileHeader.GainCurve = gains_;
    shell::FileHeader.GainCount = 8;
    menu_.show();
  }

  void Cell(int row, int column, const char* text) { menu_.StringGrid1->item(row, column)->setText(QString::fromLatin1(text)); }
  std::string Shown(int row, int column) const { return menu_.StringGrid1->item(row, column)->text().toStdString(); }

  // The untouched copy of the curve, used to reset the globals and as the expected value after a
  // cancel.
  std::array<float, 17> gains_{};
  TGainValuesMenu menu_;
};

TEST_F(GainValuesMenuTest, TheTableShowsTheGainCurve) {
  EXPECT_EQ(menu_.windowTitle(), QStringLiteral("GainValues"));
  EXPECT_EQ(Shown(0, 1), "time(ns)");
  EXPECT_EQ(Shown(0, 2), "gain (db)");
  EXPECT_EQ(Shown(3, 0), "3");
  EXPECT_EQ(Shown(3, 1), "30");
  // Row 3 reads its gain from entry 3 + 8 = 11, which SetUp filled with 3.5.
  EXPECT_EQ(Shown(3, 2), "3.5");
  platform::testsupport::ExpectFitsWithWholeCaptions(menu_);
  platform::testsupport::ExpectPlacedOnScreen(menu_);
  // Every row is on the picture: the time of the last point is drawn, the empty corner is not.
  const QImage picture = menu_.StringGrid1->grab().toImage();
  const auto darkIn = [&picture](QRect cell) {
    int dark = 0;
    for (int y = cell.top() + 2; y < cell.bottom() - 1; ++y) {
      for (int x = cell.left() + 2; x < cell.right() - 1; ++x) dark += qGray(picture.pixel(x, y)) < 110 ? 1 : 0;
    }
    return dark;
  };
  const auto cellRect = [this](int row, int column) {
    return menu_.StringGrid1->visualItemRect(menu_.StringGrid1->item(row, column));
  };
  // The last row has to be drawn without scrolling, since the picture covers just the visible part
  // of the table.
  EXPECT_GT(darkIn(cellRect(8, 1)), 5);
  EXPECT_EQ(darkIn(cellRect(0, 0)), 0);
}

TEST_F(GainValuesMenuTest, EndTakesTheFilledRowsBack) {
  struct Case {
    const char* what;
    int emptied;            // rows from this one on are emptied
    const char* time2;      // typed into the time of row 2
    int32_t count;          // GainCount afterwards
    float time2After;
    float gain2After;
  };
  // Rows 1 to 3 left filled give a count of 3. An entirely empty table leaves count and curve
  // alone, and a time that is no number keeps the old 20 while its row still counts.
  for (const Case c : {Case{"rows 4-8 emptied", 4, "25", 3, 25, 2.5F}, Case{"all emptied", 1, "", 5, 20, 2.5F},
                       Case{"letters in a time", 9, "abc", 8, 20, 2.5F}}) {
    SCOPED_TRACE(c.what);
    shell::FileHeader.GainCurve = gains_;
    // 5 differs from the 3 and 8 expected after a change, so an untouched count can be told from
    // one that was set.
    shell::FileHeader.GainCount = 5;
    menu_.show();
    for (int r = c.emptied; r <= 8; ++r) Cell(r, 1, ""), Cell(r, 2, "");
    if (c.emptied > 2) Cell(2, 1, c.time2);
    menu_.EndGainValuesClick();
    EXPECT_FALSE(menu_.isVisible());
    EXPECT_EQ(shell::FileHeader.GainCount, c.count);
    EXPECT_EQ(shell::FileHeader.GainCurve[2], c.time2After);
    // Entry 10 is the gain of row 2, which stays 2.5 in each case.
    EXPECT_EQ(shell::FileHeader.GainCurve[10], c.gain2After);
    EXPECT_EQ(shell::FileHeader.GainCurve[7], 70);  // emptied rows keep their points
  }
}

TEST_F(GainValuesMenuTest, CancelAndEscapeChangeNothing) {
  for (int way = 0; way < 2; ++way) {
    shell::FileHeader.GainCount = 8;
    menu_.show();
    for (int r = 4; r <= 8; ++r) Cell(r, 1, ""), Cell(r, 2, "");
    // A changed time and emptied rows together would alter both the curve and the count if the
    // table were taken back.
    Cell(1, 1, "99");
    if (way == 0) menu_.CancelGainValues->click();
    else menu_.FormKeyPress(Qt::Key_Escape);
    EXPECT_FALSE(menu_.isVisible());
    EXPECT_EQ(shell::FileHeader.GainCurve, gains_);
    EXPECT_EQ(shell::FileHeader.GainCount, 8);
  }
}

}  // namespace
}  // namespace io
