/*
 * Fills the palette from the colour table, then rebuilds the section controls and the raster
 * target around the caller's picture and point surface.
 */
#include "modelling/forms/ModelRasterView.h"

#include "plot/ColorPalettes.h"

namespace modelling {

const ModelRasterTarget& ModelRasterView::Target(platform::Picture& image, platform::PaletteSurface& pointSurface) {
  constexpr platform::PaletteEntry white{255, 255, 255, 1};
  palette_.LogPalette.fill(white);
  plot::FillPaletteFromColorTable(palette_);
  rawPointSurface_.SetPalette(palette_.LogPalette);
  controls_.emplace(plot::SectionWindowControls{image, bitmap_, horz_, vert_, pointSurface, rawPointSurface_, palette_});
  // The target refers to *controls_, so the controls must be built first.
  target_.emplace(ModelRasterTarget{*controls_, state_});
  return *target_;
}

}  // namespace modelling
