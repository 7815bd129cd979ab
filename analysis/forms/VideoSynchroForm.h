#pragma once
// Video synchronisation window. One instance exists from start-up on; it stays hidden until it is
// shown.
#include <QWidget>

namespace analysis {

class TVideoSynchroForm : public QWidget {
  Q_OBJECT

 public:
  explicit TVideoSynchroForm(QWidget* parent = nullptr);
};

// The one instance, created at start-up.
extern TVideoSynchroForm* VideoSynchroForm;

}  // namespace analysis
