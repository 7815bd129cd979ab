/*
 * Turns the current profile into SEG-Y headers and samples, with the headers either computed from
 * the global file and trace headers or copied from a template. MakeSegyExportWriter settles the
 * byte order before the writer is built. WriteHeader must precede WriteTrace: it fixes the sample
 * interval that the trace headers repeat, or moves the template on to its first trace. The format
 * code, sample width and sample encoding are chosen in separate places from the same settings, so
 * they must change together.
 */
#include "io/export/SegyExport.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "headers/IoState.h"
#include "io/export/ProfileSampleFormat.h"
#include "io/import/OrderedBytes.h"
#include "pickfiles/PickState.h"
#include "platform/Prompter.h"
#include "shell/numeric/ByteOrder.h"
#include "shell/numeric/IbmFloat.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

constexpr int16_t kSegyIbmFloatCode = 1;
constexpr int16_t kSegySmallIntCode = 3;
constexpr int16_t kSegyIeeeFloatCode = 5;
constexpr size_t kSegyCardCount = 40;

// The nearest integer to x within the range of T (0 for NaN).
template <typename T>
T NearestSegyInteger(double x) {
  // std::clamp lets NaN through and casting NaN to an integer is undefined, so it is caught first.
  // For int16_t, 40000 becomes 32767; in the default rounding mode halves go to the even
  // neighbour, so 2.5 gives 2.
  if (std::isnan(x)) return 0;
  const double rounded = std::nearbyint(x);
  return static_cast<T>(std::clamp(rounded, double{std::numeric_limits<T>::min()}, double{std::numeric_limits<T>::max()}));
}

// A number at 1-based byte `position` of a header.
template <typename T>
void PutSegyField(uint8_t* header, size_t position, T value, bool bigEndian) {
  StoreOrdered<T>(header + position - 1, value, bigEndian);
}

// Data traces per ensemble: the whole profile for single-shot data types (1, 5, 6), else 1.
int16_t SegyTracesPerEnsemble() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const bool singleShot = h.DataType == 1 || h.DataType == 5 || h.DataType == 6;
  return singleShot ? NearestSegyInteger<int16_t>(h.NumberOfTraces) : int16_t{1};
}

// The interval as the unsigned 16-bit header word.
uint16_t SegyIntervalWord(int32_t interval) { return static_cast<uint16_t>(std::clamp(interval, 0, 65535)); }

}  // namespace

int32_t SegySampleInterval(bool fileHeader) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const shell::ShortString& unit = h.TimeDimension;
  const double increment = h.TimeIncrement;
  const bool nanoseconds = unit == "ns" || unit == "NSEK" || unit == "NSEC";
  // Nanoseconds become microseconds here: 2000 ns gives 2, while 0.2 ns rounds to 0. With
  // TimeIncrementInPs set, this branch is passed over and the last line gives 0.2 * 1000 = 200 ps.
  if (nanoseconds && !ExportControls.TimeIncrementInPs) {
    const int32_t interval = NearestSegyInteger<int32_t>(increment * 0.001);
    if (fileHeader && interval == 0) {
      platform::ShowWarning("SEGY timeinrement = 0 because of necessary transformation into \xB5s");
    }
    return interval;
  }
  if (unit == "\xB5s") {
    const int32_t interval = NearestSegyInteger<int32_t>(increment);
    if (fileHeader && interval == 0) {
      platform::ShowWarning("SEGY timeinrement = 0 because of necessary transformation into integer format");
    }
    return interval;
  }
  if (unit == "ps") {
    // This changes a shared control: an ns profile handled while it is still set gets picoseconds
    // as well.
    if (fileHeader) ExportControls.TimeIncrementInPs = true;
    return NearestSegyInteger<int32_t>(increment);
  }
  // Reached by ns profiles in picosecond mode and by units not matched above, so 0.5 ms gives 500
  // microseconds.
  return NearestSegyInteger<int32_t>(increment * 1000);
}

// SEG-Y readers divide by a negative scalar and multiply by a positive one, which undoes the
// scaling FillTraceHeader applies. A scaling of 100 stores 12.34 as 1234 with scalar -100; a
// scaling of 0.1 gives scalar 10. Zero, negative and NaN scalings end at 1.
int16_t SegyCoordinateScalar(float scaling) {
  if (scaling > 1) return NearestSegyInteger<int16_t>(-double{scaling});
  if (scaling > 0) return NearestSegyInteger<int16_t>(1.0 / scaling);
  return 1;
}

// With little-endian output the IBM setting is ignored. FillSamples makes the same choice, and the
// two must stay in step or the code misdescribes the data.
int16_t SegyExportFormatCode(bool bigEndian) {
  if (!ExportProfileHoldsFloats()) return kSegySmallIntCode;
  return bigEndian && ExportControls.SegyIbmFormat ? kSegyIbmFloatCode : kSegyIeeeFloatCode;
}

