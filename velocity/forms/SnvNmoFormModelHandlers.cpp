// The handlers of the CMP velocity analysis window around its model: loading and resetting the
// model, the layer table and the second model, the options of the travel-time curves, the
// reflection types, the shot position and the VSP receiver offset, and the VSP options.
#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

#include "pickfiles/PickSetOperations.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "velocity/VelocityState.h"
#include "velocity/forms/NmoEditNumbers.h"
#include "velocity/forms/SnvNmoForm.h"

namespace velocity {
namespace {

// Turns clicks and edits of the window into changes of NmoModel, NmoWindow, the file header and
// the plot options, and then starts the redraw that fits. Edits of numbers and models end in
// ReplotDataAndDerivedImages, while choices that change the kind of curves or velocities go
// through Reset1Click. The item of ReflectionTypeGroupBox steers much of this: with kVsp the two
// position edits also write to the file header. An empty DataFileNames[8] means that no gather is
// loaded, and then the loaded travel-time picks carry the typed positions.
constexpr int32_t kReflection = 0;
constexpr int32_t kRefraction = 1;
constexpr int32_t kVsp = 2;
constexpr const char* kModelFilter = "1D-model(*.vel)|*.vel";

// The file chosen in the model dialog (project's ROHDATA), empty when cancelled.
std::string ChooseModelFile(const std::string& proposed) {
  platform::FileDialogRequest request;
  request.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA") + "/";
  request.fileName = proposed;
  request.filter = kModelFilter;
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  return chosen.empty() ? std::string() : chosen.front();
}

// The text is still being typed: it ends with the decimal separator.
bool EndsWithDecimalSeparator(const std::string& text) {
  // With a point as separator "12." gives true and "12.5" false. An empty text gives false, so a
  // caller that must not replot on it has to test for it separately.
  return !text.empty() && text.back() == shell::DecimalSeparator();
}

}  // namespace

void TSnvNmoForm::loadmodel1Click() {
  NmoModelState& m = NmoModel;
  const std::string chosen = ChooseModelFile(m.ModelFileName);
  if (!chosen.empty()) m.ModelFileName = chosen;
  // A cancelled dialog reloads the current model file.
  LoadModelIntoWindow(true, false);
  ReplotDataAndDerivedImages(true);
}

void TSnvNmoForm::ResetModelClick() {
  if (!platform::AskYesNo("do you wish to reset the velocity model")) return;
  LoadModelIntoWindow(false, true);
  FormPaint();
}

void TSnvNmoForm::modelspreadsheet1Click() {
  ModelSpreadsheet->setVisible(modelspreadsheet1->isChecked());
  if (modelspreadsheet1->isChecked()) ShowLayerTable();
}

void TSnvNmoForm::showsecondmodel1Click() {
  // A cancelled dialog stores an empty name, and ReplotDerivedViews then leaves the second model
  // out. The dialog starts without a proposed name, unlike the one for the main model.
  if (showsecondmodel1->isChecked()) NmoModel.SecondModelFileName = ChooseModelFile("");
  LoadDataClick(Reset1);
}

void TSnvNmoForm::CalculateMultiplesClick() { ReplotDataAndDerivedImages(false); }

void TSnvNmoForm::ShotPositionEditChange() {
  NmoWindowState& w = NmoWindow;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::string text = platform::ToWin1252(ShotPositionEdit->text());
  // The typed number goes straight into CurveShotPosition, from where NmoSettings hands it to the
  // NMO correction. A refused text ends the handler before the header or the picks are touched.
  if (!ReadRealEdit(ShotPositionEdit, w.CurveShotPosition)) return;
  if (ReflectionTypeGroupBox->ItemIndex() == kVsp) {
    h.ShotPosition = w.CurveShotPosition;
    // Without a gather the picks' ranges keep the typed shot position.
    if (h.DataFileNames[8].empty() && w.TravelTimePickCount > 1 && !w.LoadedTravelTimes.LineGraphValues.empty()) {
      w.LoadedTravelTimes.LineGraphValues[0].SourceX = h.ShotPosition;
    }
  }
  // The position is already stored here and only the replot waits, so that half-typed input such
  // as "12." does not redraw the images.
  if (text.empty() || EndsWithDecimalSeparator(text)) return;
  ReplotDataAndDerivedImages(true);
}

void TSnvNmoForm::ModelPositionEditChange() {
  NmoWindowState& w = NmoWindow;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Outside VSP this edit is one of the ordinary panel edits and is read together with them. The
  // header's ConstantStart stays as it is.
  if (ReflectionTypeGroupBox->ItemIndex() != kVsp) {
    ReadPanelEdits();
    return;
  }
  const std::string text = platform::ToWin1252(ModelPositionEdit->text());
  if (w.FillingEdits) return;
  float offset = static_cast<float>(h.ConstantStart);
  if (!ReadRealEdit(ModelPositionEdit, offset)) return;
  // The number is read into a local first, and the header and the picks take it only when the text
  // counts as a value.
  if (shell::IsValueText(text)) {
    h.ConstantStart = offset;
    if (h.DataFileNames[8].empty() && w.TravelTimePickCount > 1 && !w.LoadedTravelTimes.LineGraphValues.empty()) {
      w.LoadedTravelTimes.LineGraphValues[0].ReceiverX = offset;
    }
  }
  if (EndsWithDecimalSeparator(text)) return;
  ReplotDataAndDerivedImages(true);
}

void TSnvNmoForm::ReflectionTypeGroupBoxClick() {
  const int32_t type = ReflectionTypeGroupBox->ItemIndex();
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // Dip correction is switched off together with its angle list before the refraction curves are
  // drawn.
  if (type == kRefraction && DipCorrectButton->isChecked()) {
    DipCorrectButton->setChecked(false);
    DipAngles->hide();
  }
  // Both labels get their ordinary texts first, so that leaving VSP restores them and the VSP
  // branch has only to overwrite them.
  ModelPositionLabel->setText(QStringLiteral("model pos."));
  ShotPositionLabel->setText(QStringLiteral("shot pos."));
  if (type == kVsp) {
    // The flag is global: MouseToCoordinates swaps time and distance by it, so the other branch
    // has to clear it again.
    g.Rotate90Degree = true;
    if (!h.DataFileNames[8].empty()) {
      MaxDepthEdit->setText(platform::FromWin1252(shell::FormatGeneral(h.ProfileEnd, 7)));
    }
    {
      const QSignalBlocker quiet(VelocityGroupBox);  // the reset below replots once
      VelocityGroupBox->SetItemIndex(1);
    }
    VSPPanel->show();
    RefractionPanel->hide();
    ReflectionPanel->hide();
    ShotPositionLabel->setText(QStringLiteral("shot offset"));
    ModelPositionLabel->setText(QStringLiteral("rec. offset"));
  } else {
    g.Rotate90Degree = false;
    VSPPanel->hide();
    RefractionPanel->setVisible(type == kRefraction);
    ReflectionPanel->setVisible(type == kReflection);
  }
  // isHidden tells what was set on the panel itself. isVisible would also be false while the
  // window is not yet shown, and the check box would then be disabled wrongly.
  SemblanceHeterCorr->setEnabled(!ReflectionPanel->isHidden());
  Reset1Click();
}

void TSnvNmoForm::VelocityGroupBoxClick() { Reset1Click(); }

void TSnvNmoForm::SemblanceHeterCorrClick() { Reset1Click(); }

void TSnvNmoForm::VSPDirectInversionClick() { Reset1Click(); }

void TSnvNmoForm::VSPLocalVelColorClick() {
  const platform::Color current = VspLocalVelocityColor();
  ColorDialog1->setCurrentColor(QColor(platform::RedOf(current), platform::GreenOf(current), platform::BlueOf(current)));
  if (ColorDialog1->exec() != QDialog::Accepted) return;
  QPalette palette = VSPLocalVelColor->palette();
  // The chosen colour is kept as the button's own text colour. No replot is started here, so it
  // shows in the images with the next redraw.
  palette.setColor(QPalette::ButtonText, ColorDialog1->currentColor());
  VSPLocalVelColor->setPalette(palette);
}

void TSnvNmoForm::VSPtraveltimedifferences1Click() {
  // The travel-time differences belong to VSP only. Taking the check mark back here makes the two
  // lines below hide the grid and skip the reset.
  if (ReflectionTypeGroupBox->ItemIndex() != kVsp) VSPtraveltimedifferences1->setChecked(false);
  StringGrid1->setVisible(VSPtraveltimedifferences1->isChecked());
  if (VSPtraveltimedifferences1->isChecked()) Reset1Click();
}

void TSnvNmoForm::SortTravelTimesByDistanceClick() {
  NmoWindowState& w = NmoWindow;
  // Both sorts work in place on picks 1 to TravelTimePickCount. Clearing the check box sorts by
  // trace number instead of undoing the earlier sort.
  if (SortTravelTimesByDistance->isChecked()) {
    picks::SortPicksByDistance(1, w.TravelTimePickCount, w.LoadedTravelTimes);
  } else {
    picks::SortPicksByTraceNumber(1, w.TravelTimePickCount, w.LoadedTravelTimes);
  }
}

}  // namespace velocity
