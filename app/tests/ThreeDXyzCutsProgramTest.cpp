// The 3D window's xyz-cuts view in the running program: the time slice, the y-cut and the x-cut
// of the loaded block drawn with their crosses, each track bar stepping its own cut, typed cuts
// taken when their edit is left, a click in one window moving the other two cuts, and the window
// with its "XYZ-cuts options" inside the smallest screen.
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "app/tests/CubeBlockProgramTest.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "threed/forms/XYZCutsPanel.h"

namespace shell {
namespace {

constexpr uint8_t kBlack = 1;

class ThreeDXyzCutsProgramTest : public CubeBlockProgramTest {
 protected:
  // The block of 12 traces along x, 3 lines along y and 40 samples in the xyz-cuts view, with
  // the cuts x 6, y 2 and slice 20 typed in.
  void EnterView() {
    LoadBlock(12, 40, 20);
    window_->SpeedButton25->click();
    ASSERT_TRUE(window_->SpeedButton25->isChecked());
    threed::TXYZCutsPanel& p = Panel();
    Type(*p.XTrackEdit, "6");
    Type(*p.YTrackEdit, "2");
    Type(*p.ZTrackEdit, "20");
  }
  threed::TXYZCutsPanel& Panel() const { return *window_->XYZCutsGroupBox; }

  // A user's typing into a cut edit, key by key, and the focus leaving it.
  static void TypeKeys(QSpinBox& edit, std::string_view text) {
    edit.findChild<QLineEdit*>()->clear();
    for (const char c : text) {
      QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar::fromLatin1(c)));
      QApplication::sendEvent(&edit, &key);
    }
  }
  static void Leave(QSpinBox& edit) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&edit, &out);
  }
  static void Type(QSpinBox& edit, std::string_view text) {
    TypeKeys(edit, text);
    Leave(edit);
  }
  static void PressEnter(QSpinBox& edit) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&edit, &key);
  }
  // One press of the right arrow key on a track bar.
  static void StepRight(QSlider& bar) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(&bar, &key);
  }
  static void Click(QWidget& image, QPoint at) {
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
      QMouseEvent event(type, QPointF(at), QPointF(image.mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
      QApplication::sendEvent(&image, &event);
    }
  }

  // Whether row or column i of a picture is black over more than half its length.
  static bool BlackLine(const platform::PaletteSurface& s, bool row, int i) {
    const int length = row ? s.Width() : s.Height();
    int black = 0;
    for (int j = 0; j < length; ++j) black += (row ? s.ReadPixel(j, i) : s.ReadPixel(i, j)) == kBlack ? 1 : 0;
    return 2 * black > length;
  }
  // The black lines each way: the picture's border, the axis and the line of the cross.
  static int BlackLines(const platform::PaletteSurface& s, bool rows) {
    int lines = 0;
    for (int i = 0; i < (rows ? s.Height() : s.Width()); ++i) lines += BlackLine(s, rows, i) ? 1 : 0;
    return lines;
  }
  // The pixel of the slice's point (x, y) in widget coordinates.
  static QPoint SlicePixel(double x, double y) {
    const threed::CutViewState& v = threed::CutView;
    const auto steps = [](double value, double from, float perPixel) {
      return static_cast<int>(std::lround((value - from) / perPixel));
    };
    return {v.PlotMarginLeft3D + steps(x, v.WindowXMin[2], v.WindowUnitsPerPixelX[2]),
            plot::PlotGlobals.PlotMarginTop + steps(y, v.WindowYMin[2], v.WindowUnitsPerPixelY[2])};
  }
  static int DataPixels(const platform::PaletteSurface& s) {
    int n = 0;
    for (int y = 0; y < s.Height(); ++y) {
      for (int x = 0; x < s.Width(); ++x) n += s.ReadPixel(x, y) >= 10 ? 1 : 0;
    }
    return n;
  }
  static bool Differ(const platform::PaletteSurface& a, const platform::PaletteSurface& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return true;
    for (int y = 0; y < a.Height(); ++y) {
      for (int x = 0; x < a.Width(); ++x) {
        if (a.ReadPixel(x, y) != b.ReadPixel(x, y)) return true;
      }
    }
    return false;
  }
  struct Pictures {
    platform::PaletteSurface YCut, Slice, XCut;
  };
  Pictures Drawn() const {
    return {window_->Image1->DIBSurface(), window_->Image2->DIBSurface(), window_->Image3->DIBSurface()};
  }
};

