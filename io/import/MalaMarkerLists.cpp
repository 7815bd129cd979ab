/*
 * Loads the trace numbers to be marked and the comment markers from the files beside a sample
 * file, then hands out a marker for each trace of the conversion. Loading fills both lists, sets
 * the header's marker mode and removes zeros and repeats from the marked traces. ApplyTo then
 * walks each list with its own cursor, which moves on only when its entry equals the current trace
 * number. Traces must therefore come in the order in which the lists are stored.
 */
#include "io/import/MalaMarkerLists.h"

#include <fstream>
#include <sstream>

#include "headers/CommentMarkerCodes.h"
#include "headers/HeaderValueScan.h"
#include "headers/RadarHeaderText.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/WholeFileScans.h"

namespace io {

namespace {

// Entries one list holds at most.
constexpr size_t kMaxMarkerEntries = 65500;
// Also the index of the text that is kept empty, so a marker without a valid comment number can
// look up its text like any other.
constexpr int32_t kNoComment = 10;
// The comment texts of a .MKN file start at this character of lines 1..9.
constexpr size_t kCommentTextStart = 9;

std::ifstream OpenMarkerFile(const std::string& path) { return std::ifstream(CompanionFilePath(path), std::ios::binary); }

// The first number of a line as the run-time's read of a real: blanks skipped, then the
// characters up to the next blank.
bool FirstNumberOfMarkerLine(std::istringstream& line, double& value) {
  std::string token;
  if (!(line >> token)) return false;
  const std::optional<double> number = ParsePointNumber(token);
  if (number) value = *number;
  return number.has_value();
}

}  // namespace

void MalaMarkerLists::Read(const std::string& base, bool commentList) {
  marked_.clear();
  Restart();
  // The next name is tried only when a file cannot be opened; a .MRK file that opens but holds no
  // entries still ends the search.
  if (!ReadNumberList(base + ".MRK", true) && !ReadJsonList(base + ".MRKJ")) {
    const bool found = ReadNumberList(base + ".MKR", false);
    // Clears the mode left by an earlier profile when no list exists. The .MKN list is read
    // afterwards and can set it to 1 again.
    shell::FileHeader.FormatMarkerMode = found ? 1 : 0;
  }
  commentsLoaded_ = false;
  comments_.clear();
  if (commentList) ReadCommentList(base + ".MKN");
  Compact();
}

void MalaMarkerLists::ReadMrkOnly(const std::string& base) {
  marked_.clear();
  commentsLoaded_ = false;
  comments_.clear();
  Restart();
  ReadNumberList(base + ".MRK", true);
  Compact();
}

bool MalaMarkerLists::ReadNumberList(const std::string& path, bool skipTitle) {
  std::ifstream in = OpenMarkerFile(path);
  if (!in) return false;
  shell::FileHeader.FormatMarkerMode = 1;
  std::string line;
  if (skipTitle) std::getline(in, line);
  while (marked_.size() < kMaxMarkerEntries && std::getline(in, line)) {
    std::istringstream fields(line);
    // Reset for each line, so a blank or unreadable line is stored as trace 0, which Compact takes
    // out, and does not repeat the number before it.
    double trace = 0;
    FirstNumberOfMarkerLine(fields, trace);
    marked_.push_back(RoundedTraceNumber(trace));
  }
  return true;
}

bool MalaMarkerLists::ReadJsonList(const std::string& path) {
  std::ifstream in = OpenMarkerFile(path);
  if (!in) return false;
  shell::FileHeader.FormatMarkerMode = 1;
  std::string line;
  // Only the first line of the file is searched. The scan ends at a trace number of 0, when the
  // key is not found again or when the list is full.
  std::getline(in, line);
  int position = 1;
  double trace = 0;
  while (marked_.size() < kMaxMarkerEntries && position <= static_cast<int>(line.size()) &&
         ReadNumberAfterKeyFrom(line, "\"trace\":", position, trace) && trace != 0) {
    marked_.push_back(RoundedTraceNumber(trace));
  }
  return true;
}

void MalaMarkerLists::ReadCommentList(const std::string& path) {
  std::ifstream in = OpenMarkerFile(path);
  if (!in) return;
  shell::FileHeader.FormatMarkerMode = 1;
  commentsLoaded_ = true;
  std::string line;
  for (size_t k = 1; k <= 9; ++k) {
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A line of nine characters or fewer gives an empty text.
    commentTexts_[k] = line.size() > kCommentTextStart ? line.substr(kCommentTextStart) : std::string();
  }
  commentTexts_[kNoComment].clear();
  // Two lines between the texts and the table of markers are passed over.
  std::getline(in, line);
  std::getline(in, line);
  while (comments_.size() < kMaxMarkerEntries && std::getline(in, line)) {
    std::istringstream fields(line);
    double trace = 0;
    double first = 0;
    double second = 0;
    FirstNumberOfMarkerLine(fields, trace);
    // With two columns the second is the comment number; with three the third.
    double comment = kNoComment;
    // "120 3" gives comment 3, "120 55.2 3" also gives 3 from its third column, and "120" alone
    // keeps kNoComment.
    if (FirstNumberOfMarkerLine(fields, first)) comment = FirstNumberOfMarkerLine(fields, second) ? second : first;
    const int32_t number = RoundedTraceNumber(comment);
    comments_.push_back({RoundedTraceNumber(trace), number >= 1 && number <= 9 ? number : kNoComment});
  }
}

void MalaMarkerLists::Compact() {
  // Entry 0 is a placeholder, as the shared routine works on a list whose values start at index 1.
  // The copy back starts there too and stops at the first zero.
  std::vector<float> list(marked_.size() + 1, 0.0F);
  for (size_t i = 0; i < marked_.size(); ++i) list[i + 1] = static_cast<float>(marked_[i]);
  shell::RemoveZeroAndRepeatedValues(list);
  marked_.clear();
  for (size_t i = 1; i < list.size() && list[i] != 0; ++i) marked_.push_back(static_cast<int32_t>(list[i]));
}

void MalaMarkerLists::ApplyTo(int32_t traceCounter, uint16_t& marker, const std::string& dataFile) {
  if (commentsLoaded_ && commentIndex_ < comments_.size() && comments_[commentIndex_].trace == traceCounter) {
    // A copy, so the stored text stays as read for later markers with the same comment number.
    std::string text = commentTexts_[static_cast<size_t>(comments_[commentIndex_].comment)];
    GetCommentMarkerCode(text, marker, "", dataFile);
    ++commentIndex_;
  }
  if (markerIndex_ < marked_.size() && marked_[markerIndex_] == traceCounter) {
    // Comes after the comment marker on purpose: a trace found in both lists ends with 1, not with
    // the comment's code.
    marker = 1;
    ++markerIndex_;
  } else if (!commentsLoaded_) {
    // Done only without comment markers; otherwise it would wipe out the code just set above.
    marker = 0;
  }
}

}  // namespace io
