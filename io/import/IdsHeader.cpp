/*
 * Turns the start of a file into global header values and line coordinates. ReadIdsHeader first
 * collects the antenna geometry from tagged blocks, if coordinates are wanted, then finds the data
 * header by its start word and takes counts and spacing from it. Both steps share one read
 * position: a tag search sets it, and the number readers move it on. SetIdsLineCoordinates then
 * combines geometry, spacing and trace count, by one of two rules depending on the options.
 */
#include "io/import/IdsHeader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <vector>

#include "headers/RadarHeaderText.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectState.h"

namespace io {

namespace {

constexpr int32_t kAntennas = 8;
constexpr int32_t kNumberWidth = 16;
constexpr int32_t kFlagWidth = 5;
constexpr int32_t kDataHeaderWords = 11;
constexpr int32_t kDescriptionBytes = 160;
// Channels whose offsets the newer instruments give.
constexpr int32_t kLastOffsetChannel = 64;
// Start words of the data header: bytes 72 21 4 0, "H   ", "H00" and a zero byte, "H" and three
// zero bytes (the last one only while the file number is not 72).
constexpr std::array<uint32_t, 3> kDataHeaderStarts = {267592, 538976328, 3158088};
constexpr uint32_t kShortDataHeaderStart = 72;

// x, y, z and flag of the antennas 1..8 (index 0 unused).
struct IdsAntennas {
  std::array<float, kAntennas + 1> X{}, Y{}, Z{}, Flag{};
};

// The geometry the tagged blocks give.
struct IdsGeometry {
  IdsAntennas Tx, Rx;
  // Numbers from 1; 0 stands for no usable antenna.
  int32_t TxIndex = 0, RxIndex = 0;
  float StartX = 0;
  float P1 = 0, P2 = 0;  // array position across and along the line
  // Sign of the sideways antenna offset: 1 once the \"FI00\" block is present, whatever its value,
  // else -1.
  float ArraySide = -1;
  bool Reversed = false;
};

// Keeps only a view of the bytes and a reference to the path, so both must outlive the reader.
class IdsHeaderReader {
 public:
  IdsHeaderReader(std::span<const uint8_t> bytes, const std::string& path) : bytes_(bytes), path_(path) {}

  // The tagged blocks; false when a tag that must be there is missing.
  bool ReadGeometry(IdsGeometry& g) {
    // The 16-bit word at byte 4 gives the position where the search for most tags begins; it is 0
    // when the bytes end before it.
    const int64_t tagArea = Word16At(4);
    if (Find("FI00", tagArea)) {
      const float reverse = Number(kNumberWidth);
      g.Reversed = reverse > 0;
      g.ArraySide = 1;
    }
    // Read ahead of \"AM00\" because ArrayOrientation compares the start position with the array
    // position.
    if (Find("FX00", tagArea)) g.StartX = Number(kNumberWidth);
    if (!Find("AC10", tagArea) && !Find("AC20", tagArea)) return Missing("AC10");
    int32_t index1 = 0, index3 = 0;
    // Four integers in a row; the first and third are only read to step over them.
    if (!Integer(index1) || !Integer(g.TxIndex) || !Integer(index3) || !Integer(g.RxIndex)) return Missing("AC10");
    if (g.TxIndex < 1 || g.TxIndex > kAntennas) g.TxIndex = 0;
    if (g.RxIndex < 1 || g.RxIndex > kAntennas) g.TxIndex = 0;
    if (!Find("AM00", tagArea)) return Missing("AM00");
    // The letter takes a single byte, and the two numbers follow directly behind it.
    const char direction = position_ < Size() ? static_cast<char>(bytes_[static_cast<size_t>(position_)]) : '\0';
    ++position_;
    const float m1 = Number(kNumberWidth);
    const float m2 = Number(kNumberWidth);
    ArrayOrientation(direction, m1, m2, g);
    // Searched from the file start, not from the tag area. Each antenna takes 3 * 16 + 5 = 53
    // characters, so a table of eight is 424 bytes long.
    if (Find("ATX0", 0)) {
      ReadAntennas(g.Tx, kAntennas);
      if (!Find("ARX0", 0)) return Missing("ARX0");
      ReadAntennas(g.Rx, kAntennas);
    } else {
      if (!Find("ATR0", 0)) return Missing("ATX0");
      ReadAntennas(g.Tx, 1);
      g.Rx = g.Tx;
      ReadAntennas(g.Rx, 1);
      // This form describes one antenna pair, so the indexes read earlier are replaced by the only
      // filled entry.
      g.TxIndex = g.RxIndex = 1;
    }
    return true;
  }

