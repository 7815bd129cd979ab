// The autopick dialog: its controls, the record they show, the arrangement by object type and
// the handlers of the type, window and option controls, start, save and load.
#include "picks/forms/AutoPickForm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

#include "pickfiles/PickState.h"
#include "picks/AutoPick.h"
#include "picks/forms/PickFormsState.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/Units.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/text/NumberFormat.h"

namespace picks {
namespace {

constexpr char kParameterFilter[] = "auto-pick parameters(*.api)|*.api";

QLabel* CaptionLabel(QWidget* parent, const char* caption) { return new QLabel(QString::fromUtf8(caption), parent); }

QLineEdit* HintedEdit(QWidget* parent, const char* hint = "") {
  auto* edit = new QLineEdit(parent);
  edit->setToolTip(QString::fromUtf8(hint));
  edit->setMaximumWidth(80);
  return edit;
}

QCheckBox* HintedBox(QWidget* parent, const char* caption, const char* hint = "") {
  auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
  box->setToolTip(QString::fromUtf8(hint));
  return box;
}

// Setting the text from code does not emit textEdited, so showing a value never calls
// WindowEditChange.
void ShowValue(QLineEdit* edit, float value) {
  edit->setText(platform::FromWin1252(shell::FormatGeneral(value, 7)));
}

// The edit's number into `value`: empty and sign-only texts keep it; false (reported) for a
// text that is not a number.
bool ReadValue(const QLineEdit* edit, shell::PackedFloat& value) {
  // The number is parsed into a copy that starts with the old value. An empty edit over 2.5
  // therefore stores 2.5 again, and a text that is refused leaves the field untouched.
  const std::string text = platform::ToWin1252(edit->text().trimmed());
  float v = value;
  if (!shell::TextToSingle(text, v)) {
    platform::ShowError("'" + text + "' is not a valid floating point value");
    return false;
  }
  value = v;
  return true;
}

// One period of the profile's nominal frequency in its time unit; none without a frequency.
std::optional<float> NominalPeriod() {
  // The negated comparison also turns away a NaN, so the division below only sees positive
  // frequencies. With a factor of 1000, for example, a frequency of 100 gives a period of 10.
  const float frequency = shell::FileHeader.NominalFrequency;
  if (!(frequency > 0)) return std::nullopt;
  return plot::GetFrequencyFactor() / frequency;
}

}  // namespace

// Assigns a freshly built record, so every field returns to the initial value its type gives it,
// whatever was loaded or typed before.
void InitAutoPickParameters() { AutoPickParameters = AutoPickParameterRecord{}; }

// The panels have to be built before the last call, which writes to their controls and sets their
// visibility. All widgets get a Qt parent, which deletes them along with the form.
TAutoPickForm::TAutoPickForm(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("AutoPickForm"));
  setWindowTitle(QStringLiteral("AutoPickForm"));
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(2, 2, 2, 2);
  BuildPanel1();
  BuildPanel2();
  BuildControlPanel();
  rows->addWidget(AutoPickPanel1);
  rows->addWidget(AutoPickPanel2);
  rows->addWidget(ControlPanel);
  // The record is shared and outlives the form, so building a form discards the parameters it held
  // until now.
  InitAutoPickParameters();
  AutoPickEnableOrDisableOptions(0);
}

