// The trace interpolation and resorting steps of the trace-processing window: "markerinterpol"
// with its marker options, the 3D-file interpolation and flip, the trace-increment resampling,
// the flips and resorts of a profile and "make equidist.traces".
#include <QCheckBox>
#include <QRadioButton>
#include <cmath>

#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/HeaderBackup.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/TraceLookups.h"
#include "signal/ProcessingState.h"

namespace processing {

namespace {

shell::ProcessingStep& CurrentInterpolationStep() { return shell::StepGlobals.CurrentStep; }

std::string InterpolationDistanceUnit() { return shell::FileHeader.DistanceDimension.Str(); }
std::string MarkerTimeUnit() { return shell::FileHeader.TimeDimension.Str(); }

// Ends in a blank because the distance unit is appended at each call; the unit belongs to the
// loaded profile and cannot be part of the constant.
const std::string kTraceIncrementHint = "enter the wanted trace increment after interpolation in ";

// The end-fix code of "first trace fix" and "last trace fix": 1 x last + 2 x first.
float EndFixCode(bool first, bool last) { return static_cast<float>((last ? 1 : 0) + (first ? 2 : 0)); }

}  // namespace

// A replay sets the boxes from the stored step, a click fills the step from the boxes and the
// remembered increments. Both branches must cover the same options, or a replayed sequence would
// show other settings than it runs with.
void TTraceInterpolationProcessing::markerinterpolClick(QObject* Sender) {
  ChooseStepButton("markerinterpol");
  shell::ProcessingStep& step = CurrentInterpolationStep();
  const bool replay = IsSequenceReplay(Sender);
  // Mode 0 means that the markers have to be searched for in the data; only then are the two edits
  // of the search time range open.
  const bool detection = shell::FileHeader.FormatMarkerMode == 0;
  // Runs before the slots are filled, since on a click it clears them.
  EnableParameterEdits(true, true, detection, detection, !replay);
  if (replay) {
    KeepAllDistanceMarkers->setChecked(step.IntParams[MarkerInterpolParams::KeepAllMarkers] == 1);
    CommentMarker->setChecked(step.IntParams[MarkerInterpolParams::CommentMarkers] == 1);
    // This flag is kept as a float, so it is rounded before the comparison with 1.
    FixEndCoordinate->setChecked(shell::RoundHalfEven(step.FloatParams[MarkerInterpolParams::FixEndCoordinate]) == 1);
    // Reverses EndFixCode: 3 ticks both boxes, 2 only the first trace, 1 only the last, and any
    // other code clears both.
    const int32_t code = shell::RoundHalfEven(step.FloatParams[MarkerInterpolParams::EndFix]);
    LastTraceMarker->setChecked(code == 1 || code == 3);
    FirstTraceMarker->setChecked(code == 2 || code == 3);
  } else {
    MarkerInterpolationGlobals& kept = MarkerInterpolation;
    // A remembered increment of 0 or less counts as not set and is replaced by that of the
    // profile. The result stays in the globals, so the next click offers it again, even for a
    // profile with another increment.
    if (kept.MarkerInterpolTraceIncrement <= 0) kept.MarkerInterpolTraceIncrement = shell::FileHeader.TraceIncrement;
    step.FloatParams[MarkerInterpolParams::TraceIncrement] = kept.MarkerInterpolTraceIncrement;
    step.FloatParams[MarkerInterpolParams::MarkerIncrement] = kept.MarkerInterpolMarkerIncrement;
    // These three presets are the same as in "split file", which uses the same slots, so a change
    // here should be matched there.
    step.IntParams[MarkerInterpolParams::SkipTraces] = 4;
    step.IntParams[MarkerInterpolParams::MinExtrema] = 2;
    step.IntParams[MarkerInterpolParams::Contrast] = 4;
    // The box is disabled only while this step is current and the markers are detected.
    if (KeepAllDistanceMarkers->isEnabled()) {
      // While the box is disabled its tick says nothing about this step, and the slot keeps the
      // value it has.
      step.IntParams[MarkerInterpolParams::KeepAllMarkers] = KeepAllDistanceMarkers->isChecked() ? 1 : 0;
    }
    // With both boxes ticked the code is 1 + 2 = 3, with only the first trace 2, with neither 0.
    step.FloatParams[MarkerInterpolParams::EndFix] = EndFixCode(FirstTraceMarker->isChecked(), LastTraceMarker->isChecked());
    step.FloatParams[MarkerInterpolParams::FixEndCoordinate] = FixEndCoordinate->isChecked() ? 1 : 0;
    step.IntParams[MarkerInterpolParams::CommentMarkers] = CommentMarker->isChecked() ? 1 : 0;
  }
  SetStepParameterTexts({"", "trace increment", "marker increment", "1. time " + MarkerTimeUnit(), "2. time " + MarkerTimeUnit()},
                    {"", kTraceIncrementHint + InterpolationDistanceUnit(), "enter the marker increment in " + InterpolationDistanceUnit(),
                     "enter the start time of the time range for searching the markers",
                     "enter the end time of the time range for searching the markers"});
  FinishEditingStep(Sender, true, true, false, true);
}

void TTraceInterpolationProcessing::Traceinterpol3DFileClick(QObject* Sender) {
  ChooseStepButton("Traceinterpol-3DFile");
  // A click leaves both values cleared, without presets, so they must be entered; a replay keeps
  // the stored ones.
  EnableParameterEdits(true, true, false, false, !IsSequenceReplay(Sender));
  SetStepParameterTexts({"", "trace increment", "profile length", "", ""},
                    {"", kTraceIncrementHint + InterpolationDistanceUnit(),
                     "enter the length of each profile lines of the 3D file in " + InterpolationDistanceUnit(), "", ""});
  FinishEditingStep(Sender, false, false, false, false);
}

void TTraceInterpolationProcessing::XFlip3DFileClick(QObject* Sender) {
  ChooseStepButton("XFlip-3DFile");
  const bool replay = IsSequenceReplay(Sender);
  EnableParameterEdits(true, false, false, false, !replay);
  // Preset after the clearing: mode 1 flips ensembles 2, 4, 6 and so on, while mode 2 would flip
  // 1, 3, 5.
  if (!replay) CurrentInterpolationStep().FloatParams[1] = 1;
  SetStepParameterTexts({"", "Flip mode (0,1,2)", "", "", ""},
                    {"",
                     "enter the flip mode - 0: flip every ensemble - 1: flip every 2. ensemble starting at 2 - 2: "
                     "flip every 2. ensemble starting at 1",
                     "", "", ""});
  FinishEditingStep(Sender, false, false, false, false);
}

// The item index of the radio group is stored as it is, so the order of its items is part of the
// meaning of saved sequences and must not change.
void TTraceInterpolationProcessing::TraceResamplingClick(QObject* Sender) {
  ChooseStepButton("traceincr-resampling");
  shell::ProcessingStep& step = CurrentInterpolationStep();
  const bool replay = IsSequenceReplay(Sender);
  EnableParameterEdits(true, false, false, false, !replay);
  if (replay) {
    TraceIncrResamplingRadioGroup->SetItemIndex(step.IntParams[TraceIncrementParams::FixTraceNumber]);
  } else {
    step.IntParams[TraceIncrementParams::FixTraceNumber] = TraceIncrResamplingRadioGroup->ItemIndex();
  }
  SetStepParameterTexts({"", "trace increment", "", "", ""}, {"", kTraceIncrementHint + InterpolationDistanceUnit(), "", "", ""});
  FinishEditingStep(Sender, false, false, false, false);
}

// The flips and "resort-traceheader" have no parameters: a replay clears them too.
void TTraceInterpolationProcessing::YFlipProfileClick(QObject* Sender) {
  ChooseStepButton("YFlipProfile");
  // No captions are set here, because no edit is open for them to describe.
  EnableParameterEdits(false, false, false, false, true);
  FinishEditingStep(Sender, false, false, false, false);
}

void TTraceInterpolationProcessing::XFlipProfileClick(QObject* Sender) {
  ChooseStepButton("XFlipProfile");
  EnableParameterEdits(false, false, false, false, true);
  FinishEditingStep(Sender, false, false, false, false);
}

void TTraceInterpolationProcessing::ResortFileHeaderClick(QObject* Sender) {
  ChooseStepButton("resort-traceheader");
  shell::ProcessingStep& step = CurrentInterpolationStep();
  EnableParameterEdits(false, false, false, false, true);
  if (IsSequenceReplay(Sender)) {
    // The choice is read after EnableParameterEdits has cleared the parameters, so a replay relies
    // on that call leaving the integer parameters in place.
    ResortTraceHeaderChoice->SetItemIndex(step.IntParams[1]);
  } else {
    step.IntParams[1] = ResortTraceHeaderChoice->ItemIndex();
  }
  FinishEditingStep(Sender, false, false, false, false);
}

void TTraceInterpolationProcessing::ResortGroupClick(QObject* Sender) {
  ChooseStepButton("resort-group");
  // Neither the number of traces nor their difference has a preset; after a click both wait for
  // the user.
  EnableParameterEdits(true, true, false, false, !IsSequenceReplay(Sender));
  SetStepParameterTexts({"", "nr. of traces", "trace difference", "", ""},
                    {"", "enter the number of traces to be combined",
                     "enter the trace number difference of the traces to be combined", "", ""});
  FinishEditingStep(Sender, false, false, false, false);
}

// Reached from the step button, from a replay and from the box for no interpolation. Only the
// first clears the parameters and scans the trace headers; the box merely switches between
// interpolation and stacking and leaves the entered distances alone.
void TTraceInterpolationProcessing::MakeEquidistantTracesClick(QObject* Sender) {
  ChooseStepButton("make equidist.traces");
  shell::ProcessingStep& step = CurrentInterpolationStep();
  const bool replay = IsSequenceReplay(Sender);
  const bool fromBox = Sender == MakeEquidistTracesNoInterpolation;
  if (replay) {
    MakeEquidistTracesNoInterpolation->setChecked(step.IntParams[EquidistantParams::NoInterpolation] == 1);
    MakeEquidistTracesUseTraceDelays->setChecked(step.IntParams[EquidistantParams::UseTraceDelays] == 1);
  }
  // Taken after a replay has set the box, because it decides whether the bin for stacking in edit
  // 4 is open.
  const bool stacking = MakeEquidistTracesNoInterpolation->isChecked();
  // Without the test for the box, a tick would wipe the increment and the distances the user has
  // typed.
  EnableParameterEdits(true, true, true, stacking, !replay && !fromBox);
  if (!replay) {
    step.IntParams[EquidistantParams::NoInterpolation] = stacking ? 1 : 0;
    step.IntParams[EquidistantParams::UseTraceDelays] = MakeEquidistTracesUseTraceDelays->isChecked() ? 1 : 0;
  }
  if (!replay && !fromBox) {
    // The distances of the trace headers; all 0 switches their use off with its message.
    float minimum = 0;
    float maximum = 0;
    bool failed = false;
    shell::SaveFileHeaderGlobals();  // the scan reads the input's trace count
    shell::GetTraceDistanceRange(shell::FileHeader.DataFileNames[1], minimum, maximum, failed);
    // After a failed scan the cleared distances stay. Otherwise the range spans the whole line:
    // headers from 0 to 125.5 give start 0 and end 125.5, which the user can narrow.
    if (!failed) {
      step.FloatParams[EquidistantParams::StartDistance] = minimum;
      step.FloatParams[EquidistantParams::EndDistance] = maximum;
    }
  }
  const std::string unit = InterpolationDistanceUnit();
  SetStepParameterTexts({"", "trace incr.", "start distance", "end distance", "bin for stacking"},
                    {"", "enter the wanted trace increment in " + unit, "enter the start distance in " + unit,
                     "enter the end distance in " + unit,
                     "enter the range over which a horizontal stacking will be done in " + unit});
  FinishEditingStep(Sender, false, false, false, false);
}

void TTraceInterpolationProcessing::MakeEquidistTracesNoInterpolationClick() {
  // Passing the box as Sender marks the call as a change of option. If another step is chosen, the
  // box only keeps its tick, and MakeEquidistantTracesClick reads it when the step is clicked.
  if (IsChecked("make equidist.traces")) MakeEquidistantTracesClick(MakeEquidistTracesNoInterpolation);
}

}  // namespace processing
