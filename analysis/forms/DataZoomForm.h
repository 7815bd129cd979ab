#pragma once
// Zoom window (magnifying glass): a stay-on-top window that shows a magnified copy of the part of
// a section around the mouse cursor. It holds only the zoom image and the choice of
// magnification (ZoomFactors); the magnifier of the section window whose magnifying-glass button
// (StatGlassButton) is down draws into Image1. One instance exists from start-up on; it stays
// hidden until it is shown.
#include <QWidget>
#include <cstdint>

#include "analysis/forms/AnalysisFormsState.h"
#include "plot/PointColumnCache.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QScrollArea;

namespace platform {
class ImageControl;
}

namespace analysis {

class TDataZoomForm : public QWidget {
  Q_OBJECT

 public:
  explicit TDataZoomForm(QWidget* parent = nullptr);

  // ComboBox1 at "* 2", ComboBox2 at "full".
  void FormCreate();
  // The factors of ZoomFactors from the two boxes: "full" (or no choice) 1, "* m" 1 / m.
  void ComboBox1Change();
  // Image1 gets a new empty picture of its current size.
  void FormResize();
  // Takes the host window (the 2D window, or the 3D data interpretation or fixed-array window
  // when one of them is shown, which disables AutoSize) and sizes the panel for it.
  void FormShow();
  // Checked with the 2D window as host: the zoom image lined up with the 2D window's image 1 and
  // as high as it; otherwise the top panel at its normal height.
  void AutoSizeClick();
  // Puts the magnifying-glass buttons of the host windows up, so that the magnifiers stop.
  void FormClose();

  // The window whose magnifier draws into Image1: 0 the 2D window, 1 the 3D data interpretation
  // window, 2 the fixed-array window.
  int32_t HostCode() const { return hostCode_; }

  // The first showing places the window beside its host (see PlaceBesideHost); hiding frees
  // the magnifier's columns.
  void setVisible(bool visible) override;

  QFrame* Panel1 = nullptr;
  QLabel* Label1 = nullptr;  // "x"
  QComboBox* ComboBox1 = nullptr;  // x magnification
  QLabel* Label2 = nullptr;  // "y"
  QComboBox* ComboBox2 = nullptr;  // y (time) magnification
  QCheckBox* AutoSize = nullptr;
  QScrollArea* ScrollBox1 = nullptr;
  // The surface the magnifiers draw the magnified section into; it fills ScrollBox1 and its
  // picture has the control's size (FormResize).
  platform::ImageControl* Image1 = nullptr;
  // The section columns of the magnifier's plots, kept while the window is shown, so that a
  // move reads and colours only the traces the zoom did not show before.
  plot::PointColumnCache Columns;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Opens the window beside the host window, its top at the host's top, instead of over the
  // middle of the host: there it would hide the section the magnifier follows and take the
  // mouse moves and clicks meant for it.
  void PlaceBesideHost();

  int32_t hostCode_ = 0;
};

}  // namespace analysis
