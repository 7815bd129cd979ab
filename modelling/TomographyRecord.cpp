/*
 * Sets, stores and reloads the tomography parameter record and passes its grid on to the raster
 * parameters. The file is the bare memory image of the record, without header or version, so
 * writing and reading agree only while the layout stays the same. Both ways get their path from
 * ModelFolderFile, which can refuse the name.
 */
#include "modelling/TomographyRecord.h"

#include <cstring>

#include "modelling/ModelFolder.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"

namespace modelling {

void InitTomographyParameters(TTomographyRecord& record) {
  // The reset below clears the whole record, so the three display values are saved first and put
  // back at the end.
  const float showRayMinVel = record.ShowRayMinVel;
  const float showRayMaxVel = record.ShowRayMaxVel;
  const int32_t showNRay = record.ShowNRay;
  record = {};
  record.MaxIterations = 10;
  record.ConvergenceSearch = 5;
  record.StartCurvedRay = 1;
  record.DefaultModelChange = 50.0F;
  record.ModelChangeA = 1.0F;
  record.ModelChangeB = 0.1F;
  record.MaxTime = 1000.0F;
  record.Threshold = 0.001F;
  record.DefaultDataVariance = 0.01F;
  record.StatCriterium = 1;
  record.CheckNoRayArea = 1;
  record.CurvedRay = 1;
  record.MaxBeamWidth = 10;
  record.ShowRayMinVel = showRayMinVel;
  record.ShowRayMaxVel = showRayMaxVel;
  record.ShowNRay = showNRay;
}

bool WriteTomographyParameterFile(const TTomographyRecord& record, const std::string& modelName) {
  std::string path;
  if (!ModelFolderFile(modelName, ".TOR", path)) return false;
  const std::string image(reinterpret_cast<const char*>(&record), sizeof record);
  if (platform::WriteFileAtomically(path, image) != 0) {
    platform::ShowError("error during saving tomography parameter file " + path);
    return false;
  }
  return true;
}

void ReadTomographyParameterFile(TTomographyRecord& record, const std::string& modelName) {
  std::string path;
  if (!ModelFolderFile(modelName, ".TOR", path)) return;
  std::string image;
  // The file goes into a buffer first, and its size is checked before the copy, so the record is
  // replaced whole or not at all. Bytes beyond the record size are ignored.
  if (platform::ReadWholeFile(ExistingCompanionFile(path), image) != 0 || image.size() < sizeof record) return;
  std::memcpy(&record, image.data(), sizeof record);
}

void SetRasterParametersFromTomoGrid(const TTomographyRecord& tomography, TFDParameterRecord& fd, int32_t modelType) {
  fd.XMin = tomography.XMin;
  fd.XMax = tomography.XMax;
  fd.ZMin = tomography.ZMin;
  fd.ZMax = tomography.ZMax;
  fd.DeltaX = tomography.SpaceIncrement;
  // These are interval counts, not node counts: 100 intervals have 101 nodes.
  fd.NX = tomography.NX;
  fd.NZ = tomography.NZ;
  fd.SourceType = -1;
  fd.ModelType = modelType;
}

}  // namespace modelling
