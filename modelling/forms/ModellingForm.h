#pragma once
// Modelling window. Created on first use by the main window's module launcher, owned by the
// main window and shown again by later launches.
#include <QMainWindow>

#include "modelling/forms/ModellingFormsState.h"

namespace modelling {

class TModellingForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TModellingForm(QWidget* parent = nullptr);

  // Every activation: the 2D data analysis window resets its zoom and replots at its next
  // activation, as the two windows share the plot settings.
  void FormActivate();
  // Called by the plot options dialog after applying its settings: resets the zoom to the model
  // and redraws. The window draws no model yet, so there is nothing to redraw.
  void ResetPlotButtonClick(QObject*) {}

 protected:
  void changeEvent(QEvent* event) override;
};

}  // namespace modelling
