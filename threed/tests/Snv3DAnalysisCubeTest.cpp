// The 3D window's cube view driven through its handlers: a block whose three front planes hold
// different values, switched to "3D-cube", its face pixels, the grey box while "update" is off,
// the turn by mouse drag, the "flip z-axis" views, the cube settings file, and what lies over
// the cube: the frame with its back edges, labels and ticks, the axis cross, the read-out, the
// picks and the cores.
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "pickfiles/PickState.h"
#include "platform/FileSystem.h"
#include "platform/testing/NullCanvas.h"
#include "shell/text/NumberFormat.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/QtCanvas.h"
#include "platform/testing/WindowFit.h"
#include "threed/CubeGeometry.h"
#include "threed/CursorGeometry.h"
#include "velocity/VelocityState.h"
#include "threed/ThreeDState.h"
#include "threed/forms/SurfaceCanvas.h"
#include "threed/tests/CutPictureProbe.h"
#include "threed/tests/Snv3DWindowFixture.h"

namespace threed {
namespace {

using testsupport::IndexAt;
using testsupport::SurfaceIndexOf;

// Keeps the texts written, with fixed measures: 6 pixels a character, 10 a line.
class TextRecordingCanvas : public platform::testsupport::NullCanvas {
 public:
  // The position is dropped, so a test can tell which texts were written and in what order, but
  // not where they stand.
  void TextOut(int, int, const std::string& text) override { Texts.push_back(text); }
  int TextWidth(const std::string& text) override { return 6 * static_cast<int>(text.size()); }
  int TextHeight(const std::string&) override { return 10; }
  std::vector<std::string> Texts;
};

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The three extents differ, so a mix-up of lines, traces and samples shows as a wrong count or a
// wrong face.
constexpr int32_t kCubeLines = 8, kCubeTraces = 10;
constexpr uint16_t kCubeSamples = 12;

class Snv3DAnalysisCubeTest : public Snv3DWindowTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first; the palette index then goes into the shared plot settings
    // before a test body asks for its window.
    Snv3DWindowTest::SetUp();
    plot::PlotGlobals.View3DSettings.PaletteIndex = 3;
  }
  // The first line, the last trace and the first sample each hold their own value.
  TSnv3DAnalysis& LoadedCubeWindow() {
    // One entry per line gives that line's trace count, here eight lines of ten traces.
    const std::string file =
        ThreeDFile(std::vector<int32_t>(kCubeLines, kCubeTraces), kCubeSamples,
                   [](int32_t s, int32_t t, int32_t l) {
                     // The tests run from left to right, so where planes meet the line wins over
                     // the trace and the trace over the sample. For example l = 1, t = 10, s = 1
                     // gives -1000, and l = 4, t = 10, s = 1 gives 300. Everything off the three
                     // planes is 0.
                     return l == 1 ? -1000.0F : t == kCubeTraces ? 300.0F : s == 1 ? 1200.0F : 0.0F;
                   },
                   "X", "Y", "ROHDATA/CUBE.DAT");
    TSnv3DAnalysis& window = Window();
    window.resize(1200, 720);
    window.show();
    // The file name and the dialog's answer are prepared before the load starts, because
    // LoadDataClick asks for them while it runs.
    prompter_.QueueOpenFiles({file});
    AnswerProcessingDialog(0);
    window.LoadDataClick(window.rohdata1);
    for (QSpinBox* scale : {window.Cube3DScaleXEdit, window.Cube3DScaleYEdit, window.Cube3DScaleZEdit}) {
      scale->setValue(12);
    }
    // The value is a percentage: ProjectionOf multiplies it by 0.01, so 200 becomes a factor of 2.
    window.Cube3DMagn->setValue(200);
    return window;
  }
  // The cube as the window's controls place it.
  static CubeProjection ProjectionOf(TSnv3DAnalysis& window) {
    // The counts come from the shared axes, so a block must be loaded before this is called.
    // Indices run from 1 to the count, both included.
    const CubeRange range{1, Axes3D.XCount3D, 1, Axes3D.YCount3D, 1, Axes3D.ZCount3D};
    int32_t cut = 0;
    // Everything is read from the controls at the moment of the call. A projection kept from
    // before a change of angle, scale or magnification no longer fits the picture.
    CubeProjection cube = ProjectCube(
        range, {window.Cube3DScaleXEdit->value(), window.Cube3DScaleYEdit->value(), window.Cube3DScaleZEdit->value()},
        {float(window.SBAngX->value()), float(window.SBAngY->value()), float(window.SBAngZ->value())},
        static_cast<float>(window.Cube3DMagn->value()) * 0.01F, false, cut);
    // The corner lists of the faces are built in this separate step, and FaceCentre depends on
    // them.
    BuildCubeFaces(cube, false, false);
    return cube;
  }
  // The image pixel in the middle of a face of the cube as the window placed it.
  static CubePixel FaceCentre(TSnv3DAnalysis& window, int32_t face) {
    const CubeProjection cube = ProjectionOf(window);
    const CubeImagePlace place = PlaceCubeInImage(cube, window.Image1->width(), window.Image1->height());
    CubePixel centre;
    // Adds up the four corner pixels and takes their mean. With X at 100, 200, 210 and 110 the sum
    // is 620 and the centre lies at 155.
    for (const int32_t corner : cube.Faces[static_cast<size_t>(face)].Corners) {
      const CubePixel p = CornerPixel(cube, place, corner);
      centre.X += p.X;
      centre.Z += p.Z;
    }
    return {centre.X / 4, centre.Z / 4};
  }
  static CubePixel CornerOf(TSnv3DAnalysis& window, int32_t corner) {
    const CubeProjection cube = ProjectionOf(window);
    return CornerPixel(cube, PlaceCubeInImage(cube, window.Image1->width(), window.Image1->height()), corner);
  }
  // The colour of the image of window 1 at (x, y).
  static platform::PaletteEntry ColourAt(TSnv3DAnalysis& window, int32_t x, int32_t y) {
    // Looks the pixel's index up in the surface's palette. This reads the 8-bit picture; a
    // true-colour overlay shown above it is not seen here, so tests of the shaded picture grab the
    // widget instead.
    return window.Image1->DIBSurface().Palette()[IndexAt(window, x, y)];
  }
  // Whether a pixel of the colour lies within `reach` pixels of (x, y).
  static bool ColourNear(TSnv3DAnalysis& window, int32_t x, int32_t y, int32_t reach, platform::Color colour) {
    // Searches a square of 2 * reach + 1 pixels a side: a reach of 1 covers 9 pixels, a reach of 3
    // covers 49.
    for (int32_t dy = -reach; dy <= reach; ++dy) {
      for (int32_t dx = -reach; dx <= reach; ++dx) {
        const platform::PaletteEntry e = ColourAt(window, x + dx, y + dy);
        // The match is exact, so a smoothed or blended pixel does not count. Texts are looked for
        // with DarkNear for that reason.
        if (platform::RgbColor(e.red, e.green, e.blue) == colour) return true;
      }
    }
    return false;
  }
  // Whether a dark pixel (a text's, smoothed) lies within `reach` pixels of (x, y).
  static bool DarkNear(TSnv3DAnalysis& window, int32_t x, int32_t y, int32_t reach) {
    for (int32_t dy = -reach; dy <= reach; ++dy) {
      for (int32_t dx = -reach; dx <= reach; ++dx) {
        const platform::PaletteEntry e = ColourAt(window, x + dx, y + dy);
        // The sum of the three parts must stay under 300: grey 99 gives 297 and counts, grey 100
        // does not. A pure red also counts, with 255, so the searched area should hold no strong
        // colours of its own.
        if (e.red + e.green + e.blue < 300) return true;
      }
    }
    return false;
  }
  // The world place of sample (ix, iy, iz) of the block.
  static picks::LineGraphValueRecord PickAt(int32_t ix, int32_t iy, int32_t iz) {
    picks::LineGraphValueRecord pick;
    // Source and receiver get the same place, so the pick lies there whichever of the two, or
    // their midpoint, is used. Indices start at 1: ix = 1 is the grid origin, ix = 5 lies four
    // increments on.
    pick.SourceX = pick.ReceiverX = Analysis3D.GridOriginX + (ix - 1) * Axes3D.XIncrement3D;
    pick.SourceY = pick.ReceiverY = Analysis3D.GridOriginY + (iy - 1) * Axes3D.YIncrement3D;
    pick.Time = static_cast<float>(Analysis3D.GridOriginTime + (iz - 1) * Axes3D.ZIncrement3D);
    pick.Code = 1;
    return pick;
  }
};