  // The data header from the file start; false (with a message) when it is not found whole.
  bool ReadDataHeader(IdsHeader& header, int32_t fileNumber, std::array<int32_t, kDataHeaderWords + 1>& words,
                      std::string& description) {
    // ReadGeometry may have left the position far behind the data header.
    position_ = 0;
    bool found = false;
    while (!found && position_ + 4 <= Size() && position_ <= IdsHeaderSearchLimit) {
      uint32_t word = 0;
      std::memcpy(&word, bytes_.data() + position_, sizeof word);
      position_ += 4;
      found = std::find(kDataHeaderStarts.begin(), kDataHeaderStarts.end(), word) != kDataHeaderStarts.end() ||
              (word == kShortDataHeaderStart && fileNumber != 72);
    }
    // The position is already past the start word. Found at byte 1000, the words begin at 1004,
    // the description at 1048 and the traces at 1208.
    const int64_t end = position_ + 4 * kDataHeaderWords + kDescriptionBytes;
    if (!found || end > Size()) {
      platform::ShowError("no IDS data header found in " + path_ + " - the file is not converted");
      return false;
    }
    // The results can be ignored, as the end was checked against the size above.
    for (int32_t w = 1; w <= kDataHeaderWords; ++w) Integer(words[static_cast<size_t>(w)]);
    description.assign(reinterpret_cast<const char*>(bytes_.data() + position_), kDescriptionBytes);
    header.DataStart = end;
    return true;
  }

 private:
  int64_t Size() const { return static_cast<int64_t>(bytes_.size()); }

  // A miss leaves the position unchanged, so another tag can be tried.
  bool Find(const char (&tag)[5], int64_t from) { return FindIdsTag(bytes_, tag, from, position_); }

  bool Missing(const std::string& tag) const {
    platform::ShowError("tag " + tag + " not found in the IDS header of " + path_ + " - the file is not converted");
    return false;
  }

  int64_t Word16At(int64_t at) const {
    uint16_t word = 0;
    if (at + 2 <= Size()) std::memcpy(&word, bytes_.data() + at, sizeof word);
    return word;
  }

  // When fewer than four bytes remain, neither the value nor the position changes.
  bool Integer(int32_t& value) {
    if (position_ + 4 > Size()) return false;
    std::memcpy(&value, bytes_.data() + position_, sizeof value);
    position_ += 4;
    return true;
  }

  // A number stored as `width` characters, blanks left out; 0 when it is none or cut off.
  float Number(int32_t width) {
    std::string text;
    for (int64_t i = position_; i < position_ + width && i < Size(); ++i) {
      const char c = static_cast<char>(bytes_[static_cast<size_t>(i)]);
      if (c != ' ') text += c;
    }
    // Moves by the full width even past the end, so that numbers after a cut-off one also become
    // 0.
    position_ += width;
    return static_cast<float>(PointNumberOrZero(text));
  }

  void ReadAntennas(IdsAntennas& antennas, int32_t count) {
    for (size_t a = 1; a <= static_cast<size_t>(count); ++a) {
      antennas.X[a] = Number(kNumberWidth);
      antennas.Y[a] = Number(kNumberWidth);
      antennas.Z[a] = Number(kNumberWidth);
      antennas.Flag[a] = Number(kFlagWidth);
    }
  }

