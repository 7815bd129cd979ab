// The plot options entry of the 2D data analysis window, and what the plot options dialog calls
// in this window when it applies its settings or a colour change.
#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>

#include "analysis/forms/DataAnalysis.h"
#include "platform/qt/Win1252.h"
#include "plot/GeneralNumberFormat.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotOptions.h"
#include "plot/forms/PlotOptionsHosts.h"
#include "shell/profile/FileHeaderFile.h"
#include "velocity/VelocityState.h"

namespace analysis {

// Menu entry and tool button both lead to Options1Click. The rest hands the plot options dialog a
// set of callbacks into this window; they capture this, so they may only be called while the
// window exists.
void TDataAnalysis::BuildOptionsEntry() {
  Options1 = menuBar()->addAction(QStringLiteral("&Options"));
  Options1SpeedButton = new QToolButton(Panel1);
  Options1SpeedButton->setText(QStringLiteral("opt."));
  Options1SpeedButton->setToolTip(QStringLiteral("plot options"));
  // Places the button directly behind SpeedButton9, which must already be in the layout: indexOf
  // gives -1 for a missing widget, and the button would then come first.
  Panel1Tools->insertWidget(Panel1Tools->indexOf(SpeedButton9) + 1, Options1SpeedButton);
  connect(Options1, &QAction::triggered, this, &TDataAnalysis::Options1Click);
  connect(Options1SpeedButton, &QToolButton::clicked, this, &TDataAnalysis::Options1Click);

  plot::PlotOptionsHostWindow host;
  host.Window = this;
  host.OptionsButton = Options1SpeedButton;
  host.CreateAppPalette = [this] { CreateAppPalette(AppPalette, 0); };
  host.ResetPlot = [this](QObject* sender) { Reset1Click(sender); };
  host.Replot = [this](QObject* sender) { SpeedButton6Click(sender); };
  host.ScrollToTop = [this] {
    for (int32_t n : {1, 2}) {
      if (n == 2 && !plot::PlotGlobals.ShowSecondLine) break;
      QScrollBar* bar = VerScrollBars[static_cast<size_t>(n)];
      {
        // Keeps setValue from signalling the scroll. The handler is called once below, after the
        // blocker is gone, and so also runs when the bar already stood at 0.
        const QSignalBlocker blocker(bar);
        bar->setValue(0);
      }
      if (n == 1) {
        VerScrollBar1Scroll(bar, ScrollCode::Position);
      } else {
        VerScrollBar2Scroll(bar, ScrollCode::Position);
      }
    }
  };
  host.ReplotWithNewColors = [this] {
    ActualizePredefinedPalettes();
    // The palettes are renewed first; the data are loaded again only if window 1 could not be
    // recoloured.
    if (!RecolourWindowOne()) LoadDataClick(Plot1);
  };
  host.ShowHyperbolaVelocity = [this] {
    HypEdit1->setText(
        platform::FromWin1252(plot::FloatToTextGeneral(velocity::HyperbolaParameters.HyperbolaVelocity, 7)));
  };
  plot::RegisterPlotOptionsHost(plot::HostDataAnalysis, host);
}

void TDataAnalysis::Options1Click() {
  shell::ReadListedFileHeader(1);
  plot::TPlotOptions* options = plot::PlotOptions;
  // Without a dialog the click has only read the header of the first file again.
  if (options == nullptr) return;
  options->show();
  options->FormShow(options);
  options->FormShow(this);
}

}  // namespace analysis
