/*
 * Builds the options dialog and carries its values between the controls, the shared TwoColumnData
 * and the owner's strip. Showing it loads the value range, the strip's height and the stored
 * options. A changed height acts on the strip at once, while the check boxes and range edits wait
 * until done() stores them through FormClose, whichever way the dialog ends. The column choice is
 * not stored there: it lives in the controls, and Columns() reads it from them, so the form has to
 * exist when the drawing asks.
 */
#include "analysis/forms/Additional2ColumDataForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "platform/Prompter.h"
#include "platform/qt/Win1252.h"
#include "plot/GeneralNumberFormat.h"
#include "shell/text/NumberFormat.h"

namespace analysis {
namespace {

QSpinBox* SpinEdit(QWidget* parent, int minimum, int maximum, int value) {
  auto* spin = new QSpinBox(parent);
  // The range has to come before the value: a new QSpinBox goes from 0 to 99 and would cut the
  // strip height of 100 to 99.
  spin->setRange(minimum, maximum);
  spin->setValue(value);
  return spin;
}

QString GeneralText(float value) { return platform::FromWin1252(plot::FloatToTextGeneral(value, 7)); }

// The number of `edit` into `value`; a text that is not a number is reported and leaves it.
void ReadRangeEdit(const QLineEdit* edit, float& value) {
  const std::string text = platform::ToWin1252(edit->text());
  if (!shell::TextToSingle(text, value)) platform::ShowError("'" + text + "' is not a valid floating point value");
}

}  // namespace

TAdditional2ColumDataForm::TAdditional2ColumDataForm(TDataAnalysis& owner) : QDialog(&owner), owner_(owner) {
  setWindowTitle(QStringLiteral("additional 2ColumnData"));
  Add2ColumOverlayBool = new QCheckBox(QStringLiteral("overlay primary section"), this);
  Add2ColumOverlayBool->setChecked(true);
  VerticalSizeLabel = new QLabel(QStringLiteral("vertical size (pixels): "), this);
  Add2ColumVerticalSizeSpinEdit = SpinEdit(this, 0, 1000, 100);
  Add2ColumDataShowe = new QPushButton(QStringLiteral("show"), this);
  Add2ColumManualScaling = new QCheckBox(QStringLiteral("manual scaling"), this);
  MinValueLabel = new QLabel(QStringLiteral("min. value"), this);
  Add2ColumMinValueEdit = new QLineEdit(this);
  MaxValueLabel = new QLabel(QStringLiteral("max. value"), this);
  Add2ColumMaxValueEdit = new QLineEdit(this);
  Add2ColumFlipYAxisCheck = new QCheckBox(QStringLiteral("flip y-axis"), this);
  Add2ColumFlipYAxisCheck->setChecked(true);
  MultiColumnBox = new QCheckBox(QStringLiteral("multi columns"), this);
  MultiColumnBox->setToolTip(QStringLiteral("if activated you select where the 2. column data have been stored"));
  FirstColumnLabel = new QLabel(QStringLiteral("1. column"), this);
  FirstColumn = SpinEdit(this, 1, 100, 1);
  SecondColumnLabel = new QLabel(QStringLiteral("2. column"), this);
  SecondColumn = SpinEdit(this, 2, 100, 2);

  auto* grid = new QGridLayout(this);
  grid->addWidget(Add2ColumOverlayBool, 0, 0, 1, 2);
  grid->addWidget(VerticalSizeLabel, 1, 0);
  grid->addWidget(Add2ColumVerticalSizeSpinEdit, 1, 1);
  grid->addWidget(Add2ColumManualScaling, 2, 0, 1, 2);
  grid->addWidget(MinValueLabel, 3, 0);
  grid->addWidget(Add2ColumMinValueEdit, 3, 1);
  grid->addWidget(MaxValueLabel, 4, 0);
  grid->addWidget(Add2ColumMaxValueEdit, 4, 1);
  grid->addWidget(Add2ColumFlipYAxisCheck, 5, 0, 1, 2);
  grid->addWidget(MultiColumnBox, 6, 0, 1, 2);
  grid->addWidget(FirstColumnLabel, 7, 0);
  grid->addWidget(FirstColumn, 7, 1);
  grid->addWidget(SecondColumnLabel, 8, 0);
  grid->addWidget(SecondColumn, 8, 1);
  grid->addWidget(Add2ColumDataShowe, 9, 0, 1, 2);
  grid->setSizeConstraint(QLayout::SetFixedSize);
  // The signals are not connected yet, so the two handlers are called directly. Both boxes start
  // unchecked, which leaves the range edits and the column boxes disabled.
  Add2ColumManualScalingClick();
  MultiColumnBoxClick();

  // Connected last, so that setting up the defaults cannot run a handler; the height handler would
  // otherwise resize the owner's strip while the dialog is being built.
  connect(Add2ColumVerticalSizeSpinEdit, &QSpinBox::valueChanged, this,
          [this] { Add2ColumVerticalSizeSpinEditChange(); });
  connect(Add2ColumManualScaling, &QCheckBox::toggled, this, [this] { Add2ColumManualScalingClick(); });
  connect(MultiColumnBox, &QCheckBox::toggled, this, [this] { MultiColumnBoxClick(); });
  connect(Add2ColumDataShowe, &QPushButton::clicked, this, [this] { Add2ColumDataShoweClick(); });
}

TAdditional2ColumDataForm::~TAdditional2ColumDataForm() {
  // The owner deletes this dialog as its child, so the shared pointer is cleared here to keep it
  // from dangling. A pointer to another instance is left alone.
  if (Additional2ColumDataForm == this) Additional2ColumDataForm = nullptr;
}

void TAdditional2ColumDataForm::showEvent(QShowEvent* event) {
  // Spontaneous events come from the window system, for example when a minimised window is
  // restored. Loading then would overwrite entries that have not been stored yet.
  if (!event->spontaneous()) FormShow();
  QDialog::showEvent(event);
}

void TAdditional2ColumDataForm::FormShow() {
  TwoColumnDataState& data = TwoColumnData;
  bool error = false;
  // The column controls are not reloaded, so the range is asked for the columns left from the last
  // showing, or for the defaults at the first.
  GetAdd2ColumDataRange(data.MinValue, data.MaxValue, error, MultiColumnBox->isChecked(), SecondColumn->value());
  Add2ColumMinValueEdit->setText(GeneralText(data.MinValue));
  Add2ColumMaxValueEdit->setText(GeneralText(data.MaxValue));
  // If this changes the box, its handler runs and sets the strip to the box's value, normally the
  // height it already has.
  Add2ColumVerticalSizeSpinEdit->setValue(owner_.Add2ColumData->height());
  Add2ColumOverlayBool->setChecked(data.Overlay);
  // A change here also enables or disables the range edits through the toggled signal; without a
  // change they already match the box.
  Add2ColumManualScaling->setChecked(data.ManualScaling);
  Add2ColumFlipYAxisCheck->setChecked(data.FlipY);
}

void TAdditional2ColumDataForm::Add2ColumVerticalSizeSpinEditChange() {
  platform::ImageControl* strip = owner_.Add2ColumData;
  // Only the control changes its height; its picture keeps its size until the show button is
  // pressed.
  strip->resize(strip->width(), Add2ColumVerticalSizeSpinEdit->value());
}

void TAdditional2ColumDataForm::Add2ColumManualScalingClick() {
  const bool on = Add2ColumManualScaling->isChecked();
  // The casts give the braced list one element type, without which the loop over labels and edits
  // would not compile.
  for (QWidget* control : {static_cast<QWidget*>(MinValueLabel), static_cast<QWidget*>(Add2ColumMinValueEdit),
                           static_cast<QWidget*>(MaxValueLabel), static_cast<QWidget*>(Add2ColumMaxValueEdit)}) {
    control->setEnabled(on);
  }
}

void TAdditional2ColumDataForm::MultiColumnBoxClick() {
  const bool on = MultiColumnBox->isChecked();
  for (QWidget* control : {static_cast<QWidget*>(FirstColumnLabel), static_cast<QWidget*>(FirstColumn),
                           static_cast<QWidget*>(SecondColumnLabel), static_cast<QWidget*>(SecondColumn)}) {
    control->setEnabled(on);
  }
}

void TAdditional2ColumDataForm::Add2ColumDataShoweClick() {
  platform::ImageControl* strip = owner_.Add2ColumData;
  const int height = Add2ColumVerticalSizeSpinEdit->value();
  const int width = owner_.Images[1]->width();
  strip->resize(width, height);
  // The picture gets the same size as the control, so drawing and display match pixel for pixel.
  strip->Picture().SetSize(width, height);
  // accept() ends in done(), so the options are stored before the dialog closes.
  accept();
}

void TAdditional2ColumDataForm::FormClose() {
  TwoColumnDataState& data = TwoColumnData;
  data.Overlay = Add2ColumOverlayBool->isChecked();
  data.ManualScaling = Add2ColumManualScaling->isChecked();
  data.FlipY = Add2ColumFlipYAxisCheck->isChecked();
  // The edits are read even when manual scaling is off, since disabled edits keep their text.
  ReadRangeEdit(Add2ColumMinValueEdit, data.MinValue);
  ReadRangeEdit(Add2ColumMaxValueEdit, data.MaxValue);
}

void TAdditional2ColumDataForm::done(int result) {
  // accept() and reject() both come through here, so Escape stores the options just as the show
  // button does. They are stored first, while the dialog is still open.
  FormClose();
  QDialog::done(result);
}

TwoColumnChoice TAdditional2ColumDataForm::Columns() const {
  return ChooseTwoColumns(MultiColumnBox->isChecked(), FirstColumn->value(), SecondColumn->value());
}

}  // namespace analysis
