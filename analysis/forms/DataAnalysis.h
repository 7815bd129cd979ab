#pragma once
// 2D data analysis window: up to four profiles, each in a display window of its own (window 1
// the primary profile, window 2 the second line, windows 3 and 4 the further split windows).
// One instance exists from start-up on; it stays hidden until it is shown.
//
// The model the handlers share is AnalysisWindow (analysis/AnalysisState.h) with the data-file
// slots FileHeader.DataFileNames[1..4] and the split and zoom state of plot::PlotGlobals.
// Handlers take the control that triggered them as Sender, as the menu items and buttons that
// share a handler are told apart by it.
#include <QMainWindow>
#include <QPoint>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/GpsSynchronisation.h"
#include "analysis/TwoColumnDataPlot.h"
#include "analysis/forms/AnalysisFormsState.h"
#include "analysis/forms/WorkPicture.h"
#include "maps/forms/LineMapRequest.h"
#include "pickfiles/PickEntries.h"
#include "pickfiles/PickPlot.h"
#include "picks/PhaseFollower.h"
#include "picks/PickEditing.h"
#include "picks/forms/LayerShowColorBox.h"
#include "platform/PaletteSurface.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/QtPicture.h"
#include "plot/LayerShowPrintStyle.h"
#include "plot/SectionWindow.h"
#include "signal/ProcessingState.h"
#include "velocity/AdaptationCurves.h"
#include "velocity/AdaptationVelocities.h"
#include "velocity/CoreBars.h"
#include "velocity/StandardGeometry.h"

class QAction;
class QBoxLayout;
class QHBoxLayout;
class QGridLayout;
class QCheckBox;
class QComboBox;
class QListWidget;
class QFontDialog;
class QColorDialog;
class QGroupBox;
class QPlainTextEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;
class QSpinBox;
class QTabBar;
class QTableWidget;
class QToolButton;
class QTimer;

namespace platform {
class Canvas;
class LineChart;
class RadioGroup;
class UpDownButtons;
}

namespace threed {
class TCube3DForm;
}

namespace analysis {

struct CursorValues;
struct CursorContext;

// Scroll notifications of a scroll bar: line and page steps, a jump, the thumb being dragged
// (Track), and the end of a scroll action.
enum class ScrollCode { LineUp, LineDown, PageUp, PageDown, Position, Track, Top, Bottom, EndScroll };

class TDataAnalysis : public QMainWindow {
  Q_OBJECT

 public:
  explicit TDataAnalysis(QWidget* parent = nullptr);
  ~TDataAnalysis() override;

  // --- Menus ---------------------------------------------------------------------------------
  QMenu* file1;
  // The File menu's open submenus: "Open", "Open &Second Line" and "Open 1.-4. Line".
  QMenu* load1;
  QMenu* SecondProfile1;
  QMenu* Open14Line1;
  QAction* rohdata1;
  QAction* procdata1;
  QAction* procdatafilter1;
  QAction* rohdata2;
  QAction* procdata2;
  QAction* procdatafilter2;
  QAction* rohdata14;
  QAction* procdata14;
  QAction* procdatafilter14;
  QAction* import1;
  QAction* export1;  // "e&xport": the data export window
  QAction* TraceHeaderTabella1;  // "TraceHeaderTabella": the trace-header table of the primary profile
  QAction* TraceHeaderMenu1;     // "TraceHeaderMenu": the trace header dialog of the primary profile
  QAction* EditFileHeader1;      // "Edit File&Header": the file header dialog of the primary profile
  QAction* ProjectFileHeaders1;  // "Edit se&veral FileHeaders": the project file-header table
  QAction* ProcessingFlow1;      // "Processing&Flow": the processing history of the primary profile
  QAction* ProfileInformation;   // "profile sum spectrum/histogram": the spectrum and histogram window
  QAction* print1;
  QAction* exit1;
  QAction* N2;  // separator before the recent files
  std::array<QAction*, 5> OldFileItems{};  // recent files 1..4, null when not listed
  QAction* Plot2;   // "&Plot": replot with the current zoom
  QAction* Plot1;   // the replot of all windows that the handlers pass on
  QAction* Reset1;  // "&Reset"
  QAction* AutoscrollRight1;
  QAction* AutoscrollLeft1;
  QAction* AutoscrollStop1;
  QAction* ShowColorBars;
  QAction* ShowAmplitudes;
  QAction* ImageInfo1;  // "&FileInfo": the info labels above the windows
  QAction* add2columdata1;
  QAction* crossingpoints1;
  QAction* SecondToPrimary;
  QAction* ManualZoom1;             // "&ManualZoom": zoom to a rectangle drawn in window 1
  QAction* Options1;                // "&Options": the plot options dialog for this window
  QAction* traceinformations;       // "act sample informations" beside the cursor
  QAction* TraceHeaderDistancies1;  // the trace-header distance in the read-out
  QAction* Borehole1;  // "&Borehole": the borehole window of a chosen borehole line file
  // Overlays of the geometry and the other loaded profiles, and the line maps (View and File, Open).
  QAction* ViewGeometryCheck;   // "traceheader geometry check": direct-wave crosses over window 1
  QAction* interactivechoice1;  // File, Open, "&interactive choice": the line choice map
  QAction* interactivechoice2;  // View, "interactive choice": the line choice map with all lines
  QCheckBox* ViewGeometryWithinGPSMap;  // CMP panel, "use GPS Map": the geometry view's map
  QToolButton* ViewCompleteGeometry;    // "view geomety": the shots and receivers on a map
  void BuildProfileOverlayItems();
  // View, "view camera images": photographs beside the window that follow the cursor over
  // window 1, by camera markers ("marker") or by the trace numbers in their names
  // ("tracenumber"); at most one of the two is checked.
  QMenu* viewcameraimages1;
  QAction* viewcameramarker1;
  QAction* viewcameratracenumber1;
  void BuildCameraImageItems();
  // Toggles the clicked item (the other one goes off), then asks for the photographs, or closes
  // the camera image view when neither is checked.
  void viewcameraimages1Click(QObject* Sender);
  // The camera image items unchecked (the view closed).
  void CameraImagesOff();
  // The photograph nearest to the trace under the cursor at (X, Y) of window 1 in the camera
  // image view, its trace marked above window 1's section.
  void CameraImagesFollow(int32_t X, int32_t Y);
  void ViewGeometryCheckClick();
  void profilelinewithinsecondwindow1Click();
  void crossingpoints1Click();
  void ViewGeometryWithinGPSMapClick();
  void interactivechoice1Click();
  void interactivechoice2Click();
  void profileline1Click();
  // The request with which this window opens the line map for `opener`; the hand-back of the
  // interactive choice loads the chosen lines.
  maps::LineMapRequest LineMapRequestFor(maps::LineMapOpener opener);
  // Closing the line map unticks "profile line" and the interactive choice and closes the image
  // window.
  void LineMapClosed();
  // The crossing points of window n drawn over its picture.
  void PlotCrossingPointsInWindow(int32_t window);
  // After the load: the crossing points computed and drawn when there are none yet, and the
  // line or level of the other profile in windows 1 and 2; both kept in the work copies.
  void DrawProfileOverlaysAfterLoad();
  // Global menu, "fonts": the dialog for one of the four global fonts.
  QAction* Textfont1;
  QAction* Numberfont1;
  QAction* Symbolfont1;
  QAction* ReportFont1;
  QFontDialog* FontDialog1;
  // "&Processing": each item shows the filter window or the trace-processing window with one
  // group of steps, or the sequence window; the last starts the wave-modelling program. The
  // filter and the trace-processing windows hand their result back with N1DFilter1 and
  // StaticCorrectionmuting1 as Sender.
  QMenu* Processing1;
  QAction* N1DFilter1;
  QAction* Gain1;
  QAction* StaticCorrectionmuting1;
  QAction* DeclippingArithmetic;
  QAction* Deconvolution1;
  QAction* HilbertSpectralAnalysis;
  QAction* traceinterpolation1;
  QAction* EditTraces;
  QAction* N2DFilter1;
  QAction* Migration1;
  QAction* FKfilter1;
  QAction* SequenceProcessing1;
  QAction* RunNet;

