/*
 * Turns the cut-shift and cut-normalise tables into byte images and back, and saves and loads
 * those images as files. Put and Take copy single values in memory order, so the writer and the
 * reader of a table must agree on the order and width of each field. Shift records have a fixed
 * size and are found by index; normalise records may be followed by a curve and have to be walked
 * from the start.
 */
#include "threed/CutTableFiles.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"

namespace threed {
namespace {

static_assert(std::endian::native == std::endian::little, "the table files are little-endian images");

// Two 4-byte integers, an 8-byte double and a 4-byte integer.
constexpr size_t kShiftRecordSize = 20;
// Six 4-byte integers, two 4-byte floats and the 8-byte curve mark.
constexpr size_t kNormaliseRecordSize = 40;
constexpr size_t kCurveBytes = sizeof(float) * StoredCurveLength;

// The type of the argument sets the number of bytes written, so changing a field's type changes
// the file format.
template <class T>
void Put(std::string& image, T value) {
  char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  image.append(bytes, sizeof(T));
}

// Copies because a value may lie unaligned: the double of the second shift record is at byte 28.
// The caller checks that the image reaches far enough.
template <class T>
T Take(const std::string& image, size_t at) {
  T value;
  std::memcpy(&value, image.data() + at, sizeof(T));
  return value;
}

}  // namespace

std::string CutShiftFileImage(const CutShiftState& shifts) {
  std::string image;
  image.reserve(kShiftRecordSize * CutShiftTableSize);
  for (int32_t i = 1; i <= CutShiftTableSize; ++i) {
    const CutShiftEntry& e = shifts.CutShiftTable[static_cast<size_t>(i)];
    // Writing field by field keeps any padding of the struct out of the 20-byte record.
    Put(image, e.FirstEnsemble);
    Put(image, e.LastEnsemble);
    Put(image, e.Shift);
    Put(image, e.EveryEnsemble);
  }
  return image;
}

void ReadCutShiftFileImage(const std::string& image, CutShiftState& shifts) {
  for (int32_t i = 1; i <= CutShiftTableSize; ++i) {
    const size_t at = kShiftRecordSize * static_cast<size_t>(i - 1);
    // An image of 50 bytes fills entries 1 and 2 and stops at the third, which would need bytes
    // 40..59.
    if (at + kShiftRecordSize > image.size()) return;
    CutShiftEntry& e = shifts.CutShiftTable[static_cast<size_t>(i)];
    e.FirstEnsemble = Take<int32_t>(image, at);
    e.LastEnsemble = Take<int32_t>(image, at + 4);
    e.Shift = Take<double>(image, at + 8);
    e.EveryEnsemble = Take<int32_t>(image, at + 16);
  }
}

std::string CutNormaliseFileImage(const CutNormaliseState& zones) {
  std::string image;
  Put(image, zones.NormaliseMode);
  for (const NormaliseZone& z : zones.NormaliseZones) {
    for (int32_t v : {z.XFrom, z.XTo, z.YFrom, z.YTo, z.ZFrom, z.ZTo}) Put(image, v);
    Put(image, z.Factor);
    Put(image, z.SmoothRange);
    const bool curve = !z.Curve.empty();
    Put(image, uint64_t{curve ? 1U : 0U});
    if (!curve) continue;
    // Stored curves have one fixed length: a longer one is cut and a shorter one filled up with
    // zeros, so the reader needs no length field.
    const size_t n = std::min(z.Curve.size(), static_cast<size_t>(StoredCurveLength));
    image.append(reinterpret_cast<const char*>(z.Curve.data()), n * sizeof(float));
    image.append((StoredCurveLength - n) * sizeof(float), '\0');
  }
  return image;
}

void ReadCutNormaliseFileImage(const std::string& image, CutNormaliseState& zones) {
  if (image.size() < 4) return;
  zones.NormaliseMode = Take<int32_t>(image, 0);
  size_t at = 4;
  for (NormaliseZone& z : zones.NormaliseZones) {
    if (at + kNormaliseRecordSize > image.size()) return;
    z.XFrom = Take<int32_t>(image, at);
    z.XTo = Take<int32_t>(image, at + 4);
    z.YFrom = Take<int32_t>(image, at + 8);
    z.YTo = Take<int32_t>(image, at + 12);
    z.ZFrom = Take<int32_t>(image, at + 16);
    z.ZTo = Take<int32_t>(image, at + 20);
    z.Factor = Take<float>(image, at + 24);
    z.SmoothRange = Take<float>(image, at + 28);
    const bool curve = Take<uint64_t>(image, at + 32) != 0;
    at += kNormaliseRecordSize;
    if (!curve) continue;
    // The entry's box and factors have been taken by now; only its curve stays as it was.
    if (at + kCurveBytes > image.size()) return;
    // Grows a short curve but never shrinks a longer one, whose values past the stored length
    // remain.
    z.Curve.resize(std::max(z.Curve.size(), static_cast<size_t>(StoredCurveLength)));
    std::memcpy(z.Curve.data(), image.data() + at, kCurveBytes);
    at += kCurveBytes;
  }
}

bool SaveCutShiftFile(const std::string& path, const CutShiftState& shifts) {
  return platform::WriteFileAtomically(path, CutShiftFileImage(shifts)) == 0;
}

bool SaveCutNormaliseFile(const std::string& path, const CutNormaliseState& zones) {
  return platform::WriteFileAtomically(path, CutNormaliseFileImage(zones)) == 0;
}

void LoadCutShiftFile(const std::string& path, CutShiftState& shifts) {
  std::string image;
  // The table is touched only after the whole file has been read, so a failed read changes
  // nothing.
  if (platform::ReadWholeFile(path, image) == 0) ReadCutShiftFileImage(image, shifts);
}

void LoadCutNormaliseFile(const std::string& path, CutNormaliseState& zones) {
  std::string image;
  if (platform::ReadWholeFile(path, image) == 0) ReadCutNormaliseFileImage(image, zones);
}

}  // namespace threed
