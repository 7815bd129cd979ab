// The trace header dialog's "Update" group and ensemble numbering: the option controls of the
// chosen update type, the update itself, the projections, the ensembles, and the opening of the
// dialog from the 2D data analysis window.
#include <QApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "headers/IoState.h"
#include "io/forms/TraceHeaderForm.h"
#include "io/forms/TraceHeaderTabellaForm.h"
#include "io/headertables/CoordinateProjection.h"
#include "io/headertables/EnsembleNumbering.h"
#include "io/headertables/UpdateTypeOptions.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "platform/qt/WindowPlacement.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/TraceLookups.h"
#include "shell/text/NumberFormat.h"

namespace io {

namespace {

// Keeps the option controls of the trace header dialog in step with the shared TraceHeaderDialog
// state and runs the updates that act on the data file. ShowOptionValues copies the state into the
// controls, while ShowOptionControls decides from the update type which of them are visible,
// enabled and how they are labelled. The click handlers go the other way: they store a control's
// value in the state, and where other controls depend on it they adjust these or run one of the
// two methods again. ActualizeButtonClick runs the chosen update and reloads the view as its
// result asks. ShowTraceHeaderDialog must store the file name before the form is shown, because
// showing it already reads that name.
QString Latin(const std::string& text) { return platform::FromWin1252(text); }

}  // namespace

// Signals are blocked around the setters, so filling the controls from the state does not run
// click handlers that would write into the same state or call this method again.
void TTraceHeaderForm::ShowOptionValues() {
  const TraceHeaderDialogState& d = TraceHeaderDialog;
  // Each blocker lives as long as one lambda call, so the control signals normally again as soon
  // as its value is set.
  const auto check = [](QCheckBox* box, bool on) {
    const QSignalBlocker block(box);
    box->setChecked(on);
  };
  const auto choose = [](platform::RadioGroup* group, int index) {
    const QSignalBlocker block(group);
    group->SetItemIndex(index);
  };
  const auto number = [](QSpinBox* box, int value) {
    const QSignalBlocker block(box);
    box->setValue(value);
  };
  const auto text = [](QLineEdit* edit, const std::string& value) {
    const QSignalBlocker block(edit);
    edit->setText(Latin(value));
  };
  check(IgnoreTimeCollect, d.IgnoreTimeCollect);
  check(CalculateDistanciesUseZCoordinate, d.CalculateDistanciesUseZCoordinate);
  check(CorrectOffsetReadFromFile, d.CorrectOffsetReadFromFile);
  check(AsciiInterpolUseDistancies, d.AsciiInterpolUseDistancies);
  check(TopographyShot, d.TopographyShot);
  check(TopographyReceiver, d.TopographyReceiver);
  check(TopographyUseXReceiverCoordinates, d.TopographyUseXReceiverCoordinates);
  check(ApplyXZTopography, d.ApplyXZTopography);
  check(NoDegreeConversion, d.NoDegreeConversion);
  check(ConsiderBlankGPSLines, d.ConsiderBlankGPSLines);
  check(GPSTimesLinearInterpolation, d.GPSTimesLinearInterpolation);
  check(GPSTimesCheckAccelerations, d.GPSTimesCheckAccelerations);
  check(GPSTimesCheckUseLineParts, d.GPSTimesCheckUseLineParts);
  check(CheckDeviation, d.CheckDeviation);
  check(CorrectLatencyCheck, d.CorrectLatencyCheck);
  choose(UTMLatitudeCoordinate, d.UTMLatitudeCoordinate);
  choose(UTMConversionZone, d.UTMConversionZone);
  choose(UTMConversionDegree, d.UTMConversionDegree);
  choose(GPSTimesFormat, d.GPSTimesFormat);
  choose(CorrectOffsetSmoothDirection, d.CorrectOffsetSmoothDirection);
  // This choice is stored as text, not as an index. A text that is not among the items gives -1
  // from indexOf, and that is passed on as the index.
  choose(NationalConversionBox, NationalConversionBox->Items().indexOf(Latin(d.NationalConversionBox)));
  choose(Create3DEnsemblesRadioGroup, d.Create3DEnsemblesMode);
  number(GPSTraceDelay, d.GPSTraceDelay);
  number(CorrectOffsetSmoothTraces, d.CorrectOffsetSmoothTraces);
  number(Create3DTraces, d.Create3DTraces);
  text(CorrectOffsetEdit, d.CorrectOffsetEdit);
  text(CorrectLatOffsetEdit, d.CorrectLatOffsetEdit);
  text(CorrectLatencyEdit, d.CorrectLatencyEdit);
  {
    const QSignalBlocker block(UTMComboBox);
    // The word "zone" is only a prompt shown for an empty state; d.UTMComboBox itself stays empty.
    UTMComboBox->setEditText(d.UTMComboBox.empty() ? QStringLiteral("zone") : Latin(d.UTMComboBox));
  }
  UTMActZone->setText(Latin(d.UTMActZone));
  // The click handlers that normally keep these dependent controls enabled or greyed did not run,
  // as their signals were blocked, so the same rules are applied here. A new dependency has to be
  // added in both places.
  UTMComboBox->setEnabled(d.UTMConversionZone == 1);
  GPSTimesCheckAccelerations->setEnabled(d.GPSTimesLinearInterpolation);
  CorrectLatencyEdit->setEnabled(d.CorrectLatencyCheck);
  CorrectOffsetEdit->setEnabled(!d.CorrectOffsetReadFromFile);
  CorrectLatOffsetEdit->setEnabled(!d.CorrectOffsetReadFromFile);
  // Mode 1 is the only one that greys the trace count, as in Create3DEnsemblesRadioGroupClick.
  Create3DTraces->setEnabled(d.Create3DEnsemblesMode != 1);
  Create3DTracesLabel->setEnabled(d.Create3DEnsemblesMode != 1);
}

// The layout depends on the type and on two stored choices, the blank-lines box and the GPS time
// format. That is why ConsiderBlankGPSLinesClick and GPSTimesFormatClick call this again although
// the type has not changed.
void TTraceHeaderForm::ShowOptionControls(const std::string& type) {
  const TraceHeaderDialogState& d = TraceHeaderDialog;
  const headers::UpdateTypeOptions o = headers::OptionsOfUpdateType(type, d.ConsiderBlankGPSLines, d.GPSTimesFormat);
  using headers::CirclePanelUse;
  using headers::LatitudeUse;
  using headers::OffsetPanelUse;
  using headers::UtmZoneUse;
  CirclePanel->setVisible(o.Circle != CirclePanelUse::Hidden);
  // One panel serves two purposes: the midpoint and radius of a circle, or two borehole positions
  // entered in the same two midpoint edits. Captions and tooltips are set on every call, since the
  // previous type may have left the other wording.
  const bool boreholes = o.Circle == CirclePanelUse::Boreholes;
  XMidLabel->setText(boreholes ? QStringLiteral("pos-borehole 1:") : QStringLiteral("x-mid:"));
  YmidLabel->setText(boreholes ? QStringLiteral("pos-borehole 2:") : QStringLiteral("y-mid:"));
  XMidEdit->setToolTip(boreholes ? QStringLiteral("enter the x-position of the 1. borehole")
                                 : QStringLiteral("enter the midpoint coordinates of the circle the profile is acquired"));
  YMidEdit->setToolTip(boreholes ? QStringLiteral("enter the x-position of the 2. borehole")
                                 : QStringLiteral("enter the midpoint coordinates of the circle the profile is acquired"));
  const bool circle = o.Circle == CirclePanelUse::Circle;
  // The radius belongs to the circle alone, whereas the two midpoint edits are enabled for the
  // boreholes too.
  RadiusEdit->setEnabled(circle);
  RadiusLabel->setEnabled(circle);
  for (QWidget* mid : {static_cast<QWidget*>(XMidEdit), static_cast<QWidget*>(YMidEdit),
                       static_cast<QWidget*>(XMidLabel), static_cast<QWidget*>(YmidLabel)}) {
    mid->setEnabled(circle || boreholes);
  }

  // An earlier type may have locked the zone choice, so it is unlocked first and locked again
  // below only if this type prescribes the zone.
  UTMConversionZone->setEnabled(true);
  UTMPanel->setVisible(o.UtmZone != UtmZoneUse::None);
  if (o.UtmZone != UtmZoneUse::None) {
    // Automatic selects item 0, any other prescribed zone item 1, the item for which
    // ShowOptionValues enables UTMComboBox. Signals are not blocked here, so a handler connected
    // to the group can react to the forced choice.
    UTMConversionZone->SetItemIndex(o.UtmZone == UtmZoneUse::Automatic ? 0 : 1);
    UTMConversionZone->setEnabled(false);
  }
  UTMLatitudeCoordinate->setVisible(o.Latitude != LatitudeUse::Hidden);
  if (o.Latitude == LatitudeUse::StoredIn) {
    UTMLatitudeCoordinate->setToolTip(
        QStringLiteral("specifies where the latitude coordinate has been stored (x or y-position)"));
  } else if (o.Latitude == LatitudeUse::StoreInto) {
    UTMLatitudeCoordinate->setToolTip(
        QStringLiteral("specifies where the original latitude (or 1.coordinate) shall be stored (x or y-position)"));
  }
  NationalConversionBox->setVisible(o.NationalConversion);
  CalculateDistanciesPanel->setVisible(o.CalculateDistancies);
  Interpolation0DataPanel->setVisible(o.Interpolation0Data);
  AsciiInterpolUseDistancies->setVisible(o.AsciiInterpolUseDistancies);
  TopographyPanel->setVisible(o.Topography);
  GPSTraceDelayBox->setVisible(o.GPSTraceDelay);
  NoDegreeConversion->setVisible(o.NoDegreeConversion);
  ConsiderBlankGPSLines->setVisible(o.ConsiderBlankGPSLines);
  // The same check box has a second meaning under the marker master caption: it then selects the
  // file format instead of the treatment of blank lines. Its stored value is
  // d.ConsiderBlankGPSLines in both cases.
  ConsiderBlankGPSLines->setText(o.MarkerMasterCaption ? QStringLiteral("M-Master-Format")
                                                       : QStringLiteral("consider blank lines"));
  ConsiderBlankGPSLines->setToolTip(
      o.MarkerMasterCaption
          ? QStringLiteral("if activated the M-Marker-Format will be used - otherwise the standard NMEA-format")
          : QStringLiteral("if activated blank lines within the gps-file will be considered to be associated with a "
                           "GPS-mark within the radar datafile"));
  GPSTimesPanel->setVisible(o.GPSTimes);
  CorrectOffsetPanel->setVisible(o.Offset != OffsetPanelUse::Hidden);
  const bool subtract = o.Offset == OffsetPanelUse::Subtract;
  // For a subtraction the two offset edits hold an x- and a y-value, and smoothing over traces is
  // not offered.
  CorrectOffsetLabel->setText(subtract ? QStringLiteral("x-value:") : QStringLiteral("offset:"));
  CorrectLatOffsetLabel->setText(subtract ? QStringLiteral("y-value:") : QStringLiteral("lateral offset:"));
  CorrectOffsetSmoothTraces->setVisible(!subtract);
  CorrectOffsetSmoothTracesLabel->setVisible(!subtract);
  // The window follows its option controls and stays on the screen with them.
  if (isVisible()) {
    adjustSize();
    platform::KeepWindowOnScreen(*this, false);
  }
}

// The choice is stored twice because FormShow loads the dialog state from
// ImportSettings.LatLongStoreCode. Without the second assignment the choice would be lost at the
// next opening.
void TTraceHeaderForm::UTMLatitudeCoordinateClick() {
  TraceHeaderDialog.UTMLatitudeCoordinate = UTMLatitudeCoordinate->ItemIndex();
  ImportSettings.LatLongStoreCode = UTMLatitudeCoordinate->ItemIndex();
}

void TTraceHeaderForm::UTMConversionZoneClick() {
  TraceHeaderDialogState& d = TraceHeaderDialog;
  d.UTMConversionZone = UTMConversionZone->ItemIndex();
  const std::string zone = shell::FileHeader.UtmZone.Str();
  // Choosing item 1 takes over the zone from the file header, if it has one; otherwise the zone
  // already in the state stays. ShowOptionValues then puts it into the combo box and enables that
  // box.
  if (d.UTMConversionZone == 1 && !zone.empty()) d.UTMComboBox = zone;
  ShowOptionValues();
}

void TTraceHeaderForm::GPSTimesFormatClick() {
  TraceHeaderDialog.GPSTimesFormat = GPSTimesFormat->ItemIndex();
  ShowOptionControls(TraceHeaderDialog.UpdateType);
}

void TTraceHeaderForm::GPSTimesLinearInterpolationClick() {
  TraceHeaderDialog.GPSTimesLinearInterpolation = GPSTimesLinearInterpolation->isChecked();
  GPSTimesCheckAccelerations->setEnabled(GPSTimesLinearInterpolation->isChecked());
}

void TTraceHeaderForm::ConsiderBlankGPSLinesClick() {
  TraceHeaderDialog.ConsiderBlankGPSLines = ConsiderBlankGPSLines->isChecked();
  // Only for this type is the layout rebuilt at once; for others the box changes just the stored
  // value.
  if (TraceHeaderDialog.UpdateType == "Marker-GPS") ShowOptionControls(TraceHeaderDialog.UpdateType);
}

void TTraceHeaderForm::CorrectLatencyCheckClick() {
  TraceHeaderDialog.CorrectLatencyCheck = CorrectLatencyCheck->isChecked();
  CorrectLatencyEdit->setEnabled(CorrectLatencyCheck->isChecked());
}

void TTraceHeaderForm::CorrectOffsetReadFromFileClick() {
  const bool fromFile = CorrectOffsetReadFromFile->isChecked();
  TraceHeaderDialog.CorrectOffsetReadFromFile = fromFile;
  CorrectOffsetEdit->setEnabled(!fromFile);
  CorrectLatOffsetEdit->setEnabled(!fromFile);
}

void TTraceHeaderForm::Create3DEnsemblesRadioGroupClick() {
  const int mode = Create3DEnsemblesRadioGroup->ItemIndex();
  TraceHeaderDialog.Create3DEnsemblesMode = mode;
  Create3DTraces->setEnabled(mode != 1);
  Create3DTracesLabel->setEnabled(mode != 1);
}

// Used after an update that may have changed the file: the distances are read again first, then
// the trace named in the spin box is loaded and shown. The number is taken from the spin box text,
// not from the state.
void TTraceHeaderForm::RefreshAfterUpdate() {
  TraceHeaderDialogState& d = TraceHeaderDialog;
  int32_t recordLength = 0;
  shell::ReadPrimaryFileDistances(recordLength);
  shell::TextToInteger(platform::ToWin1252(TraceNumberSpinEdit->cleanText()), d.DialogTraceNumber);
  LoadDialogTrace(d.TraceHeaderFileName, d.DialogTraceNumber, d.TraceHeaderEditable);
  RefreshTraceHeaderView();
}

void TTraceHeaderForm::ShowTraceHeaderTable() {
  // The table runs modally on top of this dialog and is deleted once exec returns. Hiding
  // ActualizeFileHeader also switches off its check on closing, since CheckShotPositionOnClose
  // returns at once when that button is hidden.
  auto* table = new TTraceHeaderTabellaForm(this);
  table->ActualizeFromFileheader->hide();
  table->ActualizeFileHeader->hide();
  // The mode has to be set before exec, because the table's handlers read it while the window is
  // open.
  TabellaMode = 2;
  table->setWindowFlag(Qt::WindowStaysOnTopHint, false);
  table->exec();
  delete table;
}

void TTraceHeaderForm::ActualizeButtonClick() {
  TraceHeaderDialogState& d = TraceHeaderDialog;
  d.UpdateType = platform::ToWin1252(TypeEdit->currentText());
  // The edits are handed over as a callback, so the update routine decides whether and when they
  // are applied. Its result picks the follow-up: Refresh also reads the distances again,
  // ReloadTrace only the current trace.
  switch (headers::RunTraceHeaderUpdate(d.UpdateType, [this] { ApplyTraceHeaderEdits(); }, Routines)) {
    case headers::UpdateFollowUp::Refresh:
      RefreshAfterUpdate();
      break;
    case headers::UpdateFollowUp::ReloadTrace:
      LoadDialogTrace(d.TraceHeaderFileName, d.DialogTraceNumber, d.TraceHeaderEditable);
      RefreshTraceHeaderView();
      break;
    case headers::UpdateFollowUp::OpenTable:
      ShowTraceHeaderTable();
      break;
    case headers::UpdateFollowUp::None:
      break;
  }
}

void TTraceHeaderForm::ProjectYToXZClick(QObject* sender) {
  // Only the ProjectYToXZ button selects the y projection; any other sender, null included, means
  // the z projection. The question names the direction, and answering no leaves before the file is
  // touched.
  const bool yOntoXZ = sender == ProjectYToXZ;
  const std::string& file = TraceHeaderDialog.TraceHeaderFileName;
  if (!platform::AskYesNo(yOntoXZ ? "you want to project the y-coordinates onto the xz-plane"
                                  : "you want to project the z-coordinates onto the xy-plane")) {
    return;
  }
  bool failed = false;
  headers::ProjectShotReceiverPositions(file, yOntoXZ ? headers::ProjectYOntoXZ : headers::ProjectZOntoXY, failed);
  RefreshAfterUpdate();
}

void TTraceHeaderForm::Create3DButtonClick(QObject* sender) {
  const bool threeComponents = sender != nullptr && sender->objectName() == QLatin1String("Speed3Comp");
  // The button named Speed3Comp overrides the radio group. Otherwise the item index is cast
  // straight to EnsembleMode, so the order of the radio items must match the values of that
  // enumeration.
  const headers::EnsembleMode mode = threeComponents
                                         ? headers::EnsembleMode::ThreeComponents
                                         : static_cast<headers::EnsembleMode>(Create3DEnsemblesRadioGroup->ItemIndex());
  bool failed = false;
  headers::NumberEnsembles(TraceHeaderDialog.TraceHeaderFileName, mode, Create3DTraces->value(), failed);
}

void TTraceHeaderForm::Button1Click() {
  bool failed = false;
  Routines.Named(TraceHeaderDialog.TraceHeaderFileName, "EnsembleNo", failed, {});
}

void ShowTraceHeaderDialog(const std::string& dataFile, QWidget* owner, QObject* sender) {
  if (dataFile.empty()) {
    platform::ShowError("no file loaded");
    return;
  }
  TraceHeaderDialog.TraceHeaderFileName = dataFile;
  // The form is created on first use and kept for later openings, so the owner matters only the
  // first time.
  if (TraceHeaderForm == nullptr) TraceHeaderForm = new TTraceHeaderForm(owner);
  // Opened from a modal dialog (the file header dialog), it is modal itself so that it can be used.
  if (!TraceHeaderForm->isVisible()) {
    // Qt applies a changed modality only when a window is shown the next time, hence the test that
    // it is hidden. A form that is already open keeps the modality it has.
    TraceHeaderForm->setWindowModality(QApplication::activeModalWidget() != nullptr ? Qt::ApplicationModal
                                                                                    : Qt::NonModal);
  }
  TraceHeaderForm->show();
  TraceHeaderForm->raise();
  // Called explicitly, so a form that is already open is also reset to trace 1 and the first
  // update type. The sender decides between viewing and editing.
  TraceHeaderForm->FormShow(sender);
  // Placed last, because FormShow changes the visible option controls and with them the window
  // size.
  platform::KeepWindowOnScreen(*TraceHeaderForm, false);
}

}  // namespace io
