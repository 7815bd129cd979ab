#pragma once
// The shared state of the processing steps and windows: the section or spectrum in memory with
// its window, the 3D block and the window of the last 3D transform, the f-k filter masks, the last Butterworth
// design, the read-outs of the preview images, what other subsystems read of the 2D
// trace-processing dialog, the filter window's shared state, the shaping wavelets, the image window's plot
// settings and the hooks of the 2D window and the image window for the processing steps and windows.
// ResetProcessingState gives them (but the hooks) their start-up values back.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/SharedStateRegistry.h"
#include "shell/profile/ProcessingStepRecord.h"
#include "signal/ImageWindowHandOver.h"
#include "signal/SingleArrays.h"

namespace platform {
class Picture;
}

namespace processing {

// --- Section in memory ------------------------------------------------------------------------

// The section (or its f-k or Walsh spectrum) in memory and the window it came from; the last
// values are the first plus the extended count minus 1.
struct SectionState {
  SingleMatrix SectionMatrix;
  int32_t FKFirstTrace = 0;
  int32_t FKLastTrace = 0;
  int32_t FKFirstSample = 0;
  int32_t FKLastSample = 0;
  // The section that "fk spectrum" wrote of the transform in SectionMatrix; emptied when a
  // reader fills the matrix anew. "fk filter" works only on this file.
  std::string SpectrumFileName;
};

// The section or its spectrum of the f-k and Walsh filters and migrations, with its window.
inline SectionState Section;

// The window of the last TransformFileTo3DFK (the samples in Section.FKFirstSample and
// Section.FKLastSample); each last value is the first plus the extended count minus 1.
struct Volume3DWindow {
  int32_t FK3DFirstTrace = 0;
  int32_t FK3DLastTrace = 0;
  int32_t FK3DFirstLine = 0;
  int32_t FK3DLastLine = 0;
};

// The trace and line window of the last 3D f-k transform.
inline Volume3DWindow Volume3D;

// The 3D block (or its spectrum) of the 3D transforms; the 3D-file interpolation and the 3D
// random medium fill it themselves and use only the transforms.
inline T3DSingleArray VolumeMatrix;

// --- Filter masks -----------------------------------------------------------------------------

// A grid of bytes indexed [x][y], x = 0..Width()-1, y = 0..Height()-1.
class ByteGrid {
 public:
  // Resizes to width x height, every cell 0.
  void Resize(int32_t width, int32_t height);
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  uint8_t& operator()(int32_t x, int32_t y) { return cells_[static_cast<size_t>(x) * height_ + y]; }
  uint8_t operator()(int32_t x, int32_t y) const { return cells_[static_cast<size_t>(x) * height_ + y]; }
  bool Contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

