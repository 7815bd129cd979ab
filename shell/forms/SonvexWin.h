#pragma once
// The main window of Sonvexw: the first window created and the application's main form.
// Closing it ends the program.
#include <QMainWindow>

namespace shell {

class TSonvexWin : public QMainWindow {
  Q_OBJECT

 public:
  explicit TSonvexWin(QWidget* parent = nullptr);

  // Creation handler: start-up defaults of the global state.
  void FormCreate();
};

// The one instance, created first at start-up.
extern TSonvexWin* SonvexWin;

}  // namespace shell
