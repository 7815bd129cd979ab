// The panel of the trace-processing window per mode and checked step, and the step handlers
// that choose a step.
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QRadioButton>
#include <QTableWidget>

#include "pickfiles/PickState.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "processing/control/StepParameters.h"
#include "processing/forms/SequenceProcessing.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "processing/forms/YGainManual.h"
#include "shell/profile/ProfileState.h"
#include "signal/ProcessingState.h"

namespace processing {

namespace {

using W = TTraceInterpolationProcessing;

// The calls take effect in order, so a later Show or Hide overrules an earlier one on the same
// control. The step functions below rely on this: they set a base layout first and then change
// parts of it.
void Show(std::initializer_list<QWidget*> controls) {
  for (QWidget* c : controls) c->show();
}

void Hide(std::initializer_list<QWidget*> controls) {
  for (QWidget* c : controls) c->hide();
}

// Panel A of the gain steps: the reference-trace previews and the parameters, no edit values.
void ShowTracePreviewPanel(W& w) {
  Show({w.TraceGroupBox, w.GroupBox1});
  Hide({w.EditTraceGroupBox, w.SecondLineGroupBox, w.EditTracesButtonBox});
}

// Panel C of the time-range steps: parameters, the distance range and the step's box.
void ShowDistanceRangePanel(W& w, QWidget* box) {
  // The common start of ShowStepPanel has already shown the edit box, so it has to be hidden again
  // here.
  Hide({w.TraceGroupBox, w.ReadMarker, w.EditTraceGroupBox});
  Show({w.GroupBox1, w.DistanceRangeGroupBox, box});
}

// Panel D of "dispersion curve" and "data fusion": the control panel and the step's box.
void ShowControlPanelWithBox(W& w, QWidget* box) {
  // Only the text is cleared here; the caller disables and hides the button itself.
  w.ReadMarker->setText(QString());
  Hide({w.EditTraceGroupBox, w.FKFilterBox1});
  Show({w.ControlPanel, box});
}

// Box E of the trace-interpolation steps: the step's box instead of the edit values.
void ShowInterpolationBox(W& w, QWidget* box) {
  w.EditTraceGroupBox->hide();
  box->show();
}

void HideEmptyReadMarker(W& w) {
  w.ReadMarker->setEnabled(false);
  // The caption comes back at the next refresh, when ShowStepPanel sets it again.
  w.ReadMarker->setText(QString());
  w.ReadMarker->hide();
}

// Sets the layout shared by the whole group, then lets the step's branch take away or add
// controls. With no step checked, the shared layout stays as it is.
void ShowInterpolationStep(W& w, const std::string& name) {
  Show({w.GroupBox1, w.ReadMarker, w.SkipTracesPanel, w.FixEndCoordinate, w.EditTraceGroupBox});
  w.ChangeMarker->setEnabled(false);
  Hide({w.EditTracesButtonBox, w.EditSecondProfileButtonBox, w.TraceGroupBox, w.EditSpinTracesBox,
        w.SecondLineGroupBox});
  w.EditTracesButton->setChecked(true);
  if (name == "markerinterpol") {
    Show({w.MarkerInterpolIgnoreTraceNumbers, w.MarkerInterpolViewOnly, w.BatchSaveMarkerFile, w.CalcMarkerInc,
          w.MarkerInterpolPanel});
    // Picks can be updated only when the active pick set holds points; with a count of 0 the box
    // is greyed out.
    w.MarkerInterpolUpdatePicks->setEnabled(picks::PickSets.ActLineGraphPointCount != 0);
  } else if (name == "YFlipProfile" || name == "XFlipProfile" || name == "resort-group" || name == "XY-Exchange" ||
             name == "Traceinterpol-3DFile" || name == "XFlip-3DFile" || name == "Shift-3DFile" ||
             name == "Yo-Yo section" || name == "fix profile length") {
    // These steps take no edit values, so the box shown above goes away and the parameters remain.
    w.EditTraceGroupBox->hide();
  } else if (name == "traceincr-resampling") {
    ShowInterpolationBox(w, w.TraceIncrResamplingGroupBox);
  } else if (name == "VSP corridor stack") {
    ShowInterpolationBox(w, w.CorridorStackGroupBox);
  } else if (name == "make equidist.traces") {
    ShowInterpolationBox(w, w.MakeEquidistTracesGroupBox);
  } else if (name == "split file") {
    w.SkipTracesPanel->show();
    Hide({w.CalcMarkerInc, w.FixEndCoordinate, w.BatchSaveMarkerFile});
    // The button is shared with manual gain (x), under another caption. The common start hides it
    // but does not reset its text, so each step that shows it must set the text as well.
    w.GetFactorsFor3DFile->setText(QStringLiteral("read ensembles"));
    w.GetFactorsFor3DFile->show();
  } else if (name == "create 3D-ensembles") {
    // Takes back the marker settings that the shared layout has just shown.
    w.SkipTracesPanel->hide();
    w.RadioGroup2->show();
  } else if (name == "resort-traceheader") {
    w.EditTraceGroupBox->hide();
    w.ResortTraceHeaderBox->show();
  }
}

// Three separate decisions follow one another: the second profile line, the step's own controls,
// and whether edit values are used. One step can match in each of them; extract, for instance,
// gets the edit buttons, its own boxes and the load/save buttons.
void ShowEditTracesStep(W& w, const std::string& name) {
  w.ChangeMarker->setEnabled(false);
  Hide({w.ReadMarker, w.SkipTracesPanel, w.GroupBox1, w.TraceGroupBox, w.EditSpinTracesBox});
  // Off for the group as a whole. The last test below turns both on again for the steps that allow
  // loading and saving.
  w.LoadEditValues->setEnabled(false);
  w.SaveEditValues->setEnabled(false);
  w.EditTraceGroupBox->show();
  w.EditSecondProfileButtonBox->setVisible(name == "insert profile");
  // The second line.
  if (name == "replace") {
    // Replace needs a second line and also the choice of traces. The next branches need the second
    // line but no trace buttons.
    Show({w.SecondLineGroupBox, w.EditTracesButtonBox});
  } else if (name == "insert profile" || name == "merge files" || name == "merge in timedir.") {
    w.SecondLineGroupBox->show();
    w.EditTracesButtonBox->hide();
    if (name == "merge files") w.MergeProfileGroupBox->show();
    if (name == "merge in timedir.") w.MergeTimeDirGroupBox->show();
  } else if (name == "combine files f.CMP") {
    Show({w.CMPCombineButtonBox, w.SecondLineGroupBox});
    w.EditTracesButtonBox->hide();
  } else {
    w.SecondLineGroupBox->hide();
    w.EditTracesButtonBox->show();
  }
  // Then, independently, the step's own controls.
  if (name == "interpolate") {
    // Text and tooltip are set together on each use because extract labels the same button
    // differently and the common start does not restore them.
    w.InterpolateGroups->setText(QStringLiteral("generate per.groups"));
    w.InterpolateGroups->setToolTip(
        QStringLiteral("periodic groups are automatically determined based on the set filter parameters"));
    Show({w.InterpolateGroups, w.GetZeroTracesButton, w.GroupBox1});
  } else if (name == "extract") {
    w.InterpolateGroups->setText(QStringLiteral("from xy-tracecoord."));
    w.InterpolateGroups->setToolTip(QStringLiteral(
        "if activated the traces to be extracted are automatically taken from the given xy-traceheader range"));
    // The common start puts "get 0 traces" back on this button, so interpolate can show it without
    // setting a text.
    w.GetZeroTracesButton->setText(QStringLiteral("read marker"));
    Show({w.UseLineParts, w.ShiftProfileStartCoordinate, w.extracttracessamples, w.InterpolateGroups,
          w.GetZeroTracesButton, w.GroupBox1});
  } else if (name == "remove range") {
    // Takes back the buttons that the else branch above has just shown: the range comes from the
    // parameters in GroupBox1, not from a list of traces.
    w.EditTracesButtonBox->hide();
    w.GroupBox1->show();
  } else if (name == "reverse polarity") {
    w.UseLineParts->show();
  } else if (name == "remove") {
    Show({w.UseLineParts, w.KeepMarkers});
  }
  if (name == "combine files f.CMP" || name == "merge files" || name == "merge in timedir." || name == "remove range" ||
      name == "remove zero traces") {
    // These steps work without edit values. It must come after the box was shown at the top, or
    // the box would reappear.
    w.EditTraceGroupBox->hide();
  } else if (name == "remove idle traces") {
    w.EditTraceGroupBox->hide();
    w.GroupBox1->show();
  }
  // Steps left out here, such as duplicate and replace, show the edit box but keep loading and
  // saving disabled.
  if (name == "reverse polarity" || name == "set to zero" || name == "remove" || name == "interpolate" ||
      name == "insert zero traces" || name == "move" || name == "extract" || name == "swap 2 timeblocks") {
    w.LoadEditValues->setEnabled(true);
    w.SaveEditValues->setEnabled(true);
  }
}

// One pair of radio buttons serves several steps with different meanings, so the texts are set on
// each call. With rangeControls false, the all-traces box and the start and end fields are hidden
// too.
void ShowNormalizeChoice(W& w, const QString& first, const QString& second, bool rangeControls) {
  w.NormalizeProfilesGroupBox->show();
  w.NormalizeProfilesChoice->SetItemText(0, first);
  w.NormalizeProfilesChoice->SetItemText(1, second);
  // The spelled-out list type lets pointers to different widget classes stand in one list as
  // QWidget pointers.
  for (QWidget* c : std::initializer_list<QWidget*>{w.NormalizeProfilesAllTraces, w.NormalizeStartTrace,
                                                    w.NormalizeEndTrace, w.NormalizeStartLabel, w.NormalizeEndLabel}) {
    c->setVisible(rangeControls);
  }
  // Undoes the distance range that ShowGainStep shows by default, as these steps choose their
  // traces through this box.
  w.DistanceRangeGroupBox->hide();
}

void ShowGainStep(W& w, const std::string& name) {
  Hide({w.ReadMarker, w.SkipTracesPanel, w.EditSpinTracesBox});
  // The range is on for the whole group; the branches that have no use for it hide it again.
  w.DistanceRangeGroupBox->show();
  // Without this return an empty name would reach the last else branch and open the trace preview
  // with no step chosen.
  if (name.empty()) return;
  if (name == "AGC-Gain") {
    w.AGCGainGroupBox->show();
    w.ChangeMarker->setEnabled(false);
    w.EditSecondProfileButtonBox->hide();
    ShowTracePreviewPanel(w);
  } else if (name == "manual gain (x)") {
    w.ChangeMarker->setEnabled(false);
    w.EditSecondProfileButtonBox->hide();
    Hide({w.TraceGroupBox, w.SecondLineGroupBox});
    Show({w.EditTraceGroupBox, w.GroupBox1, w.EditTracesButtonBox});
    w.GetFactorsFor3DFile->setText(QStringLiteral("get factors for 3D-file"));
    w.GetFactorsFor3DFile->show();
  } else if (name == "manual gain (y)") {
    // The curve is entered as edit values, so parameters, preview and trace buttons all go away.
    // ChangeMarker is turned on here, while the other branches that touch it turn it off.
    w.ChangeMarker->setEnabled(true);
    Hide({w.TraceGroupBox, w.EditSecondProfileButtonBox, w.EditTracesButtonBox, w.EditSpinTracesBox, w.GroupBox1,
          w.SecondLineGroupBox, w.ActualizeProfile});
    w.EditTraceGroupBox->show();
  } else if (name == "normalize profiles" || name == "normalize 3D-file") {
    ShowTracePreviewPanel(w);
    ShowNormalizeChoice(w, QStringLiteral("constant normalizing factor"),
                        QStringLiteral("time-dependent normalizing curve"), true);
    if (name == "normalize 3D-file") {
      // For a 3D file the choice is fixed to all traces and the range fields are taken away.
      // Checking the box also makes UpdateNormalizeRangeControls store 0 in IntParams[2] at the
      // end of the refresh.
      w.NormalizeProfilesAllTraces->setChecked(true);
      Hide({w.NormalizeStartTrace, w.NormalizeEndTrace, w.NormalizeStartLabel, w.NormalizeEndLabel});
    }
  } else if (name == "scaled windowgain(x)") {
    w.ScaledWindowGainGroupBox->show();
    ShowNormalizeChoice(w, QStringLiteral("whole profile"), QStringLiteral("line parts"), false);
    ShowTracePreviewPanel(w);
  } else if (name == "compensate stripes") {
    w.RemoveStripesGroupBox->show();
    w.ApplyOnOriginalData->setEnabled(true);
    // The common start has just cleared this flag, so the preview is on only while this step's
    // panel asks for it. StartClick clears it too, before and after the run.
    plot::PlotGlobals.StripeRemovalPreview = w.ApplyOnOriginalData->isChecked();
    w.DistanceRangeComplete->setChecked(false);
    ShowTracePreviewPanel(w);
  } else {
    // All remaining gain steps share this branch. Some add a box; others, such as energy decay,
    // get by with the preview and the parameters alone.
    if (name == "trace normalize") w.TraceNormalizeGroupBox->show();
    // Its integer slots 3 and 4 are its own options: no trace range for this step.
    if (name == "timedependent decon.") {
      w.TimeDecoGroupBox->show();
      w.DistanceRangeGroupBox->hide();
    }
    if (name == "div. compensation") w.DivergenceCompensationRadioGroup->show();
    ShowTracePreviewPanel(w);
  }
}

// Starts from a visible edit box with no trace buttons or preview. Curve steps keep the box, and
// parameter steps hide it again.
void ShowStaticCorrectionStep(W& w, const std::string& name) {
  w.ChangeMarker->setEnabled(false);
  Hide({w.SkipTracesPanel, w.EditSpinTracesBox, w.TraceGroupBox, w.EditSecondProfileButtonBox, w.EditTracesButtonBox,
        w.SecondLineGroupBox});
  w.EditTraceGroupBox->show();
  if (name == "static correction" || name == "correct for 2 layers") {
    // The two steps differ in what they ask for: static correction has an options box and no
    // parameters, the two-layer correction three parameters and no options box. This matches the
    // use flags their click handlers pass.
    w.GroupBox1->setVisible(name == "correct for 2 layers");
    w.CorrectionGroupBox->setVisible(name == "static correction");
    w.ReadMarker->hide();
    w.LoadPickData->show();
    // The caption has to agree with ApplyOnAllShotsClick, which reads the trace delays for exactly
    // these two steps and repeats points otherwise.
    w.ApplyOnAllShots->setText(QStringLiteral("load trace delays"));
    w.ApplyOnAllShots->setToolTip(
        QStringLiteral("the static correction values will be read from the traceheader timedelay values"));
    w.ApplyOnAllShots->show();
  } else if (name == "muting") {
    // Sets the caption only; the tooltip is the one the common start gave the button.
    w.ApplyOnAllShots->setText(QStringLiteral("apply on whole line"));
    Show({w.ApplyOnAllShots, w.LoadPickData, w.GroupBox1, w.MutingGroupBox});
    w.ReadMarker->hide();
  } else if (name == "surgical muting") {
    ShowDistanceRangePanel(w, w.SurgicalMuteGroupBox);
  } else if (name == "suppress multiples") {
    ShowDistanceRangePanel(w, w.SuppressMultiplesGroupBox);
  } else if (name == "correct 3Dtopography") {
    // The boxes of this step were opened by the common start of ShowStepPanel. Here only the
    // parameters are added and unneeded tools taken away.
    w.GroupBox1->show();
    Hide({w.ReadMarker, w.RemoveSetPanel, w.ActualizeProfile});
    w.SaveEditValues->setEnabled(false);
  } else if (name == "move starttime" || name == "dynamic correction" || name == "time cut" ||
             name == "correct max. phase" || name == "corr.max.phase/wrap" || name == "correct picked phase") {
    // These steps work from parameters alone: the reference-trace preview takes the place of the
    // edit values.
    Show({w.GroupBox1, w.TraceGroupBox});
    w.EditTraceGroupBox->hide();
    w.ReadMarker->hide();
    w.ReadMarker->setEnabled(false);
    // The wrap variant has its own name but shares the box, just as both names share one handler.
    if (name == "correct max. phase" || name == "corr.max.phase/wrap") w.CorrectMaxPhaseGroupBox->show();
    if (name == "move starttime") w.MoveStartTimeGroupBox->show();
    if (name == "correct picked phase") w.PickStaticCorrectionBox->show();
  }
}

// The polygon filters have two panels, selected by phase2; the other steps ignore that flag.
void ShowFKStep(W& w, const std::string& name, bool phase2) {
  w.ChangeMarker->setEnabled(false);
  Hide({w.SkipTracesPanel, w.EditSpinTracesBox, w.TraceGroupBox, w.EditSecondProfileButtonBox, w.EditTracesButtonBox,
        w.SecondLineGroupBox});
  w.EditTraceGroupBox->show();
  const bool polygon = name == "fk filter" || name == "2D-Walsh filter" || name == "fk filter-lineparts";
  if (polygon && phase2) {
    // The edit box shown above stays visible in this phase, since the polygon is kept in the edit
    // values.
    Show({w.GroupBox1, w.FKSpectrumGroupBox1});
    Hide({w.MutingGroupBox, w.ReadMarker, w.FKFilterSettings});
    const int input = w.FKSpectrumInput->ItemIndex();
    using Input = FkFilterParams::InputKind;
    if (input == Input::VelocityRange) {
      // The input kind decides which edits are open. The last argument is false, as in
      // AGCGainClick where entered values must survive, so a mere refresh of the panel does not
      // start them afresh.
      w.EnableParameterEdits(true, true, true, true, false);
    } else if (input == Input::NegativeKx || input == Input::PositiveKx) {
      w.EnableParameterEdits(false, false, false, false, false);
      // The polygon follows from the sign of kx alone, so there is nothing to enter. It is built
      // again on each refresh of the panel in this state.
      w.BuildHalfPlanePolygon();
    } else if (input == Input::SingleVelocity || input == Input::NoiseSuppression) {
      // Both kinds use a single velocity, which sits in row 4; the first three rows are closed.
      w.EnableParameterEdits(false, false, false, true, false);
    } else if (input == Input::ManualInput) {
      w.EnableParameterEdits(false, false, false, false, false);
    }
  } else if (polygon) {
    w.GroupBox1->show();
    // Phase 1 has no points to edit yet, so the marker button and the edit box are put away and
    // the filter settings box is opened.
    HideEmptyReadMarker(w);
    Hide({w.MutingGroupBox, w.EditTraceGroupBox, w.ControlPanel});
    w.FKFilterBox1->show();
    // The same box also serves the speckle filter, hence a test by name instead of a plain show.
    w.TwoDFilterGroupBox->setVisible(name == "2D-Walsh filter");
  } else if (name == "fk spectrum" || name == "fk-antenna char." || name == "speckle filter" ||
             name == "3D-project/reconstr.") {
    w.GroupBox1->show();
    HideEmptyReadMarker(w);
    Hide({w.MutingGroupBox, w.EditTraceGroupBox, w.FKFilterBox1});
    w.ControlPanel->show();
    if (name == "fk-antenna char.") w.FKAntennaCharactBox->show();
    if (name == "speckle filter") Show({w.TwoDFilterGroupBox, w.SpeckleRadioGroup});
    if (name == "3D-project/reconstr.") w.ProjectionFilter3DBox->show();
  } else if (name == "dispersion curve" || name == "data fusion") {
    w.GroupBox1->show();
    w.MutingGroupBox->hide();
    w.ReadMarker->setEnabled(false);
    w.ReadMarker->hide();
    // Comes after the marker button was disabled and hidden, because the helper clears only its
    // text.
    ShowControlPanelWithBox(w, name == "data fusion" ? w.DataFusionGroupBox : w.DispersionCurveGroupBox);
  } else if (name == "mix profile") {
    // This is the one step of the group that needs a second profile, so it brings back the
    // second-line box hidden at the top and drops the parameters.
    Show({w.SecondLineGroupBox, w.MixProfileGroupBox, w.ControlPanel, w.MixProfileWorkingRange});
    Hide({w.EditTraceGroupBox, w.EditTracesButtonBox, w.GroupBox1, w.MutingGroupBox, w.FKFilterBox1,
          w.DataFusionGroupBox});
    HideEmptyReadMarker(w);
  }
}

}  // namespace

// Builds the panel in three passes: a common start that closes the optional boxes, the layout of
// the mode's group, and the changes for the checked step. Closing first keeps the previous step's
// boxes from lingering. Handlers call it after they have checked their button, because the layout
// follows the buttons and not the argument, which is unused.
void TTraceInterpolationProcessing::ShowStepPanel(QObject*) {
  // The panel follows the Processing menu's flags, also before the window is activated.
  mode_ = ModeFromFlags();
  // Common start.
  Show({EditTraceGroupBox, ControlPanel, ActualizeProfile, LoadSavePanel, RemoveSetPanel});
  // Enabled before the step part runs, so that a step only has to switch them off where they do
  // not apply.
  LoadEditValues->setEnabled(true);
  SaveEditValues->setEnabled(true);
  Hide({CorrectMaxPhaseGroupBox, MoveStartTimeGroupBox, ScaledWindowGainGroupBox, TraceNormalizeGroupBox,
        AGCGainGroupBox, DispersionCurveGroupBox, DataFusionGroupBox, MixProfileWorkingRange,
        DivergenceCompensationRadioGroup, TimeDecoGroupBox, FKAntennaCharactBox, SpeckleRadioGroup,
        TwoDFilterGroupBox, PickStaticCorrectionBox, ProjectionFilter3DBox, CorrectionGroupBox, DistanceRangeGroupBox,
        MutingGroupBox, FKFilterBox1, FKSpectrumGroupBox1, RadioGroup1, RadioGroup2, RadioGroup3, RadioGroup4,
        Correct3DFileGroupBox, SurgicalMuteGroupBox, RemoveStripesGroupBox, SuppressMultiplesGroupBox,
        NormalizeProfilesGroupBox, MakeEquidistTracesGroupBox, TraceIncrResamplingGroupBox, CorridorStackGroupBox,
        MarkerInterpolPanel, ResortTraceHeaderBox, CMPCombineButtonBox, MixProfileGroupBox, MergeProfileGroupBox,
        MergeTimeDirGroupBox, ApplyOnAllShots, InterpolateGroups, GetZeroTracesButton, GetFactorsFor3DFile,
        MarkerInterpolIgnoreTraceNumbers, MarkerInterpolViewOnly, UseLineParts, ShiftProfileStartCoordinate,
        extracttracessamples, KeepMarkers, LoadPickData});
  // The marker reading's settings belong to the steps that read markers.
  SkipTracesPanel->hide();
  // Steps relabel these shared buttons, so their standard texts are restored before the step part
  // can change them again.
  ReadMarker->setText(QStringLiteral("read marker"));
  ApplyOnAllShots->setText(QStringLiteral("apply on whole line"));
  ApplyOnAllShots->setToolTip(QStringLiteral(
      "The actual choosen muting points (starting at trace 1) are periodically repeated for the complete line"));
  GetZeroTracesButton->setText(QStringLiteral("get 0 traces"));
  // Must be cleared before the step part, where only "compensate stripes" may set it again.
  plot::PlotGlobals.StripeRemovalPreview = false;
  ApplyOnOriginalData->setEnabled(false);
  if (IsChecked("correct 3Dtopography")) {
    Show({RadioGroup3, RadioGroup4, Correct3DFileGroupBox, RadioGroup1});
    Correct3DFileProjectXAxis->setChecked(TraceProcessingDialog.Correct3DFileProjectXAxis);
    // Edit values can be loaded only with the first item of RadioGroup3 chosen.
    if (RadioGroup3->ItemIndex() != 0) LoadEditValues->setEnabled(false);
  }
  // A filter that is no longer checked falls back to phase 1, so coming back to it starts with the
  // spectrum. The checked one keeps its phase, which the mode part reads below.
  for (QRadioButton* button : PolygonFilters) {
    if (!button->isChecked()) SetPolygonPhase2(button, false);
  }

  // Mode part: the mode's step group, its "always" controls, then the row of the checked step.
  if (mode_ != TraceStepGroup::None) {
    // The enum values 1 to 5 double as indexes into StepGroups, so a changed order of the enum
    // must be matched in that array.
    for (int32_t g = 1; g <= 5; ++g) {
      const bool own = static_cast<TraceStepGroup>(g) == mode_;
      StepGroups[static_cast<size_t>(g)]->setVisible(own);
      StepGroups[static_cast<size_t>(g)]->setEnabled(own);
    }
    const std::string name = CheckedStepName();
    switch (mode_) {
      case TraceStepGroup::Interpolation: ShowInterpolationStep(*this, name); break;
      case TraceStepGroup::EditTraces: ShowEditTracesStep(*this, name); break;
      case TraceStepGroup::Gain: ShowGainStep(*this, name); break;
      case TraceStepGroup::StaticCorrection: ShowStaticCorrectionStep(*this, name); break;
      case TraceStepGroup::FKAnalysis: {
        const QRadioButton* filter = CheckedPolygonFilter();
        // The null test comes first, since no polygon filter may be checked; phase2 is then false.
        ShowFKStep(*this, name, filter != nullptr && IsPolygonPhase2(filter));
        break;
      }
      case TraceStepGroup::None: break;
    }
  }
  // Tests isHidden and not isVisible: in Qt a widget counts as not visible while its window is
  // still closed, and this code also runs then. With isVisible the group would be disabled on such
  // a call.
  TraceGroupBox->setEnabled(!TraceGroupBox->isHidden());
  // Has to be last, because it looks at whether the step part left the normalize box open.
  UpdateNormalizeRangeControls();
}

void TTraceInterpolationProcessing::UpdateNormalizeRangeControls() {
  // Steps that do not show this box may keep something else in integer slot 2, so it must not be
  // touched for them.
  if (NormalizeProfilesGroupBox->isHidden()) return;
  const bool all = NormalizeProfilesAllTraces->isChecked();
  // 0 stands for all traces and 1 for the range between the start and end fields, which are open
  // only in that case.
  shell::StepGlobals.CurrentStep.IntParams[2] = all ? 0 : 1;
  for (QWidget* c : std::initializer_list<QWidget*>{NormalizeStartTrace, NormalizeEndTrace, NormalizeStartLabel,
                                                    NormalizeEndLabel}) {
    c->setEnabled(!all);
  }
}

// The button is passed as its own sender, which the handlers treat as a user's choice. A replay
// goes through RunStepHandler with the sequence window as sender instead.
void TTraceInterpolationProcessing::StepButtonClick(QAbstractButton* button) { RunStepHandler(button, button); }

// Keeps the step to run apart from who asked for it, so the same handlers serve clicks and
// replays. The result is false when no row belongs to the button; no handler has run then.
bool TTraceInterpolationProcessing::RunStepHandler(QAbstractButton* button, QObject* Sender) {
  using Handler = void (TTraceInterpolationProcessing::*)(QObject*);
  // Each name in TraceStepNamesOfGroup has a row here. A new step needs its name in both places
  // and, if its controls differ, a branch in the panel function of its group. Two names may share
  // a handler, as the two max. phase steps do, which must then find out by itself which one is
  // meant.
  static const std::pair<const char*, Handler> kHandlers[] = {
      {"AGC-Gain", &TTraceInterpolationProcessing::AGCGainClick},
      {"fk filter", &TTraceInterpolationProcessing::FKFilterClick},
      {"fk spectrum", &TTraceInterpolationProcessing::FKSpectrumClick},
      {"fk filter-lineparts", &TTraceInterpolationProcessing::FKFilterLinePartsClick},
      {"create 3D-ensembles", &TTraceInterpolationProcessing::Create_3D_EnsemblesClick},
      {"Shift-3DFile", &TTraceInterpolationProcessing::Shift3DFileClick},
      {"split file", &TTraceInterpolationProcessing::FileSplitClick},
      {"Yo-Yo section", &TTraceInterpolationProcessing::YoYoSectionClick},
      {"fix profile length", &TTraceInterpolationProcessing::FixProfileLengthClick},
      {"XY-Exchange", &TTraceInterpolationProcessing::XYExchangeClick},
      {"VSP corridor stack", &TTraceInterpolationProcessing::CorridorStackClick},
      {"remove zero traces", &TTraceInterpolationProcessing::RemoveZeroTracesClick},
      {"swap 2 timeblocks", &TTraceInterpolationProcessing::SwapTracesClick},
      {"remove idle traces", &TTraceInterpolationProcessing::RemoveIdleTracesClick},
      {"merge in timedir.", &TTraceInterpolationProcessing::MergeFilesInTimeDirectionClick},
      {"suppress multiples", &TTraceInterpolationProcessing::SuppressMultiplesClick},
      {"timedependent decon.", &TTraceInterpolationProcessing::TimeDepDecoClick},
      {"x-distance decay(db)", &TTraceInterpolationProcessing::DistanceDecayClick},
      {"div. compensation", &TTraceInterpolationProcessing::DivergenceCompensationClick},
      {"compensate stripes", &TTraceInterpolationProcessing::RemoveStripesClick},
      {"normalize profiles", &TTraceInterpolationProcessing::NormalizeProfilesClick},
      {"normalize 3D-file", &TTraceInterpolationProcessing::Normalize3DFileClick},
      {"trace normalize", &TTraceInterpolationProcessing::TraceNormalizeClick},
      {"fk-antenna char.", &TTraceInterpolationProcessing::FKAntennaCharactClick},
      {"3D-project/reconstr.", &TTraceInterpolationProcessing::ProjectionFilter3DClick},
      {"2D-Walsh spectrum", &TTraceInterpolationProcessing::Walsh2DSpectrumClick},
      {"2D-Walsh filter", &TTraceInterpolationProcessing::Walsh2DFilterClick},
      {"speckle filter", &TTraceInterpolationProcessing::SpeckleFilterClick},
      {"dispersion curve", &TTraceInterpolationProcessing::FKDispersionCurveClick},
      {"data fusion", &TTraceInterpolationProcessing::DataFusionClick},
      {"markerinterpol", &TTraceInterpolationProcessing::markerinterpolClick},
      {"Traceinterpol-3DFile", &TTraceInterpolationProcessing::Traceinterpol3DFileClick},
      {"XFlip-3DFile", &TTraceInterpolationProcessing::XFlip3DFileClick},
      {"traceincr-resampling", &TTraceInterpolationProcessing::TraceResamplingClick},
      {"YFlipProfile", &TTraceInterpolationProcessing::YFlipProfileClick},
      {"resort-group", &TTraceInterpolationProcessing::ResortGroupClick},
      {"XFlipProfile", &TTraceInterpolationProcessing::XFlipProfileClick},
      {"resort-traceheader", &TTraceInterpolationProcessing::ResortFileHeaderClick},
      {"make equidist.traces", &TTraceInterpolationProcessing::MakeEquidistantTracesClick},
      {"remove", &TTraceInterpolationProcessing::RemoveTracesClick},
      {"remove range", &TTraceInterpolationProcessing::RemoveFrontBackClick},
      {"reverse polarity", &TTraceInterpolationProcessing::ReverseTracesClick},
      {"set to zero", &TTraceInterpolationProcessing::SetToZeroTracesClick},
      {"interpolate", &TTraceInterpolationProcessing::InterpolateTracesClick},
      {"duplicate", &TTraceInterpolationProcessing::DuplicateTracesClick},
      {"extract", &TTraceInterpolationProcessing::ExtractTracesClick},
      {"replace", &TTraceInterpolationProcessing::ReplaceTracesClick},
      {"insert profile", &TTraceInterpolationProcessing::InsertProfileClick},
      {"mix profile", &TTraceInterpolationProcessing::MixProfileClick},
      {"combine files f.CMP", &TTraceInterpolationProcessing::CombineProfilesForCMPClick},
      {"merge files", &TTraceInterpolationProcessing::MergeFilesClick},
      {"insert zero traces", &TTraceInterpolationProcessing::InsertZeroTracesClick},
      {"move", &TTraceInterpolationProcessing::MoveTracesClick},
      {"energy decay", &TTraceInterpolationProcessing::EnergyDecayGainClick},
      {"gain function", &TTraceInterpolationProcessing::GainFunctionClick},
      {"scaled windowgain(x)", &TTraceInterpolationProcessing::GainscalWindowClick},
      {"manual gain (x)", &TTraceInterpolationProcessing::XGainInputClick},
      {"manual gain (y)", &TTraceInterpolationProcessing::YGainInputClick},
      {"remove header gain", &TTraceInterpolationProcessing::ApplyGainHeaderClick},
      {"static correction", &TTraceInterpolationProcessing::StaticCorrectionClick},
      {"move starttime", &TTraceInterpolationProcessing::MoveStartTimeClick},
      {"dynamic correction", &TTraceInterpolationProcessing::DynamicCorrectionClick},
      {"correct max. phase", &TTraceInterpolationProcessing::CorrectMaxPhaseClick},
      {"corr.max.phase/wrap", &TTraceInterpolationProcessing::CorrectMaxPhaseClick},
      {"correct for 2 layers", &TTraceInterpolationProcessing::Correct2LayersClick},
      {"time cut", &TTraceInterpolationProcessing::TimeCutClick},
      {"correct picked phase", &TTraceInterpolationProcessing::PickStaticCorrectionClick},
      {"muting", &TTraceInterpolationProcessing::mutingClick},
      {"surgical muting", &TTraceInterpolationProcessing::SurgicalMutingClick},
      {"correct 3Dtopography", &TTraceInterpolationProcessing::CorrectFor3DFileClick},
  };
  for (const auto& [stepName, handler] : kHandlers) {
    // Compares the widgets themselves, so a caption shown in another form would not matter. The
    // first match ends the search.
    if (button == StepButton(stepName)) {
      (this->*handler)(Sender);
      return true;
    }
  }
  return false;
}

// Distinguishes three callers: a replay, which keeps all stored values; the normalize box, which
// changes only that option; and a new choice, which writes the defaults. All three then share the
// captions and the refresh of the panel.
void TTraceInterpolationProcessing::AGCGainClick(QObject* Sender) {
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step.StepName = "AGC-Gain";
  // A replay may arrive while another button is checked, and the panel below is laid out by the
  // checked button. The test avoids a needless second set.
  if (!AGCGain->isChecked()) AGCGain->setChecked(true);
  // The null test matters while the sequence window does not exist: two null pointers would
  // compare equal and pass for a replay.
  const bool replay = Sender != nullptr && Sender == SequenceProcessing;
  if (replay) {
    // Here the step sets the box; in the other two branches the box sets the step. It is done
    // first because the next line reads the box to decide on row 4.
    AGCNormalize->setChecked(step.IntParams[AgcGainParams::Normalize] == 1);
    EnableParameterEdits(true, true, true, AGCNormalize->isChecked(), false);
  } else if (Sender == AGCNormalize) {
    // Opens or closes row 4, the maximum normalize value, and leaves what the user entered in rows
    // 1 to 3.
    EnableParameterEdits(true, true, true, AGCNormalize->isChecked(), false);
    step.IntParams[AgcGainParams::Normalize] = AGCNormalize->isChecked() ? 1 : 0;
  } else {
    // The reset goes first and the defaults follow, so that they are not lost. Scaling 1 leaves
    // the amplitudes unscaled, and the window length starts at 0 for the user to fill in.
    EnableParameterEdits(true, true, true, AGCNormalize->isChecked(), true);
    step.FloatParams[AgcGainParams::WindowLength] = 0;
    step.FloatParams[AgcGainParams::Scaling] = 1;
    step.FloatParams[AgcGainParams::MaxGain] = 10000;
    step.FloatParams[AgcGainParams::MaxNormalize] = 32000;
    step.IntParams[AgcGainParams::Normalize] = AGCNormalize->isChecked() ? 1 : 0;
  }
  const std::string timeUnit = shell::FileHeader.TimeDimension.Str();
  // Parameters count from 1, so entry 0 is an empty filler that keeps the index equal to the row
  // number.
  const std::array<const char*, 5> captions = {"", "window length", "scaling value", "max.gain", "max. normalize value"};
  const std::array<std::string, 5> hints = {"", "enter the window length for the AGC in " + timeUnit,
                                            "enter a multiplication factor for the filtered data",
                                            "enter a value for the maximum value of the gaincurve",
                                            "enter the max. amplitude value after the normalization"};
  for (int32_t i = 1; i <= 4; ++i) {
    const auto k = static_cast<size_t>(i);
    // Relies on EnableParameterEdits having run above. With normalizing off, row 4 is not in use
    // and its label is left alone.
    if (!step.ParamUsed[k]) continue;
    FilterLabels[k]->setText(QString::fromLatin1(captions[k]));
    // The hint can contain the time unit taken from the file header, so it is converted from the
    // Windows code page, while the captions are plain literals.
    FilterEdits[k]->setToolTip(platform::FromWin1252(hints[k]));
  }
  FinishParameterPanel();
  SetEditTools(false, false, false);
  // Follows the same order as FinishCorrectionStep: parameters, tools, panel, choices and last the
  // reference trace, which needs the finished step. The two hides after it must not move up, as
  // they adjust the panel just laid out.
  ShowStepPanel(Sender);
  Images[9]->hide();
  FilterTraceLabel->hide();
  if (YGainManual != nullptr) YGainManual->hide();
  SyncDialogChoices();
  UpdateReferenceTrace(TraceProcessingDialog.ParameterErrorFlag);
}

// The box acts only while its step is checked; otherwise AGCGainClick would make AGC the current
// step behind the user's back.
void TTraceInterpolationProcessing::AGCNormalizeClick() {
  if (AGCGain->isChecked()) AGCGainClick(AGCNormalize);
}

}  // namespace processing
