/*
 * Asks for the export options, writes a layer show as a model file and, if wanted, fills a raster
 * profile from it. The question and the fill go through the callbacks AskLayerShowExport and
 * FillLayerShowModel; without the first nothing is exported. For radar data the shared file header
 * is then changed and written for the new profile.
 */
#include "picks/forms/LayerShowExport.h"

#include "io/export/DataExportRun.h"
#include "picks/LayerShowModelExport.h"
#include "picks/forms/PickFormsState.h"
#include "platform/Prompter.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"

namespace picks {

bool RunLayerShowExport(const LayerShowExportRun& run) {
  if (run.LayerShowFile.empty() || !AskLayerShowExport) return false;
  LayerShowExportQuestion question;
  question.ModelName = shell::ExtractFileNameUpper(run.LayerShowFile);
  // The extension goes before the suffix is added, so the suffix ends the proposed name.
  shell::RemoveFileExtensionAnyLength(question.ModelName);
  question.ModelName += run.NameSuffix;
  question.XPoints = run.XPoints;
  question.YPoints = run.YPoints;
  if (!AskLayerShowExport(question)) return false;
  if (!io::IsPlainFileNamePart(question.ModelName)) {
    platform::ShowError("the model name must be a name without folder: " + question.ModelName);
    return false;
  }
  ModelExportRequest request;
  request.LayerShowFile = run.LayerShowFile;
  request.PinchedOutLayers = question.PinchedOutLayers;
  request.DefaultVelocity = question.DefaultVelocity;
  request.BottomDepth = run.BottomDepth;
  request.DepthAxisVelocity = run.DepthAxisVelocity;
  std::string model = question.ModelName;
  const bool written = ExportLayerShowAsModelFile(request, model);
  // False also covers a run that wrote only the model file; true means the fill was called, even
  // if it returned no profile.
  if (!written || !question.RasterFile || !FillLayerShowModel) return false;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Taken before the fill, so the choice rests on the header as it stood then.
  const bool radarData = h.TimeDimension == "ns";
  const std::optional<std::string> profile =
      FillLayerShowModel({.ModelFile = model, .XMin = run.XMin, .XMax = run.XMax, .ZMin = run.ZMin, .ZMax = run.ZMax,
                          .Traces = question.XPoints, .Samples = question.YPoints,
                          .HorizontalExtrapolation = question.HorizontalExtrapolation});
  if (profile && radarData) {
    // A radar velocity profile holds velocities over depth.
    h.TimeDimension = h.DistanceDimension;
    h.ValueDimension = "v [m/ns]";
    // WriteFileHeader gets no name, so the new profile's header file is set first.
    h.OutputHeaderFileName = shell::HeaderFileNameFor(*profile);
    shell::WriteFileHeader(false);
  }
  return true;
}

}  // namespace picks
