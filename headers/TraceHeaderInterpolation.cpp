#include "headers/TraceHeaderInterpolation.h"

#include <cmath>

#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScratchRewrite.h"
#include "shell/state/ShellState.h"

namespace io {

namespace {

// Marker code (and flag code) of an anchor trace.
constexpr int32_t AnchorCode = 10;
// Values up to this magnitude count as zero, and differences up to it as equal.
constexpr double Tolerance = 1e-10;

// Mode of the time-only interpolation and of the interpolation without times.
constexpr int32_t TimesOnlyMode = 10;
constexpr int32_t NoTimesMode = 11;

// The interpolated header values of an anchor trace.
struct AnchorValues {
  double Distance = 0, ShotX = 0, ShotY = 0, ShotZ = 0, RecX = 0, RecY = 0, RecZ = 0, CMPX = 0, CMPY = 0,
         TimeCollect = 0;

  static AnchorValues Of(const shell::TTraceRecord& h) {
    return {h.Distance, h.ShotX, h.ShotY, h.ShotZ, h.RecX, h.RecY, h.RecZ, h.CMPX, h.CMPY, h.TimeCollect};
  }
};

class Interpolation {
 public:
  Interpolation(platform::RecordFile& file, bool byMarker, bool zeroData, bool equalData, int32_t mode)
      : file_(file), zeroData_(zeroData), equalData_(equalData && !zeroData),
        flagModes_(byMarker || zeroData || equalData), mode_(mode) {}

  // Reads trace j (1-based) into the trace globals; in the flag modes its TraceNumber then holds
  // its validity flag. False when it could not be read.
  bool Read(int32_t j) {
    shell::SeekRecord64(file_, j - 1);
    if (!shell::ReadTrace(file_, shell::Traces.TraceBuffer, shell::FileHeader.NumberOfSamples)) return false;
    if (zeroData_) {
      ClassifyZeroData();
    } else if (equalData_) {
      ClassifyEqualData(j == 1);
    }
    return true;
  }

  // Whether the trace just read is an anchor.
  bool IsAnchor() const {
    const shell::TTraceRecord& h = shell::Traces.TraceHeader;
    const int32_t code = flagModes_ ? (h.TraceNumber == 1 ? AnchorCode : 0) : h.Marker;
    return code == AnchorCode;
  }

  // Gives the trace just read, number n, the values on the line through anchors a (trace ia) and
  // b (trace ib).
  void Apply(int32_t n, const AnchorValues& a, int32_t ia, const AnchorValues& b, int32_t ib) const {
    shell::TTraceRecord& h = shell::Traces.TraceHeader;
    const double f = ib - ia > 0 ? 1.0 / (ib - ia) : 0.0;
    const auto at = [&](double av, double bv) { return av + (n - ia) * f * (bv - av); };
    if (flagModes_) h.TraceNumber = n;
    if (mode_ == TimesOnlyMode) {
      h.TimeCollect = at(a.TimeCollect, b.TimeCollect);
      return;
    }
    h.Distance = at(a.Distance, b.Distance);
    if (!equalData_ || mode_ == 0 || mode_ == NoTimesMode) {
      h.ShotX = at(a.ShotX, b.ShotX);
      h.RecX = at(a.RecX, b.RecX);
      h.CMPX = at(a.CMPX, b.CMPX);
    }
    if (!equalData_ || mode_ == 1) {
      h.ShotY = at(a.ShotY, b.ShotY);
      h.RecY = at(a.RecY, b.RecY);
      h.CMPY = at(a.CMPY, b.CMPY);
    }
    h.ShotZ = at(a.ShotZ, b.ShotZ);
    h.RecZ = at(a.RecZ, b.RecZ);
    if (mode_ != NoTimesMode) h.TimeCollect = at(a.TimeCollect, b.TimeCollect);
  }

 private:
  static bool IsZero(double v) { return std::fabs(v) <= Tolerance; }

  // Empty traces (no position, and no time unless times are ignored) are to be interpolated; in
  // the time-only mode every trace without a time is.
  void ClassifyZeroData() const {
    shell::TTraceRecord& h = shell::Traces.TraceHeader;
    const bool noTime = IsZero(h.TimeCollect);
    const bool noPosition = IsZero(h.Distance) && IsZero(h.ShotX) && IsZero(h.ShotY) && IsZero(h.RecX) &&
                            IsZero(h.RecY) && IsZero(h.ShotZ) && IsZero(h.RecZ);
    const bool empty = (mode_ == TimesOnlyMode && noTime) || (noPosition && (noTime || TraceHeaderDialog.IgnoreTimeCollect));
    h.TraceNumber = empty ? 0 : 1;
  }

