#pragma once
// The shared state of the modelling window and the refraction travel-time analysis: their
// settings, how the modelling window was opened, the layer model with its parameter records and
// the window's controls that the model routines read, the travel-time sets and the travel-time
// window's view and file state.
// ResetModellingState gives it its start-up values back.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <functional>
#include <memory>

#include "modelling/FDParameters.h"
#include "modelling/ModelRecord.h"
#include "modelling/RayTracingRecord.h"
#include "modelling/TomographyRecord.h"
#include "shell/profile/ProfileState.h"
#include "pickfiles/PickRecord.h"
#include "platform/Canvas.h"
#include "platform/FileSystem.h"
#include "platform/SharedStateRegistry.h"

namespace modelling {

// What the modelling window and the refraction travel-time analysis keep between runs through
// the settings file. A stored size of 0 leaves the window's size unchanged when it is shown.

struct ModellingSettingsState {
  int32_t ModellingWindowWidth = 0;
  int32_t ModellingWindowHeight = 0;
  // The modelling window's check box "raster" (CheckDoRaster): the model is rastered.
  bool CheckDoRaster = true;
  int32_t SecondaryCoordinates = 0;  // the modelling window's choice of secondary coordinates
  int32_t TravelTimeWindowWidth = 0;
  int32_t TravelTimeWindowHeight = 0;
};

// The window sizes and choices of the modelling and travel-time windows.
inline ModellingSettingsState ModellingSettings;

// How the window was opened: 0 by the main window (set by its launcher before each showing);
// 1 and 2 by the wavefront inversion of the travel-time analysis.
inline int32_t ModellingOpenMode = 0;

// The modelling window's finite-difference parameter record.
inline TFDParameterRecord FDParameters;

// --- The layer model and its parameter records ------------------------------------------------

// The model being edited; nullptr until the modelling window allocates it (AllocateModelData).
inline std::unique_ptr<TModelRecord> ModelData;
// The state "Undo" returns to; allocated by the first ClearModelLayers, kept from then on.
inline std::unique_ptr<TModelRecord> UndoModelData;
// The actual layer, 1..500 (any other value: none).
inline int32_t ActLayer = 0;
// The layer whose points the model table window last showed (0: none).
inline int32_t TableLayer = 0;
// The parameter values given to new points.
inline TLayerPoint PointDefaults;
// The parameters of the last placed body's upper boundary ("in circle" / "in rectangle"), which
// the table window's default grid shows for bodies.
inline TLayerPoint ObjectInsideValues;
// The parameters below the last placed body ("out(below)").
inline TLayerPoint ObjectBelowValues;
// The parameter column (0..2) chosen in the title row of the table window's default grid.
inline int32_t MarkedParameterColumn = 0;
// Set when the model table window is activated, cleared when the modelling window is.
inline bool ModelTableActive = false;
// The modelling window's tomography parameter record.
inline TTomographyRecord TomographyParameters;
// The ray-tracing parameters of the ray panel.
inline TRayTracingRecord RayParameters;
// The .FDR file of the loaded model.
inline std::string FDRFileName;
// The model file last chosen in the load dialog.
inline std::string ModelFileName;
// The nominal frequency shown in the finite-difference panel (MHz for electromagnetic types).
inline float FDNominalFrequency = 0;
// 1 while the model type is 12 (SH), else 0.
inline int32_t SHModelMode = 0;
// The digitized source signal of the last .FDR written with signal type 3, samples 1..n
// (n: shell::FileHeader.NumberOfSamples as that write left it).
inline shell::SampleArray DigitizedSignal{};
inline constexpr int32_t DefaultRasterValueWidth = 12;
// Characters of one value in the raster text files (12 or 8): set by the raster check from the
// velocity raster, back to 12 when the rasteriser writes new rasters.
inline int32_t RasterValueWidth = DefaultRasterValueWidth;
// The y extent of a three-dimensional finite-difference run, set with its raster counts.
inline float FD3DYRange = 0;
// The travel-time data file of the tomography (empty: none chosen).
inline std::string TomographyDataFileName;
// Set while the reflector adaptation iterates: the rasterisations it runs show no progress.
inline bool AdaptationRunning = false;
struct RasterizationSession;
// The raster files (and fluctuation files, or the data file) that a rasterisation keeps open
// from its first call to its last, one call per y slice; empty between runs.
inline std::shared_ptr<RasterizationSession> RasterSession;
// The whole millions subtracted from the x coordinates of the loaded tomography data (0: none).
inline double TomographyDataXOffset = 0;
// The length factor of a running tomography (1, 0.001 or 1000), so that it computes with values
// near 1; its outputs divide lengths by it again.
inline float LengthScale = 1;

// The modelling window's controls that the model routines read, kept current by the window.
struct ModellingControlState {
  bool WindowCreated = false;  // the modelling window exists
  bool TopographyBox = false;  // "topography": layer 1 is the topography
  bool FD3DCheckBox = false;   // "3D-FD": a three-dimensional finite-difference run
  std::string FileNameEdit;    // the model name
  bool FDButtonDown = false;          // the "FD" panel button is down
  bool TomographyButtonDown = false;  // the tomography panel button is down
  bool Tomo3DCheckBox = false;        // "3D-tomography"
  std::string FinalModelEdit;         // the tomography's final model name
  bool Ray3DCheckBox = false;         // "3D-ray"
  // The ray method "type:": 0 "network", 1 "FD-Vidale", 2 "wavefront-inversion".
  int32_t RayTracingTypeIndex = 0;
  // What the ray run computes ("calculate:"): "single shot", "several shots", "data
  // traveltimes" or "exploding reflector".
  std::string RayOutputType = "single shot";
  std::string RayFileNameEdit;  // the ray output name
  // Depth types of the source and of the receivers: "value", "topog.", "2.layer" .. "5.layer".
  std::string RaySourceZType = "value";
  std::string RayRecZType = "value";
  bool PodvinCheckBox = false;       // "podvin"
  std::string RayScanning = "low";  // discretisation: "low", "med." or "high"
  // "LayerTypeBox": 0 "layer", 1 "circle", 2 "rectangle", 3 "triangle", 4 "lens".
  int32_t LayerTypeBox = 0;
  // "SetChangeBox": 0 "set point", 1 "change p.", 2 "remove p. ", 4 edit layer.
  int32_t SetChangeBox = 0;
  bool RayParameterMenu = false;  // the menu item "rayParameter1" is checked
  // Set while the ray method shows "network": parameters below 1e-8 become 0.
  bool ForceZeroParameters = false;
};

// The mirrored controls of the modelling window.
inline ModellingControlState ModellingControls;

// What the model routines ask of the modelling window and the model table window, which stand
// above them: the windows set these hooks when they are created and clear them when they go.
// Unset hooks do nothing.
struct ModellingHandOverHooks {
  // Creates the model table window (owned by the modelling window) and shows it, when it does
  // not exist yet.
  std::function<void()> OpenModelTable;
  // Refills the table window's point grid from the actual layer (marks kept), creating the
  // window when it does not exist yet.
  std::function<void()> RefreshModelTable;
  // Takes the table window's point grid and layer controls back into its layer and redraws.
  std::function<void()> TakeBackModelTable;
  // Shows the y range of RayParameters in the 3D ray-tracing edits "ymin" and "ymax".
  std::function<void()> ShowRayYRange;
  // Shows the model type of ModelData in the "wavetype" box with the items and panels it takes.
  std::function<void()> ShowModelTypeBox;
  // After a model was loaded with its companions: shows the boundary, source, signal and output
  // types and the nominal frequency of FDParameters, the stability figures, sets the plot to
  // the model bounds, the "altitude" box from the model, shows every record in the panels and
  // redraws.
  std::function<void()> ShowLoadedModel;
  // Rebuilds the model and travel-time pictures of the modelling window (RedrawModel on the
  // window's two pictures): remove points outside, set the top layer, draw the tomography data
  // rays, start on new pictures.
  std::function<void(bool removeOutside, bool setTopLayer, bool drawDataRays, bool newPicture)> RedrawModel;
  // Recomputes the finite-difference stability figures and shows them in the FD panel.
  std::function<void()> ShowFDStability;
  // Enables (true) or disables the modelling window while a rasterisation runs.
  std::function<void(bool enabled)> EnableModellingWindow;
};

// The hooks of the modelling and table windows. Not reset with the shared state: the windows
// install them at their creation and clear them when they go, so they follow the windows' life.
inline ModellingHandOverHooks ModellingHandOver;

// --- Refraction travel times -------------------------------------------------------------------
// A travel time is one pick entry: Code is the layer the pick is assigned to (0 none),
// ProfileNumber its shot number. Each set carries its count beside it.

// The sets of the travel-time window by their index into TravelTimeSets.
inline constexpr int32_t TravelTimesSet = 0;        // the travel times shown, edited and analysed
inline constexpr int32_t UndoTravelTimesSet = 1;    // snapshot taken before a change, for Undo
inline constexpr int32_t WorkTravelTimesSet = 2;    // scratch set of the re-sorts
inline constexpr int32_t SecondTravelTimesSet = 3;  // second travel times drawn for comparison

struct TravelTimeSetState {
  std::array<picks::TotalLineGraphRecord, 4> TravelTimeSets{};
  std::array<int32_t, 4> TravelTimeSetCounts{};
  // The combined forward/reverse curve of the actual layer, which the modelling window reads.
  picks::TotalLineGraphRecord CombinedTravelTimes;
  int32_t CombinedTravelTimeCount = 0;