 private:
  std::vector<uint8_t> cells_;
  int32_t width_ = 0;
  int32_t height_ = 0;
};

// The mask grids of the filter steps, each (NX + 2) x (NY + 2) cells; x counts wavenumber
// columns (traces), y frequency rows (samples). The border lies outside every polygon. The
// caller allocates both, applies FKMask (value / PassValue) and shrinks them afterwards.
struct FKMaskState {
  ByteGrid FKMask;
  ByteGrid FKTaperMask;  // largest taper value per cell while the taper runs
};

// The pass and taper masks of the f-k and 2D-Walsh filters.
inline FKMaskState FKMasks;

// --- Butterworth band-pass --------------------------------------------------------------------

// Coefficients of the five sections, [1..5] (index 0 unused).
struct ButterworthCoefficients {
  std::array<double, 6> A0{}, A1{}, A2{}, A3{}, A4{};
};

// The last design; the step runner designs once per run and reuses it for every trace.
inline ButterworthCoefficients ButterworthSections;

// --- Preview images ---------------------------------------------------------------------------

// Read-out values of the six preview images of the processing windows (indices 1..6): a mouse
// position turns into a value as origin value + (pixel - origin pixel) * units per pixel, for x
// and y alike. The windows set Zoom (time axis) and FirstSample; the drawing sets the rest.
struct TracePreviewScaleSet {
  std::array<float, 7> XUnitsPerPixel{};
  std::array<float, 7> YUnitsPerPixel{};
  std::array<float, 7> XOriginValue{};
  std::array<float, 7> YOriginValue{};
  std::array<float, 7> XOriginPixel{};
  std::array<float, 7> YOriginPixel{};
  std::array<float, 7> Zoom{0, 1, 1, 1, 1, 1, 1};
  std::array<int32_t, 7> FirstSample{0, 1, 1, 1, 1, 1, 1};
  // Most points of one trace curve (the plot engine's polyline limit).
  int32_t MaxPolylinePoints = 15000;
  // Set by the 3D-scan edition, whose main form shows no previews.
  bool PreviewsDisabled = false;
};

// The read-out scales of the processing windows' six preview images.
inline TracePreviewScaleSet TracePreviewScales;

// --- 2D trace-processing dialog ---------------------------------------------------------------
// What other subsystems read of the 2D trace-processing dialog, as plain state that the dialog
// sets: whether it has been created, its "move" and "remove stripes" choices, the parameters of the
// stripe compensation being previewed, the file last chosen in its open dialog, the failure
// flag that several routines set to report a failed step and the f-k, static and muting options
// that the sequence window takes with a step. The dialog's widgets show and set
// these members.

struct TraceProcessingDialogState {
  // The dialog has been created; until then none of its controls is read.
  bool Exists = false;
  // Radio button `RemoveStripes`: the display previews the stripe compensation.
  bool RemoveStripes = false;
  // Radio button `MoveTraces`: the time curve drawn over the section adds StartTime to each
  // point.
  bool MoveTraces = false;
  // The "compensate stripes" parameters as entered in the dialog (CompensateStripes).
  shell::ProcessingStep StripeCompensationStep;
  // Set by routines that report a failed step through it.
  bool ProcessingFailedFlag = false;
  // The reference trace could not be read; passed to the step runner as its error flag.
  bool ParameterErrorFlag = false;
  // The edit-value grid's "Remove", "Insert" and "Change" options, for the 2D window's clicks
  // and the manual gain-curve editor.
  bool EditRemoveMode = false;
  bool EditInsertMode = false;
  bool EditChangeMode = false;
  // The file last chosen in the dialog's open dialog (`OpenFileDialog1`); the project dialog
  // clears it so that the next choice starts in the new project.
  std::string OpenFileName;
  // The f-k options the sequence window takes when it adds an f-k or 2D-Walsh step: item
  // indices of `FKSpectrumFilterRange` ("bandpass", "notchfilter"), `FKSpectrumTaper` ("none",
  // "linear", "Hanning", "Hanning **2") and `FKSpectrumInput` ("manual input", "velocity
  // range", "neg. kx", "pos. kx", "single velocity", "random noise suppression"), and the taper
  // widths in f and k.
  int32_t FKSpectrumFilterRange = 0;
  int32_t FKSpectrumTaper = 0;
  int32_t FKSpectrumInput = 0;
  int32_t FKTaperWidthF = 0;
  int32_t FKTaperWidthK = 0;
  // The user's step while the dialog runs "fk spectrum" for its spectrum button (empty
  // otherwise); for "fk filter-lineparts" the spectrum keeps the trace window in IntParams 1
  // and 2, which that step takes as its line part.
  std::string SavedStepName;
  // The "static correction" options: the radio buttons "move to negative times", "move to
  // negative times/shift", "move to positive times" and the boxes "use automatic filename" and
  // "update tracedelays".
  bool MoveToNegative = false;
  bool MovetoNegativeShift = false;
  bool MoveToPositive = false;
  bool StaticCorrectionUseAutomaticName = false;
  bool StaticCorrectionUpdateTraceDelay = false;
  // The "muting" radio buttons "mute data above muting curve" and "mute data below muting curve".
  bool MuteAbove = false;
  bool MuteBelow = false;
  // "generate fk-spectrum": a spectrum has been generated and is shown; the velocities of the
  // last fan polygon (FloatParams 1..4) are to be applied to the next spectrum.
  bool FKSpectrumShown = false;
  bool FKPolygonKept = false;
  std::array<float, 5> FKPolygonParams{};
  // The lines chosen for the multi-file steps ("combine files f.CMP", "merge files", "merge in
  // timedir." by manual choice), in the order the steps take them.
  std::vector<std::string> SecondLineFiles;
  // The "correct 3Dtopography" box "project on x- or y-axis".
  bool Correct3DFileProjectXAxis = false;
  // Markers of a marker file shown over the section without taking them over ("view only" of
  // "markerinterpol"): trace numbers in [1..MarkerViewCount], at most 32000.
  std::array<int32_t, 32001> MarkerViewTraces{};
  int32_t MarkerViewCount = 0;
};

// The 2D trace-processing dialog's choices and failure flag, standing for the one dialog.
inline TraceProcessingDialogState TraceProcessingDialog;

// The 1D velocity model of "VSP corridor stack", chosen by the trace-processing window before
// the run.
inline std::string VelocityModelFileName;

// --- Reference trace and clicked point -------------------------------------------------------
// The example trace of the processing windows' previews and the last point clicked in the 2D
// window's section, which the 2D window sets and the windows' edit-value grids take.

struct ProcessingWindowPointState {
  int32_t ReferenceTraceNumber = 1;  // 1-based
  int32_t ClickedRangeEnd = 1;       // last trace of a chosen range (the clicked trace for a click)
  float ClickedDistance = 0;
  float ClickedTime = 0;
  // The parameter edit (1..4) that had the focus last; a click into a spectrum preview writes
  // its frequency there.
  std::array<bool, 5> FocusedParameterEdit{};
};

// The reference trace and the last clicked point of the processing windows.
inline ProcessingWindowPointState ProcessingWindowPoint;

// --- Step groups of the processing windows ----------------------------------------------------
// Which group of steps the filter window and the trace-processing window offer when activated.
// The Processing menu sets one flag and clears the others; each window takes the first set flag
// of its own in the order below. The sequence window reads and writes them when it replays a step.

struct ProcessingWindowGroupFlags {
  // Filter window.
  bool FilterGroup1D = false;
  bool FilterGroupDeclip = false;
  bool FilterGroupHilbert = false;
  bool FilterGroup2D = false;
  bool FilterGroupMigration = false;
  bool FilterGroupDecon = false;
  // Trace-processing window.
  bool TraceGroupInterpolation = false;
  bool TraceGroupEdit = false;
  bool TraceGroupGain = false;
  bool TraceGroupStatic = false;
  bool TraceGroupFK = false;
};

// The group flags of the two processing windows.
inline ProcessingWindowGroupFlags ProcessingWindowGroups;

// --- Filter window ----------------------------------------------------------------------------
// The state of the filter processing window that its previews, its Start and the 2D window's
// clicks share: the example trace, the parameter edit focused last, and the preview's flags.

struct FilterWindowGlobals {
  // Number of the example trace of the previews (1 after creation); set by the trace number
  // edit and by a click on a trace in the 2D window.
  int32_t ReferenceTraceNumber = 1;
  // [1..4]: the parameter edit that received the focus last (all false before the first).
  std::array<bool, 5> FocusedParameterEdit{};
  // While true a user selection of a step clears all four parameters; panel rebuilds that
  // refill the shared option group hold it false.
  bool ResetStepParameters = true;
  // The last preview or wavelet load failed.
  bool FilterWindowError = false;
  // The step's output is not comparable in amplitude with its input (spectra, attributes): the
  // filtered preview and the run's trace display scale it on their own.
  bool RescaleOutputPlot = false;
};

// The filter window's shared state.
inline FilterWindowGlobals FilterWindow;

// --- Shaping wavelets ---------------------------------------------------------------------------
// The wavelet work buffers that the filter window's wavelet loader and the sequence window's run
// preparation fill and the shaping, deconvolution and background-removal steps read: slot 1 the
// desired wavelet or the external trace, slot 2 the input wavelet.

struct ShapingWaveletBuffers {
  // Samples per buffer, index 0..65500 (1..65500 used).
  static constexpr int32_t BufferSize = 65501;
  // [1..6]; a buffer is empty until EnsureAllocated gives it BufferSize zeros.
  std::array<std::vector<double>, 7> ShapingWavelets;
  // [1..3]: sample counts of slots 1 and 2, then the shaping filter length in samples.
  std::array<int32_t, 4> ShapingWaveletLengths{};
  // [1..2]: sample intervals of slots 1 and 2.
  std::array<double, 3> ShapingWaveletIntervals{};

