// The 3D window's pick panel beyond the files and the interpolation: the picking style, the
// pick codes with their colours and correction types and the list of the codes.
#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <initializer_list>

#include "pickfiles/PickState.h"
#include "platform/qt/QtCanvas.h"
#include "threed/PickCutGeometry.h"
#include "threed/forms/PickCorrectionInRange.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/ThreeDFormsState.h"

namespace threed {

namespace {

QToolButton* PickPanelButton(QWidget* parent, const char* caption, bool toggle) {
  auto* button = new QToolButton(parent);
  button->setText(QString::fromLatin1(caption));
  button->setCheckable(toggle);
  return button;
}

// The colour of the pick marks shows as the font colour of the "color" button.
void ShowPickColorOn(QToolButton& button, platform::Color color) {
  // Changes a copy of the button's palette in the one role for its text, so its other colours
  // stay.
  QPalette palette = button.palette();
  palette.setColor(QPalette::ButtonText, platform::ToQColor(color));
  button.setPalette(palette);
}

// Gives a reference, so callers can also store a colour through it. Colours and correction types
// use the same slot number for a code.
platform::Color& CodeColorOfSlot(int32_t code) {
  return CutMouse.PickMarks.CodeColors[static_cast<size_t>(PickCodeSlot(code))];
}

int32_t& CorrectTypeOfSlot(int32_t code) {
  return PickCorrection.PickCodeCorrectTypes[static_cast<size_t>(PickCodeSlot(code))];
}

}  // namespace

// Creates the rest of the pick panel and connects it. ManualPick, ContinuousPick, UsePickCode,
// PickCodeEdit, CorrectPicks and Picks1 are used but not created here, so they must exist before
// the call.
void TSnv3DAnalysis::CreatePickSetControls(QBoxLayout* row) {
  QWidget* panel = PickPanel;
  PickCodeColor = PickPanelButton(panel, "color", true);
  PickCodesShow = PickPanelButton(panel, "show", true);
  PickCodesShow->setToolTip(QStringLiteral("list of the codes"));
  PickCorrectApplyToAllCodes = new QPushButton(QStringLiteral("apply to all codes"), panel);
  ResetPick = PickPanelButton(panel, "reset", false);
  ResetActCutPick = PickPanelButton(panel, "reset act cut", false);
  ResetTakeOverOnlyActCode = new QCheckBox(QStringLiteral("only act code"), panel);
  TakeOverPick = PickPanelButton(panel, "take over", true);
  RemoveAllDoublePicksButton = new QPushButton(QStringLiteral("control all"), panel);
  RemoveActDoublePicksButton = new QPushButton(QStringLiteral("control act cut"), panel);
  PickShow3DCube = new QCheckBox(QStringLiteral("3D-pick-cube"), panel);
  PickShowXYProjection = new QCheckBox(QStringLiteral("show xy-proj."), panel);
  AutoPick = new QCheckBox(QStringLiteral("auto pick"), panel);
  // Created so that the pointer is valid, but kept hidden and out of the row.
  AutoPick->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{
           PickCodeColor, PickCodesShow, PickCorrectApplyToAllCodes, ResetPick, ResetActCutPick,
           ResetTakeOverOnlyActCode, TakeOverPick, RemoveAllDoublePicksButton, RemoveActDoublePicksButton,
           PickShow3DCube, PickShowXYProjection}) {
    row->addWidget(w);
  }
  row->addStretch(1);
  // The list of the codes lies over the images, below the panel's right end.
  PickCodeRichEdit = new QTextEdit(centralWidget());
  PickCodeRichEdit->setReadOnly(true);
  PickCodeRichEdit->setFixedSize(220, 300);
  PickCodeRichEdit->hide();
  // The value change is reported once typing is finished, so entering 12 does not switch to the
  // colour and type of code 1 on the way.
  PickCodeEdit->setKeyboardTracking(false);
  ShowPickColorOn(*PickCodeColor, CodeColorOfSlot(PickCodeEdit->value()));