  // Orientation 0 (along x) for the letter 'L' or an array whose second position is the start.
  static void ArrayOrientation(char direction, float m1, float m2, IdsGeometry& g) {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    // Without an \"FX00\" block the start is 0, so a second position of 0 also means along x.
    const bool alongX = std::toupper(static_cast<unsigned char>(direction)) == 'L' || g.StartX == m2;
    // A direction already set is kept; the letter still decides how the two positions are
    // assigned.
    if (h.ProfileDirection.View().empty()) {
      h.ProfileDirection = alongX ? "X" : "Y";
      h.ProfileConstant = alongX ? "Y" : "X";
    }
    g.P1 = alongX ? m1 : m2;
    g.P2 = alongX ? m2 : m1;
  }

  std::span<const uint8_t> bytes_;
  const std::string& path_;
  int64_t position_ = 0;
};

// Tokens of the description, separated by blanks, tabs or zero bytes (1-based; "" beyond).
std::vector<std::string> DescriptionTokens(const std::string& text) {
  // The empty entry at index 0 makes the numbering start at 1.
  std::vector<std::string> tokens(1);
  std::string token;
  // The added blank closes the last token.
  for (const char c : text + ' ') {
    if (c == ' ' || c == '\t' || c == '\0') {
      if (!token.empty()) tokens.push_back(token);
      token.clear();
    } else {
      token += c;
    }
  }
  return tokens;
}

double TokenValue(const std::vector<std::string>& tokens, size_t index) {
  return index < tokens.size() ? PointNumberOrZero(tokens[index]) : 0.0;
}

char UpperLetter(const shell::ShortString& text) {
  return text.View().empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(text.View()[0])));
}

// The line's start and end and the channel's offsets from the geometry, as the options say.
void SetIdsLineCoordinates(const IdsGeometry& g, const IdsHeaderOptions& options, double spacing, int32_t traces) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const bool dataTypeAlongX = h.DataType == 1 || h.DataType == 2;
  // 101 traces at 0.05 span 100 gaps, a length of 5.
  const double length = (static_cast<double>(traces) - 1) * spacing;
  if (!options.ReadCoordinates) {
    if (options.ReadTraceIncrement) h.TraceIncrement = static_cast<float>(spacing);
    return;
  }
  // With coordinates the increment is set whatever ReadTraceIncrement says, as the line's end is
  // computed from it.
  h.TraceIncrement = static_cast<float>(spacing);
  if (options.OldSystem) {
    const bool indexed = options.ArrayCoordinates && g.TxIndex >= 1 && g.RxIndex >= 1 && g.RxIndex <= kAntennas;
    const auto tx = static_cast<size_t>(g.TxIndex);
    const auto rx = static_cast<size_t>(g.RxIndex);
    // The line starts midway between transmitter and receiver: a start of 10 with y offsets 0.2
    // and 0.4 gives 10.3.
    const double start = g.StartX + (indexed ? (g.Tx.Y[tx] + g.Rx.Y[rx]) / 2.0 : 0.0);
    SetRadarProfileAxis(start, start + length);
    if (!dataTypeAlongX) {
      const double constant = g.P1 + (indexed ? (g.Tx.X[tx] + g.Rx.X[rx]) / 2.0 : 0.0);
      shell::SetProfileConstantStartEnd(constant, constant);
    }
    return;
  }
  const auto rounded = std::nearbyint(h.ChannelNumber);
  // Channel numbers outside 0 to 64 use entry 1, which keeps the index within the offsets the
  // table is used for.
  const auto k = static_cast<size_t>(rounded >= 0 && rounded <= kLastOffsetChannel ? rounded : 1);
  const double half = (g.Tx.Y[1] + g.Rx.Y[1]) / 2.0;
  // With P2 = 10, half = 0.5 and length 20 a forward line runs from 10.5 to 30.5, a reversed one
  // from -10.5 to 9.5.
  const double start = g.Reversed ? g.P2 - half - length : g.P2 + half;
  SetRadarProfileAxis(start, start + length);
  shell::CorrectOffsets.CorrectOffsetValues1[k] = static_cast<float>(-(start - g.P2));
  if (dataTypeAlongX) return;
  const char constantAxis = UpperLetter(h.ProfileConstant);
  double constant = g.P1;
  // With P1 = 3, x offsets adding up to 0.8 and side -1 the constant is 2.6 and the stored offset
  // -0.4. For 'Z' the constant stays P1.
  if (constantAxis == 'X' || constantAxis == 'Y') constant += g.ArraySide * (g.Tx.X[1] + g.Rx.X[1]) / 2.0;
  if (constantAxis == 'X' || constantAxis == 'Y' || constantAxis == 'Z') {
    shell::SetProfileConstantStartEnd(constant, constant);
    shell::CorrectOffsets.CorrectOffsetValues2[k] = static_cast<float>(constant - g.P1);
  }
}

}  // namespace