  // --- Top tool bar and tool panels ------------------------------------------------------------
  QFrame* Panel1;
  QBoxLayout* Panel1Rows;
  QHBoxLayout* Panel1Tools;  // the tool buttons' group of Panel1
  QToolButton* SpeedButton6;   // replot
  QToolButton* SpeedButton10;  // reset
  QToolButton* SpeedButton14;  // the file header of the primary profile
  QToolButton* SpeedButton12;  // increase zoom
  QToolButton* SpeedButton11;  // decrease zoom
  QToolButton* SpeedButton20;  // keep the zoom
  QToolButton* SpeedButton9;   // manual zoom: down while it waits for its rectangle
  QToolButton* Options1SpeedButton;  // the plot options dialog for this window
  QComboBox* PredefinedPalettes;
  // The amplitude scale of the current plot mode with its step buttons and the point/wiggle
  // button, and the split buttons with the manual split's arrangement and window order.
  QLineEdit* PlotscaleEdit;
  platform::UpDownButtons* SpinButton1;
  QToolButton* SpeedButton21;
  QFrame* Panel18;
  QToolButton* NoSplit;
  QToolButton* OverlaySplit;
  QToolButton* VerticalSplit;
  QToolButton* HorizontalSplit;
  QToolButton* FourSplit1;
  QToolButton* FourSplit2;
  QToolButton* ManualSplit;
  platform::RadioGroup* ManualSplit1;  // "ver.", "hor.", "split"
  QListWidget* ManualSplit2;           // the order of the windows
  QToolButton* PickColorPanel;  // its text colour is the pick colour
  QToolButton* SpeedButton1;   // autoscroll to the right
  QToolButton* SpeedButton2;   // autoscroll to the left
  QToolButton* SpeedButton3;   // stop autoscroll
  QToolButton* SpeedButton26;  // one step forwards
  QToolButton* SpeedButton27;  // one step backwards
  QToolButton* AutoScrollNextFile;
  QSpinBox* AutoScrollDelay;
  // The quick loads repeat the last way of loading that their captions record: SpeedButton24
  // "raw" or "import", SpeedButton8 "proc", "procf" or "int.", SpeedButton25 the second line's
  // "raw", "proc" or "procf". In the quick-2D edition SpeedButton8 ("load") loads an instrument
  // file, in the crosshole module the raw data of up to four lines.
  QToolButton* SpeedButton24;
  QToolButton* SpeedButton8;
  QToolButton* SpeedButton25;
  void SpeedButton8Click(QObject* Sender);
  // "2.->1.", "2<->1": the secondary profile becomes the primary one, or the two change places.
  QToolButton* SpeedButton4;
  QToolButton* SpeedButton15;
  // Also the menu item SecondToPrimary; in the quick-2D edition the item saves the primary
  // profile as a profile of this program ("save as Sonvex file").
  void SecondToPrimaryClick(QObject* Sender);
  // "next" and "prev.": the neighbouring file of the folder in each window that steps; window 1
  // alone, or with "1/2." (SpeedButton22) down windows 1 to 4 together, with "2." (SpeedButton23)
  // down only the windows beside window 1.
  QToolButton* SpeedButton18;
  QToolButton* SpeedButton19;
  QToolButton* SpeedButton22;
  QToolButton* SpeedButton23;
  void SpeedButton18Click(QObject* Sender);
  QToolButton* SpeedButton13;  // "print actual line"
  QToolButton* SpeedPick;
  // Interpretation tools whose mouse work the mouse handlers hand over to: the velocity
  // adaptation with its kinds, the distance line and CMP processing; the automatic picker's
  // search window, trace gains and comment markers stay hidden until their tools are built.
  QToolButton* SpeedVelAdaptation;
  QToolButton* SpeedDistance;  // "x-dist."
  QToolButton* DiffractionAdaptation;
  QToolButton* ReflectionAdaptation;
  QToolButton* LineAdaptation;
  QToolButton* CoreAdaptation;
  QToolButton* InterceptAdaptation;
  QToolButton* Line2PointsAdaptation;
  QToolButton* VSPAdaptation;
  QToolButton* SpeedCMPProcessing;  // "CMP"
  platform::RadioGroup* CMPSortingGroup;  // "CMP", "shot", "receiver", "offset"
  platform::RadioGroup* ShowSecondAxis;   // "CMP", "shot", "rec.", "offset", "f-rec."
  QCheckBox* AutoPick;              // "auto pick"
  QAction* adjusttracegain1;        // "adjust trace &gain"
  QAction* editcommentmarker1;
  QAction* WiggleWindow1;           // the single-trace window follows the cursor
  // Shows or closes the single-trace window ("&WiggleWindow").
  void WiggleWindow1Click();
  // The single-trace window drawn again for the place it followed last (its view changed).
  void WiggleWindowRefollow();
  QAction* LargeCross1;             // the large cross hair follows the cursor
  // View switches of the cursor followers; they stay hidden until the view commands come.
  QAction* ShowCursorInSecondWindow;        // "show cursor in 2. window": the cursor mark in windows 2-4
  QAction* showxyztraceheadercoordinates1;  // "show xyz-traceheader coordinates"
  QAction* profilelinewithinsecondwindow1;  // "profile line within second window"
  QAction* profileline1;                    // "profile line (trace header coord.)": the line map follows
  QAction* gpsmap1;                 // "gps map": the web map follows the window
  // Entries that open other windows, and the amplitude sums of the primary profile.
  QAction* globalsettings1;      // Global, "global settings"
  QAction* N2Dlinesstatistics1;  // Analysis, "2D-lines statistics"
  QAction* sum1;                 // Analysis, "sum amplitudes for each trace"
  QAction* content1;             // Help, "&content"
  void globalsettings1Click();
  void N2Dlinesstatistics1Click();
  // Toggles the item; "&Amplitudes", when off, takes its new state; the web map is shown and
  // prepared while it is checked and closed otherwise.
  void gpsmap1Click();
  // Centres the web map again on the shown part of the primary profile while "gps map" is
  // ticked: after a zoom band, a scroll of window 1 and when the picks can be shown.
  void RecentreWebMap();
  void content1Click();
  // Asks for a name and writes ProjectDir/ASCII/<name>.txt: per trace of the primary profile its
  // position and mean absolute amplitude.
  void sum1Click();
  QToolButton* SpeedVideoSynchronization;  // "video": the video window is shown while down
  QToolButton* SpeedLayerShow;
  QToolButton* Speed3Comp;
  // The magnifying glass: while the button is down the zoom window shows the section around the
  // cursor. The Plot menu item "Magnifying&Glass" switches it too.
  QToolButton* StatGlassButton;
  QAction* MagnifyingGlass1;
  void StatGlassButtonClick(QObject* Sender);
  // Where the 2D window is the program's working window (quick-2D and crosshole editions), the
  // main window keeps the 2D window's position.
  void FormPaint();
  // The 3-component panel, shown while Speed3Comp ("3-comp") or the Analysis menu item
  // N3componentanalysis1 ("&3-component-analysis") has switched the mode on.
  QAction* N3componentanalysis1;
  QFrame* ThreeCompPanel;
  platform::RadioGroup* ThreeCompSortBox;  // "sorting": "ensembles", "components"
  platform::RadioGroup* ThreeCompView;     // "show": "xyz", "xy", "xz", "yz", "x", "y", "z"
  platform::RadioGroup* ThreeCompPlanes;   // "planes": "xy", "xz", "yz", "xyz"
  QLineEdit* ThreeCompAnalysisLength;      // the analysis window in the time unit
  platform::RadioGroup* ThreeCompAnalysisStart;  // "act.time", "-wind./2", "-window"
  QToolButton* ThreeCompHodogram;          // "hodogram": the hodogram or 3D cube window is shown
  QCheckBox* ThreeCompColorAssignment;     // "colored": wiggles coloured by polarisation angle
  QCheckBox* ThreeCompColorTransfer;       // "use colors f.3.comp."
  QCheckBox* ThreeCompGPR;                 // "dipole/frame"
  QCheckBox* ThreeCompYCoord;              // "angle on y-coord."
  QToolButton* ThreeCompSave;              // "save": the angle and linearity profiles
  // Switches the 3-component mode with Speed3Comp; the menu item as Sender toggles the button
  // first (a file-menu load passes it to switch a running mode off).
  void Speed3CompClick(QObject* Sender);
  void ThreeCompSortBoxClick();
  void ThreeCompViewClick();
  void ThreeCompPlanesClick();
  void ThreeCompHodogramClick();
  void ThreeCompColorAssignmentClick();
  void ThreeCompGPRClick();
  // Writes the polarisation angle and the linearity of every ensemble of the primary profile
  // as two profiles "<NAME>_ang.dat" and "<NAME>_lin.dat" in ROHDATA.
  void ThreeCompSaveClick();
  QFrame* PickPanel;
  QCheckBox* PickUse3DPicks;
  QCheckBox* PickAutoLoad;               // "autom.load": a primary load reads the profile's pick file
  QLineEdit* PickAutoLoadPostPosition;   // text after the profile name in that pick file's name
  // What a click with the pick tool does: the pick mode, the edit mode, and their options.
  QRadioButton* ManualPick;
  QRadioButton* ContinuousPick;
  QRadioButton* DifferencePick;
  QRadioButton* PhaseFollower;
  QRadioButton* SetButton;
  QRadioButton* RemoveButton;
  QRadioButton* ChangeButton;
  QCheckBox* IncreasePickCode;       // "code auto-increase": each new manual pick gets the next code
  QSpinBox* PickCodeEdit;            // the code of new picks
  QCheckBox* RemoveDoublePicksAuto;  // a trace that has a pick gets no second one
  QCheckBox* CheckUndoPicks;         // each click first keeps the picks for "undo"
  QToolButton* PickInterpolate;      // fills the traces between the last two picks
  QToolButton* LoadPick;             // "load": pick files into the actual picks
  QToolButton* SavePick;             // "save": the save-picks form
  QLineEdit* NthPickEdit;            // "n.trace:": the follower picks every n-th trace
  QLineEdit* PickDiffEdit;           // "max.diff.": largest step of the followed phase in samples
  QLineEdit* PickVelEdit;            // "velocity": the velocity stored with each new pick
  // The phase follower: its button is enabled and down while it runs; the options stop it at
  // the last pick or a construction change, or start it at the construction change to the left.
  QToolButton* PhaseFollowerActive;
  QSpinBox* PhaseFollowerDelay;
  QCheckBox* LastPickStop;
  QCheckBox* AutoStart;
  QCheckBox* AutoStop;
  QToolButton* UndoPicksButton;      // the picks as they were before the last click
  // Re-interpolation of the pick velocities between two clicks in the two-column strip: the
  // strip's mouse handler acts while it is down.
  QToolButton* InterpolatePickVelocities;
  // The multi-offset velocity determination: PickPanel7 is shown while PickMultiOffset is
  // ticked.
  QCheckBox* PickMultiOffset;
  QFrame* PickPanel7;
  QListWidget* MultiOffsetFilesListBox;  // the chosen files of PROCDATA, without folder
  QPushButton* PickMultiOffsetFiles;
  QLineEdit* PickMultiOffsetMinVelocity;
  QLineEdit* PickMultiOffsetMaxVelocity;
  QLineEdit* PickMultiOffsetTShift;
  QLineEdit* PickMultiOffsetAverage;
  QCheckBox* PickMultiOffsetAverageMedian;
  QPushButton* PickMultiOffsetStart;
  // The long-offset moveout of the determination and its vertical heterogeneity in percent.
  QCheckBox* SemblanceHeterCorr;           // "long offs.approx."
  QLabel* SemblanceHeterCorrFactorLabel;   // "heter. (%):"
  QLineEdit* SemblanceHeterCorrFactor;
  void SemblanceHeterCorrClick();
  QFrame* HyperbelPanel;
  // The hyperbola panel: velocity ("v [unit]"), one-sided width in traces, target radius and
  // angle, change percentage and x-weight, the parameter track bar and the kind options.
  QLabel* HypLabel1;
  QLineEdit* HypEdit1;
  QLineEdit* HypEdit2;
  QLineEdit* HypEdit3;
  QLineEdit* HypEdit4;
  QLineEdit* HypEdit6;
  QLineEdit* HypEdit7;
  QSlider* VelocityAdaptationTrackBar;
  QLabel* HypLabel2;  // "width"
  QLabel* HypLabel3;  // "radius"
  QLabel* HypLabel4;  // "angle(0-90)", in core mode "thickness"
  QToolButton* ResetAdaptation;
  QToolButton* LoadAdaptation;
  QToolButton* SaveAdaptation;
  QToolButton* SpeedButton7;  // "2D": the 2D velocity file from the adaptations
  // Down: the track bar takes the focus while a parameter is marked, so the wheel changes it.
  QToolButton* VelocityAdaptationTrackBarActive;
  // The floating table over the sections, laid out by each tool that shows a table in it.
  QTableWidget* EditStringGrid1 = nullptr;
  QCheckBox* CoreAdaptationChangeAll;     // "change all"
  QCheckBox* UseSRDistance;               // "use S/R-dist."
  QCheckBox* ShowAdaptationOnSecondLine;  // "view on 2. line"
  QFrame* CMPProcessingPanel;
  // The CMP panel: ensemble range, slant-stack velocities, residual range, the standard
  // geometry, the bin sizes, the NMO model and the stack offsets.
  QLineEdit* MinEnsembleEdit;
  QLineEdit* MaxEnsembleEdit;
  QLineEdit* DeltaEnsembleEdit;
  QLineEdit* SlantMinVelEdit;
  QLineEdit* SlantMaxVelEdit;
  QLineEdit* SlantDeltaVelEdit;
  QLineEdit* NMOCorrResRangeEdit;
  QLineEdit* StdChannelNrEdit;
  QLineEdit* StdFirstTraceEdit;
  QLineEdit* StdLastTraceEdit;
  QLineEdit* StdShotStartEdit;
  QLineEdit* StdShotIncEdit;
  QLineEdit* StdShotOffsetEdit;
  QLineEdit* StdRecIncEdit;
  QLineEdit* StdRecOffsetEdit;
  QLineEdit* StdFirstRecEdit;
  QLineEdit* StdLeftRecEdit;
  QLineEdit* StdRightRecEdit;
  QLineEdit* StdLastRecEdit;
  QLineEdit* CMPBinEdit;
  QLineEdit* OffsetBinEdit;
  QLabel* NMO2Dmodel;
  QSpinBox* MinStackOffsetEdit;
  QSpinBox* MaxStackOffsetEdit;
  // The CMP panel's tabs: 0 "CMP-sorting/stack" shows CMPSortingPanel, 1 "geometry" shows
  // GeometryPanel (bin sizes and StandardGeometryBox) and the geometry table in EditStringGrid1.
  QTabBar* TabControl2;
  QFrame* CMPSortingPanel;
  QFrame* GeometryPanel;
  QGroupBox* StandardGeometryBox;
  QLabel* MinEnsembleLabel;
  QLabel* MaxEnsembleLabel;
  QLabel* MeanCMPIncrementLabel;
  QLabel* MeanCMPInlineIncrementLabel;
  QToolButton* ShowCMP;      // "show"
  QToolButton* CMPNext;      // "next"
  QToolButton* CMPPrevious;  // "prev."
  platform::RadioGroup* CMPOffsetGroupBox;  // "all", "pos.", "neg."
  void BuildCMPTabs(QGridLayout* sortingGrid);
  void TabControl2Change();
  void CMPSortingPanelClick(QObject* Sender);
  void ShowCMPClick(QObject* Sender);
  void CMPNextClick(QObject* Sender);
  // DataFileNames[1] and HeaderFileName4 back to the profile the CMP tool was switched on for.
  void RestoreCMPSourceProfile();
  // The shown ensembles' trace offsets and order for the read-out and the picks, or none.
  void SetCMPDisplayState(bool shown);
  // The geometry arrays as rows of EditStringGrid1.
  void CMPResetCompleteStringGrid();
  // The CMP panel's stacks: the stack choice, the NMO group with its runs, its velocity model
  // and its offset limit, and the panel of the slant and constant-velocity stacks.
  platform::RadioGroup* StackGroup1;     // "NMO-stack", "NMO-const.vel.", "slant stack"
  QGroupBox* NMOStackGroupBox;
  QToolButton* NMOStackStart;            // "stack"
  QToolButton* NMOCorrectStart;          // "correct"
  QToolButton* NMOInverseCorrectStart;   // "inverse"
  QToolButton* NMOMakeStaticResiduals;   // "residuals", kept hidden
  QCheckBox* NMOCorrectResiduals;        // "corr.residuals"
  QToolButton* NMOStackLoad2dModel;      // "load 2D model"
  QCheckBox* MaxOffsetLinearIncrease;    // "max.offs.lin.incr."
  QLineEdit* MaxOffsetLinearIncreaseValue;    // the divisor of the offset limit at time 0
  QLineEdit* MaxOffsetLinearIncreaseMaxTime;  // the time the full limit is reached
  QFrame* SlantStackPanel;
  QLabel* SlantMinVelLabel;
  QLabel* SlantMaxVelLabel;
  QLabel* SlantDVLabel;
  QToolButton* SlantStackStart;  // "start"
  // How "load 2D model" reads its file: 1 a 2D model (*.2DM), 2 a raster profile used per
  // layer, 3 one used as mean; 0 none chosen.
  int32_t NMO2DModelKind = 0;
  void BuildCMPStackControls(QGridLayout* sortingGrid);
  void StackGroup1Click();
  void NMOStackStartClick(QObject* Sender);
  // The run of a start button on the source profile, its result shown in the image window.
  void RunCMPStack(QObject* Sender);
  void NMOStackLoad2dModelClick();
  void MaxOffsetLinearIncreaseClick();
  // "save on file": the shown ensembles as a processed profile of PROCDATA.
  QToolButton* SaveCMPOnFile;
  void SaveCMPOnFileClick();
  // The ensemble list and the velocity analysis of the chosen ensembles.
  QToolButton* CMPVelocityAnalysis;         // "veloc.analysis", down while the analysis is open
  QCheckBox* CMPVelocityUseEnsembleList;    // "use ensemble list"
  QGroupBox* CMPVelocityEnsembleListGroupBox;  // "ensemble list"
  QListWidget* CMPVelocityEnsembleList;
  QToolButton* CMPVelocityEnsembleListView;      // "view"
  QToolButton* CMPVelocityEnsembleListClear;     // "clear"
  QToolButton* CMPVelocityEnsembleListTakeOver;  // "take over"
  QToolButton* CMPVelocityEnsembleListSave;      // "save"
  QToolButton* CMPVelocityEnsembleListLoad;      // "load"
  void BuildCMPEnsembleList(QBoxLayout* stackColumn);
  void GenerateCMPVelocityEnsembleList();
  void CMPVelocityUseEnsembleListClick();
  void CMPVelocityEnsembleListTakeOverClick();
  void CMPVelocityEnsembleListSaveClick();
  void CMPVelocityEnsembleListLoadClick();
  // The list's check states, item i (ensemble i + 1) at index i.
  std::vector<bool> CMPEnsembleItemChecks() const;
  void SetCMPEnsembleItemChecks(const std::vector<bool>& checks);
  void CMPVelocityAnalysisClick();
  // The ensemble files written and the analysis window shown; false when that did not happen.
  bool OpenCMPVelocityAnalysis();
  // The ensemble files of the chosen ensembles of the source profile; false when none were.
  bool WriteCMPEnsembleFiles(int sorting);
  // The ensemble axis above a window that shows ensembles (window 1 or the zoom window, its
  // plot values in `slot`): a tick where the ensemble changes and each ensemble's number between
  // its ticks, over the traces FirstTrace..LastTrace; the second axis's numbers when they differ.
  void ShowCMPNewAxis(platform::Canvas& image, int32_t slot, int32_t FirstTrace, int32_t LastTrace);
  // The geometry tab's table choice and its buttons for the geometry of the trace headers, the
  // shot geometry file and the trace header dialog.
  platform::RadioGroup* ShowCMPGeometry;   // "show geometry": "geometry", "index file", "no"
  QToolButton* SaveGeometry;               // "save geometry"
  QToolButton* ReloadGeometry;             // "reload geometry"
  QToolButton* ReadGeometryFromAsciiFile;  // "read from ascii-file"
  QToolButton* SaveOnAsciiFile;            // "save on AsciiFile"
  QToolButton* ShowSingleTrace;            // "edit single traces"
  void BuildCMPGeometryControls(QGridLayout* geometryGrid);
  // The geometry table over the upper half of window 1.
  void PlaceCMPGeometryTable();
  void ShowCMPGeometryClick();
  void SaveGeometryClick();
  void ReloadGeometryClick();
  void ReadGeometryFromAsciiFileClick();
  void SaveOnAsciiFileClick();
  void CMPBinEditChange();
  void OffsetBinEditChange();
  void ShowSingleTraceClick();
  // A shot number chosen in column 0 of the geometry table shows that shot in the geometry view.
  void EditStringGrid1SelectCell(int32_t ACol, int32_t ARow);
  // The standard geometry box: geometry kind, line direction, receiver configuration, the trace
  // range by field record, its file, its sketch and the geometry view with the CMP coverage.
  platform::RadioGroup* StdGeometryBox;        // "moving line", "fixed line"
  platform::RadioGroup* StdXOrYLineDirection;  // "x-direction" .. "GPS-positions"
  QCheckBox* StdNoEquidistantReceivers;        // "non equidist.rec."
  QCheckBox* StdMeandering;                    // "meandering"
  QToolButton* StdLoadNonEquidistantReceivers;  // "load from ASCII-file"
  QPlainTextEdit* StdNonEquidistantReceiverRichEdit;
  QLineEdit* StdFirstRecordEdit;
  QLineEdit* StdLastRecordEdit;
  QLabel* StdShotIncLabel;
  QLabel* StdFirstRecLabel;
  QLabel* StdLeftRecLabel;
  QLabel* StdRightRecLabel;
  QLabel* StdLastRecLabel;
  QToolButton* GetAllRecords;         // "get all"
  QToolButton* ApplyStdGeometry;      // "apply std.geometry"
  QToolButton* SaveStdGeometry;       // "save"
  QToolButton* LoadStandardGeometry;  // "load"
  QToolButton* ShowStandardGeometry;  // "show stand.geometry"
  platform::ImageControl* StandardGeometryImage;
  platform::LineChart* CMPCoverage;  // "CMP coverage"
  // The receiver positions of the configuration file, channel i at index i - 1.
  std::vector<float> StdReceiverTable;
  void BuildStandardGeometryBox(QGridLayout* boxGrid);
  void ApplyStdGeometryClick();
  void StdGeometryBoxClick();
  void StdXOrYLineDirectionClick();
  void SaveStdGeometryClick();
  void LoadStandardGeometryClick();
  void StdNoEquidistantReceiversClick();
  void StdLoadNonEquidistantReceiversClick();
  void StdFirstTraceEditChange();
  void StdLastTraceEditChange();
  void StdFirstRecordEditChange();
  void StdLastRecordEditChange();
  void GetAllRecordsClick();
  void ShowStandardGeometryClick();
  void ViewCompleteGeometryClick();
  void CMPCoverageClick();
  void DrawCMPCoverageChart();
  // The standard geometry of the box's values and choices, and the box from a standard geometry.
  velocity::StandardGeometry StandardGeometryOfPanel() const;
  void SetPanelStandardGeometry(const velocity::StandardGeometry& values);
  QFrame* LayerShowPanel;
  // The layer-show options that the drawing and the print read.
  QCheckBox* LayerShowFill;                // "fill layers"
  QCheckBox* LayerShowFillWithVelocities;  // "with velocities": the velocity section under the layers
  QCheckBox* LayerShowUseColors;           // "use colors"
  // Show the layer-show dialog in their mode while down: a layer show from the picks, its
  // report, a layer velocity file.
  QToolButton* CreateButton;         // "create"
  QToolButton* CreateLayerReport;    // "create report"
  QToolButton* CreateLayerVelocity;  // "create velocity"
  QCheckBox* ShowPicks;                    // "show picks"
  platform::RadioGroup* LegendRadioGroup;  // "above image", "upper left", "lower left"
  QLineEdit* LegendNameEdit;               // prefix of the legend lines; empty: no legend
  // The layer-show file tools: load a layer show into window 2, mirror it along the profile,
  // export it as an ASCII model, up to four layer shows side by side, a second profile with its
  // own layer show.
  QPushButton* LoadLayerShow;            // "load"
  QPushButton* XFlipLayerShow;           // "x-flip"
  QPushButton* ExportLayerShow;          // "export"
  QToolButton* Load1To4LayerShows;       // "view 1.-4."
  QToolButton* LoadSecLineAndLayerShow;  // "2. line/lay"
  // The per-layer drawing attributes: the colour box is shown while "colors" is down; the
  // pointers below it name the box's controls.
  QToolButton* LayerShowColor;  // "colors"
  picks::TLayerShowColorBox* LayerShowColors;
  QSpinBox* LayerShowColorEdit;     // the layer 1..100
  QToolButton* LayerShowColorA;     // "color": its text colour is the layer's colour
  QCheckBox* LayerShowThickA;       // "thick"
  QCheckBox* LayerShowDashA;        // "dash"
  QPushButton* LayerShowColorLoad;  // "load"
  QPushButton* LayerShowColorSave;  // "save"
  QColorDialog* LayerShowColorDialog;  // the window's colour dialog (layer and pick colours)
  QFrame* CommentMarkerPanel;
  // The comment-marker editor: its panel's controls (the list is shown in EditStringGrid1).
  QPushButton* CloseMarkers;           // "close"
  QPushButton* LoadCommentMarkers;     // "load comm.marker"
  QPushButton* LoadDistanceMarkers;    // "load dist. marker"
  QPushButton* CreateCommentMarkers;   // "create"
  platform::RadioGroup* CreateCommentMarkersRadioBox;  // "create box"
  QLabel* CreateCommentMarkersLabel;
  QLineEdit* CreateCommentMarkersEdit;  // increment, start number or comment
  QCheckBox* CreateCommentMarkersKeepExisting;  // "keep exist."
  QCheckBox* BatchCreateCommentMarkers;         // "batch"
  QPushButton* MoveCommentMarkers;     // "move"
  QPushButton* SaveMarkers;            // "save"
  QPushButton* SaveMarkersOn2Profile;  // "save 2.lines"
  QCheckBox* UpdateAllMarkers;         // "replace all exist."
  QCheckBox* SaveMarkersOn2ProfilebasedOnDistancies;  // "distance based"
  QPushButton* ResetMarkers;           // "reset"
  QLineEdit* ResetMarkersString;       // text of the markers to reset
  QPushButton* UpdateMarkers;          // "update profile"
  QPushButton* SortMarkers;            // "sort table"
  QPushButton* SaveMarkerTable;        // "save table"
  QPushButton* SetCCComment;           // "set CC comment"
  void BuildCommentMarkerPanel();
  void editcommentmarker1Click();
  void LoadCommentMarkersClick(QObject* Sender);
  void CreateCommentMarkersClick();
  void CreateCommentMarkersRadioBoxClick();
  void MoveCommentMarkersClick();
  void SaveMarkersClick(QObject* Sender);
  void ResetMarkersClick(QObject* Sender);
  void UpdateMarkersClick();
  void SortMarkersClick();
  void SaveMarkerTableClick();
  void SetCCCommentClick();
  // The floating table laid out as the empty marker table.
  void ResetEditString1Forcommentmarker();
  // The rows of the marker table from the list.
  void ShowCommentMarkerTable();
  // The box of every marker over window 1 (aqua for comment markers).
  void DrawCommentMarkerBoxes();
  // A mouse-down on the marker table: column 0 toggles the kind (rows 1..250), every data row
  // draws its marker's box again.
  void CommentMarkerTableMouseDown(int32_t row, int32_t column);
  // The mouse on the section while the editor is on: "set" appends a comment marker at the
  // trace, "remove" deletes the marker nearest to the distance.
  void EditCommentMarkerAtMouse(float distance, float time, int32_t trace);
  // Saves the list into `dataFile` as "save" does (`ask`: with its question).
  bool SaveCommentMarkersInto(const std::string& dataFile, bool ask);
  // "batch" of "create" (`item` of the create box, `number` the edit's number) and of "move":
  // the profiles chosen, each in turn the primary profile with its markers created (or loaded
  // and moved) and saved without questions; then the former primary profile again and an empty
  // list.
  void CreateCommentMarkersInBatch(int32_t item, float number);
  void MoveCommentMarkersInBatch(float shift);
  // The batch over `files`: `markProfile` fills the list of the primary profile, which is saved
  // into it when that succeeded.
  void RunCommentMarkerBatch(const std::vector<std::string>& files, const std::function<bool()>& markProfile);
  QFrame* GPSSynchronizationPanel;
  platform::ImageControl* Add2ColumData;  // two-column data strip

