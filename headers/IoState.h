#pragma once
// The shared state of the imports and exports: the settings they keep between runs through the
// settings file, the trace header dialog's option that other routines read, and the reference
// offsets of the GPS column imports. ResetIoState gives them their start-up values back.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/SharedStateRegistry.h"
#include "shell/profile/ShortString.h"

namespace io {

// --- Settings ---------------------------------------------------------------------------------
// The import options kept between runs through the settings file (section "import"), with
// their start-up values. The import dialog shows and edits them.

struct ImportSettingsState {
  shell::ShortString InputFormatName;  // last chosen import format
  // Range of trace-marker values taken as markers (16-bit values).
  uint16_t MinMarkerValue = 57471;
  uint16_t MaxMarkerValue = 61184;
  int32_t LatLongStoreCode = 1;                // order of latitude and longitude in coordinate output
  int32_t GPSLatitudeCoordinateStoreCode = 1;  // how GPS latitudes are stored
  bool ReadStartTime = false;
  bool ApplyProcessingFlow = false;  // a processing flow is applied after the conversion
  bool SwapBytes = false;
  int32_t FreeFileHeaderSize = 1024;   // bytes of the file header of the free formats
  int32_t FreeTraceHeaderSize = 256;   // bytes of each trace header of the free formats
  bool ReadCoordinates = false;
  bool PsNsTimeIncrement = false;      // time increments given in ps/ns
  bool ReadFileHeaderValues = false;   // values are taken from the instrument's file header
  // The import dialog's check box "SEGYProceqTimeStamp" (stored as "proceq format").
  bool SEGYProceqTimeStamp = false;
};

// The import options of the import dialog.
inline ImportSettingsState ImportSettings;

// The export choices kept between runs through the settings file (section "export").

// ExportOutputFormat keeps at most this many characters.
inline constexpr std::size_t ExportOutputFormatCapacity = 40;

struct ExportSettingsState {
  std::string ExportOutputFormat;  // last chosen output format
  int32_t ExportBitmapWidth = 0;   // pixels of exported bitmaps
  int32_t ExportBitmapHeight = 0;
};

// The last export format and bitmap size.
inline ExportSettingsState ExportSettings;

// The export options the data export window keeps between runs (not in the settings file). The
// name filter of its processed-data choice is shell::FileFilters.ProcessingFileFilter.
struct ExportOptionsState {
  float CoordinateScaling = 1;  // "scaling factor for coordinates", a power of ten once read
  float DataScaling = 1;        // "scaling:" of the 16-bit radar outputs, greater than 0
  float GeosoftXScale = 1;
  float GeosoftYScale = 1;
  float GeosoftThreshold = 0;
};

// The export window's options between runs.
inline ExportOptionsState ExportOptions;

// The data export window's controls that the writers read; the window shows and sets them.
struct ExportControlsState {
  bool SegyIbmFormat = true;           // "segy_ibm_format": big-endian floats as IBM floats
  bool TimeIncrementInPs = false;      // "ps timeincr.": SEG-Y sample interval in picoseconds
  bool StorePickValues = false;        // "load and save pick values" into the SEG-Y trace headers
  bool SegyLoadOriginalHeader = false; // "load header(s) from original SEGY-file"
  bool EkkoProjectFormat = true;       // "Ekko_Project format"
  int32_t AsciiColums = 0;             // 0 "fileheader coordinates", 1 "traceheader coordinates"
  bool Ascii3DcolumsHeaderLineCheck = false;        // "header line" first in the column lists
  std::string Ascii3DcolumsHeader = "header line";  // the text of that line
  int32_t ASCIIGrdSorting = 1;         // 0 "y-(time)-direction", 1 "x-(distance)-direction"
  int32_t DepthOutput = 0;             // ASCII-3D_DATA: 0 "no", 1 "depths", 2 "altitudes"
  std::string AltitudeReferenceEdit = "0";  // "ref.level" of the altitudes
  // "BitmapOutput" of the picture export.
  int32_t BitmapFormat = 0;            // 0 "bmp", 1 "jpg", 2 "tif", 3 "pcx"
  bool AutoSize = true;                // the picture takes the size of the plot
  bool ScaleRelationship = false;      // "scale relationship": YSize is the y/x scale relation
  bool ShowFileName = false;           // "show name"
  bool AutoInterpolation = true;       // samples interpolated to the picture size
  bool TFWFile = false;                // "georeferenced tfw": a world file beside the picture
};

// The export window's controls.
inline ExportControlsState ExportControls;

// What an export run sets for the writers of each file, and the window's progress list that the
// writers add to.
struct ExportRunState {
  std::string ExportDirectory;  // folder of the output files
  std::string OutputFileName;   // full name of the current output file
  std::string OutputFileName2;  // second output file of the formats that write two
  int32_t ImportFileCount = 0;  // number of chosen data files
  bool SegyBigEndian = true;    // SEG-Y header numbers and samples most significant byte first
  std::vector<std::string> ListLines;  // the export window's progress list
  // Shows ListLines in the window at once (installed by the window; empty: nothing is shown).
  std::function<void()> ListChanged;
  // A writer ended the whole run (the picture export's size limit).
  bool StopRun = false;
};

// The export run in progress or the last one.
inline ExportRunState ExportRun;

// The settings of the analogue-to-digital conversion of data acquisition (section
// "AD-conversion"): kept and written back unchanged.

struct AdConversionSettingsState {
  shell::ShortString Apparature;
  shell::ShortString ADCard;
  shell::ShortString ADInput;   // input range in volts
  shell::ShortString ScanRate;
  float HighTrigger = 2.0F;
  float LowTrigger = 0.5F;
  int32_t DeviceNumber = 1;
  int32_t TriggerDelay = 2;     // 1..10
  int32_t ApplDelay = 10;       // 1..10
  int32_t WarningDelay = 50000; // at least 1000
};

// The acquisition's analogue-to-digital conversion settings.
inline AdConversionSettingsState AdConversionSettings;

// --- Trace header dialog ----------------------------------------------------------------------

// Options of the trace header dialog that routines outside the dialog read.
struct TraceHeaderDialogState {
  // Check box "ignore time collect": a trace whose positions are all zero counts as empty in the
  // zero-data interpolation even when it has a TimeCollect.
  bool IgnoreTimeCollect = false;
  // Radio group "latitude": 0 when the latitude (or first coordinate) is in x, 1 when in y.
  int UTMLatitudeCoordinate = 0;
  // Radio group of the UTM zone: 0 takes the zone from the coordinates.
  int UTMConversionZone = 0;
  // Radio group of the angle unit: 0 "degree", 1 "arcsec".
  int UTMConversionDegree = 0;
  // Combo box with the zone text (for example "32U") of a conversion back to degrees.
  std::string UTMComboBox;
  // Label showing the zone that the last UTM conversion found.
  std::string UTMActZone;
  // Check box: "calculate distancies" of borehole and VSP data uses z instead of y.
  bool CalculateDistanciesUseZCoordinate = false;
  // Check box "offsets from file": offset corrections read CorrectOffset.txt.
  bool CorrectOffsetReadFromFile = false;
  // True while the dialog is the active window (offsets from file apply only then).
  bool IsActiveWindow = false;
  // Edits in the dialog's trace table not yet written to the file.
  bool TraceHeaderEditsPending = false;

