/*
 * Fills a trace file with velocities instead of measured amplitudes and can hand it to the image
 * window. The work runs in blocks of up to 50 traces: headers and positions are gathered one trace
 * at a time, the velocities are computed in parallel, and the traces are written in order again.
 * The global file header doubles as working storage throughout, with its data format switched
 * between input and output, so the order of these switches matters. The entry function saves that
 * header first and restores it on success and failure alike once the work has begun.
 */
#include "processing/steps/VelocityFile2D.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/ParallelParts.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "processing/control/OutputNaming.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/SequentialTraceReader.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "signal/ProcessingState.h"
#include "velocity/AdaptationVelocities.h"
#include "velocity/VelocityModelBracket.h"
#include "velocity/VelocityState.h"

namespace processing {
namespace {

// The image window's slot of DataFileNames and its plot code of a velocity file.
constexpr int32_t kImageWindowSlot = 6;
constexpr int32_t kVelocityFilePlotCode = 4;
// Traces between two progress reports and cancel checks.
constexpr int32_t kTracesPerReport = 50;

// The smallest and largest velocity written.
struct VelocityRange {
  // Starts high so that the first sample replaces it. With no trace written, Min stays huge and
  // Max 0, which the header writer recognises as an empty range.
  float Min = 1e20F;
  float Max = 0;
  // Zeros count like other samples, so one zero sample pulls Min down to 0.
  void Add(std::span<const float> samples) {
    float min = Min;
    float max = Max;
    for (const float v : samples) {
      max = std::max(max, v);
      min = std::min(min, v);
    }
    Min = min;
    Max = max;
  }
};

// The traces between two progress reports: read and located one after the other, their
// velocities computed side by side.
struct TraceBlock {
  // One block object serves the whole run. Start must be called before each refill, then Locate
  // for each trace, and only then Fill.
  int32_t Count = 0;
  int32_t Samples = 0;
  // Copies, because the global trace header is replaced by the next read before this block gets
  // written.
  std::vector<shell::TTraceHeader> Headers;
  std::vector<double> Positions;
  // The 2D model: the brackets met in the block and, per trace, its bracket and weights.
  std::vector<velocity::ModelBracket> Brackets;
  // Index into Brackets; neighbouring traces between the same two models share one entry.
  std::vector<size_t> BracketOf;
  // Kept per trace, since a shared bracket holds only the weights of the trace that first added
  // it.
  std::vector<float> WLeft;
  std::vector<float> WRight;
  // Trace j's velocities at Velocities[j * (Samples + 1) + 1 ...].
  std::vector<float> Velocities;

  // Resizing leaves values of the previous block in place. Locate and Fill overwrite what they
  // use, but Brackets must be emptied because BracketOf counts from its beginning.
  void Start(int32_t count, int32_t samples) {
    Count = count;
    Samples = samples;
    Headers.resize(static_cast<size_t>(count));
    Positions.resize(static_cast<size_t>(count));
    BracketOf.resize(static_cast<size_t>(count));
    WLeft.resize(static_cast<size_t>(count));
    WRight.resize(static_cast<size_t>(count));
    Brackets.clear();
    Velocities.resize(static_cast<size_t>(count) * (static_cast<size_t>(samples) + 1));
  }
  // The view includes the unused slot 0, so sample k is element k. With Samples = 512, trace 2
  // starts at 2 * 513 = 1026 and its first sample lies at 1027.
  std::span<float> TraceVelocities(int32_t j) {
    return std::span<float>(Velocities).subspan(static_cast<size_t>(j) * (static_cast<size_t>(Samples) + 1),
                                                 static_cast<size_t>(Samples) + 1);
  }
};

// What the traces of one generation are computed with.
class VelocityTraceSource {
 public:
  // Takes the sample axis and increments from the header globals once, so Fill reads them from
  // members while the globals change during the trace loop.
  explicit VelocityTraceSource(const VelocityFileGeneration& request) : kind_(request.SourceKind) {
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    float f1 = 1;
    float f2 = 1;
    plot::GetVelocityUnitAndFactors(f1, f2, shell::FileHeader.VelocityDimension, true);
    units_ = {.Convert = false, .DistanceUnitPerMeter = plot::GetDistanceUnitPerMeter()};
    samples_ = {.FirstSample = 1,
                .LastSample = h.NumberOfSamples,
                .Start = h.StartTime,
                .Increment = h.TimeIncrement,
                .TimeAxis = request.DepthModels,
                .UnitFactor = f1,
                .AverageMode = velocity::AverageVelocityMode};
    mean_ = request.MeanVelocity;
    timeIncrement_ = h.TimeIncrement;
    traceIncrement_ = h.TraceIncrement;
  }

