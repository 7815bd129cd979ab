/*
 * Works out a marker file's name and its content as strings; nothing is written to disk here.
 */
#include "signal/MarkerFiles.h"

#include <cctype>
#include <cmath>

#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"

namespace processing {

std::string MarkerFileNameFor(const std::string& dataFileName) {
  const std::size_t slash = dataFileName.find_last_of("/\\");
  std::string name = slash == std::string::npos ? dataFileName : dataFileName.substr(slash + 1);
  // The folder is cut off first, so a dot in a folder name is not taken for the extension.
  const std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos) name.resize(dot);
  // toupper is undefined for negative values, which a plain char may hold.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return shell::Globals.ProjectDir + "/" + name + ".mar";
}

std::string MarkerFileText(const shell::EditPointTable& table, float increment,
                           const std::function<std::string(int32_t marker)>& commentOf) {
  std::string text;
  const std::string real = shell::ScientificField(increment, 14);
  for (int32_t i = 1; i <= table.Count; ++i) {
    text += std::to_string(table.TraceNumbers[i]);
    text += ' ';
    text += real;
    if (table.Values2[i] > 100) {
      // A value of 100.4 counts as a comment marker yet asks for comment 100.
      const std::string comment = commentOf(static_cast<int32_t>(std::nearbyint(table.Values2[i])));
      if (!comment.empty()) text += ' ' + comment;
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace processing
