// The 3D window's image effects driven through their handlers: the Effects button with its
// dialog, the light of the bump mapping, and the effects laid over a picture and over a slice.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/ImageControl.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "threed/tests/CutPictureProbe.h"
#include "threed/tests/Snv3DWindowFixture.h"
#include "threed/forms/Snv3dEffectsForm.h"

namespace threed {
namespace {

using testsupport::ScrollPlotRect;

// The colour of picture `image` at (x, y) as shown: the surface times the 24-bit picture over it.
QRgb ShownEffectColor(platform::PaletteSurfaceWidget& image, int32_t x, int32_t y) {
  platform::PaletteSurface& surface = image.DIBSurface();
  // Surface rows count from the bottom and picture rows from the top, so row y of the picture is
  // row Height() - 1 - y of the surface. PaintStripes flips in the same way.
  const platform::PaletteEntry e = surface.PaletteEntryAt(surface.ReadPixel(x, surface.Height() - 1 - y));
  const QRect place = image.TrueColorOverlayPlace();
  if (image.TrueColorOverlay().isNull() || !place.contains(x, y)) return qRgb(e.red, e.green, e.blue);
  const QRgb o = image.TrueColorOverlay().pixel(x - place.left(), y - place.top());
  // Multiplies two channels with 255 standing for one, rounded to the nearest: 200 under 128 gives
  // (25600 + 127) / 255 = 100, and a white overlay leaves the surface colour unchanged.
  const auto times = [](int a, int b) { return (a * b + 127) / 255; };
  return qRgb(times(e.red, qRed(o)), times(e.green, qGreen(o)), times(e.blue, qBlue(o)));
}

// Each channel's largest value in the 3 x 3 square around (x, y) of `colors` that lies in `inside`.
QRgb SquareMaximumOf(const std::function<QRgb(int32_t, int32_t)>& colors, const QRect& inside, int32_t x, int32_t y) {
  int red = 0, green = 0, blue = 0;
  for (int32_t v = y - 1; v <= y + 1; ++v) {
    for (int32_t u = x - 1; u <= x + 1; ++u) {
      // Neighbours outside the rectangle are left out rather than repeated: at its top left corner
      // four of the nine pixels count. The dilation is held to this border rule.
      if (!inside.contains(u, v)) continue;
      const QRgb c = colors(u, v);
      red = std::max(red, qRed(c));
      green = std::max(green, qGreen(c));
      blue = std::max(blue, qBlue(c));
    }
  }
  return qRgb(red, green, blue);
}

// Tests build a window, switch effects in its dialog and read the outcome from the surface and the
// overlay of Image1. The first test lets the Effects button create the dialog; the others call
// Dialog() before the button goes down. Both ways share the pointer Snv3dEffectsForm.
class Snv3DAnalysisEffectsTest : public Snv3DWindowTest {
 protected:
  void SetUp() override {
    Snv3DWindowTest::SetUp();
    plot::PlotGlobals.View3DSettings.PaletteIndex = 3;
  }
  // The pointer must not outlive the test: Dialog() creates a dialog only while it is null, so a
  // leftover pointer would hand the next test a dialog that went with the previous window.
  void TearDown() override {
    // The dialog is the window's and goes with it.
    Snv3dEffectsForm = nullptr;
    Snv3DWindowTest::TearDown();
  }
  TSnv3DAnalysis& ShownWindow() {
    TSnv3DAnalysis& window = Window();
    Snv3DAnalysis = &window;
    window.resize(1000, 700);
    window.show();
    return window;
  }
  // A block whose value grows with x and y in steps, shown as time slice 3.
  TSnv3DAnalysis& WindowWithSlice() {
    const std::string file =
        ThreeDFile(std::vector<int32_t>(12, 16), 8,
                   [](int32_t s, int32_t t, int32_t l) { return float(400 * ((t - 1) / 4) - 300 * ((l - 1) / 3) + s); },
                   "X", "Y", "ROHDATA/BLOCK.DAT");
    TSnv3DAnalysis& window = ShownWindow();
    // Both answers are lined up before LoadDataClick, because the handler asks for them while it
    // runs. The view button and the track bar follow once there is data to show.
    prompter_.QueueOpenFiles({file});
    AnswerProcessingDialog(0);
    window.LoadDataClick(window.rohdata1);
    window.SpeedButton3Click(window.SpeedButton3);
    window.TrackBar2->setValue(3);
    return window;
  }
  // A picture of stripes of palette colours in window 1's surface, without effects over it.
  static void PaintStripes(TSnv3DAnalysis& window) {
    platform::PaletteSurface& surface = window.Image1->DIBSurface();
    for (int32_t y = 0; y < surface.Height(); ++y) {
      for (int32_t x = 0; x < surface.Width(); ++x) {
        // Indices run from 10 to 209 and differ between neighbours, so an effect on the 3 x 3
        // square becomes visible. Pixel (10, 12) gets 10 + (70 + 156) % 200 = 36.
        surface.SetPixel(x, surface.Height() - 1 - y, static_cast<uint8_t>(10 + (7 * x + 13 * y) % 200));
      }
    }
    // An overlay left from an earlier effect would tint the fresh stripes and make the checks for
    // a null overlay fail.
    window.Image1->ClearTrueColorOverlay();
  }
  static TSnv3dEffectsForm& Dialog(TSnv3DAnalysis& window) {
    if (Snv3dEffectsForm == nullptr) Snv3dEffectsForm = new TSnv3dEffectsForm(&window);
    return *Snv3dEffectsForm;
  }
  static void Drag(QWidget& image, Qt::MouseButtons buttons, int32_t x, int32_t y) {
    // A move has no button of its own; the held ones are in `buttons`, which tells a drag from a
    // plain move. No press comes first, and sendEvent returns after the handler has run, so the
    // result can be checked at once.
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), image.mapToGlobal(QPointF(x, y)), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QApplication::sendEvent(&image, &move);
  }
};

// The window's median filter follows two states together, the dialog's Median and the Effects
// button. Closing the dialog hides it without destroying it or clearing Median, so `dialog` stays
// valid and opening it again brings the filter back without a new click.
TEST_F(Snv3DAnalysisEffectsTest, TheEffectsButtonOpensTheDialogBesideTheWindowAndTheMedianFollows) {
  TSnv3DAnalysis& window = ShownWindow();
  window.Effects1->trigger();
  ASSERT_NE(Snv3dEffectsForm, nullptr);
  TSnv3dEffectsForm& dialog = *Snv3dEffectsForm;
  EXPECT_TRUE(window.Effects->isChecked()) << "the menu item toggles the button";
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.windowTitle().toStdString(), "Image Effects");
  platform::testsupport::ExpectPlacedOnScreen(dialog);
  platform::testsupport::ExpectFitsWithWholeCaptions(dialog);

  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&dialog, &activate);
  EXPECT_EQ(Analysis3D.ActiveWindowCode, 41);

  dialog.Median->click();
  EXPECT_TRUE(window.MedianFilter->isChecked());
  dialog.close();
  EXPECT_FALSE(window.Effects->isChecked()) << "closing the dialog releases the button";
  EXPECT_FALSE(window.MedianFilter->isChecked());

  window.Effects1->trigger();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(window.MedianFilter->isChecked()) << "the dialog's Median checks the window's median filter";
  window.Effects->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(window.MedianFilter->isChecked());
}

