#pragma once
// 3D fixed-array window: up to 128 parallel lines of one geometry shown together. The profile
// image (display slot 10) shows one line, the second profile image (slot 11) the next, the
// transverse section (slot 9) one trace of every line at the cursor's distance and the time
// slice (slot 12) the mean absolute amplitude of all lines over a time window; cross lines mark
// in each view where the others lie, and a stroke per line in the overview marks the lines shown.
// One instance exists from start-up on; it stays hidden until it is shown.
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/PaletteSurface.h"
#include "platform/qt/QtPicture.h"
#include "pickfiles/PickRecord.h"
#include "picks/PickEditing.h"
#include "plot/SectionWindow.h"
#include "threed/forms/ThreeDFormsState.h"
#include "velocity/AdaptationCurves.h"
#include "velocity/CoreBars.h"

class QAction;
class QCheckBox;
class QColorDialog;
class QComboBox;
class QGridLayout;
class QLabel;
class QImage;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;
class QSpinBox;
class QToolBar;
class QKeyEvent;
class QToolButton;

namespace maps {
struct WebMapRequest;
}

namespace picks {
class TLayerShowColorBox;
class TPickSave;
}

namespace platform {
class ImageControl;
class RadioGroup;
class UpDownButtons;
}

namespace threed {

// The margins of the data area in a slot's image as its last plot left them, in pixels.
struct FixedArrayImageMargins {
  int32_t Left = 0;
  int32_t Right = 0;
  int32_t Top = 0;
  int32_t Bottom = 0;
};

// What the cursor is over, converted to data by ImagePixelToData.
struct FixedArrayCursorData {
  double Horizontal = 0;  // distance (time when rotated)
  double Vertical = 0;    // time (distance when rotated)
  double Distance = 0;
  double Time = 0;
  double Depth = 0;
  float Amplitude = 0;
  double HeaderDistance = 0;  // the trace header's distance of the cursor trace
};

class TFixedArray3D_Form : public QMainWindow {
  Q_OBJECT

 public:
  explicit TFixedArray3D_Form(QWidget* parent = nullptr);
  // Unsets the hooks this window gave the pick dialogs.
  ~TFixedArray3D_Form() override;

  // --- Lines ------------------------------------------------------------------------------------
  // "&rawdata", "&procdata", "&procdata filter" and the tool-bar buttons: chooses and loads lines.
  void rohdata1Click(QObject* Sender);
  void NumberOfProfilesChange();
  void ProfileTrackBarChange();

  // --- Time slices ------------------------------------------------------------------------------
  void TimeSliceGenerateClick();
  void TimeSliceTrackBarChange();

  // --- Display ----------------------------------------------------------------------------------
  // Redraws the profile images (with the overview), the transverse section and the time slice
  // as asked; nothing while no line is loaded.
  void ReplotFixedArray(bool Profiles, bool Transverse, bool TimeSlice);
  // Shows the profile image at the zoom XScale x YScale, scrolled to the distance and time
  // origin (offsets from the start of the line) as near as a scroll step allows, and replots
  // everything. The second profile and the slice take the distance origin, the second profile
  // and the transverse section the time origin.
  void ZoomAndReplot(double StartDistance, double StartTime);
  // Zoom 1/1: the whole lines.
  void ReplotAtZoomOne();
  void SpeedButton10Click();
  void ShowSecondProfileClick();
  void ShowColorBarsClick();
  void DrawCrossLines();
  // Fills the two palette lists with the loaded palettes, each showing its palette, and shows
  // the amplitude scale of the plot mode.
  void FillPaletteListsAndPlotScale();
  void PredefinedPalettesChange();
  void TimeSlicesPalettesChange();
  // Picture pixel of (distance, time) in the image of `slot`.
  void DataToImagePixel(int32_t& X, int32_t& Y, int32_t Slot, double Distance, double Time) const;