  // The data file the dialog shows, set by every opener; the trace shown (1-based); 1 in the
  // edit mode of single traces of the CMP geometry, 0 in view mode.
  std::string TraceHeaderFileName;
  int32_t DialogTraceNumber = 1;
  int32_t TraceHeaderEditable = 0;
  // The parameters P1..P4 of the named updates: circle radius (also latency, smoothing traces),
  // x-mid (also offset, x to subtract, borehole 1), y-mid (also lateral offset, y to subtract,
  // borehole 2), smoothing direction.
  float P1 = 0, P2 = 0, P3 = 0, P4 = 0;
  // Combo box "type": the update type.
  std::string UpdateType = "fileheader";
  // "distancies instead of tracenos" of "ASCII-file/interpol.".
  bool AsciiInterpolUseDistancies = false;
  // The topography group.
  bool TopographyShot = true, TopographyReceiver = true, TopographyUseXReceiverCoordinates = true;
  bool ApplyXZTopography = false;
  // "trace delay" of the GPS coordinate files.
  int32_t GPSTraceDelay = 0;
  // "NMEA-string no degree"; "consider blank lines" (for "Marker-GPS": "M-Master-Format").
  bool NoDegreeConversion = false;
  bool ConsiderBlankGPSLines = false;
  // The GPS-times group: format 0 "NMEA", 1 "ASCII1", 2 "MapSource", 3 "GPX", 4 "Proceq".
  int32_t GPSTimesFormat = 0;
  bool GPSTimesLinearInterpolation = false, GPSTimesCheckAccelerations = false, GPSTimesCheckUseLineParts = false;
  bool CheckDeviation = false;
  // The offset group: "offset:" / "x-value:", "lateral offset:" / "y-value:" as typed, "smooth
  // traces:", "smooth dir." (0 back, 1 middle, 2 forward), "correct latency [s]:" with its edit.
  std::string CorrectOffsetEdit = "0", CorrectLatOffsetEdit = "0";
  int32_t CorrectOffsetSmoothTraces = 10;
  int32_t CorrectOffsetSmoothDirection = 1;
  bool CorrectLatencyCheck = false;
  std::string CorrectLatencyEdit = "0";
  // "national conversion": the chosen grid.
  std::string NationalConversionBox = "RD-conversion (netherlands)";
  // "Create(3D)Ensembles": "nr. traces" and the mode (0 "equidistant", 1 "distance markers",
  // 2 "comment markers", 3 "constr.change markers").
  int32_t Create3DTraces = 10;
  int32_t Create3DEnsemblesMode = 0;
};

// The trace header dialog's options, read and set by the dialog and its callers.
inline TraceHeaderDialogState TraceHeaderDialog;

}  // namespace io

