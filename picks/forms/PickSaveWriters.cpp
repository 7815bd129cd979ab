// The save of the save-picks form: the pick header from its edits, then the writer of the
// chosen format with the values of its option controls.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>
#include <type_traits>

#include "io/forms/IoFormsState.h"
#include "io/forms/SingleChartForm.h"
#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "picks/PickAsciiExport.h"
#include "picks/PickCorrection.h"
#include "picks/PickDxfExport.h"
#include "picks/PickKmlExport.h"
#include "picks/forms/PickFormsState.h"
#include "picks/forms/PickSaveEdits.h"
#include "picks/forms/PickSaveForm.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/forms/ListBoxForm.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "shell/text/TextRoutines.h"

namespace picks {
namespace {

// Stores the form's edits in the header of the active pick set and passes that set to the writer
// of the chosen format. SaveButtonClick always runs FillPickHeader first, then branches to
// SaveCrosshole or to the writer of the chosen item; an edit that cannot be read ends the save
// before any pick file is written. The binary saves work on PickSets directly, while the exports
// collect their controls in a request or options record first. Each writer's result decides,
// together with the format, whether the form may close.
constexpr size_t kMaxSeveralPickFiles = 5000;

// Stores a length-prefixed text: byte 0 holds the length, the characters follow from byte 1, so
// "AB1" becomes 3, 'A', 'B', '1'. Longer texts are cut to 40 characters, and bytes behind the new
// text keep their old content.
void SetCode1(LineGraphHeaderRecord& header, const std::string& text) {
  const size_t length = std::min<size_t>(text.size(), 40);
  header.Code1[0] = static_cast<uint8_t>(length);
  std::copy_n(text.begin(), length, header.Code1 + 1);
}

}  // namespace

// Changes the active picks themselves, not a copy, so the new positions remain after the save. It
// covers the picks from 1 to the current count. Source 10 uses window 10 and the drawer of
// FixedArrayPickSave, other sources use window 1.
void TPickSave::RefreshPickPositions() {
  PickSetGlobals& p = PickSets;
  PickCorrectionRequest request;
  request.Mode = RefreshCoordinates;
  request.First = 1;
  request.Last = p.ActLineGraphPointCount;
  request.Window = PickSaveShared.PickSaveSource == 10 ? 10 : 1;
  request.ActCode = p.ActPickCode;
  request.RedrawAll = true;
  const PickDrawer draw =
      PickSaveShared.PickSaveSource == 10 ? FixedArrayPickSave.Draw : PickSaveHandOver.DrawInWindow1;
  CorrectPicks(SourceDataFileName(), request, p.ActLineGraphPointCount, p.ActLineGraph, draw);
}

// Writes into the header step by step: when the velocity edit fails, the new layer number is
// already stored although the save ends.
bool TPickSave::FillPickHeader(bool automatic) {
  shell::ReadListedFileHeader(1);
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  LineGraphHeaderRecord& header = PickSets.ActLineGraph.LineGraphHeader;
  float layer = static_cast<int32_t>(header.LayerNumber);
  if (!ReadPickSaveEdit(LayerNumberEdit, layer)) return false;
  // The edit is read as a float and rounded with halves to the even side, so 2.5 gives layer 2.
  header.LayerNumber = shell::RoundHalfEven(layer);
  float velocity = header.LayerVelocity;
  if (!ReadPickSaveEdit(MeanVelocityEdit, velocity)) return false;
  header.LayerVelocity = velocity;
  header.SRDistance = h.SRDistance;
  SetCode1(header, platform::ToWin1252(GlobalCodeEdit->text()));
  header.DistanceDimension = h.DistanceDimension;
  header.TimeDimension = h.TimeDimension;
  std::string dataName = shell::ExtractFileNameUpper(SourceDataFileName());
  // At most 20 characters go into the header; a name of 24 loses its last four.
  dataName.resize(std::min<size_t>(dataName.size(), 20));
  header.CorrDataFileName = dataName;
  header.PickColor = PickSaveShared.ActPickColor;
  header.NoOfPoints = PickSets.ActLineGraphPointCount;
  header.LineGraphCode = 0;
  if (automatic) {
    // Only an automatic save fills in missing layer values. WarnWithoutLayerValues runs later and
    // then finds a layer number of at least 1, and a velocity if the depth axis has one.
    if (header.LayerVelocity <= 0) header.LayerVelocity = plot::PlotGlobals.DepthAxisVelocity;
    if (header.LayerNumber < 1) header.LayerNumber = 1;
    // For item 3 a ticked box would make TextExportRequest open the choice of several files in the
    // middle of an automatic save.
    if (FormatGroup->ItemIndex() == 3) ExportSeveralPickFiles->setChecked(false);
    // Replaces the name in the edit before the writers read it from there.
    FileNameEdit->setText(platform::FromWin1252(AutomaticNameText()));
  }
  return true;
}

void TPickSave::SaveButtonClick(QObject* sender) {
  const bool automatic = sender == AutoSaveSonvexWin;
  if (!FillPickHeader(automatic)) return;
  if (shell::Globals.CrossholeMode) {
    const bool saved = SaveCrosshole();
    // In crosshole mode only the binary format at index 1 can close the form; SaveCrosshole
    // returns false after the tomography export.
    if (saved && CloseAfterSaving->isChecked() && Crosshole_FormatGroup->ItemIndex() == 1) {
      close();
      if (ListBox1->isVisible()) ExitListBox1Click();
    }
    return;
  }
  const int item = FormatGroup->ItemIndex();
  bool saved = false;
  switch (item) {
    case 0: saved = SaveBinary(automatic); break;
    case 2: saved = SaveKml(); break;
    case 8: saved = SaveDxf(); break;
    case 9: saved = SaveGv(); break;
    case 10: saved = SaveGvMigration(); break;
    // Items 1 and 3 to 7 are the text formats. With nothing chosen (-1) or an index above 10
    // nothing is written and saved stays false.
    default: saved = item >= 1 && item <= 7 && SaveText(item); break;
  }
  // Runs after failed saves too, because the label tells whether the target file exists and the
  // attempt may have changed that.
  FileNameEditChange();
  // Only items 0 to 2 close the form. After the other formats, or a failed save, it stays open
  // even with the box ticked.
  if (saved && CloseAfterSaving->isChecked() && item >= 0 && item <= 2) {
    close();
    if (ListBox1->isVisible()) ExitListBox1Click();
  }
}

void TPickSave::WarnWithoutLayerValues() const {
  const LineGraphHeaderRecord& header = PickSets.ActLineGraph.LineGraphHeader;
  const int32_t type = shell::FileHeader.DataType;
  // Data types 1, 2, 3, 5 and 6 pass without a warning. For the others one missing value is
  // enough: a velocity of 0.1 with layer number 0 still warns. The save goes on in either case.
  if (type != 1 && type != 2 && type != 3 && type != 5 && type != 6 &&
      (header.LayerVelocity <= 0 || header.LayerNumber < 1)) {
    platform::ShowWarning("no layer velocity or layer number entered - saving will be done nevertheless");
  }
}

bool TPickSave::WritePickSet(bool shortFormat) {
  PickSetGlobals& p = PickSets;
  TotalLineGraphRecord* set = &p.ActLineGraph;
  int32_t count = p.ActLineGraphPointCount;
  if (SaveOnlyPicksWithActualCode->isChecked()) {
    // The filtered picks go into TempLineGraph, whose former content is lost, so the active set
    // keeps all its picks.
    p.TempLineGraph.LineGraphHeader = p.ActLineGraph.LineGraphHeader;
    p.TempLineGraph.LineGraphValues.clear();
    for (int32_t i = 1; i <= ValidPickCount(count, p.ActLineGraph); ++i) {
      const LineGraphValueRecord& pick = p.ActLineGraph.LineGraphValues[static_cast<size_t>(i - 1)];
      if (static_cast<int32_t>(pick.Code) == p.ActPickCode) p.TempLineGraph.LineGraphValues.push_back(pick);
    }
    set = &p.TempLineGraph;
    count = static_cast<int32_t>(p.TempLineGraph.LineGraphValues.size());
    // The copied header still holds the count of the full set. With 35 matching picks out of 200
    // it has to say 35, like the count given to the writer.
    set->LineGraphHeader.NoOfPoints = count;
  }
  bool failed = true;
  const auto write = [&](const std::string& name) {
    if (shortFormat) {
      SavePickFileShortFormat(count, *set, failed, name);
    } else {
      SavePickFile(count, *set, failed, name);
    }
  };
  const std::string name = PickSaveEditText(FileNameEdit);
  write(name);
  // Leaves before the backup, so a failed save does not replace an earlier backup file.
  if (failed) return false;
  if (BackupFile->isChecked()) {
    std::string backup = name;
    shell::RemoveFileExtension(backup);
    // The backup gets the same picks and format as the main file. Its name is passed without
    // extension: "LINE1.PCK" becomes "LINE1_backup".
    write(backup + "_backup");
  }
  // By now this is the result of the backup, if one was asked for. A failed backup makes the save
  // count as failed, and the form stays open although the main file was written.
  return !failed;
}

bool TPickSave::SaveBinary(bool /*automatic*/) {
  WarnWithoutLayerValues();
  // An unset hook means no 3D picks. With 3D picks the positions are saved as they are, even when
  // the box asks for a refresh.
  const bool threeDPicks = PickSaveHandOver.Uses3DPicks && PickSaveHandOver.Uses3DPicks();
  if (CheckForShotReceiversPositions->isChecked() && !threeDPicks) RefreshPickPositions();
  return WritePickSet(false);
}

bool TPickSave::ChooseSeveralPickFiles(const std::string& title, std::vector<std::string>& names) {
  platform::FileDialogRequest request;
  request.title = title;
  request.folder = shell::Globals.ProjectDir + "/LINEDATA/";
  request.filter = "pick files|*.PCK";
  request.multiSelect = true;
  std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (chosen.empty()) return false;
  if (chosen.size() > kMaxSeveralPickFiles) {
    platform::ShowError("max.number of datafiles of " + std::to_string(kMaxSeveralPickFiles) + " reached");
    // Too many files do not end the export: it goes on with the first 5000 in the order the dialog
    // returned them, since sorting comes later.
    chosen.resize(kMaxSeveralPickFiles);
  }
  names.clear();
  for (const std::string& path : chosen) {
    std::string name = shell::ExtractFileNameUpper(path);
    // Only file names of at most 80 characters are handed on; the folder chosen in the dialog is
    // not part of them.
    name.resize(std::min<size_t>(name.size(), 80));
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return true;
}

bool TPickSave::SaveText(int32_t item) {
  AsciiPickExportRequest r;
  // A refused choice or a bad edit ends here, before the writer is called.
  if (!TextExportRequest(item, r)) return false;
  PickSetGlobals& p = PickSets;
  bool failed = true;
  SavePicksAsAscii(p.ActLineGraphPointCount, p.ActLineGraph, failed, r);
  return !failed;
}

bool TPickSave::TextExportRequest(int32_t item, AsciiPickExportRequest& r) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  if ((item == 4 || item == 5) && !(h.DistanceDimension == "METER") && !(h.DistanceDimension == "FOOT")) {
    platform::ShowWarning("distance dimension must be METER OR FOOT for a subsequent tomography");
  }
  // Drops whatever the caller had set. When the method returns false, r is only partly filled and
  // must not be used.
  r = {};
  // Two boxes share this task: one for items 1 and 3, the other for items 4 to 6. Item 7 always
  // exports the active picks alone.
  r.SeveralFiles = item == 1 || item == 3 ? ExportSeveralPickFiles->isChecked()
                                          : (item >= 4 && item <= 6 && ExportSeveralPickFiles1->isChecked());
  const auto constant = static_cast<size_t>(FreeAsciiQuantity::ProfileConstant);
  if (item == 1 && r.SeveralFiles && FreeFormatBoxes[constant]->isChecked() &&
      platform::AskYesNo("ProfileConstant is not supported for exporting several pickfiles (use shot/rec xy "
                         "coord.instead) - do you want to deactivate the output parameter?")) {
    // click() instead of setChecked(), because it also runs TraceNumberClick, which takes the
    // column out of PickTexts.FreeAscii. With setChecked() the box would look empty while the
    // export still wrote the column. If the user answers no, the export goes on with the column.
    FreeFormatBoxes[constant]->click();
  }
  if (r.SeveralFiles && !ChooseSeveralPickFiles("open several pick files for export to ASCII", r.PickFiles)) {
    return false;
  }
  float velocity = 0;
  if (!ReadPickSaveEdit(VelocityEdit, velocity)) return false;
  r.FileName = PickSaveEditText(FileNameEdit);
  r.DataFileName = SourceDataFileName();
  r.Format = item;
  r.WithDepths = CheckDepths->isChecked();
  r.WithAmplitudes = CheckAmplitudes->isChecked();
  r.WithReceiverXYZ = CheckXYZReccoordinates->isChecked();
  r.WithShotReceiverXYZ = CheckXYZShotReccoordinates->isChecked();
  r.WithTimes = CheckTimes->isChecked();
  r.WithCodes = CheckPickCodes->isChecked();
  r.WithDataFileName = CheckDataFileName->isChecked();
  // A disabled box can still be ticked, so the tick counts only while the box is enabled.
  r.WithAngles = CheckAngles->isChecked() && CheckAngles->isEnabled();
  r.WithTraceNumber = CheckTraceNumber->isChecked();
  r.WithSampleNumber = CheckSampleNumber->isChecked();
  double constantStart = 0, constantEnd = 0;
  shell::GetProfileConstantStartEnd(constantStart, constantEnd);
  // Only the start of the profile constant is passed on. For source 10 the line positions of the
  // fixed array are added to the request.
  r.ProfileConstant = static_cast<float>(constantStart);
  if (PickSaveShared.PickSaveSource == 10) r.FixedArrayProfileConstants = FixedArrayPickSave.LineY;
  r.Velocity = velocity;
  r.TomographyValue = TomographyGroup->ItemIndex();
  r.NthPick = NThPickEdit->value();
  r.SortFirst = true;
  r.YOnZ = TomoUseYAsZCoord->isChecked();
  r.ExchangeDirAndConst = ExchangeDirAndConst->isChecked();
  r.UsePickVelocities = UsePickVelocitiesAsciiColums->isChecked();
  r.AddMeridianStripes = AddMeridianStripes->isChecked();
  r.MeridianStripe = AddMeridianStripesValue->value();
  // Without a connected setting the code 1 is used.
  r.LatLongStoreCode = PickSaveHandOver.LatLongStoreCode != nullptr ? *PickSaveHandOver.LatLongStoreCode : 1;
  r.OutputPath = platform::ToWin1252(GvMigOutputPath->text());
  // A pointer to the shared settings, not a copy, so the export sees them as they are when it
  // runs.
  r.FreeColumns = &PickTexts.FreeAscii;
  r.FreeLine.UsePickVelocities = UsePickVelocities->isChecked();
  r.FreeLine.UseTraceHeaderElevations = UseTraceHeaderElevations->isChecked();
  const bool elevations = FreeFormatBoxes[static_cast<size_t>(FreeAsciiQuantity::Elevations)]->isChecked();
  // The reference level is read only when it is used. Otherwise a bad text in the disabled edit
  // would end a save that does not need it.
  if (elevations && !UseTraceHeaderElevations->isChecked() &&
      !ReadPickSaveEdit(ElevationReferenceEdit, r.FreeLine.ReferenceLevel)) {
    return false;
  }
  // Passes the function itself, not its result, so the writer can call it for the factor.
  r.VelocityUnitFactor = PickSaveVelocityFactor;
  r.SubTimeUnitFactor = plot::GetSubTimeUnitFactor;
  r.ShowFile = [this](const std::string& fullName, int32_t) {
    shell::ShowTextFileInListBox(fullName, *ListBox1, *ExitListBox1);
    adjustSize();
  };
  return true;
}

namespace {

// Shared by the KML and DXF saves, which both take their depth values from the KML controls. If
// the velocity edit fails, the elevation edit is not read. The returned options are then
// incomplete, so callers must test ok before using them.
PickDepthOptions DepthOptions(const TPickSave& form, bool& ok) {
  PickDepthOptions depth;
  depth.ValueKind = form.KMLDepths->ItemIndex();
  float velocity = 0;
  ok = ReadPickSaveEdit(form.KMLVelocity, velocity) && ReadPickSaveEdit(form.KMLElevationReferenceEdit, depth.ReferenceElevation);
  // The factor is applied here already, unlike in the text export, which receives velocity and
  // factor function separately.
  depth.Velocity = static_cast<double>(velocity) * PickSaveVelocityFactor();
  depth.UsePickVelocities = form.UsePickVelocitiesAsciiKml->isChecked();
  depth.UseTraceHeaderElevations = form.KMLUseTraceHeaderElevations->isChecked();
  return depth;
}

// False after "no valid UTM-zone chosen" when the conversion is asked for without a zone.
bool UtmZoneChosen(const TPickSave& form) {
  if (form.KMLUtmToDegreeConversion->isChecked() && form.KMLUtmToDegreeZoneCombo->currentText() == "zone") {
    platform::ShowError("no valid UTM-zone chosen");
    return false;
  }
  return true;
}

}  // namespace

bool TPickSave::SaveKml() {
  int32_t n = 1;
  if (!ReadPickSaveEdit(KMLNthPick, n)) return false;
  if (!UtmZoneChosen(*this)) return false;
  KmlPickExportOptions o;
  bool ok = true;
  o.Depth = DepthOptions(*this, ok);
  if (!ok) return false;
  o.LatitudeInX = KMLLatitudeCoordinate->ItemIndex() == 0;
  o.UtmToDegree = KMLUtmToDegreeConversion->isChecked();
  o.UtmZone = platform::ToWin1252(KMLUtmToDegreeZoneCombo->currentText());
  o.IconSize = KLMIconSize->value();
  o.MinMaxMean = KMLMinMaxMedValue->isChecked();
  // With no item chosen the group gives -1, which is passed on as 0.
  o.Waypoints = std::max(KMLCoordinateWaypoints->ItemIndex(), 0);
  o.NthKmlPick = KMLNthKMLPickEdit->value();
  o.WaypointDecimals = KMLWaypointsDecimalPlaces->value();
  o.WaypointStyleOnlyValue = KMLCoordinateWaypointsStyle->ItemIndex() == 1;
  o.ViewPicks = KMLViewPicksWithCoordinates->isChecked();
  o.IconAddress = PickSettings.KmlIconAddress;
  PickSetGlobals& p = PickSets;
  bool failed = true;
  // Values below 1 are raised, so 0 or -3 in the edit acts like 1.
  SavePicksAsKml(p.ActLineGraphPointCount, p.ActLineGraph, failed, PickSaveEditText(FileNameEdit), std::max(n, 1), o);
  return !failed;
}

bool TPickSave::SaveDxf() {
  DxfPickExportOptions o;
  o.SeveralFiles = DXFSeveralPickFiles->isChecked();
  // The files are chosen before the edits are read, so a bad number is reported only after the
  // dialog.
  if (o.SeveralFiles && !ChooseSeveralPickFiles("open several pick files for export to DXF", o.PickFiles)) {
    return false;
  }
  int32_t n = 1;
  if (!ReadPickSaveEdit(DXFNthPick, n)) return false;
  if (!UtmZoneChosen(*this)) return false;
  bool ok = true;
  o.Depth = DepthOptions(*this, ok);
  if (!ok || !ReadPickSaveEdit(DXFRadius, o.Radius)) return false;
  const int type = DXFOutputType->ItemIndex();
  // Type 1 gives lines and type 2 circles; any other index, also -1 for no choice, gives points.
  o.Entity = type == 1 ? DxfEntityKind::Line : (type == 2 ? DxfEntityKind::Circle : DxfEntityKind::Point);
  o.UsePickCode = DXFUsePickCode->isChecked();
  o.UtmConversion = DXFUtmConversion->isChecked();
  o.LatitudeInX = DXFLatitudeCoordinate->ItemIndex() == 0;
  o.ExchangeXY = DXFExchangeXY->isChecked();
  PickSetGlobals& p = PickSets;
  bool failed = true;
  SavePicksAsDxf(p.ActLineGraphPointCount, p.ActLineGraph, failed, PickSaveEditText(FileNameEdit), std::max(n, 1), o);
  return !failed;
}

bool TPickSave::SaveCrosshole() {
  PickSetGlobals& p = PickSets;
  if (Crosshole_FormatGroup->ItemIndex() == 1) {
    WarnWithoutLayerValues();
    if (CheckForShotReceiversPositions->isChecked()) RefreshPickPositions();
    return WritePickSet(FormatGroup->ItemIndex() != 0);
  }
  if (CheckForShotReceiversPositions->isChecked()) RefreshPickPositions();
  AsciiPickExportRequest r;
  r.FileName = PickSaveEditText(FileNameEdit);
  r.DataFileName = SourceDataFileName();
  r.Format = AsciiTomography3D;
  r.TomographyValue = TomographyGroup->ItemIndex();
  r.YOnZ = TomoUseYAsZCoord->isChecked();
  r.SortFirst = true;
  r.VelocityUnitFactor = PickSaveVelocityFactor;
  r.SubTimeUnitFactor = plot::GetSubTimeUnitFactor;
  r.ShowFile = [this](const std::string& fullName, int32_t) { shell::ShowTextFileInListBox(fullName, *ListBox1, *ExitListBox1); };
  CrossholeVelocityDepths graph;
  // The export gets a place for the velocities and depths only when the graph is wanted. The
  // record is local, which suffices because the export has ended before this method returns.
  if (ViewGraph->isChecked()) r.VelocityDepths = &graph;
  bool failed = true;
  SavePicksAsAscii(p.ActLineGraphPointCount, p.ActLineGraph, failed, r);
  if (!failed && ViewGraph->isChecked()) ShowVelocityDepthGraph(graph);
  // Returned after success as well, so the caller leaves the form open behind the listing or the
  // graph.
  return false;
}

void TPickSave::ShowVelocityDepthGraph(const CrossholeVelocityDepths& graph) {
  // Created on the first graph and reused afterwards through the shared pointer.
  if (io::SingleChartForm == nullptr) io::SingleChartForm = new io::TSingleChartForm(this);
  io::SingleChartForm->show();
  // The chart takes its "view graph" mode from the 2D window's save button.
  QObject savePick;
  // Lives on the stack of this method, so the chart may use it only during the call of FormShow.
  savePick.setObjectName(QStringLiteral("SavePick"));
  io::SingleChartForm->FormShow(&savePick);
  io::SingleChartForm->ShowSingleChart02(1, PickSets.ActLineGraphPointCount, graph.Velocities, graph.SourceDepths,
                                         "velocity depth");
}

}  // namespace picks