  // --- Zoom, scrolling, amplitude scale and plot options --------------------------------------------
  void XZoomPlusClick();
  void XZoomMinusClick();
  void YZoomPlusClick();
  void YZoomMinusClick();
  // A scroll of HorScrollBar1 or VerScrollBar1 ended: the profile images and the slice follow.
  void HorScrollBar1Scroll();
  void VerScrollBar1Scroll();
  void PlotscaleEditChange();
  void SpinButton1Click(bool up);
  void Options1SpeedButtonClick();
  // "enable manual zoom": the next rectangle dragged in the profile image is zoomed to.
  void SpeedButton9Click();
  void ManualZoomRectangleStart(int32_t X, int32_t Y);
  void ManualZoomRectangleMove(int32_t X, int32_t Y);
  void ManualZoomRectangleEnd();
  // After a manual-zoom or autopick rectangle: the zoom disarmed and a shown web map centred on
  // the lines again.
  void FinishRectangleDrag();

  // --- View commands (FixedArray3D_FormView*.cpp) ------------------------------------------------
  // "replot actual line with actual zoom parameters".
  void SpeedButton6Click();
  // Automatic scrolling along the line (SpeedButton1 right, SpeedButton2 left) until the end of
  // the bar or a stop; "stop autoscroll"; one step of ScrollSize (SpeedButton11 on, SpeedButton4
  // back).
  void SpeedButton1Click(QObject* Sender);
  void SpeedButton3Click();
  void SpeedButton11Click(QObject* Sender);
  // Stepping through the time slices while the button stays down, and by one.
  void TimeScrollRightClick();
  void TimeScrollLeftClick();
  void TimeScrollStopClick();
  void TimeOneScrollRightClick();
  void TimeOneScrollLeftClick();
  // "load existing": the slices of an earlier generation, when its report fits the lines.
  void TimeSliceLoadClick();
  void TimeSliceSmoothingChange();
  // Point mode (button up) or wiggle mode (down).
  void SpeedButton21Click();
  // The keys: `key` is the typed text, blanked when it was taken; FormKeyDown the key code.
  void FormKeyPress(QString& key);
  void FormKeyDown(int Key);
  // Copy of the window to the clipboard, to a file, or as a movie frame (creatempegfile1).
  void SpeedButton5Click(QObject* Sender);
  void Image1ToClipBoard1Click();
  void Image2ToClipboardClick();
  void WiggleWindow1Click();
  void traceinformationsClick();
  void Textfont1Click();
  void Numberfont1Click();
  void Symbolfont1Click();
  void ReportFont1Click();
  void ProjectDir1Click();
  void ProjectFileHeaders1Click();
  void globalsettings1Click();
  void printer1Click();
  void AboutClick();
  void content1Click();
  // "marker" / "tracenumber" under "view camera images": the photographs of the line shown.
  void viewcameraimages1Click(QObject* Sender);

  // --- Linked windows ---------------------------------------------------------------------------
  void gpsmap1Click();
  void profileline1Click();
  void creatempegfile1Click();
  // The picture of the views (images, scroll bar and read-outs) as a copy of the window shows it.
  QImage WindowPicture();
  // A movie frame of WindowPicture for the recorder, while it plays.
  void GrabMovieFrame();

  // --- Cursor -----------------------------------------------------------------------------------
  FixedArrayCursorData ImagePixelToData(int32_t X, int32_t Y, int32_t Slot);
  // Converts the cursor over `image` and writes the read-out boxes; the slot under the cursor.
  int32_t ShowCursorCoordinates(QObject* image, int32_t X, int32_t Y, FixedArrayCursorData& data);
  void ProfileImage1MouseMove(QObject* Sender, Qt::MouseButtons Shift, int32_t X, int32_t Y);

