#pragma once
// The text file that a radar format writes beside its trace file (ExportRun.OutputFileName2,
// the .HD or .RAD header): created with the file header, kept under a temporary name while the
// traces are written and put in place after the last one, so that an export that stops leaves
// no header that looks like a complete profile's; and the writers of 16-bit radar samples that
// write one.
#include <span>
#include <string>
#include <string_view>

#include "io/export/RecordExportWriter.h"
#include "platform/AtomicFileWriter.h"

namespace io {

class ExportCompanionText {
 public:
  // Writes `text` as the new content of ExportRun.OutputFileName2; false after the message
  // "error during opening outputfile " + its name when it cannot be created.
  bool Create(const std::string& text);
  // Puts the text in place; false after the message "error during writing outputfile " + its
  // name when that fails.
  bool Commit();

 private:
  platform::AtomicFileWriter file_;
};

// A writer of 16-bit radar samples, made of the samples times "scaling:", with a header text
// beside its trace file that is put in place after the last trace.
class RadarWriterWithHeaderText : public RecordFormatWriter {
 public:
  bool UsesSamples16() const final { return true; }
  bool AppliesDataScaling() const final { return true; }
  bool Finish() final { return headerText_.Commit(); }

 protected:
  ExportCompanionText headerText_;
};

// Text lines, each ended by `lineEnd`.
std::string JoinExportLines(std::span<const std::string> lines, std::string_view lineEnd);

}  // namespace io
