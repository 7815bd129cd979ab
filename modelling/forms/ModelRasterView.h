#pragma once
// What the modelling window draws its background raster with: the section plot's work bitmap,
// scroll and plot state of the raster slot, and the window's point surface in the colours of the
// program's colour table.
#include <optional>

#include "modelling/forms/ModelRaster.h"
#include "platform/PaletteSurface.h"
#include "platform/qt/QtPicture.h"

namespace modelling {

class ModelRasterView {
 public:
  // The target that draws the raster into `image` (the model picture) through the point surface
  // `pointSurface`; valid until the next call.
  const ModelRasterTarget& Target(platform::Picture& image, platform::PaletteSurface& pointSurface);

 private:
  platform::QtPicture bitmap_{1, 1};
  plot::ScrollBarState horz_;
  plot::ScrollBarState vert_;
  platform::PaletteSurface rawPointSurface_{4, 4};
  platform::TPalette palette_;
  plot::SectionWindowState state_;
  std::optional<plot::SectionWindowControls> controls_;
  std::optional<ModelRasterTarget> target_;
};

}  // namespace modelling
