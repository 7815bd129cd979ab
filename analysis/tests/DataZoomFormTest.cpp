// The zoom window beside the 2D window: the magnification boxes set the shares the magnifiers
// take, AutoSize lines the zoom image up with the 2D window's section image (only with the 2D
// window as host), closing releases every magnifying-glass button, and the 2D window's button and
// Plot menu item open and close it.
#include "analysis/forms/DataZoomForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <gtest/gtest.h>

#include "analysis/tests/DataAnalysisFixture.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/ScrolledForm.h"
#include "platform/qt/WindowPlacement.h"
#include "platform/testing/WindowFit.h"
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/Snv3DAnalysis.h"

namespace analysis {
namespace {

// Points the global DataZoomForm at a form owned by the fixture, so the 2D window's button and
// menu item act on the same object the tests measure.
class DataZoomFormTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    DataZoomForm = &zoom_;
    zoom_.FormCreate();
  }
  void TearDown() override {
    zoom_.hide();
    DataZoomForm = nullptr;
    // Tests aim these two globals at windows on their own stack, which are already destroyed when
    // TearDown runs. Clearing them here also covers a test that left early through a failed
    // ASSERT, and the base teardown then finds no stale pointer.
    threed::Snv3DAnalysis = nullptr;
    threed::FixedArray3D_Form = nullptr;
    DataAnalysisTest::TearDown();
  }
  // Chooses `text` in `box` as the user does.
  static void Choose(QComboBox& box, const char* text) {
    // findText gives -1 for a text the box does not offer. The ASSERT leaves only this helper, so
    // the test goes on with the old choice after the failure is recorded.
    const int index = box.findText(QString::fromLatin1(text));
    ASSERT_GE(index, 0) << text;
    box.setCurrentIndex(index);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
    // signal is sent by hand.
    emit box.activated(index);
  }
  // Shows the zoom window and lets its showing and layout arrive.
  void ShowZoom() {
    zoom_.show();
    // Layout requests are posted events. Without this pass the tests could measure the geometry
    // from before the layout.
    QApplication::processEvents();
  }
  static void ExpectOnScreenWithWholeCaptions(QWidget& window) {
    platform::testsupport::ExpectFitsWithWholeCaptions(window);
    platform::testsupport::ExpectPlacedOnScreen(window);
  }

  TDataZoomForm zoom_;
};

// A share is 1 divided by the magnification: "* 5" gives 0.2 and "* 40" gives 0.025. "full" gives
// 1.0, the same as "* 1".
TEST_F(DataZoomFormTest, TheBoxesGiveTheReciprocalOfTheMagnificationAndFullTakesTheWholeSection) {
  EXPECT_EQ(zoom_.ComboBox1->currentText().toStdString(), "* 2");
  EXPECT_EQ(zoom_.ComboBox2->currentText().toStdString(), "full");
  EXPECT_EQ(zoom_.ComboBox1->count(), 10);
  struct Case {
    const char* x;
    const char* y;
    float xShare;
    float yShare;
  };
  const Case cases[] = {
      {"* 5", "full", 0.2F, 1.0F}, {"full", "* 10", 1.0F, 0.1F}, {"* 1", "* 40", 1.0F, 0.025F}, {"* 3", "* 2", 1 / 3.0F, 0.5F}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.x) + " / " + c.y);
    Choose(*zoom_.ComboBox2, c.y);
    Choose(*zoom_.ComboBox1, c.x);
    EXPECT_FLOAT_EQ(ZoomFactors.ZoomXFactor, c.xShare);
    // The square factor follows the X box alone: for "full" / "* 10" it is 1.0, not 0.1.
    EXPECT_FLOAT_EQ(ZoomFactors.ZoomSquareFactor, c.xShare);
    EXPECT_FLOAT_EQ(ZoomFactors.ZoomYFactor, c.yShare);
  }
}

TEST_F(DataZoomFormTest, AutoSizeLinesTheZoomImageUpWithTheSectionImageOfThe2DWindow) {
  window_.move(40, 30);
  QApplication::processEvents();
  ShowZoom();
  ASSERT_TRUE(zoom_.AutoSize->isEnabled());
  EXPECT_EQ(zoom_.HostCode(), 0);
  EXPECT_EQ(zoom_.Panel1->height(), 27) << "off: the normal height";
  ExpectOnScreenWithWholeCaptions(zoom_);

  zoom_.AutoSize->click();
  QApplication::processEvents();
  // Bound once and used after the zoom window is hidden and shown again, so the later checks
  // compare with the section's current place and size.
  const QWidget& section = *window_.Images[1];
  EXPECT_EQ(zoom_.frameGeometry().top(), window_.frameGeometry().top());
  // The two images belong to different top-level windows, so their positions can be compared only
  // in global coordinates. Equal tops together with the equal heights below mean that the bottoms
  // line up as well.
  EXPECT_EQ(zoom_.Image1->mapToGlobal(QPoint(0, 0)).y(), section.mapToGlobal(QPoint(0, 0)).y());
  EXPECT_EQ(zoom_.Image1->height(), section.height());
  EXPECT_EQ(zoom_.Image1->Picture().Height(), section.height()) << "the picture follows its control";
  ExpectOnScreenWithWholeCaptions(zoom_);

  // Shown again it lines up at once; unticked the panel has its normal height again.
  zoom_.hide();
  // AutoSize stays ticked while the window is hidden, so the alignment has to come from the
  // showing itself, without another click.
  ShowZoom();
  EXPECT_EQ(zoom_.Image1->mapToGlobal(QPoint(0, 0)).y(), section.mapToGlobal(QPoint(0, 0)).y());
  zoom_.AutoSize->click();
  EXPECT_EQ(zoom_.Panel1->height(), 27);
}

