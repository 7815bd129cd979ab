// The layer colours of the layer-show panel: the shared colour box beside the panel's file tools,
// shown while "colors" is down. A changed colour is drawn at the next replot.
#include <QColorDialog>
#include <QHBoxLayout>
#include <QToolButton>

#include "analysis/forms/DataAnalysis.h"
#include "picks/forms/LayerShowColorBox.h"

namespace analysis {

void TDataAnalysis::BuildLayerShowColorGroup(QHBoxLayout* row) {
  LayerShowColorDialog = new QColorDialog(this);
  LayerShowColors = new picks::TLayerShowColorBox(LayerShowPanel, LayerShowColorDialog, 6);
  LayerShowColorEdit = LayerShowColors->LayerShowColorEdit;
  LayerShowColorA = LayerShowColors->LayerShowColorA;
  LayerShowThickA = LayerShowColors->LayerShowThickA;
  LayerShowDashA = LayerShowColors->LayerShowDashA;
  LayerShowColorLoad = LayerShowColors->LayerShowColorLoad;
  LayerShowColorSave = LayerShowColors->LayerShowColorSave;
  // The panel keeps the group's room while it is hidden: showing it moves no other control.
  QSizePolicy keepRoom = LayerShowColors->sizePolicy();
  keepRoom.setRetainSizeWhenHidden(true);
  LayerShowColors->setSizePolicy(keepRoom);
  row->addWidget(LayerShowColors);
  connect(LayerShowColor, &QToolButton::clicked, this, [this] { LayerShowColorClick(); });
}

void TDataAnalysis::LayerShowColorClick() {
  LayerShowColors->setVisible(LayerShowColor->isChecked());
  if (LayerShowColor->isChecked()) LayerShowColors->ShowLayerShowColorOfLayer();
}

void TDataAnalysis::LayerShowColorLoadClick() { LayerShowColors->LayerShowColorLoadClick(); }

}  // namespace analysis
