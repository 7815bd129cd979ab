// The 3D window's cube drawn inside its box, driven through the handlers: "full" watched in the
// processing box and stopped by Cancel, "full" on the worker threads, a corner cut away from
// the front faces, and the cube controls: cutting sizes with "synchronize", "set to 0" and
// "set to max", the value range and the panel inside the smallest screen in every mode.
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Progress.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/WindowFit.h"
#include "threed/ThreeDState.h"
#include "threed/tests/CutPictureProbe.h"
#include "threed/tests/Snv3DWindowFixture.h"

namespace threed {
namespace {

using testsupport::IndexAt;

// The processing box: what it was shown, and a click on Cancel while cut `cancelAt` is drawn.
class RecordingProgress : public platform::Progress {
 public:
  // Keeps the last caption and maximum. The texts and the position aren't cleared here, so a
  // second run with the same object would add to those of the first.
  void Start(const std::string& caption, int maximum) override {
    Caption = caption;
    Maximum = maximum;
  }
  void SetText(const std::string& text) override { Texts.push_back(text); }
  void SetPosition(int position) override { Position = position; }
  void Finish() override { Finished = true; }
  // Stands in for the user's click: when the drawing lets events run at the chosen position, the
  // global cancel flag is set. The drawing has to look at that flag itself; nothing is interrupted
  // from here.
  void ProcessPendingEvents() override {
    if (Position == CancelAt) platform::CancelProcessing = true;
  }
  std::string Caption;
  int Maximum = 0;
  int Position = 0;
  // Positions counted from 0 never reach -1, so without a setting nothing is cancelled.
  int CancelAt = -1;
  bool Finished = false;
  std::vector<std::string> Texts;
};

class Snv3DAnalysisCubeDrawingTest : public Snv3DWindowTest {
 protected:
  // The global progress pointer refers to a member of this fixture, so it is cleared before the
  // fixture goes, and before the base class takes its own parts down.
  void TearDown() override {
    platform::SetProgress(nullptr);
    Snv3DWindowTest::TearDown();
  }
  // Loads a block of the given size. The value function gets line, trace and sample, counted from
  // 1. Traces run along x, lines along y and samples along z, so 3 lines of 100 traces make a cube
  // of 100 x-cuts.
  TSnv3DAnalysis& LoadedWindow(int32_t lines, int32_t traces, uint16_t samples,
                               const std::function<float(int32_t, int32_t, int32_t)>& value) {
    const std::string file = ThreeDFile(std::vector<int32_t>(static_cast<size_t>(lines), traces), samples, value, "X",
                                        "Y", "ROHDATA/CUBE.DAT");
    TSnv3DAnalysis& window = Window();
    window.resize(1200, 720);
    window.show();
    prompter_.QueueOpenFiles({file});
    AnswerProcessingDialog(0);
    window.LoadDataClick(window.rohdata1);
    EXPECT_TRUE(Analysis3D.Primary3DFileLoaded);
    // Pressed last, once the data is there; the tests of this fixture start from this state.
    window.SpeedButton19->click();
    return window;
  }
  // The sample numbers (1-based) of the x of every drawn pixel of the coordinate map.
  static std::vector<int32_t> DrawnXSamples(TSnv3DAnalysis& window) {
    // The map keeps a depth and a group of kCubeMapValues numbers for a pixel: the first is the x
    // coordinate, and the tests below read the data value at offset 3.
    const CubeBuffers& map = window.CubeCoordinateMap();
    std::vector<int32_t> samples;
    for (size_t at = 0; at < map.Depth.size(); ++at) {
      // A depth this large marks a pixel on which nothing was drawn. Its coordinates mean nothing
      // and must be skipped.
      if (map.Depth[at] >= 1e20F) continue;
      const double x = map.Map[at * kCubeMapValues];
      // Turns the coordinate back into a sample number: an x lying 36 increments from the origin
      // gives 37. Rounding takes up small errors of the stored coordinate.
      samples.push_back(static_cast<int32_t>(std::lround((x - Analysis3D.GridOriginX) / Axes3D.XIncrement3D)) + 1);
    }
    return samples;
  }
  static bool CubeShowsData(TSnv3DAnalysis& window) {
    const CubeImagePlace& r = window.CubeImageRect();
    for (int32_t y = r.Top; y <= r.Bottom; ++y) {
      for (int32_t x = r.Left; x <= r.Right; ++x) {
        // Palette indices from 10 on are taken as data, lower ones as something else, such as the
        // box. Right and Bottom belong to the picture, so both loops include them.
        if (IndexAt(window, x, y) >= 10) return true;
      }
    }
    return false;
  }
  RecordingProgress progress_;
};

TEST_F(Snv3DAnalysisCubeDrawingTest, FullInTheProcessingBoxCountsTheCutsAndCancelStopsAfterTheCurrentOne) {
  TSnv3DAnalysis& window = LoadedWindow(3, 100, 8, [](int32_t s, int32_t t, int32_t) { return float(10 * t + s); });
  // The counts below rest on 100 x-cuts, so the test stops here if the block came out differently.
  ASSERT_EQ(Axes3D.XCount3D, 100);
  platform::SetProgress(&progress_);
  progress_.CancelAt = 37;
  window.Cube3DFullShowBox->setChecked(true);
  window.Cube3DFullPlanes->click();
  EXPECT_TRUE(progress_.Texts.empty()) << "with \"update\" off the controls draw only the grey box";
  window.Cube3DPlotButton->click();
  EXPECT_EQ(progress_.Caption, "3D-cube full display\n ");
  EXPECT_EQ(progress_.Maximum, 100);
  // The cancel arrives during cut 37. That cut is still finished and a 38th isn't announced, so
  // there are 37 texts, the last at index 36.
  ASSERT_EQ(progress_.Texts.size(), 37U);
  EXPECT_EQ(progress_.Texts[36], "plotting cut no: 37 of 100 cuts");
  EXPECT_TRUE(progress_.Finished);
  // What was drawn up to the cancel is shown: cuts 1 to 37, none beyond.
  const std::vector<int32_t> drawn = DrawnXSamples(window);
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(*std::max_element(drawn.begin(), drawn.end()), 37);
  EXPECT_TRUE(CubeShowsData(window));
}

TEST_F(Snv3DAnalysisCubeDrawingTest, APlotOfMoreThanAMillionPointsTellsItsProgressInTheScrollMemo) {
  TSnv3DAnalysis& window = LoadedWindow(40, 100, 8, [](int32_t, int32_t, int32_t) { return 100.0F; });
  // The top face of 100 x 40 samples widened to 11 x 61 points each: 2,684,000 points.
  window.Cube3DScaleXEdit->setValue(10);
  window.Cube3DScaleYEdit->setValue(60);
  window.Cube3DScaleZEdit->setValue(8);
  // Emptied first, so the text checked below can come from this plot alone.
  window.ScrollMemo->clear();
  window.Cube3DPlotButton->click();
  const std::string memo = window.ScrollMemo->toPlainText().toStdString();
  // rfind with position 0 tests whether the memo begins with "plot ", without searching the rest.
  EXPECT_EQ(memo.rfind("plot ", 0), 0U) << memo;
  EXPECT_NE(memo.find(" points"), std::string::npos) << memo;
}

TEST_F(Snv3DAnalysisCubeDrawingTest, FullWithoutTheBoxDrawsEveryCutShowingTheNearestSamples) {
  TSnv3DAnalysis& window = LoadedWindow(4, 30, 10, [](int32_t s, int32_t t, int32_t l) {
    return l == 1 ? -1000.0F : t == 30 ? 300.0F : s == 1 ? 1200.0F : 0.0F;
  });
  // Installed although no box is expected: the empty list of texts below shows that the drawing
  // went without it.
  platform::SetProgress(&progress_);
  for (QSpinBox* scale : {window.Cube3DScaleXEdit, window.Cube3DScaleYEdit, window.Cube3DScaleZEdit}) {
    scale->setValue(6);
  }
  window.Cube3DPlotButton->click();
  // Probes over the middle of the cube's picture, away from the edges that the widened cuts
  // of "full" overlap.
  const CubeImagePlace r = window.CubeImageRect();
  const int32_t w = r.Right - r.Left;
  const int32_t h = r.Bottom - r.Top;
  std::vector<std::pair<int32_t, int32_t>> probes;
  std::vector<int32_t> frontIndices;
  // A quarter of the picture is left out on each side, and the rest is probed at steps of 5
  // pixels. The colours are noted now, while the front faces are drawn, to be compared after the
  // change to "full".
  for (int32_t y = r.Top + h / 4; y <= r.Bottom - h / 4; y += 5) {
    for (int32_t x = r.Left + w / 4; x <= r.Right - w / 4; x += 5) {
      probes.emplace_back(x, y);
      frontIndices.push_back(IndexAt(window, x, y));
    }
  }
  window.Cube3DFullPlanes->click();
  window.Cube3DPlotButton->click();
  EXPECT_TRUE(progress_.Texts.empty()) << "no processing box";
  const std::vector<int32_t> drawn = DrawnXSamples(window);
  EXPECT_EQ(*std::max_element(drawn.begin(), drawn.end()), 30) << "the last cut lies in front";
  // Seen from the front, every x-cut with "hide" shows the samples of the front faces.
  int32_t same = 0;
  // The comparison counts as 1 or 0, so this is the number of probes with an unchanged colour.
  // Nine tenths is enough, since the widened cuts may shift the borders between faces a little.
  for (size_t k = 0; k < probes.size(); ++k) same += IndexAt(window, probes[k].first, probes[k].second) == frontIndices[k];
  EXPECT_GT(same, static_cast<int32_t>(probes.size() * 9 / 10));
  EXPECT_TRUE(CubeShowsData(window));
}

TEST_F(Snv3DAnalysisCubeDrawingTest, ShadingShowsFullInGreysOverTheCubesPlace) {
  TSnv3DAnalysis& window = LoadedWindow(5, 16, 12, [](int32_t s, int32_t t, int32_t) { return float(40 * t - 20 * s); });
  window.Cube3DFullPlanes->click();
  window.Cube3DShading->click();
  window.Cube3DPlotButton->click();
  const QImage& shaded = window.Image1->TrueColorOverlay();
  ASSERT_FALSE(shaded.isNull());
  const CubeImagePlace& r = window.CubeImageRect();
  // Right and Bottom are the last pixels inside, so width and height need the extra 1.
  EXPECT_EQ(window.Image1->TrueColorOverlayPlace(), QRect(r.Left, r.Top, r.Right - r.Left + 1, r.Bottom - r.Top + 1));
  // Every x-cut seen from the front: the samples' depths change evenly, so the shades are
  // greys, and where no sample lies the picture stays white.
  int32_t greys = 0;
  for (int32_t j = 0; j < shaded.height(); ++j) {
    for (int32_t i = 0; i < shaded.width(); ++i) {
      const QRgb c = shaded.pixel(i, j);
      EXPECT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c)) << i << ", " << j;
      // Adds one for a pixel darker than white. More than a tenth of the picture must be shaded,
      // otherwise a blank white overlay would pass the test for greys.
      greys += qRed(c) < 255;
    }
  }
  EXPECT_GT(greys, shaded.width() * shaded.height() / 10);
  // The window shows the shades multiplied into the image.
  const QImage shown = window.Image1->grab().toImage();
  const int32_t cx = (r.Left + r.Right) / 2;
  const int32_t cy = (r.Top + r.Bottom) / 2;
  // The overlay can have another size than the place it is shown in, so the centre of the place is
  // scaled to the overlay's own pixels.
  const QRgb expected = shaded.pixel((cx - r.Left) * shaded.width() / (r.Right - r.Left + 1),
                                     (cy - r.Top) * shaded.height() / (r.Bottom - r.Top + 1));
  // Multiplying a shade into white leaves the shade itself, so the window shows the overlay's grey
  // at this point. The 2 allows for rounding and scaling.
  EXPECT_NEAR(qRed(shown.pixel(cx, cy)), qRed(expected), 2);
  window.Cube3DShading->click();
  window.Cube3DPlotButton->click();
  EXPECT_TRUE(window.Image1->TrueColorOverlay().isNull()) << "without shading the 8-bit picture alone";
}

