// The views of the CMP velocity analysis window computed from its model: the stack trace of the
// NMO-corrected gather (also of the second model), the stack traces of the adjacent CMPs, the
// NMO-corrected gather itself, and the upgoing wavefield of a VSP for its corridor stack.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>

#include "platform/PlatformState.h"
#include "platform/Progress.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotChecks.h"
#include "plot/PlotState.h"
#include "plot/SectionImagePlot.h"
#include "plot/SingleTraceCurve.h"
#include "plot/Units.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/SequenceRunner.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/DataFilesInMemoryCopies.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "velocity/VelocityModelFiles.h"
#include "velocity/forms/NmoEditNumbers.h"
#include "velocity/forms/SnvNmoForm.h"

namespace velocity {
namespace {

// Computes the stack trace, the adjacent stacks and the corrected gather from the gather in slot 8
// and the current NmoModel, and draws them into their images. ReplotDerivedViews runs those that
// are switched on. The corrected gather goes through a scratch file in slot 10 and the adjacent
// stacks through one in slot 11, after which the header of slot 8 is read again. The stack itself
// passes through NmoWindow.TraceBuffer2, which the amplitude read-out uses too. For a filtered VSP
// corridor stack, PrepareUpgoingWaveFile has to run before the correction.
constexpr int32_t kCorridorStackType = 2;

std::string InProject(const char* name) { return shell::Globals.ProjectDir + "/" + name; }

}  // namespace

// Collects the window's present choices for one calculation. FirstTrace and LastTrace are also
// results: both callers copy them back into NmoWindow after the calculation.
NmoGatherSettings TSnvNmoForm::NmoSettings() {
  const NmoWindowState& w = NmoWindow;
  NmoGatherSettings s;
  s.Vsp = ReflectionTypeGroupBox->ItemIndex() == kCorridorStackType;
  s.ShotPosition = w.CurveShotPosition;
  s.FirstTrace = w.AnalysisFirstTrace;
  s.LastTrace = w.AnalysisLastTrace;
  s.LongOffset = SemblanceHeterCorr->isChecked();
  s.ConvertToDepth = StackConvertToDepth->isChecked();
  s.MaxDepth = w.MaxDepth;
  s.CorridorWidth = w.CorridorWidth;
  s.CorridorTaper = w.CorridorTaper;
  s.AxisLanguage = plot::PlotGlobals.AxisLanguage;
  // The unit is handed over as a local copy, so that the call cannot change the text in the file
  // header.
  shell::ShortString unit = shell::FileHeader.VelocityDimension;
  plot::GetVelocityUnitAndFactors(s.F1, s.F2, unit, true);
  s.DistancePerBaseUnit = plot::GetDistanceUnitPerBaseUnit();
  return s;
}

// With writeFile false the output name stays empty and only the stack is wanted. Either way the
// stack replaces TraceBuffer2, so a caller that computes with another model must save that buffer
// first.
NmoGatherResult TSnvNmoForm::NMOCorrectGather(bool writeFile) {
  NmoWindowState& w = NmoWindow;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const bool upgoing =
      ReflectionTypeGroupBox->ItemIndex() == kCorridorStackType && CorridorStackUpgoingFilter->isChecked();
  // The upgoing wavefield replaces the gather only for VSP with the filter checked. Its name is
  // set by PrepareUpgoingWaveFile.
  const std::string gather = upgoing ? w.UpgoingWaveFileName : h.DataFileNames[8];
  std::string output;
  if (writeFile) {
    output = InProject("DUMMY.DAT");
    h.DataFileNames[10] = output;
    w.NMOCorrectedFileName = output;
  }
  NmoGatherSettings settings = NmoSettings();
  // The qualified name is needed: inside the class the plain name would find this method instead
  // of the free function.
  NmoGatherResult result = velocity::NMOCorrectGather(gathers_, gather, output, NmoModel, settings);
  w.AnalysisFirstTrace = settings.FirstTrace;
  w.AnalysisLastTrace = settings.LastTrace;
  w.TraceBuffer2 = result.Stack;
  if (result.Written) {
    bool failed = false;
    plot::CheckPlotRange(failed, output, 10);
  }
  return result;
}

void TSnvNmoForm::BuildAdjacentStackFile() {
  NmoWindowState& w = NmoWindow;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  w.AdjacentStackFileName = InProject("DUMMYDA1.DAT");
  h.DataFileNames[11] = w.AdjacentStackFileName;
  NmoGatherSettings settings = NmoSettings();
  velocity::BuildAdjacentStackFile(gathers_, neighbourWalk_, h.DataFileNames[8], CVSEnsembles->value(),
                                   w.AdjacentStackFileName, NmoModel, settings);
  w.AnalysisFirstTrace = settings.FirstTrace;
  w.AnalysisLastTrace = settings.LastTrace;
  bool failed = false;
  plot::CheckPlotRange(failed, w.AdjacentStackFileName, 11);
  StackTracesAdjacentCMPSCaption->setFont(platform::ToQFont(shell::Globals.TextFont));
}

// The first curve is drawn with clear set, and a further one without it, so that it lies over the
// first. The largest amplitude is written only with the first curve; otherwise the second number
// would be printed on top of it.
void TSnvNmoForm::PlotStackTrace(bool clear, const std::vector<float>& stack) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const plot::SectionWindowState& view = Win[8];
  platform::QtPicture& picture = StackTraceImage->Picture();
  plot::SingleTraceCurveRequest request{.T1 = static_cast<float>(h.StartTime),
                                        .TFrom = static_cast<float>(view.ShownYMin),
                                        .TTo = static_cast<float>(view.ShownYMax),
                                        .Dt = h.TimeIncrement,
                                        .N = static_cast<int32_t>(stack.size()) - 1,
                                        .ComputeMax = true,
                                        .Caption = "stack",
                                        .Clear = clear};
  float largest = 0;
  plot::PlotSingleTraceCurve(stack, picture, request, largest);
  if (clear) {
    platform::Canvas& canvas = picture.GetCanvas();
    // The clear brush lets the number stand on the curve without a filled box behind it.
    canvas.brush.style = platform::BrushStyle::Clear;
    canvas.TextOut(1, 1, shell::FloatToTextShort(largest).substr(0, 20));
  }
  StackTraceImage->update();
}

