/*
 * Reads one channel header of a DZT stream into the shared header globals and keeps copies of
 * those values per channel. ReadRadanHeader checks the fixed 128 bytes, then hands the bytes up to
 * the data offset to RadanHeaderWalk, which adds gain values and comment lines; the gain times
 * follow once the gain count is known. On success the stream stands at the end of the header,
 * ready for the next channel's. CaptureRadanHeaderValues has to run before the next read replaces
 * the globals, and ApplyRadanHeaderValues brings a channel's values back later.
 */
#include "io/import/RadanHeader.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "headers/DistanceUnits.h"
#include "headers/HeaderValueScan.h"
#include "headers/IoState.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

constexpr int32_t kMaxRadanSamples = 65500;
constexpr int32_t kCommentLineCharacters = 20;
constexpr size_t kRadanCommentLines = 10;
// A history area's gain count must stay below this.
constexpr int32_t kMaxHistoryGainValues = 20;

template <typename T>
T RadanHeaderField(const uint8_t* bytes, size_t offset) {
  // The size is fixed at 128 bytes, so a field reaching past them reads as 0.
  return RadanField<T>(bytes, RadanFixedHeaderBytes, offset);
}

// The areas of the header after its fixed part, walked byte by byte with a 16-bit position as
// the header's own reader does: an area is read only when the walk stands exactly at its start.
class RadanHeaderWalk {
 public:
  RadanHeaderWalk(const std::vector<uint8_t>& bytes, int32_t dataOffset) : bytes_(bytes), dataOffset_(dataOffset) {}

  // The walk starts at 128, so an area whose offset is 0 or anything else below 128 is never read.
  // A range-gain area at 128 of 10 bytes takes a 2-byte count and two floats and leaves the walk
  // at 138, where a history or text area is found in the same pass.
  void Run(const uint8_t* fixed) {
    const int32_t gainOffset = RadanHeaderField<uint16_t>(fixed, 40);
    const int32_t gainSize = RadanHeaderField<uint16_t>(fixed, 42);
    const int32_t textOffset = RadanHeaderField<uint16_t>(fixed, 44);
    const int32_t textSize = RadanHeaderField<uint16_t>(fixed, 46);
    const int32_t historyOffset = RadanHeaderField<uint16_t>(fixed, 48);
    const int32_t historySize = RadanHeaderField<uint16_t>(fixed, 50);
    while (position_ < dataOffset_ && !ended_) {
      if (position_ == gainOffset) ReadRangeGain(gainOffset + gainSize);
      if (position_ == historyOffset) ReadHistoryGain(historyOffset + historySize);
      if (position_ == textOffset) ReadText(textOffset + textSize);
      if (position_ < dataOffset_) NextByte();
    }
  }

 private:
  bool Below(int32_t limit) const { return position_ < dataOffset_ && position_ < limit && !ended_; }

  // The next bytes of the header; ends the walk at the end of the file.
  const uint8_t* Take(int32_t count) {
    // The vector starts at header byte 128, so position 138 is index 10. A failed take does not
    // move the position; `ended_` is what stops the loops then.
    const int32_t at = position_ - RadanFixedHeaderBytes;
    if (at < 0 || at + count > static_cast<int32_t>(bytes_.size())) {
      ended_ = true;
      return nullptr;
    }
    position_ += count;
    return bytes_.data() + at;
  }
  int32_t NextByte() {
    const uint8_t* byte = Take(1);
    // -1 keeps the end of the bytes apart from a stored 0.
    return byte ? *byte : -1;
  }
  // GainCurve holds the times at 1 to NumberOfGainPoints and the gains in the same number of
  // places after them. GainCount goes on counting beyond that limit while the further values are
  // dropped, so a loop over the curve needs its own bound.
  void AddGain(const uint8_t* bytes) {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    ++h.GainCount;
    if (h.GainCount <= shell::NumberOfGainPoints) {
      h.GainCurve[static_cast<size_t>(shell::NumberOfGainPoints + h.GainCount)] = RadanField<float>(bytes, 4, 0);
    }
  }

  void ReadRangeGain(int32_t end) {
    if (!Take(2)) return;  // the count of the area is not used
    while (Below(end)) {
      if (const uint8_t* value = Take(4)) AddGain(value);
    }
  }

  // Looks for a ';' followed by a 16-bit count and that many floats. It runs only while no gain
  // value is known, so a range-gain area read earlier wins, and so does the first ';' that yields
  // a value. A count of -5 is taken as 5; one of 0, or of 20 and more, reads no values and the
  // search goes on behind it.
  void ReadHistoryGain(int32_t end) {
    while (Below(end) && shell::FileHeader.GainCount == 0) {
      if (NextByte() != ';') continue;
      const uint8_t* countBytes = Take(2);
      if (!countBytes) return;
      const int32_t count = std::abs(static_cast<int32_t>(RadanField<int16_t>(countBytes, 2, 0)));
      for (int32_t read = 0; Below(end) && read < count && count < kMaxHistoryGainValues; ++read) {
        if (const uint8_t* value = Take(4)) AddGain(value);
      }
    }
  }

