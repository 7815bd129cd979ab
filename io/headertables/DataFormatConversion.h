#pragma once
// Rewriting a profile in another trace record format (0 "old 16 bit integer", 1 "old 32 bit
// floating point", 2 "new 16 bit integer", 3 "new 32 bit floating point"), the trace file and
// its header together.
#include <cstdint>
#include <string>

namespace headers {

// The format code of a format text: "old 32 bit floating point" 1, "old 16 bit integer" 0,
// "new 32 bit floating point" 3, any other text 2.
int32_t DataFormatCodeOfText(const std::string& text);
// The text of a format code 0..3 ("new 16 bit integer" for any other code).
std::string DataFormatText(int32_t code);

// Rewrites `dataFile`, whose header the header globals hold, in format `newFormat`: every trace
// is read in the old format and written in the new one (the 16-bit formats round and clip the
// samples at +-32760 without scaling; header fields that the old trace record lacks become 0).
// The new traces are written under a temporary name beside the data file; its header is then
// written with the new DataFormat (HeaderFileName, HeaderFileName4 and OutputHeaderFileName
// become its name) and only then the new traces take the data file's place, so that the data
// file and its header always describe each other. Errors: "error during opening inputdatafile "
// + dataFile, "error during opening outputdatafile " + dataFile, the messages of a failed trace
// or header write, "error during writing " + dataFile + " - the file is unchanged"; after any of
// them DataFormat is the old format again, the data file and its header are as they were, and
// the result is false.
bool ConvertDataFileFormat(const std::string& dataFile, int32_t newFormat);

}  // namespace headers
