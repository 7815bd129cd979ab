#pragma once
// The update of a converted profile's trace headers from the position sources of the import
// dialog (position files, coordinate conversions, offset corrections, distances).
namespace io {

// Updates the trace headers of ImportConversion.ConvertedDataFile from the position source the
// import dialog names. The dialog offers only the source "no" so far, which leaves the trace
// headers as converted.
void UpdateTraceHeadersAfterImport();

}  // namespace io
