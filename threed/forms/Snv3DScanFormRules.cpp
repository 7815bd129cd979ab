// The 3D scan window's control rules (which controls the data format and acquisition type
// allow), and its handlers of the working directory, the file name and the buttons beside them.
#include <algorithm>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/HelpFile.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "shell/project/FileRoutines.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/TextRoutines.h"
#include "threed/ScanImportNames.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/Snv3DScanForm.h"

namespace threed {

namespace {

// Item indexes of DataAcquisitionType. Item 0 turns on the x controls alone and item 2 those of
// both directions. Items 3 and 4 also count as x and y work, but each turns on the count controls
// of one direction only.
constexpr int32_t kOnlyXScans = 0;
constexpr int32_t kXAndYScans = 2;
constexpr const char* kBaselineNotAllowed = "baseline correction not allowed for parallel x and y-scans";

}  // namespace

void TSnv3DScanForm::DataFormatRadioGroupClick() { DataAcquisitionTypeClick(); }

void TSnv3DScanForm::DifferentLineIncrementClick() { DataAcquisitionTypeClick(); }

// Works out the enabled state of the dependent controls from the current choices, so the format,
// type and increment handlers can share it. FormShow calls it once more after the settings file
// has been read.
void TSnv3DScanForm::DataAcquisitionTypeClick() {
  // While the settings file is read the rules wait for the whole file.
  if (ScanParameters.ScanSettingsLoading) return;
  const int32_t type = DataAcquisitionType->ItemIndex();
  const int32_t format = DataFormatRadioGroup->ItemIndex();
  // 1.-3. Combinations that are not allowed.
  if (type == kXAndYScans && MalaReadBaseline->isChecked()) {
    platform::ShowInformation(kBaselineNotAllowed);
    MalaReadBaseline->setChecked(false);
  }
  if (format == ScanFormatMalaRd6 && (type == 3 || type == 4)) {
    platform::ShowInformation("this acquisition type not allowed for Mala rd6 data");
    DataAcquisitionType->SetItemIndex(kXAndYScans);
    return;
  }
  if (format == ScanFormatIdsFixedArray && type == kXAndYScans) {
    platform::ShowInformation("this acquisition type not allowed for IDS fixed array data");
    DataAcquisitionType->SetItemIndex(kOnlyXScans);
    return;
  }
  // 4.-8. The controls of the directions.
  const bool countsFromFiles = format == ScanFormatMalaRd6 || format == ScanFormatIdsFixedArray;
  // Example for a format outside countsFromFiles: type 3 gives xControls true, yControls false and
  // xy true, so the x counts and the adding options are open while the y counts are greyed.
  const bool xControls = (type == 0 || type == 2 || type == 3) && !countsFromFiles;
  const bool yControls = (type == 1 || type == 2 || type == 4) && !countsFromFiles;
  const bool xy = type == 2 || type == 3 || type == 4;
  for (QWidget* control : {static_cast<QWidget*>(TracesXScanEdit), static_cast<QWidget*>(NumberXScanEdit),
                           static_cast<QWidget*>(TracesXScanLabel), static_cast<QWidget*>(NumberXScanLabel)}) {
    control->setEnabled(xControls);
  }
  for (QWidget* control : {static_cast<QWidget*>(TracesYScanEdit), static_cast<QWidget*>(NumberYScanEdit),
                           static_cast<QWidget*>(TracesYScanLabel), static_cast<QWidget*>(NumberYScanLabel)}) {
    control->setEnabled(yControls);
  }
  ProcessXYScansIndependently->setEnabled(xy);
  AddXYScansByXOR->setEnabled(xy);
  AddXYScansByEnvelope->setEnabled(xy && ProcessXYScansIndependently->isChecked());
  // The increment is closed at first only where y controls and x-y work meet, which is types 2 and
  // 4. Type 1 has y controls but xy is false, so it stays open.
  bool lineIncrement = !(yControls && xy);
  // For types 0 to 4 this is true only when countsFromFiles has closed both directions. The fixed
  // array format is taken out again further down, which leaves Mala rd6.
  const bool flipSorting = !xControls && !yControls;
  FlipSortingXScans->setEnabled(flipSorting);
  FlipSortingYScans->setEnabled(flipSorting);
  // 9.-11. The scan increment.
  if (format == ScanFormatMalaRd6) {
    DifferentLineIncrement->setChecked(true);
    DifferentLineIncrement->setEnabled(false);
  } else {
    DifferentLineIncrement->setEnabled(true);
  }
  // The order of these two lines matters: the tick opens the increment, then countsFromFiles
  // closes it whatever the tick says. For Mala rd6 the box has just been ticked, yet the increment
  // edit still ends up greyed.
  if (DifferentLineIncrement->isChecked()) lineIncrement = true;
  if (countsFromFiles) lineIncrement = false;
  if (format == ScanFormatIdsFixedArray) {
    FlipSortingXScans->setEnabled(false);
    FlipSortingYScans->setEnabled(false);
  }
  LineIncrementLabel->setEnabled(lineIncrement);
  LineIncrementEdit->setEnabled(lineIncrement);
  // 12.-13.
  if (FlipEverySecondScan->isChecked()) ProcessXYScansIndependently->setChecked(true);
  const bool baseline = format == ScanFormatMalaRd3;
  // The tick is cleared before the box is greyed, so a format other than rd3 can't keep a baseline
  // choice that the user is unable to undo.
  if (!baseline) MalaReadBaseline->setChecked(false);
  MalaReadBaseline->setEnabled(baseline);
  MalaReadBaselineValue->setEnabled(baseline);
}

// Ticking forces independent processing; unticking leaves that box as it is.
void TSnv3DScanForm::FlipEverySecondScanClick() {
  if (FlipEverySecondScan->isChecked()) ProcessXYScansIndependently->setChecked(true);
}

// Counterpart of the first check in DataAcquisitionTypeClick. Whichever of the two is chosen last,
// x-y type or baseline, the pair ends with the baseline tick cleared.
void TSnv3DScanForm::MalaReadBaselineClick() {
  if (DataAcquisitionType->ItemIndex() == kXAndYScans && MalaReadBaseline->isChecked()) {
    platform::ShowInformation(kBaselineNotAllowed);
    MalaReadBaseline->setChecked(false);
  }
}

// Changes the unit in the label only; the number in the velocity edit is not converted. Item 1
// means feet, and any other index falls back to metres.
void TSnv3DScanForm::DistanceDimensionGroupBoxClick() {
  VelocityLabel->setText(DistanceDimensionGroupBox->ItemIndex() == 1 ? QStringLiteral("velocity [ft/ns]:")
                                                                      : QStringLiteral("velocity [m/ns]:"));
}

void TSnv3DScanForm::WorkingDirectoryClick() {
  shell::GlobalState& g = shell::Globals;
  // While settings are loading only the caption is renewed: ReadScanSettingsFile sets ProjectDir
  // itself, and selecting item 1 must not open the directory dialog then.
  if (!ScanParameters.ScanSettingsLoading) {
    if (WorkingDirectory->ItemIndex() == 1) {
      if (ScanWindowDialogs.ShowProjectDirectory) ScanWindowDialogs.ShowProjectDirectory(this);
    } else {
      g.ProjectDir = g.ParameterDir;
    }
  }
  WorkingDirectory->setTitle(platform::FromWin1252(WorkingDirectoryCaption(g.ProjectDir)));
}

void TSnv3DScanForm::FileNameEditChange() {
  std::string text = platform::ToWin1252(FileNameEdit->text());
  shell::RemoveBlanksAndTabs(text);
  text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
  const QString cleaned = platform::FromWin1252(text);
  // The text is written back only if cleaning changed it. If that brings the handler back here,
  // the name is already clean and the second pass writes nothing.
  if (cleaned != FileNameEdit->text()) FileNameEdit->setText(cleaned);
  const shell::GlobalState& g = shell::Globals;
  // As main form the window keeps its data in the project folder itself; otherwise the name is
  // looked up in the project's ROHDATA subfolder. The label only informs and doesn't stop the user
  // from keeping the name.
  const std::string folder = MainFormIsScanForm() ? g.ProjectDir : shell::ProjectSubfolder(g.ProjectDir, "ROHDATA");
  const bool exists = shell::FileCanBeOpened(platform::JoinPath(folder, text + ".dat"));
  FileNameExistLabel->setText(exists ? QStringLiteral("file already exists") : QString());
}

void TSnv3DScanForm::Load3DFileClick() {
  platform::FileDialogRequest request;
  request.folder = shell::Globals.ProjectDir;
  request.filter = "Sonvexw 3D-file(*.??t)|*.??t";
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  // A cancelled dialog leaves the file names and flags of Analysis3D untouched.
  if (chosen.empty()) return;
  Analysis3DState& a = Analysis3D;
  a.Data3DFileNames[1] = chosen.front();
  // The second file is found by name, not chosen. If it can't be opened, the flag is false and
  // entry 2 is emptied, so no companion of an earlier choice remains.
  const std::string companion = ThreeDCompanionFileName(chosen.front());
  a.Second3DFilePresent = shell::FileCanBeOpened(companion);
  a.Data3DFileNames[2] = a.Second3DFilePresent ? companion : std::string();
  a.Primary3DFileLoaded = false;
  // The names are stored even when there is no analysis window; only unticking its boxes and
  // showing it depend on the pointer.
  if (Snv3DAnalysis != nullptr) {
    Snv3DAnalysis->Second3DFile->setChecked(false);
    Snv3DAnalysis->overlaid3Dfile1->setChecked(false);
    Snv3DAnalysis->show();
  }
}

void TSnv3DScanForm::AboutButtonClick() {
  if (ScanWindowDialogs.ShowAboutBox) ScanWindowDialogs.ShowAboutBox(this);
}

void TSnv3DScanForm::BitBtn1Click() { platform::OpenHelpFile(shell::Globals.HelpFile); }

}  // namespace threed
