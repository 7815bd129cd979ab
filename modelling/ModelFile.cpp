/*
 * Loads and saves the layer model and keeps the modelling window's shared state in step with it. A
 * load reads the bytes before it changes anything, then clears the model, reads the companions,
 * picks the layout by file size and tells the window through its hooks. That order matters,
 * because the record behind the model has to overwrite what the .FDR file supplied. A save builds
 * the whole image in memory and replaces the file in one step.
 */
#include "modelling/ModelFile.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

#include "modelling/FDParameters.h"
#include "modelling/LayerPoints.h"
#include "modelling/ModelFileOldLayout.h"
#include "modelling/ModelFolder.h"
#include "modelling/ModellingState.h"
#include "modelling/TomographyRecord.h"
#include "platform/AtomicFileWriter.h"
#include "platform/BinaryFile.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"

namespace modelling {
namespace {

void Notify(const std::function<void()>& hook) {
  // An unset hook is skipped, as calling an empty std::function throws.
  if (hook) hook();
}

// UndoModelData (allocated on first use) := `model`.
void TakeUndoCopy(const TModelRecord& model) {
  if (!UndoModelData) UndoModelData = std::make_unique<TModelRecord>();
  if (UndoModelData.get() != &model) *UndoModelData = model;
}

// The companion files and their records, read before the model itself.
void ReadCompanions(const std::string& fileName) {
  // The last four characters are taken as the extension without a look at them: "LINE1.MOD" gives
  // "LINE1.FDR".
  FDRFileName = (fileName.size() >= 4 ? fileName.substr(0, fileName.size() - 4) : fileName) + ".FDR";
  ReadFDRFile(FDParameters, FDRFileName);
  // This name comes from the window's edit field and not from `fileName`, so the field must
  // already hold the model's name when a load with companions starts.
  ReadTomographyParameterFile(TomographyParameters, ModellingControls.FileNameEdit);
  RayParameters.YMin = TomographyParameters.YMin;
  RayParameters.YMax = TomographyParameters.YMax;
  Notify(ModellingHandOver.ShowRayYRange);
}

// The start of the model file, at most as long as the largest file read: `size` := the size of
// the whole file. False when it cannot be opened or read.
bool ReadModelFileStart(const std::string& fileName, std::string& content, int64_t& size) {
  platform::BinaryFile file;
  if (fileName.empty() || !platform::FileExists(fileName) || !file.Open(fileName, platform::OpenMode::ReadOnly)) {
    return false;
  }
  size = file.Size();
  if (size < 0) return false;
  // Only the content is capped. `size` keeps the full length, which the choice of layout and the
  // warning depend on.
  content.resize(static_cast<std::size_t>(std::min(size, ModelFileSize)));
  return file.Read(content.data(), content.size());
}

// The model part of the file start into `model` by the size of the file; the size of that part.
int64_t TakeModelImage(const std::string& content, int64_t size, const std::string& fileName, TModelRecord& model) {
  constexpr int64_t fdSize = sizeof(TFDParameterRecord);
  int64_t oldSize = 0;
  for (const int64_t layout : {OldModelSize51, OldModelSize201, OldModelSize501}) {
    // An old layout is recognised only by its exact size together with the finite-difference
    // record; otherwise oldSize stays 0 and the current layout is assumed.
    if (size == layout + fdSize) oldSize = layout;
  }
  if (oldSize > 0) {
    ConvertOldModelImage(content.substr(0, oldSize), model);
    return oldSize;
  }
  if (size != ModelFileSize && size != ModelFileSizeWithoutFD) {
    platform::ShowWarning("model datafile " + fileName + " has an unknown size of " + std::to_string(size) +
                          " bytes - it has been read as far as the model goes");
  }
  // A short file fills only the front of the record, and what lies behind keeps the values it had
  // after clearing. A long file is cut at the record's end.
  const int64_t taken = std::min<int64_t>(static_cast<int64_t>(content.size()), sizeof(TModelRecord));
  std::memcpy(&model, content.data(), taken);
  // The counts come straight from the file, so they are brought into range before other code uses
  // them as point indices.
  for (TLayerRecord& layer : model.Layers) layer.NumberOfPoints = static_cast<int16_t>(PointCount(layer));
  return taken;
}

}  // namespace

void AllocateModelData() {
  if (!ModelData) ModelData = std::make_unique<TModelRecord>();
}

void ClearModelLayers(TModelRecord& model, bool takeUndo) {
  model.AltitudeReference = 0;
  model.YCoord = 0;
  for (TLayerRecord& layer : model.Layers) ClearLayerRecord(layer);
  // Without takeUndo an existing undo copy is left alone, so a caller can clear or load another
  // record without losing the undo state.
  if (takeUndo || !UndoModelData) TakeUndoCopy(model);
}

bool LoadModelFile(const std::string& fileName, bool withCompanions, TModelRecord& model, bool takeUndo) {
  std::string content;
  int64_t size = 0;
  if (!ReadModelFileStart(fileName, content, size)) {
    platform::ShowError("error during assigning model datafile " + fileName);
    return false;
  }
  ClearModelLayers(model, takeUndo);
  Notify(ModellingHandOver.RefreshModelTable);
  if (takeUndo) {
    ActLayer = 1;
    TableLayer = 0;
  }
  if (withCompanions) ReadCompanions(fileName);

  const int64_t taken = TakeModelImage(content, size, fileName, model);
  ClearLayerRecord(model.Layers[0]);
  // A load without companions ends here: FDParameters, PointDefaults and the window's controls
  // stay as they were.
  if (!withCompanions) return true;

  // Exactly one record must remain: 5,061,511 - 5,061,219 = 292. The bytes are then sure to be in
  // `content`, since the model part plus this record never exceeds the cap used for reading.
  if (size - taken == static_cast<int64_t>(sizeof(TFDParameterRecord))) {
    std::memcpy(&FDParameters, content.data() + taken, sizeof(TFDParameterRecord));
  }
  Notify(ModellingHandOver.ShowModelTypeBox);
  ActLayer = 1;
  ModellingControls.TopographyBox = model.Topography != 0;
  // The first point of layer 1 supplies the new defaults, set before the hook below shows the
  // model.
  PointDefaults = model.Layers[1].Points[1];
  Notify(ModellingHandOver.ShowLoadedModel);
  // Replaces the cleared state that ClearModelLayers stored, so the undo copy holds the model as
  // loaded.
  if (takeUndo) TakeUndoCopy(model);
  return true;
}

bool WriteModelFile(const std::string& modelName, bool oldFormat) {
  if (modelName.empty()) {
    platform::ShowError("no filename given");
    return false;
  }
  std::string path;
  // A refused name has already been reported by ModelFolderFile; a missing ModelData returns false
  // without a message.
  if (!ModelFolderFile(modelName, ".MOD", path) || !ModelData) return false;
  if (shell::FileHeader.CheckDiskSpace) {
    const int64_t freeBytes = platform::FreeSpace(path);
    // The current layout's size is demanded for the smaller old format as well.
    if (freeBytes < ModelFileSize) {
      platform::ShowError("not enough space on disk for saving model ");
      return false;
    }
  }
  int32_t droppedLayers = 0;
  std::string image = oldFormat ? OldFormatModelImage(*ModelData, droppedLayers)
                                : std::string(reinterpret_cast<const char*>(ModelData.get()), sizeof(TModelRecord));
  // Appended in both formats. For the old one it is also what makes the file size match when the
  // model is loaded again.
  image.append(reinterpret_cast<const char*>(&FDParameters), sizeof FDParameters);
  if (platform::WriteFileAtomically(path, image) != 0) {
    platform::ShowError("error during saving model " + path);
    return false;
  }
  // Reported only after the write has succeeded, as the message speaks of a saved file.
  if (droppedLayers > 0) {
    platform::ShowWarning("the old format holds 100 points a layer - the points behind point 100 of " +
                          std::to_string(droppedLayers) + " layer(s) have not been saved in " + path);
  }
  return true;
}

}  // namespace modelling
