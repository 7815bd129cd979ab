#pragma once
// 3D data interpretation window. Created on first use by the main window's module launcher,
// owned by the main window and shown again by later launches. It holds a 3D data set (a
// 3D-file, xyz data or up to 25 parallel 2D lines) in memory and shows it in its image windows.
#include <QImage>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "modelling/ModelRecord.h"
#include "platform/PaletteSurface.h"
#include "signal/SingleArrays.h"
#include "threed/BlockInterpolation.h"
#include "threed/CoresInCut.h"
#include "threed/CubeFrame.h"
#include "threed/CubeGeometry.h"
#include "threed/CubePicks.h"
#include "threed/CubeVoxelPlotter.h"
#include "threed/CutGrid.h"
#include "threed/forms/PickCutOperations.h"
#include "threed/forms/ThreeDFormsState.h"

class QAction;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QScrollBar;
class QScrollArea;
class QSlider;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QVBoxLayout;

namespace platform {
class Canvas;
class ImageControl;
class Picture;
class PaletteSurfaceWidget;
class RadioGroup;
}  // namespace platform

namespace picks {
struct TotalLineGraphRecord;
}  // namespace picks

namespace threed {

// The window palette's entry of the cube's grey preview box.
inline constexpr uint8_t kCubePreviewGreyIndex = 2;
// The window palette's entries of the colours drawn over the cube: the grey of its back edges and
// the red, green and blue of the axis cross (and the cut corner's circle), so that they keep
// their colour in the 8-bit picture.
inline constexpr uint8_t kCubeBackEdgeIndex = 6;
inline constexpr uint8_t kCubeRedIndex = 7;
inline constexpr uint8_t kCubeGreenIndex = 8;
inline constexpr uint8_t kCubeBlueIndex = 9;

class TAdjust3DFilesPanel;
struct PicturePageRect;
struct PicturePrintStrips;

// The vertical axis of the cuts runs upwards (the flipped y axis is drawn).
bool VerticalAxisUpwards();
class TIndividualCutPanel;
class TGenerate3DPanel;
class TXYZCutsPanel;

class TSnv3DAnalysis : public QMainWindow {
  Q_OBJECT

 public:
  explicit TSnv3DAnalysis(QWidget* parent = nullptr);

  // --- State, start-up and shell ---------------------------------------------------------
  void FormCreate();
  void FormShow();
  // The set-up that the first show does, done now when it has not been done yet.
  void CompleteDeferredInitialisation();
  void FormActivate(QObject* sender);
  void FormResize(QObject* sender);
  void FormClose();
  void SetInitialValues();
  // The window palette from the colour table, handed to the image surfaces. What the plot
  // options dialog calls after applying its settings.
  void CreateAppPalette();
  void UpdatePaletteListAndAmplScale(QObject* sender);
  void Show3DStateInControls();
  void ComputePanelsHeight(int32_t& height);
  void PredefinedPalettesChange();

  // --- Loading ---------------------------------------------------------------------------
  void LoadDataClick(QObject* sender);
  void SpeedButton18Click();
  void Apply3DProcessingClick(QObject* sender);
  void Second3DFileClick();
  void FileHeader1Click();
  void SortGroup2Click();
  void SortTwoDFiles();
  // Makes TwoDFileNames[index] the current data file and reads its header (ReadFileHeader mode).
  void ReadHeaderOf2DFile(int32_t index, int32_t mode);
  // The reader of 3D data for window `actWindow`, with what the window shows around it: the
  // view buttons' captions, the next/previous buttons of a subdivided block, the second window
  // and the cube ranges. False when nothing was loaded.
  bool Read3DDataIntoRam(std::string& inputDataFile, bool& error, int32_t actWindow,
                         processing::T3DSmallIntArray& data, int32_t dataFormat, bool noCheckScale);
  // The next or previous part of a subdivided block ("next", "prev.").
  void SpeedButton22Click(QObject* sender);
  void Import3DFileClick();
  void Import2DLinesClick();
  // The import's hand-over: the converted 3D-file into window 1.
  bool LoadImported3DFile(const std::string& output);

  // --- Links to other windows -------------------------------------------------------------
  // The time-slice window, created for this opening, shown modally and freed afterwards.
  void GenerateTimeslicesfrom2Dlines1Click();
  // "enter Scan3D": runs the 3D scan window modally, then takes over the files it left.
  void EnterScan3DClick();
  // "gps map": ticked, the web map opens for this window; unticked, it closes and the flipped
  // y axis and the axes are switched off.
  void gpsmap3DClick();
  // The slice of window 1 on the picture of the web map: stretched over its range and combined
  // with the map, or with the map's "exact view" drawn point by point at its true position.
  void ShowGpsMapTimeSlice(QObject* sender);
  // "3D fixed array": the fixed-array window shown modally; this window is activated again
  // afterwards.
  void enter3DFixedArrayClick();
  // "&interactive choice": the line map chooses the 2D lines of the several-lines view.
  void interactivechoice1Click();
  // The generate panel's "show lines": its lines on the line map.
  void ShowLinesGenerateClick();
  QAction* interactivechoice1;  // "&interactive choice" of "Open &several 2D-files"
  QAction* enter3DFixedArray;   // "3D fixed array"

  // --- Model contours ------------------------------------------------------------------------
  // "model contours": a model of the modelling window over the slices of the primary file, or
  // of the second file; unticked again without a primary 3D-file or a chosen model.
  void modelcontoursprimaryfile1Click();
  void modelcontourssecondaryfile1Click();
  QAction* modelsurfaces1;               // "model contours"
  QAction* modelcontoursprimaryfile1;    // "primary file"
  QAction* modelcontourssecondaryfile1;  // "secondary file"
  // The model of the second file's contours, allocated on first use; the primary file's is the
  // modelling window's model.
  std::unique_ptr<modelling::TModelRecord> ModelData2;
  std::string ModelFileName;  // the model file chosen last

  // --- Generating a 3D-file from 2D lines --------------------------------------------------
  // "&Generate 3D-file from 2D-lines": the generate panel, created on first use.
  void Load2Click();
  // The panel's "Cancel": hides it.
  void CancelGenerateClick();
  // The panel's "2D-lines statistics": the statistics window with the panel's lines.
  void ProjectStatisticsClick();
  // The generated 3D-file into window 1 with the display processing chosen in the dialog.
  void LoadGenerated3DFile(const std::string& file);
  TGenerate3DPanel* GenerateGroupBox = nullptr;

  // --- Layout ----------------------------------------------------------------------------
  void Arrange3DImageWindows();
  // Columns "/" rows of the windows view; false (after the conversion error) for a part that
  // is no number, the parts before it taken.
  bool WindowCombinationsChange();
  void Autoscroll1Click();
  void Set3DAxisTitles();

  // --- View controls and cut geometry ---------------------------------------------------
  // Enables the controls of the view, sets the cut geometry of the current direction (with
  // resetRanges the range of window `windowIndex` too), the information line, the track bar and,
  // with makeWindowList in the windows view, the list of windows.
  void Update3DViewControls(QObject* sender, int32_t resetRanges, int32_t arrangeLayout, int32_t makeWindowList,
                            int32_t windowIndex);
  // The range edits into the window ranges and the scroll range; false (after the conversion
  // error) when one holds no number.
  bool ReadViewRangeEdits(QObject* sender);
  void SpeedButton1Click(QObject* sender);  // "X-Cuts"
  void SpeedButton2Click(QObject* sender);  // "Y-Cuts"
  void SpeedButton3Click(QObject* sender);  // "Slices"
  void SpeedButton4Click(QObject* sender);  // "Windows"
  void SpeedButton5Click(QObject* sender);  // "Scroll"
  void SpeedButton6Click();                 // "Options"
  void TrackBar2Change();
  // The typed smoothing and step, taken when their edits are left.
  void SmoothingEditChange();
  void StepEditChange();
  void ScrollStartEditChange();
  void ScrollEndEditChange();
  void Reset1Click(QObject* sender);
  void Options1Click();
  // Ticked: the 3D cube window with the points of the block (mode 0); unticked: it closes.
  // With the pick button as sender the cube window shows the actual picks.
  void N3Dcube1Click(QObject* sender = nullptr);

