// One output per channel for the formats whose inputs interleave several channels: the names
// (numbered, line numbers counting up by channel), one overwrite question for all of them, the
// output each trace goes to, and the finishing of every channel's profile.
#include <string>

#include "headers/ConversionReport.h"
#include "headers/ImportHeaderCompletion.h"
#include "headers/IoState.h"
#include "io/import/ConversionRun.h"
#include "io/import/DecodImport.h"
#include "io/import/PostImportSteps.h"
#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/project/FileNaming.h"
#include "shell/project/ProjectState.h"

namespace io {

namespace {

// Line numbers count up by channel while they are below this.
constexpr int32_t kLastChannelLineNumber = 99;

bool Multichannel() { return ImportConversion.ConversionSequence == "multichannel"; }

// The header globals back at `saved`, keeping the data files the windows show.
void RestoreHeader(const shell::FileHeaderGlobals& saved) {
  const auto shown = shell::FileHeader.DataFileNames;
  shell::FileHeader = saved;
  shell::FileHeader.DataFileNames = shown;
}

// The header geometry of channel k: its line number one above the previous channel's and, for
// "multichannel", the line shifted across by the antenna offset per channel; DECOD channels lie
// side by side at the line distance of their header.
void SetChannelGeometry(int32_t k, int32_t code) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  for (int32_t channel = 1; channel <= k; ++channel) {
    if (h.LineNumber < kLastChannelLineNumber) ++h.LineNumber;
    if (Multichannel()) shell::ShiftProfileConstant(ImportRun.LineTraceIncrement);
    if (code == DecodFormat) shell::ShiftProfileConstant(h.LineIncrement);
  }
  h.ChannelNumber = static_cast<float>(k + 1);
}

}  // namespace

bool IsChannelCapableFormat(int32_t code) {
  return code == 1 || code == 8 || code == 16 || code == 36 || code == 38 || code == 45 || code == 51 || code == 53;
}

bool HoldsTwoChannelsPerRecord(int32_t code) { return code == 16 || code == 36; }

bool NamesChannelPerRecord(int32_t code) { return code == 38; }

bool ConversionRun::ChannelOutputs() const {
  return IsChannelCapableFormat(frame_.FormatCode) && frame_.ChannelCount > 1;
}

bool ConversionRun::CreateChannelOutputs(int32_t n) {
  ImportConversionState& c = ImportConversion;
  const shell::FileHeaderGlobals saved = shell::FileHeader;
  std::string progress = "data-import\nfile " + std::to_string(n) + " of " + std::to_string(c.ImportFileCount) +
                         " files\ninput file: " + c.InputFilePath;
  bool anyExists = false;
  for (int32_t k = 0; k < frame_.ChannelCount; ++k) {
    RestoreHeader(saved);
    UseChannelHeader(k);
    channelSampleCounts_[static_cast<size_t>(k)] = shell::FileHeader.NumberOfSamples;
    channelRecordLengths_[static_cast<size_t>(k)] = shell::TraceRecordLength();
    SetChannelGeometry(k, frame_.FormatCode);
    std::string base = ImportRun.ImportBaseName;
    if (Multichannel() && shell::FileHeader.FileNameSpec.View() == "original name" && base.size() > 74) base.resize(74);
    shell::FileNaming.ImportInputFileName = base;
    shell::BuildRawDataFileNames(shell::FileNaming.FileNameFactor, true);
    channelNames_[static_cast<size_t>(k)] = shell::FileNaming.DataFileName2;
    const bool exists = platform::ResolvePathIgnoringCase(shell::FileNaming.DataFileName2).has_value();
    anyExists = anyExists || exists;
    progress += "\noutput file: " + shell::FileNaming.DataFileName2 + (exists ? " file exists" : "");
  }
  RestoreHeader(saved);
  progressHead_ = progress;
  platform::CurrentProgress().SetText(progress);

  if (ImportRun.CheckExistingFiles && anyExists && !platform::AskYesNo(" outputfile(s) already exist(s) - overwrite")) {
    aborted_ = true;
    return false;
  }
  for (int32_t k = 0; k < frame_.ChannelCount; ++k) {
    platform::AtomicFileWriter& output = channelOutputs_[static_cast<size_t>(k)];
    const std::string& name = channelNames_[static_cast<size_t>(k)];
    if (!output.Begin(name, channelRecordLengths_[static_cast<size_t>(k)])) {
      platform::ShowError("error " + std::to_string(output.IoResult()) + " during opening outputdata file " + name);
      AbandonOutputs();
      aborted_ = true;
      return false;
    }
  }
  c.ConvertedDataFile = channelNames_[0];
  return true;
}