// Only the five window edits, the type box and the total range box act at once; the other controls
// of this panel are read when GetAutoPickParametersFromForm runs.
void TAutoPickForm::BuildPanel1() {
  AutoPickPanel1 = new QFrame(this);
  AutoPickPanel1->setFrameShape(QFrame::StyledPanel);
  AutoPickPanel1->setAutoFillBackground(true);
  AutoPickTypeLabel = CaptionLabel(AutoPickPanel1, "object type: ");
  AutoPickTypeBox = new QComboBox(AutoPickPanel1);
  // The position in this list is stored as ObjectType and compared with SingleObjects,
  // FirstArrivals, ContinuousReflector and PhaseFollowerObjects, so the order of the items must
  // agree with those constants.
  AutoPickTypeBox->addItems({QStringLiteral("single objects"), QStringLiteral("first arrivals"),
                             QStringLiteral("continuous reflector"), QStringLiteral("phase follower")});
  FirstTimeLabel = CaptionLabel(AutoPickPanel1, "start time:");
  FirstTimeEdit = HintedEdit(AutoPickPanel1);
  EndTimeLabel = CaptionLabel(AutoPickPanel1, "end time:");
  EndTimeEdit = HintedEdit(AutoPickPanel1);
  FirstDistanceLabel = CaptionLabel(AutoPickPanel1, "start dist.: ");
  FirstDistanceEdit = HintedEdit(AutoPickPanel1);
  EndDistanceLabel = CaptionLabel(AutoPickPanel1, "end dist.: ");
  EndDistanceEdit = HintedEdit(AutoPickPanel1);
  SlopeLabel = CaptionLabel(AutoPickPanel1, "slope \xC2\xB0: ");
  SlopeEdit = HintedEdit(AutoPickPanel1);
  PolarityRadioGroup = new platform::RadioGroup(QStringLiteral("Polarity"), AutoPickPanel1);
  // Position 0 stands for polarity 1 and position 1 for polarity -1; reading and showing the
  // record both rely on this order.
  PolarityRadioGroup->SetItems({QStringLiteral("pos."), QStringLiteral("neg.")});
  CorrectBox = new platform::RadioGroup(QStringLiteral("CorrectBox"), AutoPickPanel1);
  // The position itself is stored as CorrectionMode, so moving or inserting an item changes the
  // meaning of stored parameters.
  CorrectBox->SetItems({QStringLiteral("no"), QStringLiteral("max."), QStringLiteral("zero"),
                        QStringLiteral("max/min.time"), QStringLiteral("max/dist.range")});
  TotalDistanceCheckBox = HintedBox(AutoPickPanel1, "total distance range");
  InterpolationCheckBox = HintedBox(AutoPickPanel1, "interpolate");
  auto* grid = new QGridLayout(AutoPickPanel1);
  grid->addWidget(AutoPickTypeLabel, 0, 0);
  grid->addWidget(AutoPickTypeBox, 0, 1, 1, 3);
  const std::array<std::pair<QLabel*, QLineEdit*>, 5> window{{{FirstTimeLabel, FirstTimeEdit},
                                                               {EndTimeLabel, EndTimeEdit},
                                                               {FirstDistanceLabel, FirstDistanceEdit},
                                                               {EndDistanceLabel, EndDistanceEdit},
                                                               {SlopeLabel, SlopeEdit}}};
  // Two pairs share a row, starting at row 1: index 3 (end distance) lands in row 2, column 2. The
  // slope, index 4, takes the left half of row 3 and leaves the right half to the total range box.
  for (size_t i = 0; i < window.size(); ++i) {
    const int row = 1 + static_cast<int>(i / 2);
    const int column = 2 * static_cast<int>(i % 2);
    grid->addWidget(window[i].first, row, column);
    grid->addWidget(window[i].second, row, column + 1);
    QLineEdit* edit = window[i].second;
    // textEdited reports typing only. The edit is captured by value because the loop variable is
    // gone when the signal arrives.
    connect(edit, &QLineEdit::textEdited, this, [this, edit] { WindowEditChange(edit); });
  }
  grid->addWidget(TotalDistanceCheckBox, 3, 2, 1, 2);
  grid->addWidget(PolarityRadioGroup, 4, 0, 1, 2);
  grid->addWidget(InterpolationCheckBox, 4, 2, 1, 2);
  grid->addWidget(CorrectBox, 5, 0, 1, 4);
  // activated comes only from a choice by the user, so the setCurrentIndex in
  // AutoPickEnableOrDisableOptions does not lead back into this handler. The same holds for
  // clicked and setChecked below.
  connect(AutoPickTypeBox, &QComboBox::activated, this, [this] { AutoPickTypeBoxChange(); });
  connect(TotalDistanceCheckBox, &QCheckBox::clicked, this, [this] { TotalDistanceCheckBoxClick(); });
}

