/*
 * Imports GEOSCAN32 radar files into the shared file header, trace header and trace buffer.
 * OpenInput decodes the file header first, because the stored sample count and the version found
 * there decide where the traces begin and how long their headers are; it then reopens the input at
 * the first trace. ReadTrace takes one trace header with its samples and converts lengths and time
 * stamps. Reading ends after the counted traces or at the end of the input, whichever comes first.
 */
#include "io/import/Geoscan32Import.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "headers/IoState.h"
#include "headers/RadarHeaderText.h"
#include "io/import/RadarTraceInput.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/DateTimeTexts.h"

namespace io {

namespace {

constexpr int32_t kFileHeaderBytes = 1536;
constexpr int32_t kFirstVersionTraceHeader = 36;
constexpr int32_t kTraceHeaderBytes = 44;
constexpr int64_t kMillisecondsPerDay = 86400000;

// Copies the value out because an offset in a byte buffer need not be aligned for T. The bytes are
// taken in the machine's own order, and the caller must make sure that offset plus size lies
// within the buffer.
template <typename T>
T Field(const uint8_t* bytes, size_t offset) {
  T value{};
  std::memcpy(&value, bytes + offset, sizeof value);
  return value;
}

// A date-time value as its calendar date and its milliseconds of the day.
struct CalendarTime {
  // The defaults are day 0 of the date-time scale, 30 December 1899.
  int32_t Year = 1899, Month = 12, Day = 30;
  int64_t Milliseconds = 0;
};

// Works with years that begin in March, which puts the leap day at the end of the year. Value
// 25569 gives z = 719468, era 4, year 369 of the era, day 306 of the year and month index 10,
// which is 1 January 1970.
CalendarTime CalendarTimeOf(shell::DateTime value) {
  CalendarTime time;
  const double days = std::floor(value);
  time.Milliseconds = std::llround((value - days) * kMillisecondsPerDay);
  // Days since 1 March of year 0 of the proleptic Gregorian calendar.
  const int64_t z = static_cast<int64_t>(days) + 693899;
  // Integer division truncates toward zero, so a negative z is shifted first to get the era below;
  // dayOfEra then stays within 0 to 146096.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t dayOfEra = z - era * 146097;
  // Takes out the leap days passed so far, so that a plain division by 365 gives the year.
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // From March on, each run of five months has 153 days, which lets one linear formula give the
  // month without a table.
  const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  time.Day = static_cast<int32_t>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  time.Month = static_cast<int32_t>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  // January and February close a year that began in March, so they belong to the next calendar
  // year.
  time.Year = static_cast<int32_t>(yearOfEra + era * 400 + (time.Month <= 2 ? 1 : 0));
  return time;
}

class Geoscan32Reader final : public ImportFormatReader {
 public:
  bool OpenInput(const std::string& path, ImportFrame& frame) override {
    if (!input_.Open(path)) return false;
    std::array<uint8_t, kFileHeaderBytes> header{};
    // The last field that ReadHeader decodes starts at byte 80 and is 8 bytes long, so 88 bytes
    // are enough.
    if (!input_.Read(header.data(), 88)) {
      platform::ShowError("the GEOSCAN32 header of " + path + " is cut off - the file is not converted");
      return false;
    }
    ReadHeader(header.data());
    frame.InputSampleCount = storedSamples_;
    // The block of one float per sample is stepped over: 512 samples put the first trace at 1536 +
    // 2048 = 3584. A negative count adds nothing.
    const int64_t dataStart = kFileHeaderBytes + 4 * static_cast<int64_t>(std::max(storedSamples_, 0));
    if (storedSamples_ > 0 && dataStart > input_.Size()) {
      platform::ShowError("GEOSCAN32 header of " + path + " gives " + std::to_string(storedSamples_) +
                          " samples per trace, more than the file holds - the file is not converted");
      return false;
    }
    input_.Close();
    if (!input_.Open(path, dataStart)) return false;
    // The fields ReadTrace decodes end at byte 32, so they lie inside the shorter header as well.
    traceHeaderBytes_ = version_ == 1 ? kFirstVersionTraceHeader : kTraceHeaderBytes;
    ended_ = false;
    return true;
  }

