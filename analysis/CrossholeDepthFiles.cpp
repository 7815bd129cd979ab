/*
 * Splits the combined profile by walking it once, trace by trace, and handing each trace to the
 * writer of its channel, which is opened when that channel first turns up. Headers are written
 * only after the loop, because a file's trace count is known only then, and targets are replaced
 * last. The header globals are shared between input and output, so the data format in them is
 * switched back and forth around each read. The input must be opened before the depth values are
 * set, as both use those globals.
 */
#include "analysis/CrossholeDepthFiles.h"

#include <array>
#include <cstdio>
#include <memory>
#include <span>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/IoResult.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/FileHeaderRecord.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/project/FileRoutines.h"

namespace analysis {

namespace {

// One depth file being written: its trace file and header under scratch names.
struct PendingDepthFile {
  // Final name of the trace file; the header's name is derived from it.
  std::string Name;
  platform::AtomicFileWriter Traces;
  platform::AtomicFileWriter Header;
  // Traces written so far, which becomes NumberOfTraces in this file's header.
  int32_t Count = 0;
};

// The header values every depth file shares, set into the header globals.
void SetDepthFileHeaderValues(const std::vector<float>& depths) {
  // Needs at least one field file, since entry 1 is read without a check.
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const auto n = static_cast<int32_t>(depths.size()) - 1;
  h.ZStart = depths[1];
  h.ZEnd = depths[static_cast<size_t>(n)];
  // Depths 1, 1.5 and 2 give (2 - 1) / (3 - 1) = 0.5. A single file would divide by zero, hence
  // the fixed 1.
  h.TraceIncrement = n >= 2 ? static_cast<float>((h.ZEnd - h.ZStart) / (n - 1)) : 1.0F;
  h.InputScaling = 1.0F;
  h.YStart = 0;
  h.YEnd = 0;
  h.ProfileDirection = "Z";
  h.ProfileConstant = "X";
  h.DataType = 7;
}

// A full disk is told apart from other write errors through the writer's I/O result; only the
// general message names the file.
void ReportDepthFileWriteFailure(platform::AtomicFileWriter& writer, const std::string& name) {
  platform::ShowError(writer.IoResult() == platform::IoDiskFull ? "disk full" : "error during writing file " + name);
}

}  // namespace

std::string CrossholeExcitationSuffix(int32_t excitation) {
  switch (excitation) {
    case ExcitationMinus:
      return "_minus";
    case ExcitationPWave:
      return "_p-wave";
    // Values outside the enumeration are treated like "plus".
    default:
      return "_plus";
  }
}

bool IsCrossholeBaseNameAllowed(const std::string& baseName) {
  // The test for ".." matches anywhere in the name, so "a..b" is refused as well; an empty name
  // passes.
  return baseName.find('/') == std::string::npos && baseName.find('\\') == std::string::npos &&
         baseName.find("..") == std::string::npos;
}

std::string CrossholeDepthFileName(const std::string& folder, const std::string& baseName, int32_t excitation,
                                   int32_t channel) {
  char number[16];
  // Two digits are a minimum, not a limit: 3 gives "03" and 20 gives "20". The buffer has room for
  // every int32_t value.
  std::snprintf(number, sizeof number, "%02d", channel);
  return platform::JoinPath(folder, baseName + CrossholeExcitationSuffix(excitation) + "_C" + number + ".DAT");
}

CrossholeDepthFileSet WriteCrossholeDepthFiles(const CrossholeDepthFileRequest& request) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  shell::TTraceRecord& trace = shell::Traces.TraceHeader;
  CrossholeDepthFileSet result;
  // Entry 0 of Depths is unused, so a vector of size 1 means no field files and returns an
  // unwritten result.
  const auto fieldFiles = static_cast<int32_t>(request.Depths.size()) - 1;
  if (fieldFiles < 1) return result;

  platform::RecordFile in;
  if (!shell::OpenTraceFile(in, request.CombinedProfile)) return result;
  // Kept because the format global is overwritten for the output below, while each read needs the
  // input's own format again.
  const int32_t inputFormat = h.DataFormat;
  const int32_t samples = h.NumberOfSamples;
  const int32_t traces = h.NumberOfTraces;
  h.DataFormat = shell::DataFormatNewFloat;
  const int32_t outputLength = shell::TraceRecordLength();
  SetDepthFileHeaderValues(request.Depths);

