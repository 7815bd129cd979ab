#pragma once
// Plot options dialog. One instance exists from start-up on; it stays hidden until a window
// shows it for itself. Its controls show the plot options (PlotOptionDialogControls and
// PlotOptionControls hold their states); closing or "update" applies them to the window it
// works for.
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

#include "plot/PlotState.h"
#include "plot/forms/PlotFormsState.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QVBoxLayout;

namespace platform {
class ImageControl;
class RadioGroup;
}  // namespace platform

namespace plot {

class TColorPalettesEditForm;

class TPlotOptions : public QWidget {
  Q_OBJECT

 public:
  explicit TPlotOptions(QWidget* parent = nullptr);
  ~TPlotOptions() override;

  // --- Controls --------------------------------------------------------------------------------
  QGroupBox* Plotsettings;
  QComboBox* PlotmodeBox;
  platform::RadioGroup* PointmodeScale;
  QCheckBox* Tracenormalize;
  QCheckBox* ProfileNormalize;
  QCheckBox* IndividualScale;
  QComboBox* SecondaryZoomBox;
  QCheckBox* ShowSecondLine;
  platform::RadioGroup* DisplaySplitBox;
  QCheckBox* AutoInterpolation;
  QCheckBox* IgnoreMinColorForAutointerpolation;
  QCheckBox* ShowAllDataPoints;
  QGroupBox* ScaleGroupBox;
  QLabel* XScaleLabel;
  QLineEdit* XScaleEdit;
  QLabel* YScaleLabel;
  QLineEdit* YScaleEdit;
  QGroupBox* WiggleGroupBox;
  QLineEdit* WiggleScaleEdit;
  QComboBox* FillBox;
  QLineEdit* WiggleClipEdit;
  QLineEdit* NthTraceEdit;
  QLineEdit* FirstTraceEdit;
  QCheckBox* ShowWiggle;
  QPushButton* WiggleColorPanel;
  QPushButton* SecWiggleColorPanel;
  QPushButton* WiggleFillPanel;
  QPushButton* BackgroundColorPanel;
  QPushButton* SetToBackgroundColor;
  QCheckBox* ShowSinglePoints;
  QCheckBox* UseLayerShowColors;
  QCheckBox* UseSecColorForIkomp2;
  QGroupBox* Gain;
  QCheckBox* AGCGain;
  QLabel* AGCWindowLabel;
  QLineEdit* AGCWindowEdit;
  QCheckBox* EnergyDecay;
  QLabel* DataScaleLabel;
  QLineEdit* DataScaleEdit;
  QCheckBox* Dewow;
  QLabel* DewowLabel;
  QLineEdit* DewowEdit;
  QCheckBox* TraceGain;
  QCheckBox* UseTraceHeaderElevations;
  QGroupBox* AxisScalingGroupBox;
  QCheckBox* Showaxis;
  QCheckBox* Grid;
  QPushButton* GridColorPanel;
  QCheckBox* AxisWithExponent;
  QLineEdit* TickNumberEdit;
  QCheckBox* ManualScaling;
  QCheckBox* ManualAxisIncrements;
  QLineEdit* DxEdit;
  QLineEdit* dyEdit;
  QLineEdit* DzEdit;
  QGroupBox* GroupBox2;  // "manual scaling": the manual ranges
  QWidget* ManXYMinMaxPanel;
  QLineEdit* XminEdit;
  QLineEdit* XmaxEdit;
  QLineEdit* YMinEdit;
  QLineEdit* YMaxEdit;
  QCheckBox* XAxisName;
  QLineEdit* XAxisEdit;
  QCheckBox* YAxisName;
  QLineEdit* YAxisEdit;
  QCheckBox* ZAxisName;
  QLineEdit* ZAxisEdit;
  QCheckBox* NoAxisSpace;
  QComboBox* BackgroundColorBox;
  QLabel* BackgroundColorLabel;
  QGroupBox* Plotsuboptions;
  QCheckBox* ShowHeadermarker;
  QCheckBox* ShowCommentMarker;
  QCheckBox* TraceHeaderDist;
  QCheckBox* Rotate90Degree;
  QCheckBox* FlipYAxis;
  QCheckBox* FlipXAxis;
  QCheckBox* FlipYAxisOnlyTimeSlices;
  QCheckBox* UseReductionVelocity;
  QCheckBox* UseDepthAxis3D;
  platform::RadioGroup* LoadFromFileHeader;
  QGroupBox* DepthAxisPanel;
  QCheckBox* Depthaxis;
  QLabel* VelocityLabel;
  QLineEdit* VelocityEdit;
  QCheckBox* NonLinearDepthAxis;
  QCheckBox* DepthAxisNameBox;
  QLineEdit* DepthAxisEdit;
  QCheckBox* DepthAxisShowVelocity;
  QCheckBox* ElevationAxis;
  QLineEdit* ElevationReferenceEdit;
  QCheckBox* UseTraceHeaderEvalationLevel;
  QGroupBox* Isolines;
  QCheckBox* ShowIsolines;
  QCheckBox* ShowIsolineValues;
  QLineEdit* IsolinesIncrementEdit;
  QLineEdit* IsolinesStartEdit;
  QLineEdit* IsolinesEndEdit;
  QLineEdit* IsolineValuesIncrementEdit;
  QGroupBox* ChooseColors;  // "Pointmode attributes"
  QComboBox* PredefinedPalettes;
  QLabel* OverlayPaletteLabel;
  QComboBox* OverlayPredefinedPalettes;
  platform::ImageControl* ColorsImage;
  QRadioButton* RemoveColor;
  QRadioButton* ChangeColor;
  QRadioButton* InterpolateColors;
  QRadioButton* DragColors;
  QGroupBox* DragColorsGroupBox;
  platform::ImageControl* DragColorImage;
  QSlider* DragColorsTrackBar;
  QPushButton* NewPaletteButton;
  QPushButton* SavePalette;
  QPushButton* ResetAllPalettes;
  QPushButton* EditPalette;
  QPushButton* LoadAllPalettesFromFile;
  QPushButton* SaveAllPalettesOnFile;
  QLineEdit* AmplitudeZeroLevelEdit;
  QLineEdit* PlotscaleEdit;
  QLineEdit* PointMinValueEdit;
  QLineEdit* PointMaxValueEdit;
  QCheckBox* AutoScale;
  QCheckBox* AutoScaleSymmetry;
  QCheckBox* UseBackgroundColorFor0Value;
  QCheckBox* ManualColorBarSign;
  QLineEdit* ManualColorBarSignEdit;
  QWidget* ControlPanel;
  QPushButton* UpdateButton;
  QPushButton* ClosePlotOptions;
  QPushButton* SaveWithinFileheader;
  QPushButton* HelpButton;
  QPushButton* PlotButton;

