#pragma once
// The shared state of the profile being worked on: the header globals, the trace last read or
// written, the processing step being set up or run, and the backup of the input profile's
// header values. Profile access is not reentrant: routines that work on a second file save and
// restore these around that work. ResetProfileState gives them their start-up values back.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/SharedStateRegistry.h"
#include "shell/profile/ProcessingStepRecord.h"
#include "shell/profile/ShortString.h"
#include "shell/profile/TraceRecord.h"

namespace shell {

// --- Header globals ---------------------------------------------------------------------------
// The file header of the profile being worked on, unpacked into plain values. ReadFileHeader
// fills them from a header file, WriteFileHeader packs them into a fresh record; dialogs and
// processing steps change them in between. They are the only description of the active profile
// that the rest of the program uses.

// Lower and upper value of one colour class (16-bit each, as stored).
struct ColorClassBound {
  int16_t Lower = 0;
  int16_t Upper = 0;
};

inline constexpr int NumberOfColorClasses = 16;
inline constexpr int NumberOfCommentPieces = 12;  // two comment lines of six 20-character pieces
inline constexpr int NumberOfGainPoints = 8;
inline constexpr int NumberOfDataSlots = 12;      // display slots of the analysis windows

struct FileHeaderGlobals {
  // --- Texts of the record (at most 20 characters each) ------------------------------------
  ShortString ProfileName;
  ShortString ProfileDirection;  // axis letter the line runs along: "X", "Y" or "Z"
  ShortString ProfileConstant;   // axis letter held constant across the line
  ShortString SortingType;       // "ZERO-OFFSET", ...
  ShortString ReservedText1;     // carried from file to file unchanged
  ShortString AcquisitionDate;
  ShortString UtmZone;           // "utm01n" ... "utm60s"
  ShortString PlotMode;          // "Pointmode" or "Wigglemode"
  ShortString PlotSubMode;       // "LINIE", ...
  ShortString FileNameSpec;      // "original name", "automatic name", "manual input", ...
  ShortString DistanceDimension; // distance unit: "METER", "CM", "MM", "INCH", "FOOT", ...
  ShortString TimeDimension;     // unit of the sample axis: "ns", "ms", ... or a distance unit
  ShortString ReservedText2;     // carried unchanged
  std::string XAxisText;         // axis titles; the first 20 characters are stored
  std::string YAxisText;
  ShortString ValueDimension;    // unit of the sample values ("AMPLITUDE")
  ShortString SourceFileName;    // input file the profile was made from

  // --- Counts and codes ---------------------------------------------------------------------
  uint16_t NumberOfSamples = 0;  // samples per trace, at most 65500
  int32_t NumberOfTraces = 0;
  int32_t HeaderTraceCount = 0;  // the full trace count stored at 484 (mirrors NumberOfTraces)
  int32_t WiggleFill = 0;
  int32_t WiggleScaleNorm = 0;
  int32_t ReservedInt1 = 0;
  int32_t LineNumber = 0;
  int32_t WiggleClip = 0;        // percent, 1..100
  int32_t DataFormat = 0;        // trace record format 0..3
  int32_t ReservedInt2 = 0;
  int32_t FormatMarkerMode = 0;  // 1: any non-zero trace marker counts; 0: only markers above 100
  int32_t GainCount = 0;         // used gain points, 0..8
  int32_t DataType = 0;          // 0 constant offset ... 7 single shot borehole with xyz
  int32_t ImportFormat = 0;      // instrument format the profile was converted from

  // --- Increments, ranges and coordinates ---------------------------------------------------
  float TraceIncrement = 0;  // distance between traces (distance units)
  float TimeIncrement = 0;   // sample interval (time units)
  float TimeRange = 0;
  double StartTime = 0;      // time of the first sample
  float MarkDistance = 0;
  float WiggleScale = 0;
  float InputScaling = 0;
  double XStart = 0, YStart = 0, ZStart = 0;  // profile start
  double XEnd = 0, YEnd = 0, ZEnd = 0;        // profile end
  float PlotScale = 0;
  float ShotPosition = 0;
  float SRDistance = 0;        // source-receiver distance
  float NominalFrequency = 0;
  float LineIncrement = 0;     // distance between parallel lines
  float CMPBinSize = 0;
  float OffsetBinSize = 0;
  float AmplitudeZeroLevel = 0;
  float ShotOffset = 0;
  float ScansPerSecond = 0;
  float ChannelNumber = 0;

