#pragma once
// The scratch files of a run that is stopped from outside (interrupt, hang-up or termination):
// they are removed before the program ends by that signal as it would have ended, so that a
// stopped run leaves the folder as the run before left it. Registered names are kept in fixed
// storage that the signal handler reads without allocating.
#include <string>

namespace gridpulse {

// Removes `path` should the program be stopped before ForgetWhenStopped(path). The first call
// installs the handler of the stop signals.
void RemoveWhenStopped(const std::string& path);
void ForgetWhenStopped(const std::string& path);

}  // namespace gridpulse
