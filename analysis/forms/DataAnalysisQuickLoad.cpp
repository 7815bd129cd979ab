// The quick loads of the 2D data analysis window: in the quick-2D edition an instrument file
// converted (or a profile of this program copied) into the primary profile, in the crosshole
// module the raw data of up to four lines, in the full program the repeat of the last way of
// loading that the buttons' captions record. Also the File menu's "&Import" and the wiring of
// the file command buttons.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QToolButton>

#include "analysis/ProfilePairCopy.h"
#include "analysis/QuickLoadFormats.h"
#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/Sonvexw2DQuickGeometryProcessing.h"
#include "headers/IoState.h"
#include "io/forms/DataImport.h"
#include "platform/FileSystem.h"
#include "platform/FilterChoosingPrompter.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/project/ProjectTree.h"
#include "shell/scans/TraceLookups.h"
#include "shell/state/ShellState.h"

namespace analysis {
namespace {

// The import options that quick-load entry `index` sets on the import window before it
// converts.
void SetQuickLoadImportOptions(io::TDataImport& import, int32_t index, const std::string& file) {
  switch (index) {
    case 1:  // SEGY
      import.IEEEBoolean->setChecked(true);
      import.ControlFormatBoolean->setChecked(true);
      break;
    case 2:  // SEG2
      import.SwapBytesBoolean->setChecked(false);
      io::ImportSettings.SwapBytes = false;
      break;
    case QuickLoadRamacEntry:
      shell::FileHeader.InputScaling = RamacSampleScale(file);
      break;
    case 4:  // RADAN
      import.ReadMarkerEvent->setChecked(true);
      break;
    case 7:  // IDS
      import.SwapBytesBoolean->setChecked(false);
      import.ReadCoordinates->setChecked(false);
      break;
    default:
      break;
  }
}

}  // namespace

void TDataAnalysis::ConnectFileCommands() {
  for (QToolButton* button : {SpeedButton24, SpeedButton8, SpeedButton25}) {
    connect(button, &QToolButton::clicked, this, [this, button] { SpeedButton8Click(button); });
  }
  connect(import1, &QAction::triggered, this, [this] { import1Click(import1); });
  for (QToolButton* button : {SpeedButton18, SpeedButton19}) {
    connect(button, &QToolButton::clicked, this, [this, button] { SpeedButton18Click(button); });
  }
  // "1/2." and "2." exclude each other; with neither down only window 1 steps.
  connect(SpeedButton22, &QToolButton::toggled, this, [this](bool down) {
    if (down) SpeedButton23->setChecked(false);
  });
  connect(SpeedButton23, &QToolButton::toggled, this, [this](bool down) {
    if (down) SpeedButton22->setChecked(false);
  });
  for (QToolButton* button : {SpeedButton4, SpeedButton15}) {
    connect(button, &QToolButton::clicked, this, [this, button] { SecondToPrimaryClick(button); });
  }
  connect(SecondToPrimary, &QAction::triggered, this, [this] { SecondToPrimaryClick(SecondToPrimary); });
}

void TDataAnalysis::import1Click(QObject* Sender) {
  const shell::GlobalState& g = shell::Globals;
  const bool edition = g.Quick2DMode || g.CrossholeMode;
  if (edition && Sender == import1) {
    SpeedButton8Click(import1);
    return;
  }
  if (!edition) SpeedButton24->setText(QStringLiteral("import"));
  InstallImportHandOver();
  if (io::DataImport == nullptr) return;
  // Shown anew, so that a conversion without dialogs starts.
  if (io::DataImport->isVisible()) io::DataImport->close();
  io::DataImport->setWindowModality(Qt::ApplicationModal);
  io::DataImport->show();
}

void TDataAnalysis::SpeedButton8Click(QObject* Sender) {
  const shell::GlobalState& g = shell::Globals;
  if (g.Quick2DMode) {
    QuickLoadInstrumentFile();
  } else if (g.CrossholeMode) {
    QuickLoadCrossholeLines();
  } else {
    RepeatLastLoad(Sender);
  }
}

void TDataAnalysis::QuickLoadInstrumentFile() {
  shell::GlobalState& g = shell::Globals;
  io::ImportSettingsState& settings = io::ImportSettings;
  // A running synchronisation follows the old profile: it ends, and its panel closes, first.
  if (SpeedGPSCom->isChecked()) SpeedGPSComClick(GpsComSynchronization);
  platform::FileDialogRequest request;
  request.filter = QuickLoadDialogFilter();
  request.filterIndex = QuickLoadEntryOfFormatName(settings.InputFormatName.View());
  request.folder = shell::GlobalSettings.ImportDir;
  int32_t index = 0;
  const std::vector<std::string> chosen = platform::ChooseOpenFilesWithFilter(request, index);
  if (chosen.empty() || chosen.front().empty() || index < 1 || index > QuickLoadFormatCount) return;
  const std::string& file = chosen.front();
  g.AutoImportFileName = file;
  g.QuickLoadPending = true;
  g.QuickImportedLine = true;
  UpdateDefaultPlotMargins();

  bool failed = false;
  if (index == QuickLoadProfileEntry) {
    failed = !CopyQuickLoadProfile(file);
    g.QuickImportedLine = false;
  } else {
    io::ImportConversion.DirectImportFormatCode = QuickLoadFormatAt(index).FormatCode;
    io::ImportConversion.ImportTimeUnitFromHeader = false;
    if (io::DataImport != nullptr) SetQuickLoadImportOptions(*io::DataImport, index, file);
    import1Click(SpeedButton8);
    failed = io::DataImport == nullptr || io::DataImport->ImportAborted;
    settings.InputFormatName = QuickLoadFormatName(index, file);
  }
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (failed) {
    // Nothing of the file is shown: the window keeps no primary profile.
    h.DataFileNames[1].clear();
    h.HeaderFileName4.clear();
    h.NumberOfTraces = 0;
    h.NumberOfSamples = 0;
  }
  if (!failed) io::ImportConversion.ConvertedDataFile = h.DataFileNames[1];
  // A converted file: shown with the header values of its conversion, then its geometry and
  // filters set in the geometry and processing dialog, then shown as that left it.
  if (index != QuickLoadProfileEntry && !failed) {
    Reset1Click(Reset1);
    shell::ReadPrimaryFileDistances();
    if (Sonvexw2DQuickGeometry_Processing != nullptr) {
      Sonvexw2DQuickGeometry_Processing->exec();
      Reset1Click(Reset1);
      shell::ReadPrimaryFileDistances();
    }
  }
  g.QuickLoadPending = false;
}

bool TDataAnalysis::CopyQuickLoadProfile(const std::string& file) {
  shell::GlobalState& g = shell::Globals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  io::ImportSettings.InputFormatName = "SONVEXW";
  h.DataFileNames[1] = file;
  h.HeaderFileName = shell::HeaderFileNameFor(file);
  std::string above;
  shell::ExtractParentFolderName(file, above);
  shell::GlobalSettings.ImportDir = above;
  g.AutoImportFileName = shell::ExtractFileNameUpper(file);
  h.HeaderFileName4 = h.HeaderFileName;
  shell::ReadFileHeader(1, shell::HeaderModeAll, 0);
  if (h.HeaderReadError) return false;
  const std::string copy = shell::ProjectSubfolder(g.ProjectDir, "ROHDATA") + "/" +
                           platform::ToWin1252(QApplication::applicationName()) + ".DAT";
  if (!CopyProfilePair(file, copy, shell::HeaderFileNameFor(copy))) return false;
  h.DataFileNames[1] = copy;
  Reset1Click(Reset1);
  shell::ReadPrimaryFileDistances();
  return true;
}

void TDataAnalysis::QuickLoadCrossholeLines() {
  shell::GlobalState& g = shell::Globals;
  LoadDataClick(rohdata14);
  import1->setText(QStringLiteral("load"));
  const std::string& primary = shell::FileHeader.DataFileNames[1];
  // Outside the project tree the folder of the lines is the working folder.
  if (!g.CrossholeProjectTree && !primary.empty()) {
    shell::GlobalSettings.ImportDir = platform::FolderOfPath(primary);
    g.ProjectDir = shell::GlobalSettings.ImportDir;
  }
  if (plot::PlotGlobals.DataSlotCount == 2) OverlaySplitClick();
}

void TDataAnalysis::RepeatLastLoad(QObject* Sender) {
  if (Sender == SpeedButton24) {
    const QString caption = SpeedButton24->text();
    if (caption == QLatin1String("import")) import1Click(SpeedButton24);
    if (caption == QLatin1String("raw")) LoadDataClick(rohdata1);
    return;
  }
  if (Sender == SpeedButton25) {
    const QString caption = SpeedButton25->text();
    if (caption == QLatin1String("raw")) LoadDataClick(rohdata2);
    if (caption == QLatin1String("proc")) LoadDataClick(procdata2);
    if (caption == QLatin1String("procf")) LoadDataClick(procdatafilter2);
    return;
  }
  const QString caption = SpeedButton8->text();
  if (caption == QLatin1String("proc")) LoadDataClick(procdata1);
  if (caption == QLatin1String("procf")) LoadDataClick(procdatafilter1);
  if (caption == QLatin1String("int.")) interactivechoice1Click();
}

}  // namespace analysis
