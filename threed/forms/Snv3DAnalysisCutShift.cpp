// The 3D window's cut-shift panel: the table of line ranges shifted along the lines, which the
// replot applies while "shift 3D cuts" is checked and the flow step "shift_3D-cuts" applies to
// a 3D-file, and its parameter file shift3DCuts.fil in the project folder.
#include <algorithm>
#include <cctype>
#include <string>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "threed/CutTableFiles.h"
#include "threed/ThreeDState.h"
#include "threed/forms/CubeTypedNumbers.h"
#include "threed/forms/Snv3DAnalysis.h"

namespace threed {
namespace {

// Hands back a reference, so the change handlers write straight into the shared CutShifts table.
// Entries count from 1: the clamp limits the index to 1 to CutShiftTableSize, and slot 0 is never
// reached from this panel.
CutShiftEntry& CurrentShiftEntry(const QSpinBox& number) {
  return CutShifts.CutShiftTable[static_cast<size_t>(std::clamp(number.value(), 1, CutShiftTableSize))];
}

// Compares just the first letters, in either case, so "x" and "X" both count. An empty direction
// or constant gives false, and the empty tests must stay in front of the front() calls. The casts
// matter because toupper is undefined for negative char values.
bool LinesAlongX() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::string_view direction = h.ProfileDirection.View();
  const std::string_view constant = h.ProfileConstant.View();
  return !direction.empty() && std::toupper(static_cast<unsigned char>(direction.front())) == 'X' &&
         !constant.empty() && std::toupper(static_cast<unsigned char>(constant.front())) == 'Y';
}

// Built anew on each call, so load and save follow a change of the project folder.
std::string ShiftFilePath() { return shell::Globals.ProjectDir + "/" + CutShiftFileName; }

QString RangeText(double value) { return QString::fromStdString(shell::FormatGeneral(value, 7)); }

}  // namespace

