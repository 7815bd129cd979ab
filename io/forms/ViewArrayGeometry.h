#pragma once
// View of the array geometry. One instance exists from start-up on; it stays hidden until it is
// shown.
#include <QWidget>

namespace io {

class TViewArrayGeometry : public QWidget {
  Q_OBJECT

 public:
  explicit TViewArrayGeometry(QWidget* parent = nullptr);
};

// The one instance, created at start-up.
extern TViewArrayGeometry* ViewArrayGeometry;

}  // namespace io
