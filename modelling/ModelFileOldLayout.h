#pragma once
// The old layout of the model file: the same head, then 51, 201 or 501 layers of at most 100
// points of 80 bytes. Read and converted into the current record, and written on request.
#include <cstdint>
#include <string>

#include "modelling/ModelRecord.h"

namespace modelling {

// Sizes of the old model images (without the finite-difference record behind them).
inline constexpr int64_t OldModelSize51 = ModelHeadSize + 51 * sizeof(TOldLayerRecord);
inline constexpr int64_t OldModelSize201 = ModelHeadSize + 201 * sizeof(TOldLayerRecord);
inline constexpr int64_t OldModelSize501 = sizeof(TOldModelRecord);

// Takes `image` (the first bytes of an old model, at most a whole TOldModelRecord) into `model`,
// which has been cleared: the head's bounds, type, flags, HeadSpare1, HeadSpare2, HeadSpare4,
// YCoord and AltitudeReference, and for every layer its head but the spares, RandomCorrY and
// TransitionZoneSize, with points 1..100. Layers the image does not hold stay empty; the
// head's other bytes keep their values. NumberOfPoints is kept within 0..100.
void ConvertOldModelImage(const std::string& image, TModelRecord& model);

// The old-layout image of `model` (4,059,219 bytes): the same fields, points 1..100 only. A
// layer of more than 100 points is stored with NumberOfPoints 100; droppedLayers counts them.
std::string OldFormatModelImage(const TModelRecord& model, int32_t& droppedLayers);

}  // namespace modelling
