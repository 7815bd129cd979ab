/*
 * Decodes the header with a cursor that only moves forward, so fields must be read in file order,
 * unused ones included. Fixed texts and bytes come first, then key and value pairs that a short
 * file may lack. Results go to the shared header globals, and the stored sample count and sample
 * width to the returned struct.
 */
#include "headers/UtsiHeader.h"

#include <string>

#include "headers/IoState.h"
#include "headers/RadarHeaderText.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

// The header read field by field; past its end every field is empty.
class UtsiFields {
 public:
  explicit UtsiFields(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  bool More() const { return position_ < bytes_.size(); }

  uint8_t Byte() { return More() ? bytes_[position_++] : 0; }

  // The next text with its blanks and tabs removed.
  std::string Text() {
    const size_t length = Byte();
    std::string text;
    for (size_t i = 0; i < length && More(); ++i) {
      const char c = static_cast<char>(bytes_[position_++]);
      if (c != ' ' && c != '\t') text += c;
    }
    return text;
  }

  // The value text of the next key and value pair.
  std::string PairValue() {
    // The key is dropped unchecked: the position of a pair in the file decides its meaning.
    Text();
    return Text();
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t position_ = 0;
};

// The number of the digits, points, commas (as points) and minus signs of a text.
double CleanedNumber(const std::string& text) {
  // Units and other letters fall away, so "25,0mm" becomes "25.0".
  std::string kept;
  for (const char c : text) {
    if ((c >= '0' && c <= '9') || c == '.' || c == '-') kept += c;
    if (c == ',') kept += '.';
  }
  return PointNumberOrZero(kept);
}

}  // namespace

UtsiHeader ReadUtsiHeader(std::span<const uint8_t> bytes, bool readTraceIncrement, bool readStartTime,
                          float unitsPerMeter) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  UtsiHeader header;
  UtsiFields fields(bytes);
  for (int i = 0; i < 3; ++i) fields.Text();
  std::string comment = fields.Text();
  for (int i = 0; i < 2; ++i) comment += " " + fields.Text();
  SetHeaderCommentPieces(comment);

  fields.Byte();
  // A byte of 4 gives (4 + 1) * 20 = 100; a non-empty range in the first pair below replaces it.
  h.TimeRange = static_cast<float>((fields.Byte() + 1) * 20);
  for (int i = 0; i < 3; ++i) fields.Byte();
  h.SRDistance = 0;

  if (fields.More()) {
    const std::string range = fields.PairValue();
    if (!range.empty()) h.TimeRange = static_cast<float>(PointNumberOrZero(range));
    fields.PairValue();
    // Read even when the caller does not want it, because the next two pairs follow it.
    const std::string increment = fields.PairValue();
    if (readTraceIncrement) {
      // With unitsPerMeter 1, an increment of 50 mm becomes 0.05.
      h.TraceIncrement = static_cast<float>(CleanedNumber(increment) * unitsPerMeter / 1000);
      if (h.TraceIncrement > 0) {
        ImportConversion.TraceIncrementMissing = false;
        ImportRun.DeriveTraceIncrement = false;
      }
    }
    h.SRDistance = static_cast<float>(PointNumberOrZero(fields.PairValue()));
    const double timeZero = PointNumberOrZero(fields.PairValue());
    if (readStartTime) h.StartTime = static_cast<float>(-timeZero);
  }
  if (fields.More()) {
    const std::string samples = fields.PairValue();
    if (!samples.empty()) header.samples = WholeNumberOrZero(samples);
    // Catches a stored zero and a text that reads as zero; an empty text leaves the default of the
    // struct.
    if (header.samples == 0) header.samples = 256;
  }
  if (fields.More()) {
    const std::string bits = fields.PairValue();
    // Widths other than 32 count as 16.
    if (!bits.empty()) header.sampleBits = WholeNumberOrZero(bits) == 32 ? 32 : 16;
  }
  h.NumberOfSamples = LimitedRadarSampleCount(header.samples);
  h.TimeIncrement = h.NumberOfSamples > 0 ? h.TimeRange / static_cast<float>(h.NumberOfSamples) : 0.0F;
  return header;
}

}  // namespace io