TEST_F(Snv3DAnalysisCubeDrawingTest, ACutCornerOpensTheFrontFacesOntoTheInside) {
  // Only the inside of the block holds 500.
  TSnv3DAnalysis& window = LoadedWindow(6, 8, 7, [](int32_t s, int32_t t, int32_t l) {
    // The last trace, the top sample and the first line hold -500. These are the faces in front,
    // so 500 can be seen only if something opens them.
    return t < 8 && l > 1 && s > 1 ? 500.0F : -500.0F;
  });
  // Redraws at each change of a control, which is why this test never presses the plot button.
  window.Cube3DActualize->setChecked(true);
  const auto showsInside = [&window] {
    const CubeBuffers& map = window.CubeCoordinateMap();
    for (size_t at = 0; at < map.Depth.size(); ++at) {
      // Undrawn pixels are passed over before the value is compared, as their entries say nothing
      // about the picture.
      if (map.Depth[at] < 1e20F && map.Map[at * kCubeMapValues + 3] == 500) return true;
    }
    return false;
  };
  // Two clicks must end with the front faces ticked; the picture they leave shows the closed
  // block.
  window.Cube3DFrontPlanes->click();
  window.Cube3DFrontPlanes->click();
  EXPECT_TRUE(window.Cube3DFrontPlanes->isChecked());
  EXPECT_FALSE(showsInside());
  window.CubeCutSizeX->setValue(3);
  window.CubeCutSizeY->setValue(3);
  window.CubeCutSizeZ->setValue(3);
  EXPECT_FALSE(showsInside()) << "not yet \"active\"";
  window.Cube3DCutActive->click();
  EXPECT_TRUE(showsInside());
  // Setting the sizes to zero closes the corner again at once, though "active" was not clicked a
  // second time.
  window.Cube3DCutSetToZero->click();
  EXPECT_FALSE(showsInside());
  EXPECT_EQ(window.CubeCutSizeY->value(), 0);
}

