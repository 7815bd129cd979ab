// The mouse on the print preview's picture: boxes created by dragging, selected and moved, the
// page position under the mouse, and the zoom to a rubber band.
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <cstdint>

#include "platform/Prompter.h"
#include "plot/PageCommentBoxes.h"
#include "plot/PlotState.h"
#include "plot/forms/PrintPreviewForm.h"
#include "shell/WindowUtilities.h"

namespace plot {
namespace {

// The page position under the mouse: 1 decimal above 1000 cm, 3 above 10, else 5.
QString PreviewCoordinateText(double value) {
  // The limits themselves belong to the finer step: 1000 is shown with 3 decimals and 10 with 5.
  const int decimals = value > 1000 ? 1 : value > 10 ? 3 : 5;
  return QString::number(value, 'f', decimals);
}

// a x b / c in 64 bits, kept within 1 .. the largest edge of a picture.
int32_t ScaledPreviewEdge(int64_t a, int64_t b, int64_t c) {
  // The divisor must not be 0; Image1MouseUp passes on bands with a positive width and height
  // only.
  return static_cast<int32_t>(std::clamp<int64_t>(a * b / c, 1, INT32_MAX));
}

}  // namespace

void TPrintPreviewForm::ZoomButtonClick() {
  zoomMode_ = ZoomButton->isChecked();
  // A drag begun in the old mode must not continue in the new one.
  mouseHeld_ = false;
  zoomBand_.reset();
}

void TPrintPreviewForm::ToggleZoomBand(const platform::Rect& band) {
  platform::Canvas& canvas = Image1->Picture().GetCanvas();
  const platform::Pen pen = canvas.pen;
  const platform::Brush brush = canvas.brush;
  // The pen inverts the pixels under it, so a second call with the same rectangle restores them.
  // The pen and brush are put back afterwards because the page drawing uses the same canvas.
  canvas.pen = {platform::clBlack, 2, platform::PenStyle::Solid, platform::PenMode::Not};
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.Rectangle(band.left, band.top, band.right, band.bottom);
  canvas.pen = pen;
  canvas.brush = brush;
  Image1->Picture().Repaint();
}

void TPrintPreviewForm::ZoomToBand(const platform::Rect& band) {
  zoomMode_ = false;
  const platform::QtPicture& picture = Image1->Picture();
  // The old size is needed for the scroll position below and has to be read before SetPictureSize
  // changes it.
  const int32_t oldWidth = picture.Width();
  const int32_t oldHeight = picture.Height();
  const QSize area = ScrollBox1->viewport()->size();
  // The picture grows until the band fills the view: view 800, picture 796 and band 199 pixels
  // wide give 796 x 796 / 199 = 3184, four times as wide. Height is scaled on its own, so the
  // proportions may change.
  int32_t width = ScaledPreviewEdge(area.width() - 4, oldWidth, band.Width());
  int32_t height = ScaledPreviewEdge(area.height() - 4, oldHeight, band.Height());
  if (shell::LimitBitmapSize(width, height)) {
    platform::ShowInformation("choosen zoom range too small - range has been automatically enlarged");
  }
  SetPictureSize(std::max(width, 1), std::max(height, 1));
  DrawPreview(true, true);
  // The band's top-left corner comes to the top left of the view.
  const auto scaled = [](int32_t pixel, int32_t newEdge, int32_t oldEdge) {
    // With the picture widened from 796 to 3184, a band starting at pixel 100 scrolls to 400.
    return static_cast<int>(static_cast<int64_t>(pixel) * newEdge / std::max(oldEdge, 1));
  };
  ScrollBox1->horizontalScrollBar()->setValue(scaled(band.left, width, oldWidth));
  ScrollBox1->verticalScrollBar()->setValue(scaled(band.top, height, oldHeight));
  ZoomButton->setChecked(false);
}

// A press starts one of three drags: a zoom band, the move of the box under the mouse, or the
// sizing of a new box.
void TPrintPreviewForm::Image1MouseDown(int x, int y) {
  if (zoomMode_) {
    zoomAnchor_ = {x, y};
    mouseHeld_ = true;
    return;
  }
  TPrintPageComments& page = PageCommentPages.PageComments;
  const int32_t hit = CommentBoxAtPixel(page, geometry_, {x, y});
  lastMouseX_ = x;
  lastMouseY_ = y;
  if (hit > 0) {
    draggedBox_ = hit;
    mouseHeld_ = true;
    return;
  }
  if (page.BoxCount >= MaxCommentBoxes) {
    platform::ShowError("max. number " + std::to_string(MaxCommentBoxes) + " of comment boxes reached");
    return;
  }
  const int32_t box = page.BoxCount + 1;
  // New boxes go to the end, so the numbers 1 to BoxCount stay without gaps.
  page.BoxCount = box;
  ResetCommentBox(page, box);
  ApplyPageFonts();
  // The position is set after the reset, which would otherwise overwrite it.
  page.BoxX[box] = static_cast<float>(geometry_.PageX(x));
  page.BoxY[box] = static_cast<float>(geometry_.PageY(y));
  {
    const QSignalBlocker quiet(BoxNumberEdit);
    BoxNumberEdit->setValue(box);
  }
  draggedBox_ = box;
  resizingNewBox_ = true;
  mouseHeld_ = true;
}

void TPrintPreviewForm::MoveDraggedBox(int x, int y) {
  TPrintPageComments& page = PageCommentPages.PageComments;
  const int32_t box = draggedBox_;
  if (resizingNewBox_) {
    // The pressed corner stays fixed and the mouse sets the opposite one: from 2.0 to 5.5 gives a
    // width of 3.5. Dragging to the left gives a negative width.
    page.BoxWidth[box] = static_cast<float>(geometry_.PageX(x) - page.BoxX[box]);
    page.BoxHeight[box] = static_cast<float>(geometry_.PageY(y) - page.BoxY[box]);
  } else {
    // Moving by the distance since the last event keeps the grabbed spot under the mouse. The last
    // position has to be renewed each time, or earlier distances would be added again.
    page.BoxX[box] = static_cast<float>(page.BoxX[box] + geometry_.PageX(x) - geometry_.PageX(lastMouseX_));
    page.BoxY[box] = static_cast<float>(page.BoxY[box] + geometry_.PageY(y) - geometry_.PageY(lastMouseY_));
    lastMouseX_ = x;
    lastMouseY_ = y;
  }
}

void TPrintPreviewForm::Image1MouseMove(int x, int y) {
  if (zoomMode_ && mouseHeld_) {
    // The old band is inverted away before the new one is drawn; otherwise it would remain in the
    // picture.
    if (zoomBand_) ToggleZoomBand(*zoomBand_);
    zoomBand_ = platform::Rect{std::min(zoomAnchor_.x, x), std::min(zoomAnchor_.y, y), std::max(zoomAnchor_.x, x),
                               std::max(zoomAnchor_.y, y)};
    ToggleZoomBand(*zoomBand_);
  }
  const platform::Rect& area = geometry_.PrintableRect;
  // Outside the printable area the coordinates keep their last values and a dragged box stops
  // following.
  if (!geometry_.Valid() || x < area.left || x > area.right || y < area.top || y > area.bottom) return;
  ShowCoordinates->item(0)->setText("x: " + PreviewCoordinateText(geometry_.PageX(x)));
  ShowCoordinates->item(1)->setText("y: " + PreviewCoordinateText(geometry_.PageY(y)));
  if (zoomMode_ || !mouseHeld_ || draggedBox_ == 0) return;
  MoveDraggedBox(x, y);
  // The plot is left out while dragging; the release draws it again from the stored picture.
  DrawPreview(false, false);
  const QSignalBlocker quiet(BoxNumberEdit);
  BoxNumberEdit->setValue(draggedBox_);
  ShowBoxControls();
}

void TPrintPreviewForm::Image1MouseUp(int x, int y) {
  if (zoomMode_) {
    if (zoomBand_) ToggleZoomBand(*zoomBand_);
    zoomBand_.reset();
    const bool held = mouseHeld_;
    mouseHeld_ = false;
    const platform::Rect band{std::min(zoomAnchor_.x, x), std::min(zoomAnchor_.y, y), std::max(zoomAnchor_.x, x),
                              std::max(zoomAnchor_.y, y)};
    // A click without a drag gives an empty band and leaves the zoom mode on.
    if (held && band.Width() > 0 && band.Height() > 0) ZoomToBand(band);
    return;
  }
  if (mouseHeld_ && draggedBox_ > 0) {
    TPrintPageComments& page = PageCommentPages.PageComments;
    MoveDraggedBox(x, y);
    if (resizingNewBox_ && page.BoxWidth[draggedBox_] == 0.0F && page.BoxHeight[draggedBox_] == 0.0F) {
      // A click without a drag leaves no box.
      ResetCommentBox(page, draggedBox_);
      // The new box is the last one, so lowering the count removes it without moving others.
      page.BoxCount = page.BoxCount - 1;
    }
    const QSignalBlocker quiet(BoxNumberEdit);
    // If box 5 was just dropped, BoxCount is 4 and box 4 is selected.
    BoxNumberEdit->setValue(std::min<int32_t>(draggedBox_, page.BoxCount));
  }
  mouseHeld_ = false;
  resizingNewBox_ = false;
  draggedBox_ = 0;
  ShowBoxControls();
  DrawPreview(false, true);
}

}  // namespace plot
