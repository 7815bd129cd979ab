// Picking in the velocity analysis window: picks in the semblance image (insert, change by
// dragging, remove) rebuild the model and are marked there, the back-shifted moveout curve, the
// manual zoom with its scroll bars, the read-out, the scale and key handlers, the grid drag and
// the intercept-time lines of a refraction gather.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <cmath>

#include "platform/qt/RadioGroup.h"
#include "plot/AmplitudeScale.h"
#include "velocity/AdaptationTable.h"
#include "velocity/VelocityPicks.h"
#include "velocity/tests/NmoWindowFixture.h"
#include "velocity/tests/PixelChecks.h"

namespace velocity {
namespace {

constexpr int kGray1 = 3;

void Send(QWidget* target, QEvent::Type type, QPoint p, Qt::MouseButtons held = Qt::NoButton) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(p), target->mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

void Click(QWidget* target, QPoint p) {
  Send(target, QEvent::MouseButtonPress, p, Qt::LeftButton);
  Send(target, QEvent::MouseButtonRelease, p);
}

class NmoPickingWindowTest : public testsupport::NmoWindowTest {
 protected:
  void Type(QLineEdit* edit, const char* text) {
    edit->setText(QString::fromLatin1(text));
    emit edit->editingFinished();
  }
  // 24 traces 1 m apart, 60 samples of 1 ms: a reflection at 20 ms and 1000 m/s.
  std::string ReflectionGather() {
    return Gather("proj/ROHDATA/REFL.DAT", 24, 60, [](int32_t t, int32_t s) {
      const double time = std::sqrt(400.0 + (t - 1) * (t - 1));
      return std::fabs(s - time) < 0.6 ? 30000.0F : 0.0F;
    });
  }
  // The semblance from 600 to 1600 m/s; the window is then on its first tab with "semblance" on.
  TSnvNmoForm& StartSemblance() {
    TSnvNmoForm& w = Window();
    Load(w.rohdata1, ReflectionGather());
    NmoWindow.SemblancePaletteIndex = kGray1;
    w.TabControl2->setCurrentIndex(1);
    Type(w.MinVelocity1, "600");
    Type(w.MaxVelocity1, "1600");
    Type(w.VelocityIncrement, "50");
    Type(w.FirstTraceEdit, "1");
    Type(w.LastTraceEdit, "24");
    Type(w.TimeWindowEdit, "1");
    w.StartAnalysis->click();
    return w;
  }
  QPoint Pixel(int32_t slot, double distance, double time) {
    const plot::PlotOptionGlobals& g = plot::PlotGlobals;
    const plot::SectionWindowState& view = Window().Win[static_cast<size_t>(slot)];
    const auto s = static_cast<size_t>(slot);
    return {g.PlotMarginLeft + static_cast<int>(std::nearbyint((distance - view.ShownXMin) / g.XUnitsPerPixel[s])),
            g.PlotMarginTop + static_cast<int>(std::nearbyint((time - view.ShownYMin) / g.YUnitsPerPixel[s]))};
  }
  void Mode(int item) {
    Window().ChangeGroupBox->SetItemIndex(item);
    Window().ChangeGroupBoxClick();
  }
  // The model's picks in m/s and ms (1000 m/s per m/ms).
  std::vector<VelocityPick> ModelPicks() { return ModelToPicks(NmoModel, true, 1000, 1); }
};

TEST_F(NmoPickingWindowTest, PicksInsertChangeByDraggingAndRemove) {
  TSnvNmoForm& w = StartSemblance();
  shell::GlobalSettings.PlotDelay = 1;
  NmoModel.ModelPointCount = 0;
  Mode(2);  // "remove" without picks inserts
  Click(w.AnalysisImage, Pixel(5, 1000, 20));
  EXPECT_EQ(w.ChangeGroupBox->ItemIndex(), 1);
  Click(w.AnalysisImage, Pixel(5, 1200, 40));
  ASSERT_EQ(NmoModel.ModelPointCount, 5);
  std::vector<VelocityPick> picks = ModelPicks();
  EXPECT_NEAR(picks[0].Velocity, 1000, 30);
  EXPECT_NEAR(picks[1].Time, 40, 1.5);

  // "change": the pick nearest in time follows the dragged mouse.
  Mode(0);
  Send(w.AnalysisImage, QEvent::MouseButtonPress, Pixel(5, 900, 28), Qt::LeftButton);
  EXPECT_TRUE(NmoWindow.MouseDragActive);
  Send(w.AnalysisImage, QEvent::MouseMove, Pixel(5, 800, 24), Qt::LeftButton);
  Send(w.AnalysisImage, QEvent::MouseButtonRelease, Pixel(5, 800, 24));
  EXPECT_FALSE(NmoWindow.MouseDragActive);
  picks = ModelPicks();
  ASSERT_EQ(picks.size(), 2U);
  EXPECT_NEAR(picks[0].Velocity, 800, 30);
  EXPECT_NEAR(picks[0].Time, 24, 1.5);
  EXPECT_NEAR(picks[1].Velocity, 1200, 30);

  Mode(2);
  Click(w.AnalysisImage, Pixel(5, 1000, 38));
  picks = ModelPicks();
  ASSERT_EQ(picks.size(), 1U);
  EXPECT_NEAR(picks[0].Time, 24, 1.5);
  // Without an analysis view the image takes no pick.
  w.SemblanceButton->setChecked(false);
  Mode(1);
  Click(w.AnalysisImage, Pixel(5, 1000, 50));
  EXPECT_EQ(ModelPicks().size(), 1U);
}

TEST_F(NmoPickingWindowTest, APickBelowATooFastOneIsRefusedAndAFullModelTakesNoPick) {
  TSnvNmoForm& w = StartSemblance();
  NmoModel.ModelPointCount = 0;
  Mode(1);
  Click(w.AnalysisImage, Pixel(5, 1500, 20));
  Click(w.AnalysisImage, Pixel(5, 700, 40));
  EXPECT_EQ(prompter_.LastMessageText(), "choosen velocity too small - calculated layer velocity <= 0");
  EXPECT_EQ(NmoModel.ModelPointCount, 3);

  std::vector<VelocityPick> many;
  for (int32_t i = 1; i <= MaxPickLayers; ++i) many.push_back({0.1F * i, 1000});
  PicksToModel(many, true, 1, 1, NmoModel);
  ASSERT_EQ(NmoModel.ModelPointCount, 2 * MaxPickLayers + 1);
  prompter_.Clear();
  Click(w.AnalysisImage, Pixel(5, 1000, 55));
  EXPECT_EQ(prompter_.LastMessageText(), "max. number of layers reached");
  EXPECT_EQ(NmoModel.ModelPointCount, 2 * MaxPickLayers + 1);
}

TEST_F(NmoPickingWindowTest, LayerBottomsAreCrossesAndCvPanelsHaveBorders) {
  TSnvNmoForm& w = StartSemblance();
  shell::Globals.SymbolFont.color = platform::clBlue;
  shell::Globals.SymbolFont.style = platform::fsBold;
  shell::GlobalSettings.CMPCurvesColor = platform::clRed;
  // Three layers: 10 m at 1000 m/s, 10 m at 1500 m/s, 10 m at 2000 m/s.
  folder_.Write("proj/ROHDATA/THREE.VEL", "model\nMETER\n0 0\n0 1000\n10 1000\n10 1500\n20 1500\n20 2000\n30 2000\n30 2000\n");
  prompter_.QueueOpenFiles({folder_ / "proj/ROHDATA/THREE.VEL"});
  w.loadmodel1Click();
  w.ReplotModel(0);
  const std::vector<VelocityPick> picks = NmoWindow.VelocityPicks;
  ASSERT_EQ(picks.size(), 3U);
  EXPECT_NEAR(picks[0].Time, 20, 1e-3);
  EXPECT_NEAR(picks[1].Time, 20 + 20 / 1.5, 1e-3);
  const QImage& image = Picture(w.AnalysisImage);
  for (const VelocityPick& pick : picks) {
    const QPoint p = Pixel(5, pick.Velocity, pick.Time);
    if (!image.rect().contains(p)) continue;  // the fastest lies beyond the image
    const int s = w.AnalysisImage->Picture().GetCanvas().TextHeight("x") / 6;
    EXPECT_EQ(image.pixelColor(p), QColor(Qt::blue)) << pick.Velocity;
    EXPECT_EQ(image.pixelColor(p + QPoint(s, s)), QColor(Qt::blue));
  }
  // Panel borders between the trial velocities 600, 650, ...: at 625, 675, ...
  w.CVMoveoutButton->setChecked(true);
  w.ReplotModel(0);
  const int border = Pixel(5, 625, 0).x();
  const int middle = Pixel(5, 650, 0).x();
  const int row = Pixel(5, 0, 50).y();
  EXPECT_EQ(image.pixelColor(border, row), QColor(Qt::red));
  EXPECT_NE(image.pixelColor(middle, row), QColor(Qt::red));
}

TEST_F(NmoPickingWindowTest, BackShiftDrawsTheShiftedCurveInGreenAndPicksItsVelocity) {
  TSnvNmoForm& w = StartSemblance();
  shell::GlobalSettings.PlotDelay = 1;
  NmoModel.ModelPointCount = 0;
  w.SemblanceBackShift->setChecked(true);
  Type(w.SemblanceBackShiftTime, "5");
  Send(w.AnalysisImage, QEvent::MouseMove, Pixel(5, 1000, 25));
  const QImage& gather = Picture(w.DataImage1);
  const double t0 = NmoWindow.BackShiftedTime;
  EXPECT_NEAR(t0, 20, 1.5);
  // The shifted curve passes the zero-offset trace at the shifted time.
  const QPoint p = Pixel(8, 0, t0);
  bool green = false;
  for (int dy = -1; dy <= 1; ++dy) green = green || gather.pixelColor(p + QPoint(1, dy)) == QColor(0, 128, 0);
  EXPECT_TRUE(green);
  EXPECT_GT(NmoWindow.BackShiftedVelocity, 1000);
  Mode(1);
  Click(w.AnalysisImage, Pixel(5, 1000, 25));
  ASSERT_EQ(NmoModel.ModelPointCount, 3);
  EXPECT_NEAR(ModelPicks()[0].Time, NmoWindow.BackShiftedTime, 1e-3);
}

TEST_F(NmoPickingWindowTest, ZoomRectanglesInEitherDirectionAndScrolling) {
  TSnvNmoForm& w = Window();
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  Load(w.rohdata1, Gather("proj/ROHDATA/WIDE.DAT", 40, 80, [](int32_t t, int32_t s) { return 1.0F * t * s; }));
  const QPoint a = Pixel(8, 5, 10), b = Pixel(8, 20, 50);
  struct Range {
    float x0, x1, y0, y1;
  };
  const auto zoom = [&](QPoint from, QPoint to) {
    w.Reset1Click();
    w.ManualZoom1Click();
    EXPECT_TRUE(w.SpeedButton9->isChecked());
    Send(w.DataImage1, QEvent::MouseButtonPress, from, Qt::LeftButton);
    Send(w.DataImage1, QEvent::MouseMove, to, Qt::LeftButton);
    Send(w.DataImage1, QEvent::MouseButtonRelease, to);
    EXPECT_FALSE(NmoWindow.ManualZoomActive);
    return Range{g.XMinValues[8], g.XMaxValues[8], g.YMinValues[8], g.YMaxValues[8]};
  };
  const Range forward = zoom(a, b), backward = zoom(b, a);
  EXPECT_NEAR(forward.x0, 5, 0.5);
  EXPECT_NEAR(forward.y1, 50, 0.5);
  EXPECT_FLOAT_EQ(forward.x0, backward.x0);
  EXPECT_FLOAT_EQ(forward.x1, backward.x1);
  EXPECT_FLOAT_EQ(forward.y0, backward.y0);
  EXPECT_FLOAT_EQ(forward.y1, backward.y1);
  EXPECT_NEAR(w.Win[8].ShownXMin, 5, 0.5);
  // The rubber band is gone: the picture is its clean copy.
  EXPECT_EQ(Picture(w.DataImage1), w.DataImage1Work.Image());

  // The thumb dragged does not replot; let go, it does.
  ASSERT_GT(w.HorScrollBar2->maximum(), 0);
  w.HorScrollBar2->setSliderPosition(w.HorScrollBar2->maximum());
  w.HorScrollBar2Scroll(TSnvNmoForm::ScrollCode::Track);
  EXPECT_FLOAT_EQ(g.XMinValues[8], backward.x0);
  w.HorScrollBar2Scroll(TSnvNmoForm::ScrollCode::Position);
  EXPECT_NEAR(g.XMaxValues[8], shell::FileHeader.ProfileEnd, 1.5);
  EXPECT_NEAR(w.Win[8].ShownXMax, g.XMaxValues[8], 1);

  // A rectangle without width changes no range.
  const Range kept{g.XMinValues[8], g.XMaxValues[8], g.YMinValues[8], g.YMaxValues[8]};
  w.ManualZoom1Click();
  const QPoint c = Pixel(8, 30, 20);
  Send(w.DataImage1, QEvent::MouseButtonPress, c, Qt::LeftButton);
  Send(w.DataImage1, QEvent::MouseButtonRelease, c + QPoint(0, 20));
  EXPECT_FLOAT_EQ(g.XMinValues[8], kept.x0);
  EXPECT_FLOAT_EQ(g.YMaxValues[8], kept.y1);

  // F3 shows the whole gather again.
  w.FormKeyDown(Qt::Key_F3);
  EXPECT_NEAR(w.Win[8].ShownXMax - w.Win[8].ShownXMin, 39, 1.5);

  g.PixelsPerTrace = true;
  w.ManualZoom1Click();
  EXPECT_EQ(prompter_.LastMessageText(), "manual zooming not allowed for pointmode PixelsPerTrace");
  EXPECT_FALSE(NmoWindow.ManualZoomActive);
  EXPECT_FALSE(w.SpeedButton9->isChecked());
  g.PixelsPerTrace = false;
}

TEST_F(NmoPickingWindowTest, ReadOutScaleButtonsAndGridDrag) {
  TSnvNmoForm& w = Window();
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  Load(w.rohdata1, Gather("proj/ROHDATA/AMP.DAT", 10, 40, [](int32_t t, int32_t s) { return 100.0F * t + s; }));
  g.DepthAxis = true;
  w.ShowAmplitudes->setChecked(true);
  Send(w.DataImage1, QEvent::MouseMove, Pixel(8, 3, 7));  // trace 4, sample 8
  const auto line = [&](int row) { return w.ShowCoordinates->item(row)->text().toStdString(); };
  EXPECT_EQ(line(0).substr(0, 3), "x: ");
  EXPECT_EQ(line(1).substr(0, 3), "y: ");
  EXPECT_EQ(line(2).substr(0, 3), "d: ");
  EXPECT_EQ(line(3), "A: 408.000");
  g.DepthAxis = false;

  const double scale = plot::AmplitudeScaleOfPlotMode();
  w.SpinButton1UpClick();
  EXPECT_NEAR(plot::AmplitudeScaleOfPlotMode(), scale * 1.2, 1e-6);
  w.SpinButton1DownClick();
  EXPECT_NEAR(plot::AmplitudeScaleOfPlotMode(), scale * 1.2 * 0.8, 1e-6);
  w.SpeedButton21->setChecked(true);
  w.SpeedButton21Click();
  EXPECT_EQ(shell::FileHeader.PlotMode.Str(), "Wigglemode");
  EXPECT_EQ(g.NthTrace, 1);

  // A right-button drag over either grid moves StringGrid1 by the mouse's way.
  const QPoint start = w.StringGrid1->pos();
  w.StringGrid1MouseDown(100, 100);
  w.StringGrid1MouseMove(false, 130, 90);
  EXPECT_EQ(w.StringGrid1->pos(), start);
  w.StringGrid1MouseMove(true, 130, 90);
  w.StringGrid1MouseMove(true, 135, 90);
  EXPECT_EQ(w.StringGrid1->pos(), start + QPoint(35, -10));
}

TEST_F(NmoPickingWindowTest, InterceptLinesChainFromTheShotAndRebuildTheModel) {
  TSnvNmoForm& w = Window();
  Load(w.rohdata1, Gather("proj/ROHDATA/REFR.DAT", 40, 80, [](int32_t, int32_t) { return 0.0F; }));
  w.ReflectionTypeGroupBox->SetItemIndex(1);
  w.ReflectionTypeGroupBoxClick();
  Type(w.ShotPositionEdit, "0");
  w.InterceptTimeButton->setChecked(true);
  w.InterceptTimeButtonClick();
  ASSERT_EQ(Adaptations.AdaptationCount, 0);
  const auto line = [&](double x, double t) {
    Send(w.DataImage1, QEvent::MouseButtonPress, Pixel(8, 30, 70), Qt::LeftButton);
    Send(w.DataImage1, QEvent::MouseMove, Pixel(8, x, t), Qt::LeftButton);
    Send(w.DataImage1, QEvent::MouseButtonRelease, Pixel(8, x, t));
  };
  line(10, 20);  // 0.5 m/ms
  line(30, 30);  // 2 m/ms
  ASSERT_EQ(Adaptations.AdaptationCount, 2);
  const AdaptationPointRecord& first = Adaptations.AdaptationTable.Points[1];
  const AdaptationPointRecord& second = Adaptations.AdaptationTable.Points[2];
  EXPECT_FLOAT_EQ(first.Radius, 0);  // start: the shot at time 0
  EXPECT_FLOAT_EQ(first.Angle, 0);
  EXPECT_FLOAT_EQ(second.Radius, first.Position);
  EXPECT_FLOAT_EQ(second.Angle, first.Time);
  EXPECT_NEAR(first.Position, 10, 0.5);
  ASSERT_EQ(NmoModel.ModelPointCount, 3);
  EXPECT_FLOAT_EQ(NmoModel.ModelVelocities[1], first.Velocity);
  EXPECT_FLOAT_EQ(NmoModel.ModelVelocities[3], second.Velocity);
  EXPECT_GT(NmoModel.ModelDepths[2], 0);
  EXPECT_FLOAT_EQ(NmoModel.ModelDepths[3], NmoModel.ModelDepths[2]);
  EXPECT_EQ(NmoWindow.SelectedModelPoint, 3);

  // A full table takes no further line; the model is rebuilt from the 500 it has.
  Adaptations.AdaptationCount = MaxAdaptationPoints;
  for (size_t i = 3; i <= MaxAdaptationPoints; ++i) Adaptations.AdaptationTable.Points[i] = second;
  line(35, 32);
  EXPECT_EQ(Adaptations.AdaptationCount, MaxAdaptationPoints);
  EXPECT_EQ(NmoModel.ModelPointCount, 2 * MaxAdaptationPoints - 1);
}

// The hover keeps the gather with the model's hyperbolas between mouse moves; what it shows must
// be what drawing everything anew shows, also after the model, the curve options or the gather
// changed. Setting a pixel of the work copy to its own colour changes no pixel but makes the next
// hover draw everything anew.
TEST_F(NmoPickingWindowTest, AHoverShowsWhatAFullRedrawShows) {
  TSnvNmoForm& w = StartSemblance();
  shell::GlobalSettings.PlotDelay = 1;
  shell::GlobalSettings.CMPCurvesColor = platform::clRed;
  NmoModel.ModelPointCount = 0;
  Mode(1);
  Click(w.AnalysisImage, Pixel(5, 1000, 20));
  Click(w.AnalysisImage, Pixel(5, 1200, 40));
  ASSERT_EQ(NmoModel.ModelPointCount, 5);
  const auto hover = [&](double velocity, double time) {
    Send(w.AnalysisImage, QEvent::MouseMove, Pixel(5, velocity, time));
    return Picture(w.DataImage1).copy();
  };
  const auto redrawn = [&](double velocity, double time) {
    platform::Canvas& work = w.DataImage1Work.GetCanvas();
    work.SetPixel(0, 0, work.Pixel(0, 0));
    return hover(velocity, time);
  };
  const QImage clean = w.DataImage1Work.Image().copy();
  const auto curvePixels = [&](const QImage& shown) {
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) differing += shown.pixel(x, y) != clean.pixel(x, y) ? 1 : 0;
    }
    return differing;
  };

  hover(700, 10);
  hover(1500, 50);
  const QImage shown = hover(900, 30);
  EXPECT_TRUE(shown == redrawn(900, 30));
  EXPECT_GT(curvePixels(shown), 20);

  // Another model: the first hover after it draws its hyperbolas.
  NmoModel.ModelVelocities[3] = NmoModel.ModelVelocities[4] = 1600;
  const QImage faster = hover(900, 30);
  EXPECT_FALSE(faster == shown);
  EXPECT_TRUE(faster == redrawn(900, 30));
  // The first multiples in their own colour.
  w.CalculateMultiples->setChecked(true);
  const QImage multiples = hover(900, 30);
  EXPECT_GT(testsupport::Count(multiples, 0x00FF00), 0);
  EXPECT_TRUE(multiples == redrawn(900, 30));
  // A gather drawn anew: the hover shows it under the curves.
  w.DataImage1Work.GetCanvas().SetPixel(3, 3, platform::clBlue);
  const QImage marked = hover(900, 30);
  EXPECT_EQ(testsupport::At(marked, 3, 3), 0x0000FFU);
  EXPECT_TRUE(marked == redrawn(900, 30));
}

}  // namespace
}  // namespace velocity
