// The modelling window's edit panel below the tool panel: the group "edit current layer" with
// its options, the "amount" and "xsize" they take, and the commands on the whole model (its
// moves, the extrapolation of the boundaries and the topography added to the deeper layers or
// removed from them).
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "modelling/forms/ModellingForm.h"
#include "modelling/forms/ModellingFormWidgets.h"

namespace modelling {

// Builds the panel from left to right in one horizontal row, then ties its fields and buttons to
// the form's handlers. The widgets have to exist before the second half runs, because the number
// bindings and the connect loops copy the member pointers as they are at that moment. Each widget
// has a Qt parent that deletes it, so the form's pointers don't own them.
void TModellingForm::CreateEditPanel() {
  using namespace modellingwidgets;
  EditPanel = new QWidget(centralWidget());
  EditPanel->setObjectName(QStringLiteral("EditPanel"));
  // A plain child widget doesn't paint its own background by default; without this the Window
  // colour set below would not show.
  EditPanel->setAutoFillBackground(true);
  QPalette moneyGreen = EditPanel->palette();
  moneyGreen.setColor(QPalette::Window, QColor(192, 220, 192));
  EditPanel->setPalette(moneyGreen);
  auto* row = new QHBoxLayout(EditPanel);
  row->setContentsMargins(2, 2, 2, 2);

  EditGroupBox = new QGroupBox(QStringLiteral("edit current layer"), EditPanel);
  EditGroupBox->setObjectName(QStringLiteral("EditGroupBox"));
  auto* group = new QHBoxLayout(EditGroupBox);
  group->setContentsMargins(4, 0, 4, 2);
  EditOptionBox = NewBox(EditGroupBox, "EditOptionBox",
                         {"remove", "average", "run.mean", "vert.move", "hor.move", "comb.f.ad.", "randomize",
                          "polynomial", "repl.by ad."});
  group->addWidget(EditOptionBox);
  // Disabling the group also disables the option box inside it. The two number fields and the
  // buttons are children of EditPanel, so they stay usable.
  EditGroupBox->setEnabled(false);
  row->addWidget(EditGroupBox);

  AmountEdit = AddLabelledEdit(EditPanel, row, "AmountEdit", "amount", 60);
  // setText doesn't emit editingFinished, so this only fills the display and leaves moveAmount_
  // untouched.
  AmountEdit->setText(QStringLiteral("0"));
  RandomizeXSizeEdit = AddLabelledEdit(EditPanel, row, "RandomizeXSizeEdit", "xsize", 60);
  RandomizeXSizeEdit->setText(QStringLiteral("0"));
  // The target is taken by reference so that the form's member itself is set; the order of the
  // calls below is the order on screen.
  const auto button = [this, row](QPushButton*& target, const char* name, const char* caption) {
    target = new QPushButton(QString::fromLatin1(caption), EditPanel);
    target->setObjectName(QString::fromLatin1(name));
    row->addWidget(target);
  };
  button(TotalVerMoveButton, "TotalVerMoveButton", "tot. ver.move");
  button(TotalHorMoveButton, "TotalHorMoveButton", "tot. hor.move");
  button(ExtrapolateButton, "ExtrapolateButton", "extrapolate");
  button(HorExtrapolateButton, "HorExtrapolateButton", "hor.extrap.");
  button(LinExtrapolateButton, "LinExtrapolateButton", "lin.extrap.");
  button(AddTopographyButton, "AddTopographyButton", "add topog.");
  button(RemoveTopographyButton, "RemoveTopographyButton", "remove top.");
  row->addStretch(1);

  // The binding reads and writes the member through this, so it always sees the current value. The
  // value arrives as a double and is narrowed to float when stored.
  amountNumber_ = {AmountEdit, PanelNumberKind::Single, [this] { return std::optional<double>(moveAmount_); },
                   [this](double value) { moveAmount_ = static_cast<float>(value); }};
  connect(AmountEdit, &QLineEdit::editingFinished, this, [this] { TakePanelNumber(amountNumber_); });
  xSizeNumber_ = {RandomizeXSizeEdit, PanelNumberKind::Single, [this] { return std::optional<double>(randomXSize_); },
                  [this](double value) { randomXSize_ = static_cast<float>(value); }};
  connect(RandomizeXSizeEdit, &QLineEdit::editingFinished, this, [this] { TakePanelNumber(xSizeNumber_); });
  // Both buttons share one handler, which gets the clicked button as its argument; the pointer is
  // captured by value because the loop variable ends with each pass.
  for (QPushButton* move : {TotalVerMoveButton, TotalHorMoveButton}) {
    connect(move, &QPushButton::clicked, this, [this, move] { TotalVerMoveClick(move); });
  }
  for (QPushButton* extrapolate : {ExtrapolateButton, HorExtrapolateButton, LinExtrapolateButton}) {
    connect(extrapolate, &QPushButton::clicked, this, [this, extrapolate] { ExtrapolateButtonClick(extrapolate); });
  }
  for (QPushButton* topography : {AddTopographyButton, RemoveTopographyButton}) {
    connect(topography, &QPushButton::clicked, this, [this, topography] { AddTopographyButtonClick(topography); });
  }
}

}  // namespace modelling
