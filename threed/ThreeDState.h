#pragma once
// The shared state of the 3D windows. ResetThreeDState gives it its start-up value back.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/SharedStateRegistry.h"
#include "signal/SingleArrays.h"

namespace threed {

// What the 3D windows keep between runs through the settings file: the window sizes of the 3D
// data interpretation, 3D cube and fixed-array windows and the view choices of the 3D data
// interpretation window. A stored size of 0 leaves the window's size unchanged when it is shown.

struct ThreeDSettingsState {
  int32_t Snv3DAnalysisWindowWidth = 0;
  int32_t Snv3DAnalysisWindowHeight = 0;
  int32_t Sorting = 1;               // sorting of the 3D data interpretation window
  // The window's two display modes; exactly one is on (mode 0 at start-up).
  bool DisplayMode0 = true;
  bool DisplayMode1 = false;
  bool ShowName = false;             // the file name is shown in the pictures
  int32_t Cube3DWindowWidth = 0;
  int32_t Cube3DWindowHeight = 0;
  int32_t FixedArrayWindowWidth = 0;
  int32_t FixedArrayWindowHeight = 0;
};

// The window sizes and view choices of the 3D windows.
inline ThreeDSettingsState ThreeDSettings;

// One entry of the cut-shift table: the ensembles first..last shifted along the line by Shift
// (distance units), every ensemble of the range when EveryEnsemble is 1, otherwise every second
// one starting with the first.
struct CutShiftEntry {
  int32_t FirstEnsemble = 0;
  int32_t LastEnsemble = 0;
  double Shift = 0;
  int32_t EveryEnsemble = 0;
};

inline constexpr int32_t CutShiftTableSize = 100;

struct CutShiftState {
  // Entries 1..CutShiftTableSize (index 0 unused), filled by the cut-shift panel of the 3D data
  // interpretation window; the processing step "shift_3D-cuts" reads them.
  std::array<CutShiftEntry, CutShiftTableSize + 1> CutShiftTable{};
};

// The cut shifts of the 3D data interpretation window.
inline CutShiftState CutShifts;

// One zone of the map plane of the cut-normalise table: the points with x number XFrom..XTo and
// y number YFrom..YTo, the samples ZFrom..ZTo its constant factor is measured over, the factor,
// the median width of its curve (time units) and its amplitude curve over the samples
// (Curve[s], index 0 unused; empty until the normalise panel is first switched on). Entry 0 of
// the table holds only the reference curve.
struct NormaliseZone {
  int32_t XFrom = 0;
  int32_t XTo = 0;
  int32_t YFrom = 0;
  int32_t YTo = 0;
  int32_t ZFrom = 0;
  int32_t ZTo = 0;
  float Factor = 1;
  float SmoothRange = 0;
  std::vector<float> Curve;
};

inline constexpr int32_t NormaliseZoneCount = 10;

// The normalise modes: a constant factor per zone, or the reference curve over the zone's curve.
inline constexpr int32_t NormaliseConstantFactor = 0;
inline constexpr int32_t NormaliseTimeCurve = 1;

struct CutNormaliseState {
  // Entries 0..NormaliseZoneCount, filled by the cut-normalise panel of the 3D data interpretation
  // window; the window's replot reads them.
  std::array<NormaliseZone, NormaliseZoneCount + 1> NormaliseZones{};
  int32_t NormaliseMode = NormaliseConstantFactor;
};

// The cut normalisation of the 3D data interpretation window.
inline CutNormaliseState CutNormalisation;

// The 3D data the windows hold: 16-bit values from 1 in every index, [trace][line][sample] when
// the lines run along x (profile direction X, profile constant Y), else [line][trace][sample].

// The 3D data of window 1.
inline processing::T3DSmallIntArray Primary3DData;
// The 3D data of window 2.
inline processing::T3DSmallIntArray Secondary3DData;
// The number of lines of the 3D data held.
inline int32_t LineCount3D = 0;
// The number of traces per line (the longest line) of the 3D data held.
inline int32_t TracesPerLine3D = 0;

// The display processing of a window, as the display-processing dialog chooses it: 1
// "absolute values", 2 "envelope"; window 1's 3 "envelope timeslices only" (read as 0, its
// envelope into window 2) and 4 "project/reconstruct"; window 2's 3 "overlay", 4 "for
// timeslices only" (an envelope) and 5 "project/reconstruct".
inline constexpr int32_t AbsoluteValuesDisplay = 1;
inline constexpr int32_t EnvelopeDisplay = 2;
inline constexpr int32_t EnvelopeTimeslicesOnlyDisplay = 3;
inline constexpr int32_t PrimaryProjectReconstructDisplay = 4;
inline constexpr int32_t OverlayDisplay = 3;
inline constexpr int32_t ForTimeslicesOnlyDisplay = 4;
inline constexpr int32_t ProjectReconstructDisplay = 5;
// Per window (1, 2) the display processing applied while its data are read.
inline std::array<int32_t, 3> Display3DProcessing{};
// Per window (1, 2) the integer parameters 1..4 of its display processing (for the projection
// filter the cell size and the directions).
inline std::array<std::array<int32_t, 5>, 3> Display3DIntParams{};
// Per window (1, 2) the real parameters 1..4 of its display processing (for the projection filter
// the nominal frequency, the velocity and the two threshold factors).
inline std::array<std::array<float, 5>, 3> Display3DFloatParams{};

// The axes of the 3D data held, derived from the header globals by Set3DAxisRanges: x along
// the lines for lines in x, across them otherwise; z over the samples.
struct Axes3DState {
  double XStart3D = 0;
  double XEnd3D = 0;
  double YStart3D = 0;
  double YEnd3D = 0;
  double TimeStart3D = 0;
  double TimeEnd3D = 0;
  int32_t XCount3D = 0;  // x-cuts
  int32_t YCount3D = 0;  // y-cuts
  int32_t ZCount3D = 0;  // samples
  float XIncrement3D = 0;
  float YIncrement3D = 0;
  float ZIncrement3D = 0;
};

// The axes of the 3D data held.
inline Axes3DState Axes3D;

// Data formats of the reader of 3D data: a 3D-file, an xyz-data description (.hd) and, switched
// to by the reader itself, an xyz description of scattered points.
inline constexpr int32_t ThreeDFileFormat = 0;
inline constexpr int32_t XyzGridFormat = 1;
inline constexpr int32_t XyzScatteredFormat = 2;

// The largest number of points the 3D windows hold in one direction.
inline constexpr int32_t Max3DPointsPerDirection = 8192;

// The answer to the question what to do with a block above the point limit.
enum class Max3DChoice { Cancel, Rescale, Subdivide };

// The filters of the display-processing dialog for the envelope time slices of window 2 (its
// panel shown for "envelope timeslices only"): median, dilation/erosion and sharpening, with the
// neighbourhood size and the sharpening strength items.
struct SliceFilterChoice {
  bool Shown = false;
  bool Median = false;
  bool DilationErosion = false;
  bool Sharpen = false;
  int32_t Size = 0;
  int32_t SharpenStrength = 0;
};

// What the reader of 3D data keeps and is told between reads: the block's scaling, the thinning
// or subdivision chosen for a block above the point limit, the shift of a second file, the
// choices of the display-processing dialog that the reading applies, and its progress lines.
struct Reader3DState {
  // Per window (1, 2): the factor applied to xyz values (1, or 1000 for values all below 10),
  // their scaled mean, and the z of their first sample.
  std::array<float, 3> ValueScale3D{0, 1, 1};
  std::array<float, 3> MeanValue3D{};
  std::array<float, 3> ZStart3D{};
  // The trace and line increments as read, before any thinning.
  float FileTraceIncrement3D = 0;
  float FileLineIncrement3D = 0;
  // The answer for a block above the point limit, made when window 1 is read with checks; it
  // holds for the second file and for every reload without checks.
  bool Rescale3DChosen = false;
  bool Subdivide3DChosen = false;
  int32_t TraceReduction3D = 1;
  int32_t LineReduction3D = 1;
  int32_t SampleReduction3D = 1;
  // Parts of a subdivided line direction and the part held (from 1).
  int32_t SubdivisionCount3D = 1;
  int32_t SubdivisionIndex3D = 1;
  // The starts of window 1's block at the entry of a read.
  double SavedProfileStart3D = 0;
  double SavedProfileConstantStart3D = 0;
  // The start offset of a second file, in distance units and in traces, and whether the user
  // accepted to shift it by that (asked once until window 1 is read again).
  double StartDifference3D = 0;
  int32_t ShiftTraces3D = 0;
  bool AutoShift3D = false;
  // False when a line of the 3D-file read last is shorter than a longer one before it.
  bool EqualLineLengths3D = true;
  // A second file is read into window 1's block and combined with it.
  bool Overlay3DFile = false;
  // The display-processing dialog's "always max.value for overlay", "square values" and
  // "use mean", which the reading applies.
  bool OverlayUseAlwaysMaxValue = false;
  bool SquareAmplitudes = false;
  bool SquareAmplitudesUseMean = false;
  // The dialog's slice filters, which the reading of window 2 applies to every time slice.
  SliceFilterChoice SliceFilters;
  // Window 2 is shown beside window 1 ("second 3D-file" checked); a read of window 1 that no
  // longer matches it switches it off (SecondWindowDeactivated).
  bool SecondWindowShown = false;
  bool SecondWindowDeactivated = false;
  // Set by a read of window 2 refused for other dimensions at the same sample count when the
  // user asked for the automatic adjustment of the two 3D-files: the processing label entered
  // for the adjusted files, with which the 3D window starts the adjustment; -1 otherwise.
  int32_t AdjustmentLabel = -1;
  // The axis titles of the file read last, for the titles of the 3D views.
  std::string Axis3DTitleX;
  std::string Axis3DTitleZ;
  // The progress lines of the last read ("reading 3D-data", "needed memory: ...", ...), shown in
  // the 3D window's memo.
  std::vector<std::string> MemoLines;
  // Asks what to do with a block above the point limit in one or more directions (the query
  // dialog's group "max. 3D-datapoints reached"); installed by the program at start-up. Empty:
  // such a block is not loaded.
  std::function<Max3DChoice(int32_t tracesPerLine, int32_t lines, int32_t samples)> AskMax3DDataPoints;
};

// The reader of 3D data.
inline Reader3DState Reader3D;

// The KML group of the 3D data interpretation window, which the data export's ExportKmlFile
// reads when the window writes a slice as KML.
struct KmlExportControlsState {
  int32_t KMLLatitudeCoordinate = 0;     // "latitude": 0 "x-coord", 1 "y-coord"
  int32_t KMLCreateBox = 0;              // "creation type": 0 "image overlay", 1 "create single icons"
  bool KMLIgnoreZeroValues = false;      // "ignore zero values": no icon for a sample of 0
  int32_t KLMIconSize = 20;              // "icon size": the icon scale is this times 0.05
  bool KMLUseTraceHeaderCoordinates = false;  // "use traceheader coord.": receiver x and y
  bool KMLUtmToDegreeConversion = false;      // "UtmToDegree"
  std::string KMLUtmToDegreeZoneCombo = "utm01n";  // the UTM zone text ("utm01n", "utm01s", ...)
  // The picture of the icons: a shaded circle.
  std::string KMLIconAddress = "http://maps.google.com/mapfiles/kml/shapes/shaded_dot.png";
};

// The 3D window's KML options.
inline KmlExportControlsState KmlExportControls;

// What the 3D cube window shows, set by its caller before the window is shown: 0 the 3D data in
// memory, 1 the picks of the 3D window, 2 the hodogram and the three component traces of the
// ensemble under the cursor of the 2D window, 3 the travel-time picks of the refraction
// analysis, 4 the shot and receiver positions of a profile, 5 a borehole path with migrated
// reflector points, 6 the rays of the 3D tomography data.
inline int32_t CubeViewMode = 0;

// The parameter set of the time slices from parallel 2D lines, shared by the time-slice window,
// its parameter files and the 3D window's generation of 3D-files from 2D lines.
struct TimeSliceParameterSet {
  double RasterXStart = 0;  // x range of the raster (distance units of the lines)
  double RasterXEnd = 1000;
  double RasterYStart = 0;  // y range of the raster
  double RasterYEnd = 500;
  float TimeBegin = 10;  // time range of the slices (time units of the lines)
  float TimeEnd = 20;
  float XRasterIncrement = 2;  // raster cell size
  float YRasterIncrement = 2;
  float XInterpolation = 2;  // full width of the interpolation range, distance units
  float YInterpolation = 50;
  int32_t SliceCount = 2;  // slices; with "no summing" the slice step in samples
  int32_t Sorting = 0;     // trace positions: the SliceSorting values
  int32_t Summing = 0;     // trace condensing: the SliceSumming values
  int32_t FileNumber = 10;  // line number of the slice files, part of their automatic names
  int32_t Weighting = 0;    // 0 "linear weight" (1/d), 1 "square weight" (1/d^2)
  int32_t FileCount = 0;    // 2D files listed in the time-slice window
  float InputScaling = 1;   // the 3D window's generate scaling, only carried by the parameter file
};

// Where a trace of a 2D line lies: the header's profile line, the receiver, the midpoint between
// shot and receiver, or the CMP coordinates of its trace header.
enum SliceSorting : int32_t {
  FileHeaderCoordinates = 0,
  ReceiverCoordinates = 1,
  MidpointCoordinates = 2,
  CmpCoordinates = 3,
};

// How a trace is condensed over a slice window.
enum SliceSumming : int32_t {
  SumAbsAmplitude = 0,
  MaxAbsAmplitude = 1,
  SumAmplitude = 2,
  NoSumming = 3,
};

// The time-slice parameters.
inline TimeSliceParameterSet TimeSliceParameters;

// What a time-slice run works with besides its parameters.
struct TimeSliceRunState {
  // Axis letters of the slices: traces along SliceDirection, samples along SliceConstant.
  std::string SliceDirection = "X";
  std::string SliceConstant = "Y";
  // Folder of the listed 2D files, without a trailing separator.
  std::string SliceDataFolder;
  // Set when a run finds no files listed; a batch of parameter files stops on it.
  bool SliceBatchAbort = false;
};

// The slice axes, the folder of the listed lines and the batch stop of the time slices.
inline TimeSliceRunState TimeSliceRun;

// The time of the 2D window's cursor in the primary profile (its time unit): the time the line
// map's automatic time-slice background follows.
inline double TimeSliceTime = 0;

// The three points (grid numbers) and the tolerance of the 3D window's individual cut, which the
// time-slice parameter files keep beside the slice parameters.
struct IndividualCutPointsState {
  std::array<int32_t, 4> IndCutX{};  // points 1..3 (index 0 unused)
  std::array<int32_t, 4> IndCutY{};
  std::array<int32_t, 4> IndCutZ{};
  int32_t IndCutTolerance = 0;
};

// The individual cut's points.
inline IndividualCutPointsState IndividualCutPoints;

// The parameters of the 3D scan window that its edits show and a scan build reads, beside those
// with a home elsewhere (the velocity of the depth axis, the nominal frequency, the scan
// increment and the import scaling of the header globals).
struct ScanParametersState {
  float ScanGainDamping = 0;      // exp. damping [db/m]
  float ScanGainLinear = 0;       // linear gain [1/pulsewidth]
  float ScanGainStartTime = 0;
  float ScanGainMax = 10000;
  float ScanBandpassLow = 0;      // MHz
  float ScanBandpassHigh = 4000;  // MHz
  float ScanTimeCutRange = 0;     // ns
  int32_t ScanAverageTraces = 0;
  int32_t ScanCompressFactor = 1;
  int32_t TimeCompressFactor = 1;
  // The palette of the 3D display (1..50), kept by the 3D scan window's settings file.
  int32_t View3DPaletteIndex = 6;
  // True while the 3D scan window reads its settings file.
  bool ScanSettingsLoading = false;
};

// The 3D scan window's parameters.
inline ScanParametersState ScanParameters;

// What the import of the scan files leaves for the build of the 3D data set: the scans to be
// flipped, the offset between the two polarization halves and, for each file of a per-file
// import (1..count), its start along the profile, its position across and its traces.
struct ScanImportGeometryState {
  bool FlipAllScans = false;
  double PolarizationOffset = 0;
  std::vector<double> FileStarts{0};
  std::vector<double> FilePositionsAcross{0};
  std::vector<int32_t> FileTraces{0};
  // The start along the profile of the file that forms scan s of the combined file (1..count).
  std::vector<double> ScanStarts{0};
};

// The geometry of the last scan import.
inline ScanImportGeometryState ScanImportGeometry;

// The most parallel lines of the fixed-array window.
inline constexpr int32_t MaxFixedArrayLines = 128;

// The parallel lines of one geometry loaded in the fixed-array window, numbered 1..LineCount in
// ascending order of their y position (the ConstantStart of their headers), and what the window
// derives from them: the shown lines, the transverse section and the time slices.
struct FixedArrayState {
  int32_t LineCount = 0;  // 0 when nothing is loaded or the lines are not of one geometry
  std::array<std::string, MaxFixedArrayLines + 1> LineFiles{};  // data files, folder + name
  std::array<double, MaxFixedArrayLines + 1> LineY{};  // y position, written by every header read
  std::array<double, MaxFixedArrayLines + 1> LineX{};  // distance of each line's first trace
  std::string Directory;  // folder of the lines
  double FirstLineY = 0;
  double LastLineY = 0;
  double LineSpacing = 0;  // y step between neighbouring lines; 1 when not positive
  int32_t ActProfileNumber = 1;     // line of the profile image
  int32_t SecondProfileNumber = 1;  // line of the second profile image
  double ActLineY = 0;
  double TransversePosition = 0;  // distance of the transverse section
  std::string TransverseFileName;
  float TimeSliceFrom = 0;  // time range of the slice generation
  float TimeSliceTo = 0;
  double TimeSliceWindow = 0;  // time covered by one slice
  bool TimeSlicesAvailable = false;
  std::string TimeSliceFileName;  // the slice shown
  double ActSliceTime = 0;        // start time of the slice shown
  double CrossTime = 0;           // time of the horizontal cross line
  // Receiver x, y of the first and x, y of the last trace shown in the profile image.
  std::array<double, 4> ShownTraceCoordinates{};
};

// The fixed-array window's lines.
inline FixedArrayState FixedArray;

// Every instance above back to its start-up value.
inline void ResetThreeDState() {
  ThreeDSettings = {};
  CutShifts = {};
  CutNormalisation = {};
  Primary3DData = {};
  Secondary3DData = {};
  LineCount3D = 0;
  TracesPerLine3D = 0;
  Display3DProcessing = {};
  Display3DIntParams = {};
  Display3DFloatParams = {};
  Axes3D = {};
  Reader3D = {};
  KmlExportControls = {};
  CubeViewMode = 0;
  TimeSliceParameters = {};
  TimeSliceRun = {};
  TimeSliceTime = 0;
  IndividualCutPoints = {};
  FixedArray = {};
}

inline const bool ThreeDStateResetRegistered = platform::RegisterSharedStateReset(&ResetThreeDState);

}  // namespace threed
