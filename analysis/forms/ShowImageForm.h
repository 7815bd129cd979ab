#pragma once
// Image window: a profile that another window produced (the filtered f-k section, a velocity
// file, the profile of the line-choice map), plotted as a section at fixed scales from slot 6 of
// DataFileNames under the caption its producer gives, with its own amplitude scale. It re-plots
// when it is resized or the scale changes; the line-choice map's profile of a line along y is
// shown turned by 90 degrees. One instance exists from start-up on; it stays hidden until it is
// shown.
#include <QWidget>
#include <cstdint>
#include <string>

#include "analysis/forms/AnalysisFormsState.h"
#include "signal/ImageWindowHandOver.h"

class QLabel;
class QLineEdit;
class QScrollArea;

namespace platform {
class ImageControl;
class UpDownButtons;
}

namespace analysis {

class TShowImageForm : public QWidget {
  Q_OBJECT

 public:
  explicit TShowImageForm(QWidget* parent = nullptr);

  // Shows the window under `caption` and plots the section of DataFileNames[6]; with
  // `depthAxis` false without the depth axis whatever the plot options say.
  void ShowSection(const std::string& caption, bool depthAxis);
  // The same with the depth axis, the window first placed at `placement` (its zero sizes keep
  // the window's own; all zeros keep its place): the line map's chosen profile beside its line.
  void ShowSectionAt(const std::string& caption, const processing::ImageWindowPlacement& placement);

  // Re-plots after a size change, or always with Sender PlotscaleEdit, while
  // processing::ImageWindow.ImageWindowReplotEnabled is set, the window is shown and slot 6
  // names a file.
  void FormResize(QObject* Sender);
  // Takes the current size as the size of the last plot (an activation alone does not re-plot).
  void FormActivate();
  // PlotscaleEdit shows the amplitude scale of the current plot mode.
  void FormShow();
  // The typed scale into the amplitude scale of the current plot mode, then a re-plot.
  void PlotscaleEditChange();
  // The scale 20 % larger or smaller, shown and re-plotted.
  void SpinButton1UpClick();
  void SpinButton1DownClick();
  // Image1's picture turned by 90 degrees counter-clockwise: the profile start at the bottom.
  void RotateImage();

  QWidget* Panel1 = nullptr;
  QLabel* AmplitudescaleLabel = nullptr;  // "plotscale:"
  QLineEdit* PlotscaleEdit = nullptr;
  platform::UpDownButtons* SpinButton1 = nullptr;
  QLabel* Label1 = nullptr;  // the file shown, its traces and samples
  QScrollArea* ScrollBox1 = nullptr;
  platform::ImageControl* Image1 = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // Plots slot 6 into Image1 with the depth axis off when `depthAxis` is false or the caption
  // is "filtered fk-section"; afterwards the plot options have their depth axis back and the
  // header globals belong to the primary profile again. The line-choice map's profile of a line
  // along y is plotted into the scroll box's size with width and height exchanged and turned.
  void PlotSection(bool depthAxis);
  // Widens the window (within its screen) until Label1's text fits.
  void FitLabel();

  int32_t ShowImageLastWidth = 0;
  int32_t ShowImageLastHeight = 0;
};

}  // namespace analysis