  // --- Life cycle and layout -----------------------------------------------------------------
  void FormCreate();
  void FormActivate();
  void FormDeactivate();
  // Lays the dialog out for the window `Sender` (or its options button) and sets the host code.
  void FormShow(QObject* Sender);

  // --- Handlers --------------------------------------------------------------------------------
  void PlotmodeBoxChange();
  void TracenormalizeClick();
  void PointmodeScaleClick();
  void DisplaySplitBoxClick();
  void FillBoxChange();
  void TickNumberEditChange();
  void VelocityEditChange();
  void DepthaxisClick();
  void Rotate90DegreeClick();
  void FlipYAxisClick();
  void FlipXAxisClick();
  void FlipYAxisOnlyTimeSlicesClick();
  void UseReductionVelocityClick();
  void NonLinearDepthAxisClick();
  void TraceHeaderDistClick();
  void AGCGainClick();
  void EnergyDecayClick();
  void DewowClick();
  void TraceGainClick();
  void ManualScalingClick();
  void ShowHeadermarkerClick();
  void ShowSecondLineClick();
  void ShowIsolinesClick();
  void NoAxisSpaceClick();
  void BackgroundColorPanelClick();
  void SetToBackgroundColorClick();
  void BackgroundColorBoxChange();
  void LoadFromFileHeaderClick();
  void SaveWithinFileheaderClick();
  // The program's help file in the desktop's viewer (nothing when it does not exist).
  void HelpButtonClick();
  void AutoScaleClick();
  void UpdateClick();
  void ClosePlotOptionsClick();
  // Reads the dialog, stores an edited colour table as a palette and redraws the host by the
  // change flags; the flags are cleared. False when an edit held no number (nothing redrawn).
  bool ApplyPlotOptions(QObject* Sender);