  // --- Picking ----------------------------------------------------------------------------------
  // "pick" / "&Pick": pick mode on (the adaptation off) or off (the picks dropped).
  void SpeedPickClick(QObject* Sender);
  void InitFixedArrayPickSettings();
  // The four pick-mode radio buttons.
  void ManualPickClick(QObject* Sender);
  void SetButtonClick();
  void ResetPickClick();
  void LoadPickClick();
  // "save": the save-picks form for this window's picks (source 10).
  void SavePickClick();
  void LoadSecPicksClick();
  void UndoPicksButtonClick();
  void CheckUndoPicksClick();
  void SpeedPickUpClick(QObject* Sender);
  void PickInterpolateClick();
  void SortPicksButtonClick();
  void RemoveDoublePicksButtonClick();
  void XFlipPicksClick();
  void PickCodeEditChange();
  void PickUseCodeBoxClick();
  void PickUseLayerShowColorsBoxClick();
  void PhaseFollowerActiveClick();
  // "auto pick": the autopick dialog for this window's profile image, or closed.
  void AutoPickClick();
  void PickUse3DPicksClick();
  // "ChangePickPos.": a changed pick also moves to the trace clicked; the 2D window's box follows.
  void ChangePickPositionClick();
  // "show pick code" and "code transparent": the picks drawn again with or without code labels.
  void PickCodeTransparentClick();
  // The colour PickColorPanel shows, which new picks take.
  platform::Color PickPanelColour() const { return pickPanelColour_; }
  // All clicks of the three images (pick, adaptation, track positioning), and the end of a drag.
  void ProfileImage1MouseDown(QObject* Sender, Qt::MouseButton Button, int32_t X, int32_t Y);
  // `Held` are the buttons still down after the release.
  void ProfileImage1MouseUp(QObject* Sender, Qt::MouseButton Button, int32_t X, int32_t Y,
                            Qt::MouseButtons Held = Qt::NoButton);
  // The picks of the line shown (and the secondary picks) and the adaptations over the bare
  // sections of the profile images, and with "3D-picks" the picks inside the slice's time window
  // over the time slice; the work copies take the result.
  void PlotFixedArrayPicks();

  // --- Velocity adaptation ----------------------------------------------------------------------
  void SpeedVelAdaptationClick(QObject* Sender);
  void HypEdit1Enter(QLineEdit* entered);
  // Applies the relative change c to the marked (aqua) parameter and redraws.
  void ChangeActiveAdaptationParameter(float c);
  void VelocityAdaptationTrackBarChange();
  void AdaptationSettingsToControls();
  // False, with a message and the value in use shown again, when an edit holds no number.
  bool AdaptationControlsToSettings();
  void ResetAdaptationClick();
  void LoadAdaptationClick();
  void SaveAdaptationClick();
  void Coredata1Click();
  void PickColorPanelClick();
  bool PickVelEditChange();  // false when the text was refused
  void PickCorrectButtonClick();
  void AdaptationKindClick();
  // "2D": the 2D velocity file ROHDATA/VELOC0001.DAT of the line shown.
  void SpeedButton7Click();

  // --- Layer show (FixedArray3D_FormLayerShow.cpp) ------------------------------------------------
  // The layer show on (picking and adaptation off, the second profile image showing the layer
  // image) or off; refused with a message for a rotated, y-flipped or reduced display.
  void SpeedLayerShowClick();
  void LoadLayerShowClick();
  // The layer show as an ASCII model and, when asked, as a velocity profile.
  void ExportLayerShowClick();
  void CreateButtonClick();
  void CreateLayerReportClick();
  void CreateLayerVelocityClick();
  // The typed depth-axis velocity and legend numbers: false, with a message and the value in use
  // shown again, when the text is no number.
  bool VelocityEditChange();
  bool LegendSizeEditChange();
  bool LegendScaleNumberEditChange();
  void LayerShowFillClick();
  void LayerShowFillWithVelocitiesClick();
  // "colors": the colour box shown while the button is down; a changed colour is drawn at once.
  void LayerShowColorClick();

  void FormShow();
  void FormClose();

