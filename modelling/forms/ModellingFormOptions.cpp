// Option handlers of the modelling window: the reflection options of the ray panel and the
// quick changes of the Edit menu to the model and the data travel times.
#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "modelling/LayerModelEdits.h"
#include "modelling/ModellingState.h"
#include "modelling/forms/ModellingForm.h"

namespace modelling {
namespace {

// The label that names `edit`.
QLabel* LabelOf(const QWidget& panel, const QLineEdit* edit) {
  // The search covers all descendants of the panel and matches by buddy, so an edit that no label
  // was given with setBuddy yields null.
  for (QLabel* label : panel.findChildren<QLabel*>()) {
    if (label->buddy() == edit) return label;
  }
  return nullptr;
}

// Both are zero-based positions in EditOptionBox, so an item inserted before them means changing
// them too.
constexpr int kRandomizeItem = 6;
constexpr int kPolynomialItem = 7;

}  // namespace

void TModellingForm::ConnectOptionHandlers() {
  SoftAfterDepthsButton = new QPushButton(QStringLiteral("sort->depths"), EditPanel);
  SoftAfterDepthsButton->setObjectName(QStringLiteral("SoftAfterDepthsButton"));
  SoftAfterDepthsButton->setToolTip(QStringLiteral("sorts the layer number after depth"));
  // The button goes in before the row's last item: with 5 items it takes index 4, and in an empty
  // row the index -1 appends it.
  if (auto* row = qobject_cast<QBoxLayout*>(EditPanel->layout())) row->insertWidget(row->count() - 1, SoftAfterDepthsButton);
  connect(SoftAfterDepthsButton, &QPushButton::clicked, this, [this] { SoftAfterDepthsButtonClick(); });
  connect(DistortionFree, &QToolButton::clicked, this, [this] { DistortionFreeClick(); });
  connect(calculatetraveltimedifferencesusingallcoordinates1, &QAction::triggered, this,
          [this] { calculatetraveltimedifferencesusingallcoordinates1Click(); });
  connect(EditOptionBox, &QComboBox::activated, this, [this] { EditGroupBoxClick(); });
  // activated fires only on a user's choice, so the labels are matched to the initial item here.
  EditGroupBoxClick();
}

// The plot side with the smaller scale shrinks by the ratio of the scales. With scales 2 for x and
// 4 for z and a plot 800 wide, 800 * 2 / 4 = 400 remain, so the window gets 400 pixels narrower.
void TModellingForm::DistortionFreeClick() {
  const ModelPlotState& v = ModelPlot;
  const double xs = v.PlotXScale;
  const double zs = v.PlotZScale;
  // The form !(xs > 0) also stops NaN, and zero is kept out of the divisions below.
  if (xs == zs || !(xs > 0) || !(zs > 0)) return;
  if (isMaximized() || isMinimized()) {
    // showNormal() brings back the earlier geometry, so the present size is read first and set
    // again afterwards.
    const QSize size = this->size();
    showNormal();
    resize(size);
    move(0, 0);
  }
  if (zs > xs) {
    resize(width() - (v.PlotAreaWidth - static_cast<int>(std::nearbyint(v.PlotAreaWidth * xs / zs))), height());
  } else {
    resize(width(), height() - (v.PlotAreaHeight - static_cast<int>(std::nearbyint(v.PlotAreaHeight * zs / xs))));
  }
}

// Both edits need a buddy label inside EditPanel, because the two results are used without a null
// test.
void TModellingForm::EditGroupBoxClick() {
  QLabel* amount = LabelOf(*EditPanel, AmountEdit);
  QLabel* xSize = LabelOf(*EditPanel, RandomizeXSizeEdit);
  const int item = EditOptionBox->currentIndex();
  const bool sized = item == kRandomizeItem || item == kPolynomialItem;
  xSize->setEnabled(sized);
  RandomizeXSizeEdit->setEnabled(sized);
  amount->setText(QStringLiteral("amount"));
  if (item == kRandomizeItem) {
    amount->setText(QStringLiteral("zsize"));
    xSize->setText(QStringLiteral("xsize"));
  } else if (item == kPolynomialItem) {
    amount->setText(QStringLiteral("order"));
    AmountEdit->setText(QStringLiteral("8"));
    // setText does not emit editingFinished, so the preset has to be taken over explicitly.
    TakePanelNumber(amountNumber_);
    xSize->setText(QStringLiteral("points"));
    RandomizeXSizeEdit->setText(QStringLiteral("100"));
    TakePanelNumber(xSizeNumber_);
  }
}

void TModellingForm::SoftAfterDepthsButtonClick() {
  if (!ModelData) return;
  SortLayersByMeanDepth(*ModelData);
  ShowEditedModel(false);
}

// Exploding reflector output needs reflections, so it forces that box on and refractions off
// before the dependent controls are set.
void TModellingForm::Reflections_checkClick() {
  const bool explodingReflector = RayOutputType->currentText() == QStringLiteral("exploding reflector");
  if (explodingReflector) Reflections_check->setChecked(true);
  if (Reflections_check->isChecked()) {
    RayPodvin->setChecked(true);
    Smooth_RayCheck->setText(QStringLiteral("high resol."));
    Refractions_check->show();
    if (explodingReflector) Refractions_check->setChecked(false);
    AdaptActualReflector->setEnabled(!Refractions_check->isChecked() && ReflectionsActLayer->isChecked());
    Ray3DCheckBox->setEnabled(false);
    SingleFileForDataTravelTimes->setChecked(false);
  } else {
    Smooth_RayCheck->setText(QStringLiteral("smooth rays"));
    Refractions_check->hide();
    AdaptActualReflector->setEnabled(false);
    Ray3DCheckBox->setEnabled(true);
  }
  // A disabled box keeps its tick, so the enabled state has to count as well.
  ModelView.AdaptReflectorDown = AdaptActualReflector->isChecked() && AdaptActualReflector->isEnabled();
}

void TModellingForm::calculatetraveltimedifferencesusingallcoordinates1Click() {
  calculatetraveltimedifferences1->setChecked(false);
  AskBinAndShowTravelTimeDifferences(calculatetraveltimedifferencesusingallcoordinates1->isChecked(), true);
}

void TModellingForm::exchangexycoordinatesfromdatatraveltimes1Click() {
  ModelTravelTimeState& sets = ModelTravelTimes;
  // A negative count becomes 0 before the cast, which would turn -1 into a huge size. A count of
  // 12 with 10 stored values gives 10.
  const std::size_t count = std::min(sets.DataTravelTimes.LineGraphValues.size(),
                                     static_cast<std::size_t>(std::max(sets.DataTravelTimeCount, 0)));
  for (std::size_t i = 0; i < count; ++i) {
    picks::LineGraphValueRecord& p = sets.DataTravelTimes.LineGraphValues[i];
    const double sourceX = p.SourceX, receiverX = p.ReceiverX;
    p.SourceX = static_cast<double>(p.SourceY);
    p.SourceY = sourceX;
    p.ReceiverX = static_cast<double>(p.ReceiverY);
    p.ReceiverY = receiverX;
  }
}

// Each point is mirrored at the middle of the plot's x range, not of the model's bounds: with a
// range of 0 to 100, X = 30 becomes 70.
void TModellingForm::flipmodelClick() {
  if (!ModelData) return;
  const ModelPlotState& v = ModelPlot;
  for (int32_t layer = 1; layer <= MaxLayers; ++layer) {
    TLayerRecord& record = ModelData->Layers[layer];
    // Layers and points are counted from 1, and the limit holds back a stored point count above
    // MaxLayerPoints.
    for (int32_t i = 1; i <= std::min<int32_t>(record.NumberOfPoints, MaxLayerPoints); ++i) {
      record.Points[i].X = static_cast<float>(v.PlotXMin + (static_cast<double>(v.PlotXMax) - record.Points[i].X));
    }
  }
  ResetPlotButtonClick(nullptr);
}

}  // namespace modelling