  // --- The window picture and the movie recorder ----------------------------------------------
  QToolButton* SpeedButton5;   // the window picture to the clipboard (also the key F6)
  QToolButton* SpeedButton28;  // "jpg": the window picture to an image file
  QAction* CopyToClipBoard1;   // File, "&CopyToClipboard/File": "ClipBoard"
  QAction* CopyToFile1;        // and "File"
  QAction* creatempegfile1;    // "create mpeg file": the movie recorder is open for this window
  // --- Crosshole mode: the file-handling panel left of the windows --------------------------
  // The field files of a crosshole test with their shot depths, two optional filters and the
  // generation of one depth file per receiver channel (analysis/CrossholeDepthFiles.h). The
  // list is AnalysisWindow.EnsembleFileList, the depths live in the grid until a step reads it.
  QFrame* Crosshole_filehandling;  // the whole strip, aligned left below the tool bar
  QLabel* Crosshole_filehandlingCaption;  // "      Crosshole_filehandling", empty while small
  QCheckBox* Crosshole_smallSize;  // checked: the panel in full (280 pixels), else a 20-pixel strip
  QGroupBox* Crosshole_Sorting;    // "crosshole sorting_filtering"; the image area starts right of it
  QFrame* Crosshole_ControlPanel;
  QPushButton* Crosshole_LoadOriginalFiles;
  QTableWidget* Crosshole_StringGrid1 = nullptr;  // row 0 "filename", "pos."; row i file i and its depth
  QLineEdit* Crosshole_ShotPos_edit;
  QLineEdit* Crosshole_ShotIncrement_edit;
  QLineEdit* Crosshole_HoleOffset_edit;
  QPushButton* CrossHole_GenerateDepths;
  QPushButton* CrossHole_SortByDepths;
  platform::RadioGroup* Crosshole_Excitation;  // "plus", "minus", "p-wave"
  QCheckBox* Crosshole_dewow;
  QLineEdit* crosshole_dewow_edit1;
  QCheckBox* crosshole_Bandpassbutterworth;
  QLineEdit* crosshole_BandpassbutterworthEdit1;
  QLineEdit* crosshole_BandpassbutterworthEdit2;
  QCheckBox* Crosshole_muting;  // with its window: read by no step of the generation
  QLineEdit* crosshole_muting_edit1;
  QLineEdit* CrossHole_SonvexFilenanme_Edit;  // base name of the combined profile and the depth files
  QLineEdit* StartTimeEdit;
  QCheckBox* CrossHole_ApplyBoreholeDeviations;
  QPushButton* CrossHole_GenerateSonvexwFiles;
  QToolButton* Crosshole_3DView;
  platform::RadioGroup* WorkingDirectory;  // "program directory", "data directory"
  QPushButton* CrossHole_LoadSonvexwFiles;
  QPushButton* CrossHole_ViewTraceHeader;
  QPlainTextEdit* Memo1;  // what the last generation wrote
  void Crosshole_LoadOriginalFilesClick();
  void CrossHole_GenerateDepthsClick();
  void CrossHole_SortByDepthsClick();
  // Converts the listed field files into the combined profile, filters it and splits it into
  // the depth files; each step runs only when the one before it succeeded.
  void CrossHole_GenerateSonvexwFilesClick();
  void WorkingDirectoryClick();
  void Crosshole_smallSizeClick();
  // The trace-header table of the primary profile, modally, writing into its header.
  void CrossHole_ViewTraceHeaderClick();
  void Crosshole_3DViewClick();
  // Releases the buttons of the 3D cube window's hodogram and geometry views once `cube`
  // closes.
  void WatchCubeWindow(threed::TCube3DForm& cube);
  void CubeWindowClosed();
  // Row i (from 1) of the grid from entry i of the list and ShotPosition, and back (the first
  // 80 characters of the name cell; a depth cell that is no number keeps ShotPosition); a row
  // beyond the last grows the grid by one.
  void ShowCrossholeGridRow(int32_t i);
  void ReadCrossholeGridRow(int32_t i);
  // Rows 1..EnsembleFileCount read back: the depths (index 0 unused), ShotPosition carried
  // from one row to the next from 0 on (an empty cell takes the depth above it).
  std::vector<float> ReadCrossholeGridDepths();
  void ResetCrossholeGrid();
  // The panel and its controls, hidden until the crosshole layout shows it.
  void BuildCrossholePanel();
  // The strip's place: left edge, below the tool bar, down to the bottom of the window.
  void PlaceCrossholePanel();
  // The window picture for Sender: to the clipboard (SpeedButton5, CopyToClipBoard1), to an
  // image file (CopyToFile1, SpeedButton28) or into the movie being recorded (creatempegfile1).
  // Every Sender first draws the velocity-adaptation overlay again.
  void SpeedButton5Click(QObject* Sender);
  // What the display windows show, without the tool bar, the tool panels, the scroll bars and
  // the working-info strip, on white (while a movie is recorded: below the tool bar's place,
  // scroll bars kept); null when the movie takes the whole screen instead.
  QImage WindowPicture(QObject* Sender);
  // "create mpeg file" checked: the recorder is shown for this window; unchecked: a recording
  // stops and the recorder closes.
  void creatempegfile1Click();
  // After a load or replot while the recorder plays: the window picture as the next slide.
  void AddSlideWhileRecording();
  // Closing the window stops a recording made for it and frees the recorder; a recorder opened
  // for another window is left alone.
  void CloseMovieRecorder();