  // --- The individual cut ------------------------------------------------------------------
  // "indiv. cut": the points and fill scale from the project's PARM.TSL, the cut generated from
  // them and the cube of the samples on its plane ("full"). Nothing without a primary 3D-file.
  void SpeedButton24Click();
  // The plane from the three points and the fill scale, and the sketch; with "automatic" as
  // sender the cut's pixels only while it is checked.
  void GenerateIndCutClick(QObject* sender);
  // A point edit changed (not while IndividualCutUpdateLock is set): the coordinates, the cut,
  // the dip and the azimuth shown anew.
  void IndCutX1Change();
  void IndCutToleranceChange();
  // "close": the points kept in PARM.TSL, the group hidden.
  void CloseIndCutClick();
  void DrawIndividualCutSketch(bool clearImage, bool drawCut);
  // "Sonvex 2D-file": the vertical cut as <project>/ROHDATA/<name>_<dip>_<azimuth>.DAT.
  void ExportToSonvexIndCutClick();
  // Writes the vertical cut as Globals.OutputFileName and OutputHeaderFileName; false, after the
  // information, for a cut that is not vertical, or when the writing fails.
  bool WriteIndividualCutAsDataFile();
  // The point edits' ranges to the block's counts.
  void SetIndividualCutRanges();
  // Another view chosen: the button up and the group hidden.
  void LeaveIndividualCut();
  QToolButton* SpeedButton24;  // "indiv. cut"
  TIndividualCutPanel* IndCutGroupBox = nullptr;  // "define individual cut"

  // --- The xyz-cuts view -------------------------------------------------------------------
  // "xyz-cuts": down, a time slice, a y-cut and an x-cut of the primary file in three windows,
  // each moved with its own track bar; up, the x-cuts view with the depth axis as it was when
  // the view was entered. Nothing without a primary 3D-file.
  void SpeedButton25Click();
  // A track bar or its edit moved (`sender`): one arrow or wheel step of a bar moves by the
  // step range, bar and edit take the same cut and the windows are drawn again; a forward move
  // of the focused bar takes the picks over with "take over", "pick" and "mouse wheel" down.
  void XTrackBarChange(QObject* sender);
  // The grouping's true-scale choices; unless `sender` is the xyz-cuts button, a reset follows.
  void XYZCutsGroupingClick(QObject* sender);
  void DepthAxisSizeXYZClick();
  // The step range becomes the track edits' increment.
  void XYZStepRangeEditChange();
  void XYZSmoothingEditChange();
  void XYZCutsMouseWheelClick();
  // The three windows placed for the grouping (true-scale options the extents do not allow are
  // switched off with a message), the bars' ranges and the grid of the view.
  void ArrangeXYZCutWindows();
  // The window whose track bar has the keyboard focus: 3 (x-cuts), 1 (y-cuts), 2 (slices); 0
  // when none has it.
  int32_t FocusedXYZTrackWindow() const;
  // The focus to the track bar of the window of image `imageNo`.
  void FocusXYZTrackBarOf(int32_t imageNo);
  TXYZCutsPanel* XYZCutsGroupBox = nullptr;  // "XYZ-cuts options"
  QScrollArea* ScrollGroupBox1 = nullptr;    // the options of the other views, hidden meanwhile

  // --- Cores ------------------------------------------------------------------------------
  // "&Core data/1D models": ticked, a core file is chosen (unticked again when none is) and its
  // cores are drawn into the x-cuts, y-cuts and the cube; "core adapt" is shown while ticked.
  void Coredata1Click();
  // The typed velocity, taken when the edit is left: above 0 it becomes the adaptation velocity
  // and, with "change all", every layer's velocity, else the velocity of the layer clicked last.
  // A text that is no number is refused with a message.
  void HypEdit1Change();
  void SaveCoreAdaptationClick();
  // A click with "core data" ticked: the layer under the mouse in window 1 becomes the one
  // adapted, its velocity the adaptation velocity.
  void CoreDataClick(int32_t x, int32_t y);
  // "<" and ">" while "core adapt" is shown: the adaptation velocity times 0.98 or 1.02. False
  // for another key or while the group is hidden.
  bool CoreAdaptationKey(char key);
  // The cores in the cut drawn on `canvas` in `frame`; with hitTest the core and layer under
  // the mouse into core and layer.
  CoreLayerHit DrawCoresOfTheCut(platform::Canvas& canvas, const CoreCutFrame& frame, bool hitTest,
                                 int32_t mouseX, int32_t mouseY, int32_t& core, int32_t& layer);
  // How the layer bases of the cores are taken with the plot options of now.
  CoreLayerRules CoreLayerRulesNow() const;
  QAction* Coredata1;                  // "&Core data/1D models"
  QGroupBox* CoreAdaptations;          // "core adapt"
  QLineEdit* HypEdit1;                 // "enter the velocity for the adaptation"
  QCheckBox* CoreAdaptationChangeAll;  // "change all"
  QPushButton* SaveCoreAdaptation;     // "saves adapted cores on file"
  std::string CoreDataFileName;
  // The core and layer picked last with the mouse; 0 none.
  int32_t ActualCore = 0;
  int32_t ActualCoreLayer = 0;

  // --- Commands, options and keys -----------------------------------------------------------
  void exit1Click();
  void printer1Click();
  void AboutClick();
  void Content1Click();
  void ProjectDir1Click();
  void globalsettings1Click();
  // The fonts: the dialog with the font; the text and number fonts then give the margins.
  void Textfont1Click();
  void Numberfont1Click();
  void Symbolfont1Click();
  // The cursor items: the one clicked checked, the cross cursor only for "cross".
  void Arrow1Click(QAction* item);
  void english1Click();
  void german1Click();
  void ShowWindowNamesClick();
  void SortGroup1Click();
  // "velocity: ", taken when the edit is left: the depth-axis velocity; "" and "-" are skipped,
  // another text that is no number is refused with a message.
  void VelocityEditChange();
  // "increase zoom" (SpeedButton12) and "decrease zoom" (SpeedButton15), in the scroll view only.
  void SpeedButton12Click(QObject* sender);
  // The typed amplitude scale, taken when the edit is left; nothing is replotted.
  void AmplScaleEditChange();
  void AmplScaleSpinUpClick();
  void AmplScaleSpinDownClick();
  // Automatic scrolling towards larger cuts, towards smaller ones, and its stop.
  void SpeedButton10Click();
  void SpeedButton8Click();
  void SpeedButton9Click();
  // F2 the plot options, F4 and F5 the pick code up and down, F6 the scroll view; true when the
  // key was taken.
  bool FormKeyDown(int key);
  // The core adaptation keys "<" and ">"; true when the key was taken.
  bool FormKeyPress(char key);
  QAction* exit1;            // "&Exit"
  QAction* printer1;         // "printersetup"
  QAction* About;            // "&About"
  QAction* info1;            // "info": the about box too
  QAction* Content1;         // "&Content"
  QAction* ProjectDir1;      // "&ProjectDir"
  QAction* globalsettings1;  // "global settings"
  QAction* Textfont1;
  QAction* Numberfont1;
  QAction* Symbolfont1;
  QAction* Arrow1;
  QAction* Cross1;
  QAction* english1;
  QAction* german1;
  QToolButton* SpeedButton7;   // "enter project directory"
  QToolButton* SpeedButton12;  // "increase zoom"
  QToolButton* SpeedButton15;  // "decrease zoom"
  QToolButton* AmplScaleSpinUp;
  QToolButton* AmplScaleSpinDown;
  QToolButton* SpeedButton8;   // "autoscroll to lower cuts"
  QToolButton* SpeedButton9;   // "stop autoscroll"
  QToolButton* SpeedButton10;  // "autoscroll to larger cuts"
  QLineEdit* VelocityEdit;     // "velocity: "

