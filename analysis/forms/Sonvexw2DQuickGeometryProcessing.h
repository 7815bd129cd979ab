#pragma once
// The geometry and processing dialog of the quick-2D edition, where the geometry of a freshly
// loaded line and its fixed filter set are to be entered. Created at the edition's start-up; it
// has no controls yet and the 2D window does not show it yet.
#include <QDialog>

#include "analysis/forms/AnalysisFormsState.h"

namespace analysis {

class TSonvexw2DQuickGeometry_Processing : public QDialog {
  Q_OBJECT

 public:
  explicit TSonvexw2DQuickGeometry_Processing(QWidget* owner = nullptr);
  ~TSonvexw2DQuickGeometry_Processing() override;
};

}  // namespace analysis
