/*
 * Converts the chosen 3D radar files into profiles, either one per channel or one holding all
 * channels in turn. For each input file the run reads the header, fills the shared file header,
 * applies the navigation file if there is one, and then copies scans from the input to an output
 * that replaces its target only on commit. The file header, trace buffer and conversion settings
 * are global shell state, so the order of steps matters: header values must be set before an
 * output is opened, and the trace count before the header is written. The first failure ends the
 * whole run, but the last finished profile is still handed to the display.
 */
#include "io/import/ThreeDRadarImport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "headers/ConversionReport.h"
#include "headers/GeometryFiles.h"
#include "headers/IoState.h"
#include "headers/TraceHeadersAfterImport.h"
#include "io/import/ConversionRun.h"
#include "io/import/ImportReportView.h"
#include "io/import/OrderedBytes.h"
#include "io/import/RadarTraceInput.h"
#include "io/import/ThreeDRadarFile.h"
#include "platform/AtomicFileWriter.h"
#include "platform/BinaryFile.h"
#include "platform/FileSystem.h"
#include "platform/IoResult.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/project/FileNaming.h"
#include "shell/project/OffsetFile.h"
#include "shell/project/ProjectState.h"
#include "shell/state/ShellState.h"

namespace io {

namespace {

// Decides between the two output layouts: these sequences give each channel its own file, while
// the others append channel after channel to one profile.
bool OnePerChannel() {
  const std::string& sequence = ImportConversion.ConversionSequence;
  return sequence == "parallel lines" || sequence == "multichannel";
}

// Cuts at the last dot only: a.b.dat becomes a.b.
std::string WithoutExtension(const std::string& name) {
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// Pads to at least three digits: 7 gives 007 and 1000 stays 1000. The buffer holds any int32_t
// with its sign.
std::string ChannelDigits(int32_t channel) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%03d", channel);
  return digits;
}

// State of one conversion run. input_ and output_ are reopened for each file or profile, while
// report_ and lastOutput_ span the whole run.
class ThreeDRadarRun {
 public:
  // True when every chosen file was converted.
  bool Run() {
    ImportConversionState& c = ImportConversion;
    // The file list is 1-based; entry 0 is not used here.
    if (c.ImportFileCount < 1 || c.ImportFileList[1].empty()) return false;
    shell::FileHeaderGlobals& h = shell::FileHeader;
    std::fill(h.GainCurve.begin(), h.GainCurve.end(), 0.0F);
    c.TraceIncrementMissing = true;
    c.ProfileFlipped = false;  // the outputs are neither reversed nor processed after the import
    c.PostImportDone = false;
    c.NextLineNumber = h.LineNumber;
    double start = 0;
    double end = 0;
    shell::GetProfileStartEnd(start, end);
    // The question comes up only when all three conditions hold, as a line of no length has no
    // direction to reverse. Answering no ends the run before the report or an output is opened.
    if (start == end && c.Meandering && c.ConversionSequence == "parallel lines" &&
        !platform::AskYesNo("startcoordinate = endcoordinate, no meandering will be done - for performing meandering "
                            "the profiledirection for the 1.profile must be given (enter an approximate endcoordinate "
                            "which is not equal startcoordinate)")) {
      return false;
    }
    StartConversionReport(report_, ImportReportPath(), ImportReportLineWidth);
    platform::CurrentProgress().Start("data-import", c.ImportFileCount);
    // Cleared before the loop, since a cancel left set by earlier work would stop this run after
    // its first file.
    platform::CancelProcessing = false;
    shell::FileNaming.ImportOutputDir = shell::FileNaming.RawDataDir;

    bool converted = true;
    for (int32_t n = 1; n <= c.ImportFileCount && converted; ++n) {
      converted = ConvertFile(n);
      platform::CurrentProgress().SetPosition(n);
      if (platform::CancelProcessing) {
        // A cancel with files still to do makes the run fail; during the last file the result of
        // ConvertFile stands.
        converted = converted && n == c.ImportFileCount;
        break;
      }
    }
    input_.Close();
    if (report_.IsOpen()) report_.Close();
    report_.IoResult();
    // Runs after a failure too, so profiles finished before it are still shown.
    HandOver();
    const shell::GlobalState& g = shell::Globals;
    if (!g.Quick2DMode && !g.CrossholeMode && ImportHandOver.ShowReport) ImportHandOver.ShowReport();
    return converted;
  }