void TSnvNmoForm::PlotStackTraceOfSecondModel() {
  VelocityModel1D second;
  if (!Read1DVelocityFile(NmoModel.SecondModelFileName, false, plot::GetDistanceUnitPerMeter(), second)) return;
  // NMOCorrectGather takes its model from NmoModel and leaves its stack in TraceBuffer2, so the
  // second model is put in place for one call. Both are saved here, after the file was read
  // successfully, and put back before anything is drawn. Otherwise the window would go on with the
  // second model and the read-out would show its amplitudes.
  const NmoModelState current = NmoModel;
  const std::vector<float> currentStack = NmoWindow.TraceBuffer2;
  NmoModel.ModelVelocities = second.Velocities;
  NmoModel.ModelDepths = second.Depths;
  NmoModel.ModelPointCount = second.Count;
  const NmoGatherResult result = NMOCorrectGather(false);
  NmoModel = current;
  NmoWindow.TraceBuffer2 = currentStack;
  if (!result.VelocityFailed) PlotStackTrace(false, result.Stack);
}

void TSnvNmoForm::PlotScratchProfile(platform::ImageControl* image, std::string fileName, int32_t slot) {
  plot::ImageHost host{image->width(), image->height()};
  plot::PlotSectionToImage(0, image->Picture(), host, false, fileName, slot);
  image->update();
}

void TSnvNmoForm::PlotAdjacentStackTraces() {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  BuildAdjacentStackFile();
  // The adjacent stacks are drawn upright and without axes whatever the other images use. The
  // options are global, so they must be put back right after the plot.
  const bool rotated = g.Rotate90Degree;
  const bool axes = g.ShowAxis;
  g.Rotate90Degree = false;
  g.ShowAxis = false;
  PlotScratchProfile(StackTracesAdjacentCMPSImage, NmoWindow.AdjacentStackFileName, 11);
  g.Rotate90Degree = rotated;
  g.ShowAxis = axes;
  // MouseToCoordinates and DragModelPoint subtract these margins from the mouse position, so they
  // have to match the images with axes again.
  if (g.ShowAxis) {
    g.PlotMarginLeft = g.DefaultMarginLeft;
    g.PlotMarginTop = g.DefaultMarginTop;
  }
  shell::ReadListedFileHeader(8);
}

void TSnvNmoForm::PlotNmoCorrectedGather() {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const NmoGatherResult result = NMOCorrectGather(true);
  if (result.Written) {
    const bool rotated = g.Rotate90Degree;
    g.Rotate90Degree = false;
    PlotScratchProfile(NMOCorrectImage1, NmoWindow.NMOCorrectedFileName, 10);
    g.Rotate90Degree = rotated;
  } else {
    // Nothing was corrected: the view stays empty.
    platform::QtPicture& picture = NMOCorrectImage1->Picture();
    picture.GetCanvas().brush = {platform::clWhite, platform::BrushStyle::Solid};
    picture.GetCanvas().FillRect({0, 0, picture.Width(), picture.Height()});
    NMOCorrectImage1->update();
  }
  // The header is read again in both branches, because later steps take start time and increments
  // from the global file header and need those of the gather.
  shell::ReadListedFileHeader(8);
}

