#pragma once
// Video synchronisation window. One instance exists from start-up on; it stays hidden until it is
// shown.
#include <QWidget>
#include <cstdint>

#include "analysis/forms/AnalysisFormsState.h"

namespace platform {
class RadioGroup;
}

namespace analysis {

class TVideoSynchroForm : public QWidget {
  Q_OBJECT

 public:
  explicit TVideoSynchroForm(QWidget* parent = nullptr);

  // "synchronization": "no", "proile" (the profile follows the video), "video" (the video
  // follows the profile).
  platform::RadioGroup* AutoSynchronization;

  // Moves the video to the time of trace ActTrace. No video can be opened yet, so there is
  // nothing to move.
  void ActualizeActVideo(int32_t ActTrace, bool CorrectTracePosition);
};

}  // namespace analysis
