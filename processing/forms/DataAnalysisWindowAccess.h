#pragma once
// What the processing windows ask of the 2D data analysis window, which they cannot link: the
// window registers its routines with the plot options hosts (plot/forms/PlotOptionsHosts.h)
// and these calls reach it there. Each does nothing while no 2D window is registered.
class QObject;

namespace processing {

// Resets the zoom, reloads and replots every shown line (Reset1Click).
void ResetDataAnalysisWindow(QObject* sender);
// Replots the lines with the current zoom (SpeedButton6Click).
void ReplotDataAnalysisWindow(QObject* sender);
// True when `sender` is the 2D window itself: it hands over a point clicked in its section.
bool IsDataAnalysisWindow(const QObject* sender);

}  // namespace processing
