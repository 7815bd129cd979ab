#include "app/forms/ThreeDSectionPrintHooks.h"

#include <QAction>
#include <QToolButton>
#include <string>

#include "analysis/AnalysisState.h"
#include "analysis/forms/AnalysisFormsState.h"
#include "analysis/forms/DataAnalysis.h"
#include "platform/FileSystem.h"
#include "shell/profile/ProfileState.h"
#include "threed/forms/ThreeDFormsState.h"

namespace shell {

void InstallThreeDSectionPrintHooks() {
  threed::AnalysisWindowPrintHooks& hooks = threed::AnalysisWindowPrint;
  hooks.LoadForPrint = [] {
    analysis::TDataAnalysis* window = analysis::DataAnalysis;
    if (window == nullptr) return;
    // Activated at once, the window takes its display settings (the 3D window's for the print)
    // before it loads; the file to print is put into its first slot again afterwards.
    const std::string file = FileHeader.DataFileNames[1];
    window->show();
    window->FormActivate(nullptr);
    FileHeader.DataFileNames[1] = file;
    const std::string name = platform::FileNameOfPath(file);
    analysis::AnalysisWindow.ActFileBaseName = name.substr(0, name.find('.'));
    window->LoadDataClick(window->print1);
    window->SpeedPick->setChecked(false);
    window->SpeedLayerShow->setChecked(false);
    window->traceheaderaxis1->setChecked(false);
  };
  hooks.PrintShownProfile = [](const std::string& title, bool colorBar, int32_t imageWidth) {
    if (analysis::DataAnalysis != nullptr) analysis::DataAnalysis->PrintProfileWithTitle(title, colorBar, imageWidth);
  };
  hooks.Close = [] {
    if (analysis::DataAnalysis != nullptr) analysis::DataAnalysis->close();
  };
}

}  // namespace shell
