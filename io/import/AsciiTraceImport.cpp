/*
 * Picks the reader for a text trace format from its code; the check and the switch list the same
 * six codes, so a new format has to go into both.
 */
#include "io/import/AsciiTraceImport.h"

namespace io {

bool IsAsciiTraceFormat(int32_t code) {
  return code == AsciiMatrixFormat || code == AsciiColumnFormat || code == AsciiAlpsFormat || code == QuorvenFormat ||
         code == AsciiThreeColumnFormat || code == GeotomcgFormat;
}

std::unique_ptr<ImportFormatReader> MakeAsciiTraceReader(int32_t code) {
  switch (code) {
    case AsciiMatrixFormat:
    case QuorvenFormat: return MakeAsciiMatrixReader(code == QuorvenFormat);
    case AsciiColumnFormat:
    case AsciiAlpsFormat: return MakeAsciiColumnReader(code == AsciiAlpsFormat);
    case AsciiThreeColumnFormat: return MakeAsciiThreeColumnReader();
    case GeotomcgFormat: return MakeGeotomcgReader();
    // Null is returned exactly where IsAsciiTraceFormat gives false.
    default: return nullptr;
  }
}

}  // namespace io