std::array<uint8_t, SegyTextualHeaderBytes> SegyExportTextHeader() {
  std::array<uint8_t, SegyTextualHeaderBytes> text{};
  text.fill(' ');
  for (size_t k = 1; k <= kSegyCardCount; ++k) {
    std::string card = "C" + std::string(k < 10 ? " " : "") + std::to_string(k);
    if (k == kSegyCardCount) card += " END EBCDIC";
    std::memcpy(&text[(k - 1) * SegyTextLineBytes], card.data(), card.size());
  }
  // The conversion comes last, over the whole array, so that the blanks filling the cards are
  // translated along with the text.
  AsciiToEbcdic(text.data(), text.size());
  return text;
}

// The picks and the trace count are read here, so both must already belong to the profile being
// exported when the writer is built.
SegyExportWriter::SegyExportWriter(bool bigEndian, std::unique_ptr<SegyTemplate> headerTemplate)
    : bigEndian_(bigEndian), template_(std::move(headerTemplate)) {
  TakePickTimes();
}

void SegyExportWriter::TakePickTimes() {
  // The export window loads the profile's own picks only with "load and save pick values".
  if (!ExportControls.StorePickValues) return;
  const picks::PickSetGlobals& sets = picks::PickSets;
  pickTimes_.assign(static_cast<size_t>(std::max(shell::FileHeader.NumberOfTraces, 0)) + 1, 0);
  const int32_t count = picks::ValidPickCount(sets.ActLineGraphPointCount, sets.ActLineGraph);
  for (int32_t p = 0; p < count; ++p) {
    const picks::LineGraphValueRecord& pick = sets.ActLineGraph.LineGraphValues[static_cast<size_t>(p)];
    const int32_t trace = pick.TraceNumber;
    // Picks outside the profile are skipped, and of two picks on one trace the later one wins. A
    // time of 12.5 is stored as 12500.
    if (trace >= 1 && static_cast<size_t>(trace) < pickTimes_.size()) {
      pickTimes_[static_cast<size_t>(trace)] = NearestSegyInteger<int32_t>(1000 * double{pick.Time});
    }
  }
}

bool SegyExportWriter::WriteHeader(platform::BinaryFile& output) {
  // The template is read sequentially, so its textual header must be copied before the binary one.
  // sampleInterval_ stays 0 on this path, as the trace headers come from the template too.
  if (template_) {
    return template_->CopySegyTextHeader(output) &&
           template_->CopySegyFileHeader(output, shell::FileHeader.NumberOfSamples, SegyExportFormatCode(bigEndian_));
  }
  WriteSegyTextHeader(output);
  WriteSegyFileHeader(output);
  return true;
}

void SegyExportWriter::WriteSegyTextHeader(platform::BinaryFile& output) {
  const std::array<uint8_t, SegyTextualHeaderBytes> text = SegyExportTextHeader();
  output.Write(text.data(), text.size());
}

void SegyExportWriter::WriteSegyFileHeader(platform::BinaryFile& output) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // Kept for FillTraceHeader, so that the warning about a zero interval comes once and not with
  // every trace.
  sampleInterval_ = SegySampleInterval(true);
  std::array<uint8_t, SegyBinaryHeaderBytes> binary{};
  // Positions as in the standard, counted from the start of the file.
  const auto put16 = [&binary, this](size_t filePosition, auto value) {
    // The argument's type sets the number of bytes stored, so each value passed must be 16 bits
    // wide. File position 3217 becomes header position 17, the byte at index 16.
    PutSegyField(binary.data(), filePosition - SegyTextualHeaderBytes, value, bigEndian_);
  };
  put16(3213, SegyTracesPerEnsemble());
  put16(3217, SegyIntervalWord(sampleInterval_));
  put16(3221, h.NumberOfSamples);
  put16(3225, SegyExportFormatCode(bigEndian_));
  put16(3227, int16_t{1});  // ensemble fold
  put16(3255, int16_t{1});  // measurement system: metres
  output.Write(binary.data(), binary.size());
}

