/*
 * Reads trace files whose fixed offsets give one block per channel, and hands out one trace at a
 * time. OpenInput checks the header, fills the channel table and derives the record size and trace
 * limit; ReadTrace depends on those values, so it may only follow a successful open. Records of
 * the channels alternate, and the trace number picks the table entry. Header values go to the
 * shell's global file header, which UseChannelHeader switches from channel to channel.
 */
#include "io/import/GsfImport.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/import/ConversionRun.h"
#include "io/import/OrderedBytes.h"
#include "io/import/RadarTraceInput.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

// File header of the channel layout.
constexpr size_t kChannelCountOffset = 24;
constexpr size_t kScansPerUnitOffset = 55;
constexpr size_t kCoordinateFlagOffset = 83;
constexpr size_t kRecordSamplesOffset = 84;
constexpr size_t kTraceCountOffset = 344;
constexpr size_t kDataStartOffset = 352;
// Blocks follow each other without gaps: channel 1 starts at byte 363, channel 2 at 363 + 57 =
// 420.
constexpr size_t kFirstChannelBlock = 363;
constexpr size_t kChannelBlockBytes = 57;
// Channel block.
constexpr size_t kBlockTimeRange = 0;
constexpr size_t kBlockTimeZero = 4;
constexpr size_t kBlockTimeIncrement = 43;
constexpr size_t kBlockSamples = 51;
// Trace record: its header, the marker and the coordinates in it.
constexpr int64_t kGsfRecordHeaderBytes = 40;
constexpr size_t kRecordX = 16;
constexpr size_t kRecordY = 34;
// A header without a trace count counts this many.
constexpr int32_t kUncountedTraces = 3000000;
// The last samples of every trace are not taken.
constexpr int32_t kDroppedLastSamples = 3;

// A coordinate of a trace header; magnitudes above 1e20 (and values that are no numbers) are 0.
double GsfCoordinate(const uint8_t* bytes) {
  const auto value = LoadOrdered<double>(bytes, false);
  // NaN fails every comparison, so it takes the 0 branch; testing for > 1e20 instead would let it
  // through.
  return std::fabs(value) <= 1e20 ? value : 0.0;
}

// One channel's header values.
struct GsfChannel {
  // As stored in the block; the cap of MaxConvertedSamples is applied where the value is used.
  int32_t samples = 0;
  float timeIncrement = 0;
  // The negated time zero of the block, or the global start time when reading it is switched off.
  float startTime = 0;
  float timeRange = 0;
};

