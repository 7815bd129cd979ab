/*
 * Loads the header and data files whole, picks header fields by fixed offset and uses the sample
 * and trace counts found there to cut the data into equal records. A wrong size is reported as a
 * test failure rather than a return value, so callers get a structure either way, left at its
 * defaults when the header size is wrong. Numbers are copied in the byte order of the machine
 * running the tests.
 */
#pragma once
// A reader of the crosshole depth files of its own, by the byte offsets of the header file
// (3568 bytes) and of the 32-bit float trace records (158-byte header, then the samples), so
// that the tests do not read back with the routines that wrote them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace analysis::testsupport {

struct DepthTrace {
  int32_t FieldRecordNumber = 0;
  int32_t EnsembleNumber = 0;
  double ShotZ = 0, Distance = 0, ShotX = 0, ShotY = 0, RecX = 0, RecY = 0, RecZ = 0;
  std::vector<float> Samples;
};

struct DepthFile {
  int32_t Samples = 0, TraceCount = 0, DataFormat = 0, DataType = 0;
  std::string Direction, Constant;
  double TraceIncrement = 0, StartTime = 0, Real540 = 0, ZStart = 0, ZEnd = 0, YStart = 0, YEnd = 0;
  std::vector<DepthTrace> Traces;
};

inline std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

template <typename T>
T At(const std::string& bytes, size_t offset) {
  // An offset too near the end yields zero. memcpy is used because fields such as the double at
  // record offset 38 are not aligned.
  T value{};
  if (offset + sizeof(T) <= bytes.size()) std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return value;
}

inline std::string ShortStringAt(const std::string& bytes, size_t offset) {
  // Goes through unsigned char so that a length byte of 128 or more does not turn negative.
  const auto length = static_cast<size_t>(static_cast<unsigned char>(bytes[offset]));
  return bytes.substr(offset + 1, length);
}

// The depth file `dataFile` (.DAT) with its header (.PAR).
inline DepthFile ReadDepthFile(const std::string& dataFile) {
  DepthFile f;
  // Replaces the last three characters, so the name must end in a three-letter extension:
  // "LINE.DAT" gives "LINE.PAR".
  const std::string header = FileBytes(dataFile.substr(0, dataFile.size() - 3) + "PAR");
  EXPECT_EQ(header.size(), 3568u) << dataFile;
  if (header.size() != 3568u) return f;
  f.Direction = ShortStringAt(header, 21);
  f.Constant = ShortStringAt(header, 42);
  f.Samples = At<int32_t>(header, 420);
  f.DataFormat = At<int32_t>(header, 452);
  f.DataType = At<int32_t>(header, 468);
  f.TraceCount = At<int32_t>(header, 484);
  f.TraceIncrement = At<double>(header, 492);
  f.StartTime = At<double>(header, 516);
  f.Real540 = At<double>(header, 540);
  f.YStart = At<double>(header, 556);
  f.ZStart = At<double>(header, 564);
  f.YEnd = At<double>(header, 580);
  f.ZEnd = At<double>(header, 588);
  const std::string data = FileBytes(dataFile);
  // With 100 samples a record takes 158 + 400 = 558 bytes.
  const size_t record = 158 + 4 * static_cast<size_t>(f.Samples);
  EXPECT_EQ(data.size(), record * static_cast<size_t>(f.TraceCount)) << dataFile;
  // Takes whole records only; leftover bytes at the end make no trace.
  for (size_t at = 0; at + record <= data.size(); at += record) {
    DepthTrace t;
    t.FieldRecordNumber = At<int32_t>(data, at + 8);
    t.EnsembleNumber = At<int32_t>(data, at + 12);
    t.ShotZ = At<double>(data, at + 38);
    t.Distance = At<double>(data, at + 46);
    t.ShotX = At<double>(data, at + 54);
    t.ShotY = At<double>(data, at + 62);
    t.RecX = At<double>(data, at + 70);
    t.RecY = At<double>(data, at + 78);
    t.RecZ = At<double>(data, at + 102);
    for (int32_t s = 0; s < f.Samples; ++s) t.Samples.push_back(At<float>(data, at + 158 + 4 * static_cast<size_t>(s)));
    f.Traces.push_back(t);
  }
  return f;
}

}  // namespace analysis::testsupport