  // --- The 3D cube ---------------------------------------------------------------------------
  // "3D-cube": the cube view of the block, drawn at once.
  void SpeedButton19Click(QObject* sender);
  // The angle bars and the cube controls: the cube redrawn (the grey box while "update" is off);
  // "flip z-axis" first sets the angles of its view.
  void SBAngXChange(QObject* sender);
  // Draws window `windowIndex`'s cube of `data` into `image`: the grey box of the filled faces
  // with `previewOnly`, else the samples of the filled faces ("front", "back").
  void Plot3DCube(platform::PaletteSurfaceWidget* image, const processing::T3DSmallIntArray& data,
                  int32_t windowIndex, bool previewOnly);
  // The drag with the left button held turns the cube and redraws it.
  void RotateCubeWithMouse(int32_t x, int32_t y);
  // Cube3DPar.txt in the project folder: written from and read into the cube controls.
  void Save3DCubeParametersClick();
  void Get3DCubeParametersClick();
  // The cube-cutting sizes: with "synchronize" the other two follow in proportion to the grid,
  // each is cut back to its range's maximum; with "update" the cube is redrawn.
  void CubeCutSizeXChange(QObject* sender);
  // "set to 0" and "set to max": the three cutting sizes.
  void Cube3DCutSetToZeroClick();
  void Cube3DCutSetToMaxClick();
  // "picks" shows "fill traces" in place of "min." and "max.".
  void Cube3DValueRangeBoxClick();
  // "hide" and "shading" only renew which cube controls are shown.
  void Cube3DHideClick();
  void Cube3DShadingClick();
  // The cube controls shown, hidden and enabled as the plane buttons and "hide" ask.
  void ShowCubeControlsOfTheModes();
  // A typed "min." or "max." that is no number: refused with a message, the last value shown.
  bool TakeCubeValueRange();
  // What the last cube drawing left: the picture's place in the image and, per surface pixel,
  // world x, y, z and the values of windows 1 and 2. For the cube read-out of the mouse handler
  // and the picking in the cube.
  const CubeImagePlace& CubeImageRect() const { return cubeImageRect_; }
  const CubeBuffers& CubeCoordinateMap() const { return cubeBuffers_; }
  // What lies over the cube drawn: the axis cross ("display rotation axis"), the frame with its
  // labels and ticks (the grey back edges in the preview and with "show border"), and, after the
  // samples, the cores ("core data") and the picks (pick button down, picks drawn into the cube).
  void DrawCubeOverlays(platform::PaletteSurfaceWidget* image, const CubeProjection& cube, bool previewOnly);
  void DrawCubeFrame(platform::Canvas& canvas, bool backEdges);
  // The ticks and numbers along one labelled edge, with the axis labelling of the plot options.
  void DrawCubeAxisTicks(platform::Canvas& canvas, const CubeEdgeLabel& label, int32_t letterHeight);
  // Whitens the picture outside the cube's front faces (for the bump mapping of the effects).
  void MaskOutsideCubeFaces(platform::Canvas& canvas) const;
  void DrawRotationAxes(platform::Canvas& canvas) const;
  // Draws the picks seen in the cube on `canvas`; without a canvas, the seen pick nearest to
  // (mouseX, mouseY) (index 0 when none), for the picking in the cube.
  CubeNearestPick ProjectPicksIntoCube(platform::Canvas* canvas, int32_t mouseX, int32_t mouseY);
  void PlotCoreDataIntoCube(platform::Canvas& canvas);
  // How world points stand in the cube of the controls.
  CubeWorldFrame CubeWorldFrameNow() const;
  void DistortionFreeClick();
  void HistogramEqualizationClick();
  void ContrastStretchingClick();

  // --- Picking: the pick mode, the interpolation onto the grid and the pick surfaces ---------
  void SpeedPickClick();
  void PickInterpolateTo3DClick();
  void PickInterpol3DCancelClick();
  void PickInterpol3DStartClick();
  void Picksfor3Dfile1Click();
  // "load": the chosen pick files into the actual pick set; "save": the save dialog for it.
  void LoadPickClick();
  void SavePickClick();
  // The picks of the chosen pick files burnt in for the cube, 1 x 1 x 1 while none are shown.
  processing::T3DSmallIntArray PickSurfaceVolume;
  QToolButton* SpeedPick;            // "pick"
  QSpinBox* PickCodeEdit;            // the code of new picks
  QCheckBox* UsePickCode;            // "use code"
  QToolButton* PickInterpolateTo3D;  // "interpolate to 3D"
  QToolButton* LoadPick;             // "load"
  QToolButton* SavePick;             // "save"
  QGroupBox* PickInterpol3DGroupBox;
  QSpinBox* PickInterpol3DNPick;                // "n. pick"
  QComboBox* PickInterpol3DType;                // "linear", "Gauss"
  QComboBox* PickInterpol3DSmoothFactor;        // "weak", "middle", "strong"
  QCheckBox* PickInterpol3DRestrictToPickArea;  // "restrict to pick area"
  QCheckBox* PickInterpol3DUsePickCode;         // "use pick code"
  QPushButton* PickInterpol3DStart;
  QPushButton* PickInterpol3DCancel;

  // --- Mouse picking and the correction of picks --------------------------------------------
  // Corrects picks first..last of `pickSet` as the cut of window `windowNo` shows them, with
  // `corrType` (threed/forms/PickCorrectionInRange.h); onlyShownCut limits it to that cut.
  void CorrectPicksInRange(int32_t windowNo, bool apply, int32_t first, int32_t last, int32_t& count,
                           picks::TotalLineGraphRecord& pickSet, int32_t corrType, int32_t searchRange,
                           bool onlyShownCut);
  // The trace, profile distance and sample of the current point, and the trace header's
  // coordinates for a new pick there.
  void SetPickPositionFromCursor();
  // "correct all", "corr.act cut" and one sample up or down (`sender` the button).
  void PickCorrectAllButtonClick(QObject* sender);
  QComboBox* CorrectPicks;              // the correction type
  QCheckBox* PickAutoCorrect;           // "auto cor."
  QPushButton* PickCorrectAllButton;    // "correct all"
  QPushButton* PickCorrectActButton;    // "corr.act cut"
  QToolButton* SpeedPickUp;             // the picks of the cut one sample up
  QToolButton* SpeedPickDown;           // and down
  // The picking style and the mouse action (two exclusive groups).
  QRadioButton* ContinuousPick;  // "continuous pick"
  QRadioButton* ManualPick;      // "manual pick"
  QRadioButton* ChangeButton;    // "change"
  QRadioButton* RemoveButton;    // "remove"
  QRadioButton* SetButton;       // "set"
  QLabel* ActPickCode;           // "act " and the code of the pick nearest to the cursor
  // A picking click, or a move of continuous picking, at pixel (x, y) of image `imageNo` whose
  // read-out gave window, position along the cut and amplitude; x and y move onto the pick made.
  void PickAtCursor(bool move, int32_t imageNo, int32_t window, double posX, float amplitude, int32_t& x, int32_t& y);
  // The index of the pick nearest to pixel (x, y) in the cut under the cursor, 0 for none;
  // with `remove` it is removed (during continuous picking only one on trace `traceNo`).
  // horizontalOnly measures the distance along the cut only.
  int32_t FindNearestPickInWindow(int32_t x, int32_t y, int32_t traceNo, bool remove, bool horizontalOnly);
  // Moves pick `n` onto the grid and (x, y) onto its pixel in the current window when it lies in
  // the cut shown.
  void PickScreenPosition(int32_t& x, int32_t& y, int32_t n, picks::TotalLineGraphRecord& pickSet);
  // Continuous picking runs; the trace of its last pick; the point of the last pick gesture; the
  // index - 1 of the pick removed last; the profile distance of the current point.
  bool ContinuousPickActive = false;
  int32_t LastPickTrace = 0;
  double LastPickX = 0;
  double LastPickY = 0;
  double LastPickTime = 0;
  int32_t RemovedPickIndex = 0;
  double CurrentPointDistance = 0;

