#pragma once
// CMP velocity analysis window. Created on first use by the main window's module launcher,
// owned by the main window and shown again by later launches; the 2D window's CMP velocity
// analysis shows it to walk the ensemble files it wrote.
//
// The window shows the gather in plot window 8 (DataImage1), a second line in window 9
// (DataImage2), the analysis result in window 5 (AnalysisImage) and its layered model in
// ModelImage; the tool panel Panel1 holds the tabs, the model view edits and the panels of the
// tabs and reflection types. Its values live in NmoWindow and NmoModel, so that they outlive
// the window.
#include <QMainWindow>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/PaletteSurface.h"
#include "platform/qt/QtPicture.h"
#include "plot/SectionWindow.h"
#include "velocity/AdaptationCurves.h"
#include "velocity/AdjacentCmpStack.h"
#include "velocity/GatherCache.h"
#include "velocity/GatherNmoCorrection.h"
#include "velocity/ModelEditing.h"
#include "velocity/ReflectivityDeck.h"
#include "velocity/NmoWindowLayout.h"
#include "velocity/VspTravelTimes.h"
#include "velocity/forms/CurvesOverWorkCopy.h"
#include "velocity/forms/VelocityFormsState.h"

class QAction;
class QCheckBox;
class QColorDialog;
class QComboBox;
class QFontDialog;
class QGroupBox;
class QImage;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QScrollBar;
class QSpinBox;
class QTabBar;
class QTableWidget;
class QToolButton;
class QWidget;

namespace platform {
class ImageControl;
class RadioGroup;
}  // namespace platform

namespace velocity {

// Gives the columns of a table of the window their widths, wider where the header text in row
// 0 needs it; the width of the whole table.
int SizeColumnsToHeaders(QTableWidget& grid, const std::vector<int>& widths);

class TSyntheticSeismogramsPanel;

class TSnvNmoForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TSnvNmoForm(QWidget* parent = nullptr);

  // --- Menus -----------------------------------------------------------------------------------
  QMenu* File1;
  QMenu* LoadData1;            // "&Load data"
  QAction* rohdata1;           // "&rawdata"
  QAction* procdata1;          // "&procdata"
  QAction* procdatafilter1;    // "procdata &filter"
  QMenu* LoadDataTravelTimes1; // "Load data/traveltimes"
  QAction* rohdata3;
  QAction* procdata3;
  QAction* procdatafilter3;
  QMenu* LoadSecondLine1;      // "Load &Second Line"
  QAction* rohdata2;
  QAction* procdata2;
  QAction* procdatafilter2;
  QAction* loadtraveltimes1;   // "Load &traveltimes"
  QAction* loadmodel1;         // "&load model"
  QAction* savemodel1;         // "&save model": the model as a 1D velocity file
  QAction* savemodelastimevrms1;  // "save model as time,vrms...": shows SaveModelGroupBox
  QAction* ProjectDir1;        // "&ProjectDir"
  QAction* printer1;           // "printersetup"
  QAction* print1;             // "&Print": model, gather and analysis image on one page
  QAction* copytoclipboard1;   // "copy to clipboard", as SpeedButton5
  QAction* FileHeader1;        // "Edit File&Header" of the gather
  QAction* ReadWinMASWpvel1;   // "load WinMASW p-vel"
  QAction* ReadWinMASWsvvel1;  // "load WinMASW sv-vel"
  QAction* replaceWinMASWpvel1;  // "replace WinMASW p-vel": a copy with the model's velocities
  QAction* exit1;              // "&Exit"; the recent files follow it
  QMenu* View1;
  QAction* StackTrace;               // "&StackTrace"
  QAction* stacktracesAdjacentCMPS;  // "adjacent CMP's stack traces"
  QAction* NMOcorrectedfile1;        // "NMO corrected ensemble"
  QAction* modelspreadsheet1;        // "model spreadsheet"
  QAction* showsecondmodel1;         // "show second model"
  QAction* raybasedreflections1;     // "ray based reflections": its check mark adds the rays to the curves
  QAction* VSPtraveltimedifferences1;  // "VSP traveltime differences"
  QAction* ShowAmplitudes;           // "&Amplitudes": the read-out shows the amplitude under the mouse
  QAction* ManualZoom1;              // "&ManualZoom", as SpeedButton9
  QMenu* Tools1;
  QAction* syntheticseismograms1;    // "synthetic seismograms": shows SyntheticSeismograms
  QMenu* Fonts1;
  QAction* Textfont1;                // "&Text font"
  QAction* Numberfont1;              // "&Number font"
  QAction* SymbolFont1;              // "&SymbolFont"
  QMenu* Settings1;                  // "&Settings"
  QAction* GlobalSettings1;          // "GlobalSettings"
  QMenu* Language1;                  // "axis &language"
  QAction* english1;                 // "english"
  QAction* german1;                  // "german"
  QMenu* Help1;
  QAction* content1;                 // "&content"
  QAction* About1;                   // "&About"
  QAction* info1;                    // "info"
  QAction* exit3;                    // "&Exit" of the menu bar
  QAction* Options1;                 // "&Options"
  QAction* Reset1;                   // "&Reset"

