#pragma once
// Statistics of the lines of a project. One instance exists from start-up on; it stays hidden until
// it is shown.
#include <QWidget>

namespace threed {

class TProjectStatisticsForm : public QWidget {
  Q_OBJECT

 public:
  explicit TProjectStatisticsForm(QWidget* parent = nullptr);
};

// The one instance, created at start-up.
extern TProjectStatisticsForm* ProjectStatisticsForm;

}  // namespace threed
