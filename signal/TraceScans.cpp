/*
 * Scans profile files trace by trace for markers, trace ranges, ensemble limits, mean amplitudes,
 * envelopes and reference traces. Each read replaces the shared TraceBuffer and TraceHeader, so
 * values needed from earlier traces are copied first. FileHeader supplies the trace and sample
 * counts and must already describe the file being scanned. Results go either to the EditValues
 * table, replacing what it held, or to the caller's arguments. Routines that need a whole-file
 * mean before they can judge single traces make two passes or keep one value per trace.
 */
#include "signal/TraceScans.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProcessingStepRecord.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/scans/EditPointTable.h"
#include "shell/scans/ScanState.h"
#include "signal/Attributes.h"
#include "signal/RegressionFits.h"
#include "signal/TraceDrawingSignals.h"

namespace processing {
namespace {

constexpr int32_t kIdleRunCapacity = 31999;

int32_t ScanSampleCount() { return std::min<int32_t>(shell::FileHeader.NumberOfSamples, shell::MaxNumberOfSamples); }

// Reads trace after trace of an open file into the shared trace buffer.
bool ReadScanTrace(platform::RecordFile& file) {
  // The file position advances with each call, so a second pass has to seek back to record 0
  // first.
  return shell::ReadTrace(file, shell::Traces.TraceBuffer, shell::FileHeader.NumberOfSamples);
}

// Round(x) within the integer range (NaN gives 0).
int64_t ScanRound(double x) { return std::isnan(x) ? 0 : static_cast<int64_t>(std::nearbyint(std::clamp(x, -1e15, 1e15))); }

// Appends a run of traces first..last.
void AddTraceRun(int32_t first, int32_t last) {
  auto& table = shell::EditValues;
  // Once the table is full, further runs are dropped and the earlier ones stay.
  if (table.Count >= shell::EditPointCapacity) return;
  ++table.Count;
  table.TraceNumbers[table.Count] = first;
  // The end trace is stored as a float, which holds whole numbers exactly up to 16777216.
  table.Values[table.Count] = static_cast<float>(last);
}

// Runs of consecutive traces that satisfy `inside` (called with the trace in the shared buffer).
template <class Predicate>
void CollectTraceRuns(const std::string& dataFileName, Predicate inside) {
  shell::ResetEditValues();
  platform::RecordFile file;
  if (!shell::OpenTraceFileQuietly(file, dataFileName)) return;
  // Trace numbers start at 1, so 0 can mean that no run is open. If traces 2, 3 and 6 of 6 satisfy
  // the predicate, the runs are 2 to 3 and 6 to 6.
  int32_t runStart = 0;
  const int32_t traces = shell::FileHeader.NumberOfTraces;
  int32_t j = 1;
  for (; j <= traces && ReadScanTrace(file); ++j) {
    if (inside()) {
      if (runStart == 0) runStart = j;
    } else if (runStart != 0) {
      AddTraceRun(runStart, j - 1);
      runStart = 0;
    }
  }
  // Here j is one past the last trace read, whether the count or a failed read ended the loop, so
  // a run still open ends at j - 1.
  if (runStart != 0) AddTraceRun(runStart, j - 1);
}

// Sum of |x| over samples a..b of the trace in the shared buffer.
double WindowAbsSum(int32_t a, int32_t b) {
  double sum = 0;
  // Only the lower end is limited here; b has to lie within the buffer.
  for (int32_t k = std::max(a, 1); k <= b; ++k) sum += std::fabs(shell::Traces.TraceBuffer[k]);
  return sum;
}

// Usable window of the current step, or false when there is none.
bool StepWindow(int32_t& a, int32_t& b) {
  GetParameterTimeWindow(a, b);
  return a >= 1 && b >= a;
}

// Whole-file window sums: the mean and, when `perEnsemble` is not empty, the mean per ensemble.
void MeanWindowAmplitude(const std::string& dataFileName, float& mean, std::span<float> perEnsemble) {
  // The results are zeroed before the first early return, so a caller gets 0 rather than old
  // values when there is no usable file or window. The EditValues table is emptied as well.
  shell::EditValues.Count = 0;
  mean = 0;
  const bool byEnsemble = !perEnsemble.empty();
  const size_t ensembles = std::min<size_t>(perEnsemble.size(), 65501);
  if (byEnsemble) std::fill(perEnsemble.begin(), perEnsemble.begin() + static_cast<std::ptrdiff_t>(ensembles), 0.0F);
  const auto& header = shell::FileHeader;
  if (dataFileName.empty() || header.NumberOfTraces <= 0 || header.TimeIncrement <= 0) return;
  int32_t a = 0;
  int32_t b = 0;
  if (!StepWindow(a, b)) return;
  platform::RecordFile file;
  if (!shell::OpenTraceFileQuietly(file, dataFileName)) return;
  std::vector<double> sums(byEnsemble ? ensembles : 0, 0.0);
  std::vector<int32_t> counts(sums.size(), 0);
  double total = 0;
  for (int32_t j = 1; j <= header.NumberOfTraces && ReadScanTrace(file); ++j) {
    const double sum = WindowAbsSum(a, b);
    total += sum;
    const int32_t e = shell::Traces.TraceHeader.EnsembleNumber;
    // A trace whose ensemble number has no slot still counts towards the file mean but towards no
    // ensemble.
    if (byEnsemble && e >= 0 && static_cast<size_t>(e) < sums.size()) {
      sums[static_cast<size_t>(e)] += sum;
      ++counts[static_cast<size_t>(e)];
    }
  }
  const double width = b - a + 1;
  mean = static_cast<float>(total / (width * header.NumberOfTraces));
  for (size_t e = 0; e < sums.size(); ++e) {
    // An ensemble without traces keeps 0. With a width of 100 and two traces summing to 300 and
    // 500, the mean is 800 / 200 = 4.
    if (counts[e] > 0) perEnsemble[e] = static_cast<float>(sums[e] / (width * counts[e]));
  }
}

}  // namespace

void ReadMarkersOfFile(const std::string& dataFileName, double t1, double t2, int32_t minGap, int32_t minSignChanges,
                       int32_t factor, bool withComments) {
  auto& table = shell::EditValues;
  table.Count = 0;
  const auto& header = shell::FileHeader;
  const int32_t m0 = ScanSampleCount();
  // In header mode the markers stored in the trace headers decide. Otherwise the signal in the
  // window t1 to t2 is compared with whole-file means, which takes a pass of its own.
  const bool headerMode = header.FormatMarkerMode == 1;
  int32_t s = 1;
  int32_t e = m0;
  if (!headerMode) {
    if (header.TimeIncrement <= 0) return;
    s = static_cast<int32_t>(std::clamp<int64_t>(ScanRound((t1 - header.StartTime) / header.TimeIncrement), 1, m0));
    e = static_cast<int32_t>(std::clamp<int64_t>(ScanRound((t2 - header.StartTime) / header.TimeIncrement), 1, m0));
    if (s > e || m0 < 1) return;
  }
  platform::RecordFile file;
  if (!shell::OpenTraceFileQuietly(file, dataFileName)) return;
  const auto& x = shell::Traces.TraceBuffer;
  // The two traces before the current one.
  std::vector<float> previous(static_cast<size_t>(m0) + 1, 0.0F);
  std::vector<float> beforePrevious(previous.size(), 0.0F);
  const int32_t traces = header.NumberOfTraces;

  double meanDiff = 0;
  double meanAmp = 0;
  if (!headerMode) {
    double diffSum = 0;
    double ampSum = 0;
    for (int32_t j = 1; j <= traces && ReadScanTrace(file); ++j) {
      // Trace 1 has no predecessor and adds nothing to either sum.
      if (j >= 2) {
        float d = 0;
        float amplitude = 0;
        for (int32_t k = s; k <= e; ++k) {
          d += std::fabs(x[k] - previous[k]);
          amplitude += std::fabs(x[k]);
        }
        diffSum += std::fabs(d);
        ampSum += std::fabs(amplitude);
      }
      std::copy(x.begin(), x.begin() + m0 + 1, previous.begin());
    }
    meanDiff = diffSum / traces;
    meanAmp = ampSum / traces;
    // The second pass has to start at trace 1 again; in header mode the file is still there.
    shell::SeekRecord64(file, 0);
  }

  // A start well before trace 1 lets the first traces pass the gap test: at trace 1 the gap is
  // 101, enough for a minGap of up to 100.
  int32_t last = -100;
  const auto addMarker = [&](int32_t j) {
    // With a full table the marker is dropped and last stays, so the gap is still measured from
    // the last stored marker.
    if (table.Count >= shell::EditPointCapacity) return;
    ++table.Count;
    table.TraceNumbers[table.Count] = j;
    table.Values2[table.Count] = shell::Traces.TraceHeader.Marker;
    last = j;
  };
  for (int32_t j = 1; j <= traces && ReadScanTrace(file); ++j) {
    const int32_t marker = shell::Traces.TraceHeader.Marker;
    const bool gapOk = j - last > minGap;
    if (headerMode) {
      // Marker values above 100 are taken only when comments are wanted.
      if (marker != 0 && (marker <= 100 || withComments) && gapOk) addMarker(j);
    } else if (j == 1) {
      // Without a predecessor there is no difference to test, so trace 1 is judged by its absolute
      // sum against three times the mean, and neither the gap nor the sign changes matter.
      if (WindowAbsSum(s, e) > 3 * meanAmp) addMarker(j);
    } else {
      float d1 = 0;
      float d2 = 0;
      int32_t signChanges = 0;
      for (int32_t k = s; k <= e; ++k) {
        d1 += std::fabs(x[k] - previous[k]);
        if (k > s && shell::SignOfSingle(x[k]) != shell::SignOfSingle(x[k - 1])) ++signChanges;
        if (j > 2) {
          d2 += std::fabs(x[k] - beforePrevious[k]);
          // d1 is lifted to d2 whenever the difference from the trace two back is ahead, and later
          // samples add to the lifted value. Differences 1 then 4 to the previous trace, and 5
          // then 1 to the one before, give d1 = 5 and then 9.
          if (d2 > d1) d1 = d2;
        }
      }
      if (d1 > factor * meanDiff && signChanges >= minSignChanges && gapOk) {
        addMarker(j);
      } else if (marker > 100 && withComments && gapOk) {
        addMarker(j);
      }
    }
    // After the swap beforePrevious holds trace j - 1, and the copy overwrites the older buffer
    // with trace j. This must follow the comparisons, which need both older traces.
    std::swap(previous, beforePrevious);
    std::copy(x.begin(), x.begin() + m0 + 1, previous.begin());
  }
}

void GetTraceRangesInsideCoordinates(const std::string& dataFileName, float xMin, float xMax, float yMin, float yMax) {
  const auto& h = shell::Traces.TraceHeader;
  // The limits belong to the box. The lambda sees each new trace because h refers to the shared
  // header that every read refills.
  CollectTraceRuns(dataFileName, [&] { return xMin <= h.RecX && h.RecX <= xMax && yMin <= h.RecY && h.RecY <= yMax; });
}

void GetZeroTraceRanges(const std::string& dataFileName) {
  const int32_t m0 = ScanSampleCount();
  const auto& x = shell::Traces.TraceBuffer;
  // Only exact zeros count, and only within samples 1 to m0, so values the buffer holds beyond the
  // trace have no influence.
  CollectTraceRuns(dataFileName, [&] { return std::all_of(x.begin() + 1, x.begin() + 1 + m0, [](float v) { return v == 0; }); });
}

void GetIdleTraceRanges(const std::string& dataFileName) {
  shell::ResetEditValues();
  const int32_t traces = shell::FileHeader.NumberOfTraces;
  if (traces <= 1) return;
  platform::RecordFile file;
  if (!shell::OpenTraceFileQuietly(file, dataFileName)) return;
  const int32_t m0 = ScanSampleCount();
  const auto& x = shell::Traces.TraceBuffer;
  std::vector<float> previous(static_cast<size_t>(m0) + 1, 0.0F);
  // Difference of every trace from its predecessor (trace 1 has none).
  std::vector<double> differences(static_cast<size_t>(traces) + 1, 0.0);
  double total = 0;
  int32_t read = 0;
  for (int32_t j = 1; j <= traces && ReadScanTrace(file); ++j) {
    if (j >= 2) {
      double d = 0;
      for (int32_t k = 1; k <= m0; ++k) d += std::fabs(x[k] - previous[k]);
      differences[static_cast<size_t>(j)] = d;
      total += d;
    }
    std::copy(x.begin(), x.begin() + m0 + 1, previous.begin());
    read = j;
  }
  // FloatParams[1] is a percentage of the mean difference: 20 with a total of 500 over 100 traces
  // gives a threshold of 1.
  const double threshold = shell::StepGlobals.CurrentStep.FloatParams[1] * 0.01 * (total / traces);
  auto& table = shell::EditValues;
  bool inRun = false;
  // The loop ends at the last trace read, because the unread entries still hold 0 and would look
  // idle.
  for (int32_t j = 2; j <= read; ++j) {
    const bool idle = differences[static_cast<size_t>(j)] < threshold && table.Count < kIdleRunCapacity;
    if (idle && !inRun) {
      ++table.Count;
      // The run begins with the trace that the first idle one resembles: small differences at
      // traces 5 and 6 give the run 4 to 6.
      table.TraceNumbers[table.Count] = j - 1;
    }
    if (idle) table.Values[table.Count] = static_cast<float>(j);
    inRun = idle;
  }
}

void GetEnsembleStartTraces(const std::string& dataFileName) {
  shell::ResetEditValues();
  auto& table = shell::EditValues;
  const int32_t traces = shell::FileHeader.NumberOfTraces;
  if (traces <= 0) return;
  platform::RecordFile file;
  if (!shell::OpenTraceFileQuietly(file, dataFileName)) return;
  // Trace 1 always opens the first ensemble, so its entry is written before the loop and the loop
  // only remembers its number.
  table.Count = 1;
  table.TraceNumbers[1] = 1;
  int32_t startEnsemble = 0;
  for (int32_t j = 1; j <= traces && ReadScanTrace(file); ++j) {
    const int32_t ensemble = shell::Traces.TraceHeader.EnsembleNumber;
    if (j == 1) {
      startEnsemble = ensemble;
    } else if (ensemble != startEnsemble && table.Count < shell::EditPointCapacity) {
      ++table.Count;
      table.TraceNumbers[table.Count] = j;
      // The remembered number moves on only together with a stored entry.
      startEnsemble = ensemble;
    }
  }
  // The closing entry is the trace count rather than a start: ensembles 7, 7, 7, 8, 8 give 1, 4,
  // 5. It is left out when the table is full.
  if (table.Count < shell::EditPointCapacity) {
    ++table.Count;
    table.TraceNumbers[table.Count] = traces;
  }
}

void GetNormalizeFactorsFor3DFile(const std::string& dataFileName) {
  shell::ResetEditValues();
  auto& table = shell::EditValues;
  const auto& header = shell::FileHeader;
  if (dataFileName.empty() || header.NumberOfTraces <= 0 || header.TimeIncrement <= 0) return;
  int32_t a = 0;
  int32_t b = 0;
  if (!StepWindow(a, b)) return;
  platform::RecordFile file;
  if (!shell::OpenTraceFileQuietly(file, dataFileName)) return;
  const double width = b - a + 1;
  double total = 0;
  for (int32_t j = 1; j <= header.NumberOfTraces && ReadScanTrace(file); ++j) total += WindowAbsSum(a, b);
  // The first pass yields the mean of the whole file, which the second pass divides by the mean of
  // each line.
  const double fileMean = total / (width * header.NumberOfTraces);
  shell::SeekRecord64(file, 0);

  double lineStart = header.ProfileStart;
  double lineSum = 0;
  int32_t lineCount = 0;
  // Closes the line that ends at trace `lastTrace`; the next starts at the following trace.
  const auto flushLineFactors = [&](int32_t lastTrace) {
    const double lineMean = lineCount > 0 ? lineSum / (width * lineCount) : 0.0;
    // A file mean of 4 and a line mean of 2 give the factor 2. A line without signal gets 1, which
    // avoids a division by zero.
    const auto factor = static_cast<float>(lineMean > 0 ? fileMean / lineMean : 1.0);
    // A line is stored as two entries with the same factor, at its first and last position, so it
    // goes in only when both fit.
    if (table.Count + 2 <= shell::EditPointCapacity) {
      table.Values2[++table.Count] = static_cast<float>(lineStart);
      table.Values[table.Count] = factor;
      table.Values2[++table.Count] = static_cast<float>(header.ProfileStart + (lastTrace - 1) * double{header.TraceIncrement});
      table.Values[table.Count] = factor;
    }
    // With profile start 0 and increment 0.5, a line of traces 1 to 5 spans 0 to 2, and the next
    // one starts at 2.5.
    lineStart = header.ProfileStart + lastTrace * double{header.TraceIncrement};
    lineSum = 0;
    lineCount = 0;
  };
  int32_t lineEnsemble = 0;
  int32_t j = 1;
  for (; j <= header.NumberOfTraces && ReadScanTrace(file); ++j) {
    const int32_t ensemble = shell::Traces.TraceHeader.EnsembleNumber;
    // The finished line must be closed before the current trace is added, since closing it resets
    // the sum and the count.
    if (j > 1 && ensemble != lineEnsemble) flushLineFactors(j - 1);
    lineEnsemble = ensemble;
    lineSum += WindowAbsSum(a, b);
    ++lineCount;
  }
  // The last line has no following change of ensemble to close it; j > 1 means that at least one
  // trace was read.
  if (j > 1) flushLineFactors(j - 1);
}

// The empty span switches off the sums per ensemble.
void GetMeanWindowAmplitude(const std::string& dataFileName, float& mean) { MeanWindowAmplitude(dataFileName, mean, {}); }

void GetMeanWindowAmplitudePerEnsemble(const std::string& dataFileName, float& mean, std::span<float> perEnsemble) {
  MeanWindowAmplitude(dataFileName, mean, perEnsemble);
}

void CalcMeanEnvelopeCurve(const std::string& dataFileName, std::span<double> mean, int32_t ensemble,
                           bool onlyEnsemble, int32_t first, int32_t last) {
  const auto& header = shell::FileHeader;
  // Index 0 of mean is unused, so the curve has room for one value less than the span's size.
  const int32_t m0 = std::min<int32_t>(ScanSampleCount(), static_cast<int32_t>(mean.size()) - 1);
  if (dataFileName.empty() || header.NumberOfTraces <= 0 || m0 < 1) return;
  std::fill(mean.begin() + 1, mean.begin() + 1 + m0, 0.0);
  platform::RecordFile file;
  if (!shell::OpenTraceFileQuietly(file, dataFileName)) return;
  // The limits are applied before the seek, so a first below 1 cannot lead to a negative record.
  first = std::max(first, 1);
  last = std::min(last, header.NumberOfTraces);
  shell::SeekRecord64(file, first - 1);
  auto envelope = std::make_unique<FilterArray>();
  // For 65500 samples the transform length is 65536, which still fits into the 65537 places of a
  // trace array.
  const int32_t n = shell::NextPowerOfTwo(m0);
  int32_t count = 0;
  for (int32_t j = first; j <= last && ReadScanTrace(file); ++j) {
    if (onlyEnsemble && shell::Traces.TraceHeader.EnsembleNumber != ensemble) continue;
    // The transform pads the trace with zeros, not with what a longer trace left behind.
    std::fill(shell::Traces.TraceBuffer.begin() + 1 + m0, shell::Traces.TraceBuffer.begin() + 1 + n, 0.0F);
    bool error = false;
    CalcHilbertAttribute(shell::Traces.TraceBuffer, *envelope, n, header.TimeIncrement * 1000, "envelope", error);
    // A trace whose envelope fails is left out of both the sum and the count, so the mean stays
    // that of the usable traces.
    if (error) continue;
    ++count;
    for (int32_t i = 1; i <= m0; ++i) mean[static_cast<size_t>(i)] += std::fabs((*envelope)[i]);
  }
  // When no trace qualifies, the curve stays at the zeros written above.
  if (count > 0) {
    for (int32_t i = 1; i <= m0; ++i) mean[static_cast<size_t>(i)] /= count;
  }
}

void GetEnsembleMinOffsetTrace(platform::RecordFile& file, int32_t& first, int32_t& last, int32_t& ensemble,
                               int32_t& minTrace, int32_t& nearestTrace) {
  const auto& h = shell::Traces.TraceHeader;
  // The seek makes the routine independent of the current file position, which the search below
  // leaves beyond the last trace of the ensemble whenever another ensemble follows.
  shell::SeekRecord64(file, first - 1);
  last = first;
  minTrace = first;
  if (!ReadScanTrace(file)) return;
  ensemble = h.EnsembleNumber;
  double smallest = std::fabs(h.ShotX - h.RecX);
  const int64_t size = shell::FileSizeRecord64(file);
  while (shell::FilePosRecord64(file) < size && h.EnsembleNumber == ensemble) {
    if (!ReadScanTrace(file)) break;
    // The read has already replaced the header, so a foreign ensemble must be noticed before last
    // is advanced. The shared header then belongs to the next ensemble.
    if (h.EnsembleNumber != ensemble) break;
    ++last;
    const double offset = std::fabs(h.ShotX - h.RecX);
    // Only the X coordinates enter the offset. Equal offsets move on to the later trace: with
    // first = 10 and offsets 5, 3, 3, 4, nearestTrace ends as 12.
    if (offset <= smallest) {
      nearestTrace = last;
      smallest = offset;
    }
  }
}

void BuildReferenceTrace(FilterArray& reference, platform::RecordFile& file, int32_t n, int32_t& len, float& meanAbs,
                         platform::Canvas* image, bool packed) {
  const auto& header = shell::FileHeader;
  const auto& step = shell::StepGlobals.CurrentStep;
  n = std::clamp<int32_t>(n, 0, shell::MaxNumberOfSamples);
  // The sums below are added onto these zeros, and samples outside the window keep them.
  std::fill(reference.begin() + 1, reference.begin() + 1 + n, 0.0F);
  len = 0;
  meanAbs = 0;
  const double dt = header.TimeIncrement;
  if (dt <= 0 || n < 1) return;
  const auto sampleOf = [&](float time) {
    // The + 1 makes the start time sample 1: with start 0 and dt 0.5, time 10 is sample 21.
    return static_cast<int32_t>(std::clamp<int64_t>(ScanRound((time - header.StartTime) / dt) + 1, 1, n));
  };
  const int32_t s = sampleOf(step.FloatParams[1]);
  const int32_t e = sampleOf(step.FloatParams[2]);
  // An end before the start makes len 0 or negative; nothing is then summed and meanAbs stays 0.
  len = e - s + 1;
  const int32_t traces = header.NumberOfTraces;
  const auto traceOf = [&](double index) { return static_cast<int32_t>(std::clamp<int64_t>(ScanRound(index), 1, std::max(traces, 1))); };
  int32_t firstTrace = 0;
  int32_t lastTrace = 0;
  // For this step FloatParams[3] is a trace number and a single trace serves as reference. For
  // other steps FloatParams[3] and [4] are distances along the profile that bound the traces to
  // average.
  if (step.StepName == "crosscorrelation") {
    firstTrace = lastTrace = traceOf(step.FloatParams[3]);
  } else {
    const double increment = header.TraceIncrement;
    const auto distanceTrace = [&](float distance) {
      // With profile start 0 and increment 0.5, distance 10 is trace 21. An increment of 0 cannot
      // be divided by and selects trace 1.
      return increment != 0 ? traceOf((distance - header.ProfileStart) / increment + 1) : 1;
    };
    firstTrace = distanceTrace(step.FloatParams[3]);
    lastTrace = distanceTrace(step.FloatParams[4]);
  }
  int32_t count = 0;
  if (traces > 0) {
    shell::SeekRecord64(file, firstTrace - 1);
    const auto& x = shell::Traces.TraceBuffer;
    for (int32_t j = firstTrace; j <= lastTrace && ReadScanTrace(file); ++j) {
      // Packed output moves sample s to index 1; otherwise the samples keep their place in the
      // trace.
      for (int32_t k = s; k <= e; ++k) reference[packed ? k - s + 1 : k] += x[k];
      ++count;
    }
  }
  const int32_t used = packed ? std::max(len, 0) : n;
  if (count > 0) {
    double sum = 0;
    for (int32_t i = 1; i <= used; ++i) {
      // Divides by the number of traces actually read, which is smaller than the range when a read
      // fails.
      reference[i] /= static_cast<float>(count);
      sum += std::fabs(reference[i]);
    }
    // The sum may run over all n values, but those outside the window are 0, so dividing by len
    // gives the mean over the window.
    if (len > 0) meanAbs = static_cast<float>(sum / len);
  }
  // Leaves the file at its first trace for whatever the caller reads next.
  shell::SeekRecord64(file, 0);
  if (image != nullptr) {
    float largest = 0;
    // The curve is drawn with time downwards in preview 5 and scaled by its own largest value.
    PlotTraceInImage(reference, *image, 0, header.TimeIncrement, used, 0, 5, false, true, largest);
  }
}

void GetOpenFileMaxAmplitude(platform::RecordFile& file, float& maxValue, int32_t mode) {
  shell::SeekRecord64(file, 0);
  maxValue = 0;
  const int32_t m0 = ScanSampleCount();
  const auto& x = shell::Traces.TraceBuffer;
  for (int32_t j = 1; j <= shell::FileHeader.NumberOfTraces && ReadScanTrace(file); ++j) {
    // Mode 1 looks for the largest step between neighbouring samples and therefore starts at
    // sample 2; otherwise the largest absolute sample is sought.
    for (int32_t k = mode == 1 ? 2 : 1; k <= m0; ++k) {
      maxValue = std::max(maxValue, mode == 1 ? std::fabs(x[k] - x[k - 1]) : std::fabs(x[k]));
    }
  }
  // The file is rewound again, so a following pass can start without a seek.
  shell::SeekRecord64(file, 0);
}

void ShellSortValues(std::span<float> values, int32_t n) {
  // Elements 1 to n are sorted in ascending order; index 0 is not touched, which takes one place
  // off the span's size.
  n = std::min<int32_t>(n, static_cast<int32_t>(values.size()) - 1);
  if (n <= 0) return;
  // The factor is 1 / ln 2, so this is the whole part of log2(n), and the small addend keeps exact
  // powers of two from being rounded down. For n = 10 there are three passes with gaps 5, 2 and 1;
  // the last gap is 1, which completes the order.
  const auto passes = static_cast<int32_t>(std::trunc(std::log(double(n)) * 1.442695022 + 0.00001));
  int32_t gap = n;
  for (int32_t pass = 1; pass <= passes; ++pass) {
    gap /= 2;
    for (int32_t i = 1; i <= n - gap; ++i) {
      // A value sinks in steps of gap until a smaller one stands before it. Equal values are
      // swapped too, but j falls each time, so the loop still ends.
      for (int32_t j = i; j >= 1 && values[static_cast<size_t>(j)] >= values[static_cast<size_t>(j + gap)]; j -= gap) {
        std::swap(values[static_cast<size_t>(j)], values[static_cast<size_t>(j + gap)]);
      }
    }
  }
}

}  // namespace processing
