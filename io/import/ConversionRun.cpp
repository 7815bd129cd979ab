// Entry, file loop and trace loop of a conversion run.
#include "io/import/ConversionRun.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <span>

#include "headers/ConversionReport.h"
#include "headers/DistanceUnits.h"
#include "headers/GeometryFiles.h"
#include "headers/HeaderGeometry.h"
#include "headers/IoState.h"
#include "io/import/FreeLayoutImport.h"
#include "io/import/MalaImport.h"
#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/project/FileNaming.h"
#include "shell/project/ProjectState.h"
#include "shell/state/ShellState.h"

namespace io {

namespace {

// Formats whose profiles consist of several files with one base name.
bool IsMultiFileFormat(int32_t code) {
  // The list of these formats is cut by DropRepeatedBaseNames before conversion, so a profile made
  // of several files is converted once and not once per file.
  return code == 5 || code == 6 || code == 8 || code == 10 || code == 14 || code == 22 || code == 48;
}

// Formats that keep the time increment entered in the import dialog.
bool KeepsEnteredTimeIncrement(int32_t code) { return IsFreeLayoutFormat(code) || code == 30 || code == 31 || code == 50; }

// The name up to its first '.' (the whole name without one).
std::string UpToFirstDot(const std::string& name) { return name.substr(0, name.find('.')); }

// Keeps one entry per base name: an entry goes when a later one has the same base name.
void DropRepeatedBaseNames() {
  // The list is 1-based. The part before the first dot is compared, case included: from "a.x",
  // "a.y", "b.x" the entries "a.y" and "b.x" remain, so the last file of a group stands for it.
  ImportConversionState& c = ImportConversion;
  int32_t kept = 0;
  for (int32_t i = 1; i <= c.ImportFileCount; ++i) {
    bool repeated = false;
    for (int32_t j = i + 1; j <= c.ImportFileCount && !repeated; ++j) {
      repeated = UpToFirstDot(c.ImportFileList[static_cast<size_t>(i)]) ==
                 UpToFirstDot(c.ImportFileList[static_cast<size_t>(j)]);
    }
    // `kept` never runs ahead of `i`, so moving an entry down cannot overwrite one that is still
    // to be compared.
    if (!repeated) c.ImportFileList[static_cast<size_t>(++kept)] = c.ImportFileList[static_cast<size_t>(i)];
  }
  // The places freed at the end are emptied, so no old name stays behind the new count.
  for (int32_t i = kept + 1; i <= c.ImportFileCount; ++i) c.ImportFileList[static_cast<size_t>(i)].clear();
  c.ImportFileCount = kept;
}

// The cast is needed because std::isdigit is undefined for negative values, which a plain char
// above 127 can have.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Not-a-number samples 1..count of `samples` become 0.
}  // namespace

// Nothing is opened here; the reader is made in Prepare, once the entries of the run have been
// checked.
ConversionRun::ConversionRun(bool loadResult, int32_t maxTraces, int32_t formatCode, const ImportReaderFactory& readers)
    : loadResult_(loadResult), maxTraces_(maxTraces), readers_(readers) {
  frame_.FormatCode = formatCode;
  frame_.LoadResult = loadResult;
}

// EndRun follows only a successful Prepare, so a failure inside Prepare has to close whatever it
// opened itself. The result is true only when the run was prepared and nothing set aborted_, even
// if some files were converted.
bool ConversionRun::Run() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  chosenLayout_ = {h.DataFormat, h.InputScaling, h.DistanceDimension};
  const bool prepared = Prepare();
  if (prepared) {
    ConvertFiles();
    EndRun();
  }
  // Done after a failed Prepare too, so the three values chosen by the user survive either way.
  RestoreChosenLayout();
  // The free formats give the sample count entered back to the import dialog.
  if (IsFreeLayoutFormat(frame_.FormatCode) && frame_.InputSampleCount > 0) {
    // This is the count as entered, kept in the frame before Prepare cut the header's count down
    // to MaxFreeLayoutSamples.
    shell::FileHeader.NumberOfSamples = static_cast<uint16_t>(frame_.InputSampleCount);
  }
  return prepared && !aborted_;
}

