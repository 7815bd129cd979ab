#pragma once
// The model picture of the modelling window: the layer boundaries with their points and
// parameter values, the background raster, core columns, further models, the adaptation
// coverage and the rays of the tomography data, framed by distance and depth axes; and the
// rebuilding of it together with the travel-time picture.
#include <cstdint>

#include "platform/Canvas.h"

namespace modelling {

struct ModelRasterTarget;

// The margins of the model picture.
struct ModelMargins {
  int32_t Left = 0;
  int32_t Right = 0;
  int32_t Top = 0;
};

// The margins of the model picture for the axes (none without them; the right one for the
// altitude axis). Needs ModelData.
ModelMargins ModelPictureMargins();

// Rebuilds both pictures from ModelData and the view state. Nothing happens while the model
// window (ModelPlot.ModelXMin .. ModelZMax) is all 0. removeOutside drops points outside the
// model window with a warning, setTopLayer lets the flat model top open and refresh the model
// table, drawDataRays draws the rays of the tomography data, newPicture starts the model
// picture white. `raster` holds the section controls of the model picture (then modelPicture
// is the canvas of their Image) for the background raster; without it no raster is drawn. The
// modelling window calls it through ModellingHandOver.RedrawModel.
void RedrawModel(platform::Canvas& modelPicture, platform::Canvas& travelTimePicture, bool removeOutside,
                 bool setTopLayer, bool drawDataRays, bool newPicture, const ModelRasterTarget* raster = nullptr);

// The model picture's content in its drawing area of width x height pixels.
void DrawModel(platform::Canvas& canvas, int32_t width, int32_t height, const ModelMargins& margins,
               bool drawDataRays);

// The text of a parameter label: fixed notation with 0 decimals from 1000 on, 1 from 100, 2
// from 10, 3 from 1, else 5.
std::string ModelParameterLabel(float value);

}  // namespace modelling
