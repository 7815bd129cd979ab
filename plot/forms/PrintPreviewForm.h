#pragma once
// The print preview: the printed page with its printable area, the frame of the plot and, for a
// one-page print, the plot itself; over it the user places, moves and edits up to 30 comment
// boxes per page and keeps them in header-box files. Created by the print dialog, shown
// modally and freed afterwards.
#include <QDialog>
#include <QImage>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Canvas.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/UpDownButtons.h"
#include "plot/CommentBoxPictures.h"
#include "plot/PrintPreviewPage.h"

class QCheckBox;
class QColorDialog;
class QFontDialog;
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
  std::array<QPushButton*, BoxTextLineCount + 1> TextFonts{};  // TextFont1..6
  std::array<platform::UpDownButtons*, BoxTextLineCount + 1> XPosUpDowns{};  // XPosUpDown1..6
  std::array<platform::UpDownButtons*, BoxTextLineCount + 1> YPosUpDowns{};  // YPosUpDown1..6
  QLineEdit* XposEdit;
  QLineEdit* YposEdit;
  QLineEdit* WidthEdit;
  QLineEdit* HeightEdit;
  platform::UpDownButtons* XPosUpDown;
  platform::UpDownButtons* YPosUpDown;
  platform::UpDownButtons* WidthUpDown;
  platform::UpDownButtons* HeightUpDown;
  QSpinBox* BoxFrameStyle;
  QToolButton* BoxFrameColor;  // its caption shows the frame colour
  QPushButton* BoxFillColor;   // its face shows the fill colour
  QSpinBox* DegreeEdit;
  QCheckBox* BoxTransparentBox;
  QCheckBox* BoxPCXFileBox;
  QListWidget* ShowCoordinates;
  QToolButton* ResetPlotButton;
  QToolButton* ZoomButton;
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
  QFontDialog* FontDialog1;
  QColorDialog* ColorDialog1;

  // --- Handlers --------------------------------------------------------------------------------
  void FormActivate();
  void ResetPlotButtonClick();
  void ZoomButtonClick();
  void PlotButtonClick();
  void BoxControlChange();  // any text, position, size, pen width, angle or transparency edit
  // An arrow of the up/down buttons of a line's position (`sender` one of XPosUpDowns or
  // YPosUpDowns) or of the box's position or size.
  void XPosUpDown1Click(const platform::UpDownButtons* sender, platform::UpDownButton button);
  void XPosUpDownClick(const platform::UpDownButtons* sender, platform::UpDownButton button);
  void TextFont1Click(int32_t line);
  void BoxFrameColorClick();
  void BoxFillColorClick();
  void BoxPCXFileBoxClick();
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
  bool ZoomMode() const { return zoomMode_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildLineControls(QWidget* group);
  void BuildBoxPanel(QWidget* panel);
  void ConnectHandlers();
  void MoveDraggedBox(int x, int y);
  int32_t SelectedBox() const;
  // A colour dialog starting with `initial`; false when it was cancelled.
  bool ChooseColor(platform::Color initial, platform::Color& chosen);
  // The frame and fill colours of the selected box on the "frame" and "fill" controls.
  void ShowBoxColors();
  // Picture boxes whose picture could not be read: told and turned into boxes without picture.
  void DropUnreadablePictures(const std::vector<int32_t>& boxes);
  // The rubber band of the zoom, drawn with an inverting pen: drawing it again removes it.
  void ToggleZoomBand(const platform::Rect& band);
  void ZoomToBand(const platform::Rect& band);
  // The picture's size becomes width x height pixels, its scroll ranges following.
  void SetPictureSize(int32_t width, int32_t height);

  PreviewPageGeometry geometry_;
  QImage plotPicture_;
  CommentBoxPictures boxPictures_;
  // Measures the box texts as the printer sets them, at its resolution.
  QImage printerTextImage_;
  bool activated_ = false;
  bool controlsReady_ = false;
  bool mouseHeld_ = false;
  bool resizingNewBox_ = false;
  int32_t draggedBox_ = 0;
  int32_t lastMouseX_ = 0;
  int32_t lastMouseY_ = 0;
  float changeSize_ = 0.1F;
  bool zoomMode_ = false;
  platform::Point zoomAnchor_;
  std::optional<platform::Rect> zoomBand_;  // the band as drawn on the picture
};

}  // namespace plot
