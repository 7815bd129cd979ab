#include "headers/CodedSeismogramHeader.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace io {

namespace {

// Distances stand seven to a line.
constexpr int64_t kDistancesPerLine = 7;

// The next line's first `count` numbers; false when the text ends or the line holds fewer.
bool ReadNumbers(TextLineInput& text, std::size_t count, std::vector<double>& numbers) {
  std::string line;
  if (!text.ReadLine(line)) return false;
  numbers = LeadingNumbers(line, count);
  return numbers.size() == count;
}

// Passes over `count` lines (none for a count below 1); false when the text ends first.
bool SkipLines(TextLineInput& text, int64_t count) {
  for (int64_t i = 0; i < count; ++i) {
    if (!text.SkipLine()) return false;
  }
  return true;
}

int32_t WholeNumber(double value) {
  return static_cast<int32_t>(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

}  // namespace

bool ReadCodedSeismogramHeader(TextLineInput& text, CodedSeismogramHeader& header) {
  std::string line;
  if (!text.ReadLine(line)) return false;
  header.Title = line.substr(0, 20);
  std::vector<double> numbers;
  // NLAY, MDECK, ISO and the component code.
  if (!ReadNumbers(text, 4, numbers)) return false;
  const int64_t layers = WholeNumber(numbers[0]);
  const bool isoNegative = numbers[2] < 0;
  header.ComponentFlag = WholeNumber(numbers[3]);
  // The layer lines and the half-space line ("REFL. ZONE").
  if (!SkipLines(text, std::max<int64_t>(layers - 1, 0) + 1)) return false;
  if (!ReadNumbers(text, 1, numbers)) return false;
  header.SeismogramCount = WholeNumber(numbers[0]);
  const int64_t count = std::max(header.SeismogramCount, 0);
  if (!SkipLines(text, (count + kDistancesPerLine - 1) / kDistancesPerLine)) return false;
  // "V-R - IN TIME - INC": reduction velocity, start time, sample interval and two positions.
  if (!ReadNumbers(text, 5, numbers)) return false;
  header.ReductionVelocity = static_cast<float>(numbers[0]);
  header.StartTime = numbers[1];
  header.SampleInterval = static_cast<float>(numbers[2] * 1000.0);
  header.ShotPosition = static_cast<float>(isoNegative ? numbers[4] : numbers[3]);
  header.ShotOffset = static_cast<float>(isoNegative ? numbers[3] : numbers[4]);
  return true;
}

}  // namespace io
