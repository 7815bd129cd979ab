#pragma once
// 3D scan window: one 3D data set from parallel scans. Created on first use by the main
// window's module launcher, owned by the main window and shown again by later launches.
#include <QMainWindow>

#include "threed/forms/ThreeDFormsState.h"

namespace threed {

class TSnv3DScanForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TSnv3DScanForm(QWidget* parent = nullptr);
};

}  // namespace threed
