#pragma once
// Sequence processing window. One instance exists from start-up on; it stays hidden until it is
// shown.
#include <QWidget>

#include "processing/forms/ProcessingFormsState.h"

namespace processing {

class TSequenceProcessing : public QWidget {
  Q_OBJECT

 public:
  explicit TSequenceProcessing(QWidget* parent = nullptr);
};

}  // namespace processing
