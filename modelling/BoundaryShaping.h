#pragma once
// Edits that change the shape of layer boundaries as a whole: adding the topography (layer 1)
// to the deeper layers or removing it, densifying a boundary with randomly perturbed points,
// replacing a boundary by a fitted polynomial, and extending the ends of every boundary to the
// model edges or the nearest neighbouring boundary. The modelling window runs them from "add
// topog.", "remove top.", the edit options "randomize" and "polynomial", and "extrapolate",
// "hor.extrap." and "lin.extrap.". Every edit keeps the 250-point limit of a layer.
#include <cstdint>

#include "modelling/ModelRecord.h"

namespace modelling {

// Unless the model has no topography: gives layers 2..500 the topography's points inside their
// range (InsertTopographyPoints), then shifts each of their points by sign (+1 add, -1 remove)
// times the topography depth at its x, clamped to the model's ZMin..ZMax. A point outside the
// topography keeps its depth, except a layer's last point right of or left of it, which follows
// the continuation of the last topography segment.
void AddTopographyToLayers(TModelRecord& model, int32_t sign);

// Gives every layer 2..500 a point at each topography x strictly inside the layer's range and
// strictly between two of its points, at the layer's interpolated depth and with the
// parameters of its nearest point. The new points are appended; full layers are skipped.
void InsertTopographyPoints(TModelRecord& model);

// Fills each gap between neighbouring points with points every dx (round(gap / dx) - 1 of
// them), depth, parameters and gradients interpolated and the depth perturbed by a normal
// random number times amplitude. A gap too small for one point ends the operation; a full layer
// ends it with "max.number of 250 layerpoints reached". The new points are appended.
void InsertRandomLayerPoints(TLayerRecord& layer, float amplitude, float dx);

// Replaces layer `layerNumber` by n + 1 equidistant points (n rounded, at most 249) from its
// first to its last x on the least-squares polynomial of degree `order` (rounded) through its
// points, each with the parameters of the nearest old point. "polynomial could not constructed
// - maybe the order is too high" leaves the layer unchanged when the points do not determine it.
void FitPolynomialLayerBoundary(TModelRecord& model, int32_t layerNumber, float order, float n);

// The modelling window's scales (model units per pixel of the shown range and of the whole
// model) and model bounds, which decide where a boundary end is extended to.
struct ExtrapolationFrame {
  float ZoomXPerPixel = 0;
  float ZoomZPerPixel = 0;
  float ModelXPerPixel = 0;
  float ModelZPerPixel = 0;
  float XMin = 0;
  float ZMin = 0;
  float XMax = 0;
  float ZMax = 0;
};

// With extrapolate, extends the left and then the right end of every layer
// (ExtrapolateLayerEnds); in any case sorts all layers and removes double positions.
void ExtrapolateLayerBoundaries(TModelRecord& model, bool extrapolate, bool horizontal, bool linear,
                                const ExtrapolationFrame& frame);

// Extends point 1 of every layer with 1..249 points (direction +1: the layers sorted ascending,
// so the left end; -1: sorted descending, the right end). Horizontal and linear add a point on
// the model edge of the direction at the end's depth or on the line through the two end points
// (horizontally when they share x); otherwise the nearest point of another layer or model edge
// is added. Nothing is added where that nearest target is the end itself, except horizontal and
// linear in layer 1. Nothing happens while a scale is 0.
void ExtrapolateLayerEnds(TModelRecord& model, bool horizontal, bool linear, int32_t direction,
                          const ExtrapolationFrame& frame);

}  // namespace modelling
