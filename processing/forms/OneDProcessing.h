#pragma once
// Filter processing window; its callers set the caption of the step group they open. One instance
// exists from start-up on; it stays hidden until it is shown.
#include <QWidget>

namespace processing {

class TOneDProcessing : public QWidget {
  Q_OBJECT

 public:
  explicit TOneDProcessing(QWidget* parent = nullptr);
};

// The one instance, created at start-up.
extern TOneDProcessing* OneDProcessing;

}  // namespace processing
