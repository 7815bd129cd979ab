#pragma once
// A control that shows a palette surface: the section windows write palette indices into its
// surface and the control copies the whole surface onto itself in one stretch on every paint.
// The surface always has the control's size; a new control is 105 x 105 pixels. A change of
// size gives a new, cleared surface; a move keeps the pixels.
#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>

#include "platform/PaletteSurface.h"

namespace platform {

class PaletteSurfaceWidget : public QWidget {
 public:
  explicit PaletteSurfaceWidget(QWidget* parent = nullptr);

  // The surface, of the control's current size.
  PaletteSurface& DIBSurface();

  // Runs at every paint before the surface is copied: what it draws on the control is covered
  // by the surface, so handlers change the surface's pixels instead.
  std::function<void(PaletteSurfaceWidget&)> OnPaint;

  // A 24-bit picture shown over the surface, stretched onto `place` and multiplied into what
  // lies below (white leaves the surface as it is, as an AND copy does), until it is cleared.
  void SetTrueColorOverlay(const QRect& place, QImage picture);
  void ClearTrueColorOverlay();
  const QImage& TrueColorOverlay() const { return overlay_; }
  const QRect& TrueColorOverlayPlace() const { return overlayPlace_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // A hidden control learns of a new size only when it is shown; its geometry is current at
  // once, so the surface follows the geometry wherever it is used.
  void KeepSurfaceSize();

  PaletteSurface surface_{4, 4};
  QImage overlay_;
  QRect overlayPlace_;
};

}  // namespace platform