// Checks and settings that hold for the whole run. The order matters: the reader must exist before
// the passes over the headers use it, and the report is opened only after the refusals that need
// no closing steps.
bool ConversionRun::Prepare() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  ImportConversionState& c = ImportConversion;
  ImportRunState& run = ImportRun;
  const int32_t code = frame_.FormatCode;

  h.ChannelNumber = 1;
  run.DeriveTraceIncrement = true;
  h.TraceIncrement = 1;
  h.ImportFormat = code;
  // The other formats start from 0, so an increment left by an earlier import is not carried into
  // this one.
  if (!KeepsEnteredTimeIncrement(code)) h.TimeIncrement = 0;
  if (c.ImportFileCount < 1 || c.ImportFileList[1].empty()) return false;
  if (c.ImportFileCount > MaxImportFiles) {
    platform::ShowError("more than " + std::to_string(MaxImportFiles) + " files chosen - please choose fewer files");
    return false;
  }

  shell::ClearTraceRecord();
  std::fill(h.GainCurve.begin(), h.GainCurve.end(), 0.0F);
  // ConvertFile starts every file from this number, and EndRun puts it back into the header.
  run.SavedLineNumber = h.LineNumber;
  run.ImportFileCounter = 0;
  // These four members are the running line geometry: ConvertFile writes them to the header before
  // each file, and they are read back whenever a new line or part has moved the header's geometry.
  shell::GetProfileStartEnd(directionStart_, directionEnd_);
  shell::GetProfileConstantStartEnd(constantStart_, constantEnd_);

  const bool meanderingSequence = c.ConversionSequence == "parallel lines" || c.ConversionSequence == "multichannel";
  // With equal start and end, swapping them changes nothing, so the user decides whether to go on
  // without meandering; "no" ends the run before any file is opened.
  if (directionStart_ == directionEnd_ && c.Meandering && meanderingSequence &&
      !platform::AskYesNo("startcoordinate = endcoordinate, no meandering will be done - for performing meandering "
                          "the profiledirection for the 1.profile must be given (enter an approximate endcoordinate "
                          "which is not equal startcoordinate)")) {
    return false;
  }

  if (IsFreeLayoutFormat(code)) {
    if (h.NumberOfSamples < 1) {
      platform::ShowError("number of samples must be at least 1");
      return false;
    }
    // Must be taken before the next statement limits the header's count, since Run hands this
    // value back to the dialog.
    frame_.InputSampleCount = h.NumberOfSamples;
    h.NumberOfSamples = static_cast<uint16_t>(std::min<int32_t>(h.NumberOfSamples, MaxFreeLayoutSamples));
  }
  if (IsMultiFileFormat(code)) DropRepeatedBaseNames();

  shell::FileNaming.ImportOutputDir = shell::FileNaming.RawDataDir;
  // The one reader serves all files of the list; ConvertFile opens and closes its input for each.
  reader_ = readers_(code);
  if (!reader_) {
    platform::ShowError("import format " + std::to_string(code) + " cannot be converted");
    return false;
  }
  SeismicImport.DistanceUnitPerMeter = HeaderDistanceUnitPerMeter();
  if (code == 7 || code == 12) FindEarliestStartTime();

  StartImportReport();

  platform::CurrentProgress().Start("data-import", c.ImportFileCount);
  // A flag still set from an earlier cancel would end the trace loop before its first trace.
  platform::CancelProcessing = false;
  // The value is a divisor in the ensemble number of "3D-file equidistant", so it must not be 0.
  run.TracesPer2DLine = std::max(run.TracesPer2DLine, 1);
  if (CombinedOutput() && run.CheckTraceLength && (code == 13 || code == 21)) FindLongestTrace();
  // Both increments may be changed while an output is made; EndInputFile and EndRun set them back
  // from here.
  savedLineIncrement_ = h.LineIncrement;
  savedLineTraceIncrement_ = run.LineTraceIncrement;

  if (c.ConversionSequence == "geometry filelist") {
    // Stays open during the run: OpenOutputForFile takes one line from it per input file.
    geometryList_.open(c.GeometryFileName, std::ios::binary);
    if (!geometryList_) {
      aborted_ = true;
      platform::ShowError("error during opening geometry file" + c.GeometryFileName);
      // The report is already open here and Run skips EndRun after a failed Prepare, so the
      // closing steps are run directly.
      RunClosingSteps();
      return false;
    }
  }
  if (code == MalaFormat && c.ReadMarkerEvent && !shell::Globals.Quick2DMode && !shell::Globals.CrossholeMode) {
    // The baseline is used later, when PlaceOnBaseline sets the line ends of a finished
    // single-channel output.
    baseline_ = ReadObmBaselineFile();
    if (baseline_) {
      c.ReadTraceIncrement = true;
    } else {
      // The lines are converted where their headers put them; the run reports the refusal.
      aborted_ = true;
      // Clearing the option also makes PlaceOnBaseline leave the header geometry alone.
      c.ReadMarkerEvent = false;
    }
  }
  if (c.CorrectForOffset && c.UpdateTraceHeaders == "IDS-GEOX" && code == 19 &&
      platform::AskYesNo("offset correction for geox geometry not useful - deactivate correct for offset?")) {
    c.CorrectForOffset = false;
  }
  return true;
}

