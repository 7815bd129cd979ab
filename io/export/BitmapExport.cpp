#include "io/export/BitmapExport.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "headers/IoState.h"
#include "io/export/BitmapExportFiles.h"
#include "platform/PictureFileWriter.h"
#include "platform/PlatformState.h"
#include "platform/Prompter.h"
#include "plot/PlotChecks.h"
#include "plot/PlotState.h"
#include "plot/SectionImagePlot.h"
#include "plot/Units.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/SequenceRunner.h"
#include "processing/control/StepParameters.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/project/FileRoutines.h"
#include "shell/state/ShellState.h"

namespace io {
namespace {

// The display slot whose plot ranges the picture takes.
constexpr int32_t kBitmapSlot = 1;
// Plot kind of PlotSectionToImage that adds isolines and the export's pick files.
constexpr int32_t kBitmapPlotKind = 1;
// Pixels the drawing area adds to the picture in each direction.
constexpr int32_t kBitmapAreaBorder = 4;
// Traces (with the side margins) or samples (with the top margin) beyond which the profile is
// always resampled to the picture size.
constexpr int32_t kBitmapInterpolationLimit = 32760;

// The margins of the picture as the plot sets them: the default margins with axes (a right one
// too with the depth axis), none without.
void SetBitmapMargins() {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  g.PlotMarginLeft = g.ShowAxis ? g.DefaultMarginLeft : 0;
  g.PlotMarginTop = g.ShowAxis ? g.DefaultMarginTop : 0;
  g.PlotMarginRight = g.ShowAxis && g.DepthAxis ? g.DefaultMarginLeft : 0;
}

// The size the picture is drawn at, with its border; sets the picture height from the scale
// relation when that is ticked.
struct BitmapArea {
  int64_t Width = 0;
  int64_t Height = 0;
  bool TooBig() const { return Width > MaxExportBitmapSide || Height > MaxExportBitmapSide; }
};

BitmapArea BitmapAreaFor() {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  ExportSettingsState& s = ExportSettings;
  if (ExportControls.ScaleRelationship) {
    s.ExportBitmapHeight = ScaleRelationHeight(s.ExportBitmapWidth, s.ExportBitmapHeight);
  }
  BitmapArea area;
  area.Height = int64_t{s.ExportBitmapHeight} + g.PlotMarginTop + kBitmapAreaBorder;
  area.Width = int64_t{s.ExportBitmapWidth} + g.PlotMarginLeft + (g.DepthAxis ? g.PlotMarginLeft : 0) +
               kBitmapAreaBorder;
  return area;
}

void SetSequenceStep(int32_t index, const char* name, int16_t menuCode) {
  shell::ProcessingStepRecord& step = processing::Sequence.SequenceList[index];
  shell::ClearProcessingStep(step);
  step.StepName = name;
  step.MenuCode = menuCode;
}

// Resamples `dataFile` to the picture size with "expand", "traceincr-resampling" and
// "resampling"; `resampled` is the processed profile. False after the runner's messages when
// the flow failed or was cancelled. The sequence window's flow, the primary profile and the
// processing output name are given back.
bool ResampleForBitmap(const std::string& dataFile, const BitmapResampling& r, std::string& resampled) {
  processing::SequenceGlobals& s = processing::Sequence;
  const shell::ProcessingFlow flow = s.SequenceList;
  const int32_t stepCount = s.SequenceStepCount;
  const auto editCurveFiles = s.SequenceEditCurveFiles;
  const int32_t label = s.ProcessingLabel;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::string primary = h.DataFileNames[1];
  const std::string output = shell::Globals.OutputFileName;
  const std::string outputHeader = h.OutputHeaderFileName;

  shell::ClearProcessingFlow(s.SequenceList);
  s.SequenceEditCurveFiles = {};
  using Expand = processing::CompressExpandParams;
  SetSequenceStep(1, "expand", shell::TraceProcessingMenuCode);
  shell::ProcessingStepRecord& expand = s.SequenceList[1];
  expand.FloatParams[Expand::XFactor] = static_cast<float>(r.Fx);
  expand.FloatParams[Expand::YFactor] = static_cast<float>(r.Fy);
  expand.FloatParams[Expand::KeepZero] = 1.0F;
  for (const std::size_t k : {Expand::XFactor, Expand::YFactor, Expand::KeepZero}) {
    expand.IntParams[k] = static_cast<int16_t>(std::nearbyint(float{expand.FloatParams[k]}));
  }
  SetSequenceStep(2, "traceincr-resampling", shell::TraceProcessingMenuCode);
  s.SequenceList[2].FloatParams[processing::TraceIncrementParams::TraceIncrement] = r.TraceIncrement;
  SetSequenceStep(3, "resampling", shell::FilterWindowMenuCode);
  s.SequenceList[3].FloatParams[processing::ResamplingParams::SampleInterval] = r.TimeIncrement;
  s.SequenceStepCount = 3;
  h.DataFileNames[1] = dataFile;
  s.ProcessingLabel = -1;

  bool keepLabel = false;
  bool failed = false;
  processing::SequenceRunOptions options;
  processing::RunProcessingSequence(keepLabel, failed, platform::CancelProcessing, true, options);
  resampled = shell::Globals.OutputFileName;
  const bool done = !failed && !platform::CancelProcessing;

  s.SequenceList = flow;
  s.SequenceStepCount = stepCount;
  s.SequenceEditCurveFiles = editCurveFiles;
  s.ProcessingLabel = label;
  h.DataFileNames[1] = primary;
  shell::Globals.OutputFileName = output;
  h.OutputHeaderFileName = outputHeader;
  return done;
}

// The name of the plotted file at the top left corner of the picture.
void DrawBitmapFileName(platform::Picture& picture, const std::string& plotted) {
  std::string name = shell::ExtractFileNameUpper(plotted);
  shell::RemoveFileExtensionAnyLength(name);
  platform::Canvas& canvas = picture.GetCanvas();
  canvas.font = shell::Globals.TextFont;
  canvas.brush.style = platform::BrushStyle::Solid;
  canvas.brush.color = platform::clWhite;
  canvas.TextOut(2, 2, name);
}

// Draws the profile into a new picture; nullptr after a message when nothing could be drawn.
std::unique_ptr<platform::Picture> DrawBitmap(const std::string& dataFile, const BitmapArea& area) {
  const ExportSettingsState& s = ExportSettings;
  const BitmapResampling resampling = BitmapResamplingFor(s.ExportBitmapWidth, s.ExportBitmapHeight,
                                                          ExportControls.AutoSize);
  std::string plotted = dataFile;
  const bool resample = resampling.Needed() && shell::FileHeader.PlotMode != "Wigglemode" &&
                        ExportControls.AutoInterpolation;
  if (resample && !ResampleForBitmap(dataFile, resampling, plotted)) return nullptr;

  std::unique_ptr<platform::Picture> picture = platform::CurrentPictureFileWriter().CreatePicture(0, 0);
  if (picture == nullptr) {
    platform::ShowError("no picture can be drawn for " + ExportRun.OutputFileName);
  } else {
    plot::ImageHost host{static_cast<int32_t>(area.Width), static_cast<int32_t>(area.Height)};
    plot::PlotSectionToImage(kBitmapPlotKind, *picture, host, false, plotted, kBitmapSlot);
  }
  if (resample) shell::DeleteDataFileWithHeader(plotted);
  if (picture != nullptr && ExportControls.ShowFileName) DrawBitmapFileName(*picture, plotted);
  return picture;
}

}  // namespace

BitmapResampling BitmapResamplingFor(int32_t width, int32_t height, bool autoSize) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  BitmapResampling r{1, 1, h.TraceIncrement, h.TimeIncrement};
  if (autoSize) return r;
  if (h.NumberOfTraces >= 1 && width >= 1) {
    r.Fx = (width - 1) / h.NumberOfTraces + 1;
    r.TraceIncrement = static_cast<float>(double{h.TraceIncrement} * h.NumberOfTraces / width);
  }
  if (h.NumberOfSamples >= 1 && height >= 1) {
    r.Fy = static_cast<int32_t>(std::nearbyint(static_cast<double>(height - 1) / h.NumberOfSamples)) + 1;
    r.TimeIncrement = static_cast<float>(double{h.TimeIncrement} * h.NumberOfSamples / height);
  }
  return r;
}

