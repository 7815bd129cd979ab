// The modelling window's parameter panels: records to panels with the enabling and captions
// the chosen types ask for, panels to records, the type boxes and their change handlers.
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <initializer_list>

#include "modelling/FDStability.h"
#include "modelling/ModelTypeBoxes.h"
#include "modelling/ModellingState.h"
#include "modelling/RunGrids.h"
#include "modelling/forms/ModellingForm.h"
#include "modelling/forms/ModellingFormWidgets.h"
#include "platform/qt/Win1252.h"

namespace modelling {
namespace {

// The texts are converted to Windows-1252 so that they can be compared with strings held in that
// encoding; position i in the result is item i of the box.
std::vector<std::string> ItemsOfBox(const QComboBox& box) {
  std::vector<std::string> items;
  for (int i = 0; i < box.count(); ++i) items.push_back(platform::ToWin1252(box.itemText(i)));
  return items;
}

// The first item showing the box's text (duplicate texts give the first of them).
std::optional<int32_t> ShownItemOf(const QComboBox& box) {
  return ItemIndexOf(ItemsOfBox(box), platform::ToWin1252(box.currentText()));
}

// The comparison is exact and case-sensitive, so a caption tested here, such as "CMP", must match
// the box's item text letter for letter, or its branch is silently not taken.
bool BoxShows(const QComboBox& box, const char* text) { return box.currentText() == QString::fromLatin1(text); }

void EnableAll(std::initializer_list<QWidget*> controls, bool enabled) {
  for (QWidget* control : controls) control->setEnabled(enabled);
}

ShownModelWindow ModelWindowBounds() {
  const ModelPlotState& v = ModelPlot;
  return {v.ModelXMin, v.ModelXMax, v.ModelZMin, v.ModelZMax};
}

}  // namespace

// --- Type boxes ------------------------------------------------------------------------------

int32_t TModellingForm::SetModelTypeBox(int32_t modelType, int32_t direction) {
  // Direction 1 reads the box and ignores the passed type; any other value shows the passed type.
  // Both ways then rebuild whatever depends on the type.
  if (direction == 1) {
    modelType = ModelTypeFromText(platform::ToWin1252(WaveTypeBox->currentText()));
  } else {
    // The blocker holds back the box's own signals, as the index may change twice here: first to
    // item 0, the fallback for a type without a text, then to the matching item.
    const QSignalBlocker quiet(WaveTypeBox);
    WaveTypeBox->setCurrentIndex(0);
    if (const std::optional<std::string> text = ModelTypeText(modelType)) {
      WaveTypeBox->setCurrentText(platform::FromWin1252(*text));
    }
  }
  // Both lists depend on the model type, so an item position in them means something only together
  // with the type they were filled for.
  modellingwidgets::ReplaceBoxItems(*SourceType, SourceTypeItems(modelType));
  modellingwidgets::ReplaceBoxItems(*BoundaryConditions, BoundaryItems(modelType));
  const bool electromagnetic = modelType < FirstSeismicModelType;
  // One of the two excitation panels is hidden and the other not. The transfers to and from the
  // records test this to decide how the component arrays are read.
  SeismicExcitation->setVisible(!electromagnetic);
  EMRExcitation->setVisible(electromagnetic);
  // Types 11 and 12 count as seismic but offer no choice of source or output components.
  const bool components = !electromagnetic && modelType != 11 && modelType != 12;
  SeismicSourceGroup->setVisible(components);
  OutputComponentsGroup->setVisible(components);
  // The check is cleared before it is hidden; otherwise a seismic model would keep a 3D setting
  // that the user can no longer see, and KeepControlsCurrent would copy it.
  if (!electromagnetic) FD3DCheckBox->setChecked(false);
  FD3DCheckBox->setVisible(electromagnetic);
  FD3DBox->setVisible(electromagnetic);
  SHModelMode = SHModelModeOf(modelType);
  return modelType;
}

// The source type is the item position itself, without a code table as for boundary and output. A
// text that matches no item reads as 0.
void TModellingForm::SetSourceTypeBox(int32_t& sourceType, int32_t direction) {
  if (direction == 1) {
    sourceType = ShownItemOf(*SourceType).value_or(0);
  } else {
    modellingwidgets::ShowBoxItem(*SourceType, sourceType);
  }
}

void TModellingForm::SetSignalTypeBox(int32_t& signalType, int32_t direction) {
  if (direction == 1) {
    signalType = ShownItemOf(*SignalType).value_or(0);
  } else {
    modellingwidgets::ShowBoxItem(*SignalType, signalType);
  }
}

void TModellingForm::SetBoundaryBox(int32_t& boundaryType, int32_t direction) {
  if (direction == 1) {
    // Boundary codes differ from item positions, so both directions go through the mapping
    // functions. The optional is passed on unresolved, which leaves the case of no matching item
    // to the mapping.
    boundaryType = BoundaryCodeFromItem(ShownItemOf(*BoundaryConditions));
  } else {
    modellingwidgets::ShowBoxItem(*BoundaryConditions, BoundaryItemOfCode(boundaryType));
  }
}

void TModellingForm::SetOutputTypeBox(int32_t& outputType, int32_t direction) {
  if (direction == 1) {
    outputType = OutputCodeFromItem(ShownItemOf(*OutputType));
  } else {
    modellingwidgets::ShowBoxItem(*OutputType, OutputItemOfCode(outputType));
  }
}

void TModellingForm::WaveTypeBoxChange() {
  // The entries are taken while the old type's excitation panel is still up, so its checks are
  // stored in that panel's layout. SetModelTypeBox may swap the panels afterwards.
  if (!GetParametersFromPanels() || !ModelData) return;
  ModelData->ModelType = SetModelTypeBox(ModelData->ModelType, 1);
  OpenModelTable();
  // The finite-difference record is brought in line with the new type before
  // ActualizeParameterPanels fills the fields from it; the other way round the fields would show
  // the old values.
  UpdateFDRasterFromModel(FDParameters, *ModelData, ModelWindowBounds());
  ActualizeParameterPanels();
  if (ModellingHandOver.RefreshModelTable) ModellingHandOver.RefreshModelTable();
}

void TModellingForm::BoundaryConditionsChange() {
  SetBoundaryBox(FDParameters.BoundaryCondition, 1);
  FreeSurfaceCheck->setEnabled(BoundaryConditions->currentIndex() != FreeSurfaceBoundaryItem);
}

void TModellingForm::SourceTypeChange() {
  // The source type is stored before the numbers are checked, so it is kept even when an entry is
  // refused.
  SetSourceTypeBox(FDParameters.SourceType, 1);
  if (!GetParametersFromPanels()) return;
  ShowFDStability();
  ActualizeParameterPanels();
}

void TModellingForm::OutputTypeChange() {
  // Here the numbers come first: a refused entry leaves the stored output code as it was.
  if (!GetParametersFromPanels()) return;
  SetOutputTypeBox(FDParameters.OutputType, 1);
  ActualizeParameterPanels();
}

void TModellingForm::ShowFDStability() {
  const FDCriteriaTexts texts = ShowFDCriteria();
  CriticalDeltaXLabel->setText(platform::FromWin1252(texts.CriticalDeltaX));
  CriticalDeltaTLabel->setText(platform::FromWin1252(texts.CriticalDeltaT));
  TimeStepLabel->setText(platform::FromWin1252(texts.TimeStepAtDeltaX));
}

// --- Records to panels ---------------------------------------------------------------------------

void TModellingForm::ActualizeParameterPanels() {
  TFDParameterRecord& fd = FDParameters;
  // The boxes show the codes the records hold, so that no run uses a type other than the one
  // shown.
  SetBoundaryBox(fd.BoundaryCondition, 0);
  SetSourceTypeBox(fd.SourceType, 0);
  SetSignalTypeBox(fd.SignalType, 0);
  SetOutputTypeBox(fd.OutputType, 0);

  // A second pass is needed when the first one replaces the output type, because the enabling
  // depends on it. With source type 2 and "CMP", pass one switches to "single line" and starts
  // again; pass two finds neither special output and turns both source fields off. The replacement
  // cannot recur, so the loop ends.
  for (bool again = true; again;) {
    again = false;
    DeleteRasterFilesCheck->setEnabled(!BackgroundCheck->isChecked());

    // Ray method panels.
    networkpanel->hide();
    // Everything the tracing type affects is first put back to its default, so that the switch
    // below only has to set what differs and nothing remains from the type chosen before.
    FDRayPanel->hide();
    WaveFrontPanel->hide();
    ModellingControls.ForceZeroParameters = false;
    EnableAll({RayFileNameEdit, RayFileNameLabel, RayOutputType, RayOutputTypeLabel}, true);
    // This must precede the switch, which then shows the panel of the forced tracing type. It also
    // keeps network tracing, which clears the reflections check, apart from the exploding
    // reflector, which sets it further down.
    if (BoxShows(*RayOutputType, "exploding reflector")) modellingwidgets::ShowBoxItem(*RayTracingType, FDVidaleTracing);
    Reflections_check->setEnabled(!BoxShows(*RayOutputType, "several shots"));
    switch (RayTracingType->currentIndex()) {
      case NetworkTracing:
        networkpanel->show();
        ModellingControls.ForceZeroParameters = true;
        Reflections_check->setChecked(false);
        break;
      case FDVidaleTracing:
        FDRayPanel->show();
        break;
      case WavefrontInversionTracing:
        FDRayPanel->hide();
        EnableAll({RayFileNameEdit, RayFileNameLabel, RayOutputType, RayOutputTypeLabel}, false);
        WaveFrontPanel->show();
        break;
      default:
        break;
    }

    // Finite-difference output geometry.
    const bool receiversOn = !BoxShows(*OutputType, "total wavefield") && !BoxShows(*OutputType, "several single lines");
    // The captions are reset on each pass, since an earlier constant offset or CMP choice may have
    // renamed them.
    SourceXLabel->setText(QStringLiteral("source x:"));
    SourceZLabel->setText(QStringLiteral("source z:"));
    UseSourceGeometry->setEnabled(false);
    const bool constantOffset = BoxShows(*OutputType, "ConstantOffset");
    const bool cmp = BoxShows(*OutputType, "CMP");
    bool sourceXOn = true;
    bool sourceZOn = true;
    // Constant offset and CMP are accepted only with source type 0. Any other source type drops
    // the output back to item 1, and the code is read back from the box so that record and box
    // agree.
    if ((constantOffset || cmp) && fd.SourceType != 0) {
      modellingwidgets::ShowBoxItem(*OutputType, 1);  // "single line"
      SetOutputTypeBox(fd.OutputType, 1);
      again = true;
      continue;
    }
    // The order of the branches matters. Constant offset and CMP reuse the source fields for other
    // quantities, so those stay enabled. Source type 0 with a plain output reaches no branch and
    // keeps both on. Source type 3 with "total wavefield" reaches the last one, where receiversOn
    // is false, and both go off.
    if (constantOffset) {
      SourceXLabel->setText(QStringLiteral("source-rec.offset"));
      SourceZLabel->setText(QStringLiteral("rec. increment"));
      UseSourceGeometry->setEnabled(true);
    } else if (cmp) {
      SourceXLabel->setText(QStringLiteral("CMP-position"));
      SourceZLabel->setText(QStringLiteral("rec. increment"));
    } else if (fd.SourceType == 2 || BoxShows(*OutputType, "several single lines")) {
      sourceXOn = sourceZOn = false;
    } else if (fd.SourceType == 1) {
      sourceXOn = false;
    } else if (fd.SourceType != 0) {
      sourceXOn = sourceZOn = receiversOn;
    }
    EnableAll({SourceXEdit, SourceXLabel}, sourceXOn);
    EnableAll({SourcezEdit, SourceZLabel}, sourceZOn);
    EnableAll({RecXStartEdit, RecXEndEdit, RecZStartEdit, RecZEndEdit}, receiversOn);
    for (QLabel* label : RecLabels) label->setEnabled(receiversOn);
    EnableAll({XZScaleEdit, XZScaleLabel}, BoxShows(*OutputType, "total wavefield"));
  }

  // Numbers, the frequency from the period first.
  ConvertFrequencyPeriod(FDNominalFrequency, fd.Period, false);
  LayerNumberEdit->setText(QString::number(ActLayer));
  // GetParametersFromPanels reads the same table back, so an entry in panelNumbers_ serves both
  // directions.
  for (const PanelNumber& number : panelNumbers_) ShowPanelNumber(number);
  // The unit follows the type in the record, while the excitation panels follow the type last
  // given to SetModelTypeBox; the two must be of the same kind for caption and panel to agree.
  const bool electromagnetic = fd.ModelType < FirstSeismicModelType;
  NomFrequencyLabel->setText(electromagnetic ? QStringLiteral("frequency[MHZ]") : QStringLiteral("frequency[HZ]"));
  NomFrequencyEdit->setToolTip(electromagnetic ? QStringLiteral("enter the main frequency in MHZ")
                                               : QStringLiteral("enter the main frequency in HZ"));

  // Excitation and registration of the panel shown.
  if (!EMRExcitation->isHidden()) {
    for (std::size_t i = 0; i < 6; ++i) {
      ExcitationInputs[i]->setChecked(fd.SourceComponents[i] >= 1);
      ExcitationOutputs[i]->setChecked(fd.OutputComponents[i] >= 1);
    }
  }
  // The seismic panel uses only the first entries of the arrays that the electromagnetic panel
  // fills with six. S wins if both sources are set, and P is shown if neither is: {1, 1} gives S,
  // {0, 0} gives P.
  if (!SeismicExcitation->isHidden()) {
    (fd.SourceComponents[1] > 0 ? SSource : PSource)->setChecked(true);
    VerDisplacement->setChecked(fd.OutputComponents[0] >= 1);
    HorDisplacement->setChecked(fd.OutputComponents[1] >= 1);
    FreeSurfaceCheck->setChecked(fd.FreeSurface == 1);
  }
  FDMinMaxFrequencyPanel->setVisible(SignalType->currentIndex() == KlauderSignalItem);

  // Tomography boxes.
  const TTomographyRecord& t = TomographyParameters;
  // Any nonzero flag shows as checked, but the way back writes only 0 or 1, so a stored 2 would
  // return as 1.
  StatCriterium->setChecked(t.StatCriterium != 0);
  CheckNoRayArea->setChecked(t.CheckNoRayArea != 0);
  Tomo3DCheck->setChecked(t.Tomo3D != 0);
  BeamBox->setChecked(t.Beam != 0);
  BeamWeightBox->setChecked(t.BeamWeight != 0);
  CurvedRay->setChecked(t.CurvedRay != 0);
  ForceIterationCheck->setChecked(t.ForceIteration != 0);
  FixFirstLayer->setChecked(t.FixFirstLayer != 0);
  MaxChangeForNewBestModel->setChecked(t.MaxChangeForNewBestModel != 0);
  EnableAll({StartCurvedRayEdit, StartCurvedRayLabel}, t.CurvedRay != 0);

  // Ray boxes and geometry.
  const TRayTracingRecord& r = RayParameters;
  CalcRaysCheck->setChecked(r.CalcRays);
  Exact_RaysCheck->setChecked(r.ExactRays);
  Smooth_RayCheck->setChecked(r.SmoothRays);
  const bool explodingReflector = BoxShows(*RayOutputType, "exploding reflector");
  const bool geometryOn = !BoxShows(*RayOutputType, "several shots") && !BoxShows(*RayOutputType, "data traveltimes") &&
                          RayTracingType->currentIndex() != WavefrontInversionTracing;
  // This sets the baseline for the geometry fields. The steps below only switch fields off again,
  // so they have to come after it.
  EnableAll({RaySourceXEdit, RaySourceXLabel, RaySourceZEdit, RaySourceZLabel, RaySourceYEdit, RaySourceYLabel,
             RayRecXSEdit, RayRecXEEdit, RayRecZSEdit, RayRecZEEdit, RayRecYSEdit},
            geometryOn);
  for (QLabel* label : RayRecLabels) label->setEnabled(geometryOn);
  if (!explodingReflector) {
    RayTracingType->setEnabled(!Ray3DCheckBox->isChecked());
  } else {
    // An exploding reflector fixes the ray choices: no 3D, reflections on, refractions off, and
    // the tracing type locked to the one forced above.
    Ray3DCheckBox->setChecked(false);
    Reflections_check->setChecked(true);
    RayTracingType->setEnabled(false);
    Refractions_check->setChecked(false);
    EnableAll({RaySourceXEdit, RaySourceXLabel, RaySourceZEdit, RaySourceZLabel}, false);
  }
  if (!BoxShows(*RaySourceZType, "value")) EnableAll({RaySourceZEdit, RaySourceZLabel}, false);
  // The receiver depth fields are usable only when depths are given as a value. Labels 2 and 3 are
  // switched with them, so the order of RayRecLabels matters.
  if (!BoxShows(*RayRecZType, "value")) {
    EnableAll({RayRecZSEdit, RayRecZEEdit, RayRecLabels[2], RayRecLabels[3]}, false);
  }
  const bool dataTravelTimes = BoxShows(*RayOutputType, "data traveltimes");
  SynDistancesCheck->setEnabled(dataTravelTimes);
  SingleFileForDataTravelTimes->setVisible(dataTravelTimes);
  // The copy is made last because the code above has itself changed checks and boxes.
  KeepControlsCurrent();
}

// --- Panels to records ---------------------------------------------------------------------------

bool TModellingForm::GetParametersFromPanels() {
  // A refused number ends the transfer before any check box is read, and the handlers stop on the
  // false result.
  if (!TakePanelNumbers(panelNumbers_)) return false;
  if (ModelData) {
    ModelData->Topography = TopographyBox->isChecked() ? 1 : 0;
    ModelData->Altitude = AltitudeBox->isChecked() ? 1 : 0;
  }
  TFDParameterRecord& fd = FDParameters;
  // The flag reverses the conversion made for display: the period is now derived from the
  // frequency, which needs the numbers taken first.
  ConvertFrequencyPeriod(FDNominalFrequency, fd.Period, true);
  // isHidden reports whether the panel itself was hidden, not whether it is on screen, so the test
  // also holds while the surrounding window or page is not showing.
  if (!EMRExcitation->isHidden()) {
    for (std::size_t i = 0; i < 6; ++i) {
      fd.SourceComponents[i] = ExcitationInputs[i]->isChecked() ? 1 : 0;
      fd.OutputComponents[i] = ExcitationOutputs[i]->isChecked() ? 1 : 0;
    }
  }
  if (!SeismicExcitation->isHidden()) {
    // Only entries 0 and 1 are rewritten for a seismic model; entries 2 to 5 keep what they held.
    fd.SourceComponents[0] = 0;
    fd.SourceComponents[1] = 0;
    if (PSource->isChecked()) fd.SourceComponents[0] = 1;
    if (SSource->isChecked()) fd.SourceComponents[1] = 1;
    fd.OutputComponents[0] = VerDisplacement->isChecked() ? 1 : 0;
    fd.OutputComponents[1] = HorDisplacement->isChecked() ? 1 : 0;
    fd.FreeSurface = FreeSurfaceCheck->isChecked() ? 1 : 0;
  }
  TTomographyRecord& t = TomographyParameters;
  t.StatCriterium = StatCriterium->isChecked() ? 1 : 0;
  t.CheckNoRayArea = CheckNoRayArea->isChecked() ? 1 : 0;
  t.Reserved94 = 0;
  t.Tomo3D = Tomo3DCheck->isChecked() ? 1 : 0;
  t.Beam = BeamBox->isChecked() ? 1 : 0;
  t.BeamWeight = BeamWeightBox->isChecked() ? 1 : 0;
  t.CurvedRay = CurvedRay->isChecked() ? 1 : 0;
  t.ForceIteration = ForceIterationCheck->isChecked() ? 1 : 0;
  t.FixFirstLayer = FixFirstLayer->isChecked() ? 1 : 0;
  t.MaxChangeForNewBestModel = MaxChangeForNewBestModel->isChecked() ? 1 : 0;
  TRayTracingRecord& r = RayParameters;
  r.CalcRays = CalcRaysCheck->isChecked();
  r.ExactRays = Exact_RaysCheck->isChecked();
  r.SmoothRays = Smooth_RayCheck->isChecked();
  KeepControlsCurrent();
  return true;
}

// Copies widget states into plain records, from which they can be read without the form. The copy
// is as fresh as the last panel refresh or successful transfer; a click in between does not reach
// it by itself. Box indices are -1 when nothing is selected.
void TModellingForm::KeepControlsCurrent() {
  ModellingControlState& c = ModellingControls;
  c.WindowCreated = true;
  c.TopographyBox = TopographyBox->isChecked();
  c.FD3DCheckBox = FD3DCheckBox->isChecked();
  c.FileNameEdit = platform::ToWin1252(FileNameEdit->text());
  c.FDButtonDown = FDButton->isChecked();
  c.TomographyButtonDown = TomographyButton->isChecked();
  c.Tomo3DCheckBox = Tomo3DCheck->isChecked();
  c.FinalModelEdit = platform::ToWin1252(FinalModelEdit->text());
  c.Ray3DCheckBox = Ray3DCheckBox->isChecked();
  c.RayTracingTypeIndex = RayTracingType->currentIndex();
  c.RayOutputType = platform::ToWin1252(RayOutputType->currentText());
  c.RayFileNameEdit = platform::ToWin1252(RayFileNameEdit->text());
  c.RaySourceZType = platform::ToWin1252(RaySourceZType->currentText());
  c.RayRecZType = platform::ToWin1252(RayRecZType->currentText());
  c.PodvinCheckBox = RayPodvin->isChecked();
  c.LayerTypeBox = LayerTypeBox->currentIndex();
  c.SetChangeBox = SetChangeBox->currentIndex();
  c.RayParameterMenu = rayParameter1->isChecked();
  ModellingSettings.CheckDoRaster = CheckDoRaster->isChecked();
}

// --- Small switches --------------------------------------------------------------------------

// The altitude axis takes the room of a left margin at the next redraw, which reads the head's
// flag.
void TModellingForm::AltitudeBoxClick() {
  if (ModelData) ModelData->Altitude = AltitudeBox->isChecked() ? 1 : 0;
  // The name is cleared whether or not a model is loaded.
  TomographyDataFileName.clear();
}

void TModellingForm::ExitListBox1Click() {
  ListBox1->clear();
  ListBox1->hide();
  ExitListBox1->hide();
}

// Rewrites just these two fields from the record, so entries not yet taken from other fields
// survive, which a full panel refresh would overwrite.
void TModellingForm::ShowRayYRange() {
  Ray3DYMinEdit->setText(platform::FromWin1252(PanelNumberText(RayParameters.YMin, PanelNumberKind::Double)));
  Ray3DYMaxEdit->setText(platform::FromWin1252(PanelNumberText(RayParameters.YMax, PanelNumberKind::Double)));
}

}  // namespace modelling
