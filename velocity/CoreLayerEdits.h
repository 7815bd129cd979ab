#pragma once
// The steps of the core adaptation that every window adapting core layers shares: the core
// table as the velocity routines read it, the velocity of the chosen layer (or of all layers)
// set from the adaptation velocity, and the files saving the adaptation writes.
#include <optional>
#include <string>
#include <vector>

#include "velocity/AdaptationVelocities.h"

namespace velocity {

// The cores in use of the core table, one column each, in table order.
std::vector<CoreLayerColumn> CoreTableColumns();

// The velocity of layer `layer` of core `core` when both exist and it is above 0.
std::optional<float> UsableCoreLayerVelocity(int32_t core, int32_t layer);

// With `all` every layer of every core takes `velocity`; otherwise the chosen layer
// (CoreTable.SelectedCore/SelectedCoreLayer) does, when one is chosen. False when nothing changed.
bool SetCoreLayerVelocity(float velocity, bool all);

// What saving the core adaptation writes besides the table, by the core options: the core file
// back to `coreFileName` (when one is loaded), the VLA file and the 2D model named after the
// profile `profileName`.
void SaveCoreAdaptationFiles(const std::string& coreFileName, const std::string& profileName);

// The 2D model of the core adaptation exists (saving the adaptation created it).
bool CoreModelSaved();

}  // namespace velocity
