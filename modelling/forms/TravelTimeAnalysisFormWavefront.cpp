// The travel-time window's "wavefront-inversion": for layer 1 the first-layer model built here
// and shown in the modelling window, for deeper layers the combined curve handed to the
// modelling window's inversion.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <optional>
#include <string>

#include "modelling/ModelFile.h"
#include "modelling/ModellingState.h"
#include "modelling/WavefrontInversionStart.h"
#include "modelling/forms/ModellingForm.h"
#include "modelling/forms/ModellingFormsState.h"
#include "modelling/forms/TravelTimeAnalysisForm.h"
#include "platform/Prompter.h"
#include "plot/Units.h"
#include "shell/state/ShellState.h"

namespace modelling {
namespace {

// The modelling window as the program creates it; nullptr while no hook is installed.
TModellingForm* OpenModellingWindowForInversion() {
  if (ModellingForm == nullptr && TravelTimeDialogs.OpenModellingWindow) TravelTimeDialogs.OpenModellingWindow();
  return ModellingForm;
}

// Shown, or when it is open already, its showing handler run again so that it reads the start
// mode and the new model.
void ShowModellingWindow(TModellingForm* window) {
  if (window == nullptr) return;
  if (window->isVisible()) {
    window->FormShow();
  } else {
    window->show();
  }
  window->raise();
}

// The modelling window's type, topography and altitude boxes as the first-layer model says.
void ShowFirstLayerSettings(TModellingForm& window, const TModelRecord& model, const QString& reference) {
  const QSignalBlocker quietType(window.WaveTypeBox);
  const QSignalBlocker quietTopography(window.TopographyBox);
  const QSignalBlocker quietAltitude(window.AltitudeBox);
  window.WaveTypeBox->setCurrentText(model.ModelType == 0 ? QStringLiteral("electromagnetic")
                                                          : QStringLiteral("seismic(elastic)"));
  window.TopographyBox->setChecked(model.Topography != 0);
  window.AltitudeBox->setChecked(model.Altitude != 0);
  window.AltitudeReferenceEdit->setText(reference);
}

}  // namespace

void TTravelTimeAnalysisForm::SpeedWavefrontInversionClick() {
  TravelTimeSetState& d = TravelTimeData;
  TravelTimeWindowState& w = TravelTimeWindow;
  if (ReceiverYCoordinatesDiffer(d.TravelTimes(), d.TravelTimeCount())) {
    platform::ShowWarning("rec y-coordinates must be identical - please use option project on x-coord. (under Edit)");
  }
  TModellingForm* window = OpenModellingWindowForInversion();
  ReadLayerAndShotNumbers();
  if (w.ActLayerNumber != 1) {
    ModellingOpenMode = 1;
    ShowModellingWindow(window);
    return;
  }

  const std::optional<double> reference = TypedBoxNumber(*AltitudeReferenceEdit);
  if (!reference) return;
  shell::FileHeader.TimeDimension = d.TravelTimes().LineGraphHeader.TimeDimension;
  float velocityFactor = 1;
  float timeFactor = 1;
  shell::ShortString velocityUnit;
  plot::GetVelocityUnitAndFactors(velocityFactor, timeFactor, velocityUnit, false);

  if (!ModelData) AllocateModelData();
  ClearModelLayers(*ModelData, true);
  int32_t shotStep = FirstLayerShotStep(w.LastShotNumber, OneVelocityPerShot->isChecked());
  if (shotStep > 1 && !OneVelocityPerShot->isChecked() &&
      platform::AskYesNo("total number of shots exceeds max. number of layerpoints - do you want to activate the "
                         "option 1 velocity/shot?")) {
    OneVelocityPerShot->setChecked(true);
    shotStep = FirstLayerShotStep(w.LastShotNumber, true);
  }

  FirstLayerOptions options;
  options.Topography = TopographyBox->isChecked();
  options.Altitude = AltitudeBox->isChecked() && options.Topography;
  options.AltitudeReference = static_cast<float>(*reference);
  options.MeanTopography = MeanTopographyBox->isChecked();
  options.MeanTopographyHalfWidth = MeanTopographyValue->value();
  options.SmoothInversion = SmoothInversion->isChecked();
  options.OneVelocityPerShot = OneVelocityPerShot->isChecked();
  options.VelocityFactor = velocityFactor;
  options.Electromagnetic = shell::FileHeader.TimeDimension == "ns";
  const FirstLayerOutcome outcome =
      BuildFirstLayerModel(*ModelData, d.TravelTimes(), d.TravelTimeCount(), w, options, shotStep);
  if (outcome.ShotsDroppedBoundaryFull > 0) {
    platform::ShowWarning(std::to_string(outcome.ShotsDroppedBoundaryFull) +
                          " shot(s) gave no point: layer boundary 1 holds at most 250 points");
  }
  if (window != nullptr) ShowFirstLayerSettings(*window, *ModelData, AltitudeReferenceEdit->text());
  ModellingOpenMode = 2;
  ShowModellingWindow(window);
}

}  // namespace modelling
