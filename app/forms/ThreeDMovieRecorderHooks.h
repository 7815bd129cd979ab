#pragma once
// The movie recorder as the 3D data interpretation window and the fixed-array window use it.

namespace shell {

// Installs threed::MovieRecorder3D and threed::MovieRecorderFixedArray on the movie recorder;
// called at start-up by every program.
void InstallThreeDMovieRecorderHooks();

}  // namespace shell
