// The font dialogs of the Global menu: each sets one of the global fonts. The text and number
// fonts are those of the axis titles and numbers, so their handlers recompute the default plot
// margins (also after a cancelled dialog); nothing is replotted, the next plot uses them.
#include <QAction>
#include <QFontDialog>
#include <QMenu>
#include <QMenuBar>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "platform/qt/QtCanvas.h"
#include "plot/PlotState.h"
#include "shell/WindowUtilities.h"
#include "shell/state/ShellState.h"

namespace analysis {

void TDataAnalysis::BuildFontMenu() {
  QMenu* global = menuBar()->addMenu(QStringLiteral("&Global"));
  QMenu* fonts = global->addMenu(QStringLiteral("fonts"));
  Textfont1 = fonts->addAction(QStringLiteral("&Text font"));
  Numberfont1 = fonts->addAction(QStringLiteral("&Number font"));
  Symbolfont1 = fonts->addAction(QStringLiteral("&Symbol font"));
  ReportFont1 = fonts->addAction(QStringLiteral("&ReportFont"));
  FontDialog1 = new QFontDialog(this);
  connect(Textfont1, &QAction::triggered, this, [this] { Textfont1Click(); });
  connect(Numberfont1, &QAction::triggered, this, [this] { Numberfont1Click(); });
  connect(Symbolfont1, &QAction::triggered, this, [this] { Symbolfont1Click(); });
  connect(ReportFont1, &QAction::triggered, this, [this] { ReportFont1Click(); });
}

void TDataAnalysis::Textfont1Click() { ChooseGlobalFont(shell::Globals.TextFont, true); }
void TDataAnalysis::Numberfont1Click() { ChooseGlobalFont(shell::Globals.NumberFont, true); }
void TDataAnalysis::Symbolfont1Click() { ChooseGlobalFont(shell::Globals.SymbolFont, false); }
void TDataAnalysis::ReportFont1Click() { ChooseGlobalFont(shell::Globals.ReportFont, false); }

void TDataAnalysis::ChooseGlobalFont(platform::Font& font, bool axisFont) {
  FontDialog1->setCurrentFont(platform::ToQFont(font));
  if (FontDialog1->exec() == QDialog::Accepted) {
    // Name, size and style; the colour is the font's own (the dialog offers none).
    platform::CopyQFontInto(FontDialog1->selectedFont(), font);
  }
  if (axisFont) UpdateDefaultPlotMargins();
}

void TDataAnalysis::UpdateDefaultPlotMargins() {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  shell::UpdatePlotMarginsFromFonts(Images[1]->Picture().GetCanvas(), g.DefaultMarginLeft, g.DefaultMarginTop);
  AnalysisWindow.ColorBarWidth = shell::LayoutBoxWidth;
}

}  // namespace analysis
