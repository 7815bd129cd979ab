#include "processing/steps/Read3DData.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "platform/SystemMemory.h"
#include "processing/steps/ProjectReconstruct3D.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "signal/ThreeDFile.h"
#include "threed/ThreeDState.h"

namespace threed {
namespace {

constexpr float kLargestValue = 32767;
// Data whose magnitudes all stay at or below this are held with too little resolution.
constexpr float kSmallValue = 10;

char FirstLetter(std::string_view text) {
  return text.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
}

// A sorting of "Z" is no 3D sorting: it becomes the axis the other one leaves.
void ApplyThreeDSorting(shell::FileHeaderGlobals& header) {
  if (FirstLetter(header.ProfileDirection) == 'Z') header.ProfileDirection = FirstLetter(header.ProfileConstant) == 'Y' ? "X" : "Y";
  if (FirstLetter(header.ProfileConstant) == 'Z') header.ProfileConstant = FirstLetter(header.ProfileDirection) == 'Y' ? "X" : "Y";
}

// What a block read into window 2 must share with the one of window 1.
struct BlockShape {
  int32_t Lines = 0;
  int32_t TracesPerLine = 0;
  int32_t Traces = 0;
  int32_t Samples = 0;
  shell::ShortString Direction;
  shell::ShortString Constant;

  static BlockShape Current() {
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    return {LineCount3D, TracesPerLine3D, h.NumberOfTraces, h.NumberOfSamples, h.ProfileDirection, h.ProfileConstant};
  }
  void Restore() const {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    LineCount3D = Lines;
    TracesPerLine3D = TracesPerLine;
    h.NumberOfTraces = Traces;
    h.NumberOfSamples = Samples;
    h.ProfileDirection = Direction;
    h.ProfileConstant = Constant;
  }
  bool operator==(const BlockShape& other) const = default;
};

// The message refusing a second block unlike the first; empty when they match.
std::string SecondBlockRefusal(const BlockShape& first, const BlockShape& second) {
  if (first == second) return {};
  if (first.Samples != second.Samples) return "second line must have the same number of samples";
  if (first.Direction != second.Direction && first.Traces == second.Traces && first.Lines == second.TracesPerLine &&
      first.TracesPerLine == second.Lines) {
    return "crossing orientation not allowed - use option flipXYsorting 3D-file under analyse for one of the 3D-files";
  }
  return "second line must have the same number of traces and samples in all directions";
}

// The lines and the longest line of the open 3D-file.
void ReadLineStructure(platform::RecordFile& file) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  processing::ThreeDLinePosition position;
  LineCount3D = TracesPerLine3D = 0;
  for (int32_t n = 1; n <= h.NumberOfTraces; ++n) {
    if (!shell::ReadTrace(file, shell::Traces.TraceBuffer, h.NumberOfSamples)) break;
    position.NextTrace(shell::Traces.TraceHeader.EnsembleNumber);
    LineCount3D = position.Line();
    TracesPerLine3D = std::max(TracesPerLine3D, position.TraceInLine());
  }
}

// The block's need in memory against what the machine can give; false (with the message) when
// it does not fit or cannot be had.
bool AllocateBlock(processing::T3DSmallIntArray& data, bool linesFirst) {
  const int32_t samples = shell::FileHeader.NumberOfSamples;
  const uint64_t need = 2ULL * static_cast<uint64_t>(TracesPerLine3D + 1) * static_cast<uint64_t>(LineCount3D + 1) *
                        static_cast<uint64_t>(samples + 1);
  const std::string kilobytes = std::to_string(need / 1024);
  platform::CurrentProgress().SetText("needed memory: " + kilobytes + " kybte");
  const uint64_t available = platform::AvailableMemoryBytes();
  const bool fits = available == 0 || need <= available;
  if (fits && (linesFirst ? data.Resize(LineCount3D + 1, TracesPerLine3D + 1, samples + 1)
                          : data.Resize(TracesPerLine3D + 1, LineCount3D + 1, samples + 1))) {
    return true;
  }
  platform::ShowError("needed memory of " + kilobytes +
                      " kybte exceeds available virutual memory - use 2D-filter compress for 3D-dataset");
  return false;
}

// The traces of the open 3D-file into the block, rounded and saturated; the warnings about
// clipped or very small values.
void ReadBlock(platform::RecordFile& file, processing::T3DSmallIntArray& data, bool linesFirst) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  shell::SeekRecord64(file, 0);
  processing::ThreeDLinePosition position;
  bool clipped = false;
  bool allSmall = true;
  shell::SampleArray& trace = shell::Traces.TraceBuffer;
  for (int32_t n = 1; n <= h.NumberOfTraces; ++n) {
    if (!shell::ReadTrace(file, trace, h.NumberOfSamples)) break;
    position.NextTrace(shell::Traces.TraceHeader.EnsembleNumber);
    const int32_t t = position.TraceInLine();
    const int32_t l = position.Line();
    int16_t* target = linesFirst ? &data(l, t, 1) : &data(t, l, 1);
    for (int32_t i = 1; i <= h.NumberOfSamples; ++i) {
      float v = trace[i];
      if (std::abs(v) > kLargestValue) {
        v = std::copysign(kLargestValue, v);
        clipped = true;
      }
      if (std::abs(v) > kSmallValue) allSmall = false;
      target[i - 1] = static_cast<int16_t>(shell::RoundHalfEven(v));
    }
  }
  if (clipped) {
    platform::ShowWarning("warning - datavalues > 32767 found - clipping has been done - please decrase data values "
                          "using arithmetic function multiplication");
  } else if (allSmall) {
    platform::ShowWarning("warning - all datavalues < 10 - data resolution in 3D is very small - please increase data "
                          "values using arithmetic function multiplication");
  }
}

