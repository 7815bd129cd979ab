#pragma once
// The physical parameters of the layer points by model type: the corrections of values that
// the model type cannot take, and the captions of the parameter columns of the model table.
#include <cstdint>
#include <string>

#include "modelling/ModelRecord.h"

namespace modelling {

// Corrects one parameter value (column 1..3 of Par) of a model of `modelType`: an
// electromagnetic conductivity of 100 or more becomes 99.999; a value below 1e-8 becomes the
// type's default (electromagnetic 1, 1, 0; radar-velocity 0.1, 0, 0; seismic vp 1000 but for
// SH, vs 500 but for acoustic, density 1), and then 0 with forceZero.
void SetLayerParameterDefaults(int32_t modelType, float& value, int32_t column, bool forceZero);

// The unit of the modelling captions: "ft" when the global settings' default distance unit is
// FOOT, else "m".
std::string ModelDistanceUnit();

// The title of column 3..8 of the model table's point grid (the three parameters, then their
// gradients) for the model type of `model`; empty where the type has no such parameter, for
// other columns and types and without a model.
std::string GetModelParameterCaption(const TModelRecord* model, int32_t column);

}  // namespace modelling

namespace modelling {

// The density (%) of a random layer's fluctuations: a value not above 0 or above 100 becomes 100.
float LimitRandomDensity(float density);

// What the model table window's take-back makes of a layer's random-medium and transition-zone
// settings: "random layer" and "transition zone" on only for 1 (then 1, else 0), "random start"
// 1 or 0, and a random layer's density limited.
void ApplyLayerTableRules(TLayerRecord& layer);

}  // namespace modelling
