#pragma once
// Which entry of a processing step's IntParams and FloatParams holds which value, step by step.
// The stored step keeps its numbered entries 1..8 and 1..4; the runners and the processing
// windows read and write them through these names. Each step's names sit in one struct: its
// FloatParam enumerators index FloatParams, its IntParam enumerators index IntParams. A slot
// that a step uses for two things carries both names.
#include <cstddef>

namespace processing {

// The "distance range" of the filter and trace-processing windows ("all traces" unchecked):
// the step works on the traces First..Last only.
struct TraceRangeParams {
  enum IntParam : std::size_t { First = 3, Last = 4, Limited = 8 };  // Limited: 1 = the range applies
};

// "meanfilter", "medianfilter", "subtract-mean(dewow)", "instant.frequency": the window length
// (samples, or time for "subtract-mean(dewow)"); "medianfilter" also its jump threshold, derived
// from the slope percentage before the run.
struct WindowFilterParams {
  enum FloatParam : std::size_t { WindowLength = 1, SlopePercent = 2, JumpThreshold = 3 };
};

// "bandpassfrequency", "notchfilter/frequ.": the corner frequencies (the Butterworth types of
// "bandpassfrequency" take their two cut-offs from LowerPlateau and UpperPlateau), the filter
// type, its order and zero padding.
struct BandpassParams {
  enum FloatParam : std::size_t { LowerCutoff = 1, LowerPlateau = 2, UpperPlateau = 3, UpperCutoff = 4 };
  enum IntParam : std::size_t { FilterType = 1, Order = 2, ZeroPadding = 5 };
};

// "bandpassbutterworth", "filter/timedependent": the cut-offs at the first sample and, for the
// time-dependent filter, at the last.
struct ButterworthParams {
  enum FloatParam : std::size_t { LowerCutoff = 1, UpperCutoff = 2, EndLowerCutoff = 3, EndUpperCutoff = 4 };
};

// "walsh bandpass": the cut-off sequencies and the taper lengths.
struct WalshBandpassParams {
  enum FloatParam : std::size_t { LowerCutoff = 1, UpperCutoff = 2, LowerTaper = 3, UpperTaper = 4 };
};

// "spectral whitening": the frequency range, the scaling value and the kind (0 add derivatives,
// 1 normalised frequency bands).
struct SpectralWhiteningParams {
  enum FloatParam : std::size_t { StartFrequency = 1, EndFrequency = 2, Scaling = 3 };
  enum IntParam : std::size_t { FrequencyBands = 5 };
};

// "integration", "differentiation": the degree and the normalisation (0 yes, 1 no).
struct IntegrationParams {
  enum FloatParam : std::size_t { Degree = 1, Normalization = 2 };
};

// "trace-spectrum", "trace phase-spectrum": the tapered time window and the highest frequency
// kept; the resampling factor of the frequency axis.
struct TraceSpectrumParams {
  enum FloatParam : std::size_t { StartTime = 1, EndTime = 2, TaperLength = 3, MaxFrequency = 4 };
  enum IntParam : std::size_t { FrequencyResampling = 1 };
};

// "resampling": the new sample interval and the working range (0 time, 1 frequency).
struct ResamplingParams {
  enum FloatParam : std::size_t { SampleInterval = 1 };
  enum IntParam : std::size_t { WorkingRange = 1 };
};

// "remove jitter": the start and the width of the jittered time range.
struct RemoveJitterParams {
  enum FloatParam : std::size_t { StartTime = 1, Width = 2 };
};

// "crosscorrelation": the reference trace and the output time range (entries 1 and 2, the
// reference window, are read by the reference routine); keep the reference trace, work in the
// frequency domain, one reference per line part.
struct CrosscorrelationParams {
  enum FloatParam : std::size_t { ReferenceTrace = 3, TimeRange = 4 };
  enum IntParam : std::size_t { KeepReferenceTrace = 1, FrequencyDomain = 2, LineParts = 3 };
};

// "background removal": the time window of the mean trace, the distances of the traces it is
// taken from, the range choice (0 whole line, 1 line parts, 2 distance range, 3 distance
// range only, 4 external trace) and the taper widths in samples.
struct BackgroundRemovalParams {
  enum FloatParam : std::size_t { StartTime = 1, EndTime = 2, StartDistance = 3, EndDistance = 4 };
  enum IntParam : std::size_t { RangeChoice = 1, StartTaper = 2, EndTaper = 3 };
  enum RangeKind { WholeLine = 0, LineParts = 1, DistanceRangeOnly = 3, ExternalTrace = 4 };
};

// "add random noise": the noise percentage, its nominal frequency, the file's largest absolute
// amplitude (set before the run) and the noise type.
struct RandomNoiseParams {
  enum FloatParam : std::size_t { Percentage = 1, NominalFrequency = 2, MaxAmplitude = 3 };
  enum IntParam : std::size_t { NoiseType = 1 };
};

// "addition", "multiplication", "exp x", "conv. v to epsilon": the value the step applies
// (summand, factor, exponent, conversion mode); "multiplication" within the times
// StartTime..EndTime.
struct ArithmeticParams {
  enum FloatParam : std::size_t { Value = 1, StartTime = 3, EndTime = 4 };
};

// "set ampl.range to 0": the amplitude range; "declipping..." and "unwrapping": the scaling
// factor and the threshold, maximum value or wrapping value.
struct AmplitudeRangeParams {
  enum FloatParam : std::size_t { Low = 1, High = 2 };
  enum FloatParamOfDeclipping : std::size_t { ScalingFactor = 1, Limit = 2 };
};

// "AGC-Gain": window length, scaling value, maximum gain, maximum normalise value; normalise.
struct AgcGainParams {
  enum FloatParam : std::size_t { WindowLength = 1, Scaling = 2, MaxGain = 3, MaxNormalize = 4 };
  enum IntParam : std::size_t { Normalize = 5 };
};

// "energy decay": the scaling value.
struct EnergyDecayParams {
  enum FloatParam : std::size_t { Scaling = 1 };
};

// "manual gain (y)": the run records the first and the last gain of the edit curve.
struct ManualGainYParams {
  enum FloatParam : std::size_t { FirstGain = 1, LastGain = 2 };
};

// "scaled windowgain(x)": the mean amplitude (fixed by the user when FixedMean is 1; entries 1
// and 2, the scaling window, are read by the window routine) and line parts (one mean per
// ensemble).
struct ScaledWindowGainParams {
  enum FloatParam : std::size_t { MeanAmplitude = 3 };
  enum IntParam : std::size_t { LineParts = 1, FixedMean = 5 };
};

// "trace normalize": 1 = "restrict to +-1".
struct TraceNormalizeParams {
  enum IntParam : std::size_t { RestrictToOne = 5 };
};

// "normalize profiles", "normalize 3D-file": the scaling value (always 1); constant factor (0)
// or time-dependent curve; the time window of the constant factor, whose start is the smoothing range of the curve; the
// normalising level; the reference traces FirstTrace..LastTrace when RestrictedTraces is 1. The
// 3D-file run keeps the window's samples in FirstSample and LastSample.
struct NormalizeParams {
  enum FloatParam : std::size_t { Scaling = 1, SmoothingRange = 2, StartTime = 2, EndTime = 3, Level = 4 };
  enum IntParam : std::size_t {
    TimeDependent = 1,
    RestrictedTraces = 2,
    FirstTrace = 3,
    LastTrace = 4,
    FirstSample = 2,
    LastSample = 3
  };
};

// "x-distance decay(db)": the decay factor and the smallest distance.
struct DistanceDecayParams {
  enum FloatParam : std::size_t { DecayFactor = 1, SmallestDistance = 2 };
};

// "timedependent decon.": the upper cut-off frequency (the other values are read by the
// operator set-up).
struct TimeDependentDeconParams {
  enum FloatParam : std::size_t { UpperCutoff = 1 };
};

// "static correction": the mode (0 to negative times, 1 to negative times with shift, 2 to
// positive times), the edit list from the line's correction file, and 1 = keep the trace delays.
struct StaticCorrectionParams {
  enum IntParam : std::size_t { Mode = 1, FromFile = 2, KeepDelays = 3 };
};

// "move starttime": the time every trace moves by; the source of the start time (0 file
// header, 1 manual input).
struct MoveStartTimeParams {
  enum FloatParam : std::size_t { Shift = 1 };
  enum IntParam : std::size_t { ManualInput = 1 };
};

// "dynamic correction": source-receiver distance and velocity.
struct DynamicCorrectionParams {
  enum FloatParam : std::size_t { Offset = 1, Velocity = 2 };
};

// "time cut": the new time range and the fill mode (0 zeros, 1 last value).
struct TimeCutParams {
  enum FloatParam : std::size_t { TimeRange = 1, FillMode = 2 };
};

// "correct max. phase", "corr.max.phase/wrap": the search window (or threshold and nominal
// frequency of the first onset), the target time, the traces of the median shift; polarity
// (1 positive, -1 negative, 0 first onset), correct time (0 no, 1 auto, 2 manual), use mean
// (0 no, 1 yes, 2 line parts), zero crossing.
struct MaxPhaseParams {
  enum FloatParam : std::size_t { WindowStart = 1, WindowEnd = 2, TargetTime = 3, MedianTraces = 4 };
  enum IntParam : std::size_t { Polarity = 1, CorrectTime = 2, UseMean = 3, ZeroCrossing = 4 };
};

// "correct picked phase": the mode, the target time and the wavelength of the smoothing.
struct PickedPhaseParams {
  enum FloatParam : std::size_t { TargetTime = 1, Wavelength = 2 };
  enum IntParam : std::size_t { Mode = 1 };
};

// "muting" and "surgical muting": the taper window, the muting window (or time shift), the two
// velocities of "surgical muting"; the side or kind of the muting.
struct MutingParams {
  enum FloatParam : std::size_t { TaperWindow = 1, MutingWindow = 2, FirstVelocity = 3, SecondVelocity = 4 };
  enum IntParam : std::size_t { Mode = 1 };  // "muting": 1 = mute below the curve
};

// "correct for 2 layers": the minimum time and the velocities of the upper and lower layer.
struct TwoLayersParams {
  enum FloatParam : std::size_t { MinimumTime = 1, UpperVelocity = 2, LowerVelocity = 3 };
};

// "remove", "remove range", "interpolate", "extract": the traces dropped while reading ahead
// (counted by the run) and keep markers; "extract" also shifts the profile start (ShiftStart)
// and cuts a distance and time window (Window).
struct TraceEditParams {
  enum IntParam : std::size_t { DroppedTraces = 1, KeepMarkers = 3, ShiftStart = 3, Window = 4 };
};

// "remove range": the front and back range (distances) and the coordinate update (0 = move
// the profile start and end).
struct RemoveRangeParams {
  enum FloatParam : std::size_t { FrontRange = 1, BackRange = 2, CoordinateUpdate = 3 };
};

// "extract": the distance and time window, or with the coordinate option the x and y limits.
struct ExtractParams {
  enum FloatParam : std::size_t {
    StartDistance = 1,
    EndDistance = 2,
    StartTime = 3,
    EndTime = 4,
    MinX = 1,
    MaxX = 2,
    MinY = 3,
    MaxY = 4
  };
};

// "interpolate": the periodic groups of bad traces.
struct InterpolateParams {
  enum FloatParam : std::size_t { StartDistance = 1, EndDistance = 2, GroupInterval = 3, GroupLength = 4 };
};

// "create 3D-ensembles": automatic (0) or manual (1), and the traces per ensemble, entered as
// a real number and rounded into TracesPerEnsemble by the run.
struct CreateEnsemblesParams {
  enum FloatParam : std::size_t { Traces = 1 };
  enum IntParam : std::size_t { Manual = 1, TracesPerEnsemble = 2 };
};

// "fix profile length": the profile length.
struct FixProfileLengthParams {
  enum FloatParam : std::size_t { Length = 1 };
};

// "markerinterpol": the wanted trace increment, the marker increment, the end-fix code (0 none,
// 1 last trace, 2 first trace, 3 both) and 1 = fix the end coordinate; while markers are read
// from the traces the last two are the search time window. The integers: the traces skipped
// after a found marker, or 1 = keep all distance markers; comment markers; the least number of
// extrema and the contrast factor of the marker search.
struct MarkerInterpolParams {
  enum FloatParam : std::size_t {
    TraceIncrement = 1,
    MarkerIncrement = 2,
    EndFix = 3,
    FixEndCoordinate = 4,
    SearchStart = 3,
    SearchEnd = 4
  };
  enum IntParam : std::size_t { SkipTraces = 1, KeepAllMarkers = 1, CommentMarkers = 2, MinExtrema = 3, Contrast = 4 };
};

// "traceincr-resampling": the wanted trace increment, the profile length (set by the run) and
// 1 = "fix tracenumber". "Traceinterpol-3DFile": the increment, the length of each line and
// 1 = cut or pad each line.
struct TraceIncrementParams {
  enum FloatParam : std::size_t { TraceIncrement = 1, ProfileLength = 2, LineLength = 2 };
  enum IntParam : std::size_t { FixTraceNumber = 1, CutOrPad = 1 };
};

// "Shift-3DFile": shift mode and distance; the run stores the mode and the shift in traces.
// "shift_3D-cuts": the run stores the shift of the ensemble in work.
struct ShiftThreeDFileParams {
  enum FloatParam : std::size_t { Mode = 1, Distance = 2 };
  enum IntParam : std::size_t { ModeUsed = 1, ShiftInTraces = 2 };
};

// "mix profile": the operation (0 add, 1 subtract, 2 multiply, 3 divide, 4 overlay) and the
// working range (0 time, 1 frequency) of adding and subtracting. "replace" and "insert
// profile" count the traces they replace or insert.
struct SecondProfileParams {
  enum IntParam : std::size_t { Operation = 1, TracesChanged = 1, FrequencyDomain = 8 };
};

// "make equidist.traces": the output trace increment, the start and end distance of the output
// and the full width of the stacking bin; 1 for "no interpolation" (the mean of the bin) and 1
// for "use tracedelays".
struct EquidistantParams {
  enum FloatParam : std::size_t { TraceIncrement = 1, StartDistance = 2, EndDistance = 3, StackingBin = 4 };
  enum IntParam : std::size_t { NoInterpolation = 1, UseTraceDelays = 2 };
};

// "fk filter-sequence": the first and last trace of the filtered range.
struct FkSequenceParams {
  enum IntParam : std::size_t { FirstTrace = 1, LastTrace = 2 };
};

// "fk spectrum", "2D-Walsh spectrum": the trace and sample window (rounded into IntParams 1..4
// by the step).
struct FkSpectrumParams {
  enum FloatParam : std::size_t { FirstTrace = 1, LastTrace = 2, FirstSample = 3, LastSample = 4 };
};

// "fk filter", "fk filter-lineparts", "fk filter-sequence", "2D-Walsh filter": pass (0) or
// reject (1) region, taper shape, the kind of filter input (0 manual, 1 velocity range, 2 neg.
// kx, 3 pos. kx, 4 single velocity, 5 random noise suppression), the taper widths in f and k;
// the four velocities of the fans ("velocity range"), the one of "single velocity" and the
// amplitude exponent of the noise suppression. The line parts take their first trace (only
// recorded) and their number of traces.
struct FkFilterParams {
  enum FloatParam : std::size_t {
    FirstNegativeVelocity = 1,
    SecondNegativeVelocity = 2,
    FirstPositiveVelocity = 3,
    SecondPositiveVelocity = 4,
    FanVelocity = 4,
    Power = 4
  };
  enum IntParam : std::size_t {
    FirstTrace = 1,
    LinePartTraces = 2,
    FilterRange = 3,
    Taper = 4,
    Input = 5,
    TaperWidthF = 7,
    TaperWidthK = 8
  };
  enum InputKind {
    ManualInput = 0,
    VelocityRange = 1,
    NegativeKx = 2,
    PositiveKx = 3,
    SingleVelocity = 4,
    NoiseSuppression = 5
  };
};

// "2D-Walsh filter": pass (0) or reject (1) region and taper shape as "fk filter"; the taper
// half-widths in samples and in traces (their nearest integers).
struct Walsh2DFilterParams {
  enum IntParam : std::size_t { FilterRange = 3, Taper = 4 };
  enum FloatParam : std::size_t { TaperWidthY = 1, TaperWidthX = 2 };
};

// "fk migration (Stolt)": 1 migrates ensemble by ensemble (any other value the whole profile);
// the expansion factor of the time axis, the velocity and the time window of the migrated samples.
struct FkMigrationParams {
  enum IntParam : std::size_t { LineParts = 1 };
  enum FloatParam : std::size_t { Scaling = 1, Velocity = 2, StartTime = 3, EndTime = 4 };
};

// "Kirchhoff migration", "diffraction stack", "Kirchhoff 2D-veloc", "diffraction 2D-veloc",
// "topography migration": the summation width in traces, the velocity (constant-velocity steps)
// and the migrated time window; 1 for "line parts"; the largest angle in degrees (constant
// velocity) or the velocity source (2D-velocity steps: 0 "CMP-analysis", 1 "hyperb.adapt.", 2
// "rasterfile mean", 3 "rasterfile layer"); 1 for squared distances of the topography
// interpolation; where the elevations come from (0 "altitudes/file", 1 "depths/file", 2
// "altitudes/header", 3 "depths/header"); 1 "adapt width" (contributions beyond the largest
// angle weigh 0); the trace coordinates of the file kinds (0 from the file header, 1 RecX/RecY).
struct KirchhoffParams {
  enum FloatParam : std::size_t { Width = 1, Velocity = 2, StartTime = 3, EndTime = 4 };
  enum IntParam : std::size_t {
    LineParts = 1,
    MaxAngle = 2,
    VelocitySource = 2,
    SquaredDistances = 3,
    Elevations = 4,
    AdaptWidth = 5,
    TraceCoordinates = 6
  };
};

// "3D-diffraction stack", "3D-Kirchh. migration", "3D-Kirchh. 2D-vel.": the summation area (a
// distance), the velocity (constant-velocity steps) and the migrated time window; the pattern
// (0 the whole rectangle, 1 only the output trace's line and column) and the velocity source of
// "3D-Kirchh. 2D-vel." (0 the 2D model, 1 the adaptations at each output trace; 2 and 3 the same
// at the profile start for the whole file).
struct Kirchhoff3DParams {
  enum FloatParam : std::size_t { Area = 1, Velocity = 2, StartTime = 3, EndTime = 4 };
  enum IntParam : std::size_t { Pattern = 1, VelocitySource = 2 };
  enum PatternKind { Rectangle = 0, LineAndColumn = 1 };
};

// "FD-migration": the main frequency of the data in the profile's frequency unit; 0 makes every
// downward step span two time levels, any other value lets the step-size rule choose.
struct FDMigrationParams {
  enum FloatParam : std::size_t { MainFrequency = 1 };
  enum IntParam : std::size_t { LevelSpan = 1 };
};

// "3D-fk migration": 1 weights the result with the 3D semblance of the input; the first sample
// and the length of the transform (set by the run); the expansion factor of the time axis, the
// velocity (also that of the semblance), and the width and nominal frequency of the semblance.
struct Fk3DMigrationParams {
  enum IntParam : std::size_t { Semblance = 2, FirstSample = 3, TransformLength = 4 };
  enum FloatParam : std::size_t { Scaling = 1, Velocity = 2, SemblanceWidth = 3, NominalFrequency = 4 };
};

// "fk-antenna char.": the mode (0 "show spect.", 1 "multiply data", any other "divide data") and
// 1 for "lin.interpol.", both set by the runner from the trace-processing window; the velocity.
struct FkAntennaParams {
  enum IntParam : std::size_t { Mode = 1, LinearInterpolation = 2 };
  enum FloatParam : std::size_t { Velocity = 1 };
  enum ModeKind { ShowSpectrum = 0, Multiply = 1 };
};

// "shaping": the length of the shaping filter, the shift of the output and its scaling.
struct ShapingParams {
  enum FloatParam : std::size_t { FilterLength = 1, Shift = 2, Scaling = 3 };
};

// "deconvolution/shap.": the kind (1 "0 lag spike", 2 "spiking", 3 "any signal", the shaping
// with the loaded desired wavelet, 4 "zero phase", 5 "min. phase", 6 "predictive"), 1 for
// "filter spectrum", 1 for "mean autocorr." and the number of runs; the start and end time of
// the autocorrelation window, the filter length and the lag in time units.
struct DeconvolutionShapingParams {
  enum IntParam : std::size_t { Mode = 1, FilterSpectrum = 2, MeanAutocorrelation = 3, Runs = 4 };
  enum FloatParam : std::size_t { WindowStart = 1, WindowEnd = 2, FilterLength = 3, Lag = 4 };
  enum ModeKind { Shaping = 3 };
};

// "extract wavelet": the time window and the distance range of the averaged traces; the step
// writes the sample and trace numbers it used into IntParams 1..4.
struct ExtractWaveletParams {
  enum FloatParam : std::size_t { StartTime = 1, EndTime = 2, StartDistance = 3, EndDistance = 4 };
  enum IntParam : std::size_t { FirstSample = 1, LastSample = 2, FirstTrace = 3, LastTrace = 4 };
};

// The velocity model of the 2D-velocity steps: 0 a 2D model (.2DM), 1 hyperbola adaptations
// (.hyp), any other a velocity profile; "3D-Kirchh. 2D-vel." takes 0 or 2 and 1 or 3.
struct VelocityModelParams {
  enum IntParam : std::size_t { ModelKind = 2 };
};

// "correct 3Dtopography": the coordinate source (0 the file-header geometry, 1 the trace
// headers), the elevation source (1 takes the heights of the trace headers without a topography
// file), squared-distance interpolation (1), depths (1), and the boxes "project on x- or y-axis",
// "make equidistant", "only project-no correct" and "manual z-reference" (1 each); the x and y
// reference subtracted from the topography points, the manual z reference and the velocity.
struct Topography3DParams {
  enum IntParam : std::size_t {
    Coordinates = 1, Source = 2, SquaredDistances = 3, Depths = 4,
    Project = 5, MakeEquidistant = 6, OnlyProject = 7, ManualReference = 8
  };
  enum SourceKind { WithoutFile = 1 };
  enum FloatParam : std::size_t { XReference = 1, YReference = 2, ZReference = 3, Velocity = 4 };
};

// "combine files f.CMP": 0 "single shots", 1 "zero offset lines"; any NoGeometry but 0 leaves
// the coordinates of "zero offset lines" as read.
struct CombineFilesParams {
  enum IntParam : std::size_t { Arrangement = 1, NoGeometry = 2 };
  enum ArrangementKind { SingleShots = 0, ZeroOffsetLines = 1 };
};

// "merge files": "attach profiles", "merge inline", "3D-files", "3D-files meand.", "stack
// profiles".
struct MergeFilesParams {
  enum IntParam : std::size_t { Arrangement = 1 };
  enum ArrangementKind { Attach = 0, Inline = 1, ThreeDFiles = 2, ThreeDMeander = 3, Stack = 4 };
};

// "merge in timedir.": the channel files 0 "automatic" (by the digit before the extension), 1
// "manual choice" (the chosen lines).
struct MergeInTimeParams {
  enum IntParam : std::size_t { Choice = 1 };
  enum ChoiceKind { Automatic = 0, Manual = 1 };
};

// The steps of a flow that may need a 2D velocity file: "timedepth conversion" (kind 0
// "2D-velocity", 1 "const.velocity") and "prestack migration" (its travel times).
struct VelocityFileParams {
  enum IntParam : std::size_t { PrestackTravelTimes = 1, TimeDepthKind = 3 };
};

// "prestack migration": the travel times (0 "const.velocity", 1 "2D-velocity", 2 "curved ray
// fast", 3 "curved ray slow"), the 2D-velocity model (VelocityModelParams::ModelKind), the type
// (0 "depth migration", 1 "time migration"), the offset restriction (0 "offset1" shot-receiver
// offsets, 1 "offset2" surface positions from the column, 2 both), the boxes as bits, "adapt
// width " (1), the max. angle in degrees and the topography (0 "no", 1 "altitudes/file", 2
// "dephts/file", 3 "altitudes/header", 4 "depths/header"); the maximum depth, the velocity and
// the offset bounds.
struct PrestackMigrationParams {
  enum IntParam : std::size_t {
    TravelTimes = VelocityFileParams::PrestackTravelTimes,
    VelocityModel = VelocityModelParams::ModelKind,
    Type = 3,
    OffsetRestriction = 4,
    Boxes = 5,
    AdaptWidth = 6,
    MaxAngle = 7,
    Topography = 8
  };
  enum FloatParam : std::size_t { MaxDepth = 1, Velocity = 2, MinOffset = 3, MaxOffset = 4 };
  enum TravelTimeKind { ConstantVelocity = 0, TwoDVelocity = 1, CurvedRayFast = 2, CurvedRaySlow = 3 };
  enum TypeKind { DepthMigration = 0, TimeMigration = 1 };
  enum OffsetKind { ShotReceiverOffsets = 0, SurfaceOffsets = 1, BothOffsets = 2 };
  enum BoxBit { KirchhoffBox = 1, SmoothBox = 2, SemblanceBox = 4 };
};

// "timedepth conversion": the depth range of the output and the constant velocity; the kind
// (VelocityFileParams::TimeDepthKind) and the velocity source.
struct TimeDepthParams {
  enum FloatParam : std::size_t { MinDepth = 1, MaxDepth = 2, Velocity = 3 };
  enum IntParam : std::size_t { Source = 2, Kind = VelocityFileParams::TimeDepthKind };
  enum KindValue { TwoDVelocity = 0, ConstantVelocity = 1 };
  // 0 "CMP-analysis" (the 2D velocity model), 1 "hyperb.adapt.", 2 "rasterfile mean", 3
  // "rasterfile layer", 4 the constant velocity (set by the step).
  enum SourceKind { ModelSource = 0, AdaptationSource = 1, ConstantSource = 4 };
};

// "running average", "subtracting average" (mean kinds): the width in traces and the processed
// time window; for "subtracting average" the averaging kind (0 "mean1", 1 "mean2", 2 "median",
// which the xy-filters carry out) and the taper lengths in samples at the window's start and end.
struct RunningAverageParams {
  enum FloatParam : std::size_t { Width = 1, StartTime = 2, EndTime = 3 };
  enum IntParam : std::size_t { Averaging = 1, StartTaper = 2, EndTaper = 3 };
};

// "subtracting average" with the median kind: the window in traces and samples, the time window
// and the taper length in samples (at both ends).
struct SubtractingMedianParams {
  enum FloatParam : std::size_t { Traces = 1, StartTime = 2, EndTime = 3, Samples = 4 };
  enum IntParam : std::size_t { Averaging = 1, Taper = 2 };
};

// "average xy-filter", "median xy-filter", "dilation xy-filter", "erosion xy-filter": the window
// in traces (x) and samples (y), the processed time window, and for dilation and erosion the
// structuring element (0 "3*3 disk/li." .. 5 "7*7 disk").
struct XYFilterParams {
  enum FloatParam : std::size_t { Traces = 1, Samples = 2, StartTime = 3, EndTime = 4 };
  enum IntParam : std::size_t { Element = 1 };
};

// "constrain borders": the margins in traces and samples by which the zero regions grow.
struct ConstrainBordersParams {
  enum FloatParam : std::size_t { Traces = 1, Samples = 2 };
};

// "average 3D-filter": the box sizes in voxels in time, inline and crossline (below 1 taken as 1).
struct Average3DFilterParams {
  enum FloatParam : std::size_t { Time = 1, Inline = 2, Crossline = 3 };
};

// "expand 3D-file": the factors along the lines and across them (nearest whole numbers, below 1
// taken as 1).
struct Expand3DFileParams {
  enum FloatParam : std::size_t { LineDirection = 1, AcrossLines = 2 };
};

// "semblance", "3D-semblance": the mode (0 semblance, 1 cross-sum, others unscaled semblance),
// 1 for the low-passed envelope, 1 for the 3D mode and 1 for "norm to 1"; the velocity of the
// hyperbolae, the full width of the distance window and the nominal frequency of the envelope.
struct SemblanceParams {
  enum IntParam : std::size_t { Mode = 1, Envelope = 2, ThreeD = 3, NormToOne = 4 };
  enum FloatParam : std::size_t { Velocity = 1, Width = 2, Frequency = 3 };
};

// "3D-project/reconstr.": the cell size in wavelengths (and periods in time) and the directions
// (0 "all", 1 "x,y", 2 "x,time", 3 "y,time"); the nominal frequency, the velocity and the two
// threshold factors, for the mean energy and for the mean envelope.
struct ProjectReconstruct3DParams {
  enum IntParam : std::size_t { CellSize = 1, Directions = 2 };
  enum FloatParam : std::size_t { Frequency = 1, Velocity = 2, EnergyFactor = 3, EnvelopeFactor = 4 };
};

// "compress", "compress 3D-file", "expand", "stack traces", "subtract traces": the factors in
// x (along the line) and y (samples; the line factor of "compress 3D-file", the traces per
// ensemble of "stack traces"), the start trace and the start sample (the start 2D-line of
// "compress 3D-file"), and for "expand" whether zeros are kept as missing values. The routine
// rounds FloatParams 1..4 into IntParams 1..4; IntParams 5 of "compress" keeps the trace increment.
struct CompressExpandParams {
  enum FloatParam : std::size_t {
    XFactor = 1,
    YFactor = 2,
    LineFactor = 2,
    TracesPerEnsemble = 2,
    StartTrace = 3,
    KeepZero = 3,
    StartSample = 4,
    StartLine = 4
  };
  enum IntParam : std::size_t { KeepTraceIncrement = 5 };
};

// "mov.window spectrum": the window width (time), every n. sample the windows are centred on,
// the start and end time of the centres; the zero-fill factor, 1 for one output profile per
// trace, and the analysed trace range (TraceRangeParams).
struct MovingWindowSpectrumParams {
  enum FloatParam : std::size_t { WindowWidth = 1, EveryNthSample = 2, StartTime = 3, EndTime = 4 };
  enum IntParam : std::size_t { FrequencyResampling = 1, EachTraceSeparately = 2 };
};

// "spectrum spikes": the detect-and-filter passes per trace, the detection threshold in percent
// of the reference amplitude and the width of the removed band (frequency unit); the
// calculation type (0 "normalization", 1 "no normalizat.").
struct SpectrumSpikesParams {
  enum FloatParam : std::size_t { MaxSpikes = 1, ThresholdPercent = 2, FilterWidth = 3 };
  enum IntParam : std::size_t { CalculationType = 1 };
  enum CalculationKind { Normalization = 0 };
};

// "dispersion curve": the trial phase velocities (smallest, largest, step) and the highest
// output frequency; 1 for slownesses as output samples, 1 for squared output values.
struct DispersionCurveParams {
  enum FloatParam : std::size_t { MinVelocity = 1, MaxVelocity = 2, VelocityIncrement = 3, MaxFrequency = 4 };
  enum IntParam : std::size_t { Slownesses = 5, Square = 6 };
};

// "XFlip-3DFile": the flip mode (0 every ensemble, 1 every even, 2 every odd one, 3 those of
// field record 32000). "resort-traceheader": the sort key (0 distance, 1 time collected, 2
// ensemble number). "resort-group": the traces combined and their trace number difference. The
// routine rounds the real parameters into the integer slots of the same number.
struct ReorderParams {
  enum FloatParam : std::size_t { FlipMode = 1, TracesCombined = 1, TraceDifference = 2 };
  enum IntParam : std::size_t { FlipModeUsed = 1, SortKey = 1, TracesCombinedUsed = 1, TraceDifferenceUsed = 2 };
};

// "split file": which ends are added to the split points (1 the last trace, 2 the first, 3 both).
struct SplitFileParams {
  enum FloatParam : std::size_t { FixedEnds = 3 };
};

// "speckle filter": the filter type (the window's item index 0 "Lee" .. 6 "cos-filter"), the
// cell size (window width in traces and samples) and the filter strength.
struct SpeckleParams {
  enum FloatParam : std::size_t { CellSize = 1, Strength = 2 };
  enum IntParam : std::size_t { FilterType = 1 };
};

// "texture attribute": the number of grey levels and the window size in samples and traces; the
// statistic (0 "uniformity", 1 "entropy", 2 "local homogeneity", 3 "local dissimilarity") and
// the neighbour directions used (1 = ticked).
struct TextureParams {
  enum FloatParam : std::size_t { GrayLevels = 1, WindowSamples = 2, WindowTraces = 3 };
  enum IntParam : std::size_t { Statistic = 1, Horizontal = 5, Vertical = 6, Diagonal45 = 7, Diagonal135 = 8 };
};

// "Yo-Yo section": the midpoint, the bin around it that the mean of shot y and receiver y must
// lie in, the traces per line part of the f-k separation and the velocity of the time shifts.
struct YoYoSectionParams {
  enum FloatParam : std::size_t { Midpoint = 1, BinSize = 2, LinePartTraces = 3, Velocity = 4 };
};

// "VSP corridor stack": 0 "stack" or 1 "only correction", 1 "no muting", the copies of the
// stacked trace, 0 for the velocity file of the data file's name, 1 "only fk-filtered upgoing
// waves"; the corridor width and the taper window (time).
struct VSPCorridorStackParams {
  enum FloatParam : std::size_t { CorridorWidth = 1, TaperWindow = 2 };
  enum IntParam : std::size_t { OnlyCorrection = 1, NoMuting = 2, Copies = 3, OtherVelocityFile = 4, UpgoingOnly = 5 };
};

// "suppress multiples": the time range and the time lag before the picked phase of the
// suppression, the number of multiples and the traces of the average; 1 "primary phase".
struct SuppressMultiplesParams {
  enum FloatParam : std::size_t { TimeRange = 1, TimeLag = 2, Multiples = 3, Traces = 4 };
  enum IntParam : std::size_t { PrimaryPhase = 1 };
};

// "data fusion": the damping in dB, the mixing time in % of the HF line's time range and the
// band-pass frequencies; 1 each for "subtract-mean(dewow)", "timezero correction", "high
// frequ.damping" and "bandpassfiltering".
struct DataFusionParams {
  enum FloatParam : std::size_t { Damping = 1, MixingTime = 2, MinFrequency = 3, MaxFrequency = 4 };
  enum IntParam : std::size_t { Dewow = 4, TimeZero = 5, HighFrequencyDamping = 6, Bandpass = 7 };
};

}  // namespace processing
