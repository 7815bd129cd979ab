#pragma once
// The update of a converted profile's trace headers from the position sources of the import
// dialog (position files, coordinate conversions, offset corrections, distances).
namespace io {

// Updates the trace headers of ImportConversion.ConvertedDataFile from the position source the
// import dialog names, through the follow-up the conversion library installs
// (ImportFollowUps); without it the trace headers stay as converted.
void UpdateTraceHeadersAfterImport();

}  // namespace io
