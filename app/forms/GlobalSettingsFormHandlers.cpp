// Handlers of the global settings dialog's controls: each stores its control's value into
// its setting at once.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "analysis/forms/DataAnalysis.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "app/forms/ShellFormsState.h"
#include "shell/state/ShellState.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/GlobalSettings.h"
#include "shell/state/GlobalState.h"
#include "shell/text/NumberFormat.h"
#include "app/forms/GlobalSettingsForm.h"
#include "app/forms/GlobalSettingsFormSupport.h"
#include "velocity/CoreData.h"
#include "velocity/VelocityState.h"

namespace shell {
namespace {

// Settings texts are held in Windows-1252, one byte for a character. That is why the handlers
// below may cut them by position, as with text[0] or substr(2).
std::string SettingsEditText(const QLineEdit* edit) { return platform::ToWin1252(edit->text()); }

// The messages of the platform's number conversion, shown for a text that is not a number.
void ShowSettingsNotAFloat(const std::string& text) {
  platform::ShowError("'" + text + "' is not a valid floating point value");
}
void ShowSettingsNotAnInteger(const std::string& text) {
  platform::ShowError("'" + text + "' is not a valid integer value");
}

// The numeric text of an edit into an integer setting: "" and "-" leave the value as it is;
// any other text is converted as a floating-point number and rounded to the nearest integer
// (half to even). A text that is not a number, or a number beyond the integer range, is
// reported and leaves the value as it is.
void StoreSettingsRoundedNumber(const QLineEdit* edit, int32_t& value) {
  const std::string text = SettingsEditText(edit);
  // Leaves quietly for a text that is still being typed, such as the "-" before "-5", so no
  // message interrupts the input.
  if (!IsValueText(text)) return;
  const std::optional<double> number = TextToFloat(text);
  if (!number) {
    ShowSettingsNotAFloat(text);
    return;
  }
  // In the default rounding mode ties go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
  const double rounded = std::nearbyint(*number);
  // The check comes before the cast because converting a double outside the int32_t range is
  // undefined. It is written as a negation so that NaN, for which both comparisons are false, is
  // refused too. 2147483647.4 rounds down and passes; 2147483647.5 rounds to 2147483648 and is
  // reported.
  if (!(rounded >= std::numeric_limits<int32_t>::min() && rounded <= std::numeric_limits<int32_t>::max())) {
    ShowSettingsNotAnInteger(text);
    return;
  }
  value = static_cast<int32_t>(rounded);
}

// Unlike StoreSettingsRoundedNumber this has no early exit for "" or "-"; such a text goes to
// TextToInteger, and a failed conversion shows the message.
void StoreSettingsIntegerText(const std::string& text, int32_t& value) {
  if (!TextToInteger(text, value)) ShowSettingsNotAnInteger(text);
}

// The counterpart for single-precision settings: TextToSingle writes the value, and a failure is
// reported as an invalid floating point text.
void StoreSettingsSingleText(const std::string& text, float& value) {
  if (!TextToSingle(text, value)) ShowSettingsNotAFloat(text);
}

}  // namespace

// --- Cores, tape and picks --------------------------------------------------------------------

void TGlobalSettingsForm::BarSizeEditChange() {
  int32_t& size = GlobalSettings.CoreBarSize;
  StoreSettingsRoundedNumber(BarSizeEdit, size);
  // The reference is to the setting itself, so the clamp applies even when the text was refused.
  // An entry of 700 is stored as 500 and -3 as 0, while the edit keeps showing what was typed.
  size = std::clamp(size, 0, 500);
}

void TGlobalSettingsForm::ShowCoreBorderClick() {
  GlobalSettings.ShowCoreBorder = BooleanToInt(ShowCoreBorder->isChecked());
}

void TGlobalSettingsForm::ShowCoreLabelClick() {
  GlobalSettings.ShowCoreLabel = BooleanToInt(ShowCoreLabel->isChecked());
}

void TGlobalSettingsForm::CoreUseXYTraceHeaderCoordinatesClick() {
  const std::string& primaryFile = FileHeader.DataFileNames[1];
  velocity::CoreOptions.UseXYTraceHeaderCoordinates = CoreUseXYTraceHeaderCoordinates->isChecked();
  // The assignment runs when the option is switched on and a primary file is named. Switching it
  // off clears the flag and leaves the cores where they were assigned.
  if (CoreUseXYTraceHeaderCoordinates->isChecked() && !primaryFile.empty()) {
    velocity::AssignCoresToTracesByCoordinates(primaryFile);
  }
}

void TGlobalSettingsForm::SCSIIDEditChange() {
  StoreSettingsIntegerText(SettingsEditText(SCSIIDEdit), GlobalSettings.SCSIID);
}

void TGlobalSettingsForm::SCSIWaitEditChange() {
  StoreSettingsIntegerText(SettingsEditText(SCSIWaitEdit), GlobalSettings.SCSIWait);
}

void TGlobalSettingsForm::PickDisplayEditChange() {
  int32_t& step = GlobalSettings.PickDisplayStep;
  StoreSettingsRoundedNumber(PickDisplayEdit, step);
  // Picks are plotted in steps of this size, so a step below 1 makes no sense; 0 and negative
  // entries become 1.
  if (step <= 0) step = 1;
}

void TGlobalSettingsForm::PickCorrectTracesEditChange() {
  int32_t& traces = GlobalSettings.PickCorrectTraces;
  StoreSettingsRoundedNumber(PickCorrectTracesEdit, traces);
  // Here 0 is kept and just negative numbers are raised to it, in contrast to the pick step above.
  if (traces < 0) traces = 0;
}

void TGlobalSettingsForm::PlotPicksOnSecondLineClick() {
  GlobalSettings.PlotPicksOnSecondLine = PlotPicksOnSecondLine->isChecked();
}

void TGlobalSettingsForm::DecimalPointNumberEditChange() {
  // No limit is needed after reading, as the spin keeps its value within 0 to 10.
  GlobalSettings.PickDecimalPlaces = DecimalPointNumberEdit->value();
}

void TGlobalSettingsForm::PointNumberEditChange() { GlobalSettings.PickPlaces = PointNumberEdit->value(); }

void TGlobalSettingsForm::PickCorrXYCoordEditChange() {
  GlobalSettings.PickCorrXYCoordBin = PickCorrXYCoordEdit->value();
}

void TGlobalSettingsForm::PickColorPanelClick() {
  GlobalSettingsState& s = GlobalSettings;
  // Works on a copy, so the setting changes at the very end. When ChooseColor returns false the
  // method leaves before the buttons or the setting are touched.
  platform::Color color = s.PicksColor;
  if (!ChooseColor(s.PicksColor, color)) return;
  SetSettingsFontColor(PickColorPanel, color);
  // The 2D window's own pick colour button follows unless the picks take their colours from
  // the layer shows or from their codes.
  if (!s.PickUseLayerShowColors && !s.PickUseCode && analysis::DataAnalysis != nullptr) {
    // The search starts at the 2D window and not at this dialog, because both have a button of
    // this name. Asking for a QWidget finds it whatever its button class is; without a match
    // nothing happens.
    if (auto* button = analysis::DataAnalysis->findChild<QWidget*>(QStringLiteral("PickColorPanel"))) {
      SetSettingsFontColor(button, color);
    }
  }
  s.PicksColor = color;
}

void TGlobalSettingsForm::PickSymbolsClick() {
  GlobalSettingsControls.PickSymbols.ItemIndex = PickSymbols->ItemIndex();
}

// --- CMP velocity analysis --------------------------------------------------------------------

void TGlobalSettingsForm::CMPVelModelDividorEditChange() {
  // The spin's 10 to 100 percent become 0.1 to 1.0, for example 25 becomes 0.25.
  GlobalSettings.CMPDisplayScale = std::clamp(static_cast<float>(CMPVelModelDividorEdit->value()) / 100.0F, 0.0F, 1.0F);
  // Also takes the values of the NMO and analysis spins, so one run of this handler brings all
  // three scales up to date. This happens before the early returns, so the scales are stored even
  // when no window redraws.
  velocity::CmpDisplayFactors = {CMPNMOEnsemblesFactor->value(), CMPAnalysisFactor->value()};
  // The CMP window redraws with the new scales when it is open and asked to follow.
  if (!CMPUpdate->isChecked()) return;
  QWidget* cmpWindow = FindSettingsNeighbourForm("SnvNmoForm");
  if (cmpWindow == nullptr || !cmpWindow->isVisible()) return;
  // The button is found by its object name and clicked as a user would do it, which runs whatever
  // is connected to it. A renamed or disabled button means no redraw and no message.
  if (auto* redraw = cmpWindow->findChild<QAbstractButton*>(QStringLiteral("SpeedButton10"))) redraw->click();
}

void TGlobalSettingsForm::CMPVelCurvesSizeEditChange() {
  StoreSettingsIntegerText(SettingsEditText(CMPVelCurvesSizeEdit), GlobalSettings.CMPCurvesSize);
}

void TGlobalSettingsForm::CMPVelCurvesColorClick() {
  platform::Color color = GlobalSettings.CMPCurvesColor;
  // The same order as for the picks: a false return changes nothing, otherwise first the button is
  // recoloured and then the setting is written.
  if (!ChooseColor(GlobalSettings.CMPCurvesColor, color)) return;
  SetSettingsFontColor(CMPVelCurvesColor, color);
  GlobalSettings.CMPCurvesColor = color;
}

void TGlobalSettingsForm::CMPVelCurvesPenSizeEditChange() {
  int32_t& penSize = GlobalSettings.CMPCurvesPenSize;
  StoreSettingsIntegerText(SettingsEditText(CMPVelCurvesPenSizeEdit), penSize);
  // Keeps the setting within the 1 to 5 pixels promised by the hint: 0 is stored as 1 and 9 as 5.
  penSize = std::clamp(penSize, 1, 5);
}

void TGlobalSettingsForm::CMPRepaintClick() { GlobalSettings.CMPRepaintImages = BooleanToInt(CMPRepaint->isChecked()); }

// --- General ----------------------------------------------------------------------------------

void TGlobalSettingsForm::ScrollSizeComboChange() {
  // The fraction "1/n": n from the third character on.
  const std::string text = platform::ToWin1252(ScrollSizeCombo->currentText());
  int32_t& size = GlobalSettings.ScrollSize;
  // For "1/20" the text from index 2 on is "20". The length test is needed because substr(2)
  // throws for a text shorter than two characters; such a short text is passed on as an empty
  // string. The first two characters themselves are not checked.
  StoreSettingsIntegerText(text.size() > 2 ? text.substr(2) : std::string(), size);
  // A typed "1/0" must not become a scroll step of nothing.
  size = LimitedScrollSize(size);
}

void TGlobalSettingsForm::HypEdit5Change() {
  int32_t& delay = GlobalSettings.PlotDelay;
  StoreSettingsRoundedNumber(HypEdit5, delay);
  // A delay of 1 stands for no delay, so it is the lowest value stored.
  if (delay <= 0) delay = 1;
}

void TGlobalSettingsForm::DecimalSeparatorEditChange() {
  const std::string text = SettingsEditText(DecimalSeparatorEdit);
  // An empty edit, as while the character is being replaced, leaves the separator in use; text[0]
  // would have no character to offer.
  if (!text.empty()) SetDecimalSeparator(text[0]);
}

void TGlobalSettingsForm::SynchronizeScrollClick() {
  GlobalSettings.SynchronizeScrolling = BooleanToInt(SynchronizeScroll->isChecked());
}

void TGlobalSettingsForm::CompletePlotScrollClick() {
  GlobalSettings.CompletePlotScroll = BooleanToInt(CompletePlotScroll->isChecked());
}

void TGlobalSettingsForm::CheckDiskSpaceClick() {
  GlobalSettings.CheckDiskSpaceSetting = BooleanToInt(CheckDiskSpace->isChecked());
  // The choice is kept twice, as an integer in the settings and as a flag in FileHeader. Both have
  // to change together.
  FileHeader.CheckDiskSpace = CheckDiskSpace->isChecked();
}

void TGlobalSettingsForm::KeepExistingParFilesClick() {
  GlobalSettings.KeepExistingParFiles = BooleanToInt(KeepExistingParFiles->isChecked());
}

void TGlobalSettingsForm::DoubleCheckFileFilterClick() {
  FileFilters.DoubleCheckFileFilter = BooleanToInt(DoubleCheckFileFilter->isChecked());
}

void TGlobalSettingsForm::WhiteBackgroundForFreeDatarangeClick() {
  plot::PlotHost.WhiteBackgroundForFreeDatarange = WhiteBackgroundForFreeDatarange->isChecked();
}

void TGlobalSettingsForm::BitmapSizeEditChange() {
  // From kbyte to bytes: 4000 gives 4096000. The spin's maximum of 320000 keeps the product within
  // int.
  GlobalSettings.MaxBitmapBytes = LimitedMaxBitmapBytes(1024 * BitmapSizeEdit->value());
  // Derived from the limited byte count just stored and the colour depth of the display, so it has
  // to be computed after the line above.
  Globals.MaxBitmapPixels = MaxBitmapPixelsFor(GlobalSettings.MaxBitmapBytes, Display.DisplayBitsPerPixel);
}

// Takes the real text of the edit, even while the echo mode masks it on screen.
void TGlobalSettingsForm::GPSMapAPIKeyChange() { GlobalSettings.GPSMapAPIKey = SettingsEditText(GPSMapAPIKey); }

void TGlobalSettingsForm::GPSMapAPIKeyOwnClick() {
  const bool own = GPSMapAPIKeyOwn->isChecked();
  GlobalSettings.GPSMapOwnKey = BooleanToInt(own);
  // The key can be edited just while the user's own key is in use; label and edit change together.
  GPSMapAPIKey->setEnabled(own);
  GPSMapAPIKeyLabel->setEnabled(own);
}

// --- Layer shows ------------------------------------------------------------------------------

void TGlobalSettingsForm::LayerShowColorEditChange() {
  // Loads the selected layer into the colour button and the two boxes. Should setChecked set off
  // the click handlers, they write the state just read back to the same layer, since the spin
  // already holds the new number.
  const int layer = LayerShowColorEdit->value();
  SetSettingsFontColor(LayerShowColorA, LayerShow.LayerShowColors[layer]);
  LayerShowThickA->setChecked(LayerShow.LayerThickFlags[layer] != 0);
  LayerShowDashA->setChecked(LayerShow.LayerDashFlags[layer] != 0);
}

void TGlobalSettingsForm::LayerShowColorAClick() {
  platform::Color& layerColor = LayerShow.LayerShowColors[LayerShowColorEdit->value()];
  platform::Color color = layerColor;
  // On a false return the layer keeps its colour. layerColor refers to the array element itself,
  // so the assignment below changes the layer directly.
  if (!ChooseColor(layerColor, color)) return;
  layerColor = color;
  // Reloads the controls from the arrays, which gives the button the new colour.
  LayerShowColorEditChange();
}

void TGlobalSettingsForm::LayerShowThickAClick() {
  // The layer number is read from the spin at the time of the click, so the flag goes to the layer
  // now on display.
  LayerShow.LayerThickFlags[LayerShowColorEdit->value()] = LayerShowThickA->isChecked() ? 1 : 0;
}

void TGlobalSettingsForm::LayerShowDashAClick() {
  LayerShow.LayerDashFlags[LayerShowColorEdit->value()] = LayerShowDashA->isChecked() ? 1 : 0;
}

// --- Modelling and comment markers ------------------------------------------------------------

void TGlobalSettingsForm::ModDefDistDimClick() { SelectModDefDistDim(ModDefDistDim->ItemIndex()); }

void TGlobalSettingsForm::ModMaxDistanceForLineCombinationChange() {
  // The number is stored without a limit on its sign or size.
  StoreSettingsSingleText(SettingsEditText(ModMaxDistanceForLineCombination), GlobalSettings.TravelTimeLineMaxDistance);
}

void TGlobalSettingsForm::CommentMarkerEditChange() {
  // The whole text is the marker sign, so an emptied edit stores an empty marker.
  GlobalSettings.ConstructionChangeMarker = SettingsEditText(CommentMarkerEdit);
}

void TGlobalSettingsForm::CommentMarkerTransparentClick() {
  GlobalSettings.CommentMarkerTransparent = BooleanToInt(CommentMarkerTransparent->isChecked());
}

// Stored as a position, 0 for the rectangle and 1 for the dashed line, and in
// GlobalSettingsControls like the pick symbol, not in GlobalSettings.
void TGlobalSettingsForm::MarkerTypeClick() { GlobalSettingsControls.MarkerType.ItemIndex = MarkerType->ItemIndex(); }

void TGlobalSettingsForm::CommentMarkerUpdateGPSFileClick() {
  GlobalSettings.CommentMarkerUpdateGPSFile = BooleanToInt(CommentMarkerUpdateGPSFile->isChecked());
}

void TGlobalSettingsForm::CommentMarkerFileFromDataFileNameClick() {
  GlobalSettings.CommentMarkerFileFromDataFileName = BooleanToInt(CommentMarkerFileFromDataFileName->isChecked());
}

}  // namespace shell