TEST_F(Snv3DAnalysisCubeTest, TheCubeViewShowsEachFrontFaceInTheColourOfItsSamples) {
  TSnv3DAnalysis& window = LoadedCubeWindow();
  ASSERT_TRUE(Analysis3D.Primary3DFileLoaded);
  ASSERT_EQ(Axes3D.XCount3D, kCubeTraces);
  ASSERT_EQ(Axes3D.YCount3D, kCubeLines);
  // Every test here enters the cube view through this button, after the block is loaded, so the
  // handler's own switching is exercised too.
  window.SpeedButton19->click();
  EXPECT_TRUE(Analysis3D.CubeMode);
  EXPECT_FALSE(Analysis3D.ScrollMode);
  EXPECT_TRUE(window.Cube3DOptions->isVisible());
  // Front faces at 20/0/20: y = ymin, x = xmax and z = zmin, each away from its edges.
  struct FaceCase {
    // X, Y and Z name a sample lying on the face, as trace, line and sample index.
    int32_t Face, X, Y, Z;
  };
  const processing::T3DSmallIntArray& data = Primary3DData;
  const platform::PaletteTable& palette = window.Image1->DIBSurface().Palette();
  // The grab is what the user sees, while IndexAt reads the surface beneath. Comparing both
  // catches a wrong index as well as a wrong palette on the way to the screen.
  const QImage shown = window.Image1->grab().toImage();
  std::vector<int32_t> indices;
  // Each sample lies on one of the three special planes and off the other two: (5, 1, 6) holds
  // -1000, (10, 4, 6) holds 300 and (5, 4, 1) holds 1200.
  for (const FaceCase& c : {FaceCase{1, 5, 1, 6}, FaceCase{3, kCubeTraces, 4, 6}, FaceCase{5, 5, 4, 1}}) {
    const int32_t index = SurfaceIndexOf(static_cast<float>(data(c.X, c.Y, c.Z)));
    const CubePixel p = FaceCentre(window, c.Face);
    EXPECT_EQ(IndexAt(window, p.X, p.Z), index) << "face " << c.Face;
    const platform::PaletteEntry entry = palette[static_cast<size_t>(index)];
    EXPECT_EQ(shown.pixelColor(p.X, p.Z), QColor(entry.red, entry.green, entry.blue)) << "face " << c.Face;
    indices.push_back(index);
  }
  // If the palette mapped neighbouring values to one index, the loop above would pass even with
  // the faces mixed up.
  EXPECT_NE(indices[0], indices[1]);
  EXPECT_NE(indices[1], indices[2]);
  EXPECT_EQ(IndexAt(window, 2, 2), 0) << "outside the cube the image stays empty";
  // The read-out's map under the middle of face 1: the first line's y and its value.
  const CubeBuffers& map = window.CubeCoordinateMap();
  const CubePixel p = FaceCentre(window, 1);
  // The map has one entry for every two image pixels, counted from the corner of the cube's
  // rectangle. An offset of 100 pixels gives entry 50; 101 gives 50.5, which lround takes to 51.
  const auto i = static_cast<int32_t>(std::lround((p.X - window.CubeImageRect().Left) / 2.0));
  const auto j = static_cast<int32_t>(std::lround((p.Z - window.CubeImageRect().Top) / 2.0));
  // These two checks must stop the test before the pointer below is formed, or a wrong rectangle
  // would lead to reading past the map.
  ASSERT_LT(i, map.Columns);
  ASSERT_LT(j, map.Lines);
  // The map is one flat array with kCubeMapValues numbers for each entry, so the entry's number is
  // multiplied by that. Value 1 is the y coordinate and value 3 the amplitude.
  const double* entry = map.Map.data() + map.At(i, j) * kCubeMapValues;
  EXPECT_DOUBLE_EQ(entry[1], Axes3D.YStart3D);
  EXPECT_DOUBLE_EQ(entry[3], data(5, 1, 6));
  platform::testsupport::ExpectFitsSmallestScreen(window);
  platform::testsupport::ExpectFrameFitsFreeArea(window);
}

