/*
 * Ties the controls of the global settings dialog to the shared settings in both directions. The
 * constructor builds the controls and connects them, FormCreate later loads the check boxes and
 * radio groups once, and FormActivate refills the text and spin fields at every activation. Edits
 * travel back through the change handlers or through small lambdas that write straight into the
 * option states of other modules. Because the signals are already connected when values are
 * loaded, filling a field from code can run its handler just as typing does.
 */
#include "app/forms/GlobalSettingsForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "analysis/forms/DataAnalysis.h"
#include "app/forms/GlobalSettingsFormSupport.h"
#include "modelling/ModellingState.h"
#include "pickfiles/PickState.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/ScrolledForm.h"
#include "platform/qt/Win1252.h"
#include "plot/GeneralNumberFormat.h"
#include "plot/PlotOptionSetup.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/GlobalSettings.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "velocity/VelocityState.h"

namespace shell {

QColor SettingsQColor(platform::Color color) {
  return QColor(platform::RedOf(color), platform::GreenOf(color), platform::BlueOf(color));
}

// Sets both text roles, because buttons draw with ButtonText while labels and similar widgets draw
// with WindowText. The palette is edited as a copy and has to be set back to take effect.
void SetSettingsFontColor(QWidget* widget, platform::Color color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::ButtonText, SettingsQColor(color));
  palette.setColor(QPalette::WindowText, SettingsQColor(color));
  widget->setPalette(palette);
}

// Looks only among top-level windows and compares object names exactly, so a form embedded in
// another widget is not found. The result is null when nothing matches, and callers must check for
// that.
QWidget* FindSettingsNeighbourForm(const char* formName) {
  const QString name = QString::fromLatin1(formName);
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == name) return window;
  }
  return nullptr;
}

namespace {

void SetSettingsGroupBackground(QGroupBox* group, platform::Color color) {
  QPalette palette = group->palette();
  palette.setColor(QPalette::Window, SettingsQColor(color));
  group->setPalette(palette);
  // A child widget normally lets its parent's background show through; without this flag the new
  // Window colour would not be filled in.
  group->setAutoFillBackground(true);
}

}  // namespace

TGlobalSettingsForm::TGlobalSettingsForm(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("GlobalSettingsForm"));
  setWindowTitle(QStringLiteral("GlobalSettingsForm"));
  // The controls must exist before ConnectHandlers runs, since it dereferences their pointers
  // straight away.
  CreateControls();
  ConnectHandlers();
  // The 2D window's "auto" of the core tools is this window's "autom.load".
  velocity::CoreOptionsChanged = [this] { CoreAutoLoad->setChecked(velocity::CoreOptions.CoreAutoLoad); };
}

// The callback set in the constructor captures this dialog, so it is cleared here; a later call
// would otherwise reach a destroyed object. The slot is shared, so it holds one dialog at a time.
TGlobalSettingsForm::~TGlobalSettingsForm() { velocity::CoreOptionsChanged = nullptr; }