bool FindIdsTag(std::span<const uint8_t> bytes, const char (&tag)[5], int64_t from, int64_t& at) {
  std::array<char, 4> blankForm{};
  // \"FI00\" is thus also found as \"FI\" with two blanks; a mix of one '0' and one blank does not
  // match.
  for (size_t i = 0; i < 4; ++i) blankForm[i] = tag[i] == '0' ? ' ' : tag[i];
  const auto size = static_cast<int64_t>(bytes.size());
  // Only positions a multiple of 4 bytes from the start are tried, so a tag lying between them is
  // not found.
  for (int64_t position = std::max<int64_t>(from, 0); position + 4 <= size && position <= IdsHeaderSearchLimit;
       position += 4) {
    std::array<char, 4> group{};
    for (size_t i = 0; i < 4; ++i) {
      const uint8_t b = bytes[static_cast<size_t>(position) + i];
      group[i] = b <= 9 ? static_cast<char>('0' + b) : static_cast<char>(b);
    }
    if (std::equal(group.begin(), group.end(), tag) || group == blankForm) {
      at = position + 4;
      return true;
    }
  }
  return false;
}

bool ReadIdsHeader(std::span<const uint8_t> bytes, const std::string& path, const IdsHeaderOptions& options,
                   IdsHeader& header) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  header = {};
  IdsHeaderReader reader(bytes, path);
  IdsGeometry geometry;
  // Without coordinates the geometry keeps its defaults, and missing tags do not stop the import.
  if (options.ReadCoordinates && !reader.ReadGeometry(geometry)) return false;
  header.Reversed = geometry.Reversed;

  std::array<int32_t, kDataHeaderWords + 1> words{};
  std::string description;
  if (!reader.ReadDataHeader(header, options.FileNumber, words, description)) return false;
  header.TraceCount = words[2];
  // Kept uncapped, because the reader needs the stored length to step from trace to trace; the
  // global count below is limited.
  header.StoredSamples = words[3];
  h.NumberOfSamples = static_cast<uint16_t>(std::clamp(words[3], 0, MaxRadarHeaderSamples));

  const std::vector<std::string> tokens = DescriptionTokens(description);
  // A value of 1.28e-7 becomes 128. With fewer than three tokens the previous time range stays.
  if (tokens.size() > 3) h.TimeRange = static_cast<float>(TokenValue(tokens, 3) * 1e9);
  const double s1 = TokenValue(tokens, 7);
  const double s2 = TokenValue(tokens, 8);
  const double s3 = TokenValue(tokens, 9);
  const int32_t spacingMode = words[9];
  const int32_t spacingCount = words[10];
  // In mode 1 a step of 0.005 taken 4 times gives 0.02; otherwise the seventh token counts if
  // positive, else the ninth.
  const double spacing = spacingMode == 1 && spacingCount > 0 ? s2 * spacingCount : s1 > 0 ? s1 : s3;

  // A range of 128 over 512 samples gives 0.25; the test avoids dividing by zero.
  if (h.NumberOfSamples != 0) h.TimeIncrement = h.TimeRange / static_cast<float>(h.NumberOfSamples);
  // Stays 0 when no option asks for an increment, which the IDS reader takes as the sign to derive
  // one.
  h.TraceIncrement = 0;
  SetIdsLineCoordinates(geometry, options, spacing, header.TraceCount);
  return true;
}

}  // namespace io