 private:
  // Converts input file n (1-based) into one or several profiles. False stops the run, so later
  // files are not tried.
  bool ConvertFile(int32_t n) {
    ImportConversionState& c = ImportConversion;
    shell::FileHeaderGlobals& h = shell::FileHeader;
    const std::string& entry = c.ImportFileList[static_cast<size_t>(n)];
    c.InputFilePath = platform::JoinPath(shell::GlobalSettings.ImportDir, entry);
    // Set in advance because an entry rejected by FileNameStaysInFolder never reaches the header
    // reader, and because a successful header read leaves the message alone for a failing Open.
    std::string message = "error during assigning import file " + c.InputFilePath;
    const std::optional<ThreeDRadarHeader> header =
        FileNameStaysInFolder(entry) ? ReadThreeDRadarHeader(c.InputFilePath, message) : std::nullopt;
    // Opening at the header length puts the input on the first sample; from there the scans are
    // read strictly in sequence.
    if (!header || !input_.Open(c.InputFilePath, header->HeaderLength)) {
      platform::ShowError(message);
      return false;
    }
    header_ = *header;
    shell::ClearTraceRecord();  // no position of the previous file stays
    h.DataFormat = 3;
    c.ImportTraceIncrement = 1;
    // The cast loses nothing: the header reader refuses counts above 65500.
    h.NumberOfSamples = static_cast<uint16_t>(header_.Samples);
    h.TimeIncrement = header_.TimeIncrement;
    h.TimeRange = static_cast<float>(header_.Samples) * h.TimeIncrement;
    // A default that TakeNavigation may overwrite, so it has to be set before the navigation file
    // is applied.
    h.TraceIncrement = 1;
    h.StartTime = 0;

    const std::string navPath = ThreeDRadarNavigationPath(c.InputFilePath);
    navigation_ = ReadThreeDRadarNavigation(navPath);
    if (navigation_) TakeNavigation(navPath);
    progressHead_ = "data-import\nfile " + std::to_string(n) + " of " + std::to_string(c.ImportFileCount) +
                    " files\ninput file: " + c.InputFilePath;

    bool converted = true;
    if (OnePerChannel()) {
      for (int32_t ch = 0; ch < header_.Channels && converted && !platform::CancelProcessing; ++ch) {
        // Only the first channel of the first file stays on the line set by the user. Two files of
        // four channels make seven moves.
        if (ch > 0 || n > 1) MoveToNextLine(entry);
        // The steps depend on each other and stop at the first failure. File names count channels
        // from 000, whereas the header and report count from 1, so the file ending in 002 is
        // channel 3.
        converted = OpenOutput(WithoutExtension(entry) + ChannelDigits(ch)) && ConvertChannel(ch) && FinishOutput(n, ch + 1);
      }
    } else {
      // One output takes all channels, so it is opened once before the loop and finished once
      // after it.
      converted = OpenOutput(entry);
      for (int32_t ch = 0; ch < header_.Channels && converted && !platform::CancelProcessing; ++ch) {
        converted = ConvertChannel(ch);
      }
      // ConvertChannel also returns true after a cancel, so the traces written up to then are kept
      // as a shorter profile. The header's own channel number is passed back unchanged.
      converted = converted && FinishOutput(n, static_cast<int32_t>(h.ChannelNumber));
    }
    output_.Abandon();  // an output not finished leaves the file it would have replaced alone
    input_.Close();
    return converted;
  }

  // Trace increment, channel spacing and the project's offset file from the navigation file.
  void TakeNavigation(const std::string& navPath) {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    const ThreeDRadarNavigation& nav = *navigation_;
    if (nav.SampleSpacing) h.TraceIncrement = static_cast<float>(*nav.SampleSpacing);
    const auto m = static_cast<int32_t>(nav.Channels.size());
    // Mean spacing from the outermost channels: eight channels from -0.7 to 0.7 give 1.4 / 7 =
    // 0.2. A single channel leaves LineIncrement as it was and avoids a division by zero.
    if (m > 1) h.LineIncrement = static_cast<float>(std::fabs(nav.Channels.front().TransverseOffset - nav.Channels.back().TransverseOffset) / (m - 1));
    if (nav.MalformedLines > 0) {
      WriteReportLine(report_, std::to_string(nav.MalformedLines) + " malformed lines skipped in " + navPath,
                      ImportReportLineWidth);
    }
    // Without channel lines, or when a multichannel import uses an existing offset file, the
    // offsets and their file stay untouched.
    if (m < 1 || (ImportConversion.ConversionSequence == "multichannel" && RadarImportOptions.UseCorrectOffsetFile)) return;
    // The offset tables are 1-based and limited to MaxOffsetChannels, so channels beyond that get
    // no offset.
    const int32_t count = std::min(m, shell::MaxOffsetChannels);
    for (int32_t i = 1; i <= count; ++i) {
      const ThreeDRadarChannel& channel = nav.Channels[static_cast<size_t>(i - 1)];
      // Along the line: the distance covered during the channel's delay, behind the array (a
      // channel without delay gets 0 rather than -0).
      shell::CorrectOffsets.CorrectOffsetValues1[static_cast<size_t>(i)] =
          static_cast<float>(0.0 - channel.RelativeScanTime * nav.MeanVelocity);
      shell::CorrectOffsets.CorrectOffsetValues2[static_cast<size_t>(i)] = static_cast<float>(channel.TransverseOffset);
    }
    bool failed = false;
    shell::WriteCorrectOffsetFile(failed, count);  // the import goes on without it
  }