TEST_F(Snv3DAnalysisCubeDrawingTest, KeepCornerPointLeavesTheCutAtItsGridCornerWhileTheCubeTurns) {
  // The inside of the block holds 500, its outer shell -500.
  TSnv3DAnalysis& window = LoadedWindow(8, 8, 8, [](int32_t s, int32_t t, int32_t l) {
    return t > 1 && t < 8 && l > 1 && l < 8 && s > 1 && s < 8 ? 500.0F : -500.0F;
  });
  window.Cube3DActualize->setChecked(true);
  window.CubeCutSizeX->setValue(3);
  window.CubeCutSizeY->setValue(3);
  window.CubeCutSizeZ->setValue(3);
  window.Cube3DCutActive->click();
  // The mean x sample of the inside shown: the cut corner's side of the block.
  const auto insideX = [&window] {
    // Averages the x sample numbers of the pixels that show 500. In a block of 8 the middle is
    // 4.5, so a mean above 5 means the corner is open towards xmax and one below 4 towards xmin.
    // With no such pixel the result is 0.
    const CubeBuffers& map = window.CubeCoordinateMap();
    double sum = 0;
    int32_t count = 0;
    for (size_t at = 0; at < map.Depth.size(); ++at) {
      if (map.Depth[at] >= 1e20F || map.Map[at * kCubeMapValues + 3] != 500) continue;
      sum += (map.Map[at * kCubeMapValues] - Analysis3D.GridOriginX) / Axes3D.XIncrement3D + 1;
      ++count;
    }
    return count > 0 ? sum / count : 0.0;
  };
  EXPECT_GT(insideX(), 5) << "at 20/0/20 the corner at xmax, ymin, zmin is cut";
  window.CubeCutKeepCornerPoint->setChecked(true);
  // Turns the cube by half a turn from 20, so that the corner first cut now faces away from the
  // viewer.
  window.SBAngZ->setValue(200);
  EXPECT_GT(insideX(), 5) << "kept while the corner turns away";
  window.CubeCutKeepCornerPoint->setChecked(false);
  // One degree less than before: a Qt scroll bar reports a change only when its value really
  // differs, so setting 200 again would not turn the cube.
  window.SBAngZ->setValue(199);
  // Needed beside the upper limit, because insideX also gives 0 when nothing of the inside is
  // shown.
  EXPECT_GT(insideX(), 0);
  EXPECT_LT(insideX(), 4) << "the corner now nearest the viewer lies at xmin";
}

