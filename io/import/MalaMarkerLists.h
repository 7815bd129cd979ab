#pragma once
// The marker files beside MALA and ImpulseRadar sample files: a list of marked trace numbers
// (.MRK with a title line, .MRKJ as JSON, .MKR without a title) and a list of comment markers
// (.MKN: nine comment texts, then trace numbers with a comment number), matched in their
// stored order against the traces of the conversion.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace io {

class MalaMarkerLists {
 public:
  // The marked traces of base + ".MRK", else base + ".MRKJ", else base + ".MKR"; with
  // `commentList` also the comment markers of base + ".MKN". Sets the header's FormatMarkerMode
  // to 1 when a list file was found.
  void Read(const std::string& base, bool commentList);
  // Only base + ".MRK" (the ImpulseRadar marker file).
  void ReadMrkOnly(const std::string& base);
  // The marker of trace `traceCounter` (1 for a marked trace, the comment's code for a comment
  // marker, kept otherwise when comment markers were read, else 0).
  void ApplyTo(int32_t traceCounter, uint16_t& marker, const std::string& dataFile);
  // Both lists are matched from their first entry again.
  void Restart() { markerIndex_ = commentIndex_ = 0; }

 private:
  bool ReadNumberList(const std::string& path, bool skipTitle);
  bool ReadJsonList(const std::string& path);
  void ReadCommentList(const std::string& path);
  void Compact();

  std::vector<int32_t> marked_;  // trace numbers with a marker, zeros and repeats removed
  struct CommentMarker {
    int32_t trace;
    int32_t comment;  // 1..9, 10 for none
  };
  std::vector<CommentMarker> comments_;
  std::array<std::string, 11> commentTexts_{};  // 1..10, text 10 empty
  bool commentsLoaded_ = false;
  size_t markerIndex_ = 0;
  size_t commentIndex_ = 0;
};

}  // namespace io