// The captions and hints set here are only a start: AutoPickEnableOrDisableOptions rewrites most
// of them for each object type, since the same edits carry different quantities.
void TAutoPickForm::BuildPanel2() {
  AutoPickPanel2 = new QFrame(this);
  AutoPickPanel2->setFrameShape(QFrame::StyledPanel);
  AmpScaleLabel = CaptionLabel(AutoPickPanel2, "amp.scale: ");
  AmpScaleEdit = HintedEdit(AutoPickPanel2);
  AmpDiffScaleLabel = CaptionLabel(AutoPickPanel2, "contrast scale: ");
  AmpDiffScaleEdit = HintedEdit(AutoPickPanel2);
  XSizeLabel = CaptionLabel(AutoPickPanel2, "xsize: ");
  XSizeEdit = HintedEdit(AutoPickPanel2);
  YsizeLabel = CaptionLabel(AutoPickPanel2, "ysize: ");
  YsizeEdit = HintedEdit(AutoPickPanel2);
  XRestrictionLabel = CaptionLabel(AutoPickPanel2, "xinterval:");
  XRestrictionEdit =
      HintedEdit(AutoPickPanel2, "enter the x-range after a detected pick where no pick detection will be done");
  DefaultValues = new QPushButton(QStringLiteral("default"), AutoPickPanel2);
  ControlPreviousPick = HintedBox(AutoPickPanel2, "control previous pick");
  ControlPhase = HintedBox(AutoPickPanel2, "control phase");
  CheckForUpDownTendency = HintedBox(AutoPickPanel2, "up down tendency");
  UseOveralMaxValue = HintedBox(AutoPickPanel2, "use overall max.value",
                          "if activated the overall max. value will be used for the first pick discrimination");
  auto* grid = new QGridLayout(AutoPickPanel2);
  const std::array<std::pair<QLabel*, QLineEdit*>, 5> scales{{{AmpScaleLabel, AmpScaleEdit},
                                                               {AmpDiffScaleLabel, AmpDiffScaleEdit},
                                                               {XSizeLabel, XSizeEdit},
                                                               {YsizeLabel, YsizeEdit},
                                                               {XRestrictionLabel, XRestrictionEdit}}};
  for (size_t i = 0; i < scales.size(); ++i) {
    const int row = static_cast<int>(i / 2);
    const int column = 2 * static_cast<int>(i % 2);
    grid->addWidget(scales[i].first, row, column);
    grid->addWidget(scales[i].second, row, column + 1);
  }
  // The fifth pair fills only the left half of row 2, which leaves columns 2 and 3 free for this
  // button.
  grid->addWidget(DefaultValues, 2, 2, 1, 2);
  grid->addWidget(ControlPreviousPick, 3, 0, 1, 2);
  grid->addWidget(ControlPhase, 3, 2, 1, 2);
  grid->addWidget(CheckForUpDownTendency, 4, 0, 1, 2);
  grid->addWidget(UseOveralMaxValue, 4, 2, 1, 2);
  connect(DefaultValues, &QPushButton::clicked, this, [this] { SetAutoPickDefaultValues(); });
  connect(ControlPhase, &QCheckBox::clicked, this, [this] { ControlPhaseClick(); });
}