TEST_F(ThreeDXyzCutsProgramTest, TheSliceTheYCutAndTheXCutAreDrawnWithTheirCrosses) {
  EnterView();
  EXPECT_TRUE(Panel().isVisible());
  for (QScrollArea* box : {window_->ScrollBox1, window_->ScrollBox2, window_->ScrollBox3}) {
    EXPECT_TRUE(box->isVisible());
  }
  // "by geometry": the x-cut right of the slice, the y-cut below it, none over another.
  EXPECT_GE(window_->ScrollBox3->x(), window_->ScrollBox2->geometry().right());
  EXPECT_GE(window_->ScrollBox1->y(), window_->ScrollBox2->geometry().bottom());
  EXPECT_FALSE(window_->ScrollBox1->geometry().intersects(window_->ScrollBox3->geometry()));
  const Pictures drawn = Drawn();
  for (const platform::PaletteSurface* s : {&drawn.YCut, &drawn.Slice, &drawn.XCut}) {
    EXPECT_GT(DataPixels(*s), 100);
    EXPECT_EQ(BlackLines(*s, true), 4);
    EXPECT_EQ(BlackLines(*s, false), 4);
  }
  // The slice's cross runs through x-cut 6 and y-cut 2.
  const threed::XYZCutsViewState& xyz = threed::XYZCutsView;
  const QPoint cross = SlicePixel(xyz.XYZXStart + 5 * xyz.XYZXIncrement, xyz.XYZYStart + xyz.XYZYIncrement);
  EXPECT_TRUE(BlackLine(drawn.Slice, false, cross.x()));
  EXPECT_TRUE(BlackLine(drawn.Slice, true, drawn.Slice.Height() - 1 - cross.y()));
}

TEST_F(ThreeDXyzCutsProgramTest, EachTrackBarStepsItsOwnCutAndTheCrossesOfTheOtherWindowsFollow) {
  EnterView();
  threed::TXYZCutsPanel& p = Panel();
  struct Case {
    QSlider* bar;
    QSpinBox* edit;
    int32_t expected;
    // The pictures whose cross marks this cut.
    bool yCutMoves, sliceMoves, xCutMoves;
  };
  const Case cases[] = {{p.XTrackBar, p.XTrackEdit, 7, true, true, false},
                        {p.YTrackBar, p.YTrackEdit, 3, false, true, true},
                        {p.ZTrackBar, p.ZTrackEdit, 21, true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    const int32_t others = p.XTrackEdit->value() + p.YTrackEdit->value() + p.ZTrackEdit->value() - c.edit->value();
    const Pictures before = Drawn();
    c.bar->setFocus();
    StepRight(*c.bar);
    EXPECT_EQ(c.bar->value(), c.expected);
    EXPECT_EQ(c.edit->value(), c.expected);
    EXPECT_EQ(p.XTrackEdit->value() + p.YTrackEdit->value() + p.ZTrackEdit->value() - c.edit->value(), others)
        << "the other cuts stay";
    const Pictures after = Drawn();
    // The block's neighbouring cuts hold the same samples: only the crosses change.
    EXPECT_EQ(Differ(before.YCut, after.YCut), c.yCutMoves);
    EXPECT_EQ(Differ(before.Slice, after.Slice), c.sliceMoves);
    EXPECT_EQ(Differ(before.XCut, after.XCut), c.xCutMoves);
  }
  // With a step range of 5 one step moves 5 cuts.
  Type(*p.XYZStepRangeEdit, "5");
  p.XTrackBar->setFocus();
  StepRight(*p.XTrackBar);
  EXPECT_EQ(p.XTrackEdit->value(), 12);
  EXPECT_EQ(threed::XYZCutsView.XTrackValue, 12);
}

TEST_F(ThreeDXyzCutsProgramTest, ATypedCutIsTakenWhenItsEditIsLeftAndTextThatIsNoNumberIsRefused) {
  EnterView();
  threed::TXYZCutsPanel& p = Panel();
  const platform::PaletteSurface before = window_->Image2->DIBSurface();
  TypeKeys(*p.XTrackEdit, "9");
  EXPECT_EQ(threed::XYZCutsView.XTrackValue, 6) << "nothing at the key";
  EXPECT_FALSE(Differ(before, window_->Image2->DIBSurface()));
  Leave(*p.XTrackEdit);
  EXPECT_EQ(threed::XYZCutsView.XTrackValue, 9);
  EXPECT_EQ(p.XTrackBar->value(), 9);
  EXPECT_TRUE(Differ(before, window_->Image2->DIBSurface())) << "the cross in the slice moved";

  const platform::PaletteSurface shown = window_->Image2->DIBSurface();
  prompter_.Clear();
  Type(*p.XTrackEdit, "abc");
  EXPECT_EQ(prompter_.LastMessageText(), "'abc' is not a valid integer value");
  EXPECT_EQ(p.XTrackEdit->text().toStdString(), "9") << "the cut in use is shown";
  EXPECT_EQ(threed::XYZCutsView.XTrackValue, 9);
  EXPECT_FALSE(Differ(shown, window_->Image2->DIBSurface()));
  // Enter takes a typed cut as leaving does, and refuses text as well.
  TypeKeys(*p.ZTrackEdit, "30");
  PressEnter(*p.ZTrackEdit);
  EXPECT_EQ(threed::XYZCutsView.ZTrackValue, 30);
  prompter_.Clear();
  TypeKeys(*p.ZTrackEdit, "3x");
  PressEnter(*p.ZTrackEdit);
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"'3x' is not a valid integer value"});
  EXPECT_EQ(p.ZTrackEdit->text().toStdString(), "30");
  EXPECT_EQ(threed::XYZCutsView.ZTrackValue, 30);
  // Beyond the block the edit takes no further digit: what it shows is the cut in use.
  Type(*p.ZTrackEdit, "99");
  EXPECT_EQ(p.ZTrackEdit->text().toInt(), threed::XYZCutsView.ZTrackValue);
  EXPECT_LE(threed::XYZCutsView.ZTrackValue, 40);
}

