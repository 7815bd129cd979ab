/*
 * Saves and loads the geometry as a text file with one value a line. Both directions walk the same
 * field table, which fixes the order and tells whole numbers from reals. Saving builds the full
 * text first and writes it in one atomic step; loading fills a copy and hands it to the caller
 * only when every line read was a number. Failures are shown to the user and reported through the
 * error flag.
 */
#include "velocity/StandardGeometryFile.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/AtomicFileWriter.h"
#include "platform/BinaryFile.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/TextTrim.h"
#include "shell/project/FileRoutines.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"
#include "velocity/PointNumbers.h"

namespace velocity {

namespace {

// One line of the file: a whole number or a real of the geometry.
struct StandardGeometryField {
  // One of the two is set per entry; Real is tested, and Integer is used whenever Real is null.
  int32_t StandardGeometry::*Integer = nullptr;
  float StandardGeometry::*Real = nullptr;
};

using SG = StandardGeometry;
// The position in this table is the line's place in the file, so moving or inserting an entry
// makes existing files load into the wrong values.
constexpr std::array<StandardGeometryField, 14> kFields = {{
    {&SG::ChannelCount, nullptr},   {&SG::FirstTrace, nullptr},      {&SG::LastTrace, nullptr},
    {nullptr, &SG::ShotStart},      {nullptr, &SG::ShotIncrement},   {nullptr, &SG::ShotOffset},
    {nullptr, &SG::ReceiverIncrement}, {nullptr, &SG::ReceiverOffset}, {nullptr, &SG::FirstReceiver},
    {nullptr, &SG::LeftReceiver},   {nullptr, &SG::RightReceiver},   {nullptr, &SG::LastReceiver},
    {&SG::Kind, nullptr},           {&SG::Direction, nullptr},
}};

// The name is joined into a path in the project's ASCII folder.
bool NamesAFolder(const std::string& name) {
  return name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos;
}

// Sets the field from the line; false when the line is no number for it.
bool TakeField(const StandardGeometryField& field, const std::string& line, StandardGeometry& values) {
  const std::optional<float> number = PointDecimalNumber(platform::TrimmedOf(line));
  if (!number) return false;
  if (field.Real != nullptr) {
    values.*field.Real = *number;
    return true;
  }
  const double whole = std::nearbyint(static_cast<double>(*number));
  // The range is tested before the cast, which is undefined outside it: "2.6" becomes 3, "3e9" is
  // refused.
  if (!(whole >= INT32_MIN && whole <= INT32_MAX)) return false;
  values.*field.Integer = static_cast<int32_t>(whole);
  return true;
}

}  // namespace

void SaveStandardGeometryFile(const StandardGeometry& values, bool& error) {
  error = false;
  std::string name;
  // Leaving the prompt or entering nothing saves no file and isn't an error.
  if (!platform::AskText("standard geometry", "enter filename of standard geometry without extension", name) ||
      name.empty()) {
    return;
  }
  if (NamesAFolder(name)) {
    platform::ShowError("entered filename must not contain a folder - please change filename of standard geometry");
    error = true;
    return;
  }
  std::string text;
  for (const StandardGeometryField& field : kFields) {
    text += field.Real != nullptr ? shell::ScientificField(values.*field.Real, 14)
                                  : std::to_string(values.*field.Integer);
    text += "\r\n";
  }
  const std::string fileName =
      platform::JoinPath(shell::ProjectSubfolder(shell::Globals.ProjectDir, "ASCII"), name + ".STD");
  if (platform::WriteFileAtomically(fileName, text) != 0) {
    platform::ShowError("error during opening outputfile " + fileName);
    error = true;
  }
}

void LoadStandardGeometryFile(StandardGeometry& values, const std::string& fileName, bool& error) {
  error = true;
  platform::BinaryFile file;
  if (!file.Open(fileName, platform::OpenMode::ReadOnly)) {
    file.ClearIoResult();
    platform::ShowError("error during opening Inputfile " + fileName);
    return;
  }
  // Starting from the caller's values lets a short file succeed: with 12 lines, Kind and Direction
  // keep what they had. An empty line, though, is no number and refuses the whole file.
  StandardGeometry read = values;
  bool readable = true;
  for (size_t i = 0; i < kFields.size() && readable && !shell::TextFileAtEnd(file); ++i) {
    std::string line;
    bool lineFeedMet = false;
    shell::ReadTextLine(file, line, lineFeedMet);
    // Drops what is left of the line, so that the next field starts on a line of its own.
    if (!lineFeedMet) shell::SkipTextLine(file);
    readable = TakeField(kFields[i], line, read);
  }
  file.Close();
  file.ClearIoResult();
  if (!readable) {
    platform::ShowError("error during reading Inputfile " + fileName);
    return;
  }
  values = read;
  error = false;
}

}  // namespace velocity