  // --- Controls ---------------------------------------------------------------------------------
  QAction* rohdata1;         // "&rawdata"
  QAction* procdata1;        // "&procdata"
  QAction* procdatafilter1;  // "&procdata filter"
  QAction* Reset1;           // "&Reset"
  QAction* Amplitudes1;      // "&Amplitudes"
  QAction* WiggleWindow1;    // "&WiggleWindow"
  QAction* traceinformations;  // "act sample informations"
  QAction* TraceHeaderDistancies1;          // "&TraceHeaderDistancies"
  QAction* showxyztraceheadercoordinates1;  // "show xyz-traceheader coordinates"
  QAction* ShowCursorInSecondWindow;        // "show cursor in 2. window"
  QAction* Colorbars1;                      // "&Colorbars"
  QAction* Options1;                        // "&Options"
  QAction* gpsmap1;                         // "gps map"
  QAction* profileline1;                    // "profile line (trace header coord.)"
  QAction* creatempegfile1;                 // "create mpeg file"
  QToolButton* SpeedButton7;   // "raw"
  QToolButton* SpeedButton8;   // "proc" / "procf"
  QToolButton* SpeedButton10;  // reset zoom and replot
  QToolButton* SpeedButton21;  // wiggle mode
  QToolButton* StatGlassButton;  // magnifying glass
  QToolButton* Options1SpeedButton;  // "enter plot options"
  QToolButton* XZoomPlus;            // "x +"
  QToolButton* XZoomMinus;           // "x -"
  QToolButton* YZoomPlus;            // "y +"
  QToolButton* YZoomMinus;           // "y -"
  QLineEdit* PlotscaleEdit;          // "plotscale:"
  // View commands.
  QToolButton* SpeedButton9;   // manual zoom
  QToolButton* SpeedButton6;   // replot
  QToolButton* SpeedButton1;   // "autoscroll line to right"
  QToolButton* SpeedButton2;   // "autoscroll line to left"
  QToolButton* SpeedButton3;   // "stop autoscroll"
  QToolButton* SpeedButton11;  // "scroll one cut forwards"
  QToolButton* SpeedButton4;   // "scroll one cut backwards"
  QSpinBox* AutoScrollDelay;   // ms per autoscroll step
  QToolButton* SpeedButton5;   // "copy file  to clipboard"
  QAction* Plot2;              // "&Plot"
  QAction* CopyToClipBoard1;   // "ClipBoard"
  QAction* CopyToFile1;        // "File"
  QAction* Image1ToClipBoard1;  // "ProfileToClipboard"
  QAction* Image2ToClipboard;   // "TimesliceToClipboard"
  QAction* Textfont1;
  QAction* Numberfont1;
  QAction* Symbolfont1;
  QAction* ReportFont1;
  QAction* ProjectDir1;          // "&ProjectDir"
  QAction* ProjectFileHeaders1;  // "Edit se&veral FileHeaders"
  QAction* globalsettings1;      // "global settings"
  QAction* printer1;             // "printersetup"
  QAction* About;                // "&About"
  QAction* content1;             // "&content"
  QAction* exit1;                // "&Exit" (file menu)
  QAction* exit3;                // "&Exit" (menu bar)
  QMenu* viewcameraimages1;       // "view camera images"
  QAction* viewcameramarker1;     // "marker"
  QAction* viewcameratracenumber1;  // "tracenumber"
  QToolButton* TimeSliceLoad;       // "load existing"
  QToolButton* TimeOneScrollLeft;   // "scroll one cut backwards"
  QToolButton* TimeScrollLeft;      // "autoscroll to lower cuts"
  QToolButton* TimeScrollStop;      // "stop autoscroll"
  QToolButton* TimeScrollRight;     // "autoscroll to larger cuts"
  QToolButton* TimeOneScrollRight;  // "scroll one cut forwards"
  QSpinBox* TimeScrollDelay;        // ms per slice step
  platform::UpDownButtons* SpinButton1;

  QSpinBox* NumberOfProfiles;  // "nr. of profiles"
  QSlider* ProfileTrackBar;
  QLabel* ProfileActTransverse;  // "act y-pos:"
  QListWidget* ProfilesListBox;
  QCheckBox* ShowSecondProfile;      // "show 2. profile"
  QCheckBox* ShowTransverseProfile;  // "show transverse profile"
  QCheckBox* ViewCrossLines;         // "view cross lines"
  QCheckBox* WiggleOnlyTransverse;   // "only transverse"
  QLineEdit* TimeSliceStartTime;
  QLineEdit* TimeSliceEndTime;
  QSpinBox* TimeSliceSmoothing;
  QToolButton* TimeSliceGenerate;  // "generate"
  QLabel* TimeSliceTimeRange;      // "time range:"
  QLabel* TimeSliceActTime;        // "act time:"
  QSlider* TimeSliceTrackBar;
  QComboBox* PredefinedPalettes;  // palette of the profile images and the transverse section
  QComboBox* TimeSlicesPalettes;  // palette of the time slice
  QListWidget* ShowCoordinates;     // "x:", "y:", "d:"
  QListWidget* ShowDepthAmplitude;  // "A:", "d:"
  QListWidget* ShowTraceHeaderXYZCoordinates;  // "xc:", "yc:", "zc:"
  QLabel* WorkingInfo;
  QListWidget* TraceInformationsListBox;

