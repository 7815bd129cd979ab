#pragma once
// The shared state of the CMP velocity analysis: the acquisition geometry of the line, the
// model of the velocity analysis window and the ensemble files it walks, and what the analysis
// keeps between runs through the settings file. ResetVelocityState gives them their start-up
// values back.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/SharedStateRegistry.h"
#include "shell/profile/ShortString.h"
#include "velocity/AdaptationTable.h"
#include "velocity/CoreData.h"
#include "velocity/VelocityModelFiles.h"

namespace velocity {

// The per-trace acquisition geometry of the line in CMP processing: shot, receiver and
// midpoint coordinates, offsets, distances, field records and the four sorting numbers, each
// array indexed by trace 1..N of the current data file (index 0 unused), and what the
// numbering, the index file and the ensemble extraction keep beside them.

// One trace of an ensemble being gathered, with its four sorting numbers.
struct EnsembleEntry {
  int32_t TraceNumber = 0;
  int32_t ShotNumber = 0;
  int32_t ReceiverNumber = 0;
  int32_t CmpNumber = 0;
  int32_t OffsetNumber = 0;
};

struct CMPGeometryArrayState {
  bool CMPGeometryAllocated = false;
  int32_t TraceCount = 0;  // N at allocation
  std::vector<double> GeometryShotX, GeometryShotY;
  std::vector<double> GeometryReceiverX, GeometryReceiverY;
  std::vector<double> GeometryCmpX, GeometryCmpY;
  std::vector<double> GeometryOffset;    // horizontal shot-receiver distance
  std::vector<double> GeometryDistance;  // ProfileStart + (i - 1) * TraceIncrement
  std::vector<int32_t> GeometryFieldRecord;
  std::vector<int32_t> ShotNumbers, ReceiverNumbers, CmpNumbers, OffsetNumbers;  // 0: not numbered
  // For each trace k of the last extracted ensemble file, the data-file trace it came from.
  std::vector<int32_t> EnsembleTraceNumbers;
  // The traces of the ensemble gathered last, entries 1..size - 1 (index 0 unused).
  std::vector<EnsembleEntry> EnsembleLists;
  // Ranges of the sorting numbers: the first numbers are 1, a last number of 0 means that no
  // trace got a number of that kind.
  int32_t FirstShot = 1, LastShot = 0;
  int32_t FirstReceiver = 1, LastReceiver = 0;
  int32_t FirstCmp = 1, LastCmp = 0;
  int32_t FirstOffset = 1, LastOffset = 0;
  // The index file of the line and the number of traces written into it last.
  std::string CMPIndexFileName;
  int32_t CMPIndexTraceCount = 0;
  // Mean distance between the points of neighbouring ensembles ("mean CMP-incr.") and mean
  // offset step between neighbouring traces of an ensemble ("mean CMP-traceincr."), from the
  // last extraction.
  float MeanEnsembleIncrement = 0;
  float MeanEnsembleTraceIncrement = 0;
  // The geometry was edited (the trace header dialog's "apply") and not yet saved into the
  // trace headers.
  bool GeometryChanged = false;
};

// Shot, receiver and midpoint geometry of every trace of the current data file.
inline CMPGeometryArrayState CMPGeometryArrays;

// What the CMP velocity analysis keeps between runs through the settings file.

struct VelocitySettingsState {
  // Stored size of the CMP velocity analysis window; 0 leaves the size unchanged.
  int32_t SnvNmoWindowWidth = 0;
  int32_t SnvNmoWindowHeight = 0;
  int32_t ReflectionType = 0;  // reflection type of the analysis
};

// The window size and reflection type of the CMP velocity analysis.
inline VelocitySettingsState VelocitySettings;

// The adaptation table and its count of entries in use (1..AdaptationCount); the count is not
// stored in the files, it is derived on loading. The table starts zeroed.
struct AdaptationState {
  AdaptationTableRecord AdaptationTable{};
  int32_t AdaptationCount = 0;
};

// The one adaptation table of the program, shared by every window that adapts velocities.
inline AdaptationState Adaptations;

// The values of the 2D window's hyperbola panel that the adaptation curves, the table edits and
// the velocity interpolation work with (the panel's start values).
struct HyperbolaParameterState {
  float HyperbolaVelocity = 0.1F;  // display velocity unit; x-distance tool: the distance
  int32_t HyperbolaWidth = 50;     // one-sided width in traces
  float HyperbolaRadius = 0;       // radius of the target
  float HyperbolaAngle = 90;       // crossing angle of the target in degrees, 0..90
  float HyperbolaChangePercent = 10;  // step of the interactive parameter change
  float HyperbolaXWeight = 1;         // x-weight of the 2D velocity model
};

// The hyperbola panel's values.
inline HyperbolaParameterState HyperbolaParameters;

// The names of the 1D velocity files (in the project's ROHDATA folder) of the current 2D
// velocity model, loaded by Read2DModelFile and read by the steps that take their velocities
// from it; at most 500.
inline std::vector<std::string> TwoDModelNames;

// The core table and what the core tools keep beside it.
struct CoreTableState {
  std::vector<CoreDataRecord> Cores = std::vector<CoreDataRecord>(MaxCores + 1);  // 1..500
  // The core layer chosen with the mouse, drawn hatched; 0 none.
  int32_t SelectedCore = 0;
  int32_t SelectedCoreLayer = 0;
  // The receiver x/y of every trace of the data file last assigned to, kept while the file
  // (name, size, time, trace count and record length) stays the same.
  std::string ReceiverFile;
  int64_t ReceiverFileSize = -1;
  platform::FileTime ReceiverFileTime{};
  int32_t ReceiverTraceCount = 0;
  int32_t ReceiverRecordLength = 0;
  std::vector<double> ReceiverX, ReceiverY;  // index 0 unused
  // The trace found for each core position (x, y) with these receivers and AssignmentLimit as
  // the largest distance; emptied when the receivers are read again or the limit changes, so
  // that a replot rereading the same core file does not search the traces again.
  double AssignmentLimit = -1;
  std::map<std::pair<double, double>, int32_t> AssignedTraces;
  // The core file last read without a message, its content and its cores as read (before any
  // assignment or edit): reading the same content again takes the cores from here.
  std::string ReadFile;
  std::string ReadFileContent;
  std::vector<CoreDataRecord> ReadCores;
};

// The cores of the core file in use, shared by every window that shows or edits cores.
inline CoreTableState CoreTable;

// The core options of the global settings dialog ("core parameters") that the core tools read.
struct CoreOptionState {
  int32_t CoreQuality = 0;  // 0 "ignore", 1 "show" (a quality bar), 2 "use f.colors"
  bool UseXYTraceHeaderCoordinates = false;  // "use xy-traceh.coord."
  bool SaveCoreFile = true;                  // "save corefile"
  bool SaveVLAFile = true;                   // "save VLA-file"
  bool SaveVel2DMFiles = true;               // "save vel, 2dm-files"
  bool CoreAutoLoad = false;                 // "autom.load"
};

// The core options as the global settings dialog shows them.
inline CoreOptionState CoreOptions;

// Called after a core option was changed outside the global settings window (the 2D window's
// "auto"), so that the window's boxes show it. Not reset with the shared state: the settings
// window sets it at its creation and clears it when it goes.
inline std::function<void()> CoreOptionsChanged;

// The layered 1D model of the CMP velocity analysis window, which the velocity routines and
// other windows read too: points 1..ModelPointCount carry the layer velocities (layer k is
// point 2k - 1 at its top and 2k at its bottom, in the display velocity unit and the distance
// unit), point ModelPointCount + 1 is the bottom of the model. The undo copy is taken when a
// mouse edit starts and at the window's first show; the layer table (indexed by layer) is
// recomputed whenever the travel-time curves are drawn. Kept when the window closes.
struct NmoModelState {
  VelocityPointArray ModelVelocities{};
  VelocityPointArray ModelDepths{};
  int32_t ModelPointCount = 0;
  std::string ModelFileName;  // the 1D velocity file the model came from; empty: none
  std::string ModelTitle;
  shell::ShortString ModelDimension;
  float ModelPosition = 0;          // position of the model along the profile
  float ModelSecondCoordinate = 0;  // second coordinate of the file's position line
  std::string SecondModelFileName;  // shown as the second model; empty: none
  VelocityPointArray UndoModelVelocities{};
  VelocityPointArray UndoModelDepths{};
  int32_t UndoModelPointCount = 0;
  VelocityPointArray LayerThickness{};      // base distance units, never negative
  VelocityPointArray LayerVelocity{};       // internal velocity unit
  VelocityPointArray LayerMeanVelocity{};   // vrms or mean velocity down to the layer's bottom
  VelocityPointArray LayerHeterogeneity{};  // vrms^2 / vmean^2 - 1 with "long offset approx."
  VelocityPointArray LayerDipAngle{};       // degrees, of the layer's bottom
};

// The velocity analysis window's model and layer table.
inline NmoModelState NmoModel;

// The ensemble files that the 2D window's CMP velocity analysis wrote into ROHDATA for the
// velocity analysis window to walk with "next" and "back": names without folder and
// extension, entries 1..EnsembleFileCount (index 0 unused), the entry shown and the name of the
// gather in the window (the model of the current CMP is looked up by it).
struct CmpWalkState {
  std::vector<std::string> EnsembleFileList = std::vector<std::string>(1);
  int32_t EnsembleFileCount = 0;
  int32_t EnsembleIndex = 0;
  std::string CurrentDataName;
};

// The walk through the ensemble files.
inline CmpWalkState CmpWalk;

// The two percent spins of the global settings' CMP group that the velocity analysis window's
// layout reads: "NMO scale" (NMO-corrected view width) and "analysis scale" (analysis image
// width), each in percent of the data image width. The settings window mirrors its spins here.
struct CmpDisplayFactorState {
  int32_t CMPNMOEnsemblesFactor = 100;
  int32_t CMPAnalysisFactor = 100;
};

// The layout's view widths as the global settings show them.
inline CmpDisplayFactorState CmpDisplayFactors;

// Every instance above back to its start-up value.
inline void ResetVelocityState() {
  CMPGeometryArrays = {};
  VelocitySettings = {};
  Adaptations = {};
  HyperbolaParameters = {};
  TwoDModelNames.clear();
  CoreTable = {};
  CoreOptions = {};
  NmoModel = {};
  CmpWalk = {};
  CmpDisplayFactors = {};
}

inline const bool VelocityStateResetRegistered = platform::RegisterSharedStateReset(&ResetVelocityState);

}  // namespace velocity
