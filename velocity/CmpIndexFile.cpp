/*
 * Builds the index file as one block of bytes in memory and hands it over in a single write.
 * LoadOrDefineCMPIndexFile drives the chain: it stores the file name in CMPGeometryArrays, has the
 * arrays filled and starts the numbering, which calls SaveCMPIndexFile with that stored name. The
 * name must therefore be set before the numbering runs.
 */
#include "velocity/CmpIndexFile.h"

#include <cstring>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "velocity/CmpGeometry.h"
#include "velocity/CmpSortingNumbers.h"
#include "velocity/VelocityState.h"

namespace velocity {

std::string CMPIndexFileNameFor(const std::string& dataFile) {
  // The dot stays: LINE.DAT becomes "LINE." + "IN1". A name shorter than three characters gives
  // just "IN1".
  return dataFile.substr(0, dataFile.size() >= 3 ? dataFile.size() - 3 : 0) + "IN1";
}

bool SaveCMPIndexFile(const std::string& fileName) {
  CMPGeometryArrayState& g = CMPGeometryArrays;
  // Without allocated arrays the file is only the 4-byte count 0.
  const int32_t n = g.CMPGeometryAllocated ? g.TraceCount : 0;
  if (shell::FileHeader.CheckDiskSpace && platform::FreeSpace(fileName) < 20 * int64_t{n} + 1000) {
    platform::ShowError("not enough space on disk for saving index file ");
    return false;
  }
  std::string content(sizeof(int32_t) + sizeof(CMPIndexRecord) * static_cast<size_t>(n), '\0');
  std::memcpy(content.data(), &n, sizeof n);
  for (int32_t i = 1; i <= n; ++i) {
    const auto k = static_cast<size_t>(i);
    const CMPIndexRecord record{i, g.ShotNumbers[k], g.ReceiverNumbers[k], g.CmpNumbers[k], g.OffsetNumbers[k]};
    // Arrays count from 1, records from 0: trace 3 starts at byte 4 + 20 * 2 = 44.
    std::memcpy(content.data() + sizeof(int32_t) + sizeof record * (k - 1), &record, sizeof record);
  }
  if (platform::WriteFileAtomically(fileName, content) != 0) {
    platform::ShowError("error during writing file " + fileName);
    return false;
  }
  g.CMPIndexTraceCount = n;
  return true;
}

void LoadOrDefineCMPIndexFile(const std::string& dataFile) {
  CMPGeometryArrays.CMPIndexFileName = CMPIndexFileNameFor(dataFile);
  bool error = false;
  ReadGeometryFromTraceHeaders(dataFile, error);
  if (error) return;
  CreateCMPSortingNumbers(error, true);
  if (!error) platform::ShowInformation("index file has been automatically defined");
}

}  // namespace velocity
