#pragma once
// Global settings dialog: the settings that belong to no single window (picks, cores, CMP
// curves, scrolling, number format, disk-space check, bitmap limit, web-map key, comment
// markers, layer-show colours, modelling units and the tape values). One instance exists from
// start-up on; it is shown without being modal.
//
// Most controls store their value into the settings (shell::GlobalSettings and the states named
// in GlobalSettings.h) at every change; the settings file keeps them between runs. The controls
// without a setting of their own (core, pick-difference, CMP-scale, layer-show line and
// travel-time options, the NMEA choice) are read by the other windows from this dialog.
//
// Every control carries its name as its object name, so that other windows can find it.
#include <QWidget>
#include <cstdint>

#include "app/forms/ShellFormsState.h"
#include "platform/Canvas.h"

class QCheckBox;
class QColorDialog;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace platform {
class RadioGroup;
}

namespace shell {

class TGlobalSettingsForm : public QWidget {
  Q_OBJECT

 public:
  explicit TGlobalSettingsForm(QWidget* parent = nullptr);
  ~TGlobalSettingsForm() override;

  // --- Core parameters --------------------------------------------------------------------
  QGroupBox* CoreGroupBox;
  QLabel* BarSizeLabel;
  QLineEdit* BarSizeEdit;
  QCheckBox* SaveCoreFile;
  QCheckBox* SaveVLAFile;
  QCheckBox* ShowCoreBorder;
  QCheckBox* ShowCoreLabel;
  QCheckBox* CoreAutoLoad;
  platform::RadioGroup* CoreQuality;  // 0 ignore, 1 show, 2 use the quality colours
  QCheckBox* CoreUseXYTraceHeaderCoordinates;
  QCheckBox* SaveVel2DMFiles;

  // --- Tape acquisition (never shown) -------------------------------------------------------
  QGroupBox* ScsiTapeGroup;
  QLabel* SCSIIDLabel;
  QLineEdit* SCSIIDEdit;
  QLabel* SCSIWaitLabel;
  QLineEdit* SCSIWaitEdit;

  // --- Pick parameters ----------------------------------------------------------------------
  QGroupBox* PickGroupBox;
  QLabel* PickDisplayLabel;
  QLineEdit* PickDisplayEdit;
  QLabel* PickCorrectTracesLabel;
  QLineEdit* PickCorrectTracesEdit;
  QToolButton* PlotPicksOnSecondLine;  // toggle button; checked = down
  QLabel* DecimalPointNumberLabel;
  QSpinBox* DecimalPointNumberEdit;
  QLabel* PointNumberLabel;
  QSpinBox* PointNumberEdit;
  QLabel* PickCorrXYCoordLabel;
  QSpinBox* PickCorrXYCoordEdit;
  QToolButton* PickColorPanel;  // its text colour is the pick colour
  platform::RadioGroup* PickSymbols;
  QGroupBox* PickDifferenceBox;
  QCheckBox* ShowPickDifferences;
  QCheckBox* UsePickDiffDistance;
  QPushButton* CloseButton;

  // --- CMP velocity analysis ----------------------------------------------------------------
  QGroupBox* CMPVelocityGroupBox;
  QLabel* CMPVelModelDividorLabel;
  QSpinBox* CMPVelModelDividorEdit;  // percent of the window width
  QLabel* CMPVelCurvesSizeLabel;
  QLineEdit* CMPVelCurvesSizeEdit;
  QPushButton* CMPVelCurvesColor;  // its text colour is the curve colour
  QLabel* CMPVelCurvesPenSizeLabel;
  QLineEdit* CMPVelCurvesPenSizeEdit;
  QLabel* CMPNMOEnsemblesFactorLabel;
  QSpinBox* CMPNMOEnsemblesFactor;  // percent
  QLabel* CMPAnalysisFactorLabel;
  QSpinBox* CMPAnalysisFactor;  // percent
  QCheckBox* CMPRepaint;
  QCheckBox* CMPUpdate;

  // --- General ------------------------------------------------------------------------------
  QGroupBox* GroupBox1;
  QLabel* ScrollSizeLabel;
  QComboBox* ScrollSizeCombo;
  QLabel* HypLabel5;
  QLineEdit* HypEdit5;
  QLabel* Label1;
  QLineEdit* DecimalSeparatorEdit;
  QLabel* BitmapSizeLabel;
  QSpinBox* BitmapSizeEdit;  // kilobytes
  QLabel* GPSMapAPIKeyLabel;
  QLineEdit* GPSMapAPIKey;  // masked unless the user asks to see the key
  QCheckBox* GPSMapAPIKeyOwn;
  QCheckBox* SynchronizeScroll;
  QCheckBox* CompletePlotScroll;
  QCheckBox* CheckDiskSpace;
  QCheckBox* KeepExistingParFiles;
  QCheckBox* DoubleCheckFileFilter;
  platform::RadioGroup* NMEARadioGroup;
  QCheckBox* WhiteBackgroundForFreeDatarange;

