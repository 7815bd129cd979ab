#include "io/import/IdsImport.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "headers/CommentMarkerCodes.h"
#include "headers/IoState.h"
#include "headers/RadarHeaderText.h"
#include "io/import/IdsHeader.h"
#include "io/import/RadarTraceInput.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/TextRoutines.h"

namespace io {

namespace {

// Header bytes read into memory: the search limit and the data header behind it.
constexpr int64_t kHeaderReadBytes = IdsHeaderSearchLimit + 1024;
// Entries of the marker and GPS-marker lists.
constexpr size_t kMaxListedTraces = 65500;
// Field record number of a reversed line in a "combine lines/shots" run.
constexpr int32_t kReversedLineRecord = 32000;

// Trace tags after reduction and the markers they carry.
constexpr uint32_t kPlainTag = 82;
constexpr uint32_t kMarkTag = 1618;
constexpr uint32_t kSecondMarkTag = 2130;
constexpr uint32_t kCommentTag = 2386;
constexpr uint32_t kGpsTag = 1874;
constexpr uint32_t kLongTag = 393554;

bool IsTraceTag(uint32_t tag) {
  return tag == kPlainTag || tag == kMarkTag || tag == kSecondMarkTag || tag == kCommentTag || tag == kGpsTag ||
         tag == kLongTag;
}

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Adds the digit at 1-based position `at` of `name` times `weight` to `value`; true when it is one.
bool AddDigit(const std::string& name, size_t at, int32_t weight, int32_t& value) {
  if (at < 1 || at > name.size() || !IsDigit(name[at - 1])) return false;
  value += weight * (name[at - 1] - '0');
  return true;
}

// Channel number from characters 3 (tens) and 4 (units) of the name; unchanged without digits.
void SetIdsChannelNumber(const std::string& name) {
  int32_t channel = 0;
  const bool units = AddDigit(name, 4, 1, channel);
  const bool tens = AddDigit(name, 3, 10, channel);
  if (units || tens) shell::FileHeader.ChannelNumber = static_cast<float>(channel);
}

// File number from the characters at length - 4 (tens) and length - 3 (units); 1 without digits.
int32_t IdsFileNumber(const std::string& name) {
  int32_t number = 1;
  if (name.size() >= 4 && IsDigit(name[name.size() - 4])) number = name[name.size() - 4] - '0';
  if (name.size() >= 5) AddDigit(name, name.size() - 4, 10, number);
  return number;
}

// Trace numbers of the marker file: the second token of every line after the first.
std::vector<int32_t> ReadIdsMarkerFile(const std::string& dataPath) {
  std::vector<int32_t> traces;
  const std::string path = IdsMarkerFilePath(dataPath);
  if (path.empty()) return traces;
  std::ifstream in(CompanionFilePath(path), std::ios::binary);
  if (!in) return traces;
  shell::FileHeader.FormatMarkerMode = 1;
  std::string line;
  std::getline(in, line);
  while (traces.size() < kMaxListedTraces && std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    int position = 1;
    shell::GetNextToken(line, position);
    traces.push_back(RoundedTraceNumber(PointNumberOrZero(shell::GetNextToken(line, position))));
  }
  std::sort(traces.begin(), traces.end());
  return traces;
}

class IdsReader final : public ImportFormatReader {
 public:
  bool OpenInput(const std::string& path, ImportFrame& frame) override {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    ImportConversionState& c = ImportConversion;
    const std::string& name = ImportRun.ImportBaseName;
    SetIdsChannelNumber(name);
    c.IdsFlipFlag = false;
    gpsIndex_ = 0;

    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<uint8_t> bytes(static_cast<size_t>(kHeaderReadBytes));
    in.read(reinterpret_cast<char*>(bytes.data()), kHeaderReadBytes);
    bytes.resize(static_cast<size_t>(in.gcount()));

    IdsHeaderOptions options;
    options.ReadCoordinates = ImportSettings.ReadCoordinates;
    options.OldSystem = options.ReadCoordinates && ImportSettings.ReadFileHeaderValues;
    options.ArrayCoordinates = options.OldSystem && ImportSettings.SwapBytes;
    options.ReadTraceIncrement = c.ReadTraceIncrement;
    options.FileNumber = IdsFileNumber(name);
    IdsHeader header;
    if (!ReadIdsHeader(bytes, path, options, header)) return false;
    c.IdsFlipFlag = header.Reversed;
    reversed_ = header.Reversed;
    ImportRun.DeriveTraceIncrement = h.TraceIncrement == 0;
    c.TraceIncrementMissing = ImportRun.DeriveTraceIncrement;
    storedSamples_ = header.StoredSamples;
    sampleBytes_ = c.ReadTraceHeader ? 2 : 4;
    frame.InputSampleCount = storedSamples_;

    if (!input_.Open(path, header.DataStart)) return false;
    const int64_t traceBytes = 4 + static_cast<int64_t>(sampleBytes_) * std::max(storedSamples_, 0);
    if (storedSamples_ > 0 && traceBytes > input_.Size() - input_.Position()) {
      platform::ShowError("IDS data header of " + path + " gives " + std::to_string(storedSamples_) +
                          " samples per trace, more than the file holds - the file is not converted");
      input_.Close();
      return false;
    }
    markerTraces_.clear();
    if (c.ReadMarkerEvent) markerTraces_ = ReadIdsMarkerFile(path);
    return true;
  }