  // The next channel's (or file's) line lies LineIncrement further along the constant axis.
  void MoveToNextLine(const std::string& entry) {
    bool error = false;
    std::string listLine;
    SetGeometryForNextFile(ImportConversion.ConversionSequence, "", entry, shell::FileHeader.LineIncrement, error, listLine);
  }

  // Opens the output for `baseName`. The name goes into the global naming state first, because
  // BuildRawDataFileNames takes no name argument and leaves the resulting path in DataFileName2.
  bool OpenOutput(const std::string& baseName) {
    ImportConversionState& c = ImportConversion;
    ImportRun.ImportBaseName = baseName;
    shell::FileNaming.ImportInputFileName = baseName;
    shell::BuildRawDataFileNames(shell::FileNaming.FileNameFactor, false);
    c.ConvertedDataFile = shell::FileNaming.DataFileName2;
    platform::CurrentProgress().SetText(progressHead_ + "\noutput file: " + c.ConvertedDataFile);
    if (ImportRun.CheckExistingFiles && platform::FileExists(c.ConvertedDataFile) &&
        !platform::AskYesNo(" outputfile already exists - overwrite")) {
      // Declining to overwrite counts as a failure and so ends the run, not just this channel.
      c.ConvertedDataFile.clear();
      return false;
    }
    // Taken once per output and used for both Begin and each WriteTrace, so that all records of
    // the file have one length.
    recordLength_ = shell::TraceRecordLength();
    if (!output_.Begin(c.ConvertedDataFile, recordLength_)) {
      platform::ShowError("error " + std::to_string(output_.IoResult()) + " during opening outputdata file " +
                          c.ConvertedDataFile);
      return false;
    }
    // The count restarts with each output, so trace numbers begin at 1 in every profile.
    written_ = 0;
    return true;
  }

  // Writes the scans of channel `ch` (0-based); false when a scan could not be read or written.
  bool ConvertChannel(int32_t ch) {
    // Relies on the input standing at the channel's first scan, which holds because channels are
    // converted in order and each reads all its scans unless the run stops.
    shell::TTraceRecord& trace = shell::Traces.TraceHeader;
    const int32_t n = header_.Samples;
    const int64_t scanBytes = static_cast<int64_t>(n) * header_.SampleBytes;
    scan_.resize(static_cast<size_t>(scanBytes));
    const float scaling = shell::FileHeader.InputScaling;
    trace.EnsembleNumber = ch + 1;
    for (int32_t s = 0; s < header_.Scans; ++s) {
      if (!input_.Read(scan_.data(), scanBytes)) {
        // Reports the trace's position in the input file, not in the output: with 1000 scans per
        // channel, the fifth scan of the third channel is trace 2005.
        ReportCutOffTrace(input_.Path(), ch * header_.Scans + s + 1);
        return false;
      }
      // Samples start at element 1 of the trace buffer.
      float* samples = &shell::Traces.TraceBuffer[1];
      for (int32_t i = 0; i < n; ++i) {
        // The step is the full sample width, but only four bytes are decoded: with 64-bit samples,
        // sample 3 is read from bytes 24 to 27.
        samples[i] = LoadOrdered<float>(scan_.data() + static_cast<size_t>(i) * static_cast<size_t>(header_.SampleBytes), false) * scaling;
      }
      // The scan index restarts with each channel, so scans of equal index get the same position
      // in all channels.
      if (navigation_) TakePosition(s);
      trace.Marker = 0;
      // Continues across channels in a shared profile: after a first channel of 1000 scans the
      // second starts at trace 1001.
      trace.TraceNumber = written_ + 1;
      bool failed = false;
      shell::WriteTrace(output_.File(), std::span<const float>(shell::Traces.TraceBuffer), trace, n,
                        ImportConversion.ConvertedDataFile, recordLength_, failed);
      if (failed) return false;  // WriteTrace has said why
      ++written_;
      // Events are handled and a cancel is noticed here only at every tenth trace. The break
      // leaves the loop with success, so the profile can still be finished.
      if (written_ % 10 == 0) {
        platform::Progress& progress = platform::CurrentProgress();
        progress.SetText(progressHead_ + "\noutput file: " + ImportConversion.ConvertedDataFile +
                         "\nimport trace no: " + std::to_string(written_));
        progress.ProcessPendingEvents();
        if (platform::CancelProcessing) break;
      }
    }
    return true;
  }

