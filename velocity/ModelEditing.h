#pragma once
// The changes of the velocity analysis window's layered model made with the mouse in the model
// image: a press selects, inserts or removes a layer boundary, a drag moves the selected
// boundary or changes the velocities next to it. Velocities in the display unit, depths in the
// distance unit, as the model holds them.
#include <cstdint>

#include "velocity/VelocityState.h"

namespace velocity {

// The adaptation panel's choices: exactly one of each group set.
struct ModelEditMode {
  bool AdaptChange = false, AdaptInsert = true, AdaptRemove = false;
  bool ModifyUpper = false, ModifyLower = false, ModifyAtBoundary = false, ModifyInLayer = true;
  int32_t BoundaryVelocity = 0;  // 0 "boundary", 1 "velocity", 2 "bou./vel."
};

enum class ModelPress {
  Selected,  // a point (or none) was chosen, the model is unchanged but for a prepared point N + 1
  Inserted,  // a boundary was inserted at the pressed depth
  Removed,   // the chosen boundary was removed
  Full,      // insert into a model that cannot take two more points: nothing changed
};

// A press at (velocity, depth): chooses `selected` (0 when no point qualifies) and inserts or
// removes by the mode.
ModelPress PressModelPoint(NmoModelState& model, float velocity, float depth, const ModelEditMode& mode,
                           int32_t& selected);

// A drag of point `selected` to (velocity, depth): moves the boundary or sets the velocities
// by the mode; depths stay at least 0.0001, velocities at least 0.001.
void DragModelPointTo(NmoModelState& model, int32_t selected, float velocity, float depth, const ModelEditMode& mode);

}  // namespace velocity
