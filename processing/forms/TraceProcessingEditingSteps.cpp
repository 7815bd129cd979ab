// The trace editing steps of the trace-processing window (removing, reversing, zeroing,
// interpolating, duplicating, extracting, replacing, inserting, moving traces, the steps that
// combine the profile with a second one) and the part every step handler shares.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "processing/control/StepParameters.h"
#include "processing/forms/SequenceProcessing.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "processing/forms/YGainManual.h"
#include "shell/profile/ProfileState.h"
#include "signal/ProcessingState.h"

namespace processing {

namespace {

// Returns a reference to the one shared step, so whatever the handlers assign through it changes
// the step itself.
shell::ProcessingStep& CurrentEditStep() { return shell::StepGlobals.CurrentStep; }

// "use line parts" of "remove", "reverse polarity" and "extract".
constexpr size_t kLinePartsSlot = 2;

// A check box that stores its state in IntParams[slot]: set from the parameter on a replay,
// the parameter from the box otherwise.
void ExchangeOption(QCheckBox* box, int32_t& parameter, bool replay) {
  // Exactly 1 ticks the box; 0 and any other value clear it. In the other direction only 0 or 1 is
  // ever stored.
  if (replay) {
    box->setChecked(parameter == 1);
  } else {
    parameter = box->isChecked() ? 1 : 0;
  }
}

// The steps without parameters whose options are the line parts and the kept markers.
struct TraceListStep {
  // Must be the name that StepButton finds the radio button by.
  const char* name;
  // True if the step exchanges the line parts box with kLinePartsSlot. If false, neither the box
  // nor the slot is touched.
  bool lineParts;
  bool keepMarkers;
  // Handed through FinishEditingStep to SetEditTools.
  bool singleTracesOnly;
};

}  // namespace

bool TTraceInterpolationProcessing::IsSequenceReplay(const QObject* Sender) {
  // The null test is needed because SequenceProcessing can itself be null; without it a call
  // without a sender would then count as a replay.
  return Sender != nullptr && Sender == SequenceProcessing;
}

// Every step handler here starts with this call, since the later ones work on the step it selects.
// The step name is taken from the button's text, and other code compares it with literals such as
// those in EditCurveMask, so changing a caption also changes the step name.
void TTraceInterpolationProcessing::ChooseStepButton(const char* stepName) {
  QRadioButton* button = StepButton(stepName);
  if (!button->isChecked()) button->setChecked(true);
  CurrentEditStep().StepName = platform::ToWin1252(button->text());
}

void TTraceInterpolationProcessing::SetStepParameterTexts(const std::array<std::string, 5>& captions,
                                                      const std::array<std::string, 5>& hints) {
  for (size_t i = 1; i <= 4; ++i) {
    // Arrays are counted from 1 like the parameters, which is why callers pass an empty element 0.
    // An unused parameter or an empty caption leaves the label and the tool tip as they were.
    // Callers run EnableParameterEdits first.
    if (!CurrentEditStep().ParamUsed[i] || captions[i].empty()) continue;
    FilterLabels[i]->setText(platform::FromWin1252(captions[i]));
    FilterEdits[i]->setToolTip(platform::FromWin1252(hints[i]));
  }
}

// The common end of the handlers, called after a handler has set its fields and options. The panel
// and the tools are arranged first, then the choices are synchronised, and the reference trace is
// updated last, once all the settings are in place.
void TTraceInterpolationProcessing::FinishEditingStep(QObject* Sender, bool markerTools, bool gridVisible,
                                                      bool singleTracesOnly, bool resetGrid) {
  FinishParameterPanel();
  SetEditTools(markerTools, gridVisible, singleTracesOnly);
  if (resetGrid) ResetEditGrid(true);
  ShowStepPanel(Sender);
  // The gain window belongs to the manual gain step, so it disappears when one of these steps is
  // chosen. It may not have been created yet.
  if (YGainManual != nullptr) YGainManual->hide();
  SyncDialogChoices();
  // An error goes into the dialog's shared flag, so it remains known after this call.
  UpdateReferenceTrace(TraceProcessingDialog.ParameterErrorFlag);
}

namespace {

void ChooseTraceListStep(TTraceInterpolationProcessing& w, const TraceListStep& s, QObject* Sender) {
  w.ChooseStepButton(s.name);
  const bool replay = TTraceInterpolationProcessing::IsSequenceReplay(Sender);
  // These steps use none of the four number fields. The last argument is false on a replay, when
  // the step already brings its parameters with it.
  w.EnableParameterEdits(false, false, false, false, !replay);
  // The options are exchanged before FinishEditingStep, so that the panel and the reference trace
  // are built with their final state.
  if (s.lineParts) ExchangeOption(w.UseLineParts, CurrentEditStep().IntParams[kLinePartsSlot], replay);
  if (s.keepMarkers) ExchangeOption(w.KeepMarkers, CurrentEditStep().IntParams[TraceEditParams::KeepMarkers], replay);
  w.FinishEditingStep(Sender, false, true, s.singleTracesOnly, true);
}

}  // namespace

void TTraceInterpolationProcessing::RemoveTracesClick(QObject* Sender) {
  // The flags stand for line parts, kept markers and single traces only, in that order. "remove"
  // is the one step of this group that exchanges both options.
  ChooseTraceListStep(*this, {"remove", true, true, false}, Sender);
}

void TTraceInterpolationProcessing::ReverseTracesClick(QObject* Sender) {
  ChooseTraceListStep(*this, {"reverse polarity", true, false, false}, Sender);
}

void TTraceInterpolationProcessing::SetToZeroTracesClick(QObject* Sender) {
  ChooseTraceListStep(*this, {"set to zero", false, false, false}, Sender);
}

void TTraceInterpolationProcessing::DuplicateTracesClick(QObject* Sender) {
  // Here, as for "insert zero traces" and "move", the last flag restricts the edit tools to single
  // traces.
  ChooseTraceListStep(*this, {"duplicate", false, false, true}, Sender);
}

void TTraceInterpolationProcessing::ReplaceTracesClick(QObject* Sender) {
  ChooseTraceListStep(*this, {"replace", false, false, false}, Sender);
}

void TTraceInterpolationProcessing::InsertProfileClick(QObject* Sender) {
  ChooseTraceListStep(*this, {"insert profile", false, false, false}, Sender);
}

void TTraceInterpolationProcessing::InsertZeroTracesClick(QObject* Sender) {
  ChooseTraceListStep(*this, {"insert zero traces", false, false, true}, Sender);
}

void TTraceInterpolationProcessing::MoveTracesClick(QObject* Sender) {
  ChooseTraceListStep(*this, {"move", false, false, true}, Sender);
}

// Works with three numbers instead of a list of traces, so the grid is hidden. The fourth field is
// off and its texts stay empty.
void TTraceInterpolationProcessing::RemoveFrontBackClick(QObject* Sender) {
  ChooseStepButton("remove range");
  EnableParameterEdits(true, true, true, false, !IsSequenceReplay(Sender));
  // The distance unit is read from the current file header on each call, so the hints fit the
  // profile that is loaded.
  const std::string unit = shell::FileHeader.DistanceDimension.Str();
  SetStepParameterTexts({"", "front range", "back range", "upd.coord.(0-yes)", ""},
                    {"", "enter the range to be removed at the beginning of the file in " + unit,
                     "enter the range to be removed at the end of the file in " + unit,
                     "enter 0 if the starting and ending coordinates are automatically changed based on the entered "
                     "remove ranges",
                     ""});
  FinishEditingStep(Sender, false, false, false, true);
}

void TTraceInterpolationProcessing::InterpolateTracesClick(QObject* Sender) {
  ChooseStepButton("interpolate");
  // All four number fields are in use and the grid stays visible too, unlike for "remove range".
  EnableParameterEdits(true, true, true, true, !IsSequenceReplay(Sender));
  const std::string unit = shell::FileHeader.DistanceDimension.Str();
  SetStepParameterTexts({"", "start distance", "end distance", "group interval", "group length"},
                    {"", "enter the start distance for generating the interpolation trace groups in " + unit,
                     "enter the end distance for generating the interpolation trace groups in " + unit,
                     "enter the interval distance between the single groups in " + unit,
                     "enter the length of each individual group in " + unit});
  FinishEditingStep(Sender, false, true, false, true);
}

// Reached from the step button, from a sequence replay, and from extracttracessamplesClick with
// the box itself as sender. The third case only switches between the two sets of fields while the
// step stays chosen.
void TTraceInterpolationProcessing::ExtractTracesClick(QObject* Sender) {
  ChooseStepButton("extract");
  shell::ProcessingStep& step = CurrentEditStep();
  const bool replay = IsSequenceReplay(Sender);
  const bool fromBox = Sender == extracttracessamples;
  EnableParameterEdits(true, true, true, true, !replay && !fromBox);
  // When the box was clicked, its state is already stored in the step and the other options have
  // not changed, so there is nothing to exchange.
  if (!fromBox) {
    ExchangeOption(UseLineParts, step.IntParams[kLinePartsSlot], replay);
    ExchangeOption(ShiftProfileStartCoordinate, step.IntParams[TraceEditParams::ShiftStart], replay);
    ExchangeOption(extracttracessamples, step.IntParams[TraceEditParams::Window], replay);
  }
  const std::string unit = shell::FileHeader.DistanceDimension.Str();
  // Read after the exchange above, so on a replay the box already shows the stored parameter. The
  // choice decides what fields 3 and 4 mean: a time range with the window, a range of
  // y-coordinates without it.
  const bool window = extracttracessamples->isChecked();
  if (window) {
    const std::string fromHeader = " for generating the extract range from the fileheader coordinates";
    SetStepParameterTexts({"", "start distance", "end distance", "start time", "end time"},
                      {"", "enter the start x-coordinate in " + unit + fromHeader,
                       "enter the end x-coordinate in " + unit + fromHeader,
                       "enter the start time in " + shell::FileHeader.TimeDimension.Str() +
                           " for generating the extract range",
                       ""});
  } else {
    const std::string fromTraces = " for generating the extract range from the traceheader coordinates";
    SetStepParameterTexts({"", "start x-coord.", "end x-coord.", "start y-coord.", "end y-coord."},
                      {"", "enter the start x-coordinate in " + unit + fromTraces,
                       "enter the end x-coordinate in " + unit + fromTraces,
                       "enter the start y-coordinate in " + unit + fromTraces,
                       "enter the end y-coordinate in " + unit + fromTraces});
  }
  // The grid is offered only without the window, because the window is fully given by the four
  // fields.
  FinishEditingStep(Sender, false, !window, false, true);
}

void TTraceInterpolationProcessing::extracttracessamplesClick() {
  CurrentEditStep().IntParams[TraceEditParams::Window] = extracttracessamples->isChecked() ? 1 : 0;
  // Without this test a click on the box while another step is chosen would switch the dialog to
  // "extract", as ExtractTracesClick selects its step button first.
  if (IsChecked("extract")) ExtractTracesClick(extracttracessamples);
}

// "mix profile" and "merge files" take their choice from the panel on every call, a replay too.
void TTraceInterpolationProcessing::MixProfileClick(QObject* Sender) {
  ChooseStepButton("mix profile");
  EnableParameterEdits(false, false, false, false, !IsSequenceReplay(Sender));
  FinishEditingStep(Sender, false, false, false, true);
  // Stores the index of the chosen item, for example 1 for "subtract". This comes after the shared
  // part, so the step ends up with what the panel shows.
  CurrentEditStep().IntParams[SecondProfileParams::Operation] = MixProfileChoice->ItemIndex();
}

// Stores no option of its own. The files to combine come from LoadSecondLineClick, which opens the
// multiple choice for this step.
void TTraceInterpolationProcessing::CombineProfilesForCMPClick(QObject* Sender) {
  ChooseStepButton("combine files f.CMP");
  EnableParameterEdits(false, false, false, false, !IsSequenceReplay(Sender));
  FinishEditingStep(Sender, false, false, false, true);
}

void TTraceInterpolationProcessing::MergeFilesClick(QObject* Sender) {
  ChooseStepButton("merge files");
  EnableParameterEdits(false, false, false, false, !IsSequenceReplay(Sender));
  FinishEditingStep(Sender, false, false, false, true);
  // Index of the arrangement, for example 2 for "3D-files". The list of files is chosen separately
  // through LoadSecondLineClick.
  CurrentEditStep().IntParams[MergeFilesParams::Arrangement] = MergeProfileChoice->ItemIndex();
}

}  // namespace processing