  // --- The pick codes, the resets, the double picks, the take-over and the extra displays ---
  void ManualPickClick(QObject* sender);  // the picking style
  void UsePickCodeClick();
  void PickCodeEditChange();
  void PickCodeColorClick();
  void CorrectPicksChange();
  void PickCorrectApplyToAllCodesClick();
  void PickCodesShowClick();
  void ResetPickClick();
  // The picks of the actual cut deleted; with ResetPick as sender those of every cut.
  void ResetActCutPickClick(QObject* sender);
  // "control all" or "control act cut" (`sender` the button).
  void RemoveAllDoublePicksButtonClick(QObject* sender);
  // One cut back (SpeedButton20) or forward (SpeedButton21), taking the picks over forward.
  void SpeedButton20Click(QObject* sender);
  void TakeOverPickClick();
  // A pick of the actual code lies in the cut of window `window`.
  bool CutHasPicks(int32_t window);
  // The picks of the cut one scroll step back copied onto the cut of window `window`.
  void TakeOverPicksForCut(int32_t window);
  void PickShow3DCubeClick();
  void PickShowXYProjectionClick();
  void Picks1Click();  // "Picks": the pick files of the 2D lines shown
  QToolButton* PickCodeColor;   // "color"
  QToolButton* PickCodesShow;   // "show": the list of the codes
  QTextEdit* PickCodeRichEdit;  // the list of the codes
  QPushButton* PickCorrectApplyToAllCodes;  // "apply to all codes"
  QToolButton* ResetPick;                   // "reset"
  QToolButton* ResetActCutPick;             // "reset act cut"
  QCheckBox* ResetTakeOverOnlyActCode;      // "only act code"
  QToolButton* TakeOverPick;                // "take over"
  QPushButton* RemoveAllDoublePicksButton;  // "control all"
  QPushButton* RemoveActDoublePicksButton;  // "control act cut"
  QCheckBox* PickShow3DCube;                // "3D-pick-cube"
  QCheckBox* PickShowXYProjection;          // "show xy-proj."
  QCheckBox* AutoPick;                      // "auto pick" (hidden)
  QToolButton* SpeedButton20;               // one cut back
  QToolButton* SpeedButton21;               // one cut forward

  // --- The central replot ----------------------------------------------------------------
  // Replots one image window: the cut `cutNumber` of `data` in the windows view, the track bar's
  // in the scroll view, or a 2D line without 3D data.
  void Replot3DWindows(int32_t cutNumber, bool resetRange, platform::PaletteSurfaceWidget* image,
                       processing::T3DSmallIntArray& data, int32_t windowIndex);
  // Replots every window of the current view.
  void PlotButtonClick(QObject* sender);
  // The value of the current cut at grid point (pointX, pointY), combined as the replot does.
  // Called by the cursor read-out.
  float GetSmoothedCutValue(int32_t cutNumber, int32_t pointX, int32_t pointY, int32_t fileWindow);

  // --- Operations that write the current 3D-file anew into PROCDATA ------------------------
  // The menu items: the operations dialog, then the new file read again through the
  // display-processing dialog. Nothing without a 3D-file.
  void Interpolate3Dfile1Click();
  void flipXYSorting1Click();
  // The block of window 1 interpolated by the factors, written as the label's file in PROCDATA
  // with halved increments, which becomes the current 3D-file. False (CancelProcessing set, no
  // file written) when the grid would exceed Max3DPointsPerDirection points ("max. number of
  // 3D-points in one direction reached - interpolation too big"), all factors are 1, the memory
  // is declined or a write fails. With checkZero each output trace takes the trace header of
  // its input trace, and the traces made from an input trace of zeros are zeros.
  bool Interpolate3DFile(const BlockInterpolationFactors& factors, bool checkZero);
  // The block of window 1 written with lines along the other direction (increments exchanged).
  bool FlipXY3DFile(bool checkZero);
  // "Shift 3D-cuts": the flow step "shift_3D-cuts" on the current 3D-file, whose output in
  // PROCDATA then shows in window 1 with the panel's shift switched off.
  void Shift3Dcuts1Click();
  // The one-step flow "shift_3D-cuts" on the current 3D-file; its output becomes the current
  // 3D-file. CancelProcessing is set when the run fails.
  void RunShift3DCutsStep();
  QAction* Shift3Dcuts1;  // "Shift 3D-cuts"
  // "Normalize 3D-cuts": the block of window 1 written with the factors or curves of the
  // normalise table, then shown in window 1 with the panel's normalisation switched off.
  void Normalize3Dcuts1Click();
  bool Normalize3DCutsFile();
  QAction* Normalize3Dcuts1;  // "Normalize 3D-cuts"
  // "adjust 2 3D-files": the adjustment panel, created on first use.
  void adjust23Dfiles1Click();
  TAdjust3DFilesPanel& AdjustPanel();
  // The two adjusted files into windows 1 and 2, side by side, through the display-processing
  // dialog.
  void LoadAdjusted3DFiles();
  TAdjust3DFilesPanel* Adjust3DFilesGroupBox = nullptr;
  QAction* adjust23Dfiles1;  // "adjust 2 3D-files"
  QAction* Interpolate3Dfile1;  // "Interpolate current 3D-file"
  QAction* flipXYSorting1;      // "flipXYSorting 3D-file"

  // --- The cut-shift panel and the cut filters -----------------------------------------------
  // Shows the shift panel while "shift 3D cuts" is checked (its range labels by the sorting).
  void Shift3DCutActiveClick();
  // Shows table entry Shift3DCutNumber in the panel without replotting.
  void Shift3DCutNumberChange();
  void Shift3DCutStartCutChange();
  void Shift3DCutEndCutChange();
  // The typed shift range, taken when its edit is left.
  void Shift3DCutShiftRangeChange();
  void Shift3DCutShiftModeClick();
  void SpinButton1UpClick();
  void SpinButton1DownClick();
  void SaveShift3DCutsClick();
  void LoadShift3DCutsClick();
  QWidget* Shift3DCutBox1;
  QSpinBox* Shift3DCutNumber;
  QLabel* Shift3DCutStartCutLabel;
  QLabel* Shift3DCutEndCutLabel;
  QSpinBox* Shift3DCutStartCut;
  QSpinBox* Shift3DCutEndCut;
  QLineEdit* Shift3DCutShiftRange;
  platform::RadioGroup* Shift3DCutShiftMode;
  QToolButton* SpinButton1Up;
  QToolButton* SpinButton1Down;
  QPushButton* LoadShift3DCuts;
  QPushButton* SaveShift3DCuts;
  // False while the panel shows a table entry, so that its change handlers store without
  // replotting.
  bool CutPanelReplotEnabled = true;
  // The cut-normalise panel.
  void Normalize3DCutActiveClick();
  // Shows table entry Normalize3DCutNumber and the mode without replotting.
  void Normalize3DCutNumberChange();
  // A range edit changed: its value into the current entry.
  void Normalize3DCutRangeChange(QSpinBox* edit);
  // The typed factor and smoothing range, taken when their edits are left.
  void Normalize3DCutNormalizeFactorEditChange();
  void Normalize3DCutSmoothRangeEditChange();
  void Normalize3DCutNormalizeModeClick();
  void SpinButton2UpClick();
  void SpinButton2DownClick();
  void Normalize3DCutGenerateClick();
  void Normalize3DCutResetClick();
  void Normalize3DSetMaxClick();
  void SaveNormalize3DCutsClick();
  void LoadNormalize3DCutsClick();
  QWidget* Normalize3DCutBox1;
  QSpinBox* Normalize3DCutNumber;
  QSpinBox* Normalize3DXCutStartEdit;
  QSpinBox* Normalize3DXCutEndEdit;
  QSpinBox* Normalize3DYCutStartEdit;
  QSpinBox* Normalize3DYCutEndEdit;
  QSpinBox* Normalize3DZCutStartEdit;
  QSpinBox* Normalize3DZCutEndEdit;
  QLineEdit* Normalize3DCutNormalizeFactorEdit;
  QToolButton* SpinButton2Up;
  QToolButton* SpinButton2Down;
  platform::RadioGroup* Normalize3DCutNormalizeMode;
  QLineEdit* Normalize3DCutSmoothRangeEdit;
  QPushButton* Normalize3DCutGenerate;
  QPushButton* Normalize3DCutReset;
  QPushButton* Normalize3DSetMax;
  QPushButton* SaveNormalize3DCuts;
  QPushButton* LoadNormalize3DCuts;
  // The filter panel: what the replot applies to every cut.
  QWidget* Panel6;
  QCheckBox* SharpenEdges;
  QCheckBox* MedianFilter;
  QCheckBox* DilationErosionFilter;
  platform::RadioGroup* FilterSize;  // "3*3 disk/li.", "3*3 disk", "3*3 square", "5*5 disk"
  platform::RadioGroup* SharpenEdgesStrength;  // "soft", "strong"
  QCheckBox* SquareAmplitudes;
  QCheckBox* SquareAmplitudesUseMean;
  // The plot of one cut or 2D line into an image window, and the image sized for it.
  struct CutPlotCall {
    platform::PaletteSurfaceWidget* Image = nullptr;
    QScrollArea* Box = nullptr;
    std::string FileName;  // the 2D line, or the 3D-file whose cut is drawn
    double Xs = 0, Xe = 0, Ys = 0, Ye = 0;  // the plotted range
    double X0 = 0, Y0 = 0;                  // coordinates of grid column 1 and value 1
    double Dx = 0, Dy = 0;
    int32_t UnitsWindow = 1;  // the window whose units per pixel are written
    bool FromFile = false;
    bool SizeOnly = false;
    int32_t DataWindow = 1;
    CutWindowRect Rect;  // the plot area, set by the sizing
  };
  void PlotCutInWindow(CutPlotCall& call);
  // The cut position text and the scroll memo of cut `cutNumber`.
  void FormatCutPositionText(int32_t cutNumber, std::string& text);
  void FillScrollMemo(const std::string& positionText, int32_t cutNumber);
  // The cube icon with the plane of cut `cutNumber`, in CubeImage unless `image` is given.
  void DrawCubePositionIcon(int32_t cutNumber, bool newFrame, platform::ImageControl* image = nullptr);
  // The layouts of `windowCount` windows into the combination box and the layout chosen.
  void FillWindowCombinations(int32_t& windowCount, int32_t& columns, int32_t& rows);