  // The position of scan `s` (0-based) from the navigation file; 0 beyond its last record.
  void TakePosition(int32_t s) const {
    shell::TTraceRecord& trace = shell::Traces.TraceHeader;
    const std::vector<ThreeDRadarPosition>& positions = navigation_->Positions;
    const ThreeDRadarPosition p = s < static_cast<int32_t>(positions.size()) ? positions[static_cast<size_t>(s)] : ThreeDRadarPosition{};
    // Code 0 stores latitude in X and longitude in Y; any other code swaps them.
    const bool latitudeInX = ImportSettings.LatLongStoreCode == 0;
    trace.ShotX = latitudeInX ? p.Lat : p.Lon;
    trace.ShotY = latitudeInX ? p.Lon : p.Lat;
    // Receiver and shot get the same coordinates; the channel's offset from the array is not
    // applied here.
    trace.RecX = trace.ShotX;
    trace.RecY = trace.ShotY;
  }

  // Finishes the output of channel `channel` of input file n with its block in the report.
  bool FinishOutput(int32_t n, int32_t channel) {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    ImportConversionState& c = ImportConversion;
    // A profile without traces is treated as a failure before anything is committed.
    if (written_ < 1) {
      output_.Abandon();  // no empty profile is made
      return false;
    }
    // The data file must be in place before the header that describes it is written; a failed
    // commit therefore leaves no new header.
    if (!output_.Commit()) {
      platform::ShowError(output_.IoResult() == platform::IoDiskFull ? "disk full" : "error during writing data");
      return false;
    }
    // These fields have to be set before WriteFileHeader, which takes its values from the global
    // header. The trace headers and the report follow only once that has succeeded.
    h.NumberOfTraces = written_;
    h.ChannelNumber = static_cast<float>(channel);
    h.DataFileNames[1] = c.ConvertedDataFile;
    h.HeaderFileName4 = h.HeaderFileName2;
    h.HeaderFileName = shell::FileNaming.RawDataDir + "MESSROH.PAR";  // the template of the next import
    if (!shell::WriteFileHeader(true)) return false;
    UpdateTraceHeadersAfterImport();
    std::string line;
    WriteConversionReport(report_, n, ImportReportLineWidth, line);
    // Recorded last, so HandOver sees only profiles whose data and header were both written.
    lastOutput_ = c.ConvertedDataFile;
    return true;
  }

  // Shows only the last finished profile, in the 2D or 3D window depending on the caller. The
  // handlers are optional, so each is tested before its call.
  void HandOver() const {
    if (lastOutput_.empty()) return;
    platform::CurrentProgress().SetText("plotting data");
    if (ImportResult.ImportCaller == 0 && ImportHandOver.LoadInto2DWindow) {
      ImportHandOver.LoadInto2DWindow(lastOutput_, ImportResult.ImportTarget);
    }
    if (ImportResult.ImportCaller == 1 && ImportHandOver.LoadInto3DWindow) ImportHandOver.LoadInto3DWindow(lastOutput_);
    if (ImportConversion.CorrectForOffset && ImportHandOver.ShowArrayGeometry) ImportHandOver.ShowArrayGeometry();
  }

  ThreeDRadarHeader header_;
  // Empty when the current input has no readable navigation file; the traces are then written
  // without positions from it.
  std::optional<ThreeDRadarNavigation> navigation_;
  RadarTraceInput input_;
  platform::AtomicFileWriter output_;
  platform::BinaryFile report_;
  // Raw bytes of one scan, reused from scan to scan.
  std::vector<uint8_t> scan_;
  int32_t recordLength_ = 0;
  int32_t written_ = 0;  // traces in the current output
  std::string lastOutput_;
  // Opening lines of the progress text for the current input file, to which the output name and
  // trace count are appended.
  std::string progressHead_;
};

}  // namespace

// `error` also becomes true when the file list is empty, when the user declines a question, or
// when a cancel leaves files unconverted.
void Import3DRadarData(bool& error) {
  ThreeDRadarRun run;
  error = !run.Run();
}

}  // namespace io
