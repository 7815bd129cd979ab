// The save-picks form's handlers around a save: its filling at every showing, the controls that
// follow one another, the file-name label and the list of the written file.
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <algorithm>
#include <optional>

#include "pickfiles/PickState.h"
#include "picks/forms/PickFormsState.h"
#include "picks/forms/PickSaveEdits.h"
#include "picks/forms/PickSaveForm.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/project/FileRoutines.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace picks {
namespace {

QString GeneralText(double value) { return platform::FromWin1252(shell::FormatGeneral(value, 7)); }

// The option groups' own background, money green (C0 DC C0), in place of the dialog's.
void FillMoneyGreen(QWidget* group) {
  QPalette palette = group->palette();
  palette.setColor(QPalette::Window, QColor(0xC0, 0xDC, 0xC0));
  group->setPalette(palette);
  group->setAutoFillBackground(true);
}

// The object number of the G+V list: of the eight characters in front of a four-character
// extension of the data file name, those before the first underscore.
std::string ObjectNumberOf(const std::string& name) {
  const auto length = static_cast<int64_t>(name.size());
  // A short name starts at its first character instead of before it: "L1.DAT" gives first 1 and
  // last 2, so "L1". The arithmetic is signed because last can drop to zero or below.
  const int64_t first = std::max<int64_t>(length - 11, 1);
  const int64_t last = length - 4;
  // Names of four characters or fewer leave nothing in front of the extension; returning here also
  // keeps a negative length out of substr.
  if (last < first) return {};
  std::string part = name.substr(static_cast<size_t>(first - 1), static_cast<size_t>(last - first + 1));
  const size_t underscore = part.find('_');
  return underscore == std::string::npos ? part : part.substr(0, underscore);
}

}  // namespace

// Runs once from the constructor, after the controls exist. The signal chosen matters: clicked
// answers the user, while toggled and textChanged also fire when code changes the control.
void TPickSave::ConnectHandlers() {
  connect(ExitListBox1, &QPushButton::clicked, this, [this] { ExitListBox1Click(); });
  connect(SaveButton, &QPushButton::clicked, this, [this] { SaveButtonClick(SaveButton); });
  connect(AutomaticName, &QCheckBox::clicked, this, [this] { AutomaticNameClick(); });
  // A name set by code arrives here too, so the automatic name, the path dialog and the
  // ShowPickFileName hook refresh the file-name label without calling it themselves.
  connect(FileNameEdit, &QLineEdit::textChanged, this, [this] { FileNameEditChange(); });
  connect(Crosshole_FormatGroup, &platform::RadioGroup::Clicked, this, [this] { Crosshole_FormatGroupClick(); });
  // These handlers run at every change of their box, also when another handler ticks it, so
  // that the coordinate boxes keep to one another however they change.
  for (QCheckBox* box : {ExportSeveralPickFiles, ExportSeveralPickFiles1, DXFSeveralPickFiles}) {
    connect(box, &QCheckBox::toggled, this, [this] { EnablePickSaveOptions(); });
  }
  connect(CheckXYZReccoordinates, &QCheckBox::toggled, this, [this] { CheckXYZReccoordinatesClick(); });
  connect(CheckXYZShotReccoordinates, &QCheckBox::toggled, this, [this] { CheckXYZShotReccoordinatesClick(); });
  connect(CheckTimes, &QCheckBox::toggled, this, [this] { CheckTimesClick(); });
  for (platform::RadioGroup* group : {KMLCoordinateWaypoints, KMLCoordinateWaypointsStyle}) {
    connect(group, &platform::RadioGroup::Clicked, this, [this] { KMLCoordinateWaypointsClick(); });
  }
  connect(KMLDepths, &platform::RadioGroup::Clicked, this, [this] { KMLDepthsClick(); });
  // Shares the handler of the KMLDepths choice, because the reference level depends on both
  // controls.
  connect(KMLUseTraceHeaderElevations, &QCheckBox::toggled, this, [this] { KMLDepthsClick(); });
  connect(DXFUtmConversion, &QCheckBox::toggled, this, [this] { DXFUtmConversionClick(); });
  connect(DXFLatitudeCoordinate, &platform::RadioGroup::Clicked, this, [this] { DXFLatitudeCoordinateClick(); });
  connect(SetOutputPath, &QPushButton::clicked, this, [this] { SetOutputPathClick(); });
  connect(GV2LoadAngles, &QPushButton::clicked, this, [this] { GV2LoadAnglesClick(); });
  connect(GV2SaveAngles, &QPushButton::clicked, this, [this] { GV2SaveAnglesClick(); });
  connect(GV2ResetAngles, &QPushButton::clicked, this, [this] { GV2ResetAnglesClick(); });
  connect(GV2ActualizeAngleColors, &QPushButton::clicked, this, [this] { GV2ActualizeAngleColorsClick(); });
}