  void ReadText(int32_t end) {
    auto& lines = shell::FileHeader.CommentLines;
    std::string line;
    size_t lineIndex = 1;
    while (Below(end)) {
      const int32_t c = NextByte();
      if (c < 0) break;
      // Control characters, blanks and '!' all become blanks.
      line += c <= '!' ? ' ' : static_cast<char>(c);
      if (static_cast<int32_t>(line.size()) == kCommentLineCharacters) {
        lines[lineIndex] = line;
        line.clear();
        if (lineIndex < kRadanCommentLines) ++lineIndex;  // the tenth line is refilled
      }
      lines[lineIndex] = line;
    }
  }

  // Held by reference, so the vector must outlive the walk.
  const std::vector<uint8_t>& bytes_;  // the header from its byte 128 on
  int32_t dataOffset_;
  int32_t position_ = RadanFixedHeaderBytes;
  bool ended_ = false;
};

// Spreads the gain points evenly over the time range: 5 points over a range of 100 lie 25 apart,
// from the start time to 100 after it. A single point returns early because the step would divide
// by zero.
void SetRadanGainTimes() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (h.GainCount <= 1) return;
  const double step = h.TimeRange / static_cast<double>(h.GainCount - 1);
  for (int32_t i = 1; i <= std::min(h.GainCount, shell::NumberOfGainPoints); ++i) {
    h.GainCurve[static_cast<size_t>(i)] = static_cast<float>(h.StartTime + (i - 1) * step);
  }
}

}  // namespace

bool ReadRadanHeader(std::istream& in, bool firstChannel, const std::string& path, RadanChannelHeader& header) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const bool singleHeader = RadarImportOptions.SingleHeader;
  const int64_t start = in.tellg();
  h.NominalFrequency = 0;
  if (firstChannel || !singleHeader) {
    h.StartTime = 0;
    h.ShotPosition = 0;
    h.SRDistance = 0;
    h.MarkDistance = 0;
    h.GainCount = 0;
    // A header with fewer gain points leaves none of an earlier header's behind.
    std::fill(h.GainCurve.begin(), h.GainCurve.end(), 0.0F);
  }
  // Nothing is read here and only End is set in `header`, so the caller has to take samples and
  // bits from the first channel's header.
  if (!firstChannel && singleHeader) {
    header.End = start;  // one header serves every channel
    return true;
  }

  uint8_t fixed[RadanFixedHeaderBytes] = {};
  in.read(reinterpret_cast<char*>(fixed), RadanFixedHeaderBytes);
  const auto cutOff = [&path]() {
    platform::ShowError("the header of " + path + " is cut off by the end of the file - the file is not converted");
    return false;
  };
  if (in.gcount() < RadanFixedHeaderBytes) return cutOff();
  header.DataOffset = RadanHeaderField<uint16_t>(fixed, 2);
  header.Samples = RadanHeaderField<uint16_t>(fixed, 4);
  header.Bits = RadanHeaderField<uint16_t>(fixed, 6);
  if (header.Samples == 0 || header.Samples > kMaxRadanSamples) {
    platform::ShowError("number of samples " + std::to_string(header.Samples) + " in the header of " + path +
                        " is not supported (1 to 65500)");
    return false;
  }
  if (header.Bits != 8 && header.Bits != 16 && header.Bits != 32) {
    platform::ShowError("bits per sample " + std::to_string(header.Bits) + " in the header of " + path +
                        " are not supported (8, 16 or 32)");
    return false;
  }
  // The check above keeps the count within 16 bits and also keeps the division for the time
  // increment from meeting 0.
  h.NumberOfSamples = static_cast<uint16_t>(header.Samples);
  h.ScansPerSecond = RadanHeaderField<float>(fixed, 10);
  if (firstChannel || !RadarImportOptions.IgnoreFurtherTraceIncrement) {
    const float scansPerMetre = RadanHeaderField<float>(fixed, 14);
    const bool fromHeader = scansPerMetre > 0 && ImportConversion.ReadTraceIncrement;
    // 50 scans per metre give 0.02 m, converted to the header's distance unit. Otherwise 1 stands
    // in, and DeriveTraceIncrement marks it as still to be derived.
    h.TraceIncrement = fromHeader ? (1 / scansPerMetre) * HeaderDistanceUnitPerMeter() : 1.0F;
    ImportRun.DeriveTraceIncrement = !fromHeader;
  }
  h.MarkDistance = RadanHeaderField<float>(fixed, 18);
  if (ImportSettings.ReadStartTime) h.StartTime = RadanHeaderField<float>(fixed, 22);
  h.TimeRange = RadanHeaderField<float>(fixed, 26);
  h.TimeIncrement = h.TimeRange / static_cast<float>(header.Samples);
  uint8_t date[4];
  std::memcpy(date, fixed + 32, sizeof date);
  DecodePackedDate(date);
  if (firstChannel) {
    // The channels decide where the scans start and how they part: a count beyond the file's
    // channel headers would read headers as traces.
    header.Channels = RadanHeaderField<uint16_t>(fixed, 52);
    if (header.Channels < 1 || header.Channels > RadanMaxChannels) {
      platform::ShowError("number of channels " + std::to_string(header.Channels) + " in the header of " + path +
                          " is not supported (1 to 32)");
      return false;
    }
  }

  // Has to come before the rest is read, because the buffer, the walk and End all use the raised
  // offset.
  header.ForcedDataOffset = header.Bits == 32 && header.DataOffset < RadanForcedDataOffset;
  if (header.ForcedDataOffset) header.DataOffset = RadanForcedDataOffset;
  h.CommentLines[1].Clear();
  h.CommentLines[2].Clear();
  // The offset is a 16-bit field, so this is at most 65535 - 128 = 65407 bytes; an offset below
  // 128 gives an empty buffer.
  std::vector<uint8_t> rest(static_cast<size_t>(std::max(header.DataOffset - RadanFixedHeaderBytes, 0)));
  in.read(reinterpret_cast<char*>(rest.data()), static_cast<std::streamsize>(rest.size()));
  if (static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)) < rest.size()) return cutOff();
  RadanHeaderWalk(rest, header.DataOffset).Run(fixed);
  // Needs the gain count from the walk, and the start time and time range set before it.
  SetRadanGainTimes();
  FitRadanMarkerThresholds(header.Bits);
  header.End = start + std::max(header.DataOffset, RadanFixedHeaderBytes);
  in.seekg(header.End);
  return true;
}