  // --- Display windows 1..4 (index 0 unused) ---------------------------------------------------
  std::array<platform::ImageControl*, 5> Images{};
  std::array<std::unique_ptr<WorkPicture>, 5> WorkImages{};  // without temporary marks
  std::array<QLabel*, 5> InfoLabels{};
  std::array<QScrollBar*, 5> HorScrollBars{};
  std::array<QScrollBar*, 5> VerScrollBars{};
  std::array<platform::ImageControl*, 5> ColorBarsImages{};
  std::array<QSpinBox*, 5> ManScalings{};  // windows 2..4: percent of the plot scale
  QFrame* WorkingInfoPanel;
  QLabel* WorkingInfo;
  QLabel* ActScrollPosition;
  platform::ImageControl* ImageShowSize;  // which part of the profile is in view
  // Cursor read-out: axis values ("x:", "y:", extra), amplitude, depth and pick code, the
  // receiver coordinates of the trace, and the list that floats beside the cursor.
  QListWidget* ShowCoordinates;
  QListWidget* ShowDepthAmplitude;
  QListWidget* ShowTraceHeaderXYZCoordinates;
  QListWidget* TraceInformationsListBox;

  // --- Handlers ------------------------------------------------------------------------------
  void FormShow();
  // The layouts of the quick-2D edition and of the crosshole module, applied on top of the
  // design when the window is shown.
  void ApplyQuick2DLayout();
  void ApplyCrossholeLayout();
  void SetInitialValues();
  // Lays out the tool bar Panel1 over the window's width: its two groups side by side, or one
  // above the other when they do not fit side by side.
  void FitPanel1ToWidth();
  void GetVisiblePanelsHeight(int32_t& height);
  void CreateAppPalette(std::optional<platform::TPalette>& App_Palette, int32_t icode);
  void LoadDataClick(QObject* Sender);
  // Shows the plot options dialog laid out for this window.
  void Options1Click();
  // The Processing menu.
  void N1DFilter1Click(QObject* Sender);
  void Gain1Click(QObject* Sender);
  void StaticCorrectionmuting1Click(QObject* Sender);
  void DeclippingArithmeticClick(QObject* Sender);
  void Deconvolution1Click(QObject* Sender);
  void HilbertSpectralAnalysisClick(QObject* Sender);
  void traceinterpolation1Click(QObject* Sender);
  void EditTracesClick(QObject* Sender);
  void N2DFilter1Click(QObject* Sender);
  void Migration1Click(QObject* Sender);
  void FKfilter1Click(QObject* Sender);
  void SequenceProcessing1Click(QObject* Sender);
  void RunNetClick(QObject* Sender);
  void OldFileAct(const std::string& Datei);
  // "&Import": the import window, whose result the window shows; in the quick-2D and crosshole
  // editions the menu item runs the quick load instead (SpeedButton8Click).
  void import1Click(QObject* Sender);
  // Creates the data export window, shows it modally, frees it and replots.
  void export1Click();
  // Shows the trace-header table of the primary profile modally (call mode 2).
  void TraceHeaderTabella1Click();
  void TraceHeaderMenu1Click();
  // Creates the project file-header table, shows it modally and frees it.
  void ProjectFileHeaders1Click();
  // Reads the primary's header and shows its processing history in a new modal window.
  void ProcessingFlow1Click();
  void ProfileInformationClick();
  // The file header of the primary profile: in crosshole mode its trace-header table, otherwise
  // the file header dialog ("no file loaded" without a profile), and after a save the checks of
  // the plot range.
  void EditFileHeader1Click(QObject* Sender);
  // The print command: the print dialog, then the profile print of what the window shows or,
  // with "print several files", of each chosen file in turn (loaded into window 1).
  void print1Click(QObject* Sender);
  // Prints each of `files` in turn (sorted) as print1Click does after its dialog; the slots get
  // their names back after each file.
  void PrintSeveralFiles(std::vector<std::string> files);
  // The shown profile printed under `title` alone, with or without the colour bar, laid out for
  // a picture `imageWidth` pixels wide (the 3D window's section print).
  void PrintProfileWithTitle(const std::string& title, bool colorBar, int32_t imageWidth);
  // Prints what the windows show now; the slots get their names back afterwards.
  void PrintShownContent();
  // The replot after a print and the layout of the print dialog and the preview.
  void InstallPrintHooks();
  void GenerateBoxSizes(bool ResetImageBitmap, QObject* Sender);
  void FormResize(QObject* Sender);
  void Reset1Click(QObject* Sender);
  void SpeedButton6Click(QObject* Sender);
  void SpeedButton12Click(QObject* Sender);
  void HorScrollBar1Scroll(QObject* Sender, ScrollCode code);
  void HorScrollBar2Scroll(QObject* Sender, ScrollCode code);
  void VerScrollBar1Scroll(QObject* Sender, ScrollCode code);
  void VerScrollBar2Scroll(QObject* Sender, ScrollCode code);
  void SpeedButton1Click(QObject* Sender);
  void SpeedButton3Click(QObject* Sender);
  // The kept zoom: "keep" stores the zoom, and the kept zoom is applied again.
  void savezoomvalues1Click(QObject* Sender);
  void getzoomvalues1Click(QObject* Sender);