  // --- Palettes and the colour column ----------------------------------------------------------
  void FillPaletteBoxes();
  void PredefinedPalettesChange();
  void OverlayPredefinedPalettesChange();
  // Draws the colour column of ColorTable into `image`; with `show` false first applies the edit
  // mode at height y. A change rebuilds the host's display palette and replots it.
  void ShowOrChangeColors(QObject* Sender, platform::ImageControl* image, bool show, bool colorChangeDone, int32_t y);
  void ColorsImageMouseDown(int32_t y);
  void RemoveColorClick(QRadioButton* button);
  void NewPaletteButtonClick(QObject* Sender);
  void SavePaletteClick(QObject* Sender);
  void ResetAllPalettesClick();
  void LoadAllPalettesFromFileClick();
  void SaveAllPalettesOnFileClick();
  void EditPaletteClick();
  void UseBackgroundColorFor0ValueClick();
  void PointMinValueEditExit();
  void PointMaxValueEditExit();
  void PointRangeEditExit(const QLineEdit& edit, float& rangeEnd);
  void DragColorsTrackBarChange();
  void DragColorImageMouseMove(Qt::MouseButtons buttons, int32_t x, int32_t y);
  void DrawDragColorImage();
  // Ends the colour-drag state: track bar and group hidden, "drag" unchecked.
  void EndColorDrag();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  using Handler = void (TPlotOptions::*)();
  struct EditBinding { QLineEdit* widget; EditControl* state; };
  struct CheckBinding { QCheckBox* widget; CheckBoxControl* state; };
  struct ChoiceBinding { QComboBox* combo; platform::RadioGroup* group; ChoiceControl* state; };
  struct ColorBinding { QPushButton* widget; ColorButtonControl* state; };

  void BuildControls();
  // A column of groups, top to bottom.
  QWidget* NewColumn(QVBoxLayout*& layout);
  QWidget* BuildPlotColumn();
  QWidget* BuildAxisColumn();
  QWidget* BuildDepthColumn();
  QWidget* BuildColorColumn();
  QLineEdit* AddEdit(QGridLayout* grid, int row, int col, const char* name, const char* caption,
                     EditControl& state, Handler onChange = nullptr, QLabel** label = nullptr);
  QCheckBox* AddCheck(QGridLayout* grid, int row, int col, const char* name, const char* caption,
                      CheckBoxControl& state, Handler onClick = nullptr);
  QComboBox* AddCombo(QGridLayout* grid, int row, int col, const char* name, const char* caption,
                      const QStringList& items, ChoiceControl& state, Handler onChange, bool editable);
  platform::RadioGroup* AddRadioGroup(QGridLayout* grid, int row, int col, const char* name, const char* caption,
                                      const QStringList& items, ChoiceControl& state, Handler onClick);
  QPushButton* AddColorButton(QGridLayout* grid, int row, int col, const char* name, const char* caption,
                              ColorButtonControl& state, Handler onClick = nullptr);
  QPushButton* AddButton(QGridLayout* grid, int row, int col, const char* name, const char* caption);

  // The control states into the widgets, without running their handlers.
  void ShowControlStates();
  // ShowPlotOptions and the widgets.
  void ShowOptions();
  // A box's global follows the box (boxes with a global of their own), then the change flags.
  void TakeCheckBoxState(QCheckBox* box);
  // Sets a box from code, running its handler when its state changes.
  void SetChecked(QCheckBox* box, bool checked);
  // Change flags of a handler: every one raises PlotOptionsChanged.
  void RaiseChangeFlags(bool scale, bool axes);
  void ChooseColorFor(QPushButton* button, ColorButtonControl& state);
  void RebuildHostPalette();
  void ApplyToHost(QObject* Sender);
  void SwapBlackAndWhiteForBackground(platform::Color background);

  std::vector<EditBinding> edits_;
  std::vector<CheckBinding> checks_;
  std::vector<ChoiceBinding> choices_;
  std::vector<ColorBinding> colors_;
  bool showingStates_ = false;
  int32_t previousSplitItem_ = 3;
  TColorPalettesEditForm* paletteEditor_ = nullptr;
};

}  // namespace plot