// Qt can also deliver a show event when a minimised window is restored, so FormShow has to stand
// being run repeatedly on the same form.
void TPickSave::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FormShow();
}

// Cancel, the window frame and ExitListBox1Click all end here. The name controls are enabled again
// for the next showing, and the borehole form is closed along with the G+V Migration format (item
// 10) if it exists.
void TPickSave::closeEvent(QCloseEvent* event) {
  FileNameEdit->setEnabled(true);
  FileNameLabel->setEnabled(true);
  if (FormatGroup->ItemIndex() == 10 && PickForms.BoreholeForm != nullptr) PickForms.BoreholeForm->close();
  event->accept();
}

// Slot 10 of the data file names belongs to pick source 10; any other source takes slot 1.
std::string TPickSave::SourceDataFileName() const {
  const auto& names = shell::FileHeader.DataFileNames;
  return PickSaveShared.PickSaveSource == 10 ? names[10] : names[1];
}

// In quick 2D mode the name comes from a hook, and an uninstalled hook gives an empty name. Either
// source is then cut down to a bare name without extension, since TargetFileName appends the one
// of the chosen format.
std::string TPickSave::AutomaticNameText() const {
  std::string name;
  if (shell::Globals.Quick2DMode) {
    name = LayerShowHandOver.ImportBaseName ? LayerShowHandOver.ImportBaseName() : std::string();
  } else {
    name = SourceDataFileName();
  }
  name = shell::ExtractFileNameUpper(name);
  shell::RemoveFileExtension(name);
  return name;
}

// Ticking replaces the name at once; unticking leaves the current text in place for editing.
void TPickSave::AutomaticNameClick() {
  if (AutomaticName->isChecked()) FileNameEdit->setText(platform::FromWin1252(AutomaticNameText()));
}