  // --- Annotations of the cuts ---------------------------------------------------------
  // What is drawn over a cut after its picture: the mirror image of a flipped y axis, the
  // margins and axes, the comment markers of a 2D line, picks, pick files of the 2D lines, the
  // cores, isolines, symbols, the cross of the xyz-cuts view, the colour bar and the frame. xe
  // and ye are the far ends of the range drawn.
  void AnnotateCutWindow(const CutPlotCall& call, double xe, double ye);
  // A cut as its annotations place it: pixel = origin + (value - start) / units per pixel.
  struct CutAnnotationFrame {
    double Xs = 0, Ys = 0, Ye = 0;
    float Ux = 1, Uy = 1;
    int32_t Left = 0, Top = 0;
  };
  // The cores step of the annotations over a cut of a loaded 3D-file: the core display of the
  // window installs it with its menu item; until then no cores are drawn.
  std::function<void(platform::Canvas& canvas, const CutAnnotationFrame& frame)> DrawCoresInCut;
  // One pick mark of the picks being edited, pick `pickIndex` (from 1) at (px, py).
  void DrawPickMarker(platform::PaletteSurfaceWidget* image, int32_t px, int32_t py, bool erase, int32_t pickIndex);
  // "&symbols": ticked, a symbol file is chosen (unticked again when none is).
  void symbols1Click();

  // --- Mouse and read-out -----------------------------------------------------------------
  // The read-out of the cursor at (x, y) over image `imageNo` (1..3): position, cut numbers and
  // amplitude into the lists, the current point and the cursor's grid indices. In the windows
  // view x and y may move onto the edge of the cell they are next to.
  void ReadCursorPosition(int32_t& x, int32_t& y, int32_t imageNo, int32_t& window, double& posX, double& posY,
                          float& amplitude, int32_t& traceNo, bool snapToNthTrace);
  // The handlers of the three images; `sender` is the image (or TrackBar2 for a move).
  void Image1MouseMove(QObject* sender, Qt::MouseButtons buttons, int32_t x, int32_t y);
  void Image1MouseDown(QObject* sender, Qt::MouseButton button, int32_t x, int32_t y);
  void Image1MouseUp(QObject* sender, Qt::MouseButton button, int32_t x, int32_t y);
  // The pictures as the last plot left them, which the cross cursor restores.
  platform::PaletteSurface& WorkSurfaceOf(platform::PaletteSurfaceWidget* image);

  // --- Cross sections under the cursor ---------------------------------------------------
  void ShowCrossSectionsAtCursor(QObject* sender, double& posX, double& posY);
  void ShowTimeSliceInAdditionClick();

  // --- Manual zoom and magnifiers -------------------------------------------------------
  void ManualZoom1Click();
  void StatGlassButtonClick(QObject* sender);
  void StatGlassWinButtonClick(QObject* sender);

  // --- Copying and exports ------------------------------------------------------------------
  // The copy: the picture of the data windows (with the colour bar) at the chosen scale to the
  // clipboard (SpeedButton0, "ClipBoard"), an image file ("File") or the movie recorder
  // ("&create MPEG-file"); "Image&1ToClipboard" copies window 1 as it is. Other senders do
  // nothing.
  void SpeedButton0Click(QObject* sender);
  // "&create MPEG-file": checked, the recorder opens beside the window; unchecked, a running
  // recording stops and the recorder closes.
  void createMPEGfile1Click();
  // A frame for the recorder after a drawing, while its item is checked and it plays.
  void GrabMovieFrame();
  // Window 1's picture (with the colour bar) as <project>/ASCII/<name>_<cut label>.png.
  void ExportCutImageAsPng();
  // The cut shown in window 1 as the profile Globals.OutputFileName with its header
  // OutputHeaderFileName, refined by the two factors (the exports write it with 1 and 1);
  // false, after a message, when nothing was written.
  bool WriteCutGridAsDataFile(int32_t traceFactor, int32_t sampleFactor);
  void export1Click();
  void ExportManualClick(QObject* sender);
  void ExportAutoClick();
  // The single-cut exports: the Surfer grid (or, with "KML", the KML file), the profile pair in
  // ROHDATA, the TIFF with its world file, and the KML of a slice.
  void ExportToASCIIClick(QObject* sender);
  void ExportToSonvexClick(QObject* sender);
  void ExportToGeotiffClick(QObject* sender);
  void ExportToKMLStartClick(QObject* sender);
  void KMLCreateBoxClick();
  void ExportToKMLCloseClick();
  // The enlargement of the last copy, at least 1; offered by the next.
  float ClipboardScaleFactor = 1.0F;
  QToolButton* SpeedButton0;  // "copy file  to clipboard"
  QAction* CopyToClipboard1;     // "ClipBoard"
  QAction* Image1ToClipboard1;   // "Image&1ToClipboard"
  QAction* CopyToFile1;          // "File"
  QAction* createMPEGfile1;      // "&create MPEG-file"
  QAction* export1;              // "e&xport"
  QGroupBox* ExportGroupBox;     // "export single cuts"
  QPushButton* ExportManual;     // "export"
  QCheckBox* ExportAuto;         // "automatic"
  platform::RadioGroup* ExportItems;  // "format"
  QGroupBox* KMLGroupBox;
  platform::RadioGroup* KMLLatitudeCoordinate;  // "latitude"
  platform::RadioGroup* KMLCreateBox;           // "creation type"
  QGroupBox* KMLCreateIcons;                    // "create single icons"
  QSpinBox* KLMIconSize;
  QCheckBox* KMLIgnoreZeroValues;
  QCheckBox* KMLUseTraceHeaderCoordinates;
  QCheckBox* KMLUtmToDegreeConversion;
  QComboBox* KMLUtmToDegreeZoneCombo;
  QPushButton* ExportToKMLStart;  // "start"
  QPushButton* ExportToKMLClose;  // "close"

  // --- Image effects and printing ---------------------------------------------------------
  // The Effects button (the menu item toggles it): down, the effects dialog opens beside the
  // window; up, it closes. The window's median filter follows the dialog's Median box.
  void EffectsClick(QObject* sender);
  // The effects of the dialog laid over rectangle `r` of `image`, while the Effects button is
  // down (in the slices view only with "apply to timeslices only").
  void ApplyImageEffectsToWindow(const CutWindowRect& r, platform::PaletteSurfaceWidget* image);
  // "&Print": the windows and cube views as a picture in strips, the other views as the cut
  // printed through the 2D window.
  void print1Click();
  QToolButton* Effects;        // "Effects"
  QAction* Effects1;           // "Effects"
  QAction* print1;             // "&Print"
  QToolButton* SpeedButton13;  // "print actual line"