namespace headerimport {

// --- GPS column imports -----------------------------------------------------------------------

// The reference offsets that the IDS GEOX layout adds to x, y and z, read from the project's
// ASCII/UserMarkers.Dat; every coordinate import starts by resetting them to 0.
struct GpsReferenceOffsetState {
  double X = 0, Y = 0, Z = 0;
};

// The IDS GEOX reference offsets of the current coordinate import.
inline GpsReferenceOffsetState GpsReferenceOffsets;

// --- Trace-header distance calculation --------------------------------------------------------

// The start distance of "calculate distancies" and "project on x-coord." and the last distance
// "calculate distancies" computed; callers derive the trace increment from them.
struct DistanceCalculationState {
  float DistanceCalcStart = 0;
  double DistanceCalcEnd = 0;
};

// Start and end of the last trace-header distance calculation.
inline DistanceCalculationState DistanceCalculation;

}  // namespace headerimport

namespace io {

// Who receives the result of a conversion in the import dialog: caller 0 is the 2D data analysis
// window, which loads ImportResultFileName into window ImportTarget (1 primary, 2 second line);
// caller 1 the 3D data interpretation window, which loads a converted 3D-file; caller 2 (2D
// lines converted from the 3D window) and others receive nothing.
struct ImportResultState {
  int32_t ImportCaller = 0;
  int32_t ImportTarget = 1;
  std::string ImportResultFileName;
};

// The caller and result of the last import.
inline ImportResultState ImportResult;

// --- Conversion run ---------------------------------------------------------------------------
// What the conversion sets before it calls the geometry, report and header-completion routines
// of one output profile, and the import dialog's options those routines read. The format name
// is ImportSettings.InputFormatName, the typed name FileNaming.ManualFileName, the output
// folder FileNaming.RawDataDir and the import folder GlobalSettings.ImportDir.

// Input files one conversion run takes at most.
inline constexpr int32_t MaxImportFiles = 5000;

struct ImportConversionState {
  std::string ConversionSequence = "no";  // "parallel lines", "inline lines", "geometry file", ...
  // Chosen input files without folder, 1..ImportFileCount (index 0 unused); the first 80
  // characters of a name count.
  int32_t ImportFileCount = 0;
  std::array<std::string, MaxImportFiles + 1> ImportFileList{};
  std::string InputFilePath;      // full path of the input file being converted
  std::string ConvertedDataFile;  // trace file of the output profile being written
  std::string GeometryFileName;   // geometry file of the sequence "geometry file"
  int32_t NextLineNumber = 0;     // line number of the next output of an "inline lines" run
  // Trace increment typed for the lines of a 3D file; taken when the input gives none.
  float ImportTraceIncrement = 0;
  // The input format's header reader left the trace increment at 0.
  bool TraceIncrementMissing = false;
  // The input format's header reader took the time unit from the file (the SEG-2 radar
  // descriptors give the sampling interval in ps and set "ns").
  bool ImportTimeUnitFromHeader = false;
  // Format code of a foreign file opened without the import dialog (command line, quick load);
  // 0 when the dialog is used.
  int32_t DirectImportFormatCode = 0;
  bool ProfileFlipped = false;  // the post-import steps reversed the output profile
  bool PostImportDone = false;  // the post-import steps applied the import processing flow
  // The IDS reader found a line recorded backwards: the post-import steps reverse it.
  bool IdsFlipFlag = false;

