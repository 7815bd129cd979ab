// Creation and activation of the 2D data analysis window: its own view settings come back at
// every activation (the 3D window shares the plot globals), the palette list follows the
// palette table, and a changed scroll step rebuilds the scroll bars once.
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QToolButton>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "io/forms/DataImport.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/Win1252.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotState.h"
#include "shell/forms/ButtonGlyphs.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/state/ShellState.h"

namespace analysis {
namespace {

// Qt paints button captions with ButtonText and label texts with WindowText, so setting both roles
// makes the colour work for either kind of widget.
void SetFontColor(QWidget* widget, platform::Color color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::ButtonText, platform::ToQColor(color));
  palette.setColor(QPalette::WindowText, platform::ToQColor(color));
  widget->setPalette(palette);
}

// Tests against the capacity of the palette table, not against the number of palettes loaded. Code
// that goes on to read an entry compares with ColorPaletteCount too.
bool ValidPaletteNumber(int32_t index) { return index >= 1 && index <= plot::MaxColorPalettes; }

}  // namespace

void TDataAnalysis::FormCreate() {
  shell::ScaleButtonGlyphsForDpi(*this);
  // Recording the current scroll step here keeps the first activation from taking it for a change
  // and rebuilding the scroll bars.
  AnalysisActivation.AppliedScrollSize = shell::GlobalSettings.ScrollSize;
  SetFontColor(PickColorPanel, shell::GlobalSettings.PicksColor);
  InstallPrintHooks();
}

void TDataAnalysis::FormActivate(QObject* Sender) {
  AnalysisActivationState& a = AnalysisActivation;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // Coming from the import the data are reloaded, and a pending reset is dropped with it, since
  // the flag is cleared below whichever branch ran.
  if (io::DataImport != nullptr && Sender == io::DataImport) {
    LoadDataClick(Reset1);
  } else if (a.ResetOnNextActivation) {
    Reset1Click(Sender);
  }
  a.ResetOnNextActivation = false;
  if (shell::GlobalSettings.PlotDelay < 1) shell::GlobalSettings.PlotDelay = 2;
  WorkingInfo->show();

  // The window's own view settings.
  const plot::ViewSettings& saved = g.AnalysisViewSettings;
  // The saved settings overwrite the shared globals at each activation. A view setting that is to
  // last must therefore be written into AnalysisViewSettings as well, as the palette methods below
  // do.
  g.ManualScaling = saved.ManualScaling;
  g.DepthAxis = saved.DepthAxis;
  g.ShowAxis = saved.ShowAxis;
  g.AxisIncrementX[1] = saved.AxisIncrementX;
  g.AxisIncrementY[1] = saved.AxisIncrementY;
  g.AxisIncrementZ = saved.AxisIncrementZ;
  plot::PaletteGlobals& p = plot::Palettes;
  p.ColorPaletteIndex = saved.PaletteIndex;
  if (p.ColorPaletteIndex >= 1 && p.ColorPaletteIndex <= p.ColorPaletteCount) {
    plot::SetColorTableFromPalette(p.ColorPalettes[static_cast<size_t>(p.ColorPaletteIndex)]);
  }
  ManualZoom1->setEnabled(!g.PixelsPerTrace);

  shell::ReadListedFileHeader(1);
  UpdatePlotHost();
  CreateAppPalette(AppPalette, 0);
  for (size_t n : {1U, 2U}) Images[n]->update();

  // A changed scroll step: the bars are rebuilt where they stand.
  if (a.AppliedScrollSize != shell::GlobalSettings.ScrollSize) {
    GenerateNewPlotScaleAndPlotData(1, 1, static_cast<float>(AnalysisWindow.Win[1].XScrollOffset),
                                    static_cast<float>(AnalysisWindow.Win[1].YScrollOffset), false, 1);
    a.AppliedScrollSize = shell::GlobalSettings.ScrollSize;
  }
  // When the palette list itself is the sender, it is not rebuilt while its own change is still
  // being handled.
  if (Sender != PredefinedPalettes) ActualizePredefinedPalettesAndPlotScale(Sender);
}

void TDataAnalysis::FillPaletteList() {
  const plot::PaletteGlobals& p = plot::Palettes;
  // Clearing and refilling the box changes its current index. With signals on, this could reach
  // PredefinedPalettesChange, which activates the window and replots.
  QSignalBlocker quiet(PredefinedPalettes);
  PredefinedPalettes->clear();
  for (int32_t i = 1; i <= p.ColorPaletteCount; ++i) {
    PredefinedPalettes->addItem(platform::FromWin1252(p.ColorPalettes[static_cast<size_t>(i)].Name.Str()));
  }
  if (ValidPaletteNumber(p.ColorPaletteIndex) && p.ColorPaletteIndex <= p.ColorPaletteCount) {
    // Palette numbers start at 1 and rows at 0, so palette 3 is row 2.
    PredefinedPalettes->setCurrentIndex(p.ColorPaletteIndex - 1);
  }
}

void TDataAnalysis::ActualizePredefinedPalettes() {
  FillPaletteList();
  const int32_t index = plot::Palettes.ColorPaletteIndex;
  if (ValidPaletteNumber(index)) plot::PlotGlobals.AnalysisViewSettings.PaletteIndex = index;
}

void TDataAnalysis::PredefinedPalettesChange() {
  plot::PaletteGlobals& p = plot::Palettes;
  const int32_t index = PredefinedPalettes->currentIndex() + 1;
  // An empty selection has index -1 and arrives here as 0, which ends the handler before anything
  // is changed.
  if (index < 1 || index > p.ColorPaletteCount) return;
  p.ColorPaletteIndex = index;
  // The saved index has to be set before FormActivate, which copies it back into ColorPaletteIndex
  // and would otherwise bring the old palette back.
  plot::PlotGlobals.AnalysisViewSettings.PaletteIndex = index;
  FormActivate(PredefinedPalettes);
  LoadDataClick(Plot1);
}

void TDataAnalysis::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Qt sends this event both when the window gains and when it loses activation; isActiveWindow
  // keeps just the gain.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate(this);
}

}  // namespace analysis
