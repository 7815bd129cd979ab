#include "app/forms/WorkingWindowProgramEnd.h"

#include <QCoreApplication>

#include "analysis/forms/AnalysisFormsState.h"
#include "app/settingsfile/GlobalIniFile.h"

namespace shell {

void WriteSettingsAndTerminate() {
  WriteGlobalIniFile();
  // Every loop ends, the 2D window's own (it is shown modally there) and the program's.
  QCoreApplication::exit(0);
}

void InstallWorkingWindowProgramEnd() { analysis::WriteSettingsAndTerminate = &WriteSettingsAndTerminate; }

}  // namespace shell
