#pragma once
// The template of a SEG-Y export with "load header(s) from original SEGY-file": a SEG-Y file
// whose textual, binary and trace headers are copied into the output, each with only the
// sample count and the sample format code changed. The output takes the template's byte order.
#include <array>
#include <cstdint>
#include <string>

#include "io/import/SegyHeaders.h"
#include "platform/BinaryFile.h"

namespace io {

inline constexpr const char* SegyTemplateReadMessage = "error during reading original SEGY-file";

class SegyTemplate {
 public:
  // Asks for the template file and opens it. False, with the message above, when the dialog is
  // cancelled or the file cannot be opened.
  bool Choose();
  // Opens `path` as the template; false (no message) when it cannot be opened.
  bool Open(const std::string& path);

  // Finds the template's byte order from its binary header: `bigEndian` is kept when the header
  // reads plausibly in it (1..160000 samples, format code 0..100), else reversed. False, with
  // "error during checking fileheader values - please check format", when neither order fits
  // or the file is too short for its headers.
  bool CheckOriginalSegyHeader(bool& bigEndian);

  // Copy the 3200-byte textual header unchanged, then the 400-byte binary header with the
  // sample count and format code given. False with the message above on a read error of
  // the template (write errors stay in `output`).
  bool CopySegyTextHeader(platform::BinaryFile& output);
  bool CopySegyFileHeader(platform::BinaryFile& output, uint16_t numberOfSamples, int16_t formatCode);

  // The template's next trace header with bytes 115-116 set to `numberOfSamples`; the
  // template's samples of that trace are passed over. False with the message above when the
  // template has no whole trace left.
  bool NextTraceHeader(std::array<uint8_t, SegyTraceHeaderBytes>& header, uint16_t numberOfSamples);

 private:
  bool ReadFailed();

  platform::BinaryFile file_;
  bool bigEndian_ = true;
  uint16_t samplesPerTrace_ = 0;  // of the template's binary header
  int16_t formatCode_ = 1;
};

}  // namespace io