  // --- Tool panel --------------------------------------------------------------------------------
  QWidget* Panel1;
  QTabBar* TabControl2;
  QToolButton* SpeedButton10;        // reset of the zoom and replot
  QToolButton* Options1SpeedButton;  // plot options
  QToolButton* NextCMP;              // "next"
  QToolButton* LastCMP;              // "back"
  QToolButton* SpeedButton9;         // arms the manual zoom of the gather and the second line
  QLabel* AmplitudescaleLabel;       // "scale:"
  QToolButton* SpinButton1Down;      // the two halves of the amplitude-scale spin button
  QToolButton* SpinButton1Up;
  QToolButton* SpeedButton21;        // down: wiggle mode, up: point mode
  QToolButton* SpeedButton5;         // "copy image to clipboard"
  // The read-out of the mouse position: "x:", "y:", "v:", "d:"; the model image writes 0..2.
  QListWidget* ShowCoordinates;
  platform::RadioGroup* ReflectionTypeGroupBox;  // "reflection", "refraction", "VSP"
  QGroupBox* Panel3;  // model view and positions
  QLineEdit* MinVelocityEdit;
  QLineEdit* MaxVelocityEdit;
  QLineEdit* DVVelocityEdit;
  QLineEdit* MinDepthEdit;
  QLineEdit* MaxDepthEdit;
  QLineEdit* DeltaDepthEdit;
  QLabel* ShotPositionLabel;
  QLineEdit* ShotPositionEdit;
  QLabel* ModelPositionLabel;
  QLineEdit* ModelPositionEdit;
  QCheckBox* CalculateMultiples;      // "mutiples"
  QCheckBox* ReadSecondShotPosition;  // "Sec.ShotPos.": the second line's curves from its own shot
  // Tab 0.
  QGroupBox* AdaptationPanel;
  platform::RadioGroup* UpperLowerGroupBox;  // "vel. modification"
  platform::RadioGroup* ChangeGroupBox;      // "change", "insert", "remove"
  platform::RadioGroup* BoundaryVelocity;    // "boundary", "velocity", "bou./vel."
  platform::RadioGroup* VelocityGroupBox;    // "vrms", "mean"
  QToolButton* ResetModel;                   // "reset"
  QToolButton* UndoModel;                    // "undo"
  QToolButton* SaveModel;                    // "save", as "&save model"
  // Tabs 1 to 4.
  QGroupBox* SemblancePanel;
  QLineEdit* MinVelocity1;
  QLineEdit* MaxVelocity1;
  QLineEdit* VelocityIncrement;
  QLabel* timeWindowLabel;
  QLineEdit* TimeWindowEdit;
  QLineEdit* FirstTraceEdit;
  QLineEdit* LastTraceEdit;
  QLabel* TraceIncrementLabel;
  QLineEdit* TraceIncrementEdit;
  QToolButton* StartAnalysis;  // "start"
  QLabel* SemblancePaletteLabel;
  QComboBox* SemblancePredefinedPalettes;
  QToolButton* LoadSemblanceRasterFile;  // "load": an earlier analysis result
  // Names of the result files in ROHDATA (without ".DAT"); blank: the default file.
  QLineEdit* SemblanceRasterFileName;
  QLineEdit* CVSRasterFileName;
  // Tab 5.
  QGroupBox* TwoDModelPanel;
  QLineEdit* TwoDMinDistEdit;
  QLineEdit* TwoDMaxDistEdit;
  QLineEdit* TwoDMinDepthEdit;
  QLineEdit* TwoDMaxDepthEdit;
  QLineEdit* RasterXPointsEdit;
  QLineEdit* RasterYPointsEdit;
  QLabel* TwoDModelName;  // the 2D model file shown; empty: none
  QToolButton* TwoDModelSave;  // "create": a 2D model from chosen 1D models
  QToolButton* TwoDModelLoad;  // "load"
  QToolButton* TwoDModelShow;  // "show"
  QCheckBox* GenerateCoreFile;  // "create corefile": "create" writes a core file beside the list
  // Name of the velocity section in ROHDATA (without ".DAT"); blank: the default file. Also the
  // name of the interval-velocity raster profile.
  QLineEdit* TwoDRasterFileEdit;
  QToolButton* Create2DLayerRasterFile;  // "create interval vel.rasterfile"
  // "save model": the model as a depth or time table, shown by "save model as time,vrms...".
  QGroupBox* SaveModelGroupBox;
  platform::RadioGroup* SaveModelFormat;  // "depth-vrms" .. "time-interval"
  QToolButton* SaveModelStart;            // "start"
  QToolButton* SaveModelStop;             // "cancel"
  // Panels of the reflection types.
  QGroupBox* ReflectionPanel;
  QCheckBox* SemblanceButton;     // "semblance"
  QCheckBox* CorrelationButton;   // "unnorm.corr."
  QCheckBox* CVMoveoutButton;     // "CV-panels"
  QCheckBox* CVStackButton;       // "CV-stack"
  QCheckBox* ViewSemblance;       // "view semblance"
  QCheckBox* SemblanceHeterCorr;  // "long offset approx."
  QCheckBox* SemblanceBackShift;  // "backshift"
  QLineEdit* SemblanceBackShiftTime;
  QSpinBox* CVSEnsembles;         // "nr.of adjacent CMP's"
  QCheckBox* StackConvertToDepth; // "stack-convert to depths": the stack traces over depth
  QGroupBox* RefractionPanel;
  QToolButton* InterceptTimeButton;  // "intercept time": while down, lines over the gather
  QGroupBox* VSPPanel;
  QCheckBox* VSPDirectInversion;          // "invert local velocities"
  QLineEdit* VSPLocalVelWindowEdit;
  QToolButton* VSPLocalVelColor;          // its text colour draws the local velocities
  QLineEdit* CorridorWidthEdit;           // "corriidor with", time units
  QLineEdit* CorridorTaperEdit;           // "taper window", time units
  QCheckBox* CorridorStackUpgoingFilter;  // "only upgoing waves"
  QCheckBox* SortTravelTimesByDistance;   // "sort traveltimes by distance"
  QLabel* VSPShotStart;                   // "shot start: " and the source depth
  QLabel* VSPShotRecOffset;               // "shot/rec offset: " and the horizontal offset
  // "correct dip": while down, layers with a dip angle get dip-corrected hyperbolas, and the dip
  // angles are shown.
  QToolButton* DipCorrectButton;
  // The dip angles of the layer bottoms, below Panel1 while "correct dip" is down.
  QGroupBox* DipAngles;
  QSpinBox* DipAngleLayer;       // the layer, 1..100
  QLineEdit* DipAngleText;       // its dip angle, degrees
  QToolButton* DipCorrectReset;  // "reset": every dip 0
  // The synthetic seismograms of the model, hidden until Tools "synthetic seismograms".
  TSyntheticSeismogramsPanel* SyntheticSeismograms;
  QColorDialog* ColorDialog1;  // the colour of the VSP local velocities
  QFontDialog* FontDialog1;    // the three fonts of the plots