TEST_F(Snv3DAnalysisCubeTest, ADragTurnsTheCubeShownAsAGreyBoxWhileUpdateIsOff) {
  TSnv3DAnalysis& window = LoadedCubeWindow();
  window.SpeedButton19->click();
  ASSERT_FALSE(window.Cube3DActualize->isChecked());
  window.Image1MouseMove(window.Image1, Qt::NoButton, 100, 100);
  window.Image1MouseDown(window.Image1, Qt::LeftButton, 100, 100);
  // The cube starts at 20/0/20 and one pixel of drag is one degree: 10 pixels to the right take
  // the z angle from 20 to 30, 5 pixels down take the x angle from 20 to 25.
  window.Image1MouseMove(window.Image1, Qt::LeftButton, 110, 105);
  window.Image1MouseUp(window.Image1, Qt::LeftButton, 110, 105);
  EXPECT_EQ(window.SBAngZ->value(), 30);
  EXPECT_EQ(window.SBAngX->value(), 25);
  EXPECT_EQ(window.NLabGamma->text().toStdString(), "30");
  EXPECT_EQ(window.NLabAlpha->text().toStdString(), "25");
  // Taken after the drag, since the face has moved with the new angles.
  const CubePixel p = FaceCentre(window, 1);
  const platform::PaletteEntry grey = window.Image1->DIBSurface().Palette()[IndexAt(window, p.X, p.Z)];
  EXPECT_EQ(grey.red, grey.green);
  EXPECT_EQ(grey.green, grey.blue);
  EXPECT_EQ(grey.red, 220) << "the preview fills the faces grey";
  // A move without the button held turns nothing.
  window.Image1MouseMove(window.Image1, Qt::NoButton, 150, 150);
  EXPECT_EQ(window.SBAngZ->value(), 30);
}