  // Zoom: the manual zoom by a rectangle in window 1, and zoom factors multiplied by
  // rhelpx, rhelpy (when GenerateNewActValues) applied to every window with window 1 starting
  // at the axis values (ActX, ActY), or at the scroll offsets (ActX, ActY) otherwise.
  void ManualZoom1Click(QObject* Sender);
  void ManualZoomRectangleStart(int32_t window, int32_t x, int32_t y);
  void ManualZoomRectangleEnd();
  void GenerateNewPlotScaleAndPlotData(float rhelpx, float rhelpy, float ActX, float ActY, bool GenerateNewActValues,
                                       int32_t WindowNumber);

  // Life cycle: creation, every activation, the palette list.
  void FormCreate();
  void FormActivate(QObject* Sender);
  void ActualizePredefinedPalettes();
  void ActualizePredefinedPalettesAndPlotScale(QObject* Sender);
  void PredefinedPalettesChange();

  // --- View commands -------------------------------------------------------------------------
  // Amplitude scale: the step buttons, the typed scale (Enter replots), the point/wiggle switch.
  void SpinButton1UpClick();
  void SpinButton1DownClick();
  void PlotscaleEditChange();
  void PlotscaleEditKeyPress(char key);
  void SpeedButton21Click();
  // The scaling percentages of windows 2-4: only the window of the edit is drawn again.
  QCheckBox* ManScalingFast;  // "fast": the percentages step by 10
  void ManScaling2Change(QObject* Sender);
  void ManScalingFastClick();
  QToolButton* SpeedButton16;  // save the zoom values
  QToolButton* SpeedButton17;  // get the zoom values
  QAction* savezoomvalues1;    // "&save zoom-values"
  QAction* getzoomvalues1;     // "&get zoom-values"
  void HorScrollBar3Scroll(QObject* Sender, ScrollCode code);
  void HorScrollBar4Scroll(QObject* Sender, ScrollCode code);
  void VerScrollBar3Scroll(QObject* Sender, ScrollCode code);
  void VerScrollBar4Scroll(QObject* Sender, ScrollCode code);
  // The display splits; each sorts the files of the windows and resets the display.
  void VerticalSplitClick();
  void HorizontalSplitClick();
  void OverlaySplitClick();
  void NoSplitClick();
  void FourSplit1Click();
  void FourSplit2Click();
  void ManualSplitClick();
  void ManualSplit1Click();
  // A drag in the manual list from the item under the press to the one under the release
  // exchanges the two windows' files.
  void ManualSplit2MouseDown(int32_t X, int32_t Y);
  void ManualSplit2MouseUp(int32_t X, int32_t Y);
  // With more than two windows in use: their files sorted by name (case ignored) and the manual
  // list numbered 1..n again.
  void SortSplitFiles();
  // The View menu's switches.
  void ShowAmplitudesClick();
  void ShowColorBarsClick();
  void ImageInfo1Click();
  void showxyztraceheadercoordinates1Click();
  void traceinformationsClick();
  // The trace-header axis: "at the top" with "coordinates" and "time collect", "at the bottom",
  // "at min. distance"; traceheaderaxis1 is checked while one position is.
  QAction* traceheaderaxis1;
  QAction* traceheaderaxisatthetop;
  QAction* traceheaderaxiscoordinates;
  QAction* traceheaderaxistimecollect;
  QAction* traceheaderaxisatthebottom;
  QAction* traceheaderaxisatmindistance;
  void traceheaderaxis1Click(QObject* Sender);
  // The trace-header labels over window 1 while traceheaderaxis1 is checked.
  void DrawTraceHeaderAxisOverWindow1();
  // The CMP panel's second axis: room above the plot when it differs from the sorting.
  void ShowSecondAxisClick();
  QAction* english1;
  QAction* german1;
  void english1Click();
  void german1Click();
  // The legend of the layer show: characters per entry and rows.
  QLineEdit* LegendSizeEdit;         // "size"
  QLineEdit* LegendScaleNumberEdit;  // "rows"
  void LegendSizeEditChange();
  void LegendScaleNumberEditChange();
  QAction* Image1ToClipBoard1;  // "Image&1ToClipboard"
  QAction* Image2ToClipboard;   // "Image&2ToClipboard"
  void Image1ToClipBoard1Click();
  void Image2ToClipboardClick();
  // The adjust-trace-gain mode: the trace gains displayed and edited in the trace-header table,
  // which stays on top; off closes the table.
  void adjusttracegain1Click();
  void SetAdjustTraceGainMode(bool on);
  void Textfont1Click();
  void Numberfont1Click();
  void Symbolfont1Click();
  void ReportFont1Click();
  // Draws the trace being moved in time (Mouse.SelectedTraceFirst of the primary profile) over
  // window 1 at its shift Mouse.ClickedShift; unless FirstPlot it first draws it again at
  // Mouse.LastClickedShift, which erases the previous picture (both drawn inverting).
  void GenerateMoveTraceAndPlotIt(bool FirstPlot);

  // The mouse in display windows 1..4 (Sender: the window's image).
  void Image1MouseDown(QObject* Sender, Qt::MouseButton Button, int32_t X, int32_t Y);
  void Image1MouseMove(QObject* Sender, Qt::MouseButtons Held, int32_t X, int32_t Y);
  void Image1MouseUp(QObject* Sender, Qt::MouseButton Button, Qt::MouseButtons Held, int32_t X, int32_t Y);
  // Tools the mouse handlers hand over to. PickClick is false when the click ends there (the
  // click tail is not run); PickRightClick is false when the pick tool leaves the right click
  // to the other tools.
  bool PickClick(QObject* Sender, int32_t X, int32_t Y);
  bool PickRightClick(QObject* Sender);
  void ContinuousPickMove(QObject* Sender, int32_t X, int32_t Y);
  void ContinuousPickEnd();
  void ClickTail();
  // The pick views of the line map (with lineMap) and the web map after the picks changed.
  void RefreshPickViews(bool lineMap);
  // The right click of the automatic picker at (X, Y): during a drag it turns the search window
  // so that its lower right corner lies at the click's time, otherwise it brings the autopick
  // dialog to the front; false while the dialog does not exist.
  bool AutoPickRightClick(QObject* Sender, int32_t X, int32_t Y);
  // "auto pick": ticked shows the autopick dialog (created on first use), unticked closes it.
  void AutoPickClick();
  // Closes and frees the autopick dialog and unticks "auto pick" (the window closes).
  void CloseAutoPickForm();
  // The autopick search window drawn over window 1's section and its picks.
  void DrawAutoPickSearchWindow();
  // Shows the video window exactly while its button is down.
  void SpeedVideoSynchronizationClick();
  // Window 1 scrolled so that its shown distance range starts `offset` after the profile's
  // (its scroll bar kept within its range) and plotted again.
  void ScrollWindowOneTo(double offset);

  // The GPS synchronisation: "GPS" and the View item show its panel; "activate synchronization"
  // runs it, following a receiver on a serial port along the primary profile.
  QToolButton* SpeedGPSCom;
  QAction* GpsComSynchronization;  // "GPS_Com_synchronization"
  platform::RadioGroup* ComPort;          // "com port": "1" .. "4"
  platform::RadioGroup* CheckParity;      // "checkparity": "yes" (odd), "no"
  platform::RadioGroup* Baudrate;         // "&Baudrate": 2400, 4800, 9600, 14400
  platform::RadioGroup* DataBits;         // "&DataBits": "7 Bits", "8 Bits"
  platform::RadioGroup* GPSComDataStart;  // "GPS trace at": "start", "middle", "end"
  platform::RadioGroup* GPSComScroll;     // "scroll type": "stepwise", "smooth 2" .. "smooth 4"
  QSpinBox* GPSComDelay;                  // ms before the port is read again
  QLabel* GPSComScrollDelayLabel;
  QSpinBox* GPSComScrollDelay;            // ms between the steps of a smooth scroll
  QCheckBox* GPSComCorrDataStart;         // "corr. GPS pos": a second mark so many traces on
  QSpinBox* GPSComCorrDataStartValue;
  QCheckBox* GPSSynchronizationUtmToDegreeConversion;  // "UtmToDegree"
  QComboBox* GPSSynchronizationUtmToDegreeZoneCombo;   // "utm01n" .. "utm60s", "zone" until chosen
  QToolButton* ActivatePort;              // "activate synchronization"
  GpsSerialPort Serial1;
  // The panel on or off; the menu item as Sender toggles the button first. Off closes the port
  // and ends a running synchronisation.
  void SpeedGPSComClick(QObject* Sender);
  void DataBitsClick();
  void CheckParityClick();
  void BaudrateClick();
  void ComPortClick();
  void GPSComScrollClick();
  // Pressed: reads the trace positions, opens the port and starts the synchronisation; released:
  // ends it.
  void ActivatePortClick();
  // The receiver coordinates of the primary profile's traces, in degrees (from UTM in the chosen
  // zone with "UtmToDegree"); failed, after a message, without a zone.
  void LoadTraceGpsCoordinates(GpsTracePositions& positions, bool& failed);
  // Ends a running synchronisation: the port closed, the positions freed, "activate
  // synchronization" up. Nothing when none runs.
  void StopGpsSynchronisation();
  bool GpsSynchronisationRunning() const { return gpsRun_ != nullptr; }
  // The rectangle of the manual zoom or of the automatic picker's search window.
  void RectangleStart(QObject* Sender, int32_t X, int32_t Y);
  void RectangleEnd(QObject* Sender, int32_t X, int32_t Y);

  // The velocity adaptation and the line tools under the mouse.
  void AdaptationClick(QObject* Sender, int32_t X, int32_t Y);
  void CoreAdaptationClick(QObject* Sender, int32_t X, int32_t Y);
  void LineStart(QObject* Sender, int32_t X, int32_t Y);
  void LineRubberBand(QObject* Sender, int32_t X, int32_t Y);
  void LineEnd(QObject* Sender, int32_t X, int32_t Y);
  void AdaptationFollower(QObject* Sender, int32_t X, int32_t Y);
  // Rectangles for the processing windows, the automatic picker's search window, trace moves,
  // trace gains, comment-marker points and the spectrum range under the mouse.
  void AutoPickWindowStart(QObject* Sender, int32_t X, int32_t Y);
  void AutoPickWindowDrag(QObject* Sender, Qt::MouseButtons Held, int32_t X, int32_t Y);
  void AutoPickWindowEnd(QObject* Sender, int32_t X, int32_t Y);
  void RectangleRubberBand(QObject* Sender, int32_t X, int32_t Y);
  void TraceGainClick(QObject* Sender, int32_t X, int32_t Y, bool raise);
  void FilterWindowClick(QObject* Sender, Qt::MouseButton Button, int32_t X, int32_t Y);
  void TraceProcessingClick(QObject* Sender, Qt::MouseButton Button, int32_t X, int32_t Y);
  void CommentMarkerPointClick(QObject* Sender, int32_t X, int32_t Y);
  void HistogramRangeStart(QObject* Sender, int32_t X, int32_t Y);
  void HistogramRangeEnd(QObject* Sender, int32_t X, int32_t Y);
  void FilterPreviewTraceMove(QObject* Sender, int32_t X, int32_t Y);
  void TraceMoveDrag(QObject* Sender, int32_t X, int32_t Y);
  void TraceMoveEnd(QObject* Sender, int32_t X, int32_t Y);
  void ProcessingRectangleEnd(QObject* Sender, int32_t X, int32_t Y);
  void BackgroundRemovalRectangleEnd(QObject* Sender, int32_t X, int32_t Y);
  // What these tools share: the rubber band erased, window n's picture made its work copy, the
  // autopick search window drawn from its four corners, the trace move begun at (X, Y) of
  // window n.
  void EraseRectangleRubberBand();
  void CopyIntoWorkCopy(int32_t window);
  void DrawAutoPickWindowPolygon();
  void TraceMoveStart(int32_t window, int32_t X, int32_t Y);
  // The filter or trace-processing window shown and activated with Sender: this window hands
  // over the point taken (the processing windows' clicked point), any other Sender only
  // refreshes it.
  void HandClickedPointOver();
  void ShowFilterWindowWith(QObject* Sender);
  void ShowTraceProcessingWindowWith(QObject* Sender);
  // The windows that follow the cursor: companion windows and the magnifier, the hodogram, the
  // large cross hair with the crossing points, and the video. v: the values under (X, Y).
  void CompanionWindowsMove(QObject* Sender, int32_t X, int32_t Y, const CursorValues& v);
  void HodogramMove(QObject* Sender, const CursorValues& v);
  void LargeCrossHairMove(QObject* Sender, int32_t X, int32_t Y);
  // The video moved to the trace under (X, Y) of the Sender's window while it follows the profile.
  void VideoFollowMove(QObject* Sender, int32_t X, int32_t Y);
  // The video follows the profile: the "video" button is down and "video" chosen in the video
  // window.
  bool VideoFollowsProfile() const;
  // While the video follows the profile: the video window to the front and its video moved to
  // `trace`.
  void MoveVideoToTrace(int32_t trace, bool correctTracePosition);
  // The phase follower from the clicked point (v: the click's values); it goes on along the
  // profile through the autoscroll to the right.
  void StartPhaseFollower(const CursorValues& v);
  // One more run of the follower on the part of the profile the autoscroll just brought into
  // window 1, from where the last run ended.
  void ContinuePhaseFollower();
  // Stops a running follower (the right click, and every load or close arriving while it lets
  // events through).
  void StopPhaseFollower();

