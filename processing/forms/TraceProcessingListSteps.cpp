// The trace-list, 3D-file and VSP steps of the trace-processing window: ensembles, 3D-file
// shifts, splitting, the yo-yo section, the profile length, the XY exchange, the corridor stack,
// zero and idle traces, swapped time blocks, the merge in time direction and the suppression of
// multiples, with the option controls that belong only to them.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "processing/control/StepParameters.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "processing/forms/TraceProcessingStepTail.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "signal/ProcessingState.h"

namespace processing {

namespace {

std::string UnitText(const shell::ShortString& unit) { return unit.Str(); }

}  // namespace

// To be called once, when the two group boxes, RadioGroup2 and MergeTimeDirGroupBox exist: it uses
// them without a test, and a second call would add the controls again and connect the signals
// twice. The new controls have their group box as parent, and Qt deletes them with it.
void TTraceInterpolationProcessing::BuildTraceListStepBoxes() {
  CorridorStackGroupBox->setTitle(QStringLiteral("corridor stack"));
  auto* corridor = new QGridLayout(CorridorStackGroupBox);
  CorridorStackRadioGroup = new platform::RadioGroup(QString(), CorridorStackGroupBox);
  CorridorStackRadioGroup->SetItems({QStringLiteral("stack"), QStringLiteral("only correction")});
  CorridorStackRadioGroup->SetColumns(2);
  // Starting values are set before the connections below, so that building the window writes
  // nothing into the current step.
  CorridorStackRadioGroup->SetItemIndex(0);
  CorridorStackMuteAbove = new QCheckBox(QStringLiteral("no muting"), CorridorStackGroupBox);
  CorridorStackDuplicatedTraces = new QSpinBox(CorridorStackGroupBox);
  // Bounds the number of copies at the edit itself; 0 is allowed, and a value set by a replay is
  // forced into the same range.
  CorridorStackDuplicatedTraces->setRange(0, 32000);
  CorridorStackUseSameFilenameForVelocityFile =
      new QCheckBox(QStringLiteral("use same velocityfilename "), CorridorStackGroupBox);
  CorridorStackUseSameFilenameForVelocityFile->setChecked(true);
  CorridorStackUpgoingFilter = new QCheckBox(QStringLiteral("only fk-filtered upgoing waves"), CorridorStackGroupBox);
  corridor->addWidget(CorridorStackRadioGroup, 0, 0, 1, 2);
  corridor->addWidget(CorridorStackMuteAbove, 1, 0, 1, 2);
  corridor->addWidget(new QLabel(QStringLiteral("nr.of duplicated traces"), CorridorStackGroupBox), 2, 0);
  corridor->addWidget(CorridorStackDuplicatedTraces, 2, 1);
  corridor->addWidget(CorridorStackUseSameFilenameForVelocityFile, 3, 0, 1, 2);
  corridor->addWidget(CorridorStackUpgoingFilter, 4, 0, 1, 2);
  // Each control writes its own parameter and nothing else.
  using P = VSPCorridorStackParams;
  // The handlers store the item index or tick directly in the current step, so a change counts at
  // once without choosing the step again.
  connect(CorridorStackRadioGroup, &platform::RadioGroup::Clicked, this,
          [this] { CurrentTraceStep().IntParams[P::OnlyCorrection] = CorridorStackRadioGroup->ItemIndex(); });
  // QCheckBox::clicked reports only the user's action, not setChecked, so a replay can set the
  // boxes without writing back into the step.
  connect(CorridorStackMuteAbove, &QCheckBox::clicked, this,
          [this] { CurrentTraceStep().IntParams[P::NoMuting] = TickValue(CorridorStackMuteAbove); });
  // Unlike clicked, valueChanged is also emitted when the program sets a value, which is why
  // CorridorStackClick uses SetValueQuietly on this box.
  connect(CorridorStackDuplicatedTraces, &QSpinBox::valueChanged, this,
          [](int value) { CurrentTraceStep().IntParams[P::Copies] = value; });
  connect(CorridorStackUseSameFilenameForVelocityFile, &QCheckBox::clicked, this, [this] {
    // The parameter has the opposite sense of the box: ticked stores 0, the velocity file named
    // after the data, and not ticked stores 1, another file.
    CurrentTraceStep().IntParams[P::OtherVelocityFile] = 1 - TickValue(CorridorStackUseSameFilenameForVelocityFile);
  });
  connect(CorridorStackUpgoingFilter, &QCheckBox::clicked, this,
          [this] { CurrentTraceStep().IntParams[P::UpgoingOnly] = TickValue(CorridorStackUpgoingFilter); });

  SuppressMultiplesGroupBox->setTitle(QStringLiteral("suppress multiples"));
  auto* multiples = new QVBoxLayout(SuppressMultiplesGroupBox);
  SuppressMultiplePrimaryPhase = new QCheckBox(QStringLiteral("primary phase"), SuppressMultiplesGroupBox);
  multiples->addWidget(SuppressMultiplePrimaryPhase);
  connect(SuppressMultiplePrimaryPhase, &QCheckBox::clicked, this, [this] {
    CurrentTraceStep().IntParams[SuppressMultiplesParams::PrimaryPhase] = TickValue(SuppressMultiplePrimaryPhase);
  });

  // These two groups are only connected here. The first runs its step again, as its choice changes
  // which edits are open; the second just stores its index.
  connect(RadioGroup2, &platform::RadioGroup::Clicked, this, &TTraceInterpolationProcessing::RadioGroup2Click);
  connect(MergeTimeDirGroupBox, &platform::RadioGroup::Clicked, this,
          &TTraceInterpolationProcessing::MergeTimeDirGroupBoxClick);
}

void TTraceInterpolationProcessing::Create_3D_EnsemblesClick(QObject* Sender) {
  using P = CreateEnsemblesParams;
  shell::ProcessingStep& step = CurrentTraceStep();
  const bool replay = IsStepReplay(Sender);
  // The division has to be known before BeginStep, because it decides whether edit 1 is opened. It
  // is set quietly, as a Clicked signal would call this method again with RadioGroup2 as Sender,
  // which counts as a user's choice and resets the number of traces.
  if (replay) SetItemQuietly(RadioGroup2, step.IntParams[P::Manual]);
  else step.IntParams[P::Manual] = RadioGroup2->ItemIndex();
  // Index 0 divides the file by a fixed number of traces; any other index takes the ensembles from
  // the edit grid.
  const bool automatic = step.IntParams[P::Manual] == 0;
  BeginStep(*this, "create 3D-ensembles", Sender, {automatic, false, false, false});
  // 0 stands for no number entered yet, and a manual division has no use for the value.
  if (!replay) step.FloatParams[P::Traces] = 0;
  SetParameterTexts(*this, 1, "nr. of traces",
                    "enter the number of traces of the individual ensembles the file shall be subdivided into");
  // The grid is shown only for a manual division but is reset in both cases, so ensembles from an
  // earlier choice do not linger.
  FinishStepPanel(*this, Sender, {.gridVisible = !automatic, .resetGrid = true, .hideEditor = true});
  // The edit of a manual division stays empty: the edit values give the ensembles.
  if (!automatic) FilterEdits[1]->clear();
  // These last two calls are not part of FinishStepPanel, which lets a step make final changes in
  // between, such as clearing the edit here or storing the choice in "merge in timedir.".
  SyncDialogChoices();
  UpdateReferenceTrace(TraceProcessingDialog.ParameterErrorFlag);
}

void TTraceInterpolationProcessing::RadioGroup2Click() {
  // The group acts only while its step is chosen. As the sender is not a replay, the change counts
  // as a click and sets the number of traces back to 0.
  if (IsChecked("create 3D-ensembles")) Create_3D_EnsemblesClick(RadioGroup2);
}

void TTraceInterpolationProcessing::Shift3DFileClick(QObject* Sender) {
  const bool replay = BeginStep(*this, "Shift-3DFile", Sender, {true, true, false, false});
  if (!replay) {
    // Mode 1 shifts ensembles 2, 4, 6 and so on. With the distance at 0 nothing moves until the
    // user enters a range.
    CurrentTraceStep().FloatParams[ShiftThreeDFileParams::Mode] = 1;
    CurrentTraceStep().FloatParams[ShiftThreeDFileParams::Distance] = 0;
  }
  const std::string d = UnitText(shell::FileHeader.DistanceDimension);
  SetParameterTexts(*this, 1, "Shift mode (0,1,2)",
                    "enter the shift mode - 0: shift every ensemble - 1: shift every 2. ensemble starting at 2 - 2: "
                    "shift every 2. ensemble starting at 1");
  SetParameterTexts(*this, 2, "shift range [" + d + "]", "enter the range for the shift of each 2. ensemble in " + d);
  FinishStepPanel(*this, Sender, {});
  SyncDialogChoices();
  UpdateReferenceTrace(TraceProcessingDialog.ParameterErrorFlag);
}

// No edit is open: the parameters come from the marker boxes shared with "markerinterpol" and from
// presets, and the markers themselves are worked on in the grid.
void TTraceInterpolationProcessing::FileSplitClick(QObject* Sender) {
  shell::ProcessingStep& step = CurrentTraceStep();
  const bool replay = BeginStep(*this, "split file", Sender, {false, false, false, false});
  if (replay) {
    // The fixed ends: 1 the last trace, 2 the first, 3 both; another code leaves the boxes.
    const auto code = static_cast<int32_t>(std::nearbyint(step.FloatParams[SplitFileParams::FixedEnds]));
    if (code >= 0 && code <= 3) {
      // Bit 1 is the last trace and bit 2 the first: 3 ticks both boxes, 2 only the first, and 0
      // clears both.
      LastTraceMarker->setChecked((code & 1) != 0);
      FirstTraceMarker->setChecked((code & 2) != 0);
    }
    TickWhenOne(CommentMarker, step.IntParams[MarkerInterpolParams::CommentMarkers]);
  } else {
    // The slots and values of the marker search are those of "markerinterpol"; the two steps
    // should be changed together.
    step.IntParams[MarkerInterpolParams::SkipTraces] = 4;
    step.IntParams[MarkerInterpolParams::MinExtrema] = 2;
    step.IntParams[MarkerInterpolParams::Contrast] = 4;
    step.FloatParams[4] = 0;
    // The reverse of the decoding above: the last trace adds 1, the first adds 2, so both ticked
    // give 3.
    step.FloatParams[SplitFileParams::FixedEnds] =
        static_cast<float>(TickValue(LastTraceMarker) + 2 * TickValue(FirstTraceMarker));
    step.IntParams[MarkerInterpolParams::CommentMarkers] = TickValue(CommentMarker);
  }
  // Options that are not named keep their defaults. The grid is emptied, so markers edited for
  // another step are not taken over.
  FinishStepPanel(*this, Sender, {.markerTools = true, .gridVisible = true, .resetGrid = true});
  SyncDialogChoices();
  UpdateReferenceTrace(TraceProcessingDialog.ParameterErrorFlag);
}

void TTraceInterpolationProcessing::YoYoSectionClick(QObject* Sender) {
  // The returned replay flag is not needed, because the step has no presets: after a click the
  // user enters all four values, in a replay the stored ones stand.
  BeginStep(*this, "Yo-Yo section", Sender, {true, true, true, true});
  const std::string d = UnitText(shell::FileHeader.DistanceDimension);
  SetParameterTexts(*this, 1, "midpoint [" + d + "]", "enter the midpoint for creating the yo-yo section");
  SetParameterTexts(*this, 2, "binsize [" + d + "]",
                    "enter the binsize for the cutting point of the rays to be considered");
  SetParameterTexts(*this, 3, "trace number",
                    "enter the number of traces per linepart the profile is subdivided in for fk-filtering");
  SetParameterTexts(*this, 4, "velocity " + UnitText(shell::FileHeader.VelocityDimension),
                    "enter the velocity for defining the timeshifts");
  FinishStepPanel(*this, Sender, {});
  SyncDialogChoices();
  UpdateReferenceTrace(TraceProcessingDialog.ParameterErrorFlag);
}

void TTraceInterpolationProcessing::FixProfileLengthClick(QObject* Sender) {
  const bool replay = BeginStep(*this, "fix profile length", Sender, {true, false, false, false});
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // The present length is offered as a start: a profile from 10 to 60 gives 50, and the step
  // changes nothing in length until another value is entered. A replay keeps its stored length.
  if (!replay) CurrentTraceStep().FloatParams[FixProfileLengthParams::Length] = static_cast<float>(h.ProfileEnd - h.ProfileStart);
  SetParameterTexts(*this, 1, "profile length [" + UnitText(h.DistanceDimension) + "]",
                    "enter the new length of the profile (the old traceincrement will be kept)");
  FinishStepPanel(*this, Sender, {});
  SyncDialogChoices();
  UpdateReferenceTrace(TraceProcessingDialog.ParameterErrorFlag);
}

void TTraceInterpolationProcessing::XYExchangeClick(QObject* Sender) {
  // The step has no parameters, so they are cleared for a replay too; otherwise values of the step
  // before it could remain in the slots.
  BeginStep(*this, "XY-Exchange", Sender, {false, false, false, false}, StepReset::Always);
  FinishStepPanel(*this, Sender, {});
  SyncDialogChoices();
  UpdateReferenceTrace(TraceProcessingDialog.ParameterErrorFlag);
}

void TTraceInterpolationProcessing::CorridorStackClick(QObject* Sender) {
  using P = VSPCorridorStackParams;
  shell::ProcessingStep& step = CurrentTraceStep();
  const bool replay = BeginStep(*this, "VSP corridor stack", Sender, {true, true, false, false});
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  if (replay) {
    // The quiet setters keep the handlers of these controls from writing into the step while it is
    // still being read.
    SetItemQuietly(CorridorStackRadioGroup, step.IntParams[P::OnlyCorrection]);
    SetValueQuietly(CorridorStackDuplicatedTraces, step.IntParams[P::Copies]);
    TickWhenOne(CorridorStackMuteAbove, step.IntParams[P::NoMuting]);
    // Only 0 ticks the box, in line with the inverted sense of this parameter.
    CorridorStackUseSameFilenameForVelocityFile->setChecked(step.IntParams[P::OtherVelocityFile] == 0);
    TickWhenOne(CorridorStackUpgoingFilter, step.IntParams[P::UpgoingOnly]);
  } else {
    // The corridor starts as the full length of a trace, which is one interval less than its
    // samples: 512 samples at 0.5 give 511 x 0.5 = 255.5. The lower bound of 0 avoids a negative
    // width for a profile without samples.
    step.FloatParams[P::CorridorWidth] = static_cast<float>(std::max(0, h.NumberOfSamples - 1)) * h.TimeIncrement;
    step.FloatParams[P::TaperWindow] = 0;
    // A click stores the present state of all five controls, because their handlers report only
    // later changes.
    step.IntParams[P::OnlyCorrection] = CorridorStackRadioGroup->ItemIndex();
    step.IntParams[P::NoMuting] = TickValue(CorridorStackMuteAbove);
    step.IntParams[P::Copies] = CorridorStackDuplicatedTraces->value();
    step.IntParams[P::OtherVelocityFile] = 1 - TickValue(CorridorStackUseSameFilenameForVelocityFile);
    step.IntParams[P::UpgoingOnly] = TickValue(CorridorStackUpgoingFilter);
  }
  const std::string t = UnitText(h.TimeDimension);
  SetParameterTexts(*this, 1, "corridor width [" + t + "]", "enter the timewindow for applying the stacking");
  SetParameterTexts(*this, 2, "taper window [" + t + "]", "enter the timewindow for a smooth muting");
  FinishStepPanel(*this, Sender, {});
  SyncDialogChoices();
  UpdateReferenceTrace(TraceProcessingDialog.ParameterErrorFlag);
}

void TTraceInterpolationProcessing::RemoveZeroTracesClick(QObject* Sender) {
  BeginStep(*this, "remove zero traces", Sender, {false, false, false, false});
  // There is nothing to enter, so the grid is reset but stays hidden, and the gain-curve editor is
  // closed.
  FinishStepPanel(*this, Sender, {.resetGrid = true, .hideEditor = true});
  SyncDialogChoices();
  UpdateReferenceTrace(TraceProcessingDialog.ParameterErrorFlag);
}

void TTraceInterpolationProcessing::SwapTracesClick(QObject* Sender) {
  BeginStep(*this, "swap 2 timeblocks", Sender, {false, false, false, false});
  // Without parameter edits the two blocks can only come from the grid, so it is shown, and
  // emptied to start the selection afresh.
  FinishStepPanel(*this, Sender, {.gridVisible = true, .resetGrid = true, .hideEditor = true});
  SyncDialogChoices();
  UpdateReferenceTrace(TraceProcessingDialog.ParameterErrorFlag);
}

void TTraceInterpolationProcessing::RemoveIdleTracesClick(QObject* Sender) {
  const bool replay = BeginStep(*this, "remove idle traces", Sender, {true, false, false, false});
  // The limit is relative to the mean trace difference and given in percent, so 20 means a fifth
  // of the mean. Only a click sets it; a replay keeps the stored limit.
  if (!replay) CurrentTraceStep().FloatParams[1] = 20;
  SetParameterTexts(*this, 1, "max. trace diff.[%]",
                    "enter max. trace difference in percentage from the mean trace difference");
  FinishStepPanel(*this, Sender, {.resetGrid = true, .hideEditor = true});
  SyncDialogChoices();
  UpdateReferenceTrace(TraceProcessingDialog.ParameterErrorFlag);
}

void TTraceInterpolationProcessing::MergeFilesInTimeDirectionClick(QObject* Sender) {
  BeginStep(*this, "merge in timedir.", Sender, {false, false, false, false});
  FinishStepPanel(*this, Sender, {.resetGrid = true, .hideEditor = true});
  // The group's choice is taken on every call, replays included.
  CurrentTraceStep().IntParams[MergeInTimeParams::Choice] = MergeTimeDirGroupBox->ItemIndex();
  SyncDialogChoices();
  UpdateReferenceTrace(TraceProcessingDialog.ParameterErrorFlag);
}

void TTraceInterpolationProcessing::MergeTimeDirGroupBoxClick() {
  // The choice opens or closes no edits, so it is enough to store it; running the whole step again
  // would also reset the grid.
  CurrentTraceStep().IntParams[MergeInTimeParams::Choice] = MergeTimeDirGroupBox->ItemIndex();
}

void TTraceInterpolationProcessing::SuppressMultiplesClick(QObject* Sender) {
  using P = SuppressMultiplesParams;
  shell::ProcessingStep& step = CurrentTraceStep();
  const bool replay = BeginStep(*this, "suppress multiples", Sender, {true, true, true, true});
  if (replay) {
    TickWhenOne(SuppressMultiplePrimaryPhase, step.IntParams[P::PrimaryPhase]);
  } else {
    // One multiple is the preset. Time range, time lag and number of traces have none and stay
    // cleared after a click.
    step.FloatParams[P::Multiples] = 1;
    step.IntParams[P::PrimaryPhase] = TickValue(SuppressMultiplePrimaryPhase);
  }
  const std::string t = UnitText(shell::FileHeader.TimeDimension);
  SetParameterTexts(*this, 1, "time range [" + t + "]", "enter the time range for applying the multiple suppression");
  SetParameterTexts(*this, 2, "time lag [" + t + "]",
                    "enter the time lag before the picked phase the filter shall be applied");
  SetParameterTexts(*this, 3, "nr. of multiples", "enter the number of multiples to be suppressed");
  SetParameterTexts(*this, 4, "nr. of traces", "enter the number of traces for suppressing the multiples");
  // The time lag counts back from a picked phase, so the grid is shown for the picks, limited to
  // single traces. It is emptied first, as picks of another step would place the filter wrongly.
  FinishStepPanel(*this, Sender, {.gridVisible = true, .singleTracesOnly = true, .resetGrid = true, .hideEditor = true});
  SyncDialogChoices();
  UpdateReferenceTrace(TraceProcessingDialog.ParameterErrorFlag);
}

// Finds the velocity file for the corridor stack and leaves its path in VelocityModelFileName. It
// returns true when a name is set; on false the user has chosen nothing, the former name is gone
// too, and the caller must not go on with it.
bool TTraceInterpolationProcessing::TakeCorridorVelocityFile() {
  std::string base = shell::ExtractFileNameUpper(shell::FileHeader.DataFileNames[1]);
  // Changes base in place. An input file line1.05t becomes LINE1.05T, then LINE1, and the name
  // looked for is LINE1.VEL in the ROHDATA folder of the project.
  shell::RemoveFileExtensionAnyLength(base);
  const std::string rawData = shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA");
  VelocityModelFileName = rawData + "/" + base + ".VEL";
  // The file named after the data is taken without asking only if the step wants it and it exists.
  // If it does not exist, the user is asked just as for another file, so the step can still run.
  if (CurrentTraceStep().IntParams[VSPCorridorStackParams::OtherVelocityFile] == 0 && platform::FileExists(VelocityModelFileName)) {
    return true;
  }
  platform::FileDialogRequest request;
  request.folder = rawData;
  request.filter = "velocity model(*.vel)|*.vel";
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  // Only the first file counts if several are returned, and a cancelled dialog gives an empty
  // list, which must not reach front().
  VelocityModelFileName = chosen.empty() ? std::string() : chosen.front();
  return !VelocityModelFileName.empty();
}

}  // namespace processing
