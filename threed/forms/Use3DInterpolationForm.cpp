/*
 * Builds one dialog that serves several 3D-file operations and tells them apart by comparing its
 * window title with the caption constants. FormActivate sets up the controls for that title from
 * Analysis3D. The start button goes through FormClose, which stores the choices and runs the
 * chosen operation on the owning 3D window before the dialog is accepted; the picks variant only
 * stores its factors. platform::CancelProcessing carries the outcome: the cancel button sets it,
 * the start button clears it, and FormClose does nothing while it is set.
 */
#include "threed/forms/Use3DInterpolationForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <initializer_list>

#include "platform/PlatformState.h"
#include "platform/qt/RadioGroup.h"
#include "processing/control/ProcessingControlState.h"
#include "platform/qt/Win1252.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNaming.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/ThreeDFormsState.h"

namespace threed {
namespace {

// Rows of the label list visible at once; the list holds 100 and scrolls to the others.
constexpr int kLabelListRows = 11;

// Turns a factor into its row among the items 1, 2, 4, 8 by counting halvings: 8 goes to 4, 2, 1
// and gives 3. A factor of 1 or less gives 0. FormClose reverses this with 1 << index.
int32_t ExponentOfTwo(int32_t factor) {
  int32_t exponent = 0;
  while (factor > 1) {
    factor /= 2;
    ++exponent;
  }
  return exponent;
}

}  // namespace

TUse3DInterpolationForm::TUse3DInterpolationForm(TSnv3DAnalysis& window, const QString& caption)
    : QDialog(&window), window_(window) {
  // The title must be set before FormActivate runs at the end of the constructor, because it
  // selects the mode there and again in FormClose.
  setWindowTitle(caption);
  XInterGroup = new platform::RadioGroup(QStringLiteral("x-interpolation: "), this);
  YInterGroup = new platform::RadioGroup(QStringLiteral("y-interpolation: "), this);
  ZInterGroup = new platform::RadioGroup(QStringLiteral("z-interpolation: "), this);
  Label1 = new QLabel(QStringLiteral("processing label"), this);
  SpinEdit1 = new QLineEdit(QStringLiteral("0"), this);
  ProcLabelsMemo = new QListWidget(this);
  ProcLabelsMemo->setToolTip(QStringLiteral("list shows all processing labels already used for the actual inputfile"));
  CheckZeroTracesAndGeometry = new QCheckBox(QStringLiteral("check zero traces and traceheader"), this);
  CloseButton = new QPushButton(QStringLiteral("start"), this);
  CancelButton = new QPushButton(QStringLiteral("cancel"), this);
  auto* layout = new QVBoxLayout(this);
  auto* groups = new QHBoxLayout();
  for (platform::RadioGroup* group : {XInterGroup, YInterGroup, ZInterGroup}) groups->addWidget(group);
  layout->addLayout(groups);
  auto* label = new QHBoxLayout();
  label->addWidget(Label1);
  label->addWidget(SpinEdit1);
  layout->addLayout(label);
  layout->addWidget(ProcLabelsMemo);
  layout->addWidget(CheckZeroTracesAndGeometry);
  auto* buttons = new QHBoxLayout();
  buttons->addWidget(CloseButton);
  buttons->addWidget(CancelButton);
  layout->addLayout(buttons);
  connect(CloseButton, &QPushButton::clicked, this, [this] { CloseButtonClick(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
  FormActivate();
}

void TUse3DInterpolationForm::FormActivate() {
  const bool interpolation = windowTitle() == QLatin1String(InterpolateCaption);
  const bool picks = windowTitle() == QLatin1String(PicksCaption);
  const QStringList items = picks ? QStringList{"1", "2", "3", "4", "5", "6"}
                            : interpolation ? QStringList{"1", "2", "4", "8"}
                                            : QStringList{};
  // The items go in before an index is selected below, since the index refers to them. Titles
  // other than interpolation and picks get empty, hidden groups.
  for (platform::RadioGroup* group : {XInterGroup, YInterGroup, ZInterGroup}) {
    group->SetItems(items);
    group->setVisible(interpolation || picks);
  }
  const Analysis3DState& o = Analysis3D;
  if (interpolation) {
    XInterGroup->SetItemIndex(ExponentOfTwo(o.Interpolation3DFactorX));
    YInterGroup->SetItemIndex(ExponentOfTwo(o.Interpolation3DFactorY));
    ZInterGroup->SetItemIndex(ExponentOfTwo(o.Interpolation3DFactorZ));
  }
  for (QWidget* control : std::initializer_list<QWidget*>{CancelButton, Label1, SpinEdit1, ProcLabelsMemo,
                                                         CheckZeroTracesAndGeometry}) {
    control->setVisible(!picks);
  }
  CloseButton->setText(picks ? QStringLiteral("close") : QStringLiteral("start"));
  // Pick factors run 1..6 without gaps, so the row is the factor less one: factor 2 selects row 1.
  // The label list is hidden in this mode, so the search for used labels is skipped.
  if (picks) {
    XInterGroup->SetItemIndex(o.Picks3DFactorX - 1);
    YInterGroup->SetItemIndex(o.Picks3DFactorY - 1);
    ZInterGroup->SetItemIndex(o.Picks3DFactorZ - 1);
    adjustSize();
    return;
  }
  // The labels used for the current 3D-file.
  std::string& primary = shell::FileHeader.DataFileNames[1];
  // The label search is given no file name, so the 3D-file's name stands in DataFileNames[1]
  // during the call. The old name has to be a copy, as primary is a reference to that entry.
  const std::string saved = primary;
  primary = Analysis3D.Data3DFileNames[1];
  std::array<bool, 100> used{};
  shell::FindUsedProcessingLabels(used);
  primary = saved;
  ProcLabelsMemo->clear();
  // Every label keeps the row of its own number, and unused ones stay blank: with only 7 used, row
  // 7 reads "7".
  for (int32_t i = 0; i < 100; ++i) ProcLabelsMemo->addItem(used[static_cast<size_t>(i)] ? QString::number(i) : QString());
  // Measured from row 0, so the list must be filled first. With rows of 20 pixels and a frame of 1
  // the height is 11 * 20 + 2 = 222.
  ProcLabelsMemo->setFixedHeight(kLabelListRows * ProcLabelsMemo->sizeHintForRow(0) + 2 * ProcLabelsMemo->frameWidth());
  adjustSize();
}

void TUse3DInterpolationForm::CloseButtonClick() {
  // Cleared first, because a flag left set by an earlier cancel would make FormClose return
  // without doing anything. The operation then runs inside FormClose, before accept ends the
  // dialog.
  platform::CancelProcessing = false;
  FormClose();
  accept();
}

void TUse3DInterpolationForm::CancelButtonClick() {
  platform::CancelProcessing = true;
  reject();
}

// Empty or non-numeric text gives 0, and numbers are limited to the 0..99 of the label list: "150"
// becomes 99 and "-3" becomes 0.
int32_t TUse3DInterpolationForm::TypedProcessingLabel(const std::string& text) {
  int32_t label = 0;
  if (!shell::TextToInteger(text, label) || text.empty()) return 0;
  return std::clamp(label, 0, 99);
}

void TUse3DInterpolationForm::FormClose() {
  if (platform::CancelProcessing) return;
  if (windowTitle() == QLatin1String(PicksCaption)) {
    Analysis3DState& o = Analysis3D;
    o.Picks3DFactorX = XInterGroup->ItemIndex() + 1;
    o.Picks3DFactorY = YInterGroup->ItemIndex() + 1;
    o.Picks3DFactorZ = ZInterGroup->ItemIndex() + 1;
    return;
  }
  // Stored before any operation below starts, so that the label is already in the shared sequence
  // while it runs.
  processing::Sequence.ProcessingLabel = TypedProcessingLabel(platform::ToWin1252(SpinEdit1->text()));
  const bool check = CheckZeroTracesAndGeometry->isChecked();
  if (windowTitle() == QLatin1String(InterpolateCaption)) {
    Analysis3DState& o = Analysis3D;
    // Row 3 gives 1 << 3 = 8. The factors are kept in Analysis3D, from which FormActivate selects
    // them again for the next dialog.
    o.Interpolation3DFactorX = 1 << XInterGroup->ItemIndex();
    o.Interpolation3DFactorY = 1 << YInterGroup->ItemIndex();
    o.Interpolation3DFactorZ = 1 << ZInterGroup->ItemIndex();
    window_.Interpolate3DFile({o.Interpolation3DFactorX, o.Interpolation3DFactorY, o.Interpolation3DFactorZ}, check);
  } else if (windowTitle() == QLatin1String(FlipCaption)) {
    window_.FlipXY3DFile(check);
  } else if (windowTitle() == QLatin1String(ShiftCutsCaption)) {
    // The check box has no effect here or on normalising; only interpolation and the flip receive
    // it.
    window_.RunShift3DCutsStep();
  } else if (windowTitle() == QLatin1String(NormaliseCutsCaption)) {
    window_.Normalize3DCutsFile();
  }
}

}  // namespace threed
