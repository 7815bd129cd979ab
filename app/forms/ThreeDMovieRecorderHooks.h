#pragma once
// The movie recorder as the 3D data interpretation window uses it.

namespace shell {

// Installs threed::MovieRecorder3D on the movie recorder; called at start-up by every program.
void InstallThreeDMovieRecorderHooks();

}  // namespace shell