  // --- Images ------------------------------------------------------------------------------------
  QWidget* ModelScrollbox;
  platform::ImageControl* ModelImage;
  QWidget* DataImage1ScrollBox;
  platform::ImageControl* DataImage1;
  QWidget* DataImage2ScrollBox;
  platform::ImageControl* DataImage2;
  QWidget* AnalysisImageScrollBox;
  platform::ImageControl* AnalysisImage;
  QWidget* StackTraceScrollBox;
  platform::ImageControl* StackTraceImage;
  QWidget* StackTracesAdjacentCMPSScrollBox;
  platform::ImageControl* StackTracesAdjacentCMPSImage;
  QLineEdit* StackTracesAdjacentCMPSCaption;  // "CMP stack"
  QWidget* NMOCorrectScrollBox;
  platform::ImageControl* NMOCorrectImage1;
  QScrollBar* HorScrollBar1;
  QScrollBar* HorScrollBar2;
  QScrollBar* VerScrollBar1;
  QScrollBar* VerScrollBar2;
  QLabel* ModelImageInfo;
  QLabel* DataImage1Info;
  QLabel* DataImage2Info;
  QLabel* AnalysisImageInfo;
  QLabel* WorkingInfo;
  QTableWidget* ModelSpreadsheet;
  QTableWidget* StringGrid1;

