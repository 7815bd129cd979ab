#pragma once
// The companion CSV file that Proceq instruments write beside a SEG-Y file: scan rate, antenna
// spacing and, with "read coordinates", the line geometry, alone or within a grid of lines.
#include <string>

namespace io {

// Reads the companion of the SEG-Y file `inputPath`: <name>.CSV, where a name ending in "_HF"
// or "_LF" loses that ending (an "_HF" file takes the second antenna spacing), or else the
// grid file named by the name without the 3-digit line number before its last 16 characters.
// Sets SeismicImport.CompanionCsvFileName ("" when none is found) and the header values it
// finds; `traceIntervalFound` is set when the scan rate gave the trace increment. A missing
// or unreadable file changes nothing else.
void ReadProceqCsvFile(const std::string& inputPath, bool& traceIntervalFound);

}  // namespace io
