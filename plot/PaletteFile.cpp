#include "plot/PaletteFile.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdint>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "plot/ColorPalettes.h"
#include "shell/state/ShellState.h"

namespace plot {
namespace {

// Reads the text of a palette file as a text-file reader reads numbers: a number is the next
// run of characters up to a blank or line end, blanks and line ends before it are skipped.
class PaletteTextReader {
 public:
  enum class Number { Read, EndOfFile, NotANumber };

  explicit PaletteTextReader(const std::string& text) : text_(text) {}

  bool AtEnd() const { return position_ >= text_.size(); }

  // The rest of the current line without its line end (CR LF, LF or CR); moves past it.
  std::string ReadLine() {
    const size_t end = std::min(text_.find_first_of("\r\n", position_), text_.size());
    std::string line = text_.substr(position_, end - position_);
    position_ = end;
    if (position_ < text_.size() && text_[position_] == '\r') ++position_;
    if (position_ < text_.size() && text_[position_] == '\n') ++position_;
    return line;
  }

  Number ReadInteger(int32_t& value) {
    while (!AtEnd() && IsSeparator(text_[position_])) ++position_;
    if (AtEnd()) return Number::EndOfFile;
    const size_t start = position_;
    while (!AtEnd() && !IsSeparator(text_[position_])) ++position_;
    const char* first = text_.data() + start;
    const char* last = text_.data() + position_;
    if (*first == '+' && last - first > 1 && first[1] != '-') ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last ? Number::Read : Number::NotANumber;
  }

 private:
  static bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

  const std::string& text_;
  size_t position_ = 0;
};

enum class BlockRead { Complete, CutShort, Damaged };

// One palette block into `palette`.
BlockRead ReadPaletteBlock(PaletteTextReader& reader, TColorPalette& palette) {
  palette.Name = reader.ReadLine();
  if (reader.AtEnd()) return BlockRead::CutShort;

  int32_t value = 0;
  auto readValue = [&reader, &value]() {
    switch (reader.ReadInteger(value)) {
      case PaletteTextReader::Number::Read: return BlockRead::Complete;
      case PaletteTextReader::Number::EndOfFile: return BlockRead::CutShort;
      case PaletteTextReader::Number::NotANumber: break;
    }
    return BlockRead::Damaged;
  };

  if (const BlockRead read = readValue(); read != BlockRead::Complete) return read;
  palette.Number = value;
  reader.ReadLine();
  for (int i = 0; i < PaletteColorCount; ++i) {
    for (shell::PackedInt16* channel : {palette.Red, palette.Green, palette.Blue}) {
      if (const BlockRead read = readValue(); read != BlockRead::Complete) return read;
      channel[i] = static_cast<int16_t>(value);  // kept in 16 bits as the table stores them
    }
    reader.ReadLine();
  }
  return BlockRead::Complete;
}

// Reads blocks into the slots after ColorPaletteCount until the text ends or the table is full.
// A block cut short by the end of the text is not counted. False for a damaged text.
bool ReadPaletteBlocks(const std::string& text) {
  PaletteTextReader reader(text);
  while (!reader.AtEnd() && Palettes.ColorPaletteCount < MaxColorPalettes) {
    switch (ReadPaletteBlock(reader, Palettes.ColorPalettes[Palettes.ColorPaletteCount + 1])) {
      case BlockRead::Complete: ++Palettes.ColorPaletteCount; break;
      case BlockRead::CutShort: return true;
      case BlockRead::Damaged: return false;
    }
  }
  return true;
}

}  // namespace

std::string PaletteFilePath() { return platform::JoinPath(shell::Globals.ParameterDir, "PALETTE.FIL"); }

PaletteFileResult LoadPaletteFile(const std::string& fileName, bool replace) {
  if (replace) CreateStandardPalettes(false);
  std::string text;
  if (platform::ReadWholeFile(fileName, text) != 0) {
    if (replace) CreateStandardPalettes(true);
    return PaletteFileResult::NotOpened;
  }
  const int32_t countBefore = Palettes.ColorPaletteCount;
  if (replace) Palettes.ColorPaletteCount = 0;
  if (ReadPaletteBlocks(text)) return PaletteFileResult::Loaded;

  platform::ShowError("error during reading palette file " + fileName);
  if (replace) {
    CreateStandardPalettes(false);
  } else {
    Palettes.ColorPaletteCount = countBefore;
  }
  return PaletteFileResult::Damaged;
}

bool SavePalettesToFile(const std::string& fileName, const std::vector<int32_t>& positions) {
  std::string text;
  for (const int32_t p : positions) {
    if (p < 1 || p > std::min(Palettes.ColorPaletteCount, MaxColorPalettes)) continue;
    const TColorPalette& palette = Palettes.ColorPalettes[p];
    text += palette.Name.Str() + "\r\n";
    text += std::to_string(static_cast<int32_t>(palette.Number)) + "\r\n";
    for (int i = 0; i < PaletteColorCount; ++i) {
      // Right-aligned in fields of 4; a value that needs all 4 characters keeps a blank before it
      // so that the numbers can be read back.
      char line[48];
      std::snprintf(line, sizeof line, " %3d %3d %3d\r\n", static_cast<int>(palette.Red[i]),
                    static_cast<int>(palette.Green[i]), static_cast<int>(palette.Blue[i]));
      text += line;
    }
  }
  return platform::WriteFileAtomically(fileName, text) == 0;
}

bool SavePaletteFile(const std::string& fileName) {
  std::vector<int32_t> positions;
  for (int32_t p = 1; p <= std::clamp(Palettes.ColorPaletteCount, 0, MaxColorPalettes); ++p) positions.push_back(p);
  return SavePalettesToFile(fileName, positions);
}

void ShowPaletteFileWriteError(const std::string& fileName) {
  platform::ShowError("error during writing palette file " + fileName);
}

bool SavePaletteFileOrTell(const std::string& fileName) {
  if (SavePaletteFile(fileName)) return true;
  ShowPaletteFileWriteError(fileName);
  return false;
}

bool LoadPaletteFileOrKeepTable(const std::string& fileName, bool replace) {
  std::string text;
  if (platform::ReadWholeFile(fileName, text) != 0) {
    platform::ShowError("palette file " + fileName + " cannot be read");
    return false;
  }
  const PaletteGlobals before = Palettes;
  if (replace) {
    CreateStandardPalettes(false);
    Palettes.ColorPaletteCount = 0;
  }
  if (ReadPaletteBlocks(text) && Palettes.ColorPaletteCount > 0) return true;
  Palettes = before;
  platform::ShowError("error during reading palette file " + fileName);
  return false;
}

void LoadPalettesAtStartup() {
  const PaletteFileResult result = LoadPaletteFile(PaletteFilePath(), true);
  if (result == PaletteFileResult::Loaded && Palettes.ColorPaletteCount == 0) CreateStandardPalettes(false);
  Palettes.ColorPaletteIndex = std::min(DefaultColorPaletteIndex, Palettes.ColorPaletteCount);
  SetColorTableFromPalette(Palettes.ColorPalettes[Palettes.ColorPaletteIndex]);
}

}  // namespace plot