  // Picking.
  QAction* Pick1;  // "&Pick"
  QToolButton* SpeedPick;  // "pick"
  QWidget* PickPanel;
  QRadioButton* ManualPick;      // "&manual pick"
  QRadioButton* ContinuousPick;  // "&continuous pick"
  QRadioButton* PhaseFollower;   // "phase &follower"
  QRadioButton* DifferencePick;  // "difference pick"
  QWidget* Panel10;              // "set", "remove", "change" (shared with the adaptation)
  QRadioButton* SetButton;
  QRadioButton* RemoveButton;
  QRadioButton* ChangeButton;
  QToolButton* PhaseFollowerActive;
  QPushButton* LoadPick;   // "load"
  QPushButton* SavePick;   // "save"
  QPushButton* ResetPick;  // "reset"
  QPushButton* SortPicksButton;  // "sort"
  QPushButton* XFlipPicks;       // "x-flip"
  QPushButton* RemoveDoublePicksButton;  // "control"
  QPushButton* PickInterpolate;  // "interpolate"
  QToolButton* LoadSecPicks;     // "sec.picks"
  QPushButton* UndoPicksButton;  // "undo"
  QCheckBox* CheckUndoPicks;     // "undo"
  QToolButton* SpeedPickUp;
  QToolButton* SpeedPickDown;
  QToolButton* SpeedPickLeft;
  QToolButton* SpeedPickRight;
  QSpinBox* SpeedPickChangeValue;
  QCheckBox* AllUpDown;  // "all"
  QSpinBox* PickCodeEdit;
  QCheckBox* PickUseCodeBox;             // "use code"
  QCheckBox* PickUseLayerShowColorsBox;  // "use layershow-col."
  QToolButton* PickColorPanel;          // "color"
  QColorDialog* ColorDialog1;
  QLineEdit* PickVelEdit;               // the velocity stored with each new pick
  QComboBox* CorrectPicks;              // the correction of "correct" and "auto"
  QToolButton* PickCorrectButton;       // "correct"
  QCheckBox* PickAutoCorrect;           // "auto"
  QLineEdit* NthPickEdit;  // "n.trace:"
  QLineEdit* PickDiffEdit;  // "max.diff."
  QCheckBox* IncreasePickCode;  // "code auto-increase"
  QCheckBox* PickUse3DPicks;    // "3D-picks"
  QCheckBox* AutoPick;          // "auto pick"
  QCheckBox* AutoStop;          // "autostop"
  QCheckBox* AutoStart;         // "autostart"
  QCheckBox* LastPickStop;      // "last pick stop"
  QCheckBox* ChangePickPosition;   // "ChangePickPos."
  QCheckBox* ShowPickCode;         // "show pick code"
  QCheckBox* PickCodeTransparent;  // "code transparent"

  // Layer show.
  QToolButton* SpeedLayerShow;  // "enable layer show "
  QWidget* LayerShowPanel;
  QLineEdit* VelocityEdit;               // "velocity"
  QCheckBox* LayerShowDistAxis;          // "dist.axis"
  QCheckBox* ShowPicks;                  // "show picks"
  QCheckBox* LayerShowGrid;              // "grid"
  QCheckBox* LayerShowUseColors;         // "use colors"
  QCheckBox* LayerShowFill;              // "fill layers"
  QCheckBox* LayerShowFillWithVelocities;  // "with velocities"
  QLineEdit* LegendNameEdit;             // "legend name"
  QLineEdit* LegendSizeEdit;             // "size"
  QLineEdit* LegendScaleNumberEdit;      // "rows"
  platform::RadioGroup* LegendRadioGroup;  // "legend position"
  QToolButton* CreateButton;             // "create"
  QToolButton* CreateLayerReport;        // "create report"
  QToolButton* CreateLayerVelocity;      // "create velocity"
  QPushButton* LoadLayerShow;            // "load"
  QPushButton* ExportLayerShow;          // "export"
  QToolButton* LayerShowColor;           // "colors"
  picks::TLayerShowColorBox* LayerShowColors;  // the layer colours, thick and dash flags
  std::string LayerShowFileName;         // the layer show (.LAY) loaded; drawn while the mode is on
  int32_t LayerShowLegendSize = 20;      // characters of each legend at most
  int32_t LayerShowLegendRows = 3;       // rows the legend is divided into

