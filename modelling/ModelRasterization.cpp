/*
 * Samples the layer model on a grid, column by column, and delivers text rasters, a data file or
 * the value at one point. The work runs in batches: fluctuations are read first, the columns are
 * computed in parallel, and the results are then written one after another in column order. Open
 * files, fluctuation files and the column count live in a shared session that spans a series of
 * calls, one per slice. The first call creates it and the last call or an error releases it, so a
 * series has to start with FirstCall. Source strengths are derived by reading the finished rasters
 * back before they are put in place.
 */
#include "modelling/ModelRasterization.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "modelling/ExplodingReflector.h"
#include "modelling/FDFileList.h"
#include "modelling/LayerParameters.h"
#include "modelling/LayerPoints.h"
#include "modelling/ModelFolder.h"
#include "modelling/ModellingState.h"
#include "modelling/RasterColumn.h"
#include "modelling/RasterDataFile.h"
#include "modelling/RasterFileText.h"
#include "modelling/RasterizationSession.h"
#include "platform/FileSystem.h"
#include "platform/ParallelParts.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/GlobalSettings.h"
#include "shell/state/ShellState.h"
#include "signal/RandomMedia.h"

namespace modelling {

namespace {

constexpr int32_t MaxRasterPoints = 32000;
constexpr int32_t RasterFieldWidth = 12;
constexpr int32_t NetworkFieldWidth = 8;
constexpr int32_t ProgressColumnStep = 10;
// 256 MiB, the limit for the estimated memory of one batch of columns.
constexpr int64_t RasterBatchBytes = int64_t{256} << 20;

const char* const DefaultsMessage =
    "the physical parameters of some layer boundary(ies) have not been defined - default values have been assumed";
const char* const SigmaMessage =
    "the max. value of sigma for the FD-calculation is restricted to 99.9999 - higher values are automatically set to "
    "99.9999";

// Which rasters a run writes, by source and model type.
struct RasterFileChoice {
  bool ParameterFiles = false;  // .FDS and .FDD
  bool Strengths = false;       // .FDQ
  bool Phases = false;          // .FDI of the strengths
  bool Layers = false;          // .FDI of the layer numbers
  bool WriteFDP = false, WriteFDS = false, WriteFDD = false;
};

RasterFileChoice ChooseRasterFiles(int32_t modelType, int32_t sourceType) {
  RasterFileChoice c;
  // Source type 2 with model type 5 switches on all five rasters; source type -1 with the same
  // model leaves only .FDP and .FDI.
  c.ParameterFiles = sourceType != -1 || modelType == 12;
  c.Strengths = sourceType == 2;
  c.Phases = sourceType == 2 && modelType < 10;
  c.Layers = sourceType == -1;
  // This and the next flag hold back only the text. OpenRasterFiles creates the files all the
  // same, so type 12 with a source gets an empty .FDP and type 11 an empty .FDS.
  c.WriteFDP = !(modelType == 12 && sourceType != -1);
  c.WriteFDS = modelType != 11 && c.ParameterFiles;
  c.WriteFDD = c.ParameterFiles;
  return c;
}

bool BeginRasterFile(RasterFileEntry& file, const std::string& path) {
  file.Path = path;
  // RasterPath returns an empty path when the model folder yields none, and that counts as a
  // failure like any other.
  file.Open = !path.empty() && file.Writer.Begin(path, 1);
  if (!file.Open) {
    file.Writer.IoResult();
    platform::ShowError("error during assigning rasterfile");
  }
  return file.Open;
}

std::string RasterPath(const std::string& name, const char* extension) {
  std::string path;
  return ModelFolderFile(name, extension, path) ? path : std::string{};
}

// Creates the rasters of the file table (each one tried, every failure reported); false when
// any could not be created.
bool OpenRasterFiles(RasterizationSession& s, const std::string& name, const RasterFileChoice& choice,
                     int32_t& fileCount) {
  WriteFDCommunicationFile(shell::Globals.ProgramDir, name, name);
  bool ok = BeginRasterFile(s.FDP, RasterPath(name, ".FDP"));
  fileCount = 1;
  if (choice.ParameterFiles) {
    // The call stands left of `&& ok`, otherwise an earlier failure would skip it and its file
    // would not be tried.
    ok = BeginRasterFile(s.FDS, RasterPath(name, ".FDS")) && ok;
    ok = BeginRasterFile(s.FDD, RasterPath(name, ".FDD")) && ok;
    fileCount += 2;
  }
  if (choice.Strengths) {
    ok = BeginRasterFile(s.FDQ, RasterPath(name, ".FDQ")) && ok;
    ++fileCount;
  }
  // Phases need source type 2 and layers source type -1, so the two never compete for the one
  // .FDI.
  if (choice.Phases || choice.Layers) {
    // While the tomography button is down, the layer raster takes the name of the final model
    // instead of the requested one.
    const bool finalModel = choice.Layers && ModellingControls.TomographyButtonDown;
    ok = BeginRasterFile(s.FDI, RasterPath(finalModel ? ModellingControls.FinalModelEdit : name, ".FDI")) && ok;
    ++fileCount;
  }
  return ok;
}

// Puts the rasters in place (commit) or drops them; a raster that cannot be put in place is
// reported and sets the error.
void CloseRasterFiles(RasterizationSession& s, bool commit, bool& error) {
  for (RasterFileEntry* file : {&s.FDP, &s.FDS, &s.FDD, &s.FDQ, &s.FDI}) {
    // Rasters that this run did not choose are not open, so the fixed list fits every choice.
    if (!file->Open) continue;
    file->Open = false;
    if (!commit) {
      file->Writer.Abandon();
    } else if (!file->Writer.Commit()) {
      file->Writer.IoResult();
      platform::ShowError("error during writing rasterfile " + file->Path);
      error = true;
    }
  }
}

// A failed write stays pending in the writer, which then refuses to put the file in place.
void WriteRasterText(RasterFileEntry& file, const std::string& text) {
  // Rasters that are not open are passed over, so callers can hand over the column texts without
  // asking which files were chosen.
  if (file.Open && !text.empty()) file.Writer.File().Bytes().Write(text);
}

// The settings of the table window for every layer with points, after the table's typed values
// were taken into its layer.
void TakeTableValuesIntoLayers() {
  if (ModellingHandOver.TakeBackModelTable) ModellingHandOver.TakeBackModelTable();
  for (int32_t layer = 1; layer <= MaxLayers; ++layer)
    if (PointCount(ModelData->Layers[layer]) > 0) ApplyLayerTableRules(ModelData->Layers[layer]);
}

bool AnyTransitionZone(const TModelRecord& model) {
  for (int32_t r = 1; r <= MaxLayers; ++r)
    if (model.Layers[r].TransitionZone == 1) return true;
  return false;
}

// Generates (2D: every call; 3D: the first) and opens the fluctuation file of every random
// layer. False after "error during reading file " when one cannot be read; `generatorFailed`
// when a generator refused its settings (it has said why).
bool PrepareFluctuationFiles(RasterizationSession& s, const TFDParameterRecord& fd, const RasterizeRequest& request,
                             const std::vector<RandomLayerEntry>& randomLayers, bool quiet, bool& generatorFailed) {
  const bool threeD = ModellingControls.FD3DCheckBox || ModellingControls.Ray3DCheckBox;
  platform::Progress& progress = platform::CurrentProgress();
  if (!quiet) progress.Start("generate statistical fluctuations", static_cast<int>(randomLayers.size()));
  // In a 3D series the first call's files stay open for the later slices, so the list must not be
  // cleared again.
  if (request.FirstCall || !threeD) {
    s.FluctuationFiles.clear();
    s.FluctuationFiles.resize(randomLayers.size());
  }
  for (std::size_t m = 0; m < randomLayers.size(); ++m) {
    if (!quiet) progress.SetPosition(static_cast<int>(m + 1));
    const TLayerRecord& layer = ModelData->Layers[randomLayers[m].Record];
    processing::RandomMediumRequest medium;
    medium.Dx = fd.DeltaX;
    medium.Dz = fd.DeltaZ;
    medium.Dy = fd.DeltaX;
    medium.Nx = s.Px;
    medium.Nz = s.Pz;
    medium.Ny = s.Py;
    medium.MediumType = layer.RandomType;
    medium.SpatialType = layer.RandomSpatial;
    medium.ValueDistribution = layer.RandomVelocity;
    // The file number m + 1 is the link to the DUMMY file opened below. The same index m later
    // finds the file of this layer, so the order of the random layers must not change within a 3D
    // series.
    medium.FileNumber = static_cast<int32_t>(m + 1);
    medium.CorrX = layer.RandomCorrX;
    medium.CorrZ = layer.RandomCorrZ;
    medium.CorrY = layer.RandomCorrY;
    medium.Mean = layer.RandomAverage;
    medium.Variance = layer.RandomPar1;
    medium.Density = layer.RandomDensity;
    medium.RandomStart = layer.RandomStart != 0;
    bool failed = false;
    if (!threeD)
      processing::GenerateRandomMedium2D(medium, failed);
    else if (request.FirstCall)
      processing::GenerateRandomMedium3D(medium, failed);
    // A refusal does not stop the loop or the run. It is reported to the caller, which computes on
    // and drops its output at the end.
    generatorFailed = generatorFailed || failed;
    if (!request.FirstCall && threeD) continue;
    const std::string path =
        platform::JoinPath(shell::Globals.ParameterDir, "DUMMY" + std::to_string(m + 1) + ".STA");
    platform::RecordFile& file = s.FluctuationFiles[m];
    // One record is one column of Pz floats, with Px records per slice and, in 3D, Py slices. NX
    // 100 and NZ 50 give Px 128 and Pz 64: records of 256 bytes, 128 of them in 2D. A shorter file
    // is treated as unreadable.
    const int64_t records = static_cast<int64_t>(s.Px) * (threeD ? s.Py : 1);
    if (!file.Open(path, platform::OpenMode::ReadOnly, int64_t{4} * s.Pz) || file.Size() < records) {
      platform::ShowError("error during reading file " + path);
      s.FluctuationFiles.clear();
      return false;
    }
  }
  return true;
}

// The record of column `column` of this call from every fluctuation file, NZ + 1 values used.
void ReadFluctuationRecords(RasterizationSession& s, int64_t firstRecord, int32_t column, std::vector<float>& into) {
  const auto pz = static_cast<std::size_t>(s.Pz);
  into.resize(pz * s.FluctuationFiles.size());
  for (std::size_t m = 0; m < s.FluctuationFiles.size(); ++m) {
    platform::RecordFile& file = s.FluctuationFiles[m];
    // The values of file m start at m * Pz; RasterizeModel builds its record pointers with the
    // same layout.
    float* record = into.data() + m * pz;
    // A record that cannot be read gives a column without fluctuations instead of an error.
    if (!file.Seek(firstRecord + column) || !file.Read(record)) std::fill_n(record, pz, 0.0F);
  }
}

// The parameter 1 raster of the network ray tracer: velocities 1000 c / sqrt(epsilon) for the
// electromagnetic types (0 where there is no permittivity).
void NetworkVelocityColumn(std::span<const float> epsilon, std::vector<float>& velocity) {
  const double light = shell::GlobalSettings.ModellingVacuumVelocity;
  velocity.resize(epsilon.size());
  // With a vacuum velocity of 0.3 a permittivity of 9 gives 1000 * 0.3 / 3 = 100.
  for (std::size_t i = 0; i < epsilon.size(); ++i)
    velocity[i] = epsilon[i] > 0 ? static_cast<float>(1000.0 * light / std::sqrt(static_cast<double>(epsilon[i]))) : 0.0F;
}

// The texts of one column for each raster it goes to (FDP, FDS, FDD, FDI).
struct ColumnTexts {
  std::array<std::string, 4> Text;
  std::vector<float> Scratch;
};

void FormatRasterColumn(const RasterColumn& column, int32_t nodes, const RasterFileChoice& choice, bool network,
                        int32_t modelType, ColumnTexts& out) {
  // The texts are reused from batch to batch. Without clearing, a raster that is not chosen would
  // get old text and the others would grow with each batch.
  for (std::string& text : out.Text) text.clear();
  const auto n = static_cast<std::size_t>(nodes);
  const std::span<const float> v1(column.V1.data(), n);
  if (choice.WriteFDP) {
    // Types from 5 on already hold velocities and go out unchanged, in the wider field, even for
    // the network ray tracer.
    if (network && modelType < 5) {
      NetworkVelocityColumn(v1, out.Scratch);
      AppendRasterColumnText(out.Text[0], out.Scratch, NetworkFieldWidth, 2);
    } else {
      AppendRasterColumnText(out.Text[0], v1, RasterFieldWidth, 4);
    }
  }
  if (choice.WriteFDS) AppendRasterColumnText(out.Text[1], std::span<const float>(column.V2.data(), n), RasterFieldWidth, 4);
  if (choice.WriteFDD) AppendRasterColumnText(out.Text[2], std::span<const float>(column.V3.data(), n), RasterFieldWidth, 8);
  if (choice.Layers) AppendRasterColumnIntegers(out.Text[3], std::span<const float>(column.VI.data(), n));
}

int32_t PicturePixel(double value, double origin, double scale, int32_t offset) {
  // The scale is distance per pixel: value 12, origin 2, scale 0.5 and offset 40 give 20 + 40 =
  // 60. A scale of 0 gives just the offset and avoids the division.
  return (scale == 0 ? 0 : static_cast<int32_t>(std::nearbyint((value - origin) / scale))) + offset;
}

void DrawColumnLayers(const LayerPicture& picture, const RasterColumnSetup& setup, const RasterColumn& column) {
  platform::Canvas& canvas = *picture.Canvas;
  canvas.brush.style = platform::BrushStyle::Solid;
  const int32_t left = PicturePixel(column.X, picture.XOrigin, picture.XScale, picture.XOffset);
  for (int32_t iz = 0; iz <= setup.NZ; ++iz) {
    const int16_t layer = column.PictureLayer[static_cast<std::size_t>(iz)];
    if (layer < 0) continue;
    // The colours repeat every ten layers over the entries 1..10: layer 0 takes entry 2, layer 8
    // entry 10, layer 9 entry 1 and layer 10 entry 2 again.
    canvas.brush.color = shell::LayerShow.LayerShowColors[static_cast<std::size_t>(((layer + 1) % 10) + 1)];
    const int32_t top = PicturePixel(setup.ZMin + iz * setup.DeltaZ, picture.ZOrigin, picture.ZScale, picture.ZOffset);
    canvas.FillRect({left, top, left + 1, top + 1});
  }
}

// --- Exploding-reflector strengths ----------------------------------------------------------------

void DrawStrengths(const LayerPicture& picture, const TFDParameterRecord& fd, int32_t ix, std::span<const float> q) {
  platform::Canvas& canvas = *picture.Canvas;
  canvas.brush.style = platform::BrushStyle::Solid;
  double x = fd.XMin + ix * static_cast<double>(fd.DeltaX);
  // Keeps the last column on the plot's right edge when the steps of DeltaX reach past XMax.
  if (x > fd.XMax) x = fd.XMax;
  const int32_t left = PicturePixel(x, picture.XOrigin, picture.XScale, picture.XOffset);
  for (std::size_t iz = 0; iz < q.size(); ++iz) {
    // Nodes without a reflection leave the picture as it is.
    if (q[iz] == 0) continue;
    // Maps a signed strength to a colour entry: -1 gives 65, 0.5 gives 0.75 * 64 + 65 = 113. An
    // index outside 64..128 or beyond the table is drawn black.
    const auto index = static_cast<int32_t>(std::nearbyint((q[iz] * 0.5 + 0.5) * 64)) + 65;
    const bool inTable = index >= 64 && index <= 128 && static_cast<std::size_t>(index) < picture.StrengthColors.size();
    canvas.brush.color = inTable ? picture.StrengthColors[static_cast<std::size_t>(index)] : platform::clBlack;
    const int32_t top =
        PicturePixel(fd.ZMin + static_cast<double>(iz) * fd.DeltaZ, picture.ZOrigin, picture.ZScale, picture.ZOffset);
    canvas.FillRect({left, top, left + 2, top + 2});
  }
}

// Reads the written rasters back and writes the .FDQ (and the phases' .FDI) of every slice.
void CalcExplodingReflectorStrengths(RasterizationSession& s, const TFDParameterRecord& fd, const RasterizeRequest& request,
                                     bool& error) {
  const int32_t modelType = fd.ModelType;
  const auto nodes = static_cast<std::size_t>(fd.NZ) + 1;
  std::vector<float> c1(nodes), c2(nodes), c3(nodes), q(nodes), phase(nodes);
  std::unique_ptr<RasterTextReader> read1, read2, read3;
  // The readers work on the files still held by the writers, so this has to happen before
  // CloseRasterFiles. Types 12 and 11 have an empty .FDP or .FDS, get no reader for it, and the
  // matching column stays at the zeros filled in below.
  if (modelType != 12) read1 = std::make_unique<RasterTextReader>(s.FDP.Writer.File().Bytes());
  if (modelType != 11) read2 = std::make_unique<RasterTextReader>(s.FDS.Writer.File().Bytes());
  read3 = std::make_unique<RasterTextReader>(s.FDD.Writer.File().Bytes());
  std::string text;
  // The count runs over the whole series, so one pass in the last call covers the columns of all
  // slices.
  for (int64_t column = 0; column < s.ColumnsWritten; ++column) {
    std::fill(c1.begin(), c1.end(), 0.0F);
    std::fill(c2.begin(), c2.end(), 0.0F);
    if ((read1 && !read1->ReadColumn(c1)) || (read2 && !read2->ReadColumn(c2)) || !read3->ReadColumn(c3)) {
      platform::ShowError("error during reading rasterfile " + s.FDP.Path);
      error = true;
      return;
    }
    ExplodingReflectorColumn(modelType, request.Frequency, c1, c2, c3, q, phase);
    // Position within the slice: with NX 99, column 250 of the series is column 50 of the third
    // slice.
    const auto ix = static_cast<int32_t>(column % (fd.NX + 1));
    if (request.Picture && request.Picture->Canvas) DrawStrengths(*request.Picture, fd, ix, q);
    text.clear();
    AppendRasterColumnText(text, q, RasterFieldWidth, 5);
    WriteRasterText(s.FDQ, text);
    // The same condition as for Phases in ChooseRasterFiles, so the .FDI is open whenever this is
    // true.
    if (modelType < 10) {
      text.clear();
      AppendRasterColumnText(text, phase, RasterFieldWidth, 5);
      WriteRasterText(s.FDI, text);
    }
  }
}

// Enables the modelling window and ends the progress display however the call ends.
class RasterizationFinalSteps {
 public:
  // `last` and `error` are kept as references, so the destructor sees their values at the end of
  // the run, not those at the start. Both variables must outlive this object.
  RasterizationFinalSteps(bool quiet, const bool& last, const bool& error) : quiet_(quiet), last_(last), error_(error) {
    if (quiet_) return;
    if (ModellingHandOver.EnableModellingWindow) ModellingHandOver.EnableModellingWindow(false);
  }
  ~RasterizationFinalSteps() {
    if (quiet_) return;
    if (ModellingHandOver.EnableModellingWindow) ModellingHandOver.EnableModellingWindow(true);
    // Between the slices of a series the progress display stays up; only the last slice or an
    // error ends it.
    if (last_ || error_) platform::CurrentProgress().Finish();
    // The columns only collect these flags, so each message appears at most once per call, however
    // many columns raised it.
    if (Warnings.DefaultsAssumed) platform::ShowWarning(DefaultsMessage);
    if (Warnings.SigmaCapped) platform::ShowWarning(SigmaMessage);
  }
  RasterizationFinalSteps(const RasterizationFinalSteps&) = delete;
  RasterizationFinalSteps& operator=(const RasterizationFinalSteps&) = delete;
  RasterParameterWarnings Warnings;