// The limit for the zoom window is the room a form has on the screen, not the height of its host:
// a section image too tall for the screen must not pull the window past the edge.
TEST_F(DataZoomFormTest, AutoSizeKeepsTheWindowInsideTheScreenBesideATall2DWindow) {
  window_.resize(900, 2000);
  QApplication::processEvents();
  ShowZoom();
  zoom_.AutoSize->click();
  QApplication::processEvents();
  EXPECT_LE(zoom_.height(), platform::FormRoomOnScreen(zoom_).height());
  ExpectOnScreenWithWholeCaptions(zoom_);
}

TEST_F(DataZoomFormTest, ShownBesideA3DWindowAutoSizeIsDisabledAndThePanelKeepsItsHeight) {
  threed::TSnv3DAnalysis interpretation;
  threed::TFixedArray3D_Form fixedArray;
  threed::Snv3DAnalysis = &interpretation;
  threed::FixedArray3D_Form = &fixedArray;
  // setChecked does not emit clicked, and the window has not been shown yet. The tick therefore
  // takes effect through the showings in the loop.
  zoom_.AutoSize->setChecked(true);
  struct Case {
    bool interpretationShown;
    bool fixedArrayShown;
    int32_t host;
  };
  // Host 0 is the 2D window, 1 the interpretation window and 2 the fixed array window, which wins
  // when both 3D windows are visible. The case with host 0 has to stay last, because the check
  // after the loop reads the panel height it leaves behind.
  for (const Case c : {Case{true, false, 1}, Case{false, true, 2}, Case{true, true, 2}, Case{false, false, 0}}) {
    SCOPED_TRACE(c.host);
    interpretation.setVisible(c.interpretationShown);
    fixedArray.setVisible(c.fixedArrayShown);
    // The 3D windows get their visibility first, then the zoom window goes through a complete hide
    // and show, so each case starts from a new showing beside its host.
    zoom_.hide();
    ShowZoom();
    EXPECT_EQ(zoom_.HostCode(), c.host);
    EXPECT_EQ(zoom_.AutoSize->isEnabled(), c.host == 0);
    if (c.host != 0) {
      EXPECT_EQ(zoom_.Panel1->height(), 27);
    }
    ExpectOnScreenWithWholeCaptions(zoom_);
  }
  EXPECT_GT(zoom_.Panel1->height(), 27) << "with the 2D window as host AutoSize lines it up again";
}

TEST_F(DataZoomFormTest, TheGlassButtonOpensTheWindowBesideThe2DWindowNotOverItsSection) {
  // The program's window placement runs as in the running program: unplaced windows are centred.
  platform::WindowPlacementFilter placement;
  qApp->installEventFilter(&placement);
  enum class Side { Right, Left, ScreenEdge };
  struct Case {
    int left;
    int width;
    Side side;
  };
  // The client areas span x = 40 to 939, 400 to 1299 and 240 to 1239, leaving about 40, 400 and
  // 240 pixels free on the left. The first case expects the zoom window on the right, the second
  // on the left, and the third expects neither side to be required.
  for (const Case c : {Case{40, 900, Side::Right}, Case{400, 900, Side::Left}, Case{240, 1000, Side::ScreenEdge}}) {
    SCOPED_TRACE(static_cast<int>(c.side));
    window_.setGeometry(c.left, 30, c.width, 700);
    QApplication::processEvents();
    // A new form for each case, because placement happens once per form: a reused one would keep
    // the position from the case before.
    TDataZoomForm zoom;
    zoom.FormCreate();
    DataZoomForm = &zoom;
    // A click toggles the button, so it must be up beforehand for the click to open the window.
    window_.StatGlassButton->setChecked(false);
    window_.StatGlassButton->click();
    QApplication::processEvents();
    ASSERT_TRUE(zoom.isVisible());
    const QRect host = window_.frameGeometry();
    const QRect shown = zoom.frameGeometry();
    const QWidget& section = *window_.Images[1];
    // At the screen edge the zoom window may overlap its host, so only two things hold in all
    // three cases: the middle of the section stays visible, and part of the zoom window lies
    // outside the host's frame.
    EXPECT_FALSE(shown.contains(section.mapToGlobal(section.rect().center()))) << "the section's middle stays free";
    EXPECT_FALSE(host.contains(shown)) << "the window stands out of the 2D window";
    if (c.side == Side::Right) {
      EXPECT_GT(shown.left(), host.right());
    }
    if (c.side == Side::Left) {
      EXPECT_LT(shown.right(), host.left());
    }
    if (c.side != Side::ScreenEdge) {
      EXPECT_EQ(shown.top(), host.top());
    }
    ExpectOnScreenWithWholeCaptions(zoom);
    // Placed once: a window the user moved opens where he left it.
    zoom.close();
    zoom.move(100, 120);
    // Closing released the button, so this click presses it down again and reopens the window at
    // the place set by move.
    window_.StatGlassButton->click();
    QApplication::processEvents();
    EXPECT_EQ(zoom.pos(), QPoint(100, 120));
    zoom.close();
  }
  // The form of the last case is gone after the loop, so the global returns to the fixture's form.
  DataZoomForm = &zoom_;
  qApp->removeEventFilter(&placement);
}