class GsfReader final : public ImportFormatReader {
 public:
  bool OpenInput(const std::string& path, ImportFrame& frame) override {
    path_ = path;
    if (!input_.Open(path)) return false;
    const size_t largestHeader = kFirstChannelBlock + kChannelBlockBytes * MaxImportChannels;
    // A file shorter than the largest possible header gives a shorter buffer, so the length checks
    // below work on header.size().
    std::vector<uint8_t> header(static_cast<size_t>(std::min<int64_t>(input_.Size(), static_cast<int64_t>(largestHeader))));
    input_.Read(header.data(), static_cast<int64_t>(header.size()));
    input_.Close();
    if (header.size() >= 3 && std::string(header.begin(), header.begin() + 3) == "gpr") {
      return Refuse("is of the short \"gpr\" layout, whose trace records this import cannot place");
    }
    // All fixed offsets lie below 363, so after this check they can be loaded without further
    // tests.
    if (header.size() < kFirstChannelBlock) return Refuse("has a file header cut off");
    const auto channels = LoadOrdered<int16_t>(&header[kChannelCountOffset], false);
    // A count of zero or below is taken as one channel.
    frame.ChannelCount = std::max<int32_t>(channels, 1);
    if (frame.ChannelCount > MaxImportChannels) return Refuse("gives " + std::to_string(channels) + " channels (at most 32)");
    // ReadChannelBlocks indexes the blocks unchecked and relies on this test; two channels need
    // 363 + 2 * 57 = 477 bytes.
    if (header.size() < kFirstChannelBlock + kChannelBlockBytes * static_cast<size_t>(frame.ChannelCount)) {
      return Refuse("has its channel table cut off");
    }
    if (!ReadChannelBlocks(header, frame)) return false;

    shell::FileHeaderGlobals& h = shell::FileHeader;
    const auto scansPerUnit = LoadOrdered<int16_t>(&header[kScansPerUnitOffset], false);
    coordinates_ = header[kCoordinateFlagOffset] == 1;
    frame.InputSampleCount = LoadOrdered<int16_t>(&header[kRecordSamplesOffset], false);
    const auto count = LoadOrdered<int32_t>(&header[kTraceCountOffset], false);
    // The number of the first trace that is not read: a count of 100 gives 99, so ReadTrace ends
    // after trace 98.
    traceLimit_ = (count > 0 ? count : kUncountedTraces) - 1;
    const auto dataStart = LoadOrdered<int32_t>(&header[kDataStartOffset], false);
    if (frame.InputSampleCount < 1) return Refuse("gives no samples per trace record");
    // For 512 samples 40 + 1024 = 1064 bytes. The test before it keeps this above 40, so the
    // division by it further down is sound.
    recordBytes_ = kGsfRecordHeaderBytes + 2 * static_cast<int64_t>(frame.InputSampleCount);
    // Without "flip channels" the first trace is record 1, with it record 0.
    const int64_t firstRecord = dataStart - 1 - kGsfRecordHeaderBytes + (ImportConversion.ReadMarkerEvent ? 0 : recordBytes_);
    // The start position counts from 1 and points behind the first record's header. With 1025 and
    // 1064-byte records, record 0 begins at byte 984 and record 1 at 2048. A value below 41 would
    // put record 0 before the file start.
    if (dataStart < kGsfRecordHeaderBytes + 1 || firstRecord > input_.Size()) {
      return Refuse("gives its first trace record at byte " + std::to_string(dataStart) + ", outside the file");
    }
    // 50 scans per unit give an increment of 0.02, and the run then need not derive one.
    if (scansPerUnit > 0 && ImportConversion.ReadTraceIncrement) {
      h.TraceIncrement = 1.0F / static_cast<float>(scansPerUnit);
      ImportRun.DeriveTraceIncrement = false;
    }
    // Every trace takes its channel's values from the table, so a file of one channel keeps the
    // time increment of its block as the channel files of several do.
    if (ImportSettings.ReadStartTime) h.StartTime = channels_.back().startTime;

    // Whole records only; the division drops a partial one at the end.
    const int64_t records = (input_.Size() - firstRecord) / recordBytes_;
    // Only a counted header can fall short. For a count of 100 the reader wants 98 records, so 97
    // bring the message, yet the file is still opened and read.
    if (count > 0 && records < traceLimit_ - 1) {
      platform::ShowError("GEOSCANNERS_GSF header of " + path + " counts " + std::to_string(count) + " traces, the file holds " +
                          std::to_string(records) + " - the traces it holds are converted");
      frame.Aborted = true;
    }
    return input_.Open(path, firstRecord);
  }