  // The shown images: the primary and the second data window.
  platform::PaletteSurfaceWidget* Image1;
  platform::PaletteSurfaceWidget* Image2;
  platform::PaletteSurfaceWidget* Image3;
  QScrollArea* ScrollBox1;
  QScrollArea* ScrollBox2;
  QScrollArea* ScrollBox3;
  QLabel* Image1Info;
  platform::ImageControl* ColorBarsImage;
  QPlainTextEdit* ScrollMemo;
  QSlider* TrackBar2;
  QWidget* Panel5;
  QWidget* Panel1;    // the top panel of buttons
  QWidget* PickPanel;
  QGroupBox* ScrollGroupBox;  // the options of the scroll and windows views
  QWidget* ScrollProcessingBox;

  // Menus.
  QMenu* Open3DFile1;
  QAction* rohdata1;
  QAction* procdata1;
  QAction* procdatafilter1;
  QAction* veruZov3I1;
  QAction* N3Dfile1;
  QMenu* OpenSecond3DFile1;
  QAction* rohdata2;
  QAction* procdata2;
  QAction* procdatafilter2;
  QAction* VeruZov3I2;
  QMenu* OpenSeveral2DFiles1;
  QAction* rohdata3;
  QAction* procdata3;
  QAction* procdatafilter3;
  QAction* Second3DFile;
  QAction* overlaid3Dfile1;
  QAction* FileHeader1;
  QMenu* Import1;
  QAction* Import3DFile;
  QAction* Import2DLines;
  QAction* GenerateTimeslicesfrom2Dlines1;  // "Generate single &Timeslices"
  QAction* Load2;                           // "&Generate 3D-file from 2D-lines"
  QAction* EnterScan3D;                     // "enter Scan3D"
  QAction* ShowColorBars;
  QAction* Autoscroll1;
  QAction* Reset1;
  QAction* Plot2;          // "&Plot"
  QAction* Options1;       // "&Options"
  QAction* minmaxvalues1;  // "mean/max values"
  QAction* N3Dcube1;       // "&fast data cube display": the 3D cube window with the block's points
  QAction* Picks1;
  QAction* Picksfor3Dfile1;

  // Buttons and boxes of the top panel.
  QToolButton* SpeedButton18;  // repeats the last load
  QToolButton* SpeedButton1;   // "X-Cuts"
  QToolButton* SpeedButton2;   // "Y-Cuts"
  QToolButton* SpeedButton3;   // "Slices"
  QToolButton* SpeedButton19;  // "3D-cube"
  QToolButton* SpeedButton4;   // "Windows"
  QToolButton* SpeedButton5;   // "Scroll"
  QToolButton* SpeedButton6;   // "Options"
  QToolButton* SpeedButton25;  // "xyz-cuts"
  QToolButton* SpeedButton22;  // "next"
  QToolButton* SpeedButton23;  // "pred"
  QToolButton* Apply3DProcessing;  // "processing"
  QToolButton* PlotButton;           // "1/1 Replot"
  QToolButton* SpeedButton16;        // replot with the zoom
  QToolButton* SpeedButton17;        // reset
  QToolButton* Options1SpeedButton;  // "enter plot options"
  QComboBox* PredefinedPalettes;
  QLineEdit* AmplScaleEdit;
  QCheckBox* ShowTimeSliceInAddition;  // "show timeslice in add."

  // The options panel.
  platform::RadioGroup* SortGroup1;  // "rows", "colums"
  platform::RadioGroup* SortGroup2;  // "filenames", "const.coord.", "prof.coord."
  QCheckBox* ShowWindowNames;
  QCheckBox* DistortionFree;
  QComboBox* WindowCombinations;
  QLineEdit* SmoothingEdit;
  QLineEdit* StepEdit;
  QLabel* SmoothingText;  // the smoothing width in data units
  QLabel* StepEditText;   // the cut spacing in data units
  // The ranges of the view: the image axes of window 1 (y also of window 2) and the scroll axis.
  QLineEdit* XStartEdit;
  QLineEdit* XEndEdit;
  QLineEdit* YStartEdit;
  QLineEdit* YEndEdit;
  QLineEdit* ScrollStartEdit;
  QLineEdit* ScrollEndEdit;
  QLabel* XStartLabel;
  QLabel* XEndLabel;
  QLabel* YStartLabel;
  QLabel* YEndLabel;
  QLabel* ScrollStartLabel;
  QLabel* ScrollEndLabel;
  QCheckBox* ScrollSmoothingOnlyMax;  // "use max.value"
  QCheckBox* HistogramEqualization;
  QCheckBox* ContrastStretching;
  QCheckBox* ShiftPaletteForSlices;
  QCheckBox* Shift3DCutActive;
  QCheckBox* Normalize3DCutActive;
  platform::ImageControl* CubeImage;  // where the current cut lies in the block

  // The cube panel's ranges, set to the whole grid by every read.
  QGroupBox* Cube3DOptions;
  QSpinBox* Cube3DXMin;
  QSpinBox* Cube3DXmax;
  QSpinBox* Cube3DYMin;
  QSpinBox* Cube3DYmax;
  QSpinBox* Cube3DZmin;
  QSpinBox* Cube3DZmax;
  // The cube's view: angles, scales, magnification, the faces and the redraw choices.
  QScrollBar* SBAngX;
  QScrollBar* SBAngY;
  QScrollBar* SBAngZ;
  QLabel* NLabAlpha;
  QLabel* NLabBeta;
  QLabel* NLabGamma;
  QSpinBox* Cube3DScaleXEdit;
  QSpinBox* Cube3DScaleYEdit;
  QSpinBox* Cube3DScaleZEdit;
  QSpinBox* Cube3DMagn;           // "magnification (%): "
  QCheckBox* FlipZAxis;           // "flip z-axis"
  QToolButton* Cube3DFrontPlanes;  // "front"
  QToolButton* Cube3DBackPlanes;   // "back"
  QCheckBox* Cube3DActualize;      // "update"
  QPushButton* Cube3DPlotButton;   // "plot"
  QToolButton* Save3DCubeParameters;
  QToolButton* Get3DCubeParameters;
  // The cube panel's further controls: what is drawn inside the box and how.
  QToolButton* Cube3DScrollPlanes;  // "scroll"
  QToolButton* Cube3DSinglePlanes;  // "single"
  QToolButton* Cube3DFullPlanes;    // "full"
  QTabWidget* Cube3DDrawingPages;   // the pages "view", "cuts" and "values"
  QCheckBox* BlackBackground;         // "black background"
  QCheckBox* DisplayRotationAxisBox;  // "display rotation axis"
  QCheckBox* Cube3DShowBorder;        // "show border"
  QCheckBox* Cube3DHide;              // "hide"
  QCheckBox* Cube3DShading;           // "shading"
  QGroupBox* Cube3DCutBox;            // "cube cutting"
  QSpinBox* CubeCutSizeX;
  QSpinBox* CubeCutSizeY;
  QSpinBox* CubeCutSizeZ;
  QCheckBox* CubeCutSynchronize;      // "synchronize"
  QCheckBox* Cube3DCutActive;         // "active"
  QPushButton* Cube3DCutSetToZero;    // "set to 0"
  QPushButton* Cube3DCutSetToMax;     // "set to max"
  QCheckBox* CubeCutKeepCornerPoint;  // "keep corner point"
  QCheckBox* Cube3DContourCut;        // "view contour" of the cut faces
  QGroupBox* Cube3DSingleBox;         // the cut lists of "single" and "scroll"
  QLineEdit* Cube3DXcutsEdit;
  QLineEdit* Cube3DycutsEdit;
  QLineEdit* Cube3DZCutsEdit;
  QLabel* Cube3DXCutsMax;
  QLabel* Cube3DYCutsMax;
  QLabel* Cube3DZCutsMax;
  QSpinBox* Cube3DStepEdit;           // "step" of the lists
  QCheckBox* Cube3DContour;           // "view contour" of single and scroll cuts
  QLabel* Cube3DScrollLabel;
  QSpinBox* Cube3DScrollEdit;         // "scroll" step
  QCheckBox* Cube3DScrollSwitchMode;  // "switch mode"
  QLabel* Cube3DMinValueLabel;
  QLineEdit* Cube3DMinValueEdit;      // "min."
  QLabel* Cube3DMaxValueLabel;
  QLineEdit* Cube3DMaxValueEdit;      // "max."
  platform::RadioGroup* Cube3DValueRangeBox;  // "value range"
  QLabel* RangePickFillTracesLabel;
  QSpinBox* RangePickFillTraces;      // "fill traces"
  QCheckBox* ViewPicks;               // hidden: the picks drawn into the cube
  QGroupBox* Cube3DFullBox;           // the choices of "full"
  platform::RadioGroup* Cube3DFullShadingBox;  // "use filter for shading"
  platform::RadioGroup* Cube3DFullInterpolBox;  // "select interpol.direction"
  platform::RadioGroup* Cube3DFullColorBox;
  QLabel* Cube3DFullIntensityChangeLabel;
  QSpinBox* Cube3DFullIntensityChange;  // "contrast"
  QCheckBox* Cube3DFullShowBox;         // "show processing box"
  QCheckBox* UseEnvelopeData;           // "use envelope data"
  QWidget* Cube3DFillScalePanel;
  QSpinBox* Cube3DScale;                // "fill scale (%): "