TEST_F(Snv3DAnalysisCubeDrawingTest, CuttingSizesFollowTheGridAndStayInsideTheRange) {
  TSnv3DAnalysis& window = LoadedWindow(50, 100, 200, [](int32_t, int32_t, int32_t) { return 1.0F; });
  // With "synchronize" the sizes keep the proportions of the grid. 20 of 100 in x is a fifth, so y
  // gets 10 of 50 and z gets 40 of 200.
  window.CubeCutSynchronize->setChecked(true);
  window.CubeCutSizeX->setValue(20);
  EXPECT_EQ(window.CubeCutSizeY->value(), 10);
  EXPECT_EQ(window.CubeCutSizeZ->value(), 40);
  // Switched off so that the changes in x below leave the other two sizes alone.
  window.CubeCutSynchronize->setChecked(false);
  window.Cube3DXmax->setValue(60);
  window.CubeCutSizeX->setValue(80);
  EXPECT_EQ(window.CubeCutSizeX->value(), 60) << "cut back to the range's maximum";
  // The maximum is that of the chosen range, not of the grid: x stops at 60 of its 100, while y
  // and z, whose ranges weren't narrowed, take their full 50 and 200.
  window.Cube3DCutSetToMax->click();
  EXPECT_EQ(window.CubeCutSizeX->value(), 60);
  EXPECT_EQ(window.CubeCutSizeY->value(), 50);
  EXPECT_EQ(window.CubeCutSizeZ->value(), 200);
  window.Cube3DCutSetToZero->click();
  for (QSpinBox* size : {window.CubeCutSizeX, window.CubeCutSizeY, window.CubeCutSizeZ}) EXPECT_EQ(size->value(), 0);
}

