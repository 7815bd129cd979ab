#pragma once
// 2D data analysis window. One instance exists from start-up on; it stays hidden until it is shown.
#include <QMainWindow>

namespace analysis {

class TDataAnalysis : public QMainWindow {
  Q_OBJECT

 public:
  explicit TDataAnalysis(QWidget* parent = nullptr);
};

// The one instance, created at start-up.
extern TDataAnalysis* DataAnalysis;

}  // namespace analysis