  bool ReadTrace(ImportFrame& frame) override {
    uint32_t tag = 0;
    do {
      uint32_t word = 0;
      if (!input_.Read(&word, sizeof word)) return false;  // the file ends before another trace
      tag = ReducedIdsTraceTag(word);
    } while (!IsTraceTag(tag));

    shell::FileHeaderGlobals& h = shell::FileHeader;
    const int32_t number = frame.TraceCounter;
    const uint8_t* bytes = input_.ReadSamples(storedSamples_, h.NumberOfSamples, sampleBytes_);
    if (!bytes) {
      ReportCutOffTrace(input_.Path(), frame.FileTraceCounter);
      return false;
    }
    ConvertSamples(bytes, h.NumberOfSamples);
    uint16_t marker = TagMarker(tag, number);
    if (marker == 0 && std::binary_search(markerTraces_.begin(), markerTraces_.end(), number)) marker = 1;
    CopyChannelOneGpsMarker(number, marker);

    shell::TTraceRecord& trace = shell::Traces.TraceHeader;
    trace.TraceNumber = number;
    trace.NumberOfSamples = h.NumberOfSamples;
    trace.FieldRecordNumber =
        ImportConversion.ConversionSequence == "combine lines/shots" && reversed_ ? kReversedLineRecord : 0;
    trace.EnsembleNumber = 1;
    trace.CMPNumber = trace.ShotNumber = trace.ReceiverNumber = 0;
    trace.Marker = marker;
    trace.TimeDelay = 0;
    trace.ShotZ = trace.Distance = trace.ShotX = trace.ShotY = 0;
    trace.RecX = trace.RecY = trace.CMPX = trace.CMPY = trace.RecZ = 0;
    return true;
  }

  bool AtEnd() const override { return input_.AtEnd(); }
  void CloseInput() override { input_.Close(); }

 private:
  void ConvertSamples(const uint8_t* bytes, int32_t count) const {
    float* buffer = &shell::Traces.TraceBuffer[1];
    if (sampleBytes_ == 2) {
      for (int32_t i = 0; i < count; ++i) {
        int16_t value = 0;
        std::memcpy(&value, bytes + 2 * i, sizeof value);
        buffer[i] = value;
      }
    } else {
      for (int32_t i = 0; i < count; ++i) {
        int32_t value = 0;
        std::memcpy(&value, bytes + 4 * i, sizeof value);
        buffer[i] = static_cast<float>(value);
      }
    }
  }

  // The marker of the trace's tag; a GPS marker on channel 1 is listed for the other channels.
  uint16_t TagMarker(uint32_t tag, int32_t number) {
    if (tag == kMarkTag || tag == kSecondMarkTag) return 1;
    if (tag != kCommentTag && tag != kGpsTag) return 0;
    std::string text = tag == kCommentTag ? "c" : "gps";
    uint16_t code = 0;
    GetCommentMarkerCode(text, code, "", ImportConversion.ConvertedDataFile);
    if (tag == kGpsTag && shell::FileHeader.ChannelNumber == 1 && gpsTraces_.size() < kMaxListedTraces) {
      gpsTraces_.push_back(number);
    }
    return code;
  }

  // On the other channels of a "multichannel" run the traces of channel 1's GPS markers get one.
  // Entries the traces have passed are stepped over, so that a trace that carried a marker of its
  // own does not hold back the later ones.
  void CopyChannelOneGpsMarker(int32_t number, uint16_t& marker) {
    if (shell::FileHeader.ChannelNumber == 1 || ImportConversion.ConversionSequence != "multichannel") return;
    while (gpsIndex_ < gpsTraces_.size() && gpsTraces_[gpsIndex_] < number) ++gpsIndex_;
    if (gpsIndex_ >= gpsTraces_.size() || gpsTraces_[gpsIndex_] != number) return;
    ++gpsIndex_;
    if (marker != 0) return;
    std::string text = "gps";
    GetCommentMarkerCode(text, marker, "", ImportConversion.ConvertedDataFile);
  }

  RadarTraceInput input_;
  int32_t storedSamples_ = 0;
  int32_t sampleBytes_ = 4;
  bool reversed_ = false;
  std::vector<int32_t> markerTraces_;  // traces of the marker file, sorted
  // Traces of channel 1 with a GPS marker, over the channel files of the run, and the next entry
  // the current file's traces wait for.
  std::vector<int32_t> gpsTraces_;
  size_t gpsIndex_ = 0;
};

}  // namespace

std::string IdsMarkerFilePath(const std::string& path) {
  std::string name = PathWithExtension(path, ".txt");
  if (name.size() < 12) return {};
  name.replace(name.size() - 12, 4, "mark");
  return name;
}

uint32_t ReducedIdsTraceTag(uint32_t word) {
  constexpr uint32_t kFirstReduction = 3145728;
  constexpr uint32_t kSecondReduction = 12288;
  if (word > kFirstReduction) {
    word -= kFirstReduction;
    if (word > kSecondReduction) word -= kSecondReduction;
  }
  return word;
}

std::unique_ptr<ImportFormatReader> MakeIdsReader() { return std::make_unique<IdsReader>(); }

}  // namespace io