void TSnv3DAnalysis::CreateCutShiftPanel() {
  auto* column = new QVBoxLayout(ScrollProcessingBox);
  column->setContentsMargins(2, 2, 2, 2);
  auto* box = new QGroupBox(QStringLiteral("Shift3DCut"), ScrollProcessingBox);
  Shift3DCutBox1 = box;
  auto* grid = new QGridLayout(box);
  Shift3DCutNumber = new QSpinBox(box);
  Shift3DCutNumber->setRange(1, CutShiftTableSize);
  Shift3DCutStartCut = new QSpinBox(box);
  Shift3DCutEndCut = new QSpinBox(box);
  for (QSpinBox* cut : {Shift3DCutStartCut, Shift3DCutEndCut}) cut->setRange(0, Max3DPointsPerDirection);
  Shift3DCutStartCutLabel = new QLabel(QStringLiteral("start cut"), box);
  Shift3DCutEndCutLabel = new QLabel(QStringLiteral("end cut"), box);
  Shift3DCutShiftRange = new QLineEdit(QStringLiteral("0"), box);
  SpinButton1Up = new QToolButton(box);
  SpinButton1Up->setArrowType(Qt::UpArrow);
  SpinButton1Down = new QToolButton(box);
  SpinButton1Down->setArrowType(Qt::DownArrow);
  Shift3DCutShiftMode = new platform::RadioGroup(QStringLiteral("shift mode"), box);
  Shift3DCutShiftMode->SetItems({"shift every 2. cut", "shift every cut"});
  Shift3DCutShiftMode->SetItemIndex(0);
  LoadShift3DCuts = new QPushButton(QStringLiteral("load"), box);
  LoadShift3DCuts->setToolTip(QStringLiteral("loads adaptations from file"));
  SaveShift3DCuts = new QPushButton(QStringLiteral("save"), box);
  SaveShift3DCuts->setToolTip(QStringLiteral("saves adaptations on file"));
  grid->addWidget(new QLabel(QStringLiteral("number"), box), 0, 0);
  grid->addWidget(Shift3DCutNumber, 0, 1, 1, 2);
  grid->addWidget(Shift3DCutStartCutLabel, 1, 0);
  grid->addWidget(Shift3DCutStartCut, 1, 1, 1, 2);
  grid->addWidget(Shift3DCutEndCutLabel, 2, 0);
  grid->addWidget(Shift3DCutEndCut, 2, 1, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("shift range"), box), 3, 0);
  grid->addWidget(Shift3DCutShiftRange, 3, 1);
  auto* spin = new QVBoxLayout();
  spin->setSpacing(0);
  spin->addWidget(SpinButton1Up);
  spin->addWidget(SpinButton1Down);
  grid->addLayout(spin, 3, 2);
  grid->addWidget(Shift3DCutShiftMode, 4, 0, 1, 3);
  grid->addWidget(LoadShift3DCuts, 5, 0);
  grid->addWidget(SaveShift3DCuts, 5, 1, 1, 2);
  column->addWidget(box);
  // The normalise panel receives the same column before the stretch is added, so that the stretch
  // ends up last and takes the spare height below both panels.
  CreateCutNormalisePanel(column);
  column->addStretch(1);
  box->hide();
  // Connected only after the ranges and start values are set. The setRange call above already
  // moves the number from 0 to 1, which would otherwise run the handler while the panel is still
  // being built.
  connect(Shift3DCutNumber, &QSpinBox::valueChanged, this, [this] { Shift3DCutNumberChange(); });
  connect(Shift3DCutStartCut, &QSpinBox::valueChanged, this, [this] { Shift3DCutStartCutChange(); });
  connect(Shift3DCutEndCut, &QSpinBox::valueChanged, this, [this] { Shift3DCutEndCutChange(); });
  // editingFinished comes on Return or loss of focus, not on each keystroke, so half-typed numbers
  // stay out of the table. It is not emitted by setText either, so the handlers can rewrite this
  // field without calling themselves.
  connect(Shift3DCutShiftRange, &QLineEdit::editingFinished, this, [this] { Shift3DCutShiftRangeChange(); });
  connect(Shift3DCutShiftMode, &platform::RadioGroup::Clicked, this, [this] { Shift3DCutShiftModeClick(); });
  connect(SpinButton1Up, &QToolButton::clicked, this, [this] { SpinButton1UpClick(); });
  connect(SpinButton1Down, &QToolButton::clicked, this, [this] { SpinButton1DownClick(); });
  connect(LoadShift3DCuts, &QPushButton::clicked, this, [this] { LoadShift3DCutsClick(); });
  connect(SaveShift3DCuts, &QPushButton::clicked, this, [this] { SaveShift3DCutsClick(); });
}

// The box is shared by the shift and normalise panels and stays open while either is checked.
// Callers set the visibility of their own panel first, since hidden panels take no room in the
// size computed here.
void TSnv3DAnalysis::ArrangeScrollProcessingBox() {
  const bool processing = Shift3DCutActive->isChecked() || Normalize3DCutActive->isChecked();
  if (processing) {
    ScrollProcessingBox->adjustSize();
    ScrollProcessingBox->move(ScrollGroupBox->geometry().right() + 2, ScrollGroupBox->y());
    ScrollProcessingBox->raise();
  }
  ScrollProcessingBox->setVisible(processing);
}

void TSnv3DAnalysis::Shift3DCutActiveClick() {
  const bool active = Shift3DCutActive->isChecked();
  Shift3DCutBox1->setVisible(active);
  ArrangeScrollProcessingBox();
  if (active) {
    // The labels name the coordinate that stays constant along a line: lines running along x are
    // y-cuts, while all other cases are labelled as x-cuts.
    const bool alongX = LinesAlongX();
    Shift3DCutStartCutLabel->setText(alongX ? QStringLiteral("start y-cut") : QStringLiteral("start x-cut"));
    Shift3DCutEndCutLabel->setText(alongX ? QStringLiteral("end y-cut") : QStringLiteral("end x-cut"));
    Shift3DCutNumberChange();
  }
  // Runs on switching off as well as on, after the fields have been filled from the current entry.
  Reset1Click(Shift3DCutActive);
}