  // Velocity adaptation.
  QAction* Velocityadaptation1;  // "&Velocity adaptation"
  QAction* Coredata1;            // "&Core data/1D models"
  QToolButton* SpeedVelAdaptation;
  QWidget* HyperbelPanel;
  QToolButton* DiffractionAdaptation;
  QToolButton* LineAdaptation;
  QToolButton* Line2PointsAdaptation;
  QToolButton* CoreAdaptation;             // "core"
  QCheckBox* CoreAdaptationChangeAll;      // "change all"
  QToolButton* ResetAdaptation;
  QToolButton* LoadAdaptation;
  QToolButton* SaveAdaptation;
  QToolButton* VelocityFile2DButton;  // "2D"
  QLabel* HypLabel1;  // "v [<velocity unit>]"
  QLineEdit* HypEdit1;  // velocity
  QLineEdit* HypEdit2;  // "width"
  QLineEdit* HypEdit3;  // "radius"
  QLineEdit* HypEdit4;  // "angle(0-90)"
  QLineEdit* HypEdit6;  // "change(%)"
  QLineEdit* HypEdit7;  // "x-weight"
  QSlider* VelocityAdaptationTrackBar;
  QCheckBox* UseSRDistance;               // "use S/R-dist."
  QCheckBox* ShowAdaptationOnSecondLine;  // "view on 2. line"

  QWidget* ProfileViewPanel;
  QWidget* TimeSlicePanel;
  platform::ImageControl* ProfileImage1;
  platform::ImageControl* ProfileImage2;
  platform::ImageControl* TransverseImage;
  platform::ImageControl* TimeSliceImage;
  platform::ImageControl* ProfileOverview;
  platform::ImageControl* ProfileViewColorBarsImage;
  QScrollBar* HorScrollBar1;  // distance of the profile images and the slice
  QScrollBar* VerScrollBar1;  // time of the profile images
  // The plotted images without the transient overlays.
  platform::QtPicture ProfileImage1Work, ProfileImage2Work, TransverseImageWork, TimeSliceImageWork;

  // The time-slice palette (1..ColorPaletteCount); the profile images use the current palette.
  int32_t TimeSlicePaletteIndex = 1;
  // Track-bar positions last applied; set while the window moves ProfileTrackBar itself.
  int32_t ProfileTrackPosition = 0;
  int32_t TimeSliceTrackPosition = 0;
  bool TrackBarUpdating = false;
  // Mouse moves handled since the window was shown, and the last pixel handled.
  int32_t MouseMoveCounter = 0;
  int32_t LastMouseX = -1;
  int32_t LastMouseY = -1;

