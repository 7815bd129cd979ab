#pragma once
// SEG-Y output of the record-format export ("SEGY" most significant byte first, "SEGY-DOS"
// least significant first): the textual header of 40 EBCDIC cards, the binary file header and
// per trace a 240-byte trace header (revision 1 positions) followed by the samples, or the
// headers of a template file. 16-bit profiles are written as 16-bit integers (format code 3),
// float profiles as IBM floats (code 1) with "segy_ibm_format" in the big-endian order,
// otherwise as IEEE singles (code 5).
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "io/export/RecordExportWriter.h"
#include "io/export/SegyTemplate.h"
#include "io/import/SegyHeaders.h"

namespace io {

// The sample interval of the SEG-Y headers from TimeIncrement in TimeDimension units:
// microseconds, or picoseconds for "ps" profiles and with "ps timeincr.". With `fileHeader` an
// interval of 0 brings a warning, and a "ps" profile ticks "ps timeincr.".
int32_t SegySampleInterval(bool fileHeader);

// The coordinate scalar of the coordinate scaling f: -f when f > 1, 1/f when 0 < f <= 1, else 1.
int16_t SegyCoordinateScalar(float scaling);

// The data sample format code of the current profile written in the given byte order.
int16_t SegyExportFormatCode(bool bigEndian);

// The 3200 bytes of the textual header, in EBCDIC.
std::array<uint8_t, SegyTextualHeaderBytes> SegyExportTextHeader();

class SegyExportWriter final : public RecordFormatWriter {
 public:
  // Numbers in the order of `bigEndian`, or of the template's when one is given.
  SegyExportWriter(bool bigEndian, std::unique_ptr<SegyTemplate> headerTemplate);

  bool WriteHeader(platform::BinaryFile& output) override;
  bool WriteTrace(platform::BinaryFile& output, const RecordExportTrace& trace) override;
  bool UsesSamples16() const override;  // for 16-bit profiles

 private:
  void WriteSegyTextHeader(platform::BinaryFile& output);
  void WriteSegyFileHeader(platform::BinaryFile& output);
  void FillTraceHeader(uint8_t* header, int32_t counter);
  void FillSamples(uint8_t* bytes, const RecordExportTrace& trace) const;
  void TakePickTimes();

  bool bigEndian_;
  std::unique_ptr<SegyTemplate> template_;
  int32_t sampleInterval_ = 0;
  int32_t ensembleTrace_ = 0;     // number of the trace within its ensemble
  int32_t previousEnsemble_ = 0;  // EnsembleNumber of the previous trace
  std::vector<int32_t> pickTimes_;  // entry c: the pick time of trace c (entry 0 unused)
  std::vector<uint8_t> traceBytes_;
};

// The writer of the current profile, with ExportRun.SegyBigEndian and, when "load header(s)
// from original SEGY-file" is ticked, the template the user chooses; null when the template
// fails (the message was shown).
std::unique_ptr<RecordFormatWriter> MakeSegyExportWriter();

}  // namespace io
