#pragma once
// The video player on Qt Multimedia, decoding with the system's media back end. The frames are
// drawn by a child widget that fills the view widget, scaled to it with their proportions kept;
// it is hidden while the player is stopped or has failed, so that the view shows its own
// content then.
#include <memory>
#include <string>

#include "platform/qt/video/VideoPlayer.h"

namespace platform {

class QtVideoPlayer : public VideoPlayer {
 public:
  QtVideoPlayer();
  ~QtVideoPlayer() override;
  QtVideoPlayer(const QtVideoPlayer&) = delete;
  QtVideoPlayer& operator=(const QtVideoPlayer&) = delete;

  bool Available() override;
  void TryOpen(const std::string& fileName, QWidget* view, bool paused) override;
  void Pause() override;
  void Resume() override;
  void StepToNextFrame() override;
  void Stop() override;
  void Seek(int64_t time) override;
  void SetMute(bool mute) override;
  std::string LastErrMsg() const override { return error_; }

 private:
  struct Parts;
  void StatusChanged();
  void Failed(const std::string& text);

  std::unique_ptr<Parts> parts_;
  std::string error_;
  bool opening_ = false;          // the file asked for has not yet opened or failed
  bool loading_ = false;          // the player has started loading it
  int64_t frameDuration_ = 40000;  // of the open file, from its frame rate (25 per second when unknown)
};

}  // namespace platform
