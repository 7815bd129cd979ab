// Menu entries of the 2D data analysis window that open other windows (global settings, the
// statistics of the project's lines, the web map, the help) and the amplitude sums of the
// primary profile.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "analysis/AmplitudeSums.h"
#include "analysis/forms/DataAnalysis.h"
#include "io/export/DataExportRun.h"
#include "maps/forms/GPSMapForm.h"
#include "platform/Prompter.h"
#include "platform/qt/HelpFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "threed/forms/ProjectStatisticsForm.h"

namespace analysis {

void TDataAnalysis::BuildWindowEntries() {
  auto* global = qobject_cast<QMenu*>(Textfont1->parent()->parent());
  globalsettings1 = global->addAction(QStringLiteral("global settings"));
  N2Dlinesstatistics1 = Analysis1->addAction(QStringLiteral("2D-lines statistics"));
  sum1 = Analysis1->addAction(QStringLiteral("sum amplitudes for each trace"));
  auto* view = qobject_cast<QMenu*>(crossingpoints1->parent());
  view->addAction(gpsmap1);
  gpsmap1->setVisible(true);
  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  content1 = help->addAction(QStringLiteral("&content"));
  connect(globalsettings1, &QAction::triggered, this, [this] { globalsettings1Click(); });
  connect(N2Dlinesstatistics1, &QAction::triggered, this, [this] { N2Dlinesstatistics1Click(); });
  connect(sum1, &QAction::triggered, this, [this] { sum1Click(); });
  // The menu toggles the item itself; the handler toggles it as the other callers expect.
  connect(gpsmap1, &QAction::triggered, this, [this](bool checked) {
    gpsmap1->setChecked(!checked);
    gpsmap1Click();
  });
  connect(content1, &QAction::triggered, this, [this] { content1Click(); });
}

void TDataAnalysis::globalsettings1Click() {
  if (ShowGlobalSettings) ShowGlobalSettings();
}

void TDataAnalysis::N2Dlinesstatistics1Click() {
  threed::TProjectStatisticsForm*& form = threed::ProjectStatisticsForm;
  if (form == nullptr) {
    form = new threed::TProjectStatisticsForm(this);
    form->setWindowFlag(Qt::Window);
    connect(form, &QObject::destroyed, [] { threed::ProjectStatisticsForm = nullptr; });
  }
  if (form->isVisible()) form->close();
  form->show();
}

void TDataAnalysis::gpsmap1Click() {
  gpsmap1->setChecked(!gpsmap1->isChecked());
  const bool on = gpsmap1->isChecked();
  if (!ShowAmplitudes->isChecked()) ShowAmplitudes->setChecked(on);
  maps::TGPSMapForm* map = maps::GPSMapForm;
  if (map == nullptr) return;
  if (!on) {
    map->close();
    return;
  }
  map->show();
  map->FormShow(maps::WebMapRequest(maps::WebMapCaller::DataAnalysisGpsMap));
}

void TDataAnalysis::RecentreWebMap() {
  if (gpsmap1->isChecked() && maps::GPSMapForm != nullptr) maps::GPSMapForm->ResetPosition(true);
}

void TDataAnalysis::content1Click() { platform::OpenHelpFile(shell::Globals.HelpFile); }

void TDataAnalysis::sum1Click() {
  std::string name;
  if (!platform::AskText("enter ASCII-filename for amplitude sums", "enter ASCII-filename", name) || name.empty()) {
    return;
  }
  // The name is joined into a path in the project's ASCII folder: it may name no other folder.
  if (!io::IsPlainFileNamePart(name)) {
    platform::ShowError("the ASCII-filename must not contain a folder - please change the filename");
    return;
  }
  shell::ReadListedFileHeader(1);
  const std::string folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "ASCII");
  WriteAmplitudeSums(shell::FileHeader.DataFileNames[1], folder + "/" + name + ".txt");
}

}  // namespace analysis