// The two start buttons are checkable, so they stay pressed during a run; their handlers must
// release them at the end.
void TAutoPickForm::BuildControlPanel() {
  ControlPanel = new QGroupBox(QStringLiteral("ControlPanel"), this);
  ControlPanel->setAutoFillBackground(true);
  const auto speedButton = [this](const char* caption) {
    auto* button = new QToolButton(ControlPanel);
    button->setText(QString::fromUtf8(caption));
    button->setCheckable(true);
    return button;
  };
  StartButton = speedButton("start");
  StartSeveralLinesButton = speedButton("batch start");
  SaveButton = new QPushButton(QStringLiteral("save par."), ControlPanel);
  loadbutton = new QPushButton(QStringLiteral("load par."), ControlPanel);
  Closebutton = new QPushButton(QStringLiteral("close"), ControlPanel);
  auto* row = new QHBoxLayout(ControlPanel);
  for (QWidget* control : std::initializer_list<QWidget*>{StartButton, StartSeveralLinesButton, SaveButton,
                                                          loadbutton, Closebutton}) {
    row->addWidget(control);
  }
  connect(StartButton, &QToolButton::clicked, this, [this] { StartButtonClick(); });
  connect(StartSeveralLinesButton, &QToolButton::clicked, this, [this] { StartSeveralLinesButtonClick(); });
  connect(SaveButton, &QPushButton::clicked, this, [this] { SaveButtonClick(); });
  connect(loadbutton, &QPushButton::clicked, this, [this] { loadbuttonClick(); });
  // Goes through closeEvent, so this button and the window's own close control end the dialog in
  // the same way.
  connect(Closebutton, &QPushButton::clicked, this, &QWidget::close);
}

// Brings the shared record up to date with the controls and must run before the record is used or
// shown again. It stops at the first edit that is not a number: with a bad slope, the times and
// distances before it are already stored, while the slope, the scales and all choices keep their
// old values.
bool TAutoPickForm::GetAutoPickParametersFromForm() {
  AutoPickParameterRecord& p = AutoPickParameters;
  // Hidden and disabled edits are read as well, so their texts have to stay valid numbers for
  // every object type.
  for (const auto& [edit, field] :
       std::initializer_list<std::pair<QLineEdit*, shell::PackedFloat*>>{{FirstTimeEdit, &p.FirstTime},
                                                                          {EndTimeEdit, &p.EndTime},
                                                                          {FirstDistanceEdit, &p.FirstDistance},
                                                                          {EndDistanceEdit, &p.EndDistance},
                                                                          {SlopeEdit, &p.Slope},
                                                                          {AmpScaleEdit, &p.AmpScale},
                                                                          {AmpDiffScaleEdit, &p.AmpDiffScale},
                                                                          {XSizeEdit, &p.XSize},
                                                                          {YsizeEdit, &p.YSize},
                                                                          {XRestrictionEdit, &p.XRestriction}}) {
    if (!ReadValue(edit, *field)) return false;
  }
  // With neither item chosen the polarity keeps its value.
  if (PolarityRadioGroup->ItemIndex() == 0) p.Polarity = 1;
  if (PolarityRadioGroup->ItemIndex() == 1) p.Polarity = -1;
  p.CorrectionMode = CorrectBox->ItemIndex();
  p.ObjectType = AutoPickTypeBox->currentIndex();
  p.TotalDistanceRange = TotalDistanceCheckBox->isChecked();
  p.Interpolate = InterpolationCheckBox->isChecked();
  p.ControlPreviousPick = ControlPreviousPick->isChecked();
  p.ControlPhase = ControlPhase->isChecked();
  p.CheckForUpDownTendency = CheckForUpDownTendency->isChecked();
  p.UseOveralMaxValue = UseOveralMaxValue->isChecked();
  return true;
}