// First resets what an earlier showing left behind, then lets the handler of the active format
// list show its groups, and last fills the edits from the current pick header and plot settings.
void TPickSave::FormShow() {
  if (AutomaticName->isChecked()) FileNameEdit->setText(platform::FromWin1252(AutomaticNameText()));
  const QString velocityCaption = platform::FromWin1252("v[" + shell::FileHeader.VelocityDimension.Str() + "]:");
  VelocityLabel->setText(velocityCaption);
  KLMVelocityLabel->setText(velocityCaption);
  // Neither format handler covers this whole list: FormatGroupClick leaves ViewGraph alone, and
  // Crosshole_FormatGroupClick leaves the depth group, the DXF group and the backup box alone.
  for (QWidget* control : std::initializer_list<QWidget*>{
           SonvexGroupBox, ColumsGroupBox, AsciiPanel, Ascii_FreeFormat_GroupBox, SeparatorGroupBox, KMLGroupBox,
           KMLDepthGroupBox, DXFGroupBox, GVGroupBox, GVMigGroupBox, GvMigOutputPath, SetOutputPath,
           TomographyGroupBox, BackupFile, ViewGraph}) {
    control->hide();
  }
  CheckForShotReceiversPositions->setEnabled(true);
  // Without a connected store the code falls back to 1, which is "y-coord" in both latitude
  // groups; 0 is "x-coord".
  const int32_t latitude = PickSaveHandOver.LatLongStoreCode != nullptr ? *PickSaveHandOver.LatLongStoreCode : 1;
  KMLLatitudeCoordinate->SetItemIndex(latitude);
  DXFLatitudeCoordinate->SetItemIndex(latitude);
  // Source 1 takes the position check away entirely. The box was enabled again just above because
  // the same form can be shown later for another source.
  if (PickSaveShared.PickSaveSource == 1) {
    CheckForShotReceiversPositions->setChecked(false);
    CheckForShotReceiversPositions->setEnabled(false);
  }
  // Read again at each showing, since the mode may differ from the one the constructor saw.
  const bool crosshole = shell::Globals.CrossholeMode;
  FormatGroup->setVisible(!crosshole);
  Crosshole_FormatGroup->setVisible(crosshole);
  if (crosshole) {
    Crosshole_FormatGroupClick();
  } else {
    FormatGroupClick();
  }
  const LineGraphHeaderRecord& header = PickSets.ActLineGraph.LineGraphHeader;
  LayerNumberEdit->setText(GeneralText(static_cast<int32_t>(header.LayerNumber)));
  MeanVelocityEdit->setText(GeneralText(static_cast<float>(header.LayerVelocity)));
  GlobalCodeEdit->setText(platform::FromWin1252(Code1Text(header)));
  const QString depthVelocity = GeneralText(plot::PlotGlobals.DepthAxisVelocity);
  // The two velocity edits are filled only while empty, so a value typed at an earlier showing
  // survives. The layer and G+V edits around them are overwritten each time.
  if (VelocityEdit->text().isEmpty()) VelocityEdit->setText(depthVelocity);
  if (KMLVelocity->text().isEmpty()) KMLVelocity->setText(depthVelocity);
  GV1RichtungEdit->setText(platform::FromWin1252(Code1Text(header)));
  GV1VelocityEdit->setText(GeneralText(static_cast<float>(header.LayerVelocity)));
  GV2VelocityEdit->setText(GeneralText(static_cast<float>(header.LayerVelocity)));
  AmplitudeClassEdit->setText(QString::number(PickSaveShared.GVAmplitudeClass));
  ReferenceAmpEdit->setText(GeneralText(PickSaveShared.GVReferenceAmplitude));
  // Uses slot 1 directly, also when the pick source is 10 and the automatic name comes from slot
  // 10.
  GV1ONREdit->setText(platform::FromWin1252(ObjectNumberOf(shell::FileHeader.DataFileNames[1])));
  // Needed for the crosshole branch, which does not pass through FormatGroupClick and its own call
  // of this method.
  EnablePickSaveOptions();
  for (QWidget* group : std::initializer_list<QWidget*>{ColumsGroupBox, AsciiPanel, Ascii_FreeFormat_GroupBox,
                                                        GVMigGroupBox, TomographyGroup, GVGroupBox, SonvexGroupBox,
                                                        KMLGroupBox, DXFGroupBox, KMLDepthGroupBox}) {
    FillMoneyGreen(group);
  }
}

// The numbering differs from FormatGroup: here 0 is the 3D tomography and 1 is Sonvex Win, where
// FormatGroup has them at 5 and 0. The groups are hidden first, then the chosen item shows its
// own.
void TPickSave::Crosshole_FormatGroupClick() {
  FileNameEdit->setEnabled(true);
  FileNameLabel->setEnabled(true);
  for (QWidget* control : std::initializer_list<QWidget*>{
           SonvexGroupBox, ColumsGroupBox, Ascii_FreeFormat_GroupBox, SeparatorGroupBox, AsciiPanel, KMLGroupBox,
           TomographyGroupBox, GVGroupBox, GVMigGroupBox, GvMigOutputPath, SetOutputPath, ViewGraph}) {
    control->hide();
  }
  const int item = Crosshole_FormatGroup->ItemIndex();
  if (item == 0) {
    ViewGraph->show();
    TomoUseYAsZCoord->hide();
    TomographyGroup->hide();
    ExportSeveralPickFiles1->hide();
  } else if (item == 1) {
    SonvexGroupBox->show();
    BackupFile->show();
  }
  adjustSize();
}