TEST_F(Snv3DAnalysisCubeTest, FlipZAxisSetsItsViewAndTheSettingsFileRestoresTheControls) {
  TSnv3DAnalysis& window = LoadedCubeWindow();
  window.SpeedButton19->click();
  struct FlipCase {
    bool Ticked;
    int32_t X, Y, Z;
  };
  // The order matters: the box starts unticked and each click toggles it, so the first case is the
  // flipped view and the second the way back to the starting angles.
  for (const FlipCase& c : {FlipCase{true, 200, 0, 70}, FlipCase{false, 20, 0, 20}}) {
    window.FlipZAxis->click();
    ASSERT_EQ(window.FlipZAxis->isChecked(), c.Ticked);
    EXPECT_EQ(window.SBAngX->value(), c.X);
    EXPECT_EQ(window.SBAngY->value(), c.Y);
    EXPECT_EQ(window.SBAngZ->value(), c.Z);
  }
  window.SBAngX->setValue(33);
  window.SBAngY->setValue(7);
  window.Cube3DScaleYEdit->setValue(3);
  window.Cube3DMagn->setValue(150);
  // setChecked does not emit Qt's clicked signal, so the box is ticked without going through a
  // click, and the angles of 33 and 7 set above are the ones saved.
  window.FlipZAxis->setChecked(true);
  window.Save3DCubeParameters->click();
  const std::string file = PathOf("Cube3DPar.txt");
  ASSERT_TRUE(platform::FileExists(file));
  // The controls are moved away from the saved values, so that a load which did nothing would fail
  // the checks below.
  window.SBAngX->setValue(90);
  window.Cube3DScaleYEdit->setValue(1);
  window.Cube3DMagn->setValue(100);
  window.FlipZAxis->setChecked(false);
  window.Get3DCubeParameters->click();
  EXPECT_EQ(window.SBAngX->value(), 33);
  EXPECT_EQ(window.SBAngY->value(), 7);
  EXPECT_EQ(window.Cube3DScaleYEdit->value(), 3);
  EXPECT_EQ(window.Cube3DMagn->value(), 150);
  EXPECT_TRUE(window.FlipZAxis->isChecked());
  // The label beside the scroll bar has to follow the loaded angle too.
  EXPECT_EQ(window.NLabAlpha->text().toStdString(), "33");
}