// A file for which ConvertFile returns false ends the list. A file that merely sets aborted_ does
// not: the following ones are still converted, and Run reports the failure at the end.
void ConversionRun::ConvertFiles() {
  for (int32_t n = 1; n <= ImportConversion.ImportFileCount; ++n) {
    if (!ConvertFile(n)) break;
    platform::CurrentProgress().SetPosition(n);
    if (platform::CancelProcessing) {
      // The file being read when the user cancelled was finished; the rest of the list is not
      // converted, so the run did not complete.
      aborted_ = aborted_ || n < ImportConversion.ImportFileCount;
      break;
    }
    if (n == 1) shell::CheckProfileCoordinateRange();
  }
}

// Converts one list entry. The reader fills the header first, then the sample and channel counts
// are brought into range, and only then is the output opened, because its record length follows
// from the header. Every return after a successful OpenInput closes the input.
bool ConversionRun::ConvertFile(int32_t n) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  ImportConversionState& c = ImportConversion;
  ImportRunState& run = ImportRun;

  run.SplitTraceOffset = 0;
  run.CurrentImportFileIndex = n;
  splitFile_ = false;
  splitTraces_ = 0;
  // SplitOutput adds 10 to the line number for each further part, so the next file has to start
  // again from the saved one.
  h.LineNumber = run.SavedLineNumber;
  // Must come before RestoreRunningGeometry, which copies the swapped ends into the header. Two
  // swaps cancel out, so the direction alternates from file to file.
  if (n >= 2) SwapMeanderingLine();
  shell::ClearProcessingFlow(h.ProcessingHistory);
  RestoreRunningGeometry();
  frame_.FileTraceCounter = 0;
  h.StartTime = 0;
  ++run.ImportFileCounter;

  const std::string& entry = c.ImportFileList[static_cast<size_t>(n)];
  c.InputFilePath = platform::JoinPath(shell::GlobalSettings.ImportDir, entry);
  // When several inputs go into one output, the name of the first file stays the base name.
  if (OutputPerFile() || n == 1) run.ImportBaseName = entry;
  SetChannelNumberFromName(run.ImportBaseName);
  if (n == 1) {
    shell::FileNaming.ImportInputFileName = run.ImportBaseName;
    shell::BuildRawDataFileNames(shell::FileNaming.FileNameFactor, false);
    c.ConvertedDataFile = shell::FileNaming.DataFileName2;
  }

  // A list entry names a file of the input folder; one that leads elsewhere is not read. A
  // reader that refused the file with its own message is not followed by a second one.
  frame_.ChannelSampleCounts.clear();
  // 0 stands for "not counted by the reader"; SplitOutput would otherwise derive the trace
  // increment from the previous file's count.
  frame_.TracesFromFileSize = 0;
  // Compared with the later count to tell whether the reader has already shown a message of its
  // own.
  const long messagesBefore = platform::ShownMessageCount();
  // Opening an earlier file may have replaced the layout values, so each new output starts from
  // those the user chose.
  if (n >= 2 && OutputPerFile()) RestoreChosenLayout();
  SeismicImport.DistanceUnitPerMeter = HeaderDistanceUnitPerMeter();
  if (!FileNameStaysInFolder(entry) || !reader_->OpenInput(c.InputFilePath, frame_)) {
    if (platform::ShownMessageCount() == messagesBefore) {
      platform::ShowError("error during assigning import file " + c.InputFilePath);
    }
    aborted_ = true;
    return false;
  }
  // Writes the lines the reader left while opening; the second call, after the input is closed,
  // takes those added while reading.
  WriteFrameReportLines();
  if (h.NumberOfSamples < 1) {
    reader_->CloseInput();
    platform::ShowError("no samples per trace in " + c.InputFilePath + " - the file is not converted");
    aborted_ = true;
    return false;
  }
  if (h.NumberOfSamples > MaxConvertedSamples) h.NumberOfSamples = MaxConvertedSamples;
  // Has to follow the limit above, so that the range matches the samples really kept: 1000 samples
  // at an increment of 0.5 give 500.
  h.TimeRange = static_cast<float>(h.NumberOfSamples) * h.TimeIncrement;
  // The count is a divisor in the trace arithmetic and bounds the per-channel arrays, so a value
  // out of range is treated as one channel.
  if (frame_.ChannelCount < 1 || frame_.ChannelCount > MaxImportChannels) frame_.ChannelCount = 1;
  // A negative value means that no single channel was picked; FinishChannelOutputs then finishes
  // all of them.
  chosenChannel_ = -1;
  if (frame_.FormatCode == 1 && frame_.ChannelCount > 1 && shell::Globals.Quick2DMode && !ChooseQuickChannel()) {
    reader_->CloseInput();
    aborted_ = true;
    return false;
  }
  // Files sharing an output share its record length. The check shows its own message and sets
  // aborted_, so only the input is left to close.
  if (CombinedOutput() && SamplesDifferFromPreviousFile(n)) {
    reader_->CloseInput();
    return false;
  }

  if (!OpenOutputForFile(n)) {
    reader_->CloseInput();
    return false;
  }
  const bool completed = ConvertTraces(n);
  reader_->CloseInput();
  WriteFrameReportLines();
  // A file that gave no trace is named, unless its reader has said why.
  if (frame_.FileTraceCounter == 0 && platform::ShownMessageCount() == messagesBefore) {
    platform::ShowError("no complete trace in " + c.InputFilePath + " - nothing converted");
  }
  // This does not stop the list; it only makes the result of the run a failure.
  if (frame_.FileTraceCounter == 0) aborted_ = true;
  // The reader's flag is carried over to the run and cleared, so that it does not count against
  // the next file.
  if (frame_.Aborted) aborted_ = true;
  frame_.Aborted = false;
  // EndInputFile is left out when the trace loop returned false; at the trace limit, for example,
  // the output has already been finished there.
  return completed && EndInputFile(n);
}

