// The layer colours of the layer-show panel: the colour, thick and dash attributes of each layer
// shown and changed, and kept in layer-show colour files (.lco).
#include <QCheckBox>
#include <QColorDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "analysis/forms/DataAnalysis.h"
#include "picks/LayerShowColorFile.h"
#include "platform/Prompter.h"
#include "platform/qt/QtCanvas.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/state/ShellState.h"

namespace analysis {
namespace {

constexpr const char* kColorFileFilter = "layershow colors(*.lco)|*.lco";

platform::FileDialogRequest ColorFileRequest() {
  platform::FileDialogRequest request;
  request.title = "layershow colors";
  request.folder = shell::Globals.ProjectDir + "/";
  request.filter = kColorFileFilter;
  return request;
}

std::size_t Layer(const QSpinBox* edit) { return static_cast<std::size_t>(edit->value()); }

}  // namespace

void TDataAnalysis::BuildLayerShowColorGroup(QHBoxLayout* row) {
  LayerShowColors = new QGroupBox(LayerShowPanel);
  LayerShowColors->setObjectName(QStringLiteral("LayerShowColors"));
  LayerShowColorEdit = new QSpinBox(LayerShowColors);
  LayerShowColorEdit->setRange(1, shell::LayerShowLayerCount);
  LayerShowColorEdit->setToolTip(QStringLiteral("layer"));
  LayerShowColorA = new QToolButton(LayerShowColors);
  LayerShowColorA->setText(QStringLiteral("color"));
  LayerShowThickA = new QCheckBox(QStringLiteral("thick"), LayerShowColors);
  LayerShowDashA = new QCheckBox(QStringLiteral("dash"), LayerShowColors);
  LayerShowColorLoad = new QPushButton(QStringLiteral("load"), LayerShowColors);
  LayerShowColorSave = new QPushButton(QStringLiteral("save"), LayerShowColors);
  LayerShowColorDialog = new QColorDialog(this);
  auto* group = new QHBoxLayout(LayerShowColors);
  group->setContentsMargins(2, 0, 2, 0);
  for (QWidget* control : std::initializer_list<QWidget*>{LayerShowColorEdit, LayerShowColorA, LayerShowThickA,
                                                          LayerShowDashA, LayerShowColorLoad, LayerShowColorSave}) {
    group->addWidget(control);
  }
  // The panel keeps the group's room while it is hidden: showing it moves no other control.
  QSizePolicy keepRoom = LayerShowColors->sizePolicy();
  keepRoom.setRetainSizeWhenHidden(true);
  LayerShowColors->setSizePolicy(keepRoom);
  LayerShowColors->hide();
  row->addWidget(LayerShowColors);

  connect(LayerShowColor, &QToolButton::clicked, this, [this] { LayerShowColorClick(); });
  connect(LayerShowColorEdit, &QSpinBox::valueChanged, this, [this] { LayerShowColorEditChange(); });
  connect(LayerShowColorA, &QToolButton::clicked, this, [this] { LayerShowColorAClick(); });
  connect(LayerShowThickA, &QCheckBox::clicked, this, [this] { LayerShowThickAClick(); });
  connect(LayerShowDashA, &QCheckBox::clicked, this, [this] { LayerShowDashAClick(); });
  connect(LayerShowColorLoad, &QPushButton::clicked, this, [this] { LayerShowColorLoadClick(); });
  connect(LayerShowColorSave, &QPushButton::clicked, this, [this] { LayerShowColorSaveClick(); });
}

void TDataAnalysis::LayerShowColorClick() {
  LayerShowColors->setVisible(LayerShowColor->isChecked());
  if (LayerShowColor->isChecked()) ShowLayerShowColorOfLayer();
}

void TDataAnalysis::ShowLayerShowColorOfLayer() {
  const shell::LayerShowTables& tables = shell::LayerShow;
  const std::size_t n = Layer(LayerShowColorEdit);
  QPalette palette = LayerShowColorA->palette();
  palette.setColor(QPalette::ButtonText, platform::ToQColor(tables.LayerShowColors[n]));
  LayerShowColorA->setPalette(palette);
  LayerShowThickA->setChecked(tables.LayerThickFlags[n] != 0);
  LayerShowDashA->setChecked(tables.LayerDashFlags[n] != 0);
}

void TDataAnalysis::LayerShowColorEditChange() { ShowLayerShowColorOfLayer(); }

void TDataAnalysis::LayerShowColorAClick() {
  const std::size_t n = Layer(LayerShowColorEdit);
  LayerShowColorDialog->setCurrentColor(platform::ToQColor(shell::LayerShow.LayerShowColors[n]));
  if (LayerShowColorDialog->exec() != QDialog::Accepted) return;
  shell::LayerShow.LayerShowColors[n] = platform::FromQColor(LayerShowColorDialog->selectedColor());
  ShowLayerShowColorOfLayer();
}

void TDataAnalysis::LayerShowThickAClick() {
  shell::LayerShow.LayerThickFlags[Layer(LayerShowColorEdit)] = LayerShowThickA->isChecked() ? 1 : 0;
}

void TDataAnalysis::LayerShowDashAClick() {
  shell::LayerShow.LayerDashFlags[Layer(LayerShowColorEdit)] = LayerShowDashA->isChecked() ? 1 : 0;
}

void TDataAnalysis::LayerShowColorSaveClick() {
  std::optional<std::string> file = platform::CurrentPrompter().ChooseSaveFile(ColorFileRequest());
  if (!file) return;
  // The default extension of the dialog.
  if (shell::GetFileExtensionAnyLength(*file).empty()) *file += ".LCO";
  picks::SaveLayerShowColors(*file);
}

void TDataAnalysis::LayerShowColorLoadClick() {
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(ColorFileRequest());
  if (chosen.empty()) return;
  picks::LoadLayerShowColors(chosen.front());
  ShowLayerShowColorOfLayer();
}

}  // namespace analysis