TEST_F(ThreeDXyzCutsProgramTest, AClickInTheSliceMovesTheXAndYCuts) {
  EnterView();
  threed::TXYZCutsPanel& p = Panel();
  const threed::XYZCutsViewState& xyz = threed::XYZCutsView;
  const Pictures before = Drawn();
  Click(*window_->Image2, SlicePixel(xyz.XYZXStart + 8 * xyz.XYZXIncrement, xyz.XYZYStart + 2 * xyz.XYZYIncrement));
  EXPECT_EQ(p.XTrackEdit->value(), 9);
  EXPECT_EQ(p.YTrackEdit->value(), 3);
  EXPECT_EQ(p.ZTrackEdit->value(), 20) << "the slice stays";
  const Pictures after = Drawn();
  EXPECT_TRUE(Differ(before.YCut, after.YCut)) << "the y-cut's cross follows the x-cut";
  EXPECT_TRUE(Differ(before.XCut, after.XCut)) << "the x-cut shows the new cut and its cross the new y-cut";
}

TEST_F(ThreeDXyzCutsProgramTest, TheWindowWithItsXyzOptionsFitsTheSmallestScreen) {
  EnterView();
  platform::testsupport::ExpectFitsSmallestScreen(*window_);
  platform::testsupport::ExpectPlacedOnScreen(*window_);
  platform::testsupport::ExpectFrameFitsFreeArea(*window_);
  const QRect group(Panel().mapTo(window_, QPoint(0, 0)), Panel().size());
  const QRect column(window_->ScrollGroupBox->mapTo(window_, QPoint(0, 0)), window_->ScrollGroupBox->size());
  EXPECT_TRUE(window_->rect().contains(group)) << "the options lie inside the window";
  EXPECT_TRUE(column.contains(group)) << "the options column shows them whole";
  EXPECT_GE(Panel().height(), Panel().minimumSizeHint().height()) << "no option is squeezed";
  EXPECT_TRUE(platform::testsupport::CutCaptions(Panel()).empty());
}

}  // namespace
}  // namespace shell
