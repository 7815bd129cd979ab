// The 3D data interpretation window's manual zoom (a rectangle dragged over window 1 becomes the
// view: new scale factors in the scroll view, new ranges of the cells in the windows view) and
// its magnifiers: the part of the image around the cursor, or the whole cell under it, stretched
// over the zoom window's image.
#include <QAction>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "platform/Prompter.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "plot/PlotState.h"
#include "shell/WindowUtilities.h"
#include "shell/state/ShellState.h"
#include "threed/CursorGeometry.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/SurfaceCanvas.h"

namespace threed {
namespace {

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int32_t RoundToPixel(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// The rectangle with corners (x1, y1) and (x2, y2) drawn with a not-xor pen: drawn twice it
// leaves the picture as it was.
void DrawRubberBand(platform::PaletteSurfaceWidget* image, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  platform::PaletteSurface& surface = image->DIBSurface();
  const int32_t left = std::min(x1, x2);
  const int32_t right = std::max(x1, x2);
  const int32_t top = std::min(y1, y2);
  const int32_t bottom = std::max(y1, y2);
  // Inverting the index of a pixel twice restores it; the two pixels of the pen's width lie
  // inside the rectangle's edges.
  const auto invert = [&surface](int32_t x, int32_t y) {
    // Skipping pixels off the surface lets a drag run past the image's edge; both drawings skip
    // the same ones, so the picture is still restored.
    if (x < 0 || y < 0 || x >= surface.Width() || y >= surface.Height()) return;
    // Surface rows are counted from the bottom: in a surface 100 high, y = 0 is row 99.
    const int32_t row = surface.Height() - 1 - y;
    surface.SetPixel(x, row, static_cast<uint8_t>(~surface.ReadPixel(x, row)));
  };
  for (int32_t pen = 0; pen < 2; ++pen) {
    const int32_t l = left + pen;
    const int32_t r = right - pen;
    const int32_t t = top + pen;
    const int32_t b = bottom - pen;
    // A rectangle one pixel wide has no inner outline: with left = right = 10 the second pass gets
    // l = 11 and r = 9.
    if (l > r || t > b) break;
    for (int32_t x = l; x <= r; ++x) {
      invert(x, t);
      if (b != t) invert(x, b);
    }
    // The rows t and b already hold the corners, so the sides start one row further in; otherwise
    // the corners would be inverted twice and vanish.
    for (int32_t y = t + 1; y < b; ++y) {
      invert(l, y);
      if (r != l) invert(r, y);
    }
  }
  image->update();
}

// The magnified picture: source of `surface` stretched over the zoom image and an "x" centred
// on (markX, markY) of the zoom image.
void ShowInZoomWindow(const platform::PaletteSurface& surface, const SourceRect& source, double markX, double markY,
                      bool markCentre) {
  ZoomWindowHooks& zoom = ZoomWindow3D;
  if (!zoom.Draw || !zoom.ImageSize) return;
  int32_t width = 0;
  int32_t height = 0;
  zoom.ImageSize(width, height);
  // The lambda holds references to locals of this function, so Draw has to run it before this
  // function returns.
  zoom.Draw([&](platform::Canvas& canvas) {
    canvas.StretchSurfacePart({0, 0, width, height}, surface, {0, 0, surface.Width(), surface.Height()},
                              {source.Left, source.Top, source.Left + source.Width, source.Top + source.Height});
    canvas.font = shell::Globals.SymbolFont;
    canvas.brush.style = platform::BrushStyle::Clear;
    const int32_t halfWidth = canvas.TextWidth("x") / 2;
    const int32_t halfHeight = canvas.TextHeight("x") / 2;
    const int32_t x = markCentre ? width / 2 : RoundToPixel(markX);
    const int32_t y = markCentre ? height / 2 : RoundToPixel(markY);
    canvas.TextOut(x - halfWidth, y - halfHeight, "x");
  });
}

}  // namespace

// Arms the zoom; the drag itself goes through StartManualZoom, DrawZoomRubberBand and
// ApplyManualZoom, which disarms it. While PixelsPerTrace is set the request is refused and the
// button is released.
void TSnv3DAnalysis::ManualZoom1Click() {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  if (g.PixelsPerTrace) {
    SpeedButton11->setChecked(false);
    return;
  }
  CutMouse.ZoomArmed = true;
  SpeedButton11->setChecked(true);
  CutMouse.XScaleSaved = g.XScale;
  CutMouse.YScaleSaved = g.YScale;
}

// Records where the drag begins, in pixels for the rubber band and in coordinates for the new
// range. Outside both modes, or in windows mode off a window, it returns before ZoomDragging is
// set, so no drag starts.
void TSnv3DAnalysis::StartManualZoom(int32_t window, double posX, double posY, int32_t x, int32_t y) {
  const Analysis3DState& a = Analysis3D;
  CutViewState& v = CutView;
  CutMouseState& m = CutMouse;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  if (a.ScrollMode) {
    // With WindowXMin = 10, a margin of 50 and 0.02 units per pixel, x = 150 is the coordinate 10
    // + 100 * 0.02 = 12.
    m.ZoomStartCoordX = static_cast<float>(v.WindowXMin[1] + (x - v.PlotMarginLeft3D) * v.WindowUnitsPerPixelX[1]);
    m.ZoomStartCoordY = static_cast<float>(v.WindowYMin[1] + (y - g.PlotMarginTop) * v.WindowUnitsPerPixelY[1]);
  } else if (a.WindowsMode && window > 0) {
    m.ZoomStartCoordX = static_cast<float>(posX);
    m.ZoomStartCoordY = static_cast<float>(posY);
    const auto w = static_cast<size_t>(window);
    if (!a.Primary3DFileLoaded && v.WindowXMax[w] > v.WindowXMin[w]) {
      // The start is kept as a fraction of the window's range because ApplyManualZoom applies it
      // to the other windows too: 30 in a range of 10 to 50 is 0.5. The zero remains for y if that
      // range is empty.
      v.ZoomXStart = v.ZoomXEnd = v.ZoomYStart = v.ZoomYEnd = 0;
      v.ZoomXStart = static_cast<float>((posX - v.WindowXMin[w]) / (v.WindowXMax[w] - v.WindowXMin[w]));
      if (v.WindowYMax[w] > v.WindowYMin[w]) {
        v.ZoomYStart = static_cast<float>((posY - v.WindowYMin[w]) / (v.WindowYMax[w] - v.WindowYMin[w]));
      }
    }
    m.ZoomStartWindow = window;
  } else {
    return;
  }
  m.ZoomStartX = m.LastMouseX = x;
  m.ZoomStartY = m.LastMouseY = y;
  m.ZoomDragging = true;
}

// Erases the rectangle at the last position and draws the one at (x, y). The new position is not
// stored here; LastMouseX and LastMouseY have to be set to it before the next call, which erases
// by them.
void TSnv3DAnalysis::DrawZoomRubberBand(int32_t x, int32_t y) {
  const CutMouseState& m = CutMouse;
  DrawRubberBand(Image1, m.LastMouseX, m.LastMouseY, m.ZoomStartX, m.ZoomStartY);
  DrawRubberBand(Image1, x, y, m.ZoomStartX, m.ZoomStartY);
}

void TSnv3DAnalysis::ApplyManualZoom(QObject* sender, int32_t window, double posX, double posY) {
  const Analysis3DState& a = Analysis3D;
  CutViewState& v = CutView;
  CutMouseState& m = CutMouse;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // Erased before the replot, since a not-xor rectangle drawn on a new picture would stay in it.
  DrawRubberBand(Image1, m.LastMouseX, m.LastMouseY, m.ZoomStartX, m.ZoomStartY);
  m.ZoomDragging = false;
  m.ZoomArmed = false;
  if (a.ScrollMode) {
    const DraggedZoom zoom =
        ZoomOfDraggedRectangle(m.ZoomStartX, m.ZoomStartY, m.LastMouseX, m.LastMouseY, Image1->width(), Image1->height());
    if (zoom.Valid) {
      // The corner is converted to coordinates with the units per pixel of the old plot; after the
      // replot below it is converted back with those then in force.
      const double cx = v.WindowXMin[1] + (zoom.Left - v.PlotMarginLeft3D) * v.WindowUnitsPerPixelX[1];
      const double cy = v.WindowYMin[1] + (zoom.Top - g.PlotMarginTop) * v.WindowUnitsPerPixelY[1];
      float xf = zoom.XFactor;
      float yf = zoom.YFactor;
      const int32_t w = RoundToPixel(Image1->width() * xf) + 1;
      const int32_t h = RoundToPixel(Image1->height() * yf) + 1;
      int32_t limitedW = w;
      int32_t limitedH = h;
      if (shell::LimitBitmapSize(limitedW, limitedH)) {
        platform::ShowInformation("choosen zoom range too small - range has been automatically enlarged");
        // The factor shrinks in the ratio in which the size was cut: 2.5 for 2001 pixels limited
        // to 1000 becomes about 1.25.
        if (w > 0) xf = xf * static_cast<float>(limitedW) / static_cast<float>(w);
        if (h > 0) yf = yf * static_cast<float>(limitedH) / static_cast<float>(h);
      }
      g.XScale = xf;
      g.YScale = yf;
      Replot3DWindows(0, true, Image1, SliceAwarePrimaryData(), 1);
      if (Second3DFile->isChecked()) Replot3DWindows(0, true, Image2, Secondary3DData, 2);
      const int32_t left = v.PlotMarginLeft3D + RoundToPixel((cx - v.WindowXMin[1]) / v.WindowUnitsPerPixelX[1]);
      const int32_t top = g.PlotMarginTop + RoundToPixel((cy - v.WindowYMin[1]) / v.WindowUnitsPerPixelY[1]);
      for (QScrollArea* box : {ScrollBox1, ScrollBox2}) {
        if (box == ScrollBox2 && !Second3DFile->isChecked()) continue;
        box->horizontalScrollBar()->setValue(left);
        box->verticalScrollBar()->setValue(top);
      }
    }
  } else if (a.WindowsMode) {
    double endX = posX;
    double endY = posY;
    if (!a.Primary3DFileLoaded) {
      // A drag that ends in another window, or in none, reaches to the upper end of the range of
      // the window it began in, so both end fractions become 1.
      if (window != m.ZoomStartWindow) {
        window = m.ZoomStartWindow;
        endX = v.WindowXMax[static_cast<size_t>(std::clamp(window, 0, MaxCutWindows))];
        endY = v.WindowYMax[static_cast<size_t>(std::clamp(window, 0, MaxCutWindows))];
      }
      const auto s = static_cast<size_t>(std::clamp(window, 0, MaxCutWindows));
      if (window >= 1 && v.WindowXMax[s] > v.WindowXMin[s] && v.WindowYMax[s] > v.WindowYMin[s]) {
        v.ZoomXEnd = static_cast<float>((endX - v.WindowXMin[s]) / (v.WindowXMax[s] - v.WindowXMin[s]));
        v.ZoomYEnd = static_cast<float>((endY - v.WindowYMin[s]) / (v.WindowYMax[s] - v.WindowYMin[s]));
        for (size_t i = 1; i <= MaxCutWindows; ++i) {
          const double rangeX = v.WindowXMax[i] - v.WindowXMin[i];
          const double rangeY = v.WindowYMax[i] - v.WindowYMin[i];
          if (rangeX <= 0 || rangeY <= 0) continue;
          // The maximum goes first because it needs the old minimum: fractions 0.25 and 0.75 turn
          // 0 to 40 into 10 to 30, whereas a minimum moved first would give a maximum of 40.
          v.WindowXMax[i] = v.WindowXMin[i] + rangeX * v.ZoomXEnd;
          v.WindowXMin[i] = v.WindowXMin[i] + rangeX * v.ZoomXStart;
          v.WindowYMax[i] = v.WindowYMin[i] + rangeY * v.ZoomYEnd;
          v.WindowYMin[i] = v.WindowYMin[i] + rangeY * v.ZoomYStart;
        }
      }
    } else {
      v.WindowXMin[1] = m.ZoomStartCoordX;
      v.WindowYMin[1] = m.ZoomStartCoordY;
      if (window > 0) {
        v.WindowXMax[1] = endX;
        v.WindowYMax[1] = endY;
      }
    }
    Show3DStateInControls();
    // In windows mode the zoom lies in the ranges, so the scale factors return to 1 before the
    // plot.
    g.XScale = g.YScale = 1;
    Update3DViewControls(sender, 0, 1, 0, 1);
    PlotButtonClick(ManualZoom1);
  }
  m.LastMouseX = m.LastMouseY = 0;
  SpeedButton11->setChecked(m.ZoomArmed);
}

void TSnv3DAnalysis::ShowMagnifiers(int32_t imageNo, int32_t window, int32_t x, int32_t y) {
  const Analysis3DState& a = Analysis3D;
  const CutViewState& v = CutView;
  const platform::PaletteSurface& source = imageNo == 2 ? Image2->DIBSurface() : Image1->DIBSurface();
  ZoomWindowHooks& zoom = ZoomWindow3D;
  if (!zoom.ImageSize) return;
  if (StatGlassButton->isChecked()) {
    int32_t wz = 0;
    int32_t hz = 0;
    zoom.ImageSize(wz, hz);
    // The factor is source pixels per zoom pixel: a zoom image 400 wide with factor 0.5 shows 200
    // pixels, twice as large.
    const int32_t ws = RoundToPixel(wz * MagnifierFactorOf(zoom));
    const int32_t hs = RoundToPixel(hz * MagnifierFactorOf(zoom));
    ShowInZoomWindow(source, MagnifierSource(x, y, ws, hs, Image1->width(), Image1->height()), 0, 0, true);
  }
  if (StatGlassWinButton->isChecked() && a.WindowsMode && window >= 1 && window <= MaxCutWindows) {
    // Passing the button itself as sender repeats the sizing without toggling the glass, and
    // stores the new factor so that this does not happen again at the next move.
    if (MagnifierFactorOf(zoom) != CutMouse.MagnifierFactorAtOpen) StatGlassWinButtonClick(StatGlassWinButton);
    const CutWindowRect& r = v.WindowRects[static_cast<size_t>(window)];
    SourceRect cell{r.Left, r.Top, r.Right - r.Left - 1, r.Bottom - r.Top - 1};
    if (Image1->width() < r.Right - 1) cell.Width = Image1->width() - r.Left;
    if (Image1->height() < r.Bottom - 1) cell.Height = Image1->height() - r.Top;
    double dx = x - r.Left;
    double dy = y - r.Top;
    // The cursor's offset in the cell grows as the cell does: 50 pixels at factor 0.5 are 100 in
    // the zoom image. With a factor of 0 the division would fail, so the offset then stays
    // unscaled.
    if (MagnifierFactorOf(zoom) > 0) {
      dx = RoundToPixel(dx / MagnifierFactorOf(zoom));
      dy = RoundToPixel(dy / MagnifierFactorOf(zoom));
    }
    ShowInZoomWindow(source, cell, dx, dy, false);
  }
}

void TSnv3DAnalysis::StatGlassButtonClick(QObject* sender) {
  // A click on the button has already changed its state; coming from the menu action, the state
  // has to be toggled here.
  if (sender == MagnifyingGlass1) StatGlassButton->setChecked(!StatGlassButton->isChecked());
  ZoomWindowHooks& zoom = ZoomWindow3D;
  if (!StatGlassButton->isChecked()) {
    if (zoom.Close) zoom.Close();
    return;
  }
  if (zoom.Show) zoom.Show();
  if (zoom.NewPicture) zoom.NewPicture();
}

void TSnv3DAnalysis::StatGlassWinButtonClick(QObject* sender) {
  if (sender == MagnifyingGlass2) StatGlassWinButton->setChecked(!StatGlassWinButton->isChecked());
  ZoomWindowHooks& zoom = ZoomWindow3D;
  if (!StatGlassWinButton->isChecked()) {
    if (zoom.Close) zoom.Close();
    return;
  }
  if (zoom.Show) zoom.Show();
  // A cell plot 200 wide at factor 0.5 gets a zoom image 400 wide, the scale by which
  // ShowMagnifiers places its mark.
  if (zoom.ResizeImage && MagnifierFactorOf(zoom) > 0) {
    zoom.ResizeImage(RoundToPixel(CutView.WindowPlotWidth / MagnifierFactorOf(zoom)),
                     RoundToPixel(CutView.WindowPlotHeight / MagnifierFactorOf(zoom)));
  }
  if (zoom.NewPicture) zoom.NewPicture();
  CutMouse.MagnifierFactorAtOpen = MagnifierFactorOf(zoom);
}

}  // namespace threed
