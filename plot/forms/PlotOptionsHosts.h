#pragma once
// The windows that the plot options dialog works for. Each window that opens the dialog is
// registered under its host code with the routines the dialog calls to show applied options;
// a registration ends with the window.
#include <cstdint>
#include <functional>

class QObject;

namespace plot {

struct PlotOptionsHostWindow {
  QObject* Window = nullptr;         // the window as the Sender of TPlotOptions::FormShow
  QObject* OptionsButton = nullptr;  // its options button, the same Sender
  std::function<void()> CreateAppPalette;       // rebuild and realise the display palette
  std::function<void(QObject*)> ResetPlot;      // zoom reset, reload and replot
  std::function<void(QObject*)> Replot;         // replot with the current zoom
  std::function<void()> ScrollToTop;            // the shown windows back to their first time
  std::function<void()> ReplotWithNewColors;    // after a colour change of the colour table
  std::function<void()> ShowHyperbolaVelocity;  // the 2D window's hyperbola velocity edit
  std::function<bool()> ResetsAfterReplot;      // the 3D window: its reset follows the replot
};

// Registers `host` under `hostCode` until its window is destroyed (or another registration).
void RegisterPlotOptionsHost(int32_t hostCode, const PlotOptionsHostWindow& host);

// Registers a further window (and its options button) that opens the dialog under `hostCode`
// without being the window whose routines the dialog calls, until that window is destroyed.
void RegisterPlotOptionsSender(int32_t hostCode, QObject* window, QObject* optionsButton);

// The window registered under `hostCode`, or nullptr.
const PlotOptionsHostWindow* PlotOptionsHostFor(int32_t hostCode);

// The host code whose window (or options button) is `sender`, or 0.
int32_t PlotOptionsHostCodeOf(const QObject* sender);

}  // namespace plot
