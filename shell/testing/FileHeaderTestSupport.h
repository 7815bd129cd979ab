#pragma once
// Shared pieces of the header tests: a fresh folder and a scripted prompter per test, the
// header globals reset to their defaults, byte builders for header files with known offsets,
// and plot-engine services that record what the header routines ask of them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/FileHeaderServices.h"

namespace shell::headertest {

using Bytes = std::vector<unsigned char>;

template <typename T>
void Put(Bytes& bytes, std::size_t offset, T value) {
  ASSERT_LE(offset + sizeof value, bytes.size());
  std::memcpy(bytes.data() + offset, &value, sizeof value);
}

template <typename T>
T Get(const Bytes& bytes, std::size_t offset) {
  T value{};
  if (offset + sizeof value <= bytes.size()) std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// A 21-byte text: length byte and the characters (the rest stays as it is).
inline void PutText(Bytes& bytes, std::size_t offset, const std::string& text) {
  ASSERT_LE(text.size(), 20U);
  bytes[offset] = static_cast<unsigned char>(text.size());
  std::memcpy(bytes.data() + offset + 1, text.data(), text.size());
}

inline std::string GetText(const Bytes& bytes, std::size_t offset) {
  return std::string(reinterpret_cast<const char*>(bytes.data()) + offset + 1, bytes[offset]);
}

// Services that record the calls of the header routines.
class RecordingHeaderServices : public FileHeaderServices {
 public:
  std::string formatName;
  bool xAxisManual = false;
  bool yAxisManual = false;
  std::vector<std::string> calls;

  std::string InputFormatName() const override { return formatName; }
  bool XAxisNameManual() const override { return xAxisManual; }
  bool YAxisNameManual() const override { return yAxisManual; }
  void TakeOverPlotMode(bool wiggleMode, bool showWiggle) override {
    calls.push_back(std::string("TakeOverPlotMode ") + (wiggleMode ? "wiggle" : "point") +
                    (showWiggle ? " showWiggle" : ""));
  }
  void SetTimeDimensionForFormat() override { calls.push_back("SetTimeDimensionForFormat"); }
  void SetDistanceAxisTitle() override {
    calls.push_back("SetDistanceAxisTitle");
    FileHeader.XAxisText = "DISTANCE [m]";
  }
  void SetTimeAxisTitle() override {
    calls.push_back("SetTimeAxisTitle");
    FileHeader.YAxisText = "TIME [ns]";
  }
  void SetPointScaleForFormat() override { calls.push_back("SetPointScaleForFormat"); }
  void RefreshDisplaySlot(int slot, const std::string& dataFileName, bool keepPlotRange) override {
    calls.push_back("RefreshDisplaySlot " + std::to_string(slot) + " " + dataFileName +
                    (keepPlotRange ? " keep" : ""));
  }
};

// Per test: a temporary folder, the scripted prompter and the recording services installed,
// the shared state reset and the header globals at their defaults; everything is reset
// afterwards.
class HeaderTestBase : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    SetFileHeaderServices(&services_);
    SetFileHeaderDefaults();
    services_.calls.clear();
  }
  void TearDown() override {
    SetFileHeaderServices(nullptr);
    SharedStateTest::TearDown();
  }

  std::string PathOf(const std::string& name) const { return folder_ / name; }

  void WriteBytes(const std::string& path, const Bytes& bytes) const {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  Bytes ReadBytes(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  platform::testsupport::TempFolder folder_;
  platform::ScriptedPrompter prompter_;
  platform::ScopedPrompter scopedPrompter_{prompter_};
  RecordingHeaderServices services_;
};

}  // namespace shell::headertest
