#pragma once
// Progress window of long operations. One instance exists from start-up on; it stays hidden until
// it is shown.
#include <QWidget>

namespace shell {

class TProcessingStatus : public QWidget {
  Q_OBJECT

 public:
  explicit TProcessingStatus(QWidget* parent = nullptr);
};

// The one instance, created at start-up.
extern TProcessingStatus* ProcessingStatus;

}  // namespace shell
