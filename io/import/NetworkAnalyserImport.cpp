// HP-network: the file of a network analyser. Text fields at fixed offsets give the start and
// stop frequency (8 characters at 1344 and 1408) and the number of points (4 characters at
// 1600); from offset 2048 on, every trace is a block "#A", a byte count (16 bits, most
// significant byte first) and three 16-bit words a point (most significant byte first), of
// which the first two are the real and imaginary part of the point.
#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "headers/HeaderValueScan.h"
#include "io/import/AsciiTraceText.h"
#include "io/import/FrequencySpectrum.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

constexpr std::streamoff kStartFrequencyAt = 1344;
constexpr std::streamoff kStopFrequencyAt = 1408;
constexpr std::streamoff kPointCountAt = 1600;
constexpr std::streamoff kFirstBlockSearchAt = 2048;
constexpr int32_t kWordsPerPoint = 3;

class NetworkAnalyserReader final : public ImportFormatReader {
 public:
  bool OpenInput(const std::string& path, ImportFrame& /*frame*/) override {
    input_.close();
    input_.clear();
    input_.open(path, std::ios::binary);
    if (!input_) return false;
    double number = 0;
    if (ConvertPlainNumber(TextAt(kStartFrequencyAt, 8), number)) start_ = number;
    if (ConvertPlainNumber(TextAt(kStopFrequencyAt, 8), number)) stop_ = number;
    if (ConvertPlainNumber(TextAt(kPointCountAt, 4), number)) count_ = static_cast<int32_t>(std::clamp(number, -1.0, 65500.0));
    if (!MakeFrequencyGrid(start_, stop_, count_, path, grid_)) return false;
    UseFrequencyGridSampling(grid_);
    input_.clear();
    input_.seekg(kFirstBlockSearchAt);
    atEnd_ = !FindBlockStart();
    return true;
  }

  bool ReadTrace(ImportFrame& frame) override {
    StartTextTrace(frame, 0);
    const size_t words = static_cast<size_t>(grid_.PointCount) * kWordsPerPoint;
    std::array<uint8_t, 2> countBytes{};
    input_.read(reinterpret_cast<char*>(countBytes.data()), 2);
    const auto count = static_cast<int16_t>((countBytes[0] << 8) | countBytes[1]);
    bytes_.assign(words * 2, 0);
    if (input_ && count > 0) {
      const size_t kept = std::min(static_cast<size_t>(count), bytes_.size());
      input_.read(reinterpret_cast<char*>(bytes_.data()), static_cast<std::streamsize>(kept));
      input_.ignore(count - static_cast<std::streamsize>(kept));
    }
    real_.assign(static_cast<size_t>(grid_.PointCount), 0.0F);
    imaginary_.assign(static_cast<size_t>(grid_.PointCount), 0.0F);
    for (size_t j = 0; j < real_.size(); ++j) {
      real_[j] = Word(kWordsPerPoint * j);
      imaginary_[j] = Word(kWordsPerPoint * j + 1);
    }
    input_.clear();
    atEnd_ = !FindBlockStart();
    SpectrumToTrace(grid_, real_, imaginary_, shell::FileHeader.InputScaling);
    return true;
  }

  bool AtEnd() const override { return atEnd_; }
  void CloseInput() override { input_.close(); }

 private:
  // `count` bytes at `offset` as text without blanks and tabs ("" where the file ends).
  std::string TextAt(std::streamoff offset, std::streamsize count) {
    std::string text(static_cast<size_t>(count), ' ');
    input_.clear();
    input_.seekg(offset);
    input_.read(text.data(), count);
    text.resize(static_cast<size_t>(std::max<std::streamsize>(input_.gcount(), 0)));
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\0'; });
    return text;
  }

  // Reads two bytes at a time up to and including "#A"; false when the file ends first.
  bool FindBlockStart() {
    std::array<char, 2> unit{};
    while (input_.read(unit.data(), 2)) {
      if (unit[0] == '#' && unit[1] == 'A') return true;
    }
    return false;
  }

  float Word(size_t index) const {
    return static_cast<float>(static_cast<int16_t>((bytes_[2 * index] << 8) | bytes_[2 * index + 1]));
  }

  std::ifstream input_;
  // The header values: a field that is empty keeps the value of the file before.
  double start_ = 0, stop_ = 0;
  int32_t count_ = 0;
  FrequencyGrid grid_;
  bool atEnd_ = true;
  std::vector<uint8_t> bytes_;  // the data of one block as stored
  std::vector<float> real_, imaginary_;
};

}  // namespace

std::unique_ptr<ImportFormatReader> MakeNetworkAnalyserReader() { return std::make_unique<NetworkAnalyserReader>(); }

}  // namespace io