  // Draws display window `window` (1..4) with the profile of `dataFile` and its overlays.
  // headerOptions asks for the header's plot settings when the plot options say "each primary
  // file"; newFile marks a newly loaded primary profile; scrollStep redraws only what a scroll
  // moved; replot redraws the whole window at its current scroll offsets.
  void PlotDataAndOverlaysIntoImage(int32_t window, const std::string& dataFile, bool headerOptions, bool newFile,
                                    bool scrollStep = false, bool replot = false);

  // The Analysis menu: each item toggles its tool button and runs the button's switch.
  QMenu* Analysis1;
  QAction* Velocityadaptation1;  // "&Velocity adaptation"
  QAction* Pick1;                // "&Pick"
  QAction* LayerShow1;           // "&Layer-Show"
  QAction* CMPprocessing1;       // "&CMP-processing"

  // Tool switches: each shows its panel while its button is down and switches the tools off
  // that cannot work beside it (Sender: the button or the menu item, which toggles the button).
  void SpeedVelAdaptationClick(QObject* Sender);
  void SpeedLayerShowClick(QObject* Sender);
  // The layer-show panel's buttons: the layer-show dialog in their mode.
  void CreateButtonClick();
  void CreateLayerReportClick();
  void CreateLayerVelocityClick();
  void SpeedCMPProcessingClick(QObject* Sender);
  // "x-dist.": empties the adaptation table; down, it releases every adaptation button.
  void SpeedDistanceClick();
  // The hyperbola panel into velocity::HyperbolaParameters (each field alone; a text that is not
  // a number keeps its value) and back; the clamps of the interactive parameter change.
  void HypConvertTextToInput();
  void HypEnableOrDisablePlotOptions();
  void CheckAdaptationParameters();
  // The 3-component panel's analysis window into plot::PlotHost and back ("", "-", "." and ","
  // and a text that is not a number keep the value).
  void ThreeCompConvertTextToInput();
  void ThreeCompEnableOrDisableOptions(QObject* Sender);
  // The CMP panel into its values and back; false after a text that is not a number (reported;
  // the fields after it are not read). CMPConvertTextToInput is called by the CMP panel's
  // sorting, display and geometry handlers (not built yet); the tests reach it directly.
  bool CMPConvertTextToInput();
  void CMPEnableOrDisableOptions(QObject* Sender);
  // The CMP boxes of the current tab shown or hidden.
  void SetCMPBoxes();
  void ResetCMPBoxes();
  // The intercept times and layer depths of the adaptation entries and their table.
  void UpdateInterceptTimeAndEditString1ForInterceptTime(QObject* Sender, int32_t flag);
  // The cores of the line as the velocity routines read them, and the velocity and depth of
  // layer `layer` of core `core` (none when there is no such layer).
  std::vector<velocity::CoreLayerColumn> CoreColumns() const;
  struct CoreLayerValues {
    float Velocity = 0;
    float Depth = 0;
  };
  std::optional<CoreLayerValues> CoreLayerAt(int32_t core, int32_t layer) const;
  // The cores drawn into window `window` (with layerShowImage: into the layer-show image of
  // window 2, in depth); in mouse mode the core and layer under (x, y), 0 for none. The layer
  // coreIndex/layerIndex names is drawn hatched.
  void PlotCores(int32_t window, int32_t x, int32_t y, bool mouseMode, int32_t& coreIndex, int32_t& layerIndex,
                 bool layerShowImage = false);
  // The same with the selected core layer, no mouse.
  void PlotCoresOfWindow(int32_t window, bool layerShowImage);
  // How window n shows its profile to the core bars.
  velocity::CoreBarView CoreBarViewOf(int32_t window, bool layerShowImage) const;
  // After window n's plot, with "&Core data/1D models" checked: the core file read again for the
  // window's profile (not while the adaptation or the layer show keeps edited velocities) and
  // its bars drawn; window 1 in layer-show mode draws them into the layer-show image as well.
  void DrawCoresAfterPlot(int32_t window);
  // "&Core data/1D models" (menu item) and "core" (button): on, the chosen core files (several
  // merged into <project>/dummy.cor) are read and drawn into every window; "core" of the
  // adaptation is enabled exactly while it is on.
  QAction* Coredata1;
  QToolButton* SpeedCoreData;
  QCheckBox* CoreDataAuto;  // "auto": a primary load reads <project>/ASCII/<NAME><post>.COR
  void Coredata1Click(QObject* Sender);
  void CoreDataAutoClick();
  void AutoLoadCores();
  // The adaptation entries redrawn over windows 1 and 2 (with "view on 2. line" also the second
  // view) after window n's plot, while the adaptation tool is on.
  void DrawAdaptationsAfterPlot(int32_t window);
  // How window n shows its profile, for the adaptation curves; makes its units current.
  velocity::AdaptationWindowView AdaptationViewOf(int32_t window);
  // One edit (or none) of the adaptation table and the redraw of its entries for view 1 and,
  // with "view on 2. line", view 2.
  void UpdateAndPlotAdaptations(const velocity::AdaptationEdit& edit);
  // The curve at (distance, time) of window n, drawn after the window is restored.
  void DrawActiveAdaptation(int32_t window, float distance, float time);
  // Window n's picture back from its work copy.
  void RestoreFromWorkCopy(int32_t window);
  // Window n (1 or 2) back to its work copy with the stored adaptation entries drawn over it, as
  // the redraw of the entries leaves it; the picture is kept and made anew only when the work
  // copy, the table or the way the entries are drawn has changed.
  void RestoreWithStoredAdaptations(int32_t window);
  // The kind the kind buttons choose (line: the flag of a line through two points).
  int32_t ChosenAdaptationKind(bool line) const;
  // The hyperbola panel: a kind button clicked (Sender), "set" chosen, an edit entered (marked
  // aqua, or yellow for the change percentage), the velocity or (in core mode) thickness typed,
  // the track bar moved, the table reset, loaded and saved, the 2D velocity file.
  void DiffractionAdaptationClick(QObject* Sender);
  void SetButtonClick();
  void HypEdit1Enter(QLineEdit* entered);
  void HypEdit1Change();
  void HypEdit4Change();
  void VelocityAdaptationTrackBarChange();
  void ResetAdaptationClick();
  void LoadAdaptationClick();
  void SaveAdaptationClick();
  void SpeedButton7Click();
  // The marked parameter changed by `fraction` of its value, and the curve or cores redrawn.
  void ChangeAdaptationParameter(float fraction);
  // The keys "<" and ">" while the adaptation is on: one step down or up.
  void AdaptationKeyPress(char key);
  // The window's character keys: the web map's picks, Escape, the adaptation steps, the stop of
  // an autoscroll and the amplitude scale; true when the key is swallowed.
  bool FormKeyPress(char key);
  // The window's function keys F2-F8, F11 and F12, and Alt+C with the pick tool on.
  void FormKeyDown(int key, Qt::KeyboardModifiers shift);
  // The track bar takes the focus while a parameter is marked and both buttons are down.
  void FocusAdaptationTrackBar();
  // Saving in the intercept-time and VSP modes: the layered model of the table as the 1D
  // velocity file beside the adaptation file (its extension replaced by VEL).
  void WriteInterceptVelocityFile(const std::string& adaptationFile);
  // The floating table: the drag origin, the drag with the right button, the edit mask of a cell
  // (" " blocks typing a comment for a distance marker in the comment-marker table).
  void EditStringGrid1MouseDown(Qt::MouseButton Button, int32_t X, int32_t Y);
  void EditStringGrid1MouseMove(Qt::MouseButtons Held, int32_t X, int32_t Y);
  void EditStringGrid1GetEditMask(int32_t column, int32_t row, std::string& mask);
  // The floating table as the intercept-time table (VSP layout with VSPAdaptation down), and
  // placed over the lower (upper with the y axis flipped) right quarter of window 1.
  void ResetEditString1ForInterceptTime(QObject* Sender);
  void ResizeEditString1ForInterceptTime(QObject* Sender);

  // Picks. The pick tool's switch shows its panel (the section windows make room for it) and
  // clears the actual picks when switched off; SetInitialPickValues gives the tool its start
  // values when it is switched on.
  void SpeedPickClick(bool down);
  void SetInitialPickValues(QObject* Sender);
  // Where window n (1..4) shows its section, as its last plot left it, and how the window
  // draws picks.
  picks::PickWindowView PickViewOf(int32_t window) const;
  picks::PickPlotStyle PickStyle() const;
  // The same for drawing in window n: with "3D-picks" ticked, the views that collect the
  // picks of their lines, their line ends and the panel's bins.
  picks::PickPlotStyle PickStyleFor(int32_t window) const;
  std::shared_ptr<const picks::ThreeDPickDisplay> ThreeDPickDisplayFor(int32_t window) const;
  // A bin edit of the 3D picks left: its number taken and the picks drawn with it; a text that
  // is no number is refused, and the edit shows the bin in use (also after an empty text).
  void PickUse3DPicksBinChange(QLineEdit* edit, float& bin);
  // The layer-show panel's options as the layer-show drawing and the print take them.
  plot::LayerShowPrintStyle LayerShowStyle() const;
  // Draws picks first..last of `set` over the section of window n (its work copy holds the
  // section without picks).
  void PlotPicksInWindow(int32_t window, int32_t count, picks::TotalLineGraphRecord& set, int32_t first,
                         int32_t last, bool redrawAll, bool erase, bool secondary);
  // The pick panel's values into the pick globals, before every pick action; false after a text
  // that is not a number (reported; the fields after it are not read), which ends the action.
  bool PickConvertTextToInput();
  // The edit the set/remove/change buttons choose.
  picks::PickEditMode CheckedPickEditMode() const;
  // The pick globals back into the pick panel; "undo" is enabled while undo copies are kept.
  void PickEnableOrDisablePlotOptions();
  // Fills the traces between the last two actual picks; the undo copy and its restore.
  void PickInterpolateClick(QObject* Sender);
  // Loads the chosen pick files (pick files or text layouts by the dialog's filter) into the
  // actual picks, the first resetting them; shows the save-picks form.
  void LoadPickClick();
  void SavePickClick();
  void CopyPicksToUndo();
  void UndoPicksButtonClick();
  void ClearUndoPicks();
  // The actual picks of window 1 drawn afresh over its section.
  void RedrawActualPicks();
  // The pick editing of the picture of window imageWindow with the layout of window `window`.
  picks::PickEditWindow PickEditTarget(int32_t imageWindow, int32_t window);