// Shows the record and then arranges the controls for its object type. Everything on the form is
// overwritten from the record, so a caller that wants to keep what the user typed reads the form
// first. Option 1 refreshes only the five window edits.
void TAutoPickForm::AutoPickEnableOrDisableOptions(int inputOption) {
  AutoPickParameterRecord& p = AutoPickParameters;
  ShowValue(FirstTimeEdit, p.FirstTime);
  ShowValue(EndTimeEdit, p.EndTime);
  ShowValue(FirstDistanceEdit, p.FirstDistance);
  ShowValue(EndDistanceEdit, p.EndDistance);
  ShowValue(SlopeEdit, p.Slope);
  // Entries in the other controls that are not yet in the record survive such a refresh.
  if (inputOption == 1) return;
  ShowValue(AmpScaleEdit, p.AmpScale);
  ShowValue(AmpDiffScaleEdit, p.AmpDiffScale);
  ShowValue(XSizeEdit, p.XSize);
  ShowValue(YsizeEdit, p.YSize);
  ShowValue(XRestrictionEdit, p.XRestriction);
  // Any polarity other than -1 is shown as positive.
  PolarityRadioGroup->SetItemIndex(p.Polarity == -1 ? 1 : 0);
  // This corrects the record too, not just the display, so that a mode of -1 becomes the first
  // item, "no".
  if (p.CorrectionMode == -1) p.CorrectionMode = 0;
  CorrectBox->SetItemIndex(p.CorrectionMode);
  AutoPickTypeBox->setCurrentIndex(p.ObjectType);
  TotalDistanceCheckBox->setChecked(p.TotalDistanceRange != 0);
  InterpolationCheckBox->setChecked(p.Interpolate != 0);
  ControlPreviousPick->setChecked(p.ControlPreviousPick != 0);
  ControlPhase->setChecked(p.ControlPhase != 0);
  CheckForUpDownTendency->setChecked(p.CheckForUpDownTendency != 0);
  UseOveralMaxValue->setChecked(p.UseOveralMaxValue != 0);
  // setChecked does not emit clicked, so the distance edits have to be enabled or disabled by a
  // direct call.
  TotalDistanceCheckBoxClick();

  // The base arrangement, then what each type changes of it.
  for (QWidget* w : std::initializer_list<QWidget*>{XSizeEdit, YsizeEdit, XRestrictionEdit, XSizeLabel, YsizeLabel,
                                                    XRestrictionLabel}) {
    w->setVisible(true);
  }
  // The texts and hints are reset for every type, as the previously shown type may have replaced
  // them.
  XSizeEdit->setToolTip(QStringLiteral("enter the expected size in x-direction of the objects"));
  YsizeEdit->setToolTip(QStringLiteral("enter the max. expected size in y-(time-)direction of the objects"));
  AmpScaleLabel->setText(QStringLiteral("amp.scale: "));
  AmpScaleEdit->setToolTip(QStringLiteral("enter a scaling factor for determining the amplitude threshold"));
  XSizeLabel->setText(QStringLiteral("xsize: "));
  YsizeLabel->setText(QStringLiteral("ysize: "));
  AmpDiffScaleLabel->setText(QStringLiteral("contrast scale"));
  AmpDiffScaleEdit->setToolTip({});
  // Hidden boxes keep their check marks, and GetAutoPickParametersFromForm still stores them.
  for (QWidget* box : std::initializer_list<QWidget*>{ControlPreviousPick, ControlPhase, CheckForUpDownTendency,
                                                      UseOveralMaxValue}) {
    box->setVisible(false);
  }
  // The phase follower shows none of the scale and size controls; it needs no case of its own
  // below.
  AutoPickPanel2->setVisible(p.ObjectType != PhaseFollowerObjects);
  CorrectBox->setVisible(true);
  switch (p.ObjectType) {
    case SingleObjects:
      AmpDiffScaleEdit->setToolTip(
          QStringLiteral("enter a scaling factor for determining the amplitude contrast threshold"));
      break;
    // The fields are reused here: AmpDiffScale holds the frequency scale, XSize the largest time
    // difference from the median and YSize the search size for that median.
    case FirstArrivals:
      AmpDiffScaleLabel->setText(QStringLiteral("frequency scale"));
      XSizeLabel->setText(QStringLiteral("max. timediff"));
      XSizeEdit->setToolTip(QStringLiteral("enter the max.timeshift between median value and actual pick value"));
      YsizeLabel->setText(QStringLiteral("search size"));
      YsizeEdit->setToolTip(QStringLiteral("enter the search size for defining the median value"));
      XRestrictionEdit->setVisible(false);
      XRestrictionLabel->setVisible(false);
      CheckForUpDownTendency->setVisible(true);
      UseOveralMaxValue->setVisible(true);
      break;
    // Here AmpScale holds the largest time difference, AmpDiffScale the search size, XSize the
    // start search and YSize the search time range. The last two appear only while the option they
    // belong to is checked.
    case ContinuousReflector:
      AmpScaleLabel->setText(QStringLiteral("max. timediff"));
      AmpScaleEdit->setToolTip({});
      AmpDiffScaleLabel->setText(QStringLiteral("search size"));
      XSizeLabel->setText(QStringLiteral("start search"));
      // Reads the box rather than the record, which works because the check marks were set from
      // the record further up.
      XSizeEdit->setVisible(ControlPreviousPick->isChecked());
      XSizeLabel->setVisible(ControlPreviousPick->isChecked());
      YsizeLabel->setText(QStringLiteral("search timerange"));
      YsizeEdit->setVisible(ControlPhase->isChecked());
      YsizeLabel->setVisible(ControlPhase->isChecked());
      XRestrictionEdit->setVisible(false);
      XRestrictionLabel->setVisible(false);
      ControlPhase->setVisible(true);
      CheckForUpDownTendency->setVisible(true);
      break;
    default:
      break;
  }
  // While the constructor runs the form is not visible yet; its first size comes from FormShow.
  if (isVisible()) adjustSize();
}