TEST_F(Snv3DAnalysisCubeTest, ShowBorderDrawsTheGreyBackEdgesOverTheDataAndTheAxisCrossStandsInTheCorner) {
  TSnv3DAnalysis& window = LoadedCubeWindow();
  window.Cube3DMagn->setValue(100);
  window.SpeedButton19->click();
  // "display rotation axis" (ticked at the start): the red x arm starts at (width - 60, height - 60).
  const int32_t ox = window.Image1->width() - 60;
  // With an image 800 pixels wide and 600 high the cross stands at (740, 540), and the red arm is
  // looked for around (750, 543).
  const int32_t oy = window.Image1->height() - 60;
  window.DisplayRotationAxisBox->setChecked(false);
  window.Cube3DPlotButton->click();
  // Checked with the cross switched off first, which proves that the red found afterwards comes
  // from the cross and not from the data.
  EXPECT_FALSE(ColourNear(window, ox + 10, oy + 3, 3, platform::clRed));
  window.DisplayRotationAxisBox->setChecked(true);
  window.Cube3DPlotButton->click();
  EXPECT_TRUE(ColourNear(window, ox + 10, oy + 3, 3, platform::clRed));
  EXPECT_TRUE(ColourNear(window, ox + 1, oy + 10, 3, platform::clBlue)) << "z runs down";
  // The edge from the hidden corner 8 to corner 7 runs behind face 1's data.
  const CubePixel c8 = CornerOf(window, 8);
  // Both corners are computed at the present angles and magnification. These stay as they are for
  // the rest of the test, so the middle of the edge can be probed before and after the border is
  // switched on.
  const CubePixel c7 = CornerOf(window, 7);
  const CubePixel middle{(c8.X + c7.X) / 2, (c8.Z + c7.Z) / 2};
  constexpr platform::Color kGrey = platform::RgbColor(164, 164, 164);
  EXPECT_FALSE(ColourNear(window, middle.X, middle.Z, 2, kGrey)) << "without \"show border\" the data cover it";
  window.DisplayRotationAxisBox->setChecked(false);
  window.Cube3DShowBorder->setChecked(true);
  window.Cube3DPlotButton->click();
  // The absence above is checked with a reach of 2 and the presence here with 1, so each check is
  // the stricter way round: no grey even close by, then grey right on the edge.
  EXPECT_TRUE(ColourNear(window, middle.X, middle.Z, 1, kGrey));
  // The front edges are black: the edge of face 1 from corner 1 to corner 4.
  const CubePixel c1 = CornerOf(window, 1);
  const CubePixel c4 = CornerOf(window, 4);
  EXPECT_TRUE(ColourNear(window, (c1.X + c4.X) / 2, (c1.Z + c4.Z) / 2, 1, platform::clBlack));
  // The mask of the bump mapping whitens everything outside the front faces.
  window.DisplayRotationAxisBox->setChecked(true);
  // The cross is drawn again to serve as a mark outside the faces, which the mask must wipe out.
  window.Cube3DPlotButton->click();
  const CubePixel centre = FaceCentre(window, 1);
  const platform::PaletteEntry inside = ColourAt(window, centre.X, centre.Z);
  // The image size is read again, so the cross is looked for where the latest plot put it.
  const int32_t ox2 = window.Image1->width() - 60;
  const int32_t oy2 = window.Image1->height() - 60;
  ASSERT_TRUE(ColourNear(window, ox2 + 10, oy2 + 3, 3, platform::clRed));
  {
    // The inner block ends the painter's life before the pixels are read below.
    SurfaceCanvas painter(window.Image1->DIBSurface());
    window.MaskOutsideCubeFaces(painter.Canvas());
  }
  EXPECT_FALSE(ColourNear(window, ox2 + 10, oy2 + 3, 3, platform::clRed)) << "the axis cross lies outside";
  // The colour is compared with the one noted before masking: the mask may not touch a pixel
  // inside a front face.
  EXPECT_EQ(ColourAt(window, centre.X, centre.Z), inside);
}