// Changes only which controls can be used; ticks stay as they are. Runs after a format change and
// whenever one of the several-files boxes toggles.
void TPickSave::EnablePickSaveOptions() {
  const int item = FormatGroup->ItemIndex();
  // False only for the column format (3) with several files combined, which locks the coordinate
  // boxes, the automatic name and the times. For the pick difference (7) it stays true, and the
  // tests on item lock the other controls instead.
  const bool a = !(item == 3 && ExportSeveralPickFiles->isChecked());
  CheckXYZReccoordinates->setEnabled(a);
  CheckXYZShotReccoordinates->setEnabled(a);
  AutomaticName->setEnabled(a);
  CheckTimes->setEnabled(a && item != 7);
  NThPickEdit->setEnabled(item != 7);
  NthPick->setEnabled(item != 7);
  for (QWidget* control : std::initializer_list<QWidget*>{CheckDepths, CheckAmplitudes, CheckPickCodes,
                                                          ExportSeveralPickFiles}) {
    control->setEnabled(item != 7);
  }
  // A hook that is not installed counts as no three-component data, so the angles box stays
  // disabled.
  const bool threeComponents = PickSaveHandOver.ThreeComponentMode && PickSaveHandOver.ThreeComponentMode();
  CheckAngles->setEnabled(item == 3 && threeComponents && !ExportSeveralPickFiles->isChecked());
}

// Drops a typed extension and puts on the one of the chosen format: "line1.dat" under item 4
// becomes "line1.TOM" in the project's ASCII folder. With no valid item the result is empty.
std::string TPickSave::TargetFileName() const {
  std::string name = PickSaveEditText(FileNameEdit);
  shell::RemoveFileExtension(name);
  const std::string project = shell::Globals.ProjectDir;
  switch (FormatGroup->ItemIndex()) {
    case 0: return project + "/LINEDATA/" + name + ".PCK";
    // Items 1 and 3 lead to the same file for the same name, as do the two tomography formats 4
    // and 5.
    case 1:
    case 3: return project + "/ASCII/" + name + ".PCK";
    case 2: return project + "/ASCII/" + name + ".kml";
    case 4:
    case 5: return project + "/ASCII/" + name + ".TOM";
    case 6: return project + "/ASCII/" + name + ".3DD";
    // No separator is added here, so the path label's text has to end in one, as the default
    // "/ASCII/" set by FormatGroupClick does.
    case 7: return platform::ToWin1252(GvMigOutputPath->text()) + name + ".PCK";
    case 8: return project + "/ASCII/" + name + ".dxf";
    case 9: return project + "/ASCII/" + name + ".GVP";
    case 10: return platform::ToWin1252(GvMigOutputPath->text()) + name + ".GVZ";
    default: return {};
  }
}

// Also called by FormatGroupClick, because a new format changes the folder or extension while the
// typed name stays the same. The notice means that the target could be opened.
void TPickSave::FileNameEditChange() {
  const std::string target = TargetFileName();
  const bool exists = !target.empty() && shell::FileCanBeOpened(target);
  FileNameLabel->setText(exists ? QStringLiteral("filename: - file already exists") : QStringLiteral("filename:"));
}