// Reads traces until the input ends, the user cancels or a limit is met. TraceCounter runs on over
// all inputs of one output and FileTraceCounter restarts per file; both count the traces of all
// channels, hence the divisions by ChannelCount. A cancel leaves the loop normally and returns
// true, so that the output is still finished.
bool ConversionRun::ConvertTraces(int32_t n) {
  shell::TTraceRecord& trace = shell::Traces.TraceHeader;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  ImportRunState& run = ImportRun;
  const int32_t scanDirection = h.ProfileDirection.View() == "X" ? 1 : h.ProfileDirection.View() == "Y" ? 2 : 0;

  while (!reader_->AtEnd() && !platform::CancelProcessing) {
    frame_.SkipTrace = false;
    // Unless the reader sets a channel, ChannelOfTrace goes by the order of the traces: with 4
    // channels, trace 6 belongs to channel (6 - 1) % 4 = 1, counted from 0.
    frame_.ChannelIndex = -1;
    ++frame_.TraceCounter;
    ++frame_.FileTraceCounter;
    // Traces per channel in the parts already finished: 2000 traces of 2 channels give an offset
    // of 1000.
    if (splitFile_) run.SplitTraceOffset = splitTraces_ / frame_.ChannelCount;
    // The trace header is one shared record, so values the reader does not set would otherwise
    // remain from the trace before.
    trace.Marker = 0;
    trace.RecX = trace.RecY = trace.RecZ = 0;
    trace.TimeCollect = 0;
    if (frame_.TraceCounter % 10 == 0) ShowTraceProgress();

    if (!reader_->ReadTrace(frame_)) {
      // A trace cut off by the end of the file is not counted.
      --frame_.TraceCounter;
      --frame_.FileTraceCounter;
      break;
    }

    // The trace beyond the limit has been read but is not written: for one channel and a limit of
    // 1000, trace 1001 stops the run and the count goes back to 1000.
    if (frame_.TraceCounter / frame_.ChannelCount > maxTraces_) {
      // ConvertFile closes the input again after this return, so CloseInput has to bear a second
      // call.
      reader_->CloseInput();
      --frame_.TraceCounter;
      // The traces written so far stay a complete profile.
      if (loadResult_) {
        // Set here because EndInputFile, which normally does it, is not reached on this path.
        shell::FileHeader.NumberOfTraces = frame_.TraceCounter / frame_.ChannelCount;
        if (ChannelOutputs()) {
          FinishChannelOutputs(n, false);
        } else if (output_.IsActive()) {
          FinishOutput(n, false);
        }
      }
      platform::ShowError("max. number " + std::to_string(maxTraces_) + " of traces reached");
      aborted_ = true;
      return false;
    }

    if (ImportConversion.ConversionSequence == "3D-file equidistant") {
      // With 100 traces per line and one channel, traces 1 to 100 get the number 1 and trace 101
      // gets 2.
      trace.EnsembleNumber = (frame_.TraceCounter - 1) / (run.TracesPer2DLine * frame_.ChannelCount) + 1;
    }
    trace.ScanDirection = scanDirection;

    // A skipped trace stays in TraceCounter although it is not written.
    if (loadResult_ && !frame_.SkipTrace && !WriteCurrentTrace(n)) return false;

    // SplitOutput sets the counter back to 0, so the comparison holds once per part. The AtEnd
    // test avoids starting a part that would have no traces.
    if (IsSplitCapableFormat(frame_.FormatCode) && frame_.TraceCounter / frame_.ChannelCount == run.MaxTracesPerFile &&
        !reader_->AtEnd() && !SplitOutput(n)) {
      return false;
    }
  }
  return true;
}

