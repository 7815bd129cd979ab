/*
 * Edits the colour, thick and dash entries of one layer at a time, directly in the shared tables
 * of shell::LayerShow. The spin box value is the table index for reading and writing alike. A
 * user's change goes into the table first and then to the host through ColorsChanged, so the host
 * finds the new values when it draws. Files are touched only by the load and save buttons, which
 * use the same dialog request.
 */
#include "picks/forms/LayerShowColorBox.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "picks/LayerShowColorFile.h"
#include "platform/Prompter.h"
#include "platform/qt/QtCanvas.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/state/ShellState.h"

namespace picks {
namespace {

platform::FileDialogRequest LayerShowColorFileRequest() {
  platform::FileDialogRequest request;
  request.title = "layershow colors";
  request.folder = shell::Globals.ProjectDir + "/";
  request.filter = "layershow colors(*.lco)|*.lco";
  return request;
}

}  // namespace

// `columns` must be at least 1, since the grid position is found by dividing by it. The colour
// dialog stays the host's and must live as long as the box is used. The tables are not read here:
// the controls first match a layer once ShowLayerShowColorOfLayer has run.
TLayerShowColorBox::TLayerShowColorBox(QWidget* parent, QColorDialog* colorDialog, int columns)
    : QGroupBox(parent), colorDialog_(colorDialog) {
  setObjectName(QStringLiteral("LayerShowColors"));
  LayerShowColorEdit = new QSpinBox(this);
  LayerShowColorEdit->setObjectName(QStringLiteral("LayerShowColorEdit"));
  // The value indexes the tables without an offset, so they need an entry at LayerShowLayerCount
  // itself; entry 0 is not reached from this box.
  LayerShowColorEdit->setRange(1, shell::LayerShowLayerCount);
  LayerShowColorEdit->setToolTip(QStringLiteral("layer"));
  LayerShowColorA = new QToolButton(this);
  LayerShowColorA->setObjectName(QStringLiteral("LayerShowColorA"));
  LayerShowColorA->setText(QStringLiteral("color"));
  LayerShowThickA = new QCheckBox(QStringLiteral("thick"), this);
  LayerShowThickA->setObjectName(QStringLiteral("LayerShowThickA"));
  LayerShowDashA = new QCheckBox(QStringLiteral("dash"), this);
  LayerShowDashA->setObjectName(QStringLiteral("LayerShowDashA"));
  LayerShowColorLoad = new QPushButton(QStringLiteral("load"), this);
  LayerShowColorLoad->setObjectName(QStringLiteral("LayerShowColorLoad"));
  LayerShowColorSave = new QPushButton(QStringLiteral("save"), this);
  LayerShowColorSave->setObjectName(QStringLiteral("LayerShowColorSave"));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(2, 0, 2, 0);
  grid->setSpacing(2);
  int index = 0;
  for (QWidget* control : std::initializer_list<QWidget*>{LayerShowColorEdit, LayerShowColorA, LayerShowThickA,
                                                          LayerShowDashA, LayerShowColorLoad, LayerShowColorSave}) {
    // Fills row by row: with 3 columns, "load" has index 4 and goes to row 1, column 1.
    grid->addWidget(control, index / columns, index % columns);
    ++index;
  }
  // An explicit hide keeps the box from appearing together with its parent.
  hide();

  connect(LayerShowColorEdit, &QSpinBox::valueChanged, this, [this] { LayerShowColorEditChange(); });
  connect(LayerShowColorA, &QToolButton::clicked, this, [this] { LayerShowColorAClick(); });
  // The check boxes use clicked, not toggled: setChecked in ShowLayerShowColorOfLayer does not
  // emit clicked, so stepping through the layers neither writes to the tables nor makes the host
  // draw again.
  connect(LayerShowThickA, &QCheckBox::clicked, this, [this] { LayerShowThickAClick(); });
  connect(LayerShowDashA, &QCheckBox::clicked, this, [this] { LayerShowDashAClick(); });
  connect(LayerShowColorLoad, &QPushButton::clicked, this, [this] { LayerShowColorLoadClick(); });
  connect(LayerShowColorSave, &QPushButton::clicked, this, [this] { LayerShowColorSaveClick(); });
}

void TLayerShowColorBox::ShowLayerShowColorOfLayer() {
  const shell::LayerShowTables& tables = shell::LayerShow;
  const auto n = static_cast<std::size_t>(LayerShowColorEdit->value());
  QPalette palette = LayerShowColorA->palette();
  palette.setColor(QPalette::ButtonText, platform::ToQColor(tables.LayerShowColors[n]));
  LayerShowColorA->setPalette(palette);
  LayerShowThickA->setChecked(tables.LayerThickFlags[n] != 0);
  LayerShowDashA->setChecked(tables.LayerDashFlags[n] != 0);
}

void TLayerShowColorBox::LayerShowColorEditChange() { ShowLayerShowColorOfLayer(); }

void TLayerShowColorBox::LayerShowColorAClick() {
  const auto n = static_cast<std::size_t>(LayerShowColorEdit->value());
  colorDialog_->setCurrentColor(platform::ToQColor(shell::LayerShow.LayerShowColors[n]));
  // Cancelling leaves the table as it was and the host is not told.
  if (colorDialog_->exec() != QDialog::Accepted) return;
  shell::LayerShow.LayerShowColors[n] = platform::FromQColor(colorDialog_->selectedColor());
  ShowLayerShowColorOfLayer();
  TellColorsChanged();
}

void TLayerShowColorBox::LayerShowThickAClick() {
  // Flags are stored as 1 or 0, though any value other than 0 shows as checked.
  shell::LayerShow.LayerThickFlags[static_cast<std::size_t>(LayerShowColorEdit->value())] =
      LayerShowThickA->isChecked() ? 1 : 0;
  TellColorsChanged();
}

void TLayerShowColorBox::LayerShowDashAClick() {
  shell::LayerShow.LayerDashFlags[static_cast<std::size_t>(LayerShowColorEdit->value())] =
      LayerShowDashA->isChecked() ? 1 : 0;
  TellColorsChanged();
}

void TLayerShowColorBox::LayerShowColorSaveClick() {
  std::optional<std::string> file = platform::CurrentPrompter().ChooseSaveFile(LayerShowColorFileRequest());
  if (!file) return;
  // The default extension of the dialog.
  if (shell::GetFileExtensionAnyLength(*file).empty()) *file += ".LCO";
  // A name typed as "lines" is saved as "lines.LCO"; a name that has an extension keeps it.
  SaveLayerShowColors(*file);
}

void TLayerShowColorBox::LayerShowColorLoadClick() {
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(LayerShowColorFileRequest());
  if (chosen.empty()) return;
  const bool loaded = LoadLayerShowColors(chosen.front());
  // Done even after a failed load, so that the controls show whatever the tables now hold; only a
  // successful load makes the host draw again.
  ShowLayerShowColorOfLayer();
  if (loaded) TellColorsChanged();
}

void TLayerShowColorBox::TellColorsChanged() const {
  // The host may leave the callback unset; calling an empty std::function would throw.
  if (ColorsChanged) ColorsChanged();
}

}  // namespace picks
