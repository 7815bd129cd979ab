#pragma once
// Sequence processing window. One instance exists from start-up on; it stays hidden until it is
// shown.
#include <QWidget>

namespace processing {

class TSequenceProcessing : public QWidget {
  Q_OBJECT

 public:
  explicit TSequenceProcessing(QWidget* parent = nullptr);
};

// The one instance, created at start-up.
extern TSequenceProcessing* SequenceProcessing;

}  // namespace processing
