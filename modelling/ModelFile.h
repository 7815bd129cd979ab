#pragma once
// The model file: the byte image of the layer model, normally followed by the 292-byte
// finite-difference record. Read in the current layout (5,061,219 bytes of model) and the old
// layouts of 51, 201 and 501 layers; written in the current or the old 501-layer layout. Beside
// it in the MODEL folder lie <name>.FDR and <name>.TOR, which a load with companions reads.
#include <cstdint>
#include <string>

#include "modelling/ModelRecord.h"

namespace modelling {

// The sizes of a model file in the current layout, with and without the finite-difference
// record behind the model.
inline constexpr int64_t ModelFileSize = sizeof(TModelRecord) + 292;     // 5,061,511
inline constexpr int64_t ModelFileSizeWithoutFD = sizeof(TModelRecord);  // 5,061,219

// Allocates ModelData (cleared) when it does not exist yet. The modelling window calls it when
// it is created.
void AllocateModelData();

// Zeroes YCoord and AltitudeReference and clears layers 0..500; bounds, type and flags stay.
// Then, with takeUndo or while there is no undo copy, copies the model into UndoModelData
// (allocated on first use).
void ClearModelLayers(TModelRecord& model, bool takeUndo);

// Reads the model file `fileName` into `model`: cleared first (ClearModelLayers with takeUndo,
// the table refreshed), every stored layout converted, layer 0 cleared, point counts kept
// within the layout's range. A file of none of the five sizes is read as far as the current
// layout goes with a warning naming its size. takeUndo makes layer 1 the actual layer and no
// layer the table's. withCompanions (for ModelData) also reads <file>.FDR into FDParameters
// (replaced by the record behind the model when exactly 292 bytes follow it) and the .TOR of
// the model name (ModellingControls.FileNameEdit) into TomographyParameters with its y range
// into RayParameters, and brings the modelling window up to date (ModellingHandOver); with
// takeUndo the loaded model then becomes the undo copy.
// A file that cannot be opened: "error during assigning model datafile " + name, nothing
// changes, false.
bool LoadModelFile(const std::string& fileName, bool withCompanions, TModelRecord& model, bool takeUndo);

// Writes ModelData and FDParameters as <MODEL folder>/<modelName>.MOD, in the old layout with
// oldFormat (a layer of more than 100 points keeps its first 100, which a warning says). The
// file is replaced atomically: a failed write is reported and leaves the old file. An empty
// name gives "no filename given"; with FileHeader.CheckDiskSpace, less than 5,061,511 bytes
// free gives "not enough space on disk for saving model ". True when written. Called by the
// modelling window's "&save model" after its question.
bool WriteModelFile(const std::string& modelName, bool oldFormat);

}  // namespace modelling