void SegyExportWriter::FillTraceHeader(uint8_t* header, int32_t counter) {
  const shell::TTraceRecord& t = shell::Traces.TraceHeader;
  const bool msf = bigEndian_;
  const double scaling = ExportOptions.CoordinateScaling;
  const auto scaled = [scaling](double value) { return NearestSegyInteger<int32_t>(scaling * value); };
  const auto put32 = [header, msf](size_t position, int32_t value) { PutSegyField<int32_t>(header, position, value, msf); };
  const auto put16 = [header, msf](size_t position, int16_t value) { PutSegyField<int16_t>(header, position, value, msf); };

  // Only neighbouring traces are compared: ensemble numbers 7, 7, 8, 7 are counted as 1, 2, 1, 1.
  if (counter == 1 || t.EnsembleNumber != previousEnsemble_) ensembleTrace_ = 0;
  ++ensembleTrace_;
  previousEnsemble_ = t.EnsembleNumber;

  put32(1, counter);
  put32(5, counter);
  put32(9, t.FieldRecordNumber);
  put32(13, t.TraceInRecord);
  put32(17, t.FieldRecordNumber);
  put32(21, ensembleTrace_);
  put16(29, 1);  // seismic data
  put32(37, scaled(t.Distance));
  put32(41, scaled(t.RecZ));
  put32(45, scaled(t.ShotZ));
  put32(53, scaled(t.RecZ));
  put32(57, scaled(t.ShotZ));
  const int16_t scalar = SegyCoordinateScalar(ExportOptions.CoordinateScaling);
  put16(69, scalar);
  put16(71, scalar);
  put32(73, scaled(t.ShotX));
  put32(77, scaled(t.ShotY));
  put32(81, scaled(t.RecX));
  put32(85, scaled(t.RecY));
  put16(109, NearestSegyInteger<int16_t>(t.TimeDelay));
  PutSegyField<uint16_t>(header, 115, shell::FileHeader.NumberOfSamples, msf);
  PutSegyField<uint16_t>(header, 117, SegyIntervalWord(sampleInterval_), msf);
  int32_t days = 0, hours = 0, minutes = 0, seconds = 0, hundredths = 0;
  shell::DecodeHundredthsTime(t.TimeStamp, days, hours, minutes, seconds, hundredths);
  put16(159, static_cast<int16_t>(days));
  put16(161, static_cast<int16_t>(hours));
  put16(163, static_cast<int16_t>(minutes));
  put16(165, static_cast<int16_t>(seconds));
  put32(181, scaled(t.CMPX));
  put32(185, scaled(t.CMPY));
  put32(189, t.EnsembleNumber);
  put32(193, ensembleTrace_);
  // Microseconds of the time of day TimeCollect.
  const double time = t.TimeCollect;
  // For 3661.25 seconds this takes off 1 hour, 1 minute and 1 second and leaves 0.25, stored as
  // 250000.
  const double h = std::trunc(time / 3600);
  const double m = std::trunc((time - 3600 * h) / 60);
  const double s = std::trunc(time - 3600 * h - 60 * m);
  put32(214, NearestSegyInteger<int32_t>((time - 3600 * h - 60 * m - s) * 1e6));
  // The size test also covers the empty vector when picks are not exported, leaving these last
  // four header bytes 0.
  if (static_cast<size_t>(counter) < pickTimes_.size()) put32(237, pickTimes_[static_cast<size_t>(counter)]);
}

void SegyExportWriter::FillSamples(uint8_t* bytes, const RecordExportTrace& trace) const {
  const bool msf = bigEndian_;
  if (!ExportProfileHoldsFloats()) {
    for (size_t i = 0; i < trace.Samples16.size(); ++i) StoreOrdered<int16_t>(bytes + 2 * i, trace.Samples16[i], msf);
    return;
  }
  const std::span<const float> samples = trace.Samples;
  if (!msf) {
    std::memcpy(bytes, samples.data(), samples.size_bytes());
  } else if (ExportControls.SegyIbmFormat) {
    for (size_t i = 0; i < samples.size(); ++i) {
      const std::array<uint8_t, 4> word = shell::IbmFloatBytes(samples[i]);
      std::memcpy(bytes + 4 * i, word.data(), word.size());
    }
  } else {
    for (size_t i = 0; i < samples.size(); ++i) {
      const std::array<uint8_t, 4> word = shell::SingleToSwappedBytesDoubled(samples[i]);
      std::memcpy(bytes + 4 * i, word.data(), word.size());
    }
  }
}

bool SegyExportWriter::WriteTrace(platform::BinaryFile& output, const RecordExportTrace& trace) {
  const size_t sampleBytes = ExportProfileHoldsFloats() ? 4 * trace.Samples.size() : 2 * trace.Samples16.size();
  // assign clears the reused buffer, so header fields that FillTraceHeader does not set are 0
  // instead of keeping the previous trace's bytes.
  traceBytes_.assign(SegyTraceHeaderBytes + sampleBytes, 0);
  if (template_) {
    std::array<uint8_t, SegyTraceHeaderBytes> header{};
    // The template needs at least as many whole traces as are exported; when it runs out, this
    // trace is not written and the result is false.
    if (!template_->NextTraceHeader(header, shell::FileHeader.NumberOfSamples)) return false;
    std::memcpy(traceBytes_.data(), header.data(), header.size());
  } else {
    FillTraceHeader(traceBytes_.data(), trace.Counter);
  }
  FillSamples(traceBytes_.data() + SegyTraceHeaderBytes, trace);
  output.Write(traceBytes_.data(), traceBytes_.size());
  return true;
}

bool SegyExportWriter::UsesSamples16() const { return !ExportProfileHoldsFloats(); }

std::unique_ptr<RecordFormatWriter> MakeSegyExportWriter() {
  bool bigEndian = ExportRun.SegyBigEndian;
  std::unique_ptr<SegyTemplate> headerTemplate;
  if (ExportControls.SegyLoadOriginalHeader) {
    headerTemplate = std::make_unique<SegyTemplate>();
    // The check may reverse bigEndian, so it must run before the writer is built with it;
    // ExportRun itself keeps its setting.
    if (!headerTemplate->Choose() || !headerTemplate->CheckOriginalSegyHeader(bigEndian)) return nullptr;
  }
  return std::make_unique<SegyExportWriter>(bigEndian, std::move(headerTemplate));
}

}  // namespace io
