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
class QToolButton;

namespace maps {
struct WebMapRequest;
}

namespace picks {
class TPickSave;
}

namespace platform {
class ImageControl;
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
  // All clicks of the three images (pick, adaptation, track positioning), and the end of a drag.
  void ProfileImage1MouseDown(QObject* Sender, Qt::MouseButton Button, int32_t X, int32_t Y);
  void ProfileImage1MouseUp(QObject* Sender, Qt::MouseButton Button, int32_t X, int32_t Y);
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
  bool ContinuousPickActive = false;
  double AdaptationPointDistance = 0, AdaptationPointTime = 0;
  int32_t AdaptationWindow = 10;
  std::string CoreDataFileName;  // the core file "&Core data/1D models" read

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenusAndTools();
  QWidget* BuildControlPanel();
  void ConnectHandlers();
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
  bool movieHostRegistered_ = false;  // the recorder knows this window as its fixed-array host
  std::string nameFilter_;  // the name filter of "&procdata filter" entered last
};

}  // namespace threed