// The form is read first because showing the record at the end would otherwise wipe out the user's
// other entries; an invalid entry stops the whole action. Single objects get the scales 1 and 3,
// first arrivals 0.2 and 1, and the other two types keep theirs.
void TAutoPickForm::SetAutoPickDefaultValues() {
  if (!GetAutoPickParametersFromForm()) return;
  AutoPickParameterRecord& p = AutoPickParameters;
  if (p.ObjectType == SingleObjects) {
    p.AmpScale = 1.0F;
    p.AmpDiffScale = 3.0F;
  } else if (p.ObjectType == FirstArrivals) {
    p.AmpScale = 0.2F;
    p.AmpDiffScale = 1.0F;
  }
  AutoPickEnableOrDisableOptions(0);
}

// The colours show because both panels were built with automatic background filling.
void TAutoPickForm::FormShow() {
  adjustSize();
  QPalette panel = AutoPickPanel1->palette();
  panel.setColor(QPalette::Window, QColor(215, 228, 242));  // the inactive caption's gradient colour
  AutoPickPanel1->setPalette(panel);
  QPalette control = ControlPanel->palette();
  control.setColor(QPalette::Window, QColor(0, 255, 255));
  ControlPanel->setPalette(control);
}

void TAutoPickForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FormShow();
}

// The result of the reading is ignored on purpose of flow: a bad entry is reported, but the form
// closes all the same and the fields after it keep their old values. The hook then lets the window
// that opened the form take back its tick.
void TAutoPickForm::closeEvent(QCloseEvent* event) {
  GetAutoPickParametersFromForm();
  const AutoPickHandOverHooks& hooks = AutoPickHandOverOf(Caller);
  if (hooks.UntickAutoPick) hooks.UntickAutoPick();
  QWidget::closeEvent(event);
}

// A continuous reflector uses YSize as its search time range, and each choice of that type
// replaces it with one nominal period. Without a nominal frequency the old value stays.
void TAutoPickForm::AutoPickTypeBoxChange() {
  if (AutoPickTypeBox->currentIndex() == ContinuousReflector) {
    if (const std::optional<float> period = NominalPeriod()) {
      AutoPickParameters.YSize = *period;
      // The edit must be set along with the record, since the reading below copies the edit's text
      // back and would restore the old number.
      ShowValue(YsizeEdit, *period);
    }
  }
  if (GetAutoPickParametersFromForm()) AutoPickEnableOrDisableOptions(0);
}

// Unlike a change of type, this fills in the period only where the record's YSize is still 0, so a
// range that is already stored survives switching the option off and on.
void TAutoPickForm::ControlPhaseClick() {
  YsizeEdit->setVisible(ControlPhase->isChecked());
  YsizeLabel->setVisible(ControlPhase->isChecked());
  const std::optional<float> period = NominalPeriod();
  if (AutoPickTypeBox->currentIndex() == ContinuousReflector && period && ControlPhase->isChecked() &&
      AutoPickParameters.YSize == 0) {
    AutoPickParameters.YSize = *period;
    ShowValue(YsizeEdit, *period);
  }
}

