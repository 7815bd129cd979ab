// The layer-show panel's buttons "create", "create report" and "create velocity": each shows the
// layer-show dialog modally in its mode while it is down, through the hooks installed here.
#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>
#include <algorithm>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "headers/IoState.h"
#include "picks/forms/LayerShowForm.h"
#include "picks/forms/PickFormsState.h"

namespace analysis {

// Creates the buttons, places them and installs the hooks through which the dialog asks this
// window for its mode and file name. The hooks lie in a global and some hold this, so they may be
// called only while the window exists.
void TDataAnalysis::BuildLayerShowDialogButtons() {
  const auto button = [this](const char* name, const char* caption, const char* hint) {
    auto* tool = new QToolButton(LayerShowPanel);
    tool->setObjectName(QString::fromLatin1(name));
    tool->setText(QString::fromLatin1(caption));
    tool->setToolTip(QString::fromLatin1(hint));
    tool->setCheckable(true);
    return tool;
  };
  CreateButton = button("CreateButton", "create", "layer show from the picks");
  CreateLayerReport = button("CreateLayerReport", "create report", "layer report of the layer show");
  CreateLayerVelocity = button("CreateLayerVelocity", "create velocity", "layer velocity file from the picks");
  // At the start of the panel's row.
  auto* rows = qobject_cast<QBoxLayout*>(LayerShowPanel->layout());
  // The buttons go into the row only if the panel's first layout item is itself a box layout; the
  // casts give null otherwise and the insertion is skipped. Positions 0, 1 and 2 put them before
  // the controls already there.
  if (auto* row = rows != nullptr ? qobject_cast<QBoxLayout*>(rows->itemAt(0)->layout()) : nullptr) {
    int at = 0;
    for (QToolButton* tool : {CreateButton, CreateLayerReport, CreateLayerVelocity}) row->insertWidget(at++, tool);
  }
  connect(CreateButton, &QToolButton::clicked, this, [this] { CreateButtonClick(); });
  connect(CreateLayerReport, &QToolButton::clicked, this, [this] { CreateLayerReportClick(); });
  connect(CreateLayerVelocity, &QToolButton::clicked, this, [this] { CreateLayerVelocityClick(); });

  picks::LayerShowHandOverHooks& hooks = picks::LayerShowHandOver;
  // The mode is not stored but read from the button that is down at the moment of the call.
  hooks.Mode = [this] {
    if (CreateButton->isChecked()) return picks::LayerShowMode::Create;
    if (CreateLayerReport->isChecked()) return picks::LayerShowMode::Report;
    if (CreateLayerVelocity->isChecked()) return picks::LayerShowMode::Velocity;
    return picks::LayerShowMode::None;
  };
  hooks.LayerShowFileName = [] { return AnalysisWindow.LayerShowFileName; };
  hooks.SetLayerShowFileName = [](const std::string& name) { AnalysisWindow.LayerShowFileName = name; };
  hooks.Replot = [this] { Reset1Click(Reset1); };
  hooks.ImportBaseName = [] { return io::ImportRun.ImportBaseName; };
}

// The button has to stay down during exec(), because the Mode hook reads it; it is released only
// after the dialog closes. The form is created at first use and kept for later. The QPointer turns
// null if the form is destroyed, and a new one is then made.
void TDataAnalysis::ShowLayerShowDialog(QToolButton* button) {
  if (!button->isChecked()) return;
  QPointer<picks::TLayerShowForm>& form = picks::PickForms.LayerShowForm;
  if (form == nullptr) form = new picks::TLayerShowForm(this);
  form->exec();
  button->setChecked(false);
}

void TDataAnalysis::CreateButtonClick() {
  // Tested here too, since ShowLayerShowDialog releases the button and its state says nothing
  // afterwards. Without the test a click that releases the button could start an export.
  if (!CreateButton->isChecked()) return;
  ShowLayerShowDialog(CreateButton);
  LayerShowFillWithVelocitiesClick();  // with both fill boxes ticked the export follows
}

void TDataAnalysis::CreateLayerReportClick() { ShowLayerShowDialog(CreateLayerReport); }

void TDataAnalysis::CreateLayerVelocityClick() { ShowLayerShowDialog(CreateLayerVelocity); }

}  // namespace analysis
