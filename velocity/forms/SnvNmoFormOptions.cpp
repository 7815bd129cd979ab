// The window options of the CMP velocity analysis window: the three fonts of its plots, the
// printer setup, the about box, the project folder dialog and the second exit item.
#include <QFontDialog>
#include <QPrintDialog>

#include "platform/qt/ImageControl.h"
#include "platform/qt/ProgramPrinter.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "shell/WindowUtilities.h"
#include "shell/state/ShellState.h"
#include "velocity/forms/SnvNmoForm.h"

namespace velocity {

void TSnvNmoForm::ChooseFont(platform::Font& font, bool updateMargins) {
  FontDialog1->setCurrentFont(platform::ToQFont(font));
  if (FontDialog1->exec() == QDialog::Accepted) {
    // Qt's font dialog offers no colour: the font keeps its own.
    const QFont chosen = FontDialog1->selectedFont();
    font.name = platform::ToWin1252(chosen.family());
    if (chosen.pointSize() > 0) font.size = chosen.pointSize();
    font.style = static_cast<uint8_t>(
        (chosen.bold() ? platform::fsBold : 0) | (chosen.italic() ? platform::fsItalic : 0) |
        (chosen.underline() ? platform::fsUnderline : 0) | (chosen.strikeOut() ? platform::fsStrikeOut : 0));
  }
  if (updateMargins) {
    plot::PlotOptionGlobals& g = plot::PlotGlobals;
    shell::UpdatePlotMarginsFromFonts(DataImage1->Picture().GetCanvas(), g.DefaultMarginLeft, g.DefaultMarginTop);
  }
}

void TSnvNmoForm::Textfont1Click() { ChooseFont(shell::Globals.TextFont, true); }

void TSnvNmoForm::Numberfont1Click() { ChooseFont(shell::Globals.NumberFont, true); }

void TSnvNmoForm::SymbolFont1Click() { ChooseFont(shell::Globals.SymbolFont, false); }

void TSnvNmoForm::printer1Click() {
  QPrintDialog PrinterSetupDialog1(&platform::ProgramPrinter(), this);
  PrinterSetupDialog1.exec();
}

void TSnvNmoForm::info1Click() {
  if (NmoHooks.ShowAboutBox) NmoHooks.ShowAboutBox(this);
}

void TSnvNmoForm::ProjectDir1Click() {
  if (NmoHooks.ShowProjectDirectory) NmoHooks.ShowProjectDirectory(this);
}

void TSnvNmoForm::exit3Click() { close(); }

}  // namespace velocity
