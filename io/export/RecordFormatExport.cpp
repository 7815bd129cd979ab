#include "io/export/RecordFormatExport.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "headers/IoState.h"
#include "io/export/BgrEmrExport.h"
#include "io/export/ExportProgressList.h"
#include "io/export/MalaExport.h"
#include "io/export/PlainRecordExport.h"
#include "io/export/PulseEkkoExport.h"
#include "io/export/RadanExport.h"
#include "io/export/RecordExportWriter.h"
#include "io/export/Seg2Export.h"
#include "io/export/SegyExport.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/ReadAheadFile.h"
#include "platform/RecordFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/TraceRecord.h"

namespace io {

namespace {

constexpr int16_t kLargestSample16 = 32000;
constexpr int32_t kRecordExportListInterval = 10;

// The writer of `code` for the profile `dataFileName`, the variant of a code chosen by
// ExportSettings.ExportOutputFormat; null when the code has none or its set-up failed (a
// message was shown).
std::unique_ptr<RecordFormatWriter> MakeRecordFormatWriter(int32_t code, const std::string& dataFileName) {
  const std::string& format = ExportSettings.ExportOutputFormat;
  switch (code) {
    case RadanExportCode: return std::make_unique<RadanExportWriter>(format == "RADAN 32Bit");
    case GeotelExportCode: return std::make_unique<GeotelExportWriter>();
    case PulseEkkoExportCode: return std::make_unique<PulseEkkoExportWriter>(dataFileName);
    case BgrEmrExportCode: return std::make_unique<BgrEmrExportWriter>(dataFileName);
    case MalaExportCode: return std::make_unique<MalaExportWriter>(format == "RAMAC-BOREHOLE");
    case SegyExportCode: return MakeSegyExportWriter();
    case NwfExportCode: return std::make_unique<NwfExportWriter>();
    case Seg2ExportCode: return std::make_unique<Seg2ExportWriter>();
    case Free32ExportCode: return std::make_unique<Free32ExportWriter>();
    default: return nullptr;
  }
}

bool HasRecordFormatWriter(int32_t code) {
  switch (code) {
    case RadanExportCode:
    case GeotelExportCode:
    case PulseEkkoExportCode:
    case BgrEmrExportCode:
    case MalaExportCode:
    case SegyExportCode:
    case NwfExportCode:
    case Seg2ExportCode:
    case Free32ExportCode: return true;
    default: return false;
  }
}

bool RecordExportWriteFailed(const std::string& outputName) {
  platform::ShowError("error during writing outputfile " + outputName);
  return false;
}

}  // namespace

// The trace file's own 16-bit conversion (rounded halves to even within +-32760, NaN 0, without
// branches so that the loop over a trace vectorises), limited further: every value beyond 32000
// rounds to 32000 or more.
int16_t RecordExportSample16(float x) {
  constexpr int16_t kSmallestSample16 = -kLargestSample16;
  return std::clamp(shell::SampleToSmallInt(x), kSmallestSample16, kLargestSample16);
}

bool ExportRecordFormat(const std::string& dataFileName, int32_t recordExportCode) {
  if (!HasRecordFormatWriter(recordExportCode)) {
    platform::ShowError("sorry format " + ExportSettings.ExportOutputFormat + " is not implemented until now");
    return false;
  }
  // The trace file is checked against its header (size, sample count) before anything is written.
  std::string inputPath;
  {
    platform::RecordFile input;
    if (!shell::OpenTraceFile(input, dataFileName)) return false;
    inputPath = input.Path();
  }
  const std::string& outputName = ExportRun.OutputFileName;
  // BGREMR writes one file of its own per trace; every other output is written under a
  // temporary name and put in place only when complete.
  const bool ownFiles = recordExportCode == BgrEmrExportCode;
  platform::AtomicFileWriter output;
  if (!ownFiles && !output.Begin(outputName)) {
    platform::ShowError("error during opening outputfile " + outputName);
    return false;
  }
  const std::unique_ptr<RecordFormatWriter> writer = MakeRecordFormatWriter(recordExportCode, dataFileName);
  platform::BinaryFile& out = output.File().Bytes();
  if (!writer || !writer->WriteHeader(out)) return false;
  if (out.PendingIoResult() != 0) return RecordExportWriteFailed(outputName);

  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const int32_t traces = h.NumberOfTraces;  // the header writer may have lowered it
  const int32_t n = h.NumberOfSamples;
  platform::ReadAheadFile input;
  if (!input.Open(inputPath, 0, int64_t{traces} * shell::TraceRecordLength())) {
    platform::ShowError("error during opening inputfile " + dataFileName);
    return false;
  }
  AddExportListLine("export trace no 0 from " + std::to_string(traces));
  std::vector<int16_t> samples16(writer->UsesSamples16() ? static_cast<size_t>(n) : 0);
  const std::span<const float> samples(&shell::Traces.TraceBuffer[1], static_cast<size_t>(n));
  // "scaling:" of the 16-bit radar outputs.
  const float scaling = writer->AppliesDataScaling() && ExportOptions.DataScaling > 0 ? ExportOptions.DataScaling : 1.0F;
  for (int32_t i = 1; i <= traces; ++i) {
    if (i % kRecordExportListInterval == 0) {
      ReplaceLastExportListLine("export trace no " + std::to_string(i) + " from " + std::to_string(traces));
      platform::CurrentProgress().ProcessPendingEvents();
    }
    if (!shell::ReadTrace(input, shell::Traces.TraceBuffer, n)) {
      platform::ShowError("error during reading inputfile " + dataFileName);
      return false;
    }
    for (size_t k = 0; k < samples16.size(); ++k) samples16[k] = RecordExportSample16(samples[k] * scaling);
    if (!writer->WriteTrace(out, RecordExportTrace{i, samples, samples16})) return false;
    if (out.PendingIoResult() != 0) return RecordExportWriteFailed(outputName);
  }
  if (ownFiles) return writer->Finish();
  // The output's bytes are on the disk before its companion files are put in place.
  if (!out.Flush()) return RecordExportWriteFailed(outputName);
  if (!writer->Finish()) return false;
  if (!output.Commit()) return RecordExportWriteFailed(outputName);
  return true;
}

}  // namespace io
