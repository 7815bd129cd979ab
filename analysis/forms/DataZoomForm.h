#pragma once
// Zoom window (magnifying glass). One instance exists from start-up on; it stays hidden until it is
// shown.
#include <QWidget>

namespace analysis {

class TDataZoomForm : public QWidget {
  Q_OBJECT

 public:
  explicit TDataZoomForm(QWidget* parent = nullptr);
};

// The one instance, created at start-up.
extern TDataZoomForm* DataZoomForm;

}  // namespace analysis