  connect(ManualPick, &QRadioButton::clicked, this, [this] { ManualPickClick(ManualPick); });
  connect(ContinuousPick, &QRadioButton::clicked, this, [this] { ManualPickClick(ContinuousPick); });
  // clicked answers the user and not setChecked, so handlers can set these boxes and buttons
  // without calling each other.
  connect(UsePickCode, &QCheckBox::clicked, this, [this] { UsePickCodeClick(); });
  connect(ResetTakeOverOnlyActCode, &QCheckBox::clicked, this, [this] { UsePickCodeClick(); });
  connect(PickCodeEdit, &QSpinBox::valueChanged, this, [this] { PickCodeEditChange(); });
  connect(PickCodeColor, &QToolButton::clicked, this, [this] { PickCodeColorClick(); });
  // activated comes from a choice by the user alone. PickCodeEditChange can therefore set the
  // index for a new code without CorrectPicksChange storing it back.
  connect(CorrectPicks, &QComboBox::activated, this, [this] { CorrectPicksChange(); });
  connect(PickCorrectApplyToAllCodes, &QPushButton::clicked, this, [this] { PickCorrectApplyToAllCodesClick(); });
  connect(PickCodesShow, &QToolButton::clicked, this, [this] { PickCodesShowClick(); });
  connect(ResetPick, &QToolButton::clicked, this, [this] { ResetPickClick(); });
  connect(ResetActCutPick, &QToolButton::clicked, this, [this] { ResetActCutPickClick(ResetActCutPick); });
  // Both control buttons share one handler, and the button passed along tells it which of them was
  // pressed.
  connect(RemoveAllDoublePicksButton, &QPushButton::clicked, this,
          [this] { RemoveAllDoublePicksButtonClick(RemoveAllDoublePicksButton); });
  connect(RemoveActDoublePicksButton, &QPushButton::clicked, this,
          [this] { RemoveAllDoublePicksButtonClick(RemoveActDoublePicksButton); });
  connect(TakeOverPick, &QToolButton::clicked, this, [this] {
    // The button toggles, and just the click that presses it down takes the picks over; the click
    // that releases it does nothing here.
    if (TakeOverPick->isChecked()) TakeOverPickClick();
  });
  connect(PickShow3DCube, &QCheckBox::clicked, this, [this] { PickShow3DCubeClick(); });
  connect(PickShowXYProjection, &QCheckBox::clicked, this, [this] { PickShowXYProjectionClick(); });
  connect(Picks1, &QAction::triggered, this, [this] { Picks1Click(); });
}

void TSnv3DAnalysis::CreateCutStepButtons() {
  SpeedButton20 = PickPanelButton(Panel5, "<", false);
  SpeedButton20->setToolTip(QStringLiteral("one cut back"));
  SpeedButton21 = PickPanelButton(Panel5, ">", false);
  SpeedButton21->setToolTip(QStringLiteral("one cut forward"));
  // Giving Panel5 to the constructor installs the layout on it, so the panel must not have one
  // already.
  auto* scroll = new QHBoxLayout(Panel5);
  scroll->setContentsMargins(0, 0, 0, 0);
  scroll->addWidget(SpeedButton20);
  scroll->addWidget(SpeedButton21);
  scroll->addStretch(1);
  connect(SpeedButton20, &QToolButton::clicked, this, [this] { SpeedButton20Click(SpeedButton20); });
  connect(SpeedButton21, &QToolButton::clicked, this, [this] { SpeedButton20Click(SpeedButton21); });
}

void TSnv3DAnalysis::ManualPickClick(QObject* sender) {
  for (QWidget* w : std::initializer_list<QWidget*>{RemoveAllDoublePicksButton, RemoveActDoublePicksButton,
                                                    ChangeButton, RemoveButton}) {
    w->setEnabled(true);
  }
  (sender == ContinuousPick ? ContinuousPick : ManualPick)->setChecked(true);
  // Has to follow the loop, which has just enabled the button without regard to the cube view.
  ChangeButton->setEnabled(!Analysis3D.CubeMode);
}