// Stores each keystroke in the record so that the search window can follow the typing. A text that
// is not a number is passed over without the message ReadValue would show, as it may just be half
// typed.
void TAutoPickForm::WindowEditChange(QLineEdit* edit) {
  AutoPickParameterRecord& p = AutoPickParameters;
  // Slope is the remaining case, so only the five window edits may be connected to this handler.
  shell::PackedFloat* field = edit == FirstTimeEdit       ? &p.FirstTime
                              : edit == EndTimeEdit       ? &p.EndTime
                              : edit == FirstDistanceEdit ? &p.FirstDistance
                              : edit == EndDistanceEdit   ? &p.EndDistance
                                                          : &p.Slope;
  float value = *field;
  if (!shell::TextToSingle(platform::ToWin1252(edit->text().trimmed()), value)) return;
  *field = value;
  // The hooks depend on who opened the form, and each may be empty, so it is tested before the
  // call.
  const AutoPickHandOverHooks& hooks = AutoPickHandOverOf(Caller);
  if (hooks.ShowSearchWindow) hooks.ShowSearchWindow();
}

// Only the access changes: the distances stay in the edits and in the record, and they can be
// edited again once the box is cleared.
void TAutoPickForm::TotalDistanceCheckBoxClick() {
  const bool enabled = !TotalDistanceCheckBox->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{FirstDistanceLabel, FirstDistanceEdit, EndDistanceLabel,
                                                    EndDistanceEdit}) {
    w->setEnabled(enabled);
  }
}

void TAutoPickForm::StartButtonClick() {
  // No second start while the events of a run go through.
  ControlPanel->setEnabled(false);
  // The reference stays in use after the run, for the repaint.
  const AutoPickHandOverHooks& hooks = AutoPickHandOverOf(Caller);
  if (GetAutoPickParametersFromForm() && hooks.Window1) {
    // Without a window there is nothing to pick, and the current pick set is left alone.
    if (std::optional<AutoPickWindow> window = hooks.Window1()) {
      PickSetGlobals& sets = PickSets;
      // Caller 10 takes its profile from entry 10 of the file names, every other caller from entry
      // 1.
      const std::string profile = shell::FileHeader.DataFileNames[Caller == 10 ? 10 : 1];
      RunAutoPick(profile, AutoPickParameters, *window, sets.ActLineGraphPointCount, sets.ActLineGraph);
      // Runs whatever RunAutoPick returned, so the window also shows the state after a run that
      // did not complete.
      if (hooks.RepaintWindow1) hooks.RepaintWindow1();
    }
  }
  // Every path ends here, as the function has no early return; otherwise the button would stay
  // pressed and the panel locked.
  StartButton->setChecked(false);
  ControlPanel->setEnabled(true);
}

// The form is read before the dialog opens, so an invalid entry is reported before a name is asked
// for.
void TAutoPickForm::SaveButtonClick() {
  if (!GetAutoPickParametersFromForm()) return;
  platform::FileDialogRequest request;
  request.filter = kParameterFilter;
  std::optional<std::string> name = platform::CurrentPrompter().ChooseSaveFile(request);
  if (!name) return;
  // "line1" becomes "line1.api", while a name that already has an extension, such as "line1.txt",
  // is kept.
  if (shell::GetFileExtensionAnyLength(*name).empty()) *name += ".api";
  // Showing the record again fills edits the user had emptied with the values that were kept for
  // them and saved.
  if (SaveAutoPickParameterFile(*name, AutoPickParameters)) AutoPickEnableOrDisableOptions(0);
}

// The form is not read first, because the loaded record is about to replace its entries. A
// cancelled dialog returns no names and changes nothing.
void TAutoPickForm::loadbuttonClick() {
  platform::FileDialogRequest request;
  request.filter = kParameterFilter;
  const std::vector<std::string> names = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (names.empty()) return;
  // The controls are refreshed only after a successful load; the loaded object type then also
  // decides the arrangement.
  if (LoadAutoPickParameterFile(names.front(), AutoPickParameters)) AutoPickEnableOrDisableOptions(0);
}

}  // namespace picks
