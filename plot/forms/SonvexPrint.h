#pragma once
// Print dialog. One instance exists from start-up on; it stays hidden until it is shown.
#include <QWidget>

namespace plot {

class TSonvexPrint : public QWidget {
  Q_OBJECT

 public:
  explicit TSonvexPrint(QWidget* parent = nullptr);
};

// The one instance, created at start-up.
extern TSonvexPrint* SonvexPrint;

}  // namespace plot
