#pragma once
// Numbering of the components and ensembles of a three-component profile when its trace headers
// do not carry them, through the trace header dialog.
#include <string>

namespace analysis {

// When the first six traces of DataFileName do not hold the components 1, 2, 3, 1, 2, 3, the
// trace header dialog (created with the 2D window as owner when it does not exist yet) numbers
// the components 1, 2, 3 and a new ensemble every three traces of the file, and the
// information box "3component traceheader values (ensembleno and component) have been
// automatically set" is shown. Nothing for an empty name or a file that cannot be read, or before the 2D window exists.
void Check3CompTraceHeaders(const std::string& DataFileName);

}  // namespace analysis
