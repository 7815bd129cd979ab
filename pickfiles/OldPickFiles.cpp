/*
 * Turns two older binary pick layouts into current pick records and adds them to the caller's set
 * through AppendPick. Each loader opens its input, resets or keeps the count, then reads units of
 * fixed size until a read fails; the travel-time loader also stops at a full set. The block loader
 * reads a second file in step with the first for the amplitudes. Both only ever set `failed`, so
 * the caller must clear it beforehand.
 */
#include "pickfiles/OldPickFiles.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "pickfiles/PickEntries.h"
#include "platform/BinaryFile.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"

namespace picks {
namespace {

constexpr int kBlockHeadSize = 137;
constexpr int kBlockEntries = 4000;
constexpr int kBlockEntrySize = 16;

// Uses memcpy because offsets such as 105 or 117 are not aligned for the type, and reading through
// a cast pointer would be undefined. The bytes are taken in the machine's own order.
template <class T>
T ValueAt(const uint8_t* bytes, int offset) {
  T value;
  std::memcpy(&value, bytes + offset, sizeof value);
  return value;
}

bool OpenOrReport(platform::BinaryFile& file, const std::string& name) {
  if (file.Open(name, platform::OpenMode::ReadOnly)) return true;
  platform::ShowError("error during opening pick file " + name);
  return false;
}

// The head of a block into the header: strings, point count, 16-bit fields widened, velocity.
void CopyBlockHead(const uint8_t* block, LineGraphHeaderRecord& header) {
  std::memcpy(static_cast<void*>(&header), block, 104);  // Code1 and the three unit and name strings
  header.NoOfPoints = ValueAt<int32_t>(block, 105);
  header.LayerNumber = ValueAt<int16_t>(block, 109);
  header.LineGraphCode = ValueAt<int16_t>(block, 111);
  header.PickColor = ValueAt<int16_t>(block, 113);
  header.LayerVelocity = ValueAt<float>(block, 117);
}

// The companion amplitude file: the pick file's name less its last three characters followed by
// "AMP", or the file of that name in another case.
std::string AmplitudeFileName(const std::string& fileName) {
  // "line.pck" gives "line.AMP", the dot being kept; a name shorter than three characters gives
  // just "AMP".
  const std::string name = fileName.substr(0, fileName.size() >= 3 ? fileName.size() - 3 : 0) + "AMP";
  if (platform::FileExists(name)) return name;
  // Without a match the constructed name is returned, so that the open error can show it.
  return platform::ResolvePathIgnoringCase(name).value_or(name);
}

}  // namespace

void LoadOldBlockPickFile(int32_t& count, TotalLineGraphRecord& picks, bool& failed, const std::string& fileName,
                          bool resetCount) {
  const std::string amplitudeName = AmplitudeFileName(fileName);
  platform::BinaryFile pickFile;
  platform::BinaryFile amplitudeFile;
  // Both files are opened before the count is touched, so a missing one leaves the set as it was.
  // The first failure ends the test, so only one message appears.
  if (!OpenOrReport(pickFile, fileName) || !OpenOrReport(amplitudeFile, amplitudeName)) {
    failed = true;
    return;
  }
  if (resetCount || count < 0) count = 0;
  std::vector<uint8_t> block(OldPickBlockSize);
  std::vector<uint8_t> amplitudes(OldPickBlockSize);
  bool headSeen = false;
  // Counts the entries taken from this file over all its blocks, apart from `count`, which may
  // start above 0. With 5000 points the first block gives 4000 entries and the second 1000.
  int64_t taken = 0;
  while (pickFile.Read(block.data(), block.size())) {
    // A missing or short amplitude block leaves the amplitudes 0.
    if (!amplitudeFile.Read(amplitudes.data(), amplitudes.size())) std::fill(amplitudes.begin(), amplitudes.end(), 0);
    // Heads are read until one has a nonzero point count; the heads of later blocks are ignored.
    if (!headSeen) {
      CopyBlockHead(block.data(), picks.LineGraphHeader);
      headSeen = picks.LineGraphHeader.NoOfPoints != 0;
    }
    const int64_t points = picks.LineGraphHeader.NoOfPoints;
    for (int k = 0; k < kBlockEntries && taken < points && count < MaxPicksPerSet; ++k, ++taken) {
      const int at = kBlockHeadSize + k * kBlockEntrySize;
      LineGraphValueRecord pick;
      pick.Distance = ValueAt<float>(block.data(), at);
      pick.Time = ValueAt<float>(block.data(), at + 4);
      pick.Velocity = ValueAt<float>(block.data(), at + 8);
      // Read as unsigned, so trace numbers from 32768 to 65535 stay positive.
      pick.TraceNumber = ValueAt<uint16_t>(block.data(), at + 12);
      pick.Code = ValueAt<int16_t>(block.data(), at + 14);
      // An amplitude block has the same head and entry spacing as a pick block; its value lies
      // where the pick block holds the time.
      pick.Amplitude = ValueAt<float>(amplitudes.data(), at + 4);
      AppendPick(count, picks, pick);
    }
  }
}

void LoadOldTravelTimeFile(int32_t& count, TotalLineGraphRecord& picks, bool& failed, const std::string& fileName,
                           bool resetCount) {
  platform::BinaryFile file;
  if (!OpenOrReport(file, fileName)) {
    failed = true;
    return;
  }
  if (resetCount || count < 0) count = 0;
  uint8_t record[OldTravelTimeRecordSize];
  while (file.Read(record, sizeof record)) {
    // Tested after a successful read, so a file that fills the set exactly ends without the
    // message.
    if (count >= MaxPicksPerSet) {
      platform::ShowError("too many picks in file " + fileName);
      return;
    }
    LineGraphValueRecord pick;
    pick.SourceX = ValueAt<float>(record, 0);
    pick.SourceY = ValueAt<float>(record, 4);
    const double receiverX = ValueAt<float>(record, 8);
    const double receiverY = ValueAt<float>(record, 12);
    pick.ReceiverX = receiverX;
    pick.ReceiverY = receiverY;
    pick.Time = ValueAt<float>(record, 20);
    // Distance of the receiver from the coordinate origin; the source does not enter into it. The
    // sign follows the sum of the coordinates: (-3, -4) gives -5, while (4, -3) gives 5.
    const double distance = std::sqrt(receiverX * receiverX + receiverY * receiverY);
    pick.Distance = receiverX + receiverY < 0 ? -distance : distance;
    pick.Code = ValueAt<int16_t>(record, 24);
    pick.ProfileNumber = ValueAt<int16_t>(record, 26);
    AppendPick(count, picks, pick);
  }
}

}  // namespace picks
