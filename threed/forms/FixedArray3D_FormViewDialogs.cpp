// The windows and dialogs the fixed-array window opens from its menus: the wiggle window, the
// trace information box, the font dialogs, the project folder, the project file-header table,
// the global settings, the printer set-up, the about box and the help file.
#include <QAction>
#include <QListWidget>
#include <QPageSetupDialog>
#include <memory>

#include "io/forms/ProjectFileHeaders.h"
#include "platform/qt/FontChoice.h"
#include "platform/qt/HelpFile.h"
#include "platform/qt/ProgramPrinter.h"
#include "platform/qt/QtPicture.h"
#include "plot/AmplitudeScale.h"
#include "plot/PlotState.h"
#include "shell/WindowUtilities.h"
#include "shell/state/ShellState.h"
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/ThreeDFormsState.h"

namespace threed {
namespace {

void UpdateMarginsFromFonts() {
  platform::QtPicture measure(1, 1);
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  shell::UpdatePlotMarginsFromFonts(measure.GetCanvas(), g.DefaultMarginLeft, g.DefaultMarginTop);
}

}  // namespace

void TFixedArray3D_Form::WiggleWindow1Click() {
  const FixedArrayWiggleHooks& wiggle = FixedArrayWiggleWindow;
  // The item has just been toggled.
  if (!WiggleWindow1->isChecked()) {
    if (wiggle.Close) wiggle.Close();
    return;
  }
  plot::KeepWiggleScalePositive();
  if (wiggle.Show) wiggle.Show(this);
}

void TFixedArray3D_Form::traceinformationsClick() {
  if (traceinformations->isChecked()) Amplitudes1->setChecked(true);
  TraceInformationsListBox->setVisible(traceinformations->isChecked());
}

void TFixedArray3D_Form::Textfont1Click() {
  platform::ChooseFontInDialog(this, shell::Globals.TextFont);
  UpdateMarginsFromFonts();
}

void TFixedArray3D_Form::Numberfont1Click() {
  platform::ChooseFontInDialog(this, shell::Globals.NumberFont);
  UpdateMarginsFromFonts();
}

void TFixedArray3D_Form::Symbolfont1Click() { platform::ChooseFontInDialog(this, shell::Globals.SymbolFont); }

void TFixedArray3D_Form::ReportFont1Click() { platform::ChooseFontInDialog(this, shell::Globals.ReportFont); }

void TFixedArray3D_Form::ProjectDir1Click() {
  if (ThreeDWindowDialogs.ShowProjectDirectory) ThreeDWindowDialogs.ShowProjectDirectory(this);
}

void TFixedArray3D_Form::ProjectFileHeaders1Click() {
  const auto form = std::make_unique<io::TProjectFileHeadersForm>(this);
  form->exec();
}

void TFixedArray3D_Form::globalsettings1Click() {
  if (ThreeDWindowDialogs.ShowGlobalSettings) ThreeDWindowDialogs.ShowGlobalSettings();
}

void TFixedArray3D_Form::printer1Click() {
  QPageSetupDialog setup(&platform::ProgramPrinter(), this);
  setup.exec();
}

void TFixedArray3D_Form::AboutClick() {
  if (ThreeDWindowDialogs.ShowAboutBox) ThreeDWindowDialogs.ShowAboutBox(this);
}

void TFixedArray3D_Form::content1Click() { platform::OpenHelpFile(shell::Globals.HelpFile); }

}  // namespace threed