  // A trace repeating the x (mode 0, 11) or y (mode 1) positions of the last valid trace is to be
  // interpolated. The last valid trace is followed through every read in the order of the reads.
  void ClassifyEqualData(bool first) {
    shell::TTraceRecord& h = shell::Traces.TraceHeader;
    bool repeated = false;
    if (!first) {
      if (mode_ == 0 || mode_ == NoTimesMode) {
        repeated = IsZero(h.ShotX - lastShotX_) && IsZero(h.RecX - lastRecX_);
      } else if (mode_ == 1) {
        repeated = IsZero(h.ShotY - lastShotY_) && IsZero(h.RecY - lastRecY_);
      }
    }
    h.TraceNumber = repeated ? 0 : 1;
    if (repeated) return;
    lastShotX_ = h.ShotX;
    lastShotY_ = h.ShotY;
    lastRecX_ = h.RecX;
    lastRecY_ = h.RecY;
  }

  platform::RecordFile& file_;
  const bool zeroData_;
  const bool equalData_;
  const bool flagModes_;
  const int32_t mode_;
  double lastShotX_ = 0, lastShotY_ = 0, lastRecX_ = 0, lastRecY_ = 0;
};

}  // namespace

void InterpolateTraceHeaderCoordinates(const std::string& fileName, bool byMarker, bool zeroData, bool equalData,
                                       bool& failed, int32_t mode) {
  failed = false;
  platform::RecordFile in;
  const bool opened = shell::OpenRewriteSource(in, fileName);
  if (opened && shell::FileHeader.CheckDiskSpace &&
      platform::FreeSpace(in.Path()) <= shell::FileSizeRecord64(in) * shell::TraceRecordLength()) {
    in.Close();
    in.ClearIoResult();
    platform::ShowError("not enough space on disk");
    failed = true;
    return;
  }
  if (!opened) {
    platform::ShowError("error during opening inputdatafile " + fileName);
    failed = true;
    return;
  }
  shell::ScratchDataFile scratch;
  const bool created = scratch.Create(shell::Globals.ProjectDir);
  shell::Globals.OutputFileName = scratch.Path();
  if (!created) {
    in.Close();
    in.ClearIoResult();
    platform::ShowError("error during opening outputdatafile " + scratch.Path());
    failed = true;
    return;
  }

  const int32_t traces = shell::FileHeader.NumberOfTraces;
  Interpolation interpolation(in, byMarker, zeroData, equalData, mode);
  // Left anchor: the first anchor, or the last trace read when there is none.
  AnchorValues a, b;
  int32_t ia = 0;
  while (ia < traces && interpolation.Read(ia + 1)) {
    ++ia;
    a = AnchorValues::Of(shell::Traces.TraceHeader);
    if (interpolation.IsAnchor()) break;
  }
  // Right anchor: the next anchor, or the left one when there is none.
  int32_t ib = ia;
  bool anchorFound = false;
  while (ib < traces && interpolation.Read(ib + 1)) {
    ++ib;
    b = AnchorValues::Of(shell::Traces.TraceHeader);
    if ((anchorFound = interpolation.IsAnchor())) break;
  }
  if (!anchorFound) {
    b = a;
    ib = traces;
  }
  if (ia >= traces) {
    in.Close();
    in.ClearIoResult();
    return;
  }

  // A search that reads to the end of the file without an anchor is not repeated: without flags
  // it would read the same traces again and find none, and in the flag modes the end of the file
  // ends every later search.
  bool endReached = false;
  bool writeFailed = false;
  for (int32_t n = 1; n <= traces && !writeFailed; ++n) {
    if (n > ib && !endReached) {
      endReached = true;
      for (int32_t j = ib + 1; j <= traces && interpolation.Read(j); ++j) {
        if (!interpolation.IsAnchor()) continue;
        a = b;
        ia = ib;
        b = AnchorValues::Of(shell::Traces.TraceHeader);
        ib = j;
        endReached = false;
        break;
      }
    }
    interpolation.Read(n);
    interpolation.Apply(n, a, ia, b, ib);
    shell::WriteTrace(scratch.File(), shell::Traces.TraceBuffer, shell::Traces.TraceHeader,
                      shell::FileHeader.NumberOfSamples, scratch.Path(), shell::TraceRecordLength(), writeFailed);
  }
  in.Close();
  in.ClearIoResult();
  if (!scratch.Finish(writeFailed) || !shell::CopyScratchBack(scratch.Path(), fileName)) failed = true;
}

}  // namespace io