  // Work copies of the data and analysis images: the clean background of what the mouse draws.
  platform::QtPicture DataImage1Work, DataImage2Work, AnalysisImageWork, ModelImageWork;
  // The gather's and the second line's work copies with the model's curves over them.
  CurvesOverWorkCopy DataImage1Curves, DataImage2Curves;
  // The window's logical palette; entries 10..245 carry the colour table.
  std::optional<platform::TPalette> WindowPalette;

  // --- Handlers ----------------------------------------------------------------------------------
  void FormCreate();
  // Sender: the window itself (the main window's launcher) or the 2D window's "veloc.analysis"
  // button (object name "CMPVelocityAnalysis"), which starts the walk through the ensemble files.
  void FormShow(QObject* Sender);
  void FormActivate(QObject* Sender);
  void FormResize();
  void FormClose();
  void FormPaint();
  void LoadDataClick(QObject* Sender);
  void Reset1Click();
  void Options1SpeedButtonClick();
  void OpenRecentFileClick(QObject* Sender);
  void UpdateRecentFiles(const std::string& fileName);
  void TabControl2Change();
  // "next" and "back".
  void NextCMPClick(QObject* Sender);
  void StackTraceClick();
  void stacktracesAdjacentCMPSClick();
  void NMOcorrectedfile1Click();
  // The model and its curves.
  void loadmodel1Click();
  void ResetModelClick();
  void modelspreadsheet1Click();
  void showsecondmodel1Click();
  void CalculateMultiplesClick();  // also "Sec.ShotPos."
  void ShotPositionEditChange();   // when the edit is left
  void ModelPositionEditChange();  // the VSP receiver offset, when the edit is left
  void ReflectionTypeGroupBoxClick();
  void VelocityGroupBoxClick();
  void SemblanceHeterCorrClick();
  void VSPDirectInversionClick();
  void VSPLocalVelColorClick();
  void VSPtraveltimedifferences1Click();
  void SortTravelTimesByDistanceClick();
  void CorridorStackUpgoingFilterClick();
  void UndoModelClick();
  // Saving the model and the 2D models.
  void savemodel1Click();
  void savemodelastimevrms1Click();
  void SaveModelStartClick();
  void SaveModelStopClick();
  void TwoDModelSaveClick();
  void TwoDModelLoadClick();
  // Shows the velocity section of the 2D model (TwoDModelNames) in the analysis image.
  void TwoDModelShowClick();
  void Create2DLayerRasterFileClick();
  // The section of slot 5 (a 2D model's velocities) drawn into the analysis image in point mode.
  void PlotSectionOfSlotFive();
  // The analyses: "start" runs the one of the current tab, "load" shows an earlier result.
  void StartAnalysisClick();
  void LoadSemblanceRasterFileClick();
  // The mouse released over one of the four analysis view boxes (the click has toggled it).
  void AnalysisViewButtonMouseUp(QCheckBox* view);
  // "semblance" and "unnorm.corr." clicked: the back-shift controls follow them.
  void SemblanceButtonClick();
  void ViewSemblanceClick();
  void SemblancePredefinedPalettesChange();
  // The mouse in the model image, at pixel (x, y) of ModelImage.
  void ModelImageMouseDown(int32_t x, int32_t y);
  void ModelImageMouseMove(int32_t x, int32_t y);
  void ModelImageMouseUp();
  void UpperLowerGroupBoxClick();
  void ChangeGroupBoxClick();
  // The mouse over the data images (DataImage1 window 8, DataImage2 window 9), the analysis image
  // (window 5) and the stack trace, at pixel (x, y) of Sender: read-out, zoom rectangle, picking,
  // the hyperbola under the cursor and the intercept-time lines.
  void ManualZoom1Click();
  void DataImage2MouseDown(QObject* Sender, int32_t x, int32_t y);
  void DataImage2MouseMove(QObject* Sender, int32_t x, int32_t y);
  void DataImage2MouseUp(QObject* Sender, int32_t x, int32_t y);
  void AnalysisImageMouseDown(int32_t x, int32_t y);
  void AnalysisImageMouseUp();
  // What moved a scroll bar of the gather: a line or page step, its top or bottom, the thumb let
  // go at a position, the thumb being dragged, the end of a scroll.
  enum class ScrollCode { Line, Page, Top, Bottom, Position, Track, EndScroll };
  void HorScrollBar2Scroll(ScrollCode code);
  void VerScrollBar2Scroll(ScrollCode code);
  void SpinButton1DownClick();
  void SpinButton1UpClick();
  void SpeedButton21Click();
  void FormKeyDown(int key);  // a Qt key code
  // A press and a move over StringGrid1 or ModelSpreadsheet (with the right button held): the
  // grid StringGrid1 follows the mouse.
  void StringGrid1MouseDown(int32_t x, int32_t y);
  void StringGrid1MouseMove(bool rightButton, int32_t x, int32_t y);
  void InterceptTimeButtonClick();
  // The synthetic seismograms: the panel shown with the project's options, hidden, and the run.
  void syntheticseismograms1Click();
  void stratawave_cancelClick();
  void stratawave_startClick();
  void Textfont1Click();
  void Numberfont1Click();
  void SymbolFont1Click();
  void printer1Click();
  void print1Click();
  // The page of a confirmed print: printed from the window's full ranges, then the window replots.
  void PrintVelocityAnalysis();
  // The dip angles.
  void DipCorrectButtonClick();
  void DipCorrectResetClick();
  void DipAngleLayerChange();
  void DipAngleTextChange();  // when the edit is left
  // winMASW layer models: Sender ReadWinMASWsvvel1 reads the S velocities, others the P ones.
  void ReadWinMASWpvel1Click(QObject* Sender);
  void replaceWinMASWpvel1Click();
  void FileHeader1Click();
  void GlobalSettings1Click();
  void english1Click();
  void german1Click();
  void content1Click();
  void SpeedButton5Click();
  // What the clipboard copy takes: the window from the top of the model image down, on white.
  QImage ClipboardPicture();
  void info1Click();
  void ProjectDir1Click();
  void exit3Click();

