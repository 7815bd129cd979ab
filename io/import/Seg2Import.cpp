#include "io/import/Seg2Import.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cctype>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/import/OrderedBytes.h"
#include "io/import/SeekableInput.h"
#include "io/import/Seg2Descriptors.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceRecord.h"

namespace io {

namespace {

// Samples converted per block read, a multiple of 4 (the group of 20-bit samples).
constexpr int32_t kSamplesPerBlock = 4096;

// The number formed by the 1 to 4 digits of the file name without its extension, else 0.
int32_t FileNameNumber(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
  name = name.substr(0, name.find_last_of('.'));
  std::string digits;
  for (char c : name) {
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
  }
  return digits.empty() || digits.size() > 4 ? 0 : std::stoi(digits);
}

// A 20-bit sample's 16-bit mantissa, in one's complement.
int32_t OnesComplementMantissa(uint16_t stored) {
  return (stored & 0x8000) != 0 ? -static_cast<int32_t>(static_cast<uint16_t>(~stored)) : stored;
}

// Bytes of `count` samples of `format` as stored (20-bit samples: 10 bytes per whole group of 4).
int64_t Seg2DataBytes(int32_t format, int64_t count) {
  switch (format) {
    case 1: return 2 * count;
    case 3: return count / 4 * 10;
    case 5: return 8 * count;
    default: return 4 * count;
  }
}

// Decodes `count` samples of `format` (count a multiple of 4 for 20-bit samples).
void DecodeSeg2Samples(int32_t format, bool swapBytes, const uint8_t* bytes, int32_t count, float* values) {
  switch (format) {
    case 1:
      for (int32_t i = 0; i < count; ++i) values[i] = LoadOrdered<int16_t>(bytes + 2 * i, swapBytes);
      return;
    case 2:
      for (int32_t i = 0; i < count; ++i) values[i] = static_cast<float>(LoadOrdered<int32_t>(bytes + 4 * i, swapBytes));
      return;
    case 3:
      for (int32_t group = 0; group < count / 4; ++group) {
        const uint8_t* g = bytes + 10 * group;
        const uint16_t exponents = LoadOrdered<uint16_t>(g, swapBytes);
        for (int32_t j = 0; j < 4; ++j) {
          const int32_t mantissa = OnesComplementMantissa(LoadOrdered<uint16_t>(g + 2 + 2 * j, swapBytes));
          values[4 * group + j] = std::ldexp(static_cast<float>(mantissa), (exponents >> (4 * j)) & 0xF);
        }
      }
      return;
    case 5:
      for (int32_t i = 0; i < count; ++i) {
        values[i] = static_cast<float>(std::bit_cast<double>(LoadOrdered<uint64_t>(bytes + 8 * i, swapBytes)));
      }
      return;
    default:
      for (int32_t i = 0; i < count; ++i) values[i] = std::bit_cast<float>(LoadOrdered<uint32_t>(bytes + 4 * i, swapBytes));
      return;
  }
}

class Seg2Reader final : public ImportFormatReader {
 public:
  bool OpenInput(const std::string& path, ImportFrame& frame) override;
  bool ReadTrace(ImportFrame& frame) override;
  bool AtEnd() const override { return input_.AtEnd(); }
  void CloseInput() override { input_.Close(); }

 private:
  bool ReadData(const Seg2TraceDescriptor& d);
  bool SamplesFitFile(const Seg2TraceDescriptor& d, int32_t trace);
  void FillTraceHeader(const Seg2TraceDescriptor& d, const ImportFrame& frame) const;
  void FindNextTrace(const Seg2TraceDescriptor& d, int64_t dataBytesRead);
  void ContinueOnlyWithSameSampleCount(const ImportFrame& frame);