TEST_F(Snv3DAnalysisEffectsTest, TheLightCrossFollowsALeftDragAndSetToMiddleReplots) {
  TSnv3DAnalysis& window = WindowWithSlice();
  TSnv3dEffectsForm& dialog = Dialog(window);
  window.Effects->click();
  dialog.Bumpmapping->setChecked(true);
  dialog.BumpmappingStrength->setValue(100);
  // Kept as a value, so later replots do not alter it and the overlay can be compared with it
  // after the light has moved away and back.
  const QImage centred = window.Image1->TrueColorOverlay();
  ASSERT_FALSE(centred.isNull()) << "the strength's change replots with the bump mapping";

  // Bound by reference, so that each pixel() below reads the picture as last redrawn; a copy would
  // keep showing the cross in the centre.
  const QImage& light = dialog.BumpMappingImage->Picture().Image();
  EXPECT_EQ(light.pixel(60, 60), qRgb(255, 255, 255)) << "the cross at the centre";
  Drag(*dialog.BumpMappingImage, Qt::NoButton, 90, 30);
  EXPECT_FLOAT_EQ(dialog.BumpLightX, 0) << "without the left button nothing moves";
  Drag(*dialog.BumpMappingImage, Qt::LeftButton, 90, 30);
  // Light coordinates are distances from the middle of the image in units of 120 pixels, with y
  // downwards: (90, 30) is 30 right of and 30 above (60, 60), hence 0.25 and -0.25.
  EXPECT_FLOAT_EQ(dialog.BumpLightX, 0.25F);
  EXPECT_FLOAT_EQ(dialog.BumpLightY, -0.25F);
  EXPECT_EQ(light.pixel(90, 30), qRgb(255, 255, 255));
  EXPECT_EQ(light.pixel(60, 60), qRgb(0, 0, 255)) << "the old cross is gone";
  EXPECT_NE(window.Image1->TrueColorOverlay(), centred) << "the window is lit from the new place";
  Drag(*dialog.BumpMappingImage, Qt::LeftButton, 200, 30);
  EXPECT_FLOAT_EQ(dialog.BumpLightX, 0.25F) << "outside the image the light stays";

  dialog.BumpMappinSetToMiddle->click();
  EXPECT_FLOAT_EQ(dialog.BumpLightX, 0);
  EXPECT_FLOAT_EQ(dialog.BumpLightY, 0);
  EXPECT_EQ(light.pixel(60, 60), qRgb(255, 255, 255));
  EXPECT_EQ(window.Image1->TrueColorOverlay(), centred) << "replotted with the light in the middle";
}