  picks::TotalLineGraphRecord& TravelTimes() { return TravelTimeSets[TravelTimesSet]; }
  int32_t& TravelTimeCount() { return TravelTimeSetCounts[TravelTimesSet]; }
  picks::TotalLineGraphRecord& SecondTravelTimes() { return TravelTimeSets[SecondTravelTimesSet]; }
  int32_t& SecondTravelTimeCount() { return TravelTimeSetCounts[SecondTravelTimesSet]; }
};

// The four sets of the travel-time window and the combined curve.
inline TravelTimeSetState TravelTimeData;

// What the travel-time window keeps between openings: the numbers of its edits, the ranges and
// scales of its plot (single precision, data units of the loaded set), the receiver line the
// distance axis follows, and the files of the last load. Only the sets are emptied at closing.
struct TravelTimeWindowState {
  int32_t ActLayerNumber = 0;      // the layer the picks are assigned to
  int32_t ForwardShotNumber = 0;
  int32_t ReverseShotNumber = 0;
  int32_t LastShotNumber = 0;      // shot number of the last entry drawn
  float ReductionVelocity = 0;     // distance units per time unit; 0 none
  float PlotDistanceStart = 0;     // visible ranges
  float PlotDistanceEnd = 0;
  float PlotTimeStart = 0;
  float PlotTimeEnd = 0;
  float FullDistanceStart = 0;     // whole ranges
  float FullDistanceEnd = 0;
  float FullTimeStart = 0;
  float FullTimeEnd = 0;
  float DistancePerPixel = 0;
  float TimePerPixel = 0;
  int32_t PlotWidthPixels = 0;
  int32_t PlotHeightPixels = 0;
  // Margins of the plot in the window's picture (the axes' room), pixels.
  int32_t PlotMarginLeft = 0;
  int32_t PlotMarginTop = 0;
  int32_t PlotMarginBottom = 0;
  // Origin of the distance axis: the receiver line starts at (ReceiverLineStartX,
  // ReceiverLineStartY) at the distance DistanceOrigin.
  float ReceiverLineStartX = 0;
  float ReceiverLineStartY = 0;
  float ReceiverMaxX = 0;
  float ReceiverMaxY = 0;
  float DistanceOrigin = 0;
  bool ManualZoomActive = false;
  bool MouseDragging = false;
  // Shot-number limits of the combination; the start values of the move panel's shot range.
  int32_t MinShotNumber = 0;
  int32_t MaxShotNumber = 0;
  // Set while the combined curve is generated or balanced: the plot writes its read-out.
  bool CombineReadoutActive = false;
  // Assigning with the mouse: the last two picks assigned (1-based, 0 none), the shot of the
  // last, and the clicks since the last interpolation.
  int32_t LastAssignedPick = 0;
  int32_t PreviousAssignedPick = 0;
  int32_t LastAssignedShot = 0;
  int32_t AssignClickCount = 0;
  // Moving a range of picks in time (change mode) and a branch of the combined curve.
  bool ChangeRangeMarked = false;
  int32_t ChangeRangeFirst = 0;
  int32_t ChangeRangeLast = 0;
  bool CombinedMoveActive = false;
  int32_t CombinedMoveFirst = 0;
  int32_t CombinedMoveLast = 0;
  int32_t MovedCombinedShot = 0;
  float MoveLastTime = 0;          // time at the previous mouse position while moving
  int32_t MouseMoveCount = 0;      // mouse moves; a drag redraws on every PlotDelay-th
  float MouseDownDistance = 0;     // data position of the mouse-down point
  float MouseDownTime = 0;
  int32_t MouseDownX = 0;          // pixels of the zoom rectangle and the rubber line
  int32_t MouseDownY = 0;
  int32_t MouseLastX = 0;
  int32_t MouseLastY = 0;
  float CursorDistance = 0;        // data position of the last mouse move
  float CursorTime = 0;
  float HorScrollStep = 0;         // data units per scroll-bar position after a zoom
  float VerScrollStep = 0;
  // Zero travel times were inserted: a reload inserts them again.
  bool ZeroTravelTimesInserted = false;
  // The files of the last load or reload and their format (the open dialog's filter index),
  // which the next reload reads again.
  std::vector<std::string> LastLoadedFiles;
  int32_t LastLoadFormat = 1;
  // Filter index the open dialog shows next.
  int32_t OpenDialogFilterIndex = 1;
};

// The travel-time window's numbers, view and last load.
inline TravelTimeWindowState TravelTimeWindow;

// The global settings' travel-time boxes, mirrored here for the sort and the modelling window.
struct TravelTimeOptionState {
  bool ModUseCodeForTravelTimeDiscrimation = false;  // "use code f.discr.": a shot's picks by code
  bool ModUseShotForTravelTimeDiscrimation = true;   // "use shot f.discr."
};

// The travel-time boxes of the global settings.
inline TravelTimeOptionState TravelTimeOptions;


// --- The model picture and the travel-time picture -------------------------------------------

// Where the model picture shows the model: the model window of the "xmin" .. "zmax" edits, the
// shown window (smaller after zooming), their units per pixel, the drawing area and the time
// axis of the travel-time picture.
struct ModelPlotState {
  float ModelXMin = 0, ModelXMax = 0, ModelZMin = 0, ModelZMax = 0;
  float PlotXMin = 0, PlotXMax = 0, PlotZMin = 0, PlotZMax = 0;
  float PlotXScale = 0, PlotZScale = 0;    // units per pixel of the shown window
  float ModelXScale = 0, ModelZScale = 0;  // units per pixel of the model window
  int32_t PlotAreaWidth = 0;               // pixels of the drawing area
  int32_t PlotAreaHeight = 0;
  int32_t ModelMarginRight = 0;            // room of the altitude axis
  float TimeMin = 0, TimeMax = 0;          // travel-time axis, time unit of the model type
  float TimeScale = 0;                     // time units per pixel
  float ReductionVelocity = 0;             // of the travel times; 0 none
};

// The view of the modelling window's pictures.
inline ModelPlotState ModelPlot;

// The travel-time projections of the radio group "traveltimes".
inline constexpr int32_t XProjection = 0;
inline constexpr int32_t YProjection = 1;
inline constexpr int32_t ZProjection = 2;

// The modelling window's "View" menu and the controls of its pictures, kept current by the
// window.
struct ModelViewState {
  bool ModelPoints = true;               // "model&points"
  bool ModelLayers = true;               // "model&layers"
  bool ModelParameters = true;           // "modelparameters"
  bool ShowAdditionalModels = false;     // "show &additional models"
  bool Show1DModels = false;             // "show &1D models"
  bool ShowAdditionalRasterFile = false; // "show additional rasterfile"
  bool CoreData = false;                 // "core data/1D-models"
  bool DataTravelTimes = false;          // "&data traveltimes"
  bool CalcTravelTimes = false;          // "&calc. traveltimes"
  bool CalcRays = false;                 // "calc. ra&ys"
  std::vector<std::string> AdditionalModelFiles;  // of the additional-models dialog, in order
  std::vector<std::string> OneDModelFiles;        // the chosen 1D velocity files
  std::string CoreDataFile;                       // the core file of "core data/1D-models"
  bool AdaptReflectorDown = false;       // the "adapt reflector" tool button, down and enabled
  bool ColoredDataRays = false;          // "colored" of the show-rays group
  bool OnlyShotReceiver = false;         // "only shot/rec."
  bool SecondCoordinateY = false;        // "sec.coord." on "y-coord."
  int32_t TravelTimeProjection = XProjection;  // "traveltimes"
  int32_t HighlightedShot = 0;           // "highlighted shot"; <= 0 none
  bool HideOtherShots = false;           // "hide other shots"
  bool ShowCalcTravelTimeLines = true;   // "sho&w calc. traveltimelines"
  bool ShowCalcTravelTimePoints = true;  // "show calc. traveltimepoints"
  bool ShowDataTravelTimeLines = true;   // "show data traveltimelines"
  bool ShowDataTravelTimePoints = true;  // "show data traveltimepoints"
  bool ColorRaysOnDt = false;            // "color rays on dt's"
  bool ColorRaysPanelVisible = false;    // its panel is shown
  int32_t ColorRaysFactor = 100;         // % of the RMS difference drawn green
  bool DifferencesByProjection = false;  // "calculate traveltime &differences using actual coord.projection"
  float TravelTimeTolerance = 0;         // matching tolerance last entered for the differences
};

// The view switches of the modelling window.
inline ModelViewState ModelView;

// The colours of shots and ray files: number n takes entry n mod 10, entry 10 for 0.
inline constexpr std::array<platform::Color, 10> ShotColors{
    platform::clGreen,  platform::clBlue,  platform::clFuchsia, platform::clRed,  platform::clPurple,
    platform::clOlive,  platform::clAqua,  platform::clMaroon,  platform::clLime, platform::clBlack};

// The travel times the modelling window compares: those of the last ray tracing run and those
// loaded from a pick file, and the ray files of that run (<project>/ASCII/<name>.NRA).
struct ModelTravelTimeState {
  picks::TotalLineGraphRecord CalcTravelTimes;
  int32_t CalcTravelTimeCount = 0;
  picks::TotalLineGraphRecord DataTravelTimes;
  int32_t DataTravelTimeCount = 0;
  std::vector<std::string> RayFileNames;
};

// The modelling window's travel-time sets and ray files.
inline ModelTravelTimeState ModelTravelTimes;

// One point of a calculated ray in the model picture.
struct RayPlotPoint {
  float X = 0;
  float Z = 0;
  int16_t Shot = 0;       // ray-file number, or shot counted within a single file
  uint16_t RayIndex = 0;  // running number of the point's ray
};

inline constexpr int32_t MaxRayPlotPoints = 65500;

// The rays of the current ray files, read at the first redraw after they changed. Complete is
// cleared when the window is created, when a ray run computes new rays and when travel times
// are loaded.
struct RayPlotBufferState {
  std::vector<RayPlotPoint> Points;  // at most MaxRayPlotPoints
  bool Complete = false;
  // The rays of the last drawing coloured on travel-time differences, by colour.
  int32_t GreenRays = 0;
  int32_t BlueRays = 0;
  int32_t RedRays = 0;
};

// The modelling window's ray cache.
inline RayPlotBufferState RayPlotBuffers;

// The additional models as last read, each kept while its file's stamp stays the same, so a
// redraw reads a model file only when it changed.
struct AdditionalModelEntry {
  std::string FileName;
  platform::FileStamp Stamp;
  std::unique_ptr<TModelRecord> Model;
};
struct AdditionalModelCacheState {
  std::vector<AdditionalModelEntry> Entries;
  int32_t ReadCount = 0;  // model files read into the cache since the start
};

// The additional models of the model picture.
inline AdditionalModelCacheState AdditionalModelCache;

// Every instance above but ModellingHandOver back to its start-up value.
inline void ResetModellingState() {
  ModellingSettings = {};
  ModellingOpenMode = 0;
  FDParameters = {};
  ModelData.reset();
  UndoModelData.reset();
  ActLayer = 0;
  TableLayer = 0;
  PointDefaults = {};
  ObjectInsideValues = {};
  ObjectBelowValues = {};
  MarkedParameterColumn = 0;
  ModelTableActive = false;
  TomographyParameters = {};
  RayParameters = {};
  FDRFileName.clear();
  ModelFileName.clear();
  FDNominalFrequency = 0;
  SHModelMode = 0;
  DigitizedSignal.fill(0.0F);
  RasterValueWidth = DefaultRasterValueWidth;
  FD3DYRange = 0;
  TomographyDataFileName.clear();
  TomographyDataXOffset = 0;
  AdaptationRunning = false;
  RasterSession.reset();
  LengthScale = 1;
  ModellingControls = {};
  TravelTimeData = {};
  TravelTimeWindow = {};
  TravelTimeOptions = {};
  ModelPlot = {};
  ModelView = {};
  ModelTravelTimes = {};
  RayPlotBuffers = {};
  AdditionalModelCache = {};
}

inline const bool ModellingStateResetRegistered = platform::RegisterSharedStateReset(&ResetModellingState);

}  // namespace modelling