  // Trace j of the block lies at x: the models around it are loaded (the files read only when x
  // leaves the bracket) and noted for the trace.
  void Locate(TraceBlock& block, int32_t j, double x) {
    // Stored for every source kind, as the adaptation table is looked up by position alone and
    // needs no bracket.
    block.Positions[static_cast<size_t>(j)] = x;
    if (kind_ != VelocityFromModels) return;
    // bracket_ carries over from trace to trace and block to block, so Locate has to run on one
    // thread, in trace order.
    velocity::Load1DModelsAroundPosition(velocity::TwoDModelNames, units_, x, bracket_);
    NoteGradient(bracket_.Left);
    // Only the last entry is compared. Traces between models 1 and 2 share one copy, and the first
    // trace between 2 and 3 adds another. Returning to an earlier pair just adds a further copy.
    const bool same = !block.Brackets.empty() && block.Brackets.back().LeftIndex == bracket_.LeftIndex &&
                      block.Brackets.back().RightIndex == bracket_.RightIndex;
    if (!same) block.Brackets.push_back(bracket_);
    block.BracketOf[static_cast<size_t>(j)] = block.Brackets.size() - 1;
    block.WLeft[static_cast<size_t>(j)] = bracket_.WLeft;
    block.WRight[static_cast<size_t>(j)] = bracket_.WRight;
  }

  // The velocities of traces first .. last - 1 of the block; `work` is the caller's bracket.
  void Fill(TraceBlock& block, int32_t first, int32_t last, velocity::ModelBracket& work) const {
    // One past the last valid index, a value that no trace carries, so the first model trace of
    // the part copies its bracket into `work`.
    size_t workBracket = block.Brackets.size();
    for (int32_t j = first; j < last; ++j) {
      const std::span<float> trace = block.TraceVelocities(j);
      // Clears what the previous block left. With a source kind that neither branch below handles,
      // these zeros are the result.
      std::fill(trace.begin(), trace.end(), 0.0F);
      const auto jj = static_cast<size_t>(j);
      if (kind_ == VelocityFromModels) {
        // The large copy is made only when the bracket changes. It must be a private one: the
        // weights are written into it below, and parts running at the same time may share an entry
        // of Brackets.
        if (block.BracketOf[jj] != workBracket) {
          workBracket = block.BracketOf[jj];
          work = block.Brackets[workBracket];
        }
        work.WLeft = block.WLeft[jj];
        work.WRight = block.WRight[jj];
        // The first velocity comes from the left model, or from the right one when LeftIndex is
        // not above 0.
        const velocity::VelocityModel1D& top = work.LeftIndex > 0 ? work.Left : work.Right;
        if (mean_) velocity::CalcMeanVelocityTrace(work, top.Velocities[1], samples_, trace);
        else velocity::CalcIntervalVelocityTrace(work, top.Velocities[1], samples_, trace);
      } else if (kind_ == VelocityFromAdaptations) {
        const auto x = static_cast<float>(block.Positions[jj]);
        for (int32_t k = 1; k <= samples_.LastSample; ++k) {
          // Sample 1 lies at Start itself: with Start 0 and Increment 0.5, k = 3 gives t = 1.
          const double t = samples_.Start + (k - 1) * samples_.Increment;
          trace[static_cast<size_t>(k)] =
              velocity::GetVelocityFromAdaptations(timeIncrement_, traceIncrement_, x, static_cast<float>(t), "ALLE");
        }
      }
    }
  }

  bool GradientFound() const { return gradient_; }

 private:
  // Two points of a layer (k, k + 1 for k = 1, 3, 5, ...) that differ by more than 1 %.
  void NoteGradient(const velocity::VelocityModel1D& model) {
    // k < Count keeps k + 1 within the points and skips an unpaired last one. A layer from 0.100
    // to 0.102 differs by 0.002, more than 0.001, and sets the flag; 0.1005 does not. Once set,
    // the flag stays for the whole run.
    for (int32_t k = 1; k < model.Count && !gradient_; k += 2) {
      const float v = model.Velocities[static_cast<size_t>(k)];
      if (std::fabs(v - model.Velocities[static_cast<size_t>(k) + 1]) > 0.01F * v) gradient_ = true;
    }
  }

