#pragma once
// Refraction travel-time analysis window. Created on first use by the main window's module
// launcher, owned by the main window and shown again by later launches.
#include <QMainWindow>

#include "modelling/forms/ModellingFormsState.h"

namespace modelling {

class TTravelTimeAnalysisForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TTravelTimeAnalysisForm(QWidget* parent = nullptr);
  // Called by the plot options dialog after applying its settings: resets the zoom and
  // replots. The window draws no travel times yet, so there is nothing to redraw.
  void ResetPlotButtonClick(QObject*) {}
};

}  // namespace modelling