  std::vector<picks::LineGraphValueRecord> UndoPicks;  // the actual picks before the last click
  int32_t UndoPickCount = 0;
  // The primary profile the undo copy was taken on; empty while there is no copy.
  std::string UndoPicksDataFile;

  // The pick panel's tools beyond single picks: modes, the secondary picks, refresh and reset,
  // operations on the whole actual set, codes and colours, velocities, 3D picks and the cursor.
  QToolButton* LoadSecPicks;      // "sec.picks" (toggle): the secondary pick set
  QToolButton* RefreshPick;       // "refresh"
  QToolButton* ResetPick;         // "reset"
  QToolButton* SortPicksButton;   // "sort"
  QToolButton* RemoveDoublePicksButton;   // "control"
  QToolButton* PickRemoveNonDoublePicks;  // "remove non double picks"
  QToolButton* SpeedPickUp;
  QToolButton* SpeedPickDown;
  QToolButton* SpeedPickLeft;
  QToolButton* SpeedPickRight;
  QComboBox* CorrectPicks;        // the correction type of "correct"
  QToolButton* PickCorrectButton;       // "correct"
  QToolButton* PickCreateMarker;        // "marker picks"
  QToolButton* LoadPerpendicularPicks;  // "load perpendicular picks"
  QToolButton* CorrectForSecPicks;      // "move based on sec. picks"
  QToolButton* XFlipPicks;              // "x-flip"
  QCheckBox* PickUseCodeBox;            // "use code"
  QCheckBox* PickUseLayerShowColorsBox;  // "use layershow-col."
  QToolButton* SecPicksColor;           // "color" of the secondary picks
  QToolButton* NotActivePickColorPanel;  // "color" of picks of other codes
  QToolButton* ChangePickCode;          // "change pick code"
  QToolButton* PickCodeApplyOnAll;      // "set pick code to all"
  QToolButton* PickCodeApplyOnRange;    // "set pick code to range"
  QLineEdit* MinRangeEdit;
  QLineEdit* MaxRangeEdit;
  QCheckBox* PickVelocityLayer;         // "layer": the pick velocities are layer velocities
  QFrame* PickPanel3D;                  // the 3D-pick options, shown with "3D-picks"
  QLineEdit* PickUse3DPicksBin;       // "approximate" bin, in receiver spacings of view 1
  QLineEdit* PickUse3DPicksBinExact;  // "exact" bin, in half trace increments
  // The numbers the two bin edits show.
  float ThreeDPickBin = 1;
  float ThreeDPickBinExact = 1;
  platform::RadioGroup* PickUse3DBinCalculation;  // "approximate", "exact"
  QCheckBox* PickAutoLoadSecFiles;      // "sec.files"
  QToolButton* PickOptions;             // "add. options": PickGroupBox shown while down
  QGroupBox* PickGroupBox;
  // Options that the mouse handlers and the pick drawing read.
  QCheckBox* ShowPickCode;              // "show code"
  QCheckBox* PickCodeTransparent;       // "transparent"
  QCheckBox* AllUpDown;                 // "all": arrows and interpolation act on all picks
  QCheckBox* ChangePickPosition;        // "change position"
  QCheckBox* PickAutoCorrect;           // "auto correct"
  QCheckBox* PickUse3DResetPicks;       // "reset 3D picks"
  QCheckBox* SecPicksUseLayerShowColors;        // "sec. layershow-col."
  QCheckBox* SecPicksPlotOnlyOnSecondaryLines;  // "only sec. lines"
  QSpinBox* SpeedPickChangeValue;       // step factor of the arrow buttons
  // The cursor menu of the window.
  QMenu* Cursor1;
  QAction* Arrow1;
  QAction* Blackarrow1;
  QAction* Cross1;
  bool ConfirmPickReset = true;         // "reset" asks before clearing
  QCursor ChosenCursor{Qt::ArrowCursor};  // restored after every hourglass
  void BuildPickPanelTools();
  void ManualPickClick(QObject* Sender);
  void LoadSecPicksClick();
  void RefreshPickClick();
  void ResetPickClick();
  void SortPicksButtonClick();
  void RemoveDoublePicksButtonClick();
  void PickRemoveNonDoublePicksClick();
  void SpeedPickUpClick(QObject* Sender);
  void PickCorrectButtonClick();
  void PickCreateMarkerClick();
  void LoadPerpendicularPicksClick();
  void CorrectForSecPicksClick();
  void XFlipPicksClick();
  void PickCodeEditChange();
  // Code + 25 / - 25: called by the pick panel's spin button beside the code edit (not built
  // yet); the tests reach them directly.
  void PickCodeEditGVUpClick();
  void PickCodeEditGVDownClick();
  void PickUseCodeBoxClick();
  void PickUseLayerShowColorsBoxClick();
  void PickColorPanelClick();
  void SecPicksColorClick();
  void NotActivePickColorPanelClick();
  void ChangePickCodeClick();
  void PickCodeApplyOnAllClick();
  void PickCodeApplyOnRangeClick();
  void PickVelEditChange();
  void PickVelocityLayerClick();
  void InterpolatePickVelocitiesClick();
  void PickUse3DPicksClick();
  void PickUse3DBinCalculationClick();
  void PickAutoLoadSecFilesClick();
  void AutoStopClick();
  void LastPickStopClick();
  void PhaseFollowerActiveClick();
  void PickOptionsClick();
  void Arrow1Click(QObject* Sender);
  // The pick colour: the text colour of the pick panel's "color" button, or while another window
  // picks with its own pick panel (the fixed-array window), that panel's colour.
  platform::Color PickPanelColor() const;
  // Sets the button's colour; the window's pick colour is its own again.
  void SetPickPanelColor(platform::Color color);
  // The other window's pick panel the pick colour is read from; empty, the window's own.
  std::function<platform::Color()> PickColorReference;
  // The secondary picks over windows 2-4 after their plot, as their options say.
  void DrawSecondaryPicksAfterPlot(int32_t window);
  // The colour dialog of the window from `current`; none when cancelled.
  std::optional<platform::Color> ChoosePickColor(platform::Color current);
  // Draws the actual picks over window 1 for the pick routines.
  picks::PickDrawer ActualPickDrawer();
  QRadioButton* CheckedPickMode = nullptr;  // the picking mode last chosen

  // Two-column data: the View item toggles it, asks for the file (unless the multi-offset
  // determination has named it), shows the options and lays the window out with the strip
  // shown exactly when the data are not overlaid.
  void add2columdata1Click(QObject* Sender);
  // A click in the strip at (X, Y): with InterpolatePickVelocities down and manual scaling, the
  // first of two clicks is kept; the second, to the right of it at another value, interpolates
  // the velocities of the actual picks between them and rewrites the two-column file.
  void Add2ColumDataMouseDown(int32_t X, int32_t Y);
  // The two-column curve after a plot of window 1: over its section or in the strip.
  void DrawTwoColumnData();
  // The multi-offset velocity determination of the pick panel.
  void PickMultiOffsetClick();
  void PickMultiOffsetFilesClick();
  void PickMultiOffsetStartClick();

  // The Down state of the tool buttons the plot engine reads, mirrored into plot::PlotHost.
  void UpdatePlotHost();
  // "with velocities" can be chosen only while the layers are filled.
  void LayerShowFillClick();
  // The layer-show tools. Load, x-flip, "view 1.-4." and "2. line/lay" set the layer shows the
  // replot draws; "with velocities" and a load with both fill boxes ticked start the export.
  void LoadLayerShowClick();
  void XFlipLayerShowClick();
  void ExportLayerShowClick();
  void LayerShowFillWithVelocitiesClick();
  // Sender: the button itself asks for the files; the replot button draws the last ones again.
  void Load1To4LayerShowsClick(QObject* Sender);
  void LoadSecLineAndLayerShowClick();
  // The layer colours: the colour box shown while "colors" is down; its "load".
  void LayerShowColorClick();
  void LayerShowColorLoadClick();

  std::optional<platform::TPalette> AppPalette;
  std::optional<platform::TPalette> OldPalette;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildMenus();
  // The menu entries of the other windows' commands and of the amplitude sums.
  void BuildWindowEntries();
  // The copy buttons and menu items, the movie item and this window's place among the recorder's
  // hosts.
  void BuildPictureCommands();
  void SaveWindowPicture(const QImage& picture);
  void RedrawAdaptationOverlay();
  void BuildToolBar();
  // The "&Options" entry and this window's registration with the plot options dialog.
  void BuildOptionsEntry();
  void BuildToolPanels();
  void BuildThreeCompPanel();
  // Display slots 2 and 3 (from `first` to `last`) show the primary profile, checked for plotting.
  void ShowPrimaryInSlots(int32_t first, int32_t last);
  // After a change of the 3-component display: reset and replot, the primary distances reread.
  void ReplotThreeCompDisplay();
  void BuildDisplayWindows();
  void BuildInterpretationToolControls();
  // The GPS switch, its View item and the synchronisation panel.
  void BuildGpsSynchronizationPanel();
  // Starts the passes of the run just made; each pass is timed by the one before.
  void RunGpsSynchronisation();
  void GpsSynchronisationPass();
  // Window 1 (and window 2 with the second line) moved to the trace the run found, the trace
  // marked, the line map's marker moved and, while a movie is recorded, a slide added.
  void ShowGpsPosition(const GpsTraceShown& shown);
  // After a port setting changed: a running synchronisation whose port did not open again ends
  // with a message.
  void CheckGpsPortAfterChange();
  void BuildTwoColumnControls();
  void BuildMultiOffsetControls();
  // How the two-column curve is drawn in the strip or over window 1.
  TwoColumnPlotRequest TwoColumnRequest(bool strip) const;
  void BuildHyperbolaPanel();
  void BuildCoreControls();
  void ConnectHyperbolaPanel();
  void BuildFloatingTable();
  // The floating table's mouse handlers and edit-mask hook for `grid` (the floating table and
  // the crosshole grid share them).
  void ShareFloatingTableHandlers(QTableWidget* grid);
  // The mouse over the floating table; true when the event was taken (a right-button drag).
  bool FloatingTableEvent(QObject* watched, QEvent* event);
  // Window n's cores drawn again and the adaptation table rebuilt from them.
  void RedrawCoresAndTable(int32_t window);
  // The curve at the last cursor position of the active window and the stored entries.
  void RedrawActiveAdaptation();
  // The window (1 or 2) of the last adaptation mouse event.
  int32_t ActiveAnalysisWindow() const;
  // One of HypEdit1 .. HypEdit4 is marked aqua.
  bool AdaptationEditMarked() const;
  void BuildCMPPanel();
  void BuildAnalysisMenu();
  // The panel layout step of the switches: the panel shown and enabled while `down`, the window
  // laid out anew.
  void ShowToolPanel(QFrame* panel, bool down, QObject* Sender);
  // The layer show closed by the adaptation and pick switches.
  void CloseLayerShow();
  // The edit-mode buttons (set, remove, change) on the panel of the tool switched on.
  void MoveEditModeButtons(QFrame* panel);
  void BuildFontMenu();
  void BuildProcessingMenu();
  // Processing menu: false, with a message, where the processing windows do not exist (the 3D
  // scan edition).
  bool ProcessingWindowsAvailable() const;
  // Shows the filter window with the group of `groupFlag` (the other five cleared) and the
  // caption of `item`. The 1D-Filter and deconvolution items close the trace-processing window
  // before they show it, the others after.
  void OpenFilterWindowGroup(QAction* item, bool processing::ProcessingWindowGroupFlags::*groupFlag);
  // The plot options a trace-processing item cannot work with, switched off with their message
  // and every window reloaded; false (after the message) when the item refuses a display turned
  // by 90 degrees (`refuseRotated`).
  bool PrepareTraceProcessingOptions(bool refuseRotated, const char* headerDistanceMessage, bool fk);
  // Shows the trace-processing window with the caption of `item`.
  void ShowTraceProcessingWindow(QAction* item);
  // The sequence window, when it is shown, in front of the processing window just opened.
  void BringSequenceWindowForward();
  void BuildSplitButtons();
  void ShowSplitMode();
  // The split button clicked is the one down of the group.
  void SelectSplitButton(QToolButton* button);
  // The menu items, buttons and edits of the view commands, made once the window's parts exist.
  void BuildViewCommands();
  void BuildTraceHeaderAxisMenu(QMenu* view);
  void BuildLegendEdits();
  // Scroll bar w (3 or 4): horizontal redraws only that window unless everything is replotted.
  void SplitWindowHorScroll(int32_t w, ScrollCode code);
  void SplitWindowVerScroll(int32_t w, ScrollCode code);
  // The font dialog for `font`; the axis fonts recompute the default plot margins.
  void ChooseGlobalFont(platform::Font& font, bool axisFont);
  // The default plot margins from the text and number fonts, measured on window 1's image.
  void UpdateDefaultPlotMargins();
  void RebuildRecentFileItems();

