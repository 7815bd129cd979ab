#pragma once
// Decks written into a temporary folder for the tests of the readers.
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engines/stratawave/CardReader.h"
#include "engines/stratawave/FixedFormat.h"
#include "platform/testing/TempFolder.h"

namespace stratawave::testsupport {

// A card reader over `text` written as a file of its own.
class DeckFile {
 public:
  explicit DeckFile(const std::string& text) : reader_(folder_.Write("deck.RMR", text)) {}
  CardReader& Reader() { return reader_; }

 private:
  platform::testsupport::TempFolder folder_;
  CardReader reader_;
};

// A card of fields right-justified in `width` columns each ("" for a blank field).
inline std::string Card(std::initializer_list<std::string> fields, size_t width = 10) {
  std::string card;
  for (const std::string& field : fields) card += std::string(width - std::min(width, field.size()), ' ') + field;
  return card;
}

// Pads `text` to column `column` - 1 so that the next field starts in `column`.
inline std::string At(std::string text, size_t column, const std::string& field) {
  text.resize(column - 1, ' ');
  return text + field;
}

// The switch card with ISS(index) = value for the pairs given, 0 elsewhere.
inline std::string SwitchCard(const std::vector<std::pair<int, int>>& values) {
  int ISS[26] = {};
  for (const auto& [index, value] : values) ISS[index] = value;
  std::string card;
  for (int i = 1; i <= 25; ++i) {
    card += FormatInteger(ISS[i], 2);
    if (i % 5 == 0 && i < 25) card += "  ";
  }
  return card;
}

}  // namespace stratawave::testsupport
