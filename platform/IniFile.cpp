#include "platform/IniFile.h"

#include <iterator>
#include <limits>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/TextTrim.h"

namespace platform {

struct IniFile::Content {
  // One line of a section: a key with its value, or any other line kept as it was read.
  struct Line {
    bool isKey = false;
    std::string key;
    std::string value;
    std::string raw;
  };
  struct Section {
    std::string name;
    std::vector<Line> lines;
  };
  std::vector<std::string> prelude;  // lines before the first section
  std::vector<Section> sections;

  Section* FindSection(const std::string& name) {
    for (Section& section : sections) {
      if (EqualsIgnoreCase(section.name, name)) return &section;
    }
    return nullptr;
  }
  static Line* FindKey(Section& section, const std::string& key) {
    for (Line& line : section.lines) {
      if (line.isKey && EqualsIgnoreCase(line.key, key)) return &line;
    }
    return nullptr;
  }
  Line* FindKey(const std::string& sectionName, const std::string& key) {
    Section* section = FindSection(sectionName);
    return section == nullptr ? nullptr : FindKey(*section, key);
  }
};

namespace {

// A section, key or value as it may stand on one line: line breaks become blanks, so that a
// written text can never add lines (keys or sections) of its own.
std::string OneIniLine(std::string text) {
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

void ParseIniText(const std::string& text, IniFile::Content& content) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string raw = text.substr(start, end - start);
    start = end + 1;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const std::string line = TrimmedOf(raw);
    if (!line.empty() && line.front() == '[') {
      const std::size_t close = line.find(']');
      content.sections.push_back({TrimmedOf(line.substr(1, close == std::string::npos ? std::string::npos : close - 1)), {}});
      continue;
    }
    IniFile::Content::Line entry;
    entry.raw = raw;
    const std::size_t equals = line.find('=');
    if (!line.empty() && line.front() != ';' && equals != std::string::npos && equals > 0) {
      entry.isKey = true;
      entry.key = TrimmedOf(line.substr(0, equals));
      entry.value = TrimmedOf(line.substr(equals + 1));
    }
    if (content.sections.empty()) {
      content.prelude.push_back(raw);
    } else {
      content.sections.back().lines.push_back(std::move(entry));
    }
  }
}

// Decimal, or hexadecimal after "$" or "0x", with an optional sign; false when the text is
// not such a number or does not fit 32 bits.
bool ParseIniInteger(const std::string& text, std::int32_t& value) {
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  int base = 10;
  if (pos < text.size() && text[pos] == '$') {
    base = 16;
    ++pos;
  } else if (pos + 1 < text.size() && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
    base = 16;
    pos += 2;
  }
  if (pos >= text.size()) return false;
  std::uint64_t magnitude = 0;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else return false;
    magnitude = magnitude * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
    if (magnitude > 0xFFFFFFFFull) return false;
  }
  if (base == 16) {
    // Hexadecimal texts give the 32-bit pattern ("$FFFFFFFF" is -1).
    const auto bits = static_cast<std::uint32_t>(negative ? 0u - static_cast<std::uint32_t>(magnitude) : magnitude);
    value = static_cast<std::int32_t>(bits);
    return true;
  }
  const std::int64_t signedValue = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  if (signedValue < std::numeric_limits<std::int32_t>::min() || signedValue > std::numeric_limits<std::int32_t>::max()) {
    return false;
  }
  value = static_cast<std::int32_t>(signedValue);
  return true;
}

}  // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)), content_(std::make_unique<Content>()) {
  std::string text;
  if (ReadWholeFile(path_, text) == 0) ParseIniText(text, *content_);
}

IniFile::~IniFile() = default;

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
  const Content::Line* line = content_->FindKey(section, key);
  return line == nullptr ? defaultValue : line->value;
}

void IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  const std::string keyName = TrimmedOf(OneIniLine(key));
  if (keyName.empty()) return;
  Content::Section* target = content_->FindSection(section);
  if (target == nullptr) {
    // A blank line before a new section, as the file would be laid out by hand.
    if (!content_->sections.empty()) {
      content_->sections.back().lines.push_back({});
    } else if (!content_->prelude.empty()) {
      content_->prelude.emplace_back();
    }
    content_->sections.push_back({TrimmedOf(OneIniLine(section)), {}});
    target = &content_->sections.back();
  }
  const std::string trimmedValue = TrimmedOf(OneIniLine(value));
  if (Content::Line* line = Content::FindKey(*target, keyName)) {
    line->value = trimmedValue;
    return;
  }
  // A new key goes after the last key of its section (before trailing blank or comment lines).
  auto position = target->lines.end();
  while (position != target->lines.begin() && !std::prev(position)->isKey) --position;
  if (position == target->lines.begin()) position = target->lines.end();
  Content::Line line;
  line.isKey = true;
  line.key = keyName;
  line.value = trimmedValue;
  target->lines.insert(position, std::move(line));
}

std::int32_t IniFile::ReadInteger(const std::string& section, const std::string& key,
                                  std::int32_t defaultValue) const {
  std::int32_t value = 0;
  return ParseIniInteger(ReadString(section, key, std::string()), value) ? value : defaultValue;
}

void IniFile::DeleteKey(const std::string& section, const std::string& key) {
  for (Content::Section& s : content_->sections) {
    if (!EqualsIgnoreCase(s.name, section)) continue;
    std::erase_if(s.lines, [&](const Content::Line& line) { return line.isKey && EqualsIgnoreCase(line.key, key); });
  }
}

std::vector<std::string> IniFile::ReadSections() const {
  std::vector<std::string> names;
  for (const Content::Section& section : content_->sections) {
    if (content_->FindSection(section.name) == &section) names.push_back(section.name);
  }
  return names;
}

std::vector<std::string> IniFile::ReadSectionKeys(const std::string& section) const {
  std::vector<std::string> keys;
  Content::Section* found = content_->FindSection(section);
  if (found == nullptr) return keys;
  for (const Content::Line& line : found->lines) {
    if (line.isKey && Content::FindKey(*found, line.key) == &line) keys.push_back(line.key);
  }
  return keys;
}

int IniFile::UpdateFile() {
  std::string text;
  for (const std::string& raw : content_->prelude) text += raw + "\r\n";
  for (const Content::Section& section : content_->sections) {
    text += "[" + section.name + "]\r\n";
    for (const Content::Line& line : section.lines) {
      text += (line.isKey ? line.key + "=" + line.value : line.raw) + "\r\n";
    }
  }
  return WriteFileAtomically(path_, text);
}

}  // namespace platform