  int32_t kind_;
  bool mean_ = true;
  float timeIncrement_ = 0;
  float traceIncrement_ = 0;
  velocity::ModelFileUnits units_;
  velocity::VelocityTraceSamples samples_;
  velocity::ModelBracket bracket_;
  bool gradient_ = false;
};

// The velocities of the block's traces, on the kept workers.
void FillBlock(const VelocityTraceSource& source, TraceBlock& block) {
  // No more parts than traces. For 50 traces in 8 parts the ranges are 0 to 5, 6 to 11 and so on
  // up to 43 to 49. They meet without overlapping, so each trace is written by one part only and
  // needs no lock.
  const int32_t parts = std::min(platform::ParallelWidth(), block.Count);
  platform::RunParallelParts(parts, [&](int part) {
    auto work = std::make_unique<velocity::ModelBracket>();
    source.Fill(block, block.Count * part / parts, block.Count * (part + 1) / parts, *work);
  });
}

// Progress every 50 traces; true when Cancel has been pressed, with the traces so far kept.
bool ReportAndCheckCancel(int32_t i, int32_t traces, int32_t& position) {
  // Blocks begin at 1, 51, 101, so a regular report falls on the last trace of a full block. A
  // cancel already set gets through at any trace.
  if (i % kTracesPerReport != 0 && !platform::CancelProcessing) return false;
  platform::Progress& progress = platform::CurrentProgress();
  progress.SetText("processing trace no: " + std::to_string(i) + " of " + std::to_string(traces) + " traces");
  position += kTracesPerReport;
  progress.SetPosition(position);
  progress.ProcessPendingEvents();
  // Read again after the pending events, since handling them is what can set the flag.
  return platform::CancelProcessing;
}

// The header of the velocity file: the input's with format 1, point mode, the traces written,
// the plot scale and zero level of the velocity range and the current step appended to its
// history.
bool WriteVelocityFileHeader(const std::string& velocityFileName, int32_t written, const VelocityRange& range) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // After a cancel this is less than the input's count, and the header has to match the traces
  // really in the file.
  h.NumberOfTraces = h.HeaderTraceCount = written;
  h.DataFormat = 1;
  h.PlotMode = "Pointmode";
  plot::PlotGlobals.ShowWiggle = false;
  // Widens the range by a tenth at both ends. Velocities 0.08 to 0.12 become 0.072 to 0.132,
  // giving zero level 0.102 and scale 4096 / 0.06, so the ends plot at -2048 and +2048.
  const float max = 1.1F * range.Max;
  const float min = 0.9F * range.Min;
  if (max > 0) h.PlotScale = 2048 / max;
  // Not met when nothing was written or all samples are 0; the zero level then stays the input's.
  if (max > min) {
    h.AmplitudeZeroLevel = (min + max) / 2;
    h.PlotScale = 4096 / (max - min);
  }
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  // The history entry is recorded with zeroed parameters. The running step gets its own back
  // afterwards, because the caller restores the file header but not StepGlobals.
  const shell::ProcessingStep kept = step;
  std::fill(step.IntParams.begin(), step.IntParams.end(), 0);
  std::fill(step.FloatParams.begin(), step.FloatParams.end(), 0.0F);
  shell::RecordCurrentStep(h.ProcessingHistory);
  step = kept;
  // WriteFileHeader is given no name, so the globals must name the new header before the call.
  h.HeaderFileName = h.OutputHeaderFileName = shell::HeaderFileNameFor(velocityFileName);
  return shell::WriteFileHeader(false);
}

// The trace loop, a block of traces between two progress reports at a time; the number of
// traces written, none when reading or writing failed.
std::optional<int32_t> WriteVelocityTraces(const VelocityFileGeneration& request, platform::RecordFile* input,
                                           platform::AtomicFileWriter& out, VelocityTraceSource& source,
                                           VelocityRange& range) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Taken before the format is set to 1 below; each read needs it again.
  const int32_t inputFormat = h.DataFormat;
  const int32_t ns = h.NumberOfSamples;
  const int32_t traces = h.NumberOfTraces;
  std::optional<SequentialTraceReader> reader;
  if (input != nullptr) reader.emplace(*input, traces);
  // One-based like the velocities. The samples read are not used further; reading serves the trace
  // headers and positions.
  std::vector<float> inputSamples(static_cast<size_t>(ns) + 1, 0.0F);
  auto record = std::make_unique<shell::TTraceRecord>();
  auto block = std::make_unique<TraceBlock>();
  // Must precede TraceRecordLength, which takes no argument and so depends on the header globals.
  h.DataFormat = 1;
  const int32_t recordLength = shell::TraceRecordLength();
  platform::CurrentProgress().Start("", traces);
  int32_t position = 0;
  int32_t written = 0;
  bool failed = false;
  bool cancelled = false;
  for (int32_t first = 1; first <= traces && !failed && !cancelled; first += kTracesPerReport) {
    // The last block may be shorter: 120 traces make blocks of 50, 50 and 20.
    block->Start(std::min(kTracesPerReport, traces - first + 1), ns);
    for (int32_t j = 0; j < block->Count && !failed; ++j) {
      const int32_t i = first + j;
      double x = h.ProfileStart + (i - 1) * static_cast<double>(h.TraceIncrement);
      if (reader) {
        // The reader works under the input's format and the writer under format 1, so the global
        // is switched around each read.
        h.DataFormat = inputFormat;
        failed = !reader->Read(inputSamples, ns);
        h.DataFormat = 1;
        if (failed) platform::ShowError("error during reading file " + h.DataFileNames[1]);
        else x = shell::TracePosition(i);
      }
      block->Headers[static_cast<size_t>(j)] = shell::Traces.TraceHeader;
      source.Locate(*block, j, x);
    }
    // Leaves before anything of the incomplete block is computed or written.
    if (failed) break;
    FillBlock(source, *block);
    for (int32_t j = 0; j < block->Count; ++j) {
      const int32_t i = first + j;
      const std::span<float> velocities = block->TraceVelocities(j);
      // Leaves out slot 0, whose constant zero would force the minimum to 0.
      range.Add(velocities.subspan(1));
      static_cast<shell::TTraceHeader&>(*record) = block->Headers[static_cast<size_t>(j)];
      shell::WriteTrace(out.File(), velocities, *record, ns, request.VelocityFileName, recordLength, failed);
      if (failed) break;
      // Counts a trace only after it was written. On cancel, the remaining traces of the block are
      // computed but dropped.
      written = i;
      cancelled = ReportAndCheckCancel(i, traces, position);
      if (cancelled) break;
    }
  }
  platform::CurrentProgress().Finish();
  // A failure gives no value, whereas a cancelled run returns its count and is still finished as a
  // shorter file.
  if (failed) return std::nullopt;
  return written;
}

}  // namespace

