// The G+V formats of the save-picks form: the reflector list, the migration with its angle
// table and angle file, and the borehole window that shows the migrated points.
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <cmath>
#include <optional>
#include <sstream>

#include "pickfiles/PickState.h"
#include "picks/BoreholeFiles.h"
#include "picks/GvMigration.h"
#include "picks/GvPickExport.h"
#include "picks/forms/BoreholeForm.h"
#include "picks/forms/PickFormsState.h"
#include "picks/forms/PickSaveEdits.h"
#include "picks/forms/PickSaveForm.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/forms/ListBoxForm.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"
#include "shell/text/NumberFormat.h"

namespace picks {
namespace {

// Turns the form's G+V edits into the requests of two writers, SaveGVPickFile and MigrateGVPicks,
// and looks after a table with one angle per step of pick codes. The angles live in
// PickSaveShared.GVAngles, counted from 1, while the grid counts its rows from 0. Typed cells
// reach the array only through ReadGVAngleGrid, so saving the angle file and migrating both start
// with it. A migration first settles the velocity and the borehole line, then writes the angle
// file and the migrated points under one common stem, and finally opens the borehole window.
constexpr int kAngleRows = 400;
// Array entry i belongs to code (i - 1) * 25: entry 1 to code 0, entry 5 to 100, entry 41 to 1000.
constexpr int kCodesPerAngle = 25;

// A cell that was never filled has no item, and setItem hands the new one over to the grid. An
// existing item is kept and only its text changes.
void SetCell(QTableWidget* grid, int row, int column, const QString& text) {
  QTableWidgetItem* cell = grid->item(row, column);
  if (cell == nullptr) {
    grid->setItem(row, column, new QTableWidgetItem(text));
  } else {
    cell->setText(text);
  }
}

}  // namespace

std::string TPickSave::GvFileStem() const {
  std::string name = PickSaveEditText(FileNameEdit);
  shell::RemoveFileExtension(name);
  // Path and name are joined as they are, so the label's text has to end with a separator for the
  // file to land in that folder. The extension is gone, so callers append ".GVA" or ".GVZ".
  return platform::ToWin1252(GvMigOutputPath->text()) + name;
}

// Goes from the array to the grid: angles typed but not yet read are overwritten, and the "! "
// marks of the code column disappear.
void TPickSave::FillGVAngleGrid() {
  QTableWidget* grid = GV2AngleStringGrid;
  grid->setColumnWidth(0, (grid->width() - 10) / 2);
  grid->setColumnWidth(1, (grid->width() - 10) / 2);
  grid->setHorizontalHeaderLabels({QStringLiteral("code"), QString::fromUtf8("angle \xC2\xB0")});
  grid->setRowCount(kAngleRows);
  for (int i = 1; i <= kAngleRows; ++i) {
    SetCell(grid, i - 1, 0, QString::number((i - 1) * kCodesPerAngle));
    SetCell(grid, i - 1, 1, QString::number(PickSaveShared.GVAngles[static_cast<size_t>(i)]));
  }
}

// Rewrites the code column only, so typed angles survive.
void TPickSave::GV2ActualizeAngleColorsClick() {
  QTableWidget* grid = GV2AngleStringGrid;
  grid->setRowCount(kAngleRows);
  const PickSetGlobals& p = PickSets;
  const int32_t count = ValidPickCount(p.ActLineGraphPointCount, p.ActLineGraph);
  for (int i = 1; i <= kAngleRows; ++i) {
    const int32_t a = (i - 1) * kCodesPerAngle;
    bool marked = false;
    for (int32_t j = 0; j < count && !marked; ++j) {
      // The sign of the code is ignored. A pick with code 130 marks the rows 50, 75, 100 and 125
      // (differences 80, 55, 30 and 5), but not 25, where the difference is 105.
      const int32_t d = std::abs(static_cast<int32_t>(p.ActLineGraph.LineGraphValues[static_cast<size_t>(j)].Code)) - a;
      marked = d >= 0 && d < 100;
    }
    SetCell(grid, i - 1, 0, (marked ? QStringLiteral("! ") : QString()) + QString::number(a));
  }
}

void TPickSave::ReadGVAngleGrid() {
  for (int i = 1; i <= kAngleRows; ++i) {
    const QTableWidgetItem* cell = GV2AngleStringGrid->item(i - 1, 1);
    const std::string text = cell != nullptr ? platform::ToWin1252(cell->text().trimmed()) : std::string();
    // A missing cell or a text that gives no number counts as 0. Fractions are rounded with halves
    // to the even side: 12.5 becomes 12, 13.5 becomes 14. The cell itself keeps the typed text.
    PickSaveShared.GVAngles[static_cast<size_t>(i)] = shell::RoundHalfEven(shell::TextToFloat(text).value_or(0));
  }
}

void TPickSave::GV2SaveAnglesClick() {
  ReadGVAngleGrid();
  std::string text;
  for (int i = 1; i <= kAngleRows; ++i) {
    PickSaveShared.GVAngleCode = (i - 1) * kCodesPerAngle;
    text += shell::IntegerField(PickSaveShared.GVAngleCode, 6);
    text += shell::IntegerField(PickSaveShared.GVAngles[static_cast<size_t>(i)], 6);
    text += "\r\n";
  }
  const std::string name = GvFileStem() + ".GVA";
  // The file is written in one go from the finished text. A failure is only shown, not returned,
  // so SaveGvMigration carries on after it.
  if (platform::WriteFileAtomically(name, text) != 0) platform::ShowError("error during opening outputfile " + name);
}

void TPickSave::GV2LoadAnglesClick() {
  const std::string folder = platform::ToWin1252(GvMigOutputPath->text());
  platform::FileDialogRequest request;
  request.folder = folder;
  request.filter = "Migrationsrichtung (*.gva)|*.gva";
  std::string name = PickSaveEditText(FileNameEdit);
  shell::RemoveFileExtension(name);
  request.fileName = folder + name;
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (chosen.empty()) return;
  std::vector<std::string> lines;
  if (!ReadTextFileLines(chosen.front(), lines)) return;
  GV2AngleStringGrid->setRowCount(kAngleRows);
  for (size_t i = 1; i <= static_cast<size_t>(kAngleRows) && i <= lines.size(); ++i) {
    std::istringstream line(lines[i - 1]);
    int32_t code = 0;
    int32_t angle = 0;
    // The code has to be there but does not choose the row: the third line sets the third angle
    // whatever its code. The first line without two integers ends the loading; rows already read
    // keep their new angles, the rest their old ones.
    if (!(line >> code >> angle)) break;
    PickSaveShared.GVAngles[i] = angle;
    SetCell(GV2AngleStringGrid, static_cast<int>(i) - 1, 1, QString::number(angle));
  }
}

void TPickSave::GV2ResetAnglesClick() {
  // Clears the angles in memory and in the grid; an angle file on disk stays as it is.
  PickSaveShared.GVAngles.fill(0);
  FillGVAngleGrid();
}

bool TPickSave::SaveGv() {
  float velocity = 0;
  if (!ReadPickSaveEdit(GV1VelocityEdit, velocity)) return false;
  // With velocity 0 both amplitude edits are skipped, and the request below takes the values
  // stored by an earlier save. If the second edit fails, the first has already been stored.
  if (velocity != 0 && (!ReadPickSaveEdit(AmplitudeClassEdit, PickSaveShared.GVAmplitudeClass) ||
                        !ReadPickSaveEdit(ReferenceAmpEdit, PickSaveShared.GVReferenceAmplitude))) {
    return false;
  }
  GvPickExportRequest r;
  r.Name = PickSaveEditText(FileNameEdit);
  r.DataFileName = shell::FileHeader.DataFileNames[1];
  r.UseHeaderPositions = plot::PlotGlobals.TraceHeaderDistances;
  r.Velocity = velocity;
  r.VelocityUnitFactor = PickSaveVelocityFactor();
  r.Direction = PickSaveEditText(GV1RichtungEdit);
  r.ObjectNumber = PickSaveEditText(GV1ONREdit);
  r.AirTrigger = LuftTriggerung->isChecked();
  r.AmplitudeClasses = PickSaveShared.GVAmplitudeClass;
  r.ReferenceAmplitude = PickSaveShared.GVReferenceAmplitude;
  r.ShowFile = [this](const std::string& fullName, int32_t) {
    shell::ShowTextFileInListBox(fullName, *ListBox1, *ExitListBox1);
  };
  PickSetGlobals& p = PickSets;
  // Starts as true, so a writer that returns without clearing it counts as failed.
  bool failed = true;
  SaveGVPickFile(p.ActLineGraphPointCount, p.ActLineGraph, failed, r);
  return !failed;
}

bool TPickSave::SaveGvMigration() {
  if (!platform::AskYesNo("you want to do a migration with the actual direction settings?")) return false;
  float velocity = 0;
  if (!ReadPickSaveEdit(GV2VelocityEdit, velocity)) return false;
  if (velocity <= 0) {
    platform::ShowError("velocity <= 0");
    return false;
  }
  ReadGVAngleGrid();
  // A reference, so a file chosen below is remembered for the next migration.
  std::string& boreholeFile = PickSaveShared.BoreholeLineFileName;
  // The hook may be unset; it then counts as not checked instead of being called.
  const bool itemChecked = PickSaveHandOver.BoreholeItemChecked && PickSaveHandOver.BoreholeItemChecked();
  if (boreholeFile.empty() || !itemChecked) {
    platform::FileDialogRequest request;
    request.folder = shell::Globals.ProjectDir;
    const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
    // Cancelling the dialog keeps a remembered file, so the migration still runs with it. The
    // error below appears only when there is no name at all.
    if (!chosen.empty()) boreholeFile = chosen.front();
  }
  if (boreholeFile.empty()) {
    platform::ShowError("no borehole line loaded");
    return false;
  }
  // Reads the grid once more and writes the .GVA file before the migration, so the file is written
  // from the same angles that go into r.Angles.
  GV2SaveAnglesClick();
  GvMigrationRequest r;
  r.OutputFileName = GvFileStem() + ".GVZ";
  r.DataFileName = shell::FileHeader.DataFileNames[1];
  r.BoreholeLineFileName = boreholeFile;
  r.UseHeaderPositions = plot::PlotGlobals.TraceHeaderDistances;
  r.Velocity = velocity;
  r.Resolution = SpinEdit1->value();
  r.Extrapolation = SpinEdit5->value();
  r.MinCode = SpinEdit3->value();
  r.MaxCode = SpinEdit4->value();
  r.AllCodes = GVAllcode->isChecked();
  r.EndPicks = SpinEdit8->value();
  r.StopRun = SpinEdit2->value();
  r.UseStopSpread = CheckBox1->isChecked();
  r.StopSpread = SpinEdit6->value();
  r.Projection = GVProjection->isChecked();
  r.SwitchAngles = GVSwitchAngles->isChecked();
  r.UseZRotation = GVUseRotationAroundZ->isChecked();
  r.Angles = PickSaveShared.GVAngles;
  r.ShowFile = [this](const std::string& fullName, int32_t) {
    shell::ShowTextFileInListBox(fullName, *ListBox1, *ExitListBox1);
  };
  PickSetGlobals& p = PickSets;
  bool failed = true;
  int32_t notMigrated = 0;
  MigrateGVPicks(p.ActLineGraphPointCount, p.ActLineGraph, failed, r, notMigrated);
  if (failed) return false;
  // Set before the window opens, because the call below passes no file name, and only after
  // success, so a failed run keeps the previous name.
  PickSaveShared.MigrationFileName = r.OutputFileName;
  ShowBoreholeWindow(parentWidget(), 1);
  if (GV3DView->isChecked() && PickSaveCube.ShowMigration) {
    PickSaveCube.ShowMigration(parentWidget(), shell::Globals.ProjectDir + "/ASCII/emrbohr.txt", r.OutputFileName);
  }
  return true;
}

}  // namespace picks
