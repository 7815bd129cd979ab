/*
 * Holds the whole file in memory and walks through it with one position that all reads share.
 * ReadNumber and ReadInteger both fetch their text through NextToken, which stops in front of the
 * separator; that lets AtLineEnd, called straight after a number, tell whether the line is over.
 */
#include "headers/imports/ImportNumberReader.h"

#include <optional>

#include "headers/imports/NmeaSentences.h"
#include "platform/FileSystem.h"

namespace headerimport {

namespace {

// Without the cast, bytes above 127 would be negative where char is signed and would count as
// separators.
bool IsNumberSeparator(char c) { return static_cast<unsigned char>(c) <= 32; }
bool IsNumberLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

bool ImportNumberReader::Open(const std::string& path) {
  std::string name = path;
  if (!platform::FileExists(name)) {
    if (const std::optional<std::string> found = platform::ResolvePathIgnoringCase(path)) name = *found;
  }
  // Clearing first means that a missing file leaves an empty reader, not the text of the file
  // before.
  text_.clear();
  position_ = 0;
  if (!platform::FileExists(name)) return false;
  return platform::ReadWholeFile(name, text_) == 0;
}

bool ImportNumberReader::AtEnd() const {
  // Looks ahead with its own index, so a following AtLineEnd still sees the same place.
  for (std::size_t p = position_; p < text_.size(); ++p) {
    if (!IsNumberSeparator(text_[p])) return false;
  }
  return true;
}

bool ImportNumberReader::AtLineEnd() const { return position_ >= text_.size() || IsNumberLineEnd(text_[position_]); }

std::string ImportNumberReader::NextToken() {
  while (position_ < text_.size() && IsNumberSeparator(text_[position_])) ++position_;
  const std::size_t start = position_;
  while (position_ < text_.size() && !IsNumberSeparator(text_[position_])) ++position_;
  return text_.substr(start, position_ - start);
}

double ImportNumberReader::ReadNumber() {
  double value = 0;
  ReadPointNumber(NextToken(), value);
  return value;
}

bool ImportNumberReader::ReadInteger(int32_t& value) { return ReadPointInteger(NextToken(), value); }

void ImportNumberReader::SkipLine() {
  while (position_ < text_.size() && !IsNumberLineEnd(text_[position_])) ++position_;
  // CR LF is passed as one line end, as is a lone CR or LF; an empty line after it remains.
  if (position_ < text_.size() && text_[position_] == '\r') ++position_;
  if (position_ < text_.size() && text_[position_] == '\n') ++position_;
}

}  // namespace headerimport