TEST_F(Snv3DAnalysisCubeTest, OnABlackBackgroundTheFrontEdgesShowWhite) {
  TSnv3DAnalysis& window = LoadedCubeWindow();
  window.Cube3DMagn->setValue(100);
  window.SpeedButton19->click();
  // Ticking the box alone is not relied on; the plot button draws the cube anew before the pixels
  // are read.
  window.BlackBackground->setChecked(true);
  window.Cube3DPlotButton->click();
  const CubePixel c1 = CornerOf(window, 1);
  const CubePixel c4 = CornerOf(window, 4);
  // Beside the black background and the grey data, only the edge can be white.
  EXPECT_TRUE(ColourNear(window, (c1.X + c4.X) / 2, (c1.Z + c4.Z) / 2, 1, platform::clWhite));
}

TEST_F(Snv3DAnalysisCubeTest, TheLabelsCarryArrowsWithoutAxisLabellingAndUnitsAndTickNumbersWithIt) {
  TSnv3DAnalysis& window = LoadedCubeWindow();
  window.Cube3DMagn->setValue(100);
  shell::FileHeader.DistanceDimension = "m";
  // Set before the view is switched on, so that the picture probed further down is drawn without
  // axis labelling as well.
  plot::PlotOptionDialogControls.Showaxis.Checked = false;
  window.SpeedButton19->click();
  TextRecordingCanvas plain;
  // Drawing the frame a second time, onto the recording canvas, gives the texts themselves, which
  // could not be read back from pixels.
  window.DrawCubeFrame(plain, false);
  EXPECT_TRUE(Contains(plain.Texts, "x->")) << "face 1's x edge runs to the right";
  EXPECT_EQ(plain.Texts.size(), 3U) << "one label each, no numbers";
  // The label's pixels are drawn outside the front faces, below face 1's lower x edge.
  const CubePixel c1 = CornerOf(window, 1);
  const CubePixel c2 = CornerOf(window, 2);
  const CubePixel c3 = CornerOf(window, 3);
  const CubePixel c4 = CornerOf(window, 4);
  // Face 1 has two x edges, 1-2 and 4-3. Pixel Z grows downwards, so the edge with the larger Z is
  // the lower one: with corner 1 at 300 and corner 4 at 180 the edge 1-2 is taken.
  const CubePixel lower = c1.Z > c4.Z ? CubePixel{(c1.X + c2.X) / 2, (c1.Z + c2.Z) / 2}
                                      : CubePixel{(c4.X + c3.X) / 2, (c4.Z + c3.Z) / 2};
  QImage scratch(8, 8, QImage::Format_RGB32);
  platform::QtCanvas measure(scratch);
  // The label's height depends on the font in use, so it is measured with the text font. The
  // scratch image is there for measuring and can be tiny.
  measure.font = shell::Globals.TextFont;
  const int32_t letter = measure.TextHeight("x");
  // The search centre lies two letter heights below the edge with a reach of one. For a letter of
  // 14 pixels that covers 14 to 42 pixels below it, which keeps the dark edge itself out.
  EXPECT_TRUE(DarkNear(window, lower.X, lower.Z + 2 * letter, letter)) << "the label \"x->\"";
  plot::PlotOptionDialogControls.Showaxis.Checked = true;
  window.Cube3DPlotButton->click();
  TextRecordingCanvas labelled;
  window.DrawCubeFrame(labelled, false);
  EXPECT_TRUE(Contains(labelled.Texts, "x[m]"));
  EXPECT_TRUE(Contains(labelled.Texts, "y[m]"));
  // Three texts are the labels, so more than six means more than three tick numbers in all.
  EXPECT_GT(labelled.Texts.size(), 6U) << "the tick numbers follow each label";
  EXPECT_TRUE(Contains(labelled.Texts, shell::FormatFixed(Axes3D.XStart3D, 4, 0))) << "the first x tick";
}

