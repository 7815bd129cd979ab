#pragma once
// Image window: a profile that another window produced (the filtered f-k section, a velocity
// file), plotted as a section at fixed scales from slot 6 of DataFileNames under the caption its
// producer gives. It re-plots when it is resized. One instance exists from start-up on; it stays
// hidden until it is shown.
#include <QWidget>
#include <cstdint>
#include <string>

#include "analysis/forms/AnalysisFormsState.h"

class QLabel;
class QScrollArea;

namespace platform {
class ImageControl;
}

namespace analysis {

class TShowImageForm : public QWidget {
  Q_OBJECT

 public:
  explicit TShowImageForm(QWidget* parent = nullptr);

  // Shows the window under `caption` and plots the section of DataFileNames[6]; with
  // `depthAxis` false without the depth axis whatever the plot options say.
  void ShowSection(const std::string& caption, bool depthAxis);

  // Re-plots after a size change while processing::ImageWindow.ImageWindowReplotEnabled is set,
  // the window is shown and slot 6 names a file.
  void FormResize();
  // Takes the current size as the size of the last plot (an activation alone does not re-plot).
  void FormActivate();

  QWidget* Panel1 = nullptr;
  QLabel* Label1 = nullptr;  // the file shown, its traces and samples
  QScrollArea* ScrollBox1 = nullptr;
  platform::ImageControl* Image1 = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // Plots slot 6 into Image1 with the depth axis off when `depthAxis` is false or the caption
  // is "filtered fk-section"; afterwards the plot options have their depth axis back and the
  // header globals belong to the primary profile again.
  void PlotSection(bool depthAxis);
  // Widens the window (within its screen) until Label1's text fits.
  void FitLabel();

  int32_t ShowImageLastWidth = 0;
  int32_t ShowImageLastHeight = 0;
};

}  // namespace analysis
