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
#include <string>

#include "platform/PaletteSurface.h"
#include "platform/qt/QtPicture.h"
#include "plot/SectionWindow.h"
#include "threed/forms/ThreeDFormsState.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSlider;
class QSpinBox;
class QToolButton;

namespace platform {
class ImageControl;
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
};

class TFixedArray3D_Form : public QMainWindow {
  Q_OBJECT

 public:
  explicit TFixedArray3D_Form(QWidget* parent = nullptr);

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
  // Resets the view to its whole range and replots everything.
  void ZoomAndReplot();
  void SpeedButton10Click();
  void ShowSecondProfileClick();
  void DrawCrossLines();
  // Fills the two palette lists with the loaded palettes, each showing its palette.
  void FillPaletteLists();
  void PredefinedPalettesChange();
  void TimeSlicesPalettesChange();
  // Picture pixel of (distance, time) in the image of `slot`.
  void DataToImagePixel(int32_t& X, int32_t& Y, int32_t Slot, double Distance, double Time) const;

  // --- Cursor -----------------------------------------------------------------------------------
  FixedArrayCursorData ImagePixelToData(int32_t X, int32_t Y, int32_t Slot);
  // Converts the cursor over `image` and writes the read-out boxes; the slot under the cursor.
  int32_t ShowCursorCoordinates(QObject* image, int32_t X, int32_t Y, FixedArrayCursorData& data);
  void ProfileImage1MouseMove(QObject* Sender, Qt::MouseButtons Shift, int32_t X, int32_t Y);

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
  QToolButton* SpeedButton7;   // "raw"
  QToolButton* SpeedButton8;   // "proc" / "procf"
  QToolButton* SpeedButton10;  // reset zoom and replot
  QToolButton* SpeedButton21;  // wiggle mode
  QToolButton* StatGlassButton;  // magnifying glass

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
  QLabel* WorkingInfo;
  QListWidget* TraceInformationsListBox;

  QWidget* ProfileViewPanel;
  QWidget* TimeSlicePanel;
  platform::ImageControl* ProfileImage1;
  platform::ImageControl* ProfileImage2;
  platform::ImageControl* TransverseImage;
  platform::ImageControl* TimeSliceImage;
  platform::ImageControl* ProfileOverview;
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
  void ApplyPalette(int32_t paletteIndex);
  platform::ImageControl* ImageOfSlot(int32_t slot) const;
  platform::QtPicture& WorkOfSlot(int32_t slot);
  int32_t SlotOfImage(QObject* image) const;
  // Takes a typed time of the slice range into `value`: false, with a message and `value` shown
  // again, when it is no number.
  bool TakeTimeEdit(QLineEdit* edit, float& value);
  void TimeEditLeft(QLineEdit* edit);
  void FollowWiggleWindow(int32_t slot, const FixedArrayCursorData& data);
  void MagnifyAt(int32_t slot, int32_t X, int32_t Y);
  void RightDrag(int32_t slot, const FixedArrayCursorData& data);
  void FollowTransverse(int32_t slot, const FixedArrayCursorData& data);

  std::array<plot::SectionWindowState, plot::DisplaySlotCount + 1> win_{};
  std::array<platform::QtPicture, plot::DisplaySlotCount + 1> bitmaps_;
  std::array<plot::ScrollBarState, plot::DisplaySlotCount + 1> horzBars_{};
  std::array<plot::ScrollBarState, plot::DisplaySlotCount + 1> vertBars_{};
  std::array<FixedArrayImageMargins, plot::DisplaySlotCount + 1> margins_{};
  platform::PaletteSurface dpb1_{4, 4};
  platform::PaletteSurface dpb1help_{4, 4};
  platform::TPalette plotPalette_{};
  std::string nameFilter_;  // the name filter of "&procdata filter" entered last
};

}  // namespace threed
