/*
 * Logs an open as one string, such as "open paused a.avi", without answering it.
 */
#include "platform/qt/video/ScriptedVideoPlayer.h"

namespace platform {

void ScriptedVideoPlayer::TryOpen(const std::string& fileName, QWidget* view, bool paused) {
  View = view;
  Requests.push_back((paused ? "open paused " : "open ") + fileName);
}

}  // namespace platform