void TSnvNmoForm::ReplotDerivedViews() {
  if (shell::FileHeader.DataFileNames[8].empty()) return;
  if (StackTrace->isChecked()) {
    // The returned result is not used here; the stack is taken from TraceBuffer2, which the call
    // has just filled.
    NMOCorrectGather(false);
    PlotStackTrace(true, NmoWindow.TraceBuffer2);
    shell::ReadListedFileHeader(8);
    if (showsecondmodel1->isChecked() && !NmoModel.SecondModelFileName.empty()) PlotSecondModel();
  }
  if (stacktracesAdjacentCMPS->isChecked()) PlotAdjacentStackTraces();
  if (NMOcorrectedfile1->isChecked()) PlotNmoCorrectedGather();
}

void TSnvNmoForm::PrepareUpgoingWaveFile() {
  NmoWindowState& w = NmoWindow;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  platform::Progress& progress = platform::CurrentProgress();
  progress.Start("", 0);
  // The processing flow reads its input from slot 1, so the gather of slot 8 is entered there and
  // its header is read under that slot before the flow starts.
  h.DataFileNames[1] = h.DataFileNames[8];
  h.HeaderFileName = h.HeaderFileName4 = shell::HeaderFileNameFor(h.DataFileNames[1]);
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 3);
  shell::Globals.OutputFileName = InProject("DUMMY.DAT");
  h.OutputHeaderFileName = InProject("DUMMY.PAR");
  processing::SequenceGlobals& sequence = processing::Sequence;
  // The list is shared with the rest of the processing, so old steps are cleared before the single
  // filter step is filled in at index 1.
  shell::ClearProcessingFlow(sequence.SequenceList);
  sequence.SequenceStepCount = 1;
  shell::ProcessingStepRecord& step = sequence.SequenceList[1];
  step.StepName = "fk filter-lineparts";
  step.MenuCode = shell::TraceProcessingMenuCode;
  step.IntParams[1] = 1;
  step.IntParams[2] = static_cast<int16_t>(h.NumberOfTraces);
  step.IntParams[5] = 2;
  sequence.SequenceEditCurveFiles[1].clear();
  w.UpgoingWaveFileName = InProject("DUMMYUP.DAT");
  bool keepLabel = false;
  bool failed = false;
  // A cancel left over from an earlier run would otherwise make the check below discard this
  // result.
  platform::CancelProcessing = false;
  processing::SequenceRunOptions options;
  processing::RunProcessingSequence(keepLabel, failed, platform::CancelProcessing, false, options);
  // A flow that failed or was cancelled leaves the upgoing wavefield of before.
  if (!failed && !platform::CancelProcessing) {
    // The flag is cleared first, so that the test after the copy speaks of this copy alone.
    shell::Traces.WriteError = false;
    // The flow writes to DUMMY.DAT, which NMOCorrectGather also uses for its output. The copy
    // under a name of its own keeps the wavefield from being overwritten by the next correction.
    shell::CopyDataFile(shell::Globals.OutputFileName, w.UpgoingWaveFileName, true, 1.0, 1.0F);
    if (!shell::Traces.WriteError) {
      // The header is written last and only after a good copy, under the name that goes with the
      // copied data.
      h.OutputHeaderFileName = InProject("DUMMYUP.PAR");
      shell::WriteFileHeader(false);
    }
  }
  progress.Finish();
}

void TSnvNmoForm::CorridorStackUpgoingFilterClick() {
  // The file must be ready before the reset, which leads to the corridor stack being computed
  // anew. Clearing the check box needs no file, as the correction then goes back to the gather
  // itself.
  if (CorridorStackUpgoingFilter->isChecked() && !shell::FileHeader.DataFileNames[8].empty()) {
    PrepareUpgoingWaveFile();
  }
  Reset1Click();
}

void TSnvNmoForm::CorridorEditLeft(QLineEdit* edit, float& value) {
  // The outcome of the reading is not tested: the edit is rewritten in any case with what the
  // value holds afterwards.
  ReadRealEdit(edit, value);
  // The edit shows the value the corridor is cut with.
  edit->setText(platform::FromWin1252(shell::FormatGeneral(value, 7)));
}

}  // namespace velocity