void TSnv3DAnalysis::Shift3DCutNumberChange() {
  const CutShiftEntry& e = CurrentShiftEntry(*Shift3DCutNumber);
  // Setting the two spin boxes below triggers their change handlers. These write the values back
  // into the same entry, as the number has already changed, and the cleared flag keeps them from
  // starting a replot for each field.
  CutPanelReplotEnabled = false;
  Shift3DCutStartCut->setValue(e.FirstEnsemble);
  Shift3DCutEndCut->setValue(e.LastEnsemble);
  Shift3DCutShiftRange->setText(RangeText(e.Shift));
  // Item 1 stands for a shift of every cut; any stored value other than 1 is shown as item 0,
  // every second cut.
  Shift3DCutShiftMode->SetItemIndex(e.EveryEnsemble == 1 ? 1 : 0);
  CutPanelReplotEnabled = true;
}

void TSnv3DAnalysis::Shift3DCutStartCutChange() {
  CurrentShiftEntry(*Shift3DCutNumber).FirstEnsemble = Shift3DCutStartCut->value();
  if (CutPanelReplotEnabled) PlotButtonClick(Shift3DCutStartCut);
}

void TSnv3DAnalysis::Shift3DCutEndCutChange() {
  CurrentShiftEntry(*Shift3DCutNumber).LastEnsemble = Shift3DCutEndCut->value();
  if (CutPanelReplotEnabled) PlotButtonClick(Shift3DCutEndCut);
}

void TSnv3DAnalysis::Shift3DCutShiftRangeChange() {
  CutShiftEntry& e = CurrentShiftEntry(*Shift3DCutNumber);
  const double before = e.Shift;
  if (!TakeTypedReal(*Shift3DCutShiftRange, e.Shift)) return;
  // Leaving the field without a new value also ends editing, hence the comparison with the earlier
  // shift: an unchanged number costs no replot.
  if (CutPanelReplotEnabled && e.Shift != before) PlotButtonClick(Shift3DCutShiftRange);
}

void TSnv3DAnalysis::Shift3DCutShiftModeClick() {
  CurrentShiftEntry(*Shift3DCutNumber).EveryEnsemble = Shift3DCutShiftMode->ItemIndex() == 1 ? 1 : 0;
  if (CutPanelReplotEnabled) PlotButtonClick(Shift3DCutShiftMode);
}

void TSnv3DAnalysis::SpinButton1UpClick() {
  CutShiftEntry& e = CurrentShiftEntry(*Shift3DCutNumber);
  // The step is relative, so a shift of 0 stays 0 and has to be typed first, and a negative shift
  // grows in size: -10 becomes -11.
  e.Shift *= 1.1;
  Shift3DCutShiftRange->setText(RangeText(e.Shift));
  PlotButtonClick(SpinButton1Up);
}

void TSnv3DAnalysis::SpinButton1DownClick() {
  CutShiftEntry& e = CurrentShiftEntry(*Shift3DCutNumber);
  // Down does not exactly undo up: 100 goes to 110 and then back to 99, because both factors apply
  // to the current value.
  e.Shift *= 0.9;
  Shift3DCutShiftRange->setText(RangeText(e.Shift));
  PlotButtonClick(SpinButton1Down);
}

void TSnv3DAnalysis::SaveShift3DCutsClick() {
  // Writes the whole table, not just the entry shown in the panel.
  if (!SaveCutShiftFile(ShiftFilePath(), CutShifts)) platform::ShowError("error during writing " + ShiftFilePath());
}

void TSnv3DAnalysis::LoadShift3DCutsClick() {
  LoadCutShiftFile(ShiftFilePath(), CutShifts);
  CutPanelReplotEnabled = false;
  // Goes back to the first entry, since loading concerns the whole table. If another number was
  // shown, this call already refills the fields through the change handler.
  Shift3DCutNumber->setValue(1);
  CutPanelReplotEnabled = true;
  // Needed for the case where the number was already 1: setValue then emits no signal and the
  // fields would keep the values from before the load. The single replot follows once they are up
  // to date.
  Shift3DCutNumberChange();
  PlotButtonClick(LoadShift3DCuts);
}

}  // namespace threed