TEST_F(Snv3DAnalysisCubeDrawingTest, TheControlsOfEachModeShowAndThePanelFitsTheSmallestScreen) {
  TSnv3DAnalysis& window = LoadedWindow(3, 20, 8, [](int32_t s, int32_t, int32_t) { return float(s); });
  EXPECT_EQ(window.Cube3DXCutsMax->text().toStdString(), "(20)");
  EXPECT_FALSE(window.Cube3DCutBox->isHidden());
  EXPECT_TRUE(window.Cube3DFullBox->isHidden());
  // For one mode button, which of the four groups of controls must be visible. The modes are
  // clicked one after another in the same window, so a control left over from the mode before is
  // noticed too.
  struct ModeCase {
    QToolButton* Button;
    bool Cut, Single, Full, Scroll;
  };
  for (const ModeCase& c : {ModeCase{window.Cube3DFullPlanes, false, false, true, false},
                            ModeCase{window.Cube3DScrollPlanes, false, true, false, true},
                            ModeCase{window.Cube3DSinglePlanes, false, true, false, false},
                            ModeCase{window.Cube3DBackPlanes, true, false, false, false}}) {
    SCOPED_TRACE(c.Button->text().toStdString());
    c.Button->click();
    // The table says what is shown and isHidden says the opposite, so the two must differ.
    EXPECT_NE(window.Cube3DCutBox->isHidden(), c.Cut);
    EXPECT_NE(window.Cube3DSingleBox->isHidden(), c.Single);
    EXPECT_NE(window.Cube3DFullBox->isHidden(), c.Full);
    EXPECT_NE(window.Cube3DScrollEdit->isHidden(), c.Scroll);
    // The fill panel goes the other way: it is hidden in "full" and shown in the other three
    // modes.
    EXPECT_EQ(window.Cube3DFillScalePanel->isHidden(), c.Full);
    // Checked again after each change, since the controls shown decide how much room the panel
    // needs.
    platform::testsupport::ExpectFitsSmallestScreen(window);
    platform::testsupport::ExpectFrameFitsFreeArea(window);
  }
  EXPECT_LT(window.Cube3DOptions->width(), 450) << "the panel leaves the cube its room";
  // "shading" needs "full" and "hide"; its choices show while it is ticked.
  window.Cube3DFullPlanes->click();
  EXPECT_TRUE(window.Cube3DShading->isEnabled());
  window.Cube3DShading->click();
  EXPECT_FALSE(window.Cube3DFullColorBox->isHidden());
  // Takes "hide" away while shading is still ticked. The shading button must be disabled and its
  // choices must disappear with it.
  window.Cube3DHide->click();
  EXPECT_FALSE(window.Cube3DShading->isEnabled());
  EXPECT_TRUE(window.Cube3DFullColorBox->isHidden());
  platform::testsupport::ExpectFitsSmallestScreen(window);
  platform::testsupport::ExpectFrameFitsFreeArea(window);
}

