#pragma once
// A topography built from tomography data: the receiver positions of a tomography data file
// become the points of layer 1, for the tomography panel's "create topography from data".
#include <string_view>
#include <utility>
#include <vector>

#include "modelling/ModelRecord.h"

namespace modelling {

// Where the receiver's second coordinate stands in a data line: the eighth number with
// "3D-tomography" or "z-coord.", the seventh with "y-coord.".
enum class ReceiverHeight { SeventhNumber = 7, EighthNumber = 8 };

// The receivers (x from the sixth number, the height) of the data lines, empty lines skipped,
// up to the end or the first line that does not hold the numbers (at most 3,000,000 lines),
// sorted by x with the first of equal x kept; of k receivers every a-th, a = (k - 1) div 250 + 1,
// so that at most 250 remain.
std::vector<std::pair<float, float>> TopographyReceivers(std::string_view text, ReceiverHeight height);

// Layer 1 of `model` becomes the receivers, each from `defaults` with its x and height and the
// parameters of the old layer 1's neighbours weighted by distance. Nothing changes without a
// receiver.
void ReplaceTopography(TModelRecord& model, const std::vector<std::pair<float, float>>& receivers,
                       const TLayerPoint& defaults);

}  // namespace modelling
