#pragma once
// The report of a sequence run over several profiles, SEQUENCE.OUT in the project folder: one
// record of 82 bytes per line, the text filled with blanks to 80 characters, then CR LF. A
// longer text is cut to 80 characters, so that every record keeps its 82 bytes.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace processing {

inline constexpr int32_t SequenceReportLineWidth = 80;

class SequenceReport {
 public:
  // A report that will replace `path` when closed.
  explicit SequenceReport(std::string path) : path_(std::move(path)) {}

  const std::string& Path() const { return path_; }
  // Adds one line; a CR LF at its end (as the sequence runner passes its lines) is dropped
  // first.
  void AddLine(std::string text);
  // Lines 1-11: the kind of run and the report's name, the flow entries 1..SequenceStepCount
  // with their used real parameters, the chosen files and the labels the run writes.
  void AddHeader();
  // Writes the report in place of the previous one; a message when that fails.
  bool Close();

 private:
  std::string path_;
  std::string content_;
};

// The lines of a report file without their line ends, for the window's overlay list. Empty
// when the file cannot be read.
std::vector<std::string> ReadSequenceReportLines(const std::string& path);

}  // namespace processing
