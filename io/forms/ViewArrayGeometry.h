#pragma once
// View of the array geometry. One instance exists from start-up on; it stays hidden until it is
// shown.
#include <QWidget>

#include "io/forms/IoFormsState.h"

namespace io {

class TViewArrayGeometry : public QWidget {
  Q_OBJECT

 public:
  explicit TViewArrayGeometry(QWidget* parent = nullptr);
};

}  // namespace io