  // --- Window routines ---------------------------------------------------------------------------
  // Edits and radio groups into NmoWindow and NmoModel; false when an edit held no number (the
  // message was shown and the edits after it were not read).
  bool ReadPanelEdits();
  void WritePanelEdits();
  void SavePlotOptionsState();
  void RestorePlotOptionsState();
  // The window's height outside the images' room: menu bar and tool panel.
  void GetWindowDecorationHeight(int32_t& height);
  void ArrangeWindowLayout(bool newWorkBitmaps);
  void InitWindowForShow();
  // Adapts the window to the gather just loaded and offers its own model (Sender ResetModel
  // loads it without asking).
  void LoadModelOfCurrentCMP(QObject* Sender);
  void ApplyWindowPalette();
  // Plots display window 5, 7 (into the model image), 8 or 9 with its overlays; `fullHeader` takes the file's plot
  // settings over.
  void PlotDataWindow(int32_t window, bool fullHeader);
  // Makes ModelFileName's model (fromFile) or an empty one (resetMode) the window's model, or
  // keeps the model, and sets the view ranges from it; then replots the model image.
  void LoadModelIntoWindow(bool fromFile, bool resetMode);
  // The central replot: the model image and the data images with their travel-time curves; with
  // derivedImages the views computed from the model too.
  void ReplotDataAndDerivedImages(bool derivedImages);
  // Redraws the model image with point `selected` marked (0: none).
  void ReplotModel(int32_t selected);
  // Draws the model into `rect` of `canvas` (the model image or a printer page): plot area
  // width x height pixels at the margins left, top.
  void PlotModel(platform::Canvas& canvas, int32_t width, int32_t height, const platform::Rect& rect,
                 int32_t selected, int32_t left, int32_t top);
  void PlotSecondModel();
  void ShowLayerTable();
  // The travel-time curves of the model over display window 8 or 9 (or a print of it):
  // distanceStep and timeStep are the window's distance and time units per pixel.
  void DrawTravelTimeCurves(int32_t window, platform::Canvas& canvas, const platform::Rect& clip, int32_t left,
                            int32_t top, double distanceStep, double timeStep);
  // The colour of the VSP local velocities (the text colour of VSPLocalVelColor).
  platform::Color VspLocalVelocityColor() const;
  // What a mouse position means: in the model image (window 1) velocity and depth (a, b), in
  // the data windows 5, 8 and 9 their distance and time (exchanged with the 90-degree
  // rotation), the depth of that time and, with "&Amplitudes", the amplitude there.
  struct MouseCoordinates {
    double A = 0, B = 0;
    double Depth = 0;
    float Amplitude = 0;
    double Distance = 0;
  };
  MouseCoordinates MouseToCoordinates(int32_t x, int32_t y, int32_t window, const QWidget* image);
  // A press in the model image at model coordinates (display velocity, depth).
  void SelectOrEditModelBoundary(float velocity, float depth);
  // A drag of the selected model point to pixel (x, y) of the model image; data window `slot`
  // (8 or 9) and the views computed from the model follow.
  void DragModelPoint(int32_t x, int32_t y, int32_t slot);
  // Replaces the model by the layers of NmoWindow.VelocityPicks (refused picks are dropped after
  // their message) and redraws the model image.
  void ConvertVelocityPicksToModel();
  // The analysis image (window 5, `xScale` velocity and `yScale` time per pixel at the margins
  // left, top) from its work copy with a cross at every layer bottom of the model and, in the CV
  // views, the panel borders; the picks become those layer bottoms.
  void DrawModelPicksInAnalysisImage(platform::Canvas& canvas, int32_t left, int32_t top, double xScale,
                                     double yScale);
  // The moveout curve of zero-offset time `time` and display velocity `velocity` over data
  // window `slot` (8 or 9) in `image`, with "backshift" also the shifted curve.
  void DrawPickHyperbola(float time, float velocity, int32_t slot, platform::ImageControl* image);
  // The stack trace, the adjacent CMPs' stack traces and the NMO-corrected gather, those that
  // are shown, computed anew from the model.
  void ReplotDerivedViews();
  // NMO-corrects the gather of window 8 with the model into the stack trace NmoWindow.TraceBuffer2;
  // with writeFile also into the scratch profile NMOCorrectedFileName (window 10). The result of
  // the correction.
  NmoGatherResult NMOCorrectGather(bool writeFile);
  // The stack traces of the adjacent CMPs as the scratch profile of window 11.
  void BuildAdjacentStackFile();
  // The upgoing wavefield of the VSP gather for the corridor stack (UpgoingWaveFileName).
  void PrepareUpgoingWaveFile();
  // Runs analysis `kind` (the tab 1..4) on the gather of window 8 and shows it in window 5;
  // the result's value range goes to NmoWindow.AnalysisMinValue and AnalysisMaxValue.
  void RunVelocityAnalysis(int32_t kind);
  // The panel's values into or from the option file `fileName`, or with UseProjectFile the
  // project's STRATAWAVE.OPT; an option file that cannot be read leaves the panel.
  void WriteStratawaveOptions(const std::string& fileName, bool UseProjectFile);
  void ReadStratawaveOptions(const std::string& fileName, bool UseProjectFile);
  // The run name padded to 8 characters in its edit, the panel's values checked and converted
  // (the sample count shown as rounded); none after the message for a value that is refused,
  // before any file is written.
  std::optional<ReflectivityDeckParameters> AcceptedDeckParameters();
  // The deck MODEL/<name>.rmr of `deck` and the window's model; Failed when it cannot be written.
  void WriteReflectivityDeck(const ReflectivityDeckParameters& deck, bool& Failed);
  // REFLECT.DAT beside the deck of run `runName`; Failed after the warning when it cannot be
  // written.
  void WriteReflectDat(const std::string& runName, bool& Failed);
  // Fits the synthetic profile of window 9 to the gather's geometry and replots it.
  void TakeOverPrimaryGeometry(const std::string& gather, const std::string& synthetic);
  // The layout input of the window's current controls.
  NmoLayoutInput LayoutInput() const;
  // The recent-file items of the File menu, in menu order.
  std::vector<QAction*> RecentFileItems() const;

