/*
 * Parses a shot list row by row into parallel lists of raw rows and decoded shots, and formats a
 * shot back into such a row. A row is six whitespace-separated numbers followed by the output
 * name. Reading ends at the end of the text or at the first empty row, and a name that points into
 * a folder discards the whole list.
 */
#include "modelling/FDShotList.h"

#include <cstdlib>

#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"

namespace modelling {
namespace {

// The number starting at `position` (after the separators before it), up to the next character
// of a code of 32 or less; `position` then stands behind it.
float ReadShotNumber(const std::string& row, std::size_t& position) {
  while (position < row.size() && static_cast<unsigned char>(row[position]) <= 32) ++position;
  const std::size_t start = position;
  while (position < row.size() && static_cast<unsigned char>(row[position]) > 32) ++position;
  const std::string text = row.substr(start, position - start);
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // The whole token must parse, so "12.5m" gives 0 and not 12.5. A row that has run out of tokens
  // yields an empty text and also 0.
  return end != nullptr && *end == '\0' && !text.empty() ? static_cast<float>(value) : 0.0F;
}

bool HoldsFolder(const std::string& name) {
  // Two dots are matched anywhere, so a name such as "a..b" is refused too.
  return name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
         name.find("..") != std::string::npos;
}

}  // namespace

bool ReadFDShotList(const std::string& path, FDShotList& list) {
  list = {};
  std::string text;
  if (platform::ReadWholeFile(path, text) != 0) {
    platform::ShowError("error during assing shotfile " + path);
    return false;
  }
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    std::string row = text.substr(begin, end - begin);
    if (!row.empty() && row.back() == '\r') row.pop_back();
    // For a last row without a line feed this lands beyond the text and ends the loop.
    begin = end + 1;
    // The carriage return is already gone, so a bare CR LF counts as empty. A row of blanks does
    // not: it becomes a shot of six zeros without a name.
    if (row.empty()) {
      list.EndsAtFileEnd = false;
      break;
    }
    FDShot shot;
    std::size_t position = 0;
    for (float* field : {&shot.SourceX, &shot.SourceZ, &shot.RecXStart, &shot.RecXEnd, &shot.RecZStart, &shot.RecZEnd}) {
      *field = ReadShotNumber(row, position);
    }
    for (std::size_t i = position; i < row.size(); ++i) {
      // Blanks are dropped inside the name as well, so "shot 1 a" becomes "shot1a".
      if (row[i] != ' ' && row[i] != '\t' && row[i] != '\0') shot.OutputName += row[i];
    }
    if (HoldsFolder(shot.OutputName)) {
      platform::ShowError("invalid output name " + shot.OutputName + " in line " + std::to_string(list.Lines.size() + 1) +
                          " of shotfile " + path + " - an output name must not hold a folder");
      list = {};
      return false;
    }
    // Both lists grow together, so an index into one also fits the other.
    list.Lines.push_back(row);
    list.Shots.push_back(shot);
  }
  return true;
}

std::string FDShotListLine(const FDShot& shot) {
  const int width = shell::GlobalSettings.PickPlaces;
  const int decimals = shell::GlobalSettings.PickDecimalPlaces;
  std::string row;
  for (const float value : {shot.SourceX, shot.SourceZ, shot.RecXStart, shot.RecXEnd, shot.RecZStart, shot.RecZEnd}) {
    shell::AppendFixedField(row, value, width, decimals);
  }
  return row + " " + shot.OutputName;
}

}  // namespace modelling