  std::string path_;
  SeekableInput input_;
  bool swapBytes_ = false;
  int32_t declaredTraces_ = 0;
  int32_t fileNumber_ = 0;
  int32_t resampling_ = 1;
  bool blockPastEndReported_ = false;  // a data block size past the end of the file was reported
  std::vector<uint8_t> block_ = std::vector<uint8_t>(static_cast<size_t>(kSamplesPerBlock) * 8);
  std::vector<float> values_ = std::vector<float>(kSamplesPerBlock);
  double savedStartTime_ = 0;  // kept from file to file of one conversion
};

bool Seg2Reader::OpenInput(const std::string& path, ImportFrame& frame) {
  path_ = path;
  if (!input_.Open(path)) return false;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  swapBytes_ = ImportSettings.SwapBytes;
  fileNumber_ = FileNameNumber(path);
  const Seg2FileDescriptor file = ReadSeg2FileDescriptor(input_, swapBytes_);
  if (file.Aborted) return false;
  if (file.UncheckedStringCount) {
    platform::ShowWarning("more descriptor strings in " + path + " than control format expects - please check the result");
  }
  declaredTraces_ = file.TraceCount;
  blockPastEndReported_ = false;
  const int64_t firstTrace = input_.Position();
  const Seg2TraceDescriptor first = ReadSeg2TraceDescriptor(input_, swapBytes_, false);
  if (first.Aborted) return false;
  if (!SamplesFitFile(first, 1)) return false;
  frame.InputSampleCount = first.SampleCount;
  if (ImportSettings.ReadStartTime) {
    if (ImportConversion.ConversionSequence == "combine lines/shots" && ImportRun.CurrentImportFileIndex > 1) {
      h.StartTime = savedStartTime_;
    } else {
      h.StartTime = first.Delay;
      savedStartTime_ = h.StartTime;
    }
  }
  resampling_ = std::max(SeismicImport.TimeResampling, 1);
  // The profile keeps every k-th sample: its time increment is k sample intervals.
  const double interval = first.HasSampleInterval ? first.SampleInterval : h.TimeIncrement;
  h.TimeIncrement = static_cast<float>(interval * resampling_);
  h.NumberOfSamples = static_cast<uint16_t>(std::clamp(first.SampleCount / resampling_, 0, shell::MaxNumberOfSamples));
  // A combined run with "check tracelength" pads every file's traces to the longest of all.
  const std::string& sequence = ImportConversion.ConversionSequence;
  if (ImportRun.CheckTraceLength && frame.MaxSampleCount > 0 &&
      (sequence == "combine lines/shots" || sequence == "multi components")) {
    h.NumberOfSamples = static_cast<uint16_t>(frame.MaxSampleCount);
  }
  return input_.Seek(firstTrace);
}

bool Seg2Reader::ReadTrace(ImportFrame& frame) {
  const Seg2TraceDescriptor d = ReadSeg2TraceDescriptor(input_, swapBytes_, false);
  if (d.Aborted) {
    input_.SkipToEnd();
    return false;
  }
  if (!SamplesFitFile(d, frame.FileTraceCounter)) {
    input_.SkipToEnd();
    return false;
  }
  frame.InputSampleCount = d.SampleCount;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (d.HasSampleInterval) h.TimeIncrement = static_cast<float>(d.SampleInterval * resampling_);
  if (ImportSettings.ReadStartTime && h.StartTime > d.Delay) h.StartTime = savedStartTime_ = d.Delay;
  FillTraceHeader(d, frame);
  if (!ReadData(d)) {
    platform::ShowWarning("incomplete last trace in " + path_ + " - it is not converted");
    input_.SkipToEnd();
    return false;
  }
  if (frame.FileTraceCounter == declaredTraces_ && !input_.AtEnd()) ContinueOnlyWithSameSampleCount(frame);
  return true;
}

void Seg2Reader::FillTraceHeader(const Seg2TraceDescriptor& d, const ImportFrame& frame) const {
  shell::TTraceRecord& t = shell::Traces.TraceHeader;
  t.Marker = d.Marker;
  t.TraceNumber = frame.TraceCounter;
  t.NumberOfSamples = std::clamp(d.SampleCount, 0, shell::MaxNumberOfSamples);
  t.FieldRecordNumber = d.HasFieldRecord ? d.FieldRecord : fileNumber_;
  t.EnsembleNumber = d.LineId;
  t.TraceInRecord = d.ChannelNumber;
  t.TimeDelay = static_cast<float>(d.Delay);
  t.ShotX = d.SourceX;
  t.ShotY = d.SourceY;
  t.ShotZ = d.SourceZ;
  t.RecX = d.ReceiverX;
  t.RecY = d.ReceiverY;
  t.RecZ = d.ReceiverZ;
  t.Distance = d.ReceiverX;
  t.CMPX = d.CmpX;
  t.CMPY = 0;
}

// A trace whose sample count is below 1 or whose samples reach past the end of the file is not
// converted, nor is anything after it; a data block size past the end is reported once.
bool Seg2Reader::SamplesFitFile(const Seg2TraceDescriptor& d, int32_t trace) {
  if (d.SampleCount < 1) {
    platform::ShowError("number of samples " + std::to_string(d.SampleCount) + " of trace " + std::to_string(trace) +
                        " in " + path_ + " is not possible - the traces before it are converted");
    return false;
  }
  const int64_t left = input_.Left();
  if (Seg2DataBytes(d.SampleFormat, d.SampleCount) > left) {
    platform::ShowWarning("incomplete last trace in " + path_ + " - it is not converted");
    return false;
  }
  if (!ImportConversion.ReadTraceHeader && (d.DataBlockSize < 0 || d.DataBlockSize > left) && !blockPastEndReported_) {
    platform::ShowWarning("data block size of trace " + std::to_string(trace) + " in " + path_ +
                          " reaches past the end of the file - the traces are found by their identifiers");
    blockPastEndReported_ = true;
  }
  return true;
}

bool Seg2Reader::ReadData(const Seg2TraceDescriptor& d) {
  shell::SampleArray& buffer = shell::Traces.TraceBuffer;
  std::fill(buffer.begin() + 1, buffer.begin() + 1 + shell::MaxNumberOfSamples, 0.0F);
  const float scaling = shell::FileHeader.InputScaling;
  const int32_t count = std::max(d.SampleCount, 0);
  // Only whole groups of 20-bit samples are stored.
  const int32_t readable = d.SampleFormat == 3 ? count / 4 * 4 : count;
  int64_t bytesRead = 0;
  for (int32_t done = 0; done < readable;) {
    const int32_t samples = std::min(kSamplesPerBlock, readable - done);
    const auto bytes = static_cast<size_t>(Seg2DataBytes(d.SampleFormat, samples));
    if (input_.Read(block_.data(), bytes) < bytes) return false;
    bytesRead += static_cast<int64_t>(bytes);
    DecodeSeg2Samples(d.SampleFormat, swapBytes_, block_.data(), samples, values_.data());
    // Sample i (1-based) of the trace goes to i / k when i is a multiple of k.
    for (int32_t j = 0; j < samples; ++j) {
      const int32_t i = done + j + 1;
      if (i % resampling_ == 0 && i / resampling_ <= shell::MaxNumberOfSamples) {
        buffer[static_cast<size_t>(i / resampling_)] = values_[static_cast<size_t>(j)] * scaling;
      }
    }
    done += samples;
  }
  FindNextTrace(d, bytesRead);
  if (ImportSettings.ReadFileHeaderValues && d.Stack > 0 && d.Descaling != 0) {
    const auto factor = static_cast<float>(d.Descaling / d.Stack);
    for (int32_t i = 1; i <= shell::FileHeader.NumberOfSamples; ++i) buffer[static_cast<size_t>(i)] *= factor;
  }
  return true;
}

void Seg2Reader::FindNextTrace(const Seg2TraceDescriptor& d, int64_t dataBytesRead) {
  // Up to the next descriptor's identifier: by the data block size, or with "ignore blocksize"
  // by the identifier alone.
  // A block size smaller than the samples read leaves the identifier alone to find.
  int64_t limit = ImportConversion.ReadTraceHeader ? 0 : int64_t{d.DataBlockSize} + 2;
  if (limit > 0 && dataBytesRead == limit) return;
  if (dataBytesRead > limit) limit = 0;
  ScanForSeg2Identifier(input_, swapBytes_, dataBytesRead, limit);
}

void Seg2Reader::ContinueOnlyWithSameSampleCount(const ImportFrame& frame) {
  // More blocks than declared: the file goes on while they have the same sample count.
  const int64_t next = input_.Position();
  const Seg2TraceDescriptor sizes = ReadSeg2TraceDescriptor(input_, swapBytes_, true);
  if (!sizes.Aborted && sizes.SampleCount == frame.InputSampleCount) {
    input_.Seek(next);
  } else {
    input_.SkipToEnd();
  }
}

}  // namespace

std::unique_ptr<ImportFormatReader> MakeSeg2Reader() { return std::make_unique<Seg2Reader>(); }

}  // namespace io