  // Check boxes of the import dialog.
  bool MoveReceivers = false;     // "inline lines": the receivers move by the line distance
  bool MoveShots = false;         // "inline lines": the shot moves by the line distance
  bool Meandering = false;        // every second line of a combined run runs backwards
  bool FixEndCoordinate = false;  // "fix endcoord.": the start follows from the end, not the reverse
  // "correct for offset": the channels of an antenna array are placed by their offsets after the
  // import, and the array geometry is shown when the run ends; a MALA header's channel offsets
  // are written to the project's offset file unless UseCorrectOffsetFile keeps the file there is.
  bool CorrectForOffset = false;
  // "read traceincr.": the input header's trace increment is kept.
  bool ReadTraceIncrement = false;
  // The position source the trace headers are updated from after the conversion ("no",
  // "fileheader", "RAMAC-GPS", "IDS-GEOX", ...: the dialog's update type).
  std::string UpdateTraceHeaders = "no";
  // Format options under one control whose caption changes with the format:
  // ReadTraceHeader is SEG-Y "read traceheader", SEG-2 "ignore blocksize", PulseEkko "16 bit
  // data" (16-bit integer samples in place of singles) and RADAN "GPS mark/times" (trace times
  // from every entry of the .TMF file); ReadMarkerEvent is SEG-Y "read marker", SEG-2 "ignore
  // stringlengths", RADAN "marker autodetect" (the first trace chooses the marker thresholds)
  // and MALA RD6 "flip sorting" (the lines were recorded trace by trace across all lines).
  bool ReadTraceHeader = false;
  bool ReadMarkerEvent = false;
  // The swap-bytes box of the BGR formats ("read stackrate") and of TRS2000 ("auto mode").
  bool ReadStackRate = true;
  bool TrsAutoMode = false;
  // TRS2000 "trace length[ns]": the time range of traces whose header counts in ns.
  float TrsTraceLength = 0;
};

// The conversion run in progress.
inline ImportConversionState ImportConversion;

// The controls of the import dialog's group "update traceheaders/gps coordinates" that the
// update of a converted profile's trace headers reads, beside the position source and "correct
// for offset" (ImportConversion), the latitude choices (ImportSettings.LatLongStoreCode for
// "latitude", GPSLatitudeCoordinateStoreCode for "1.original coord."), "use sweeplength"
// (SeismicImport.UseSweepLength) and "use offset file" (RadarImportOptions).
struct PositionUpdateOptionsState {
  // "UTMConversion": 0 "no", 1 "UTM-conversion", 2 "UTM-DEGREE-conversion", 3 "RD-conversion
  // (netherlands)", 4 "Swiss CH1903", 5 "Swiss CH1903+_LV95", 6 "Swiss CH1903+_LV03".
  int32_t UTMConversion = 0;
  bool UTMConversionEnabled = true;
  // "use data folder": position files lie beside the input files, else in the project's ASCII.
  bool UpdateTraceheadersImportDir = true;
  bool OffsetOnXPostition = false;        // "offset -> x": a shot line's "fileheader" update runs along y
  bool NoDegreeConversion = false;        // "NMEA-string no degree"
  bool ConsiderBlankGPSLines = false;     // "consider blank lines" (".corc" for RAMAC, "max.dev.time 1s")
  bool GPSReadFromoneSingleFile = false;  // "read from one file": every input takes one WSKTRANS file
  bool CalculateDistancies = false;       // "calculate distancies" after the update
  bool CalculateDistanciesEnabled = true;
  int32_t UpdateCorrectOffsetSmooth = 10;           // "offset smoothing:" in traces
  int32_t UpdateCorrectOffsetSmoothDirection = 1;   // 0 back, 1 middle, 2 forward
  // The WSKTRANS file chosen for the first input file of a "read from one file" run.
  std::string SingleGpsFileName;
};

// The position-update controls of the import dialog.
inline PositionUpdateOptionsState PositionUpdateOptions;

// --- Conversion driver ------------------------------------------------------------------------

// The options of a conversion run beside those of ImportConversion and ImportSettings, and what
// the run leaves for the other modules. The input folder is GlobalSettings.ImportDir, the output
// folder FileNaming.RawDataDir; the window that receives the result is named by ImportResult.
struct ImportRunState {
  // --- Set by the caller ---
  int32_t MaxTracesPerFile = 3000000;  // traces per output before a split
  float LineTraceIncrement = 0;        // antenna offset per channel ("multichannel")
  int32_t TracesPer2DLine = 1;         // traces per 2D line ("3D-file equidistant")
  bool CheckExistingFiles = true;      // ask before an existing output is replaced
  bool IbmFloats = false;              // "IBM": swapped 32-bit floats are IBM floats
  bool CheckDataForNanValues = false;  // not-a-number samples are written as 0
  // "check tracelength": combined NICOLET and SEG2 files are read up to the longest trace of all.
  bool CheckTraceLength = false;
  // --- Left by the run ---
  // Traces per line a MALA RD6 grid header gives (0: it gives none); "flip sorting" resorts by it.
  int32_t GridTracesPerLine = 0;
  std::string ImportBaseName;          // the list entry that names the output
  int32_t SavedLineNumber = 0;         // LineNumber at the start; every input file starts from it
  int32_t SplitTraceOffset = 0;        // input traces before the current part of a split file
  bool DeriveTraceIncrement = true;    // no reader has supplied the trace increment
  int32_t ImportFileCounter = 0;       // grows by one for every input file
  int32_t CurrentImportFileIndex = 0;  // N of the current input file
  // Quick-2D edition: the channel count offered for a multichannel RADAN file, then the channel
  // chosen (from 0).
  int32_t MultiChannelChoice = 0;
};

// The options and bookkeeping of the current or last conversion run.
inline ImportRunState ImportRun;

// The options of the seismic imports (SEG-Y, SEG-Y with the PRISM trace header, SEG-2) that the
// import dialog sets, and what those readers keep between files. Options shared with other
// formats are in ImportSettings (swap bytes, read starttime, read coordinates, ps/ns time
// increment, read fileheader, Proceq format) and ImportRun (IBM).
struct SeismicImportState {
  // --- Set by the caller ---
  bool SwapHeaderBytes = false;      // "swap header": SEG-Y header numbers most significant byte first
  bool ControlFormat = false;        // "control format": plausibility test of the file header
  bool UseSweepLength = false;       // "use sweeplength": sample count from the sweep length
  bool ManualSampleNumber = false;   // "man. samplenr.": sample count as entered
  bool UnsignedSamples = false;      // "unsigned": 16-bit samples are unsigned words
  bool UnsignedCoordinates = false;  // "unsigned" coordinates of the SEG-Y trace header
  bool CoordinatesInArcSeconds = false;   // "coord. in degree": coordinates / 3600
  bool IgnoreCoordinateScaler = false;    // "ignore scaler": the two factors below replace the scalers
  float CoordinateFactor = 1;             // "coord.scaler" entered
  float ElevationFactor = 1;              // "elevat.scaler" entered
  bool IgnoreGroupCoordinates = false;    // "ignore group": receivers at the source position
  // Sample format chosen in "format" when the file header is not read: 1 IBM, 2 32-bit
  // integer, 3 16-bit integer, 4 fixed, 5 IEEE, 8 byte.
  int32_t ChosenSampleFormat = 1;
  int32_t TimeResampling = 1;        // SEG-2 "time resampling:" (every k-th sample)
  // Distance units of the profile per metre (HeaderDistanceUnitPerMeter of the header's
  // DistanceDimension), set by the conversion before every header phase, for the readers of
  // distances stored in metres or millimetres.
  float DistanceUnitPerMeter = 1;
  // Of the axis titles a reader sets: 0 English, 1 German (the plot's AxisLanguage, copied by
  // the import start).
  int32_t AxisLanguage = 0;
  // --- Kept by the readers ---
  int32_t Seg2TerminatorSize = 1;    // string terminator size of the last SEG-2 file
  std::string CompanionCsvFileName;  // Proceq companion file of the last SEG-Y input, "" none
};

// The seismic import options and what their readers keep.
inline SeismicImportState SeismicImport;

// How a finished conversion reaches the windows, installed by the windows that receive it (the
// core conversion cannot call them). Empty: nothing is handed over.
struct ImportHandOverHooks {
  // Checks the output's plot range and loads it into slot `slot` (1 or 2) of the 2D data
  // analysis window, which is then shown; false when the check refused the output.
  std::function<bool(const std::string& output, int32_t slot)> LoadInto2DWindow;
  // Loads the output, a 3D-file, into window 1 of the 3D data interpretation window (caller 1),
  // which is then shown; false when it could not be read.
  std::function<bool(const std::string& output)> LoadInto3DWindow;
  // Quick-2D edition: asks which of `channelCount` channels of a multichannel file is converted
  // and returns its index (from 0), -1 when none was chosen (the file is then not converted).
  // Without it the first channel is converted.
  std::function<int32_t(int32_t channelCount)> ChooseChannel;
  // Shows the array geometry view (after a run with "correct for offset").
  std::function<void()> ShowArrayGeometry;
  // Lists the import report in the import window at the end of a run.
  std::function<void()> ShowReport;
  // True while the 2D data analysis window is shown: closing the import window then restores
  // the header values of the profile shown there.
  std::function<bool()> AnalysisWindowShown;
  // A MALA RD6 grid being converted has reached its grid line `lines` (from 1): the 3D scan
  // window takes the lines as its scans of the direction (along y when `alongY`), each of
  // `tracesPerLine` traces, `lineIncrement` apart.
  std::function<void(bool alongY, int32_t tracesPerLine, int32_t lines, float lineIncrement)> ShowRd6ScanGrid;
};

// The receivers of conversion results.
inline ImportHandOverHooks ImportHandOver;

// The update of a converted profile's trace headers from its position sources calls the
// trace-header imports, which lie above this library; the conversion library installs it
// (InstallImportFollowUps) at the program's start. Empty: the trace headers stay as converted.
struct ImportFollowUpHooks {
  std::function<void()> UpdateTraceHeadersAfterImport;
};

// The installed follow-ups. Not reset with the shared state: installed once at the start, like
// the step routines of the processing steps library.
inline ImportFollowUpHooks ImportFollowUps;

// --- Radar imports ------------------------------------------------------------------------------
// The import dialog's check boxes that the radar instrument readers read (the dialog shows some
// of them under other captions for some formats). ImportSettings holds the others: start time,
// coordinates, byte order and the marker thresholds.
struct RadarImportOptionsState {
  bool UseCorrectOffsetFile = false;         // MALA: the offset file the project has is kept
  bool SingleHeader = false;                 // RADAN "single header": one header for all channels
  bool IgnoreFurtherTraceIncrement = false;  // RADAN "ignore 2.traceincr."
  bool Ignore32BitWheelMarker = false;       // RADAN "no 32bit-systemmarker"
  bool UseDzxMarkers = false;                // RADAN "UseDZXMarkers": markers from the .DZX file
  std::string DistanceMarkerText;            // UTSI "dist.marker": the marker text of distance marks
};

// The radar readers' options of the current conversion.
inline RadarImportOptionsState RadarImportOptions;

// Every instance above but ImportFollowUps back to its start-up value.
inline void ResetIoState() {
  ImportSettings = {};
  ExportSettings = {};
  ExportOptions = {};
  ExportControls = {};
  ExportRun = {};
  AdConversionSettings = {};
  TraceHeaderDialog = {};
  headerimport::GpsReferenceOffsets = {};
  headerimport::DistanceCalculation = {};
  ImportResult = {};
  ImportConversion = {};
  PositionUpdateOptions = {};
  ImportRun = {};
  SeismicImport = {};
  ImportHandOver = {};
  RadarImportOptions = {};
}

inline const bool IoStateResetRegistered = platform::RegisterSharedStateReset(&ResetIoState);

}  // namespace io
