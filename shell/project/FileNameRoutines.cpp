/*
 * Splits paths as plain text, without touching the disk. One backward scan finds the extension,
 * and the data-file checks and both removal routines build on it, so they agree on what counts as
 * an extension. The folder routines cut at the last separator instead.
 */
#include "shell/project/FileNameRoutines.h"

#include "shell/text/TextRoutines.h"

namespace shell {
namespace {

bool IsNameRoutineSeparator(char c) { return c == '/' || c == '\\'; }

constexpr const char* kNameRoutineSeparators = "/\\";

// The extension of the last path component, upper-cased, with no length limit. The scan back
// from the end stops at a folder separator and never takes the first character of the path.
std::string ExtensionOfLastComponent(const std::string& fileName) {
  // i is one past the character examined, so substr(i) starts just after the dot. A name ending in
  // a dot yields empty text, the same as no extension.
  for (size_t i = fileName.size(); i > 1; --i) {
    const char c = fileName[i - 1];
    if (IsNameRoutineSeparator(c)) return {};
    if (c == '.') return UpperCaseText(fileName.substr(i));
  }
  return {};
}

// Only the length of the extension is used, so it must come from this same fileName: "a.00t" has 5
// characters, minus 3, minus the dot, leaving "a".
void RemoveExtensionText(std::string& fileName, const std::string& extension) {
  if (!extension.empty()) fileName.resize(fileName.size() - extension.size() - 1);
}

}  // namespace

std::string GetFileExtension(const std::string& fileName) {
  std::string extension = ExtensionOfLastComponent(fileName);
  // An overlong extension is dropped, not shortened, so RemoveFileExtension leaves "x.abcde"
  // whole.
  if (extension.size() > 4) extension.clear();
  return extension;
}

std::string GetFileExtensionAnyLength(const std::string& fileName) { return ExtensionOfLastComponent(fileName); }

bool IsNumberedDataExtension(const std::string& fileName) {
  const std::string extension = GetFileExtension(fileName);
  // The size test comes first because it guards the indexing.
  return extension.size() == 3 && DigitChars.Contains(extension[0]) && DigitChars.Contains(extension[1]) &&
         extension[2] == 'T';
}

bool IsDataFileName(const std::string& fileName, const std::string& folderText) {
  if (folderText == "/rohdata/") return GetFileExtension(fileName) == "DAT";
  return IsNumberedDataExtension(fileName);
}

void RemoveFileExtension(std::string& fileName) { RemoveExtensionText(fileName, GetFileExtension(fileName)); }

void RemoveFileExtensionAnyLength(std::string& fileName) {
  RemoveExtensionText(fileName, GetFileExtensionAnyLength(fileName));
}

std::string ExtractFileNameUpper(const std::string& path) {
  const size_t separator = path.find_last_of(kNameRoutineSeparators);
  return UpperCaseText(separator == std::string::npos ? path : path.substr(separator + 1));
}

std::string ExtractDirectory(const std::string& path, bool withSeparator) {
  const size_t separator = path.find_last_of(kNameRoutineSeparators);
  if (separator == std::string::npos) return {};
  return path.substr(0, withSeparator ? separator + 1 : separator);
}

std::string ExtractParentFolderName(const std::string& path, std::string& parentPath) {
  if (path.empty()) return {};
  const size_t separator = path.find_last_of(kNameRoutineSeparators);
  if (separator == std::string::npos) {
    parentPath.clear();
    return {};
  }
  if (separator + 1 == path.size()) {
    parentPath = path.substr(0, separator);
    return {};
  }
  // Must precede the next search: separator - 1 would wrap around at 0 and search the whole path.
  if (separator == 0) {  // a file directly under the root
    parentPath.clear();
    return {};
  }
  const size_t previous = path.find_last_of(kNameRoutineSeparators, separator - 1);
  if (previous == std::string::npos) {  // relative path: the folder starts the text
    parentPath.clear();
    return UpperCaseText(path.substr(0, separator));
  }
  // parentPath is written before the name is cut from path, so the two must be different strings.
  parentPath = path.substr(0, previous);
  return UpperCaseText(path.substr(previous + 1, separator - previous - 1));
}

}  // namespace shell
