#pragma once
// The print preview: the printed page with its printable area, the frame of the plot and, for a
// one-page print, the plot itself; over it the user places, moves and edits up to 30 comment
// boxes per page and keeps them in header-box files. Created by the print dialog, shown
// modally and freed afterwards.
#include <QDialog>
#include <QImage>
#include <array>
#include <cstdint>

#include "platform/Canvas.h"
#include "platform/qt/ImageControl.h"
#include "plot/PrintPreviewPage.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QToolButton;

namespace plot {

class TPrintPreviewForm : public QDialog {
  Q_OBJECT

 public:
  explicit TPrintPreviewForm(QWidget* parent = nullptr);

  // --- Controls --------------------------------------------------------------------------------
  std::array<QLineEdit*, BoxTextLineCount + 1> TextEdits{};  // TextEdit1..6 (index 0 unused)
  std::array<QLineEdit*, BoxTextLineCount + 1> XPosEdits{};  // XPosEdit1..6
  std::array<QLineEdit*, BoxTextLineCount + 1> YPosEdits{};  // YPosEdit1..6
  QLineEdit* XposEdit;
  QLineEdit* YposEdit;
  QLineEdit* WidthEdit;
  QLineEdit* HeightEdit;
  QSpinBox* BoxFrameStyle;
  QSpinBox* DegreeEdit;
  QCheckBox* BoxTransparentBox;
  QListWidget* ShowCoordinates;
  QToolButton* ResetPlotButton;
  QToolButton* PlotButton;
  QPushButton* PrintButton;
  QPushButton* CloseButton;
  QSpinBox* BoxNumberEdit;
  QPushButton* ResetActHeader;
  QPushButton* resetAllHeaders;
  QPushButton* LoadHeader;
  QPushButton* AddHeader;
  QPushButton* SaveHeader;
  QLineEdit* ChangeSizeEdit;
  QLabel* PrintPageLabel;
  QSpinBox* PrintPageNumber;
  QPushButton* TakeOver;
  QScrollArea* ScrollBox1;
  platform::ImageControl* Image1;

  // --- Handlers --------------------------------------------------------------------------------
  void FormActivate();
  void ResetPlotButtonClick();
  void PlotButtonClick();
  void BoxControlChange();  // any text, position, size, pen width, angle or transparency edit
  void BoxNumberEditChange();
  void ResetActHeaderClick();
  void resetAllHeadersClick();
  void LoadHeaderClick(bool add);
  void SaveHeaderClick();
  void ChangeSizeEditChange();
  void PrintPageNumberChange();
  void TakeOverClick();
  void PrintButtonClick();
  void CloseButtonClick();
  // Mouse on the preview picture, in picture pixels.
  void Image1MouseDown(int x, int y);
  void Image1MouseMove(int x, int y);
  void Image1MouseUp(int x, int y);

  // Draws the page; `fetchPlot` asks the printing window for its picture again, `showPlot`
  // shows it (one-page prints only).
  void DrawPreview(bool fetchPlot, bool showPlot);
  void StoreBoxControls();
  void ShowBoxControls();
  const PreviewPageGeometry& Geometry() const { return geometry_; }
  float ChangeSize() const { return changeSize_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void ConnectHandlers();
  void MoveDraggedBox(int x, int y);
  int32_t SelectedBox() const;

  PreviewPageGeometry geometry_;
  QImage plotPicture_;
  bool activated_ = false;
  bool controlsReady_ = false;
  bool mouseHeld_ = false;
  bool resizingNewBox_ = false;
  int32_t draggedBox_ = 0;
  int32_t lastMouseX_ = 0;
  int32_t lastMouseY_ = 0;
  float changeSize_ = 0.1F;
};

}  // namespace plot