void TGlobalSettingsForm::ConnectHandlers() {
  // These helpers adapt handlers without parameters to signals that carry a value. textChanged
  // also fires when code calls setText with a different text, which FormActivate relies on;
  // textEdited would report typing only.
  const auto onText = [this](QLineEdit* edit, void (TGlobalSettingsForm::*handler)()) {
    connect(edit, &QLineEdit::textChanged, this, [this, handler] { (this->*handler)(); });
  };
  // toggled reports changes made by code as well as by the user, whereas the clicked signal used
  // by the next helper is not sent by setChecked.
  const auto onToggle = [this](QAbstractButton* button, void (TGlobalSettingsForm::*handler)()) {
    connect(button, &QAbstractButton::toggled, this, [this, handler] { (this->*handler)(); });
  };
  const auto onClick = [this](QAbstractButton* button, void (TGlobalSettingsForm::*handler)()) {
    connect(button, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
  };
  const auto onSpin = [this](QSpinBox* spin, void (TGlobalSettingsForm::*handler)()) {
    connect(spin, &QSpinBox::valueChanged, this, [this, handler] { (this->*handler)(); });
  };
  const auto onRadio = [this](platform::RadioGroup* group, void (TGlobalSettingsForm::*handler)()) {
    connect(group, &platform::RadioGroup::Clicked, this, [this, handler] { (this->*handler)(); });
  };

  onText(BarSizeEdit, &TGlobalSettingsForm::BarSizeEditChange);
  onToggle(ShowCoreBorder, &TGlobalSettingsForm::ShowCoreBorderClick);
  onToggle(ShowCoreLabel, &TGlobalSettingsForm::ShowCoreLabelClick);
  onToggle(CoreUseXYTraceHeaderCoordinates, &TGlobalSettingsForm::CoreUseXYTraceHeaderCoordinatesClick);
  // The other core options are read by the core tools as the boxes show them.
  for (const auto& [box, option] : {std::pair{SaveCoreFile, &velocity::CoreOptionState::SaveCoreFile},
                                    std::pair{SaveVLAFile, &velocity::CoreOptionState::SaveVLAFile},
                                    std::pair{SaveVel2DMFiles, &velocity::CoreOptionState::SaveVel2DMFiles},
                                    std::pair{CoreAutoLoad, &velocity::CoreOptionState::CoreAutoLoad}}) {
    // The box takes the stored option before the connection is made, so this first setChecked does
    // not write anything back. The lambda holds only a member pointer, copied by value, and
    // therefore outlives the loop variable.
    box->setChecked(velocity::CoreOptions.*option);
    connect(box, &QCheckBox::toggled, this, [option](bool on) { velocity::CoreOptions.*option = on; });
  }
  // The travel-time sort and the modelling window read the two travel-time boxes.
  for (const auto& [box, option] :
       {std::pair{ModUseCodeForTravelTimeDiscrimation, &modelling::TravelTimeOptionState::ModUseCodeForTravelTimeDiscrimation},
        std::pair{ModUseShotForTravelTimeDiscrimation, &modelling::TravelTimeOptionState::ModUseShotForTravelTimeDiscrimation}}) {
    box->setChecked(modelling::TravelTimeOptions.*option);
    connect(box, &QCheckBox::toggled, this, [option](bool on) { modelling::TravelTimeOptions.*option = on; });
  }
  // The stored quality selects the button first; from then on a click copies the selected index
  // back into the options.
  CoreQuality->SetItemIndex(velocity::CoreOptions.CoreQuality);
  connect(CoreQuality, &platform::RadioGroup::Clicked, this,
          [this] { velocity::CoreOptions.CoreQuality = CoreQuality->ItemIndex(); });
  onText(SCSIIDEdit, &TGlobalSettingsForm::SCSIIDEditChange);
  onText(SCSIWaitEdit, &TGlobalSettingsForm::SCSIWaitEditChange);
  onText(PickDisplayEdit, &TGlobalSettingsForm::PickDisplayEditChange);
  onText(PickCorrectTracesEdit, &TGlobalSettingsForm::PickCorrectTracesEditChange);
  onToggle(PlotPicksOnSecondLine, &TGlobalSettingsForm::PlotPicksOnSecondLineClick);
  // The pick drawing of the 2D window reads the two difference boxes.
  for (const auto& [box, option] : {std::pair{ShowPickDifferences, &picks::PickSetGlobals::ShowPickDifferences},
                                    std::pair{UsePickDiffDistance, &picks::PickSetGlobals::UsePickDiffDistance}}) {
    // Here the direction is reversed: the initial state of the box sets the shared pick option, so
    // the defaults given to these boxes at creation decide the starting values.
    picks::PickSets.*option = box->isChecked();
    connect(box, &QCheckBox::toggled, this, [option](bool on) { picks::PickSets.*option = on; });
  }
  onSpin(DecimalPointNumberEdit, &TGlobalSettingsForm::DecimalPointNumberEditChange);
  onSpin(PointNumberEdit, &TGlobalSettingsForm::PointNumberEditChange);
  onSpin(PickCorrXYCoordEdit, &TGlobalSettingsForm::PickCorrXYCoordEditChange);
  onClick(PickColorPanel, &TGlobalSettingsForm::PickColorPanelClick);
  onRadio(PickSymbols, &TGlobalSettingsForm::PickSymbolsClick);
  // The velocity analysis window's layout reads the two view scales as these spins show them.
  CMPNMOEnsemblesFactor->setValue(velocity::CmpDisplayFactors.CMPNMOEnsemblesFactor);
  CMPAnalysisFactor->setValue(velocity::CmpDisplayFactors.CMPAnalysisFactor);
  // Three spins share one handler, so a change to any of them runs the same code. The two view
  // scales were filled in before this point, which keeps that handler from running during
  // construction.
  onSpin(CMPVelModelDividorEdit, &TGlobalSettingsForm::CMPVelModelDividorEditChange);
  onSpin(CMPNMOEnsemblesFactor, &TGlobalSettingsForm::CMPVelModelDividorEditChange);
  onSpin(CMPAnalysisFactor, &TGlobalSettingsForm::CMPVelModelDividorEditChange);
  onText(CMPVelCurvesSizeEdit, &TGlobalSettingsForm::CMPVelCurvesSizeEditChange);
  onClick(CMPVelCurvesColor, &TGlobalSettingsForm::CMPVelCurvesColorClick);
  onText(CMPVelCurvesPenSizeEdit, &TGlobalSettingsForm::CMPVelCurvesPenSizeEditChange);
  onToggle(CMPRepaint, &TGlobalSettingsForm::CMPRepaintClick);
  // The text signal is used rather than an index signal, so that a value typed into the combo
  // counts as well as one picked from its list.
  connect(ScrollSizeCombo, &QComboBox::currentTextChanged, this, [this] { ScrollSizeComboChange(); });
  onText(HypEdit5, &TGlobalSettingsForm::HypEdit5Change);
  onText(DecimalSeparatorEdit, &TGlobalSettingsForm::DecimalSeparatorEditChange);
  onToggle(SynchronizeScroll, &TGlobalSettingsForm::SynchronizeScrollClick);
  onToggle(CompletePlotScroll, &TGlobalSettingsForm::CompletePlotScrollClick);
  onToggle(CheckDiskSpace, &TGlobalSettingsForm::CheckDiskSpaceClick);
  onToggle(KeepExistingParFiles, &TGlobalSettingsForm::KeepExistingParFilesClick);
  onToggle(DoubleCheckFileFilter, &TGlobalSettingsForm::DoubleCheckFileFilterClick);
  onToggle(WhiteBackgroundForFreeDatarange, &TGlobalSettingsForm::WhiteBackgroundForFreeDatarangeClick);
  onSpin(BitmapSizeEdit, &TGlobalSettingsForm::BitmapSizeEditChange);
  onText(GPSMapAPIKey, &TGlobalSettingsForm::GPSMapAPIKeyChange);
  onToggle(GPSMapAPIKeyOwn, &TGlobalSettingsForm::GPSMapAPIKeyOwnClick);
  onSpin(LayerShowColorEdit, &TGlobalSettingsForm::LayerShowColorEditChange);
  onClick(LayerShowColorA, &TGlobalSettingsForm::LayerShowColorAClick);
  onToggle(LayerShowThickA, &TGlobalSettingsForm::LayerShowThickAClick);
  onToggle(LayerShowDashA, &TGlobalSettingsForm::LayerShowDashAClick);
  onRadio(ModDefDistDim, &TGlobalSettingsForm::ModDefDistDimClick);
  onText(ModMaxDistanceForLineCombination, &TGlobalSettingsForm::ModMaxDistanceForLineCombinationChange);
  onText(CommentMarkerEdit, &TGlobalSettingsForm::CommentMarkerEditChange);
  onToggle(CommentMarkerTransparent, &TGlobalSettingsForm::CommentMarkerTransparentClick);
  onRadio(MarkerType, &TGlobalSettingsForm::MarkerTypeClick);
  // The GPS imports read the NMEA choice from the control state.
  connect(NMEARadioGroup, &platform::RadioGroup::Clicked, this,
          [this] { GlobalSettingsControls.NMEARadioGroup.ItemIndex = NMEARadioGroup->ItemIndex(); });
  onToggle(CommentMarkerUpdateGPSFile, &TGlobalSettingsForm::CommentMarkerUpdateGPSFileClick);
  onToggle(CommentMarkerFileFromDataFileName, &TGlobalSettingsForm::CommentMarkerFileFromDataFileNameClick);
  onClick(CloseButton, &TGlobalSettingsForm::CloseButtonClick);
}

// --- Creation, activation, showing ------------------------------------------------------------

void TGlobalSettingsForm::FormCreate() {
  // This is a reference to the live settings, not a copy. A setChecked below that changes a box
  // runs its connected handler at once, so values read further down are those left after that
  // handler.
  const GlobalSettingsState& s = GlobalSettings;

  // The page ends 2 pixels right of and below the pick group; the window shows all of it where
  // the screen allows.
  platform::FitScrolledForm(*this);

  // These settings are numbers, and only exactly 1 checks the box; 0, 2 or -1 all show as
  // unchecked.
  SynchronizeScroll->setChecked(s.SynchronizeScrolling == 1);
  CheckDiskSpace->setChecked(s.CheckDiskSpaceSetting == 1);
  KeepExistingParFiles->setChecked(s.KeepExistingParFiles == 1);
  CommentMarkerTransparent->setChecked(s.CommentMarkerTransparent == 1);
  CommentMarkerUpdateGPSFile->setChecked(s.CommentMarkerUpdateGPSFile == 1);
  ShowCoreBorder->setChecked(s.ShowCoreBorder == 1);
  ShowCoreLabel->setChecked(s.ShowCoreLabel == 1);
  CMPRepaint->setChecked(s.CMPRepaintImages == 1);
  DoubleCheckFileFilter->setChecked(FileFilters.DoubleCheckFileFilter == 1);
  WhiteBackgroundForFreeDatarange->setChecked(plot::PlotHost.WhiteBackgroundForFreeDatarange);
  CommentMarkerFileFromDataFileName->setChecked(s.CommentMarkerFileFromDataFileName == 1);
  CompletePlotScroll->setChecked(s.CompletePlotScroll == 1);

  // Any other unit text leaves the selection the group was created with.
  if (FileHeader.DistanceDimension == "FOOT") ModDefDistDim->SetItemIndex(1);
  // An index outside the buttons is ignored instead of being passed on: a stored PickSymbol of 3
  // keeps the group's current selection, and so does -1.
  if (s.PickSymbol >= 0 && s.PickSymbol <= 2) PickSymbols->SetItemIndex(s.PickSymbol);
  if (s.MarkerType >= 0 && s.MarkerType <= 1) MarkerType->SetItemIndex(s.MarkerType);
  // The settings file writes the selections from here on.
  GlobalSettingsControls.ModDefDistDim.ItemIndex = ModDefDistDim->ItemIndex();
  GlobalSettingsControls.PickSymbols.ItemIndex = PickSymbols->ItemIndex();
  GlobalSettingsControls.MarkerType.ItemIndex = MarkerType->ItemIndex();

  if (Globals.Quick2DMode) {
    for (QWidget* control : std::initializer_list<QWidget*>{
             LayerShowGroupBox, Modelling_TravelTimeGroupBox, ScsiTapeGroup, CMPVelocityGroupBox, CommentMarkerLabel,
             CommentMarkerEdit, KeepExistingParFiles, SynchronizeScroll}) {
      // The controls are hidden, not removed, so FormActivate and the connections can still use
      // their pointers. Qt keeps an explicitly hidden child hidden when its parent is shown later.
      control->setVisible(false);
    }
  }

  PlotPicksOnSecondLine->setChecked(s.PlotPicksOnSecondLine);
  SetSettingsFontColor(PickColorPanel, s.PicksColor);
  GPSMapAPIKeyLabel->setEnabled(true);
  GPSMapAPIKey->setEnabled(true);
  GPSMapAPIKey->setText(platform::FromWin1252(s.GPSMapAPIKey));
}

void TGlobalSettingsForm::FormActivate() {
  // This runs whenever the window becomes active, including on return from another window, so text
  // that never reached the settings is replaced by the stored value.
  GlobalSettingsState& s = GlobalSettings;
  // The settings file may have changed the default distance unit when it was written.
  ModDefDistDim->SetItemIndex(GlobalSettingsControls.ModDefDistDim.ItemIndex);
  // Each field that shows a new text runs its change handler, which stores the value again
  // through its conversion and limits.
  HypEdit5->setText(QString::number(s.PlotDelay));
  PickDisplayEdit->setText(QString::number(s.PickDisplayStep));
  PickCorrectTracesEdit->setText(QString::number(s.PickCorrectTraces));
  DecimalPointNumberEdit->setValue(s.PickDecimalPlaces);
  PointNumberEdit->setValue(s.PickPlaces);
  BarSizeEdit->setText(QString::number(s.CoreBarSize));
  SCSIWaitEdit->setText(QString::number(s.SCSIWait));
  SCSIIDEdit->setText(QString::number(s.SCSIID));
  // The limited value is written back before it is displayed, so the setting and the combo agree;
  // a size of 8 appears as "1/8".
  s.ScrollSize = LimitedScrollSize(s.ScrollSize);
  ScrollSizeCombo->setEditText(QStringLiteral("1/") + QString::number(s.ScrollSize));
  // The separator is a single character, wrapped in a string of length one because the conversion
  // works on strings.
  DecimalSeparatorEdit->setText(platform::FromWin1252(std::string(1, DecimalSeparator())));
  // The scale is a fraction and the spin shows percent. Rounding matters because 0.29 * 100.0
  // comes out just below 29 in binary arithmetic, and a plain cast would show 28.
  CMPVelModelDividorEdit->setValue(static_cast<int>(std::nearbyint(s.CMPDisplayScale * 100.0)));
  CMPVelCurvesSizeEdit->setText(QString::number(s.CMPCurvesSize));
  CMPVelCurvesPenSizeEdit->setText(QString::number(s.CMPCurvesPenSize));
  CommentMarkerEdit->setText(platform::FromWin1252(s.ConstructionChangeMarker));
  // Integer division drops a partial kilobyte: 1048576 bytes show as 1024, and 1500 bytes as 1.
  BitmapSizeEdit->setValue(s.MaxBitmapBytes / 1024);
  PickCorrXYCoordEdit->setValue(s.PickCorrXYCoordBin);
  // No new layer number is set here, so no valueChanged signal would arrive; the handler has to be
  // called directly.
  LayerShowColorEditChange();
  ModMaxDistanceForLineCombination->setText(
      platform::FromWin1252(plot::FloatToTextGeneral(s.TravelTimeLineMaxDistance, 7)));
}

void TGlobalSettingsForm::FormShow() {
  SetSettingsGroupBackground(PickGroupBox, platform::clGradientInactiveCaption);
  SetSettingsGroupBackground(LayerShowGroupBox, platform::clMoneyGreen);
  SetSettingsGroupBackground(GroupBox1, platform::clMoneyGreen);
}

bool TGlobalSettingsForm::event(QEvent* event) {
  // The fields are refilled before the base class handles the activation, and the event is still
  // passed on, so Qt's own processing is kept.
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QWidget::event(event);
}

void TGlobalSettingsForm::showEvent(QShowEvent* event) {
  FormShow();
  QWidget::showEvent(event);
}

void TGlobalSettingsForm::keyPressEvent(QKeyEvent* event) {
  // The focused child sees a key first, so Escape arrives here only if that child ignored it.
  // Returning without the base call stops the key from travelling on to a parent widget.
  if (event->key() == Qt::Key_Escape) {
    FormKeyPress(27);
    return;
  }
  QWidget::keyPressEvent(event);
}

void TGlobalSettingsForm::FormKeyPress(int key) {
  // Hiding keeps the dialog and its controls alive, which other windows need because they read
  // some options directly from them. The next show brings back the same instance.
  if (key == 27) hide();
}

void TGlobalSettingsForm::CloseButtonClick() { hide(); }

bool TGlobalSettingsForm::ChooseColor(platform::Color initial, platform::Color& chosen) {
  ColorDialog1->setCurrentColor(SettingsQColor(initial));
  // The call blocks until the dialog is closed. On cancel, chosen is left untouched, so callers
  // may use it only when the result is true.
  if (ColorDialog1->exec() != QDialog::Accepted) return false;
  const QColor color = ColorDialog1->selectedColor();
  chosen = platform::RgbColor(color.red(), color.green(), color.blue());
  return true;
}

// --- Language menus of the analysis windows ---------------------------------------------------

void SetLanguageMenuChecks(int32_t windowKind) {
  // Kind 1 uses the global pointer of the 2D window, while the other kinds are found by object
  // name. Those names must match the strings below exactly, or the call ends without any change.
  QWidget* window = nullptr;
  switch (windowKind) {
    case 1:
      window = analysis::DataAnalysis;
      break;
    case 2:
      window = FindSettingsNeighbourForm("Snv3DAnalysis");
      break;
    case 3:
      window = FindSettingsNeighbourForm("ModellingForm");
      break;
    case 4:
      window = FindSettingsNeighbourForm("TravelTimeAnalysisForm");
      break;
    default:
      return;
  }
  if (window == nullptr) return;
  // findChild searches the whole object tree below the window and returns null if the action is
  // missing. Each item is therefore tested separately, and a window with only one of them still
  // works.
  auto* english = window->findChild<QAction*>(QStringLiteral("english1"));
  auto* german = window->findChild<QAction*>(QStringLiteral("german1"));
  // Both checks are cleared before one is set, so a language value other than 0 or 1 leaves
  // neither item requested as checked.
  if (english != nullptr) english->setChecked(false);
  if (german != nullptr) german->setChecked(false);
  const int32_t language = plot::PlotGlobals.AxisLanguage;
  // setChecked sends toggled but not triggered, so code connected to the user's choice of a menu
  // item is not run by this update. With AxisLanguage 1, this line is skipped and the next one
  // checks german1.
  if (language == 0 && english != nullptr) english->setChecked(true);
  if (language == 1 && german != nullptr) german->setChecked(true);
}

}  // namespace shell