  // Plot state of the display windows, by window number.
  std::array<plot::SectionWindowState, 13> Win{};

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateMenus();
  void CreatePanel1();
  void CreateImages();
  void ConnectHandlers();
  void ConnectModelSavingHandlers();
  void ConnectPickingHandlers();
  void ConnectWindowOptionHandlers();
  // A mouse event of a data image, the analysis image, the stack trace or a grid; false for others.
  bool PickingMouseEvent(QObject* watched, QEvent* event);
  bool AnalysisViewChecked() const;
  // The read-out of the cursor over `Sender` (window 8, 9 or 5; the stack trace in window 8).
  void ShowCursorReadOut(QObject* Sender, int32_t x, int32_t y);
  void DragRubberRectangle(QObject* Sender, int32_t x, int32_t y);
  void AnalysisImageMouseMove(int32_t x, int32_t y);
  void DragInterceptLine(int32_t x, int32_t y);
  void FinishZoom(QObject* Sender, int32_t x, int32_t y);
  void FinishInterceptLine(int32_t x, int32_t y);
  void FitGatherScrollBars();
  // How window 8 shows the gather, for the adaptation curves drawn over it.
  AdaptationWindowView GatherAdaptationView() const;
  // The pick at the cursor (x, y) of the analysis image: velocity and time, back-shifted with
  // "backshift".
  VelocityPick PickAtCursor(int32_t x, int32_t y);
  void ApplyBox(QWidget* control, const NmoBox& box);
  void RebuildRecentFileItems();
  bool IsDataItem(QObject* Sender) const;
  void LoadGather(QObject* Sender);
  void LoadTravelTimesOnly();
  // The print's pieces: one data window's traces, axes and curves into `rect` of the page, with
  // its print scales returned; the loaded travel times over the gather.
  struct PrintScales {
    double DistancePerPixel = 0, TimePerPixel = 0;
  };
  PrintScales PrintNmoDataImage(platform::Canvas& canvas, std::string fileName, int32_t window,
                                const platform::Rect& rect, bool analysis);
  void PrintNmoTravelTimePicks(platform::Canvas& canvas, const platform::Rect& rect, const PrintScales& scales);
  void PrintNmoAnalysisImage(platform::Canvas& canvas, const platform::Rect& rect);
  // The data file of window `window` as printed: its refined copy in the project's `copyName`
  // when a point picture of it is refined.
  std::string PrintedFileOf(int32_t window, const std::string& copyName);
  void LoadRecentFile(QObject* Sender);
  void Replot();
  void LoadEnsemble();
  bool PlotEmptyFrameWithPicks();
  void PlotWindowWithRangeCheck(int32_t window, bool fullHeader);
  platform::ImageControl* ImageOfWindow(int32_t window) const;
  platform::QtPicture& WorkOfWindow(int32_t window);
  QLabel* InfoOfWindow(int32_t window) const;