  // Loading (one file into window 1 or 2, 1.-4. line, reload, print, import, replot, recent).
  bool IsSenderOneOf(QObject* Sender, std::initializer_list<QObject*> controls) const;
  void LoadOneFile(QObject* Sender);
  void LoadOneToFourLines(QObject* Sender);
  void LoadChosenLines();
  void ReloadAllWindows();
  void ReplotAllWindows();
  void LoadImportResult();
  // Loads a finished conversion's output into slot `slot` (1 or 2) and shows the window; false
  // when its plot range is refused.
  bool LoadConvertedProfile(const std::string& output, int32_t slot);
  void LoadRecentFile(QObject* Sender);
  void LoadStartupProfile(const std::string& path);
  // Makes `path` the primary profile (its name and header), without plotting.
  void SetPrimaryProfile(const std::string& path);
  // Makes this window the receiver of the import window's results.
  void InstallImportHandOver();
  // What the trace-header table asks of this window: replot, reload, the trace-gain menu item.
  void InstallTraceHeaderTableHooks();
  // What the trace-processing window's edit tools ask of this window: edit marks, the prompt.
  void InstallTraceProcessingEditHooks();
  // Converts the data file named on the command line in format `formatCode` through the import
  // window, without dialogs.
  void StartCommandLineImport(int32_t formatCode);
  bool AskProcNameFilter(std::string& filter, std::string& dialogFilter);
  void PlotWindow(int32_t window, bool headerOptions, bool newFile);
  void SwitchOffThreeCompAndGps();
  void ClearActualPicks();
  // With "autom.load": the actual picks from the pick file of the primary profile in LINEDATA,
  // cleared when there is none.
  void AutoLoadPicks();
  // The actual picks over window n after its plot, when the pick tool shows them there.
  void DrawActualPicksAfterPlot(int32_t window);
  // With the pick tool on: makes slot 1 the current profile and, for single-shot data whose
  // receivers all lie at 0, offers to place them by the file-header coordinates (the question
  // ends in `questionEnd`).
  void AskReceiverGeometryUpdate(const std::string& questionEnd);
  void StopAutoScrollBeforeLoad();
  // FollowPhase over window 1 from the position the window keeps in Mouse.DragStart*.
  void RunPhaseFollower(bool allowAutoStart, bool& stopped, bool& finished);
  // The follower's controls as the pick panel sets them, events let through once a frame.
  picks::PhaseFollowerControls FollowerControls();
  // What the autopick dialog asks of this window.
  void InstallAutoPickHandOver();
  // What the save-picks form and the borehole window ask of this window.
  void InstallPickSaveHandOver();
  // View "Borehole": asks for a borehole line file and shows it, or closes the window.
  void Borehole1Click();
  // The layer-show dialog's buttons in the layer-show panel and the dialog's hooks.
  void BuildLayerShowDialogButtons();
  // The layer-show panel's file and colour tools, in its second row.
  void BuildLayerShowTools();
  void BuildLayerShowColorGroup(QHBoxLayout* row);
  // The open dialog for layer shows in the project's LINEDATA folder; empty when cancelled.
  std::vector<std::string> ChooseLayerShows(bool several);
  // Layer show `file` drawn into window `window` on the depth axes that window 1's section gives
  // window 2; window 1's own ranges are kept.
  void DrawLayerShowIntoWindow(const std::string& file, int32_t window);
  // Shows the layer-show dialog modally (created on first use) while `button` is down, and
  // releases the button afterwards.
  void ShowLayerShowDialog(QToolButton* button);
  void ReleasePhaseFollowerButton();

  // Plotting.
  plot::SectionWindowControls ControlsOf(int32_t window);
  void ShowWindowInfoLabel(int32_t window);
  void SwitchToOverlayPalette();
  void SwitchToWindowPalette(int32_t windowPaletteIndex);
  void DrawSplitColorBar(int32_t window);
  // What is drawn over window n's section after its plot: crossing points, the two-column
  // curve (window 1), the kept copy of the picture, the layer show (window 1 in layer-show mode,
  // window 3 with "2. line/lay") and the actual picks.
  void DrawOverSection(int32_t window);
  // The current layer show (LayerShowFileName): its boundaries over window 1 and its depth image
  // in window 2, whose shown ranges and top margin the cursor read-out then uses.
  void PlotLayerShowIntoWindow2();
  // Layer show `file` as a depth image into window `targetWindow`, on the ranges window
  // `sourceWindow` shows; overSection: its boundary times over that window's section too ("show
  // picks"). False when it failed (reported).
  // The layer show of "2. line/lay" (SecondLayerShowFileName) into window 4 under the second
  // profile in window 3.
  void PlotSecondLayerShowIntoWindow4();
  bool PlotLayerShowInto(const std::string& file, int32_t sourceWindow, int32_t targetWindow, bool overSection);
  // After a change of the display colours: window 1 shows its kept point picture in the new
  // colours without reading a trace. False when it keeps none (the caller replots), also while
  // a second window is shown, whose plot has used the same paint box since.
  bool RecolourWindowOne();

  // Zoom.
  void SetUpZoomedWindow(int32_t window);
  void SetUpSecondaryZoomedWindow(int32_t window);
  void FollowWindow1(int32_t window);

  // Life cycle and mouse.
  void FillPaletteList();
  int32_t WindowOfSender(QObject* Sender) const;
  CursorContext ReadOutContext() const;
  void ShowReadOut(QObject* Sender, int32_t X, int32_t Y, const CursorValues& v, float secondAmplitude, bool overlay);
  bool LineToolDown() const;
  bool FilterWindowShown() const;
  bool TraceProcessingWindowShown() const;
  // The trace under (X, Y) of window n in the trace buffer, its number in CursorReadOut and its
  // file's header current, unless the amplitude read-out has just read them.
  void ReadTraceUnderCursor(int32_t n, int32_t X, int32_t Y);
  // The followers of CompanionWindowsMove, in their order (n: the window under the cursor).
  void WiggleWindowFollow(QObject* Sender, int32_t X, int32_t Y, const CursorValues& v);
  void LineMapFollow(QObject* Sender, int32_t X, int32_t Y);
  void WebMapFollow(QObject* Sender, int32_t X, int32_t Y);
  void CursorMarkInSplitWindows(int32_t X, int32_t Y);
  void ProfileLineInSecondWindow(const CursorValues& v);
  // The magnifier: the part of window n's section around (X, Y) in the zoom window, copied from
  // the picture on a rotated or y-flipped display, plotted anew otherwise.
  void MagnifierMove(int32_t n, int32_t X, int32_t Y);
  void MagnifierPlot(int32_t n, int32_t X, int32_t Y);
  // The cores drawn again over windows 1 and 2 after the followers restored them.
  void RedrawCoresOverFollowers();
  // The rectangle of window n's work copy (clipped to it) back into its picture.
  void RestoreRectFromWorkCopy(int32_t n, const platform::Rect& rect);
  // Move step of the tools that drag or follow the cursor (v: the values under (X, Y)); false
  // when the move ends there.
  bool DragToolsMove(QObject* Sender, Qt::MouseButtons Held, int32_t X, int32_t Y, const CursorValues& v);

  // Scrolling.
  bool Synchronised() const;
  void ReplotWindowAfterScroll(int32_t window);
  // Windows first..last after a scroll, or all windows in full with "complete plot by scrolling".
  void ReplotScrolledWindows(int32_t first, int32_t last);
  void SetScrollBarPosition(QScrollBar* bar, plot::ScrollBarState& state, int32_t position);
  void SyncScrollBarWidgets();
  void ShowScrollPosition();
  void ScrollProfileStep(bool forwards);
  // One file step of the autoscroll: SpeedButton18Click forwards or backwards; false when
  // window 1 kept its file.
  bool AutoScrollFileStep(bool forwards);
  // The quick load of each edition, and the repeat of the last load in the full program.
  void ConnectFileCommands();
  void QuickLoadInstrumentFile();
  void QuickLoadCrossholeLines();
  void RepeatLastLoad(QObject* Sender);
  // Quick-2D edition: the profile chosen through the dialog's entry of this program's profiles,
  // copied to ROHDATA under the application title as the primary profile; false when the copy
  // failed.
  bool CopyQuickLoadProfile(const std::string& file);
  // The steps of the next/previous file and of the exchange of the lines.
  void StepWindowFile(int32_t window, const std::string& kind, bool forwards);
  void PrepareLineMapsAfterFileChange();
  void SaveAsProgramProfile();

  // The place of the cursor the single-trace window followed last: its window's picture and pixel.
  struct WiggleFollowedPlace {
    QObject* Sender = nullptr;
    int32_t X = 0;
    int32_t Y = 0;
  };
  std::optional<WiggleFollowedPlace> wiggleFollowed_;
  // Scroll-bar state that the section plot of window n reads and writes.
  std::array<plot::ScrollBarState, 5> horzBars_{};
  std::array<plot::ScrollBarState, 5> vertBars_{};
  std::array<platform::QtPicture, 5> windowBitmaps_;  // WindowBitmaps[1..4]
  platform::PaletteSurface dpb1_;      // point picture with the window palette
  platform::PaletteSurface dpbHelp1_;  // raw point cells of auto interpolation
  bool syncingBars_ = false;
  // Set while the autoscroll loads the next file itself: that load does not stop it.
  bool autoScrollFileStep_ = false;
  int32_t manualSplitDragItem_ = -1;  // the manual list's item under the last press
  // What RestoreWithStoredAdaptations keeps per window 1 and 2: the picture and what it was made
  // from.
  struct AdaptationBackdrop {
    std::unique_ptr<platform::QtPicture> Picture;
    uint64_t WorkChanges = 0;  // the work copy's count of changes it was made from
    std::vector<velocity::AdaptationPointRecord> Entries;
    bool SecondLine = false;
    bool UseSRDistance = false;
    platform::Font SymbolFont;
    platform::Font NumberFont;
  };
  std::array<AdaptationBackdrop, 3> adaptationBackdrops_;
  QPoint floatingTableOrigin_;  // the last mouse position over the floating table
  // The filters that watch the panel's edits and the floating table; they go before the window's
  // parts do.
  QObject* hypEditFocusFilter_ = nullptr;
  QObject* floatingTableFilter_ = nullptr;
  // The GPS synchronisation under way, its passes timed by gpsTimer_.
  std::unique_ptr<GpsSynchronisationRun> gpsRun_;
  QTimer* gpsTimer_ = nullptr;
};

}  // namespace analysis