TEST_F(Snv3DAnalysisEffectsTest, EffectsWorkOnlyWithTheButtonInTheirViewAndOnRectanglesOfSixPixelsAndMore) {
  TSnv3DAnalysis& window = ShownWindow();
  TSnv3dEffectsForm& dialog = Dialog(window);
  dialog.Dilation->setChecked(true);
  // The fields are Left, Top, Right and Bottom, with Right and Bottom just outside: 60 - 10 = 50
  // columns and 50 - 12 = 38 rows, the last pixel being (59, 49).
  const CutWindowRect r{10, 12, 60, 50};
  PaintStripes(window);
  window.ApplyImageEffectsToWindow(r, window.Image1);
  EXPECT_TRUE(window.Image1->TrueColorOverlay().isNull()) << "nothing without the Effects button";

  window.Effects->setChecked(true);
  dialog.ApplyOnlyToTimeslices->setChecked(true);
  Analysis3D.SlicesMode = false;
  window.ApplyImageEffectsToWindow(r, window.Image1);
  EXPECT_TRUE(window.Image1->TrueColorOverlay().isNull()) << "only time slices";
  dialog.ApplyOnlyToTimeslices->setChecked(false);
  for (const CutWindowRect small : {CutWindowRect{10, 12, 15, 50}, CutWindowRect{10, 12, 60, 17}}) {
    window.ApplyImageEffectsToWindow(small, window.Image1);
    EXPECT_TRUE(window.Image1->TrueColorOverlay().isNull()) << "a side of 5 pixels";
  }

  PaintStripes(window);
  platform::PaletteSurfaceWidget& image = *window.Image1;
  std::vector<QRgb> before;
  for (int32_t y = 0; y < image.height(); ++y) {
    for (int32_t x = 0; x < image.width(); ++x) before.push_back(ShownEffectColor(image, x, y));
  }
  const auto original = [&](int32_t x, int32_t y) { return before[size_t(y * image.width() + x)]; };
  window.ApplyImageEffectsToWindow(r, window.Image1);
  ASSERT_FALSE(image.TrueColorOverlay().isNull());
  EXPECT_EQ(image.TrueColorOverlayPlace(), QRect(10, 12, 50, 38));
  const QRect inside(10, 12, 50, 38);
  for (const QPoint p : {QPoint(10, 12), QPoint(30, 30), QPoint(59, 49), QPoint(45, 20)}) {
    EXPECT_EQ(ShownEffectColor(image, p.x(), p.y()), SquareMaximumOf(original, inside, p.x(), p.y())) << p.x() << "," << p.y();
  }
  EXPECT_EQ(ShownEffectColor(image, 61, 30), original(61, 30)) << "outside the rectangle the picture stays";

  // Embossing lands 3 pixels further right; its first pixel is the kernel on the flat-extended
  // picture of the rectangle.
  dialog.Dilation->setChecked(false);
  dialog.Embossing->setChecked(true);
  // The stripes are painted afresh, as the expected values below are computed from the plain
  // pattern in `before`, which this call repeats exactly.
  PaintStripes(window);
  window.ApplyImageEffectsToWindow(r, window.Image1);
  EXPECT_EQ(image.TrueColorOverlayPlace(), QRect(13, 12, 50, 38));
  const auto clamped = [&](int32_t x, int32_t y) {
    return original(std::clamp(x, inside.left(), inside.right()), std::clamp(y, inside.top(), inside.bottom()));
  };
  // Rows are dy and columns dx. The weights add up to 1, so an even area keeps its colour, while a
  // rise from left to right brightens and a fall darkens.
  const int kernel[3][3] = {{-1, 0, 1}, {-1, 1, 1}, {-1, 0, 1}};
  int red = 0;
  for (int32_t dy = -1; dy <= 1; ++dy) {
    for (int32_t dx = -1; dx <= 1; ++dx) red += kernel[dy + 1][dx + 1] * qRed(clamped(30 + dx, 30 + dy));
  }
  EXPECT_EQ(qRed(ShownEffectColor(image, 33, 30)), std::clamp(red, 0, 255));
  EXPECT_EQ(ShownEffectColor(image, 11, 30), original(11, 30)) << "the first columns keep the picture";

  // Blur keeps a constant picture.
  dialog.Embossing->setChecked(false);
  dialog.Blur->setChecked(true);
  // The surface keeps its size and holds the single index 77. A blur has to return that colour at
  // the rectangle's corners too, where its square reaches over the edge.
  image.DIBSurface().Resize(image.DIBSurface().Width(), image.DIBSurface().Height(), 77);
  image.ClearTrueColorOverlay();
  const QRgb flat = ShownEffectColor(image, 30, 30);
  window.ApplyImageEffectsToWindow(r, window.Image1);
  for (const QPoint p : {QPoint(10, 12), QPoint(30, 30), QPoint(59, 49)}) EXPECT_EQ(ShownEffectColor(image, p.x(), p.y()), flat);
}