TEST_F(Snv3DAnalysisCubeDrawingTest, TheValueRangeTakesTypedNumbersAndPicksShowFillTraces) {
  TSnv3DAnalysis& window = LoadedWindow(3, 12, 8, [](int32_t s, int32_t t, int32_t) { return float(100 * s + t); });
  // Choice 4 goes with the picks and offers to fill traces; choice 1 takes typed limits. Each
  // hides the control of the other.
  window.Cube3DValueRangeBox->SetItemIndex(4);
  EXPECT_TRUE(window.Cube3DMinValueEdit->isHidden());
  EXPECT_FALSE(window.RangePickFillTraces->isHidden());
  window.Cube3DValueRangeBox->SetItemIndex(1);
  EXPECT_FALSE(window.Cube3DMinValueEdit->isHidden());
  EXPECT_TRUE(window.RangePickFillTraces->isHidden());
  window.Cube3DMinValueEdit->setText(QStringLiteral("300"));
  window.Cube3DMaxValueEdit->setText(QStringLiteral("400"));
  EXPECT_TRUE(window.TakeCubeValueRange());
  // Two letters instead of zeros make this no number. The limits are refused with a message, and
  // the 300 taken before is put back, so the plot below still uses 300 to 400.
  window.Cube3DMinValueEdit->setText(QStringLiteral("3oo"));
  EXPECT_FALSE(window.TakeCubeValueRange());
  EXPECT_EQ(window.Cube3DMinValueEdit->text().toStdString(), "300") << "the value taken last is shown again";
  EXPECT_FALSE(prompter_.LastMessageText().empty());
  // "inside" 300..400: only the samples 3 and 4 (values 300..399 with the trace) are drawn.
  window.Cube3DPlotButton->click();
  const CubeBuffers& map = window.CubeCoordinateMap();
  int32_t drawn = 0;
  for (size_t at = 0; at < map.Depth.size(); ++at) {
    if (map.Depth[at] >= 1e20F) continue;
    ++drawn;
    const double value = map.Map[at * kCubeMapValues + 3];
    EXPECT_GE(value, 300);
    EXPECT_LE(value, 400);
  }
  // An empty picture would pass the loop without a single comparison, so at least one drawn pixel
  // is required.
  EXPECT_GT(drawn, 0);
}

}  // namespace
}  // namespace threed