// Switches between picks with codes and picks with one common colour, and brings the colour
// button, the code range and the code list into line.
void TSnv3DAnalysis::UsePickCodeClick() {
  const bool withCodes = UsePickCode->isChecked();
  CutMouse.PickMarks.UsePickCode = withCodes;
  // Lowering the maximum also limits the present value: 250 becomes 99, which reports a change and
  // runs PickCodeEditChange with the box already checked.
  PickCodeEdit->setMaximum(withCodes ? 99 : 100000);
  if (withCodes) {
    ShowPickColorOn(*PickCodeColor, CodeColorOfSlot(PickCodeEdit->value()));
  } else {
    // Without codes the marks take the colour stored in the header of the active line graph,
    // replacing one chosen earlier in this session.
    CutMouse.PickMarks.PickColor =
        static_cast<platform::Color>(static_cast<int32_t>(picks::PickSets.ActLineGraph.LineGraphHeader.PickColor));
    ShowPickColorOn(*PickCodeColor, CutMouse.PickMarks.PickColor);
    // setChecked does not report a click, so PickCodesShowClick does not run and the list has to
    // be hidden separately.
    PickCodesShow->setChecked(false);
    PickCodeRichEdit->hide();
  }
  ResetTakeOverOnlyActCode->setEnabled(withCodes);
}

void TSnv3DAnalysis::PickCodeEditChange() {
  // Without codes the colour button shows the common colour, which a new number must not replace.
  if (!UsePickCode->isChecked()) return;
  const int32_t code = PickCodeEdit->value();
  ShowPickColorOn(*PickCodeColor, CodeColorOfSlot(code));
  CorrectPicks->setCurrentIndex(CorrectTypeOfSlot(code));
}

void TSnv3DAnalysis::PickCodeColorClick() {
  const bool withCodes = UsePickCode->isChecked();
  // The reference settles before the dialog opens where the chosen colour goes: to the code's slot
  // or to the common pick colour. A cancelled dialog leaves it unchanged.
  platform::Color& target = withCodes ? CodeColorOfSlot(PickCodeEdit->value()) : CutMouse.PickMarks.PickColor;
  QColorDialog dialog(platform::ToQColor(target), this);
  if (dialog.exec() == QDialog::Accepted) {
    target = platform::FromQColor(dialog.selectedColor());
    ShowPickColorOn(*PickCodeColor, target);
    if (withCodes) RefillPickCodeList();
  }
  // The button stays down while the dialog is open and comes up again after either answer.
  PickCodeColor->setChecked(false);
}

// Stores the position in the combo box as the code's correction type, so the order of its entries
// is part of the stored meaning.
void TSnv3DAnalysis::CorrectPicksChange() {
  CorrectTypeOfSlot(PickCodeEdit->value()) = CorrectPicks->currentIndex();
  if (PickCodesShow->isChecked()) RefillPickCodeList();
}

void TSnv3DAnalysis::PickCorrectApplyToAllCodesClick() {
  PickCorrection.PickCodeCorrectTypes.fill(CorrectPicks->currentIndex());
  if (PickCodesShow->isChecked()) RefillPickCodeList();
}

void TSnv3DAnalysis::PickCodesShowClick() {
  if (!PickCodesShow->isChecked()) {
    PickCodeRichEdit->hide();
    return;
  }
  const QRect panel = PickPanel->geometry();
  // Lines the list up with the panel's right end: at 900 and a width of 220 it starts at 680. On a
  // narrow panel the limit of 0 keeps its left edge in sight.
  PickCodeRichEdit->move(std::max(0, panel.right() - PickCodeRichEdit->width()), panel.bottom() + 1);
  // The list is filled on opening, because changes of the correction type do not refresh it while
  // it is closed.
  RefillPickCodeList();
  PickCodeRichEdit->show();
  PickCodeRichEdit->raise();
}

// Writes one line for each slot, with its number and the name of its correction type in the slot's
// colour. The whole text is rebuilt, so callers need not say which slot changed.
void TSnv3DAnalysis::RefillPickCodeList() {
  QString html;
  for (int32_t slot = 1; slot <= PickCodeSlots; ++slot) {
    // The stored type is an index into the combo box; one without an entry gives an empty name.
    const QString item = CorrectPicks->itemText(PickCorrection.PickCodeCorrectTypes[static_cast<size_t>(slot)]);
    // The name is escaped because it goes into HTML, and it is filled in last so that a percent
    // sign in it is not taken for a place marker.
    html += QStringLiteral("<b style=\"color:%1\">%2 %3</b><br>")
                .arg(platform::ToQColor(CutMouse.PickMarks.CodeColors[static_cast<size_t>(slot)]).name())
                .arg(slot)
                .arg(item.toHtmlEscaped());
  }
  PickCodeRichEdit->setHtml(html);
}

}  // namespace threed
