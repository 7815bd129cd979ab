/*
 * Reads a data file's header into the shared header globals and opens its trace file with the
 * record length they give. ReadDataFileHeader therefore has to succeed before OpenTraceFileQuietly
 * is called. TracePosition uses the same globals, or the trace header last read when the installed
 * services ask for it.
 */
#include "shell/profile/WholeFileScanSupport.h"

#include "platform/FileSystem.h"
#include "platform/ServiceLocator.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/TraceFile.h"

namespace shell {

namespace {
// File-local: reached only through SetScanServices; its installer removes it, so no reset may clear it.
constinit platform::ServiceLocator<ScanServices> scanServices;
}  // namespace

ScanServices& CurrentScanServices() { return scanServices.Current(); }

void SetScanServices(ScanServices* services) { scanServices.Install(services); }

bool ReadDataFileHeader(const std::string& dataFile, int32_t slot) {
  FileHeader.HeaderFileName = HeaderFileNameFor(dataFile);
  FileHeader.HeaderFileName4 = FileHeader.HeaderFileName;
  ReadFileHeader(slot, HeaderModeKeepDisplay, 0);
  return !FileHeader.HeaderReadError;
}

bool OpenTraceFileQuietly(platform::RecordFile& file, const std::string& dataFile) {
  file.Close();
  file.ClearIoResult();
  if (FileHeader.NumberOfSamples > MaxNumberOfSamples || dataFile.empty()) return false;
  std::string path = dataFile;
  // The search ignoring case runs when the exact name is missing; without a match the given name
  // goes on to Open unchanged.
  if (!platform::FileExists(path)) path = platform::ResolvePathIgnoringCase(dataFile).value_or(dataFile);
  if (file.Open(path, platform::OpenMode::ReadOnly, TraceRecordLength())) return true;
  file.Close();
  file.ClearIoResult();
  return false;
}

float TracePosition(int32_t trace) {
  if (CurrentScanServices().TraceHeaderDistances()) return static_cast<float>(Traces.TraceHeader.Distance);
  // Calculated in double and rounded once at the end: start 10, increment 0.5 and trace 100 give
  // 10 + 99 * 0.5 = 59.5.
  return static_cast<float>(FileHeader.ProfileStart + (trace - 1) * static_cast<double>(FileHeader.TraceIncrement));
}

}  // namespace shell