  std::array<std::unique_ptr<PendingDepthFile>, MaxCrossholeChannels + 1> files{};
  int32_t channels = 0;
  int32_t channel = 0;
  int32_t runEnsemble = 0;
  bool restrictionShown = false;
  bool failed = false;
  for (int32_t t = 1; t <= traces && !failed; ++t) {
    h.DataFormat = inputFormat;
    if (!shell::ReadTrace(in, shell::Traces.TraceBuffer, samples)) {
      platform::ShowError("error during reading data " + request.CombinedProfile);
      failed = true;
      break;
    }
    h.DataFormat = shell::DataFormatNewFloat;
    // Ensemble numbers 1, 1, 1, 2, 2 give channels 1, 2, 3, 1, 2. The test for the first trace
    // starts a run even if its number is 0, the initial value of runEnsemble.
    channel = t == 1 || trace.EnsembleNumber != runEnsemble ? 1 : channel + 1;
    runEnsemble = trace.EnsembleNumber;
    if (channel > MaxCrossholeChannels) {
      if (!restrictionShown) platform::ShowInformation("max. number of channels restricted to 20");
      restrictionShown = true;
      // A dropped trace has already been counted in its run, so the next field file still starts
      // again at channel 1.
      continue;
    }
    // Checked before any file is opened, so a run without a depth creates no depth file; it also
    // keeps the index into Depths in range.
    if (runEnsemble < 1 || runEnsemble > fieldFiles) continue;
    // Channels count up from 1 within a run, so a new channel is one past those already open and
    // entries 1..channels are filled without gaps.
    while (channels < channel) {
      auto file = std::make_unique<PendingDepthFile>();
      ++channels;
      file->Name = CrossholeDepthFileName(request.Folder, request.BaseName, request.Excitation, channels);
      if (!file->Traces.Begin(file->Name, outputLength)) {
        file->Traces.IoResult();
        platform::ShowError("error during opening outputfile " + file->Name);
        failed = true;
      }
      files[static_cast<size_t>(channels)] = std::move(file);
      if (failed) break;
    }
    if (failed) break;
    const double depth = request.Depths[static_cast<size_t>(runEnsemble)];
    trace.FieldRecordNumber = request.Excitation == ExcitationMinus ? -channel : channel;
    trace.ShotZ = depth;
    trace.Distance = depth;
    trace.ShotX = 0;
    trace.RecX = request.HoleOffset;
    trace.RecZ = depth;
    PendingDepthFile& file = *files[static_cast<size_t>(channel)];
    // A write failure comes back in `failed`, which ends the loop at its next test.
    shell::WriteTrace(file.Traces.File(), std::span<const float>(shell::Traces.TraceBuffer), trace, samples,
                      file.Name, outputLength, failed);
    ++file.Count;
  }
  in.Close();
  in.ClearIoResult();
  // A failed read leaves the loop with the input's format still set, so the output format is set
  // once more.
  h.DataFormat = shell::DataFormatNewFloat;

  // The headers beside the traces, then every file in place at once.
  for (int32_t k = 1; k <= channels && !failed; ++k) {
    PendingDepthFile& file = *files[static_cast<size_t>(k)];
    // The count goes through the header globals because the packed record is filled from them; it
    // has to be set anew for each file.
    h.NumberOfTraces = file.Count;
    shell::TFileHeaderRecord record;
    shell::PackFileHeader(record);
    const std::string header = shell::HeaderFileNameFor(file.Name);
    if (!file.Header.Begin(header) || !file.Header.File().Write(&record, sizeof record)) {
      ReportDepthFileWriteFailure(file.Header, header);
      failed = true;
    }
  }
  // Committing starts only when all headers have been written, so a disk that fills up during
  // writing is noticed before any target is replaced.
  for (int32_t k = 1; k <= channels && !failed; ++k) {
    PendingDepthFile& file = *files[static_cast<size_t>(k)];
    if (!file.Traces.Commit()) {
      ReportDepthFileWriteFailure(file.Traces, file.Name);
      failed = true;
    } else if (!file.Header.Commit()) {
      ReportDepthFileWriteFailure(file.Header, shell::HeaderFileNameFor(file.Name));
      failed = true;
    }
    result.Files.push_back(file.Name);
    result.TraceCounts.push_back(file.Count);
  }
  if (failed) {
    // What was put in place before the failure goes again, so that no depth file of this run
    // stands without its partners; the writers not committed leave their targets alone.
    for (size_t k = 1; k < result.Files.size(); ++k) shell::DeleteDataFileWithHeader(result.Files[k]);
    return CrossholeDepthFileSet{};
  }
  // Stays false when no trace belonged to a listed field file, as no channel was opened then.
  result.Written = channels > 0;
  return result;
}

}  // namespace analysis