TEST_F(Snv3DAnalysisCubeTest, TheReadOutShowsTheSampleUnderTheCursorAndNothingChangesOffTheCube) {
  TSnv3DAnalysis& window = LoadedCubeWindow();
  window.SpeedButton19->click();
  const CubePixel p = FaceCentre(window, 1);
  // The cursor moves with no button held, so the read-out changes and the cube does not turn.
  window.Image1MouseMove(window.Image1, Qt::NoButton, p.X, p.Z);
  EXPECT_EQ(window.ShowCoordinates->item(1)->text().toStdString(), "y: " + ReadOutCoordinateText(Axes3D.YStart3D));
  EXPECT_EQ(window.ShowCoordinates->item(3)->text().toStdString(), "A: " + ReadOutCoordinateText(-1000));
  // Just the prefix is compared, since the z value depends on which sample the centre pixel falls
  // on. On face 1 the y value and the amplitude are the same everywhere.
  EXPECT_EQ(window.ShowCoordinates->item(2)->text().left(3), QStringLiteral("z: "));
  // The coordinate also goes into the shared cut view state, not just into the list.
  EXPECT_DOUBLE_EQ(CutView.CurrentPointY, Axes3D.YStart3D);
  window.Image1MouseMove(window.Image1, Qt::NoButton, 1, 1);
  EXPECT_EQ(window.ShowCoordinates->item(3)->text().toStdString(), "A: " + ReadOutCoordinateText(-1000))
      << "off the cube the read-out stays";
}

TEST_F(Snv3DAnalysisCubeTest, APickBehindTheFrontFacesIsHiddenShownWithFullAndTheNearestIsFound) {
  TSnv3DAnalysis& window = LoadedCubeWindow();
  window.Cube3DMagn->setValue(100);
  // Pick mode, colour and picks are all in place before the button is clicked, because that click
  // draws the cube with them.
  CutMouse.PickModeActive = true;
  CutMouse.PickMarks.PickColor = platform::clRed;
  window.ViewPicks->setChecked(true);
  picks::PickSets.ActLineGraph.LineGraphValues = {PickAt(5, 1, 6), PickAt(5, 4, 6)};
  picks::PickSets.ActLineGraphPointCount = 2;
  window.SpeedButton19->click();
  const CubeWorldFrame frame = window.CubeWorldFrameNow();
  const CubeProjection cube = ProjectionOf(window);
  // A pick goes from world coordinates to grid units and from there to an image pixel. The frame
  // and the projection are fixed, but the image rectangle is read at each call, so calling this
  // again after a plot follows a cube that has moved.
  const auto pixelOf = [&](const picks::LineGraphValueRecord& pick) {
    return CubeImagePixelOf(cube, window.CubeImageRect(),
                            CubeGridUnitsOf(frame, pick.SourceX, pick.SourceY, pick.Time));
  };
  const CubePixel front = pixelOf(picks::PickSets.ActLineGraph.LineGraphValues[0]);
  const CubePixel behind = pixelOf(picks::PickSets.ActLineGraph.LineGraphValues[1]);
  EXPECT_TRUE(ColourNear(window, front.X, front.Z, 2, platform::clRed)) << "on face 1";
  EXPECT_FALSE(ColourNear(window, behind.X, behind.Z, 2, platform::clRed)) << "inside the block";
  // The index counts from 1. Asked right at the hidden second pick, the search still answers with
  // the first one, so hidden picks are left out of the search as well as the drawing. No canvas is
  // passed, as just the result is wanted.
  EXPECT_EQ(window.ProjectPicksIntoCube(nullptr, behind.X, behind.Z).Index, 1) << "only the seen pick is found";
  window.Cube3DShading->setChecked(false);  // the 8-bit picture, not the shaded one
  window.Cube3DFullPlanes->click();
  window.Cube3DPlotButton->click();
  // The controls of "full" may move the cube in its image.
  const CubePixel behindNow = pixelOf(picks::PickSets.ActLineGraph.LineGraphValues[1]);
  EXPECT_TRUE(ColourNear(window, behindNow.X, behindNow.Z, 2, platform::clRed)) << "with \"full\" every pick is shown";
  EXPECT_EQ(window.ProjectPicksIntoCube(nullptr, behindNow.X, behindNow.Z).Index, 2);
  // Shaded, the picture lies over the 8-bit one: the pick is drawn onto it as well.
  window.Cube3DShading->setChecked(true);
  window.Cube3DHide->setChecked(true);
  window.Cube3DPlotButton->click();
  // Without an overlay the grab would show the 8-bit picture, and the check below would prove
  // nothing about the shaded one.
  ASSERT_FALSE(window.Image1->TrueColorOverlay().isNull());
  const CubePixel shaded = pixelOf(picks::PickSets.ActLineGraph.LineGraphValues[1]);
  const QImage shown = window.Image1->grab().toImage();
  bool red = false;
  for (int32_t dy = -2; dy <= 2; ++dy) {
    // ColourNear cannot be used here, as it reads the surface below the overlay. The same square
    // of five by five pixels is searched in the grabbed picture.
    for (int32_t dx = -2; dx <= 2; ++dx) red = red || shown.pixelColor(shaded.X + dx, shaded.Z + dy) == QColor(Qt::red);
  }
  EXPECT_TRUE(red);
}

