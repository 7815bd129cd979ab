#pragma once
// The travel-time picture of the modelling window, below the model picture (x-projection) or
// beside it (y- and z-projection): data and calculated travel times per shot as marks joined
// into lines, and the calculated rays over the model picture.
#include <cstdint>

#include "modelling/forms/ModelPicture.h"
#include "pickfiles/PickRecord.h"
#include "platform/Canvas.h"

namespace modelling {

// The pen of travel-time lines and rays: the shot highlighted (spin edit "highlighted shot")
// gets highlightedWidth, others width 1 - with a bold symbol font and no shot highlighted,
// width 2. Returns the extra pixel of the marks.
int32_t SetTravelTimePen(bool highlighted, int32_t highlightedWidth, platform::Canvas& canvas);

// What DrawTravelTimesAndRays draws on and where.
struct TravelTimePictureLayout {
  ModelMargins Margins;        // of the model picture, shared by the travel-time picture
  int32_t DrawingLength = 0;   // pixels of the time axis
  int32_t ImageWidth = 0;      // of the travel-time picture
  int32_t ImageHeight = 0;
  int32_t ModelImageWidth = 0;
  int32_t ModelImageHeight = 0;
  // The first row of travelTimeCanvas that belongs to the picture: 0 for a picture of its own,
  // the row below the model when both share a printed page.
  int32_t PictureTop = 0;
  // The margins of the model for the calculated rays (Margins when both pictures share them).
  ModelMargins RayMargins;
};

// Draws one travel-time set (the calculated one with `calculated`, which also draws the
// calculated rays on modelCanvas when "calc. ra&ys" is checked), then the margins white and
// the axes.
void DrawTravelTimesAndRays(platform::Canvas& modelCanvas, platform::Canvas& travelTimeCanvas,
                            const picks::TotalLineGraphRecord& set, int32_t count,
                            const TravelTimePictureLayout& layout, bool calculated);

// The travel-time picture started white and drawn with the sets that the View menu shows.
// Called by RedrawModel.
void RedrawTravelTimePicture(platform::Canvas& modelCanvas, platform::Canvas& travelTimeCanvas,
                             const ModelMargins& margins);

}  // namespace modelling