  // Picking and adaptation state of this window.
  std::vector<picks::LineGraphValueRecord> UndoPicks;
  int32_t UndoPickCount = 0;
  bool AskBeforePickReset = true;
  int32_t AdaptationTrackPosition = 0;
  // The drag under way (two-point line) and the last adaptation click.
  bool DragActive = false;
  double DragStartDistance = 0, DragStartTime = 0;
  int32_t DragStartX = 0, DragStartY = 0, DragEndX = 0, DragEndY = 0;
  double DragEndDistance = 0, DragEndTime = 0;  // the data position of (DragEndX, DragEndY)
  bool ContinuousPickActive = false;
  double AdaptationPointDistance = 0, AdaptationPointTime = 0;
  int32_t AdaptationWindow = 10;
  std::string CoreDataFileName;  // the core file "&Core data/1D models" read
  // The automatic scrolling under way, and the manual zoom waiting for its rectangle.
  bool AutoScrollRight = false;
  bool AutoScrollLeft = false;
  bool ManualZoomActive = false;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildMenusAndTools();
  QWidget* BuildControlPanel();
  void ConnectHandlers();
  // The view commands' menu items, tool buttons and slice stepping (FixedArray3D_FormViewControls.cpp).
  void BuildViewCommandMenus(QMenu* file);
  void BuildViewCommandButtons(QToolBar* tools);
  QWidget* BuildTimeSliceStepping(QWidget* parent);
  // The photograph of the trace under the cursor, its trace marked over the profile image.
  void FollowCameraImages();
  void ConnectViewCommandHandlers();
  // Sizes the images to their controls with fresh work copies and bitmaps.
  void ArrangeFixedArrayImages();
  // Plots `file` into the image of `slot`; false when the plot was refused.
  bool PlotFixedArrayImage(int32_t Slot, const std::string& file);
  void DrawProfileOverview();
  // The transverse section and the profile images without their cross lines.
  void RestoreProfileViews();
  void RestoreFromWork(int32_t slot);
  void ApplyPalette(int32_t paletteIndex);
  platform::ImageControl* ImageOfSlot(int32_t slot) const;
  platform::QtPicture& WorkOfSlot(int32_t slot);
  int32_t SlotOfImage(QObject* image) const;
  // Takes a typed time of the slice range into `value`: false, with a message and `value` shown
  // again, when it is no number.
  bool TakeTimeEdit(QLineEdit* edit, float& value);
  // Scroll-bar maxima and positions of the slots from HorScrollBar1 and VerScrollBar1.
  void CopyScrollBarsToSlots();
  // The new origin of slot 10 from the scroll bars; true when it moved, then slots 11 and 12
  // (and in time the transverse section) take it.
  bool TakeScrollOrigin();
  void ShowPlotScale();
  // The colour bar of the profile palette on `background`.
  void DrawProfileColorBar(platform::Color background);
  // What the web map and the line map are shown of the cursor trace and the slices.
  void FollowMaps(QObject* Sender, int32_t slot, int32_t X, int32_t Y, const FixedArrayCursorData& data);
  void ShowSliceOnWebMap();
  // The web map in its bitmap state with "show" down draws the picks again.
  void ShowPicksOnWebMap();
  void MarkCursorInSecondProfile(int32_t X, int32_t Y);
  bool WebMapShown() const;
  // What the web map is told of the lines: the receivers of the first and last trace shown, the
  // line files, the slice shown and the traces of the profile view.
  void DescribeLinesForWebMap(maps::WebMapRequest& request) const;
  // The web map centred again on the profile shown (off its picture), after a scroll.
  void RecentreWebMap();
  plot::SectionWindowControls ControlsOfSlot(int32_t slot);
  void RegisterMovieHost();
  void TimeEditLeft(QLineEdit* edit);
  void FollowWiggleWindow(int32_t slot, const FixedArrayCursorData& data);
  void MagnifyAt(int32_t slot, int32_t X, int32_t Y);
  void RightDrag(int32_t slot, const FixedArrayCursorData& data);
  void FollowTransverse(int32_t slot, const FixedArrayCursorData& data);