  // --- Arrays (indexed from 1, element 0 unused) ----------------------------------------------
  std::array<ColorClassBound, NumberOfColorClasses + 1> ColorClassBounds{};
  std::array<ShortString, NumberOfCommentPieces + 1> CommentLines{};
  std::array<std::string, 3> CommentText{};  // lines 1 and 2: pieces 1-6 and 7-12 joined
  std::array<float, 2 * NumberOfGainPoints + 1> GainCurve{};  // 1..8 times, 9..16 gains in dB
  ProcessingFlow ProcessingHistory{};

  // --- Derived when a header is read --------------------------------------------------------
  ShortString DistanceUnitShort;  // "m" for "METER", otherwise the distance unit
  bool VerticalAxisIsTime = true; // false when the sample axis is a depth axis
  double ProfileStart = 0;        // distance of trace 1 along the profile
  double ProfileEnd = 0;          // distance of the last trace
  double ConstantStart = 0;       // start and end of the constant axis
  double ConstantEnd = 0;
  ShortString VelocityDimension;  // velocity unit derived from the time and distance units

  // --- Header files and data files of the profiles being worked on ----------------------------
  std::string HeaderFileName;        // primary profile: read source 0, first target with Both
  std::string HeaderFileName2;       // secondary profile: source 1, second target with Both
  std::string HeaderFileName3;       // source 2
  std::string HeaderFileName4;       // source 3
  std::string OutputHeaderFileName;  // target of a processing or conversion output
  std::array<std::string, NumberOfDataSlots + 1> DataFileNames{};  // data file of each slot 1..12
  bool HeaderReadError = false;      // the last ReadFileHeader read nothing
  bool ShowErrorMessages = true;     // when false, a failed header read shows no message
  // Set by every header read; the import warns once about the comment-marker limit and clears it.
  bool MarkerLimitWarningArmed = true;
  // State of the global settings' check box "check disk space": the write routines check the
  // free space of the target's file system before writing.
  bool CheckDiskSpace = false;
};

// The header of the profile being worked on.
inline FileHeaderGlobals FileHeader;

// --- Trace globals ----------------------------------------------------------------------------

// Sample arrays passed between routines: indices 1..65500 used, index 0 unused.
inline constexpr std::size_t SampleArraySize = 65537;
using SampleArray = std::array<float, SampleArraySize>;

struct TraceGlobals {
  // Header of the last trace read or of the trace being written, with room for 65500 16-bit
  // samples; after reading a format-2 or format-0 trace its Samples hold the stored samples.
  TTraceRecord TraceHeader{};
  // Samples of the last trace read, 1-based.
  SampleArray TraceBuffer{};
  // The last record read or written in formats 3, 0 and 1.
  TTraceRecord3 Format3Record{};
  TTraceRecord0 Format0Record{};
  TTraceRecord1 Format1Record{};
  // The usual failure flag passed to WriteTrace.
  bool WriteError = false;
};

// The trace last read or written, in every record format.
inline TraceGlobals Traces;

// --- Processing step --------------------------------------------------------------------------

struct ProcessingStepGlobals {
  ProcessingStep CurrentStep;
  // Filled by a step routine from CurrentStep and appended to the processing history of the
  // output header just before that header is written.
  ProcessingStepRecord CurrentHistoryEntry;
  // Number of used entries of the flow last appended to.
  int32_t HistoryStepCount = 0;
};

// The step being set up or run and the history entry made of it.
inline ProcessingStepGlobals StepGlobals;

// --- Input header backup ----------------------------------------------------------------------
// The header values that describe the input profile. Routines that rewrite the header globals
// for an output file (processing steps, exports, prints) save them first and restore them
// afterwards, on every path; the processing steps read the backup as the values of their input
// profile.

struct InputHeaderGlobals {
  float InputTraceIncrement = 0;
  float InputTimeIncrement = 0;
  int32_t InputNumberOfSamples = 0;
  int32_t InputNumberOfTraces = 0;
  double InputStartTime = 0;
  uint32_t InputDataFormat = 0;
  ShortString InputProfileDirection;
  ShortString InputProfileConstant;
};

// The backup set of the input profile, written only by SaveFileHeaderGlobals.
inline InputHeaderGlobals InputHeader;

// Every instance above back to its start-up value.
inline void ResetProfileState() {
  FileHeader = {};
  Traces = {};
  StepGlobals = {};
  InputHeader = {};
}

inline const bool ProfileStateResetRegistered = platform::RegisterSharedStateReset(&ResetProfileState);

}  // namespace shell