// Sends the trace just read to its output. True means that the run may go on, not that a record
// was written: a component may just be kept, or a record without a valid channel passed over.
bool ConversionRun::WriteCurrentTrace(int32_t n) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  shell::TraceGlobals& t = shell::Traces;
  // Room for one record of every channel; the 64-bit product cannot overflow where a 32-bit one
  // might.
  const int64_t need = static_cast<int64_t>(frame_.RecordLength) * frame_.ChannelCount;
  if (h.CheckDiskSpace && platform::FreeSpace(platform::FolderOfPath(ImportConversion.ConvertedDataFile)) <= need) {
    platform::ShowError("not enough space on disk");
    AbandonOutputs();
    aborted_ = true;
    return false;
  }
  const bool twoChannelRecords = HoldsTwoChannelsPerRecord(frame_.FormatCode);
  const bool channelOutputs = ChannelOutputs();
  // The channel outputs may differ in their sample counts.
  const int32_t samples =
      channelOutputs && !twoChannelRecords ? channelSampleCounts_[static_cast<size_t>(ChannelOfTrace())] : h.NumberOfSamples;
  if (ImportRun.CheckDataForNanValues) {
    // Has to happen before the branches below, since they write or copy the buffer as it stands.
    shell::ClearNanValues(t.TraceBuffer, samples);
    if (twoChannelRecords) shell::ClearNanValues(frame_.TraceBuffer2, samples);
  }
  // "several lines" of shots: the header coordinates follow the trace headers.
  if (ImportConversion.ConversionSequence == "several lines" && (h.DataType == 1 || h.DataType == 5 || h.DataType == 6)) {
    UpdateHeaderCoordinatesFromTrace(frame_.TraceCounter);
  }
  // The ensemble number tells the input files apart within the combined output.
  if (ImportConversion.ConversionSequence == "combine lines/shots") t.TraceHeader.EnsembleNumber = n;
  // The traces are kept in memory until the file ends; WriteRotatedComponents then writes the
  // three results and counts them.
  if (ImportConversion.ConversionSequence == "multi components") return CollectComponent();

  if (twoChannelRecords) {
    // Counts records, not channels: one record fills both buffers, so EndInputFile takes the
    // number of traces from this counter.
    ++frame_.WrittenTraceCount;
    if (!channelOutputs) return WriteSamples(output_.File(), t.TraceBuffer, samples, frame_.RecordLength);
    return WriteChannelSamples(0, t.TraceBuffer) && WriteChannelSamples(1, frame_.TraceBuffer2);
  }
  if (NamesChannelPerRecord(frame_.FormatCode) && channelOutputs) {
    const int32_t k = frame_.ChannelIndex;
    if (k < 0 || k >= frame_.ChannelCount) {
      ++recordsWithoutChannel_;  // no channel file takes it; the report counts it
      return true;
    }
    // FinishChannelOutputs takes each channel's number of traces from here, as the records may be
    // shared out unevenly.
    ++channelTraceCounts_[static_cast<size_t>(k)];
    return WriteChannelSamples(k, t.TraceBuffer);
  }
  ++frame_.WrittenTraceCount;
  if (channelOutputs) return WriteChannelSamples(ChannelOfTrace(), t.TraceBuffer);
  return WriteSamples(output_.File(), t.TraceBuffer, samples, frame_.RecordLength);
}