  // --- Layer shows --------------------------------------------------------------------------
  QGroupBox* LayerShowGroupBox;
  QLabel* ShowLayerNumber;
  QSpinBox* LayerShowColorEdit;  // layer number 1..100
  QPushButton* LayerShowColorA;  // its text colour is the layer's colour
  QCheckBox* LayerShowThickA;
  QCheckBox* LayerShowDashA;
  QLabel* ThickLineLabel;
  QSpinBox* ThickLineEdit;

  // --- Modelling and travel-time analysis ---------------------------------------------------
  QGroupBox* Modelling_TravelTimeGroupBox;
  platform::RadioGroup* ModDefDistDim;
  QLabel* ModMaxDistanceForLineCombinationLabel;
  QLineEdit* ModMaxDistanceForLineCombination;
  QCheckBox* ModUseCodeForTravelTimeDiscrimation;
  QCheckBox* ModUseShotForTravelTimeDiscrimation;

  // --- Comment markers ----------------------------------------------------------------------
  QGroupBox* MarkerGroupBox;
  QLabel* CommentMarkerLabel;
  QLineEdit* CommentMarkerEdit;
  QCheckBox* CommentMarkerTransparent;
  platform::RadioGroup* MarkerType;
  QCheckBox* CommentMarkerUpdateGPSFile;
  QCheckBox* CommentMarkerFileFromDataFileName;

  QColorDialog* ColorDialog1;

  // --- Handlers -----------------------------------------------------------------------------
  // Creation, once at start-up after the settings file was read: fits the window, shows the
  // settings in the check boxes and radio groups, hides what the quick-2D edition lacks.
  void FormCreate();
  // Every activation: the text and spin fields show the settings again.
  void FormActivate();
  // Background colours of the pick, layer-show and general groups.
  void FormShow();

  void BarSizeEditChange();
  void ShowCoreBorderClick();
  void ShowCoreLabelClick();
  void CoreUseXYTraceHeaderCoordinatesClick();
  void SCSIIDEditChange();
  void SCSIWaitEditChange();
  void PickDisplayEditChange();
  void PickCorrectTracesEditChange();
  void PlotPicksOnSecondLineClick();
  void DecimalPointNumberEditChange();
  void PointNumberEditChange();
  void PickCorrXYCoordEditChange();
  void PickColorPanelClick();
  void PickSymbolsClick();
  void CMPVelModelDividorEditChange();
  void CMPVelCurvesSizeEditChange();
  void CMPVelCurvesColorClick();
  void CMPVelCurvesPenSizeEditChange();
  void CMPRepaintClick();
  void ScrollSizeComboChange();
  void HypEdit5Change();
  void DecimalSeparatorEditChange();
  void SynchronizeScrollClick();
  void CompletePlotScrollClick();
  void CheckDiskSpaceClick();
  void KeepExistingParFilesClick();
  void DoubleCheckFileFilterClick();
  void WhiteBackgroundForFreeDatarangeClick();
  void BitmapSizeEditChange();
  void GPSMapAPIKeyChange();
  void GPSMapAPIKeyOwnClick();
  void LayerShowColorEditChange();
  void LayerShowColorAClick();
  void LayerShowThickAClick();
  void LayerShowDashAClick();
  void ModDefDistDimClick();
  void ModMaxDistanceForLineCombinationChange();
  void CommentMarkerEditChange();
  void CommentMarkerTransparentClick();
  void MarkerTypeClick();
  void CommentMarkerUpdateGPSFileClick();
  void CommentMarkerFileFromDataFileNameClick();
  void CloseButtonClick();
  // Escape (27) hides the dialog.
  void FormKeyPress(int key);

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateControls();
  void ConnectHandlers();
  // Runs ColorDialog1 starting at `initial`; the chosen colour, or nothing when cancelled.
  bool ChooseColor(platform::Color initial, platform::Color& chosen);
};

// Shows the axis-text language (AxisLanguage: 0 English, 1 German) in the menu items
// `english1` and `german1` of a main analysis window: kind 1 the 2D data analysis window,
// 2 the 3D data interpretation window, 3 the modelling window, 4 the travel-time analysis
// window. Nothing happens for other kinds or while the window does not exist. Called by the
// language items of the 3D, modelling and travel-time windows (not built yet; the 2D window
// checks its own items); the tests reach it directly.
void SetLanguageMenuChecks(int32_t windowKind);

}  // namespace shell
