/*
 * Walks a template SEG-Y file from front to back and hands out its headers.
 * CheckOriginalSegyHeader must follow Open: it settles the byte order, remembers the template's
 * trace layout and goes back to the start. After it come the textual header, the binary header and
 * one NextTraceHeader call per trace, in that order, as each continues at the file position the
 * last one left.
 */
#include "io/export/SegyTemplate.h"

#include "io/import/OrderedBytes.h"
#include "io/import/SegySamples.h"
#include "platform/Prompter.h"
#include "shell/state/ShellState.h"

namespace io {

namespace {

constexpr int32_t kTemplateMostSamples = 160000;
constexpr int32_t kTemplateMostFormatCode = 100;
// Standard positions count from 1 at the start of the file, so 3221 becomes index 3221 - 3200 - 1
// = 20 of the binary header.
constexpr size_t kBinarySamplesOffset = 3221 - SegyTextualHeaderBytes - 1;
constexpr size_t kBinaryFormatOffset = 3225 - SegyTextualHeaderBytes - 1;
constexpr size_t kTraceSamplesOffset = 115 - 1;

}  // namespace

bool SegyTemplate::Choose() {
  platform::FileDialogRequest request;
  request.folder = shell::Globals.ProjectDir + "/ASCII/";
  request.filter = "original SEGY-data|*.*";
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (chosen.empty() || !Open(chosen.front())) {
    platform::ShowError(SegyTemplateReadMessage);
    return false;
  }
  return true;
}

bool SegyTemplate::Open(const std::string& path) { return file_.Open(path, platform::OpenMode::ReadOnly); }

bool SegyTemplate::CheckOriginalSegyHeader(bool& bigEndian) {
  std::array<uint8_t, SegyBinaryHeaderBytes> binary{};
  const bool read = file_.Seek(SegyTextualHeaderBytes) && file_.Read(binary.data(), binary.size());
  file_.IoResult();
  const auto fits = [&binary](bool msf) {
    const int32_t samples = LoadOrdered<uint16_t>(&binary[kBinarySamplesOffset], msf);
    const int32_t code = LoadOrdered<int16_t>(&binary[kBinaryFormatOffset], msf);
    return samples >= 1 && samples <= kTemplateMostSamples && code >= 0 && code <= kTemplateMostFormatCode;
  };
  // The format code usually decides: code 5 read in the wrong order is 1280 and fails, while 1000
  // samples read as 59395 and still pass. Code 0 reads the same both ways, so with a nonzero
  // sample count the order passed in is kept.
  if (read && !fits(bigEndian)) bigEndian = !bigEndian;
  if (!read || !fits(bigEndian)) {
    platform::ShowError("error during checking fileheader values - please check format");
    return false;
  }
  bigEndian_ = bigEndian;
  samplesPerTrace_ = LoadOrdered<uint16_t>(&binary[kBinarySamplesOffset], bigEndian);
  formatCode_ = LoadOrdered<int16_t>(&binary[kBinaryFormatOffset], bigEndian);
  return file_.Seek(0);
}

bool SegyTemplate::ReadFailed() {
  file_.IoResult();
  platform::ShowError(SegyTemplateReadMessage);
  return false;
}

bool SegyTemplate::CopySegyTextHeader(platform::BinaryFile& output) {
  std::array<uint8_t, SegyTextualHeaderBytes> text{};
  if (!file_.Read(text.data(), text.size())) return ReadFailed();
  output.Write(text.data(), text.size());
  return true;
}

bool SegyTemplate::CopySegyFileHeader(platform::BinaryFile& output, uint16_t numberOfSamples, int16_t formatCode) {
  std::array<uint8_t, SegyBinaryHeaderBytes> binary{};
  if (!file_.Read(binary.data(), binary.size())) return ReadFailed();
  // Only the output gets the new values; samplesPerTrace_ and formatCode_ keep the template's own,
  // which NextTraceHeader needs to step over the template's samples.
  StoreOrdered<uint16_t>(&binary[kBinarySamplesOffset], numberOfSamples, bigEndian_);
  StoreOrdered<int16_t>(&binary[kBinaryFormatOffset], formatCode, bigEndian_);
  output.Write(binary.data(), binary.size());
  return true;
}

bool SegyTemplate::NextTraceHeader(std::array<uint8_t, SegyTraceHeaderBytes>& header, uint16_t numberOfSamples) {
  // Each trace is taken to have the sample count of the binary header: 1000 samples of two bytes
  // make every step 240 + 2000 = 2240 bytes.
  const int64_t sampleBytes = int64_t{samplesPerTrace_} * SegySampleBytes(formatCode_);
  const int64_t position = file_.Position();
  // A trace must be whole in the template; a shorter one is not read past the file's end.
  if (position < 0 || file_.Size() - position < static_cast<int64_t>(header.size()) + sampleBytes ||
      !file_.Read(header.data(), header.size()) || !file_.Seek(position + static_cast<int64_t>(header.size()) + sampleBytes)) {
    return ReadFailed();
  }
  StoreOrdered<uint16_t>(&header[kTraceSamplesOffset], numberOfSamples, bigEndian_);
  return true;
}

}  // namespace io