TEST_F(Snv3DAnalysisCubeTest, CoresAreDrawnInTheirLayerColoursWhereNoSampleLiesInFront) {
  TSnv3DAnalysis& window = LoadedCubeWindow();
  window.Cube3DMagn->setValue(100);
  // This is a reference into the shared table, so the layer velocity changed by the plot can be
  // read back from it below.
  velocity::CoreDataRecord& core = velocity::CoreTable.Cores[1];
  const picks::LineGraphValueRecord middle = PickAt(5, 4, 1);
  core.X = middle.SourceX;
  core.Y = middle.SourceY;
  core.NumberOfLayers = 1;
  core.LayerCode[1] = 3;
  core.Thickness[1] = 1;
  // The zero leaves the layer without a velocity of its own; the plot is expected to fill in the
  // adaptation velocity.
  core.Velocity[1] = 0;
  CutMouse.PickMarks.CodeColors[3] = platform::clBlue;
  CubeOverlays.CoreDataShown = true;
  // The layer's two-way time is 2 * thickness / velocity. With thickness 1 this velocity gives six
  // z increments: an increment of 0.5 makes it 2 / 3 and the time 3. Six steps below sample 1 is
  // sample 7.
  CubeOverlays.CoreAdaptVelocity = 2.0F / static_cast<float>(Axes3D.ZIncrement3D * 6);  // the base at sample 7
  window.SpeedButton19->click();
  EXPECT_FLOAT_EQ(core.Velocity[1], CubeOverlays.CoreAdaptVelocity) << "the layer took the adaptation velocity";
  const CubeWorldFrame frame = window.CubeWorldFrameNow();
  const CubeProjection cube = ProjectionOf(window);
  // Two increments below the origin is sample 3, well inside the layer that runs from sample 1 to
  // sample 7.
  const double time = Analysis3D.GridOriginTime + 2 * Axes3D.ZIncrement3D;
  const CubePixel shown =
      CubeImagePixelOf(cube, window.CubeImageRect(), CubeGridUnitsOf(frame, core.X, core.Y, time));
  EXPECT_FALSE(ColourNear(window, shown.X, shown.Z, 1, platform::clBlue)) << "behind the front faces";
  // With no plane drawn nothing lies in front of it.
  window.Cube3DFrontPlanes->click();
  ASSERT_FALSE(window.Cube3DFrontPlanes->isChecked());
  window.Cube3DPlotButton->click();
  EXPECT_TRUE(ColourNear(window, shown.X, shown.Z, 1, platform::clBlue));
}

}  // namespace
}  // namespace threed