RadanHeaderValues CaptureRadanHeaderValues() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  RadanHeaderValues v;
  v.NumberOfSamples = h.NumberOfSamples;
  v.ScansPerSecond = h.ScansPerSecond;
  v.TraceIncrement = h.TraceIncrement;
  v.TraceIncrementFromHeader = !ImportRun.DeriveTraceIncrement;
  v.MarkDistance = h.MarkDistance;
  v.StartTime = h.StartTime;
  v.ShotPosition = h.ShotPosition;
  v.SRDistance = h.SRDistance;
  v.NominalFrequency = h.NominalFrequency;
  v.TimeRange = h.TimeRange;
  v.TimeIncrement = h.TimeIncrement;
  v.AcquisitionDate = h.AcquisitionDate;
  v.CommentLines = h.CommentLines;
  v.GainCount = h.GainCount;
  v.GainCurve = h.GainCurve;
  return v;
}

void ApplyRadanHeaderValues(const RadanHeaderValues& v) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.NumberOfSamples = v.NumberOfSamples;
  h.ScansPerSecond = v.ScansPerSecond;
  if (v.TraceIncrementFromHeader) h.TraceIncrement = v.TraceIncrement;
  h.MarkDistance = v.MarkDistance;
  h.StartTime = v.StartTime;
  h.ShotPosition = v.ShotPosition;
  h.SRDistance = v.SRDistance;
  h.NominalFrequency = v.NominalFrequency;
  h.TimeRange = v.TimeRange;
  h.TimeIncrement = v.TimeIncrement;
  h.AcquisitionDate = v.AcquisitionDate;
  h.CommentLines = v.CommentLines;
  h.GainCount = v.GainCount;
  h.GainCurve = v.GainCurve;
}

// Only the lower threshold decides, and each pair maps to its counterpart of the other width:
// 20000 becomes 90 to 127 for 8 bits, and 90 becomes 20000 to 30000 for wider samples. Other lower
// values, such as 5000, are left as they are, and a second call with the same width changes
// nothing.
void FitRadanMarkerThresholds(int32_t bits) {
  uint16_t& low = ImportSettings.MinMarkerValue;
  uint16_t& high = ImportSettings.MaxMarkerValue;
  if (bits == 8) {
    if (low >= 10001 && low <= 32767) {
      low = 90, high = 127;
    } else if (low >= 32768) {
      low = 220, high = 239;
    }
  } else if (low < 128) {
    low = 20000, high = 30000;
  } else if (low <= 256) {
    low = 57471, high = 61184;
  }
}

}  // namespace io