// Closing the list also closes the form for items 0 to 8; with G+V (9) and G+V Migration (10) the
// form stays open.
void TPickSave::ExitListBox1Click() {
  ListBox1->clear();
  ListBox1->hide();
  ExitListBox1->hide();
  adjustSize();
  const int item = FormatGroup->ItemIndex();
  if (item >= 0 && item <= 8) close();
}

// Together with the next two handlers this keeps at most one coordinate box ticked. The calls into
// one another end because setChecked emits nothing when the state does not change.
void TPickSave::CheckXYZReccoordinatesClick() {
  if (CheckXYZReccoordinates->isChecked()) CheckXYZShotReccoordinates->setChecked(false);
}

void TPickSave::CheckXYZShotReccoordinatesClick() {
  // Acquisition times require the shot/receiver coordinates. If the user unticks this box while
  // times are on, it is ticked again here; ticking the receiver box is undone by the same path.
  if (CheckTimes->isChecked()) CheckXYZShotReccoordinates->setChecked(true);
  if (CheckXYZShotReccoordinates->isChecked()) CheckXYZReccoordinates->setChecked(false);
}

// Works in one direction: unticking the times leaves the shot/receiver box ticked, but from then
// on it can be unticked.
void TPickSave::CheckTimesClick() {
  if (CheckTimes->isChecked()) CheckXYZShotReccoordinates->setChecked(true);
}

// Index 0 is "no", so the waypoint options open up for distances (1) and trace numbers (2).
void TPickSave::KMLCoordinateWaypointsClick() {
  const bool on = KMLCoordinateWaypoints->ItemIndex() >= 1;
  for (QWidget* control : std::initializer_list<QWidget*>{KMLViewPicksWithCoordinates, KMLNthKMLPickLabel,
                                                          KMLNthKMLPickEdit, KMLCoordinateWaypointsStyle}) {
    control->setEnabled(on);
  }
}

// The overall reference level is usable only for elevations (index 2) without individual pick
// elevations; with times or depths both the box and the level are disabled.
void TPickSave::KMLDepthsClick() {
  const bool elevations = KMLDepths->ItemIndex() == 2;
  KMLUseTraceHeaderElevations->setEnabled(elevations);
  const bool reference = elevations && !KMLUseTraceHeaderElevations->isChecked();
  KMLElevationReferenceLabel->setEnabled(reference);
  KMLElevationReferenceEdit->setEnabled(reference);
}

// The latitude choice and the x/y interchange exclude one another: one is enabled exactly when the
// other is not.
void TPickSave::DXFUtmConversionClick() {
  DXFLatitudeCoordinate->setEnabled(DXFUtmConversion->isChecked());
  DXFExchangeXY->setEnabled(!DXFUtmConversion->isChecked());
}

// Writes the choice back to the shared code, from which FormShow sets both latitude groups at the
// next showing.
void TPickSave::DXFLatitudeCoordinateClick() {
  if (PickSaveHandOver.LatLongStoreCode != nullptr) *PickSaveHandOver.LatLongStoreCode = DXFLatitudeCoordinate->ItemIndex();
}

void TPickSave::SetOutputPathClick() {
  const std::string folder = platform::ToWin1252(GvMigOutputPath->text());
  const std::string name = PickSaveEditText(FileNameEdit);
  platform::FileDialogRequest request;
  request.folder = folder;
  // With an empty name the request carries the folder alone.
  if (!name.empty()) request.fileName = folder + name;
  const std::optional<std::string> chosen = platform::CurrentPrompter().ChooseSaveFile(request);
  if (!chosen) return;
  // The path has to be set before the name: changing the name triggers FileNameEditChange, which
  // reads this label for items 7 and 10 and would otherwise test the old folder.
  GvMigOutputPath->setText(platform::FromWin1252(shell::ExtractDirectory(*chosen, true)));
  std::string file = shell::ExtractFileNameUpper(*chosen);
  shell::RemoveFileExtension(file);
  FileNameEdit->setText(platform::FromWin1252(file));
}

}  // namespace picks
