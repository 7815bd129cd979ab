/*
 * Reads and edits the shared CoreTable for the windows that adapt layer velocities. Layers are
 * copied out as columns, a velocity is looked up or set by core and layer numbers counted from 1,
 * and the saving step leads the same table to the core, VLA and 2D model writers. Edits go
 * straight into the table, so the files hold them only when saving follows.
 */
#include "velocity/CoreLayerEdits.h"

#include "velocity/CoreData.h"
#include "velocity/CoreVelocityFiles.h"
#include "velocity/VelocityState.h"

namespace velocity {

std::vector<CoreLayerColumn> CoreTableColumns() {
  std::vector<CoreLayerColumn> columns;
  for (const CoreDataRecord& core : CoreTable.Cores) {
    if (core.NumberOfLayers <= 0) continue;
    CoreLayerColumn column;
    column.X = static_cast<float>(core.X);
    for (int32_t j = 1; j <= core.NumberOfLayers; ++j) {
      column.Depth.push_back(core.Thickness[j]);
      column.MeanVelocity.push_back(core.MeanVelocity[j]);
      column.TwoWayTime.push_back(core.BaseTime[j]);
    }
    columns.push_back(std::move(column));
  }
  return columns;
}

std::optional<float> UsableCoreLayerVelocity(int32_t core, int32_t layer) {
  const std::vector<CoreDataRecord>& cores = CoreTable.Cores;
  // Core numbers index the table directly and slot 0 is no core, so a table of 501 entries admits
  // 1..500.
  if (core < 1 || core >= static_cast<int32_t>(cores.size())) return std::nullopt;
  const CoreDataRecord& c = cores[static_cast<size_t>(core)];
  if (layer < 1 || layer > c.NumberOfLayers || c.Velocity[layer] <= 0) return std::nullopt;
  return c.Velocity[layer];
}

// Only the interval velocity is set; MeanVelocity and BaseTime keep their values.
bool SetCoreLayerVelocity(float velocity, bool all) {
  CoreTableState& t = CoreTable;
  if (all) {
    for (CoreDataRecord& core : t.Cores) {
      for (int32_t j = 1; j <= core.NumberOfLayers; ++j) core.Velocity[j] = velocity;
    }
    return true;
  }
  if (t.SelectedCore < 1 || t.SelectedCore >= static_cast<int32_t>(t.Cores.size())) return false;
  CoreDataRecord& core = t.Cores[static_cast<size_t>(t.SelectedCore)];
  if (t.SelectedCoreLayer < 1 || t.SelectedCoreLayer > core.NumberOfLayers) return false;
  core.Velocity[t.SelectedCoreLayer] = velocity;
  return true;
}

void SaveCoreAdaptationFiles(const std::string& coreFileName, const std::string& profileName) {
  const CoreOptionState& o = CoreOptions;
  if (o.SaveCoreFile && !coreFileName.empty()) WriteCoreDataFile(coreFileName);
  if (o.SaveVLAFile) WriteVelocityFileFromCoreData(profileName);
  if (o.SaveVel2DMFiles) Write2DModelFromCoreData(profileName);
}

// Write2DModelFromCoreData empties this list first and adds a name per file written, so after a
// run without any core in use the answer is false.
bool CoreModelSaved() { return !TwoDModelNames.empty(); }

}  // namespace velocity