TEST_F(DataZoomFormTest, ClosingReleasesTheMagnifyingGlassButtonsOfEverySectionWindow) {
  threed::TSnv3DAnalysis interpretation;
  threed::Snv3DAnalysis = &interpretation;
  // The parent owns the button and deletes it. Only the parent and the object name tie it to the
  // 3D window, which is never shown here, so the release must work on a hidden window too.
  auto* button3D = new QToolButton(&interpretation);
  button3D->setObjectName(QStringLiteral("StatGlassButton"));
  button3D->setCheckable(true);
  button3D->setChecked(true);
  window_.StatGlassButton->click();
  ASSERT_TRUE(window_.StatGlassButton->isChecked());
  ASSERT_TRUE(zoom_.isVisible());
  zoom_.close();
  EXPECT_FALSE(window_.StatGlassButton->isChecked());
  EXPECT_FALSE(button3D->isChecked());
}

TEST_F(DataZoomFormTest, TheMagnifyingGlassItemOpensTheWindowWithAnEmptyImageAndClosesIt) {
  window_.MagnifyingGlass1->trigger();
  EXPECT_TRUE(window_.StatGlassButton->isChecked());
  ASSERT_TRUE(zoom_.isVisible());
  QApplication::processEvents();
  const platform::QtPicture& picture = zoom_.Image1->Picture();
  EXPECT_EQ(picture.Width(), zoom_.Image1->width());
  EXPECT_EQ(picture.Height(), zoom_.Image1->height());
  // Rules out that the two size checks above pass merely because picture and control are both
  // empty.
  EXPECT_GT(picture.Width(), 0);
  window_.MagnifyingGlass1->trigger();
  EXPECT_FALSE(zoom_.isVisible());
  EXPECT_FALSE(window_.StatGlassButton->isChecked());
  // The button itself: down opens, up closes.
  window_.StatGlassButton->click();
  EXPECT_TRUE(zoom_.isVisible());
  window_.StatGlassButton->click();
  EXPECT_FALSE(zoom_.isVisible());
}

TEST_F(DataZoomFormTest, TheWindowShowsItsPanelAboveThePictureTheMagnifierDrewAtItsTopLeft) {
  ShowZoom();
  platform::QtPicture& picture = zoom_.Image1->Picture();
  platform::Canvas& canvas = picture.GetCanvas();
  canvas.brush.color = platform::clBlue;
  canvas.FillRect({10, 20, 30, 40});
  picture.Repaint();
  const QImage shown = zoom_.grab().toImage();
  // Offset of the picture within the grabbed form: picture pixel (15, 25) is read at image + (15,
  // 25).
  const QPoint image = zoom_.Image1->mapTo(&zoom_, QPoint(0, 0));
  // The mask removes the alpha byte of the QRgb value, leaving only red, green and blue to
  // compare.
  EXPECT_EQ(shown.pixel(image + QPoint(15, 25)) & 0xFFFFFF, 0x0000FFu) << "the drawn rectangle";
  EXPECT_EQ(shown.pixel(image + QPoint(5, 5)) & 0xFFFFFF, 0xFFFFFFu) << "the empty picture is white";
  EXPECT_EQ(shown.pixel(image + QPoint(zoom_.Image1->width() - 2, zoom_.Image1->height() - 2)) & 0xFFFFFF, 0xFFFFFFu);
  // The panel's "x" label is drawn above the picture: dark text pixels in its place.
  const QRect label(zoom_.Label1->mapTo(&zoom_, QPoint(0, 0)), zoom_.Label1->size());
  ASSERT_LT(label.bottom(), image.y());
  int dark = 0;
  // QRect's bottom and right are the last row and column inside the rectangle, hence <= in both
  // loops. A pixel counts as text when its grey value is below 100.
  for (int y = label.top(); y <= label.bottom(); ++y) {
    for (int x = label.left(); x <= label.right(); ++x) dark += qGray(shown.pixel(x, y)) < 100 ? 1 : 0;
  }
  EXPECT_GT(dark, 3);
}

}  // namespace
}  // namespace analysis