  // The read-out and the mouse's menu items and buttons.
  QListWidget* ShowCoordinates;  // "x:", "y:", "A:", "d:"
  QListWidget* ShowCuts;
  QAction* ShowAmplitudes;  // "&Amplitudes"
  QAction* LargeCross1;
  QAction* gpsmap3D;        // "gps map"
  QAction* symbols1;        // "&symbols"
  QAction* ManualZoom1;     // "&ManualZoom"
  QAction* MagnifyingGlass1;  // "Magnifying&Glass"
  QAction* MagnifyingGlass2;  // "&WindowMagnifyingGlass"
  QToolButton* SpeedButton11;       // arms the manual zoom
  QToolButton* StatGlassButton;     // the magnifying glass
  QToolButton* StatGlassWinButton;  // "win": the window magnifier
  QSpinBox* NthTraceEdit;           // every n-th trace of the continuous picking

  // The window's palette.
  std::optional<platform::TPalette> AppPalette;
  std::optional<platform::TPalette> PreviousPalette;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // A mouse button released over the form (FormMouseUp): the drag with it ends.
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void CreateMenus();
  void CreateTopPanel();
  void CreateOptionsPanel();
  void CreateImageWindows();
  void CreateCubePanel();
  void CreateIndividualCutPanel();
  void CreateCoreControls();
  void CreateCommandControls();
  void CreateXYZCutsPanel();
  // Windows 3 (x-cut) and 2 (slice) of the xyz-cuts view, drawn before window 1 goes on as the
  // y-cut; `savedFlip` is the flipped y axis as the replot found it.
  void ReplotOtherXYZCutWindows(int32_t cutNumber, bool resetRange, bool savedFlip);
  // The cut of the current direction's track edit in the xyz-cuts view.
  int32_t XYZTrackCut() const;
  // The xyz-cuts view left for the x-cuts, with the depth axis it had when it was entered.
  void LeaveXYZCutsForXCuts();
  // An activation of the window by `sender`: the xyz-cuts view gives way to the x-cuts when the
  // window comes from another window of the program, not from its effects, cube, processing or
  // movie window, nor from a message box or file dialog of its own.
  void LeaveXYZCutsOnActivation(QObject* sender);
  // A scroll step of the automatic scrolling: window 1 (with the picks taken over) and window 2.
  void ReplotAutoscrollStep();
  void CreateCubeViewControls(QGridLayout* grid, int32_t firstRow);
  // The plane buttons and check boxes below the view controls of `grid`, and the pages of the
  // cuts and of the values.
  void CreateCubeDrawingControls(QGridLayout* grid);
  // The cuts inside the cube after its faces, on the worker threads; "full" with the processing
  // box shown cut by cut with Cancel seen between the cuts.
  void PlotCubeCuts(const CubeProjection& cube, const CubeVoxelSettings& faceSettings,
                    const processing::T3DSmallIntArray& data);
  // The depth-shaded picture of "full" shown over the cube's place in the image.
  void ShowShadedCube(platform::PaletteSurfaceWidget& image, const CubeProjection& cube);
  // Both windows' cubes redrawn (window 2 with the second file shown).
  void RedrawCubes(bool previewOnly);
  processing::T3DSmallIntArray& CubeDataOfWindow1();
  // The cube ranges and the grid origin of the block read.
  void SetCubeRangesToTheGrid();
  void InitialiseWindow();
  // A 3D-file menu item: its data window (1, 2) and format; window 0 for any other sender.
  void Load3DFile(QObject* sender, int32_t window);
  void LoadSeveral2DFiles(QObject* sender);
  void LoadTimeSliceInAddition();
  // The 3D-file (DataFileNames[1]) and the envelope file ([2]) that a 3D scan build left, into
  // window 1 and the slices of window 2; nothing while no file is left.
  void LoadScanBuildResult();
  // Reads window `window`'s file into its array (window 2 into `data`) with Read3DError set.
  void ReadWindow(int32_t window, processing::T3DSmallIntArray& data);
  void HideSecondWindow();
  void ShowMemo();
  void RunProcessingDialog(bool primaryGroup, bool secondaryGroup);
  // The file dialog of a load item; empty when cancelled.
  std::vector<std::string> ChooseFiles(QObject* sender, bool several);
  int32_t ImageAreaTop() const;
  void CreateRangeEdits(QVBoxLayout* column);
  void RegisterWithPlotOptions();
  // The direction buttons' common handling.
  // Leaving the xyz-cuts view, the track bar goes to `xyzTrackValue`, the cut of the direction.
  void ChooseCutDirection(QObject* sender, bool& mode, int32_t xyzTrackValue);
  // The window 1 replot and, with the second file shown, window 2's.
  void ReplotScrollWindows();
  // Window 1's data: the second array for its slices when they come from it.
  processing::T3DSmallIntArray& SliceAwarePrimaryData(bool withTimeSliceInAddition = false);
  // The windows view's cells, drawn one after the other.
  void PlotWindowsView(QObject* sender);
  // Steps 4 to 16 of a replot of 3D data, and a replot of a 2D line.
  void ReplotCut(int32_t cutNumber, platform::PaletteSurfaceWidget* image, processing::T3DSmallIntArray& data,
                 int32_t windowIndex);
  void Replot2DLine(int32_t cutNumber, bool resetRange, platform::PaletteSurfaceWidget* image, int32_t windowIndex);
  // The automatic colour scale and corrections of the cut in cutGrid_, whose statistics are `stats`.
  void ScaleAndCorrectCut(int32_t cut, int32_t windowIndex, const CutStatistics& stats);
  // The cut filters whose boxes are checked, on the cut in cutGrid_.
  void ApplyCutFilters();
  void CreateCutFilterPanel(QVBoxLayout* column);
  void CreateCutShiftPanel();
  void CreateCutNormalisePanel(QVBoxLayout* column);
  // The processing box beside the options, shown while a cut correction is checked.
  void ArrangeScrollProcessingBox();
  void RunFileOperationDialog(const char* caption);
  // The adjustment the reader was asked for by a second file of other dimensions.
  void StartAdjustmentFromReader(int32_t label);
  // Window 2's envelope of window 1's file for the time slices ("envelope timeslices only"),
  // overlaid when the second file was shown.
  void ReadEnvelopeSlicesOfPrimaryFile();
  // The dialog of a correction with `caption`; unless cancelled window 1 reads the new file.
  bool RunCorrectionDialog(const char* caption);
  // Window 1's block read again without display processing when it holds absolute values or
  // the envelope; false when that read fails.
  bool UnprocessedPrimaryBlock();
  void WriteCutNames(platform::PaletteSurfaceWidget* image, const CutWindowRect& rect);
  // The information line over the images for `cuts` cuts spaced by `spacing`.
  void ShowInformationLine(int32_t cuts, double spacing);
  void ShowSmoothingAndStepTexts();
  // The margins of the axes from the fonts: DefaultMarginLeft, DefaultMarginTop, ColorBarWidth.
  void ComputeAxisMargins(double y0);
  // The width of the colour bar that its numbers and title need, from the fonts.
  void ComputeColorBarWidth();
  // Sizes the image and sets the plot rectangle; false after an error box.
  bool SizeWindowImage(CutPlotCall& call, int32_t columns, int32_t values);
  CutDirection CurrentDirection() const;

