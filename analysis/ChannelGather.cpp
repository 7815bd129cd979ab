/*
 * Builds a gather by taking one trace from each channel file of a line. BuildChannelGather derives
 * the name prefix, lists the matching files and, for each, loads its header and lets
 * CopyChannelTrace append the trace to the scratch profile. Headers and samples pass through the
 * shared globals shell::FileHeader and shell::Traces, so each channel replaces what the one before
 * left there, and the gather's own header is written from them at the end.
 */
#include "analysis/ChannelGather.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/state/ShellState.h"

namespace analysis {
namespace {

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The extension of a file name without the dot; empty when it has none.
std::string ExtensionOf(const std::string& name) {
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

// The channel files of the gather, upper-cased and sorted.
std::vector<std::string> ChannelFiles(const std::string& folder, const std::string& prefix, const std::string& ext) {
  std::vector<std::string> files;
  for (const std::string& name : platform::FindEntries(folder, prefix + "*." + ext)) {
    // Upper-casing before the sort keeps the channel order independent of the case on disk.
    if (!name.empty() && (name.back() == 'T' || name.back() == 't')) files.push_back(Upper(name));
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Copies trace `traceNo` of `path` to the end of `output`; false when it has no such trace.
bool CopyChannelTrace(const std::string& path, int32_t traceNo, platform::RecordFile& output,
                      const std::string& outputName) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Relies on the caller having loaded the header of this same file, since the trace and sample
  // counts come from the globals.
  if (traceNo < 1 || traceNo > h.NumberOfTraces) return false;
  platform::RecordFile input;
  if (!shell::OpenTraceFile(input, path)) return false;
  // Records count from 0 and traces from 1: trace 5 is record 4.
  shell::SeekRecord64(input, traceNo - 1);
  const bool read = shell::ReadTrace(input, shell::Traces.TraceBuffer, h.NumberOfSamples);
  input.Close();
  if (!read) return false;
  bool failed = false;
  shell::WriteTrace(output, shell::Traces.TraceBuffer, shell::Traces.TraceHeader, h.NumberOfSamples, outputName, 0,
                    failed);
  return !failed;
}

}  // namespace

std::string ChannelPrefix(const std::string& dataFile) {
  const std::string name = Upper(platform::FileNameOfPath(platform::ToForwardSlashes(dataFile)));
  const size_t dot = name.rfind('.');
  const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
  // Only the stem is searched, so a '_' in the extension does not count: AB_1.X_T gives AB_.
  const size_t separator = stem.rfind('_');
  return separator == std::string::npos ? std::string() : stem.substr(0, separator + 1);
}

bool BuildChannelGather(int32_t traceNo, int32_t slot) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::string source = platform::ToForwardSlashes(h.DataFileNames[static_cast<size_t>(slot)]);
  const std::string prefix = ChannelPrefix(source);
  if (prefix.empty()) {
    platform::ShowError("no channel number in the file name (no '_' before the extension): " + source);
    return false;
  }
  const std::string folder = platform::FolderOfPath(source);
  const std::vector<std::string> channels = ChannelFiles(folder, prefix, Upper(ExtensionOf(source)));

  const std::string outputName =
      platform::JoinPath(shell::Globals.ProjectDir, slot == 1 ? "dummy.dat" : "dummyda1.dat");
  platform::RecordFile output;
  if (!output.Open(outputName, platform::OpenMode::Create, shell::TraceRecordLength())) {
    platform::ShowError("error during opening outputfile " + outputName);
    return false;
  }
  // Kept in a local because loading a channel header replaces the globals; each channel must match
  // the value found on entry.
  const int32_t samples = h.NumberOfSamples;
  int32_t written = 0;
  for (const std::string& channel : channels) {
    const std::string path = platform::JoinPath(folder, channel);
    if (!shell::ReadDataFileHeader(path)) continue;
    if (h.NumberOfSamples != samples) {
      platform::ShowError("number of samples not identical within different channels");
      output.Close();
      platform::DeleteFile(outputName);
      return false;
    }
    // A channel that lacks this trace or fails to copy is not counted, so the count can be smaller
    // than the number of files.
    if (CopyChannelTrace(path, traceNo, output, outputName)) ++written;
  }
  output.Close();
  // The globals still hold a channel's values here; the trace count and header name are replaced
  // before writing so that they describe the gather.
  h.NumberOfTraces = written;
  h.OutputHeaderFileName = shell::HeaderFileNameFor(outputName);
  return shell::WriteFileHeader(false);
}

}  // namespace analysis