int32_t ConversionRun::ChannelOfTrace() const {
  const int32_t k = frame_.ChannelIndex;
  return k >= 0 && k < frame_.ChannelCount ? k : (frame_.TraceCounter - 1) % frame_.ChannelCount;
}

bool ConversionRun::WriteChannelSamples(int32_t k, const shell::SampleArray& samples) {
  const auto at = static_cast<size_t>(k);
  return WriteSamples(channelOutputs_[at].File(), samples, channelSampleCounts_[at], channelRecordLengths_[at]);
}

void ConversionRun::UseChannelHeader(int32_t k) {
  if (frame_.ChannelSampleCounts.empty()) return;  // one header serves every channel
  reader_->UseChannelHeader(k);
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (h.NumberOfSamples > MaxConvertedSamples) h.NumberOfSamples = MaxConvertedSamples;
  h.TimeRange = static_cast<float>(h.NumberOfSamples) * h.TimeIncrement;
}

bool ConversionRun::FinishChannelOutputs(int32_t n, bool handOver) {
  ImportConversionState& c = ImportConversion;
  if (NoTraceWritten()) return true;
  for (int32_t k = 0; k < frame_.ChannelCount; ++k) {
    platform::AtomicFileWriter& output = channelOutputs_[static_cast<size_t>(k)];
    if (!output.Commit()) {
      platform::ShowError("error during writing data");
      AbandonOutputs();
      aborted_ = true;
      return false;
    }
  }
  const bool quickChoice = chosenChannel_ >= 0;
  const bool handOverNow = handOver && ImportResult.ImportCaller == 0 &&
                           (c.ConversionSequence == "no" || n == c.ImportFileCount) && ImportHandOver.LoadInto2DWindow;
  // Two channels are shown side by side; in the quick-2D edition the chosen one alone.
  const bool loadEach = handOverNow && (quickChoice || frame_.ChannelCount == 2);
  const shell::FileHeaderGlobals saved = shell::FileHeader;
  for (int32_t k = 0; k < frame_.ChannelCount; ++k) {
    if (quickChoice && k != chosenChannel_) continue;  // written, but neither finished nor shown
    RestoreHeader(saved);
    UseChannelHeader(k);
    SetChannelGeometry(k, frame_.FormatCode);
    // Records that name their channel need not share out evenly.
    if (NamesChannelPerRecord(frame_.FormatCode)) {
      shell::FileHeader.NumberOfTraces = channelTraceCounts_[static_cast<size_t>(k)];
    }
    c.ConvertedDataFile = channelNames_[static_cast<size_t>(k)];
    shell::FileHeader.HeaderFileName2 = shell::HeaderFileNameFor(c.ConvertedDataFile);
    double lineStart = 0;
    double lineEnd = 0;
    RunPostImportSteps(c.ProfileFlipped, lineStart, lineEnd);
    if (!CompleteImportHeader(loadResult_, c.ProfileFlipped, k)) {
      RestoreHeader(saved);
      aborted_ = true;
      return false;
    }
    std::string line;
    WriteConversionReport(report_, n, ImportReportLineWidth, line);
    const int32_t slot = quickChoice ? ImportResult.ImportTarget : k + 1;
    if (loadEach && !ImportHandOver.LoadInto2DWindow(c.ConvertedDataFile, slot)) aborted_ = true;
  }
  RestoreHeader(saved);
  if (recordsWithoutChannel_ > 0) {
    WriteReportLine(report_,
                    "  records not written (channel number 0 or above the channel count): " +
                        std::to_string(recordsWithoutChannel_),
                    ImportReportLineWidth);
  }
  recordsWithoutChannel_ = 0;
  channelTraceCounts_.fill(0);
  c.ConvertedDataFile = channelNames_[static_cast<size_t>(quickChoice ? chosenChannel_ : 0)];
  finishedOutput_ = c.ConvertedDataFile;
  // The 3D window takes the first channel's file.
  if (handOver && ImportResult.ImportCaller == 1 && (c.ConversionSequence == "no" || n == c.ImportFileCount) &&
      ImportHandOver.LoadInto3DWindow && !ImportHandOver.LoadInto3DWindow(c.ConvertedDataFile)) {
    aborted_ = true;
  }
  return true;
}

void ConversionRun::AbandonOutputs() {
  output_.Abandon();
  for (platform::AtomicFileWriter& output : channelOutputs_) output.Abandon();
}

}  // namespace io