int32_t ScaleRelationHeight(int32_t width, int32_t relation) {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const double dx = double{g.XMaxValues[kBitmapSlot]} - g.XMinValues[kBitmapSlot];
  const double dy = double{g.YMaxValues[kBitmapSlot]} - g.YMinValues[kBitmapSlot];
  double r = dx > 0 ? dy / dx : 1;
  double v = relation;
  if (h.VerticalAxisIsTime) {
    float f1 = 1;
    float f2 = 1;
    plot::GetVelocityUnitAndFactors(f1, f2, h.VelocityDimension, true);
    v = double{g.DepthAxisVelocity} * 0.5 * f1 * relation;
  }
  if (g.DepthAxis || !h.VerticalAxisIsTime) r *= v;
  const double height = std::nearbyint(width * r);
  return static_cast<int32_t>(std::clamp(height, -1.0, double{MaxExportBitmapSide} + 1));
}

bool ExportBitmapFile(const std::string& dataFile) {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  ExportControlsState& c = ExportControls;
  ExportSettingsState& s = ExportSettings;
  const bool pixelsPerTrace = g.PixelsPerTrace;
  g.PixelsPerTrace = false;
  g.XScale = 1;
  g.YScale = 1;
  // A georeferenced picture is stored bottom-up without axes, so that its rows run in time.
  g.FlipYAxis = c.TFWFile;
  if (c.TFWFile) {
    g.ShowAxis = false;
    g.DepthAxis = false;
  }
  SetBitmapMargins();
  g.Rotate90Degree = false;
  bool rangeFailed = false;
  plot::CheckPlotRange(rangeFailed, dataFile, kBitmapSlot);  // tells the user; the export goes on

  if (c.AutoSize) {
    s.ExportBitmapWidth = h.NumberOfTraces;
    if (!c.ScaleRelationship) s.ExportBitmapHeight = h.NumberOfSamples;
  }
  const BitmapArea area = BitmapAreaFor();
  if (area.TooBig()) {
    platform::ShowError("image size too big - max. size incl. axis in pixels 32768");
    ExportRun.StopRun = true;
    g.PixelsPerTrace = pixelsPerTrace;
    return false;
  }
  if (h.NumberOfTraces > kBitmapInterpolationLimit - (g.PlotMarginLeft + g.PlotMarginRight) ||
      h.NumberOfSamples > kBitmapInterpolationLimit - g.PlotMarginTop) {
    c.AutoInterpolation = true;
  }

  const std::unique_ptr<platform::Picture> picture = DrawBitmap(dataFile, area);
  g.PixelsPerTrace = pixelsPerTrace;
  return picture != nullptr && SaveBitmapPicture(*picture);
}

}  // namespace io
