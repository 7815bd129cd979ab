#pragma once
// A video player that shows a video file in a widget of a window: it opens a file into the
// widget, pauses, resumes, steps a frame, stops, seeks and mutes the sound, and tells its owner
// when the file opened (with its duration), when it could not be opened and which frame it
// shows. Times are in microseconds. The events are always delivered on the user-interface
// thread, while the player decodes and renders on threads of its own.
#include <cstdint>
#include <functional>
#include <string>

class QWidget;

namespace platform {

struct VideoPlayerEvents {
  // The file opened: its duration (0 when unknown) and its frame size in pixels.
  std::function<void(int64_t duration, int32_t frameWidth, int32_t frameHeight)> FileOpen;
  // The file could not be opened or decoded; LastErrMsg tells why.
  std::function<void()> OpenFailed;
  // The presentation time of the frame now shown: repeatedly while playing, and after a seek
  // or a frame step.
  std::function<void(int64_t presentationTime)> Position;
};

class VideoPlayer {
 public:
  virtual ~VideoPlayer() = default;

  VideoPlayerEvents Events;

  // True when the player can decode videos; otherwise LastErrMsg tells why.
  virtual bool Available() = 0;
  // Starts opening `fileName` to be shown filling `view`, playing unless `paused`. The outcome
  // arrives as FileOpen or OpenFailed.
  virtual void TryOpen(const std::string& fileName, QWidget* view, bool paused) = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  // Pauses on the frame after the one shown.
  virtual void StepToNextFrame() = 0;
  // Stops playing and returns once stopped; the view no longer shows a frame.
  virtual void Stop() = 0;
  // Moves to a time without waiting for the move to end.
  virtual void Seek(int64_t time) = 0;
  virtual void SetMute(bool mute) = 0;
  // The text of the last failure.
  virtual std::string LastErrMsg() const = 0;
};

}  // namespace platform
