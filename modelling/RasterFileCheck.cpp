#include "modelling/RasterFileCheck.h"

#include "modelling/ModelFolder.h"
#include "modelling/ModellingState.h"
#include "platform/BinaryFile.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/text/NumberFormat.h"

namespace modelling {
namespace {

constexpr int32_t NarrowRasterValueWidth = 8;
constexpr int32_t ValuesPerLine = 10;
constexpr int32_t SHModelType = 12;
constexpr int32_t AcousticModelType = 11;
constexpr int32_t NoSource = -1;  // a raster of the model alone (tomography and rays)
constexpr int32_t ExplodingReflectorSource = 2;
// Longer first lines than a raster line of ten values are not read further.
constexpr std::size_t MaxFirstLineLength = 4096;

std::string Increment(float dx) { return shell::FormatFixed(dx, 15, 4); }

bool ReportMissing(const std::string& path) {
  platform::ShowError("rasterfile " + path + " not found");
  return false;
}

// The length of the first line of the file, without its line end; false when it cannot be read.
bool FirstLineLength(const std::string& path, std::size_t& length) {
  platform::BinaryFile file;
  if (!file.Open(path, platform::OpenMode::ReadOnly)) return false;
  std::string head(MaxFirstLineLength, '\0');
  const int64_t read = file.ReadSome(head.data(), head.size());
  if (read < 0) return false;
  head.resize(static_cast<std::size_t>(read));
  length = head.find_first_of("\r\n");
  if (length == std::string::npos) length = head.size();
  return true;
}

// The raster `path` exists and holds `expected` bytes; a missing file or another size is
// reported with the values of `fd` and those of the raster's own .FDR.
bool CheckRasterSize(const std::string& path, int64_t expected, const TFDParameterRecord& fd) {
  platform::BinaryFile file;
  if (!file.Open(ExistingCompanionFile(path), platform::OpenMode::ReadOnly)) return ReportMissing(path);
  if (file.Size() == expected) return true;
  TFDParameterRecord own;
  ReadFDRFile(own, path.substr(0, path.size() - 4) + ".FDR");
  platform::ShowError("size of rasterfile " + path + " not correct - please check raster increment; act Nx: " +
                      std::to_string(fd.NX + 1) + "; act Nz: " + std::to_string(fd.NZ + 1) +
                      "; act dx: " + Increment(fd.DeltaX) + "; file Nx: " + std::to_string(own.NX + 1) +
                      "; file Nz: " + std::to_string(own.NZ + 1) + "; file dx: " + Increment(own.DeltaX));
  return false;
}

}  // namespace

int64_t RasterFileSize(int32_t nx, int32_t nz, int32_t valueWidth) {
  const int64_t nodes = int64_t(nz) + 1;
  const int64_t lines = (nodes + ValuesPerLine - 1) / ValuesPerLine;
  return (int64_t(nx) + 1) * (2 * lines + nodes * valueWidth);
}

bool CheckFDRasterFiles(const std::string& modelName, const TFDParameterRecord& fd) {
  const ModellingControlState& controls = ModellingControls;
  std::string base;
  if (!ModelFolderFile(modelName, "", base)) return false;
  const std::string velocityPath = base + ".FDP";
  std::size_t firstLine = 0;
  if (!FirstLineLength(ExistingCompanionFile(velocityPath), firstLine)) return ReportMissing(velocityPath);
  RasterValueWidth = firstLine % DefaultRasterValueWidth == 0 ? DefaultRasterValueWidth : NarrowRasterValueWidth;

  int64_t size = RasterFileSize(fd.NX, fd.NZ, RasterValueWidth);
  if (controls.Ray3DCheckBox) {
    size *= int64_t(RayParameters.NY) + 1;
  } else if (controls.FD3DCheckBox) {
    size *= int64_t(fd.NY) + 1;
  }
  if (fd.ModelType != SHModelType && !CheckRasterSize(velocityPath, size, fd)) return false;
  if (fd.SourceType != NoSource || fd.ModelType == SHModelType) {
    if (fd.ModelType != AcousticModelType && !CheckRasterSize(base + ".FDS", size, fd)) return false;
    if (!CheckRasterSize(base + ".FDD", size, fd)) return false;
  }
  if (fd.SourceType == ExplodingReflectorSource) {
    if (!CheckRasterSize(base + ".FDQ", size, fd)) return false;
    if (fd.ModelType < FirstSeismicModelType && !CheckRasterSize(base + ".FDI", size, fd)) return false;
  } else if (fd.SourceType == NoSource && controls.RayTracingTypeIndex == NetworkTracing) {
    std::string indexPath = base + ".FDI";
    if (controls.TomographyButtonDown && !ModelFolderFile(controls.FinalModelEdit, ".FDI", indexPath)) {
      // No final model named (a name holding a folder has been refused with its message).
      return controls.FinalModelEdit.empty() ? ReportMissing(platform::JoinPath(ModelFolder(), ".FDI")) : false;
    }
    if (!CheckRasterSize(indexPath, size, fd)) return false;
  }
  return true;
}

}  // namespace modelling
