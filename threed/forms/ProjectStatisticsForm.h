#pragma once
// Statistics of the lines of a project. One instance exists from start-up on; it stays hidden until
// it is shown.
#include <QWidget>

#include "threed/forms/ThreeDFormsState.h"

namespace threed {

class TProjectStatisticsForm : public QWidget {
  Q_OBJECT

 public:
  explicit TProjectStatisticsForm(QWidget* parent = nullptr);
};

}  // namespace threed
