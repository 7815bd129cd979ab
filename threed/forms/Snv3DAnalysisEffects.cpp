// The 3D data interpretation window's image effects: the Effects button with its dialog, and the
// effects laid over a drawn picture. The effects work on the picture as shown (the 8-bit surface
// with any 24-bit picture over it); their result is shown as the image's 24-bit picture over a
// white surface, so that lines drawn later on the surface still show.
#include <QAction>
#include <QCheckBox>
#include <QPainter>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/WindowPlacement.h"
#include "plot/PlotState.h"
#include "threed/ImageEffects.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/Snv3dEffectsForm.h"

namespace threed {
namespace {

// The window palette's white entry, on which the 24-bit picture shows as it is.
constexpr uint8_t kWhiteIndex = 0;
// The smallest and largest side of a picture the effects work on.
constexpr int32_t kSmallestEffectSide = 6;
constexpr int32_t kLargestEffectSide = 99999;
// Embossing's result lands this many pixels further right.
constexpr int32_t kEmbossingShift = 3;

const Kernel3x3 kEmbossingKernel{{{-1, 0, 1}, {-1, 1, 1}, {-1, 0, 1}}};

uint8_t Multiplied(int a, int b) { return static_cast<uint8_t>((a * b + 127) / 255); }

// The rectangle (left, top, width, height) of `image` as it is shown.
RgbPicture ShownPicture(platform::PaletteSurfaceWidget& image, const QRect& part) {
  platform::PaletteSurface& surface = image.DIBSurface();
  RgbPicture picture(part.width(), part.height(), {255, 255, 255});
  for (int32_t y = 0; y < part.height(); ++y) {
    for (int32_t x = 0; x < part.width(); ++x) {
      const int32_t u = part.left() + x;
      const int32_t v = part.top() + y;
      if (u < 0 || v < 0 || u >= surface.Width() || v >= surface.Height()) continue;
      const platform::PaletteEntry e = surface.PaletteEntryAt(surface.ReadPixel(u, surface.Height() - 1 - v));
      picture.At(x, y) = {e.red, e.green, e.blue};
    }
  }
  if (image.TrueColorOverlay().isNull()) return picture;
  QImage over(image.width(), image.height(), QImage::Format_RGB32);
  over.fill(Qt::white);
  QPainter(&over).drawImage(image.TrueColorOverlayPlace(), image.TrueColorOverlay());
  const QRect inside = part.intersected(over.rect());
  for (int32_t v = inside.top(); v <= inside.bottom(); ++v) {
    for (int32_t u = inside.left(); u <= inside.right(); ++u) {
      const QRgb o = over.pixel(u, v);
      RgbPixel& p = picture.At(u - part.left(), v - part.top());
      p = {Multiplied(p.Red, qRed(o)), Multiplied(p.Green, qGreen(o)), Multiplied(p.Blue, qBlue(o))};
    }
  }
  return picture;
}

QImage ToImage(const RgbPicture& picture) {
  QImage image(picture.Width(), picture.Height(), QImage::Format_RGB32);
  for (int32_t y = 0; y < picture.Height(); ++y) {
    for (int32_t x = 0; x < picture.Width(); ++x) {
      const RgbPixel& p = picture.At(x, y);
      image.setPixel(x, y, qRgb(p.Red, p.Green, p.Blue));
    }
  }
  return image;
}

// `picture` shown at `place` of the image: the surface there white, the picture over it, the
// image's earlier 24-bit picture kept elsewhere.
void ShowOverSurface(platform::PaletteSurfaceWidget& image, const QRect& place, const QImage& picture) {
  platform::PaletteSurface& surface = image.DIBSurface();
  for (int32_t y = place.top(); y <= place.bottom(); ++y) {
    for (int32_t x = place.left(); x <= place.right(); ++x) surface.SetPixel(x, surface.Height() - 1 - y, kWhiteIndex);
  }
  if (image.TrueColorOverlay().isNull()) {
    image.SetTrueColorOverlay(place, picture);
    return;
  }
  const QRect all = place.united(image.TrueColorOverlayPlace());
  QImage layer(all.size(), QImage::Format_RGB32);
  layer.fill(Qt::white);
  {
    QPainter painter(&layer);
    painter.drawImage(image.TrueColorOverlayPlace().translated(-all.topLeft()), image.TrueColorOverlay());
    painter.drawImage(place.topLeft() - all.topLeft(), picture);
  }
  image.SetTrueColorOverlay(all, layer);
}

// The image's 24-bit picture whitened over `part` (gone when nothing of it is left).
void ForgetTrueColorIn(platform::PaletteSurfaceWidget& image, const QRect& part) {
  const QRect place = image.TrueColorOverlayPlace();
  if (image.TrueColorOverlay().isNull() || !place.intersects(part)) return;
  if (part.contains(place)) {
    image.ClearTrueColorOverlay();
    return;
  }
  QImage layer = image.TrueColorOverlay().scaled(place.size());
  QPainter(&layer).fillRect(part.translated(-place.topLeft()), Qt::white);
  image.SetTrueColorOverlay(place, layer);
}

}  // namespace

void TSnv3DAnalysis::EffectsClick(QObject* sender) {
  if (sender == Effects1) Effects->setChecked(!Effects->isChecked());
  if (Snv3dEffectsForm == nullptr) Snv3dEffectsForm = new TSnv3dEffectsForm(this);
  TSnv3dEffectsForm& dialog = *Snv3dEffectsForm;
  if (Effects->isChecked()) {
    dialog.move(frameGeometry().right() + 1, frameGeometry().top());
    dialog.show();
    platform::KeepWindowOnScreen(dialog, false);
    dialog.raise();
    if (dialog.Median->isChecked()) MedianFilter->setChecked(true);
  } else {
    if (dialog.Median->isChecked()) MedianFilter->setChecked(false);
    dialog.close();
  }
}

void TSnv3DAnalysis::ApplyImageEffectsToWindow(const CutWindowRect& r, platform::PaletteSurfaceWidget* image) {
  const TSnv3dEffectsForm* dialog = Snv3dEffectsForm;
  if (!Effects->isChecked() || dialog == nullptr) return;
  if (dialog->ApplyOnlyToTimeslices->isChecked() && !Analysis3D.SlicesMode) return;
  const int32_t width = r.Right - r.Left;
  const int32_t height = r.Bottom - r.Top;
  const auto usable = [](int32_t side) { return side >= kSmallestEffectSide && side <= kLargestEffectSide; };
  if (!usable(width) || !usable(height)) return;
  RgbPicture picture = ShownPicture(*image, QRect(r.Left, r.Top, width, height));
  const int32_t window = dialog->ErosionDilationWindow->value();
  if (dialog->Bumpmapping->isChecked()) {
    BumpMappingParameters bump;
    bump.LightX = static_cast<int32_t>(std::lround(dialog->BumpLightX * static_cast<float>(width))) + width / 2;
    bump.LightY = static_cast<int32_t>(std::lround(dialog->BumpLightY * static_cast<float>(height))) + height / 2;
    bump.LampX = bump.LampY = (width + height) / 4;
    bump.Pcf = 100 - dialog->BumpmappingStrength->value();
    BumpMapping(picture, bump);
  }
  const bool embossing = dialog->Embossing->isChecked();
  if (embossing) ApplyFilter3x3(picture, kEmbossingKernel, 1);
  if (dialog->Erosion->isChecked()) MinimumFilter(picture, window);
  if (dialog->Dilation->isChecked()) MaximumFilter(picture, window);
  if (dialog->Erosion_Dilation->isChecked()) OpeningFilter(picture, window);
  if (dialog->Dilation_Erosion->isChecked()) ClosingFilter(picture, window);
  if (dialog->WallisFilter->isChecked()) threed::WallisFilter(picture, WallisParameters{});
  if (dialog->Blur->isChecked()) BlurFilter(picture, window);
  const int32_t left = embossing ? r.Left + kEmbossingShift : r.Left;
  ShowOverSurface(*image, QRect(left, r.Top, width, height), ToImage(picture));
}

void TSnv3DAnalysis::LayImageEffectsOverCut(const CutPlotCall& call) {
  // The cut's cell is drawn anew: what the effects laid over it before is gone.
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const CutWindowRect& r = call.Rect;
  if (Analysis3D.WindowsMode) {
    ForgetTrueColorIn(*call.Image, QRect(QPoint(r.Left - CutView.PlotMarginLeft3D, r.Top - g.PlotMarginTop),
                                         QPoint(r.Right + g.PlotMarginRight + kEmbossingShift,
                                                r.Bottom + g.PlotMarginBottom)));
  } else {
    call.Image->ClearTrueColorOverlay();
  }
  ApplyImageEffectsToWindow(r, call.Image);
}

}  // namespace threed
