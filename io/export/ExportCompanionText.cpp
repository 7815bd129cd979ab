/*
 * Puts a header text beside the trace file in two steps: Create fills a temporary file, and Commit
 * must follow to give it its name.
 */
#include "io/export/ExportCompanionText.h"

#include "headers/IoState.h"
#include "platform/Prompter.h"

namespace io {

bool ExportCompanionText::Create(const std::string& text) {
  const std::string& name = ExportRun.OutputFileName2;
  if (!file_.Begin(name)) {
    platform::ShowError("error during opening outputfile " + name);
    return false;
  }
  file_.File().Bytes().Write(text);
  return true;
}

bool ExportCompanionText::Commit() {
  if (file_.Commit()) return true;
  platform::ShowError("error during writing outputfile " + file_.TargetPath());
  return false;
}

std::string JoinExportLines(std::span<const std::string> lines, std::string_view lineEnd) {
  std::string text;
  // The last line gets its end too; no lines give an empty text.
  for (const std::string& line : lines) (text += line) += lineEnd;
  return text;
}

}  // namespace io