  bool ReadTrace(ImportFrame& frame) override {
    std::array<uint8_t, kTraceHeaderBytes> bytes{};
    const int32_t kept = shell::FileHeader.NumberOfSamples;
    const uint8_t* samples = nullptr;
    // The pointer stays null when the trace header itself is cut off, so one check covers both
    // failures.
    if (input_.Read(bytes.data(), traceHeaderBytes_)) samples = input_.ReadSamples(storedSamples_, kept, 4);
    if (!samples) {
      ReportCutOffTrace(input_.Path(), frame.FileTraceCounter);
      return false;
    }
    std::memcpy(&shell::Traces.TraceBuffer[1], samples, 4 * static_cast<size_t>(kept));
    // Converts millimetres to the profile's distance unit: with 1 unit per metre, 2500 becomes
    // 2.5.
    const double f = static_cast<double>(SeismicImport.DistanceUnitPerMeter) / 1000;
    shell::TTraceRecord& trace = shell::Traces.TraceHeader;
    const CalendarTime time = CalendarTimeOf(shell::FileTimeToLocalDateTime(Field<uint64_t>(bytes.data(), 0)));
    // Only the time of day is kept, in seconds with a fraction; the date of the stamp is dropped.
    trace.TimeCollect = static_cast<double>(time.Milliseconds) / 1000;
    trace.Distance = Field<int32_t>(bytes.data(), 8) * f;
    trace.RecX = Field<int32_t>(bytes.data(), 12) * f;
    trace.RecY = Field<int32_t>(bytes.data(), 16) * f;
    trace.RecZ = Field<int32_t>(bytes.data(), 20) * f;
    trace.Marker = static_cast<uint16_t>(Field<uint32_t>(bytes.data(), 28) & 0xFFFF);
    // A block after the traces the header counts is no trace.
    ended_ = frame.FileTraceCounter == traceCount_;
    return true;
  }

  bool AtEnd() const override { return ended_ || input_.AtEnd(); }
  void CloseInput() override { input_.Close(); }

 private:
  void ReadHeader(const uint8_t* header) {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    const double f = static_cast<double>(SeismicImport.DistanceUnitPerMeter) / 1000;
    version_ = Field<int32_t>(header, 4);
    traceCount_ = Field<int32_t>(header, 24);
    h.NumberOfTraces = traceCount_;
    storedSamples_ = Field<int32_t>(header, 28);
    // Clamped before narrowing, so that a negative count becomes 0 and does not wrap around.
    // storedSamples_ keeps the file's own count, which is still needed to step through the traces.
    h.NumberOfSamples = static_cast<uint16_t>(std::clamp(storedSamples_, 0, MaxRadarHeaderSamples));
    const uint32_t window = Field<uint32_t>(header, 36);
    // The time window spans all stored samples, so the increment is divided by their count, while
    // the range below covers just the samples kept.
    if (storedSamples_ > 0) h.TimeIncrement = static_cast<float>(window) / static_cast<float>(storedSamples_);
    h.TimeRange = static_cast<float>(h.NumberOfSamples) * h.TimeIncrement;
    const uint32_t spacing = Field<uint32_t>(header, 44);
    // Without a spacing, or when the user does not want it read, the increment is set to 1 and
    // marked to be derived.
    if (spacing > 0 && ImportConversion.ReadTraceIncrement) {
      h.TraceIncrement = static_cast<float>(spacing * f);
      ImportRun.DeriveTraceIncrement = false;
    } else {
      h.TraceIncrement = 1;
      ImportRun.DeriveTraceIncrement = true;
    }
    ImportConversion.TraceIncrementMissing = ImportRun.DeriveTraceIncrement;
    // In this reader the flag decides whether the profile start is taken from the header.
    // TraceIncrement must be set by now: a start of 2 with 101 traces 0.05 apart ends at 7.
    if (ImportSettings.SwapBytes) {  // "read start coord."
      const double start = static_cast<double>(Field<int64_t>(header, 48)) * f;
      shell::SetProfileStartEnd(start, start + (static_cast<double>(traceCount_) - 1) * h.TraceIncrement);
    }
    const CalendarTime time = CalendarTimeOf(shell::FileTimeToLocalDateTime(Field<uint64_t>(header, 80)));
    const auto seconds = static_cast<int32_t>(time.Milliseconds / 1000);
    h.AcquisitionDate = (shell::FormatDateDdMmYyyy(time.Year, time.Month, time.Day) + " " +
                         shell::FormatTimeHhMmSs(seconds / 3600, seconds / 60 % 60, seconds % 60))
                            .substr(0, 20);
  }

  RadarTraceInput input_;
  int32_t version_ = 0;
  int32_t traceCount_ = 0;      // traces the header counts
  // Can exceed NumberOfSamples in the file header, which is clamped.
  int32_t storedSamples_ = 0;   // samples per trace in the file
  int32_t traceHeaderBytes_ = kTraceHeaderBytes;
  bool ended_ = false;          // the last counted trace was read
};

}  // namespace

std::unique_ptr<ImportFormatReader> MakeGeoscan32Reader() { return std::make_unique<Geoscan32Reader>(); }

}  // namespace io
