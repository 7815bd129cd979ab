#pragma once
// The update of a converted profile's trace headers after the import: positions from the
// position file beside the input (or in the project's ASCII folder) or from the file header,
// then the coordinate conversion, the antenna-offset correction of the channel, the distances
// and the scan direction that the import dialog asks for.
namespace io {

// Updates ImportConversion.ConvertedDataFile as the import dialog's group "update
// traceheaders/gps coordinates" says (PositionUpdateOptions, ImportConversion.UpdateTraceHeaders
// and CorrectForOffset). A profile the post-import steps reversed takes positions only from GPS
// times: any other position file is refused with a warning, the source is set to "no" and
// nothing else is done. 3D-radar profiles, which carry their positions, get only the steps
// after the position file.
void UpdateTraceHeadersFromPositionSources();

// Installs UpdateTraceHeadersFromPositionSources as the import's trace-header follow-up
// (ImportFollowUps); the program does it once at its start.
void InstallImportFollowUps();

}  // namespace io
