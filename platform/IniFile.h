#pragma once
// Settings file in Windows INI syntax: "[section]" lines, "key=value" lines, comment lines
// starting with ';'. Sections and keys are matched ignoring ASCII case and keep the case in
// which they were first written; keys may hold blanks and '/'. Values are raw 8-bit texts,
// trimmed of surrounding blanks, never converted. The file is read on construction (a missing
// file reads as empty) and written back only by UpdateFile, with CR LF line ends, keeping the
// order of sections, keys and comment lines.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class IniFile {
 public:
  explicit IniFile(std::string path);
  ~IniFile();
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  const std::string& FileName() const { return path_; }

  // The value of `key`, or `defaultValue` when the section or key does not exist.
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const;
  // Sets `key` (created after the last key of its section, the section at the end of the file).
  // Line breaks in the texts are written as blanks.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  // The value as a decimal integer ("$" or "0x" for hexadecimal); `defaultValue` when the key
  // is missing, empty or not a 32-bit integer.
  std::int32_t ReadInteger(const std::string& section, const std::string& key,
                           std::int32_t defaultValue) const;
  void DeleteKey(const std::string& section, const std::string& key);
  // Names of all sections, in file order. With ReadSectionKeys the tests of the settings file
  // check which sections and keys the program wrote.
  std::vector<std::string> ReadSections() const;
  // Names of the keys of `section`, in file order.
  std::vector<std::string> ReadSectionKeys(const std::string& section) const;

  // Writes the content back to the file through a safe replacement. Returns the I/O result
  // (0 on success); on failure the file on disk is unchanged.
  int UpdateFile();

  struct Content;

 private:
  std::string path_;
  std::unique_ptr<Content> content_;
};

}  // namespace platform