// The display processing "project/reconstruct" of window `window` over its data.
void ProjectAndReconstructWindow(int32_t window, processing::T3DSmallIntArray& data, bool linesFirst) {
  platform::Progress& progress = platform::CurrentProgress();
  progress.Start("", 2 * LineCount3D * TracesPerLine3D);
  processing::ProjectReconstructWindowRequest request{.Data = data,
                                                      .LineCount = LineCount3D,
                                                      .TracesPerLine = TracesPerLine3D,
                                                      .LinesFirst = linesFirst,
                                                      .Cancel = platform::CancelProcessing};
  const size_t w = static_cast<size_t>(window);
  std::copy(Display3DIntParams[w].begin(), Display3DIntParams[w].end(), request.IntParams.begin());
  request.FloatParams = Display3DFloatParams[w];
  processing::Process3DProjectReconstructWindow(request);
  progress.Finish();
}

}  // namespace

bool LinesFirstSorting() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  return !(FirstLetter(h.ProfileDirection) == 'X' && FirstLetter(h.ProfileConstant) == 'Y');
}

void Read3DDataIntoRam(const std::string& inputDataFile, bool& error, int32_t actWindow,
                       processing::T3DSmallIntArray& data) {
  error = false;
  if (inputDataFile.empty()) {
    platform::ShowError("no file loaded");
    return;
  }
  const int32_t window = actWindow == 2 ? 2 : 1;
  const BlockShape first = BlockShape::Current();
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.HeaderFileName = h.HeaderFileName4 = shell::HeaderFileNameFor(inputDataFile);
  shell::ReadFileHeader(window, window == 1 ? shell::HeaderModeAll : shell::HeaderModeKeepDisplay, 0);
  if (h.HeaderReadError) {
    error = true;
    return;
  }
  ApplyThreeDSorting(h);
  if (h.LineIncrement == 0) {
    h.LineIncrement = h.TraceIncrement;
    h.OutputHeaderFileName = h.HeaderFileName;
    shell::WriteFileHeader(false);
    platform::ShowWarning("attention - profile increment = 0 - was set to traceincrement");
  }
  platform::RecordFile file;
  if (!shell::OpenTraceFile(file, inputDataFile)) {
    error = true;
    return;
  }
  ReadLineStructure(file);
  if (window == 2) {
    const std::string refusal = SecondBlockRefusal(first, BlockShape::Current());
    if (!refusal.empty()) {
      platform::ShowError(refusal);
      first.Restore();
      error = true;
      return;
    }
  }
  if (h.NumberOfTraces < 1) {
    platform::ShowError("data have not been completely loaded - try again");
    return;
  }
  const bool linesFirst = LinesFirstSorting();
  if (!AllocateBlock(data, linesFirst)) {
    error = true;
    return;
  }
  ReadBlock(file, data, linesFirst);
  file.Close();
  if (Display3DProcessing[static_cast<size_t>(window)] == ProjectReconstructDisplay) {
    ProjectAndReconstructWindow(window, data, linesFirst);
  }
}

}  // namespace threed
