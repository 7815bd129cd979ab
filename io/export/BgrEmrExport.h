#pragma once
// BGREMR output: one file per trace in the export folder, each the 1024-byte header block of the
// trace's recording (from the .BGE file that the BGREMR import collected in ROHDATA) with the
// profile's sampling written into it, followed by the trace's 16-bit samples. The file is named
// after the first 8 characters of the block. The files are written into a staging folder inside
// the export folder and put in place together when the last trace is written, so that an export
// that stops leaves the files of the folder as they were. The driver opens no output for it:
// WriteHeader and WriteTrace get a file that is not open.
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "io/export/RecordExportWriter.h"
#include "platform/BinaryFile.h"

namespace io {

inline constexpr int32_t BgrEmrExportBlockBytes = 1024;
using BgrEmrHeaderBlock = std::array<uint8_t, BgrEmrExportBlockBytes>;

// The name (without folder) of the file of a block: its first 8 characters with blanks,
// folder separators, control characters and the points of ".." made "_", and ".BIN".
std::string BgrEmrFileName(const BgrEmrHeaderBlock& block);

// Writes the time range, time increment, start time and sample count of the current header
// into their fields of `block`; a text longer than its field is cut at the field's width.
void FillBgrEmrSampling(BgrEmrHeaderBlock& block);

class BgrEmrExportWriter final : public RecordFormatWriter {
 public:
  // `dataFileName`: the exported profile; its recordings' headers are
  // <project>/ROHDATA/<its name>.BGE.
  explicit BgrEmrExportWriter(std::string dataFileName);
  // Removes the staged files of an export that did not put them in place.
  ~BgrEmrExportWriter() override;
  BgrEmrExportWriter(const BgrEmrExportWriter&) = delete;
  BgrEmrExportWriter& operator=(const BgrEmrExportWriter&) = delete;

  // Opens the .BGE file; a missing one is refused with a message.
  bool WriteHeader(platform::BinaryFile& output) override;
  // Stages the trace's file; ExportRun.OutputFileName names its place afterwards. A trace whose
  // recording has no block, a place taken by a folder or a file that may not be replaced, and a
  // file that cannot be written stop the export with a message. A name that an earlier trace of
  // the export took gets "_" and the trace number added.
  bool WriteTrace(platform::BinaryFile& output, const RecordExportTrace& trace) override;
  bool UsesSamples16() const override { return true; }
  // Puts the staged files in place (false after a message when one cannot be) and tells how
  // many traces got their trace number added to their name.
  bool Finish() override;

 private:
  bool ReadBlock(int32_t recording, BgrEmrHeaderBlock& block);
  std::string UniqueFileName(const BgrEmrHeaderBlock& block, int32_t counter);
  bool CreateStagingFolder();
  void RemoveStagingFolder();

  std::string dataFileName_;
  std::string headersPath_;
  platform::BinaryFile headers_;
  std::string stagingFolder_;          // inside the export folder; "" when none was made
  std::set<std::string> names_;        // the file names written by this export
  std::vector<std::string> staged_;    // their names, in the order written
  int32_t renamed_ = 0;                // names with the trace number added
  std::string firstRenamed_;
  std::string content_;                // the bytes of one file
};

}  // namespace io