  bool ReadTrace(ImportFrame& frame) override {
    const int32_t n = frame.FileTraceCounter;
    if (n >= traceLimit_) return false;  // the header's count ends the file
    record_.resize(static_cast<size_t>(recordBytes_));
    if (!input_.Read(record_.data(), recordBytes_)) {
      ReportCutOffTrace(input_.Path(), n);
      frame.Aborted = true;
      return false;
    }
    // Trace numbers start at 1: with three channels, traces 1, 2, 3 and 4 use entries 0, 1, 2 and
    // 0.
    const GsfChannel& channel = channels_[static_cast<size_t>((n - 1) % frame.ChannelCount)];
    const int32_t samples = std::min(channel.samples, MaxConvertedSamples);
    // A channel of 512 samples takes 509 when the record holds as many. Channels of three samples
    // or fewer take none and stay all zero.
    const int32_t taken = std::min(samples - kDroppedLastSamples, frame.InputSampleCount);
    // The whole trace is cleared first because the samples not taken would otherwise keep values
    // of the previous trace.
    std::fill_n(&shell::Traces.TraceBuffer[1], samples, 0.0F);
    if (taken > 0) StoreRadarSamples(record_.data() + kGsfRecordHeaderBytes, taken, 2, shell::FileHeader.InputScaling);
    // This clears the trace header, so the marker and coordinates have to be set after it.
    StartRadarTraceHeader(frame.TraceCounter, samples);
    shell::TTraceRecord& trace = shell::Traces.TraceHeader;
    trace.Marker = LoadOrdered<uint16_t>(record_.data(), false);
    if (coordinates_) {
      trace.ShotX = trace.RecX = GsfCoordinate(record_.data() + kRecordX);
      trace.ShotY = trace.RecY = GsfCoordinate(record_.data() + kRecordY);
    }
    return true;
  }

  bool AtEnd() const override { return input_.AtEnd(); }
  void CloseInput() override { input_.Close(); }

  // `k` counts from 0; an index outside the table leaves the header globals as they are.
  void UseChannelHeader(int32_t k) override {
    if (k < 0 || k >= static_cast<int32_t>(channels_.size())) return;
    const GsfChannel& channel = channels_[static_cast<size_t>(k)];
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.NumberOfSamples = static_cast<uint16_t>(std::min(channel.samples, MaxConvertedSamples));
    h.TimeIncrement = channel.timeIncrement;
    h.StartTime = channel.startTime;
    h.TimeRange = channel.timeRange;
  }

 private:
  // Returns false in every case, so that callers can return its result directly.
  bool Refuse(const std::string& why) {
    input_.Close();
    platform::ShowError("GEOSCANNERS_GSF file " + path_ + " " + why + " - the file is not converted");
    return false;
  }

  // The channel blocks into the channel tables; the last one's values into the header globals.
  bool ReadChannelBlocks(const std::vector<uint8_t>& header, ImportFrame& frame) {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    channels_.clear();
    frame.ChannelSampleCounts.clear();
    for (int32_t k = 0; k < frame.ChannelCount; ++k) {
      const uint8_t* block = &header[kFirstChannelBlock + kChannelBlockBytes * static_cast<size_t>(k)];
      GsfChannel channel;
      channel.timeRange = LoadOrdered<float>(block + kBlockTimeRange, false);
      channel.timeIncrement = LoadOrdered<float>(block + kBlockTimeIncrement, false);
      channel.samples = LoadOrdered<int16_t>(block + kBlockSamples, false);
      // Each channel its own time zero.
      channel.startTime = ImportSettings.ReadStartTime ? -LoadOrdered<float>(block + kBlockTimeZero, false) : h.StartTime;
      // Stopping here leaves the values of the channels before it in the header globals.
      if (channel.samples < 1) return Refuse("gives no samples per trace for channel " + std::to_string(k + 1));
      channels_.push_back(channel);
      frame.ChannelSampleCounts.push_back(std::min(channel.samples, MaxConvertedSamples));
      h.TimeRange = channel.timeRange;
      h.TimeIncrement = channel.timeIncrement;
      h.NumberOfSamples = static_cast<uint16_t>(std::min(channel.samples, MaxConvertedSamples));
    }
    return true;
  }

  RadarTraceInput input_;
  std::string path_;
  std::vector<GsfChannel> channels_;
  std::vector<uint8_t> record_;
  int64_t recordBytes_ = 0;
  int32_t traceLimit_ = 0;
  bool coordinates_ = false;
};

}  // namespace

std::unique_ptr<ImportFormatReader> MakeGsfReader() { return std::make_unique<GsfReader>(); }

}  // namespace io