  // What the travel-time curves of window 8 or 9 start from: the shot position and the number
  // of curve points (the model's layers are filled in); none where no curve can be drawn.
  struct TravelTimeCurveStart {
    double Shot = 0;
    int32_t Points = 0;
  };
  std::optional<TravelTimeCurveStart> StartTravelTimeCurves(int32_t window, double distanceStep, double timeStep);
  // The reflection hyperbolas with their rays and first multiples as lines (the layer table
  // follows them); none where the reflection type is another.
  std::optional<CurveLines> ReflectionCurveLines(int32_t window, const platform::Rect& clip, int32_t left, int32_t top,
                                                 double distanceStep, double timeStep);
  void DrawRefractionCurves(int32_t window, platform::Canvas& canvas, const platform::Rect& clip, int32_t left,
                            int32_t top, double distanceStep, double timeStep, double shot, int32_t points);
  void DrawVSPCurves(int32_t window, platform::Canvas& canvas, const platform::Rect& clip, int32_t left, int32_t top,
                     double distanceStep, double timeStep);
  void ShowVSPDifferenceTable(const std::vector<VspLayerDifference>& layers);
  // The imported synthetic `result` as the gather or the second line; with bothComponents
  // ("ver/rad") and without keeping the loaded data, `radial` becomes the second line.
  void ShowSyntheticResult(bool bothComponents, const std::string& result, const std::string& radial);