  // Picking and adaptation helpers (FixedArray3D_FormPicks.cpp, FixedArray3D_FormAdaptation.cpp).
  QWidget* BuildPickPanel(QWidget* parent);
  void BuildPickCorrectionControls(QGridLayout* grid, int row);
  // Pick display and position options and the 2D window's alignment with this window's pick
  // options (FixedArray3D_FormPickOptions.cpp).
  void BuildPickDisplayOptions(QGridLayout* grid, int row);
  // Asks to fill the trace headers of the line shown from its file header when a shot line has
  // no receiver coordinates.
  void OfferReceiverGeometryUpdate();
  void AlignAnalysisWindowPickOptions();
  void ReferAnalysisWindowPickColour();
  QWidget* BuildHyperbelPanel(QWidget* parent);
  void ConnectPickAndAdaptationHandlers();
  picks::PickEditWindow PickTarget(int32_t slot);
  picks::PickEditMode CheckedPickEditMode() const;
  bool PickControlsToSettings();
  void PickSettingsToControls();
  bool InsideShownRange(int32_t slot, const FixedArrayCursorData& data) const;
  void PickAt(int32_t slot, const FixedArrayCursorData& data);
  void ContinuousPickMove(int32_t slot, const FixedArrayCursorData& data);
  void RunPhaseFollower(const FixedArrayCursorData& data);
  void StopPhaseFollower();
  void RightClickInPickMode();
  void ClearActualPicks();
  void InstallAutoPickHooks();
  // The save-picks form, created when needed, set to save this window's picks (source 10).
  picks::TPickSave& HandPicksToSaveForm();
  void DrawAutoPickSearchWindow();
  // The search window dragged in the profile images (FixedArray3D_FormAutoPickWindow.cpp): the
  // right click that turns it or shows the dialog (false when it is no autopick click), the drag's
  // start, move and end, and the rubber band from the drag's start to (X, Y), drawn inverting.
  bool AutoPickRightClick(int32_t X, int32_t Y);
  void AutoPickWindowStart(int32_t slot, int32_t X, int32_t Y);
  void AutoPickWindowDrag(const FixedArrayCursorData& data, int32_t X, int32_t Y);
  void AutoPickWindowEnd();
  void InvertRubberBand(int32_t X, int32_t Y);
  // PickColorPanel shows the pick colour, or the layer-show colour of the actual code.
  void ApplyPickPanelColour();
  void ShowPickPanelColour(platform::Color colour);
  velocity::AdaptationWindowView AdaptationViewOf(int32_t window);
  void UpdateAndPlotAdaptations(const velocity::AdaptationEdit& edit);
  void DrawActiveAdaptation();
  void AdaptationClick(int32_t slot, const FixedArrayCursorData& data);
  void FinishTwoPointLine(int32_t slot, const FixedArrayCursorData& data);
  int32_t ChosenAdaptationKind() const;
  velocity::AdaptationEdit CheckedAdaptationEdit(int32_t slot, const FixedArrayCursorData& data) const;
  // Core data (FixedArray3D_FormCores.cpp): the bars of the core table over slot 10 or 11, with
  // `find` choosing the layer under (X, Y); the core click of the core adaptation.
  void BuildCoreControls(QMenu* view);
  velocity::CoreBarView CoreBarViewOf(int32_t slot) const;
  void PlotCores(int32_t slot, bool find, int32_t X, int32_t Y);
  void DrawCoresOverLines();
  void RereadCoreFile();
  void CoreClick(int32_t slot, int32_t X, int32_t Y);
  // Layer show (FixedArray3D_FormLayerShow.cpp).
  QWidget* BuildLayerShowPanel(QWidget* parent);
  void ConnectLayerShowHandlers();
  // The mode off as picking or the adaptation switch it off (`quick2D`: the split views too).
  void SwitchLayerShowOff(bool quick2D);
  // The layer-show dialog in the mode of `button` while it is down, with this window's hooks.
  void ShowLayerShowDialog(QToolButton* button);
  // Replot step of the mode: the layer show over the profile image and as depth image in slot 11.
  void PlotLayerShowIntoProfiles(bool profilesPlotted);
  // The depth the layer image shows at `time` of the profile image.
  double LayerShowDepthOf(double time) const;
  // The bare sections of slots 10, 11 and 12 (before picks and adaptations).
  platform::QtPicture ProfileImage1Section, ProfileImage2Section, TimeSliceImageSection;
  platform::Color pickPanelColour_ = platform::clRed;  // the colour PickColorPanel shows
  std::array<plot::SectionWindowState, plot::DisplaySlotCount + 1> win_{};
  std::array<platform::QtPicture, plot::DisplaySlotCount + 1> bitmaps_;
  std::array<plot::ScrollBarState, plot::DisplaySlotCount + 1> horzBars_{};
  std::array<plot::ScrollBarState, plot::DisplaySlotCount + 1> vertBars_{};
  std::array<FixedArrayImageMargins, plot::DisplaySlotCount + 1> margins_{};
  platform::PaletteSurface dpb1_{4, 4};
  platform::PaletteSurface dpb1help_{4, 4};
  platform::TPalette plotPalette_{};
  int32_t cameraTrace_ = 0;  // the trace of the camera image shown, marked over the profile
  bool movieHostRegistered_ = false;  // the recorder knows this window as its fixed-array host
  std::string nameFilter_;  // the name filter of "&procdata filter" entered last
};

}  // namespace threed