// The checks come before the header globals are saved or changed, so these early exits have
// nothing to restore.
bool Generate2DVelocityFile(const VelocityFileGeneration& request) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (request.ReadInput && h.TimeIncrement <= 0) return false;
  if (request.ReadInput && InputIsOutput(h.DataFileNames[1], request.VelocityFileName)) {
    platform::ShowError("inputfile name = output file name - please change processing label");
    platform::CancelProcessing = true;
    return false;
  }
  const shell::FileHeaderGlobals kept = h;
  const bool keptShowWiggle = plot::PlotGlobals.ShowWiggle;
  // A cancel left from an earlier run would otherwise stop the loop after its first trace.
  platform::CancelProcessing = false;
  VelocityTraceSource source(request);
  platform::RecordFile input;
  bool done = !request.ReadInput || shell::OpenTraceFile(input, h.DataFileNames[1]);
  std::optional<int32_t> written;
  VelocityRange range;
  if (done) {
    platform::AtomicFileWriter out;
    const int32_t inputFormat = h.DataFormat;
    // Format 1 holds only while the output's record length is determined. It is put back because
    // WriteVelocityTraces takes the input's format from the same global.
    h.DataFormat = 1;
    done = out.Begin(request.VelocityFileName, shell::TraceRecordLength());
    h.DataFormat = inputFormat;
    if (!done) platform::ShowError("error during opening output file " + request.VelocityFileName);
    if (done) written = WriteVelocityTraces(request, request.ReadInput ? &input : nullptr, out, source, range);
    // Each step runs only if the one before succeeded: the header needs the trace count, and the
    // traces replace the old file last.
    done = written && WriteVelocityFileHeader(request.VelocityFileName, *written, range) && out.Commit();
    if (!done) out.Abandon();
    out.IoResult();
  }
  input.Close();
  input.ClearIoResult();
  // Undoes the format, names, plot scale and history set for the output, on failure too. The trace
  // count must therefore be set after it.
  h = kept;
  plot::PlotGlobals.ShowWiggle = keptShowWiggle;
  if (!done) return false;
  h.NumberOfTraces = *written;
  ProcessingStatus.LogLines.emplace_back("velocity file created");
  // Comes after the restore, which would otherwise wipe the file name that the display puts into
  // the header globals.
  if (request.ShowResult) ShowVelocityFileImage(request.ShowMode, request.VelocityFileName);
  if (source.GradientFound()) {
    platform::ShowWarning("a vertical gradient found within any vel-file - gradient will be ignored");
  }
  return true;
}

void ShowVelocityFileImage(int32_t /*showMode*/, const std::string& velocityFileName) {
  shell::FileHeader.DataFileNames[kImageWindowSlot] = velocityFileName;
  ImageWindow.ImageWindowPlotCode = kVelocityFilePlotCode;
  // The hook may be unset; then only the file name and plot code are left for the image window.
  if (ImageWindowHandOver.ShowSection) ImageWindowHandOver.ShowSection("2D-velocity file", true);
}

}  // namespace processing
