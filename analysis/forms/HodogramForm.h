#pragma once
// Hodogram window: the particle motion of the two components of the chosen plane of a
// three-component ensemble in a time window at the cursor, with its linearity and angle. A
// stay-on-top tool window owned by the 2D window, created on first use by the 3-component panel
// (its "hodogram" button or plane choice); the 2D window redraws it while the cursor moves over a
// display window. It keeps the picture of the last cursor position until the next one; resizing
// it clears the picture.
#include <QMainWindow>
#include <cstdint>
#include <string>

#include "analysis/forms/AnalysisFormsState.h"

class QAction;
class QCheckBox;
class QFrame;

namespace platform {
class ImageControl;
}

namespace analysis {

class THodogramForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit THodogramForm(QWidget* parent = nullptr);

  // Draws into Image1 the hodogram of the ensemble of ActTraceNumber (whose component is
  // Actcomp) in InputDatafile for the window of HodogramWindow time units at time ActTime, in
  // the plane and with the window start of the 3-component panel (plot::PlotHost); ActWindow is
  // the display window under the cursor, which decides the component when the panel sorts by
  // components. ActTraceNumber becomes the first trace of the ensemble. ActPlane is kept for the
  // callers: the plane comes from the panel. Afterwards the header globals belong to the
  // primary profile again.
  void PlotHodogramAndTracesIntoImage(const std::string& InputDatafile, double HodogramWindow, double ActTime,
                                      int32_t& ActTraceNumber, int32_t ActPlane, int32_t ActWindow, int32_t Actcomp);

  // Image1 gets a new empty picture of its size.
  void FormResize();
  // "&close": closes the window.
  void exit1Click();

  QAction* exit1 = nullptr;  // "&close"
  QFrame* Panel1 = nullptr;
  QCheckBox* ShowPoints = nullptr;  // "show points", checked
  QCheckBox* ShowLine = nullptr;    // "show line", checked
  platform::ImageControl* Image1 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace analysis
