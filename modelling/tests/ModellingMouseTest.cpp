// The modelling window's model picture under the mouse, driven through its handlers with pixel
// positions: points of the actual layer, the table window's toggle, bodies, the choice of the
// actual layer, the "edit current layer" options, the manual zoom and the scroll bars.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <cmath>
#include <cstring>
#include <string>

#include "modelling/LayerPointEdit.h"
#include "modelling/ModelObjects.h"
#include "modelling/tests/ModellingWindowFixture.h"
#include "platform/testing/EditTyping.h"
#include "shell/state/ShellState.h"

namespace modelling::testing {
namespace {

bool IsRed(QRgb pixel) { return qRed(pixel) == 255 && qGreen(pixel) == 0 && qBlue(pixel) == 0; }
bool IsWhite(QRgb pixel) { return pixel == qRgb(255, 255, 255); }

class ModellingMouseTest : public ModellingWindowTest {
 protected:
  // The window on the flat model (layer 1 at the model top) with `layers` further flat layers
  // 2.. at depths 1, 2, ... of two points each; the shown window is the model.
  TModellingForm& OpenOnLayers(int32_t layers) {
    MakeFlatLayerModel();
    for (int32_t l = 2; l < 2 + layers; ++l) AddFlatLayer(l, static_cast<float>(l - 1));
    TModellingForm& w = Open();
    ShowModelWindow();
    w.RedrawModel(false, true, false, true);
    return w;
  }
  static void AddFlatLayer(int32_t l, float z) {
    TLayerRecord& layer = ModelData->Layers[l];
    layer.Points[1].X = 0;
    layer.Points[2].X = 10;
    layer.Points[1].Z = layer.Points[2].Z = z;
    layer.Points[1].Par[1] = layer.Points[2].Par[1] = static_cast<float>(l);
    layer.NumberOfPoints = 2;
  }
  // The picture pixel of model point (x, z); the pictures have no axes here.
  static QPoint PixelOf(float x, float z) {
    const ModelPlotState& v = ModelPlot;
    return {static_cast<int>(std::lround((x - v.PlotXMin) / v.PlotXScale)),
            static_cast<int>(std::lround((z - v.PlotZMin) / v.PlotZScale))};
  }
  void Click(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
    window_->Image1MouseDown(window_->Image1, button, p.x(), p.y());
    window_->Image1MouseUp(p.x(), p.y());
  }
  void Drag(QPoint from, QPoint to) {
    window_->Image1MouseDown(window_->Image1, Qt::LeftButton, from.x(), from.y());
    window_->Image1MouseMove(to.x(), to.y());
    window_->Image1MouseUp(to.x(), to.y());
  }
  void Mode(int32_t item) {
    window_->SetChangeBox->setCurrentIndex(item);
    window_->SetChangeBoxClick();
  }
  static void TypeInto(QLineEdit& edit, const char* text) {
    edit.clear();
    platform::testsupport::TypeKeyByKey(edit, text);
    platform::testsupport::LeaveEdit(edit);
  }
  // "edit layer" with option `option` of "edit current layer".
  void EditOption(int option, const char* amount = "0") {
    Mode(EditLayerMode);
    window_->EditOptionBox->setCurrentIndex(option);
    TypeInto(*window_->AmountEdit, amount);
  }
  static float Depth(int32_t l) { return ModelData->Layers[l].Points[1].Z; }
  static int32_t Points(int32_t l) { return ModelData->Layers[l].NumberOfPoints; }
  QImage Picture() const { return ModelPicture(); }
};

TEST_F(ModellingMouseTest, ClicksSetMoveAndRemovePointsOfTheActualLayer) {
  TModellingForm& w = OpenOnLayers(0);
  w.NewLayer->click();
  ASSERT_EQ(ActLayer, 2);
  const QPoint clicks[] = {PixelOf(2, 2), PixelOf(5, 3), PixelOf(8, 2)};
  for (const QPoint& p : clicks) Click(p);
  ASSERT_EQ(Points(2), 3);
  for (const QPoint& p : clicks) EXPECT_TRUE(IsRed(Picture().pixel(p))) << p.x() << "," << p.y();
  EXPECT_NEAR(ModelData->Layers[2].Points[2].X, 5, ModelPlot.PlotXScale);
  EXPECT_NEAR(ModelData->Layers[2].Points[2].Z, 3, ModelPlot.PlotZScale);

  // "change p." drags the nearest point along until the button is let go.
  Mode(ChangePointMode);
  Drag(PixelOf(5.1F, 3), PixelOf(5, 4));
  EXPECT_NEAR(ModelData->Layers[2].Points[2].Z, 4, ModelPlot.PlotZScale);
  EXPECT_NEAR(ModelData->Layers[2].Points[2].X, 5, ModelPlot.PlotXScale);
  w.Image1MouseMove(PixelOf(5, 1).x(), PixelOf(5, 1).y());  // released: nothing follows
  EXPECT_NEAR(ModelData->Layers[2].Points[2].Z, 4, ModelPlot.PlotZScale);
  EXPECT_TRUE(IsRed(Picture().pixel(PixelOf(5, 4))));

  Mode(RemovePointMode);
  Click(PixelOf(8, 2.2F));
  ASSERT_EQ(Points(2), 2);
  EXPECT_NEAR(ModelData->Layers[2].Points[2].X, 5, ModelPlot.PlotXScale);
  // The undo copy holds the model before the last click.
  EXPECT_EQ(UndoModelData->Layers[2].NumberOfPoints, 3);
}

TEST_F(ModellingMouseTest, PointEditsKeepTheLimitAndLeaveAnEmptyLayerAlone) {
  TModellingForm& w = OpenOnLayers(1);
  TLayerRecord& full = ModelData->Layers[2];
  for (int i = 1; i <= MaxLayerPoints; ++i) {
    full.Points[i].X = static_cast<float>(i) / 25;
    full.Points[i].Z = 1;
  }
  full.NumberOfPoints = MaxLayerPoints;
  ActLayer = 2;
  w.RedrawModel(false, true, false, true);
  Click(PixelOf(5, 3));
  EXPECT_EQ(Points(2), MaxLayerPoints);
  ASSERT_FALSE(prompter_.Messages().empty());
  EXPECT_EQ(prompter_.Messages().back().text, "max.number of 250 layerpoints reached");

  ActLayer = 3;
  for (int32_t mode : {ChangePointMode, RemovePointMode}) {
    Mode(mode);
    Drag(PixelOf(5, 3), PixelOf(6, 3));
    EXPECT_EQ(Points(3), 0);
    EXPECT_EQ(Points(2), MaxLayerPoints);
  }
}

TEST_F(ModellingMouseTest, TheRightButtonTogglesTheTableWindowAndRenewsTheUndoCopy) {
  OpenOnLayers(1);
  ASSERT_NE(ModelTableForm, nullptr);
  ModelTableActive = false;
  for (bool active : {true, false}) {
    ModelData->Layers[2].Points[1].Z = active ? 2.5F : 3.5F;
    Click(PixelOf(5, 4), Qt::RightButton);
    EXPECT_EQ(ModelTableActive, active);
    EXPECT_EQ(UndoModelData->Layers[2].Points[1].Z, active ? 2.5F : 3.5F);
    EXPECT_EQ(Points(2), 2);  // the model is not edited
  }
}

TEST_F(ModellingMouseTest, ACircleIsPlacedAtTheClickWithTheTableValues) {
  TModellingForm& w = OpenOnLayers(1);
  w.LayerTypeBox->setCurrentIndex(CircleObject);
  w.LayerTypeBoxClick();
  ModelTableForm->LengthEdit->setText(QStringLiteral("1.5"));  // radius
  ModelTableForm->SlopeEdit->setText(QStringLiteral("40"));    // steps
  Click(PixelOf(5, 2.5F));
  ASSERT_EQ(Points(3), Points(4));
  ASSERT_GT(Points(3), 10);
  for (int32_t l : {3, 4}) {
    for (int i = 1; i <= Points(l); ++i) {
      const TLayerPoint& p = ModelData->Layers[l].Points[i];
      EXPECT_NEAR(std::hypot(p.X - 5, p.Z - 2.5F), 1.5F, 0.05F);
    }
  }
  const QImage picture = Picture();
  for (const QPoint& p : {PixelOf(5, 1), PixelOf(5, 4), PixelOf(3.5F, 2.5F), PixelOf(6.5F, 2.5F)}) {
    EXPECT_FALSE(IsWhite(picture.pixel(p))) << p.x() << "," << p.y();
  }
  EXPECT_TRUE(IsWhite(picture.pixel(PixelOf(5, 2.5F))));
}

TEST_F(ModellingMouseTest, LayerNumberAndNewChooseTheActualLayer) {
  TModellingForm& w = OpenOnLayers(2);  // layers 1..3 in use
  struct Case {
    const char* typed;
    int32_t layer;
  };
  for (const Case& c : {Case{"7", 4}, Case{"2", 2}, Case{"0", 1}}) {
    TypeInto(*w.LayerNumberEdit, c.typed);
    EXPECT_EQ(ActLayer, c.layer) << c.typed;
    EXPECT_EQ(w.LayerNumberEdit->text().toStdString(), std::to_string(c.layer));
  }
  TypeInto(*w.LayerNumberEdit, "2x");
  EXPECT_EQ(ActLayer, 1);
  ASSERT_FALSE(prompter_.Messages().empty());
  EXPECT_EQ(prompter_.Messages().back().text, "'2x' is not a valid integer value");

  w.NewLayer->click();
  EXPECT_EQ(ActLayer, 4);
  EXPECT_EQ(w.SetChangeBox->currentIndex(), SetPointMode);
  for (int32_t l = 4; l <= MaxLayers; ++l) AddFlatLayer(l, 4.5F);
  w.NewLayer->click();
  EXPECT_EQ(ActLayer, MaxLayers);
}

TEST_F(ModellingMouseTest, EditLayerOptionsWorkOnTheNearestOrTheActualLayer) {
  TModellingForm& w = OpenOnLayers(4);  // layers 2..5 at depths 1..4
  // "remove" by "apply" on layer 3: the deeper layers move up.
  EditOption(0);
  ActLayer = 3;
  w.ApplyLayer->click();
  EXPECT_FLOAT_EQ(Depth(3), 3);
  EXPECT_FLOAT_EQ(Depth(4), 4);
  EXPECT_EQ(Points(5), 0);
  // "remove" by a click near the boundary at depth 4, now layer 4.
  Click(PixelOf(5, 3.9F));
  EXPECT_EQ(Points(4), 0);
  EXPECT_FLOAT_EQ(Depth(3), 3);

  // "vert.move" by a click near layer 2.
  EditOption(3, "0.5");
  Click(PixelOf(3, 1.1F));
  EXPECT_FLOAT_EQ(Depth(2), 1.5F);
  EXPECT_FLOAT_EQ(Depth(3), 3);

  // "average" with an amount below 1 is refused and changes nothing.
  EditOption(1, "0");
  ActLayer = 2;
  w.ApplyLayer->click();
  ASSERT_FALSE(prompter_.Messages().empty());
  EXPECT_EQ(prompter_.Messages().back().text, "average value must be greater or equal 1");
  EXPECT_EQ(Points(2), 2);
  EditOption(1, "2");
  w.ApplyLayer->click();
  EXPECT_EQ(Points(2), 1);

  // "apply" outside "edit layer" does nothing.
  Mode(SetPointMode);
  w.ApplyLayer->click();
  EXPECT_EQ(Points(2), 1);
}

TEST_F(ModellingMouseTest, FurtherModelsFillTheLayerOnlyWhileTheyAreShown) {
  // A further model whose layer 2 has 20 points at depth 3.
  MakeFlatLayerModel();
  TLayerRecord& further = ModelData->Layers[2];
  for (int i = 1; i <= 20; ++i) {
    further.Points[i].X = static_cast<float>(i) / 2;
    further.Points[i].Z = 3;
  }
  further.NumberOfPoints = 20;
  ASSERT_TRUE(WriteModelFile("FURTHER", true));
  ClearModelLayers(*ModelData, true);
  TModellingForm& w = OpenOnLayers(1);

  EditOption(8);  // "repl.by ad."
  ActLayer = 2;
  w.ApplyLayer->click();
  EXPECT_EQ(Points(2), 2);  // not shown: nothing taken

  // A cancelled dialog keeps the selection and the check mark.
  prompter_.QueueOpenFiles({});
  w.loadadditionalmodel1->trigger();
  EXPECT_FALSE(w.showadditionalmodel1->isChecked());
  EXPECT_TRUE(ModelView.AdditionalModelFiles.empty());
  prompter_.QueueOpenFiles({ModelPath("FURTHER.MOD")});
  w.loadadditionalmodel1->trigger();
  ASSERT_TRUE(w.showadditionalmodel1->isChecked());
  prompter_.QueueOpenFiles({});
  w.loadadditionalmodel1->trigger();
  EXPECT_TRUE(w.showadditionalmodel1->isChecked());
  EXPECT_EQ(ModelView.AdditionalModelFiles.size(), 1U);

  w.ApplyLayer->click();
  ASSERT_EQ(Points(2), 20);
  EXPECT_FLOAT_EQ(Depth(2), 3);
  // Moved aside (the picture drops points at equal x), then combined with the further ones.
  EditOption(4, "-0.25");  // "hor.move"
  w.ApplyLayer->click();
  ASSERT_FLOAT_EQ(ModelData->Layers[2].Points[1].X, 0.25F);
  EditOption(5);  // "comb.f.ad."
  w.ApplyLayer->click();
  EXPECT_EQ(Points(2), 40);

  w.showadditionalmodel1->trigger();  // unchecked again
  EXPECT_FALSE(ModelView.ShowAdditionalModels);
  w.ApplyLayer->click();
  EXPECT_EQ(Points(2), 40);
}

TEST_F(ModellingMouseTest, ADraggedRectangleZoomsAndTheScrollBarsMoveTheWindow) {
  TModellingForm& w = OpenOnLayers(1);
  shell::GlobalSettings.ScrollSize = 10;
  const QPoint topLeft = PixelOf(2, 1);
  const QPoint bottomRight = PixelOf(6, 3);
  const ModelPlotState before = ModelPlot;
  const auto zoom = [&](QPoint from, QPoint to) {
    ModelPlot = before;
    w.ManualZoomButton->click();
    Drag(from, to);
    EXPECT_FALSE(w.ManualZoomButton->isChecked());
    return ModelPlot;
  };
  const ModelPlotState forward = zoom(topLeft, bottomRight);
  const ModelPlotState backward = zoom(bottomRight, topLeft);
  EXPECT_NEAR(backward.PlotXMin, 2, before.PlotXScale);
  EXPECT_NEAR(backward.PlotXMax, 6, before.PlotXScale);
  EXPECT_NEAR(backward.PlotZMin, 1, before.PlotZScale);
  EXPECT_NEAR(backward.PlotZMax, 3, before.PlotZScale);
  for (auto field : {&ModelPlotState::PlotXMin, &ModelPlotState::PlotXMax, &ModelPlotState::PlotZMin,
                     &ModelPlotState::PlotZMax}) {
    EXPECT_EQ(forward.*field, backward.*field);
  }
  const float fx = 10 / (backward.PlotXMax - backward.PlotXMin);
  EXPECT_EQ(w.HorScrollBar1->maximum(), static_cast<int>(std::nearbyint(fx * 10)));
  const float step = (10 - (backward.PlotXMax - backward.PlotXMin)) / static_cast<float>(w.HorScrollBar1->maximum());
  EXPECT_EQ(w.HorScrollBar1->value(), static_cast<int>(std::nearbyint(backward.PlotXMin / step)));

  // A thumb held does nothing; its release moves the shown window, keeping its width.
  const float width = ModelPlot.PlotXMax - ModelPlot.PlotXMin;
  w.HorScrollBar1->setSliderDown(true);
  w.HorScrollBar1->triggerAction(QAbstractSlider::SliderToMinimum);
  EXPECT_EQ(ModelPlot.PlotXMin, backward.PlotXMin);
  w.HorScrollBar1->setSliderDown(false);
  EXPECT_FLOAT_EQ(ModelPlot.PlotXMin, 0);
  EXPECT_FLOAT_EQ(ModelPlot.PlotXMax, width);
  w.VerScrollBar1->triggerAction(QAbstractSlider::SliderToMaximum);
  EXPECT_NEAR(ModelPlot.PlotZMax, 5, 1e-4);

  // A rectangle of no width changes nothing but ends the manual zoom: the next click edits.
  const ModelPlotState zoomed = ModelPlot;
  w.ManualZoomButton->click();
  Drag(PixelOf(3, 1), PixelOf(3, 2));
  EXPECT_EQ(ModelPlot.PlotXMin, zoomed.PlotXMin);
  EXPECT_EQ(ModelPlot.PlotZMax, zoomed.PlotZMax);
  EXPECT_FALSE(w.ManualZoomButton->isChecked());
  ActLayer = 2;
  Click(PixelOf(3, 4));
  EXPECT_EQ(Points(2), 3);
}

}  // namespace
}  // namespace modelling::testing
