#pragma once
// A video player for tests: it decodes nothing, records what it is asked to do, and the test
// delivers its events (Events.FileOpen, Events.Position, ...) itself.
#include <string>
#include <vector>

#include "platform/qt/video/VideoPlayer.h"

namespace platform {

class ScriptedVideoPlayer : public VideoPlayer {
 public:
  // Scripted: whether decoders are there, and the error text the player reports.
  bool Decoders = true;
  std::string ErrorText;

  // Recorded: every request in order ("open <file>", "open paused <file>", "pause", "resume",
  // "step", "stop", "seek <microseconds>", "mute 1" / "mute 0"), and the view of the last open.
  std::vector<std::string> Requests;
  QWidget* View = nullptr;

  bool Available() override { return Decoders; }
  void TryOpen(const std::string& fileName, QWidget* view, bool paused) override;
  void Pause() override { Requests.push_back("pause"); }
  void Resume() override { Requests.push_back("resume"); }
  void StepToNextFrame() override { Requests.push_back("step"); }
  void Stop() override { Requests.push_back("stop"); }
  void Seek(int64_t time) override { Requests.push_back("seek " + std::to_string(time)); }
  void SetMute(bool mute) override { Requests.push_back(mute ? "mute 1" : "mute 0"); }
  std::string LastErrMsg() const override { return ErrorText; }
};

}  // namespace platform