TEST_F(Snv3DAnalysisEffectsTest, DilationOnTheShownSliceTakesTheSquareMaximumAndGoesWithTheButton) {
  TSnv3DAnalysis& window = WindowWithSlice();
  platform::PaletteSurfaceWidget& image = *window.Image1;
  std::vector<QRgb> before;
  for (int32_t y = 0; y < image.height(); ++y) {
    for (int32_t x = 0; x < image.width(); ++x) before.push_back(ShownEffectColor(image, x, y));
  }
  const auto original = [&](int32_t x, int32_t y) { return before[size_t(y * image.width() + x)]; };
  TSnv3dEffectsForm& dialog = Dialog(window);
  window.EffectsClick(window.Effects1);
  dialog.Dilation->click();
  ASSERT_FALSE(image.TrueColorOverlay().isNull());
  const QRect inside = image.TrueColorOverlayPlace();
  const CutWindowRect r = ScrollPlotRect(window);
  EXPECT_EQ(inside, QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top)) << "over the plot rectangle";
  // Counts the sampled pixels that the dilation altered. Without it a slice of one colour would
  // pass, since there the maximum equals the pixel itself.
  int32_t changed = 0;
  for (int32_t y = inside.top(); y <= inside.bottom(); y += 3) {
    for (int32_t x = inside.left(); x <= inside.right(); x += 3) {
      ASSERT_EQ(ShownEffectColor(image, x, y), SquareMaximumOf(original, inside, x, y)) << x << "," << y;
      if (ShownEffectColor(image, x, y) != original(x, y)) ++changed;
    }
  }
  EXPECT_GT(changed, 0) << "the steps of the slice widen";
  window.Effects->click();
  window.PlotButtonClick(window.PlotButton);
  EXPECT_TRUE(image.TrueColorOverlay().isNull()) << "the next replot without the button shows the slice alone";
  EXPECT_EQ(ShownEffectColor(image, inside.center().x(), inside.center().y()), original(inside.center().x(), inside.center().y()));
}

TEST_F(Snv3DAnalysisEffectsTest, BumpMappingLightsTheCubeAndLeavesItsSurroundingWhite) {
  TSnv3DAnalysis& window = WindowWithSlice();
  window.SpeedButton19Click(window.SpeedButton19);
  TSnv3dEffectsForm& dialog = Dialog(window);
  window.Effects->click();
  dialog.Bumpmapping->setChecked(true);
  dialog.BumpmappingStrength->setValue(100);
  platform::PaletteSurfaceWidget& image = *window.Image1;
  ASSERT_FALSE(image.TrueColorOverlay().isNull()) << "the effects lie over the cube's place";
  const CubeImagePlace& place = window.CubeImageRect();
  const QPoint centre((place.Left + place.Right) / 2, (place.Top + place.Bottom) / 2);
  EXPECT_NE(ShownEffectColor(image, centre.x(), centre.y()), qRgb(255, 255, 255)) << "the lit cube";
  // One pixel in from the top left corner of the bounding rectangle lies outside the drawn faces,
  // while the centre checked before lies on the cube.
  EXPECT_EQ(ShownEffectColor(image, place.Left + 1, place.Top + 1), qRgb(255, 255, 255))
      << "outside the faces the picture stays white";
}

}  // namespace
}  // namespace threed
