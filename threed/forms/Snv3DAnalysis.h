#pragma once
// 3D data interpretation window. Created on first use by the main window's module launcher,
// owned by the main window and shown again by later launches.
#include <QMainWindow>

#include "threed/forms/ThreeDFormsState.h"

namespace threed {

class TSnv3DAnalysis : public QMainWindow {
  Q_OBJECT

 public:
  explicit TSnv3DAnalysis(QWidget* parent = nullptr);

  // What the plot options dialog calls after applying its settings: rebuild the display
  // palette, replot with the current zoom, reset the zoom and replot. The window shows no data
  // yet, so there is nothing to redraw.
  void CreateAppPalette() {}
  void PlotButtonClick(QObject*) {}
  void Reset1Click(QObject*) {}
};

}  // namespace threed
