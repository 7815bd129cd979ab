#include "app/settingsfile/GlobalIniFile.h"
#include "app/settingsfile/MapKeyFile.h"

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "analysis/AnalysisState.h"
#include "modelling/ModellingState.h"
#include "platform/AtomicFileWriter.h"
#include "platform/IniFile.h"
#include "platform/Prompter.h"
#include "plot/PlotOptionSetup.h"
#include "shell/state/ShellState.h"
#include "shell/state/GlobalState.h"
#include "app/settingsfile/GlobalIniFileKeys.h"
#include "app/settingsfile/GlobalIniFileSections.h"
#include "threed/ThreeDState.h"
#include "velocity/VelocityState.h"

namespace shell {
namespace {

constexpr const char* kSettingsNotUpdatedMessage = "Sonvexw ini-file could not be updated";

// All sections in file order. A reading pass takes the decimal separator before everything
// else, so that every number after it is read with it.
void PassOverAllSettingsSections(SettingsKeyPass& pass) {
  OldFilesSection(pass);
  if (pass.Reading()) {
    pass.Section("global settings");
    DecimalSeparatorKey(pass);
  }
  WindowSections(pass);
  FontsSection(pass);
  LanguageSection(pass);
  AxisLabellingSection(pass);
  ImportSection(pass);
  ExportSection(pass);
  DirectoriesSection(pass);
  PlotOptionsSection(pass);
  GlobalSettingsSection(pass);
  AdConversionSection(pass);
  ModellingSection(pass);
  LayerShowSection(pass);
  LateWindowSections(pass);
  WebMapSection(pass);
}

// True when a new content could be put in place of the file (its folder exists and may be
// written, and the file, when it exists, may be replaced).
bool SettingsFileCanBeReplaced(const std::string& path) {
  platform::AtomicFileWriter probe;
  const bool writable = probe.Begin(path);
  probe.Abandon();
  return writable;
}

// Makes the file readable and writable by its owner only, creating it empty when it does not
// exist, so that its replacement gets the same permissions. True when it was created.
bool MakeSettingsFilePrivate(const std::string& path) {
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0) {
    ::chmod(path.c_str(), S_IRUSR | S_IWUSR);
    return false;
  }
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace

std::string GlobalIniFilePath() { return Globals.ProgramDir + "/Sonvexw.Ini"; }

void ReadGlobalIniFile(const std::string& path) {
  analysis::AnalysisSettingsState& a = analysis::AnalysisSettings;
  threed::ThreeDSettingsState& t = threed::ThreeDSettings;
  velocity::VelocitySettingsState& v = velocity::VelocitySettings;
  a.DataAnalysisWindowWidth = a.DataAnalysisWindowHeight = 0;
  t.Snv3DAnalysisWindowWidth = t.Snv3DAnalysisWindowHeight = 0;
  t.FixedArrayWindowWidth = t.FixedArrayWindowHeight = 0;
  v.SnvNmoWindowWidth = v.SnvNmoWindowHeight = 0;
  t.Cube3DWindowWidth = t.Cube3DWindowHeight = 0;
  v.ReflectionType = 0;

  platform::IniFile file(path);
  SettingsKeyPass pass(file, SettingsKeyPass::Direction::Read);
  PassOverAllSettingsSections(pass);
  ReadMapKeyFile(GlobalSettings.GPSMapAPIKey);
}

void ApplyGlobalIniFileSettings(int32_t displayBitsPerPixel) {
  modelling::ModellingSettingsState& m = modelling::ModellingSettings;
  ClearSmallWindowHeights({analysis::AnalysisSettings.DataAnalysisWindowHeight,
                           threed::ThreeDSettings.Snv3DAnalysisWindowHeight,
                           velocity::VelocitySettings.SnvNmoWindowHeight, m.ModellingWindowHeight,
                           m.TravelTimeWindowHeight, threed::ThreeDSettings.FixedArrayWindowHeight});
  Globals.MaxBitmapPixels = MaxBitmapPixelsFor(GlobalSettings.MaxBitmapBytes, displayBitsPerPixel);
  plot::CopyPlotSettingsToViewSets();
}

bool WriteGlobalIniFile(const std::string& path) {
  if (!SettingsFileCanBeReplaced(path)) {
    platform::ShowInformation(kSettingsNotUpdatedMessage);
    return false;
  }
  if (!WriteMapKeyFile(GlobalSettings.GPSMapAPIKey)) {
    platform::ShowError("error during saving GPS map key file " + MapKeyFilePath());
  }
  platform::IniFile file(path);
  SettingsKeyPass pass(file, SettingsKeyPass::Direction::Write);
  PassOverAllSettingsSections(pass);
  const bool created = MakeSettingsFilePrivate(path);
  if (file.UpdateFile() != 0) {
    if (created) ::unlink(path.c_str());
    platform::ShowInformation(kSettingsNotUpdatedMessage);
    return false;
  }
  return true;
}

void WriteGlobalIniFile() {
  if (!WriteGlobalIniFile(GlobalIniFilePath())) std::exit(0);
}

}  // namespace shell