  // Allocates every buffer that is still missing; existing buffers keep their samples.
  void EnsureAllocated() {
    for (size_t slot = 1; slot < ShapingWavelets.size(); ++slot)
      if (ShapingWavelets[slot].empty()) ShapingWavelets[slot].assign(BufferSize, 0.0);
  }
};

// The six shaping-wavelet buffers with their lengths and intervals.
inline ShapingWaveletBuffers Wavelets;

// --- 2D window hand-over ----------------------------------------------------------------------
// What the processing windows ask of the 2D data analysis window, which they cannot link: the
// 2D window sets these hooks when it is created and clears them when it goes. Unset hooks do
// nothing.

struct AnalysisWindowHandOverHooks {
  // Enables or disables the 2D window and the windows it owns (the single-trace window) while a
  // processing run works.
  std::function<void(bool enabled)> EnableWindows;
  // After a run that made its output the second profile: frees the zoom-line object, hides its
  // track bar, then resets the zoom, reloads and replots every view.
  std::function<void()> ShowProcessingResult;
  // Redraws the mark box of an edit point at `trace` in the first window: white, which erases
  // it, unless highlighted.
  std::function<void(int32_t trace, bool highlight)> DrawEditMark;
  // The first window's shown section picture, which the edit-point overlays are drawn on (the
  // caller repaints it), and the clean copy of its section put back over it, which takes the
  // overlays away.
  std::function<platform::Picture&()> FirstSectionPicture;
  std::function<void()> ClearFirstSectionOverlay;
  // Draws `trace` moved to `time` over the first window ("move"), starting from no drag offset.
  std::function<void(int32_t trace, float time)> DrawMovedTrace;
  // Shows `text` as the instruction in the window's status line; an empty text clears it.
  std::function<void(const std::string& text)> ShowInstruction;
  // Sets the window's "sec.picks" button down before "markerinterpol" carries the picks into the
  // secondary picks.
  std::function<void()> ShowSecondaryPicks;
  // Opens the window's pick-save form (SavePickClick) after "markerinterpol" replaced the
  // actual picks by the carried ones.
  std::function<void()> OpenPickSave;
  // The window's pick-load dialog (LoadPickClick): the chosen file becomes the actual picks.
  std::function<void()> LoadPicks;
};

// The 2D window's hooks. Not reset with the shared state: the 2D window installs them at its
// creation and clears them when it goes, so they follow that window's life.
inline AnalysisWindowHandOverHooks AnalysisWindowHandOver;

// --- Image window -------------------------------------------------------------------------------
// How the image window re-plots the section of DataFileNames[6] when it is resized; the steps
// that fill the window set them.

struct ImageWindowPlotSettings {
  // The plot code handed to the section plot: 6 the filtered f-k section, 4 a velocity file.
  int32_t ImageWindowPlotCode = 0;
  // The window re-plots on resize only while this is true.
  bool ImageWindowReplotEnabled = true;
};

// The image window's re-plot settings.
inline ImageWindowPlotSettings ImageWindow;

// The image window's hook. Not reset with the shared state: the 2D window installs it at its
// creation and clears it when it goes, so it follows that window's life.
inline ImageWindowHandOverHooks ImageWindowHandOver;

// Every instance above but AnalysisWindowHandOver and ImageWindowHandOver back to its start-up
// value.
inline void ResetProcessingState() {
  Section = {};
  Volume3D = {};
  VolumeMatrix = {};
  FKMasks = {};
  ButterworthSections = {};
  TracePreviewScales = {};
  TraceProcessingDialog = {};
  VelocityModelFileName.clear();
  ProcessingWindowPoint = {};
  ProcessingWindowGroups = {};
  FilterWindow = {};
  Wavelets = {};
  ImageWindow = {};
}

inline const bool ProcessingStateResetRegistered = platform::RegisterSharedStateReset(&ResetProcessingState);

}  // namespace processing
