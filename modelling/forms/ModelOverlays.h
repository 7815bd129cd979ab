#pragma once
// What the model picture draws beside the model itself: the additional and 1D models for
// comparison, the coverage of the reflector adaptation, the rays of the tomography data and the
// core columns. Each draws in the drawing area of the picture with the margins given and the
// shown window and scales of ModelPlot.
#include <cstdint>

#include "modelling/forms/ModelPicture.h"
#include "modelling/forms/ModelPixels.h"
#include "platform/Canvas.h"

namespace modelling {

// Layers 1..500 of each chosen additional model as dotted lines in the layer-show colour of the
// file's position (black from the 101st file on). The models come from AdditionalModelCache.
void DrawAdditionalModels(platform::Canvas& canvas, const ModelMargins& margins);

// Each chosen 1D velocity file at its position: a mark at every odd depth entry in the colour
// of its layer and its velocity 10 pixels to the right.
void Draw1DModels(platform::Canvas& canvas, const ModelMargins& margins, const MarkSize& mark);

// The rays counted per position by the reflector adaptation (<MODEL folder>/ADAPTATION.REP) as
// grey bars 12 pixels high, 20 pixels above the drawing area's bottom: white no ray, black most.
void DrawAdaptationCoverage(platform::Canvas& canvas, const ModelMargins& margins, int32_t areaHeight);

// The rays of the tomography data file (TomographyDataFileName), every n-th (n at least 1):
// source-receiver lines, black or coloured by apparent velocity through the colour table with
// colored, or marks at source and receiver only with "only shot/rec.".
void DrawTomographyDataRays(platform::Canvas& canvas, bool colored, const ModelMargins& margins, int32_t everyNth,
                            const MarkSize& mark);

// The cores of velocity::CoreTable in depth, their means and two-way times brought up to date,
// clipped to the drawing area; the selected layer of the selected core hatched.
void DrawCoreColumns(platform::Canvas& canvas, const ModelMargins& margins, int32_t areaWidth, int32_t areaHeight);

}  // namespace modelling