 private:
  bool quiet_;
  const bool& last_;
  const bool& error_;
};

// Picks 16 columns per parallel worker unless memory or the column count allows fewer, and at
// least one. NZ 1000 without random layers is estimated at 18036 + 48048 = 66084 bytes a column,
// so memory allows 4062 columns; 8 workers ask for 128 and get them if the grid is that wide.
std::size_t RasterBatchColumns(int32_t columns, int32_t nz, std::size_t randomLayers, int32_t pz) {
  const int64_t perColumn = (int64_t{nz} + 2) * 18 + (int64_t{nz} + 1) * 48 + static_cast<int64_t>(randomLayers) * pz * 4;
  const int64_t byMemory = std::max<int64_t>(1, RasterBatchBytes / std::max<int64_t>(perColumn, 1));
  const int64_t wanted = int64_t{16} * platform::ParallelWidth();
  return static_cast<std::size_t>(std::clamp<int64_t>(std::min(wanted, byMemory), 1, columns));
}

}  // namespace

// A point query computes a single column, at index 0, and uses neither session nor files. The
// other outputs go through the session, and `failed`, `cancelled` and `error` are kept apart
// because they end it differently.
void RasterizeModel(const RasterizeRequest& request, TFDParameterRecord& fd, bool& error, RasterPointValue* point) {
  error = false;
  const bool pointQuery = request.Output == RasterOutput::PointQuery;
  const bool dataFile = request.Output == RasterOutput::DataFile;
  const bool rasterFiles = request.Output == RasterOutput::RasterFiles;
  // Rasters have square cells; the caller's record is changed too.
  if (rasterFiles) fd.DeltaZ = fd.DeltaX;
  if (fd.NZ + 2 > MaxRasterPoints) {
    platform::ShowWarning(
        "max. number of 32000 points in z-direction reached - please increase rasterincrement or reduce model size");
    error = true;
    return;
  }
  if (fd.NX > MaxRasterPoints) {
    platform::ShowWarning(
        "max. number of 32000 points in x-direction reached - please increase rasterincrement or reduce model size");
    error = true;
    return;
  }
  // Refused without a message. A point query may pass with DeltaZ 0, but then gets no value at the
  // end.
  if (!ModelData || fd.NX < 0 || fd.NZ < 0 || (!pointQuery && !(fd.DeltaZ > 0))) {
    error = true;
    return;
  }
  // A point query leaves the table and the layers as they are.
  if (!pointQuery) TakeTableValuesIntoLayers();
  shell::FileHeader.DistanceDimension = shell::ModDefDistDimText();

  RasterColumnSetup setup;
  setup.Model = ModelData.get();
  setup.XMin = fd.XMin;
  setup.XMax = fd.XMax;
  setup.ZMin = fd.ZMin;
  setup.DeltaX = fd.DeltaX;
  setup.DeltaZ = fd.DeltaZ;
  setup.NZ = fd.NZ;
  setup.ModelType = fd.ModelType;
  setup.SourceType = fd.SourceType;
  setup.NetworkVelocities = request.NetworkVelocities;
  setup.AirWithoutParameters = request.AirWithoutParameters;
  setup.PictureLayers = rasterFiles && request.Picture && request.Picture->Canvas;
  setup.TransitionZones = AnyTransitionZone(*ModelData);
  // Without this list a point query skips the fluctuations, which need a session it does not have.
  if (!pointQuery) setup.RandomLayers = RandomLayersOf(*ModelData);
  const RasterFileChoice choice = ChooseRasterFiles(fd.ModelType, fd.SourceType);

  // A first call replaces whatever session an earlier series left behind.
  if (request.FirstCall && !pointQuery) RasterSession = std::make_shared<RasterizationSession>();
  // The local copy keeps the session alive until this call returns, although endSession resets the
  // shared pointer.
  const std::shared_ptr<RasterizationSession> session = pointQuery ? nullptr : RasterSession;
  // A later slice whose series has already ended stops here with the error set.
  if (!pointQuery && !session) {
    error = true;
    return;
  }
  bool failed = false;
  const auto endSession = [&](bool commit) {
    CloseRasterFiles(*session, commit, error);
    RasterSession.reset();
  };
  if (dataFile && request.FirstCall && !BeginRasterDataFile(*session, request.Name, fd)) {
    error = true;
    RasterSession.reset();
    return;
  }
  if (rasterFiles && request.FirstCall) {
    int32_t fileCount = 0;
    if (!OpenRasterFiles(*session, request.Name, choice, fileCount)) {
      error = true;
      endSession(false);
      return;
    }
    // Counts 8 bytes per value: 3 files with NZ 999 and NX 1999 need 3 * 1000 * 8 * 2000 =
    // 48,000,000 bytes. The files already exist at this point, so a refusal has to drop them.
    const int64_t need = int64_t{fileCount} * (int64_t{fd.NZ} + 1) * 8 * (int64_t{fd.NX} + 1);
    if (shell::FileHeader.CheckDiskSpace && platform::FreeSpace(ModelFolder()) < need) {
      platform::ShowError("not enough space on disk for raster file ");
      error = true;
      endSession(false);
      return;
    }
  }
  // CollectModelPicks opens its rasters with this shared width, so it is set again with each
  // raster run.
  if (rasterFiles) RasterValueWidth = DefaultRasterValueWidth;

  const bool quiet = pointQuery || AdaptationRunning;
  const bool last = request.LastCall;
  bool cancelled = false;
  {
    // The destructor runs at the end of this block, before the files are put in place, so its
    // warnings come ahead of any message about a failed commit.
    RasterizationFinalSteps finalSteps(quiet, last, error);
    if (!setup.RandomLayers.empty()) {
      RasterizationSession& s = *session;
      s.Px = shell::NextPowerOfTwo(fd.NX + 1);
      s.Pz = shell::NextPowerOfTwo(fd.NZ + 1);
      s.Py = shell::NextPowerOfTwo(fd.NY + 1);
      bool generatorFailed = false;
      if (!PrepareFluctuationFiles(s, fd, request, setup.RandomLayers, quiet, generatorFailed)) {
        error = true;
        if (rasterFiles) endSession(false);
        RasterSession.reset();
        return;
      }
      // Only noted here: the columns are still computed, and the output is dropped at the end.
      failed = generatorFailed;
    }
    platform::Progress& progress = platform::CurrentProgress();
    if (!quiet) progress.Start("raster actual model file", fd.NX);

    const int32_t columns = pointQuery ? 1 : fd.NX + 1;
    const std::size_t randomCount = setup.RandomLayers.size();
    const int32_t pz = session ? session->Pz : 0;
    const std::size_t batch = pointQuery ? 1 : RasterBatchColumns(columns, fd.NZ, randomCount, pz);
    std::vector<RasterColumn> work(batch);
    std::vector<ColumnTexts> texts(rasterFiles ? batch : 0);
    std::vector<std::vector<float>> fluctuations(batch);
    // The column buffers are prepared once and reused by each batch.
    for (RasterColumn& column : work) PrepareRasterColumn(setup, column);
    // A slice's records start at Slice * Px: slice 3 with Px 128 begins at record 384.
    const int64_t firstRecord = request.FirstCall ? 0 : int64_t{request.Slice} * (session ? session->Px : 0);
    const auto nodes = fd.NZ + 1;

    // Runs on parallel workers, so it writes only to its own slot. Formatting the text belongs
    // here because it needs no shared file.
    const auto computeColumn = [&](std::size_t slot, int32_t ix) {
      std::vector<const float*> records;
      for (std::size_t m = 0; m < randomCount; ++m)
        records.push_back(fluctuations[slot].data() + m * static_cast<std::size_t>(pz));
      RasterizeColumn(setup, ix, records, work[slot]);
      if (rasterFiles) FormatRasterColumn(work[slot], nodes, choice, request.NetworkVelocities, fd.ModelType, texts[slot]);
    };
    // Runs in column order on the calling thread, because files, canvas, warnings and the column
    // count are shared by all columns.
    const auto outputColumn = [&](std::size_t slot) {
      RasterColumn& column = work[slot];
      finalSteps.Warnings.Merge(column.Warnings);
      if (setup.PictureLayers) DrawColumnLayers(*request.Picture, setup, column);
      if (rasterFiles) {
        const ColumnTexts& t = texts[slot];
        WriteRasterText(session->FDP, t.Text[0]);
        WriteRasterText(session->FDS, t.Text[1]);
        WriteRasterText(session->FDD, t.Text[2]);
        if (choice.Layers) WriteRasterText(session->FDI, t.Text[3]);
      } else if (dataFile) {
        WriteRasterDataTrace(*session, column, nodes);
      }
      // CalcExplodingReflectorStrengths reads back exactly this many columns, so the count has to
      // grow with every column written.
      if (session) ++session->ColumnsWritten;
    };

    for (int32_t start = 0; start < columns && !cancelled;) {
      const auto count = static_cast<int32_t>(std::min<std::size_t>(batch, static_cast<std::size_t>(columns - start)));
      // Read before the parallel part, since the columns share each file's read position.
      if (randomCount > 0)
        for (int32_t c = 0; c < count; ++c)
          ReadFluctuationRecords(*session, firstRecord, start + c, fluctuations[static_cast<std::size_t>(c)]);
      if (count > 1)
        platform::RunParallelParts(count, [&](int c) { computeColumn(static_cast<std::size_t>(c), start + c); });
      else
        computeColumn(0, start);
      for (int32_t c = 0; c < count; ++c) {
        const int32_t ix = start + c;
        if (!quiet && ix % ProgressColumnStep == 0) {
          progress.SetPosition(ix);
          progress.ProcessPendingEvents();
          // A cancel is noticed only at every tenth column; the rest of the computed batch is then
          // discarded.
          if (platform::CancelProcessing && ix < fd.NX) {
            platform::CancelProcessing = false;
            cancelled = true;
            // The column at XMax still follows, with the fluctuations of the next column.
            if (randomCount > 0) ReadFluctuationRecords(*session, firstRecord, ix, fluctuations[0]);
            // Slot 0 is free for this: its column is already written, or is the one dropped here.
            // A cancel at column 20 with NX 100 leaves the columns 0..19 and 100.
            computeColumn(0, fd.NX);
            outputColumn(0);
            break;
          }
          // At the last column nothing is left to skip: it is written normally below, but the run
          // still counts as cancelled.
          if (platform::CancelProcessing) {
            platform::CancelProcessing = false;
            cancelled = true;
          }
        }
        outputColumn(static_cast<std::size_t>(c));
      }
      start += count;
    }
    // A cancel raises the caller's error but not `failed`, and for the raster files only `failed`
    // decides whether they are dropped.
    error = failed || cancelled;

    // Needs the complete rasters of all slices, so it waits for the last call and is left out
    // after a cancel or a failure.
    if (rasterFiles && fd.SourceType == 2 && !error && last) {
      if (!quiet) progress.Start("calculate source strengths for exploding reflector", fd.NX);
      CalcExplodingReflectorStrengths(*session, fd, request, error);
    }
    if (pointQuery && point && fd.DeltaZ > 0) {
      // Takes the nearest node: ZMin 0, DeltaZ 0.5 and depth 1.6 give 3.2, so i is 3 and the value
      // comes from index 2. One step outside at either end is moved to the edge; farther out
      // `point` stays unchanged, so the caller has to preset Found.
      auto i = static_cast<int64_t>(std::nearbyint((request.QueryDepth - fd.ZMin) / fd.DeltaZ));
      if (i == 0) i = 1;
      if (i == int64_t{fd.NZ} + 1) i = fd.NZ;
      if (i >= 1 && i <= fd.NZ) {
        const RasterColumn& column = work[0];
        const std::vector<float>& values =
            MarkedParameterColumn == 1 ? column.V2 : MarkedParameterColumn == 2 ? column.V3 : column.V1;
        point->Found = true;
        point->Value = values[static_cast<std::size_t>(i - 1)];
        point->Layer = column.VI[static_cast<std::size_t>(i - 1)];
      }
    }
  }
  if (pointQuery) return;
  if (dataFile) {
    if (last || error) {
      // A cancelled last slice is still finished with the traces written so far, while a cancel in
      // an earlier slice abandons the file.
      if (last && !failed) {
        FinishRasterDataFile(*session, error);
      } else {
        session->DataFile.Abandon();
      }
      RasterSession.reset();
    }
    return;
  }
  // Cancelled rasters are kept as far as they were written, the column at XMax included.
  if (last || error) endSession(!failed);
}

}  // namespace modelling
