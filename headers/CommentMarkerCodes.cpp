#include "headers/CommentMarkerCodes.h"

#include <cstdint>
#include <string_view>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/CommentFile.h"

namespace io {
namespace {

constexpr uint16_t kPlainMarkerCode = 1;
// Codes 101..65535 belong to lines 1..65435 of the comment file.
constexpr int32_t kFirstCommentCode = 100;
constexpr int32_t kLargestCommentCode = 65535;
// Free bytes the file system must have for a new comment line (with the disk check on).
constexpr int64_t kNeededFreeBytes = 100;

bool IsPlainMarkerText(const std::string& text, const std::string& defaultText) {
  if (text.empty()) return true;
  if (text.size() == 2 && text[0] == 'f' && text[1] >= '0' && text[1] <= '9') return true;
  return !defaultText.empty() && text == defaultText;
}

// Line number (1-based) of `text` among the lines of `content` (CR LF or LF line ends), 0 when
// it is not there; `lineCount` := number of lines.
int32_t FindLine(std::string_view content, std::string_view text, int32_t& lineCount) {
  lineCount = 0;
  size_t start = 0;
  while (start < content.size()) {
    size_t end = content.find('\n', start);
    const size_t next = end == std::string_view::npos ? content.size() : end + 1;
    if (end == std::string_view::npos) end = content.size();
    std::string_view line = content.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++lineCount;
    if (line == text) return lineCount;
    start = next;
  }
  return 0;
}

bool EnoughSpaceFor(const std::string& fileName) {
  if (!shell::FileHeader.CheckDiskSpace) return true;
  return platform::FreeSpace(platform::FolderOfPath(fileName)) > kNeededFreeBytes;
}

}  // namespace

void GetCommentMarkerCode(std::string& text, uint16_t& markerCode, const std::string& defaultText,
                          const std::string& dataFileName) {
  while (text.size() > 1 && text.back() == ' ') text.pop_back();
  if (IsPlainMarkerText(text, defaultText)) {
    markerCode = kPlainMarkerCode;
    return;
  }

  const std::string fileName = shell::CommentFileToWrite(dataFileName);
  std::string content;
  int32_t lineCount = 0;
  if (platform::FileExists(fileName)) {
    // A comment file that exists but cannot be read is never replaced: its comments stay.
    if (platform::ReadWholeFile(fileName, content) != 0) {
      markerCode = kPlainMarkerCode;
      return;
    }
    if (const int32_t line = FindLine(content, text, lineCount); line > 0) {
      markerCode = static_cast<uint16_t>(kFirstCommentCode + line);
      return;
    }
  }

  const int32_t code = kFirstCommentCode + lineCount + 1;
  if (code > kLargestCommentCode) {
    if (shell::FileHeader.MarkerLimitWarningArmed) {
      shell::FileHeader.MarkerLimitWarningArmed = false;
      platform::ShowWarning(
          "max.number of marker codes of 65435 within comment.fil reached - please create a new project "
          "directory or active global settings option add.filename for comment.fil");
    }
    markerCode = kPlainMarkerCode;
    return;
  }
  if (!EnoughSpaceFor(fileName)) {
    markerCode = kPlainMarkerCode;
    return;
  }
  // The whole new file replaces the old one only once it is complete on disk.
  if (!content.empty() && content.back() != '\n') content += "\r\n";
  content += text;
  content += "\r\n";
  if (platform::WriteFileAtomically(fileName, content) != 0) {
    markerCode = kPlainMarkerCode;
    return;
  }
  markerCode = static_cast<uint16_t>(code);
}

}  // namespace io
