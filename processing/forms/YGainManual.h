#pragma once
// Manual gain-curve editor. One instance exists from start-up on; it stays hidden until it is
// shown.
#include <QWidget>

#include "processing/forms/ProcessingFormsState.h"

namespace processing {

class TYGainManual : public QWidget {
  Q_OBJECT

 public:
  explicit TYGainManual(QWidget* parent = nullptr);
};

}  // namespace processing