  // The semblance result converted to depth, under the model in the model image.
  void PlotSemblanceInModelImage();
  // The views of the model's NMO correction.
  NmoGatherSettings NmoSettings();
  void PlotStackTrace(bool clear, const std::vector<float>& stack);
  void PlotStackTraceOfSecondModel();
  void PlotAdjacentStackTraces();
  void PlotNmoCorrectedGather();
  void PlotScratchProfile(platform::ImageControl* image, std::string fileName, int32_t slot);
  // Data window 8 or 9 from its clean copy with the travel-time curves of the model.
  void RedrawCurvesOverData(int32_t window);
  void ChooseFont(platform::Font& font, bool updateMargins);
  // A corridor edit left: its number into `value`, refused with a message when it is none; the
  // edit then shows the value in use.
  void CorridorEditLeft(QLineEdit* edit, float& value);
  ModelEditMode EditMode() const;

  std::array<plot::ScrollBarState, 13> horzBars_{};
  std::array<plot::ScrollBarState, 13> vertBars_{};
  std::array<platform::QtPicture, 13> windowBitmaps_;
  platform::PaletteSurface dpb1_{4, 4};
  platform::PaletteSurface dpb1help_{4, 4};
  platform::TPalette plotPalette_;
  bool shownOnce_ = false;
  int growTarget_ = 0;       // the height the window was last made to grow to, until it has it
  bool activating_ = false;  // FormActivate runs (a message box it shows re-activates the window)
  // During a print: the page's plot width over the gather's plot width on the screen, which the
  // section print scales the wiggles by.
  float printToScreenRatio_ = 1;
  // The gathers corrected for the views and the last neighbour walk, kept while their files
  // stay unchanged.
  GatherCache gathers_;
  NeighbourWalkCache neighbourWalk_;
};

}  // namespace velocity