// All trace writing ends up here. After a failure the outputs are abandoned as a whole, so a false
// result leaves the callers nothing to clean up but the input.
bool ConversionRun::WriteSamples(platform::RecordFile& output, const shell::SampleArray& samples, int32_t count,
                                 int32_t recordLength) {
  shell::TraceGlobals& t = shell::Traces;
  // Cleared first because the flag is shared between calls and is read right after the write.
  t.WriteError = false;
  shell::WriteTrace(output, std::span<const float>(samples), t.TraceHeader, count, ImportConversion.ConvertedDataFile,
                    recordLength, t.WriteError);
  if (!t.WriteError) return true;
  platform::ShowError("disk full");
  AbandonOutputs();
  aborted_ = true;
  return false;
}

void ConversionRun::WriteFrameReportLines() {
  for (const std::string& line : frame_.ReportLines) WriteReportLine(report_, line, ImportReportLineWidth);
  // Without this, the second call for the same file would repeat the lines.
  frame_.ReportLines.clear();
}

void ConversionRun::SetChannelNumberFromName(const std::string& name) const {
  // Code 19 numbers its channels by its own rule; the others carry the number in the two
  // characters before the 4-character extension (code 48 one place further left).
  if (frame_.FormatCode == 19) return;
  // Distance of the units digit from the end of the name: in "ab03.dt1" the fifth character from
  // the end is 3 and the one before it 0, giving channel 3.
  const size_t fromEnd = frame_.FormatCode == 48 ? 6 : 5;
  if (name.size() < fromEnd + 1) return;
  const char units = name[name.size() - fromEnd];
  const char tens = name[name.size() - fromEnd - 1];
  // One digit is enough: "line_7.dt1" gives 7. With none, the channel number stays as it was.
  if (!IsDigit(units) && !IsDigit(tens)) return;
  int32_t channel = (IsDigit(units) ? units - '0' : 0) + (IsDigit(tens) ? 10 * (tens - '0') : 0);
  // For this format the number in the name is raised by one, so 00 becomes channel 1.
  if (frame_.FormatCode == 8) ++channel;
  shell::FileHeader.ChannelNumber = static_cast<float>(channel);
}

void ConversionRun::RestoreChosenLayout() const {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.DataFormat = chosenLayout_.DataFormat;
  h.InputScaling = chosenLayout_.InputScaling;
  h.DistanceDimension = chosenLayout_.DistanceDimension;
}

// Called after the input is open, since the channel count comes from the reader, and before the
// output is named, since the choice becomes part of the base name.
bool ConversionRun::ChooseQuickChannel() {
  ImportRunState& run = ImportRun;
  run.MultiChannelChoice = frame_.ChannelCount;
  // Channels are counted from 0 here; without a chooser the first one is taken.
  const int32_t chosen = ImportHandOver.ChooseChannel ? ImportHandOver.ChooseChannel(frame_.ChannelCount) : 0;
  // A choice closed without a channel is no channel: the file is not converted.
  if (chosen < 0 || chosen >= frame_.ChannelCount) {
    platform::ShowError("no channel chosen - nothing converted");
    return false;
  }
  chosenChannel_ = chosen;
  run.MultiChannelChoice = chosenChannel_;
  // The name counts from 1: choosing index 1 adds "_ch2".
  run.ImportBaseName += "_ch" + std::to_string(chosenChannel_ + 1);
  return true;
}

// The head of the text is built when an output is opened or continued; here only the trace number
// is added, and waiting events are handled so that the window keeps responding.
void ConversionRun::ShowTraceProgress() const {
  platform::Progress& progress = platform::CurrentProgress();
  progress.SetText(progressHead_ + "\nimport trace no: " + std::to_string(frame_.TraceCounter));
  progress.ProcessPendingEvents();
}

// `aborted` is true for a run that was refused as well as for one that stopped or failed on the
// way, even if some profiles were written.
void ConvertImportFiles(bool loadResult, int32_t maxTraces, bool& aborted, int32_t formatCode,
                        const ImportReaderFactory& readers) {
  aborted = false;
  // The run holds whole traces in its frame: too large for the stack.
  const auto run = std::make_unique<ConversionRun>(loadResult, maxTraces, formatCode, readers);
  aborted = !run->Run();
}

// The same run with the program's own readers; the other overload lets the caller supply them.
void ConvertImportFiles(bool loadResult, int32_t maxTraces, bool& aborted, int32_t formatCode) {
  ConvertImportFiles(loadResult, maxTraces, aborted, formatCode, ImportReaderFactory(&MakeImportFormatReader));
}

}  // namespace io
