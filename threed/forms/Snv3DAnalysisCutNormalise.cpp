// The 3D window's cut-normalise panel: up to 10 boxes of the block with an amplitude factor or
// a time-dependent curve, which the replot applies while "normalize 3D cuts" is checked and
// "Normalize 3D-cuts" writes into a 3D-file, and their parameter file normalize3DCuts.fil.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "threed/CutNormaliseCurves.h"
#include "threed/CutTableFiles.h"
#include "threed/ThreeDState.h"
#include "threed/forms/CubeTypedNumbers.h"
#include "threed/forms/Snv3DAnalysis.h"

namespace threed {
namespace {

// Edits a table of normalise zones through one set of controls that shows a single entry at a
// time. The number box selects the entry, Normalize3DCutNumberChange copies it into the controls,
// and the edit handlers write back to the same entry and ask for a replot. Zones are indexed from
// 1, and the number is clamped so that the lookup stays in the table. CutPanelReplotEnabled is
// switched off while code fills the controls, to hold back replots. Reset, load and generate
// change the table first and then refresh the controls.
NormaliseZone& CurrentZone(const QSpinBox& number) {
  return CutNormalisation.NormaliseZones[static_cast<size_t>(std::clamp(number.value(), 1, NormaliseZoneCount))];
}

// Built on each call, so load and save follow the current project folder.
std::string NormaliseFilePath() { return shell::Globals.ProjectDir + "/" + CutNormaliseFileName; }

// Seven digits suit the float fields: 1.1F shows as 1.1 and not with its rounding tail.
QString FactorText(double value) { return QString::fromStdString(shell::FormatGeneral(value, 7)); }

// One less than the third size, since samples count from 1: size 513 gives 512. An empty block
// gives 0 and not -1.
int32_t BlockSamples() { return std::max(0, Primary3DData.Size3() - 1); }

}  // namespace

// The box starts hidden and is shown by Normalize3DCutActiveClick. The spin box limits set here
// are provisional; Normalize3DCutResetClick narrows them to the loaded block.
void TSnv3DAnalysis::CreateCutNormalisePanel(QVBoxLayout* column) {
  auto* box = new QGroupBox(QStringLiteral("Normalize3DCut"), ScrollProcessingBox);
  Normalize3DCutBox1 = box;
  auto* grid = new QGridLayout(box);
  Normalize3DCutNumber = new QSpinBox(box);
  Normalize3DCutNumber->setRange(1, NormaliseZoneCount);
  grid->addWidget(new QLabel(QStringLiteral("number"), box), 0, 0);
  grid->addWidget(Normalize3DCutNumber, 0, 1, 1, 2);
  const char* axes[] = {"x", "y", "z"};
  QSpinBox** edits[] = {&Normalize3DXCutStartEdit, &Normalize3DXCutEndEdit, &Normalize3DYCutStartEdit,
                        &Normalize3DYCutEndEdit,   &Normalize3DZCutStartEdit, &Normalize3DZCutEndEdit};
  for (int row = 0; row < 3; ++row) {
    grid->addWidget(new QLabel(QString::fromLatin1(axes[row]), box), row + 1, 0);
    for (int side = 0; side < 2; ++side) {
      // Start and end alternate for each axis: row 1 (y) and side 1 (end) give index 3. The
      // reference lets the new box be stored straight in the window's member.
      QSpinBox*& edit = *edits[2 * row + side];
      edit = new QSpinBox(box);
      edit->setRange(0, Max3DPointsPerDirection);
      grid->addWidget(edit, row + 1, side + 1);
      // Connected after setRange, so setting up the limits does not run the handler. The lambda
      // copies the pointer and stays valid after the loop.
      connect(edit, &QSpinBox::valueChanged, this, [this, edit] { Normalize3DCutRangeChange(edit); });
    }
  }
  Normalize3DCutNormalizeFactorEdit = new QLineEdit(QStringLiteral("1"), box);
  SpinButton2Up = new QToolButton(box);
  SpinButton2Up->setArrowType(Qt::UpArrow);
  SpinButton2Down = new QToolButton(box);
  SpinButton2Down->setArrowType(Qt::DownArrow);
  auto* spin = new QVBoxLayout();
  spin->setSpacing(0);
  spin->addWidget(SpinButton2Up);
  spin->addWidget(SpinButton2Down);
  grid->addWidget(new QLabel(QStringLiteral("factor"), box), 4, 0);
  grid->addWidget(Normalize3DCutNormalizeFactorEdit, 4, 1);
  grid->addLayout(spin, 4, 2);
  Normalize3DCutNormalizeMode = new platform::RadioGroup(QString(), box);
  Normalize3DCutNormalizeMode->SetItems({"const.normal.factor", "time-dependent curve"});
  Normalize3DCutNormalizeMode->SetItemIndex(0);
  grid->addWidget(Normalize3DCutNormalizeMode, 5, 0, 1, 3);
  Normalize3DCutSmoothRangeEdit = new QLineEdit(QStringLiteral("0"), box);
  // Matches the starting mode, the constant factor; Normalize3DCutNormalizeModeClick enables it
  // for the curve.
  Normalize3DCutSmoothRangeEdit->setEnabled(false);
  grid->addWidget(new QLabel(QStringLiteral("smooth range"), box), 6, 0);
  grid->addWidget(Normalize3DCutSmoothRangeEdit, 6, 1, 1, 2);
  Normalize3DCutGenerate = new QPushButton(QStringLiteral("generate"), box);
  Normalize3DCutReset = new QPushButton(QStringLiteral("reset"), box);
  Normalize3DSetMax = new QPushButton(QStringLiteral("set to max"), box);
  LoadNormalize3DCuts = new QPushButton(QStringLiteral("load"), box);
  SaveNormalize3DCuts = new QPushButton(QStringLiteral("save"), box);
  grid->addWidget(Normalize3DCutGenerate, 7, 0);
  grid->addWidget(Normalize3DCutReset, 7, 1, 1, 2);
  grid->addWidget(Normalize3DSetMax, 8, 0);
  grid->addWidget(LoadNormalize3DCuts, 8, 1);
  grid->addWidget(SaveNormalize3DCuts, 8, 2);
  column->addWidget(box);
  box->hide();
  connect(Normalize3DCutNumber, &QSpinBox::valueChanged, this, [this] { Normalize3DCutNumberChange(); });
  // editingFinished waits for Enter or loss of focus, so half-typed numbers are not taken. It is
  // not sent by setText, so filling the field from code does not run the handler.
  connect(Normalize3DCutNormalizeFactorEdit, &QLineEdit::editingFinished, this,
          [this] { Normalize3DCutNormalizeFactorEditChange(); });
  connect(Normalize3DCutSmoothRangeEdit, &QLineEdit::editingFinished, this, [this] { Normalize3DCutSmoothRangeEditChange(); });
  connect(Normalize3DCutNormalizeMode, &platform::RadioGroup::Clicked, this, [this] { Normalize3DCutNormalizeModeClick(); });
  connect(SpinButton2Up, &QToolButton::clicked, this, [this] { SpinButton2UpClick(); });
  connect(SpinButton2Down, &QToolButton::clicked, this, [this] { SpinButton2DownClick(); });
  connect(Normalize3DCutGenerate, &QPushButton::clicked, this, [this] { Normalize3DCutGenerateClick(); });
  connect(Normalize3DCutReset, &QPushButton::clicked, this, [this] { Normalize3DCutResetClick(); });
  connect(Normalize3DSetMax, &QPushButton::clicked, this, [this] { Normalize3DSetMaxClick(); });
  connect(SaveNormalize3DCuts, &QPushButton::clicked, this, [this] { SaveNormalize3DCutsClick(); });
  connect(LoadNormalize3DCuts, &QPushButton::clicked, this, [this] { LoadNormalize3DCutsClick(); });
}

void TSnv3DAnalysis::Normalize3DCutActiveClick() {
  const bool active = Normalize3DCutActive->isChecked();
  Normalize3DCutBox1->setVisible(active);
  // Comes after the change of visibility, so that the layout counts the box as it now is.
  ArrangeScrollProcessingBox();
  if (active) {
    // The curves are made once, when the panel is first switched on, for every entry.
    bool allocated = false;
    for (NormaliseZone& z : CutNormalisation.NormaliseZones) {
      // Entries that already have a curve are left alone, so switching the panel off and on keeps
      // the user's table.
      if (!z.Curve.empty()) continue;
      z.Curve.assign(StoredCurveLength, 0);
      allocated = true;
    }
    if (allocated) Normalize3DCutResetClick();
  }
  // Runs for switching off as well as on.
  Reset1Click(Normalize3DCutActive);
}

// Copies the selected entry into the controls. A spin box whose value changes still runs its
// handler and writes the number back to this same entry; the flag only holds back the x and y
// replots.
void TSnv3DAnalysis::Normalize3DCutNumberChange() {
  const NormaliseZone& z = CurrentZone(*Normalize3DCutNumber);
  CutPanelReplotEnabled = false;
  Normalize3DXCutStartEdit->setValue(z.XFrom);
  Normalize3DXCutEndEdit->setValue(z.XTo);
  Normalize3DYCutStartEdit->setValue(z.YFrom);
  Normalize3DYCutEndEdit->setValue(z.YTo);
  Normalize3DZCutStartEdit->setValue(z.ZFrom);
  Normalize3DZCutEndEdit->setValue(z.ZTo);
  Normalize3DCutNormalizeFactorEdit->setText(FactorText(z.Factor));
  Normalize3DCutSmoothRangeEdit->setText(FactorText(z.SmoothRange));
  // The mode belongs to the whole table and not to one zone, so it looks the same for every
  // number.
  Normalize3DCutNormalizeMode->SetItemIndex(CutNormalisation.NormaliseMode == NormaliseTimeCurve ? 1 : 0);
  CutPanelReplotEnabled = true;
}

// Fields and boxes are paired by position, and only the box that changed is stored. While
// Normalize3DCutNumberChange fills the boxes one by one, the later ones still hold the previous
// entry's numbers, and storing all six would put those into the new entry.
void TSnv3DAnalysis::Normalize3DCutRangeChange(QSpinBox* edit) {
  NormaliseZone& z = CurrentZone(*Normalize3DCutNumber);
  int32_t* fields[] = {&z.XFrom, &z.XTo, &z.YFrom, &z.YTo, &z.ZFrom, &z.ZTo};
  const QSpinBox* edits[] = {Normalize3DXCutStartEdit, Normalize3DXCutEndEdit, Normalize3DYCutStartEdit,
                             Normalize3DYCutEndEdit,   Normalize3DZCutStartEdit, Normalize3DZCutEndEdit};
  for (int i = 0; i < 6; ++i) {
    if (edits[i] == edit) *fields[i] = edit->value();
  }
  // The z range only serves the measurement: it replots whenever it changes.
  const bool zRange = edit == Normalize3DZCutStartEdit || edit == Normalize3DZCutEndEdit;
  if (CutPanelReplotEnabled || zRange) PlotButtonClick(edit);
}

void TSnv3DAnalysis::Normalize3DCutNormalizeFactorEditChange() {
  NormaliseZone& z = CurrentZone(*Normalize3DCutNumber);
  double factor = z.Factor;
  // When the text is not accepted, the zone keeps its factor and no replot follows.
  if (!TakeTypedReal(*Normalize3DCutNormalizeFactorEdit, factor)) return;
  z.Factor = static_cast<float>(factor);
  if (CutPanelReplotEnabled) PlotButtonClick(Normalize3DCutNormalizeFactorEdit);
}

// Works like the factor handler: the stored range changes only when the text is accepted.
void TSnv3DAnalysis::Normalize3DCutSmoothRangeEditChange() {
  NormaliseZone& z = CurrentZone(*Normalize3DCutNumber);
  double range = z.SmoothRange;
  if (!TakeTypedReal(*Normalize3DCutSmoothRangeEdit, range)) return;
  z.SmoothRange = static_cast<float>(range);
  if (CutPanelReplotEnabled) PlotButtonClick(Normalize3DCutSmoothRangeEdit);
}

// The factor, its arrows and the z range serve the constant mode, and the smooth range serves the
// curve, so the two groups are enabled in turn.
void TSnv3DAnalysis::Normalize3DCutNormalizeModeClick() {
  const bool curve = Normalize3DCutNormalizeMode->ItemIndex() == 1;
  CutNormalisation.NormaliseMode = curve ? NormaliseTimeCurve : NormaliseConstantFactor;
  for (QWidget* control : std::initializer_list<QWidget*>{Normalize3DCutNormalizeFactorEdit, Normalize3DZCutStartEdit,
                                                         Normalize3DZCutEndEdit, SpinButton2Up, SpinButton2Down}) {
    control->setEnabled(!curve);
  }
  Normalize3DCutSmoothRangeEdit->setEnabled(curve);
  PlotButtonClick(Normalize3DCutNormalizeMode);
}

// Steps the factor by a proportion, so the step grows with the value: 1 becomes 1.1, and 2 becomes
// 2.2.
void TSnv3DAnalysis::SpinButton2UpClick() {
  NormaliseZone& z = CurrentZone(*Normalize3DCutNumber);
  z.Factor *= 1.1F;
  Normalize3DCutNormalizeFactorEdit->setText(FactorText(z.Factor));
  PlotButtonClick(SpinButton2Up);
}

// Not the exact inverse of the up step: 1 raised once and lowered once gives 0.99.
void TSnv3DAnalysis::SpinButton2DownClick() {
  NormaliseZone& z = CurrentZone(*Normalize3DCutNumber);
  z.Factor *= 0.9F;
  Normalize3DCutNormalizeFactorEdit->setText(FactorText(z.Factor));
  PlotButtonClick(SpinButton2Down);
}

void TSnv3DAnalysis::Normalize3DCutGenerateClick() {
  // Measures the array that the slices are taken from, so the entry fits the data on show.
  const processing::T3DSmallIntArray& data = Analysis3D.SlicesFromSecondArray ? Secondary3DData : Primary3DData;
  const int32_t entry = std::clamp(Normalize3DCutNumber->value(), 1, NormaliseZoneCount);
  GenerateNormaliseEntry(CutNormalisation, entry, data, shell::FileHeader.TimeIncrement);
  CutPanelReplotEnabled = false;
  // Only the factor text is refreshed; the curve has no field in the panel.
  Normalize3DCutNormalizeFactorEdit->setText(FactorText(CutNormalisation.NormaliseZones[static_cast<size_t>(entry)].Factor));
  CutPanelReplotEnabled = true;
  PlotButtonClick(Normalize3DCutGenerate);
}

// Fits the boxes to the loaded block, resets the table and shows entry 1.
void TSnv3DAnalysis::Normalize3DCutResetClick() {
  const int32_t maxima[] = {Primary3DData.Size1() - 1, Primary3DData.Size2() - 1, BlockSamples()};
  QSpinBox* edits[] = {Normalize3DXCutStartEdit, Normalize3DXCutEndEdit, Normalize3DYCutStartEdit,
                       Normalize3DYCutEndEdit,   Normalize3DZCutStartEdit, Normalize3DZCutEndEdit};
  CutPanelReplotEnabled = false;
  // i / 2 pairs the six boxes with three maxima: 0 and 1 are x, 2 and 3 are y, 4 and 5 are z.
  // Narrowing a range can clamp a box and make its handler write into the selected entry, so the
  // table is reset after this.
  for (int i = 0; i < 6; ++i) edits[i]->setRange(0, std::max(0, maxima[i / 2]));
  ResetNormaliseTable(CutNormalisation, BlockSamples());
  Normalize3DCutNumber->setValue(1);
  CutPanelReplotEnabled = true;
  // Called directly because setValue(1) sends no signal when the number is already 1, and the
  // boxes would keep their old values.
  Normalize3DCutNumberChange();
}

// Widens x and y to the full block and leaves z alone. The replot flag is not switched off, so
// each box that changes can replot.
void TSnv3DAnalysis::Normalize3DSetMaxClick() {
  Normalize3DXCutStartEdit->setValue(1);
  Normalize3DYCutStartEdit->setValue(1);
  Normalize3DXCutEndEdit->setValue(Normalize3DXCutEndEdit->maximum());
  Normalize3DYCutEndEdit->setValue(Normalize3DYCutEndEdit->maximum());
}

// Writes the whole table, not only the entry on show.
void TSnv3DAnalysis::SaveNormalize3DCutsClick() {
  if (!SaveCutNormaliseFile(NormaliseFilePath(), CutNormalisation)) {
    platform::ShowError("error during writing " + NormaliseFilePath());
  }
}

// Goes back to entry 1 and fills the controls directly, since the number box may already stand at
// 1. The replot at the end then uses the loaded table.
void TSnv3DAnalysis::LoadNormalize3DCutsClick() {
  LoadCutNormaliseFile(NormaliseFilePath(), CutNormalisation);
  CutPanelReplotEnabled = false;
  Normalize3DCutNumber->setValue(1);
  CutPanelReplotEnabled = true;
  Normalize3DCutNumberChange();
  PlotButtonClick(LoadNormalize3DCuts);
}

}  // namespace threed