  // The mouse controls, their menu items and the images' mouse events.
  void CreateMouseControls();
  void CreatePickPanel();
  // The second row of the pick panel: the picking style, the mouse action and the correction.
  void CreatePickMouseControls(QVBoxLayout* rows);
  // The header of the 3D-file into the header globals (the picks take its layout from it).
  void Read3DFileHeaderForPicks();
  // The label and, with codes in the change or remove action, the code edit take the code of
  // the pick nearest to the cursor.
  void ShowNearestPickCode(int32_t x, int32_t y);
  // The code, reset, double-pick, take-over and display controls of the pick panel, in `row`.
  void CreatePickSetControls(QBoxLayout* row);
  // The buttons in Panel5 below the track bar that scroll one cut back and forward.
  void CreateCutStepButtons();
  // ActPickCode from the code edit, and which picks the code-dependent operations concern.
  PickCodeChoice TakeActualPickCode();
  // The cut shown in window `window` with the grid and the view's direction.
  PickCut PickCutOfWindow(int32_t window) const;
  // The autopick dialog in front when "auto pick" is ticked.
  void BringAutoPickToFront();
  void RefillPickCodeList();
  // The chosen pick files burnt into PickSurfaceVolume; false when no code was given.
  bool BurnPickFilesIntoSurfaces(const std::vector<std::string>& files);
  // Picks of two ASCII columns (distance, time) placed on the cut drawn last, with the code edit's code.
  void PlaceTwoColumnPicksOnTheCut();
  // The pick surfaces drawn into the cube as the full display's cuts, in pick mode.
  void PlotPickSurfacesIntoCube(const CubeProjection& cube, const CubeVoxelSettings& faceSettings);
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Steps of the annotation sequence.
  void DrawPicksInCut(platform::Canvas& canvas, const CutPlotCall& call, double xe, double ye);
  void DrawPickFilesOfLine(platform::Picture& picture, const CutPlotCall& call, double xe, double ye);
  void DrawIsolinesOfCut(platform::Canvas& canvas, const CutPlotCall& call, double xe, double ye);
  void DrawXYZCutCrosshair(platform::Canvas& canvas, const CutPlotCall& call, double ye);
  // The model contours over a slice (or a y-cut of finite-difference snapshots) while
  // "model contours" is ticked.
  void DrawModelContoursOfCut(platform::Canvas& canvas, const CutPlotCall& call, double ye);
  // The menu items of the links and the model contours, with their handlers.
  void CreateLinkMenuItems();
  // What closing this window closes of the web map and the line map.
  void CloseLinkedWindows();
  // Whether the replot of window `windowIndex` leaves its place to the map shown in window 2.
  bool MapShownInPlaceOf(int32_t windowIndex) const;
  // The web map's part of a replot: the slice on the map and the picks redrawn there.
  void WebMapStepOfReplot();
  void DrawSliceExactlyOnMap();
  // The slice picture of window 1 laid over the map between the corners of its range.
  void CombineSliceWithMap();
  void ShowMapInWindow2();
  // Mouse steps: the cut choice of the xyz-cuts view, the large cross, the web map's mark.
  void ChooseXYZCutsWithMouse(int32_t imageNo, double posX, double posY);
  void DrawLargeCross(int32_t x, int32_t y);
  void MarkPositionInWebMap(double posX, double posY);
  int32_t ImageNumberOf(QObject* sender) const;
  // Manual zoom steps and the magnifiers.
  void StartManualZoom(int32_t window, double posX, double posY, int32_t x, int32_t y);
  void DrawZoomRubberBand(int32_t x, int32_t y);
  void ApplyManualZoom(QObject* sender, int32_t window, double posX, double posY);
  void ShowMagnifiers(int32_t imageNo, int32_t window, int32_t x, int32_t y);
  // Cross sections: the two cells of window 2 and the single cell put back.
  void PlotCrossSectionsSideBySide(QObject* sender, double posX, double posY);
  void RestoreSingleCellLayout();
  void MarkCursorInWindow2(double u, double v);

  // The effects over a cut just drawn, after what earlier effects left over its cell is gone.
  void LayImageEffectsOverCut(const CutPlotCall& call);
  // The picture print of the windows and cube views, and the section print of the others.
  void PrintPicture();
  // The windows of the view drawn into the enlarged images (the cube enlarged to fill them).
  void DrawPictureForPrint();
  // Image1 in strips on the page, with the comments, the frame and the colour bar.
  void PrintPictureStrips(platform::Canvas& canvas, const PicturePageRect& page, const PicturePrintStrips& strips);
  void PrintSections();
  // The profile that the section print hands to the 2D window: the cut of window 1 as
  // DUMMYDAT, or the shown 2D line (its refined DUMMYDAT copy in point mode); empty when none.
  std::string SectionPrintFile();
  void ConnectEffectsAndPrint();
  // The copy and export menu items, the group "export single cuts" and the KML group at the
  // foot of the options column, and the recorder's registration.
  void CreateCopyAndExportControls(QVBoxLayout* column);
  // The copy's picture: window 1, window 2 beside or below it with the second file, and the
  // colour bar redrawn on `barBackground`.
  QImage CopyPicture(bool withSecondWindow, platform::Color barBackground);
  // The xyz-cuts view as it stands on the form, without the options panel.
  QImage XYZCutsPicture();
  // The scale question of the copy and the KML overlay; false when cancelled or no number.
  bool AskClipboardScaleFactor();
  // Window 1's box enlarged by ClipboardScaleFactor and replotted; beyond the largest bitmap
  // both sides shrink and `shrunkText` is shown.
  void EnlargeWindow1ForPicture(QObject* sender, int32_t extraHeight, const char* shrunkText);
  // The movie frame and the automatic export after the replot of window `windowIndex`.
  void FinishCutReplot(int32_t windowIndex);
  // The KML group's controls into the state the KML writer reads.
  void TakeKmlControls();
  platform::PaletteSurface image1Work_;
  platform::PaletteSurface image2Work_;
  platform::PaletteSurface image3Work_;
  CutGrid cutGrid_;
  // The slices around the last one shown of the primary and the secondary block.
  SliceSlabCache primarySlabs_;
  SliceSlabCache secondarySlabs_;
  // The raster of the cut plot, stretched into the plot rectangle of the image.
  platform::PaletteSurface dpb_;
  // The cube: its surface, per-pixel buffers, place in the image and the kept cut corner.
  platform::PaletteSurface cubeSurface_;
  CubeBuffers cubeBuffers_;
  CubeImagePlace cubeImageRect_;
  int32_t cubeCutCorner_ = 0;
  // The corners and faces of the last cube drawn, for its overlays and the picking.
  CubeProjection cubeProjection_;
  // Set while the cutting sizes' handler may run; cleared while it writes the sizes itself.
  bool cubeCutSizeEnabled_ = true;
  // The value range as last taken from "min." and "max.".
  float cubeMinValue_ = 0;
  float cubeMaxValue_ = 0;
  // Set while code writes cube controls or redraws the cube: their change events draw nothing.
  bool cubeRedrawBusy_ = false;
  // The sender with which the automatic scale refreshes only the amplitude-scale edit.
  QObject autoScaleSender_;

  bool paletteBoxFilling_ = false;
  // The window was last left for another window of the program, not for a modal dialog of its
  // own (nor for another program).
  bool leftForOtherWindow_ = false;
};

}  // namespace threed
