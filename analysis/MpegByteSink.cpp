/*
 * Forwards the bytes to the binary file and returns its result.
 */
#include "analysis/MpegByteSink.h"

#include "platform/BinaryFile.h"

namespace analysis {

bool MpegFileSink::Write(const uint8_t* data, std::size_t count) { return file_.Write(data, count); }

}  // namespace analysis
